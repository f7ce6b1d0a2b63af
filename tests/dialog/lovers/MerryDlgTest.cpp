// The lovers dialog on the starter layout with fakes: the screens by lover state, the ring
// entries from the bag (at most fifteen, names of rings 11 to 15 empty), both ring lists
// choosing one ring, the checks and confirmations of the three requests with their bytes, the
// answers read as the lovers dialog shows them, and the wedding dialogs' shared parts (hall
// bar, pop menus, name chooser, music banner).
#include "../family/FamilyDlgFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/MerryDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "sound/MusicPlayer.h"
#include "state/StateMgr.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

namespace merrydlgtest {

using familydlgtest::Bytes;

// Works like the close-friend fixture: the bag, the names and the music are set up around the
// dialog. MakeLover and BagRings come before OpenMerry, since the tests read the buttons, labels
// and ring entries as the opening leaves them.
class MerryDlg : public familydlgtest::FamilyDlgFixture {
public:
    void SetUp() override
    {
        FamilyDlgFixture::SetUp();
        bag = std::make_unique<CBagItemList>();
        names = std::make_unique<CRecentNameList>();
        music = std::make_unique<CSysMusic>();
        // A track's nKind is its index in this list: 2 shows 第二首. Entry 0 is left empty.
        music->SetTrackTitles({"", "第一首", "第二首"});
    }
    void TearDown() override
    {
        // The base goes first, so that bag, names and music outlive whatever it destroys.
        FamilyDlgFixture::TearDown();
        music.reset();
        names.reset();
        bag.reset();
    }
    // Ring 0 means no lover. A ring above 0 hides button3 and shows button4.
    void MakeLover(uint8_t loverRing, const char* lover = "")
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_gender = 1;
        own.m_loverRing = loverRing;
        std::snprintf(own.m_loverName, sizeof(own.m_loverName), "%s", lover);
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    void BagRings(const std::vector<int32_t>& items)
    {
        for (int32_t id : items) {
            CBagItem item;
            item.itemId = uint32_t(id);
            // The item names differ on purpose from the ring names, so a check can tell whether a
            // label took its text from the bag or from the ring: item 2533 is "ring2533", while
            // ring 7 is 恋爱之心.
            std::snprintf(item.name, sizeof(item.name), "ring%d", int(id));
            bag->m_items.push_back(item);
        }
    }
    CMerryDlg* OpenMerry()
    {
        dlg = Open<CMerryDlg>();
        return dlg;
    }
    void Frame()
    {
        fx->clock->now += 16;
        dialog->Run();
    }
    // Closes the question with OK (1) or Cancel (2), as a click would.
    void Answer(int code) { AnswerNotice(code); }
    // The index follows the order of sending and is not checked against the number of messages, so
    // compare SentIds first.
    Bytes SentBody(size_t i) const { return Bytes(net->m_sent[i].GetBody(), net->m_sent[i].GetBody() + net->m_sent[i].GetBodySize()); }
    // Raises the event a click on the entry would cause, with an index counted from 0. The list
    // need not be open.
    void ChooseRing(const char* list, int index)
    {
        Ctl2D::CCtlBase* combo = fx->Ctl(list);
        ASSERT_NE(combo, nullptr);
        combo->Raise(Ctl2D::kOnChildClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(combo)), uintptr_t(index));
    }

    std::unique_ptr<CBagItemList> bag;
    std::unique_ptr<CRecentNameList> names;
    std::unique_ptr<CSysMusic> music;
    CMerryDlg* dlg = nullptr; // owned by the fixture's dialog slot
};

