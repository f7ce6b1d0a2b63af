// The play mode's frame: the bar clock, the stamp-exact steps of the frame's key events, the
// bar dispatch, the histories, the display feed and the count-in.
//
// The frame's smoothed song position belongs to the frame time. Each key event is played at the
// position of its stamp (the frame's position less the time since the stamp, never below the
// step before), alone and in stamp order; then the frame time itself. So a hit is graded where
// it was pressed, two hits in a frame are both judged, arrows typed before a hit count, and bar
// starts, arming, the script's phase and its miss zone follow as if frames came every event.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/chat/ChatSysMgr.h"
#include "note/engine/NoteTrack.h"
#include "note/script/JudgeScript.h"
#include "sound/SoundMgr.h"
#include "state/vz/mode/VZHud.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZSequencer.h"

namespace {

bool SameStep(const VZStep& a, const VZStep& b)
{
    return a.count == b.count && std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 &&
           std::memcmp(a.times, b.times, sizeof a.times) == 0 && a.spare == b.spare &&
           a.reverseMask == b.reverseMask && a.matched == b.matched && a.hardPetMask == b.hardPetMask &&
           a.petMask == b.petMask;
}

bool SameSteps(const std::vector<VZStep>& a, const std::vector<VZStep>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameStep);
}

} // namespace

void CVZMode::Update()
{
    if (musicStart == 0)
        return;
    const uint32_t now = TimeNow();
    frameNow = now;
    ScriptTestPlay(now);
    if (!watchOnly)
        ReadInput();
    // Music that did not open plays on the local clock.
    const CSoundMgr* sound = CSoundMgr::Get();
    const uint32_t raw = musicOpen && sound ? sound->GetGameMusicPosition() : now - musicStart;
    const float framePhase = ComputeBarPhase(now, raw, tempo, musicStart, offset);
    const uint32_t framePosition = smoothedPosition;
    if (watchOnly) {
        // A replay shows the display while the song plays; past the end its frames run on, so
        // that the song-over event comes.
        currentBar = ComputeBar(now, framePosition, tempo, musicStart, offset);
        nearestBar = ComputeBar(now, framePosition, tempo, musicStart, offset + 0.5f);
        // The recorded moves start by the bar's phase: it follows the song here too.
        phase = framePhase;
        if (currentBar <= endBar) {
            UpdateDisplay(framePhase);
            return;
        }
    }
    // The frame's key events in stamp order (arrows before a hit of the same stamp).
    std::vector<SStep> steps;
    for (const auto& [time, code] : arrowQueue) {
        SStep s;
        s.time = time;
        s.hasArrow = true;
        s.arrowCode = code;
        steps.push_back(s);
    }
    for (uint32_t time : hitQueue) {
        SStep s;
        s.time = time;
        s.hit = true;
        steps.push_back(s);
    }
    std::stable_sort(steps.begin(), steps.end(), [](const SStep& a, const SStep& b) {
        return static_cast<int32_t>(a.time - b.time) < 0;
    });
    arrowQueue.clear();
    hitQueue.clear();
    for (SStep& s : steps) {
        const uint32_t age = static_cast<int32_t>(now - s.time) > 0 ? now - s.time : 0;
        const int64_t at = static_cast<int64_t>(framePosition) - age;
        s.position = static_cast<uint32_t>(std::max<int64_t>(at, lastStepPosition));
        s.time = now - age;
        RunStep(s);
    }
    SStep frame;
    frame.time = now;
    frame.position = std::max(framePosition, lastStepPosition);
    RunStep(frame);
    if (LocalSeat() < kSeats && currentBar <= endBar && (playStart || secondPlayStart))
        UpdateDisplay(phase);
}

CVZMode::SClockTick CVZMode::TickClock(const SStep& step)
{
    lastStepPosition = step.position;
    if (step.hasArrow)
        arrowQueue.emplace(step.time, step.arrowCode);
    if (pauseBars > 0)
        arrowQueue.clear();
    currentBar = ComputeBar(step.time, step.position, tempo, musicStart, offset);
    nearestBar = ComputeBar(step.time, step.position, tempo, musicStart, offset + 0.5f);
    const float stored = phase;
    prevPhase = stored;
    phase = PhaseAt(step.position);
    phaseStep = phase - stored + (phase < stored ? 1.0f : 0.0f);
    UpdateJudgeScript(phase, 1);
    const float shifted = std::fmod(phase + 0.5f, 1.0f);
    SClockTick tick;
    tick.newBar = phase < stored;
    tick.middlePassed = shifted < prevShiftedPhase;
    prevShiftedPhase = shifted;
    return tick;
}

void CVZMode::Arm(bool middlePassed, bool testEndBar)
{
    if (!middlePassed)
        return;
    armed = pauseBars == 0 && LocalSeat() < kSeats && (!testEndBar || currentBar <= endBar);
    if (armed)
        judged = false;
}

void CVZMode::RunStep(const SStep& step)
{
    const SClockTick tick = TickClock(step);
    if (tick.newBar && pendingPause == 0 && pauseBars > 0) {
        arrowQueue.clear();
        --pauseBars;
    }
    Arm(tick.middlePassed);
    ApplyPendingPause(nullptr, nullptr);
    if (armed && IsPlayingSeat() && step.hit && currentBar <= endBar && nearestBar > startBar && pauseBars == 0) {
        if (judgeScript->IsMiss())
            arrowQueue.clear();
        Judge(0);
    }
    DispatchBar();
    FinishStep();
}

void CVZMode::RunFreeStep(const SStep& step, bool& classJudged, int32_t lastJudgedBar, bool armTestsEndBar)
{
    const SClockTick tick = TickClock(step);
    if (tick.newBar)
        OnFreeBarStart();
    if (tick.middlePassed) {
        Arm(true, armTestsEndBar);
        if (armed)
            classJudged = false;
    }
    if (!classJudged && step.hit && lastJudgedBar != nearestBar && pauseBars == 0 && armed && currentBar > startBar)
        Judge(0);
    if (currentBar < startBar) {
        armed = false;
    } else if (currentBar == startBar) {
        OnStartBar(arrowQueue);
        armed = false;
    } else {
        DispatchBar();
    }
    FinishStep();
}

void CVZMode::OnFreeBarStart()
{
    if (pauseBars > 0) {
        arrowQueue.clear();
        --pauseBars;
    }
}

void CVZMode::FinishStep()
{
    lastGrade = judgeScript->GetCurrPanjung();
    RecordHistories();
}

void CVZMode::DispatchBar()
{
    if (currentBar < startBar)
        OnIntroBar(arrowQueue);
    else if (currentBar == startBar)
        OnStartBar(arrowQueue);
    else if (currentBar > endBar + 3)
        OnAfterEnd(arrowQueue);
    else if (currentBar == endBar)
        OnLastPlayBar(arrowQueue);
    else if (currentBar == endBar + 1)
        OnAfterLastBar();
    else if (currentBar < endBar)
        OnPlayBar(arrowQueue);
}

void CVZMode::RecordHistories()
{
    if (!SameSteps(currentCandidates, lastCandidates)) {
        lastCandidates = currentCandidates;
        std::vector<SReplayStepRecord> entry;
        for (const VZStep& s : currentCandidates)
            entry.push_back(SVZSequenceSummary::From(s, lastStepPosition).ToRecord());
        sequenceHistory.push_back(std::move(entry));
    }
    if (!SameStep(currentInput, lastInput)) {
        lastInput = currentInput;
        inputHistory.push_back(SVZSequenceSummary::From(currentInput, lastStepPosition).ToRecord());
    }
}

void CVZMode::UpdateJudgeScript(float p, int32_t) { judgeScript->UpdatePanjung(p); }

