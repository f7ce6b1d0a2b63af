#pragma once
// The room on the starter screen with seated players: the local player ("me", a man) in seat 0
// as host, others added by seat; the scene and camera managers the dancers need.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "data/room/HeadEffortTable.h"
#include "state/room/RoomFixture.h"
#include "support/files/ImageFixtures.h"
#include "support/starter/StarterDancers.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace roomtest {

// 4033's body: direction, walking flag (0 walking, 1 standing), then x, y, z as little-endian
// floats.
inline std::vector<uint8_t> WalkBody(uint8_t direction, uint8_t standing, float x, float y, float z)
{
    std::vector<uint8_t> out{direction, standing};
    for (float f : {x, y, z}) {
        uint8_t raw[4];
        std::memcpy(raw, &f, 4);
        out.insert(out.end(), raw, raw + 4);
    }
    return out;
}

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
    // The boy baby's skeleton (item 1100000), so that a baby stands on a model of its own.
    void WriteBabySkeleton()
    {
        const std::filesystem::path dir = std::filesystem::path(fx->cwd.Path()) / "Datas" / "Baby" / "BabyAvatar";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(testsupport::WriteBytes((dir / "1100000_baobaoman.hrc").string(), testsupport::StarterBodySkeleton()));
    }
    // Frames of 50 ms: the room's step, the screen and the scene (whose clips run on).
    void SceneFrames(int count)
    {
        fx->clock->frameTime = 50;
        for (int i = 0; i < count; ++i) {
            fx->clock->now += 50;
            realTime.Advance(50);
            room->Update();
            fx->ui->Update();
            scene.Update();
        }
    }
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
