// The rank reward counter as a person uses it: packs chosen and left with the buttons, the pack's
// prizes and tips from the server's bytes, the draw and its answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlTipWindow.h"
#include "dialog/events/RankRewardDlg.h"
#include "EventDlgFixture.h"
#include "support/starter/DailyTaskStarter.h"

namespace rank_reward_dlg_test {

using LobbyDlgTest::I32;
using LobbyDlgTest::U16;
using Bytes = std::vector<uint8_t>;

// One prize slot as the server sends it. Count and term are signed because -1 has a meaning in
// both: no count to show, and a term without end.
struct SPrize {
    int32_t item;
    int16_t count, term;
    std::string name; // written into the 51-byte field as it is (no end when it fills it)
};

// Builds the contents answer: a four-byte result, then slots of fixed size, each 4 + 2 + 2 + 51 =
// 59 bytes. The short-answer test below cuts the body by these numbers.
Bytes Contents(int32_t result, const std::vector<SPrize>& prizes)
{
    Bytes body;
    I32(body, result);
    for (const SPrize& p : prizes) {
        I32(body, p.item);
        U16(body, uint16_t(p.count));
        U16(body, uint16_t(p.term));
        // The zero fill ends a name shorter than the field, and the copy is capped at the field's
        // size. A name of 51 bytes or more leaves no zero at all, which is the case the tips test
        // needs.
        Bytes field(CRankRewardDlg::kNameField, 0);
        std::memcpy(field.data(), p.name.data(), std::min(p.name.size(), field.size()));
        body.insert(body.end(), field.begin(), field.end());
    }
    return body;
}

class RankReward : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteDailyTaskFiles(m_cwd.Path());
    }
    std::string Tip(int i)
    {
        const std::string name = "RankTips_" + std::to_string(i);
        Ctl2D::CCtlBase* control = Ctl(name.c_str());
        auto* window = control ? dynamic_cast<Ctl2D::CCtlTipWindow*>(control->m_tipWnd) : nullptr;
        return window && window->GetCaption() ? window->GetCaption()->GetText() : "<none>";
    }
    // A body of one four-byte number. It serves for the draw's result codes too, so -1 becomes
    // four 0xFF bytes.
    Bytes Kind(int32_t kind)
    {
        Bytes body;
        I32(body, kind);
        return body;
    }
    // Each slot gets its own name and count, so a tip placed on the wrong slot shows. Slot 5 of
    // "first" reads first5, 7 days, count 6.
    std::vector<SPrize> SixPrizes(const std::string& stem)
    {
        std::vector<SPrize> prizes;
        for (int i = 0; i < 6; ++i)
            prizes.push_back({100953 + i, int16_t(i + 1), int16_t(7), stem + std::to_string(i)});
        return prizes;
    }
};

TEST_F(RankReward, ChoosingAPackGoingBackAndChoosingAnotherAsksTwiceAndTheSecondAnswerWins)
{
    auto* dlg = Open<CRankRewardDlg>();
    EXPECT_TRUE(Visible("GetReward"));
    EXPECT_FALSE(Visible("ChooseReward"));
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("RewardScroll"));
    ASSERT_NE(bar, nullptr);
    // A page of 3 out of 3 leaves nothing to scroll, so the bar is disabled although its wheel is
    // on.
    EXPECT_EQ(bar->GetMax(), 3);
    EXPECT_EQ(bar->GetPageSize(), 3);
    EXPECT_TRUE(bar->IsWheelEnabled());
    EXPECT_TRUE(bar->IsDisabled());

    Press("GetRewardBtn1");
    EXPECT_TRUE(Visible("ChooseReward"));
    EXPECT_FALSE(Visible("GetReward"));
    Answer(CRankRewardDlg::kMsgContentsAck, Contents(0, SixPrizes("first")));
    EXPECT_EQ(Tip(5), "first5\n期限：7天\n个数：6\n");
    Press("ComeBack");
    EXPECT_FALSE(Visible("ChooseReward"));
    EXPECT_TRUE(Visible("GetReward"));
    // Going back changes the window but not the chosen pack; it stays 1 until another button is
    // pressed.
    EXPECT_EQ(dlg->GetPackKind(), 1);
    Press("GetRewardBtn2");
    ASSERT_EQ(Sent(CRankRewardDlg::kMsgContents).size(), 2u);
    EXPECT_EQ(Sent(CRankRewardDlg::kMsgContents)[0], (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(Sent(CRankRewardDlg::kMsgContents)[1], (Bytes{2, 0, 0, 0}));
    Answer(CRankRewardDlg::kMsgContentsAck, Contents(0, SixPrizes("second")));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Tip(i), "second" + std::to_string(i) + "\n期限：7天\n个数：" + std::to_string(i + 1) + "\n");
}

