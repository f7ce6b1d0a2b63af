// The normal and free kinds' free phase (any unused step of the free lengths may be typed) and
// their finishing stage (nine-key moves from a seed that advances with every stage).
#include <cstring>

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/VZSequencer.h"
#include "state/vz/mode/VZStepIndex.h"

namespace {
constexpr int kFreeCandidates = 3;

// The digits of a row as a bounded text (a row's text field may lack its terminator).
std::string RowDigits(const VZStepInfo& info)
{
    return std::string(info.keys, strnlen(info.keys, sizeof info.keys));
}
} // namespace

CVZSequencer::StepRows CVZSequencer::IndexRows(std::initializer_list<int32_t> lengths, bool eightKeyRows) const
{
    StepRows rows;
    if (!stepIndex)
        return rows;
    const CVZStepIndex::Rows& all = stepIndex->GetRows(eightKeyRows ? CVZStepIndex::kEightKeys : CVZStepIndex::kFourKeys);
    // Rows are indexed by length, so a length outside 1 to 11 is skipped. The pointers lead into
    // the step index and must not outlive it.
    for (int32_t len : lengths)
        if (IsValidLength(len))
            rows.push_back(&all[len]);
    return rows;
}

// The offer is rebuilt from nothing on every call, in row order, and the scan stops at the third
// fit. When no unused step fits, the typed keys are wiped.
bool CVZSequencer::FreeCheck(const StepRows& rows)
{
    candidates.clear();
    if (input.count == 0)
        return false;
    for (const auto* row : rows)
        for (const VZStepEntry* e : *row) {
            if (e->used)
                continue;
            VZStep s;
            s.Clear();
            s.SetFromInfo(e->info);
            s.matched = 1;
            if (CompareHead(s))
                candidates.push_back(s);
            if (candidates.size() == kFreeCandidates)
                return true;
        }
    if (!candidates.empty())
        return true;
    ResetInput();
    return false;
}

int32_t CVZSequencer::FreeMatch(const StepRows& rows)
{
    for (const auto* row : rows)
        for (VZStepEntry* e : *row)
            if (!e->used && input.EqualsDigits(RowDigits(e->info).c_str())) {
                // The mark keeps FreeCheck and later matches from taking this step again while it
                // stands.
                e->used = 1;
                return e->info.stepId;
            }
    return -1;
}

bool CVZSequencer::FirstUnused(const StepRows& rows, VZStep& firstOut)
{
    for (const auto* row : rows)
        for (const VZStepEntry* e : *row)
            if (!e->used) {
                firstOut.SetFromInfo(e->info);
                return true;
            }
    return false;
}

void CVZSequencer::OfferFinishMoves(uint32_t& finishSeed, int32_t finishStage, bool eightKeyMoves)
{
    // The caller's seed itself moves on, so the next stage draws from another one: 5 gives 80 + 1
    // = 81, and 81 gives 1296 + 20 = 1316.
    finishSeed = finishSeed * 16u + (finishSeed >> 2);
    CMTRandom r;
    r.Seed(finishSeed);
    // Stage 0 offers three moves, stage 2 one, and stage 3 or above none. They are appended, so
    // the caller clears the candidates first.
    for (int64_t i = 0; i < 3 - int64_t(finishStage); ++i) {
        std::string text;
        for (int k = 0; k < kFinishKeys; ++k)
            text.push_back(eightKeyMoves ? kEightKeyDigits[r.NextBelow(8)] : kFourKeyDigits[r.NextBelow(4)]);
        VZStep s;
        s.Clear();
        s.SetFromDigits(text.c_str(), static_cast<int>(i % 3));
        // One key is reversed whatever the reverse state; its place is drawn from the move's own
        // digits, not from the running generator.
        ReverseKeys(s, DecimalValue(text), 1);
        // The first time slot carries the moment of the offer.
        s.times[0] = LocalClock();
        candidates.push_back(s);
    }
}
