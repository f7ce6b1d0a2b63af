// The replay's frame, in a fixed order: the loading picture until the own thread has ended; the
// crazy gauge's animation (crazy modes only); the song time; on the first running frame the
// recorded dancers, the recorder's players and the start of the clock and cameras; the recorded
// events, sequences and moves; the dancers; the expression bubbles; the stage effects a score
// restarts; the camera's follow point; the seats' windows, the stage and the trails; the play
// phase; and the way back once the exit fade has ended.
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/scene/CameraMgr.h"
#include "ui/QelUIMgr.h"
#include "2DControl/CtlLabel.h"

namespace vzreplayupdate {

// A score's second stage effect starts over this long after the score.
constexpr uint32_t kEffect75DelayMs = 350;

} // namespace vzreplayupdate

void CStateReplay_VZ::Update()
{
    if (WaitLoading()) {
        DrawLoadingPicture(0, 1, 4);
        return;
    }
    if (vzplay::IsCrazyMode(Mode()))
        StepCrazyGauge(Now());
    ShowSongTime();
    if (m_nPlayPhase == PLAY_LOADING)
        StartPlayback(Now());
    DispatchDueEvents();
    ApplyDueSequences();
    UpdateDancers();
    TickBubbles(Now());
    RestartEffect75(Now());
    if (m_pLocalDancer)
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->offset = m_pLocalDancer->m_vBasePos;
    SortPlayerPanels();
    StepStageAndTrails();
    if (m_nPlayPhase == PLAY_STARTING)
        m_nPlayPhase = PLAY_PLAYING;
    if (m_nPlayPhase == PLAY_PLAYING)
        PlayQueuedMoves(); // the due moves of the recorded song
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui && ui->IsFading() && ui->IsFadeDone())
        ReturnToPreviousState();
}

void CStateReplay_VZ::ShowSongTime()
{
    if (!m_ui.songTime)
        return;
    CSoundMgr* sound = CSoundMgr::Get();
    const bool hasSong = sound && sound->GetGameMusicChannel();
    m_ui.songTime->SetText(vzplay::SongTimeText(hasSong, hasSong ? sound->GetGameMusicRemaining() : 0,
                                                hasSong ? sound->GetGameMusicLength() : 0));
}

void CStateReplay_VZ::StartPlayback(uint32_t now)
{
    CreateDancers();
    for (int s = 0; s < kSeats; ++s) {
        m_moveTargets[s] = SMoveTarget{};
        const CPlayerInfo* record = m_seatRecords[s].get();
        if (!record || !m_pRecorder)
            continue;
        m_pRecorder->AddPlayer(replayplayer::FromRecord(*record), s, nullptr);
        if (const CDancerVZ* d = m_pDancers[s])
            m_pRecorder->SetSeatValues(s, d->m_vBasePos.x, d->m_vBasePos.y, d->m_vBasePos.z);
    }
    // The recorded events count from here.
    m_nStartTime = now;
    m_nPlayPhase = PLAY_READY;
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->PlayCameraList();
}

void CStateReplay_VZ::RestartEffect75(uint32_t now)
{
    if (!m_bEffect75 || now - m_effect75Time <= vzreplayupdate::kEffect75DelayMs)
        return;
    for (uint8_t seat : m_effect75Seats)
        if (seat < kSeats && m_pDancers[seat]) {
            m_pDancers[seat]->StopStageEffect();
            m_pDancers[seat]->CDancer::StartStageEffect();
        }
    m_bEffect75 = false;
}
