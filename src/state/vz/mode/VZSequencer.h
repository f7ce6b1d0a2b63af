#pragma once
// The key sequencer of the second play style: it holds the sequences offered now (the
// candidates), the keys typed so far, the key layout (four or eight directions) and the reverse
// mode, reads a frame's key presses and asks the rules script whether they agree with what is
// offered. It never judges timing: it stamps when a sequence was offered and when each key came,
// and the play mode grades them. One class per kind; this base holds what every kind shares.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "state/vz/mode/VZStep.h"

class CJudgeScript;
class CVZStepIndex;
struct SInputEvent;
struct VZStepEntry;

// Told of every change of a sequencer's layout or reverse state; gets the state byte's address.
class IVZStateListener {
public:
    virtual ~IVZStateListener() = default;
    virtual void OnStateChanged(const uint8_t* state) = 0;
};

class CVZSequencer {
public:
    // Kinds, as the factory builds them.
    enum EKind {
        KIND_SYNC4 = 0,
        KIND_SYNC8 = 1,
        KIND_CRAZY4 = 2,
        KIND_CRAZY8 = 3,
        KIND_FREE = 4,
        KIND_CRAZY_AUTO = 5,
        KIND_NORMAL = 6,
        KIND_PET = 7,
        KIND_PET_HARD = 8,
    };
    // Codes of Advance: a matched step id, or one of these.
    static constexpr int32_t kAdvanceFirst = -1;
    static constexpr int32_t kAdvanceFree = -2;
    static constexpr int32_t kAdvanceFinish = -3;
    static constexpr int kMaxLength = 11;
    static constexpr int kFinishKeys = 9;   // keys of a finishing move
    static constexpr int kSpecialKeys = 11; // keys of a crazy kind's special move
    static constexpr int kReversedKeys = 3; // reversed keys of a long sequence while reverse is on
    static constexpr const char* kFourKeyDigits = "2468";
    static constexpr const char* kEightKeyDigits = "12346789";

    // The class of the kind with that seed; null for a kind outside 0..8.
    static CVZSequencer* Create(uint32_t seed, int32_t kind);

    // Slots in this order (the play mode calls them through the base).
    virtual ~CVZSequencer();
    virtual bool Generate(uint32_t seed) = 0;
    virtual int32_t GetKeyCount(int32_t stepId);
    virtual int32_t MatchInput() = 0;
    // A copy of the candidates and the input (every kind but the self-playing one).
    virtual bool CopyOut(std::vector<VZStep>& candidatesOut, VZStep& inputOut);
    virtual bool OnKeys(const std::vector<SInputEvent>& events) = 0;
    virtual bool IsEightKeys() { return false; }
    virtual void SetEightKeys(bool) {}
    virtual bool IsFreeLength(int32_t) { return false; }
    virtual bool IsFinishId(int32_t) { return false; }
    virtual bool GetDisplay(VZStep& inputOut, VZStep& firstOut) = 0;
    virtual bool StartFinish(int32_t len) = 0;
    virtual bool StartFree(int32_t len) = 0;
    virtual bool StartFirst(int32_t len) = 0;
    virtual bool StartNext(int32_t stepId, int32_t len) = 0;
    virtual bool StartFinishPet(int32_t, bool) { return false; }
    virtual bool StartFirstPet(int32_t, bool) { return false; }
    virtual bool StartNextPet(int32_t, int32_t, bool) { return false; }
    virtual void MarkPetKeys(VZStep&, uint32_t, int32_t, bool, bool) {}

    void SetMaxKeys(int32_t n);
    bool Advance(int32_t code, int32_t len);
    bool AdvancePet(int32_t code, int32_t len, bool flag);
    void SetLayoutState(uint8_t v);
    void SetReverseState(uint8_t v);
    uint8_t GetLayoutState() const { return layoutState; }
    uint8_t GetReverseState() const { return reverseState; }
    void ResetInput();
    static bool IsValidLength(int32_t n) { return n >= 1 && n <= kMaxLength; }
    bool ReverseKeys(VZStep& seq, uint32_t seed, int32_t n);
    void ResetUsedSteps(int32_t layout);

    // Listeners are owned: the sequencer deletes them.
    void AddLayoutListener(IVZStateListener* listener);
    void AddReverseListener(IVZStateListener* listener);
    void SetJudgeScript(CJudgeScript* script) { judgeScript = script; }

    int32_t GetKind() const { return kind; }
    uint32_t GetSeed() const { return seed; }
    uint32_t GetMaxKeys() const { return maxKeys; }
    const VZStep& GetInput() const { return input; }
    const std::vector<VZStep>& GetCandidates() const { return candidates; }
    CVZStepIndex* GetStepIndex() const { return stepIndex.get(); }

    // A key value from a DirectInput code (0: not a key of this style); companion keys only
    // when `companion` is set.
    static int32_t KeyValueOf(uint32_t code, bool companion);
    // A digit text read as one decimal number, modulo 2^32.
    static uint32_t DecimalValue(const std::string& digits);

protected:
    CVZSequencer(uint32_t seed, int32_t kind);
    CVZSequencer(const CVZSequencer&) = delete;
    CVZSequencer& operator=(const CVZSequencer&) = delete;

    // Steps 1..4 of a key frame: false when the frame ends the call early (`result` says what it
    // returns), true when the kind's check is to run.
    bool ReadKeyFrame(const std::vector<SInputEvent>& events, bool& result);
    bool CountsKey(int32_t value) const;
    // The rules script's comparisons of the typed keys with an expected sequence.
    bool CompareHead(const VZStep& expected) const { return Compare(expected, &CJudgeScript::CompareHead); }
    bool CompareAll(const VZStep& expected) const { return Compare(expected, &CJudgeScript::CompareAll); }
    bool Compare(const VZStep& expected, bool (CJudgeScript::*comparison)(const int32_t*, const int32_t*)) const;
    bool FirstCandidateCheck();
    bool AllCandidatesCheck();
    int32_t CandidateMatch();
    // The local clock's time, which stamps an offered sequence.
    static uint32_t LocalClock();
    void ResolveSwitches();

    // The free phase and the finishing stage of the normal and free kinds
    // (VZSequencerFreePhase.cpp). Rows are the step index's rows of the named lengths.
    using StepRows = std::vector<const std::vector<VZStepEntry*>*>;
    StepRows IndexRows(std::initializer_list<int32_t> lengths, bool eightKeyRows) const;
    // Offers the (at most three) unused steps the typed keys could still become.
    bool FreeCheck(const StepRows& rows);
    // The first unused step whose keys are exactly the typed ones, marked used; -1 when none.
    int32_t FreeMatch(const StepRows& rows);
    // The first unused step of the rows into `firstOut`; false when there is none.
    static bool FirstUnused(const StepRows& rows, VZStep& firstOut);
    // 3 - finishStage finishing moves of nine keys from the advanced finishing seed.
    void OfferFinishMoves(uint32_t& finishSeed, int32_t finishStage, bool eightKeyMoves);

    std::unique_ptr<CVZStepIndex> stepIndex;
    std::vector<VZStep> candidates;
    VZStep input;
    uint32_t maxKeys = 0;
    int32_t kind;
    uint32_t seed;
    uint8_t layoutState = 0;
    uint8_t reverseState = 0;
    std::vector<IVZStateListener*> layoutListeners;
    std::vector<IVZStateListener*> reverseListeners;
    CJudgeScript* judgeScript = nullptr;
};