void CVZMode::ScriptTestPlay(uint32_t now)
{
    // The rules script plays by itself only on a developer's client: the debug flag that "vomba"
    // toggles there (and nowhere else) is the switch.
    const CChatSysMgr* chat = CChatSysMgr::Get();
    if (!chat || !chat->GetDebugFlag() || !sequencer)
        return;
    if (!(currentBar > startBar && currentBar < endBar) || !CanTakeInput() || pauseBars != 0)
        return;
    VZStep typedKeys, first;
    typedKeys.Clear();
    first.Clear();
    sequencer->GetDisplay(typedKeys, first);
    int32_t firstWords[CJudgeScript::kSequenceWords], typedWords[CJudgeScript::kSequenceWords];
    first.ToWords(firstWords);
    typedKeys.ToWords(typedWords);
    const bool result = judgeScript->SetTestMode0(now, phase, barLength, finishReady ? 1 : 0, firstWords, typedWords);
    if (!CanTakeInput() || pauseBars != 0)
        return;
    judgeScript->SetTestMode1(phase, prevPhase, phaseStep * 1.5f, static_cast<uint32_t>(currentBar),
                              static_cast<uint32_t>(nearestBar), 1, 1, result ? 1 : 0);
}

float CVZMode::EasedGauge()
{
    // 170 ms from the display's start value to the target; then the target is the start.
    float t = static_cast<float>(LocalClock() - gaugeChangeTime) / 170.0f;
    if (t > 1) {
        gaugeStart = gaugeTarget;
        t = 1;
    }
    const float s = std::sin(1.5707964f * (1 - t) * (1 - t));
    return gaugeStart + (1 - s * s) * (gaugeTarget - gaugeStart);
}

void CVZMode::UpdateDisplay(float p)
{
    CNoteTrack::SetOrtho2D();
    UpdateCountIn(startBar, currentBar, endBar, frameNow);
    if (!hud)
        return;
    const uint8_t layout = sequencer ? sequencer->GetLayoutState() : 0;
    const uint8_t reverse = sequencer ? sequencer->GetReverseState() : 0;
    if (watchOnly) {
        if (displayFed) {
            hud->SetRows(currentCandidates, currentInput);
            hud->DrawRows(p, currentCandidates.empty() ? 3 : static_cast<int>(currentCandidates.size()), finishReady);
        }
        hud->DrawKeyModeIcon(layout);
        hud->DrawChanceIcon(reverse);
        hud->DrawLevelPanel(chanceActive, *level, replayGauge, finishReady, 1.0f);
        hud->DrawJudgeBar(p);
    } else {
        displayFed = false;
        if (IsPlayingSeat()) {
            if (sequenceDisplayEnabled && pauseBars == 0 && sequencer) {
                sequencer->CopyOut(currentCandidates, currentInput);
                hud->SetRows(currentCandidates, currentInput);
                hud->DrawRows(p, currentCandidates.empty() ? 3 : static_cast<int>(currentCandidates.size()),
                              finishReady);
                displayFed = true;
            }
            hud->DrawKeyModeIcon(layout);
            hud->DrawChanceIcon(reverse);
            hud->DrawLevelPanel(chanceActive, *level, EasedGauge(), finishReady, 1.0f);
            hud->DrawJudgeBar(p);
        }
    }
    hud->EndDraw();
}

void CVZMode::UpdateCountIn(int32_t start, int32_t current, int32_t, uint32_t)
{
    if (!hud)
        return;
    if (current < start) {
        hud->DrawReady();
    } else if (current == start) {
        hud->DrawStart();
        if (countInSounds == 0) {
            countInSounds = 1;
            if (CSoundMgr* sound = CSoundMgr::Get())
                sound->PlayEffect(224, 1, false);
        }
    } else if (current == start + 1) {
        hud->DrawCountdown(phase);
        if (countInSounds == 1) {
            countInSounds = 2;
            PlayEffect(225);
        }
    }
}
