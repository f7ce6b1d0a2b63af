// The award scene over TLS with the scripted peer: after the ready report the server sends the
// gift list with counts (2116); the red-envelope scene runs on the state's frames, fades out and
// asks for the room, and only when the state is then replaced does the client say it is back in
// the room (3013).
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
#include "support/StandInStates.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace gameplayawardspeer {

std::string Script()
{
    return "timeout 20000\n"
           "accept\n"
           "expect 4027\n"
           "send 2116 u32:2 u32:100965 str:\"P3\" str:\"P0\" u32:2 u32:100966 str:\"P0\" str:\"P3\" u32:1\n"
           "expect 3013\n";
}

TEST(GameplayAwardsPeer, SceneFadesOutBeforeTheClientLeaves)
{
    // The room and the community hall have no class yet; the scene's end is followed to the request.
    testsupport::CStandInStates standIns{6, 16};
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    CStateServices& services = GetStateServices();
    services.sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    auto savedScene = services.changeScene;
    int requested = -1;
    services.changeScene = [&](int number) { requested = number; };
    GameplayRoomValues() = SGameplayRoomValues{};
    GameplayRoomValues().eventValue = 1;
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 3});

    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, Script()), "");

    auto* st = new CStateGameplay;
    fx.Enter(st);
    // The scene is timed without its transition (the effect's passes are not stepped here).
    fx.ui->RegisterEffect("TransHongbao2", nullptr);
    auto frames = [&](const std::function<bool()>& done) {
        return PumpUntil(*client, [&] {
            fx.clock->now += 50;
            fx.ui->RenderFade();
            st->MainStep();
            return done();
        }, 20000);
    };
    ASSERT_TRUE(frames([&] { return st->RedEnvelopeScene(); })) << peer.GetFailure();
    EXPECT_EQ(st->SentGifts(3).size(), 2u);
    EXPECT_EQ(st->ReceivedGifts(3).size(), 1u);
    ASSERT_TRUE(frames([&] { return st->AwardPhase() == 5; })) << peer.GetFailure();
    EXPECT_TRUE(fx.ui->IsFadingOut());
    EXPECT_EQ(requested, -1);
    ASSERT_TRUE(frames([&] { return st->AwardPhase() == -1; })) << peer.GetFailure();
    EXPECT_EQ(requested, 6);
    EXPECT_TRUE(fx.ui->IsFadeDone());
    // The state manager replaces the state: it unloads (leaves and tells the server) and goes.
    st->UnloadPicFolders();
    delete fx.current;
    fx.current = nullptr;
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
    services.changeScene = savedScene;
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplayawardspeer
