/*
 * Builds pets, babies and spirits from small records and checks the parts, scale and child models
 * that come out, as well as the records the builders refuse. The tests first write skeleton and
 * mesh files into the package folder and register items in the dress tables, then call a builder,
 * which looks up both. Builders also write the items they chose back into the record, and several
 * checks read them there. Finished models are handed to the scene root through Own, and the base
 * fixture clears the scene and the tables afterwards.
 */
#include <gtest/gtest.h>

#include "BuilderFixture.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "system/motion/MonsterHuntHandler.h"

using avatar_test::BuilderFixture;
using avatar_test::kAngelDir;
using avatar_test::kBabyDir;
using avatar_test::kPetDir;

namespace {
// Makes a pet that wears nothing but the items in worn, given as slot to item. m_dress2 is not set
// here, since the builder fills it with the body items it picks.
CPetInfo Pet(int32_t species, uint8_t stage, const std::map<int, int32_t>& worn = {})
{
    CPetInfo p;
    p.m_kind = species;
    p.m_stage = stage;
    for (int32_t& id : p.m_dress)
        id = kNoItem;
    for (const auto& [slot, id] : worn)
        p.m_dress[slot] = id;
    return p;
}

// Registers a pet item with up to four mesh names; further names are dropped. An empty name keeps
// its place, so a mesh can be given for a later index alone.
void PetItem(int32_t id, const std::vector<std::string>& meshes, const std::string& show = "")
{
    CPetDressEntry& e = GetPetDressTable().GetPetEntry(id);
    for (size_t i = 0; i < meshes.size() && i < 4; ++i)
        e.m_strMesh[i] = meshes[i];
    e.m_strShow[0] = show;
}
} // namespace

class PetFixture : public BuilderFixture {
protected:
    void SetUp() override
    {
        BuilderFixture::SetUp();
        // Must follow the base SetUp, which makes the folders and leaves the avatar package
        // current.
        SetCurrentPackage("Datas\\PetAvatar.bin");
        for (const char* s : {"chongwu.hrc", "xiongmao_bone_3.hrc", "1030000_all_headear.hrc",
                              "1000224_daxiang_one_1.hrc"})
            AddSkeleton(kPetDir, s);
        for (const char* m : {"body9.msh", "body1.msh", "xm3_coat.msh", "xm3_head.msh", "ear_a.msh", "hat.msh",
                              "wing_show.msh", "coat1.dds"})
            AddMesh(kPetDir, m);
        PetItem(1010005, {"body9.msh"});
        PetItem(1020005, {"body1.msh"});
        // The mesh sits at index 3, the one a pet at stage 3 reads. Indexes 0 to 2 stay empty, so
        // reading another stage would show no part.
        PetItem(1051307, {"", "", "", "xm3_coat.msh"});
        PetItem(1051308, {"", "", "", "xm3_head.msh"});
        PetItem(1040001, {"hat.msh"});
        PetItem(1051500, {"", "w1.msh"}, "");
        PetItem(1030050, {"ear_a.msh"});
        PetItem(1010100, {"coat1.dds"});
        // Leads from a pet and its head item to the item shown on the head: species 1000005
        // wearing 1040001 ends at this record, and its item 1030050 names ear_a.msh. The position
        // and scale set below are expected back on the pet's model.
        CHeadEarEntry& h = GetPetHeadEarTable().GetHeadEarEntry(1000105);
        h.m_nDressItemId = 1030050;
        h.m_vPos[0] = 3;
        h.m_vScale[2] = 2;
    }
};

TEST_F(PetFixture, OldPetBodyItemsAndTextureSwaps)
{
    CPetInfo p = Pet(1000005, 0, {{1, 1010100}});
    CAvatarModel* m = Own(CreatePetAvatar(p, false, 1));
    ASSERT_NE(m, nullptr);
    // The body items follow from the species: 1000005 plus 10000 goes to slot 9, and plus 20000 to
    // slot 1. Slot 0 gets none.
    EXPECT_EQ(p.m_dress2[9], 1010005);
    EXPECT_EQ(p.m_dress2[1], 1020005);
    EXPECT_EQ(p.m_dress2[0], kNoItem);
    EXPECT_EQ(PartFile(m, 9), "body9.msh");
    EXPECT_EQ(PartFile(m, 1), "body1.msh"); // the worn coat only changes the texture
    EXPECT_EQ(m->m_vecTextures.size() + m->GetHeldTextures().size() > 0, true);
    EXPECT_FLOAT_EQ(m->localScale.x, 1.0f);
    // Starts from a new record because the first build wrote into p. The flag passed as true
    // raises the scale from 1.0 to 1.8.
    p = Pet(1000005, 0);
    m = Own(CreatePetAvatar(p, true, 1));
    EXPECT_FLOAT_EQ(m->localScale.y, 1.8f);
}

