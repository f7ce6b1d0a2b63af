// A bubble room's intro over TLS with the scripted peer: the start arrives 3 s ahead of the game
// clock, the state stays in the intro until the clock passes it, then starts the panel and
// reports its four seeded bubble lists (4112).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "GameplayFixture.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace gameplayintropeer {

constexpr uint32_t kReadyAt = 200000;
constexpr uint32_t kStart = kReadyAt + 3000;

std::string Script()
{
    return "timeout 20000\n"
           "accept\n"
           "expect 4027\n"
           "send 4028 u32:" + std::to_string(kStart) + "\n"
           // One bubble in each of the four lists: a count of 1, then its packed colour.
           "expect 4112 u32:1 ...\n"
           "expect 3013\n";
}

TEST(GameplayIntroPeer, AStartAheadKeepsTheIntroThenABubbleRoomReportsItsLists)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    GameplayRoomValues() = SGameplayRoomValues{};
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 2});
    fx.room->gameMode = 8;

    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, Script()), "");

    auto* st = new CStateGameplay;
    fx.Enter(st);
    auto frames = [&](const std::function<bool()>& done, uint32_t step) {
        return PumpUntil(*client, [&] {
            fx.clock->now += step;
            st->MainStep();
            return done();
        }, 20000);
    };
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_READY; }, 20)) << peer.GetFailure();
    fx.clock->now = kReadyAt; // the game clock stands while the start travels
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_INTRO; }, 0)) << peer.GetFailure();
    EXPECT_EQ(st->StartValue(), kStart);
    // 20 ms frames: the intro holds until the clock has passed the start.
    while (fx.clock->now < kStart) {
        fx.clock->now += 20;
        st->MainStep();
        client->ProcessMessages();
        if (fx.clock->now <= kStart)
            ASSERT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO) << fx.clock->now - kReadyAt;
    }
    ASSERT_TRUE(frames([&] { return st->GetPlayPhase() == CStateGameplay::PLAY_HUD; }, 20)) << peer.GetFailure();
    EXPECT_EQ(fx.clock->now, kStart + 20);
    st->Leave();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplayintropeer
