/*
 * Answers the wardrobe's questions about items without touching a control: which category and slot
 * an item belongs to, how pages are counted, what tips say and how a garment is drawn. Most
 * answers start from the dress table's part code, whose last two digits are the part and whose
 * hundreds mark the women's version. Fixed id tables hold the exceptions. PlanWearView brings
 * these together into a description of skeleton, picture, parts and texture that the view code
 * then carries out. The functions keep no state, but those reading the dress table depend on its
 * contents.
 */
#include "dialog/wardrobe/WardrobeRules.h"

#include <cstdio>
#include <cstring>

#include "avatar/DressTable.h"
#include "data/items/WornSlots.h"

namespace wardrobe {

// The second value is the category number and does not follow the row order: label_necklace has 9
// and stands before label_wing with 8. The array size is fixed by kCategoryLabels, so a row left
// out would become a zeroed one at the end instead of an error.
const SCategoryLabel kCategoryLabelTable[kCategoryLabels] = {
    {"label_all", 21, 0},      {"label_head", 1, 0},   {"label_upcoat", 2, 0},  {"label_downcoat", 3, 0},
    {"label_hand", 4, 0},      {"label_shoes", 5, 0},  {"label_face", 6, 0},    {"label_glasses", 7, 0},
    {"label_necklace", 9, 1},  {"label_wing", 8, 1},   {"label_tail", 11, 1},   {"label_pate", 12, 1},
    {"label_shoulder", 13, 1}, {"label_waist", 14, 1}, {"label_knee", 15, 1},   {"label_ring", 16, 1},
    {"label_arm", 17, 2},      {"label_uparm", 18, 2},
};

namespace {
// Both ends belong to the range, so a single item is written with the same id twice.
struct SIdRange {
    int32_t first, last;
};
// Items shown as a flat picture: their dress entry names a picture, not a mesh.
constexpr SIdRange kPictureOnly[] = {
    {1421, 1432},   {2532, 2533},   {12848, 12849}, {13765, 13766}, {16419, 16419}, {16422, 16422},
    {17279, 17284}, {21539, 21540}, {23085, 23086}, {24742, 24746}, {24895, 24895}, {25083, 25086},
    {26179, 26180}, {26197, 26198}, {26203, 26206}, {30560, 30567},
};
// Mounts worn on the wings slot whatever part their entry names.
constexpr int32_t kWingSlotItems[] = {17365, 17368, 17379, 17380, 17537, 17538, 21743, 21744};
// Items whose tip tells the candy command.
constexpr int32_t kHintItems[] = {16565, 16568, 22955, 22958};
// Categories that also list a part of another number.
struct SPartPair {
    int category, part;
};
// A category may have more than one row, as 7 does, so a search has to go on after a row whose
// part differs.
constexpr SPartPair kCategoryPairs[] = {{2, 50},  {7, 51},  {7, 57},  {11, 58}, {12, 59}, {13, 60},
                                        {14, 61}, {15, 62}, {16, 63}, {17, 64}, {18, 65}, {19, 66}};
// The gift box shows some items by another item's dress entry.
struct SGiftDisplay {
    int32_t first, last, display;
};
// The ranges do not overlap, so their order does not matter; an id in a gap, such as 640000, is
// displayed as itself.
constexpr SGiftDisplay kGiftDisplays[] = {
    {600000, 619999, 100400}, {620000, 629999, 100796}, {630000, 639999, 100798},
    {640001, 640002, 100881}, {640003, 640006, 100400}, {641000, 642000, 100400},
};

// The array is taken by reference so that its length is deduced, and a list can grow without a
// count to update.
template <class T, size_t N>
bool Contains(const T (&list)[N], int32_t id)
{
    for (const T& v : list)
        if (v == id)
            return true;
    return false;
}
} // namespace

// The slot is read as a signed 16-bit number, so a stored 65535 comes out as -1.
int PlaceOf(const CBagItem& item) { return static_cast<int16_t>(item.slot); }

// The whole term has to match, not just its beginning; the field size bounds the comparison
// because the text may lack a terminator.
bool IsSplitPermanent(const CBagItem& item)
{
    return strncmp(item.timeText, kPermanentTerm, sizeof item.timeText) == 0;
}

int PartCodeOfItem(int32_t itemId) { return GetDressTable().FindOrEmpty(itemId).m_nPartCode; }

// Men's and women's versions share a part: codes 50 and 150 both give 50. A negative code is
// caught first, since its remainder would be a misleading negative part.
int PartOfItem(int32_t itemId)
{
    const int code = PartCodeOfItem(itemId);
    return code < 0 ? -1 : code % 100;
}

// An item shows under its own part number, under the category for all, or through a pair: part 50
// is listed in category 2 as well as the parts numbered 2.
bool BelongsToCategory(int part, int category)
{
    if (category == kCategoryAll || part == category)
        return true;
    for (const SPartPair& pair : kCategoryPairs)
        if (pair.category == category && pair.part == part)
            return true;
    return false;
}

// Anything outside the worn slots becomes -1, so callers have a single value to test before
// indexing.
int WornSlotOfPart(int part)
{
    if (part < 0)
        return -1;
    const int slot = WornSlotOfPartKind(part);
    return slot >= 0 && slot < kWornSlots ? slot : -1;
}

// Three parts are sorted with the slot they cover, so part 50 stands among the items of slot 2;
// other parts use their own number if it is a worn slot.
int OrderSlotOfPart(int part)
{
    switch (part) {
    case 50: return 2;
    case 51: return 1;
    case 57: return 7;
    default: return part >= 0 && part < kWornSlots ? part : -1;
    }
}

// Collects the items slot by slot, and items of the same slot keep their earlier order. The slots
// are worked out once beforehand, so the dress table is not searched again on each pass. An item
// whose slot is -1 matches no pass and is not in the resulting list.
void OrderCabinetBySlot(std::vector<CBagItem>& items)
{
    std::vector<int> slots;
    slots.reserve(items.size());
    for (const CBagItem& item : items)
        slots.push_back(OrderSlotOfPart(PartOfItem(static_cast<int32_t>(item.itemId))));
    std::vector<CBagItem> ordered;
    ordered.reserve(items.size());
    for (int slot = 0; slot < kWornSlots; ++slot)
        for (size_t i = 0; i < items.size(); ++i)
            if (slots[i] == slot)
                ordered.push_back(items[i]);
    items.swap(ordered);
}

// Rounds up: with nine slots a page, 18 places give 2 pages and 19 give 3. A capacity of 0 still
// gives 1, because -1 / 9 is 0.
int PageCountOf(uint16_t capacity) { return (static_cast<int>(capacity) - 1) / kPageSlots + 1; }

// Expects first to be the start of a page. With 20 items, a first index of 9 draws all nine slots
// and 18 draws 2; 18 items with a first index of 18 draw none.
int SlotsDrawn(size_t size, size_t first)
{
    return size >= first + kPageSlots ? kPageSlots : static_cast<int>(size % kPageSlots);
}

bool IsPictureOnlyItem(int32_t itemId)
{
    for (const SIdRange& range : kPictureOnly)
        if (itemId >= range.first && itemId <= range.last)
            return true;
    // In this stretch only the even ids are pictures, so 26286 is one and 26287 is not, which a
    // plain range could not express.
    return itemId >= 26284 && itemId <= 26304 && itemId % 2 == 0;
}

bool IsWingSlotItem(int32_t itemId) { return Contains(kWingSlotItems, itemId); }

bool IsHintItem(int32_t itemId) { return Contains(kHintItems, itemId); }

uint8_t PartFlagOf(int32_t itemId) { return itemId >= 40000 && itemId <= 49999 ? 1 : 0; }

int32_t GiftDisplayIdOf(int32_t itemId)
{
    for (const SGiftDisplay& row : kGiftDisplays)
        if (itemId >= row.first && itemId <= row.last)
            return row.display;
    return itemId;
}

// A currency without a tag, the gold leaf number 6 among them, leaves the tip starting with the
// name.
std::string CurrencyTag(uint8_t currency)
{
    switch (currency) {
    case 0: return "(G币)";
    case 1: return "(M币)";
    case 4: return "(积分)";
    default: return "";
    }
}

namespace {
// The end of every tip: the level limit and the term on lines of their own. The term is read up to
// a terminator or the end of the field.
std::string TermLines(const CBagItem& item)
{
    return "\r\n等级限制：" + std::to_string(item.levelLimit) + "级\r\n到期时间：" +
           std::string(item.timeText, strnlen(item.timeText, sizeof item.timeText));
}

// Puts the currency tag, the name and the count on the first line; a count of 3 adds "X3", an
// uncounted item adds nothing.
std::string NamedTip(const CBagItem& item)
{
    std::string tip = CurrencyTag(item.currency) + std::string(item.name, strnlen(item.name, sizeof item.name));
    if (item.count != kUncounted)
        tip += "X" + std::to_string(static_cast<int16_t>(item.count));
    return tip + TermLines(item);
}
} // namespace

// A hint item's tip has the command text in place of its name, currency and count, but keeps the
// level and term lines.
std::string WearTip(const CBagItem& item)
{
    if (IsHintItem(static_cast<int32_t>(item.itemId)))
        return "装备后在等待房间内输入“糖果”，角色会播放特殊动作" + TermLines(item);
    return NamedTip(item);
}

std::string GiftTip(const CBagItem& item) { return NamedTip(item); }

// Pads to two places, so 5 reads "X 5" and 12 reads "X12", unlike the unpadded count in the tips.
std::string GiftCountText(uint16_t count)
{
    char text[16];
    std::snprintf(text, sizeof text, "X%2d", static_cast<int>(static_cast<int16_t>(count)));
    return text;
}

} // namespace wardrobe