TEST_F(RankReward, TipsShowTheTermAndOnlyAKnownCountAndTakeTheNameAsItIs)
{
    Open<CRankRewardDlg>();
    Press("GetRewardBtn0");
    std::vector<SPrize> prizes = SixPrizes("p");
    // The percent signs must reach the tip unchanged, which they would not if the name were used
    // as a format string. With both numbers at -1 the tip says 永久 and has no count line.
    prizes[0] = {100953, -1, -1, "永久卡 %s%n"};
    prizes[1] = {100960, 3, -1, "card"};
    prizes[2] = {100960, -1, 30, "hat"};
    // A name that fills its field: cut before the double-byte character it would split.
    prizes[3].name = std::string(49, 'a') + "\xB0\xA2";
    Answer(CRankRewardDlg::kMsgContentsAck, Contents(0, prizes));
    EXPECT_EQ(Tip(0), "永久卡 %s%n\n期限：永久\n");
    EXPECT_EQ(Tip(1), "card\n期限：永久\n个数：3\n");
    EXPECT_EQ(Tip(2), "hat\n期限：30天\n");
    EXPECT_EQ(Tip(3), std::string(49, 'a') + "\n期限：7天\n个数：4\n");
}

TEST_F(RankReward, ARefusedOrShortAnswerKeepsWhatWasShown)
{
    Open<CRankRewardDlg>();
    Press("GetRewardBtn0");
    Answer(CRankRewardDlg::kMsgContentsAck, Contents(0, SixPrizes("old")));
    // The refusal carries six complete prizes, so what keeps them out is the result code and not a
    // lack of data.
    Answer(CRankRewardDlg::kMsgContentsAck, Contents(-1, SixPrizes("refused")));
    EXPECT_EQ(Tip(0), "old0\n期限：7天\n个数：1\n");
    // Two whole slots, then the body ends inside the third: the two are kept, the rest stays.
    Bytes cut = Contents(0, SixPrizes("new"));
    // 4 + 118 + 20 = 142 bytes: the result, two whole slots and 20 of the third's 59. Slots are
    // taken one by one, so the tips end up mixed, new in 0 and 1 and old from 2 on.
    cut.resize(4 + 2 * 59 + 20);
    Answer(CRankRewardDlg::kMsgContentsAck, cut);
    EXPECT_EQ(Tip(0), "new0\n期限：7天\n个数：1\n");
    EXPECT_EQ(Tip(1), "new1\n期限：7天\n个数：2\n");
    EXPECT_EQ(Tip(2), "old2\n期限：7天\n个数：3\n");
    EXPECT_EQ(Tip(5), "old5\n期限：7天\n个数：6\n");
}

TEST_F(RankReward, DrawAnswersNameThePackOrTheRule)
{
    Open<CRankRewardDlg>();
    Press("GetRewardBtn1");
    // Each press sends again; the second answer's box replaces the first.
    Press("Draw");
    Press("Draw");
    ASSERT_EQ(Sent(CRankRewardDlg::kMsgDraw).size(), 2u);
    EXPECT_EQ(Sent(CRankRewardDlg::kMsgDraw)[0], (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(Sent(CRankRewardDlg::kMsgDraw)[1], (Bytes{1, 0, 0, 0}));
    // The code 0 only says that the draw succeeded. The pack named in the box is the one chosen in
    // the dialog, here pack 1.
    Answer(CRankRewardDlg::kMsgDrawAck, Kind(0));
    EXPECT_EQ(NoticeText(), "恭喜您获得了优胜礼包！请去邮件中查收礼包！");
    Answer(CRankRewardDlg::kMsgDrawAck, Kind(-1));
    EXPECT_EQ(NoticeText(), "您今天已经领过礼包了，请下次再来！");
    struct SCase {
        int32_t code;
        const char* text;
    };
    const SCase cases[] = {
        {-2, "现在还没有到领奖时间，请在规定时间内领取奖励，不要错过噢！"},
        {-3, "您没有进入综合排行，请继续努力！进入了综合排行，每天可在此处领取一次奖励噢！"},
        {-4, "您没有进入综合排行前500名，请继续努力！每周五只要您进入综合排行的前500名，可以领取一次 优胜礼包！"},
        {-5, "您没有进入综合排行前100名，请继续努力！每个月的第一个周五，只要您进入综合排行的前100名，可以领取一次 明星礼包！"},
    };
    for (const SCase& c : cases) {
        Answer(CRankRewardDlg::kMsgDrawAck, Kind(c.code));
        EXPECT_EQ(NoticeText(), c.text) << c.code;
    }
    m_ui->CloseNotice();
    Answer(CRankRewardDlg::kMsgDrawAck, Kind(-6));
    Answer(CRankRewardDlg::kMsgDrawAck, {1, 0});
    EXPECT_EQ(NoticeText(), "<none>");
}

TEST_F(RankReward, ThePackStartsAsTheEncouragementPackAndCloseFinishes)
{
    auto* dlg = Open<CRankRewardDlg>();
    EXPECT_EQ(dlg->GetPackKind(), 0);
    // No pack has been chosen and nothing drawn, yet the answer is handled and names the starting
    // pack, 0. The same answer names another pack once button 2 is pressed.
    Answer(CRankRewardDlg::kMsgDrawAck, Kind(0));
    EXPECT_EQ(NoticeText(), "恭喜您获得了鼓励礼包！请去邮件中查收礼包！");
    m_ui->CloseNotice();
    Press("GetRewardBtn2");
    Answer(CRankRewardDlg::kMsgDrawAck, Kind(0));
    EXPECT_EQ(NoticeText(), "恭喜您获得了明星礼包！请去邮件中查收礼包！");
    m_ui->CloseNotice();
    Press("Close");
    EXPECT_TRUE(dlg->IsClosed());
}

} // namespace rank_reward_dlg_test
