// The demo server of `./dev.sh run` (its rule file, not a copy) plays the starter set's song
// with the song state over TLS: the ready report, the start half a second ahead in the peer's
// game time, the segment reports taken, the end report answered with the results and an empty
// gift list, and 3013 when the state is left. Every message the client sends on the way has a
// rule. The song, its chart and its dance are the starter set's, read as the client reads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "GameplayDemoPeerFixture.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "note/chart/SongListMgr.h"
#include "support/starter/StarterSong.h"
#include "support/starter/StatisLayouts.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace gameplaydemopeer {


TEST_F(GameplayDemoPeer, SongFromReadyToLeaving)
{
    // The room: the local player alone at seat 0, playing the starter set's song.
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0});
    ASSERT_TRUE(testsupport::WriteStarterSong(fx.cwd.Path()));
    song.songs.SetConfigPath(fx.cwd.Path() + "/serverconfig.dat");
    song.songs.LoadServerConfig();
    ASSERT_NE(CSongListMgr::FindSongById(testsupport::kStarterSongId, song.songs.m_availableByKind[0]), nullptr);
    fx.room->songId = testsupport::kStarterSongId;
    const SChartKeyBlock key = testsupport::StarterSongKey();
    std::memcpy(fx.room->startBuffers[0][0], key.bytes, sizeof key.bytes);
    ASSERT_TRUE(Connect());
    auto* st = new CStateGameplay;
    fx.Enter(st);
    const auto synced = [&] { fx.clock->now = peer.GameTime(); };
    const auto standing = [] {};
    const auto stepped = [&] { fx.clock->now += 20; };

    // Loading on a clock kept with the peer's game time, as a synchronised client's is.
    ASSERT_TRUE(Frames(st, synced, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }));
    ASSERT_NE(st->GetNoteTrack(), nullptr);
    EXPECT_EQ(st->GetNoteTrack()->GetNote()->GetNoteSerialCount(), int(testsupport::kStarterSongNotes));
    const uint32_t readyAt = fx.clock->now;
    // The clock stands while the start travels: the intro waits for it.
    ASSERT_TRUE(Frames(st, standing, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }));
    const uint32_t startedAt = peer.GameTime();
    EXPECT_GE(st->StartValue(), readyAt + 500);
    EXPECT_LE(st->StartValue(), startedAt + 500);

    // From the start on the song plays on a fixed step.
    fx.clock->now = startedAt;
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_HUD; }));
    EXPECT_GE(fx.clock->now, st->StartValue());
    EXPECT_LT(fx.clock->now, st->StartValue() + 40);
    // The song's end (no key pressed: every note missed, yet the life lasts) opens the results;
    // the peer answers their end report with the one row.
    ASSERT_TRUE(Frames(st, stepped, [&] { return st->GetStatisticDlg() != nullptr; }));
    EXPECT_GT(st->GetMyDancer()->m_nLife, -150);
    ASSERT_TRUE(Frames(st, stepped, [&] { return Nick(1) == "P0"; }));
    st->Leave();
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.WaitReceived(3013, 0); }, 5000));
    peer.RequestStop();
    ASSERT_TRUE(peer.WaitDone(5000));

    // In order: the ready report, one segment report per dance segment, the end report, leaving.
    std::vector<uint16_t> path;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 4027 || m.GetID() == 4014 || m.GetID() == 4016 || m.GetID() == 3013) {
            path.push_back(m.GetID());
        }
    std::vector<uint16_t> expected = {4027};
    expected.insert(expected.end(), testsupport::kStarterSongSegments, 4014);
    expected.insert(expected.end(), {4016, 3013});
    EXPECT_EQ(path, expected);
    std::lock_guard<std::mutex> lock(logLock);
    for (const std::string& line : log)
        EXPECT_EQ(line.find("(no rule)"), std::string::npos) << line;
}

} // namespace gameplaydemopeer
