// A song over TLS with the scripted peer, played on a fixed-step clock with recorded keys: the
// first twenty notes are missed, the other 108 hit in one combo. The peer sees the segment
// reports, the miss milestones of 10 and 20, the combo milestone of 50, one combo message at
// 100, and 3013 when the state is left; nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>

#include "GameplayFixture.h"
#include "GameplayJudgeChart.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/script/ScriptSlotMgr.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace gameplayjudgepeer {

constexpr uint32_t kReadyAt = 100000;
constexpr int kMeasures = 8;
constexpr int kPerMeasure = 16;
constexpr int kMissed = 20;

TEST(GameplayJudgePeer, MissesThenAFullComboGiveTheirMessages)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    GameplayRoomValues() = SGameplayRoomValues{};
    CKeyMap keys;
    keys.Bind(gameplayjudgechart::kLane0Key, gameplayjudgechart::kLane0Key);
    CScriptSlotMgr slots;
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 3});
    gameplayjudgechart::WriteDenseChart(fx.cwd.Path(), *fx.room, kMeasures, kPerMeasure);
    gameplayjudgechart::LoadJudgeRules(song.songs);

    // The fixed-step clock makes the order exact: the reports of segments 0 and 1 around the
    // miss milestones, the last two reports (segment count 4), the combo milestone at 50 and
    // the combo message at 100; then the leave.
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("timeout 20000\n"
                               "accept\n"
                               "expect 4027\n"
                               "send 4028 u32:" + std::to_string(kReadyAt + 500) + "\n"
                               "expect 4014 u32:0 ...\n"
                               "expect 4044 hex:0000\n"
                               "expect 4014 u32:1 ...\n"
                               "expect 4044 hex:0100\n"
                               "expect 4014 u32:4 ...\n"
                               "expect 4014 u32:4 ...\n"
                               "expect 4044 hex:0400\n"
                               "expect 4035 hex:0000\n"
                               "expect 3013\n",
                               peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); })) << peer.GetFailure();

    auto* st = new CStateGameplay;
    fx.Enter(st);
    gameplayjudgechart::CRecordedKeys* recorded = nullptr;
    auto frames = [&](const std::function<bool()>& done, bool advance) {
        return PumpUntil(*client, [&] {
            if (advance)
                fx.clock->now += 20;
            if (recorded)
                recorded->Feed(keys, fx.clock->now);
            st->MainStep();
            return done();
        }, 30000);
    };
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }, true)) << peer.GetFailure();
    fx.clock->now = kReadyAt; // the game clock stands while the start travels
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }, false)) << peer.GetFailure();
    CNewNote* note = st->GetNoteTrack()->GetNote();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(frames([&] { return note->GetState() == CNewNote::PLAY_RUNNING && note->GetPosition() > -180; }, true));
    std::vector<bool> press(size_t(kMeasures * kPerMeasure), true);
    for (int i = 0; i < kMissed; ++i)
        press[size_t(i)] = false;
    gameplayjudgechart::CRecordedKeys keyList(gameplayjudgechart::TickZeroStamp(*note), kMeasures, kPerMeasure, press);
    recorded = &keyList;
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, true)) << peer.GetFailure();
    st->Leave();
    ASSERT_TRUE(peer.WaitDone(10000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();

    std::map<uint16_t, int> counts;
    for (const CMsg& m : peer.GetReceived())
        ++counts[m.GetID()];
    EXPECT_EQ(counts[4014], 4);
    EXPECT_EQ(counts[4035], 1);
    EXPECT_EQ(counts[4044], 3);
    EXPECT_EQ(counts.size(), 5u); // with 4027 and 3013: nothing else
    plat::GetSettings().Erase("net.caFile");
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplayjudgepeer
