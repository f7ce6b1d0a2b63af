/*
 * Offers up to three steps at a time and checks typed keys against them or, in the free phase,
 * against the rows of the free lengths. StartFree sets freePhase and the other Start calls clear
 * it; MatchInput and OnKeys choose their check by that flag. Every Start call drops the old
 * candidates first, and only StartNext follows the successor links made in the constructor.
 */
#include "state/vz/mode/VZSequencerNormal.h"

#include "state/vz/mode/VZStepIndex.h"
#include "system/base/RuntimeRand.h"

namespace {
constexpr size_t kMaxOffers = 3;
constexpr int kFirstEightKeyLength = 6;
} // namespace

CVZSequencerNormal::CVZSequencerNormal(uint32_t seedValue) : CVZSequencer(seedValue, KIND_NORMAL), finishSeed(seedValue)
{
    stepIndex = std::make_unique<CVZStepIndex>(seedValue);
    // Both layouts draw from the index's one generator, so linking the four-key rows first is part
    // of what a seed gives.
    if (stepIndex->LinkLayout(CVZStepIndex::kFourKeys))
        stepIndex->LinkLayout(CVZStepIndex::kEightKeys);
}

CVZSequencer::StepRows CVZSequencerNormal::FreeRows(bool fourKeyRows) const
{
    const bool eightRows = !fourKeyRows && layoutState >= 2;
    return eightKeys ? IndexRows({9, 8}, eightRows) : IndexRows({7, 6}, eightRows);
}

bool CVZSequencerNormal::IsFreeLength(int32_t len)
{
    return eightKeys ? (len == 8 || len == 9) : (len == 6 || len == 7);
}

int32_t CVZSequencerNormal::MatchInput()
{
    return freePhase ? FreeMatch(FreeRows(false)) : CandidateMatch();
}

bool CVZSequencerNormal::OnKeys(const std::vector<SInputEvent>& events)
{
    bool result = false;
    if (!ReadKeyFrame(events, result))
        return result;
    return freePhase ? FreeCheck(FreeRows(false)) : AllCandidatesCheck();
}

bool CVZSequencerNormal::GetDisplay(VZStep& inputOut, VZStep& firstOut)
{
    inputOut = input;
    if (!candidates.empty()) {
        firstOut = candidates[0];
        return true;
    }
    if (!freePhase) {
        inputOut.count = 0;
        firstOut.count = 0;
        return false;
    }
    // With no offers to show, the free phase displays from the four-key rows whatever layoutState
    // is.
    FirstUnused(FreeRows(true), firstOut);
    return true;
}

bool CVZSequencerNormal::StartFinish(int32_t len)
{
    freePhase = 0;
    candidates.clear();
    OfferFinishMoves(finishSeed, finishStage, layoutState == 2 && len >= kFirstEightKeyLength);
    return true;
}

bool CVZSequencerNormal::StartFree(int32_t len)
{
    freePhase = 1;
    candidates.clear();
    return IsFreeLength(len);
}

bool CVZSequencerNormal::StartFirst(int32_t)
{
    freePhase = 0;
    candidates.clear();
    for (int32_t i = 0; i < stepIndex->CountAt(CVZStepIndex::kFourKeys, 1) && candidates.size() < kMaxOffers; ++i) {
        VZStep s;
        s.Clear();
        s.SetFromInfo(stepIndex->At(CVZStepIndex::kFourKeys, 1, i)->info);
        candidates.push_back(s);
    }
    // All four-key steps count as unused again when the climb restarts.
    stepIndex->ResetUsed(CVZStepIndex::kFourKeys);
    return true;
}

void CVZSequencerNormal::Offer(VZStep& s, int32_t len)
{
    if (reverseState == 2 && len >= kFirstEightKeyLength)
        ReverseKeys(s, static_cast<uint32_t>(RuntimeRand()), kReversedKeys);
    s.times[0] = LocalClock();
    candidates.push_back(s);
}

bool CVZSequencerNormal::StartNext(int32_t stepId, int32_t len)
{
    // k is the length of the step to start from; its successors come from the row one key longer.
    // When len is two above the length of stepId, k moves up by one: 5 keys and len 7 give k = 6.
    int32_t k = GetKeyCount(stepId);
    if (len - 1 != k && len - 2 == k)
        ++k;
    freePhase = 0;
    candidates.clear();
    if (!IsValidLength(k))
        return false;
    // Links are made within one layout, so they offer no way from four-key to eight-key steps;
    // these are drawn directly.
    if (layoutState == 2 && k == 5) {
        // Into the eight-key layout: three random six-key steps (they may repeat).
        const int32_t size = stepIndex->CountAt(CVZStepIndex::kEightKeys, kFirstEightKeyLength);
        for (int n = 0; n < 3; ++n) {
            if (size <= 0)
                return false;
            VZStep s;
            s.Clear();
            s.SetFromInfo(stepIndex->At(CVZStepIndex::kEightKeys, kFirstEightKeyLength, RuntimeRand() % size)->info);
            Offer(s, len);
        }
        return true;
    }
    const int32_t layout = layoutState == 2 && len >= kFirstEightKeyLength ? CVZStepIndex::kEightKeys : CVZStepIndex::kFourKeys;
    int32_t id = stepIndex->PickFree(layout, k);
    // PickFree can miss a free step, so -1 leads to a reset and a second try. After the reset a
    // row with steps gives one at the first draw; a second -1 means the row is empty.
    if (id == -1) {
        stepIndex->ResetUsed(layout);
        id = stepIndex->PickFree(layout, k);
        if (id == -1)
            return false;
    }
    const VZStepEntry* e = stepIndex->Find(id);
    if (!e)
        return false;
    for (int32_t i = 0; i < e->nextCount; ++i) {
        const VZStepEntry* next = stepIndex->Find(e->next[i]);
        if (!next)
            return false;
        VZStep s;
        s.Clear();
        s.SetFromInfo(next->info);
        Offer(s, len);
        // A step may have more than three successors, as Link can give it four or more.
        if (candidates.size() == kMaxOffers)
            return true;
    }
    return true;
}
