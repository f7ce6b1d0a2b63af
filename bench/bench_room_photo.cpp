// The cohabit photo of a house room on the starter set: both residents drawn over the booth's
// background into the 408 x 280 target, put on the photo frame and read back into the room's
// pixel copy, as the room does once per house room (target: at most 20 ms on the software
// renderer). Without a display the benchmark reports nothing.
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>

#include "2DControl/batch/2DBatch.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/motion/MotionLib.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"

namespace {

struct SPhotoRoom {
    testsupport::CUi2DHarness h;
    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CUIPicMgr> pics;
    std::unique_ptr<CChatSysMgr> chat;
    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CMotionLib> motions;
    std::unique_ptr<CCohabitRoomSession> house;
    CStateRoom* state = nullptr;

    bool Start()
    {
        if (!h.Start(plat::gfx::BackendKind::OpenGL))
            return false;
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net, [] { return new Ctl2D::C2DBatch(); });
        if (!testsupport::WriteStarterData(fx->cwd.Path()))
            return false;
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
        pics = std::make_unique<CUIPicMgr>();
        chat = std::make_unique<CChatSysMgr>();
        scene = std::make_unique<CSceneMgr>();
        scene->Initialize();
        LoadDressTable();
        motions = std::make_unique<CMotionLib>();
        motions->Load();
        house = std::make_unique<CCohabitRoomSession>();
        SHousePhoto& photo = house->photo;
        photo.present = 1;
        photo.background = 1;
        for (int who = 0; who < 2; ++who) {
            photo.positions[who][0] = who ? 30.0f : -30.0f;
            photo.directions[who][2] = 0.6f;
            photo.poseMotion[who] = -1;
            photo.sex[who] = who ? 0 : 1;
            for (int32_t& item : photo.dress[who])
                item = INT_MAX;
            for (int slot = 0; slot < 6; ++slot)
                photo.dress[who][slot] = (who ? 900007 : 900001) + slot;
        }
        CPlayerInfo own;
        own.m_gender = 1;
        own.FillDefaultDress();
        fx->players->AddOrUpdatePlayer(own, true, true);
        CRoomSession& room = *fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = fx->players->GetOwnInfo();
        room.houseRoom = 1;
        room.houseByteB = 2;
        room.houseId = house->houseId = 7;
        state = new CStateRoom;
        fx->Enter(state);
        return state->GetCohabitPhoto().surface != nullptr;
    }
    ~SPhotoRoom()
    {
        if (motions)
            motions->ReleaseAll();
        motions.reset();
        fx.reset();
        if (scene)
            scene->ClearScene();
        scene.reset();
        GetDressTable().Clear();
        chat.reset();
        pics.reset();
        house.reset();
        CArcFile::StopArc();
        ResetCurrentPackage();
    }
};

void BM_CohabitPhotoDrawnAndCaptured(benchmark::State& bench)
{
    SPhotoRoom room;
    if (!room.Start()) {
        bench.SkipWithError("no OpenGL display or no photo target");
        return;
    }
    for (auto _ : bench) {
        room.h.rs->BeginScene();
        room.state->RenderCohabitPhoto();
        room.h.rs->EndScene();
        benchmark::DoNotOptimize(room.state->GetCohabitPhoto().pixels.data());
    }
}
BENCHMARK(BM_CohabitPhotoDrawnAndCaptured)->Unit(benchmark::kMillisecond);

} // namespace
