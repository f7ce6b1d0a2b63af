/*
 * Keeps the typed keys and the offered sequences and compares them through the rules script. A key
 * handler such as the free kind's runs ReadKeyFrame to fill the input, then a check that flags the
 * candidates still fitting or wipes the input when none does. CandidateMatch turns the typed keys
 * into a step id, and Advance or AdvancePet settles pending switches before the kind's own Start
 * method runs.
 */
#include "state/vz/mode/VZSequencer.h"

#include "note/script/JudgeScript.h"
#include "platform/clock/LocalTime.h"
#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/VZSequencerFree.h"
#include "state/vz/mode/VZSequencerKinds.h"
#include "state/vz/mode/VZSequencerNormal.h"
#include "state/vz/mode/VZStepIndex.h"
#include "system/InstanceMgr.h"
#include "system/input/InputEvent.h"

namespace {
// Deletes owned listeners last first, as the event lists of this style do.
void DeleteListeners(std::vector<IVZStateListener*>& list)
{
    while (!list.empty()) {
        delete list.back();
        list.pop_back();
    }
    list.shrink_to_fit();
}

void Notify(const std::vector<IVZStateListener*>& list, const uint8_t* state)
{
    for (IVZStateListener* l : list)
        l->OnStateChanged(state);
}

struct SKeyCode {
    uint32_t keypad, navigation; // navigation 0: the companion keys, which have one code
    int32_t value;
};
// Both key blocks give the same value; W, A, S, D are the companion keys.
constexpr SKeyCode kKeyCodes[] = {
    {0x4F, 0xCF, 1}, {0x50, 0xD0, 2}, {0x51, 0xD1, 3}, {0x4B, 0xCB, 4}, {0x4D, 0xCD, 6},
    {0x47, 0xC7, 7}, {0x48, 0xC8, 8}, {0x49, 0xC9, 9}, {0x1F, 0, 12},   {0x1E, 0, 14},
    {0x20, 0, 16},   {0x11, 0, 18},
};
} // namespace

CVZSequencer* CVZSequencer::Create(uint32_t seed, int32_t kind)
{
    switch (kind) {
    case KIND_SYNC4: return new CVZSequencerSync4(seed);
    case KIND_SYNC8: return new CVZSequencerSync8(seed);
    case KIND_CRAZY4: return new CVZSequencerCrazy4(seed);
    case KIND_CRAZY8: return new CVZSequencerCrazy8(seed);
    case KIND_FREE: return new CVZSequencerFree(seed);
    case KIND_CRAZY_AUTO: return new CVZSequencerCrazyAuto(seed);
    case KIND_NORMAL: return new CVZSequencerNormal(seed);
    case KIND_PET: return new CVZSequencerPet(seed);
    case KIND_PET_HARD: return new CVZSequencerPetHard(seed);
    default: return nullptr;
    }
}

CVZSequencer::CVZSequencer(uint32_t seedValue, int32_t kindValue) : kind(kindValue), seed(seedValue)
{
    input.Clear();
}

CVZSequencer::~CVZSequencer()
{
    stepIndex.reset();
    DeleteListeners(reverseListeners);
    DeleteListeners(layoutListeners);
}

int32_t CVZSequencer::GetKeyCount(int32_t stepId)
{
    const VZStepEntry* e = stepIndex ? stepIndex->Find(stepId) : nullptr;
    return e ? e->info.keyCount : 0;
}

// A length outside 1 to 11 leaves the old limit standing. Until a first valid call the limit is 0,
// and ReadKeyFrame then takes every frame as a full sequence.
void CVZSequencer::SetMaxKeys(int32_t n)
{
    if (IsValidLength(n))
        maxKeys = static_cast<uint32_t>(n);
}

