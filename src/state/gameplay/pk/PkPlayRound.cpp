// A round of a PK or family match by its play phase: the start on the game clock (the round's
// intro, its engine started, auto-play for the watchers, its song loaded paused), then the notes,
// the round's end, the music's start with the duellists' first dance step, the segment clock
// with the duellist's reports, the time label, and the end of the dance.
#include <cstdio>
#include <cwchar>
#include <string>

#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/pk/PkTables.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "note/chart/SongRecord.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/StateGameplay.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "system/services/SoundCue.h"

namespace pkplayround {

constexpr int kEventMusic = 4, kEventMatchOver = 10;
constexpr uint8_t kItemSmall = 14;
constexpr float kSmallScale = 0.5f;
constexpr char kFirstRoundVoice[] = "SE\\VOICE_0016.wav";

uint32_t GameNow(uint32_t fallback)
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : fallback;
}

void SetLabel(const char* name, const char* text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
        label->SetText(text);
}

} // namespace pkplayround

// The start time is tested wrap-safe: the game clock may pass 2^32 ms between 4028 and it.
bool gameplay::PkStartReached(uint32_t now, uint32_t start)
{
    return now - start < start - now;
}

std::string gameplay::PkTimeText(int first, int second)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d : %02d    %d : %02d", first / 60, first % 60, second / 60, second % 60);
    return text;
}

int gameplay::PkCountdown(int songSeconds, uint32_t elapsedMs)
{
    const int64_t left = int64_t(songSeconds) - int64_t(elapsedMs / 1000);
    return left < 0 ? songSeconds : int(left);
}

void CStateGameplay::StartPkRoundAtTime()
{
    using namespace pkplayround;
    if (!gameplay::PkStartReached(GameNow(Now()), m_nStartValue))
        return;
    gameplay::SPkRound* round = m_pk.Current();
    // 1. The round's intro: the flags of a boys-against-girls match, the family's banner.
    if (m_room && m_room->startFlag && m_pk.index == 0 && m_nGameMode == 1) {
        for (Ctl2D::CCtlBase* flag : m_ui.panels.pkFlag) {
            gameplay::screen::Show(flag, true);
            if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(flag))
                if (Ctl2D::CEftAnimation* a = picture->GetAnimation()) {
                    a->Reset();
                    a->Start();
                }
        }
    }
    if (m_nGameMode == 7 && m_ui.panels.transFamily[1] && !m_ui.panels.transFamily[1]->IsRunning())
        m_ui.panels.transFamily[1]->Start();
    m_nPlayPhase = PLAY_HUD;
    m_pk.introRequest = 1;
    CNewNote* note = round && round->track ? round->track->GetNote() : nullptr;
    if (note) {
        // A watcher's panel plays by itself: its keys are not read.
        if (!m_pk.localInDuel)
            note->SetShowTimeMark(1);
        note->StartRoundIntro(m_pk.index, m_pk.localInDuel != 0);
        note->StartPlay(0);
    }
    if (m_pk.index == 0) {
        if (!m_soundHandle)
            m_soundHandle = std::make_shared<CSoundCue>();
        const std::wstring name(std::begin(kFirstRoundVoice), std::end(kFirstRoundVoice) - 1);
        m_soundHandle->Play(name.c_str(), 0, false, true);
    }
    const SSongRecord* record = round ? round->record : nullptr;
    if (record) {
        const std::string file = record->FileName();
        if (file.size() < 4)
            GameplayLogWarning("CStateGameplay::UpdatePkPlay", "song file \"" + file + "\" too short: no music");
        else if (CSoundMgr* sound = CSoundMgr::Get())
            sound->LoadGameMusic(("music\\" + file.substr(0, file.size() - 4) + ".ogg").c_str());
    }
    ShowPkSongLabels(record);
    for (CDancer* d : m_pk.duel)
        if (d)
            d->ResetMoveTarget();
    m_pk.resultShown = 0;
}

