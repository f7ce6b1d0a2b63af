/*
 * Sets up a live room session on top of the player manager, so that tests can feed it messages and
 * look at the result directly. SetUp makes the room after the base fixture, and TearDown frees it
 * first, since its seats point at records the manager owns. Tests either send a message through
 * Room or put a player into a seat by hand, which skips the message handling.
 */
#pragma once
// A room session next to the player information manager and its neighbours.
#include <memory>

#include "avatar/DressTable.h"
#include "data/PlayerDataFixture.h"
#include "data/room/RoomSession.h"
#include "support/RoomMsgWriter.h"

class RoomSessionTest : public PlayerDataTest {
protected:
    void SetUp() override
    {
        PlayerDataTest::SetUp();
        m_room = std::make_unique<CRoomSession>();
        // Worn items are sorted into slots by part code, so the two items used in the tests get
        // fixed codes here.
        GetDressTable().Get(26393).m_nPartCode = 3;
        GetDressTable().Get(30010).m_nPartCode = 105;
    }
    void TearDown() override
    {
        m_room.reset();
        PlayerDataTest::TearDown();
    }
    bool Room(CMsg msg) { return m_room->OnNetMsg(&msg); }
    // The own record, stored under `name`.
    CPlayerInfo* MakeOwn(const char* name = "Me")
    {
        m_mgr->AddOrUpdatePlayer(Record(name), true, false);
        return m_mgr->GetOwnInfo();
    }
    // Stores a record that is not the own one and seats it with state 1. The pointer returned is
    // the manager's and goes stale when a full update replaces the record.
    CPlayerInfo* Seat(const char* name, int seat, uint8_t team = 0)
    {
        m_mgr->AddOrUpdatePlayer(Record(name), false, false);
        CPlayerInfo* p = m_mgr->FindPlayer(name);
        p->m_roomTeam = team;
        m_room->seatPlayers[seat] = p;
        m_room->seatStates[seat] = 1;
        return p;
    }
    static SRoomSeatSpec SeatSpec(uint8_t seat, const char* name)
    {
        SRoomSeatSpec s;
        s.seat = seat;
        s.state = 1;
        s.player.name = name;
        return s;
    }

    std::unique_ptr<CRoomSession> m_room;
};
