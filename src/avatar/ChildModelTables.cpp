/*
 * Finds the skeleton, mesh and motion files of a child model by item id in constant tables, one
 * for each kind of item. The public functions choose the table and the sex to match, FindRow scans
 * the rows from the top, and Out copies the names to the caller. Only the wing lookup passes the
 * wearer's sex; the others take the first row of the item.
 */
#include "avatar/ChildModelTables.h"

#include <iterator>
#include <set>

namespace {
struct SChildModelRow {
    int32_t item;
    int8_t sex; // -1 any wearer, else the wearer's sex byte (0 woman, 1 man)
    const char* skeleton;
    const char* mesh;
    const char* motion;
};

// 25917 borrows the skeleton of 7003.
constexpr SChildModelRow kTailRows[] = {
    {7002, 2, "007002_man_tail.hrc", "007002_man_tail_g.msh", "007002_man_tail.mot"},
    {7003, 1, "007003_woman_tail.hrc", "007003_woman_tail_g.msh", "007003_woman_tail.mot"},
    {7004, 1, "007004_woman_tail.hrc", "007004_woman_tail_g.msh", "007004_woman_tail.mot"},
    {7005, 2, "007005_man_tail.hrc", "007005_man_tail_g.msh", "007005_man_tail.mot"},
    {7006, 2, "007006_man_tail_g.hrc", "007006_man_tail_g.msh", "007006_man_tail_g.mot"},
    {7007, 1, "007007_woman_tail_g.hrc", "007007_woman_tail_g.msh", "007007_woman_tail_g.mot"},
    {7008, 2, "007008_man_tail_g.hrc", "007008_man_tail_g.msh", "007008_man_tail_g.mot"},
    {7009, 1, "007009_woman_tail_g.hrc", "007009_woman_tail_g.msh", "007009_woman_tail_g.mot"},
    {7100, 2, "007100_man_tail_g.hrc", "007100_man_tail_g.msh", "007100_man_tail.mot"},
    {7101, 1, "007101_woman_tail_g.hrc", "007101_woman_tail_g.msh", "007101_woman_tail.mot"},
    {25916, 2, "025916_man_tail_g.hrc", "025916_man_tail_g.msh", "025916_man_tail.mot"},
    {25917, 1, "007003_woman_tail.hrc", "025917_woman_tail_g.msh", "025917_woman_tail.mot"},
    {31347, 1, "031347_woman_tail_g.hrc", "031347_woman_tail_g.msh", "031347_woman_tail_g.mot"},
    {31348, 2, "031348_man_tail_g.hrc", "031348_man_tail_g.msh", "031348_man_tail_g.mot"},
};

#include "avatar/ChildModelRows.inc"

// Adding or dropping a row stops the build until the number here is changed with it.
static_assert(std::size(kTailRows) == 14);
static_assert(std::size(kPateRows) == 12);
static_assert(std::size(kUpperArmRows) == 86);
static_assert(std::size(kWingRows) == 340); // 334 items, six of them with a row per sex

constexpr int kAnyRow = -2;

// The row of an item for a wearer's sex (kAnyRow: the first row of the item).
template <size_t N>
const SChildModelRow* FindRow(const SChildModelRow (&rows)[N], int32_t itemId, int sex)
{
    // Rows are tried in table order and the first match wins, so of two rows that fit the same
    // item and sex the later one is never reached.
    for (const SChildModelRow& row : rows)
        if (row.item == itemId && (sex == kAnyRow || row.sex < 0 || row.sex == sex))
            return &row;
    return nullptr;
}

bool Out(const SChildModelRow* row, ChildModelFiles& out)
{
    // On a failed lookup out keeps what it held, so a reused struct still names the files of the
    // item before; callers have to look at the result.
    if (!row)
        return false;
    out.skeleton = row->skeleton;
    out.mesh = row->mesh;
    out.motion = row->motion;
    return true;
}

template <size_t N>
int CountItems(const SChildModelRow (&rows)[N])
{
    // The set folds rows that share an item id, so an item with one row per sex adds 1, not 2.
    std::set<int32_t> items;
    for (const SChildModelRow& row : rows)
        items.insert(row.item);
    return int(items.size());
}
} // namespace

bool FindTailModel(int32_t itemId, ChildModelFiles& out)
{
    // The tail rows' sex column holds the tail kind, not a wearer's sex.
    return Out(FindRow(kTailRows, itemId, kAnyRow), out);
}

bool FindWingModel(int32_t itemId, uint8_t wearerSex, ChildModelFiles& out)
{
    // Any nonzero sex byte is matched as 1, the man's rows.
    return Out(FindRow(kWingRows, itemId, wearerSex ? 1 : 0), out);
}

bool FindPateModel(int32_t itemId, ChildModelFiles& out)
{
    return Out(FindRow(kPateRows, itemId, kAnyRow), out);
}

bool FindUpperArmModel(int32_t itemId, ChildModelFiles& out)
{
    return Out(FindRow(kUpperArmRows, itemId, kAnyRow), out);
}

int TailKind(int32_t itemId)
{
    const SChildModelRow* row = FindRow(kTailRows, itemId, kAnyRow);
    // The sex column is itself the answer here: 7002 gives 2 and 7003 gives 1.
    return row ? row->sex : 0;
}

int TailModelCount() { return CountItems(kTailRows); }
int WingModelCount() { return CountItems(kWingRows); }
int PateModelCount() { return CountItems(kPateRows); }
int UpperArmModelCount() { return CountItems(kUpperArmRows); }
