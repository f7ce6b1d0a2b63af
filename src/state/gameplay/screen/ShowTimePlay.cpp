// The own show time shared by the song and match states (see ShowTimePlay.h).
#include "state/gameplay/screen/ShowTimePlay.h"

#include <string>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/Dancer.h"
#include "net/Msg.h"
#include "note/engine/NoteTrack.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/gameplay/GameplayKeys.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/screen/GameplayScreenEffects.h"
#include "state/gameplay/screen/GameplayUiSteps.h"
#include "state/gameplay/screen/ShowTimeRules.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"
#include "system/options/GameOption.h"
#include "system/render/TextureMgr.h"
#include "system/scene/CameraMgr.h"

namespace gameplay {

namespace {

// Turns the dancer's points into show-time levels, sends the request for a reached level, and
// drains the points again while the show time runs. StepShowTimeDisplays is the frame entry: until
// a request is sent it looks for the reached level, afterwards it runs the drain, and the meters
// follow in both cases. RequestShowTime fills the length and the surplus but leaves
// m_dwShowTimeStart alone, so nothing drains until that field is non-zero. EndLocalShowTime clears
// the shared fields, which opens the level search again.
constexpr uint16_t kMsgShowTimeRequest = 4046;
constexpr int kSoundLevel = 79, kSoundEnding = 82, kSoundEnd = 83;
constexpr int kSoundSolo = 80, kSoundSoloLoop = 81, kSoundSoloStart = 78;
constexpr int32_t kEndingMs = 3000, kEndMs = 700;
constexpr int32_t kLevelDisplayMs = 500;

void ShowNumbered(const char* format, int n, bool shown)
{
    if (Ctl2D::CCtlBase* c = GetCtlByNumber(format, n))
        c->SetVisible(shown);
}

// Null both when the control is absent and when it is no progress bar, so each caller tests the
// result.
Ctl2D::CCtlProgressBar* NumberedBar(int n)
{
    return dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByNumber("EnergyProgress%d", n));
}

void HideLevelPictures()
{
    for (int i = 1; i <= 3; ++i) {
        ShowNumbered("EnergyEft%d", i, false);
        ShowNumbered("EnergyLevel%d", i, false);
    }
}

void SoloSound(int effect, bool loop)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(effect, loop ? 1 : 0, loop);
}

} // namespace

// `effects` must point to at least three instances, since 0, 1 and 2 are indexed here.
void PlayShowTimeEffects(CEffectInstance* effects, uint8_t level, uint8_t keyStyle, bool notes3D)
{
    const int view = NoteViewOption();
    if (view != 1)
        PlayScreenEffect(effects[0], 45, false, {-90, 333, 0}, {90, 0, 0}, {50, 50, 50});
    if (keyStyle != 0)
        return;
    if (!notes3D) {
        if (view == 1) {
            PlayScreenEffect(effects[1], 39, true, {220, -500, 0}, {90, 0, 0}, {100, 210, 150});
            PlayScreenEffect(effects[2], 39, true, {-250, -500, 0}, {90, 0, -1.2f}, {100, 210, 150});
        } else {
            PlayScreenEffect(effects[1], 39, false, {-490, -400, 0}, {0, 0, 0}, {70, 70, 70});
            PlayScreenEffect(effects[2], 39, false, {-130, -400, 0}, {0, 0, 0}, {70, 70, 70});
        }
    }
    if (view == 0) {
        for (int i = 1; i <= 3; ++i)
            if (Ctl2D::CCtlProgressBar* bar = NumberedBar(i))
                bar->SetPos(0);
        HideLevelPictures();
        Hide("space");
        // Controls count from 1 and levels from 0, so level 0 shows EnergyEft1. The test also
        // keeps out kNoLevel (255), which would otherwise ask for number 256.
        if (level <= 2) {
            ShowNumbered("EnergyEft%d", level + 1, true);
            ShowNumbered("EnergyLevel%d", level + 1, true);
        }
    } else {
        Hide("space");
        Hide("light");
        StartEffect("TransShowTimeLean1");
    }
}

