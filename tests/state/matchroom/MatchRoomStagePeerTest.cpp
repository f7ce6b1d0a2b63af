// The stage room over TLS with the scripted peer, the own player on seat 1 beside the computer
// dancer on seat 0: only 4039 and 2500 at arrival, the two stage notices of the countdown (2048
// with the byte written out), the own pet's action request 11028 from the menu with its answer,
// the adventure result answered by 2000, the host's empty start request and the match start
// answer 4041 with fifteen stage values into the room session and state 12.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "2DControl/CtlInput.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/NetHandler.h"
#include "platform/clock/TimeSource.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchroom/StateMatchRoomStage.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "support/net/PeerScript.h"
#include "support/net/Pump.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"
#include "../matchlobby/MatchLobbyFixture.h"

namespace matchroomstagepeer_test {

// Runs the stage room against a scripted peer: the test loads the script, connects, seats the
// players, enters the state, then calls Frames until each expected effect shows. The script is one
// ordered list, so the test has to cause the client's messages in the same order. Two clocks are
// faked apart from each other: Frames moves the game clock by a chosen amount, while the real time
// stays at 100000 throughout.
class MatchRoomStagePeer : public ::testing::Test {
protected:
    MatchRoomStagePeer() : m_client(CreateQN()), m_fx(m_client), m_realTime(100000)
    {
        m_timer = new mlobbytest::CFakeGameTimer;
        m_timer->now = 1000;
        m_fx.instance->SetNormalTimer(m_timer);
        LobbyLinks() = SLobbyLinks{};
        GetStateServices().realTime = &m_realTime;
        m_fx.room->roomNumber = 3;
        m_fx.room->lineKind = 5;
    }
    void TearDown() override
    {
        // The global services hold the address of m_realTime, a member of this object, so the
        // pointer is cleared here before the members are destroyed.
        LobbyLinks() = SLobbyLinks{};
        GetStateServices().realTime = nullptr;
    }
    // The local record `p` ends with this call, so the seat gets the pointer that FindPlayer
    // returns for the name, and that pointer is handed back for adding a pet.
    CPlayerInfo* Seat(int seat, const char* name, bool own)
    {
        CPlayerInfo p;
        std::strcpy(p.m_name, name);
        p.m_seat = 3;
        m_fx.players->AddOrUpdatePlayer(p, own, true);
        m_fx.room->seatPlayers[seat] = m_fx.players->FindPlayer(name);
        m_fx.room->seatStates[seat] = 1;
        return m_fx.room->seatPlayers[seat];
    }
    // Frames until `done`, the game clock moving `gameMs` a frame.
    bool Frames(const std::function<bool()>& done, uint32_t gameMs = 0)
    {
        // `done` is asked after the frame's work, so an effect of that same frame ends the wait. A
        // gameMs of 0 keeps the countdown from running while the network is awaited.
        return PumpUntil(*m_client, [&] {
            m_fx.clock->now += 20;
            m_timer->now += gameMs;
            m_fx.ui->RenderFade();
            m_fx.ui->Update();
            m_fx.current->MainStep();
            return done();
        }, 20000);
    }

