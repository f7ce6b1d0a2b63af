// The replay state's object: what it owns, leaving and release.
#include "state/replay/StateReplay.h"

#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "dialog/photoframe/PhotoFrameDlg.h"
#include "system/effect/EffectInstance.h"
#include "system/services/SoundCue.h"
#include "note/chart/ChartTypes.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/LocalTimeSource.h"
#include "system/motion/MotionLib.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/scene/Camera.h"
#include "system/stage/StageScene.h"

CStateReplay::CStateReplay() : m_pRecorder(std::make_unique<CReplayRecorder>())
{
    // The recorder's events fall due on the clock the frames run on.
    m_pRecorder->SetTimeSource(&LocalTimeSource());
    StartVideo();
}

// These steps run before the members are destroyed, so the scene's cameras and sequences still
// exist while ReleaseScene works on them.
CStateReplay::~CStateReplay()
{
    DestroyPlimoNoteTrack();
    DeleteHeadFrames();
    FinishVideo();
    DropPreludeListener();
    ReleaseScene();
    ReleasePlayers();
}

// Also the body of UnloadPicFolders, so this runs when the picture folders are unloaded, not only
// on a direct call.
void CStateReplay::Leave()
{
    ReleasePlayers();
    for (auto& player : m_data.players)
        player.reset();
    if (CSoundMgr* sound = CSoundMgr::Get()) {
        sound->StopGameMusic();
        sound->StopEffects(0);
    }
    DropPreludeListener();
    CloseSoundTrack();
    if (CMotionLib* motions = CMotionLib::Get())
        motions->ReleaseDanceMotions();
    // The camera manager lets go of our cameras before they are deleted.
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ResetTracks();
        cameras->ClearCameraLists();
    }
    // Must come before the three resets below: ReleaseScene compares these cameras' addresses with
    // the active one, and with the pointers already empty it would leave a deleted camera active.
    ReleaseScene();
    m_pSpecialCamera.reset();
    m_pPhotoCamera.reset();
    m_pCoupleCamera.reset();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (const char* folder : kPicFolders)
            pics->UnloadPics(folder);
}

// Called by both Leave and the destructor. Pointers are emptied and texture handles zeroed on the
// way, so a second run finds nothing of them left to release.
void CStateReplay::ReleaseScene()
{
    // A camera of ours that is active goes out of the camera manager before it is deleted.
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        const CCamera* active = cameras->GetActiveCamera();
        // The test of active matters: with no active camera, null would equal any of our pointers
        // that is empty and count as ours.
        bool ours = active && (active == m_pSpecialCamera.get() || active == m_pPhotoCamera.get() ||
                               active == m_pCoupleCamera.get());
        for (auto& camera : m_pFixedCamera)
            ours = ours || (active && active == camera.get());
        // An active camera that belongs to someone else stays active.
        if (ours)
            cameras->ClearActiveCamera();
    }
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (uint32_t& t : m_texLocus) {
            // Zero means no texture is held; setting it back to zero keeps a handle from being
            // released twice.
            if (t)
                textures->ReleaseTexture(t);
            t = 0;
        }
    for (auto& camera : m_pFixedCamera)
        camera.reset();
    m_pStageScene.reset();
    m_pDanceSeq.reset();
    m_pMonsterSeq.reset();
    for (auto& seq : m_pRoundSeq)
        seq.reset();
    for (auto& seq : m_pPetSeq)
        seq.reset();
    // A plain pointer that owns nothing, cleared together with the pet sequences so that it cannot
    // outlive them.
    m_pFirstPetSeq = nullptr;
    // The recorder is emptied but not deleted, as the constructor creates it and gives it its
    // clock.
    if (m_pRecorder)
        m_pRecorder->Clear();
}

// Null for a round outside 0..4 and also for one without a loaded sequence. The state keeps
// ownership, so the pointer is valid only until ReleaseScene.
CDanceSeq* CStateReplay::GetRoundSeq(int round) const
{
    return round >= 0 && round < kRounds ? m_pRoundSeq[round].get() : nullptr;
}

CDanceSeq* CStateReplay::GetPetSeq(int seat) const
{
    return seat >= 0 && seat < kSeats ? m_pPetSeq[seat].get() : nullptr;
}

CCamera* CStateReplay::GetFixedCamera(int index) const
{
    return index >= 0 && index < kFixedCameras ? m_pFixedCamera[index].get() : nullptr;
}
