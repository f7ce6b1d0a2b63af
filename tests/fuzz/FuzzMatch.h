#pragma once
// What the match state's fuzz targets share: a state of their probe class prepared as if its
// five rounds had loaded (each round a four-segment dance, a 500 ms beat unless set otherwise)
// and its stage built with the room session's seated players.
#include <cstdint>
#include <vector>

#include "FuzzDance.h"
#include "system/motion/DanceSeq.h"

template <class TState>
void PrepareFuzzMatch(TState& state, int32_t msPerBeat = 500)
{
    static const std::vector<uint8_t> dance = FuzzDanceFile(4);
    state.StartLoadingRounds();
    for (CDanceSeq* seq : state.m_roundDances)
        if (seq)
            seq->LoadFromMemory(dance.data(), dance.size());
    state.m_msPerBeat = msPerBeat;
    state.m_roundsLoaded = true;
    state.BuildDancers();
}
