#pragma once
// The play-mode engine of the second play style for the local player: the bar clock (the game
// song's position as bar number and phase), the arrow and hit keys with their stamps, the key
// sequencer and the head-up display, the rules script's grade of every hit, the level ladder
// with its chances and finishing moves, and the judgement report to the server. The base class
// is the normal mode's behaviour; each mode class overrides single operations.
//
// A hit is judged at its own stamp: the frame's key events are played one by one, in stamp
// order, at the song position of their stamp, and then the frame time itself (VZModeUpdate.cpp).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "state/vz/mode/VZModeEvents.h"
#include "state/vz/mode/VZStep.h"

class CJudgeScript;
class CVZHud;
class CVZSequencer;
namespace plat::clock {
class ITimeSource;
}

class CVZMode {
public:
    using ArrowQueue = std::multimap<uint32_t, uint8_t>; // key stamp -> scan code
    static constexpr int kSeats = 6;
    static constexpr int kLevels = 13;
    static constexpr uint16_t kJudgeReportId = 4080;
    static constexpr uint16_t kEmptyReportId = 4086;

    CVZMode();
    virtual ~CVZMode();
    CVZMode(const CVZMode&) = delete;
    CVZMode& operator=(const CVZMode&) = delete;

    // The operation table, in order.
    virtual CVZSequencer* Init(uint8_t mode, int32_t seed);
    virtual bool IsEnabled() { return true; }
    virtual void Reserved2(int32_t) {}
    virtual void Reserved3() {}
    // False (logged) for a song the list lacks or whose tempo or offset cannot give bars; the
    // state decides what follows. A music file that will not open plays on the local clock.
    virtual bool LoadSong(int32_t songId);
    virtual void Update();
    virtual void Reserved6() {}
    virtual void ReadInput();
    virtual void SetPauseBars(int32_t n) { pauseBars = n; }
    virtual int32_t GetPauseBars() { return pauseBars; }
    virtual float BarLengthFromTempo(float tempo) { return 240000.0f / tempo; }
    virtual int32_t ComputeBar(uint32_t time, uint32_t position, float tempo, uint32_t start, float offset);
    virtual float ComputeBarPhase(uint32_t time, uint32_t rawPosition, float tempo, uint32_t start, float offset);
    virtual void UpdateChance(int32_t& result);
    virtual void UpdateJudgeScript(float phase, int32_t flag);
    virtual void ApplyPendingPause(bool* a, bool* b);
    virtual void OnJudgeDone(int32_t) {}
    virtual void Judge(int32_t);
    virtual void OnIntroBar(ArrowQueue& queue);
    virtual void OnStartBar(ArrowQueue& queue) { queue.clear(); }
    virtual void OnAfterEnd(ArrowQueue& queue);
    virtual void OnLastPlayBar(ArrowQueue&) {}
    virtual void OnAfterLastBar() {}
    virtual void OnPlayBar(ArrowQueue& queue);
    virtual bool CheckFinishMove(int32_t result);
    virtual void LevelUp(int32_t result);
    virtual void OnFailed(int32_t& result, int32_t& seatValue, bool finishDone);
    virtual int32_t FallBackLevel();
    virtual int32_t GetFallBackResult();
    virtual void SetChanceActive(bool on) { chanceActive = on; }
    virtual void Reserved31() {}
    virtual bool IsPlayingSeat();
    virtual bool CanTakeInput();
    virtual void UpdateDisplay(float phase);
    virtual void UpdateCountIn(int32_t startBar, int32_t currentBar, int32_t endBar, uint32_t time);

    // Accessors of the state and the replay state.
    int32_t GetCurrentBar() const { return currentBar; }
    int32_t GetNearestBar() const { return nearestBar; }
    float GetPhase() const { return phase; }
    float GetBarLength() const { return barLength; }

    // Event lists; the lists own their listeners.
    void AddListener(int list, IVZModeListener* listener);
    const VZListenerList& GetListeners(int list) const { return lists[static_cast<size_t>(list)]; }

    // Where `timeGetTime` is read (the key stamps' clock); the steady clock unless a test sets one.
    void SetTimeSource(const plat::clock::ITimeSource* source) { timeSource = source; }
    uint32_t TimeNow() const;

