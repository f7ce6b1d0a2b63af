#pragma once
// The data constants of the archive and data formats, read from plat::Settings with their
// documented defaults (docs/data-settings.md). Tests set their own values.
#include <cstdint>

namespace datasettings {
uint32_t DescrambleMultiplier(); // "data.descramble_multiplier"
uint32_t ArcIndexSeed();         // "data.arc_index_seed"
uint32_t ArcMemberSeed();        // "data.arc_member_seed"
uint32_t ArcMarkerMask1();       // "data.arc_marker_mask1"
uint32_t ArcMarkerMask2();       // "data.arc_marker_mask2"
uint32_t ArcMaxArchives();       // "data.arc_max_archives"
} // namespace datasettings
