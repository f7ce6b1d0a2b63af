// The replay state's object: what it owns and its release. The screen, the per-frame playback
// and the video recording of the state come with the state's own work; this part reads the file
// and builds the replay.
#include "state/replay/StateReplay.h"

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/scene/Camera.h"
#include "system/stage/StageScene.h"

CStateReplay::CStateReplay() : m_pRecorder(std::make_unique<CReplayRecorder>()) {}

CStateReplay::~CStateReplay()
{
    ReleaseScene();
}

void CStateReplay::Initialize()
{
    const CGameOption* options = CGameOption::Get();
    ReadReplayFile(options ? options->GetReplayFileName() : "");
    if (CRoomSession* room = CRoomSession::Get())
        room->gameMode = m_data.GameMode();
    // A plimo replay builds once the server has sent its charts (2070).
    if (m_data.PlayStyle() != 2)
        LoadReplayScene();
}

void CStateReplay::UnloadPicFolders()
{
    ReleaseScene();
}

void CStateReplay::ReleaseScene()
{
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (uint32_t& t : m_texLocus) {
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
    m_pFirstPetSeq = nullptr;
    if (m_pRecorder)
        m_pRecorder->Clear();
}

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
