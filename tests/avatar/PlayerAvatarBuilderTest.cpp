/*
 * Builds player avatars from made-up records and checks what ends up on the model: part meshes,
 * attached child models, pose flags, body scale and effect ids. Each test first registers items in
 * the dress table and, where a child model is expected, its skeleton, mesh and motion files,
 * because the builders look these up while they run. CreatePlayerAvatar makes a new model, while
 * RedressPlayerAvatar changes an existing one and follows partly different rules for the same
 * item. The motion lengths given to the child files are arbitrary but distinct within a test, so a
 * length read back tells which motion was loaded.
 */
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "system/motion/Hierarchy.h"

using avatar_test::BuilderFixture;
using avatar_test::kAvatarDir;

namespace {
// Returns -1 when the bone is missing, a value no expected factor has, so the comparison fails
// instead of reading a null frame. The model must have a skeleton, as that pointer is not checked.
float SpineScale(CAvatarModel* m)
{
    SHierarchyFrame* f = m->GetSkeleton()->FindFrame("Bip01_Spine1");
    return f ? f->boneScale.y : -1.0f;
}
} // namespace

TEST_F(BuilderFixture, DressedAvatarHasAPartPerWornItemAndTheBodyOfItsSex)
{
    for (int32_t id : {900001, 1449, 1450, 7006})
        AddItem(id);
    AddChildFiles("007006_man_tail_g.hrc", "007006_man_tail_g.msh", "007006_man_tail_g.mot", 17);
    // The record maps slot to item id. Slot 3 is left out of it and must therefore come back with
    // no mesh.
    CAvatarModel* m = Own(CreatePlayerAvatar(Record(1, {{0, 900001}, {1, 1449}, {2, 1450}, {11, 7006}}), false, true,
                                             false));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->GetSkeleton()->FindFrame("Bip01_R_Hand"), nullptr); // male.hrc
    EXPECT_EQ(PartFile(m, 0), "900001.msh");
    EXPECT_EQ(PartFile(m, 2), "1450.msh");
    EXPECT_EQ(PartFile(m, 3), "");
    // 7006: a tail child and the item's own part mesh on slot 11.
    EXPECT_EQ(PartFile(m, 11), "7006.msh");
    // A fatal check, because the lines after it go through the child pointer.
    ASSERT_NE(m->m_pTailChild, nullptr);
    EXPECT_EQ(PartFile(m->m_pTailChild, 11), "007006_man_tail_g.msh");
    EXPECT_EQ(m->m_pTailChild->m_nSpineAttachKind, 2);
    EXPECT_EQ(m->m_pTailChild->absolute, 1);
    EXPECT_EQ(m->m_pTailChild->GetParent(), m);
    EXPECT_EQ(m->m_pTailChild->GetPart(11)->m_cullMode, 0u);
    EXPECT_FLOAT_EQ(MotionLength(m->m_pTailChild), 17);
    EXPECT_EQ(m->m_nPelvisAttachKind, 2);
    EXPECT_EQ(m->m_bBlinkEnabled, 1);
    EXPECT_EQ(m->m_bBlinkActive, 1);
    EXPECT_EQ(m->m_nItemEffectIds[25], 0);
    std::string package;
    ASSERT_TRUE(GetCurrentPackage(package));
    EXPECT_EQ(package, "Datas\\avatar.bin");
}

TEST_F(BuilderFixture, WingsRules)
{
    AddChildFiles("021089_man_chibang_g.hrc", "021089_man_chibang_g.msh", "021089_man_chibang.mot", 11);
    AddChildFiles("025247_man_chibang_g.hrc", "025247_man_chibang_g.msh", "025247_man_chibang.mot", 12);
    AddChildFiles("027910_man_chibang.hrc", "027910_man_chibang.msh", "027910_man_chibang.mot", 13);
    for (int32_t id : {21089, 25247, 28355, 27910, 23548, 28198, 18000})
        AddItem(id);
    // One worn item with the switches that decide its fate: recordFlag goes into the record,
    // animated and hide are builder arguments. The last two fields say whether a wings child is
    // expected and which single pose flag is set.
    struct Case {
        int32_t item;
        int slot;
        bool recordFlag, animated, hide;
        bool child;
        int poseFlag; // -1 none
    };
    // 25247 becomes a child only when both the record flag and the animated argument are set, yet
    // pose flag 14 is set in all three of its visible rows. Hiding suppresses the child, the part
    // and the flag together.
    const Case cases[] = {
        {21089, 8, false, false, false, true, -1}, // always a wings child
        {21089, 2, false, false, false, true, -1}, // in any slot
        {25247, 8, true, true, false, true, 14},
        {25247, 8, true, false, false, false, 14}, // not asked for
        {25247, 8, false, true, false, false, 14}, // the record has no animated wings
        {28355, 8, true, true, false, false, 4},   // stays a part mesh
        {27910, 8, true, true, false, true, 3},    // a child here, a part in the re-dress
        {25247, 8, true, true, true, false, -1},   // hidden: nothing at all
        {18000, 8, true, true, false, false, -1},  // no wings row: the part path
    };
    for (const Case& c : cases) {
        CPlayerInfo r = Record(1, {{c.slot, c.item}});
        r.m_itemFlags[0] = c.recordFlag;
        CAvatarModel* m = Own(CreatePlayerAvatar(r, c.animated, true, c.hide));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->m_pWingsChild != nullptr, c.child) << c.item;
        // An item is shown either as a child or as a part of the body, not both, and a hidden one
        // as neither. For 18000 the expected file is "18000.msh"; for 21089 the slot is empty
        // because the child carries the mesh.
        EXPECT_EQ(PartFile(m, c.slot), c.child || c.hide ? "" : std::to_string(c.item) + ".msh") << c.item;
        // A poseFlag of -1 matches no index, so every flag must then be 0. With 14, flag 14 must
        // be 1 and all the others 0.
        for (int f = 0; f < CAvatarModel::kPoseFlagCount; ++f)
            EXPECT_EQ(m->m_bPoseFlags[f], f == c.poseFlag) << c.item << " flag " << f;
        if (c.child)
            EXPECT_EQ(m->m_pWingsChild->GetPart(8) != nullptr, true) << c.item;
    }
    // Two wings models are kept alive side by side because their attach kind and animation step
    // differ: 21089 has kind 2 and step 0.02, 25247 has kind 0 and step 0.03.
    CAvatarModel* m = Own(CreatePlayerAvatar(Record(1, {{8, 21089}}), false, true, false));
    ASSERT_NE(m->m_pWingsChild, nullptr);
    EXPECT_EQ(m->m_pWingsChild->m_nPelvisAttachKind, 2);
    EXPECT_FLOAT_EQ(m->m_pWingsChild->GetAnimController()->speed, 0.02f);
    CPlayerInfo r = Record(1, {{8, 25247}});
    r.m_itemFlags[0] = 1;
    CAvatarModel* other = Own(CreatePlayerAvatar(r, true, true, false));
    EXPECT_EQ(other->m_pWingsChild->m_nPelvisAttachKind, 0);
    EXPECT_FLOAT_EQ(other->m_pWingsChild->GetAnimController()->speed, 0.03f);
    // The step stays with the child: the first child's controller keeps its own.
    EXPECT_FLOAT_EQ(m->m_pWingsChild->GetAnimController()->speed, 0.02f);
}

TEST_F(BuilderFixture, PoseFlagThreeAgainstTheWingsSlot)
{
    for (int32_t id : {28198, 23548, 18000})
        AddItem(id);
    // 28198 is worn in slot 2 in each case, and only the wings slot varies. Flag 3 is set when
    // that slot is empty or holds 23548, and stays 0 when it holds 18000.
    struct Case {
        int32_t wings;
        uint8_t flag3;
    } cases[] = {{18000, 0}, {23548, 1}, {kNoItem, 1}};
    for (const Case& c : cases) {
        CAvatarModel* m = Own(CreatePlayerAvatar(Record(1, {{2, 28198}, {8, c.wings}}), false, true, false));
        EXPECT_EQ(m->m_bPoseFlags[3], c.flag3) << c.wings;
    }
}

