// Where worn items' effects stand: the placement lists of every slot, and the per-frame pass that
// carries each list's points through the bones' world matrices onto the model's instances.
// The pass runs on a flat skeleton (every bone a child of Bip01) whose world matrices the tests
// set by hand; a spinning instance counts the transforms it is given (each call steps its
// rotation by the spin).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ItemEffectPassFixture.h"
#include "avatar/AvatarModel.h"
#include "avatar/ItemEffectPlacements.h"
#include "data/player/PartnerTeamMgr.h"
#include "support/files/SceneFiles.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/Hierarchy.h"

namespace item_effect_placement_test {

namespace {
using plat::math::Matrix;
using plat::math::Vector3;
using itemeffects::FindPlacementList;
using itemeffects::ItemEffectPlacement;

// ---- The tables -------------------------------------------------------------------------------

// The placement table of an item, by the instance of its list's first row (the table's slot).
std::string TableOf(int instance)
{
    // Only the first row's instance decides the table, so a second placement on instance 20 or 22
    // is filed with its first row. An instance outside these cases yields "unknown", an extra key
    // that the expected maps lack, so the count comparison fails instead of losing the row.
    switch (instance) {
    case 2: return "back";
    case 8: return "wings";
    case 4: return "hand";
    case 1: case 9: case 12: case 13: case 14: return "head and neck";
    case 3: case 5: case 11: case 15: case 16: case 17: case 18: case 19: case 21: return "other slots";
    default: return "unknown";
    }
}

// The 52 ids whose rows the arrow keys, the view or the wings child change, with their plain
// neighbours in the same table.
bool IsKeyViewOrWingsId(int32_t id)
{
    // Both ends of a run are included, and a lone id is a run whose ends are equal. The lengths
    // add up to the 52 ids expected for this group: 7002 to 7005 gives four, 12826 to 12826 gives
    // one.
    const std::pair<int32_t, int32_t> runs[] = {
        {7002, 7005},   {7224, 7225},   {12826, 12826}, {12844, 12844}, {16424, 16427}, {17279, 17284},
        {20239, 20242}, {20750, 20751}, {21023, 21024}, {23215, 23216}, {23686, 23686}, {23689, 23689},
        {23849, 23850}, {23952, 23953}, {23978, 23979}, {24027, 24029}, {24040, 24040}, {24137, 24138},
        {25537, 25537}, {25541, 25541}, {27030, 27031}, {27386, 27387}, {28355, 28358}};
    for (auto [a, b] : runs)
        if (id >= a && id <= b)
            return true;
    return false;
}

using RowKey = std::tuple<int, int, std::string, std::vector<float>, int>;
// Two rows get equal keys only when every value compared here matches, so a set of keys counts
// distinct rows however many ids share them. The bone is held as a std::string and therefore
// compares by its text.
RowKey KeyOf(const ItemEffectPlacement& r)
{
    std::vector<float> values(std::begin(r.offset), std::end(r.offset));
    values.insert(values.end(), std::begin(r.rotation), std::end(r.rotation));
    values.insert(values.end(), std::begin(r.scale), std::end(r.scale));
    // The view scale goes last, after offset, rotation and scale, so rows that differ only in it
    // stay separate.
    values.push_back(r.viewScale);
    // Note and rule share one integer: note 2 with rule 1 gives 33. The pairs stay distinct as
    // long as the rule is below 16.
    return {r.slot, r.instance, r.bone, values, int(r.note) * 16 + int(r.rule)};
}

// Walks the whole index once, checks the structure of every list, and gathers two tallies per
// table: distinct rows and ids. The tallies catch a lost, added or altered row that the structural
// checks would let through.
TEST(ItemEffectPlacementTable, RowsAndIdsOfEveryTable)
{
    // Sets, because many ids share the same rows: the back table has 319 ids but only 84 distinct
    // rows. A row that occurs under two table names counts once in each.
    std::map<std::string, std::set<RowKey>> rows;
    std::map<std::string, int> ids;
    int total = 0;
    // Starting at 0 with a strict comparison demands that the first id is positive, and rejects
    // duplicates as well as ids out of order.
    int32_t previous = 0;
    for (const auto* e = itemeffects::PlacementIndexBegin(); e != itemeffects::PlacementIndexEnd(); ++e) {
        EXPECT_GT(e->itemId, previous) << "sorted for bisection";
        previous = e->itemId;
        const itemeffects::SPlacementList list = FindPlacementList(e->itemId);
        // This one is an assertion that ends the test, because the code below reads the first row
        // of the list.
        ASSERT_GE(list.count, 1u) << e->itemId;
        // The special ids are picked out before the table is chosen by instance. Otherwise their
        // rows would be added to the back, wings or other tallies and upset those counts.
        const std::string table = IsKeyViewOrWingsId(e->itemId) ? "keys, views and wings" : TableOf(list.rows[0].instance);
        ++ids[table];
        ++total;
        for (size_t r = 0; r < list.count; ++r) {
            const ItemEffectPlacement& row = list.rows[r];
            // A list is one row and its second placements, which follow the first row's check.
            EXPECT_EQ(row.note == itemeffects::kSecondPlacement, r > 0) << e->itemId;
            // A slot of -1 is legal and stands for a row without a slot check; the note is held to
            // agree with it further down.
            EXPECT_GE(row.slot, -1);
            EXPECT_LT(row.slot, CAvatarModel::kItemEffectCount);
            EXPECT_GE(row.instance, 0);
            EXPECT_LT(row.instance, CAvatarModel::kItemEffectCount);
            // A second placement runs under its first row's check.
            EXPECT_EQ(row.slot, list.rows[0].slot) << e->itemId;
            // Checked in both directions: a slot of -1 without the note fails, and so does the
            // note on a row that names a slot.
            EXPECT_EQ(list.rows[0].slot == -1, list.rows[0].note == itemeffects::kNoSlotCheck) << e->itemId;
            // A view scale on a row with another rule fails, and so does a view-scaled row whose
            // factor is 0.
            EXPECT_EQ(row.viewScale != 0, row.rule == itemeffects::kViewScaled) << e->itemId;
            rows[table].insert(KeyOf(row));
        }
    }
    const std::map<std::string, int> expectedRows = {
        {"back", 84}, {"wings", 117}, {"hand", 66}, {"head and neck", 72}, {"other slots", 74},
        // 40 lines, of which the one serving 23215 and 23216 with two depths is a list each.
        {"keys, views and wings", 42}};
    // These counts add up to the 1200 checked below: 319 + 336 + 156 + 177 + 160 + 52.
    const std::map<std::string, int> expectedIds = {{"back", 319},         {"wings", 336},        {"hand", 156},
                                                    {"head and neck", 177}, {"other slots", 160},
                                                    {"keys, views and wings", 52}};
    std::map<std::string, int> rowCounts;
    for (const auto& [table, set] : rows)
        rowCounts[table] = int(set.size());
    EXPECT_EQ(rowCounts, expectedRows);
    EXPECT_EQ(ids, expectedIds);
    // With the four trail bangles, whose drops the pass makes itself, the whole table holds
    // 1,204 ids.
    EXPECT_EQ(total, 1200);
    for (int32_t bangle : {102027, 102035, 102046, 102050})
        EXPECT_EQ(FindPlacementList(bangle).count, 0u);
    // Since the loop has shown the ids to be ascending, the first entry is also the smallest id in
    // the table.
    EXPECT_EQ(itemeffects::PlacementIndexBegin()->itemId, 1424);
}

// The lookup has to match exactly. Ids just outside a listed one, such as 18230 and 18232 around
// 18231, must give an empty list and not the rows of the closest entry.
TEST(ItemEffectPlacementTable, NeighboursOfListedIdsPlaceNothing)
{
    // 0 and -1 stand for ids that are no item, while 1423 and 31355 lie just beyond the table's
    // first id, 1424, and the listed 31354.
    for (int32_t id : {0, -1, 1423, 31355, 102007, 18230, 18232, 21534, 21535, 23857, 23860, 25218, 25219, 25220,
                       25221, 25222, 29041, 29042, 29044, 17374, 17377, 17378, 21031, 21032, 21043, 22654, 23770,
                       25512, 27485, 7093, 7094, 7095, 7098, 7099, 7204, 7207, 20252, 20253, 20256, 20257, 22201,
                       22203, 22207, 22209, 24217, 7163, 7164, 1000307, 1000311})
        EXPECT_EQ(FindPlacementList(id).count, 0u) << id;
    // The counterpart: these ids do have a list, so a lookup that found nothing at all could not
    // pass.
    for (int32_t id : {20249, 20261, 20756, 20763, 20771, 21048, 25909, 25916, 26198, 26203, 28956, 31354})
        EXPECT_GE(FindPlacementList(id).count, 1u) << id;
}

// Compares complete lists, value by value and in order, for chosen ids. The tallies above cannot
// show that rows have been swapped between two ids, because the counts would stay the same; this
// test can.
TEST(ItemEffectPlacementTable, SettledAndSpecialRows)
{
    // A copy of a row in types that compare by value. It leaves out the rule and the view scale,
    // so these cases say nothing about those two fields.
    struct SRow {
        int slot, instance;
        std::string bone;
        Vector3 offset, rotation, scale;
        itemeffects::EPlacementNote note;
    };
    // An id without a list gives an empty vector, which then fails the size comparison against the
    // expected rows.
    auto rowsOf = [](int32_t id) {
        std::vector<SRow> out;
        const itemeffects::SPlacementList list = FindPlacementList(id);
        for (size_t i = 0; i < list.count; ++i) {
            const ItemEffectPlacement& r = list.rows[i];
            out.push_back({r.slot, r.instance, r.bone, {r.offset[0], r.offset[1], r.offset[2]},
                           {r.rotation[0], r.rotation[1], r.rotation[2]}, {r.scale[0], r.scale[1], r.scale[2]}, r.note});
        }
        return out;
    };
    // Order matters here: the first placement must come before the second. The sizes are compared
    // first, so the loop can index both vectors.
    auto same = [](const std::vector<SRow>& a, const std::vector<SRow>& b) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].slot != b[i].slot || a[i].instance != b[i].instance || a[i].bone != b[i].bone ||
                !(a[i].offset == b[i].offset) || !(a[i].rotation == b[i].rotation) || !(a[i].scale == b[i].scale) ||
                a[i].note != b[i].note)
                return false;
        return true;
    };
    using itemeffects::kGroundHeight;
    using itemeffects::kNoSlotCheck;
    using itemeffects::kPlain;
    using itemeffects::kSecondPlacement;
    const struct {
        int32_t id;
        std::vector<SRow> rows;
    } cases[] = {
        // The back table's rows of 21056, not those of 21053.
        {21056,
         {{2, 2, "Bip01_Spine1", {7, 4, 3}, {0, 0, 0}, {4, 4, 4}, kPlain},
          {2, 20, "Bip01_Spine1", {12, -5, 0}, {0, 0, 0}, {8, 8, 8}, kSecondPlacement}}},
        {21053,
         {{2, 2, "Bip01_Spine1", {-3, 2.5f, 4}, {0, 0, 0}, {5, 5, 5}, kPlain},
          {2, 20, "Bip01_Spine1", {4, 0.5f, 4}, {0, 0, 0}, {5.5f, 5.5f, 5.5f}, kSecondPlacement}}},
        // Rotation about x kept at 0.
        {29043, {{2, 2, "Bip01_Spine1", {5, 0, 0}, {0, 0, 0}, {1, 1, 1}, kPlain}}},
        {27712, {{2, 2, "Bip01_Spine1", {7, -0.5f, 0}, {7, -0.5f, 0}, {-7.5f, -7.5f, -7.5f}, kPlain}}},
        {28197, {{-1, 8, "Bip01_L_Hand", {10, -22, 0}, {0, 0, 0}, {7, 7, 7}, kNoSlotCheck}}},
        {29153, {{8, 8, "Bip01_Spine1", {1, 0, -12}, {0, 0, 0}, {0.8f, 0.8f, 0.3f}, kPlain}}},
        {26183, {{8, 8, "Bip01_Pelvis", {8, 0, 0}, {270, 90, 270}, {11, 11, 11}, kPlain}}},
        {23982,
         {{8, 8, "Bip01_Spine1", {10.5f, 5.5f, -3}, {0, 90, 0}, {13.5f, 13.5f, 13.5f}, kPlain},
          {8, 21, "Bip01_Spine1", {16.5f, 0, -3}, {0, 90, 0}, {8, 8, 8}, kSecondPlacement}}},
        {7114,
         {{13, 13, "Bip01_Neck", {-1.5f, 14, 0}, {0, 90, 0}, {10, 10, 10}, kPlain},
          {13, 26, "Bip01_Neck", {0.5f, -12.5f, -3}, {0, 0, 0}, {10, 10, 10}, kSecondPlacement}}},
        {7122, {{13, 13, "Bip01_Head", {-0.5f, 10, 1}, {0, 0, 90}, {8.5f, 8.5f, 8.5f}, kPlain}}},
        {26842,
         {{5, 5, "Bip01_R_Foot", {4, -2, 1}, {0, 0, 0}, {13, 13, 13}, kPlain},
          {5, 22, "Bip01_L_Foot", {1, 1, 1}, {0, 0, 0}, {6, 6, 6}, kSecondPlacement}}},
        {27007,
         {{5, 5, "Bip01_R_Foot", {4, -2, 1}, {0, 0, 0}, {13, 13, 13}, kPlain},
          {5, 22, "Bip01_L_Foot", {1, 1, 1}, {0, 0, 0}, {10, 10, 10}, kSecondPlacement}}},
        {102024, {{19, 19, "Bip01", {0, -32, 0}, {0, 0, 0}, {1, 1, 1}, kGroundHeight}}},
        {1000310, {{21, 21, "Bip01", {10, 2, 0}, {0, 0, 0}, {7, 7, 7}, kPlain}}},
        {31354, {{4, 4, "Bip01_R_Hand", {4, 8, -1}, {0, 0, 0}, {2, 2, 2}, kPlain}}},
        {1424, {{16, 16, "Bip01_L_Hand", {4.5f, 1, -1}, {0, 0, 0}, {1.5f, 1.5f, 1.5f}, kPlain}}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same(rowsOf(c.id), c.rows)) << c.id;
}

