// The player record: defaults, deep copies, levels, default dress and item flags.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>

#include "data/player/PlayerInfo.h"

namespace {
// Allocates the pet with new and hands back the bare pointer, so the record whose slot receives it
// becomes the owner. The out byte is set explicitly because a default pet starts with 255 there,
// neither 0 nor 1.
CPetInfo* Pet(int32_t id, uint8_t out)
{
    CPetInfo* pet = new CPetInfo();
    pet->m_id = id;
    pet->m_isOut = out;
    return pet;
}

// A record owning three pets (the second goes with the player) and a baby.
void GivePets(CPlayerInfo& r)
{
    // Slots 2 to 4 stay empty between the filled ones, so a copy has to keep each pet at its index
    // and leave the gaps null. The slots are overwritten without a release, so the record passed
    // in must not hold pets yet.
    r.m_pets[0] = Pet(10, 0);
    r.m_pets[1] = Pet(11, 1);
    r.m_pets[5] = Pet(15, 0);
    // A second pointer to the pet in slot 1, not another owned object. A copied record must point
    // at its own pet here, not at this one.
    r.m_pCurrentPet = r.m_pets[1];
    r.m_pBaby = new CBabyInfo();
    r.m_pBaby->m_id = 77;
}
} // namespace

TEST(PlayerInfo, DefaultsOfAFreshRecord)
{
    CPlayerInfo r;
    EXPECT_EQ(r.m_openBill, 1);
    EXPECT_EQ(r.m_openInvite, 1);
    EXPECT_EQ(r.m_listFlag, 1);
    EXPECT_EQ(r.m_placeholder, 1);
    // "Empty" is not one value throughout the record: m_wornItems starts with kNoItem at entry 0
    // but 0 at entry 21, and m_itemSlots differs from m_itemSlots4 in the same way. Filling a
    // whole array with one value would break these checks.
    EXPECT_EQ(r.m_baseParts[20], kNoItem);
    EXPECT_EQ(r.m_wornItems[0], kNoItem);
    EXPECT_EQ(r.m_wornItems[21], 0);
    EXPECT_EQ(r.m_familyEmblem, -1);
    EXPECT_EQ(r.m_familyRole, 255);
    EXPECT_EQ(r.m_statusByte, 255);
    EXPECT_EQ(r.m_itemSlots[16].slot, -1);
    EXPECT_EQ(r.m_itemSlots[16].item, kNoItem);
    EXPECT_EQ(r.m_itemSlots4[3].slot, 0);
    EXPECT_EQ(r.m_itemSlots4[3].item, 0);
    EXPECT_EQ(r.m_itemIds3[0], kNoItem);
    // These six entries start at 0 although entry 0 of the same array starts at kNoItem.
    for (int zero : {1, 3, 7, 10, 14, 20})
        EXPECT_EQ(r.m_itemIds3[zero], 0) << zero;
    EXPECT_EQ(r.m_playSide, 255);
    EXPECT_FALSE(r.HasPlaySide());
    EXPECT_EQ(r.m_currentPetId, -1);
    EXPECT_EQ(r.m_babyId, -1);
    EXPECT_EQ(r.m_kindValues[5], -1);
    EXPECT_EQ(r.m_zodiac, 255);
    EXPECT_EQ(r.m_slotBytesB[11], 255);
    EXPECT_EQ(r.m_resultBytes[1], 255);
    EXPECT_EQ(r.m_hunterItem, kNoItem);
    EXPECT_EQ(r.m_byte59, 255);
    EXPECT_EQ(r.m_experience, 0);
    EXPECT_EQ(r.m_pBaby, nullptr);

    // Pets and babies have defaults of their own, checked apart from the record because a fresh
    // record holds neither.
    CPetInfo pet;
    EXPECT_EQ(pet.m_id, -1);
    EXPECT_EQ(pet.m_isOut, 255);
    EXPECT_EQ(pet.m_stage, 255);
    EXPECT_EQ(pet.m_dress2[12], kNoItem);
    EXPECT_EQ(pet.m_value6, -1);
    CBabyInfo baby;
    EXPECT_EQ(baby.m_id, -1);
    EXPECT_EQ(baby.m_dress[0], kNoItem);
}

TEST(PlayerInfo, FieldWidths)
{
    // Pins the storage size of the members, so a changed type or array length shows up here. The
    // two bytes of m_level also explain the 0xFFFF expected in the Levels test.
    CPlayerInfo r;
    EXPECT_EQ(sizeof(r.m_idText), 12u);
    EXPECT_EQ(sizeof(r.m_name), 17u);
    EXPECT_EQ(sizeof(r.m_familyName), 13u);
    EXPECT_EQ(sizeof(r.m_familyText), 260u);
    EXPECT_EQ(sizeof(r.m_constellation), 6u);
    EXPECT_EQ(sizeof(r.m_level), 2u);
    EXPECT_EQ(sizeof(r.m_luck), 2u);
    EXPECT_EQ(std::size(r.m_itemSlots), 17u);
    EXPECT_EQ(std::size(r.m_itemIds3), 24u);
    EXPECT_EQ(std::size(r.m_itemFlags), 30u);
    // sizeof does not evaluate its operand, so no pet or baby is built by these lines.
    EXPECT_EQ(sizeof(CPetInfo{}.m_name), 16u);
    EXPECT_EQ(sizeof(CPetInfo{}.m_text2), 32u);
    EXPECT_EQ(sizeof(CBabyInfo{}.m_bytes), 6u);
}

