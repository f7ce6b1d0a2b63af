// The demo server of `./dev.sh run` (its rule file, not a copy) plays a match of the starter
// set's song with state 11 over TLS, watched from an onlooker seat: five music requests each answered with the starter song,
// the loaded report answered with the schedule, the start half a second ahead in the peer's game
// time, every song's end answered with the next round, the results dialog's end report answered
// with the results, and 3013 when the state is left; and a stage match with state 12 (the
// match's rules with the stage's results, decision and round result). Every message the client
// sends has a rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "avatar/Dancer.h"
#include "dialog/results/StatisticStageDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/starter/StarterSong.h"
#include "support/starter/StatisLayouts.h"

namespace matchdemopeer {

// The demo server's rule file on a peer over TLS, a client connected to it, and a room of the
// starter song with `seats` seated (local seat `localSeat`) on the line `lineKind`.
struct SDemoRun {
    SDemoRun(std::vector<int> seats, int localSeat, uint8_t lineKind)
        : client(CreateQN()), fx(client), song(InitFolder(fx), *fx.room, std::move(seats), localSeat)
    {
        fx.room->lineKind = lineKind;
    }
    static std::string InitFolder(testsupport::CLoginFixture& fx)
    {
        GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        GameplayRoomValues() = SGameplayRoomValues{};
        testsupport::WriteStatisFiles(fx.cwd.Path());
        return fx.cwd.Path();
    }
    // The starter song in the lists, the rules loaded and the client connected.
    void Start()
    {
        ASSERT_TRUE(testsupport::WriteStarterSong(fx.cwd.Path()));
        song.songs.SetConfigPath(fx.cwd.Path() + "/serverconfig.dat");
        song.songs.LoadServerConfig();
        ASSERT_NE(CSongListMgr::FindSongById(testsupport::kStarterSongId, song.songs.m_availableByKind[0]), nullptr);
        std::string error;
        ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error))
            << error;
        peer.SetLog([&](const std::string& line) {
            std::lock_guard<std::mutex> lock(logLock);
            log.push_back(line);
        });
        peer.TrustInSettings();
        peer.Start();
        ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()) &&
                    PumpUntil(*client, [&] { return client->IsReady(); }, 20000));
    }
    // Loading on a clock kept with the peer's game time, as a synchronised client's is, up to
    // the countdown of round 0.
    bool ToTheCountdown(CStateGameplayMatch* st)
    {
        return PumpUntil(*client, [&] {
            fx.clock->now = peer.GameTime();
            st->MainStep();
            return st->GetMatchPhase() == CStateGameplayMatch::MATCH_COUNTDOWN;
        }, 20000);
    }
    // After the state has been left: 3013 received, the peer stopped; the ids of `ids` the
    // client sent, in order. Every message had a rule.
    std::vector<uint16_t> Finish(const std::vector<uint16_t>& ids)
    {
        EXPECT_TRUE(PumpUntil(*client, [&] { return peer.WaitReceived(3013, 0); }, 5000));
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(5000));
        plat::GetSettings().Erase("net.caFile");
        GameplayRoomValues() = SGameplayRoomValues{};
        std::vector<uint16_t> path;
        for (const CMsg& m : peer.GetReceived())
            if (std::find(ids.begin(), ids.end(), m.GetID()) != ids.end())
                path.push_back(m.GetID());
        std::lock_guard<std::mutex> lock(logLock);
        for (const std::string& line : log)
            EXPECT_EQ(line.find("(no rule)"), std::string::npos) << line;
        return path;
    }

    INetHandler* client;
    testsupport::CLoginFixture fx;
    gameplayfixture::CSongRoom song;
    CTestPeer peer;
    std::mutex logLock;
    std::vector<std::string> log;
};

TEST(MatchDemoPeer, FiveRoundsOfTheStarterSong)
{
    // Watched from an onlooker seat: nobody misses the notes, so no game over cuts the match short.
    SDemoRun run({0}, 7, 5);
    ASSERT_NO_FATAL_FAILURE(run.Start());
    auto* st = new CStateGameplayMatch;
    run.fx.Enter(st);
    // From the start on the songs play on a fixed step (which runs ahead of the peer's later
    // starts).
    ASSERT_TRUE(run.ToTheCountdown(st));
    ASSERT_TRUE(PumpUntil(*run.client, [&] {
        run.fx.clock->now += 50;
        st->MainStep();
        return st->GetStatisticDlg() != nullptr;
    }, 60000));
    EXPECT_EQ(st->RoundMusicId(4), testsupport::kStarterSongId);
    EXPECT_EQ(st->GetRound(), 4);
    ASSERT_TRUE(PumpUntil(*run.client, [&] {
        run.fx.clock->now += 50;
        st->MainStep();
        return st->ResultSeat(0) == 0;
    }, 20000));
    st->Unload();
    const std::vector<uint16_t> expected = {2503, 2503, 2503, 2503, 2503, 2511, 4027, 4021,
                                            4021, 4021, 4021, 4016, 3013};
    EXPECT_EQ(run.Finish({2503, 2511, 4027, 4021, 4016, 3013}), expected);
}

// The stage match (state 12) from seat 1 beside the computer dancer: every song's end answered
// with the next start and the round's results 4060 (the round's dialog, the stage passed), going
// on (4056 {1}) answered with the round result 4057, which moves to the next round; the fifth
// round ends in the final dialog.
TEST(MatchDemoPeer, StageMatchBesideTheComputerDancer)
{
    SDemoRun run({0, 1}, 1, 6);
    ASSERT_NO_FATAL_FAILURE(run.Start());
    auto* st = new CStateGameplayMatch_Stage;
    run.fx.Enter(st);
    ASSERT_TRUE(run.ToTheCountdown(st));
    // The test presses no keys: the player's life is kept up, so that no game over ends the
    // stage early.
    auto frame = [&] {
        run.fx.clock->now += 50;
        if (CDancer* own = st->OwnDancer())
            own->m_nLife = 1000;
        st->MainStep();
    };
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(PumpUntil(*run.client, [&] {
            frame();
            return st->StageDialog() && st->StageDialog()->StagePassed();
        }, 60000)) << "round " << round;
        CStatisticStageDlg* dlg = st->StageDialog();
        dlg->OnStageOk(0, nullptr, 0);
        dlg->OnStageContinue(0, nullptr, 0);
        dlg->OnOk(0, nullptr, 0);
        ASSERT_TRUE(PumpUntil(*run.client, [&] {
            frame();
            return st->GetRound() == round + 1;
        }, 20000)) << "round " << round;
    }
    ASSERT_TRUE(PumpUntil(*run.client, [&] {
        frame();
        return st->StageDialog() != nullptr;
    }, 60000));
    EXPECT_TRUE(st->StageDialog()->MatchOver());
    EXPECT_EQ(st->RoundMusicId(4), testsupport::kStarterSongId);
    st->Unload();
    const std::vector<uint16_t> expected = {2511, 4027, 4021, 4056, 4021, 4056, 4021, 4056, 4021, 4056};
    EXPECT_EQ(run.Finish({2511, 4027, 4021, 4056}), expected);
}

} // namespace matchdemopeer
