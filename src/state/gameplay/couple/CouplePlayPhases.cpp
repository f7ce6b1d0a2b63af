// The couple song by its play phase: the replay playback (the meters shown afresh before the
// recorded events light them again), the start on the game clock (the engine started, auto-play
// for an onlooker, the life bars of the room's kind), then the notes, the song's end, the first
// dance segment once the music runs, the segment clock with its reports, item 14's half size
// until the song-end dance, the own life bars and the time labels of phases 5 and 6.
#include <span>
#include <string>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/pk/PkTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"

namespace coupleplayphases {

constexpr uint8_t kItemSmall = 14;
constexpr float kSmallScale = 0.5f;
constexpr uint8_t kPlimoRoom = 2;
constexpr const char* kPlimoLifeBar[] = {"PLIhp_progress", "PLIFullHp", "myPLIscore"};
constexpr const char* kLifeBar[] = {"myhp_progress", "HpEft_Progress", "MyFullHp", "MyHpBack"};

uint32_t GameNow(uint32_t fallback)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : fallback;
}

void SetTimeLabel(int first, int second)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("musictime")))
        label->SetText(gameplay::PkTimeText(first, second));
}

int MusicRemaining()
{
    CSoundMgr* sound = CSoundMgr::Get();
    const int remaining = sound ? sound->GetGameMusicRemaining() : 0;
    return remaining < 0 ? 0 : remaining;
}

} // namespace coupleplayphases

void CStateGameplay::StepCoupleReplay()
{
    if (!m_pReplayRecorder || m_pReplayRecorder->GetState() != CReplayRecorder::STATE_PLAYING)
        return;
    if (m_couple.playbackBusy == 0) {
        m_couple.playbackBusy = 1;
        m_couple.playbackStart = Now();
        // The recorded events light the hearts again from nothing.
        for (gameplay::SHeartMeter& meter : m_couple.meter) {
            if (!meter.big)
                continue;
            meter.big->SetVisible(true);
            for (auto& heart : meter.small)
                if (heart)
                    heart->SetVisible(false);
            meter.shown[0] = meter.shown[1] = 0;
            meter.once[0] = meter.once[1] = 0;
        }
        if (!m_bReplaySetUp)
            SetupReplay();
    }
    PlayReplay();
    UpdateIdleDancers();
    if (m_nPlayPhase == PLAY_PLAYING)
        m_nPlayPhase = PLAY_END;
}

void CStateGameplay::StartCoupleAtTime()
{
    using namespace coupleplayphases;
    if (!gameplay::PkStartReached(GameNow(Now()), m_nStartValue))
        return;
    m_nPlayPhase = PLAY_HUD;
    if (m_bPartnerGame && m_ui.panels.transPartner[1] && !m_ui.panels.transPartner[1]->IsRunning())
        m_ui.panels.transPartner[1]->Start();
    CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    if (note) {
        if (m_bOnlooker)
            note->SetShowTimeMark(1); // an onlooker's panel plays by itself
        note->StartPlay(0);
    }
    // The life bar and score of the room's kind. Named lists: the array of an initializer list
    // chosen by a condition lives only until the choice is made, and the loop read freed stack
    // (the optimised client died here as the couple song began).
    const bool plimo = GameplayRoomValues().plimoFlag == kPlimoRoom;
    for (const char* name : plimo ? std::span<const char* const>(kPlimoLifeBar) : std::span<const char* const>(kLifeBar))
        gameplay::Show(name);
}

void CStateGameplay::StepCouplePlaying()
{
    using namespace coupleplayphases;
    const uint32_t now = Now();
    // 1.-2. The notes and the song's end.
    CNewNote* note = m_pNoteTrack ? m_pNoteTrack->GetNote() : nullptr;
    if (m_pNoteTrack)
        m_pNoteTrack->Update(true);
    if (note) {
        m_nComboCount = int32_t(note->GetCombo());
        if (note->GetState() == CNewNote::PLAY_OVER) {
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->StopGameMusic();
            OnSongEnd();
        }
    }
    // 3. The music runs: every dancer dances the current segment.
    if (m_nPlayPhase == PLAY_HUD && m_bPlayStarted) {
        m_nPlayPhase = PLAY_PLAYING;
        m_dwSegmentStart = now;
        const float budget = m_pDanceSeq ? m_pDanceSeq->GetSegmentDuration(m_nCurSegment) : 0.0f;
        for (int slot = 0; slot < m_nPlayerCount && slot < kSlots; ++slot)
            if (CDancer* d = m_pDancer[slot]) {
                StartSegmentOnDancer(d, m_nCurSegment, budget);
                d->m_bIntroMark[0] = d->m_bIntroMark[1] = 1;
            }
    }
    if (m_nPlayPhase == PLAY_PLAYING) {
        if (m_couple.keyStyle6Pending) {
            m_couple.keyStyle6Clock = now;
            m_couple.keyStyle6Pending = 0;
        }
        // Item 14 shrinks its wearer until the song-end dance turns it off.
        if (!GameplayRoomValues().shrinkOff)
            for (int seat = 0; seat < kSlots && m_room; ++seat) {
                const CPlayerInfo* p = m_room->seatPlayers[seat];
                const uint8_t slot = SeatToSlot(seat);
                CAvatarModel* model = p && slot < kSlots && m_pDancer[slot] ? m_pDancer[slot]->GetAvatar() : nullptr;
                if (model && p->m_itemIds3[kItemSmall] != 0) {
                    model->localScale = {kSmallScale, kSmallScale, kSmallScale};
                    model->dirty = 1;
                }
            }
        ILocalTime* clock = Clock();
        if (clock && m_nSegmentMs > 0 && clock->IsElapsed(&m_dwSegmentStart, uint32_t(m_nSegmentMs), true)) {
            if (!m_bOnlooker)
                TakeFirstReportTime();
            StepSegment();
        }
        if (!m_bOnlooker && m_pMyDancer)
            StepCoupleLifeBars();
        const int remaining = m_nKeyStyle == 6 ? gameplay::PkCountdown(m_nSongSeconds, now - m_couple.keyStyle6Clock)
                                               : MusicRemaining();
        SetTimeLabel(remaining, m_nSongSeconds);
    } else if (m_nPlayPhase == PLAY_END) {
        gameplay::Hide("PetShow");
        PlayOwnPetSoundOnce();
        // The remaining time in both places once the dance is over.
        const int remaining = MusicRemaining();
        SetTimeLabel(remaining, remaining);
    }
}

void CStateGameplay::StepCoupleLifeBars()
{
    const int32_t life = m_pMyDancer->m_nLife;
    if (GameplayRoomValues().plimoFlag != coupleplayphases::kPlimoRoom) {
        StepLifeBar();
        return;
    }
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName("PLIhp_progress")))
        bar->SetPos(life);
    ShowCtlByName("PLIFullHp", life >= 1000);
    if (life <= CDancer::kLifeFloor)
        for (const char* name : {"PLIHpBack", "PLIhp_progress", "myPLIscore"})
            gameplay::Hide(name);
}