TEST_F(BuilderFixture, BodySizeSkinExpressionAndEffectSlot)
{
    // The factor is a size number times about 1/110 for sex 1 and about 1/90 for the others. Size
    // 0 counts as 100, giving about 0.909 for sex 1 and 1.111 for sex 2, which shares the scale of
    // sex 0. Size 4 with sex 0 counts as 120, about 1.333, and size 7 with sex 1 is taken as plain
    // 7, about 0.064. Size 1 gives exactly 1 for both sexes.
    struct Case {
        uint8_t sex, size;
        float factor;
    } cases[] = {{1, 1, 1.0f}, {0, 1, 1.0f}, {1, 7, 7 * 0.0090909088f}, {0, 4, 120 * 0.011111111f},
                 {1, 0, 100 * 0.0090909088f}, {2, 0, 100 * 0.011111111f}};
    for (const Case& c : cases) {
        CPlayerInfo r = Record(c.sex);
        r.m_bodyShape = c.size;
        CAvatarModel* m = Own(CreatePlayerAvatar(r, false, false, false));
        EXPECT_NEAR(SpineScale(m), c.factor, 1e-5f) << int(c.sex) << " " << int(c.size);
    }
    AddItem(900001, 0);
    AddItem(30001, 6);
    CDressEntry& e = GetDressTable().Get(30001);
    // The texture is stored at index 2 to match the body variant 2 given to the record below.
    e.m_bSkinTextured = 1;
    e.m_strSkinTex[2] = "expr2.dds";
    AddTexture("expr2.dds", 0xFF00FF00);
    CPlayerInfo r = Record(1, {{0, 900001}, {6, 30001}});
    r.m_bodyVariant = 2;
    // The id is turned into an effect number by subtracting 100984, so this one must arrive as 6
    // in effect slot 25. The base id itself gives 0, which is the same as no effect.
    r.m_effectItem = 100984 + 6;
    CAvatarModel* m = Own(CreatePlayerAvatar(r, false, false, false));
    EXPECT_EQ(PartFile(m, 6), "30001.msh");
    EXPECT_EQ(PartFile(m, 0), ""); // the expression item empties the face (dress code 0 names nothing)
    EXPECT_EQ(m->m_bBlinkEnabled, 0);
    EXPECT_EQ(m->m_nItemEffectIds[25], 6);
    r.m_effectItem = 100984;
    EXPECT_EQ(Own(CreatePlayerAvatar(r, false, false, false))->m_nItemEffectIds[25], 0);
    r.m_effectItem = INT32_MIN; // damaged: wraps, no overflow
    // No value is checked here; it is enough that the build completes with the lowest possible id.
    Own(CreatePlayerAvatar(r, false, false, false));
}

TEST_F(BuilderFixture, OnePieceAndStarFaceEmptyTheirSlots)
{
    // Entry 0 has to be present with an empty mesh name before the avatars are built, so that a
    // slot emptied to dress code 0 reads back as an empty file name.
    AddItem(0, 0);
    GetDressTable().Get(0).m_strMeshFile.clear(); // dress code 0 names no mesh
    for (int32_t id : {900001, 1451, 20050, 20051})
        AddItem(id);
    // The part code, not the item id, is what makes these two special. Code 50 worn in slot 2
    // empties slot 3, but only for sex 1; code 51 worn in slot 1 empties the face in slot 0.
    GetDressTable().Get(20050).m_nPartCode = 50;
    GetDressTable().Get(20051).m_nPartCode = 51;
    CAvatarModel* m = Own(CreatePlayerAvatar(Record(1, {{0, 900001}, {3, 1451}, {2, 20050}}), false, true, false));
    EXPECT_EQ(PartFile(m, 3), "");
    EXPECT_EQ(PartFile(m, 2), "20050.msh");
    m = Own(CreatePlayerAvatar(Record(0, {{0, 900001}, {3, 1451}, {2, 20050}}), false, true, false));
    EXPECT_EQ(PartFile(m, 3), "1451.msh"); // code 50 is a man's one-piece
    m = Own(CreatePlayerAvatar(Record(1, {{0, 900001}, {1, 20051}}), false, true, false));
    EXPECT_EQ(PartFile(m, 0), "");
}

TEST_F(BuilderFixture, MissingFilesLeaveModelsWithoutParts)
{
    AddItem(1449);
    // Without the skeleton file the builder still returns a model, but one with a null skeleton
    // and no parts, even though item 1449 is registered. Callers therefore can't take a non-null
    // model as proof that it has a skeleton.
    std::filesystem::remove(std::string(kAvatarDir) + "/male.hrc");
    CAvatarModel* m = Own(CreatePlayerAvatar(Record(1, {{1, 1449}}), false, true, false));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetSkeleton(), nullptr);
    EXPECT_EQ(m->GetPart(1), nullptr);
    // A child whose skeleton does not load is skipped; the part still shows.
    AddItem(7007);
    // Sex 0 is used from here on because the skeleton for sex 1 has just been deleted. No child
    // files were added for 7007, so its tail can't load.
    m = Own(CreatePlayerAvatar(Record(0, {{11, 7007}}), false, true, false));
    EXPECT_EQ(m->m_pTailChild, nullptr);
    EXPECT_EQ(PartFile(m, 11), "7007.msh");
}

// Worn items come from other players' records: ids the dress table lacks are built as nothing
// and never added to it.
TEST_F(BuilderFixture, UnknownWornItemsLeaveTheDressTableAsItWas)
{
    AddItem(1449);
    const size_t before = GetDressTable().Size();
    // Each slot gets its own unknown id, for example 8000005 in slot 5. Slot 1 then gets a known
    // item, to show that unknown neighbours don't stop it from being built.
    std::map<int, int32_t> worn;
    for (int slot = 0; slot < CAvatarModel::kPartCount; ++slot)
        worn[slot] = 8000000 + slot;
    worn[1] = 1449;
    for (uint8_t sex : {0, 1}) {
        CAvatarModel* m = Own(CreatePlayerAvatar(Record(sex, worn), true, true, false));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(PartFile(m, 1), "1449.msh");
        EXPECT_EQ(PartFile(m, 2), "");
        RedressPlayerAvatar(Record(sex, worn), m, true, true, false);
    }
    // A lookup that inserted missing ids would have made the table larger, through either the
    // create or the redress path.
    EXPECT_EQ(GetDressTable().Size(), before);
}

TEST_F(BuilderFixture, RedressRules)
{
    AddChildFiles("007002_man_tail.hrc", "007002_man_tail_g.msh", "007002_man_tail.mot", 21);
    AddChildFiles("007355_man_pate_g.hrc", "007355_man_pate_g.msh", "007355_man_pate_g.mot", 22);
    AddChildFiles("007288_man_uparm_g.hrc", "007288_man_uparm_g.msh", "m_lv01feishu_daiji.mot", 23);
    AddChildFiles("028355_man_chibang.hrc", "028355_man_chibang_g.msh", "feitan_daiji_m.mot", 24);
    AddChildFiles("027910_man_chibang.hrc", "027910_man_chibang.msh", "027910_man_chibang.mot", 25);
    for (int32_t id : {7002, 7355, 7288, 28355, 27910, 23877, 28198, 900001})
        AddItem(id);
    // The model starts as sex 0 and is then redressed with a record of sex 1. Bip01_L_Hand serves
    // as the mark of the first skeleton, so finding it afterwards shows that a redress swaps the
    // parts but not the skeleton.
    CAvatarModel* m = Own(CreatePlayerAvatar(Record(0), false, true, false));
    ASSERT_NE(m->GetSkeleton()->FindFrame("Bip01_L_Hand"), nullptr);

    CPlayerInfo r = Record(1, {{0, 900001}, {11, 7002}, {12, 7355}, {18, 7288}, {2, 28355}});
    m->ClearParts();
    RedressPlayerAvatar(r, m, false, true, false);
    EXPECT_NE(m->GetSkeleton()->FindFrame("Bip01_L_Hand"), nullptr); // the woman's skeleton stays
    EXPECT_EQ(PartFile(m, 0), "900001.msh");
    ASSERT_NE(m->m_pTailChild, nullptr);
    EXPECT_EQ(PartFile(m->m_pTailChild, 11), "007002_man_tail_g.msh");
    // Here the tail item leaves slot 11 of the body empty, whereas 7006 in the create test keeps
    // its own part mesh beside the tail.
    EXPECT_EQ(PartFile(m, 11), "");
    ASSERT_NE(m->m_pPateChild, nullptr);
    // The item is worn in slot 12, but the child holds its mesh in part 18, so the child has to be
    // queried with 18.
    EXPECT_EQ(PartFile(m->m_pPateChild, 18), "007355_man_pate_g.msh");
    EXPECT_EQ(PartFile(m, 12), "");
    ASSERT_NE(m->m_pUpperArmChild, nullptr);
    EXPECT_FLOAT_EQ(MotionLength(m->m_pUpperArmChild), 23);
    ASSERT_NE(m->m_pWingsChild, nullptr); // 28355 in any slot, animated wings or not
    EXPECT_FLOAT_EQ(MotionLength(m->m_pWingsChild), 24);
    EXPECT_EQ(m->m_bPoseFlags[4], 1);

    // 27910 stays a part in the wings slot; 23877 leaves flag 3 as it was.
    r = Record(1, {{8, 27910}});
    r.m_itemFlags[0] = 1;
    m->ClearParts();
    RedressPlayerAvatar(r, m, true, true, false);
    // The new record holds none of the earlier items, so all four child pointers must be null
    // again after the redress.
    EXPECT_EQ(m->m_pWingsChild, nullptr);
    EXPECT_EQ(m->m_pTailChild, nullptr);
    EXPECT_EQ(m->m_pPateChild, nullptr);
    EXPECT_EQ(m->m_pUpperArmChild, nullptr);
    EXPECT_EQ(PartFile(m, 8), "27910.msh");
    EXPECT_EQ(CountNodes(m), 1); // the old children are gone
    // 23877 in the wings slot doesn't set flag 3 by itself, and doesn't stop 28198 in slot 2 from
    // setting it, unlike 18000 in the create test.
    struct Case {
        int32_t slot2;
        uint8_t flag3;
    } cases[] = {{kNoItem, 0}, {28198, 1}};
    for (const Case& c : cases) {
        m->ClearParts();
        RedressPlayerAvatar(Record(1, {{2, c.slot2}, {8, 23877}}), m, true, true, false);
        EXPECT_EQ(m->m_bPoseFlags[3], c.flag3);
    }
}