    // Inspection (tests, the state, the replay state).
    int32_t GetLevel() const { return *level; }
    void SetLevel(int32_t v) { *level = v; }
    bool IsChanceActive() const { return chanceActive; }
    bool GetChanceKind() const { return chanceKind; }
    int32_t GetChanceGauge() const { return chanceGauge; }
    void SetChanceGauge(int32_t v) { chanceGauge = v; }
    bool IsFinishReady() const { return finishReady; }
    bool IsArmed() const { return armed; }
    bool IsJudged() const { return judged; }
    bool IsDisplayFed() const { return displayFed; }
    int32_t GetPendingPause() const { return pendingPause; }
    int32_t GetLevelResult(int l) const { return levelResults[static_cast<size_t>(l)]; }
    void SetLevelResult(int l, int32_t v) { levelResults[static_cast<size_t>(l)] = v; }
    uint8_t GetPerfectStreak() const { return perfectStreak; }
    int32_t GetLastGrade() const { return lastGrade; }
    int32_t GetStartBar() const { return startBar; }
    int32_t GetEndBar() const { return endBar; }
    float GetOffset() const { return offset; }
    uint32_t GetSmoothedPosition() const { return smoothedPosition; }
    float GetTempo() const { return tempo; }
    // The crazy finale's bar is the next judged one (the fourth crazy flag).
    bool IsFinaleNext() const { return crazyFlags[3]; }
    uint32_t GetMusicStart() const { return musicStart; }
    bool IsMusicOpen() const { return musicOpen; }
    float GetGaugeTarget() const { return gaugeTarget; }
    CVZSequencer* GetSequencer() const { return sequencer.get(); }
    CVZHud* GetHud() const { return hud.get(); }
    CJudgeScript* GetJudgeScript() const { return judgeScript.get(); }
    // The histories in the replay file's records (the recorder's SaveToFile takes them).
    const std::vector<std::vector<SReplayStepRecord>>& GetSequenceHistory() const { return sequenceHistory; }
    const std::vector<SReplayStepRecord>& GetInputHistory() const { return inputHistory; }
    // A replay hands the recorded histories back to the engine that plays them.
    void SetHistories(std::vector<std::vector<SReplayStepRecord>> lists, std::vector<SReplayStepRecord> single)
    {
        sequenceHistory = std::move(lists);
        inputHistory = std::move(single);
    }
    // The eased gauge the display shows now.
    float EasedGauge();
    // What a replay restores as recorded: the display byte, the round's flags and the crazy
    // countdown's three stage flags, the sequence lists it applies as the music reaches them
    // (the histories), and the two play starts.
    void SetDisplayFed(bool on) { displayFed = on; }
    void SetFinishReady(bool on) { finishReady = on; }
    void SetStageFlag(int i, bool on)
    {
        if (i >= 0 && i < 3)
            crazyFlags[i] = on;
    }
    bool GetStageFlag(int i) const { return i >= 0 && i < 4 && crazyFlags[i]; }
    std::vector<std::vector<SReplayStepRecord>>& ReplaySequenceLists() { return sequenceHistory; }
    std::vector<SReplayStepRecord>& ReplaySingleList() { return inputHistory; }
    std::vector<VZStep>& ShownSequences() { return currentCandidates; }
    VZStep& ShownInput() { return currentInput; }
    void SetPlayStarts(uint32_t first, uint32_t second)
    {
        playStart = first;
        secondPlayStart = second;
    }
    uint32_t GetPlayStart() const { return playStart; }

