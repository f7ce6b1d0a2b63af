// The stage results pop-up over our stage layout on a fake clock and network: creation (4016,
// the room kind, the stage's award item and `stage_OK`), the award view and the choice's
// countdown with each button's bytes and flags, the quit-or-watch question, stage 4's countdown,
// the reveal with the experience cap and win, the automatic close, the award answer 2507, the
// play-time warning by band, the task hint and the bounds of rows, marks and reveal counts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/results/StatisticCtl.h"
#include "dialog/results/StatisticStageDlg.h"
#include "state/StateMgr.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "StatisticFixture.h"

namespace statisticstagetest {

using statistest::StatisticFixture;

class StatisticStageDlgTest : public ::testing::Test, public StatisticFixture {
protected:
    StatisticStageDlgTest()
    {
        fx.room->lineKind = kChannelStageMatch;
        CStateMgr::LastReminderStep() = 0;
    }
    ~StatisticStageDlgTest() override { stage.reset(); }

    CStatisticStageDlg& MakeStage(uint8_t index, uint8_t matchOver = 0)
    {
        stage = std::make_unique<CStatisticStageDlg>(&owner, 0, matchOver);
        stage->SetStageIndex(index);
        stage->Run();
        return *stage;
    }
    void Step(uint32_t ms)
    {
        fx.clock->now += ms;
        stage->Run();
    }
    void Steps(int count, uint32_t ms)
    {
        for (int i = 0; i < count; ++i)
            Step(ms);
    }
    static CPlayerInfo Record(const char* name, uint8_t seat, uint8_t place, int32_t exp = 0)
    {
        CPlayerInfo r = StatisticFixture::Row({name, seat, place});
        r.m_experience = exp;
        return r;
    }
    int32_t Number(const char* name) const
    {
        if (auto* n = dynamic_cast<Ctl2D::CCtlNumLabel*>(Ctl(name)))
            return n->GetShownValue();
        const std::string text = Text(name);
        return text.empty() || text == "<none>" ? -1 : std::stoi(text);
    }
    size_t Frames(const char* name) const
    {
        std::vector<STexRect> frames;
        if (auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(name)))
            pic->GetFrames(frames);
        return frames.size();
    }
    std::string Notice() const { return fx.NoticeText(); }

    CUIPicMgr pics;
    std::unique_ptr<CStatisticStageDlg> stage;
};

