// Framing of the show control's root: the part, item and pet part tables and the rules of each
// view mode (step 5 of the draw).
#include "2DControl/avtshow/AvtShowFraming.h"

#include <iterator>

#include "2DControl/avtshow/AvtShowDrawItems.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "system/StateMgrAccess.h"

namespace Ctl2D::avtshow {

namespace {
// Each framing is the root's x, y and z position followed by one scale for all axes.
struct SPartRow {
    SFraming male, female;
};
// Rows of part slots 0 to 20.
constexpr SPartRow kPartRows[21] = {
    {{0, -550, 0, 9}, {0, -500, 0, 9}},     {{0, -550, 0, 9}, {0, -500, 0, 9}},
    {{0, -240, 0, 5.5f}, {0, -220, 0, 5.5f}}, {{0, -150, 0, 5.5f}, {0, -150, 0, 5.5f}},
    {{0, -400, 0, 10}, {0, -360, 0, 10}},   {{20, -50, 0, 5.8f}, {15, -60, 0, 6.5f}},
    {{0, -600, 0, 10}, {0, -550, 0, 10}},   {{0, -600, 0, 10}, {0, -550, 0, 10}},
    {{0, -150, 0, 3}, {0, -150, 0, 3}},     {{0, -500, 0, 10}, {0, -450, 0, 10}},
    {{0, 0, 0, 1}, {0, 0, 0, 1}},           {{0, 0, 0, 1}, {0, 0, 0, 1}},
    {{0, 0, 0, 1}, {0, 0, 0, 1}},           {{0, 0, 0, 1}, {0, 0, 0, 1}},
    {{0, 0, 0, 1}, {0, 0, 0, 1}},           {{0, 0, 0, 1}, {0, 0, 0, 1}},
    {{0, -400, 0, 10}, {0, -360, 0, 10}},   {{0, 0, 0, 0}, {0, 0, 0, 0}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}},           {{0, 0, 0, 0}, {0, 0, 0, 0}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}},
};

// Ranges include both ends; a single id has first equal to last.
constexpr struct {
    int32_t first, last;
} kFramingIds[] = {
#include "2DControl/avtshow/ItemFramingIds.inc"
};

// The ids of the list whose own framing is known; the others frame by their part row.
constexpr struct {
    // Both ends are included and the first matching row wins. The kind decides whether the framing
    // is used: for kDeveloper, FrameItem builds its own from the adjustment offsets, which gives
    // this row's numbers when the offsets are zero.
    int32_t first, last;
    EItemFraming kind;
    SFraming framing;
} kOwnFramings[] = {
    {4414, 4414, EItemFraming::kOwn, {0, -40, 0, 7}},
    {7000, 7000, EItemFraming::kOwn, {1, -110, 2, 4}},
    {7228, 7228, EItemFraming::kOwn, {0, -720, 0, 10}},
    {17279, 17279, EItemFraming::kOwn, {4.5f, -175, 0, 5.5f}},
    {23085, 23085, EItemFraming::kOwn, {4.5f, -175, 0, 5.5f}},
    {17697, 17698, EItemFraming::kOutsideShop, {0, -100, 0, 3}},
    {21141, 21142, EItemFraming::kOutsideShop, {0, -100, 0, 3}},
    {25347, 25348, EItemFraming::kOwn, {3, -70, 232, 1}},
    {25793, 25794, EItemFraming::kDeveloper, {0, -360, 0, 10}},
    {25916, 25917, EItemFraming::kOwn, {20, 100, 100, -2.5f}},
    {31347, 31348, EItemFraming::kOwn, {20, 100, 100, -2.5f}},
    {28932, 28932, EItemFraming::kOwn, {0, -80, 0, 2}},
    {28933, 28933, EItemFraming::kOwn, {0, -60, 0, 2}},
    {30253, 30258, EItemFraming::kOwn, {0, 0, 0, 1}},
};

// Indexed by table, then by worn slot 0 to 5. FramePetPart starts from table 0, takes tables 1 to
// 3 by the shown pet's stage, and also takes table 3 for certain pet dress entries.
constexpr SFraming kPetTables[4][6] = {
    {{0, -120, 0, 7.7f}, {0, -62, 0, 13.6f}, {-15, -370, 0, 50}, {-15, -370, 0, 50}, {0, -66, 0, 15}, {0, -66, 0, 15}},
    {{0, -115, 0, 7.5f}, {0, -62, 0, 13.6f}, {-15, -370, 0, 50}, {-15, -370, 0, 50}, {0, -66, 0, 15}, {0, -66, 0, 15}},
    {{-17, -192, 0, 7}, {0, -62, 0, 13.6f}, {-15, -370, 0, 50}, {-15, -370, 0, 50}, {0, -66, 0, 15}, {0, -66, 0, 15}},
    {{-5.5f, -327, 0, 7.5f}, {-10, -160, 0, 5.6f}, {-15, -370, 0, 50}, {-15, -370, 0, 50}, {-10, -25, 0, 5.5f},
     {-10, -25, 0, 5.5f}},
};
} // namespace