// Odd states are switches still waiting: 1 becomes 2 and 3 becomes 0, while 0 and 2 stay and
// notify nobody. In the normal and free kinds layout 1 still refuses the odd digits and 3 still
// takes them, so a waiting switch changes the key set only once it is resolved here.
void CVZSequencer::ResolveSwitches()
{
    if (layoutState == 1 || layoutState == 3) {
        layoutState = layoutState == 1 ? 2 : 0;
        Notify(layoutListeners, &layoutState);
    }
    if (reverseState == 1 || reverseState == 3) {
        reverseState = reverseState == 1 ? 2 : 0;
        Notify(reverseListeners, &reverseState);
    }
}

// Switches are settled first so that the Start methods see the final layout and reverse state. A
// code other than the three constants goes to StartNext as a matched step id.
bool CVZSequencer::Advance(int32_t code, int32_t len)
{
    ResolveSwitches();
    switch (code) {
    case kAdvanceFinish: return StartFinish(len);
    case kAdvanceFree: return StartFree(len);
    case kAdvanceFirst: return StartFirst(len);
    default: return StartNext(code, len);
    }
}

bool CVZSequencer::AdvancePet(int32_t code, int32_t len, bool flag)
{
    ResolveSwitches();
    switch (code) {
    case kAdvanceFinish: return StartFinishPet(len, flag);
    case kAdvanceFirst: return StartFirstPet(len, flag);
    default: return StartNextPet(code, len, flag);
    }
}

void CVZSequencer::SetLayoutState(uint8_t v)
{
    layoutState = v;
    Notify(layoutListeners, &layoutState);
}

void CVZSequencer::SetReverseState(uint8_t v)
{
    reverseState = v;
    Notify(reverseListeners, &reverseState);
}

// Keys and times past the count keep their old values, so readers must go by count.
void CVZSequencer::ResetInput()
{
    input.count = 0;
    input.matched = 0;
}

// Marks n further keys as reversed at places drawn from the seed. A sequence shorter than n is
// refused with its mask untouched.
bool CVZSequencer::ReverseKeys(VZStep& seq, uint32_t seedValue, int32_t n)
{
    if (static_cast<int64_t>(seq.count) < n || seq.count > VZStep::kMaxKeys)
        return false;
    // A record that already has reversed keys may have fewer open positions than n: those are
    // marked and the draws end (the draws are the same whenever n positions are open).
    const int32_t open = static_cast<int32_t>(seq.count) - __builtin_popcount(seq.reverseMask & ((1u << seq.count) - 1u));
    // A position that is already marked is drawn again, so want must not exceed the open positions
    // or the loop would never end. With 9 keys, 8 of them marked, and n at 3, open is 1 and one
    // key is marked.
    const int32_t want = n < open ? n : open;
    CMTRandom r;
    r.Seed(seedValue);
    for (int32_t marked = 0; marked < want;) {
        const uint32_t bit = 1u << r.NextBelow(seq.count);
        if (seq.reverseMask & bit)
            continue;
        seq.reverseMask |= bit;
        ++marked;
    }
    return true;
}

void CVZSequencer::ResetUsedSteps(int32_t layout)
{
    if (stepIndex)
        stepIndex->ResetUsed(layout);
}

void CVZSequencer::AddLayoutListener(IVZStateListener* listener)
{
    if (listener)
        layoutListeners.push_back(listener);
}

void CVZSequencer::AddReverseListener(IVZStateListener* listener)
{
    if (listener)
        reverseListeners.push_back(listener);
}

int32_t CVZSequencer::KeyValueOf(uint32_t code, bool companion)
{
    for (const SKeyCode& k : kKeyCodes) {
        if (k.navigation == 0 && !companion)
            continue;
        if (code == k.keypad || (k.navigation && code == k.navigation))
            return k.value;
    }
    return 0;
}

uint32_t CVZSequencer::DecimalValue(const std::string& digits)
{
    uint32_t v = 0;
    for (char c : digits)
        v = v * 10u + static_cast<uint32_t>(static_cast<uint8_t>(c) - '0');
    return v;
}

