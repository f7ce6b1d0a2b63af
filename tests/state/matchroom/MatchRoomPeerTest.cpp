// The match room over TLS with the scripted peer: the arrival requests, the countdown, a team
// change of the own seat, the team button, ready, the start of game mode 0 refused by the
// server, the two-against-two start of game mode 1 (4012 written out by hand for the runtime's
// first draws), the start answer into state 10; and in a second room the leave request, its
// answer and the way back to the match lobby after the closing effect.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchroom/StateMatchRoom.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/base/RuntimeRand.h"
#include "ui/QelUIMgr.h"
#include "../matchlobby/MatchLobbyFixture.h"

namespace matchroompeer_test {

// Each test fills the seats directly in the session, writes the server's side as a text script,
// connects with Start and then drives the state with clicks, key calls and Frames. The script runs
// in order, so moving a click or a direct call in a test body also means moving the matching
// expect line.
class MatchRoomPeer : public ::testing::Test {
protected:
    MatchRoomPeer() : m_client(CreateQN()), m_fx(m_client)
    {
        m_timer = new mlobbytest::CFakeGameTimer;
        m_fx.instance->SetNormalTimer(m_timer);
        // The links are shared by the whole process. They are reset here and again in TearDown, so
        // that hooks set by one test do not reach the next.
        LobbyLinks() = SLobbyLinks{};
        m_fx.room->roomNumber = 3;
        m_fx.room->lineKind = 5;
    }
    void TearDown() override { LobbyLinks() = SLobbyLinks{}; }
    // Puts a player into the roster and the session without any server message. Seat 0 is entered
    // as the own player. The name must fit m_name with its end mark, since strcpy checks no
    // length.
    void Seat(int seat, const char* name, uint8_t team, uint8_t sex)
    {
        CPlayerInfo p;
        std::strcpy(p.m_name, name);
        p.m_roomTeam = team;
        p.m_gender = sex;
        p.m_seat = 3;
        p.m_listFlag = 1;
        m_fx.players->AddOrUpdatePlayer(p, seat == 0, true);
        // The session keeps a pointer, so it has to be the manager's own record found by name; the
        // local p is gone when this method returns.
        m_fx.room->seatPlayers[seat] = m_fx.players->FindPlayer(name);
        m_fx.room->seatStates[seat] = 1;
    }
    // Brings the client up to the entered match room, or returns false. The script is loaded
    // before the peer starts, and the port is asked for only once it runs. Call it after the seats
    // are filled, because entering the state works on them.
    bool Start(CTestPeer& peer, const std::string& script)
    {
        std::string error;
        if (!LoadPeerScript(script, peer, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        peer.TrustInSettings();
        peer.Start();
        // The state is entered only after IsReady, because its arrival requests are the first
        // things the script expects once the connection is accepted.
        if (!m_client->Connect("127.0.0.1", peer.GetPort()) ||
            !PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000))
            return false;
        // The own player is also the host of the room. Both seats are set before the state is
        // entered.
        m_fx.room->localSeat = 0;
        m_fx.room->hostSeat = 0;
        m_state = new CStateMatchRoom;
        m_fx.Enter(m_state);
        return true;
    }
    // Runs one client frame per turn of the pump and asks done after the step. The fake clock
    // moves 20 a turn whatever the real time, so fades and countdowns go on only while this runs;
    // the 20000 limits the wait itself.
    bool Frames(const std::function<bool()>& done)
    {
        return PumpUntil(*m_client, [&] {
            m_fx.clock->now += 20;
            m_fx.ui->RenderFade();
            m_fx.ui->Update();
            m_fx.current->MainStep();
            return done();
        }, 20000);
    }

    testsupport::CStandInStates m_standIns{4, 10, 11};
    // Declared before m_fx because members are initialised in this order and m_fx is built from
    // m_client.
    INetHandler* m_client;
    testsupport::CLoginFixture m_fx;
    mlobbytest::CFakeGameTimer* m_timer = nullptr;
    CStateMatchRoom* m_state = nullptr;
};

TEST_F(MatchRoomPeer, TeamsReadinessStartChecksAndTheStartAnswer)
{
    // The 4012 line carries each song number plus 0xFFFFFF, low byte first: 102 gives 0x01000065,
    // written 65 00 00 01. An unused place is -1, which gives fe ff ff 00. The closing 4011 has
    // result 0 and then 336 hex digits, that is 168 bytes of 0x11.
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 2048\nexpect 4039\nexpect 2500\n"
                               "send 2501 i32:100000\n"
                               "send 4005 u8:0 u8:2\n"
                               "expect 4004 i32:1\n"
                               "expect 4008\n"
                               "expect 4010\n"
                               "send 4011 i32:1\n"
                               // Songs 102, 101, 100 (+ 0xFFFFFF), two unused places, group A
                               // seats 0 and 1, group B 3 and 2 (the second draw of the group
                               // swap is 1), 255 twice, the random pick kind 4.
                               "expect 4012 hex:650000016400000163000001feffff00feffff0000010302ffff04\n"
                               "send 4011 i32:0 hex:" +
                               std::string(336, '1') + "\n";
    Seat(0, "me", 1, 1);
    Seat(1, "阿杰", 1, 1);
    Seat(2, "小舞", 2, 0);
    Seat(3, "远方", 2, 0);
    CSongListMgr songs;
    // Sized once and never grown, since the song list keeps pointers to these elements.
    std::vector<SSongRecord> records(3);
    for (int i = 0; i < 3; ++i) {
        records[size_t(i)].SetId(100 + i);
        const int32_t seconds = 100;
        std::memcpy(records[size_t(i)].bytes + 728, &seconds, 4);
        songs.m_availableByKind[0].push_back(&records[size_t(i)]);
    }
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script)) << peer.GetFailure();
    // A control that is missing or of another type counts as unchecked, so the wait runs on to its
    // limit instead of using a null pointer.
    auto checked = [this](const char* name) {
        auto* b = dynamic_cast<Ctl2D::CCtl3StateButton*>(m_fx.Ctl(name));
        return b && b->GetCheck();
    };
    // Both server messages must have taken effect before the clicks. 4005 puts seat 0 into team 2,
    // and only then is the click on teamA a change back to team 1, sent as 4004.
    ASSERT_TRUE(Frames([&] { return checked("teamB") && m_state->IsCountdownActive(); })) << peer.GetFailure();
    m_fx.Click("teamA");
    m_fx.Click("ready");
    m_fx.room->gameMode = 0;
    m_fx.Click("start");
    // Waiting for the refusal makes sure that the first 4011 has been used up before the second
    // start is asked for.
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "无法开局,有人尚未准备!"; })) << peer.GetFailure();
    m_fx.room->gameMode = 1;
    m_fx.room->keyboardPlay = 1;
    m_fx.room->levelBand = 4;
    // Seeded right before the click, because the song order and the group swap in 4012 come from
    // the first draws. Another draw in between would change the expected bytes.
    RuntimeSrand(1);
    m_fx.Click("start");
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 10; })) << peer.GetFailure();
    // The records are destroyed before songs, being declared later, so the pointers to them are
    // taken out first.
    songs.m_availableByKind[0].clear();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchRoomPeer, LeaveRequestAndAnswerLeadBackToTheMatchLobby)
{
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 2048\nexpect 4039\nexpect 2500\n"
                               "expect 3005\n"
                               "send 3006 i32:0\n";
    Seat(0, "me", 0, 1);
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script)) << peer.GetFailure();
    m_fx.Click("leaveroom");
    // Checked before any frame has run: the notice comes from the click itself, not from the
    // answer 3006.
    EXPECT_EQ(m_fx.NoticeText(), "退回大厅……");
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 4; })) << peer.GetFailure();
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