    bool watchOnly = false;
    float replayGauge = 0;           // shown in watch-only mode
    bool judgingDisabled = false;    // the state's per-frame step sets it
    uint32_t secondPlayStart = 0;    // written by the replay state

protected:
    // What one step of the frame plays: a key event (hit or arrow) or the frame time itself.
    struct SStep {
        uint32_t time = 0;     // stamp, or the frame time
        uint32_t position = 0; // song position (ms) of that moment
        bool hit = false;
        bool hasArrow = false;
        uint8_t arrowCode = 0;
    };
    // Steps 5..16, 18 and 19 of the frame for one moment (VZModeUpdate.cpp); the free mode has
    // its own.
    virtual void RunStep(const SStep& step);
    // The clock part of a step: position, bars, phase, the script's phase; whether a bar began
    // and whether the middle of the bar passed.
    struct SClockTick {
        bool newBar = false;
        bool middlePassed = false;
    };
    SClockTick TickClock(const SStep& step);
    // Arms the hit key once the middle of a bar passed (playing seat, no pause, a play bar; the
    // family mode arms past the end bar too).
    void Arm(bool middlePassed, bool testEndBar = true);
    // The step of the free mode and the group modes: pause bars count down at every bar start,
    // arming clears the class's own judged flag, and a hit judges (`Judge`) once a bar, not on
    // the bar judged last, without pause, armed and after the start bar.
    void RunFreeStep(const SStep& step, bool& classJudged, int32_t lastJudgedBar, bool armTestsEndBar);
    // What a bar start does in that step: a pause bar passes (its keys thrown away). The crazy
    // modes hang their finale countdown on it.
    virtual void OnFreeBarStart();
    // The end of every step: the last grade, the histories.
    void FinishStep();
    // The bar dispatch of a step.
    void DispatchBar();
    void RecordHistories();
    void ScriptTestPlay(uint32_t now);
    float PhaseAt(uint32_t position) const;
    // Sends 4080 with the values captured before a judgement.
    struct SJudgeCapture {
        uint8_t chanceKind = 0, finishReady = 0, chanceActive = 0, gauge = 0;
        int32_t level = 0;
        bool early = false;
    };
    void SendJudgeReport(const SJudgeCapture& before, int32_t shownResult, int32_t seatValue, int32_t grade,
                         int32_t levelField);
    // The report's key-layout and reverse bytes (offsets 20 and 21); the group modes give their own.
    virtual uint8_t ReportLayoutByte() const;
    virtual uint8_t ReportReverseByte(const SJudgeCapture& before) const;
    // The seat value of a report: the result, or its absolute value modulo 3 after a finishing move.
    static int16_t ReportSeatValue(const SJudgeCapture& before, int32_t result);
    // The timing value of a report: the grade's, negative when the hit came before the downbeat.
    static float ReportTiming(const SJudgeCapture& before, int32_t grade);
    SJudgeCapture Capture() const;
    // The bar's match and grade as the ladder modes take them: the sequencer's matched step (or
    // -1), its key count looked up, and the script's grade, a miss when the index is invalid.
    struct SBarMatch {
        int32_t result = -1;
        int32_t grade = 4;
    };
    SBarMatch MatchBar();
    // Calls the listeners of a list. The state binds them; until it has, the first event of
    // each list is logged (once per mode) and goes nowhere.
    void Fire(int list, const void* a, const void* b = nullptr, const void* c = nullptr);
    // The judged event (list 0, or the companion mode's pet round list 13).
    void FireJudged(int32_t grade, int list = VZEV_JUDGED);
    void FireLevelChanged(float gauge);
    uint8_t LocalSeat() const;
    // The sequencer's finishing stage (normal and free kinds); -1 for the others.
    int32_t& FinishStage();
    static void PlayEffect(int effect);
    static uint32_t LocalClock();

    std::unique_ptr<CJudgeScript> judgeScript;
    bool crazyFlags[4] = {};
    float tempo = 0;
    std::vector<std::vector<SReplayStepRecord>> sequenceHistory;
    std::vector<SReplayStepRecord> inputHistory;
    std::vector<VZStep> currentCandidates;
    std::vector<VZStep> lastCandidates;
    VZStep currentInput;
    VZStep lastInput;
    std::unique_ptr<CVZSequencer> sequencer;
    std::unique_ptr<CVZHud> hud;
    bool displayFed = false;
    bool finishReady = false;
    bool chanceActive = false;
    int32_t chanceGauge = 0;
    int32_t* level;
    uint32_t musicStart = 0;
    uint32_t smoothedPosition = 0, lastSmoothed = 0, lastRaw = 0, elapsedAtLastRaw = 0;
    int32_t lastGrade = 4;
    bool armed = false;
    bool judged = false;
    float prevShiftedPhase = 0, prevPhase = 0;
    int32_t pauseBars = 0;
    float offset = 0;
    std::array<int32_t, kSeats> levels{};
    int32_t onlookerLevel = 0; // the level pointer's entry for a seat outside 0..5
    int32_t currentBar = 0, nearestBar = 0;
    int32_t endBar = 0, startBar = 0;
    float barLength = 0, beatLength = 0, sixteenthLength = 0;
    ArrowQueue arrowQueue;
    std::set<uint32_t> hitQueue;
    uint8_t freeCounter = 0;
    float presetPoint2 = 0.2f;
    int32_t sequenceDisplayEnabled = 1;
    uint32_t playStart = 0;
    int32_t pendingPause = 0;
    bool finishFailed = false;
    std::array<int16_t, kSeats> seatResults{};
    int32_t chanceStartResult = 0;
    std::array<int32_t, kLevels> levelResults{};
    bool chanceKind = false;
    float gaugeStart = 0, gaugeTarget = 0;
    uint32_t gaugeChangeTime = 0;
    uint8_t perfectStreak = 0;
    uint8_t countInSounds = 0;
    float phase = 0, levelDisplayValue = 0, phaseStep = 0;
    std::array<VZListenerList, VZEV_LIST_COUNT> lists;
    uint32_t unboundLogged = 0; // lists whose first event found no listener, by bit

    // Frame state of the stamp-exact stepping.
    uint32_t frameNow = 0;
    uint32_t lastStepPosition = 0;
    bool musicOpen = false;
    const plat::clock::ITimeSource* timeSource = nullptr;
};

// The class of a mode byte: 0 and every value above 9 the normal mode, 1 the free mode, 2, 3
// and 4 the synchronised mode, 5 and 6 the crazy mode, 7 and 8 the companion (pet) mode, 9 the
// family mode.
CVZMode* CreateVZMode(uint8_t modeByte);
