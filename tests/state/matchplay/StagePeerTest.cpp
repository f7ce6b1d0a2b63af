// The stage match over TLS with the scripted peer, played from seat 1 beside the computer
// dancer in seat 0 (the clock stands before the start, so that no dance report mixes into the
// conversation): the five music requests, the schedule and 4028; the stage results 4060 open the
// round's dialog (4016), the player goes on (4056 {1}) and closes it, the round result 4057
// moves to the next round, the final ranking 4063 shows the table, `ok` fades out and the state
// sends 1009 for the web page state 17. Giving up instead sends 4056 {0} and, with "quit", 3005.
// Two rounds beside the computer dancer and another player: the computer dancer's score in 4060
// is its own, and the local player whom 4057 puts out watches the next round.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticStageDlg.h"
#include "net/NetHandler.h"
#include "note/chart/SongRecord.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/starter/StatisLayouts.h"
#include "ui/QelUIMgr.h"

namespace stagepeertest {

constexpr uint32_t kReadyAt = 100000;

std::string Hex(const uint8_t* bytes, size_t n)
{
    std::string out;
    char b[3];
    for (size_t i = 0; i < n; ++i) {
        std::snprintf(b, sizeof b, "%02x", bytes[i]);
        out += b;
    }
    return out;
}

std::string UpToTheStart(const std::string& key)
{
    std::string s = "timeout 30000\naccept\n";
    for (int r = 0; r < 5; ++r)
        s += "expect 2503 u8:" + std::to_string(r) + "\nsend 2504 i32:0 i32:77 u8:0 hex:" + key + " hex:" + key + "\n";
    s += "expect 2511\nsend 2506 u8:0 u32:30 u8:1";
    for (int i = 0; i < 5; ++i)
        s += " u8:255 u32:0 u8:0";
    return s + "\nexpect 4027\nsend 4028 u32:" + std::to_string(kReadyAt + 500) + "\n";
}

// One record of 4060 for the local seat 1 with the stage passed.
const char* kResults = "send 4060 i32:1 u8:1 i32:0 i32:0 i32:0 i32:0 i32:0 i32:300 u8:0 i32:0 u8:0 u8:1\n";

class StagePeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
    }
    void TearDown() override { GameplayRoomValues() = SGameplayRoomValues{}; }
};

struct SPeerStage {
    explicit SPeerStage(std::vector<int> seats = {0, 1})
        : client(CreateQN()), fx(client), song(fx.cwd.Path(), *fx.room, std::move(seats), 1)
    {
        testsupport::WriteStatisFiles(fx.cwd.Path());
        auto* main = new SSongRecord(song.record);
        const int32_t measures = 4;
        std::memcpy(main->bytes + 740, &measures, 4);
        song.songs.m_songs[0].push_back(main);
        fx.room->lineKind = 6;
        key = Hex(fx.room->startBuffers[0][0], 84);
    }
    std::string Start(const std::string& script)
    {
        std::string failed = StartPeerAndConnect(peer, *client, script);
        st = new CStateGameplayMatch_Stage;
        fx.Enter(st);
        return failed;
    }
    bool Frames(const std::function<bool()>& done, uint32_t step)
    {
        return PumpUntil(*client, [&] {
            fx.clock->now += step;
            st->MainStep();
            return done();
        }, 30000);
    }
    // Up to the countdown of round 0, the clock standing before the start.
    bool ToTheCountdown()
    {
        if (!Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_STAGE; }, 20))
            return false;
        fx.clock->now = kReadyAt;
        return Frames([&] { return st->GetMatchPhase() == CStateGameplayMatch::MATCH_COUNTDOWN; }, 0);
    }

    INetHandler* client;
    testsupport::CLoginFixture fx;
    gameplayfixture::CSongRoom song;
    std::string key;
    CTestPeer peer;
    CStateGameplayMatch_Stage* st = nullptr;
};

TEST_F(StagePeer, RoundsDialogNextRoundFinalTableAndTheWayOut)
{
    SPeerStage run;
    const std::string script = UpToTheStart(run.key) + kResults + "expect 4016 u8:1 u8:0\n" +
                               "expect 4056 u8:1\n" + "send 4057 u8:1 u8:1 u8:1\n" +
                               "send 4063 u8:1 u8:1 u8:3 u8:1 u8:2 u8:0 u32:0\n" + "expect 4016 u8:1 u8:0\n" +
                               "expect 4076 ...\n" +
                               // Closing the final table without a choice puts the player out.
                               "expect 4014 ...\n" + "expect 1009\n" + "expect 3013\n";
    ASSERT_EQ(run.Start(script), "");
    CStateGameplayMatch_Stage* st = run.st;
    ASSERT_TRUE(run.ToTheCountdown()) << run.peer.GetFailure();
    ASSERT_TRUE(run.Frames([&] { return st->StageDialog() != nullptr; }, 0)) << run.peer.GetFailure();
    CStatisticStageDlg* dlg = st->StageDialog();
    ASSERT_TRUE(run.Frames([&] { return dlg->StagePassed(); }, 0));
    dlg->OnStageOk(0, nullptr, 0);
    dlg->OnStageContinue(0, nullptr, 0);
    dlg->OnOk(0, nullptr, 0);
    // The round result and the final ranking follow at once.
    ASSERT_TRUE(run.Frames([&] { return st->RankingShown(); }, 0)) << run.peer.GetFailure();
    EXPECT_EQ(st->GetRound(), 1);
    ASSERT_NE(st->StageDialog(), nullptr);
    EXPECT_TRUE(st->StageDialog()->MatchOver());
    st->StageDialog()->OnOk(0, nullptr, 0);
    ASSERT_TRUE(run.Frames([&] {
        run.fx.ui->RenderFade();
        return st->GetNextState() == CStateGameplayMatch::kStateWeb;
    }, 100)) << run.peer.GetFailure();
    st->Unload();
    EXPECT_TRUE(run.peer.WaitDone(5000));
    EXPECT_TRUE(run.peer.Passed()) << run.peer.GetFailure();
}

