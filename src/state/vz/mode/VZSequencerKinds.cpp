/*
 * Offers the next shared finishing move, reversing one key before any companion keys are marked.
 */
#include "state/vz/mode/VZSequencerKinds.h"

bool CVZSequencerPet::StartFinishPet(int32_t len, bool allKeys)
{
    if (!IsValidLength(len) || cursors.empty())
        return false;
    return StartFromMoves(finishList, cursors[0], false, true, len, allKeys);
}