bool CShowTimePlay::RequestShowTime(bool checkThreshold)
{
    CDancer* me = ShowTimeDancer();
    if (m_bShowTimeSent || !me || m_nShowTimeLevel == kNoLevel)
        return false;
    // The level is tested before it indexes anything; the three levels are all there are.
    if (m_nShowTimeLevel > 2) {
        GameplayLogWarning("CShowTimePlay::RequestShowTime",
                           "show-time level " + std::to_string(m_nShowTimeLevel) + " outside 0-2: no request");
        return false;
    }
    // m_nLevel of the dancer holds the points, not a level; the level is m_nShowTimeLevel.
    if (checkThreshold && me->m_nLevel < ShowTimeThresholds()[m_nShowTimeLevel])
        return false;
    const int32_t budget = ShowTimeBudgetMs(m_nShowTimeLevel);
    const uint32_t current = ShowTimeSegment();
    // With current segment 5, a budget of 10000 and segments of 4000 ms, the walk adds segments 6,
    // 7 and 8 to reach 12000. The request then names first segment 6 and count 8 - 5 = 3. Whole
    // segments are taken, so the length may exceed the budget.
    uint32_t k = current + 1;
    // The walk ends at the dance's last segment: past it every length is 0.
    for (;;) {
        const int32_t len = ShowTimeSegmentMs(k);
        if (len <= 0) {
            // The sum relies on the length being 0 on entry, as ClearShowTimeFields leaves it.
            // Returning here keeps it 0, so a later try starts afresh.
            if (m_nShowTimeLength == 0)
                return false;
            break;
        }
        m_nShowTimeLength += len;
        if (m_nShowTimeLength >= budget)
            break;
        ++k;
    }
    CMsg msg(kMsgShowTimeRequest);
    std::vector<uint8_t>& history = ShowTimeJudgeHistory();
    WriteShowTimeRequest(msg, uint8_t(current + 1), uint8_t(k - current), m_nShowTimeLevel, history);
    StateNetSend(msg, 0);
    // `history` refers to the state's own vector, so it may be emptied only after the request has
    // been written from it.
    history.clear();
    m_bShowTimeSent = 1;
    if (CNoteTrack* track = ShowTimeTrack())
        track->BeginShowTime();
    const CGameOption* options = CGameOption::Get();
    if (!(options && options->GetFixedView()))
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->PlayCameraList2();
    SoloSound(kSoundSolo, false);
    SoloSound(kSoundSoloLoop, true);
    SoloSound(kSoundSoloStart, false);
    // Points above the level's threshold survive the show time: 1250 points at a threshold of 1000
    // leave 250. Without the threshold check the surplus can be negative.
    m_nShowTimeSurplus = me->m_nLevel - int32_t(me->GetLevelThreshold(m_nShowTimeLevel));
    OnLocalShowTimeBegun();
    return true;
}

// Only records what to animate; StepShowTimeMeters moves the bar from this start time on.
void CShowTimePlay::RestartLevelDisplay(uint8_t level, int32_t rising)
{
    m_dwLevelChangeTime = ShowTimeDisplayClock();
    m_nShownLevel = level;
    m_bLevelRising = rising;
}

