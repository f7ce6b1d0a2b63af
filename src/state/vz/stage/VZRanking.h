#pragma once
// The rank board's arithmetic: ranks by score (ties by dancer index) and the places shown per
// team mode. Pure, so that the state and its tests share it.
#include <cstdint>

namespace vzstage {

constexpr uint8_t kNoPlace = 255;

struct SRankEntry {
    bool present = false; // the slot holds a dancer
    int32_t score = 0;
    // The dancer's team (team number, or the family side 1/2 in mode 9); 0 none.
    uint8_t group = 0;
};

struct SRankResult {
    int32_t rank[6] = {};
    uint8_t place[6] = {kNoPlace, kNoPlace, kNoPlace, kNoPlace, kNoPlace, kNoPlace};
    // Place of each entry of `leaders` among the teams (0 first); kNoPlace for none.
    uint8_t teamPlace[3] = {kNoPlace, kNoPlace, kNoPlace};
    // The team mode the places were computed in: 3 falls back to 1 with fewer than three leaders.
    int teamMode = 0;
};

// Rank of each present dancer: those with a higher score, plus those with an equal score and a
// lower index.
void RankByScore(const SRankEntry (&dancers)[6], int32_t (&rank)[6]);

// Places by team mode 0..3. `leaders` are dancer indices (-1 none) in the compacted order (mode 9:
// side A, side B); `sideScores` decide mode 2 when `bySideScores` (mode 9: A wins ties). A team
// mode outside 0..3 ranks as 0.
SRankResult PlaceDancers(int teamMode, const SRankEntry (&dancers)[6], const int (&leaders)[3], bool bySideScores,
                         const int32_t (&sideScores)[2]);

} // namespace vzstage
