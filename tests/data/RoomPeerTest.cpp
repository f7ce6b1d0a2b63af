// The room session against the scripted test peer over TLS, reached through the router link it
// registers itself.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "dialog/chat/ChatSysMgr.h"
#include "data/player/FamilyData.h"
#include "data/PlayerDataFixture.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/superstar/SuperStarData.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "state/StateServices.h"
#include "support/RoomMsgWriter.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/base/RuntimeRand.h"

namespace room_peer_test {

namespace {
// The router's first step for room messages (the state manager does the same).
struct SRouterStandIn {
    // Looks up the link for each message and keeps no pointer to the room, so messages that arrive
    // while no room session is registered are dropped.
    void OnNetMsg(CMsg* msg)
    {
        if (IRoomSessionLink* room = GetStateServices().roomSession) {
            msg->Clear();
            room->OnNetMsg(msg);
        }
    }
};

CMsg Bytes(uint16_t id, std::vector<uint8_t> bytes)
{
    return CMsg(id, bytes.data(), bytes.size());
}
} // namespace

TEST(RoomPeer, CreateEnterIntimacyAndPickOverTls)
{
    CTestPeer peer;
    // Enters the peer's certificate in the settings, which is why the test erases net.caFile at
    // the end. It has to come before the client connects.
    peer.TrustInSettings();

    SCreateRoomSpec create;
    create.header.keyStyle = 0;
    create.header.levelBand = 255;
    SIntoRoomSpec into;
    SRoomSeatSpec mine;
    mine.state = 1;
    mine.player.name = "Me";
    into.seats = {mine};
    std::vector<std::pair<std::string, int32_t>> intimacy;
    // Twenty entries with the values 0, 100, 200 and so on. The room keeps sixteen, so the last
    // one kept is number 15 with 1500, the value the first wait looks for.
    for (int i = 0; i < 20; ++i)
        intimacy.emplace_back("f" + std::to_string(i), i * 100);
    // The script runs in order, and each Expect names the message the room must send by itself
    // after the preceding answer: the rings after creating, the intimacy request after entering.
    // The final 4000 comes from the song pick in the test body.
    peer.Accept(10000)
        .Send(MakeCreateRoomAck(create))
        .Expect(Bytes(3050, {0x75, 0x8A, 0x01, 0x00, 0, 0, 0, 0})) // 100981 (ring flag 1), none
        .Send(MakeIntoRoomAck(into))
        .Expect(CMsg(58003))
        .Send(MakeIntimacyList(20, intimacy))
        .Expect(Bytes(4000, {0, 0x01, 0, 0, 0x01, 1, 255})); // song 2 + 0xFFFFFF, difficulty 1

    plat::clock::FakeTimeSource clock;
    INetHandler* client = CreateQN();
    CInstanceMgr instance(CreateNormalTimer(&clock), CreateLocalTime(&clock), client);
    CSuperStarData stars;
    CChatSysMgr chat;
    CFamilyData family;
    CPlayerInfoMgr mgr;
    CPlayerInfo own;
    std::strcpy(own.m_name, "Me");
    // The own record must be there before the first answer arrives, because without it the room
    // stops after the settings and sends no rings.
    mgr.AddOrUpdatePlayer(own, true, false);
    CRoomSession room;
    // Flag 1 becomes item 100981 in the 3050 message that the script expects.
    room.ringEffect1 = 1;
    CSongListMgr songs;
    SSongRecord a, b;
    a.SetId(1);
    b.SetId(2);
    songs.m_availableByKind[0] = {&a, &b};
    SRouterStandIn router;
    client->AddListener(MakeNetDelegate(&router, &SRouterStandIn::OnNetMsg));

    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    // The last entry that is kept shows that everything before it in the script has been
    // exchanged.
    ASSERT_TRUE(PumpUntil(*client, [&] { return room.intimacyValues[15] == 1500; }, 20000)) << peer.GetFailure();
    EXPECT_STREQ(room.intimacyNames[15], "f15");
    // With two songs available the draw gives 41 % 2 = 1, the index of song 2.
    RuntimeSrand(1); // first draw 41: the second song
    ASSERT_NE(room.PickRandomSongForStyle(0, 1), nullptr);
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone(); }, 20000)) << peer.GetFailure();
    peer.WaitDone(1000);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_EQ(room.seatPlayers[0], mgr.GetOwnInfo());
    // The delegate refers to a router on the stack, so it is removed while that router still
    // exists.
    client->RemoveListener(MakeNetDelegate(&router, &SRouterStandIn::OnNetMsg));
    plat::GetSettings().Erase("net.caFile");
}

} // namespace room_peer_test
