// A plimo replay over TLS with the scripted peer: a file of the recorder's own version asks for
// its charts with 2069 (bytes written out by hand in the script); a refused answer leaves it
// waiting, the first accepted one stores the two chart blocks, builds the stage and lets the
// note track start, and a second answer changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../gameplay/GameplayFixture.h"
#include "data/room/RoomSession.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/Settings.h"
#include "state/replay/StateReplay.h"
#include "support/LoginFixture.h"
#include "support/files/ChartWriter.h"
#include "support/files/SceneFiles.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace statereplaypeertest {

constexpr int32_t kPlimoSongId = 42;

std::string Hex(const uint8_t* bytes, size_t n)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string Blocks(const SChartKeyBlock& a, const SChartKeyBlock& b)
{
    return " hex:" + Hex(a.bytes, sizeof a.bytes) + " hex:" + Hex(b.bytes, sizeof b.bytes);
}

class StateReplayPeer : public ::testing::Test {
protected:
    StateReplayPeer() : m_client(CreateQN()), m_fx(m_client) {}
    void TearDown() override { plat::GetSettings().Erase("net.caFile"); }
    bool Frames(CStateReplay* st, const std::function<bool()>& done)
    {
        return PumpUntil(*m_client, [&] {
            m_fx.clock->now += 20;
            st->MainStep();
            return done();
        }, 20000);
    }

    INetHandler* m_client;
    testsupport::CLoginFixture m_fx;
    CSongListMgr m_songs;
    CSceneMgr m_scene;
    CCameraMgr m_cameras;
};

TEST_F(StateReplayPeer, APlimoReplayAsksForItsChartsAndTakesTheFirstAcceptedAnswer)
{
    const std::string root = m_fx.cwd.Path();
    // The plimo song and its chart and music, locked with the blocks the server gives.
    m_songs.m_songs[CSongListMgr::MODE_PLIMO].push_back(
        new SSongRecord(testsupport::MakeSongRecord("plimo1.pln", kPlimoSongId, 1, 120.0f, "Plimo", "plimo1.dps")));
    testsupport::CChartWriter chart;
    for (uint16_t ch = 2; ch <= 8; ++ch)
        chart.Add(0, 0, ch, {testsupport::NoteEvent(ch)});
    const testsupport::CChartWriter::SContainer chartFile = chart.Build();
    const testsupport::CChartWriter::SContainer musicFile = testsupport::CChartWriter::Wrap({'P', 'L', 'M'}, 5, 6);
    // The note engine's names: the record's name with "gn" for its last two letters, and that
    // name less its last three letters + ".gm".
    std::filesystem::create_directories(root + "/Music/Plimo");
    gameplayfixture::WriteFile(root + "/Music/Plimo/plimo1.pgn", chartFile.file);
    gameplayfixture::WriteFile(root + "/Music/Plimo/plimo1..gm", musicFile.file);

    // The recorder's file of a plimo round.
    int32_t values[CReplayRecorder::kRoomValues] = {};
    uint8_t* block = reinterpret_cast<uint8_t*>(values);
    std::memcpy(block + 24, &kPlimoSongId, 4);
    block[144] = 2;
    CReplayRecorder recorder;
    recorder.SetRoomInfo(values);
    recorder.SetSlotValue(0, kPlimoSongId);
    std::filesystem::create_directories(root + "/record");
    gameplayfixture::WriteFile(root + "/record/p.rec", recorder.BuildFile(nullptr, nullptr));
    m_fx.options->SetReplayFileName("p.rec");

    SChartKeyBlock other;
    std::memset(other.bytes, 0x5A, sizeof other.bytes);
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               // One round: song 42 + 0xFFFFFF = 0x01000029.
                               "expect 2069 hex:01 hex:29000001\n"
                               "send 2070 i32:-1 u8:0" + Blocks(other, other) + "\n"
                               "send 2070 i32:0 u8:7" + Blocks(chartFile.key, musicFile.key) + "\n"
                               "send 2070 i32:0 u8:0" + Blocks(other, other) + "\n";
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(m_client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000)) << peer.GetFailure();

    auto* st = new CStateReplay;
    st->SetBaseFolder(root + "/");
    m_fx.Enter(st);
    EXPECT_TRUE(st->IsChartRequestOpen());
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_NOTHING);
    ASSERT_TRUE(Frames(st, [&] { return st->GetLoadingStage() != CStateReplay::LOADING_NOTHING; })) << peer.GetFailure();
    // The refused answer stored nothing; the accepted one its two blocks.
    ASSERT_EQ(m_fx.room->plimoChartBlocksSet, 1);
    EXPECT_EQ(0, std::memcmp(m_fx.room->plimoChartBlocks[0], chartFile.key.bytes, sizeof chartFile.key.bytes));
    EXPECT_EQ(0, std::memcmp(m_fx.room->plimoChartBlocks[1], musicFile.key.bytes, sizeof musicFile.key.bytes));
    EXPECT_NE(st->GetNoteTrack(), nullptr);
    const CStageScene* stage = st->GetStageScene();
    // The chart opened with the blocks: the replay starts at once, its note track playing.
    ASSERT_TRUE(Frames(st, [&] { return st->IsPlaybackStarted(); })) << peer.GetFailure();
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_STARTED);
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    // The second answer, which came after, changed nothing.
    PumpUntil(*m_client, [] { return false; }, 200);
    EXPECT_EQ(st->GetStageScene(), stage);
    EXPECT_EQ(0, std::memcmp(m_fx.room->plimoChartBlocks[0], chartFile.key.bytes, sizeof chartFile.key.bytes));
}

} // namespace statereplaypeertest
