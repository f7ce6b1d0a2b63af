// The rich list driven as a person does: the list of three with its medals beside the first
// three ranks, the own standing, an empty list keeping the top player's avatar, a row's name
// sent for its page, adding the top player as a friend, the previous list and how the list was
// left.
#include <gtest/gtest.h>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "PlutocratDlgFixture.h"
#include "dialog/events/PlutocratSystemDlg.h"

namespace plutocrat_list_test {

using namespace PlutocratTest;
using D = CPlutocratSystemDlg;

// "阿杰" in GBK.
const std::string kAJie = "\xB0\xA2\xBD\xDC";

// Adds two steps to the shared dialog fixture that the tests below start from: opening the list
// with an empty record of sent messages, and answering it with three fixed entries.
class PlutocratList : public PlutocratDlg {
protected:
    D* OpenList()
    {
        // The records are emptied before the dialog opens, so a count taken later covers this
        // opening alone. The tests that open the list in a loop rely on this to find exactly one
        // message each round.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        auto* dlg = Open<D>();
        // Opening by itself asks for the list once. EXPECT is used here because gtest's ASSERT
        // macros can't be used in a function that returns a value.
        EXPECT_EQ(Sent(D::kMsgList).size(), 1u);
        return dlg;
    }
    // The own points are fixed at 5000 and only the own rank varies; -1, the default, stands for
    // not being ranked.
    void AnswerThree(int32_t ownRank = -1)
    {
        Answer(D::kMsgListAck, List(5000, ownRank, {{1, kAJie, 90000}, {2, "bob", 70000}, {3, "cat", 50000}}));
        Frames(20);
    }
};

TEST_F(PlutocratList, AListOfThreeFillsThreeRowsAndStandsTheMedalsBesideTheFirstThreeRanks)
{
    OpenList();
    AnswerThree();
    EXPECT_EQ(Text("PlutocratName0"), kAJie);
    EXPECT_EQ(Text("PlutocratNum2"), "3");
    EXPECT_EQ(Text("PlutocratMPoint1"), "70000");
    // The view has seven rows. With three entries, rows 3 to 6 must have neither text nor an
    // enabled button.
    for (int row = 3; row < 7; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Text(("PlutocratName" + std::to_string(row)).c_str()), "");
        EXPECT_EQ(Text(("PlutocratNum" + std::to_string(row)).c_str()), "");
        EXPECT_FALSE(Enabled(("PlutocratBtnName" + std::to_string(row)).c_str()));
    }
    EXPECT_TRUE(Enabled("PlutocratBtnName2"));
    EXPECT_TRUE(ShowsPicture("No0", "PlutocratSystem\\No0.an"));
    EXPECT_TRUE(ShowsPicture("No1", "PlutocratSystem\\No1.an"));
    EXPECT_TRUE(ShowsPicture("No2", "PlutocratSystem\\No2.an"));
    EXPECT_TRUE(Visible("Plutocrat2DEFT"));
    EXPECT_EQ(Text("PlutocratShowName"), kAJie);
    // One step down: ranks 2 and 3 keep their medals, the third place beside rank 4 none.
    ScrollTo("PlutocratScrollBar", 1);
    EXPECT_EQ(Text("PlutocratName0"), "bob");
    EXPECT_TRUE(ShowsPicture("No0", "PlutocratSystem\\No1.an"));
    EXPECT_TRUE(ShowsPicture("No1", "PlutocratSystem\\No2.an"));
    EXPECT_TRUE(ShowsPicture("No2", "PlutocratSystem\\empty.an"));
    EXPECT_FALSE(Visible("Plutocrat2DEFT"));
}

