/*
 * Turns a seed into per-length lists of step ids and lists of moves, then hands them out one at a
 * time. Generate must succeed before a Start call can offer anything; it fills ids, the move lists
 * and cursors, where slot 0 counts finishing moves and slots 1..11 count the lengths. A Start call
 * replaces candidates with one copied step, its keys possibly reversed or marked, and moves the
 * cursor on. MatchInput, OnKeys and GetDisplay then work on that single candidate.
 */
#include "state/vz/mode/VZSequencerList.h"

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/PrimeWalk.h"
#include "state/vz/mode/VZLog.h"
#include "state/vz/mode/VZStepIndex.h"
#include "system/base/RuntimeRand.h"

namespace {
// Slots 0..11, so a length is its own index; ids[0] stays empty.
constexpr int kLists = 12;

// `count` moves of `keys` keys drawn from `r`, each with its id -3 - k for a drawn k of 0..2.
void DrawMoves(CMTRandom& r, bool eightKeys, int keys, int count, std::vector<VZStep>& out)
{
    for (int m = 0; m < count; ++m) {
        std::string text;
        // The keys are drawn before the id, so a move takes keys + 1 draws; another order would
        // give other moves from the same seed.
        for (int k = 0; k < keys; ++k)
            text.push_back(eightKeys ? CVZSequencer::kEightKeyDigits[r.NextBelow(8)] : CVZSequencer::kFourKeyDigits[r.NextBelow(4)]);
        const int k = r.NextInRange(0, 2);
        VZStep s;
        s.Clear();
        s.SetFromDigits(text.c_str(), k);
        out.push_back(s);
    }
}

// Companion keys per length when not all keys are marked.
int32_t CompanionKeysFor(int32_t len)
{
    switch (len) {
    case 1:
    case 2: return 0;
    case 3:
    case 4: return 1;
    case 5: return 2;
    case 9: return 4;
    default: return 0; // 6, 7, 8, 10 and 11: none
    }
}
} // namespace

CVZSequencerList::CVZSequencerList(uint32_t seedValue, int32_t kindValue, bool eightKeys, bool special)
    : CVZSequencer(seedValue, kindValue), eightKeyForm(eightKeys), specialForm(special)
{
    stepIndex = std::make_unique<CVZStepIndex>(seedValue); // not linked
}

bool CVZSequencerList::Generate(uint32_t seedValue)
{
    // Fills the lists once per object: a second call finds them filled and returns false without
    // touching them.
    if (!cursors.empty() || !ids.empty() || !finishList.empty() || !stepIndex)
        return false;
    CMTRandom r;
    r.Seed(seedValue);
    // These three draws come first, and DrawMoves later goes on with the same generator, so an
    // added or moved draw changes the finishing moves.
    const int a = r.NextInRange(0, 4);
    const int b = r.NextInRange(5, 32);
    const int c = r.NextInRange(33, 128);
    cursors.assign(kLists, 0);
    ids.assign(kLists, {});
    bool outside = false;
    for (int32_t n = 1; n <= kMaxLength; ++n) {
        const int32_t m4 = stepIndex->CountAt(CVZStepIndex::kFourKeys, n);
        const int32_t m = eightKeyForm ? m4 + stepIndex->CountAt(CVZStepIndex::kEightKeys, n) : m4;
        if (m <= 0)
            continue;
        CPrimeWalk walk(m, a, b, c);
        for (int i; (i = walk.Next(false)) != -1;) {
            // The walk numbers both layouts as one range, four-key steps first: with m4 = 5 and m
            // = 8, i = 6 is eight-key entry 1.
            const VZStepEntry* e = i < m4 ? stepIndex->At(CVZStepIndex::kFourKeys, n, i)
                                          : stepIndex->At(CVZStepIndex::kEightKeys, n, i - m4);
            // The lists keep ids in 16 bits: another id would name another step or none. Every
            // client leaves out the same ones, so the lists still agree.
            if (e->info.stepId < 0 || e->info.stepId > 0xFFFF) {
                outside = true;
                continue;
            }
            ids[n].push_back(static_cast<uint16_t>(e->info.stepId));
        }
    }
    if (outside)
        VZLogWarning("CVZSequencerList::Generate", "steps with an id outside 0..65535 are left out of the lists");
    DrawMoves(r, eightKeyForm, kFinishKeys, kFinishMoves, finishList);
    if (specialForm) {
        CMTRandom special;
        // A second generator, its seed derived in unsigned 32-bit arithmetic: seed 64 gives 2 +
        // 256 = 258.
        special.Seed((seedValue >> 5) + 4u * seedValue);
        specialCursor = 0;
        DrawMoves(special, eightKeyForm, kSpecialKeys, kSpecialMoves, specialList);
    }
    return true;
}

