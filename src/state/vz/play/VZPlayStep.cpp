// The song's frame: the loading picture while loading, the crazy gauge, the song time, the song
// card, the ending and the leaders, the results dialog, the expression bubbles and the stage
// effects, the stage and dancers, the first-frame set-up (dancers, recorder, room block, 4027),
// the camera target, and the start of play on the server's start plus the mode's wait.
#include <ctime>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/NormalTimer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/InstanceMgr.h"
#include "system/base/RandomMT.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace vzplaystep {

// The server-synchronised game time (the local clock stands in without a game timer).
uint32_t GameTime(uint32_t fallback)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : fallback;
}

void Restart(Ctl2D::CEftBase* effect)
{
    if (effect) {
        effect->Reset();
        effect->Start();
    }
}

} // namespace vzplaystep

using vzplaystep::GameTime;
using vzplaystep::Restart;

// The order of the steps matters, because several of them can end the frame early: loading still
// under way, a results dialog that is leaving, or a set-up that found nobody to play.
void CStateGamePlay_VZ::FrameStep()
{
    const uint32_t now = Now();
    // Drawn ahead of the loading check, whose return would otherwise keep the picture off the
    // screen for as long as loading lasts.
    if (m_nPlayPhase <= PLAY_READY)
        DrawLoadingPicture(0, 1, 4);
    if (WaitLoading())
        return;
    if (vzplay::IsCrazyMode(m_nModeByte))
        StepCrazyGauge(now);
    if (m_ui.songTime) {
        CSoundMgr* sound = CSoundMgr::Get();
        const bool hasSong = sound && sound->GetGameMusicChannel();
        m_ui.songTime->SetText(vzplay::SongTimeText(hasSong, hasSong ? sound->GetGameMusicRemaining() : 0,
                                                    hasSong ? sound->GetGameMusicLength() : 0));
    }
    StepSongCard(now);
    // Once the stage show has begun the ending is no longer updated; the gift show takes its turn
    // in the frame.
    if (!m_bStageShow)
        UpdateEnding();
    else
        StepGiftShow();
    UpdateLeaderPositions();
    if (m_pResultDlg) {
        StepResults();
        // StepResults may have released the dialog, hence the second test of the pointer. A dialog
        // still waiting for its fade stops the frame here; a released one lets the rest of the
        // frame run.
        if (m_pResultDlg && m_pResultDlg->IsLeaving())
            return;
    }
    if (!m_pResultDlg)
        TickBubbles(now);
    // Unsigned subtraction keeps the elapsed time right when the clock wraps past its maximum.
    if (m_bStageRestartPending && now - m_stageRestartTime > 350) {
        for (int32_t i : m_vShowDancers)
            if (i >= 0 && i < kSeats && m_pDancers[i]) {
                m_pDancers[i]->StopStageEffect();
                // The qualified name calls the CDancer version directly, bypassing any override in
                // CDancerVZ.
                m_pDancers[i]->CDancer::StartStageEffect();
            }
        m_bStageRestartPending = 0;
    }
    StepStageAndTrails();
    if (m_nPlayPhase == PLAY_LOADING) {
        FirstFrameSetUp(now);
        // Without this return StepStartAndPlay would still run, and with a finished fade it could
        // request m_nNextState over the hall just requested.
        if (m_nPlayPhase == PLAY_LEFT)
            return;
    }
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        // Seats and dancer slots are numbered separately, so the watched seat is mapped first, and
        // a result of kSeats or more selects no dancer. The camera follows the local dancer when
        // playing, otherwise the watched one; with neither, the offset stays as it was.
        const uint8_t watched = SeatToDancer(uint8_t(m_nWatchedSeat));
        if (!m_bWatchOnly && m_pLocalDancer) {
            cameras->offset = m_pLocalDancer->m_vBasePos;
        } else if (watched < kSeats && m_pDancers[watched]) {
            cameras->offset = m_pDancers[watched]->m_vBasePos;
        }
    }
    StepStartAndPlay(now);
}

// The second callback uses the dancer and its board untested, so it relies on Tick having asked
// the first callback about that slot.
void CStateGamePlay_VZ::TickBubbles(uint32_t now)
{
    m_bubbles.Tick(
        now, [this](int i) { return m_pDancers[i] && m_pDancers[i]->m_pMilestoneBoard; },
        [this](int i, const STexRect& frame) { m_pDancers[i]->m_pMilestoneBoard->ShowFrame(frame); });
}

void CStateGamePlay_VZ::StepStageAndTrails()
{
    if (m_pStageScene)
        m_pStageScene->Update();
    for (CDancerVZ* d : m_pDancers)
        if (d) {
            d->UpdateHandTrails();
            d->UpdateEffects();
        }
}