TEST(PlayerInfo, CopyOwnsItsOwnPetsAndBaby)
{
    // Held by pointer so that the source can be destroyed in the middle of the test while the copy
    // lives on.
    auto source = std::make_unique<CPlayerInfo>();
    GivePets(*source);
    CPlayerInfo copy(*source);
    EXPECT_NE(copy.m_pets[0], source->m_pets[0]);
    EXPECT_NE(copy.m_pBaby, source->m_pBaby);
    EXPECT_EQ(copy.m_pCurrentPet, copy.m_pets[1]);
    EXPECT_EQ(copy.m_pets[2], nullptr);
    // From here on, a pointer shared with the source would dangle. The reads below therefore need
    // pets and a baby that belong to the copy alone.
    source.reset();
    EXPECT_EQ(copy.m_pets[5]->m_id, 15);
    EXPECT_EQ(copy.m_pCurrentPet->m_id, 11);
    EXPECT_EQ(copy.m_pBaby->m_id, 77);
}

TEST(PlayerInfo, AssignmentReleasesTheOldPetsAndFollowsThePetThatIsOut)
{
    CPlayerInfo target, source;
    GivePets(target); // released by the assignment (the leak checker sees it otherwise)
    // The current pet of the source is deliberately not set, only the out byte of pet 31. The
    // target must still end with slot 4 as its current pet, so assignment finds it by that byte
    // and not by translating the source's pointer.
    source.m_pets[3] = Pet(30, 0);
    source.m_pets[4] = Pet(31, 1);
    target = source;
    // Slot 0 and the baby were filled in the target but are empty in the source: assignment has to
    // clear them too, not just copy what exists.
    EXPECT_EQ(target.m_pets[0], nullptr);
    EXPECT_EQ(target.m_pBaby, nullptr);
    ASSERT_NE(target.m_pets[4], nullptr);
    EXPECT_NE(target.m_pets[4], source.m_pets[4]);
    EXPECT_EQ(target.m_pCurrentPet, target.m_pets[4]);
}

TEST(PlayerInfo, SelfAssignmentKeepsThePets)
{
    CPlayerInfo r;
    GivePets(r);
    // Remembers the address, so the test can tell an untouched pet from a fresh clone with the
    // same id. Releasing the old pets before copying would destroy the very pets to be copied.
    CPetInfo* const pet = r.m_pets[1];
    CPlayerInfo& alias = r;
    r = alias;
    EXPECT_EQ(r.m_pets[1], pet);
    EXPECT_EQ(r.m_pets[1]->m_id, 11);
    EXPECT_EQ(r.m_pBaby->m_id, 77);
}

TEST(PlayerInfo, ResetReleasesOwnedPets)
{
    CPlayerInfo r;
    GivePets(r);
    r.m_experience = 5;
    r.Reset(); // the leak checker fails the run if the pets were only forgotten
    EXPECT_EQ(r.m_pets[1], nullptr);
    EXPECT_EQ(r.m_pCurrentPet, nullptr);
    EXPECT_EQ(r.m_pBaby, nullptr);
    EXPECT_EQ(r.m_experience, 0);
}

TEST(PlayerInfo, Levels)
{
    struct Case {
        int32_t points;
        uint16_t level;
    };
    // The cases sit on both sides of a limit: 199 points give level 1 and 200 give level 2.
    // Experience of -1 gives 0xFFFF, while another negative value, -5, gives level 1. Beyond
    // 59650600 the level stays at 198.
    for (Case c : {Case{-1, 0xFFFF}, Case{0, 1}, Case{199, 1}, Case{200, 2}, Case{599, 2}, Case{600, 3},
                   Case{59650599, 197}, Case{59650600, 198}, Case{INT32_MAX, 198}, Case{-5, 1}}) {
        CPlayerInfo r;
        r.m_experience = c.points;
        r.UpdateLevel();
        EXPECT_EQ(r.m_level, c.level) << c.points;
    }
    // Fame has its own limits, for example 14 points for level 1 and 15 for level 2, and stops at
    // 80 however many points there are.
    for (Case c : {Case{0, 1}, Case{14, 1}, Case{15, 2}, Case{36792, 43}, Case{38570, 43}, Case{38571, 44},
                   Case{46106, 47}, Case{46107, 48}, Case{52704, 49}, Case{729722, 79}, Case{729723, 80},
                   Case{INT32_MAX, 80}}) {
        CPlayerInfo r;
        r.m_famePoints = c.points;
        r.UpdateFameLevel();
        EXPECT_EQ(r.m_fameLevel, c.level) << c.points;
    }
    // The third scale steps at 300 and 700 and stops at 100, which is reached at 990100 points.
    for (Case c : {Case{0, 1}, Case{299, 1}, Case{300, 2}, Case{700, 3}, Case{990099, 99}, Case{990100, 100},
                   Case{INT32_MAX, 100}}) {
        CPlayerInfo r;
        r.m_thirdPoints = c.points;
        r.UpdateThirdLevel();
        EXPECT_EQ(r.m_thirdLevel, c.level) << c.points;
    }
    // LevelThreshold(n) is the number of points at which level n is left: 200 for level 1,
    // 59650600 for level 197. Level 198 is the last, so its result of 0 is no real limit and must
    // not be compared with points.
    EXPECT_EQ(LevelThreshold(1), 200);
    EXPECT_EQ(LevelThreshold(100), 4000000);
    EXPECT_EQ(LevelThreshold(197), 59650600);
    EXPECT_EQ(LevelThreshold(198), 0);
}

