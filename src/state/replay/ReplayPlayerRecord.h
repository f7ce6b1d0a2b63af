#pragma once
// The player block of a replay file and the player record it stands for, both ways: the song
// state records a seated player's whole record (worn items, pet, baby and profile), and the
// replay turns a read block back into a record that dresses the dancer as it was.
#include "note/replay/ReplayTypes.h"

class CPlayerInfo;

namespace replayplayer {

// How a read pet becomes the player's: the pet of most file versions is the one that is out.
struct SRecordOptions {
    bool petOut = true;
};

// The block a record gives, every field filled; a fresh record gives the defaults of fields
// that an older file does not hold.
SReplayPlayer FromRecord(const CPlayerInfo& record);

// Fills a record (reset first) from a block: a pet id other than -1 gives the record a new
// current pet, a baby id other than -1 a new baby. Texts are cut on a character boundary where
// the record's field is shorter.
void ToRecord(const SReplayPlayer& player, CPlayerInfo& record, const SRecordOptions& options = {});

} // namespace replayplayer
