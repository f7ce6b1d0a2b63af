// The song state's life: construction (the loading picture, the six free cameras, NumLock off),
// the picture folders of the mode, Initialize, the short-cut keys, the seat helpers, Render, the
// results dialog's owner services and Unload (everything back, NumLock as it was found).
#include "state/vz/play/StateGamePlayVZ.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "note/script/ScriptEngine.h"
#include "platform/clock/LocalTime.h"
#include "platform/input/NumLock.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/OverlayOrder.h"
#include "state/gameplay/songend/StatisticOwnerServices.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZStepTable.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/InstanceMgr.h"
#include "system/base/RandomMT.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"
#include "system/input/KeyMap.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace stategameplayvz {

constexpr uint32_t kKeyQ = 16, kKeyF2 = 60;
constexpr uint32_t kControlHeld = 8;

} // namespace stategameplayvz

using namespace stategameplayvz;

// Works without a room too: the mode and team bytes then keep their zero defaults and the dancer
// count is 0.
CStateGamePlay_VZ::CStateGamePlay_VZ() : m_room(CRoomSession::Get())
{
    if (m_room) {
        m_nTeamMode = uint8_t(m_room->teamLayout);
        m_nModeByte = m_room->vzMode;
    }
    // The loading picture, drawn at once.
    if (CTextureMgr* textures = CTextureMgr::Get()) {
        // The package is selected first because LoadTexture gets a bare file name.
        SetCurrentPackage("Datas\\Loading.bin");
        char name[32];
        std::snprintf(name, sizeof name, "Loading_%d.png", vzplay::LoadingPictureNumber(CRandomMT::Get().Next()));
        if (const uint32_t texture = textures->LoadTexture(name, 1, false, false))
            m_loadingPics.push_back(texture);
        DrawLoadingPicture(0, 1, 4);
    }
    // These cameras belong to the state: F2 steps through them in OnShortCutKey and ReleaseAll
    // deletes them.
    for (int i = 0; i < kSeats; ++i)
        m_pFreeCams[i] = CCamera::CreateLookAt(gameplay::kStageCameras[i].eye, gameplay::kStageCameras[i].target);
    gameplay::InitOverlayOrder(m_nOverlayOrder);
    // The empty marks are the values SeatToDancer, GetPlace and GetRank also return for an index
    // out of range, so callers test for one value in both cases.
    for (int s = 0; s < kSeats; ++s) {
        m_nSeatToDancer[s] = kNoDancer;
        m_nPlace[s] = 255;
        m_nRank[s] = -1;
    }
    m_nDancers = m_nSeated = m_room ? uint32_t(m_room->CountSeatedPlayers()) : 0;
    GameplayRoomValues().pairPose = 0;
    // The rules script's test play presses keys into the key map the engine reads.
    CScriptEngine::SetKeyEventSink([](int type, int code, int, uint32_t time) {
        // The key map is looked up at each event, so an event that comes while there is none is
        // dropped. The sink captures nothing of this state, and the destructor removes it.
        if (CKeyMap* keys = CKeyMap::Get()) {
            SInputEvent e;
            e.nType = uint32_t(type);
            e.nParam = uint32_t(code);
            e.nTime = time;
            keys->OnInputEvent(e);
        }
    });
    // The keypad's arrows are the style's keys: NumLock goes off while the song runs.
    plat::input::INumLockSwitch& numLock = plat::input::NumLockSwitch();
    // The flag is set only when NumLock was really on, so Unload does not switch it on for a
    // player who had it off.
    if (numLock.IsOn()) {
        m_bNumLockWasOn = 1;
        numLock.Set(false);
    }
}

CStateGamePlay_VZ::~CStateGamePlay_VZ()
{
    // Destroying a std::thread that is still joinable ends the program, and the thread works on
    // the members released below. After Unload it is already joined and this is skipped.
    if (m_loadThread.joinable())
        m_loadThread.join();
    CScriptEngine::SetKeyEventSink(nullptr);
    ReleaseAll();
}

// Gives 0 while there is no instance manager or clock.
uint32_t CStateGamePlay_VZ::Now() const
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void CStateGamePlay_VZ::LoadPicFolders()
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return;
    // Unload works the folder list out again from the same two values, so the event value has to
    // stay the same until then for the same folders to be unloaded.
    for (const std::string& f : vzplay::PicFolders(m_nModeByte, GameplayRoomValues().eventValue))
        pics->LoadPics(f.c_str(), 10);
}

