// The frame of the couple game (game mode 2, from `RunPlayUpdate`): the companions' idles of the
// award scenes, the song title, the way back to the room once the results came, the expression
// boards, the set-up once loaded, the partner game and results dialogs, the photo frame, the
// stage with the song-end dance and the finale, the replay, the arrow, the phases of the song
// (couple/CouplePlayPhases.cpp), the game-over check with the love meter and the hearts, the
// camera on the own couple and the fade.
#include <cstdio>
#include <string>

#include "2DControl/effects/EftBase.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/chart/SongRecord.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace coupleplay {

constexpr uint16_t kMsgBroken = 4016;
constexpr uint32_t kTitleMs = 4000;
constexpr float kCameraDrop = 60.0f;

bool Paused(const Ctl2D::CEftBase* e)
{
    return e && e->IsPaused();
}

} // namespace coupleplay

uint8_t gameplay::NoteCountClass(uint32_t notes)
{
    return notes < 300 ? 0 : notes < 500 ? 1 : 2;
}

void CStateGameplay::UpdateCouplePlay()
{
    const uint32_t now = Now();
    // 1. The companions idle while an award scene runs (once for each scene that runs).
    if (m_bRedEnvelopeScene)
        StepCoupleCompanionIdles();
    if (m_bLoveScene)
        StepCoupleCompanionIdles();
    StepCoupleTitle(now);
    // 3. Results the state did not take lead back to the room (a partner-team room goes on).
    if (BackToRoomOnResults(m_bPartnerGame != 0))
        return;
    if (!StepUntilSetUp(&CStateGameplay::SetUpCouplePlay))
        return;
    if (StepCoupleResultDialogs())
        return;
    // 9. The photo frame laid over the finale's photo (built by its first run) runs every frame.
    if (m_couple.finale.photoFrame)
        m_couple.finale.photoFrame->Run();
    // 10. The stage, the song-end dance and the finale.
    if (m_pStageScene)
        m_pStageScene->Update();
    UpdatePlayerEffects();
    if (!m_bRedEnvelopeScene && !m_bLoveScene)
        StepCoupleSongEnd();
    StepCoupleFinale();
    StepCoupleReplay();
    StepArrowFrame();
    if (m_nPlayPhase == PLAY_READY) {
        DrawLoadingPicture(0, 1, 4);
        return;
    }
    if (m_nPlayPhase == PLAY_INTRO)
        StartCoupleAtTime();
    if (m_nPlayPhase >= PLAY_HUD && m_nPlayPhase <= PLAY_END)
        StepCouplePlaying();
    // 17. Outside the replay: the game over, the love meter, the hearts and the camera.
    const bool playback = m_pReplayRecorder && m_pReplayRecorder->GetState() == CReplayRecorder::STATE_PLAYING;
    if (!playback) {
        CheckGameOver();
        UpdateLoveMeter();
        if (!m_bRedEnvelopeScene && !m_bLoveScene) {
            AnimateHeartMeters();
            FocusCoupleCamera();
        }
    }
    // 18. The fade to the next state (a partner-team room leaves through its game).
    if (!m_bPartnerGame)
        if (CQelUIMgr* ui = CQelUIMgr::Get(); ui && ui->IsFadeDone() && ui->IsFading() && !m_bFadePending &&
                                              m_nNextState >= 0)
            RequestSceneAndState(m_nNextState);
}

void CStateGameplay::StepCoupleCompanionIdles()
{
    for (int seat = 0; seat < kSlots; ++seat) {
        const uint8_t slot = SeatToSlot(seat);
        CDancer* d = slot < kSlots ? m_pDancer[slot] : nullptr;
        if (!d)
            continue;
        d->UpdatePetIdle();
        const CPlayerInfo* p = m_room ? m_room->seatPlayers[seat] : nullptr;
        if (p && p->m_pCurrentPet)
            d->PlayPetMotion(*p);
    }
}

void CStateGameplay::StepCoupleTitle(uint32_t now)
{
    using namespace coupleplay;
    bool show = false;
    if (!gameplay::Shown("s_musiclevel"))
        show = m_bPartnerGame ? Paused(m_ui.panels.transPartner[1]) : m_couple.introRequest != 0;
    if (show) {
        for (const char* name : {"s_musicname", "s_musiclevel", "s_musicbpm"})
            gameplay::Show(name);
        gameplay::StartEffect("Start1");
        m_couple.introRunning = 1;
        m_couple.introRequest = 0;
        m_couple.introStart = now;
    }
    Ctl2D::CEftBase* start1 = gameplay::FindEffect("Start1");
    if (m_couple.introRunning && (!start1 || Paused(start1) || !start1->IsRunning()) &&
        now - m_couple.introStart > kTitleMs) {
        gameplay::StartEffect("Start2");
        m_couple.introRunning = 0;
    }
}