TEST_F(StatisticStageDlgTest, CreationReportsAndSetsTheRoomKind)
{
    fx.room->stageAwardItems[1][2] = 30010;
    MakeStage(2);
    int flag = -1;
    EXPECT_EQ(Body(CStatisticStageDlg::kMsgReport, &flag), (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(fx.room->GetRoomKind(), 6);
    EXPECT_FALSE(Shown("stage_OK"));
    EXPECT_FALSE(Shown("stage_title"));
    EXPECT_FALSE(Shown("ok"));
    stage.reset();
    MakeStage(4);
    EXPECT_TRUE(Shown("stage_OK"));
}

// The award for 5 s (its text and the stage's two award frames), then the choice: its countdown,
// and without a choice within 10 s the player gives up (4056 {0}) and is asked whether to quit.
TEST_F(StatisticStageDlgTest, AwardThenCountdownTimesOutWithGivingUp)
{
    MakeStage(1);
    stage->StartStageTimer(1);
    EXPECT_TRUE(Shown("ItemOK"));
    Step(100);
    EXPECT_EQ(Text("StageItem"), "恭喜您闯过第2关,天线宝宝将颁发给您以下奖品:");
    EXPECT_EQ(Frames("StageItemPic"), 1u);
    EXPECT_FALSE(Shown("stage_win"));
    EXPECT_FALSE(Shown("Rank1"));
    Step(5000);
    EXPECT_TRUE(Shown("stage_win"));
    EXPECT_FALSE(Shown("GetItem"));
    Step(100);
    EXPECT_EQ(Text("stage_time"), "...10 ");
    Step(3000);
    EXPECT_EQ(Text("stage_time"), "...7 ");
    EXPECT_TRUE(Shown("stage_over"));
    EXPECT_EQ(Count(CStatisticStageDlg::kMsgStageDecision), 0u);
    Step(7000);
    int flag = -1;
    EXPECT_EQ(Body(CStatisticStageDlg::kMsgStageDecision, &flag), (std::vector<uint8_t>{0}));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(stage->Decided());
    EXPECT_EQ(stage->ContinueChoice(), 0);
    EXPECT_EQ(Notice(), "您现在可以退出游戏或者旁观,\n要退出游戏么?");
    // "Quit" (answer 3) closes the dialog with the quit chosen; any answer closes it.
    stage->OnQuitAnswer(3);
    EXPECT_TRUE(stage->QuitChosen());
    EXPECT_TRUE(stage->Closed());
}

TEST_F(StatisticStageDlgTest, ButtonsSendTheirChoice)
{
    MakeStage(0);
    stage->StartStageTimer(1);
    Click("ItemOK");
    EXPECT_TRUE(Shown("stage_win"));
    Click("stage_continute");
    EXPECT_EQ(Body(CStatisticStageDlg::kMsgStageDecision), (std::vector<uint8_t>{1}));
    EXPECT_EQ(stage->ContinueChoice(), 1);
    EXPECT_TRUE(stage->Decided());
    EXPECT_FALSE(Shown("stage_win"));
    EXPECT_TRUE(Shown("ok"));
    EXPECT_FALSE(stage->Closed());
    Click("saverecord");
    EXPECT_TRUE(stage->SaveRecordRequested());
    EXPECT_FALSE(Shown("saverecord"));
    // `ok` in the stage room: the web page option, the fade, the screens off, closed; 1009 only
    // from a room of kind 5.
    Click("ok");
    EXPECT_TRUE(stage->Closed());
    EXPECT_EQ(CGameOption::Get()->GetWebPage(), 10);
    EXPECT_EQ(owner.cameraClears, 1);
    EXPECT_EQ(Count(CStatisticStageDlg::kMsgLeaveMatch), 0u);
    stage.reset();
    MakeStage(0);
    fx.room->SetRoomKind(5);
    Click("ok");
    int flag = -1;
    Body(CStatisticStageDlg::kMsgLeaveMatch, &flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(Count(CStatisticStageDlg::kMsgLeaveMatch), 1u);
}

// A stage not passed: the regret text for 5 s, then the quit-or-watch question; "watch" closes
// the dialog without the quit.
TEST_F(StatisticStageDlgTest, StageNotPassedAsksToQuitOrWatch)
{
    MakeStage(2);
    stage->StartStageTimer(0);
    Step(100);
    EXPECT_EQ(Text("StageItem"), "很遗憾,您没能通过天线宝宝的考验,您无法获得任何奖品,已获得的奖品也将被没收");
    Step(5000);
    EXPECT_FALSE(Shown("stage_win"));
    EXPECT_EQ(Notice(), "您现在可以退出游戏或者旁观,\n要退出游戏么?");
    EXPECT_EQ(Count(CStatisticStageDlg::kMsgStageDecision), 0u);
    stage->OnQuitAnswer(4);
    EXPECT_FALSE(stage->QuitChosen());
    EXPECT_TRUE(stage->Closed());
}

// At stage 4 the countdown hides both choices and confirms by itself after 10 s: the last
// stage's dialog shows the final table.
TEST_F(StatisticStageDlgTest, LastStageCountdownHidesTheChoices)
{
    MakeStage(4, 0);
    stage->StartStageTimer(1);
    Step(5000);
    ASSERT_TRUE(Shown("stage_win"));
    Step(100);
    EXPECT_FALSE(Shown("stage_continute"));
    EXPECT_FALSE(Shown("stage_over"));
    Click("stage_continute"); // no choice at the last stage
    EXPECT_EQ(Count(CStatisticStageDlg::kMsgStageDecision), 0u);
    stage.reset();
    MakeStage(4, 1);
    stage->StartStageTimer(1);
    Step(5000);
    EXPECT_TRUE(Shown("statictable"));
    EXPECT_TRUE(Shown("ok"));
    EXPECT_EQ(Count(CStatisticStageDlg::kMsgStageDecision), 0u);
}

// Rows, then the reveal: one rank effect each 300 ms, the experience (at most 99999) after
// 1500 ms, then the win; 30 s after the first row the dialog closes by itself.
TEST_F(StatisticStageDlgTest, RevealExperienceWinAndAutomaticClose)
{
    MakeStage(4, 1);
    CPlayerInfo me = Record("Me", 0, 1, 150000);
    CPlayerInfo other = Record("Ann", 1, 2);
    stage->SetRevealCount(2);
    stage->FillRow(me, 0, 5, 0);
    stage->FillRow(other, 1, 3, 0);
    EXPECT_EQ(owner.keyCounts, 1);
    EXPECT_EQ(Text("nick1"), "Me");
    EXPECT_EQ(Number("rank2"), 2);
    // Five marks a row: the passed ones first.
    EXPECT_EQ(Frames("pass1_4"), 6u);
    EXPECT_TRUE(stage->Won());
    stage->SetRevealState(1);
    Step(300);
    EXPECT_EQ(stage->RevealedRows(), 1);
    Step(300);
    EXPECT_EQ(stage->RevealState(), 2);
    Step(1500);
    EXPECT_TRUE(Shown("exp"));
    EXPECT_EQ(stage->RevealState(), 3);
    Steps(3, 500);
    EXPECT_TRUE(Shown("YouWin"));
    EXPECT_FALSE(Shown("YouLose"));
    EXPECT_EQ(Number("exp"), 99999);
    EXPECT_FALSE(stage->Closed());
    Steps(10, 3000);
    EXPECT_TRUE(stage->Closed());
    EXPECT_EQ(Count(CStatisticStageDlg::kMsgLeaveMatch), 0u);
}

// Rows past the five, mark counts past five and reveal counts outside 0-5 are bounded.
TEST_F(StatisticStageDlgTest, RowsMarksAndRevealCountsAreBounded)
{
    MakeStage(0);
    CPlayerInfo r = Record("Ann", 1, 1);
    stage->FillRow(r, 5, 3, 0);
    stage->FillRow(r, -1, 3, 0);
    EXPECT_EQ(Text("nick5"), "");
    stage->FillRow(r, 4, 200, 0);
    for (int mark = 0; mark < 5; ++mark)
        EXPECT_EQ(Frames(("pass5_" + std::to_string(mark)).c_str()), 6u);
    stage->SetRevealCount(-4);
    EXPECT_EQ(stage->RevealCount(), 0);
    stage->SetRevealCount(int64_t(1) << 40);
    EXPECT_EQ(stage->RevealCount(), 5);
}

// 2507: items 1-12 show their picture and the award panel; pieces by group and index.
TEST_F(StatisticStageDlgTest, AwardAnswer)
{
    struct SCase {
        uint8_t item, group, index;
        bool itemShown, pieceShown;
    } cases[] = {
        {0, 255, 0, false, false}, {1, 255, 0, true, false}, {12, 6, 5, true, false},
        {13, 6, 6, false, false},  {0, 7, 11, false, true},  {0, 8, 0, false, false},
    };
    for (const SCase& c : cases) {
        MakeStage(0);
        ShowCtl(Ctl("GetItem"), false);
        ShowCtl(Ctl("StageItemPic1"), false);
        CMsg msg(2507);
        msg.Write<int32_t>(0).Write<uint8_t>(c.item).Write<uint8_t>(c.group).Write<uint8_t>(c.index);
        stage->OnMatchAward(&msg);
        EXPECT_EQ(Shown("GetItem"), c.itemShown) << int(c.item);
        EXPECT_EQ(Shown("StageItemPic1"), c.pieceShown) << int(c.item) << " " << int(c.group);
        stage.reset();
    }
    MakeStage(0);
    ShowCtl(Ctl("GetItem"), false);
    CMsg refused(2507);
    refused.Write<int32_t>(1).Write<uint8_t>(1).Write<uint8_t>(0).Write<uint8_t>(0);
    stage->OnMatchAward(&refused);
    CMsg cut(2507);
    cut.Write<int32_t>(0).Write<uint8_t>(1);
    stage->OnMatchAward(&cut);
    EXPECT_FALSE(Shown("GetItem"));
}

// The warning of the own row: none at 59 minutes after none, one at 60 with the one-hour text;
// from 300 minutes on every results screen warns with the band's own text.
TEST_F(StatisticStageDlgTest, PlayTimeWarningsByBand)
{
    struct SCase {
        int32_t minutes;
        bool warned;
        int text;
    } cases[] = {{59, false, -1}, {60, true, 4}, {180, true, 2}, {300, true, 0}};
    for (const SCase& c : cases) {
        MakeStage(0);
        CPlayerInfo me = Record("Me", 0, 1);
        me.m_onlineTimeHidden = 0;
        me.m_onlineMinutes = c.minutes;
        stage->FillRow(me, 0, 1, 0);
        EXPECT_EQ(stage->Reminder().IsActive(), c.warned) << c.minutes;
        if (c.warned)
            EXPECT_EQ(stage->Reminder().GetTextIndex(), c.text) << c.minutes;
        stage.reset();
    }
}

// A player at level 2 with the task flag and no level-up sees the fixed notice lines and the
// task lines as they were (level 2 has no task of its own).
TEST_F(StatisticStageDlgTest, TaskHintOfLevelTwo)
{
    own->m_level = 2;
    MakeStage(0);
    fx.room->SetRoomKind(4);
    StatisText(Ctl("Mission0"), "before 0");
    StatisText(Ctl("Mission1"), "before 1");
    CPlayerInfo me = Record("Me", 0, 1);
    me.m_levelTaskFlag = 1;
    stage->FillRow(me, 0, 1, 0);
    stage->SetRevealState(1);
    Steps(20, 600);
    EXPECT_EQ(stage->RevealState(), 7);
    EXPECT_TRUE(Shown("MissionDlg"));
    EXPECT_EQ(Text("Notice0"), "注意：在任务没有完成之前进行的");
    EXPECT_EQ(Text("Notice1"), "游戏将不再获得经验值。");
    EXPECT_EQ(Text("Mission0"), "before 0");
    EXPECT_EQ(Text("Mission1"), "before 1");
}

} // namespace statisticstagetest