namespace wardrobe {

namespace {
constexpr int kWingSlot = 8;
constexpr int kFaceSlot = 0;
constexpr int kExpressionPart = 6;
constexpr int kHandPart = 4;
constexpr int32_t kFemaleFace = 900007, kMaleFace = 900001;

// The one-piece, star face and mask go on the coat, head and glasses slots.
int CoupledSlotOf(int code)
{
    // Takes the full code, not the part, so the women's versions need cases of their own.
    switch (code) {
    case 50:
    case 150: return 2;
    case 51:
    case 151: return 1;
    case 57:
    case 157: return 7;
    default: return -1;
    }
}

// The model slot a part lands on (the tail to bangle parts 58..66 on 11..19).
int ModelSlotOfPart(int part) { return part >= 58 && part <= 66 ? part - 47 : part; }
} // namespace

// Decides how an item is drawn without loading anything; hcv::Apply follows the plan. The order of
// the tests matters: a picture item and a wing slot item return early and never reach the general
// part and texture rules.
SWearView PlanWearView(int32_t itemId)
{
    const CDressTable& dress = GetDressTable();
    const CDressEntry& entry = dress.FindOrEmpty(itemId);
    const int code = entry.m_nPartCode;
    // Code 157 is part 57 for women. A negative code gives part -1 on the men's skeleton, and no
    // part is added for it further down.
    const int part = code < 0 ? -1 : code % 100;
    const bool women = code >= 100;
    SWearView view;
    // Hand items get a skeleton of their own, the rest share the other one.
    if (part == kHandPart)
        view.skeleton = women ? "wshop0002.hrc" : "mshop0002.hrc";
    else
        view.skeleton = women ? "wshop0001.hrc" : "mshop0001.hrc";
    view.zoom = women ? 0 : 1;
    if (IsPictureOnlyItem(itemId)) {
        view.picture = entry.m_strMeshFile;
        return view;
    }
    const uint8_t flag = PartFlagOf(itemId);
    // The entry's part number is ignored here: the mesh goes on slot 8 whatever it says.
    if (IsWingSlotItem(itemId)) {
        view.parts.push_back({kWingSlot, entry.m_strMeshFile, flag, itemId});
        return view;
    }
    // An expression without a skin texture gets a full face mesh beneath it. The face is added
    // first, so it is set before the expression.
    if (part == kExpressionPart && entry.m_bSkinTextured == 0)
        view.parts.push_back({kFaceSlot, dress.FindOrEmpty(women ? kFemaleFace : kMaleFace).m_strMeshFile, 0, 0});
    int slot = CoupledSlotOf(code);
    if (slot >= 0) {
        // Coupled parts carry 0 in place of the item id, unlike the wing and ordinary parts.
        view.parts.push_back({slot, entry.m_strMeshFile, flag, 0});
    } else if (part >= 0) {
        view.parts.push_back({part, entry.m_strMeshFile, flag, itemId});
        // The part keeps its own number in the list, but the texture needs the model's slot: part
        // 58 is added as 58 and textured on 11.
        slot = ModelSlotOfPart(part);
    }
    // The texture is planned only for a slot from 0 to 21; otherwise the view keeps the texture
    // slot it was created with.
    if (entry.m_bSkinTextured != 0 && slot >= 0 && slot <= 21) {
        view.textureSlot = slot;
        view.texture = entry.m_strSkinTex[0];
    }
    return view;
}

} // namespace wardrobe
