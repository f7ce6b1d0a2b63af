// The demo server of `./dev.sh run` (its rule file, not a copy) plays a match of the starter
// set's song with state 11 over TLS, watched from an onlooker seat: five music requests each answered with the starter song,
// the loaded report answered with the schedule, the start half a second ahead in the peer's game
// time, every song's end answered with the next round, the results dialog's end report answered
// with the results, and 3013 when the state is left. Every message the client sends has a rule.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/starter/StarterSong.h"
#include "support/starter/StatisLayouts.h"

namespace matchdemopeer {

TEST(MatchDemoPeer, FiveRoundsOfTheStarterSong)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    GameplayRoomValues() = SGameplayRoomValues{};
    testsupport::WriteStatisFiles(fx.cwd.Path());
    // Watched from an onlooker seat: nobody misses the notes, so no game over cuts the match short.
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0}, 7);
    ASSERT_TRUE(testsupport::WriteStarterSong(fx.cwd.Path()));
    song.songs.SetConfigPath(fx.cwd.Path() + "/serverconfig.dat");
    song.songs.LoadServerConfig();
    ASSERT_NE(CSongListMgr::FindSongById(testsupport::kStarterSongId, song.songs.m_availableByKind[0]), nullptr);
    fx.room->lineKind = 5;

    CTestPeer peer;
    std::mutex logLock;
    std::vector<std::string> log;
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

    auto* st = new CStateGameplayMatch;
    fx.Enter(st);
    // Loading on a clock kept with the peer's game time, as a synchronised client's is; from the
    // start on the songs play on a fixed step (which runs ahead of the peer's later starts).
    ASSERT_TRUE(PumpUntil(*client, [&] {
        fx.clock->now = peer.GameTime();
        st->MainStep();
        return st->GetMatchPhase() == CStateGameplayMatch::MATCH_COUNTDOWN;
    }, 20000));
    ASSERT_TRUE(PumpUntil(*client, [&] {
        fx.clock->now += 50;
        st->MainStep();
        return st->GetStatisticDlg() != nullptr;
    }, 60000));
    EXPECT_EQ(st->RoundMusicId(4), testsupport::kStarterSongId);
    EXPECT_EQ(st->GetRound(), 4);
    ASSERT_TRUE(PumpUntil(*client, [&] {
        fx.clock->now += 50;
        st->MainStep();
        return st->ResultSeat(0) == 0;
    }, 20000));
    st->Unload();
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.WaitReceived(3013, 0); }, 5000));
    peer.RequestStop();
    ASSERT_TRUE(peer.WaitDone(5000));
    plat::GetSettings().Erase("net.caFile");
    GameplayRoomValues() = SGameplayRoomValues{};

    std::vector<uint16_t> path;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 2503 || m.GetID() == 2511 || m.GetID() == 4027 || m.GetID() == 4021 || m.GetID() == 4016 ||
            m.GetID() == 3013)
            path.push_back(m.GetID());
    const std::vector<uint16_t> expected = {2503, 2503, 2503, 2503, 2503, 2511, 4027, 4021,
                                            4021, 4021, 4021, 4016, 3013};
    EXPECT_EQ(path, expected);
    std::lock_guard<std::mutex> lock(logLock);
    for (const std::string& line : log)
        EXPECT_EQ(line.find("(no rule)"), std::string::npos) << line;
}

} // namespace matchdemopeer
