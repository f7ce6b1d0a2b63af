// The chat in a room against the scripted test peer over TLS, reached through the router's
// chat entry as the running client fills it: the typed lines leave as the bytes written out
// here, and the peer's chat messages come back as rows of the main list.
#include <gtest/gtest.h>

#include <memory>

#include "data/room/CohabitRoomSession.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/ChatFixtures.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/SysRootLinks.h"
#include "state/StateServices.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

namespace chatpeer {

// Plays one conversation through the real network client. CTestPeer is scripted first, CChatSysMgr
// then turns six typed lines into requests, and the peer's replies travel back through the
// client's listener, SRouter and the linked consumer to the chat lists. The script, the link and
// the attached controls are in place before the connection opens. The client is pumped by hand
// while the test waits, and the chat's clock is a fake one, so the flood guard does not depend on
// real time.
CMsg Bytes(uint16_t id, std::vector<uint8_t> bytes)
{
    return CMsg(id, bytes.data(), bytes.size());
}

// The router's chat step, as the state manager runs it.
struct SRouter {
    void OnNetMsg(CMsg* msg)
    {
        if (GetStateServices().consumers.chatSys)
            GetStateServices().consumers.chatSys(msg);
    }
};

TEST(ChatPeer, RoomLinesOutAndEveryKindOfLineInOverTls)
{
    CTestPeer peer;
    peer.TrustInSettings();
    const std::vector<uint8_t> petNone = {5, 0, 0, 0, 12};
    // Each typed line is expected as a group in sending order: the pet order, then the action if
    // the word has one, then the text. In 11028 the first four bytes are the pet id 5, low byte
    // first, and the fifth is the order: 5 for the hug word, 12 for a line without a pet word. The
    // monkey and kitty codes bring no pet order.
    peer.Accept(10000)
        // "抱": the pet's order (a pet word too), the hug, the line.
        .Expect(Bytes(11028, {5, 0, 0, 0, 5}))
        .Expect(Bytes(3034, {1}))
        .Expect(Bytes(3011, {2, 0, 0xB1, 0xA7}))
        // "HOT" with the fan in hand: the prop action on the own seat.
        .Expect(Bytes(11028, petNone))
        .Expect(Bytes(3040, {2, 1, 0, 0, 0}))
        .Expect(Bytes(3011, {3, 0, 'H', 'O', 'T'}))
        // A whisper to Bob.
        .Expect(Bytes(11028, petNone))
        .Expect(Bytes(2017, {3, 0, 'B', 'o', 'b', 2, 0, 'h', 'i', 0}))
        // The family line.
        .Expect(Bytes(11028, petNone))
        .Expect(Bytes(7529, {3, 0, 'F', 'a', 'm', 2, 0, 'o', 'k'}))
        // The monkey and kitty codes.
        .Expect(Bytes(3038, {4, 2}))
        .Expect(Bytes(3053, {2}))
        .Send(Bytes(2013, {3, 0, 'A', 'n', 'n', 2, 0, 'h', 'i'}))
        .Send(Bytes(2018, {0, 0, 0, 0, 3, 0, 'B', 'o', 'b', 2, 0, 'h', 'i', 0}))
        .Send(Bytes(2019, {3, 0, 'B', 'o', 'b', 2, 0, 'y', 'o'}))
        .Send(Bytes(7530, {3, 0, 'F', 'a', 'm', 3, 0, 'K', 'i', 'n', 2, 0, 'o', 'k'}))
        .Send(Bytes(2046, {0, 0, 0, 0, 3, 0, 'A', 'n', 'n', 0x1B, 0x8A, 0x01, 0, 1, 0, 'x', 0}))
        .Send(Bytes(2053, {0, 0, 0, 0, 3, 0, 'A', 'n', 'n', 1, 0, 0, 0, 1, 0, 'y', 0}))
        .Send(Bytes(2049, {4, 0, 't', 'i', 'p', 's', 0}))
        .Send(Bytes(56005, {0, 0, 0, 0, 203, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        .Send(Bytes(58001, {3, 0, 'A', 'n', 'n', 6, 0, 0, 0}));

    plat::clock::FakeTimeSource clock(1000);
    INetHandler* client = CreateQN();
    CInstanceMgr instance(CreateNormalTimer(&clock), CreateLocalTime(&clock), client);
    CQelUIMgr ui;
    CSuperStarData stars;
    CFamilyData family;
    CPlayerInfoMgr players;
    CPlayerInfo me = testsupport::ChatRecord("Me", 1, "Fam");
    for (int32_t& v : me.m_emoteValues)
        v = 1;
    me.m_wornItems[4] = 5132;
    CPetInfo pet{};
    pet.m_id = 5;
    // ChatSendTest sees orders go out for 1000122 but not for 1000121, so a lower kind here would
    // leave the script waiting for its 11028 messages.
    pet.m_kind = 1000122;
    me.m_pets[0] = new CPetInfo(pet);
    // Both pointers name one heap object, so the current pet is the entry of the pet list and not
    // a second copy.
    me.m_pCurrentPet = me.m_pets[0];
    players.AddOrUpdatePlayer(me, true, false);
    me.m_pCurrentPet = nullptr;
    CRoomSession room;
    room.localSeat = 0;
    // The own record must sit at localSeat: seat 0 gives the mask 1 << 0 = 1 in the 3040 body.
    room.seatPlayers[0] = players.GetOwnInfo();
    CCohabitRoomSession house;
    CChatHelper helper;
    CChatSysMgr chat;
    LinkChatSys(true);
    SRouter router;
    client->AddListener(MakeNetDelegate(&router, &SRouter::OnNetMsg));

    testsupport::SChatScreen screen;
    SChatSeatTables seats;
    chat.SetStateOverride(6);
    chat.AttachControlsRoom(screen.edit.get(), screen.second.get(), screen.main.get(), screen.friends.get(),
                            screen.family.get(), screen.publicBtn.get(), screen.friendBtn.get(),
                            screen.familyBtn.get(), screen.expressionBtn.get(), screen.speakerSend.get(),
                            screen.frame.get(), &seats, screen.speakerBtn.get());

    peer.Start();
    ASSERT_TRUE(client->Connect("127.0.0.1", peer.GetPort()));
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsReady(); }, 20000)) << peer.GetFailure();
    // A second passes before each line because the flood guard holds back a line that follows too
    // soon; ChatSendTest shows 800 ms refused and 1,000 ms accepted.
    for (const char* line : {"抱", "HOT", "[Bob] hi", "/家族 ok", "/yo21", "/hk03"}) {
        clock.Advance(1000);
        instance.GetLocalTime()->Tick();
        screen.edit->SetText(line);
        chat.SendChat();
    }
    // Both conditions are needed, as the two directions finish independently: nine rows may be
    // there before the peer has read the last typed line, or the other way round. Nine is one row
    // for each scripted Send.
    ASSERT_TRUE(PumpUntil(*client, [&] { return screen.main->GetRowCount() >= 9 && peer.IsDone(); }, 20000))
        << peer.GetFailure();
    peer.WaitDone(1000);
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
    EXPECT_EQ(testsupport::SChatScreen::Rows(*screen.main),
              (std::vector<std::string>{"Ann:hi", "你对Bob说:hi", "Bob对你说:yo", "<家族>Kin:ok", "[小喇叭]Ann:x",
                                        "[大喇叭]Ann:y", "小贴士:tips", "恭喜您，万能聚精卡已成功帮您聚集9个星座精灵！",
                                        "您与好友Ann亲密度增加2点"}));
    // The style bytes 1B 8A 01 00 of the 2046 message are 0x00018A1B = 100891, low byte first.
    EXPECT_EQ(screen.main->GetRow(4)->cells[0].colour, 0xFFFFFFFFu); // style 100891
    // The screen is declared after the chat and so is destroyed before it; detaching first keeps
    // the chat from holding controls that are gone.
    chat.DetachControls();
    client->RemoveListener(MakeNetDelegate(&router, &SRouter::OnNetMsg));
    LinkChatSys(false);
    plat::GetSettings().Erase("net.caFile");
}

} // namespace chatpeer
