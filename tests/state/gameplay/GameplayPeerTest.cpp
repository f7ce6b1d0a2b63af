// A room's song over TLS with the scripted peer: the ready report, the start 500 ms ahead on
// the game clock, the intro, a fixed-step clock that lets the song play through, one segment
// report per dance segment (the last two carry the segment count and no budget), the song's
// end, and 3013 when the state is left. Keys recorded at their stamps over the same peer are
// played by GameplayJudgePeerTest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "GameplayFixture.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/input/InputEvent.h"

namespace gameplaypeer {

constexpr uint32_t kReadyAt = 100000;

std::string Script()
{
    return "timeout 20000\n"
           "accept\n"
           "expect 4027\n"
           "send 4028 u32:" + std::to_string(kReadyAt + 500) + "\n"
           "expect 4014 u32:0 ...\n"
           "expect 4014 u32:1 ...\n"
           "expect 4014 u32:4 hex:00000000 ...\n"
           "expect 4014 u32:4 hex:00000000 ...\n"
           "expect 3013\n";
}

TEST(GameplayPeer, SongFromReadyToLeaving)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    GameplayRoomValues() = SGameplayRoomValues{};
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 3});

    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, Script()), "");

    auto* st = new CStateGameplay;
    fx.Enter(st);
    auto frames = [&](const std::function<bool()>& done, bool advance) {
        return PumpUntil(*client, [&] {
            if (advance)
                fx.clock->now += 20; // a fixed step of the game's clock
            st->MainStep();
            return done();
        }, 20000);
    };
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }, true)) << peer.GetFailure();
    fx.clock->now = kReadyAt; // the game clock stands while the start travels
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }, false)) << peer.GetFailure();
    EXPECT_EQ(st->StartValue(), kReadyAt + 500);
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_HUD; }, true)) << peer.GetFailure();
    EXPECT_GE(fx.clock->now, kReadyAt + 500);
    EXPECT_LT(fx.clock->now, kReadyAt + 540);
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, true)) << peer.GetFailure();
    st->Leave();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplaypeer
