// The star-agency text tables read from a data package: star levels, study rows, customer
// names, the record dialog's view, the company rows and the technology texts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/superstar/CompanyTables.h"
#include "data/superstar/SuperStarData.h"
#include "support/TempFolder.h"
#include "support/files/ArchiveWriter.h"
#include "system/files/ArcFile.h"

namespace startablestest {

class StarTables : public ::testing::Test {
protected:
    void TearDown() override { CArcFile::StopArc(); }
    void Mount(const ArchiveWriter& w)
    {
        ASSERT_TRUE(w.Write(m_folder.String()));
        CArcFile::StartArc("Datas", (m_folder.String() + "/").c_str());
    }
    TempFolder m_folder{"startables"};
};

TEST_F(StarTables, StarLevelsStudyRowsAndCustomersFromThePackage)
{
    ArchiveWriter w;
    // Empty lines, CR LF, a word with trailing letters, a word without digits.
    w.Add("MingXingExpLst.txt", "1    0\r\n\r\n2    150exp\r\n2    160\n\n3\tabc\n");
    w.Add("DianPuExpLst.txt", "1    100  10\t5  2\n\n2 200 20 6\n");
    w.Add("CustomerName.txt", "0    学生\r\n1    白领\n1    老板\n");
    w.Add("avtDemo.txt", "\n1.5    -2  3e1  x\n9 9 9 9\n");
    Mount(w);
    CSuperStarData data;
    data.LoadTables();
    data.LoadDemoView();
    EXPECT_EQ(data.GetStarLevelTable(), (std::map<int32_t, int32_t>{{1, 0}, {2, 160}, {3, 0}}));
    EXPECT_EQ(data.GetDianPuRowCount(), 2);
    int32_t c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    ASSERT_TRUE(data.GetDianPuRow(1, c2, c3, c4, c5));
    EXPECT_EQ((std::vector<int32_t>{c2, c3, c4, c5}), (std::vector<int32_t>{100, 10, 5, 2}));
    ASSERT_TRUE(data.GetDianPuRow(2, c2, c3, c4, c5));
    EXPECT_EQ(c5, 0); // a missing word reads 0
    std::string name;
    ASSERT_TRUE(data.GetCustomerName(1, name));
    EXPECT_EQ(name, "老板"); // a later line replaces
    const float* view = data.GetDemoView();
    EXPECT_FLOAT_EQ(view[0], 1.5f);
    EXPECT_FLOAT_EQ(view[1], -2.0f);
    EXPECT_FLOAT_EQ(view[2], 30.0f);
    EXPECT_FLOAT_EQ(view[3], 0.0f);
}

TEST_F(StarTables, LongLinesAreCutAndMissingFilesAddNothing)
{
    ArchiveWriter w;
    // A line of 259 bytes is read whole; a longer one is cut to 259.
    w.Add("CustomerName.txt", "0    " + std::string(254, 'a') + "\n1    " + std::string(300, 'n') + "\n");
    Mount(w);
    CSuperStarData data;
    data.LoadTables(); // the other two files are missing
    data.LoadDemoView();
    EXPECT_TRUE(data.GetStarLevelTable().empty());
    EXPECT_EQ(data.GetDianPuRowCount(), 0);
    EXPECT_FLOAT_EQ(data.GetDemoView()[0], 0.0f);
    std::string name;
    ASSERT_TRUE(data.GetCustomerName(0, name));
    EXPECT_EQ(name, std::string(254, 'a'));
    ASSERT_TRUE(data.GetCustomerName(1, name));
    EXPECT_EQ(name, std::string(254, 'n'));
}

TEST_F(StarTables, CompanyRowsByLevel)
{
    ArchiveWriter w;
    w.Add("CompanyInfo.txt", "1 10 100 5 3 50\r\n\r\n2 20 200 6 4 120\n3 30\n");
    Mount(w);
    CompanyTable table;
    table.Load();
    ASSERT_EQ(table.GetRowCount(), 3u);
    EXPECT_EQ(table.Column(1, 2), 10);
    EXPECT_EQ(table.Column(2, 6), 120);
    EXPECT_EQ(table.Column(3, 3), 0); // the short row's missing numbers
    EXPECT_EQ(table.Column(0, 2), 0);
    EXPECT_EQ(table.Column(4, 2), 0);
    EXPECT_EQ(table.Column(1, 7), 0);
    CompanyTable none;
    CArcFile::StopArc();
    none.Load();
    EXPECT_EQ(none.GetRowCount(), 0u);
}

TEST_F(StarTables, TechnologiesStartAtLevelOne)
{
    ArchiveWriter w;
    // The two lines before the first level 1 have no technology to join: they are dropped.
    w.Add("TechnologyEffect.txt", "2 lost\n3 lost\n1 a10\r\n2 a20\n\n1 b5 more\n1 c1\n2 c2\n3 c3\n");
    Mount(w);
    TechnologyTable table;
    table.Load();
    ASSERT_EQ(table.GetCount(), 3u);
    EXPECT_EQ(table.GetLevelCount(0), 2u);
    EXPECT_EQ(table.GetLevelCount(1), 1u);
    EXPECT_EQ(table.GetLevelCount(2), 3u);
    EXPECT_EQ(*table.Text(0, 2), "a20");
    EXPECT_EQ(*table.Text(1, 1), "b5"); // the first word
    EXPECT_FALSE(table.Text(0, 0));
    EXPECT_FALSE(table.Text(0, 3));
    EXPECT_FALSE(table.Text(3, 1));
    EXPECT_EQ(table.LevelsBefore(2), 3);
    table.Load(); // read again: the table is emptied first
    EXPECT_EQ(table.GetCount(), 3u);
}

TEST(StarStartupTexts, ShelfLocksAndCaptions)
{
    EXPECT_STREQ(ShelfLockText(1), "经济公司0级即可开启");
    EXPECT_STREQ(ShelfLockText(2), "经济公司0级即可开启");
    EXPECT_STREQ(ShelfLockText(3), "经济公司5级即可开启");
    EXPECT_STREQ(ShelfLockText(10), "经济公司40级即可开启");
    EXPECT_EQ(ShelfLockText(0), nullptr);
    EXPECT_EQ(ShelfLockText(11), nullptr);
    EXPECT_STREQ(TechnologyCaption(0), "影响唱片的成本与销售价格");
    EXPECT_STREQ(TechnologyCaption(3), "每次升级艺人所增加的属性总和");
    EXPECT_EQ(TechnologyCaption(4), nullptr);
}

} // namespace startablestest
