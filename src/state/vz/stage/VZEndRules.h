#pragma once
// The rules of the song's end on the second play style's stage, pure so that the state, the
// replay and the tests share them: the couple finish's partner and its place beside the winner,
// the family mode's result codes and the level flag the results dialog is given.
#include <cstdint>

namespace vzstage {

// The couple finish's partner among dancers 0..count-1 (`present[i]` false: no dancer there): the
// dancer with the lowest score strictly below the winner's; a later strictly lower score replaces
// an earlier one. -1 when nobody scores below the winner or when another dancer (neither the
// winner nor the partner) has the partner's score.
int CouplePartner(const int32_t* scores, const bool* present, int count, int winner);

// Where the partner stands beside the front place, by the winner's and the partner's sex bytes.
struct SCoupleOffset {
    float dx = 0;
    float dz = 0;
};
SCoupleOffset CoupleOffset(bool winnerMale, bool partnerMale);

// The family mode's results: 2 side A ahead, 1 equal, 0 side B ahead; the big-win code is the
// same value when the winning (or the equal) total is above 9999, else 255.
struct SFamilyCodes {
    uint8_t result = 1;
    uint8_t bigWin = 255;
};
SFamilyCodes FamilyCodes(int32_t totalA, int32_t totalB);

// Whether the family win effect plays for the local seat (`side` 0 A, 1 B, -1 neither).
bool FamilyWinShown(int32_t totalA, int32_t totalB, int side, uint8_t localSeat);

// The results dialog's level flag: 0 without a local dancer or at one of the marked levels.
uint8_t EndLevelFlag(bool hasLocalDancer, uint32_t level);

} // namespace vzstage