void CShowTimePlay::StepReachedLevel()
{
    // No null test is needed because StepShowTimeDisplays returns early without a dancer; another
    // caller would have to do the same.
    CDancer& me = *ShowTimeDancer();
    const int32_t(&t)[3] = ShowTimeThresholds();
    const uint8_t view = uint8_t(NoteViewOption());
    const uint8_t keyStyle = ShowTimeKeyStyle();
    const bool flat = keyStyle == 0 && (view == 0 || view == 2);
    const bool lean = view == 1 && (keyStyle == 0 || m_showTimeRules.leanAnyKeyStyle);
    // All three tilted pictures are hidden each frame and the reached one is shown again further
    // down, so a lost level leaves none behind.
    if (lean)
        for (int i = 1; i <= 3; ++i) {
            ShowNumbered("X%d", i, false);
            ShowNumbered("EnergyLevel%dlean", i, false);
        }
    const int found = ReachedShowTimeLevel(me.m_nLevel, t);
    if (found < 0) {
        m_nShowTimeLevel = kNoLevel;
        // The restart sets m_nShownLevel to kNoLevel, so the falling display starts once and not
        // on every frame below the first threshold.
        if (flat && m_nShownLevel != kNoLevel)
            RestartLevelDisplay(kNoLevel, 0);
        if (lean && keyStyle == 0)
            Hide("light");
        return;
    }
    const uint8_t i = uint8_t(found);
    if (m_nShowTimeLevel != kNoLevel && i < m_nShowTimeLevel) {
        if (flat)
            RestartLevelDisplay(i, 0);
    } else if (CEffectMeter* meter = ShowTimeMeter(); flat && meter) {
        // The rise waits until the meter's shown value has climbed to the threshold, so the
        // display can lag behind m_nShowTimeLevel. kNoLevel is tested apart because no level is
        // greater than 255.
        if (t[i] <= meter->GetShownValue() && (m_nShownLevel == kNoLevel || i > m_nShownLevel)) {
            RestartLevelDisplay(i, 1);
            for (int k = 1; k <= 3; ++k)
                if (Ctl2D::CCtlProgressBar* bar = NumberedBar(k))
                    bar->SetPos(0);
            PlaySoundEffect(kSoundLevel);
        }
    }
    if (lean) {
        ShowNumbered("X%d", i + 1, true);
        ShowNumbered("EnergyLevel%dlean", i + 1, true);
        Show("light");
        // Compares with the level of the previous frame, so the sound plays once per rise. This
        // works only while m_nShowTimeLevel is assigned after it.
        if (m_nShowTimeLevel == kNoLevel || i > m_nShowTimeLevel)
            PlaySoundEffect(kSoundLevel);
    }
    m_nShowTimeLevel = i;
}

void CShowTimePlay::StepShowTimeDisplays()
{
    if (!ShowTimeDancer())
        return;
    // Once a request is out the level is frozen at the one asked for, which the drain needs for
    // its threshold. Between the request and the start only the meters step.
    if (!m_bShowTimeSent)
        StepReachedLevel();
    else if (m_dwShowTimeStart != 0)
        StepShowTimeRunning();
    StepShowTimeMeters();
}

void CShowTimePlay::StepShowTimeRunning()
{
    CDancer* me = ShowTimeDancer();
    if (!me)
        return;
    const uint32_t end = m_dwShowTimeStart + uint32_t(m_nShowTimeLength);
    // The signed difference goes negative once the end has passed. A start of 10000 with length
    // 12000 ends at 22000, so at 19000 there are 3000 ms left and the ending sound plays.
    const int32_t remaining = int32_t(end - ShowTimeDanceClock());
    if (remaining <= kEndingMs && !m_bEndingSoundDone) {
        if (CNoteTrack* track = ShowTimeTrack())
            track->ShowTimeEnding();
        PlaySoundEffect(kSoundEnding);
        m_bEndingSoundDone = 1;
    }
    if (remaining <= kEndMs && !m_bEndSoundDone) {
        PlaySoundEffect(kSoundEnd);
        m_bEndSoundDone = 1;
    }
    // The points drain linearly to the surplus; a show time of no length is over at once.
    const int32_t threshold = m_nShowTimeLevel <= 2 ? int32_t(me->GetLevelThreshold(m_nShowTimeLevel)) : 0;
    const int32_t v = DrainedShowTimePoints(m_nShowTimeSurplus, threshold, remaining, m_nShowTimeLength);
    // Whole-number division can reach the surplus slightly early: threshold 1000 over 12000 ms
    // adds 1 point with 12 ms left and 0 with 11, which ends the show time.
    if (v <= m_nShowTimeSurplus) {
        // The points must be set before EndLocalShowTime, which clears m_nShowTimeSurplus.
        me->m_nLevel = m_nShowTimeSurplus;
        EndLocalShowTime();
        return;
    }
    me->m_nLevel = v;
}