// On false, out is left untouched, so a caller must check the result or pass a slot from 0 to 20.
bool PartFraming(int slot, bool male, SFraming* out) {
    if (slot < 0 || slot >= int(std::size(kPartRows)))
        return false;
    *out = male ? kPartRows[slot].male : kPartRows[slot].female;
    return true;
}

bool InItemFramingList(int32_t itemId) {
    for (const auto& r : kFramingIds)
        if (itemId >= r.first && itemId <= r.last)
            return true;
    return false;
}

int ItemFramingListCount() {
    int n = 0;
    // Both ends count, so a range from 10 to 12 adds 3.
    for (const auto& r : kFramingIds)
        n += r.last - r.first + 1;
    return n;
}

// Writes own only when a row of kOwnFramings matches. The two shifted ids are answered before the
// search, and they and unlisted ids leave own as it was.
EItemFraming ItemFraming(int32_t itemId, SFraming* own) {
    if (itemId == 23268 || itemId == 23269)
        return EItemFraming::kShiftedPartRow;
    for (const auto& r : kOwnFramings)
        if (itemId >= r.first && itemId <= r.last) {
            *own = r.framing;
            return r.kind;
        }
    return EItemFraming::kPartRow;
}

// Rows 6 to 12 are accepted although the tables have six columns: they yield an all-zero framing
// and still return true. Outside the ranges out stays untouched.
bool PetPartFraming(int table, int row, SFraming* out) {
    if (table < 0 || table > 3 || row < 0 || row > 12)
        return false;
    *out = row < 6 ? kPetTables[table][row] : SFraming{0, 0, 0, 0};
    return true;
}

} // namespace Ctl2D::avtshow

