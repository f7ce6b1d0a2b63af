// The play mode's judgement reports against the scripted test peer over TLS: a normal song with
// one step of each length, typed and hit 20 ms before the downbeats of bars 3, 4 and 5, reports
// levels 1 -> 2 -> 3 -> 4 with the bodies written out below; a synchronised and a crazy song
// report played bars, the missed bar after them and then the empty report; a companion song
// reports its first pet round (4094) and a skipped one (4096).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/vz/mode/VZModeNormal.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "support/vz/VZModeEnv.h"

namespace vz_mode_peer_test {

using Steps = std::vector<std::pair<int32_t, std::string>>;
// Steps of one to three keys.
const Steps kShortSteps = {{100, "2"}, {200, "24"}, {300, "246"}};

// Plays a song of the mode byte (typed and hit in bars 3 to `lastTypedBar`, of `lastPlayBar`)
// against the peer, which expects the reports `expects` lists, with the steps given.
void PlayAgainstPeer(const char* expects, uint8_t modeByte, int lastTypedBar, uint32_t end, int finalLevel,
                     bool twoSeated, const Steps& stepRows = kShortSteps, int lastPlayBar = 20)
{
    INetHandler* client = CreateQN();
    testsupport::CVZModeEnv env(0, 120, "nosuchsong", client);
    if (twoSeated)
        env.room.seatStates[0] = env.room.seatStates[1] = SEAT_OCCUPIED;
    env.song.SetPlayBars(2, lastPlayBar);
    g_VZStepList.clear();
    testsupport::VZStepList steps;
    for (const auto& [id, digits] : stepRows)
        steps.Add(id, digits);

    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript(std::string("timeout 20000\naccept\n") + expects, peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); }, 20000)) << peer.GetFailure();

    std::unique_ptr<CVZMode> mode(CreateVZMode(modeByte));
    mode->SetTimeSource(&env.stamps);
    mode->Init(modeByte, 4242);
    ASSERT_TRUE(mode->LoadSong(testsupport::CVZModeEnv::kSongId));
    env.PlayTypedSong(*mode, lastTypedBar, end, [] { return 16u; }, [&] { client->ProcessMessages(); });
    EXPECT_EQ(mode->GetLevel(), finalLevel);
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone(); }, 20000)) << peer.GetFailure();
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    client->Close();
    plat::GetSettings().Erase("net.caFile");
}

// seat, 0, chance kind, finish, chance, gauge, level after; shown and seat result (i16);
// u32 0; level before, grade, nearest bar (u16), streak, layout, reverse; timing -0.0.
TEST(VZModePeer, ANormalSongsReports)
{
    PlayAgainstPeer("expect 4080 hex:00000000000002 hex:64006400 hex:00000000 hex:01000300010000 hex:00000080\n"
                    "expect 4080 hex:00000000000003 hex:c800c800 hex:00000000 hex:02000400020000 hex:00000080\n"
                    "expect 4080 hex:00000000000004 hex:2c012c01 hex:00000000 hex:03000500030000 hex:00000080\n",
                    0, 5, 1000 + 5 * 2000 + 300, 4, false);
}

// Mode byte 2 with two players seated: bars 3 and 4 typed and hit (levels 1 -> 2, then 2 with
// one judged bar; the level field is the level before), bar 5 left alone: the miss zone after
// its downbeat (bar 6) is judged a miss (result -1, nearest bar 5, late: timing 0.78), and the
// next one (bar 7) is the empty 4086.
TEST(VZModePeer, ASynchronisedSongsReports)
{
    PlayAgainstPeer("expect 4080 hex:00000000000001 hex:64006400 hex:00000000 hex:01000300010000 hex:00000080\n"
                    "expect 4080 hex:00000000000002 hex:c800c800 hex:00000000 hex:02000400020000 hex:00000080\n"
                    "expect 4080 hex:00000000000002 hex:ffffffff hex:00000000 hex:02040500000000 hex:14ae473f\n"
                    "expect 4086\n",
                    2, 4, 1000 + 6 * 2000 + 600, 3, true);
}

// Mode byte 5 with two players seated and steps of six keys: bars 3, 5 and 7 typed and hit (each
// early hit leaves a pause of two bars; level 6 with the level field min(level, 11)); the next
// bar's miss zone (in bar 10: nearest bar 9, late) is a miss that raises the level to 7 after
// four bars, and the next judgement is the empty 4086.
TEST(VZModePeer, ACrazySongsReports)
{
    PlayAgainstPeer("expect 4080 hex:00000000000006 hex:59025902 hex:00000000 hex:06000300010000 hex:00000080\n"
                    "expect 4080 hex:00000000000006 hex:58025802 hex:00000000 hex:06000500020000 hex:00000080\n"
                    "expect 4080 hex:00000000000006 hex:59025902 hex:00000000 hex:06000700030000 hex:00000080\n"
                    "expect 4080 hex:00000000000006 hex:ffffffff hex:00000000 hex:06040900000000 hex:14ae473f\n"
                    "expect 4086\n",
                    5, 7, 1000 + 12 * 2000 + 600, 7, true, {{600, "246824"}, {601, "864286"}, {700, "2468246"}});
}

// Mode byte 7 with two players seated and steps of one to six keys, typed and hit in bars 3 to
// 19: fifteen bars to level 6, an ordinary bar there, then the first pet round (4094: seat 0,
// step 300 of three keys, level 6 less 3, perfect, nearest bar 19, streak 17, early). Bar 20 is
// left alone: its miss zone reports a miss (4080, late) and skips the pet round after it (4096).
TEST(VZModePeer, APetSongsReports)
{
    std::string expects =
        "expect 4080 hex:00000000000001 hex:64006400 hex:00000000 hex:01000300010000 hex:00000080\n";
    for (int i = 0; i < 14; ++i)
        expects += "expect 4080 *\n";
    expects += "expect 4080 hex:00000000000006 hex:58025802 hex:00000000 hex:06001200100000 hex:00000080\n"
               "expect 4094 hex:00 hex:2c01 hex:03 hex:00 hex:1300 hex:11 hex:00000080\n"
               "expect 4080 hex:00000000000006 hex:ffffffff hex:00000000 hex:06041400000000 hex:14ae473f\n"
               "expect 4096 hex:00\n";
    PlayAgainstPeer(expects.c_str(), 7, 19, 1000 + 21 * 2000 + 600, 6, true,
                    {{100, "2"}, {200, "24"}, {300, "246"}, {400, "2468"}, {500, "24682"}, {600, "246824"}}, 30);
}

} // namespace vz_mode_peer_test
