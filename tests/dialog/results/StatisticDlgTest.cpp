// The results dialog over our layout: the report, rows from fixture records, the reveal on a
// fake clock, the stage decision, match items and the three leave branches.
#include <gtest/gtest.h>

#include <climits>

#include "dialog/results/StatisticFixture.h"
#include "net/Msg.h"

namespace statisdlgtest {

using statistest::SRowSpec;

// The gtest base supplies the test life cycle, and the fixture supplies the room, network, owner
// and dialog that the tests below set up before they call Make.
class StatisticDlgTest : public ::testing::Test, public statistest::StatisticFixture {};

TEST_F(StatisticDlgTest, ChoosesTheLayoutByChannelModeAndStyle)
{
    // The rows pin down which condition wins when several hold. With mode 5 and show time both
    // set, channel 5 takes the item layout but channel 0 the show-time one. Key style 3 gives the
    // move-up layout on channel 6, yet not on channel 5, nor on channel 0 in mode 5.
    const struct {
        uint16_t channel;
        uint8_t mode, showTime, keys, special;
        const char* layout;
    } cases[] = {
        {5, 5, 1, 0, 0, "MatchStatis\\QelItemStatistic.xml"},
        {5, 0, 1, 0, 0, "MatchStatis\\QelShowTimeStatistic.xml"},
        {5, 0, 0, 3, 0, "MatchStatis\\QelStatistic.xml"},
        {0, 5, 1, 0, 0, "Statis\\ShowTimeStatistic\\QelShowTimeStatistic.xml"},
        {0, 5, 0, 3, 0, "Statis\\ItemStatistic\\QelItemStatistic.xml"},
        {6, 0, 0, 3, 0, "Statis\\MoveUpStatistic\\QelMoveUpStatistic.xml"},
        {6, 6, 0, 0, 0, "MatchStatisStage\\QelStatisticStage.xml"},
        {0, 6, 0, 6, 1, "Statis\\PetStatistic\\QelPetStatistic.xml"},
        {0, 0, 0, 6, 1, "Statis\\plimoStatistic\\QelplimoStatistic.xml"},
        {0, 0, 0, 0, 1, "Statis\\StatisticDegree\\QelStatisticDegree.xml"},
        {7, 0, 0, 0, 2, "Statis\\StatisticHunter\\QelStatisticMonster.xml"},
        {0, 0, 0, 0, 3, "Statis\\Statistic\\QelStatistic.xml"},
    };
    for (const auto& c : cases) {
        const char* layout = nullptr;
        const char* grades = nullptr;
        CStatisticDlg::ChooseLayout(c.channel, c.mode, c.showTime, c.keys, c.special, &layout, &grades);
        EXPECT_STREQ(layout, c.layout);
        // The grade pictures must come from the same folder as the layout. The folder is cut after
        // the last backslash, so "MatchStatis\QelStatistic.xml" expects "MatchStatis\Level.an".
        const std::string folder = std::string(layout).substr(0, std::string(layout).rfind('\\') + 1);
        EXPECT_EQ(std::string(grades), folder + "Level.an");
    }
}

TEST_F(StatisticDlgTest, SendsTheReportAndActivityRequestsAtCreation)
{
    // The report starts with 0 and 9. The third byte is the percentage 77, or 5 for the pet
    // dialog, and it is left out in the two rows with a key style other than 0.
    const struct {
        uint16_t channel;
        uint8_t sessionMode, dialogMode, keys;
        std::vector<uint8_t> body;
        bool activity;
    } cases[] = {
        {0, 0, 0, 0, {0, 9, 77}, true},   // plain room: the percentage
        {0, 11, 0, 0, {0, 9, 77}, true},
        {0, 6, 6, 0, {0, 9, 5}, true},    // pet: the pet report
        {0, 0, 0, 2, {0, 9}, true},       // another key style
        {5, 0, 0, 0, {0, 9, 77}, false},  // match channel: no activity requests
        {6, 0, 0, 1, {0, 9}, false},
    };
    for (const auto& c : cases) {
        net->m_sent.clear();
        net->m_flags.clear();
        fx.room->lineKind = c.channel;
        // The session's mode goes into the room and the dialog's mode into Make. They are separate
        // inputs, as the row with 11 and 0 shows.
        fx.room->gameMode = c.sessionMode;
        fx.room->keyStyle = c.keys;
        // The report goes out while the dialog is being created, so the room has to be set up and
        // the log emptied before this call.
        Make(c.dialogMode, 0, 9, 5, 77);
        int flag = -1;
        EXPECT_EQ(Body(CStatisticDlg::kMsgReport, &flag), c.body);
        EXPECT_EQ(flag, 1);
        EXPECT_EQ(Count(CStatisticDlg::kMsgActivity1), c.activity ? 1u : 0u);
        EXPECT_EQ(Count(CStatisticDlg::kMsgActivity2), c.activity ? 1u : 0u);
        dlg.reset();
    }
}

TEST_F(StatisticDlgTest, RowsShowCountsRatesAndGrades)
{
    AddSeat("Ann", 1);
    AddSeat("Bob", 2, 2);
    Make();
    EXPECT_FALSE(Shown("Rank1"));
    EXPECT_FALSE(Enabled("ok"));
    // A row names the player, the seat and the place, followed by four judgement counts. The rates
    // come from those counts: 10 of 10 is 100%, 4 + 3 of 8 is 87.5%, and 99 of 1000 is 9.9%.
    CPlayerInfo a = Row({"Me", 0, 1, 10, 0, 0, 0});
    CPlayerInfo b = Row({"Ann", 1, 2, 4, 3, 1, 0});
    CPlayerInfo c = Row({"Bob", 2, 3, 99, 0, 0, 901});
    c.m_roomTeam = 2;
    c.m_statValues[0] = 12;     // combo
    c.m_statValues[1] = 345678; // score
    Fill({a, b, c});
    EXPECT_TRUE(Shown("Rank1"));
    EXPECT_TRUE(Enabled("ok"));
    // 100: all combo and grade 0.
    EXPECT_TRUE(Shown("AllCombo1"));
    EXPECT_FALSE(Shown("hitint1"));
    EXPECT_EQ(dlg->GetGradeFrame(0), 0);
    // 87.5: 87 and 50, grade 4.
    EXPECT_EQ(Text("hitint2"), "87");
    EXPECT_EQ(Text("hitdeci2"), "50");
    EXPECT_TRUE(Shown("percent2"));
    EXPECT_FALSE(Shown("AllCombo2"));
    EXPECT_EQ(dlg->GetGradeFrame(1), 4);
    // 9.9: grade 20.
    EXPECT_EQ(Text("hitint3"), "9");
    EXPECT_EQ(Text("hitdeci3"), "89"); // 9.9 as a float is 9.8999996
    EXPECT_EQ(dlg->GetGradeFrame(2), 20);
    EXPECT_EQ(Text("nick3"), "Bob");
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("nick3"))->GetTextColor(), 0xFF4FE400u);
    EXPECT_EQ(Text("combo3"), "12");
    EXPECT_EQ(Text("score3"), "345678");
    EXPECT_EQ(Text("rank2"), "2");
    EXPECT_EQ(owner.keyCounts, 1); // the local seat's row
    // The places are 1, 2 and 3, so the rows are neither all first nor all without a place.
    EXPECT_FALSE(dlg->AllRowsFirst());
    EXPECT_FALSE(dlg->NoRowPlaced());
}

