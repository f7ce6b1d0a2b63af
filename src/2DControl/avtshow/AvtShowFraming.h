#pragma once
// The framing tables of the show control: where the root goes and how large it is drawn for a
// part slot (view mode 0), a previewed item id, and a pet part (view mode 4).
#include <cstdint>

namespace Ctl2D::avtshow {

struct SFraming {
    float x, y, z, scale;
};

// The row of part slot `slot` (0 to 20), male or female columns; false for any other slot
// (slot 21 and beyond have no row: the root keeps its framing).
bool PartFraming(int slot, bool male, SFraming* out);

// How an item id of view mode 0 is framed.
enum class EItemFraming {
    kPartRow,      // the part row of the first worn slot
    kOwn,          // its own position and scale
    kOutsideShop,  // its own framing outside the shop state, the part row in it
    kDeveloper,    // the developer adjustment values
    kShiftedPartRow, // the part row moved by (-18, +88) at scale 2
};
EItemFraming ItemFraming(int32_t itemId, SFraming* own);
// Whether the id is one of the framing list's ids, and how many ids the list holds.
bool InItemFramingList(int32_t itemId);
int ItemFramingListCount();

// Pet part tables 0 to 3, rows 0 to 12; false outside them.
bool PetPartFraming(int table, int row, SFraming* out);

} // namespace Ctl2D::avtshow
