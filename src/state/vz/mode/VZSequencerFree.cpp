/*
 * Switches between two sources of sequences by freePhase. After StartFree the typed keys are
 * checked against the index rows of freeLength; after StartFinish they are checked against the
 * finishing moves in candidates. Both starts clear the candidates.
 */
#include "state/vz/mode/VZSequencerFree.h"

#include "state/vz/mode/VZStepIndex.h"

CVZSequencerFree::CVZSequencerFree(uint32_t seedValue) : CVZSequencer(seedValue, KIND_FREE), finishSeed(seedValue)
{
    stepIndex = std::make_unique<CVZStepIndex>(seedValue); // never linked: nothing is offered
}

CVZSequencer::StepRows CVZSequencerFree::FreeRows() const
{
    return IndexRows({freeLength}, layoutState >= 2);
}

int32_t CVZSequencerFree::MatchInput()
{
    return freePhase ? FreeMatch(FreeRows()) : CandidateMatch();
}

bool CVZSequencerFree::OnKeys(const std::vector<SInputEvent>& events)
{
    bool result = false;
    if (!ReadKeyFrame(events, result))
        return result;
    return freePhase ? FreeCheck(FreeRows()) : AllCandidatesCheck();
}

bool CVZSequencerFree::GetDisplay(VZStep& inputOut, VZStep& firstOut)
{
    inputOut = input;
    if (!candidates.empty()) {
        firstOut = candidates[0];
        return true;
    }
    if (!freePhase)
        return false;
    // The result is true even when every step is used; firstOut then keeps what the caller put in
    // it.
    FirstUnused(FreeRows(), firstOut);
    return true;
}

bool CVZSequencerFree::StartFinish(int32_t len)
{
    freePhase = 0;
    candidates.clear();
    OfferFinishMoves(finishSeed, finishStage, layoutState == 2 && len >= 6);
    return true;
}

bool CVZSequencerFree::StartFree(int32_t len)
{
    // A refused length leaves the current phase and candidates running.
    if (len < 6 || len > 9)
        return false;
    freePhase = 1;
    freeLength = len;
    candidates.clear();
    return true;
}
