/*
 * Builds avatars of several sorts through their factory functions and checks which mesh ends up in
 * which slot. A test first registers skeletons, meshes and table entries through the fixture,
 * since a factory can find just what was added beforehand. Models passed to Own are left to the
 * fixture, and the others are deleted in place. The last two tests look at the player record
 * itself: how a worn item is replaced in it and how its body items reach the model.
 */
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "system/motion/Hierarchy.h"

using avatar_test::BuilderFixture;
using avatar_test::kAvatarDir;
using avatar_test::kCustomerDir;
using avatar_test::kStarDir;

TEST_F(BuilderFixture, PresetRowsDressSlotsZeroToTwenty)
{
    AddItem(0, 0);
    // Entry 0 gets a mesh so that a slot reset to code 0 can be told from a slot that is empty.
    GetDressTable().Get(0).m_strMeshFile = "code0.msh";
    AddMesh(kAvatarDir, "code0.msh");
    for (int32_t id : {900001, 1449, 1450, 1451, 900005, 1452, 7777})
        AddItem(id);
    // Slot 21 lies just past the preset's range of 0 to 20, so its item has to survive the changes
    // of preset.
    CAvatarModel* m = Own(CreatePlayerAvatar(Record(1, {{21, 7777}}), false, false, false));
    EXPECT_EQ(PartFile(m, 21), "7777.msh");
    m->DressPreset(3, 1);
    const char* expected[] = {"900001.msh", "1449.msh", "1450.msh", "1451.msh", "900005.msh", "1452.msh"};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(PartFile(m, slot), expected[slot]) << slot;
    for (int slot = 6; slot <= 20; ++slot)
        EXPECT_EQ(PartFile(m, slot), "code0.msh") << slot; // reset from code 0, or entry 0 itself
    EXPECT_EQ(PartFile(m, 21), "7777.msh");
    m->DressPreset(5, 0);
    for (int slot = 0; slot <= 20; ++slot)
        EXPECT_EQ(PartFile(m, slot), "code0.msh") << slot;
    // Without a mesh name in entry 0, the same reset leaves the 21 slots with no part at all.
    GetDressTable().Get(0).m_strMeshFile.clear();
    m->DressPreset(5, 1);
    for (int slot = 0; slot <= 20; ++slot)
        EXPECT_EQ(m->GetPart(slot), nullptr) << slot;
    m->DressPreset(3, 1);
    // Row 5 was accepted above, 6 and -1 are not. A refused call changes nothing, so slot 1 still
    // shows 1449.msh from row 3.
    m->DressPreset(6, 1); // refused
    m->DressPreset(-1, 1);
    EXPECT_EQ(PartFile(m, 1), "1449.msh");
    m->DressPreset(3, 0); // any sex but 1: the women's row
    EXPECT_EQ(PartFile(m, 1), "");
}

TEST_F(BuilderFixture, StarFiguresAndItemBase)
{
    SetCurrentPackage("Datas\\SuperStarAvatar.bin");
    AddSkeleton(kStarDir, "male.hrc");
    AddSkeleton(kStarDir, "female.hrc", false);
    AddSkeleton(kStarDir, "1130002_manstar_hair.hrc");
    AddMesh(kStarDir, "star_hair.msh");
    GetStarDressTable().GetStarEntry(1130010).m_strMeshFile = "star_hair.msh";
    struct Case {
        uint8_t sex;
        float factor;
    } cases[] = {{1, 1.0f}, {0, 1.2222222f}};
    for (const Case& c : cases) {
        CPlayerInfo r = Record(c.sex, {{1, 1130010}});
        // One body shape gives two results: 110 leaves the spine at 1.0 for sex 1 and stretches it
        // to about 1.2222 for sex 0.
        r.m_bodyShape = 110;
        // The model keeps the effect as a number counted from 100984, so item 100990 is stored as
        // 6 in place 25.
        r.m_effectItem = 100984 + 6;
        CAvatarModel* m = Own(CreateStarPlayerAvatar(r));
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->GetSkeleton()->FindFrame("Bip01_Spine1")->boneScale.y, c.factor, 1e-5f);
        EXPECT_EQ(PartFile(m, 1), "star_hair.msh");
        EXPECT_EQ(m->m_nItemEffectIds[25], 6);
        EXPECT_EQ(m->m_bBlinkEnabled, 0);
    }
    CAvatarModel* base = Own(CreateStarItemModel(1130010, 4));
    ASSERT_NE(base, nullptr);
    for (int slot = 0; slot < CAvatarModel::kPartCount; ++slot)
        EXPECT_EQ(base->GetPart(slot), nullptr);
    // The preview base gives back the reference of the mesh it loads.
    const size_t cached = resources->GetCacheSize();
    // The base model above has already brought its files into the cache. Three more models made
    // and deleted must leave the count unchanged, or a reference was kept.
    for (int i = 0; i < 3; ++i)
        delete CreateStarItemModel(1130010, 1);
    EXPECT_EQ(resources->GetCacheSize(), cached);
}