// The odd digits 1, 3, 7 and 9 belong to eight-key play. For the normal kind key 7 counts in
// layout state 2 or 3 but not in 0 or 1; companion values are even and pass as not odd.
bool CVZSequencer::CountsKey(int32_t value) const
{
    const bool odd = value < 10 && (value & 1);
    switch (kind) {
    case KIND_NORMAL:
    case KIND_FREE: return !odd || layoutState >= 2;
    case KIND_SYNC4:
    case KIND_CRAZY4: return !odd;
    case KIND_SYNC8:
    case KIND_CRAZY8:
    case KIND_PET:
    case KIND_PET_HARD: return true;
    default: return false;
    }
}

bool CVZSequencer::ReadKeyFrame(const std::vector<SInputEvent>& events, bool& result)
{
    if (input.count >= maxKeys) {
        result = true; // the sequence is full; nothing is read
        return false;
    }
    if (events.empty()) {
        result = false;
        return false;
    }
    const bool listKind = kind != KIND_NORMAL && kind != KIND_FREE;
    const bool companion = kind == KIND_PET || kind == KIND_PET_HARD;
    for (const SInputEvent& ev : events) {
        const int32_t value = KeyValueOf(ev.nParam, companion);
        if (!value)
            continue; // not a key of this style: skipped, the input stays
        if (input.count >= VZStep::kMaxKeys)
            break;
        // Stored before it is known to count: an uncounted key leaves count alone, so the next key
        // overwrites it.
        input.keys[input.count] = value;
        if (CountsKey(value)) {
            input.times[input.count] = ev.nTime;
            ++input.count;
        }
        // Normal and free stop at the keys the sequence takes; the list kinds once the count
        // passes the longest sequence (one frame may carry them past maxKeys).
        if (listKind ? input.count > static_cast<uint32_t>(kMaxLength) : input.count >= maxKeys)
            break;
    }
    result = false;
    // Keys from earlier frames are enough: a frame that adds none still has the check run again
    // when count is above 0.
    return input.count > 0;
}

bool CVZSequencer::Compare(const VZStep& expected, bool (CJudgeScript::*comparison)(const int32_t*, const int32_t*)) const
{
    if (!judgeScript)
        return false;
    // The typed record is the script's input, the offered one its step.
    int32_t typed[CJudgeScript::kSequenceWords], step[CJudgeScript::kSequenceWords];
    input.ToWords(typed);
    expected.ToWords(step);
    return (judgeScript->*comparison)(typed, step);
}

bool CVZSequencer::CopyOut(std::vector<VZStep>& candidatesOut, VZStep& inputOut)
{
    candidatesOut = candidates;
    inputOut = input;
    return true;
}

// A failed comparison drops all typed keys, so the sequence must be typed from its start again;
// with no candidates the input is left as it is.
bool CVZSequencer::FirstCandidateCheck()
{
    if (candidates.empty())
        return false;
    if (CompareHead(candidates[0])) {
        candidates[0].matched = 1;
        return true;
    }
    candidates[0].matched = 0;
    ResetInput();
    return false;
}

// Each candidate is flagged afresh on every call. One that fails is only marked 0, and the typed
// keys survive as long as another passes.
bool CVZSequencer::AllCandidatesCheck()
{
    if (candidates.empty())
        return false;
    bool any = false;
    for (VZStep& c : candidates) {
        c.matched = input.count > 0 && CompareHead(c) ? 1 : 0;
        any = any || c.matched;
    }
    if (!any)
        ResetInput();
    return any;
}

// The first passing candidate in offer order wins. The -1 for no match equals kAdvanceFirst, so a
// caller must test it before handing the id to Advance.
int32_t CVZSequencer::CandidateMatch()
{
    for (const VZStep& c : candidates)
        if (CompareAll(c))
            return c.stepId;
    return -1;
}

uint32_t CVZSequencer::LocalClock()
{
    const CInstanceMgr* instance = CInstanceMgr::Get();
    const ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}