TEST_F(MerryDlg, WithoutALoverTheApplyButtonShowsAndTheNamesAreAskedFor)
{
    MakeLover(0);
    OpenMerry();
    EXPECT_TRUE(Visible("button3"));
    EXPECT_FALSE(Visible("button4"));
    EXPECT_FALSE(Visible("button5"));
    EXPECT_EQ(Text("CoupleNick"), "");
    EXPECT_FALSE(Enabled("CoupleNick"));
    EXPECT_EQ(Text("RingNameNow"), "");
    // 2031 is sent only without a lover; the next test opens with one and sees just 7000 and 7017.
    // The order matters here, because the bodies below are read by index.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7000, 7017, 2031}));
    EXPECT_EQ(SentBody(0), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(SentBody(1), Bytes{});
    EXPECT_EQ(SentBody(2), Bytes{});
    EXPECT_EQ(net->m_flags, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(Visible("merry0"));
    EXPECT_FALSE(Visible("merry4"));
    EXPECT_TRUE(Visible("quit1"));
    EXPECT_FALSE(Visible("send"));
    // Button 5 without a lover: its notice, no screen.
    Click("button5");
    EXPECT_EQ(Notice(), "您的解除情侣申请已递交，解除情侣成功。");
    EXPECT_EQ(dlg->GetPendingScreen(), 0);
}

// The ring's name comes from its number and not from the bag, which is empty in this test.
TEST_F(MerryDlg, WithTheLoverOfRingSevenItsNameShows)
{
    MakeLover(7, "lover");
    OpenMerry();
    EXPECT_FALSE(Visible("button3"));
    EXPECT_TRUE(Visible("button4"));
    EXPECT_EQ(Text("RingNameNow"), "恋爱之心");
    EXPECT_EQ(Text("CoupleNick"), "lover");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7000, 7017}));
}

TEST_F(MerryDlg, ScreensSetTheNavigationAndTheBoxes)
{
    MakeLover(0);
    OpenMerry();
    // The click only chooses the screen; its boxes and buttons are checked after the next frame.
    // Other screens have back where the main one has quit1, and send appears only on some: button0
    // leads to a screen with back but without send.
    Click("button3");
    Frame();
    EXPECT_EQ(dlg->GetPendingScreen(), 4);
    EXPECT_TRUE(Visible("merry4"));
    EXPECT_FALSE(Visible("merry0"));
    EXPECT_TRUE(Visible("back"));
    EXPECT_TRUE(Visible("send"));
    EXPECT_TRUE(Visible("quit"));
    EXPECT_FALSE(Visible("quit1"));
    EXPECT_TRUE(Enabled("EditMailAddress"));
    Click("back");
    Frame();
    EXPECT_TRUE(Visible("merry0"));
    EXPECT_FALSE(Visible("send"));
    EXPECT_FALSE(Enabled("EditMailText"));
    Click("button0");
    Frame();
    EXPECT_TRUE(Visible("back"));
    EXPECT_FALSE(Visible("send"));
}

