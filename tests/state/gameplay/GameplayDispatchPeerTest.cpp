// The song state's play messages over TLS with the scripted peer: after the start the peer
// relays the progress of two seats (4015 and 4107), a seat motion (4032), a walk (4034) and the
// gift list (2111); the player then types a room line and a whisper, which the peer expects,
// and the state's leaving sends 3013.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "2DControl/CtlEdit.h"
#include "GameplayFixture.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/LoginFixture.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "ui/chat/ChatHelper.h"

namespace gameplaydispatchpeer {

constexpr uint32_t kReadyAt = 200000;

std::string Script()
{
    return "timeout 20000\n"
           "accept\n"
           "expect 4027\n"
           "send 4028 u32:" + std::to_string(kReadyAt + 5000) + "\n"
           // seat 3: segment 0, 1.5 s, score 250, life 600, counts 1 2 3 4
           "send 4015 u8:3 u32:0 hex:0000c03f u32:250 i32:600 u16:1 u16:2 u16:3 u16:4\n"
           "send 4107 u8:4 u32:0 hex:0000c03f u32:310 i32:-150 u16:0 u16:0 u16:0 u16:9\n"
           "send 4032 u8:1 u8:2\n"
           "send 4034 u8:1 u8:0 u8:0 hex:0000a040 hex:00000000 hex:0000a040\n"
           "send 2111 i32:1 u32:5 str:\"P3\" str:\"P0\" u8:1\n"
           "expect 3011 str:\"hello\"\n"
           "expect 2017 str:\"P3\" str:\"hi\" u8:0\n"
           "expect 3013\n";
}

TEST(GameplayDispatchPeer, PlayMessagesAndChatLines)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    GameplayRoomValues() = SGameplayRoomValues{};
    gameplay::LinkChatHooks(true);
    CChatHelper helper;
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof own.m_name, "%s", "P0");
    fx.players->AddOrUpdatePlayer(own, true, true);
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 3, 4});

    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, Script()), "");

    auto* st = new CStateGameplay;
    fx.Enter(st);
    ASSERT_TRUE(PumpUntil(*client, [&] {
        fx.clock->now += 20;
        st->MainStep();
        return st->GetPlayPhase() == CStateGameplay::PLAY_READY;
    }, 20000)) << peer.GetFailure();
    fx.clock->now = kReadyAt; // the clock stands while the messages travel: no report is due
    ASSERT_TRUE(PumpUntil(*client, [&] { return !st->GiftRecords().empty(); }, 20000)) << peer.GetFailure();
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 250);
    EXPECT_EQ(st->GetDancer(1)->m_nJudgeCount[3], 4u);
    EXPECT_EQ(st->GetDancer(2)->m_nScore, 310);
    EXPECT_FALSE(st->SeatAlive(4));
    EXPECT_EQ(st->SyncMark(1), CStateGameplay::SYNC_WAITING);
    EXPECT_EQ(st->GetDancer(1)->m_bPosing, 1);
    EXPECT_EQ(st->GetDancer(1)->m_bWalking, 0); // nobody walks outside the team games
    EXPECT_STREQ(st->GiftRecords()[0].first, "P3");

    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx.Ctl("ChatEdit"));
    ASSERT_NE(edit, nullptr);
    edit->SetText("hello");
    st->OnChatEnter(edit, 0);
    fx.clock->now += 1100;
    edit->SetText("[P3] hi");
    st->OnChatEnter(edit, 0);
    EXPECT_EQ(edit->GetText(), "[P3] ");
    st->Leave();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
    gameplay::LinkChatHooks(false);
    gameplay::ChatHistory() = gameplay::SChatHistory{};
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplaydispatchpeer
