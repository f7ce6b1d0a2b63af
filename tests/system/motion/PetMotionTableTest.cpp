/*
 * Checks how the pet motion text becomes lists of motion file names, first by parsing text in
 * memory and then by loading petmotion.txt from an archive written for the test. The parser test
 * uses a local table, while the loading tests go through LoadPetMotionTable, which fills the
 * shared CPetMotionTable instance. That path needs the archive written to disk and opened with
 * StartArc before the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/files/ArchiveWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/motion/PetMotionTable.h"

namespace pet_motion_table_test {

namespace {
using Names = std::vector<std::string>;

class PetMotionTableTest : public ::testing::Test {
protected:
    // The shared table and the open archive outlive a single test, so both are dropped here to
    // keep one load from showing up in the next test.
    void TearDown() override
    {
        CPetMotionTable::Instance().Clear();
        CArcFile::StopArc();
    }
};
} // namespace

TEST_F(PetMotionTableTest, LinesGiveThreeStagesPerKeyword)
{
    // Five ids get an entry: 1000120 (its two lines share one), 1000121, -5, 1000122 and 1000127,
    // whose line has no line break. Skipped are blank lines, an id that is no number or exceeds 64
    // bits, a missing name, a name without an extension or with nothing before it, and the one of
    // over 300 characters.
    const std::string text = "1000120  001_1_wait.mot\r\n"
                             "\n"
                             "   \t\r\n"
                             "1000120\t001_1_Game_mo_win_m.mot\n"
                             "1000121 002_1_run_room1.mot trailing words\n"
                             "-5 x_1_shop.mot\n"
                             "1000122 003_2_walk.mot\n"
                             "1000123 noextension_1_wait\n"
                             "wait 001_1_wait.mot\n"
                             "1000124\n"
                             "1000125 .wait_1\n"
                             "99999999999999999999 001_1_wait.mot\n"
                             "1000126 " + std::string(300, 'w') + "_1.mot\n"
                             "1000127 007_1_open.mot";
    CPetMotionTable table;
    table.Parse(text.data(), text.size());
    EXPECT_EQ(table.GetEntries().size(), 5u);

    const SPetMotionSlots* s = table.Find(1000120);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->names[0][0], (Names{"001_1_wait.mot"}));
    // Stages two and three replace the last character before the extension, so wait gives wai2 and
    // wai3; the first stage keeps the name as written.
    EXPECT_EQ(s->names[0][1], (Names{"001_1_wai2.mot"}));
    EXPECT_EQ(s->names[0][2], (Names{"001_1_wai3.mot"}));
    EXPECT_EQ(s->names[5][0], (Names{"001_1_Game_mo_win_m.mot"}));
    EXPECT_EQ(s->names[5][2], (Names{"001_1_Game_mo_win_3.mot"}));
    EXPECT_TRUE(s->names[1][0].empty());

    // One name may fill several keywords.
    s = table.Find(1000121);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->names[2][0], (Names{"002_1_run_room1.mot"}));
    EXPECT_EQ(s->names[7][1], (Names{"002_1_run_room2.mot"}));
    EXPECT_TRUE(s->names[0][0].empty());

    ASSERT_NE(table.Find(-5), nullptr);
    EXPECT_EQ(table.Find(-5)->names[6][0], (Names{"x_1_shop.mot"}));
    // A name without "_1" fills no keyword; the entry exists.
    ASSERT_NE(table.Find(1000122), nullptr);
    for (const auto& keyword : table.Find(1000122)->names)
        EXPECT_TRUE(keyword[0].empty());
    EXPECT_EQ(table.Find(1000123), nullptr);
    EXPECT_EQ(table.Find(1000124), nullptr);
    EXPECT_EQ(table.Find(1000125), nullptr);
    EXPECT_EQ(table.Find(1000126), nullptr);
    ASSERT_NE(table.Find(1000127), nullptr);
    EXPECT_EQ(table.Find(1000127)->names[3][1], (Names{"007_1_ope2.mot"}));
}

TEST_F(PetMotionTableTest, LoadedFromTheDataPackage)
{
    TempFolder folder("petmotiontable");
    ArchiveWriter w;
    w.Add("petmotion.txt", "1000120 001_1_run.mot\n");
    w.SetArchiveCount(1);
    ASSERT_TRUE(w.Write(folder.String()));
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    EXPECT_TRUE(LoadPetMotionTable());
    ASSERT_NE(CPetMotionTable::Instance().Find(1000120), nullptr);
    EXPECT_EQ(CPetMotionTable::Instance().Find(1000120)->names[2][2], (Names{"001_1_ru3.mot"}));
}

TEST_F(PetMotionTableTest, MissingFileGivesFalse)
{
    TempFolder folder("petmotiontable_none");
    ArchiveWriter w;
    w.SetArchiveCount(1);
    ASSERT_TRUE(w.Write(folder.String()));
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    // The archive is written and opened as before but has no petmotion.txt, so the failure comes
    // from the absent entry.
    EXPECT_FALSE(LoadPetMotionTable());
    EXPECT_TRUE(CPetMotionTable::Instance().GetEntries().empty());
}

} // namespace pet_motion_table_test