TEST_F(MerryDlg, TheBagsRingsFillBothListsAndEitherChoosesForBoth)
{
    std::vector<int32_t> items = {1421, 100, 2533, 30560};
    // Seventeen items, sixteen of them rings. The list ends at fifteen, so the last 1423 is left
    // out. Item 100 takes no entry, which makes 30560 entry 2.
    for (int i = 0; i < 13; ++i)
        items.push_back(1423);
    BagRings(items); // sixteen rings and one other item
    MakeLover(0);
    OpenMerry();
    EXPECT_EQ(dlg->GetRingEntryCount(), 15);
    EXPECT_EQ(dlg->GetRingEntryName(2), "ring30560");
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(fx->Ctl("Ring_List1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetChild(1)->GetText(), "ring2533");
    EXPECT_TRUE(list->GetChild(14)->IsVisible());
    Click("Ring");
    EXPECT_TRUE(Visible("Ring_List"));
    // Either list sets the same choice: item 2533 becomes ring 7 here, and item 30560 chosen in
    // the other list replaces it with ring 12.
    ChooseRing("Ring_List", 1);
    EXPECT_EQ(dlg->GetChosenRing(), 7);
    EXPECT_EQ(Text("RingName"), "ring2533");
    EXPECT_FALSE(Visible("Ring_List"));
    ChooseRing("Ring_List1", 2);
    EXPECT_EQ(dlg->GetChosenRing(), 12);
    EXPECT_EQ(Text("RingNameChange"), "ring30560");
    // Two item ids can mean the same ring, as 30560 and 30561 both do with 12. An item that is no
    // ring gives 0.
    EXPECT_EQ(CMerryDlg::RingOfItem(30561), 12);
    EXPECT_EQ(CMerryDlg::RingOfItem(100), 0);
}

// The list takes its text from the bag item, so ring 12 can be listed. The label of the ring in
// use goes by the ring number, and that gives an empty name for 12.
TEST_F(MerryDlg, RingTwelveIsListedWithItsItemNameAndHasNoRingName)
{
    BagRings({30561});
    MakeLover(12, "lover");
    OpenMerry();
    EXPECT_EQ(dlg->GetRingEntryCount(), 1);
    EXPECT_EQ(dlg->GetRingEntryName(0), "ring30561");
    EXPECT_EQ(Text("RingNameNow"), "");
}

TEST_F(MerryDlg, ApplyingChecksTheNameAndTheRingThenAsksFirst)
{
    BagRings({2532});
    MakeLover(0);
    OpenMerry();
    Click("button3");
    Frame();
    net->m_sent.clear();
    net->m_flags.clear();
    // The checks run in a fixed order: first the receiver, then the ring, then the question. Each
    // click on send gets one step further as the missing part is filled in.
    Click("send");
    EXPECT_EQ(Notice(), "收件人不能为空");
    fx->SetEditText("EditMailAddress", "ab");
    fx->SetEditText("EditMailText", "hi");
    Click("send");
    EXPECT_EQ(Notice(), "请选择申请情侣用的对戒");
    ChooseRing("Ring_List", 0);
    Click("send");
    EXPECT_EQ(Notice(), "确定要向ab申请情侣吗？");
    // Cancelling keeps the name, the text and the ring, so the next click asks the same question
    // without new input.
    Answer(2); // cancel
    EXPECT_TRUE(net->m_sent.empty());
    Click("send");
    Answer(1);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{6500});
    // "ab" and "hi" with their two-byte lengths, ring 7 for item 2532, and the relation 0 in four
    // bytes: thirteen bytes.
    EXPECT_EQ(SentBody(0), (Bytes{2, 0, 'a', 'b', 2, 0, 'h', 'i', 7, 0, 0, 0, 0}));
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
}

TEST_F(MerryDlg, BreakingUpAndChangingTheRing)
{
    // Entry 0 is ring 7, the one in use, and entry 1 is ring 1. The first pick is therefore
    // refused and the second one asked about.
    BagRings({2532, 1421});
    MakeLover(7, "lover");
    OpenMerry();
    Click("button4");
    Frame();
    net->m_sent.clear();
    net->m_flags.clear();
    Click("send");
    EXPECT_EQ(Notice(), "确定要向lover解除情侣吗？");
    Answer(1);
    // Goes straight from one screen to the other. The request to part has been sent, but the
    // player record still has the lover, so button5 opens its screen.
    Click("button5");
    Frame();
    ChooseRing("Ring_List1", 0);
    Click("send");
    EXPECT_EQ(Notice(), "请选择与当前使用的不同的戒指");
    ChooseRing("Ring_List1", 1);
    Click("send");
    EXPECT_EQ(Notice(), "确定要换戒指吗？");
    Answer(1);
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{6502, 6506}));
    EXPECT_EQ(SentBody(0), (Bytes{0, 0}));
    // Ring 1 followed by six zero bytes. Unlike the close friends' ring change, this one carries
    // no ring name.
    EXPECT_EQ(SentBody(1), (Bytes{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(net->m_flags, (std::vector<int>{1, 0}));
}

TEST(MerryDlgQuestion, TheTextIsCutOnAWholeCharacterWithin259Bytes)
{
    std::string name;
    // Written as byte pairs, so the count does not depend on the encoding of the source: 130
    // characters take 260 bytes.
    for (int i = 0; i < 130; ++i)
        name += "\xC4\xE3";
    const std::string text = CMerryDlg::QuestionText("\xC8\xB7%s", name); // "确" and the name
    // The prefix takes 2 of the 259 bytes, and the 257 left hold 128 whole characters: 2 + 256 =
    // 258. Filling the last byte would leave half a character at the end.
    EXPECT_EQ(text.size(), 258u) << "the 130th character would end at byte 262";
    EXPECT_EQ(CMerryDlg::QuestionText("to %s?", "ab"), "to ab?");
}

TEST_F(MerryDlg, TheAnswersAsTheLoversDialogShowsThem)
{
    MakeLover(0);
    OpenMerry();
    // Opens the apply screen first, so that the return to the main screen after the accepted
    // answer can be seen.
    Click("button3");
    Frame();
    net->m_sent.clear();
    // The close-friend dialog stays silent on this very answer; here it is an unknown error. In
    // both dialogs 2000 follows.
    CMsg applied(6501, Bytes{1, 0xF6, 0xFF, 0xFF, 0xFF}.data(), 5); // close friends, -10
    dlg->OnNetMsg(&applied);
    EXPECT_EQ(Notice(), "未知错误。");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{2000});
    CMsg accepted(6501, Bytes{0, 0, 0, 0, 0}.data(), 5);
    dlg->OnNetMsg(&accepted);
    Frame();
    EXPECT_TRUE(Visible("merry0")) << "back to the main screen";
    net->m_sent.clear();
    CMsg parted(6503, Bytes{0, 0, 0, 0, 0}.data(), 5);
    dlg->OnNetMsg(&parted);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7000, 2000}));
    // Result 1, which opens the partner's question in the close-friend dialog, is just an unknown
    // error here.
    CMsg changed(6507, Bytes{1, 0, 0, 0}.data(), 4);
    dlg->OnNetMsg(&changed);
    EXPECT_EQ(Notice(), "未知错误。");
    names->m_vNames = {"amy", "bob"};
    // The message has no body: it only makes the dialog fill the list again from the names set
    // just before.
    CMsg refilled(2032);
    dlg->OnNetMsg(&refilled);
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(fx->Ctl("Friend_List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRowCount(), 2);
}

TEST_F(MerryDlg, TheHallBarMenusAndLeaving)
{
    MakeLover(0);
    OpenMerry();
    EXPECT_FALSE(Enabled("weddingfamily"));
    EXPECT_FALSE(Visible("weddingrank"));
    EXPECT_TRUE(Enabled("weddinghouse"));
    Click("weddinghouse");
    EXPECT_FALSE(Enabled("Apply_Pop3"));
    EXPECT_FALSE(Visible("Formal_Pop_Menu"));
    Click("Apply_Pop3");
    EXPECT_FALSE(dlg->IsClosed());
    EXPECT_EQ(fx->states->GetHallPage(), 0) << "a disabled item does nothing";
    Click("weddingwedding");
    for (const char* item : {"Formal_Pop1", "Formal_Pop2", "Formal_Pop4"})
        EXPECT_FALSE(Enabled(item)) << item;
    Ctl2D::CEftBase* leave = fx->ui->FindEffect("tranweddingwin1");
    ASSERT_NE(leave, nullptr);
    // Stopped first, so that the check below proves this click started the effect and not
    // something earlier.
    leave->Reset();
    Click("Formal_Pop3");
    EXPECT_EQ(fx->states->GetHallPage(), 40);
    EXPECT_TRUE(leave->IsRunning()) << "the leave effect starts again";
}

TEST_F(MerryDlg, ExitLeavesWithCodeThirteen)
{
    MakeLover(0);
    OpenMerry();
    Click("weddingexit");
    EXPECT_EQ(fx->states->GetHallPage(), 13);
}

TEST_F(MerryDlg, TheNameChooserFillsThePartnerBox)
{
    MakeLover(0);
    OpenMerry();
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(fx->Ctl("Friend_List"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetRowCount(), 0) << "an empty name list";
    names->m_vNames = {"amy", "bob"};
    // Called directly here; in the running dialog message 2032 leads to the same refill.
    dlg->Parts().FillNameList();
    EXPECT_EQ(list->GetRow(1)->cells[0].colour, CWeddingHallParts::kNameColour);
    Click("friend");
    EXPECT_TRUE(Visible("WinFriend"));
    list->SelectRow(1);
    // Selecting the row does not by itself stand for a pick, so the handler is called with the
    // same row. It copies the name into the partner box and closes the chooser.
    dlg->Parts().OnFriendPicked(list, 1);
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl("EditMailAddress"));
    EXPECT_EQ(edit->GetText(), "bob");
    EXPECT_FALSE(Visible("WinFriend"));
}

TEST_F(MerryDlg, TheBannerShowsTheTrackPlayingForLongBecauseCreationRestartsIt)
{
    MakeLover(0);
    CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
    // Set before the dialog opens: the track started at 0, the clock stands at 60000 and no
    // announcement is waiting. The title can therefore appear only because creating the dialog
    // starts the announcement again.
    track.nKind = 2;
    track.nStartTime = 0;
    fx->clock->now = 60000; // a minute of play
    track.bAnnounce = 0;
    OpenMerry();
    Frame();
    EXPECT_EQ(Scrolling("MusicName"), "第二首");
    EXPECT_TRUE(Visible("MusicName"));
    auto* banner = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl("MusicName"));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->m_shadowMode, CWeddingHallParts::kBannerShadowMode); // the banner's text style
    // The one frame above has already used up the flag while the title stays visible.
    EXPECT_EQ(track.bAnnounce, 0) << "shown once";
    // A second dialog shares the flags: the title is not shown again.
        dlg->Parts().UpdateBanner();
    EXPECT_EQ(track.bAnnounce, 0);
}

} // namespace merrydlgtest