// ---- The pass -------------------------------------------------------------------------------

using namespace item_effect_fixture;

} // namespace

// The baseline for the counting tests: a freshly built model has no ids set, so a pass over it
// must leave each counter at zero.
TEST_F(ItemEffectPass, NoIdsNoCalls)
{
    CountCalls();
    Pass();
    EXPECT_EQ(CalledInstances(), std::vector<int>{});
}

// Shows what the slot check means: the row's slot must be occupied, but it need not hold the row's
// own id. With 18231 in slot 2 and 21053 in slot 3, the rows of 21053 check slot 2, find it filled
// and run, so instance 2 is moved twice and instance 20 once.
TEST_F(ItemEffectPass, WhichInstancesEachCaseMoves)
{
    const struct {
        const char* what;
        std::vector<std::pair<int, int32_t>> worn; // (slot, id)
        std::vector<int> called;                    // instances, once per call
    } cases[] = {
        {"an id without a list", {{2, 18230}, {4, 1423}, {16, 31355}, {19, 102007}}, {}},
        {"slot empty: neither row nor second line", {{5, 21053}}, {}},
        {"slot empty: another slot's list", {{2, 20768}}, {}},
        {"its slot holds another id", {{2, 18231}, {3, 21053}}, {2, 2, 20}},
        {"an id in two slots runs twice", {{13, 7121}, {14, 7121}}, {13, 13}},
        {"guarded by the shoulder though worn on the waist", {{14, 7121}}, {}},
        {"shoes on both feet", {{5, 25868}}, {5, 22}},
        {"no slot check", {{2, 28196}}, {8}},
        {"a second knee and a bangle meet on instance 19", {{15, 7083}, {19, 102005}}, {15, 19, 19}},
        {"a second placement whatever slot 21 holds", {{8, 23871}}, {8, 21}},
        {"a pet kind", {{21, 1000309}}, {21}},
        {"items 7163 and 7164 have no placement", {{15, 7163}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new model for each case, so that neither worn ids nor counts carry over from the case
        // before.
        Build("");
        for (auto [slot, id] : c.worn)
            Wear(slot, id);
        // The counters must be started after the build, since the spin belongs to the instances of
        // the model just made.
        CountCalls();
        Pass();
        // The list is sorted by instance, with one entry per call. It proves how often each
        // instance was moved, not in which order.
        EXPECT_EQ(CalledInstances(), c.called);
    }
}

// When two rows aim at one instance, the later transform replaces the earlier one completely.
// Rotation and scale are checked along with position, so a mixture of the two rows would fail.
TEST_F(ItemEffectPass, TheHigherSlotWinsAnInstance)
{
    Wear(15, 7083);   // its second line puts instance 19 at the neck
    Wear(19, 102005); // the bangle, handled later, at the root
    Pass();
    ExpectTransform(19, {At("Bip01").x, 2, At("Bip01").z}, {0, 0, 0}, {1, 1, 1});
    ExpectTransform(15, At("Bip01_Neck") + Vector3(-38.5f, 13.5f, -3), {0, 90, 0}, {11, 11, 11});

    Wear(2, 21053);   // instance 20 by the back item's second line ...
    Wear(18, 7302);   // ... and again by the upper-arm item's, which stands
    Pass();
    ExpectTransform(20, At("Bip01_Spine1") + Vector3(10, 10, 0), {0, 0, 0}, {1, 1, 1});
}

// First the calls are counted, which shows instance 22 being moved twice; then the final transform
// shows that the partner team's placement was the one that stood.
TEST_F(ItemEffectPass, PartnerTeamPlacementComesLastWithTheTextOfTheViewFlag)
{
    Wear(5, 20768); // the left shoe on instance 22 first
    Wear(25, 3);
    CountCalls();
    Pass();
    EXPECT_EQ(CalledInstances(), (std::vector<int>{5, 22, 22}));

    // Rebuilt to get rid of the spin: on a spinning instance the rotation holds the call count,
    // and the expected rotation of 0, 0, 0 could not hold.
    Build("");
    Wear(5, 20768);
    Wear(25, 3);
    // The spine stands at (102, 44, 4), so view 0 expects (102, 54, 4) at scale 5, while view 1
    // expects height 69 at scale 10 with the model's own x added.
    const Vector3 spine = At("Bip01_Spine");
    for (uint8_t view : {0, 1}) {
        model->ItemEffectViewFlag = view;
        Pass();
        if (view)
            ExpectTransform(22, {spine.x + model->GetWorldMatrix()._41, spine.y + 25, spine.z}, {0, 0, 0},
                            {10, 10, 10});
        else
            ExpectTransform(22, spine + Vector3(0, 10, 0), {0, 0, 0}, {5, 5, 5});
    }
}

// The bone's matrix acts on the offset alone. Rotation and scale must reach the instance exactly
// as the row states them, including negative and uneven scales.
TEST_F(ItemEffectPass, PositionFollowsTheBoneWhileRotationAndScaleStayTheRows)
{
    // Offset 0, 0, 0: the bone's origin.
    Wear(2, 25498);
    Pass();
    ExpectTransform(2, At("Bip01_Spine1"), {0, 0, 0}, {12, 12, 12});

    // A turned bone carries the offset (5, 5, 0) to (-5, 5, 0); the effect does not turn.
    Bone("Bip01_Spine1")->world = TurnedAndMoved(1, 2, 3);
    // The turned offset (-5, 5, 0) plus the bone's place (1, 2, 3) gives the expected (-4, 7, 3).
    Wear(2, 18231);
    Pass();
    ExpectTransform(2, {-4, 7, 3}, {90, 0, 90}, {15, 15, 15});

    const struct {
        int slot;
        int32_t id;
        int instance;
        const char* bone;
        Vector3 offset, rotation, scale;
    } cases[] = {
        {2, 25097, 2, "Bip01_Spine1", {11.5f, 1, -3}, {0, 0, 0}, {-36, -36, -36}},
        {2, 24140, 2, "Bip01_Spine1", {-14.5f, 3.5f, 0}, {0, 0, 0}, {12, 9, 9}},
        {8, 29152, 8, "Bip01_Spine1", {1, 0, -12}, {0, 0, 0}, {0.8f, 0.8f, 0.3f}},
        {8, 24747, 8, "Bip01_Spine1", {3.5f, -1, -10}, {0, 90, 0}, {-35, -35, -35}},
        {11, 25916, 11, "Bip01_Pelvis", {0, -0.5f, 0}, {0, 0, 90}, {-23, -23, -23}},
        {13, 25920, 13, "Bip01_Head", {1, 7.5f, 1}, {0, 0, 90}, {-10, -10, -10}},
        {4, 26201, 4, "Bip01_R_Hand", {9.5f, 25.5f, -1}, {0, 0, 0}, {-6.5f, -6.5f, -6.5f}},
        {3, 20763, 3, "Bip01_R_Thigh", {3.5f, 1, 3}, {0, 0, 0}, {8, 8, 8}},
        {8, 28473, 8, "Bip01", {0, -15, 0}, {0, 0, 0}, {20, 5, 20}},
    };
    // Each bone gets the same quarter turn and move, so the expected point is (4 - y, 5 + x, 6 +
    // z). For 25097 the offset (11.5, 1, -3) lands at (3, 16.5, 3). The matrix is set after the
    // build, which would overwrite it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Build("");
        Bone(c.bone)->world = TurnedAndMoved(4, 5, 6);
        Wear(c.slot, c.id);
        Pass();
        ExpectTransform(c.instance, Vector3(4 - c.offset.y, 5 + c.offset.x, 6 + c.offset.z), c.rotation, c.scale);
    }
}

// The bones are not turned here, so each position is simply bone plus offset. For 25868 the right
// foot at (108, 26, 16) gives (112, 24, 17) and the left foot at (109, 23, 18) gives (110, 24,
// 19).
TEST_F(ItemEffectPass, TwoPlacementItems)
{
    // One number per scale is enough because these rows scale evenly, and there is no second
    // rotation because the second placements all expect 0, 0, 0.
    const struct {
        int slot;
        int32_t id;
        int first, second;
        const char* firstBone;
        const char* secondBone;
        Vector3 firstOffset, secondOffset, firstRotation;
        float firstScale, secondScale;
    } cases[] = {
        {2, 21053, 2, 20, "Bip01_Spine1", "Bip01_Spine1", {-3, 2.5f, 4}, {4, 0.5f, 4}, {0, 0, 0}, 5, 5.5f},
        {2, 21056, 2, 20, "Bip01_Spine1", "Bip01_Spine1", {7, 4, 3}, {12, -5, 0}, {0, 0, 0}, 4, 8},
        {5, 25868, 5, 22, "Bip01_R_Foot", "Bip01_L_Foot", {4, -2, 1}, {1, 1, 1}, {0, 0, 0}, 13, 10},
        {5, 26841, 5, 22, "Bip01_R_Foot", "Bip01_L_Foot", {4, -2, 1}, {1, 1, 1}, {0, 0, 0}, 13, 6},
        {13, 7113, 13, 26, "Bip01_Neck", "Bip01_Neck", {3, 16.5f, 0}, {2.5f, -16.5f, -3}, {0, 90, 0}, 10, 10},
        {18, 7302, 18, 20, "Bip01_Spine1", "Bip01_Spine1", {10, -10, 0}, {10, 10, 0}, {0, 0, 0}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Build("");
        Wear(c.slot, c.id);
        Pass();
        const Vector3 s1(c.firstScale, c.firstScale, c.firstScale), s2(c.secondScale, c.secondScale, c.secondScale);
        ExpectTransform(c.first, At(c.firstBone) + c.firstOffset, c.firstRotation, s1);
        ExpectTransform(c.second, At(c.secondBone) + c.secondOffset, {0, 0, 0}, s2);
    }
}

// Only the height is replaced by 2; x and z still come through the root's matrix. The unturned
// root keeps x at 3, while the quarter turn swings an offset of -35 along y into +35 along x,
// giving 38.
TEST_F(ItemEffectPass, ABangleStandsAtHeightTwoWhereverTheRootIs)
{
    for (const Matrix& root : {Moved(3, 40, 7), TurnedAndMoved(3, -20, 7)}) {
        Build("");
        Bone("Bip01")->world = root;
        Wear(19, 102005);
        Pass();
        // A root that was only moved keeps the identity's 1 in this element, so a 0 identifies the
        // turned one.
        const bool turned = root._11 == 0;
        ExpectTransform(19, {turned ? 3 + 35.0f : 3.0f, 2, 7}, {0, 0, 0}, {1, 1, 1});
    }
}

// Instance 22 is given a recognisable transform beforehand, so the test can tell a skipped row
// from one that was placed at some default. The first row, on the right foot, must still be
// applied.
TEST_F(ItemEffectPass, AMissingBoneSkipsItsRowOnly)
{
    Build("Bip01_L_Foot");
    Instance(22).SetTransform({9, 9, 9}, {1, 2, 3}, {4, 4, 4});
    Wear(5, 25868);
    Pass();
    ExpectTransform(5, At("Bip01_R_Foot") + Vector3(4, -2, 1), {0, 0, 0}, {13, 13, 13});
    ExpectTransform(22, {9, 9, 9}, {1, 2, 3}, {4, 4, 4});

    // With a null hierarchy the pass still has a worn item and a partner team id to handle. It
    // must return normally and leave instance 2 at its initial position.
    std::unique_ptr<CAvatarModel> bare(CAvatarModel::Create(nullptr)); // no skeleton at all
    bare->m_nItemEffectIds[2] = 18231;
    bare->m_nItemEffectIds[25] = 2;
    bare->UpdateItemEffects(bare->ItemEffectViewFlag);
    EXPECT_EQ(bare->GetItemEffect(2).GetPosition(), Vector3());
}

// No separate call to the pass is made, so this also shows that the model's own update runs it.
// The bone is read after the update, to compare against the matrices that update left behind.
TEST_F(ItemEffectPass, BodyScaleStretchesTheOffsetThroughTheModelsUpdate)
{
    Wear(2, 18234); // offset (5, -6, -2) on the upper spine
    model->Update();
    const Vector3 spine = At("Bip01_Spine1");
    ExpectTransform(2, spine + Vector3(5, -6, -2), {90, 0, 90}, {16, 16, 16});
    // The scale stretches the offset (5, -6, -2) to (5, -12, -4), but moves neither the bone's
    // origin nor the effect's own scale of 16.
    model->SetBodyScale(2); // the upper spine's frame stretched by 2 along y and z
    model->Update();
    EXPECT_EQ(At("Bip01_Spine1"), spine);
    ExpectTransform(2, spine + Vector3(5, -12, -4), {90, 0, 90}, {16, 16, 16});
}

} // namespace item_effect_placement_test