void CShowTimePlay::ClearShowTimeFields()
{
    m_dwShowTimeStart = 0;
    m_bShowTimeSent = 0;
    m_bEndingSoundDone = m_bEndSoundDone = 0;
    m_nShowTimeLength = 0;
    m_nShowTimeSurplus = 0;
    m_dwLevelChangeTime = 0;
    m_nShowTimeLevel = m_nShownLevel = kNoLevel;
    m_bLevelRising = 1;
}

void CShowTimePlay::EndLocalShowTime()
{
    const uint8_t view = uint8_t(NoteViewOption());
    // Cleared before the hooks below, so OnLocalShowTimeEnded and RecordLocalShowTimeEnd find the
    // level, length and start already reset.
    ClearShowTimeFields();
    if (view == 0 || view == 2)
        HideLevelPictures();
    Hide("space");
    if (CDancer* me = ShowTimeDancer())
        me->StopBreakEffect();
    if (CNoteTrack* track = ShowTimeTrack())
        track->EndShowTime();
    OnLocalShowTimeEnded();
    const CGameOption* options = CGameOption::Get();
    if (!(options && options->GetFixedView()))
        if (CCameraMgr* cameras = CCameraMgr::Get())
            cameras->StopCameraList2();
    RecordLocalShowTimeEnd();
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->StopEffects(1);
}

void CShowTimePlay::StepShowTimeMeters()
{
    CDancer* me = ShowTimeDancer();
    if (!me)
        return;
    const uint8_t view = uint8_t(NoteViewOption());
    const int32_t v = me->m_nLevel;
    const bool demo = ShowTimeMeterDemo();
    if (CEffectMeter* meter = ShowTimeMeter(); meter && !demo) {
        meter->Render();
        meter->SetValue(v);
    }
    const int32_t(&t)[3] = ShowTimeThresholds();
    if (view == 1 && !demo && (ShowTimeKeyStyle() == 0 || m_showTimeRules.leanAnyKeyStyle)) {
        RotateTo("CirShowTimeLean", float(LeanGaugeAngle(v, t)), 100.0f, 10000.0f, 1);
        const int picture = LeanGaugePicture(v, t);
        const std::vector<STexRect>& pictures = ShowTimeLeanPictures();
        auto* gauge = dynamic_cast<Ctl2D::CCtlStatic*>(GetCtlByName("Energylean"));
        if (gauge && size_t(picture) < pictures.size())
            gauge->SetPicture(pictures[size_t(picture)]);
    }
    if (m_dwLevelChangeTime == 0)
        return;
    const uint32_t since = ShowTimeDisplayClock() - m_dwLevelChangeTime;
    // With barOfLevel, level 2 uses bar 3 and no level uses bar 1; without it bar 1 serves all of
    // them.
    const int n = !m_showTimeRules.barOfLevel || m_nShownLevel == kNoLevel ? 1 : m_nShownLevel + 1;
    if (Ctl2D::CCtlProgressBar* bar = NumberedBar(n)) {
        // A falling display counts down from 500, so 200 ms in the bar stands at 300. A rising one
        // takes the elapsed milliseconds directly.
        if (!m_bLevelRising)
            bar->SetPos(int32_t(kLevelDisplayMs - int32_t(since)));
        else if (m_nShownLevel != kNoLevel)
            bar->SetPos(int32_t(since));
    }
    Ctl2D::CCtlProgressBar* first = NumberedBar(1);
    // The first bar's maximum times the display, even when another bar is being filled. While a
    // request is out, or if that bar is absent or has no maximum, the display does not finish.
    if (m_bShowTimeSent || !first || first->m_maximum <= 0 || since <= uint32_t(first->m_maximum))
        return;
    m_dwLevelChangeTime = 0;
    HideLevelPictures();
    Hide("space");
    if (m_nShownLevel != kNoLevel) {
        ShowNumbered("EnergyEft%d", m_nShownLevel + 1, true);
        ShowNumbered("EnergyLevel%d", m_nShownLevel + 1, true);
        Show("space");
    }
}

} // namespace gameplay
