// The shared house's life: construction with its loading picture, the picture folders, the frame
// step, the release and the destructor.
#include "state/cohabit/StateCohabitHouse.h"

#include <cstdio>
#include <cstdlib>

#include "2DControl/bubbles/CtlChatBubble.h"
#include "avatar/RoomAvatar.h"
#include "dialog/chat/ChatSysMgr.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "ui/UIDialog.h"

namespace {
// The folders the house loads, in order.
constexpr const char* kHouseFolders[] = {"My3dHouse\\", "room\\",   "myhousedlg\\", "arrow\\",
                                         "Plant\\",     "Bubble2\\", "CohabitHouseSetDlg\\", "PlantExpr\\",
                                         "PlantTip\\",  "InterMotion\\", "SuperCallDlg\\", "Baby\\"};
// What the release unloads before and after the chat is detached; "arrow\" and "PlantExpr\"
// stay for the next state.
constexpr const char* kReleasedFirst[] = {"My3dHouse\\", "room\\", "myhousedlg\\", "Plant\\",
                                          "Bubble2\\",   "CohabitHouseSetDlg\\", "InterMotion\\"};
constexpr const char* kReleasedLast[] = {"PlantTip\\", "SuperCallDlg\\", "Baby\\"};
} // namespace

CStateCohabitHouse::CStateCohabitHouse() : m_task(std::make_unique<CohabitTaskRecord>())
{
    SetCurrentPackage("Datas\\Loading.bin");
    char name[32];
    std::snprintf(name, sizeof name, "LoadingS_%d.png", std::rand() % 4 + 1);
    CTextureMgr* textures = CTextureMgr::Get();
    m_loadingPics.push_back(textures ? textures->LoadTexture(name, 1, false, false) : 0);
    DrawLoadingPicture(0, 2, 8);
}

CStateCohabitHouse::~CStateCohabitHouse()
{
    // 1. Each resident's avatar, then what the release left on the residents' overlay layers.
    for (int i = 0; i < kResidents; ++i) {
        m_residents[size_t(i)].reset();
        m_residentModels[i] = nullptr;
    }
    DeleteOverlays();
    // 2. and 4. The dialogs the release did not reach.
    m_refine.CloseAll();
    for (auto& dialog : m_dialogs)
        dialog.reset();
    // The house photo's target and surfaces.
    cohabitphoto::Release(m_photo);
    // 3. The marker, then the task record.
    RemoveMarker();
    m_task.reset();
    m_stage.reset();
    delete m_light;
    m_light = nullptr;
}

void CStateCohabitHouse::DeleteOverlays()
{
    // The plate and the bubbles of each resident, on the resident's overlay layer; a control the
    // layer no longer holds is only forgotten.
    CQelUIMgr* ui = CQelUIMgr::Get();
    for (int i = 0; i < kResidents; ++i) {
        if (ui && m_plates[i].panel)
            ui->DeleteSubLayerChild(i, m_plates[i].panel);
        m_plates[i] = SHousePlate{};
        m_statusShows[i] = {};
        for (Ctl2D::CCtlChatBubble*& bubble : m_bubbles[i]) {
            if (ui && bubble)
                ui->DeleteSubLayerChild(i, bubble);
            bubble = nullptr;
        }
        m_chatSeats->maleInputs[i] = m_chatSeats->femaleInputs[i] = nullptr;
        m_chatSeats->avatars[i] = nullptr;
    }
}

void CStateCohabitHouse::RemoveMarker()
{
    if (!m_marker)
        return;
    if (CSceneNode* parent = m_marker->GetParent())
        parent->RemoveChild(m_marker);
    delete m_marker;
    m_marker = nullptr;
    m_markerBoard = nullptr;
}

void CStateCohabitHouse::LoadPictureFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kHouseFolders)
            pics->LoadPics(folder, 0);
}

void CStateCohabitHouse::ReleaseResources()
{
    // 1. The residents' avatars (the chat's seat table lets go of them first), what the player
    // menu and the pack blink kept of them.
    for (int i = 0; i < kResidents; ++i) {
        m_chatSeats->avatars[i] = nullptr;
        m_residents[size_t(i)].reset();
        m_residentModels[i] = nullptr;
        m_currentBubble[i] = nullptr;
        m_packShown[i] = 0;
        m_packFrames[i].clear();
    }
    m_residentEvents.clear();
    m_popItems.fill(nullptr);
    m_popMenu = nullptr;
    m_platePictures = SHousePlatePictures{};
    // 2. The scene and its light (the marker belongs to the scene root too).
    RemoveMarker();
    m_stage.reset();
    delete m_light;
    m_light = nullptr;
    // 3. Every dialog, the state manager's overlay too.
    m_refine.CloseAll();
    for (auto& dialog : m_dialogs)
        dialog.reset();
    cohabitphoto::Release(m_photo);
    m_photoDrawn = m_photoRedraw = 0;
    CStateMgr* mgr = CStateMgr::Get();
    if (mgr)
        mgr->SetDialog(CStateMgr::DLG_OVERLAY, nullptr);
    // 4. The camera manager no longer points at the house camera.
    if (CCameraMgr* cameras = CCameraMgr::Get())
        if (cameras->GetActiveCamera() == m_camera.get())
            cameras->ClearActiveCamera();
    m_camera.reset();
    // 5. to 8. The folders, the chat taken back and the sound overrides cleared between them.
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (pics)
        for (const char* folder : kReleasedFirst)
            pics->UnloadPics(folder);
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->DetachControls();
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->ClearEffectOverrides();
    // The plates and bubbles go with the house, once the chat no longer holds the bubbles, so
    // that nothing of the house stays on the overlay layers the next state uses.
    DeleteOverlays();
    if (pics)
        for (const char* folder : kReleasedLast)
            pics->UnloadPics(folder);
}

void CStateCohabitHouse::SetResident(int resident, std::unique_ptr<CRoomAvatar> avatar)
{
    m_residents[size_t(resident & 1)] = std::move(avatar);
}

namespace {
// Esc's slots in its order, as feature slots (refine and compose are the refine host's).
constexpr CStateCohabitHouse::EDialog kEscSlots[CStateCohabitHouse::ESC_COUNT] = {
    CStateCohabitHouse::DLG_PLAYER_INFO,    CStateCohabitHouse::DLG_SECOND_MAIL, CStateCohabitHouse::DLG_COUNT,
    CStateCohabitHouse::DLG_COUNT,          CStateCohabitHouse::DLG_TREASURE_HOUSE,
    CStateCohabitHouse::DLG_RIGHTS_GAME,    CStateCohabitHouse::DLG_LOVE_TREE,   CStateCohabitHouse::DLG_RAINBOW};
} // namespace

void CStateCohabitHouse::SetEscDialog(EEscDialog slot, IUIDialog* dialog)
{
    if (slot >= ESC_COUNT || kEscSlots[slot] == DLG_COUNT) {
        delete dialog;
        return;
    }
    SetDialog(kEscSlots[slot], dialog);
}

IUIDialog* CStateCohabitHouse::GetEscDialog(EEscDialog slot) const
{
    if (slot == ESC_REFINE)
        return m_refine.GetDialog();
    if (slot == ESC_COMPOSE)
        return m_refine.GetCompose();
    return slot < ESC_COUNT ? GetDialog(kEscSlots[slot]) : nullptr;
}
