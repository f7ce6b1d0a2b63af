#pragma once
// Five fixed lists of numbered picture names, filled once at start-up. The extended button
// makes one label per name of list 5; a control that adds numbered entries takes, for its entry
// n, entry n of lists 1 to 4 as that entry's pictures. Both join each name to their own
// picture folder.
namespace Ctl2D {

constexpr int kNumberedPicLists = 5;
constexpr int kNumberedPicNames = 11;

// List `list` (1 to 5), entry `entry` (1 to 11); null outside those ranges.
const char* GetNumberedPicName(int list, int entry);
// The eleven names of list `list` (1 to 5) in order; null outside that range.
const char* const* GetNumberedPicList(int list);

} // namespace Ctl2D
