/*
 * Checks the clip lists of the motion library over small fixture archives, and how their
 * references go back. A typical test adds clips, calls Start to write and open the archive, then
 * fills the library with Load or an Add method. Each fixture clip has its own length, so comparing
 * lengths shows which file stands at a position. A name whose file is absent keeps its place as a
 * null entry. Pet, baby and angel lookups share one current selection, which a lookup that finds
 * no list leaves untouched, so the order of calls matters there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

#include "system/motion/MotionLibFixture.h"
#include "system/files/Package.h"
#include "system/base/RuntimeRand.h"

namespace {
// Clip counts of the categories as male/female; "a-b n/m" covers a range.
const char* const kExpectedCounts =
    "0 1/1; 1 10/10; 2 8/8; 3 2/3; 4 1/1; 5 1/1; 6 1/1; 7 2/2; 8 2/2; 9 2/2; 10 1/1; 11 1/1; 12 3/3; 13 1/1; "
    "14 2/2; 15 3/3; 16 4/4; 17-23 1/1; 24 8/8; 25 8/8; 26-29 1/1; 30 2/2; 31 1/1; 32 1/1; 33 12/12; 34 16/16; "
    "35 1/1; 36 16/16; 37 33/32; 38-57 1/1; 58 4/4; 59-78 1/1; 79 25/27; 80 1/1; 81 1/1; 82 10/10; 83 5/5; "
    "84 1/1; 85 1/1; 86 2/2; 87 2/2; 88 2/2; 89 4/4; 90 4/4; 91 4/4; 92 4/4; 93 3/1; 94 4/4; 95-146 1/1";

// One category with its files in list order, so the index in male or female is the position asked
// of GetMotion.
struct Row {
    uint32_t category;
    std::vector<std::string> male, female;
};
// Category 37 is left empty, so it adds no names and its loops run zero times; its numbered
// mcat037 and wcat037 files are checked separately.
const Row kTellingRows[] = {
    {0, {"mrest0067.mot"}, {"wrest0056.mot"}},
    {1,
     {"mrest0036.mot", "mrest0024.mot", "mrest0032.mot", "mrest0028.mot", "mrest0027.mot", "mrest0025.mot",
      "mrest0034.mot", "mrest0026.mot", "mrest0017.mot", "mrest0018.mot"},
     {"wrest0026.mot", "wrest0025.mot", "wrest0024.mot", "wrest0023.mot", "wrest0022.mot", "wrest0021.mot",
      "wrest0020.mot", "wrest0015.mot", "wrest0016.mot", "wrest0019.mot"}},
    {4, {"mrest0004.mot"}, {"wlost0003.mot"}},
    {5, {"mwin0001.mot"}, {"wwin0002.mot"}},
    {6, {"mwalk0001.mot"}, {"wwalk0001.mot"}},
    {21, {"mrest0082.mot"}, {"wrest0072.mot"}},
    {41, {"m_vz_miss.mot"}, {"w_vz_miss.mot"}},
    {45, {"flystay_nan.mot"}, {"flystay_nv.mot"}},
    {48, {"shxdb.mot"}, {"shxdg.mot"}},
    {89,
     {"xiha_mm_1.mot", "xiha_mm_2.mot", "xiha_mw_m.mot", "xiha_wm_m.mot"},
     {"xiha_ww_1.mot", "xiha_ww_2.mot", "xiha_wm_w.mot", "xiha_mw_w.mot"}},
    // Names of our own choosing follow one pattern per sex.
    {37, {}, {}},
};

class MotionLibTest : public MotionLibFixture {};
} // namespace

TEST_F(MotionLibTest, CategoriesHoldTheirCountsEvenWithoutFiles)
{
    // No clip was added, so the lists must get their sizes from the library's own names and not
    // from the archive.
    Start();
    m_lib->Load();
    std::vector<std::pair<uint32_t, uint32_t>> expected(CMotionLib::kCategoryCount, {0, 0});
    // Groups 1 and 2 are the first and the optional last category, 3 and 4 the male and female
    // counts. In "37 33/32" group 2 is unmatched and the range is 37 to 37, while "17-23 1/1"
    // fills seven categories.
    std::regex part(R"((\d+)(?:-(\d+))? (\d+)/(\d+))");
    std::string text(kExpectedCounts);
    uint32_t covered = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), part), end; it != end; ++it) {
        const uint32_t a = std::stoul((*it)[1]);
        const uint32_t b = (*it)[2].matched ? std::stoul((*it)[2]) : a;
        for (uint32_t c = a; c <= b; ++c, ++covered)
            expected[c] = {std::stoul((*it)[3]), std::stoul((*it)[4])};
    }
    // A category left out of the text would stay at 0/0 and look like a library error, so the
    // parsed total is checked first.
    ASSERT_EQ(covered, CMotionLib::kCategoryCount);
    uint32_t male = 0, female = 0;
    for (uint32_t c = 0; c < CMotionLib::kCategoryCount; ++c) {
        EXPECT_EQ(m_lib->GetCategorySize(c, 1), expected[c].first) << c;
        EXPECT_EQ(m_lib->GetCategorySize(c, 0), expected[c].second) << c;
        male += m_lib->GetCategorySize(c, 1);
        female += m_lib->GetCategorySize(c, 0);
        // Missing files are null entries in their places.
        EXPECT_EQ(m_lib->GetMotion(c, 0, 1), nullptr);
    }
    // The totals agree although four categories are uneven: 3 has one male clip fewer than female,
    // 37 one more, 79 two fewer and 93 two more, which cancels out.
    EXPECT_EQ(male, 323u);
    EXPECT_EQ(female, 323u);
    // Categories run from 0 to 146, so 147 is the first one past the end.
    EXPECT_EQ(m_lib->GetCategorySize(147, 1), 0u);
    EXPECT_EQ(m_lib->GetMotion(147, 0, 0), nullptr);
    EXPECT_EQ(m_lib->GetRandomMotion(147, 0), nullptr);
}

TEST_F(MotionLibTest, TellingRowsLoadTheirFilesInOrder)
{
    std::vector<std::string> names;
    for (const Row& row : kTellingRows) {
        names.insert(names.end(), row.male.begin(), row.male.end());
        names.insert(names.end(), row.female.begin(), row.female.end());
    }
    // The numbers in these names count from 1: mcat037_33 is position 32, the last of 33 male
    // clips, and wcat079_27 is position 26.
    names.push_back("mcat037_33.mot");
    names.push_back("wcat037_32.mot");
    names.push_back("wcat079_27.mot");
    Add("Motion", names);
    Start();
    m_lib->Load();
    // Len gives -1 for a null clip and LengthOf -2 for an unknown name, so a clip that failed to
    // load cannot match by accident.
    for (const Row& row : kTellingRows) {
        for (size_t i = 0; i < row.male.size(); ++i)
            EXPECT_EQ(Len(m_lib->GetMotion(row.category, uint32_t(i), 1)), LengthOf("Motion", row.male[i]))
                << row.male[i];
        for (size_t i = 0; i < row.female.size(); ++i)
            EXPECT_EQ(Len(m_lib->GetMotion(row.category, uint32_t(i), 0)), LengthOf("Motion", row.female[i]))
                << row.female[i];
    }
    EXPECT_EQ(Len(m_lib->GetMotion(37, 32, 1)), LengthOf("Motion", "mcat037_33.mot"));
    EXPECT_EQ(Len(m_lib->GetMotion(37, 31, 0)), LengthOf("Motion", "wcat037_32.mot"));
    EXPECT_EQ(Len(m_lib->GetMotion(79, 26, 0)), LengthOf("Motion", "wcat079_27.mot"));
    // One past the end is null; a missing clip between loaded ones keeps its place.
    EXPECT_EQ(m_lib->GetMotion(1, 10, 1), nullptr);
    // mcat037_32 was not added, so position 31 is null while the next clip stays at 32 instead of
    // moving up.
    EXPECT_EQ(m_lib->GetMotion(37, 31, 1), nullptr);
    EXPECT_EQ(m_lib->GetMotion(37, 33, 1), nullptr);
}

TEST_F(MotionLibTest, RandomClipsOfACategory)
{
    // Category 1 has ten male clips and just two of them are in the archive, so eight positions
    // hold null.
    Add("Motion", {"mrest0067.mot", "mrest0036.mot", "mrest0024.mot"});
    Start();
    m_lib->Load();
    // A list of one clip gives position 0 on any draw; running this before the seed keeps its
    // draws out of the sequence compared below.
    for (int i = 0; i < 5; ++i) {
        uint32_t position = 99;
        EXPECT_EQ(Len(m_lib->GetRandomMotion(0, 1, &position)), LengthOf("Motion", "mrest0067.mot"));
        EXPECT_EQ(position, 0u);
    }
    // Category 1 draws rand() % 10 on this thread's runtime generator.
    RuntimeSrand(42);
    CRuntimeRand expected(42);
    for (int i = 0; i < 20; ++i) {
        uint32_t position = 99;
        CMotion* clip = m_lib->GetRandomMotion(1, 1, &position);
        const uint32_t want = uint32_t(expected.Next()) % 10;
        // The position is checked apart from the clip, because two null clips compare equal and
        // would not tell which position was drawn.
        EXPECT_EQ(position, want);
        EXPECT_EQ(clip, m_lib->GetMotion(1, want, 1));
    }
    EXPECT_EQ(Len(m_lib->GetMotion(1, 1, 1)), LengthOf("Motion", "mrest0024.mot"));
}

TEST_F(MotionLibTest, EmptyLibraryGivesNullEverywhere)
{
    // Neither Start nor Load has run, so the lists are empty. A random pick has to stop before
    // rand() % size, as a modulo by zero is undefined.
    EXPECT_EQ(m_lib->GetRandomMotion(0, 1), nullptr);
    EXPECT_EQ(m_lib->GetDanceMotion(0), nullptr);
    EXPECT_EQ(m_lib->GetCompanionMotion(0), nullptr);
    EXPECT_EQ(m_lib->GetRandomPetMotion(0, 1000003), nullptr);
    EXPECT_EQ(m_lib->GetPetMotion(9, 1000003, 0), nullptr);
    EXPECT_EQ(m_lib->GetRandomBabyMotion(0, 1100000), nullptr);
    EXPECT_EQ(m_lib->GetRandomAngelMotion(7, 13), nullptr);
    EXPECT_EQ(m_lib->GetStagePose(0), nullptr);
    EXPECT_EQ(m_lib->GetStagePose2(3), nullptr);
    EXPECT_EQ(m_lib->GetRandomCheerMotion(), nullptr);
}

TEST_F(MotionLibTest, DanceClipsAreTheFemaleVersion)
{
    Add("VZMotion", {"w_vz01.mot"});
    // The same file name in two packages gets two lengths, which shows later which package was
    // searched.
    Add("Motion", {"wdance01.mot", "w_vz01.mot"});
    Start();
    // AddDanceMotion searches the package that is current at the call, so it has to be selected
    // first.
    SetCurrentPackage("Datas\\VZMotion.bin");
    EXPECT_EQ(m_lib->AddDanceMotion("m_vz01.mot"), 0u);
    EXPECT_EQ(m_lib->AddDanceMotion("w_vz01.mot"), 1u);
    SetCurrentPackage("Datas\\Motion.bin");
    // The leading m is swapped for w before loading, so mdance01.mot finds wdance01.mot.
    EXPECT_EQ(m_lib->AddDanceMotion("mdance01.mot"), 2u);
    EXPECT_EQ(m_lib->AddDanceMotion("m_vz01.mot"), 3u);
    // Names that cannot be loaded, even an empty or a 400-character one, still take a position, so
    // a returned index always matches its call.
    EXPECT_EQ(m_lib->AddDanceMotion("xmissing.mot"), 4u);
    EXPECT_EQ(m_lib->AddDanceMotion(""), 5u);
    const std::string longName(400, 'm');
    EXPECT_EQ(m_lib->AddDanceMotion(longName.c_str()), 6u);
    EXPECT_EQ(m_lib->GetDanceMotionCount(), 7u);

    CMotion* vz = m_lib->GetDanceMotion(0);
    ASSERT_NE(vz, nullptr);
    EXPECT_EQ(m_lib->GetDanceMotion(1), vz); // names differing in the first letter share a clip
    EXPECT_EQ(Len(vz), LengthOf("VZMotion", "w_vz01.mot"));
    // Positions 0 and 1 hold one reference each; position 3 is a different clip that has the same
    // file name.
    EXPECT_EQ(vz->GetRefCount(), 2);
    EXPECT_EQ(Len(m_lib->GetDanceMotion(2)), LengthOf("Motion", "wdance01.mot"));
    EXPECT_EQ(Len(m_lib->GetDanceMotion(3)), LengthOf("Motion", "w_vz01.mot")); // the package decides
    EXPECT_EQ(m_lib->GetDanceMotion(4), nullptr);
    EXPECT_EQ(m_lib->GetDanceMotion(5), nullptr);
    EXPECT_EQ(m_lib->GetDanceMotion(6), nullptr);
    EXPECT_EQ(m_lib->GetDanceMotion(7), nullptr);

    m_lib->ReleaseDanceMotions();
    EXPECT_EQ(m_lib->GetDanceMotionCount(), 0u);
    EXPECT_EQ(m_lib->GetDanceMotion(0), nullptr);
    EXPECT_EQ(m_res->GetCacheSize(), 2u); // only the names that never loaded stay as null entries
}

TEST_F(MotionLibTest, CompanionClipsComeFromTheirPackages)
{
    Add("petmotion", {"ppet01.mot"});
    Add("Baby\\Babymotion", {"bbstep01.mot"});
    Start();
    EXPECT_EQ(m_lib->AddPetMotion("ppet01.mot"), 0u);
    std::string package;
    ASSERT_TRUE(GetCurrentPackage(package));
    // AddPetMotion selects its package itself and leaves it selected when it returns.
    EXPECT_EQ(package, "Datas\\petmotion.bin");
    EXPECT_EQ(m_lib->AddBabyMotion("bbstep01.mot"), 1u);
    ASSERT_TRUE(GetCurrentPackage(package));
    EXPECT_EQ(package, "Datas\\Baby\\Babymotion.bin");
    // ppet01.mot exists only in the pet package, so looked up as a baby clip it becomes a null
    // entry at position 2 of the same list.
    EXPECT_EQ(m_lib->AddBabyMotion("ppet01.mot"), 2u);
    EXPECT_EQ(Len(m_lib->GetCompanionMotion(0)), LengthOf("petmotion", "ppet01.mot"));
    EXPECT_EQ(Len(m_lib->GetCompanionMotion(1)), LengthOf("Baby\\Babymotion", "bbstep01.mot"));
    EXPECT_EQ(m_lib->GetCompanionMotion(2), nullptr);
    EXPECT_EQ(m_lib->GetCompanionMotion(3), nullptr);
    // ReleaseDanceMotions empties the companion list as well as the dance list.
    m_lib->ReleaseDanceMotions();
    EXPECT_EQ(m_lib->GetCompanionMotionCount(), 0u);
    EXPECT_EQ(m_res->GetCacheSize(), 1u); // the null entry of the name that never loaded
}

namespace {
// The own clips of a species with the common shape and word S, by situation.
std::vector<std::vector<std::string>> CommonBlock(const std::string& wait, const std::string& shop)
{
    // The outer index is the situation, 0 to 7. The last list mixes clips of the others but leaves
    // out pwait001_all and the species' own pwait001 and pshop001, which matters where references
    // are counted. The words for wait and shop are separate because the files of species 1000011
    // use two spellings, censeshi and chengseshi.
    return {{"pwait001_all.mot", "pwait002_all.mot", "pwait001_" + wait + ".mot"},
            {"pwalk001_all.mot"},
            {"prun001_all.mot"},
            {"pwalk001_" + wait + ".mot"},
            {"plose001_all.mot", "plose002_all.mot", "plose003_all.mot"},
            {"pwin001_all.mot", "pwin002_all.mot", "pwin003_all.mot"},
            {"pshop001_" + shop + ".mot", "pshop002_" + shop + ".mot"},
            {"pwait002_all.mot", "pwalk001_all.mot", "prun001_all.mot", "pwin001_all.mot", "pwin002_all.mot",
             "pwin003_all.mot", "plose001_all.mot", "plose002_all.mot", "plose003_all.mot",
             "pwalk001_" + wait + ".mot", "pshop002_" + shop + ".mot"}};
}

// The same eight situations with clips of the species' own throughout. Repeats fill the gaps:
// situation 1 reuses the wait clip, situation 3 the run clip, and both shop positions hold
// pshop001. The first list has one clip instead of three, while the last still has 11.
std::vector<std::vector<std::string>> TigerBlock(const std::string& s)
{
    auto n = [&](const char* base) { return std::string(base) + "_" + s + ".mot"; };
    return {{n("pwait001")},
            {n("pwait001")},
            {n("prun001")},
            {n("prun001")},
            {n("plose001"), n("plose002"), n("plose003")},
            {n("pwin001"), n("pwin002"), n("pwin003")},
            {n("pshop001"), n("pshop001")},
            {n("pwait001"), n("prun001"), n("prun001"), n("pwin001"), n("pwin002"), n("pwin003"), n("plose001"),
             n("plose002"), n("plose003"), n("prun001"), n("pshop001")}};
}
} // namespace

TEST_F(MotionLibTest, PetBlocksAndTheCurrentSelection)
{
    const struct {
        uint32_t species;
        std::vector<std::vector<std::string>> lists;
    } cases[] = {
        {1000000, CommonBlock("laoshu", "laoshu")},   {1000018, CommonBlock("yazi", "yazi")},
        {1000011, CommonBlock("censeshi", "chengseshi")}, {1000008, CommonBlock("tuzi", "tuzi")},
        {1000200, CommonBlock("tuzi", "tuzi")},       {1000201, CommonBlock("tuzi", "tuzi")},
        {1000170, TigerBlock("mtiger")},              {1000171, TigerBlock("wtiger")},
        {1000003, CommonBlock("xiaomao", "xiaomao")},
    };
    // Many files recur between species. Each is added once, because a second Add would overwrite
    // the length remembered for the name.
    std::vector<std::string> names;
    for (const auto& c : cases)
        for (const auto& list : c.lists)
            for (const std::string& n : list)
                if (!m_lengths.count("petmotion\\" + n) && std::find(names.begin(), names.end(), n) == names.end())
                    names.push_back(n);
    Add("petmotion", names);
    Start();
    m_lib->Load();
    for (const auto& c : cases)
        for (uint32_t s = 0; s < 8; ++s) {
            const auto& list = c.lists[s];
            // Asking one past the end gives null, yet it also makes this list the current
            // selection, which the next line measures.
            EXPECT_EQ(m_lib->GetPetMotion(s, c.species, uint32_t(list.size())), nullptr);
            ASSERT_EQ(m_lib->GetCurrentSelection().size(), list.size()) << c.species << " " << s;
            for (size_t i = 0; i < list.size(); ++i)
                EXPECT_EQ(Len(m_lib->GetPetMotion(s, c.species, uint32_t(i))), LengthOf("petmotion", list[i]))
                    << c.species << " " << s << " " << list[i];
        }
    // The unfilled blocks select an empty list.
    for (uint32_t species : {1000120u, 1000121u, 1000172u}) {
        // These species do have lists, only empty ones, so the lookup replaces the selection
        // instead of keeping the old one.
        EXPECT_EQ(m_lib->GetRandomPetMotion(0, species), nullptr);
        EXPECT_TRUE(m_lib->GetCurrentSelection().empty());
    }
    // An id without lists answers from the last selection.
    EXPECT_EQ(Len(m_lib->GetPetMotion(3, 1000003, 0)), LengthOf("petmotion", "pwalk001_xiaomao.mot"));
    // Situation 5 has no effect for 1000306, so the one-clip list chosen just before answers, and
    // position 1 is past its end.
    EXPECT_EQ(Len(m_lib->GetPetMotion(5, 1000306, 0)), LengthOf("petmotion", "pwalk001_xiaomao.mot"));
    EXPECT_EQ(m_lib->GetPetMotion(5, 1000306, 1), nullptr);
    EXPECT_EQ(Len(m_lib->GetPetMotion(6, 1000011, 1)), LengthOf("petmotion", "pshop002_chengseshi.mot"));
    for (uint32_t other : {1000305u, 1000310u, 1000019u, 0u})
        EXPECT_EQ(Len(m_lib->GetPetMotion(0, other, 1)), LengthOf("petmotion", "pshop002_chengseshi.mot"));
    // Situation 8 lies past the eight lists and keeps the selection too, so the shop list of
    // 1000011 answers even for 1000000.
    EXPECT_EQ(Len(m_lib->GetPetMotion(8, 1000000, 0)), LengthOf("petmotion", "pshop001_chengseshi.mot"));
    // A random draw from the rabbit's lists for 1000200.
    RuntimeSrand(5);
    CRuntimeRand expected(5);
    uint32_t position = 99;
    CMotion* clip = m_lib->GetRandomPetMotion(0, 1000200, &position);
    EXPECT_EQ(position, uint32_t(expected.Next()) % 3);
    EXPECT_EQ(Len(clip), LengthOf("petmotion", cases[3].lists[0][position]));
}

TEST_F(MotionLibTest, BabyAndAngelLists)
{
    Add("Baby\\BabyMotion", {"bbxuruo001b.mot", "bbwait002g.mot", "bbdance160b_____.mot", "bbdance320g_____.mot",
                             "bblose003b.mot", "bbkc001g.mot"});
    Add("Baby\\ZodiacAngel\\mot", {"xingzuo_datianshi_wait.mot", "xingzuo_xiaotianshi_run.mot",
                                   "xingzuo_datianshi_person_3.mot", "xingzuo_xiaotianshi_person_1.mot"});
    Start();
    m_lib->Load();
    const struct {
        uint32_t item, situation, position;
        const char* name;
        size_t size;
    } babies[] = {{1100000, 0, 0, "bbxuruo001b.mot", 1}, {1100001, 1, 1, "bbwait002g.mot", 2},
                  {1100000, 6, 1, "bbdance160b_____.mot", 3}, {1100001, 6, 2, "bbdance320g_____.mot", 3},
                  {1100000, 4, 2, "bblose003b.mot", 3}, {1100001, 5, 0, "bbkc001g.mot", 1}};
    for (const auto& b : babies) {
        EXPECT_EQ(Len(m_lib->GetBabyMotion(b.situation, b.item, b.position)), LengthOf("Baby\\BabyMotion", b.name));
        // GetBabyMotion selects the list as a side effect, so the size is read after the lookup;
        // null entries count in it.
        EXPECT_EQ(m_lib->GetCurrentSelection().size(), b.size) << b.name;
    }
    // 1100002 has no lists, so the one-clip list of the last row answers.
    EXPECT_EQ(Len(m_lib->GetBabyMotion(0, 1100002, 0)), LengthOf("Baby\\BabyMotion", "bbkc001g.mot"));
    EXPECT_EQ(m_lib->GetBabyMotion(5, 1100001, 1), nullptr);
    EXPECT_EQ(Len(m_lib->GetRandomBabyMotion(0, 1100000)), LengthOf("Baby\\BabyMotion", "bbxuruo001b.mot"));

    EXPECT_EQ(Len(m_lib->GetRandomAngelMotion(0, 13)), LengthOf("Baby\\ZodiacAngel\\mot", "xingzuo_datianshi_wait.mot"));
    EXPECT_EQ(Len(m_lib->GetRandomAngelMotion(1, 12)), LengthOf("Baby\\ZodiacAngel\\mot", "xingzuo_xiaotianshi_run.mot"));
    // The line before already selected this list, so either evaluation order of the two arguments
    // gives the same clip.
    EXPECT_EQ(m_lib->GetRandomAngelMotion(0, 14), m_lib->GetRandomAngelMotion(1, 12)); // kind 14 keeps it
    RuntimeSrand(9);
    CRuntimeRand expected(9);
    CMotion* person = m_lib->GetRandomAngelMotion(2, 13);
    const uint32_t drawn = uint32_t(expected.Next()) % 3;
    EXPECT_EQ(m_lib->GetCurrentSelection().size(), 3u);
    // Only the third of these clips is in the archive, so the drawn entry may be null and pointers
    // are compared instead of lengths.
    EXPECT_EQ(person, m_lib->GetCurrentSelection()[drawn]);
    EXPECT_EQ(Len(m_lib->GetCurrentSelection()[2]), LengthOf("Baby\\ZodiacAngel\\mot", "xingzuo_datianshi_person_3.mot"));
    m_lib->GetRandomAngelMotion(2, 12);
    EXPECT_EQ(Len(m_lib->GetCurrentSelection()[0]), LengthOf("Baby\\ZodiacAngel\\mot", "xingzuo_xiaotianshi_person_1.mot"));
}

TEST_F(MotionLibTest, SharedClipsHoldOneReferencePerEntryUntilReleased)
{
    Add("Motion", {"mrest0067.mot", "wrest0056.mot"});
    Add("petmotion", {"pwait002_all.mot", "pwait001_tuzi.mot"});
    Add("Baby\\BabyMotion", {"bbwait001b.mot"});
    Add("Baby\\ZodiacAngel\\mot", {"xingzuo_datianshi_wait.mot"});
    Add("VZMotion", {"w_vz01.mot"});
    Add("petmotion", {"ppet01.mot"});
    Start();
    m_lib->Load();
    // pwait002_all is in the wait and mixed lists of each of the 19 blocks of the common shape.
    CMotion* shared = m_lib->GetPetMotion(0, 1000001, 1);
    ASSERT_NE(shared, nullptr);
    // 19 blocks with two entries each give 38 references on one clip.
    EXPECT_EQ(shared->GetRefCount(), 38);
    EXPECT_EQ(m_lib->GetPetMotion(7, 1000017, 0), shared);
    CMotion* own = m_lib->GetPetMotion(0, 1000008, 2);
    ASSERT_NE(own, nullptr);
    // pwait001_tuzi.mot is in the wait list and not in the mixed one. A count of 1 also shows that
    // 1000200 and 1000201 read the block of 1000008 instead of holding lists of their own.
    EXPECT_EQ(own->GetRefCount(), 1);
    m_lib->LoadStageNpcMotions("anyone");
    SetCurrentPackage("Datas\\VZMotion.bin");
    m_lib->AddDanceMotion("m_vz01.mot");
    m_lib->AddDanceMotion("w_vz01.mot");
    EXPECT_EQ(m_lib->GetDanceMotion(0)->GetRefCount(), 2);
    m_lib->AddPetMotion("ppet01.mot");
    m_lib->AddPetMotion("pwait002_all.mot");
    EXPECT_EQ(shared->GetRefCount(), 39);

    // Hold one reference of our own to see the library's go back.
    CMotion* stage = m_lib->GetStagePose(0);
    CMotion* dance = m_lib->GetDanceMotion(0);
    CMotion* rest = m_lib->GetMotion(0, 0, 1);
    ASSERT_NE(rest, nullptr);
    std::vector<IResource*> kept;
    // The extra reference keeps each clip alive through ReleaseAll, so that its count can still be
    // read afterwards.
    for (CMotion* clip : {shared, own, dance, rest})
        kept.push_back(clip->Share());
    EXPECT_EQ(stage, nullptr); // no stage clips in the archive

    m_lib->ReleaseAll();
    EXPECT_TRUE(m_lib->GetCurrentSelection().empty());
    EXPECT_EQ(m_lib->GetCategorySize(0, 1), 0u);
    EXPECT_EQ(m_lib->GetDanceMotionCount(), 0u);
    EXPECT_EQ(m_lib->GetCompanionMotionCount(), 0u);
    EXPECT_EQ(m_lib->GetRandomPetMotion(0, 1000001), nullptr);
    EXPECT_EQ(m_lib->GetRandomBabyMotion(1, 1100000), nullptr);
    EXPECT_EQ(m_lib->GetRandomAngelMotion(0, 13), nullptr);
    for (IResource* clip : kept) {
        // Exactly our reference is left; for shared, that means 39 of 40 came back. Releasing it
        // gives up the clip, so the pointer is not used again.
        EXPECT_EQ(clip->GetRefCount(), 1);
        clip->Release();
    }
    // Only the null entries of names that never loaded remain in the cache.
    SetCurrentPackage("Datas\\petmotion.bin");
    IResource* again = m_res->LoadMotion("pwait001_tuzi.mot");
    ASSERT_NE(again, nullptr);
    // A count of 1 shows that no list still holds the clip; LoadMotion hands over a reference that
    // has to be released here.
    EXPECT_EQ(again->GetRefCount(), 1);
    again->Release();
}

TEST_F(MotionLibTest, StageOpponentClipsLoadOnce)
{
    // Both lists end up with five w clips at 0 to 4, two l clips at 5 and 6 and three r clips at 7
    // to 9; the index arithmetic below relies on this order.
    std::vector<std::string> m3, w1;
    for (int i = 1; i <= 5; ++i)
        m3.push_back("mzumbo3_w" + std::to_string(i) + ".mot"), w1.push_back("wzumbo1_w" + std::to_string(i) + ".mot");
    for (int i = 1; i <= 2; ++i)
        m3.push_back("mzumbo3_l" + std::to_string(i) + ".mot"), w1.push_back("wzumbo1_l" + std::to_string(i) + ".mot");
    for (int i = 1; i <= 3; ++i)
        m3.push_back("mzumbo3_r" + std::to_string(i) + ".mot"), w1.push_back("wzumbo1_r" + std::to_string(i) + ".mot");
    Add("Motion", m3);
    Add("Motion", w1);
    Start();
    m_lib->LoadStageNpcMotions("Zumblee—Tavi");
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(Len(m_lib->GetStagePose(i)), LengthOf("Motion", m3[i]));
    EXPECT_EQ(m_lib->GetStagePose(5), nullptr);
    // GetStagePose2 wraps its index over the two l clips: 3 % 2 and 7 % 2 give the second and 2 %
    // 2 the first. 0xFFFFFFFF is unsigned and odd, so it gives the second again. GetStagePose
    // above does not wrap.
    EXPECT_EQ(Len(m_lib->GetStagePose2(3)), LengthOf("Motion", "mzumbo3_l2.mot"));
    EXPECT_EQ(Len(m_lib->GetStagePose2(7)), LengthOf("Motion", "mzumbo3_l2.mot"));
    EXPECT_EQ(Len(m_lib->GetStagePose2(2)), LengthOf("Motion", "mzumbo3_l1.mot"));
    EXPECT_EQ(Len(m_lib->GetStagePose2(0xFFFFFFFFu)), LengthOf("Motion", "mzumbo3_l2.mot"));
    RuntimeSrand(3);
    CRuntimeRand expected(3);
    EXPECT_EQ(Len(m_lib->GetRandomCheerMotion()), LengthOf("Motion", m3[7 + expected.Next() % 3]));
    // A second opponent loads nothing: the first one's clips stay.
    m_lib->LoadStageNpcMotions("Zumblee—Rilo");
    EXPECT_EQ(Len(m_lib->GetStagePose(0)), LengthOf("Motion", "mzumbo3_w1.mot"));

    // Opponent clips are kept per library, so a second library can load a different set; a name it
    // does not know gets wzumbo1.
    CMotionLib other;
    other.LoadStageNpcMotions("somebody else");
    EXPECT_EQ(Len(other.GetStagePose(4)), LengthOf("Motion", "wzumbo1_w5.mot"));
    EXPECT_EQ(Len(other.GetStagePose2(0)), LengthOf("Motion", "wzumbo1_l1.mot"));
    other.ReleaseAll();
}

TEST_F(MotionLibTest, StageOpponentVariantsByName)
{
    // Three of the names choose sets of their own; the first name, the bare prefix and a null name
    // all give wzumbo1.
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"Zumblee—Rilo", "wzumbo1_r3.mot"}, {"Zumblee—Mossa", "wzumbo2_r3.mot"},
                 {"Zumblee—Tavi", "mzumbo3_r3.mot"}, {"Zumblee—Kemp", "mzumbo4_r3.mot"},
                 {"Zumblee", "wzumbo1_r3.mot"},       {nullptr, "wzumbo1_r3.mot"}};
    std::vector<std::string> names;
    // Three rows share wzumbo1_r3.mot; it is added once, since a second Add would give it a new
    // length.
    for (const auto& c : cases)
        if (!m_lengths.count(std::string("Motion\\") + c.file))
            Add("Motion", {c.file});
    Start();
    for (const auto& c : cases) {
        // A library loads opponent clips just once, so each name needs a new one.
        CMotionLib lib;
        lib.LoadStageNpcMotions(c.name);
        // Position 2 of the room clips is the third file.
        RuntimeSrand(0);
        CMotion* found = nullptr;
        // The first two r clips are absent, so about two draws in three give null. Up to 30 draws
        // are tried, and the fixed seed makes the run repeatable.
        for (int i = 0; i < 30 && !found; ++i)
            if (CMotion* clip = lib.GetRandomCheerMotion())
                found = clip;
        // If no draw succeeds, found is null and Len gives -1, which matches no added clip.
        EXPECT_EQ(Len(found), LengthOf("Motion", c.file)) << c.file;
        lib.ReleaseAll();
    }
}
