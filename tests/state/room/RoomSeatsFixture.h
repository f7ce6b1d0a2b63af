#pragma once
// The room on the starter screen with seated players: the local player ("me", a man) in seat 0
// as host, others added by seat; the scene and camera managers the dancers need.
#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "data/room/HeadEffortTable.h"
#include "state/room/RoomFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace roomtest {

class RoomSeats : public RoomFixture {
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        own = MakeOwn("me");
        fx->room->localSeat = 0;
        fx->room->hostSeat = 0;
        Seat(0, own);
    }
    void TearDown() override
    {
        HeadEffortTable().Clear();
        for (CPlayerInfo* p : others)
            delete p;
        RoomFixture::TearDown();
    }
    void Seat(int seat, CPlayerInfo* p)
    {
        fx->room->seatPlayers[seat] = p;
        fx->room->seatStates[seat] = 1;
    }
    CPlayerInfo* Other(int seat, const char* name, uint16_t level = 10)
    {
        auto* p = new CPlayerInfo;
        std::snprintf(p->m_name, sizeof p->m_name, "%s", name);
        p->m_level = level;
        p->m_gender = 0;
        for (int32_t& v : p->m_kindValues)
            v = -1;
        others.push_back(p);
        Seat(seat, p);
        return p;
    }
    std::string LevelText(int seat) const { return room->GetPlate(seat).level->GetText(); }
    CSceneMgr scene;
    CCameraMgr cameras;
    CPlayerInfo* own = nullptr;
    std::vector<CPlayerInfo*> others;
};

// The same with the local player in room 1, and the screen's controls by name.
class RoomSeatsOnScreen : public RoomSeats {
protected:
    void SetUp() override
    {
        RoomSeats::SetUp();
        fx->room->roomNumber = 1;
        own->m_seat = 1;
    }
    Ctl2D::CCtlBase* Ctl(const char* name) const { return fx->ui->FindCtl(name); }
    bool Visible(const char* name) const { return Ctl(name) && Ctl(name)->IsVisible(); }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "?";
    }
};

} // namespace roomtest