TEST_F(BuilderFixture, TenRedressesKeepCounts)
{
    AddChildFiles("007002_man_tail.hrc", "007002_man_tail_g.msh", "007002_man_tail.mot", 21);
    AddChildFiles("021089_man_chibang_g.hrc", "021089_man_chibang_g.msh", "021089_man_chibang.mot", 11);
    for (int32_t id : {900001, 1449, 7002, 30001})
        AddItem(id);
    CDressEntry& e = GetDressTable().Get(1449);
    // The skin texture at index 1 goes with body variant 1, so the redresses also run with a
    // textured item when textures are counted.
    e.m_bSkinTextured = 1;
    e.m_strSkinTex[1] = "hair1.dds";
    AddTexture("hair1.dds", 0xFF112233);
    CPlayerInfo r = Record(1, {{0, 900001}, {1, 1449}, {11, 7002}, {8, 21089}});
    r.m_bodyVariant = 1;
    CAvatarModel* m = Own(CreatePlayerAvatar(r, true, true, false));
    auto redress = [&] {
        // The caller's protocol: children out of the list, parts cleared.
        for (CAvatarModel* c : {m->m_pWingsChild, m->m_pTailChild, m->m_pPateChild, m->m_pUpperArmChild})
            if (c)
                m->RemoveChild(c);
        m->ClearParts();
        SetCurrentPackage("Datas\\Avatar.bin");
        RedressPlayerAvatar(r, m, true, true, false);
    };
    // One redress runs before the counts are taken, so whatever the first one loads or caches
    // belongs to the baseline. After that, even a single node, texture or cache entry left behind
    // per round would show as a surplus of ten.
    redress();
    const int nodes = CountNodes(scene.GetRoot());
    const int textures = Textures()->GetTextureCount();
    const size_t cached = resources->GetCacheSize();
    for (int i = 0; i < 10; ++i)
        redress();
    EXPECT_EQ(CountNodes(scene.GetRoot()), nodes);
    EXPECT_EQ(Textures()->GetTextureCount(), textures);
    EXPECT_EQ(resources->GetCacheSize(), cached);
    // The model itself, its tail and its wings.
    EXPECT_EQ(CountNodes(m), 3);
}