    testsupport::CStandInStates m_standIns{4, 10, 11, 12};
    // Declared before m_fx because the constructor passes it to m_fx, and members are built in the
    // order of declaration.
    INetHandler* m_client;
    testsupport::CLoginFixture m_fx;
    plat::clock::FakeTimeSource m_realTime;
    mlobbytest::CFakeGameTimer* m_timer = nullptr;
};

TEST_F(MatchRoomStagePeer, NoticesPetActionAdventureAndTheStageStart)
{
    std::string stageValues;
    // Fifteen distinct values, 100 to 1500, so that a value stored in a wrong place shows in the
    // checks at the end.
    for (int i = 1; i <= 15; ++i)
        stageValues += " i32:" + std::to_string(i * 100);
    const std::string script = "timeout 20000\n"
                               "accept\n"
                               "expect 4039\nexpect 2500\n"
                               "send 2501 u32:31000\n"
                               "expect 2048 hex:00\n"
                               "expect 2048 hex:01\n"
                               "expect 11028 hex:3930000007000000\n"
                               "send 11029 i32:0 u8:7\n"
                               "send 11013 i32:0 i32:1 i32:0 i32:0\n"
                               "expect 2000\n"
                               "expect 4010\n"
                               "send 4041 i32:0" +
                               stageValues + "\n";
    Seat(0, "Zumblee—Rilo", false);
    CPlayerInfo* own = Seat(1, "me", true);
    auto* pet = new CPetInfo;
    // 12345 is 0x3039, so the script's request body begins with 39 30 00 00; the four bytes after
    // it carry action 7.
    pet->m_id = 12345;
    pet->m_kind = 1000120;
    pet->m_isOut = 1;
    own->m_pets[0] = pet;
    own->m_pCurrentPet = pet;
    // Equal to the fake real time, which does not move in this test, so no waiting time builds up
    // for the pet status request 11018, for which the script has no line.
    m_fx.players->m_createTime = 100000;
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript(script, peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    ASSERT_TRUE(m_client->Connect("127.0.0.1", peer.GetPort()));
    // Entering the room sends 4039 and 2500, so the connection must be ready first.
    ASSERT_TRUE(PumpUntil(*m_client, [&] { return m_client->IsReady(); }, 20000));
    m_fx.room->localSeat = 1;
    // The own seat is made the host seat as well; the start button is used further down.
    m_fx.room->hostSeat = 1;
    auto* state = new CStateMatchRoom_Stage;
    m_fx.Enter(state);
    ASSERT_TRUE(state->IsBuilt());

    // The game clock stands until the countdown has come, however long the network takes.
    ASSERT_TRUE(Frames([&] { return state->IsCountdownActive(); })) << peer.GetFailure();
    // 250 ms of game time a frame brings both notices. With the deadline at 31000, 20 s are left
    // when the clock stands at 11000.
    ASSERT_TRUE(Frames([&] { return state->GetNoticeProgress() == 2; }, 250)) << peer.GetFailure();
    // The menu is opened for seat 1, row 1 is chosen, and the button is then checked by its text
    // before it is clicked, so a shifted action list fails here and not as a wrong byte at the
    // peer.
    state->PetMenuQueue().push_back(1);
    state->ShowPetActionMenu();
    state->OnPetActionRow(nullptr, 1);
    auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(m_fx.Ctl("Pop_Button"));
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->GetChild(1)->GetText(), "胜利");
    buttons->OnChildClick(0, static_cast<Ctl2D::ICtlInput*>(buttons->GetChild(1)));
    // The notice shows that 11013 has been handled. The script wants 2000 before 4010, so the
    // start button is clicked only after this.
    ASSERT_TRUE(Frames([&] { return m_fx.NoticeText() == "很遗憾,您的伙伴一无所获,下次努力吧!  "; })) << peer.GetFailure();
    m_fx.room->gameMode = 0;
    m_fx.Click("start");
    ASSERT_TRUE(Frames([&] { return m_fx.states->GetRequestedStateId() == 12; })) << peer.GetFailure();
    // The values arrive as targets 100 to 500, then the items of index 1 with 600 to 1000, then
    // those of index 0 with 1100 to 1500.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m_fx.room->stageTargets[i], (i + 1) * 100);
        EXPECT_EQ(m_fx.room->stageAwardItems[1][i], (i + 6) * 100);
        EXPECT_EQ(m_fx.room->stageAwardItems[0][i], (i + 11) * 100);
    }
    // The script has to reach its end before its verdict counts, so the wait comes before Passed.
    EXPECT_TRUE(peer.WaitDone(5000));
    EXPECT_TRUE(peer.Passed()) << peer.GetFailure();
}

} // namespace matchroomstagepeer_test
