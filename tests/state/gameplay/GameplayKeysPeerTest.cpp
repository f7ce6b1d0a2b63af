// The command keys, the item battle and the hunt over TLS with the scripted peer: after the
// start the peer expects the life restore, the show-time request, the quick command with its
// phrase, an item thrown at the next ring position and a catch ball as the keys are pressed,
// then sends throws, an item end, charges, the monster's life and counter-attack and a hunter's
// hit, among them hostile seats and items that end in log entries.
#include "GameplayKeysFixture.h"

#include <cstdio>

#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"

namespace gameplaykeyspeer {

using gameplaykeys::CKeysProbe;

// A GBK text as the peer's hex field: its u16 length and its bytes.
std::string HexString(const char* text)
{
    const std::string s = text;
    std::string hex;
    char b[3];
    const uint8_t bytes[2] = {uint8_t(s.size()), uint8_t(s.size() >> 8)};
    for (uint8_t c : bytes) {
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    for (unsigned char c : s) {
        std::snprintf(b, sizeof b, "%02x", c);
        hex += b;
    }
    return hex;
}

std::string Script()
{
    return "timeout 20000\n"
           "accept\n"
           "expect 4027\n"
           "send 4028 u32:100500\n"
           "expect 4070 i32:500\n"
           "expect 4046 u8:1 u8:4 u8:0 i32:0\n"
           "expect 4031 u8:3\n"
           "expect 3011 hex:" + HexString("等的好累啊～什么时候轮到我？") + "\n"
           "expect 4048 u8:0 u8:3 u8:5 u8:0\n"
           "expect 12304 u8:1\n"
           "send 4049 u8:3 u8:0 u8:4 u8:0\n"
           "send 4051 u8:3 u8:5\n"
           "send 4055 u8:0 u8:2 u8:1\n"
           "send 12302 i32:300\n"
           "send 12303 u8:50\n"
           "send 4049 u8:200 u8:255 u8:255 u8:0\n"
           "send 12306 u8:255 u8:1\n"
           "send 4051 u8:200 u8:255\n"
           "send 12306 u8:3 u8:9\n"
           "expect 3013\n";
}

TEST(GameplayKeysPeer, KeysItemsAndHuntOverTls)
{
    INetHandler* client = CreateQN();
    testsupport::CLoginFixture fx(client);
    GetStateServices().sleep = [](uint32_t) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    GameplayRoomValues() = SGameplayRoomValues{};
    CMonsterHuntMgr hunt;
    gameplayfixture::CSongRoom song(fx.cwd.Path(), *fx.room, {0, 3});

    CTestPeer peer;
    ASSERT_EQ(StartPeerAndConnect(peer, *client, Script()), "");

    auto* st = new CKeysProbe;
    fx.Enter(st);
    ASSERT_TRUE(PumpUntil(*client, [&] {
        fx.clock->now += 20;
        st->MainStep();
        return st->GetPlayPhase() >= CStateGameplay::PLAY_INTRO;
    }, 20000)) << peer.GetFailure();
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    fx.room->keyboardPlay = 0;
    fx.players->m_lifeRestoreCount = 1;
    fx.players->m_protectionKind = 2;
    CDancer* me = st->GetMyDancer();
    ASSERT_NE(me, nullptr);

    // Space restores the life.
    me->m_nLife = 500;
    st->OnCommandKey(57, 0);
    // Enter with show time asks for it.
    st->m_bShowTime = 1;
    st->SetShowTimeLevel(0);
    st->OnCommandKey(28, 0);
    st->m_bShowTime = 0;
    // Key 4 in a PK round sends the fourth quick phrase.
    st->m_nGameMode = 1;
    st->OnCommandKey(5, 0);
    // An item of the third slot goes to the next ring position (seat 3).
    st->m_nGameMode = 5;
    st->SetItemOrder(0, 0);
    st->SetItemOrder(1, 1);
    gameplaykeys::GiveItem(*st->GetNoteTrack()->GetNote(), 2, 5);
    st->OnCommandKey(28, 0);
    // A catch ball at the monster with ball 1 selected.
    st->m_nGameMode = 0;
    st->m_nSpecialMode = 2;
    int32_t ball = 1, count = 2;
    hunt.SelectBall(&ball);
    hunt.SetBallCount(&count);
    auto* monster = new CDancer(0, nullptr, nullptr);
    monster->m_nLife = 100;
    st->AdoptHuntDancer(monster, 1000150, 1);
    st->OnCommandKey(57, 0);

    // The peer's answers reach the item and hunt handlers.
    st->m_nGameMode = 5;
    ASSERT_TRUE(PumpUntil(*client, [&] { return st->HunterHit(3) == 9; }, 20000)) << peer.GetFailure();
    EXPECT_EQ(st->PendingItem(), 4);
    EXPECT_EQ(st->PendingItemSeat(), 3);
    EXPECT_EQ(fx.room->itemBytes[1], 1);
    EXPECT_EQ(monster->m_nLife, 300);
    EXPECT_EQ(me->m_nLife, 500); // 1000 after the restore, halved by the counter-attack
    EXPECT_TRUE(st->HunterHitShown(3));
    st->Leave();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    plat::GetSettings().Erase("net.caFile");
    GameplayRoomValues() = SGameplayRoomValues{};
}

} // namespace gameplaykeyspeer