TEST_F(StatisticDlgTest, MoveUpRowsShowHitsOrAllCombo)
{
    // The key style must be set before Make, because the layout is chosen when the dialog is
    // created.
    fx.room->keyStyle = 3;
    Make();
    CPlayerInfo clean = Row({"Me", 0, 1});
    // Values 7 and 8 are both hits and are added for the label: 30 + 12 = 42. Value 9 counts as a
    // miss, and a single one takes the all-combo mark away.
    clean.m_statValues[7] = 30;
    clean.m_statValues[8] = 12;
    CPlayerInfo missed = Row({"X", 3, 2});
    missed.m_statValues[7] = 5;
    missed.m_statValues[9] = 1; // a further miss
    // Place 255 means that the player has no place. The row then shows rank 0 and no all-combo
    // mark, although it has no misses either.
    CPlayerInfo unplaced = Row({"Y", 4, 255});
    Fill({clean, missed, unplaced});
    EXPECT_EQ(Text("hit1"), "42");
    EXPECT_TRUE(Shown("AllCombo1"));
    EXPECT_FALSE(Shown("level1"));
    EXPECT_TRUE(Shown("AllCombo1"));
    EXPECT_FALSE(Shown("AllCombo2"));
    EXPECT_FALSE(Shown("AllCombo3"));
    EXPECT_EQ(Text("rank3"), "0"); // no place
}

TEST_F(StatisticDlgTest, WinnerByPlacesTeamsAndSeatedCounts)
{
    // Whether a place wins depends on who is seated when the dialog is made, not on the number of
    // rows, since one row is filled in every case. With two players place 1 wins, and with four
    // teams places 1 and 2 do.
    const struct {
        int seated;      // seats occupied besides the local one
        int teams;       // distinct teams among them (0: all team 0)
        uint8_t mode;
        uint8_t place;
        bool won;
    } cases[] = {
        {1, 0, 0, 1, true},   {1, 0, 0, 2, false},   // two seated players
        {0, 0, 0, 1, true},   {0, 0, 0, 6, true},    // alone: every place wins
        {0, 0, 0, 255, false},                       // ...but never without a place
        {3, 4, 1, 2, true},   {3, 4, 1, 3, false},   // four teams: places 1 and 2
        {3, 4, 7, 2, true},
    };
    for (const auto& c : cases) {
        // Seats 1 to 5 are emptied so that players of the previous case are not counted. Seat 0 is
        // the local player's and stays.
        for (int s = 1; s < 6; ++s) {
            fx.room->seatPlayers[s] = nullptr;
            fx.room->seatStates[s] = 0;
        }
        own->m_roomTeam = 0;
        // With teams in use, seats 1 to 3 get teams 1 to 3, which together with the local player's
        // team 0 makes four.
        for (int s = 1; s <= c.seated; ++s)
            AddSeat(("P" + std::to_string(s)).c_str(), s, static_cast<uint8_t>(c.teams ? s % 4 : 0));
        Make(c.mode);
        Fill({Row({"Me", 0, c.place, 1})});
        EXPECT_EQ(dlg->LocalWon(), c.won) << c.seated << " seated, place " << int(c.place);
        dlg.reset();
    }
}

TEST_F(StatisticDlgTest, RevealsRowByRowThenExperienceAndWin)
{
    Make();
    CPlayerInfo me = Row({"Me", 0, 1, 10});
    me.m_experience = 150;
    me.m_profileValue2 = 50; // the bonus share
    me.m_resultShorts[3] = 7;
    me.m_miscValues1[1] = 3;
    CPlayerInfo other = Row({"Z", 5, 2, 1, 0, 1});
    CPlayerInfo third = Row({"Q", 6, 3, 1, 0, 1});
    Fill({me, other, third});
    // The gained experience leaves out the bonus share: 150 - 50 = 100. The bonus adds the two
    // other values to that share: 50 + 7 + 3 = 60. The total shown later is therefore 160.
    EXPECT_EQ(dlg->GetGainedExp(), 100);
    EXPECT_EQ(dlg->GetBonusExp(), 60);
    EXPECT_EQ(dlg->GetRevealStep(), 1);
    Frame(300);
    EXPECT_EQ(dlg->GetRevealedRows(), 1);
    // The clock adds up over frames. These 100 ms are too short for the next row, but together
    // with the following 200 they reach the 300 ms that a row takes.
    Frame(100);
    EXPECT_EQ(dlg->GetRevealedRows(), 1);
    Frame(200);
    EXPECT_EQ(dlg->GetRevealedRows(), 2);
    Frame(300);
    EXPECT_EQ(dlg->GetRevealedRows(), 3);
    EXPECT_EQ(dlg->GetRevealStep(), 2);
    EXPECT_FALSE(Shown("exp"));
    // The experience waits 1500 ms after the last row: 1400 is not enough, and the next 100
    // completes it.
    Frame(1400);
    EXPECT_FALSE(Shown("exp"));
    Frame(100);
    EXPECT_TRUE(Shown("exp"));
    EXPECT_EQ(dlg->GetRevealStep(), 3);
    EXPECT_EQ(Text("expall"), "160");
    Frame(500);
    EXPECT_EQ(dlg->GetRevealStep(), 4);
    EXPECT_FALSE(Shown("YouWin"));
    Frame(500);
    EXPECT_TRUE(Shown("YouWin"));
    EXPECT_EQ(dlg->GetRevealStep(), 5);
    // Two more waits of 300 and 500 ms take the reveal from step 5 to step 7.
    Frame(300);
    Frame(500);
    EXPECT_EQ(dlg->GetRevealStep(), 7);
}

TEST_F(StatisticDlgTest, NoRowsKeepsStepOneAndNoAutomaticLeave)
{
    Make();
    // With nothing to reveal the sequence can't move on. The 40 frames of 1000 ms go well past the
    // 30 seconds after which a filled dialog leaves by itself, so they show that this countdown
    // has not started.
    dlg->SetRevealCount(0);
    Frames(40, 1000);
    EXPECT_EQ(dlg->GetRevealStep(), 1);
    EXPECT_FALSE(Enabled("ok"));
    EXPECT_FALSE(dlg->IsLeaving());
}

TEST_F(StatisticDlgTest, RevealCountAndRowsAreBounded)
{
    Make();
    dlg->SetRevealCount(99);
    CPlayerInfo r = Row({"Me", 0, 1, 1});
    // Valid rows are 0 to 5. The indexes 6 and -1 lie just outside and must be ignored, so the
    // first row is still hidden afterwards.
    dlg->FillResults(r, 6);
    dlg->FillResults(r, -1);
    EXPECT_FALSE(Shown("Rank1"));
    dlg->FillResults(r, 0);
    // Six frames of 300 ms reveal one row each. One row alone was filled, so it is the bounded
    // count that decides how far the reveal goes.
    Frames(6, 300);
    EXPECT_EQ(dlg->GetRevealedRows(), 6); // clamped to six
}

TEST_F(StatisticDlgTest, LeaveBranches)
{
    // The row's last number is the message that must go out, with 0 for a branch without that
    // check. The branch back to the hall sends its message and leaves the next state at 0, while a
    // match leave sends one and also sets 17.
    const struct {
        uint16_t channel;
        uint8_t special;
        int seatState;
        int next;
        uint16_t sent;
    } cases[] = {
        {0, 0, 1, 6, 0},
        {0, 0, 3, 16, 0},
        {5, 0, 1, 17, CStatisticDlg::kMsgLeaveMatch},
        {0, 3, 1, 0, CStatisticDlg::kMsgBackToHall},
    };
    for (const auto& c : cases) {
        fx.room->lineKind = c.channel;
        fx.room->specialMode = c.special;
        fx.room->seatStates[0] = c.seatState;
        net->m_sent.clear();
        Make();
        Fill({Row({"Me", 0, 1, 1})});
        Click("ok");
        EXPECT_TRUE(dlg->IsLeaving());
        EXPECT_EQ(dlg->GetNextState(), c.next);
        if (c.sent)
            EXPECT_EQ(Count(c.sent), 1u);
        if (c.special == 3) {
            EXPECT_EQ(fx.NoticeText(), "退回大厅……");
            EXPECT_EQ(owner.room.messageFlag, 1);
        }
        // Leaving starts a fade and blocks the screen, and the interface is shared by the cases.
        // Both are undone here so that the next case can click again.
        fx.ui->StopFade();
        fx.ui->EnableScreen(true);
        fx.ui->EnableDialogScreen(true);
        dlg.reset();
    }
    // The last row left special mode 3 behind, which would send the checks below into the hall
    // branch.
    fx.room->specialMode = 0;
    fx.room->seatStates[0] = SEAT_OCCUPIED;
    // Stage match before the last stage: only the leave flag.
    fx.room->lineKind = 6;
    owner.room.stageIndex = 1;
    Make();
    Click("ok");
    EXPECT_TRUE(dlg->IsLeaving());
    EXPECT_EQ(dlg->GetNextState(), 0);
    dlg.reset();
    // 1010 during the fade of a match leave changes 17 to 2; 4118 sends to state 4.
    fx.room->lineKind = 5;
    Make();
    Click("ok");
    EXPECT_EQ(dlg->GetNextState(), 17);
    CMsg ack(CStatisticDlg::kMsgLeaveMatchAck);
    dlg->OnNetMsg(&ack);
    EXPECT_EQ(dlg->GetNextState(), 2);
    CMsg end(CStatisticDlg::kMsgChallengeEnd);
    dlg->OnNetMsg(&end);
    EXPECT_EQ(dlg->GetNextState(), 4);
}

TEST_F(StatisticDlgTest, LeavesByItselfThirtySecondsAfterTheFirstRow)
{
    Make();
    Fill({Row({"Me", 0, 1, 1})});
    // One millisecond short of thirty seconds nothing happens, and the next one triggers the
    // leave. The limit itself therefore counts as reached.
    Frame(29999);
    EXPECT_FALSE(dlg->IsLeaving());
    Frame(1);
    EXPECT_TRUE(dlg->IsLeaving());
    EXPECT_EQ(dlg->GetNextState(), 6);
    EXPECT_EQ(owner.cameraClears, 1);
}

TEST_F(StatisticDlgTest, StageDecisionTimesOutWithStop)
{
    // The channel and the stage index have to be in place before Make, because the dialog takes
    // its stage at creation.
    fx.room->lineKind = 6;
    owner.room.stageIndex = 2;
    std::strcpy(owner.room.stagePrizes[2], "PrizeTwo");
    std::strcpy(owner.room.stagePrizes[0], "PrizeZero");
    Make();
    // The stage comes from the stage-match record, not stage 0.
    EXPECT_EQ(dlg->GetStageIndex(), 2);
    Fill({Row({"Me", 0, 1, 1})});
    Frame(16);
    // After 9016 ms in total no decision has gone out, and by 10016 ms it has. The timeout sends a
    // single 0, the choice to stop, and enables the ok button.
    Frame(9000);
    EXPECT_EQ(Count(CStatisticDlg::kMsgStageDecision), 0u);
    Frame(1000);
    int flag = 0;
    EXPECT_EQ(Body(CStatisticDlg::kMsgStageDecision, &flag), std::vector<uint8_t>{0});
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(Enabled("ok"));
    EXPECT_EQ(dlg->GetStageChoice(), 0);
}

TEST_F(StatisticDlgTest, MatchItemAnswers)
{
    // The rows test the bounds of each prize. Item 0 means none and 15 is too high. Piece class 6
    // takes index 5 but not 6, class 7 takes 11 but not 12, and class 255 means no piece. A pack
    // of 5 is shown, while INT_MAX must be turned down.
    const struct {
        uint8_t item, pieceClass, pieceIndex;
        int32_t pack;
        bool itemFlag, pieceFlag, packFlag;
    } cases[] = {
        {0, 255, 255, 0, false, false, false},
        {7, 255, 255, 0, true, false, false},
        {15, 6, 5, 0, false, true, false},
        {0, 6, 6, 0, false, false, false},
        {0, 7, 11, 0, false, true, false},
        {0, 7, 12, INT_MAX, false, false, false},
        {0, 255, 255, 5, false, false, true},
    };
    fx.room->lineKind = 5;
    for (const auto& c : cases) {
        Make();
        Fill({Row({"Me", 0, 1, 1})});
        CMsg m(CStatisticDlg::kMsgMatchItem);
        // The order and widths must match what the handler reads: a 32-bit zero, three single
        // bytes and a signed 32-bit pack number.
        m.Write(uint32_t(0)).Write(c.item).Write(c.pieceClass).Write(c.pieceIndex).Write(c.pack);
        dlg->OnMatchItemResult(&m);
        EXPECT_EQ(Shown("GetItem"), c.itemFlag) << int(c.item);
        // An item takes precedence over a piece, so a piece is expected to show only without an
        // item.
        EXPECT_EQ(Shown("GetItemPiece"), c.pieceFlag && !c.itemFlag) << int(c.pieceClass) << "/" << int(c.pieceIndex);
        EXPECT_EQ(Shown("GetLibao"), c.packFlag);
        // The ok button is enabled at once when nothing was won. With a prize on show it stays
        // disabled.
        EXPECT_EQ(Enabled("ok"), !c.itemFlag && !c.pieceFlag && !c.packFlag);
        dlg.reset();
    }
}
} // namespace statisdlgtest
