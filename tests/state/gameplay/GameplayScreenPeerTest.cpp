// The song screen against the scripted peer over TLS: once the server's start (4028) has
// arrived, the normal screen of our layouts shows the seated players' name labels over their
// holders, the pointer over the local dancer only, and the red-envelope windows of each slot.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "2DControl/CtlLabel.h"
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

namespace gameplayscreenpeer {

// The number the peer sends as the u32 body of 4028; no check below reads it back.
constexpr uint32_t kStartAt = 50000;

TEST(GameplayScreenPeer, ScreenShowsAfterTheStart)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    // Whatever wait is asked for becomes a real one of 2 ms, so many frames pass quickly while
    // other threads still get time to run.
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    // These values are shared by the whole process, so they are reset here and again at the end to
    // keep one test's settings out of the next.
    GameplayRoomValues() = SGameplayRoomValues{};
    GameplayRoomValues().eventValue = 1;
    // Seats 1 and 2 stay empty so that seat and slot numbers differ: a screen that indexed its
    // labels by seat would fail the check of slot 1.
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 3});

    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript("timeout 20000\naccept\nexpect 4027\nsend 4028 u32:" + std::to_string(kStartAt) +
                                   "\nexpect 3013\n",
                               peer, error))
        << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    // A true result from Connect is not enough to go on; the client has to be pumped until it
    // reports ready.
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); })) << peer.GetFailure();

    auto* st = new CStateGameplay;
    fx.Enter(st);
    // Runs one MainStep per turn and compares the phase right after it. The match is exact, so
    // phases must be awaited in the order they occur: one already passed would run into the 20000
    // limit.
    auto frames = [&](int phase) {
        return PumpUntil(*client, [&] {
            st->MainStep();
            return st->GetPlayPhase() == phase;
        }, 20000);
    };
    ASSERT_TRUE(frames(CStateGameplay::PLAY_READY)) << peer.GetFailure();
    ASSERT_TRUE(frames(CStateGameplay::PLAY_INTRO)) << peer.GetFailure();

    auto* mark = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl("LayoutMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetText(), "gameplay\\PlayNormal\\GamePlayNormal.xml");
    // Seats 0 and 3 dance in slots 0 and 1; the local player sits in seat 0.
    const char* names[] = {"P0", "P3"};
    for (int k = 0; k < 2; ++k) {
        ASSERT_NE(st->NameLabel(k), nullptr);
        EXPECT_EQ(st->NameLabel(k)->GetText(), names[k]);
        EXPECT_TRUE(st->PlayerTag(k)->IsVisible());
    }
    EXPECT_TRUE(st->SelfArrow(0)->IsVisible());
    EXPECT_FALSE(st->SelfArrow(1)->IsVisible());
    // Two dancers fill slots 0 and 1, so slot 2 is the first empty one and its holder stays
    // hidden.
    EXPECT_FALSE(st->PlayerTag(2)->IsVisible());
    // All six slots have their window, even the four without a dancer, and each starts with
    // winCrow hidden.
    for (int k = 0; k < 6; ++k) {
        auto* window = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(("GiftWindowMark" + std::to_string(k)).c_str()));
        ASSERT_NE(window, nullptr) << k;
        EXPECT_EQ(window->m_tag, "WinHonbbao" + std::to_string(k));
        EXPECT_FALSE(st->Screen().overlays.gift[k].winCrow->IsVisible());
    }
    EXPECT_NE(st->Screen().overlays.petShow, nullptr);

    st->Leave();
    // The peer gets up to 5000 to finish its script, since Passed is only meaningful once the last
    // expected message has been handled.
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplayscreenpeer
