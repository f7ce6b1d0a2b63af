// The placements that the arrow keys move or turn, that grow in a 2D view, that sit on the wings
// child's bones or that place two effects whatever their slot holds. The keys come from a
// scripted input manager: `pressed` is what went down in the latest poll, `held` what is held.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ItemEffectPassFixture.h"
#include "support/ScriptedInputMgr.h"

namespace item_effect_key_rows_test {

namespace {
using namespace item_effect_fixture;

constexpr uint32_t kUp = 0xC8, kLeft = 0xCB, kRight = 0xCD, kDown = 0xD0;

// Puts a scripted keyboard under the item effect pass, so a test decides for a single pass which
// keys went down.
class ItemEffectKeyRows : public ItemEffectPass {
protected:
    // The keys count as pressed for one pass and are cleared afterwards, as with a real poll.
    // Without that, the next Pass would see the same press again.
    void PassWith(std::set<uint32_t> pressed)
    {
        keys.pressed = std::move(pressed);
        Pass();
        keys.pressed.clear();
    }
    testsupport::CScriptedInputMgr keys;
};
} // namespace

TEST_F(ItemEffectKeyRows, AModelThatSawNoKeyUsesTheDownPresetAndAngleZero)
{
    // The instance is not always the slot's number: 23850 is worn in slot 8 but checked at
    // instance 21, and 23953 in slot 4 at instance 24. Offsets are added to the bone's position.
    const struct {
        int slot;
        int32_t id;
        int instance;
        const char* bone;
        Vector3 offset, rotation;
        float scale;
    } cases[] = {
        {11, 7002, 11, "Bip01_Pelvis", {0, 24.5f, 7}, {0, 0, 90}, 27},
        {11, 7005, 11, "Bip01_Pelvis", {0, 24.5f, 7}, {0, 0, 90}, 27},
        {8, 23849, 8, "Bip01_Spine1", {0, 0, -15}, {0, 0, 0}, 10},
        {8, 23850, 21, "Bip01_Spine1", {0, 0, -15}, {0, 0, 0}, 10},
        {8, 24138, 8, "Bip01_Spine1", {-3.5f, 0, -8}, {0, 0, 0}, 7},
        {4, 23952, 4, "Bip01_R_Hand", {6.5f, 12, -0.5f}, {0, 0, 270}, 6.5f},
        {4, 23953, 24, "Bip01_R_Hand", {16, 20, 6}, {0, 0, 0}, 6.5f},
        {4, 24027, 4, "Bip01_R_Hand", {7.5f, 16, 0}, {180, 279, 0}, 9},
        {4, 24040, 4, "Bip01_R_Hand", {6.5f, 12, 0}, {168, 279, 0}, 9},
        {2, 25537, 2, "Bip01_Spine1", {-27, 0, 0}, {0, 0, 0}, 48.5f},
        {2, 25541, 2, "Bip01_Spine1", {-27, 0, 0}, {0, 0, 0}, 48.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new model per row keeps the key offset and angle of one case from reaching the next.
        Build("");
        Wear(c.slot, c.id);
        keys.held = {kUp, kLeft}; // held, not pressed in this poll
        Pass();
        ExpectTransform(c.instance, At(c.bone) + c.offset, c.rotation, {c.scale, c.scale, c.scale});
    }
}

TEST_F(ItemEffectKeyRows, UpAndRightInOnePollTheShiftingRowTakesUpTheOthersRight)
{
    Wear(2, 25537);
    Wear(4, 24027);
    Wear(8, 24028);
    Wear(11, 7003);
    PassWith({kUp, kRight});
    // In the pass of the key press the x shift is -54, twice the resting -27. The rotation is
    // still 0 here, although the shared angle ends this pass at 90.
    ExpectTransform(2, At("Bip01_Spine1") + Vector3(-54, 0, 0), {0, 0, 0}, {48.5f, 48.5f, 48.5f});
    // Right wins when both keys go down together: 180 is the turn that Right alone gives this
    // item, where Up alone would give 99.
    ExpectTransform(4, At("Bip01_R_Hand") + Vector3(7.5f, 16, 0), {180, 180, 0}, {9, 9, 9});
    ExpectTransform(8, At("Bip01_Spine1") + Vector3(-3.5f, 0, -8), {0, 90, 0}, {7, 7, 7});
    ExpectTransform(11, At("Bip01_Pelvis") + Vector3(-3, -3.5f, 7), {0, 0, 90}, {27, 27, 27});
    // The stored offset is not the one added to the bone. The placed x is -25 minus the stored x,
    // the placed y is -1.5 minus the stored y, and z is kept: (-22, 2, 7) gives (-3, -3.5, 7).
    EXPECT_EQ(model->ItemEffectKeyOffset, Vector3(-22, 2, 7));
    EXPECT_EQ(model->ItemEffectKeyAngle, 90.0f);
}

TEST_F(ItemEffectKeyRows, EachKeyAlone)
{
    const struct {
        uint32_t key;
        Vector3 moved;    // 7004's offset
        float angle;      // 24029's turn
        float turnTable;  // 24040's turn about y
        Vector3 shifted;  // 25541 in the frame of the key, then in the next
        Vector3 shiftedAfter;
    } cases[] = {
        {kUp, {1, -18.5f, 7}, 180, 99, {-54, 0, 0}, {-27, 0, 0}},
        {kLeft, {-15, -84.5f, -40}, 270, 0, {-54, -2, -29}, {-27, -1, -11}},
        {kRight, {-3, -3.5f, 7}, 90, 180, {-54, -2, -29}, {-27, -1, -11}},
        {kDown, {0, 24.5f, 7}, 0, 279, {-54, 0, 0}, {-27, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Build("");
        Wear(11, 7004);
        Wear(4, 24040);
        Wear(8, 24029);
        PassWith({c.key});
        ExpectTransform(11, At("Bip01_Pelvis") + c.moved, {0, 0, 90}, {27, 27, 27});
        ExpectTransform(4, At("Bip01_R_Hand") + Vector3(6.5f, 12, 0), {168, c.turnTable, 0}, {9, 9, 9});
        ExpectTransform(8, At("Bip01_Spine1") + Vector3(-3.5f, 0, -8), {0, c.angle, 0}, {7, 7, 7});

        // The shifting item gets a model of its own, because the wings item worn above would
        // change the angle that both share.
        Build("");
        Wear(2, 25541);
        PassWith({c.key});
        // This item turns to 90 for Left as well as for Right, whereas 24029 above turns to 270
        // and 90.
        ExpectTransform(2, At("Bip01_Spine1") + c.shifted, {0, c.key == kUp || c.key == kDown ? 0.0f : 90.0f, 0},
                        {48.5f, 48.5f, 48.5f});
        // The key is still down but no longer newly pressed, so the item falls back from its shift
        // in this pass, for Up from -54 to -27.
        keys.held = {c.key};
        Pass();
        EXPECT_EQ(Instance(2).GetPosition(), At("Bip01_Spine1") + c.shiftedAfter);
        keys.held.clear();
    }
}

TEST_F(ItemEffectKeyRows, AHeldKeyChangesNothingAfterTheFrameItWentDown)
{
    Wear(11, 7002);
    Wear(8, 23849);
    PassWith({kLeft});
    keys.held = {kLeft, kUp};
    for (int frame = 0; frame < 3; ++frame)
        Pass();
    // Left's preset stays, although Up is now held as well: the stored (-10, 83, -40) still places
    // the effect at (-15, -84.5, -40) from the bone.
    EXPECT_EQ(model->ItemEffectKeyOffset, Vector3(-10, 83, -40));
    EXPECT_EQ(model->ItemEffectKeyAngle, 270.0f);
    ExpectTransform(11, At("Bip01_Pelvis") + Vector3(-15, -84.5f, -40), {0, 0, 90}, {27, 27, 27});
    // Item 23849 drives instance 21 as well as instance 8, and both belong to slot 8.
    ExpectTransform(21, At("Bip01_Spine1") + Vector3(0, 0, -15), {0, 270, 0}, {10, 10, 10});
}

TEST_F(ItemEffectKeyRows, OffAndOnAgainKeepsThePresetAndAnEmptySlotElevenReadsNoKey)
{
    Wear(11, 7002);
    PassWith({kUp});
    Wear(11, 0);
    Wear(13, 7002); // handled in slot 13, yet guarded by slot 11
    CountCalls();
    PassWith({kDown});
    EXPECT_EQ(CalledInstances(), std::vector<int>{});
    // The stored offset is still the one from Up. Down was pressed while slot 11 was empty, so it
    // left no trace.
    EXPECT_EQ(model->ItemEffectKeyOffset, Vector3(-26, 17, 7));
    Wear(13, 0);
    Wear(11, 7002);
    Instance(11).SetSpin(0, 0, 0);
    Pass();
    // Putting the item on again does not reset the preset: x is -25 + 26 = 1 and y is -1.5 - 17 =
    // -18.5.
    EXPECT_EQ(Instance(11).GetPosition(), At("Bip01_Pelvis") + Vector3(1, -18.5f, 7));
}

TEST_F(ItemEffectKeyRows, TheShiftingRowThenAKeyTurnedWingsItemShareTheAngle)
{
    Wear(2, 25537);
    Wear(8, 24137);
    PassWith({kUp});
    ExpectTransform(2, At("Bip01_Spine1") + Vector3(-54, 0, 0), {0, 0, 0}, {48.5f, 48.5f, 48.5f});
    EXPECT_EQ(model->ItemEffectKeyAngle, 180.0f);
    // The wings item stored 180 during the pass before, when instance 2 was still placed with 0.
    // The shifting item takes the shared angle up one pass later, so the order of the two rows
    // shows in the result.
    Pass();
    ExpectTransform(2, At("Bip01_Spine1") + Vector3(-27, 0, 0), {0, 180, 0}, {48.5f, 48.5f, 48.5f});
    ExpectTransform(8, At("Bip01_Spine1") + Vector3(-3.5f, 0, -8), {0, 180, 0}, {7, 7, 7});
}

TEST_F(ItemEffectKeyRows, TheTurnTableSetsItsInstanceTwiceAFrame)
{
    Wear(4, 24027);
    // Counting starts after Wear, so the list holds just the calls made by the pass.
    CountCalls();
    Pass();
    EXPECT_EQ(CalledInstances(), (std::vector<int>{4, 4}));
}

TEST_F(ItemEffectKeyRows, HandItemsWithoutSlotCheckPlaceWhateverSlotFourHolds)
{
    const struct {
        int32_t id;
        Vector3 first, second;
        float firstScale, secondScale;
        Vector3 firstRotation;
    } cases[] = {
        {23215, {5, 9, 0}, {5.5f, 11, 0}, 8, 12, {0, 0, 0}},
        {23216, {5, 9, 2}, {5.5f, 11, 2}, 8, 12, {0, 0, 0}},
        {23686, {13, 23, -6}, {13, 24, 4}, 4, 4, {0, 0, 0}},
        {23689, {8, 23, 6}, {16, 20, 6}, 4, 4, {0, 0, 0}},
        {23952, {6.5f, 12, -0.5f}, {16, 20, 6}, 6.5f, 6.5f, {0, 0, 270}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Build("");
        // The item sits in slot 9, yet it still places instances 4 and 24 at the right hand, the
        // two that belong to slot 4.
        Wear(9, c.id); // slot 4 holds 0
        Pass();
        const Vector3 hand = At("Bip01_R_Hand");
        ExpectTransform(4, hand + c.first, c.firstRotation, {c.firstScale, c.firstScale, c.firstScale});
        ExpectTransform(24, hand + c.second, {0, 0, 0}, {c.secondScale, c.secondScale, c.secondScale});
    }
}

TEST_F(ItemEffectKeyRows, WingsChildRowsUseTheChildsBonesAndNeedAChild)
{
    Wear(8, 21023);
    CountCalls();
    Pass();
    // Without a wings child there is no bone to sit on, so the pass leaves both instances
    // untouched.
    EXPECT_EQ(CalledInstances(), std::vector<int>{});

    CHierarchy* h = FlatSkeleton("", {"Bip01", "Bone04", "Bone08"});
    std::unique_ptr<CAvatarModel> wings(CAvatarModel::Create(h));
    // The test gives up its own reference here and goes on using the skeleton through the model,
    // which therefore has to hold one itself.
    h->Release();
    wings->GetSkeleton()->FindFrame("Bip01")->world = Moved(-1, -2, -3);
    wings->GetSkeleton()->FindFrame("Bone04")->world = Moved(30, 40, 50);
    wings->GetSkeleton()->FindFrame("Bone08")->world = TurnedAndMoved(60, 70, 80);
    model->m_pWingsChild = wings.get();
    Instance(8).SetSpin(0, 0, 0);
    Instance(21).SetSpin(0, 0, 0);
    Pass();
    // Bone04 stands at (30, 40, 50), so this item's offset there is (7.5, 0, 3).
    ExpectTransform(8, {37.5f, 40, 53}, {0, 0, 0}, {17, 17, 17});
    ExpectTransform(21, {60, 77.5f, 83}, {0, 0, 0}, {17, 17, 17});

    Wear(8, 23979);
    Pass();
    ExpectTransform(8, {24.5f, 39, 56}, {0, 0, 0}, {3, 3, 3});
    ExpectTransform(21, {58, 62.5f, 74}, {0, 0, 0}, {3, 3, 3});
    Wear(8, 23978);
    Pass();
    // This item sits on the child's Bip01 at (-1, -2, -3). The two instances share x and z and
    // differ in y, at -8 and +10 from the bone.
    ExpectTransform(8, {9.5f, -10, -5}, {0, 0, 0}, {3, 3, 3});
    ExpectTransform(21, {9.5f, 8, -5}, {0, 0, 0}, {3, 3, 3});
    // The child is destroyed at the end of this body while the fixture's model lives on, so the
    // plain pointer is taken back first.
    model->m_pWingsChild = nullptr;
}

TEST_F(ItemEffectKeyRows, ViewScaledRowsGrowInAViewAndShrinkInTheScene)
{
    // The last two numbers are the sizes with the view flag set and cleared, for example 15 and 9
    // for 17279.
    const struct {
        int slot;
        int32_t id;
        int instance;
        float view, scene;
    } cases[] = {
        {16, 17279, 16, 15, 9}, {16, 17283, 16, 12, 6}, {16, 17284, 16, 6, 3},
        {4, 16424, 4, 7, 5},    {4, 16426, 24, 7, 5},   {4, 16427, 24, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Build("");
        Wear(c.slot, c.id);
        model->ItemEffectViewFlag = 1;
        Pass();
        EXPECT_EQ(Instance(c.instance).GetScale(), Vector3(c.view, c.view, c.view));
        // The place is kept from the first pass, because the flag may change the size but must not
        // move the effect.
        const Vector3 place = Instance(c.instance).GetPosition();
        model->ItemEffectViewFlag = 0;
        Pass();
        EXPECT_EQ(Instance(c.instance).GetScale(), Vector3(c.scene, c.scene, c.scene));
        EXPECT_EQ(Instance(c.instance).GetPosition(), place);
    }
}

} // namespace item_effect_key_rows_test
