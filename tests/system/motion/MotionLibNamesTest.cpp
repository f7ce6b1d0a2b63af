/*
 * Checks the clip names that the library works out from a pet's category, species, growth stage
 * and sex. Many names are fixed, while some are drawn with the runtime random generator and one
 * depends on the time since it was last given. The drawing tests seed that generator and a
 * CRuntimeRand of their own alike, so the expected name can be computed next to each call. The
 * timed test replaces the clock. An empty string means that the combination has no clip name.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/clock/TimeSource.h"
#include "system/motion/MonsterHuntHandler.h"
#include "system/motion/MotionLib.h"
#include "system/base/RuntimeRand.h"

namespace {
// One call and its expected result; male is 1 for names ending in _m and 0 for those ending in _w,
// and other names do not show it.
struct NameCase {
    uint8_t category;
    uint32_t species;
    uint8_t stage;
    uint8_t male;
    const char* name;
};
} // namespace

TEST(MotionLibNames, GrowthPets)
{
    // The numbered names start with species minus 1000119 and the stage: species 1000120 at stage
    // 2 with male 0 gives 001, 2 and _w, as in 001_2_mo_014_w.mot. One category can name different
    // clips by species and stage, or none. Category 1 of species 1000120 gives its name even for
    // stages 0 and 9, whereas category 2 of 1000123 gives nothing for stages 0 and 4.
    const NameCase cases[] = {
        {5, 1000120, 2, 0, "001_2_mo_014_w.mot"},        {15, 1000120, 2, 0, "001_2_mo_014_w.mot"},
        {19, 1000122, 1, 1, "003_1_Game_mo_open_m.mot"}, {10, 1000121, 3, 1, "002_3_pe_017.mot"},
        {10, 1000121, 2, 1, ""},                         {1, 1000120, 0, 1, "zhaocaicat_daiji02.mot"},
        {1, 1000120, 9, 1, "zhaocaicat_daiji02.mot"},    {1, 1000121, 2, 1, ""},
        {2, 1000123, 0, 1, ""},                          {2, 1000123, 4, 1, ""},
        {2, 1000123, 3, 1, "004_3_run.mot"},             {3, 1000120, 1, 1, ""},
        {3, 1000120, 2, 1, "001_2_mo_006.mot"},          {4, 1000121, 1, 0, "002_1_mo_003.mot"},
        {5, 1000121, 1, 0, ""},                          {5, 1000121, 3, 1, "002_3_mo_013_m.mot"},
        {6, 1000120, 3, 1, "001_3_mo_011_m.mot"},        {6, 1000123, 2, 0, "004_2_mo_009_w.mot"},
        {7, 1000122, 2, 0, "003_2_mo_002.mot"},          {8, 1000122, 1, 0, "003_1_mo_004.mot"},
        {9, 1000122, 1, 0, ""},                          {9, 1000122, 2, 0, "003_2_mo_008_w.mot"},
        {11, 1000120, 3, 0, "001_3_mo_016_w.mot"},       {11, 1000120, 2, 0, ""},
        {12, 1000121, 1, 0, "002_1_Game_miss.mot"},      {13, 1000121, 3, 0, "002_3_Game_rest.mot"},
        {14, 1000121, 1, 1, "002_1_Game_mo_win_m.mot"},  {14, 1000121, 2, 1, "002_2_mo_009_m.mot"},
        {14, 1000120, 2, 1, "001_2_mo_011_m.mot"},       {15, 1000122, 1, 0, "003_1_Game_mo_lose_w.mot"},
        {15, 1000122, 3, 0, "003_3_mo_013_w.mot"},       {16, 1000120, 2, 0, "001_2_mo_013.mot"},
        {16, 1000121, 2, 0, "002_2_mo_014.mot"},         {16, 1000121, 1, 0, ""},
        {17, 1000120, 3, 0, "001_3_mo_010.mot"},         {17, 1000121, 3, 0, ""},
        {17, 1000120, 1, 0, ""},                         {18, 1000123, 1, 0, "004_1_person.mot"},
        {19, 1000123, 2, 1, "004_2_mo_008_m.mot"},       {20, 1000120, 1, 0, "001_1_mo_001.mot"},
        {21, 1000120, 2, 0, ""},                         {21, 1000123, 2, 0, "004_2_mo_011.mot"},
        {21, 1000121, 1, 0, ""},                         {22, 1000120, 2, 0, ""},
        {22, 1000122, 1, 0, "003_1_wait.mot"},           {22, 1000123, 3, 0, "004_3_wait.mot"},
        {23, 1000120, 2, 0, ""},                         {255, 1000123, 2, 0, ""},
    };
    CMotionLib lib;
    for (const NameCase& c : cases)
        EXPECT_EQ(lib.GetPetMotionName(c.category, c.species, c.stage, c.male), c.name)
            << int(c.category) << " " << c.species << " " << int(c.stage);
}

TEST(MotionLibNames, GrowthPetWaitDraws)
{
    CMotionLib lib;
    // The draw that changes the name differs by species: 1000122 changes at draw 0, 1000121 and
    // 1000123 at draw 3, and these two only at the higher stages listed.
    const struct {
        uint32_t species;
        uint8_t stage;
        const char* byDraw[4]; // the name for rand() % 4 = 0..3
    } cases[] = {
        {1000120, 3, {"", "001_3_wait.mot", "001_3_wait.mot", ""}},
        {1000120, 2, {"001_2_wait.mot", "001_2_wait.mot", "001_2_wait.mot", "001_2_wait.mot"}},
        {1000121, 3, {"002_3_wait.mot", "002_3_wait.mot", "002_3_wait.mot", "002_3_person.mot"}},
        {1000121, 1, {"002_1_wait.mot", "002_1_wait.mot", "002_1_wait.mot", "002_1_wait.mot"}},
        {1000122, 1, {"003_1_person.mot", "003_1_wait.mot", "003_1_wait.mot", "003_1_wait.mot"}},
        {1000123, 2, {"004_2_wait.mot", "004_2_wait.mot", "004_2_wait.mot", "004_2_person.mot"}},
    };
    for (const auto& c : cases) {
        // Both generators restart from 11 for each row and advance together; a call that drew
        // twice or not at all would shift the later expectations.
        RuntimeSrand(11);
        CRuntimeRand expected(11);
        int empty = 0;
        for (int i = 0; i < 200; ++i) {
            const std::string name = lib.GetPetMotionName(0, c.species, c.stage, 1);
            EXPECT_EQ(name, c.byDraw[expected.Next() % 4]) << c.species;
            empty += name.empty();
        }
        if (c.species == 1000120 && c.stage == 3) {
            // Draws 0 and 3 of this row give an empty name, so about 100 of 200 are expected; the
            // wide bounds leave room for chance.
            EXPECT_GT(empty, 70); // about half of the draws
            EXPECT_LT(empty, 130);
        }
    }
}

TEST(MotionLibNames, MonsterPetsAskTheHuntingService)
{
    CMotionLib lib;
    EXPECT_EQ(lib.GetPetMotionName(2, 1000145, 1, 1), "1000145_move.mot");
    EXPECT_EQ(lib.GetPetMotionName(22, 1000167, 0, 0), "1000167_wait.mot");
    // A category without a word yields the id and the underscore alone, not an empty string.
    EXPECT_EQ(lib.GetPetMotionName(1, 1000150, 0, 0), "1000150_");
    const struct {
        uint8_t category;
        const char* word;
    } words[] = {{0, "wait.mot"},    {5, "wait.mot"},   {6, "wait.mot"},     {9, "wait.mot"},   {12, "wait.mot"},
                 {14, "wait.mot"},   {15, "wait.mot"},  {19, "wait.mot"},    {22, "wait.mot"},  {2, "move.mot"},
                 {7, "beatk.mot"},   {25, "beatk.mot"}, {20, "runaway.mot"}, {24, "runaway.mot"}, {23, "catch.mot"},
                 {26, "atk.mot"},    {27, "fall.mot"},  {28, "dance.mot"},   {1, ""},           {29, ""}};
    for (const auto& w : words) {
        char out[32];
        CMonsterHuntHandler::GetMonsterMotionName(out, sizeof(out), w.category, 1000160);
        EXPECT_EQ(std::string(out), std::string("1000160_") + w.word) << int(w.category);
    }
    // Six bytes hold five characters and the terminator, so 1000160_wait.mot is cut to 10001.
    char small[6];
    CMonsterHuntHandler::GetMonsterMotionName(small, sizeof(small), 0, 1000160);
    EXPECT_EQ(std::string(small), "10001");
}

TEST(MotionLibNames, OneNamePerCategory)
{
    // Categories can share a name: for species 1000200 both 7 and 12 give plose003_all.mot. A
    // category without an entry gives an empty string. So do the species of the closing rows in
    // category 0, even 1000000 and 1000018, for which the library loads clip lists by situation;
    // the two lookups are separate.
    const NameCase cases[] = {
        {0, 1000200, 1, 1, "pwait001_tuzi.mot"},   {2, 1000200, 2, 0, "prun001_all.mot"},
        {5, 1000200, 3, 1, "plose002_all.mot"},    {6, 1000200, 1, 1, "pwin002_all.mot"},
        {7, 1000200, 1, 1, "plose003_all.mot"},    {9, 1000200, 1, 1, "pshop001_tuzi.mot"},
        {12, 1000200, 1, 1, "plose003_all.mot"},   {14, 1000200, 1, 1, "pwin001_all.mot"},
        {15, 1000200, 1, 1, "plose001_all.mot"},   {19, 1000200, 1, 1, "pwalk001_tuzi.mot"},
        {20, 1000200, 1, 1, "pwin003_all.mot"},    {22, 1000200, 1, 1, "pwait001_all.mot"},
        {1, 1000200, 1, 1, ""},                    {3, 1000200, 1, 1, ""},
        {0, 1000308, 1, 1, "zhaocaicat_daiji.mot"}, {1, 1000308, 1, 1, "zhaocaicat_daiji02.mot"},
        {2, 1000308, 1, 1, "zhaocaicat_run.mot"},  {22, 1000308, 0, 0, "zhaocaicat_daiji.mot"},
        {2, 1000305, 1, 1, "horse_run.mot"},       {0, 1000305, 1, 1, "horse_wait.mot"},
        {19, 1000305, 1, 1, "horse_wait.mot"},     {1, 1000305, 1, 1, ""},
        {1, 1000310, 2, 1, "1000310_fenhongma_one_1_wait.mot"},
        {2, 1000216, 2, 1, "1000216_run.mot"},     {22, 1000238, 2, 1, "1000238_idle.mot"},
        {6, 1000144, 2, 1, "1000144_win.mot"},     {0, 1000173, 2, 1, "1000173_wait.mot"},
        {0, 1000000, 1, 1, ""},                    {0, 1000018, 1, 1, ""},
        {0, 1000217, 1, 1, ""},                    {0, 1000306, 1, 1, ""},
        {0, 1000311, 1, 1, ""},                    {0, 1000239, 1, 1, ""},
    };
    CMotionLib lib;
    for (const NameCase& c : cases)
        EXPECT_EQ(lib.GetPetMotionName(c.category, c.species, c.stage, c.male), c.name)
            << int(c.category) << " " << c.species;
}

TEST(MotionLibNames, DrawnCells)
{
    // The draw modulo modulus is the index into names, and repeating a name weights it: 1000124
    // gives its plain wait clip for remainders 0 to 2 of 5, so three times in five.
    const struct {
        uint8_t category;
        uint32_t species;
        uint32_t modulus;
        std::vector<std::string> names;
    } cases[] = {
        {0, 1000124, 5, {"1000124_wait.mot", "1000124_wait.mot", "1000124_wait.mot", "1000124_wait02.mot", "1000124_wait03.mot"}},
        {0, 1000125, 4, {"1000125_wait.mot", "1000125_wait.mot", "1000125_wait.mot", "1000125_wait02.mot"}},
        {0, 1000127, 4, {"1000127_wait.mot", "1000127_wait.mot", "1000127_wait.mot", "1000127_wait02.mot"}},
        {0, 1000126, 2, {"1000126_wait.mot", "1000126_wait02.mot"}},
        {5, 1000128, 3, {"1000128_lose01.mot", "1000128_lose02.mot", "1000128_lose03.mot"}},
        {15, 1000169, 3, {"1000169_lose01.mot", "1000169_lose02.mot", "1000169_lose03.mot"}},
        {6, 1000131, 3, {"1000131_win01.mot", "1000131_win02.mot", "1000131_win03.mot"}},
        {14, 1000130, 3, {"1000130_win01.mot", "1000130_win02.mot", "1000130_win03.mot"}},
    };
    CMotionLib lib;
    for (const auto& c : cases) {
        // Seeding inside the loop keeps each row independent of how many draws the earlier rows
        // made.
        RuntimeSrand(21);
        CRuntimeRand expected(21);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(lib.GetPetMotionName(c.category, c.species, 1, 1), c.names[expected.Next() % c.modulus])
                << c.species;
    }
}

TEST(MotionLibNames, SpecialIdleAtMostEverySixSeconds)
{
    // Declared before the library, the clock is destroyed after it, so the pointer handed over
    // stays valid.
    plat::clock::FakeTimeSource clock(10000);
    CMotionLib lib;
    lib.SetTimeSource(&clock);
    EXPECT_EQ(lib.GetPetMotionName(0, 1000310, 1, 1), "1000310_fenhongma_one_1_wait01.mot");
    EXPECT_EQ(lib.GetLastSpecialIdleTime(), 10000u);
    clock.Advance(3000);
    // Only 3000 ms have passed since the special idle, so the plain one is given; the query time
    // still moves on.
    EXPECT_EQ(lib.GetPetMotionName(0, 1000310, 2, 0), "1000310_fenhongma_one_1_wait.mot");
    EXPECT_EQ(lib.GetLastIdleQueryTime(), 13000u);
    clock.Advance(3000); // exactly 6000 ms: not more
    // The wait counts from the last special idle at 10000, not from the query at 13000: 16000 -
    // 10000 is 6000, and the limit has to be exceeded.
    EXPECT_EQ(lib.GetPetMotionName(0, 1000310, 1, 1), "1000310_fenhongma_one_1_wait.mot");
    clock.Advance(1);
    // 16001 - 10000 is 6001, so the special idle returns and both times are set.
    EXPECT_EQ(lib.GetPetMotionName(0, 1000310, 1, 1), "1000310_fenhongma_one_1_wait01.mot");
    EXPECT_EQ(lib.GetLastSpecialIdleTime(), 16001u);
    EXPECT_EQ(lib.GetLastIdleQueryTime(), 16001u);
    // Loading sets the last special idle back to 0.
    clock.Set(5000);
    lib.Load();
    EXPECT_EQ(lib.GetLastSpecialIdleTime(), 0u);
    // 5000 - 0 stays under the limit, so the plain idle is given even though the clock now stands
    // before the earlier special idle.
    EXPECT_EQ(lib.GetPetMotionName(0, 1000310, 1, 1), "1000310_fenhongma_one_1_wait.mot");
    lib.ReleaseAll();
}

TEST(MotionLibNames, EventNamesOfGrowthPets)
{
    // Event names carry pe and end in _m or _w. In categories 9, 14 and 15 stage 1 uses the Game_
    // names and later stages use numbered clips: stage 2 of 1000121 in category 9 gives
    // 002_2_pe_008_w.mot. Stages 0 and 4 give an empty string, as do species 1000124 and 1000008.
    const NameCase cases[] = {
        {9, 1000120, 1, 1, "001_1_Game_pe_open_m.mot"}, {9, 1000121, 2, 0, "002_2_pe_008_w.mot"},
        {14, 1000120, 2, 1, "001_2_pe_011_m.mot"},      {14, 1000122, 3, 0, "003_3_pe_009_w.mot"},
        {14, 1000123, 1, 0, "004_1_Game_pe_win_w.mot"}, {15, 1000120, 3, 0, "001_3_pe_014_w.mot"},
        {15, 1000121, 2, 1, "002_2_pe_013_m.mot"},      {15, 1000122, 1, 1, "003_1_Game_pe_lose_m.mot"},
        {11, 1000123, 3, 1, "004_3_pe_016_m.mot"},      {11, 1000120, 2, 1, ""},
        {11, 1000120, 1, 1, ""},                        {10, 1000120, 3, 1, ""},
        {9, 1000120, 0, 1, ""},                         {9, 1000120, 4, 1, ""},
        {9, 1000124, 2, 1, ""},                         {14, 1000008, 2, 1, ""},
    };
    CMotionLib lib;
    for (const NameCase& c : cases)
        EXPECT_EQ(lib.GetPetEventMotionName(c.category, c.species, c.stage, c.male), c.name)
            << int(c.category) << " " << c.species << " " << int(c.stage);
}