bool CStateGameplay::SetUpCouplePlay()
{
    using namespace coupleplay;
    m_nSeatedNow = m_room ? m_room->CountSeatedPlayers() : 0;
    if (m_nSeatedNow == 0 && m_room && m_room->roomKept == 0) {
        m_nPlayPhase = PLAY_LEAVING;
        RequestSceneAndState(kStateHall);
        return false;
    }
    // The stage, the couples and their hearts (`SetupCoupleStage` in game mode 2), the chart, the
    // paused song and the local player's slot.
    PrepareSong();
    if (m_nPlayPhase == PLAY_LEAVING)
        return false;
    if (m_couple.setupFailed) {
        CMsg broken(kMsgBroken);
        broken.Write<uint8_t>(1).Write<uint8_t>(0);
        StateNetSend(broken, 0);
        m_nPlayPhase = PLAY_LEAVING;
        return false;
    }
    m_nPlayPhase = PLAY_READY;
    if (CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr) {
        RegisterPkNoteListeners(*note);
        note->itemListeners[5].push_back([this](int*) { OnAngelToken(); });
        // The sixth marked note counts its marker's value.
        note->itemListeners[6].push_back([this](int* value) {
            const uint8_t v = value ? uint8_t(*value) : 0;
            OnCountToken(&v);
        });
        m_couple.noteCount = uint32_t(note->GetNoteCount());
        m_couple.noteClass = gameplay::NoteCountClass(m_couple.noteCount);
    }
    if (m_pDanceSeq && m_pDanceSeq->GetSegment(m_nCurSegment))
        m_nSegmentMs = int32_t(m_pDanceSeq->GetSegmentLength(m_nCurSegment)) * m_nMsPerBeat;
    SendLoaded();
    ShowPkSongLabels(FindSongRecord());
    // A start that came while the stage was loading is applied now that there is one.
    if (m_couple.startPending) {
        m_couple.startPending = 0;
        m_nStartValue = m_couple.pendingStart;
        ApplyCoupleStart();
    }
    return true;
}

bool CStateGameplay::StepCoupleResultDialogs()
{
    // 7. The partner game leaves the state once it closed and the fade ended.
    if (m_couple.partnerDlg) {
        m_couple.partnerDlg->Run();
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (m_couple.partnerDlg->IsClosed() && ui && ui->IsFading() && ui->IsFadeDone()) {
            m_nNextState = m_couple.partnerNext ? m_couple.partnerNext() : kStateRoom;
            m_couple.partnerDlg.reset();
            m_couple.partnerNext = nullptr;
            m_bSongEndDone = 1;
            m_nPlayPhase = PLAY_LEAVING;
            RequestSceneAndState(m_nNextState);
        }
        return true;
    }
    if (!m_pStatisticDlg)
        return false;
    // 8. A partner-team room whose results placed a row goes on to the partner game at once.
    const bool toPartnerGame = m_bPartnerGame && !m_couple.noPlace && GameplayLinks().partnerGame;
    if (m_pStatisticDlg->IsLeaving() && toPartnerGame) {
        if (m_pStatisticDlg->WantsReplaySave() && !m_bOnlooker && m_pReplayRecorder)
            m_pReplayRecorder->SaveToFile();
        const uint8_t won = m_pStatisticDlg->LocalWon() ? 1 : 0;
        m_pStatisticDlg.reset();
        SPartnerGameLink link = GameplayLinks().partnerGame(won);
        m_couple.partnerDlg = std::move(link.dialog);
        m_couple.partnerNext = std::move(link.nextState);
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->CloseNotice();
        if (m_room)
            m_room->roomMessagesOn = 1;
        return true;
    }
    if (m_bPartnerGame && !m_couple.noPlace && m_pStatisticDlg->IsLeaving() && !m_couple.partnerDlg)
        GameplayLogWarning("CStateGameplay::UpdateCouplePlay", "no partner game is linked: the results leave as usual");
    return StepStatisticDlg();
}

void CStateGameplay::FocusCoupleCamera()
{
    const int c = m_nMySlot < kSlots ? m_couple.CoupleOfSlot(m_nMySlot) : -1;
    const CBillboardAnim* heart = c >= 0 ? m_couple.meter[c].big.get() : nullptr;
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!heart || !cameras)
        return;
    plat::math::Vector3 at = heart->GetPosition();
    at.y -= coupleplay::kCameraDrop;
    cameras->offset = at;
}