namespace Ctl2D {

using avtshow::EItemFraming;
using avtshow::ItemFraming;
using avtshow::PartFraming;
using avtshow::PetPartFraming;
using avtshow::SFraming;

// m_fRootScale keeps the scale without zoom; FrameRoot multiplies the zoom into localScale
// afterwards and relies on this copy.
void CCtlAvtShow::SetFramingOfRoot(float x, float y, float z, float scale) {
    m_pRoot->localPosition = {x, y, z};
    m_pRoot->localScale = {scale, scale, scale};
    m_fRootScale = scale;
    m_pRoot->dirty = 1;
}

namespace {
// Returns the lowest slot up to and including last that holds a part, or -1 when none does.
int FirstWornSlot(const CAvatarModel& model, int last) {
    for (int slot = 0; slot <= last; ++slot)
        if (model.GetPart(slot))
            return slot;
    return -1;
}
} // namespace

// An explicitly framed part takes precedence over the item rules. Otherwise the lowest worn slot
// gives a base row, which the item's kind may replace or shift; with nothing worn the root keeps
// its framing.
void CCtlAvtShow::FrameItem() {
    SFraming f{};
    if (m_nFramePart != kNoFramePart) {
        // Slot 21 has no row: the root keeps its framing.
        if (m_pMain->GetPart(m_nFramePart) && PartFraming(m_nFramePart, m_bMale, &f))
            SetFramingOfRoot(f.x, f.y, f.z, f.scale);
        return;
    }
    // The limit of 20 is the last row of kPartRows, so the PartFraming call below cannot fail for
    // the slot found.
    const int first = FirstWornSlot(*m_pMain, 20);
    if (first < 0)
        return;
    SFraming own{};
    PartFraming(first, m_bMale, &f);
    switch (ItemFraming(m_nItemId, &own)) {
    case EItemFraming::kOwn:
        f = own;
        break;
    case EItemFraming::kOutsideShop:
        // In the shop these items keep the part row already loaded in f.
        if (GetCurrentStateNumber() != kAvtShowShopState)
            f = own;
        break;
    case EItemFraming::kDeveloper: {
        const SDevAdjust& d = DevAdjust();
        f = {d.offset[0], d.offset[1] - 360.0f, d.offset[2], d.offset[3] + 10.0f};
        break;
    }
    case EItemFraming::kShiftedPartRow:
        // Shifts the part row in x and y but replaces its scale: the female row of slot 5, (15,
        // -60, 0) at 6.5, becomes (-3, 28, 0) at 2.
        f = {f.x - 18.0f, f.y + 88.0f, f.z, 2.0f};
        break;
    case EItemFraming::kPartRow:
        break;
    }
    SetFramingOfRoot(f.x, f.y, f.z, f.scale);
}

void CCtlAvtShow::FramePetPart() {
    SFraming f{};
    // An explicitly framed part uses table 0, whatever the item or the pet's stage.
    if (m_nFramePart != kNoFramePart) {
        // The pet tables have rows 0 to 12 only: other framed parts keep the framing.
        if (m_pMain->GetPart(m_nFramePart) && PetPartFraming(0, m_nFramePart, &f))
            SetFramingOfRoot(f.x, f.y, f.z, f.scale);
        return;
    }
    const int row = FirstWornSlot(*m_pMain, 12);
    if (row < 0)
        return;
    int table = 0;
    if (m_nItemId >= 1053000 && m_nItemId <= 1053999) {
        const CPetDressEntry& e = GetPetDressTable().FindPetOrEmpty(m_nItemId);
        if ((e.m_nPetKind == 21 || e.m_nPetKind == 22) && (e.m_nPartCode == 0 || e.m_nPartCode == 1 || e.m_nPartCode == 5))
            table = 3;
    }
    // Checked after the dress entry, so the stage of a shown pet overrides table 3 chosen above.
    // At stage 2 with slot 0 worn, table 2 gives (-17, -192, 0) at scale 7.
    if (m_pShownPet && (m_pShownPet->m_kind == 1000122 || m_pShownPet->m_kind == 1000123) && m_pShownPet->m_stage >= 1 &&
        m_pShownPet->m_stage <= 3)
        table = m_pShownPet->m_stage;
    PetPartFraming(table, row, &f);
    SetFramingOfRoot(f.x, f.y, f.z, f.scale);
}

// Runs from FrameRoot each frame, before rotation and zoom are applied. Flat framing overrides
// every view mode.
void CCtlAvtShow::FrameRootByMode() {
    const auto poseFlag = [&](int flag) { return m_pMain->m_bPoseFlags[flag] != 0; };
    const auto anyFlag = [&](std::initializer_list<int> flags) {
        for (int f : flags)
            if (poseFlag(f))
                return true;
        return false;
    };
    const auto freeFraming = [&] { SetFramingOfRoot(m_vFramePos[0], m_vFramePos[1], m_vFramePos[2], m_fFrameScale); };
    const bool shop = GetCurrentStateNumber() == kAvtShowShopState;
    if (m_bFlatFraming) {
        if (m_nViewMode == 6)
            SetFramingOfRoot(0, 647, 0, 18);
        else
            SetFramingOfRoot(0, 196, 0, 5.5f);
        return;
    }
    switch (m_nViewMode) {
    case 0:
        FrameItem();
        break;
    case 1:
    case 10:
    case 3:
    case 11:
    case 8:
    case 9:
        freeFraming();
        break;
    case 2:
        // The order matters: a model with flags 1 and 8 both set is framed by this first group.
        // The two later groups apply only outside the shop; inside it their flags fall through to
        // the free framing.
        if (anyFlag({1, 2, 3, 12, 14, 15})) {
            if (shop)
                SetFramingOfRoot(-47, -7.5f, 0, 0.75f);
            else
                SetFramingOfRoot(0, -50, 80, 2.5f);
        } else if (anyFlag({4, 10, 9}) && !shop) {
            SetFramingOfRoot(0, 0, 0, 1.9f);
        } else if (anyFlag({8, 11}) && !shop) {
            SetFramingOfRoot(0, -10, 0, 1.7f);
        } else {
            freeFraming();
        }
        break;
    case 4:
        FramePetPart();
        break;
    case 5:
        freeFraming();
        // The later call wins, so this one item replaces the free framing just set.
        if (m_nItemId == 1000307)
            SetFramingOfRoot(0, -50, 0, 3);
        break;
    case 7:
        if (poseFlag(1))
            SetFramingOfRoot(2, -12.5f, 0, 2.25f);
        else
            SetFramingOfRoot(-15, 0, 0, 2.6f);
        break;
    // Modes without a case, such as 6 when flat framing is off, keep the last framing; FrameRoot
    // still applies turn, tilt and zoom to it.
    default:
        break;
    }
}

} // namespace Ctl2D