TEST(PlayerInfo, FillDefaultDressBySex)
{
    CPlayerInfo female;
    // One worn entry is set beforehand and must survive. Its base part is still empty, so that one
    // gets the default 900010 while the worn entry keeps 555.
    female.m_wornItems[3] = 555;
    female.FillDefaultDress();
    CPlayerInfo male;
    male.m_gender = 1;
    // Here the base part is set instead, and 444 must appear in the worn entry as well. So base
    // parts are filled first, and empty worn entries then take the base part, not the default id
    // 900003.
    male.m_baseParts[2] = 444;
    male.FillDefaultDress();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(female.m_baseParts[i], 900007 + i);
        EXPECT_EQ(female.m_wornItems[i], i == 3 ? 555 : 900007 + i);
        EXPECT_EQ(male.m_baseParts[i], i == 2 ? 444 : 900001 + i);
        EXPECT_EQ(male.m_wornItems[i], i == 2 ? 444 : 900001 + i);
    }
    // Filling covers entries 0 to 5; the next one keeps its empty value.
    EXPECT_EQ(female.m_baseParts[6], kNoItem);
    EXPECT_EQ(female.m_wornItems[6], kNoItem);
}

TEST(PlayerInfo, ItemFlagSets)
{
    struct Case {
        int32_t id;
        int entry;
    };
    for (Case c : {Case{8448, 0}, Case{31326, 0}, Case{26181, 0}, Case{26196, 0}, Case{11106, 1}, Case{21277, 2},
                   Case{16570, 7}, Case{17380, 9}, Case{21744, 9}, Case{27684, 10}, Case{23877, 12},
                   Case{31352, 12}, Case{28949, 13}, Case{26393, 22}, Case{910101, 26}, Case{23315, 29}}) {
        // A fresh array for each id, compared in full, proves that the id sets its own entry and
        // no other.
        uint8_t flags[CPlayerInfo::kItemFlags] = {};
        SetItemFlagsOfItem(flags, c.id);
        for (int e = 0; e < CPlayerInfo::kItemFlags; ++e)
            EXPECT_EQ(flags[e], e == c.entry ? 1 : 0) << c.id << " entry " << e;
    }
    uint8_t flags[CPlayerInfo::kItemFlags] = {};
    // Ids that belong to no set, fed into one array: 26197 comes directly after the member 26196,
    // and 0, -1 and kNoItem stand for absent items.
    for (int32_t id : {8450, 26197, 0, -1, kNoItem})
        SetItemFlagsOfItem(flags, id);
    for (uint8_t f : flags)
        EXPECT_EQ(f, 0);
    EXPECT_FALSE(IsItemOfFlag(6, 8448));
    // The two long sets hold exactly their counted ids.
    int inZero = 0, inTwelve = 0;
    // Each hit adds one, so the sums are the sizes of the two sets within 8000 to 31999. An id
    // added to or lost from either set in that range changes its count.
    for (int32_t id = 8000; id < 32000; ++id) {
        inZero += IsItemOfFlag(0, id);
        inTwelve += IsItemOfFlag(12, id);
    }
    EXPECT_EQ(inZero, 257);
    EXPECT_EQ(inTwelve, 64);
}

TEST(PlayerInfo, PlaySideIsASignedByte)
{
    CPlayerInfo r;
    // 127 is the largest value a signed byte holds. From 128 on the stored byte reads as negative,
    // 255 as -1, and means that no side is set.
    for (int side : {0, 3, 127}) {
        r.m_playSide = static_cast<uint8_t>(side);
        EXPECT_TRUE(r.HasPlaySide()) << side;
    }
    for (int side : {128, 254, 255}) {
        r.m_playSide = static_cast<uint8_t>(side);
        EXPECT_FALSE(r.HasPlaySide()) << side;
    }
}
