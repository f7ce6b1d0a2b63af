#pragma once
// A stage-scene test bed: the render system on the recording back end (textures), the resource
// and effect managers, the room, cohabit and garden sessions, scene effects switched on, a fake
// clock, a fresh set of program counters and an archive written by the scene-package writer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Direct3D.h"
#include "support/files/ArchiveWriter.h"
#include "support/FakeLocalTime.h"
#include "support/files/StageSceneWriter.h"
#include "support/TempFolder.h"
#include "support/files/UIPicWriter.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/ResourceMgr.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneResources.h"
#include "system/stage/StageClock.h"
#include "system/stage/StagePrograms.h"
#include "system/stage/StageScene.h"

namespace stagetest {

// Starts well past 0, so that program timers at 0 are due at the first update.
class FakeClock : public testsupport::CFakeLocalTime {
public:
    FakeClock() { now = 100000; }
};

inline int g_state = -1;
inline int StateNumber()
{
    return g_state;
}

class StageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        CRenderSysD3D::ResetDirectCopyForTests();
        rs = std::make_unique<CRenderSysD3D>();
        rs->Initialize();
        clock = new FakeClock();
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        effects = std::make_unique<CEffectMgr>();
        effects->BuildFreeList();
        effects->ResetAll();
        options = std::make_unique<CGameOption>();
        options->SetSceneEffect(true);
        room = std::make_unique<CRoomSession>();
        cohabit = std::make_unique<CCohabitRoomSession>();
        garden = std::make_unique<CGardenData>();
        programs = std::make_unique<SStageProgramState>();
        SetStageProgramState(programs.get());
        g_state = -1;
        SetStageStateSource(&StateNumber);
        temp = std::make_unique<TempFolder>("stage");
    }
    void TearDown() override
    {
        SetStageStateSource(nullptr);
        SetStageProgramState(nullptr);
        CArcFile::StopArc();
        garden.reset();
        cohabit.reset();
        room.reset();
        options.reset();
        effects.reset();
        resources.reset();
        instance.reset();
        rs->Shutdown();
        rs.reset();
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
        CRenderSysD3D::ResetDirectCopyForTests();
    }
    // Writes the archive once; later scenes must be added before.
    void Start()
    {
        ASSERT_TRUE(archive.Write(temp->String()));
        CArcFile::StartArc("Datas", (temp->String() + "/").c_str());
    }
    // The six plant icon lists (before Start): three frames each, a frame's left edge is
    // 10 * frame + list.
    void AddPlantIcons()
    {
        std::vector<testsupport::UIPicEntry> pics;
        for (const char* name : {"PlantExpr\\expr100.an", "PlantExpr\\exprjiaoshui.an", "PlantExpr\\exprshifei.an",
                                 "PlantExpr\\exprzhuochong.an", "PlantExpr\\exprother.an", "PlantExpr\\exprshouhuo.an"}) {
            testsupport::UIPicEntry e{name, {}};
            for (int f = 0; f < 3; ++f)
                e.frames.push_back({0, 10 * f + int32_t(pics.size()), 0, 10 * f + 5, 5, 1});
            pics.push_back(e);
        }
        archive.Add("UI\\PlantExpr\\pid.dat", testsupport::UIPidBytes({"PlantExpr\\icons.png"}));
        archive.Add("UI\\PlantExpr\\ani.dat", testsupport::UIAniBytes(pics));
        archive.Add("UI\\PlantExpr\\ann.dat", testsupport::UIAnnBytes(pics));
    }
    std::unique_ptr<CStageScene> Make(int32_t number) { return std::make_unique<CStageScene>(number); }
    void Advance(uint32_t ms) { clock->now += ms; }
    // Advances in steps of `step` ms, updating the scene after each.
    void Run(CStageScene& s, uint32_t ms, uint32_t step = 10)
    {
        for (uint32_t t = 0; t < ms; t += step) {
            Advance(step);
            s.Update();
        }
    }

    std::unique_ptr<CRenderSysD3D> rs;
    FakeClock* clock = nullptr;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CResourceMgr> resources;
    std::unique_ptr<CEffectMgr> effects;
    std::unique_ptr<CGameOption> options;
    std::unique_ptr<CRoomSession> room;
    std::unique_ptr<CCohabitRoomSession> cohabit;
    std::unique_ptr<CGardenData> garden;
    std::unique_ptr<SStageProgramState> programs;
    std::unique_ptr<TempFolder> temp;
    ArchiveWriter archive;
    fixture::StageSceneWriter writer{archive};
};

} // namespace stagetest
