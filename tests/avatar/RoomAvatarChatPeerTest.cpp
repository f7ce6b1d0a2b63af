// The local player's typed lines reach the scripted test peer over TLS as exactly these frames,
// in the room and in the cohabit house.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"

namespace room_avatar_chat_peer_test {

CMsg Bytes(uint16_t id, std::vector<uint8_t> bytes) { return CMsg(id, bytes.data(), bytes.size()); }

TEST(RoomAvatarChatPeer, TypedLinesArriveAsTheseFrames) {
    CTestPeer peer;
    peer.TrustInSettings();
    peer.Accept(10000)
        .Expect(Bytes(11028, {77, 0, 0, 0, 5}))                   // "抱" is pet order 5
        .Expect(Bytes(3034, {1}))                                 // and emote 1
        .Expect(Bytes(3011, {2, 0, 0xB1, 0xA7}))                  // then the line
        .Expect(Bytes(11028, {77, 0, 0, 0, 12}))                  // "/hk03": no pet order
        .Expect(Bytes(3053, {2}))                                 // kitty code 3, no line
        .Expect(Bytes(11028, {77, 0, 0, 0, 12}))
        .Expect(Bytes(3038, {2, 0}))                              // "/yo07", no line
        .Expect(Bytes(11028, {77, 0, 0, 0, 12}))
        .Expect(Bytes(3040, {17, 4, 0, 0, 0}))                    // "go" with shoes 18058
        .Expect(Bytes(3011, {2, 0, 'g', 'o'}))
        .Expect(Bytes(13066, {2, 0, 'g', 'o'}));                  // in the house: only the line

    plat::clock::FakeTimeSource clock(100000);
    INetHandler* client = CreateQN();
    CInstanceMgr instance(CreateNormalTimer(&clock), CreateLocalTime(&clock), client);
    CRoomSession session;
    CPlayerInfo own;
    own.m_gender = 1;
    own.m_wornItems[5] = 18058;
    CPetInfo pet;
    pet.m_id = 77;
    pet.m_kind = 1000122;
    own.m_pCurrentPet = &pet;
    session.localSeat = 2;
    session.seatPlayers[2] = &own;
    CRoomAvatar actor(nullptr, nullptr, nullptr, 38);

    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); }, 20000)) << peer.GetFailure();
    CRoomAvatar::SChatInput room;
    room.state = 6;
    room.own = &own;
    room.gameTime = 100000;
    for (const char* line : {"抱", "/hk03", "/yo07", "go"})
        actor.HandleChatLine(nullptr, line, room);
    CRoomAvatar::SChatInput house = room;
    house.state = 26;
    actor.HandleChatLine(nullptr, "go", house);
    ASSERT_TRUE(PumpUntil(*client, [&] { return peer.IsDone(); }, 20000)) << peer.GetFailure();
    peer.WaitDone(1000);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    own.m_pCurrentPet = nullptr;
    session.seatPlayers[2] = nullptr;
    plat::GetSettings().Erase("net.caFile");
}

} // namespace room_avatar_chat_peer_test