TEST_F(StagePeer, GivingUpAndQuitting)
{
    SPeerStage run;
    const std::string script = UpToTheStart(run.key) + kResults + "expect 4016 u8:1 u8:0\n" +
                               "expect 4056 u8:0\n" + "expect 3005\n";
    ASSERT_EQ(run.Start(script), "");
    CStateGameplayMatch_Stage* st = run.st;
    ASSERT_TRUE(run.ToTheCountdown()) << run.peer.GetFailure();
    ASSERT_TRUE(run.Frames([&] { return st->StageDialog() != nullptr; }, 0)) << run.peer.GetFailure();
    CStatisticStageDlg* dlg = st->StageDialog();
    dlg->OnStageOk(0, nullptr, 0);
    dlg->OnStageOver(0, nullptr, 0);
    dlg->OnQuitAnswer(CStatisticStageDlg::kAnswerYes);
    ASSERT_TRUE(run.Frames([&] { return run.peer.IsDone(); }, 0)) << run.peer.GetFailure();
    EXPECT_TRUE(run.peer.Passed()) << run.peer.GetFailure();
    st->Unload();
}

TEST_F(StagePeer, ComputerDancerScoreAndAPlayerPutOutWatches)
{
    SPeerStage run({0, 1, 2});
    // The computer dancer reports 4321 through 4015; 4060 says 999 for it.
    std::string results = "send 4015 u8:0 i32:0 i32:0 i32:4321 i32:1000 u16:0\nsend 4060 i32:2";
    for (int seat : {0, 1})
        results += " u8:" + std::to_string(seat) + " i32:1 i32:2 i32:3 i32:4 i32:5 i32:" + (seat ? "300" : "999") +
                   " u8:0 i32:6 u8:7 u8:" + (seat ? "1" : "0");
    const std::string script = UpToTheStart(run.key) + results + "\nexpect 4016 u8:1 u8:0\n" + "expect 4056 u8:1\n" +
                               // Out of the stage: the own dancer's last report.
                               "send 4057 u8:1 u8:1 u8:0\n" + "expect 4014 ...\n" +
                               // The next round's results reach no dialog of an onlooker.
                               "send 4060 i32:1 u8:2 i32:0 i32:0 i32:0 i32:0 i32:0 i32:500 u8:0 i32:0 u8:0 u8:1\n" +
                               "send 4063 u8:2 u8:2 u8:3 u8:1 u8:2 u8:0 u32:0 u8:1 u8:3 u8:2 u8:2 u8:0 u32:0\n" +
                               "expect 4016 u8:1 u8:0\n" + "expect 4076 ...\n";
    ASSERT_EQ(run.Start(script), "");
    CStateGameplayMatch_Stage* st = run.st;
    ASSERT_TRUE(run.ToTheCountdown()) << run.peer.GetFailure();
    ASSERT_TRUE(run.Frames([&] { return st->StageDialog() != nullptr; }, 0)) << run.peer.GetFailure();
    EXPECT_EQ(st->ComputerDancer()->m_nScore, 4321);
    EXPECT_EQ(st->StageResult(0).score, 4321);
    EXPECT_EQ(st->StageResult(1).score, 300);
    CStatisticStageDlg* dlg = st->StageDialog();
    ASSERT_TRUE(run.Frames([&] { return dlg->StagePassed(); }, 0));
    dlg->OnStageOk(0, nullptr, 0);
    dlg->OnStageContinue(0, nullptr, 0);
    dlg->OnOk(0, nullptr, 0);
    ASSERT_TRUE(run.Frames([&] { return st->GetRound() == 1; }, 0)) << run.peer.GetFailure();
    EXPECT_TRUE(st->IsOnlooker());
    Ctl2D::CCtlBase* label = run.fx.Ctl("AudiLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->IsVisible());
    // The round change set the computer dancer back to 0.
    EXPECT_EQ(st->ComputerDancer()->m_nScore, 0);
    ASSERT_TRUE(run.Frames([&] { return st->RankingShown(); }, 0)) << run.peer.GetFailure();
    EXPECT_EQ(st->GetRound(), 1);
    ASSERT_NE(st->StageDialog(), nullptr);
    EXPECT_TRUE(st->StageDialog()->MatchOver());
    ASSERT_TRUE(run.Frames([&] { return run.peer.IsDone(); }, 0)) << run.peer.GetFailure();
    EXPECT_TRUE(run.peer.Passed()) << run.peer.GetFailure();
    st->Unload();
}

} // namespace stagepeertest