TEST_F(MatchRoomPeer, WalkFramesPopActionsSeatPickAndTheOtherPlayersWalkAndEmote)
{
    // The own dancer stands at (0, 1, 0): the seat's stored place raised by 1.
    const std::string at = " hex:000000000000803f00000000\n";
    // In 4034 the bytes 00 00 20 42 are the float 40 as x, for seat 1 walking in direction 3. In
    // the name requests 04 00 is the length 4, ahead of the four name bytes.
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 2048\nexpect 4039\nexpect 2500\n"
                               // Down: the stop where it stands, then the walk down.
                               "expect 4033 u8:0 u8:1" + at + "expect 4033 u8:2 u8:0" + at +
                               // Right: the stop of the key, the step's stop, the walk right.
                               "expect 4033 u8:2 u8:1" + at + "expect 4033 u8:2 u8:1" + at + "expect 4033 u8:3 u8:0" + at +
                               // Right released: the stop.
                               "expect 4033 u8:3 u8:1" + at +
                               // The name 阿杰 as the client writes it: its GBK bytes.
                               "expect 2033 hex:0400b0a2bddc\n"
                               "expect 2035 hex:0400b0a2bddc\n"
                               "expect 2061 hex:0400b0a2bddc\n"
                               "expect 2063 hex:0400b0a2bddc\n"
                               "expect 3008 i32:1\n"
                               "send 4034 u8:1 u8:3 u8:0 hex:000020420000000000000000\n"
                               "send 3036 u8:1 u8:3\n";
    Seat(0, "me", 0, 1);
    Seat(1, "阿杰", 0, 0);
    CTestPeer peer;
    ASSERT_TRUE(Start(peer, script)) << peer.GetFailure();
    // Key codes 208 and 205 are Down and Right. Each key call is followed by one walk step, since
    // part of the expected 4033 messages comes from the key and part from the step.
    m_state->OnShortcutKeyDown(208, 0, nullptr);
    m_state->UpdateOwnWalk();
    m_state->OnShortcutKeyDown(205, 0, nullptr);
    m_state->UpdateOwnWalk();
    m_state->OnShortcutKeyUp(205, 0, nullptr);
    m_state->UpdateOwnWalk();
    m_state->AvatarMenuQueue() = {1};
    m_state->UpdateAvatarMenu();
    // The four requests that follow carry this name, so a wrong target ends the test here.
    ASSERT_EQ(m_state->GetTargetName(), "阿杰");
    m_fx.Click("PopBtn_AddFriend");
    m_state->OnDelFriend(0, nullptr, 0);
    m_fx.Click("PopBtn_AddBlacklist");
    // The blacklist requests wait for a confirmation, so each needs its Dialog-OK; the friend
    // requests above have none.
    m_fx.Click("Dialog-OK");
    m_state->OnDelBlacklist(0, nullptr, 0);
    m_fx.Click("Dialog-OK");
    m_state->DoubleClickQueue() = {1};
    m_state->UpdateAvatarMenu();
    CRoomAvatar* other = m_state->GetSeatActor(1);
    ASSERT_NE(other, nullptr);
    // Pumps the network without Frames, so no room step runs after 4034 has set the position.
    // Direction 3 comes from that message and the running action from 3036, so both have arrived.
    ASSERT_TRUE(PumpUntil(*m_client, [&] { return other->m_nDirection == 3 && other->m_bActionRunning; }, 20000))
        << peer.GetFailure();
    EXPECT_EQ(other->m_vPos.x, 40.0f);
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

} // namespace matchroompeer_test