int32_t CVZSequencerList::MatchInput()
{
    if (candidates.empty())
        return -1;
    return CompareAll(candidates[0]) ? candidates[0].stepId : -1;
}

bool CVZSequencerList::OnKeys(const std::vector<SInputEvent>& events)
{
    bool result = false;
    if (!ReadKeyFrame(events, result))
        return result;
    return FirstCandidateCheck();
}

bool CVZSequencerList::GetDisplay(VZStep& inputOut, VZStep& firstOut)
{
    if (candidates.empty())
        return false;
    inputOut = input;
    firstOut = candidates[0];
    return true;
}

bool CVZSequencerList::StartFromList(int32_t len, bool companion, bool allKeys)
{
    // The size test also covers a call before Generate, when ids is empty. A refusal here keeps
    // the current candidate.
    if (!IsValidLength(len) || ids.size() <= static_cast<size_t>(len) || ids[len].empty())
        return false;
    candidates.clear();
    // After the last id the list starts over: with 3 ids, cursor 3 goes back to 0.
    if (cursors[len] >= ids[len].size())
        cursors[len] = 0;
    const VZStepEntry* e = stepIndex->Find(ids[len][cursors[len]]);
    if (!e)
        return false;
    VZStep s;
    s.Clear();
    s.SetFromInfo(e->info);
    if (companion)
        MarkPetKeys(s, static_cast<uint32_t>(RuntimeRand()), len, allKeys, false);
    else if (reverseState == 2 && len > 5)
        ReverseKeys(s, static_cast<uint32_t>(RuntimeRand()), kReversedKeys);
    s.times[0] = LocalClock();
    candidates.push_back(s);
    ++cursors[len];
    return true;
}

bool CVZSequencerList::StartFromMoves(const std::vector<VZStep>& list, uint16_t& cursor, bool plain, bool companion, int32_t len, bool allKeys)
{
    if (list.empty())
        return false;
    candidates.clear();
    if (cursor >= list.size())
        cursor = 0;
    VZStep s = list[cursor]; // the list's move stays as it is: offered again, it looks the same
    if (!plain) {
        // The move's own digits are the seed, not RuntimeRand as in StartFromList. ReverseKeys
        // runs first because the marking is told to skip the keys in reverseMask.
        const uint32_t v = DecimalValue(s.ToDigits());
        ReverseKeys(s, v, 1);
        if (companion)
            MarkPetKeys(s, v, len, allKeys, true);
    }
    s.times[0] = LocalClock();
    candidates.push_back(s);
    ++cursor;
    return true;
}

bool CVZSequencerList::StartFinish(int32_t len)
{
    // This kind takes special moves whatever len is, so it is decided before the length test.
    if (kind == KIND_CRAZY_AUTO)
        return StartFromMoves(specialList, specialCursor, true, false, len, false);
    if (!IsValidLength(len))
        return false;
    if (specialForm && len == kSpecialKeys)
        return StartFromMoves(specialList, specialCursor, false, false, len, false);
    if (cursors.empty())
        return false;
    return StartFromMoves(finishList, cursors[0], false, false, len, false);
}

bool CVZSequencerList::StartFirst(int32_t len)
{
    return StartFromList(len, false, false);
}

bool CVZSequencerList::StartNext(int32_t, int32_t len)
{
    return StartFromList(len, false, false);
}

void CVZSequencerList::MarkCompanionKeys(VZStep& s, uint32_t seedValue, int32_t len, bool allKeys, bool avoidReversed, bool hard)
{
    const int32_t n = allKeys ? len : CompanionKeysFor(len);
    // Past this test count is at most kMaxKeys (22), which keeps the shift 1u << p inside 32 bits.
    if (n <= 0 || static_cast<int64_t>(n) > s.count || s.count > VZStep::kMaxKeys)
        return;
    uint32_t& mask = hard ? s.hardPetMask : s.petMask;
    // The positions that can be marked at all: when fewer than n, those are marked and it ends.
    int32_t open = 0;
    for (uint32_t p = 0; p < s.count; ++p)
        open += !(mask & (1u << p)) && !(avoidReversed && (s.reverseMask & (1u << p)));
    // Without this cap the draws below could go on forever: with allKeys, nine keys and one
    // reversed key to avoid, n is 9 but open is 8, so 8 are marked.
    const int32_t want = n < open ? n : open;
    CMTRandom r;
    r.Seed(seedValue);
    for (int32_t marked = 0; marked < want;) {
        const uint32_t p = r.NextBelow(s.count);
        const uint32_t bit = 1u << p;
        if ((mask & bit) || (avoidReversed && (s.reverseMask & bit)))
            continue;
        mask |= bit;
        if (hard)
            s.keys[p] += 10;
        ++marked;
    }
}