// A pet's and a baby's worn items come from the server: unknown ids are built as nothing and
// never added to the pet and baby tables.
TEST_F(PetFixture, UnknownPetAndBabyItemsLeaveTheirTablesAsTheyWere)
{
    // Taken after SetUp has registered its items, so any later growth comes from the builders.
    const size_t pets = GetPetDressTable().Size();
    const size_t babies = GetBabyDressTable().Size();
    std::map<int, int32_t> worn;
    for (int slot = 0; slot < 10; ++slot)
        worn[slot] = 1019000 + slot;
    worn[1] = 1010999; // an old pet's coat texture
    for (const CPetInfo& p : {Pet(1000005, 0, worn), Pet(1000121, 3, worn)}) {
        // The builder writes into its record, so it gets a copy of the constant one.
        CPetInfo q = p;
        Own(CreatePetAvatar(q, false, 1));
    }
    SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
    // Without its skeleton the baby could be refused before its items are looked up, and the sizes
    // would then prove nothing.
    AddSkeleton(kBabyDir, "1100000_baobaoman.hrc");
    CBabyInfo b;
    b.m_value1 = 1100000;
    for (int32_t& id : b.m_dress)
        id = 1119000;
    Own(CreateBabyAvatar(b));
    EXPECT_EQ(GetPetDressTable().Size(), pets);
    EXPECT_EQ(GetBabyDressTable().Size(), babies);
}

