/*
 * Uses the shared judgement and adds two things: a ready finishing bar without a hit is judged,
 * and the used steps are reset before each fall-back. CreateVZMode maps a mode byte to its mode
 * object.
 */
#include "state/vz/mode/VZModeNormal.h"

#include "note/script/JudgeScript.h"
#include "state/vz/mode/VZModeCrazy.h"
#include "state/vz/mode/VZModeFamily.h"
#include "state/vz/mode/VZModeFree.h"
#include "state/vz/mode/VZModePet.h"
#include "state/vz/mode/VZModeSync.h"
#include "state/vz/mode/VZSequencer.h"

void CVZModeNormal::OnPlayBar(ArrowQueue& queue)
{
    CVZMode::OnPlayBar(queue);
    if (pauseBars == 0 && !judged && lastGrade != 4 && judgeScript->IsMiss() && finishReady)
        Judge(0);
}

int32_t CVZModeNormal::FallBackLevel()
{
    if (sequencer)
        sequencer->ResetUsedSteps(-1);
    return CVZMode::FallBackLevel();
}

// The caller owns the returned object. Byte 9 is the only one left for the last return.
CVZMode* CreateVZMode(uint8_t modeByte)
{
    if (modeByte == 0 || modeByte > 9)
        return new CVZModeNormal;
    if (modeByte == 1)
        return new CVZModeFree;
    if (modeByte >= 2 && modeByte <= 4)
        return new CVZModeSync;
    if (modeByte == 5 || modeByte == 6)
        return new CVZModeCrazy;
    if (modeByte == 7 || modeByte == 8)
        return new CVZModePet;
    return new CVZModeFamily;
}