void CStateGamePlay_VZ::Initialize()
{
    DrawLoadingPicture(0, 1, 4);
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_itemFlag = 0;
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    // The default keys while the song lives; Unload gives the player's own back.
    if (CGameOption* options = CGameOption::Get())
        options->SetDefaultKeys();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StopFade();
    // Started last, so that clearing the scene cannot hit a stage the thread is loading.
    StartLoadThread();
}

uint8_t CStateGamePlay_VZ::SeatToDancer(uint8_t seat) const { return seat < kSeats ? m_nSeatToDancer[seat] : kNoDancer; }

// Unsigned subtraction stays right when the clock wraps: start 0xFFFFFFF0 and now 0x10 give 32 ms.
uint32_t CStateGamePlay_VZ::GetPlayTime() { return Now() - m_nStartTime; }

// The recorder is addressed by seat, so the dancer is looked up backwards in the seat map and the
// first match is used.
void CStateGamePlay_VZ::RecordSeatEvent(uint32_t time, uint8_t dancer, uint8_t a, uint8_t b)
{
    if (!m_pRecorder)
        return;
    for (uint8_t seat = 0; seat < kSeats; ++seat)
        if (SeatToDancer(seat) == dancer && dancer < kSeats) {
            m_pRecorder->AddSeatEvent2(seat, 13, time, a, b);
            return;
        }
}

// IsBusy relies on this: the state counts as ready once loading is closed and the phase has left
// PLAY_LOADING.
bool CStateGamePlay_VZ::IsNotReady() const { return m_loadOpen || m_nPlayPhase == PLAY_LOADING; }

void CStateGamePlay_VZ::OnShortCutKey(uint32_t key, uint32_t flags, uintptr_t)
{
    // Seats from 6 up are onlookers, so a dancer's Ctrl+Q does nothing. Only the request and a
    // notice go out here; the method itself does not change the state.
    if (key == kKeyQ && (flags & kControlHeld)) {
        // An onlooker may leave for the hall, until the after-results show has begun.
        if (m_room && m_room->localSeat >= kSeats && !m_bStageShow) {
            StateNetSend(CMsg(kMsgLeaveRoom), 1);
            if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                ui->ShowNotice(0, 1, 0, 0);
                ui->SetNoticeText("退回大厅……");
            }
        }
    } else if (key == kKeyF2) {
        // The presses run from -1 through cameras 0 to 5 and back to -1, so the seventh press
        // returns to the song's own cameras.
        if (++m_nFreeCam > 5)
            m_nFreeCam = -1;
        if (CCameraMgr* cameras = CCameraMgr::Get()) {
            // The hold covers the camera lists while a free camera is chosen and is lifted at -1.
            cameras->SetCameraListHold(m_nFreeCam != -1);
            if (m_nFreeCam != -1 && m_pFreeCams[m_nFreeCam])
                cameras->ChangeCamera(m_pFreeCams[m_nFreeCam]);
        }
    }
    // The chat gets every key, including the two handled above.
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->OnHistoryKey(key);
}

void CStateGamePlay_VZ::Render()
{
    // Nothing is drawn and the engine is not updated from here until loading has finished.
    if (WaitLoading())
        return;
    if (m_pStageScene)
        m_pStageScene->RenderMapObjectOverlay();
    // The count comes from the room, so it is also held to the six slots of the array.
    for (uint32_t i = 0; i < m_nDancers && i < kSeats; ++i) {
        // A dancer that left (or was never made) leaves its slot empty.
        if (CDancerVZ* d = m_pDancers[i]) {
            d->Trail(false).Render();
            d->Trail(true).Render();
        }
    }
    if (m_pMode)
        m_pMode->Update();
}

void CStateGamePlay_VZ::OnUIEffectStart(uintptr_t effect)
{
    // The crazy gauge's level change starts blinking with its main effect.
    if (effect == reinterpret_cast<uintptr_t>(m_ui.crazyMoveMain) && effect)
        m_gaugeBlinkTime = Now();
}

void CStateGamePlay_VZ::RequestNextState(int number)
{
    // Stored even when there is no state manager, so GetNextState still tells which state was
    // asked for.
    m_nNextState = number;
    if (CStateMgr* states = CStateMgr::Get())
        states->ChangeSceneAndState(number);
}

void CStateGamePlay_VZ::ClearActiveCamera()
{
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
}

void CStateGamePlay_VZ::PlayEffect3D(int slot, int effect, const float pos[3], const float rot[3], float scale,
                                     bool fixedCamera)
{
    gameplay::PlayStatisticEffect(slot, effect, pos, rot, scale, fixedCamera);
}

void CStateGamePlay_VZ::StopEffect3D(int slot) { gameplay::StopStatisticEffect(slot); }

void CStateGamePlay_VZ::ShowPlayerHead(Ctl2D::CCtlBase* view, const CPlayerInfo& seatPlayer)
{
    gameplay::ShowStatisticHead(view, seatPlayer);
}

// The order matters: the loading thread is joined before anything it may be filling is taken down,
// and the chat lets go of its controls before the screen is deleted.
void CStateGamePlay_VZ::Unload()
{
    if (m_loadThread.joinable())
        m_loadThread.join();
    m_loadOpen = false;
    if (CChatSysMgr* chat = CChatSysMgr::Get(); chat && m_bChatAttached)
        chat->DetachControls();
    m_bChatAttached = false;
    if (CGameOption* options = CGameOption::Get())
        options->ApplyKeyOptions();
    // The manager drops its cameras before ReleaseAll deletes the free cameras and the show
    // camera, or it could be left with a deleted active one.
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ResetTracks();
        cameras->ClearCameraLists();
        cameras->ClearActiveCamera();
    }
    ReleaseAll();
    // Unloaded after ReleaseAll, when the screen's anchors no longer exist to use these pictures.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const std::string& f : vzplay::PicFolders(m_nModeByte, GameplayRoomValues().eventValue))
            pics->UnloadPics(f.c_str());
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->StopGameMusic();
        sound->StopEffects(1);
        sound->ClearEffectOverrides();
    }
    StateNetSend(CMsg(kMsgBackToRoom), 1);
    GameplayRoomValues().endOfGame = 1;
    // NumLock as the player had it.
    if (m_bNumLockWasOn) {
        plat::input::NumLockSwitch().Set(true);
        // Clearing the flag keeps a second Unload from switching NumLock on again.
        m_bNumLockWasOn = 0;
    }
}

// Runs from Unload and again from the destructor. Each pointer is nulled or reset after its
// delete, so the second run finds nothing left to free.
void CStateGamePlay_VZ::ReleaseAll()
{
    delete m_pStageScene;
    m_pStageScene = nullptr;
    if (m_pRecorder) {
        m_pRecorder->Clear();
        delete m_pRecorder;
        m_pRecorder = nullptr;
    }
    for (int i = 0; i < kSeats; ++i) {
        delete m_pFreeCams[i];
        m_pFreeCams[i] = nullptr;
        delete m_pDancers[i];
        m_pDancers[i] = nullptr;
    }
    // Cleared without a delete, because the slots above own the dancers.
    m_pLocalDancer = nullptr;
    // The anchors hang in the UI manager's overlay layers: each is unlinked before it goes, or
    // the layer would keep a deleted control (and deleting a linked control takes its siblings).
    auto unlinkAndDelete = [](Ctl2D::CCtlBase* anchor) {
        if (!anchor)
            return;
        anchor->RemoveFromParent();
        anchor->m_nextSibling = nullptr;
        anchor->m_parent = nullptr;
        delete anchor;
    };
    for (Ctl2D::CCtlStatic* a : m_ui.anchor)
        unlinkAndDelete(a);
    for (Ctl2D::CCtlBase* a : m_ui.giftAnchor)
        unlinkAndDelete(a);
    // Resets all screen references at once, so no later comparison or second release meets a
    // deleted anchor.
    m_ui = vzplay::SScreenRefs{};
    for (CEffectInstance& e : m_Effects)
        e.Stop();
    m_pendingResult.reset();
    m_pResultDlg.reset();
    // The motions and the trail textures go after the dancers that use them.
    ReleaseMotionTables();
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (uint32_t& t : m_texLocus) {
            if (t)
                textures->ReleaseTexture(t);
            t = 0;
        }
    delete m_pShowCamera;
    m_pShowCamera = nullptr;
    // The engine goes before the step table, whose destructor empties the global step list and
    // frees the steps it points to.
    m_pMode.reset();
    m_pStepTable.reset();
}
