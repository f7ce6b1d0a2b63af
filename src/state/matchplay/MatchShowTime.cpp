// Show-time play of the show-time match: the opening before each round (the level meter shows
// the three thresholds one by one in the horizontal note views), the level the own points reach
// with its display and sound, a running show time whose points drain back to where they began
// (sounds 82 and 83 towards its end) and its end, the meter and the lean gauge of the tilted
// view. The gauge's arithmetic is the song state's (ShowTimeRules.h).
#include <cstdio>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/Dancer.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "sound/SoundMgr.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/screen/ShowTimeRules.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/effect/EffectMeter.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"

namespace matchshowtimecpp {

constexpr int kSoundIntro = 77, kSoundLevel = 79, kSoundEnding = 82, kSoundEnd = 83;
constexpr int32_t kEndingMs = 3001, kEndMs = 701;
constexpr int32_t kLevelDisplayMs = 500;
constexpr int kReplayBreakEnd = 23;

void ShowNumbered(const char* format, int n, bool show)
{
    if (Ctl2D::CCtlBase* c = GetCtlByNumber(format, n))
        c->SetVisible(show);
}

} // namespace matchshowtimecpp

void CStateGameplayMatch::BeginShowTime(uint8_t level, int32_t durationMs)
{
    using namespace matchshowtimecpp;
    if (!m_ownDancer || level > 2)
        return;
    m_showTimeActive = true;
    m_ownShowTimeLevel = level;
    m_showTimeDuration = durationMs;
    m_showTimeDanceStart = 0; // the next segment starts the dance
    m_showTimePoints0 = m_ownDancer->m_nLevel - m_ownDancer->m_nLevelThreshold[level];
    m_endingSoundPlayed = m_endSoundPlayed = false;
}

bool CStateGameplayMatch::StepShowTimeIntro(uint32_t elapsed)
{
    using namespace matchshowtimecpp;
    if (elapsed < kShowTimeIntroWaitMs)
        return true;
    if (m_isOnlooker)
        return false;
    const uint8_t view = uint8_t(gameplay::NoteViewOption());
    const bool flat = m_keyStyle == 0 && (view == 0 || view == 2);
    if (m_showIntroStep == 0) {
        m_showIntroTime = Now();
        if (m_keyStyle == 0 && view == 1) {
            ShowCtl("WinMyEnergyLean", true);
            gameplay::PlayRotation("CirShowTimeLean");
            if (Ctl2D::CCtlBase* score = GetCtlByName("ShowTimeScore"))
                score->m_y -= 250.0f;
        } else if (flat) {
            if (!m_levelMeter)
                m_levelMeter.reset(gameplay::CreateLevelMeter(22, 14, 510, 29, m_showTimeThresholds[m_round], false));
            if (m_levelMeter) {
                m_levelMeter->SetVisible(true);
                m_levelMeter->SetValue(0);
            }
            ShowCtl("WinMyEnergy", true);
        }
        ShowCtl("ShowTimeScore", true);
        m_showIntroStep = 1;
        gameplay::PlaySoundEffect(kSoundIntro);
    }
    if (elapsed >= kShowTimeIntroMs)
        return false;
    if (!flat) {
        m_showIntroTime = 0;
        return true;
    }
    if (CEffectMeter* meter = m_levelMeter.get()) {
        meter->Render();
        const int32_t* t = m_showTimeThresholds[m_round];
        if (m_showIntroStep < 3 && m_showIntroTime != 0 && uint32_t(Now() - m_showIntroTime) >= kMeterStepMs) {
            m_showIntroTime = Now();
            meter->SetValue(t[m_showIntroStep]);
            ++m_showIntroStep;
        } else if (m_showIntroStep == 3 && m_showIntroTime != 0 && meter->GetShownValue() >= t[2]) {
            meter->SetValue(0);
            m_showIntroTime = 0;
        }
    }
    return true;
}

void CStateGameplayMatch::RestartLevelDisplay(uint8_t level, int rising)
{
    using namespace matchshowtimecpp;
    m_levelDisplayStart = Now();
    m_levelDisplayLevel = level;
    m_levelDisplayRising = rising;
}

void CStateGameplayMatch::HideLevelPictures()
{
    using namespace matchshowtimecpp;
    for (int i = 1; i <= 3; ++i) {
        ShowNumbered("EnergyEft%d", i, false);
        ShowNumbered("EnergyLevel%d", i, false);
    }
}