// Works in two stages, each recorded as event 25: value 1 when the card appears, 0 when its way
// out starts. Clearing the pending flag makes one request show the card once. Both conditions are
// checked in the same call, but on the frame the card appears the elapsed time is 0, so the second
// stage has to wait.
void CStateGamePlay_VZ::StepSongCard(uint32_t now)
{
    vzplay::SScreenRefs& r = m_ui;
    if (r.songCard && !r.songCard->IsVisible() && m_bSongCardPending) {
        r.songCard->SetVisible(true);
        Restart(r.start[0]);
        m_bSongCardPending = 0;
        m_bSongCardRunning = 1;
        m_songCardTime = now;
        if (m_pRecorder)
            m_pRecorder->AddByteEvent(25, GetPlayTime(), 1);
    }
    // A missing first effect counts as finished, leaving the time as the only condition; otherwise
    // the card's way out would never start.
    if (m_bSongCardRunning && (!r.start[0] || r.start[0]->IsFinished()) && now - m_songCardTime > 4000) {
        Restart(r.start[1]);
        m_bSongCardRunning = 0;
        if (m_pRecorder)
            m_pRecorder->AddByteEvent(25, GetPlayTime(), 0);
    }
}

// Keeps the dialog running until it wants to leave and the screen fade is complete, and only then
// saves, releases it and changes state.
void CStateGamePlay_VZ::StepResults()
{
    m_pResultDlg->Run();
    if (!m_pResultDlg->IsLeaving())
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !ui->IsFading() || !ui->IsFadeDone())
        return;
    // Saving needs a request from the dialog, a player who is not just watching, and both the
    // recorder and the mode, whose histories go into the file.
    if (m_pResultDlg->WantsReplaySave() && !m_bWatchOnly && m_pRecorder && m_pMode)
        m_pRecorder->SaveToFile(&m_pMode->GetSequenceHistory(), &m_pMode->GetInputHistory());
    // Read before the reset, because the dialog that holds the answer is gone afterwards.
    const int next = m_pResultDlg->GetNextState();
    m_pResultDlg.reset();
    RequestNextState(next);
}

void CStateGamePlay_VZ::FirstFrameSetUp(uint32_t now)
{
    m_nSeated = m_room ? uint32_t(m_room->CountSeatedPlayers()) : 0;
    // Only a hall room leaves when no one is seated; any other empty room carries on with the
    // set-up.
    if (m_nSeated == 0 && GameplayRoomValues().hallRoom) {
        m_nPlayPhase = PLAY_LEFT;
        RequestNextState(kStateHall);
        return;
    }
    // Has to come before the seat loop below, which records each dancer's position.
    LoadDancers();
    m_setupTime = now;
    m_pRecorder = new CReplayRecorder;
    m_pRecorder->Reset(nullptr);
    m_pRecorder->StartRecording();
    FillRoomBlock();
    m_pRecorder->SetRoomInfo(m_roomBlock);
    m_pRecorder->SetSlotValue(0, m_room ? m_room->vzSongId : 0);
    if (m_room)
        for (int s = 0; s < kSeats; ++s) {
            const CPlayerInfo* p = m_room->seatPlayers[s];
            if (!p)
                continue;
            // The player is recorded even if the seat maps to no dancer; only the position is then
            // left out.
            m_pRecorder->AddPlayer(replayplayer::FromRecord(*p), s, nullptr);
            const uint8_t d = SeatToDancer(uint8_t(s));
            if (d < kSeats && m_pDancers[d])
                m_pRecorder->SetSeatValues(s, m_pDancers[d]->m_vBasePos.x, m_pDancers[d]->m_vBasePos.y,
                                           m_pDancers[d]->m_vBasePos.z);
        }
    // Sent last, when the dancers are loaded and the recorder holds the room and its players.
    SendReady();
}

void CStateGamePlay_VZ::FillRoomBlock()
{
    // Without a room only the random number and the clock fields are filled in; the rest keep the
    // struct's own initial values.
    vzplay::SVZRoomBlockInput in;
    in.random = CRandomMT::Get().Next();
    if (m_room) {
        in.scene = m_room->sceneId;
        in.seated = m_room->CountSeatedPlayers();
        in.songId = m_room->vzSongId;
        in.localSeat = m_room->localSeat;
        in.modeByte = m_room->vzMode;
        in.teamLayout = uint8_t(m_room->teamLayout);
        in.vzValue = uint32_t(m_room->vzValue);
        for (int i = 0; i < 3; ++i) {
            in.teamA[i] = m_room->vzTeamBytesA[i];
            in.teamB[i] = m_room->vzTeamBytesB[i];
        }
    }
    // The local calendar (the date text of the locale is not read).
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so March 2031 arrives as 131 and 2 and is stored
    // as 31 and 3.
    in.year = local.tm_year % 100, in.month = local.tm_mon + 1, in.day = local.tm_mday;
    in.hour = local.tm_hour, in.minute = local.tm_min, in.second = local.tm_sec;
    vzplay::BuildVZRoomBlock(in, m_roomBlock);
}