TEST_F(PlutocratList, TheOwnStandingShowsNotRankedOnlyForMinusOne)
{
    // The 0 case holds the rule exact: it is shown as the number "0", so a check for "below 1"
    // would fail here.
    const struct {
        int32_t rank;
        const char* shown;
    } cases[] = {{-1, "未上榜"}, {0, "0"}, {12, "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        OpenList();
        AnswerThree(c.rank);
        EXPECT_EQ(Text("PlutocratNowNum"), c.shown);
        EXPECT_EQ(Text("PlutocratNowMPoint"), "5000");
        // Each round closes its dialog, so the next rank is shown by a newly opened one.
        Close();
    }
}

TEST_F(PlutocratList, AnEmptyListCarriesNoLookAndKeepsTheAvatar)
{
    OpenList();
    AnswerThree();
    auto* avatar = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("PrizeAvatar"));
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(avatar->m_pMain, nullptr);
    EXPECT_FLOAT_EQ(avatar->m_fFrameScale, 2.5f);
    // The pointer itself is kept and compared below. An empty answer must leave the very same
    // model in place; a new model of the same player would fail the test.
    const CAvatarModel* shown = avatar->m_pMain;
    // Result, count 0, own points, own rank: nothing more follows.
    Answer(D::kMsgListAck, {0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    Frames(20);
    EXPECT_EQ(avatar->m_pMain, shown);
    EXPECT_EQ(Text("PlutocratShowName"), kAJie);
    for (int row = 0; row < 7; ++row)
        EXPECT_FALSE(Enabled(("PlutocratBtnName" + std::to_string(row)).c_str())) << row;
    EXPECT_EQ(Text("PlutocratName0"), "");
    // The answer carries rank -1, which beside a filled list reads as 未上榜. With no entries the
    // field is blank instead.
    EXPECT_EQ(Text("PlutocratNowNum"), "");
    EXPECT_FALSE(Enabled("PlutocratAddFriends"));
    EXPECT_FALSE(Enabled("PlutocratScrollBar"));
}

TEST_F(PlutocratList, ACountPastTheBodyIsRefusedAndTheListStays)
{
    auto* dlg = OpenList();
    AnswerThree();
    // The count follows the four-byte result, low byte first, so offset 4 is the byte to change.
    // The answer is dropped whole: even the one entry it does carry must not replace the three
    // shown.
    Bytes cut = List(1, 1, {{1, "x", 1}});
    cut[4] = 200; // 200 entries announced, one sent
    Answer(D::kMsgListAck, cut);
    Frames(20);
    EXPECT_EQ(dlg->GetEntries().size(), 3u);
    EXPECT_EQ(Text("PlutocratName1"), "bob");
}

TEST_F(PlutocratList, ARowsNameAsksForItsPageAndRowsPastTheListSendNothing)
{
    OpenList();
    AnswerThree();
    // Row 0 holds an entry and row 5 lies past the third, so two presses must yield one message.
    Press("PlutocratBtnName0");
    Press("PlutocratBtnName5");
    ASSERT_EQ(Sent(D::kMsgPlayer).size(), 1u);
    // The u16 length 4, then "阿杰" in GBK.
    EXPECT_EQ(Sent(D::kMsgPlayer)[0], (Bytes{0x04, 0x00, 0xB0, 0xA2, 0xBD, 0xDC}));
    EXPECT_EQ(FlagOf(D::kMsgPlayer), 1);
}

TEST_F(PlutocratList, TheTopPlayerIsAddedAsAFriendOnYes)
{
    OpenList();
    AnswerThree();
    // The press only raises the question. The request goes out after the yes, which is why the
    // record is checked both before and after it.
    Press("PlutocratAddFriends");
    EXPECT_EQ(NoticeText(), "是否添加" + kAJie + "为好友");
    EXPECT_TRUE(Sent(D::kMsgAddFriend).empty());
    AnswerYes();
    ASSERT_EQ(Sent(D::kMsgAddFriend).size(), 1u);
    EXPECT_EQ(Sent(D::kMsgAddFriend)[0], (Bytes{0x04, 0x00, 0xB0, 0xA2, 0xBD, 0xDC}));
}

TEST_F(PlutocratList, ThePreviousListShowsEvenWhenRefusedAndItsCloseGoesBack)
{
    auto* dlg = OpenList();
    Press("PlutocratOld");
    EXPECT_EQ(Sent(D::kMsgOldList).size(), 1u);
    // Result 0, a count of 1, then one entry: a number, the length-prefixed name and the points,
    // of which the last two are checked in row 0.
    Bytes old;
    I32(old, 0);
    I32(old, 1);
    I32(old, 4);
    Str(old, "dan");
    I32(old, 123);
    Answer(D::kMsgOldListAck, old);
    Frames(20);
    EXPECT_FALSE(Visible("Plutocrat"));
    EXPECT_TRUE(Visible("OldPlutocrat"));
    EXPECT_EQ(Text("OldPlutocratName0"), "dan");
    EXPECT_EQ(Text("OldPlutocratMPoint0"), "123");
    // Going back to the main list also sets up the refusal below, which then has to switch the
    // windows again by itself.
    Press("OLDPlutocratBtnClose");
    EXPECT_TRUE(Visible("Plutocrat"));
    // A refusal: the previous list is emptied and shown all the same.
    Answer(D::kMsgOldListAck, {1, 0, 0, 0});
    Frames(20);
    EXPECT_TRUE(dlg->GetOldEntries().empty());
    EXPECT_EQ(Text("OldPlutocratName0"), "");
    EXPECT_TRUE(Visible("OldPlutocrat"));
    EXPECT_FALSE(Visible("Plutocrat"));
}

TEST_F(PlutocratList, TheCloseFlagTellsTheServerHowTheListWasLeft)
{
    const struct {
        const char* button;
        Bytes sent;
    } cases[] = {{"PlutocratBtnClose", {0, 0, 0, 0}}, {"PlutocratBtnRank", {1, 0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The sent record is cleared on each opening, so the second button's message is counted
        // without the first's.
        auto* dlg = OpenList();
        Press(c.button);
        Frames(600);
        EXPECT_TRUE(dlg->IsClosed());
        // The dialog already counts as closed here, yet the message has not been sent. It goes out
        // only when the fixture closes the dialog, which is why the check is repeated after that
        // call.
        EXPECT_TRUE(Sent(D::kMsgClosed).empty());
        Close();
        ASSERT_EQ(Sent(D::kMsgClosed).size(), 1u);
        EXPECT_EQ(Sent(D::kMsgClosed)[0], c.sent);
    }
}

TEST_F(PlutocratList, TheDialogsCloseGivesFlagZero)
{
    auto* dlg = OpenList();
    // The rank button alone leaves flag 1, as the test above shows through the bytes sent. Calling
    // the dialog's own Close afterwards must put it back to 0.
    Press("PlutocratBtnRank");
    dlg->Close();
    EXPECT_EQ(dlg->GetCloseFlag(), 0);
}

} // namespace plutocrat_list_test