void CStateGameplayMatch::StepShowTimePlay()
{
    using namespace matchshowtimecpp;
    if (!m_showTime || m_matchPhase != MATCH_DANCING)
        return;
    if (m_isOnlooker || !m_ownDancer) {
        StepBreakMoves(); // the others' solos are seen by everybody
        return;
    }
    const uint8_t view = uint8_t(gameplay::NoteViewOption());
    const bool flat = m_keyStyle == 0 && (view == 0 || view == 2);
    const bool lean = view == 1;
    CDancer& me = *m_ownDancer;
    const int32_t(&t)[3] = me.m_nLevelThreshold;
    // 1. The level the points reach.
    if (!m_showTimeActive) {
        if (lean)
            for (int i = 1; i <= 3; ++i) {
                ShowNumbered("X%d", i, false);
                ShowNumbered("EnergyLevel%dlean", i, false);
            }
        const int reached = gameplay::ReachedShowTimeLevel(me.m_nLevel, t);
        if (reached >= 0) {
            const uint8_t l = uint8_t(reached);
            if (m_shownLevel != kNone && l < m_shownLevel) {
                if (flat)
                    RestartLevelDisplay(l, 0);
            } else if (m_keyStyle == 0 && !lean && m_levelMeter && m_levelMeter->GetShownValue() >= t[l] &&
                       (m_levelDisplayLevel == kNone || l > m_levelDisplayLevel)) {
                RestartLevelDisplay(l, 1);
                for (int i = 1; i <= 3; ++i)
                    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByNumber("EnergyProgress%d", i)))
                        bar->SetPos(0);
                gameplay::PlaySoundEffect(kSoundLevel);
            }
            if (lean) {
                ShowNumbered("X%d", l + 1, true);
                ShowNumbered("EnergyLevel%dlean", l + 1, true);
                ShowCtl("light", true);
                if (m_shownLevel == kNone || l > m_shownLevel)
                    gameplay::PlaySoundEffect(kSoundLevel);
            }
            m_shownLevel = l;
        } else {
            m_shownLevel = kNone;
            if (m_keyStyle == 0 && lean)
                ShowCtl("light", false);
            else if (flat && m_levelDisplayLevel != kNone)
                RestartLevelDisplay(kNone, 0);
        }
    } else if (m_showTimeDanceStart != 0) {
        // 2. A running show time.
        StepShowTimeRunning();
    }
    // 3. The meter shows the own points (not during the opening).
    if (m_levelMeter && m_showIntroTime == 0) {
        m_levelMeter->Render();
        m_levelMeter->SetValue(me.m_nLevel);
    }
    // 4. The lean gauge.
    if (lean && m_showIntroTime == 0) {
        gameplay::RotateTo("CirShowTimeLean", float(gameplay::LeanGaugeAngle(me.m_nLevel, t)), 100.0f, 10000.0f, 1);
        const int picture = gameplay::LeanGaugePicture(me.m_nLevel, t);
        auto* gauge = dynamic_cast<Ctl2D::CCtlStatic*>(GetCtlByName("Energylean"));
        if (gauge && size_t(picture) < m_leanPictures.size())
            gauge->SetPicture(m_leanPictures[size_t(picture)]);
    }
    // 5. The level display.
    StepLevelDisplay();
    // 6. The break moves of every dancer.
    StepBreakMoves();
}

void CStateGameplayMatch::StepShowTimeRunning()
{
    using namespace matchshowtimecpp;
    CDancer& me = *m_ownDancer;
    const uint32_t now = Now();
    const int32_t duration = m_showTimeDuration;
    const int32_t remaining = duration - int32_t(now - m_showTimeDanceStart);
    if (remaining < kEndingMs && !m_endingSoundPlayed) {
        m_endingSoundPlayed = true;
        if (CNoteTrack* track = m_roundTracks[m_round])
            track->ShowTimeEnding();
        gameplay::PlaySoundEffect(kSoundEnding);
    }
    if (remaining < kEndMs && !m_endSoundPlayed) {
        m_endSoundPlayed = true;
        gameplay::PlaySoundEffect(kSoundEnd);
    }
    const uint8_t level = m_ownShowTimeLevel <= 2 ? m_ownShowTimeLevel : 0;
    const int32_t p = gameplay::DrainedShowTimePoints(m_showTimePoints0, me.m_nLevelThreshold[level], remaining, duration);
    me.m_nLevel = p;
    if (p <= m_showTimePoints0) {
        me.m_nLevel = m_showTimePoints0;
        EndShowTime();
    }
}

void CStateGameplayMatch::EndShowTime()
{
    using namespace matchshowtimecpp;
    m_showTimeActive = false;
    m_showTimeDanceStart = 0;
    m_showTimeDuration = 0;
    m_ownShowTimeLevel = kNone;
    m_endingSoundPlayed = m_endSoundPlayed = false;
    m_levelDisplayStart = 0;
    m_levelDisplayLevel = kNone;
    m_levelDisplayRising = 1;
    m_shownLevel = kNone;
    ShowCtl("space", false);
    const uint8_t view = uint8_t(gameplay::NoteViewOption());
    if (view != 1)
        HideLevelPictures();
    if (m_ownDancer)
        m_ownDancer->StopBreakEffect();
    if (CNoteTrack* track = m_roundTracks[m_round])
        track->EndShowTime();
    const CGameOption* options = CGameOption::Get();
    if (!(options && options->GetFixedView()))
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->StopCameraList2();
    if (LocalSeat() < kSeats)
        RecordEvent(LocalSeat(), kReplayBreakEnd);
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopEffects(1); // as the song state's show time ends
}

void CStateGameplayMatch::StepLevelDisplay()
{
    using namespace matchshowtimecpp;
    if (m_levelDisplayStart == 0)
        return;
    const uint32_t since = Now() - m_levelDisplayStart;
    if (m_levelDisplayRising && m_levelDisplayLevel != kNone) {
        if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByNumber("EnergyProgress%d", m_levelDisplayLevel + 1)))
            bar->SetPos(int32_t(since));
    } else if (!m_levelDisplayRising) {
        const int n = m_levelDisplayLevel == kNone ? 1 : m_levelDisplayLevel + 1;
        if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByNumber("EnergyProgress%d", n)))
            bar->SetPos(kLevelDisplayMs - int32_t(since));
    }
    auto* first = dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName("EnergyProgress1"));
    if (m_showTimeActive || !first || first->m_maximum <= 0 || since <= uint32_t(first->m_maximum))
        return;
    m_levelDisplayStart = 0;
    HideLevelPictures();
    ShowCtl("space", false);
    if (m_levelDisplayLevel != kNone) {
        ShowNumbered("EnergyEft%d", m_levelDisplayLevel + 1, true);
        ShowNumbered("EnergyLevel%d", m_levelDisplayLevel + 1, true);
        ShowCtl("space", true);
    }
}