// Moves at most one phase a frame. PLAY_STARTED is the wait for the start time and comes before
// PLAY_STARTING, so the work of PLAY_PLAYING first runs two frames after the wait ends.
void CStateGamePlay_VZ::StepStartAndPlay(uint32_t now)
{
    vzplay::SScreenRefs& r = m_ui;
    const uint32_t wait = vzplay::StartWaitMs(m_nModeByte);
    if (m_nPlayPhase == PLAY_STARTED) {
        const uint32_t game = GameTime(now);
        // The signed difference tells early from late: with a start of 5000, a game time of 4800
        // gives -200 and waits. Unsigned, it would be a huge number and pass the wait check below
        // at once.
        if (int32_t(game - m_startValue) < 0)
            return;
        if (r.winLogo && !r.winLogo->IsVisible()) {
            Restart(r.logoIn);
            r.winLogo->SetVisible(true);
            if (m_pRecorder)
                m_pRecorder->AddByteEvent(26, GetPlayTime(), 1);
            return;
        }
        // The wait is measured from the start value, not from when the logo appeared, so a client
        // that gets here late shows the logo for less time instead of starting later.
        if (game - m_startValue < wait)
            return;
        Restart(r.logoOut);
        Restart(r.logoAlphaOut);
        if (m_pRecorder)
            m_pRecorder->AddByteEvent(26, GetPlayTime(), 0);
        if (!vzplay::IsPetMode(m_nModeByte)) {
            // Companions leave the stage; the pet show appears for a player who has one.
            for (CDancerVZ* d : m_pDancers)
                if (d && d->GetCompanion()) {
                    d->StopEffect55();
                    // A companion without a parent is already out of the scene, so only its effect
                    // is stopped and started again.
                    if (CSceneNode* parent = d->GetCompanion()->GetParent())
                        parent->RemoveChild(d->GetCompanion());
                    d->StartEffect55();
                }
            CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
            if (own && (own->m_pCurrentPet || own->m_pBaby) && !m_bWatchOnly) {
                if (CSoundMgr* sound = CSoundMgr::Get())
                    sound->PlayEffect(142, 1, false);
                if (r.petShow)
                    r.petShow->SetVisible(true);
            }
        }
        // On failure the function returns before the start time and phase are set, so the song
        // never begins to run.
        if (m_pMode) {
            // A song the list lacks cannot play: back to the room.
            if (!m_pMode->LoadSong(m_room ? m_room->vzSongId : 0)) {
                // The room it goes back to tells why (the mode logged the song and the file).
                if (m_room)
                    m_room->songNotice = "曲目 " + std::to_string(m_room->vzSongId) +
                                         " 不在 music.dom 中，本曲无法进行，返回房间。";
                m_nPlayPhase = PLAY_LEFT;
                RequestNextState(kStateRoom);
                return;
            }
            m_pMode->judgingDisabled = m_bWatchOnly != 0;
        }
        if (m_pRecorder) {
            // The offset is the time since the first-frame set-up: set up at 12000 and started at
            // 20000 gives 8000. The music start is read only now, after LoadSong.
            m_pRecorder->SetStartOffset(now - m_setupTime);
            if (m_pMode)
                m_pRecorder->SetMusicStart(m_pMode->GetMusicStart());
        }
        m_nStartTime = now;
        m_nPlayPhase = PLAY_STARTING;
    } else if (m_nPlayPhase == PLAY_STARTING) {
        m_nPlayPhase = PLAY_PLAYING;
    } else if (m_nPlayPhase == PLAY_PLAYING) {
        if (CChatSysMgr* chat = CChatSysMgr::Get())
            chat->Update();
        RecordDisplayByte();
        StepHalfSize();
        PlayQueuedMoves();
    }
    // A finished fade changes the state in every phase but PLAY_STARTED, where it is left alone
    // until the wait is over.
    if (m_nPlayPhase != PLAY_STARTED) {
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (ui && ui->IsFading() && ui->IsFadeDone())
            RequestNextState(m_nNextState);
    }
}

// Records changes only: with 0 as the last value, the readings 0, 1, 1, 0 add two events. The last
// value is not updated while the mode or recorder is absent, so a change in that time is still
// noticed later.
void CStateGamePlay_VZ::RecordDisplayByte()
{
    if (!m_pMode || !m_pRecorder)
        return;
    const uint8_t fed = m_pMode->IsDisplayFed() ? 1 : 0;
    if (fed == m_lastDisplayByte)
        return;
    m_lastDisplayByte = fed;
    m_pRecorder->AddEventKind28(m_room ? m_room->localSeat : 0, m_pMode->GetSmoothedPosition(), 0, fed);
}

// Checked on each playing frame, so a shrink flag set during the song takes effect on the next
// one. A full-size room skips it for everyone.
void CStateGamePlay_VZ::StepHalfSize()
{
    if (!m_room || GameplayRoomValues().fullSize)
        return;
    // The seat's own dancer: slots and seats differ once a seat is empty.
    for (int s = 0; s < kSeats; ++s) {
        const CPlayerInfo* record = m_room->seatPlayers[s];
        const uint8_t d = SeatToDancer(uint8_t(s));
        if (!record || !record->m_room.shrink || d >= kSeats || !m_pDancers[d])
            continue;
        if (CAvatarModel* avatar = m_pDancers[d]->GetAvatar())
            avatar->SetScale(0.5f, 0.5f, 0.5f);
    }
}
