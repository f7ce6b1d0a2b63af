// The own house's life: construction with its loading picture, the picture folders, the frame
// step, the ways out (返回 and Escape to the community hall), the release and the destructor.
#include "state/myhouse/StateMyHouse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "2DControl/effects/EftBase.h"
#include "avatar/RoomAvatar.h"
#include "data/room/GardenData.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/MusicTitle.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/HouseInterface.h"
#include "system/InstanceMgr.h"
#include "platform/clock/LocalTime.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace {
// The folders the house loads, in order; the garden's folder is loaded again after the garden
// mode is set, with the wings dialog's.
constexpr const char* kHouseFolders[] = {"My3dHouse\\", "room\\", "myhousedlg\\", "arrow\\", "PlantTip\\",
                                         "SuperCallDlg\\", "PlantExpr\\", "MyHousePlant\\"};
// What the release unloads before and after the state manager's second dialog goes; "arrow\"
// and "ChibangDlg\" stay.
constexpr const char* kReleasedFirst[] = {"My3dHouse\\", "room\\", "myhousedlg\\", "PlantTip\\"};
constexpr const char* kReleasedLast[] = {"SuperCallDlg\\", "PlantExpr\\", "MyHousePlant\\"};

uint32_t HouseLocalNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void SetGardenHouseMode(int mode)
{
    if (CGardenData* garden = CGardenData::Get())
        garden->inMyHouse = uint32_t(mode);
}
} // namespace

CStateMyHouse::CStateMyHouse()
    : m_cohabitInvite([this](int next) { Leave(next, -1); }, CFamilyCohabitInvite::EHost::kOwnHouse)
{
    SetCurrentPackage("Datas\\Loading.bin");
    char name[32];
    std::snprintf(name, sizeof name, "LoadingS_%d.png", std::rand() % 4 + 1);
    CTextureMgr* textures = CTextureMgr::Get();
    m_loadingPics.push_back(textures ? textures->LoadTexture(name, 1, false, false) : 0);
    DrawLoadingPicture(0, 2, 8);
}

CStateMyHouse::~CStateMyHouse()
{
    // Whatever the release left: no dialog, avatar or scene outlives the state.
    m_refine.CloseAll();
    for (auto& dialog : m_dialogs)
        dialog.reset();
    m_ownAvatar.reset();
    for (auto& visitor : m_visitors)
        visitor.reset();
    m_stage.reset();
    delete m_light;
    m_light = nullptr;
    m_itemLines.clear();
    m_itemPackFrames.clear();
    m_platePictures = SHousePlatePictures{};
}

void CStateMyHouse::LoadPictureFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (pics)
        for (const char* folder : kHouseFolders)
            pics->LoadPics(folder, 0);
    SetGardenHouseMode(1);
    if (pics)
        for (const char* folder : {"ChibangDlg\\", "MyHousePlant\\"})
            pics->LoadPics(folder, 0);
}

void CStateMyHouse::ReleaseResources()
{
    // 1. The avatars, the scene and the camera.
    for (auto& visitor : m_visitors)
        visitor.reset();
    m_ownAvatar.reset();
    m_ownModel = nullptr;
    m_stage.reset();
    delete m_light;
    m_light = nullptr;
    // 2. Every dialog, the state manager's overlay too.
    m_refine.CloseAll();
    for (auto& dialog : m_dialogs)
        dialog.reset();
    CStateMgr* mgr = CStateMgr::Get();
    if (mgr)
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    // 3. The camera manager no longer points at the house camera.
    if (CCameraMgr* cameras = CCameraMgr::Get())
        if (cameras->GetActiveCamera() == m_camera.get())
            cameras->ClearActiveCamera();
    m_camera.reset();
    // 4. The folders, the second dialog between them.
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (pics)
        for (const char* folder : kReleasedFirst)
            pics->UnloadPics(folder);
    if (mgr)
        mgr->SetDialog(CStateMgr::DLG_QUIT, nullptr);
    if (pics)
        for (const char* folder : kReleasedLast)
            pics->UnloadPics(folder);
    // 5.
    SetGardenHouseMode(0);
}

void CStateMyHouse::StartEffect(Ctl2D::CEftBase* effect)
{
    houseui::RestartEffect(effect);
}

void CStateMyHouse::Leave(int nextState, int hallArrival)
{
    if (m_leaving)
        return;
    if (!CStateFactory::CanCreate(nextState)) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateMyHouse::Leave",
                       ("state " + std::to_string(nextState) + ": no state to go to, the house stays").c_str());
        return;
    }
    for (Ctl2D::CEftBase* out : m_slideOut)
        StartEffect(out);
    lobbyui::Notice(0, "");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(kFadeMs);
    if (CStateMgr* mgr = CStateMgr::Get(); mgr && hallArrival >= 0)
        mgr->SetHallPage(hallArrival);
    m_nextState = nextState;
    m_leaving = 1;
    m_changeBackground = 1;
}

void CStateMyHouse::OnExitClick(int, Ctl2D::ICtlInput*, int)
{
    Leave(kStateCommunityHall, kHallArrivalFromHouse);
}

void CStateMyHouse::OnBack()
{
    // Escape closes refine and compose first, then leaves as 返回 does.
    if (CDlgBase* refine = m_refine.GetDialog())
        refine->Close();
    if (CDlgBase* compose = m_refine.GetCompose())
        compose->Close();
    OnExitClick(0, nullptr, 0);
}

void CStateMyHouse::StepLeaving()
{
    if (!m_leaving)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui && ui->IsFading() && !ui->IsFadeDone())
        return;
    m_refine.CloseAll();
    m_dialogs[DLG_TREASURE_HOUSE].reset();
    if (m_changeBackground && GetStateServices().changeScene)
        GetStateServices().changeScene(m_nextState);
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->ChangeState(m_nextState);
}

void CStateMyHouse::StepOwnAvatar()
{
    if (!m_ownAvatar)
        return;
    if (m_ownModel) {
        m_ownAvatar->UpdateWalk();
        m_ownAvatar->Update();
        m_ownAvatar->PlayIdleMotion();
    }
    m_ownAvatar->UpdateEffects();
}

void CStateMyHouse::MainStep()
{
    // 1. Music; 3. the scene; 4. leaving; 5. the own avatar.
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    // 2. The item pack's blink.
    UpdateItemPackBlink();
    if (m_stage)
        m_stage->Update();
    StepLeaving();
    StepOwnAvatar();
    // 6. to 9. The exit screen's requests, the dialogs and their chains, the replay, the pet
    // outing result.
    RunDialogs();
    // 10. The plate over the head; 11. the music name.
    PlacePlate();
    UpdateMusicTitle(m_shownTrack, HouseLocalNow());
    // 12. The carnival hub and the wish pool.
    RunEventDialogs();
}