void CStateGameplay::StepPkRound()
{
    using namespace pkplayround;
    gameplay::SPkRound* round = m_pk.Current();
    CNoteTrack* track = round ? round->track.get() : nullptr;
    CNewNote* note = track ? track->GetNote() : nullptr;
    uint32_t time = 0;
    GetPlayTime(&time);
    // 1. The round's result report, or the match's end event once.
    if (!m_pk.matchOver) {
        ReportRoundShown();
    } else if (!m_pk.matchOverEvent) {
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, kEventMatchOver, time, 0, 0, 0, -1);
        m_pk.matchOverEvent = 1;
    }
    // 2. The notes; a finished local duellist sees them run without judging its keys.
    if (track) {
        const bool judge = m_bOnlooker || !m_pMyDancer || !m_pMyDancer->m_bFinished;
        track->Update(judge);
        if (judge && note)
            m_nComboCount = int32_t(note->GetCombo());
    }
    // 3.-4. The round's end: by the engine or when both sides finished it.
    if (note && note->GetState() == CNewNote::PLAY_OVER) {
        if (m_pk.matchOver)
            OnPkSongOver();
        else
            ShowRoundResult();
    }
    if (!m_pk.matchOver && m_pk.finished[0] == m_pk.index + 1 && m_pk.finished[1] == m_pk.index + 1)
        ShowRoundResult();
    // 5. The music began: the duellists dance the first segment.
    if (m_nPlayPhase == PLAY_HUD && m_bPlayStarted) {
        m_nPlayPhase = PLAY_PLAYING;
        m_dwSegmentStart = Now();
        if (m_pReplayRecorder)
            m_pReplayRecorder->AddEvent(-1, kEventMusic, time, 0, 0, 0, -1);
        const CDanceSeq* dance = round ? round->dance.get() : nullptr;
        if (dance)
            for (CDancer* d : m_pk.duel)
                if (d && dance->GetSegment(m_nCurSegment)) {
                    d->SetDanceSequence(dance->GetSegment(m_nCurSegment), dance->GetSegmentDuration(m_nCurSegment));
                    d->PlayNextDanceStep();
                }
    }
    if (m_nPlayPhase == PLAY_PLAYING)
        StepPkPlaying();
    if (m_nPlayPhase == PLAY_END) {
        gameplay::Hide("PetShow");
        PlayOwnPetSoundOnce();
        int remaining = 0;
        if (CSoundMgr* sound = CSoundMgr::Get())
            remaining = sound->GetGameMusicRemaining();
        SetLabel("musictime", gameplay::PkTimeText(m_nSongSeconds, remaining < 0 ? 0 : remaining).c_str());
    }
}

void CStateGameplay::StepPkPlaying()
{
    const uint32_t now = Now();
    if (m_pk.keyStyle6Pending) {
        m_pk.keyStyle6Clock = now;
        m_pk.keyStyle6Pending = 0;
    }
    // Item 14 shrinks its wearer while the music plays.
    for (int slot = 0; slot < m_nPlayerCount && slot < kSlots; ++slot) {
        const CPlayerInfo* p = m_room ? m_room->seatPlayers[slot] : nullptr;
        CAvatarModel* model = m_pDancer[slot] ? m_pDancer[slot]->GetAvatar() : nullptr;
        if (p && model && p->m_itemIds3[pkplayround::kItemSmall] != 0) {
            model->localScale = {pkplayround::kSmallScale, pkplayround::kSmallScale, pkplayround::kSmallScale};
            model->dirty = 1;
        }
    }
    ILocalTime* clock = Clock();
    if (clock && m_nSegmentMs > 0 && clock->IsElapsed(&m_dwSegmentStart, uint32_t(m_nSegmentMs), true)) {
        TakeFirstReportTime();
        StepPkReport();
    }
    int remaining = 0;
    if (m_nKeyStyle == 6) {
        remaining = gameplay::PkCountdown(m_nSongSeconds, now - m_pk.keyStyle6Clock);
    } else if (CSoundMgr* sound = CSoundMgr::Get()) {
        remaining = sound->GetGameMusicRemaining();
    }
    if (remaining < 0)
        remaining = 0;
    pkplayround::SetLabel("musictime", gameplay::PkTimeText(remaining, m_nSongSeconds).c_str());
}