TEST_F(BuilderFixture, CustomersAndFlowers)
{
    SetCurrentPackage("Datas\\customeravatar.bin");
    AddSkeleton(kCustomerDir, "022670_star.hrc");
    AddMesh(kCustomerDir, "022670_star.msh");
    AddSkeleton(kCustomerDir, "022729_star.hrc");
    AddMesh(kCustomerDir, "022729_star.msh");
    struct Case {
        int type;
        bool made;
        const char* mesh;
    } cases[] = {{0, true, "022670_star.msh"}, {59, true, "022729_star.msh"}, {1, false, ""}, {60, false, ""},
                 {-1, false, ""}};
    // Types 0 and 59 have files here and give a model. The others give null, so a caller has to
    // check the result before using it.
    for (const Case& c : cases) {
        CAvatarModel* m = Own(CreateCustomerAvatar(c.type));
        EXPECT_EQ(m != nullptr, c.made) << c.type;
        if (!m)
            continue;
        // A customer's mesh sits in slot 1 with slot 0 empty, whereas the flower below uses slot
        // 0.
        EXPECT_EQ(PartFile(m, 1), c.mesh);
        EXPECT_EQ(m->GetPart(0), nullptr);
        EXPECT_EQ(m->GetPart(1)->m_cullMode, 0u);
    }
    SetCurrentPackage("Datas\\Avatar.bin");
    AddSkeleton(kAvatarDir, "101013_hua10.hrc");
    AddMesh(kAvatarDir, "rose.msh");
    CAvatarModel* flower = Own(CreateFlowerModel("rose.msh"));
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(PartFile(flower, 0), "rose.msh");
}

TEST_F(BuilderFixture, SpecialWingsItemsGiveWayToTheBaseItem)
{
    // Items 18197 and 910101 are swapped for the record's base part 8, while 28197 stays. An empty
    // slot stays empty and does not pick up the base wings.
    struct Case {
        int32_t worn, after;
    } cases[] = {{18197, 8123}, {28197, 28197}, {910101, 8123}, {kNoItem, kNoItem}};
    for (const Case& c : cases) {
        CPlayerInfo r = Record(1, {{8, c.worn}});
        r.m_baseParts[8] = 8123;
        ReplaceSpecialWingItem(r);
        EXPECT_EQ(r.m_wornItems[8], c.after) << c.worn;
    }
}

TEST_F(BuilderFixture, RecordFormsOfBodyItemsAndExpression)
{
    CPlayerInfo r = Record(0);
    r.m_baseParts[1] = 1234;
    CAvatarModel* m = Own(CreatePlayerAvatar(r, false, false, false));
    // Places without a base part get a default, and both defaults checked here fit 900007 plus the
    // slot: slot 5 gives 900012. Slot 1 has a base part of its own, 1234, which wins.
    EXPECT_EQ(m->m_nBodyItemIds[0], 900007);
    EXPECT_EQ(m->m_nBodyItemIds[1], 1234);
    EXPECT_EQ(m->m_nBodyItemIds[5], 900012);
    m->ShowExpression(r, 5); // no expression part: nothing happens
    EXPECT_TRUE(m->GetHeldTextures().empty());
}