TEST_F(PetFixture, GrowthPetStageThreeAndRefusedStages)
{
    CPetInfo p = Pet(1000121, 3);
    CAvatarModel* m = Own(CreatePetAvatar(p, false, 1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(PartFile(m, 1), "xm3_coat.msh");
    EXPECT_EQ(PartFile(m, 0), "xm3_head.msh");
    // Stages run from 0 to 3 at most, and the species narrows them further: 1000121 is refused at
    // stage 0, where 1000005 can be built. 255 is the largest value the stage's type holds.
    struct Case {
        int32_t species;
        uint8_t stage;
    } refused[] = {{1000121, 0}, {1000121, 4}, {1000005, 4}, {1000005, 255}, {1000174, 0}, {1000306, 0},
                   {1000125, 0} /* skeleton file missing */};
    for (const Case& c : refused) {
        CPetInfo q = Pet(c.species, c.stage);
        EXPECT_EQ(CreatePetAvatar(q, false, 1), nullptr) << c.species << " " << int(c.stage);
    }
}

TEST_F(PetFixture, HeadItemStagedAndUnstaged)
{
    CPetInfo staged = Pet(1000121, 3, {{0, 1040001}});
    CAvatarModel* m = Own(CreatePetAvatar(staged, false, 1));
    // The worn hat takes the place of the stage's own head, xm3_head.msh. Its mesh is at index 0,
    // so a head item is not picked by stage.
    EXPECT_EQ(PartFile(m, 0), "hat.msh");
    EXPECT_EQ(m->m_pWingsChild, nullptr);

    CPetInfo unstaged = Pet(1000005, 0, {{0, 1040001}});
    m = Own(CreatePetAvatar(unstaged, false, 1));
    // Without a stage the head item is no part of the body. It becomes a child model, kept in the
    // same member that holds wings.
    EXPECT_EQ(m->GetPart(0), nullptr);
    ASSERT_NE(m->m_pWingsChild, nullptr);
    EXPECT_EQ(m->m_pWingsChild->m_nHeadAttachKind, 1);
    EXPECT_EQ(m->m_pWingsChild->absolute, 1);
    EXPECT_EQ(PartFile(m->m_pWingsChild, 0), "ear_a.msh");
    EXPECT_FLOAT_EQ(m->m_vHeadEarPos.x, 3);
    EXPECT_FLOAT_EQ(m->m_vHeadEarScale.z, 2);

    // A head item whose key leaves 32 bits finds no record: an empty child.
    CPetInfo far = Pet(1000005, 0, {{0, INT32_MAX - 1}});
    m = Own(CreatePetAvatar(far, false, 1));
    ASSERT_NE(m->m_pWingsChild, nullptr);
    EXPECT_EQ(m->m_pWingsChild->GetPart(0), nullptr);
    // An unstaged pet shows m_strShow[0] for 1051000 to 1051999, empty here.
    CPetInfo show = Pet(1000005, 0, {{2, 1051500}});
    m = Own(CreatePetAvatar(show, false, 1));
    EXPECT_EQ(m->GetPart(2), nullptr);
}

TEST_F(PetFixture, SpeciesScaleWithoutSpeciesScaleFlag)
{
    CPetInfo p = Pet(1000224, 0);
    CAvatarModel* m = Own(CreatePetAvatar(p, false, 1));
    ASSERT_NE(m, nullptr);
    // The scale flag is false, so the 1.8 comes from the species itself.
    EXPECT_FLOAT_EQ(m->localScale.x, 1.8f);
    // That is 1051224, which has no entry in the dress table here; the pet is built all the same.
    EXPECT_EQ(p.m_dress2[1], 1000224 + 51000);
    // Names are worked out without the files being on disk. Making strings of them compares the
    // text, where two char pointers would be compared by address.
    EXPECT_EQ(std::string(PetSkeletonName(1000145, 0)), "1000145_aijiaotuo_one_1.hrc");
    EXPECT_EQ(std::string(PetSkeletonName(1000167, 0)), "1000167_jiqiboss_one_1.hrc");
    EXPECT_EQ(std::string(PetSkeletonName(1000310, 0)), "1000310_fenhongma_one_1.hrc");
    EXPECT_EQ(std::string(PetSkeletonName(1000120, 2)), "tianshixiong_bone_2.hrc");
    EXPECT_EQ(std::string(PetSkeletonName(1000130, 0)), "dongji1_bone_1.hrc");
}

TEST_F(BuilderFixture, BabiesAndSpirits)
{
    SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
    AddSkeleton(kBabyDir, "1100000_baobaoman.hrc");
    AddSkeleton(kBabyDir, "1100001_baobaowoman.hrc");
    AddMesh(kBabyDir, "girl_head.msh");
    GetBabyDressTable().GetBabyEntry(1110006).m_strMesh[0] = "girl_head.msh";
    struct Case {
        uint32_t kind;
        int32_t slot2;
    } cases[] = {{1100000, 1110004}, {1100001, 1105555}};
    // Both babies wear 1105555 in slot 2. The first kind has it replaced by 1110004, while the
    // second keeps it. The second also gets a head in its empty slot 0, from item 1110006
    // registered above.
    for (const Case& c : cases) {
        CBabyInfo b;
        b.m_value1 = c.kind;
        for (int32_t& id : b.m_dress)
            id = kNoItem;
        b.m_dress[2] = 1105555;
        CAvatarModel* m = Own(CreateBabyAvatar(b));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(b.m_dress[2], c.slot2);
        if (c.kind == 1100001)
            EXPECT_EQ(PartFile(m, 0), "girl_head.msh");
    }
    CBabyInfo none;
    none.m_value1 = 1100002;
    EXPECT_EQ(CreateBabyAvatar(none), nullptr);

    SetCurrentPackage("Datas\\Baby\\ZodiacAngel\\Avatar.bin");
    AddSkeleton(kAngelDir, "1051102_jingling_one_1.hrc");
    AddMesh(kAngelDir, "spirit.msh");
    // Spirit 12 reads its meshes from item 1051102, so the entry has to exist before the spirit is
    // built.
    GetAngelDressTable().GetAngelEntry(1051102).m_strMesh[1] = "spirit.msh";
    EXPECT_EQ(CreateSpiritAvatar(11, 0), nullptr);
    EXPECT_EQ(CreateSpiritAvatar(13, 0), nullptr); // its skeleton is not in the package
    CAvatarModel* spirit = Own(CreateSpiritAvatar(12, 0));
    ASSERT_NE(spirit, nullptr);
    EXPECT_EQ(PartFile(spirit, 1), "spirit.msh");
    EXPECT_FLOAT_EQ(spirit->localScale.z, 1.5f);
}

// The two accepted species both lie 50891 below their item, as in 1000145 + 50891 = 1051036. The
// ids just outside them, 1000144 and 1000168, get no item.
TEST(MonsterBodyParts, ResetAllThenSlotOneBySpecies)
{
    struct Case {
        int32_t species, slot1;
    } cases[] = {{1000145, 1051036}, {1000167, 1051058}, {1000144, kNoItem}, {1000168, kNoItem}};
    for (const Case& c : cases) {
        CPetInfo p;
        p.m_kind = c.species;
        // Fills the slots with a value that is neither an expected item nor kNoItem, so a slot the
        // call skipped would still read 5.
        for (int32_t& id : p.m_dress2)
            id = 5;
        CMonsterHuntHandler::SetMonsterBodyParts(p);
        EXPECT_EQ(p.m_dress2[1], c.slot1) << c.species;
        EXPECT_EQ(p.m_dress2[0], kNoItem);
        EXPECT_EQ(p.m_dress2[12], kNoItem);
    }
}
