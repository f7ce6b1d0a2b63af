/*
 * Runs a match room, or its stage variant, for a test without a server. A test fills the seats,
 * then Enter builds the state on the login fixture; after that it feeds messages in through
 * Deliver, runs frames with Step and reads back the results. Outgoing messages collect in
 * net->m_sent, chat lines in lines and sound effects in sounds. The last two arrive through shared
 * hooks that the constructor installs and the destructor clears.
 */
#pragma once
// The match room on the starter layout with a fake network client, the room session and the
// players; seats by name, messages delivered through the router, sent ids and bodies, labels.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchroom/StateMatchRoom.h"
#include "state/matchroom/StateMatchRoomStage.h"
#include "state/room/WalkRequest.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/StandInStates.h"
#include "system/InstanceMgr.h"
#include "system/base/QelException.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"
#include "../matchlobby/MatchLobbyFixture.h"

namespace matchroomtest {

using Bytes = std::vector<uint8_t>;

// Close only sets the flag that IsClosed reports, so a test can tell whether its dialog was
// closed.
class CClosingDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return closed; }
    void Close() override { closed = true; }
    void OnNetMsg(CMsg*) override {}
    bool closed = false;
};

class MatchRoom : public ::testing::Test {
protected:
    MatchRoom() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        timer = new mlobbytest::CFakeGameTimer;
        fx.instance->SetNormalTimer(timer);
        LobbyLinks() = SLobbyLinks{};
        LobbyLinks().chat.appendLine = [this](Ctl2D::CCtlBase*, const char* text, uint32_t colour, const char*, int) {
            lines.emplace_back(text, colour);
        };
        GetStateServices().playEffect = [this](int effect, int, int) { sounds.push_back(effect); };
        fx.room->roomNumber = 3;
    }
    ~MatchRoom() override
    {
        // Both hooks hold lambdas that captured this; left in place, they would call into a
        // destroyed fixture during the next test.
        LobbyLinks() = SLobbyLinks{};
        GetStateServices().playEffect = nullptr;
    }
    // A player on a seat, as the room session keeps it.
    CPlayerInfo* Seat(int seat, const char* name, uint8_t team, uint8_t sex, int32_t state = 1)
    {
        CPlayerInfo p;
        std::strcpy(p.m_name, name);
        p.m_roomTeam = team;
        p.m_gender = sex;
        p.m_seat = fx.room->roomNumber;
        // Standing where the seat block puts him, as the server tells of a player who stands.
        p.m_room.seat.walking = walkrequest::kStanding;
        // Only the name "me" marks the local player. The manager is then searched by name, so the
        // seat and the caller share its record rather than the local p, and later changes through
        // the pointer reach the room.
        fx.players->AddOrUpdatePlayer(p, std::string(name) == "me", true);
        CPlayerInfo* record = fx.players->FindPlayer(name);
        fx.room->seatPlayers[seat] = record;
        fx.room->seatStates[seat] = state;
        return record;
    }
    // The stage room (state 8) instead of the match room.
    void EnterStage(uint8_t ownSeat = 0, uint8_t hostSeat = 0)
    {
        // The flag must be set before Enter, which picks the class by it. The host seat is written
        // afterwards because Enter makes the own seat the host.
        stage = true;
        Enter(ownSeat);
        fx.room->hostSeat = hostSeat;
    }
    void Enter(uint8_t ownSeat = 0)
    {
        fx.room->roomNumber = 3;
        fx.room->localSeat = ownSeat;
        fx.room->hostSeat = ownSeat;
        fx.room->lineKind = 5;
        state = stage ? new CStateMatchRoom_Stage : new CStateMatchRoom;
        try {
            fx.Enter(state);
        } catch (CQelException& e) {
            // FAIL returns from Enter only; the test body itself carries on after the call.
            FAIL() << e.GetMessage();
        }
    }
    void Deliver(const CMsg& m)
    {
        CMsg copy = m;
        copy.Clear();
        net->DeliverNow(copy);
    }
    // Tests note m_sent.size() before an action and pass it as from, which leaves out whatever
    // entering the room sent.
    std::vector<uint16_t> SentIds(size_t from = 0) const
    {
        std::vector<uint16_t> ids;
        for (size_t i = from; i < net->m_sent.size(); ++i)
            ids.push_back(net->m_sent[i].GetID());
        return ids;
    }
    static Bytes Body(const CMsg& m) { return {m.GetBody(), m.GetBody() + m.GetBodySize()}; }
    std::string Label(const char* name)
    {
        auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl(name));
        return l ? l->GetText() : "<none>";
    }
    // A missing control also counts as not shown, so a false result alone does not prove that the
    // control exists.
    bool Shown(const char* name)
    {
        Ctl2D::CCtlBase* c = fx.Ctl(name);
        return c && c->IsVisible();
    }
    bool Checked(const char* name)
    {
        auto* b = dynamic_cast<Ctl2D::CCtl3StateButton*>(fx.Ctl(name));
        return b && b->GetCheck();
    }
    void Step(uint32_t ms = 16)
    {
        // The clock moves first so that the fade, the controls and the state all see the new time
        // in the same frame.
        fx.clock->now += ms;
        fx.ui->RenderFade();
        fx.ui->Update();
        state->MainStep();
    }

    // Declared before fx, because members are initialised in this order and fx takes the pointer.
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    mlobbytest::CFakeGameTimer* timer = nullptr;
    testsupport::CStandInStates standIns{4, 10, 11, 12};
    CStateMatchRoom* state = nullptr;
    bool stage = false;
    std::vector<std::pair<std::string, uint32_t>> lines;
    std::vector<int> sounds;
};

} // namespace matchroomtest
