// The replay's life: construction over the song state's, the start of its own loading thread,
// the loading tests, drawing, the camera key, the exit button and
// leaving without a word to the server, the chat, the keys or the room.
#include "state/replay/vz/StateReplayVZ.h"

#include <cstring>
#include <string>

#include "2DControl/CtlStatic.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "platform/input/NumLock.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/gameplay/GameplayTables.h"
#include "state/vz/mode/VZMode.h"
#include "system/base/LogMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace statereplayvz {

constexpr char kLogSource[] = ".\\state\\StateReplay_VZ";
constexpr int kWaitLoadingLine = 280;
constexpr char kPlayingExp[] = "PlayingExp\\";

} // namespace statereplayvz

CStateReplay_VZ::CStateReplay_VZ()
{
    // A replay plays from the file alone: the room session the song state read belongs to no
    // one here.
    m_room = nullptr;
    m_nModeByte = 0;
    m_nTeamMode = 0;
    m_nDancers = m_nSeated = 0;
    m_events.clear();
    m_effect75Seats.clear();
    for (auto& r : m_seatRecords)
        r.reset();
    m_vOtherJudge.clear();
    m_vOtherBar.clear();
    m_vOtherSeat.clear();
}

CStateReplay_VZ::~CStateReplay_VZ()
{
    // The thread fills the members below: it ends before they go.
    if (m_loadThread.joinable())
        m_loadThread.join();
    m_effect75Seats.clear();
    m_events.clear();
}

void CStateReplay_VZ::Initialize()
{
    DrawLoadingPicture(0, 1, 4);
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StopFade();
    // No keys are bound and no input records cleared: nothing is typed in a replay.
    StartLoadThread();
}

bool CStateReplay_VZ::IsLoading() const { return IState::IsLoading() || m_loadOpen || m_nPlayPhase == PLAY_LOADING; }

int CStateReplay_VZ::WaitLoading()
{
    return gameplay::PollLoadingThread(m_loadThread, m_loadEnded, m_loadOpen, m_loadError, kLoadingPollSleepMs,
                                       statereplayvz::kLogSource, statereplayvz::kWaitLoadingLine,
                                       "CStateReplay_VZ::WaitLoading");
}

uint32_t CStateReplay_VZ::RoomWord(size_t at) const
{
    uint32_t v = 0;
    if (at + 4 <= kRoomBlockSize)
        std::memcpy(&v, m_replayRoom + at, 4);
    return v;
}

void CStateReplay_VZ::Draw()
{
    if (WaitLoading())
        return;
    if (m_pStageScene)
        m_pStageScene->RenderMapObjectOverlay();
    for (CDancerVZ* d : m_pDancers)
        if (d) {
            d->Trail(false).Render();
            d->Trail(true).Render();
        }
    // Last, so that it runs once in every drawn frame: the engine reads the music and draws.
    if (m_pMode)
        m_pMode->Update();
}

void CStateReplay_VZ::OnShortcutKey(uint32_t key)
{
    if (key != kFixedCameraKey)
        return;
    if (++m_nFreeCam > kSeats - 1)
        m_nFreeCam = -1;
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    cameras->SetCameraListHold(m_nFreeCam != -1);
    if (m_nFreeCam != -1 && m_pFreeCams[m_nFreeCam])
        cameras->ChangeCamera(m_pFreeCams[m_nFreeCam]);
}

void CStateReplay_VZ::OnReplayExit(int32_t, uintptr_t, uintptr_t)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->StartFadeOut(kFadeMs);
        ui->ShowNotice(0, 0, 0, 0);
    }
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopGameMusic();
}

void CStateReplay_VZ::ReturnToPreviousState()
{
    if (m_bReturnRequested)
        return;
    m_bReturnRequested = true;
    if (CStateMgr* states = CStateMgr::Get())
        states->ChangeSceneAndState(states->GetPreviousStateId());
}

void CStateReplay_VZ::Leave()
{
    if (m_loadThread.joinable())
        m_loadThread.join();
    m_loadOpen = false;
    // The cameras leave the camera manager before they are deleted (a fixed camera made active
    // by F2 would stay active).
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ResetTracks();
        cameras->ClearCameraLists();
        cameras->ClearActiveCamera();
    }
    // The scene, the recorder, the fixed cameras, the dancers, the seat windows, the results
    // dialog, the engine and the motion tables.
    ReleaseAll();
    for (auto& r : m_seatRecords)
        r.reset();
    UnloadModePics();
    m_unloadedFolders.emplace_back(statereplayvz::kPlayingExp);
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(statereplayvz::kPlayingExp);
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->StopGameMusic();
        sound->StopEffects(1);
        sound->ClearEffectOverrides();
    }
    m_vPendingMoves.clear();
    // The song state's construction turned NumLock off for its keys; the replay gives it back.
    if (m_bNumLockWasOn) {
        plat::input::NumLockSwitch().Set(true);
        m_bNumLockWasOn = 0;
    }
}
