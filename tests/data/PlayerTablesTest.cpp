// Honour, rainbow-task and 3D-effect tables and the scanning rules they are read with.
#include "data/LineScan.h"
#include "data/PlayerDataFixture.h"
#include "support/files/ArchiveWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"

namespace {
// StopArc runs before the base fixture's TearDown, also after tests that never called StartArc, so
// a package opened by one test is closed before the next one begins.
class PlayerTablesTest : public PlayerDataTest {
protected:
    void TearDown() override
    {
        CArcFile::StopArc();
        PlayerDataTest::TearDown();
    }
    // The reward texts depend on the gender of the own record, so a test stores that record before
    // it asks for them.
    void OwnRecord(uint8_t gender)
    {
        CPlayerInfo own = Record("Me");
        own.m_gender = gender;
        m_mgr->AddOrUpdatePlayer(own, true, true);
    }
};

// Takes the parser as a member pointer, so a test can feed a table from a string without an
// archive. One call stands for one whole load of that table.
void Parse(void (CPlayerInfoMgr::*parse)(const char*, size_t), CPlayerInfoMgr& mgr, const std::string& text)
{
    (mgr.*parse)(text.data(), text.size());
}
} // namespace

TEST(LineScan, ScanRules)
{
    struct Case {
        const char* line;
        const char* format;
        int matched;
        std::vector<std::string> texts; // numbers written in decimal
    };
    // A conversion that finds nothing still leaves a field, empty or 0, but does not add to the
    // count. In "10,20" the comma is neither blank nor digit, so the second %d fails and the count
    // is 1. A number outside the 32-bit range does count, with the value 0: 2147483648 is one
    // above the largest, while -2147483648 just fits.
    const std::vector<Case> cases = {
        {"1\t2\tname  desc", "%s\t%s\t%s  %s", 4, {"1", "2", "name", "desc"}},
        {"1 \t 2\tname\tdesc", "%s\t%s\t%s  %s", 4, {"1", "2", "name", "desc"}},
        {"1\t2\tname", "%s\t%s\t%s  %s", 3, {"1", "2", "name", ""}},
        {"one two", "%s", 1, {"one"}},
        {"   ", "%s", 0, {""}},
        {"10  20\t-3  4\tm\tf", "%d  %d\t%d  %d\t%s\t%s", 6, {"10", "20", "-3", "4", "m", "f"}},
        {"10,20", "%d  %d", 1, {"10", "0"}},
        {"x 1", "%d %d", 0, {"0", "0"}},
        {"99999999999 7", "%d %d", 2, {"0", "7"}},
        {"-2147483648 2147483648", "%d %d", 2, {"-2147483648", "0"}},
        {"+5", "%d", 1, {"5"}},
        {"-", "%d", 0, {"0"}},
    };
    for (const Case& c : cases) {
        std::vector<SScanField> fields;
        EXPECT_EQ(ScanLine(c.line, c.format, fields), c.matched) << c.line;
        // An ASSERT, because the loop below uses the same index for both lists and must not run
        // past the shorter one.
        ASSERT_EQ(fields.size(), c.texts.size()) << c.line;
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i].isNumber ? std::to_string(fields[i].number) : fields[i].text, c.texts[i])
                << c.line << " field " << i;
    }
    // Leading blanks are skipped and reading stops at the first character that is no digit, so "
    // 42x" gives 42. Text without digits and numbers above 2147483647 both give 0.
    EXPECT_EQ(DecimalOf("  42x"), 42);
    EXPECT_EQ(DecimalOf("abc"), 0);
    EXPECT_EQ(DecimalOf("3000000000"), 0);
}

TEST_F(PlayerTablesTest, HonourTableFirstEntriesAndLinksWin)
{
    // The text mixes CRLF and LF endings and has an empty line, none of which may produce an
    // entry. Honour 200 comes up twice and keeps "Star" from the first line; 300 comes up twice as
    // a first id and keeps the link to 200.
    const std::string text = "100105\t200\tStar  shines\r\n"
                             "\r\n"
                             "300\t200\tOther  second\n"
                             "300\t301\tThird  third\n";
    Parse(&CPlayerInfoMgr::ParseHonourInfo, *m_mgr, text);
    std::string name, description;
    ASSERT_TRUE(m_mgr->GetHonourTexts(100105, name, description));
    EXPECT_EQ(name, "Star");
    EXPECT_EQ(description, "");
    ASSERT_TRUE(m_mgr->GetHonourTexts(200, name, description));
    EXPECT_EQ(name, "Star");
    EXPECT_EQ(description, "");
    ASSERT_TRUE(m_mgr->GetHonourTexts(300, name, description));
    // 300 keeps its description, so the range of honours without one does not reach down that far.
    EXPECT_EQ(description, "second");
    EXPECT_FALSE(m_mgr->GetHonourTexts(1, name, description));
    EXPECT_EQ(m_mgr->m_honourLinks.at(100105), 200);
    EXPECT_EQ(m_mgr->m_honourLinks.at(300), 200);
    // The ids are the second column in line order, with repeats kept: 200 from two lines, then
    // 301.
    EXPECT_EQ(m_mgr->m_honourIds, (std::vector<int32_t>{200, 200, 301}));

    // Loading again empties the texts and ids, not the links.
    Parse(&CPlayerInfoMgr::ParseHonourInfo, *m_mgr, "300\t302\tNew  text\n");
    // The reload offers 302 for honour 300, but the link from the first load is still there and
    // wins.
    EXPECT_EQ(m_mgr->m_honourLinks.at(300), 200);
    EXPECT_EQ(m_mgr->m_honourIds, (std::vector<int32_t>{302}));
    EXPECT_FALSE(m_mgr->GetHonourTexts(100105, name, description));
}

// The honours without description end at 100111: both honours of a 100111 line lose it, those
// of a 100112 line keep it.
TEST_F(PlayerTablesTest, HonourDescriptionsEndAt100111)
{
    Parse(&CPlayerInfoMgr::ParseHonourInfo, *m_mgr, "100111\t401\tLast  gone\n100112\t402\tFirst  kept\n");
    std::string name, description;
    // 401 loses its text and 402 keeps it because the first id of the line decides for both.
    for (int32_t id : {100111, 401}) {
        ASSERT_TRUE(m_mgr->GetHonourTexts(id, name, description)) << id;
        EXPECT_EQ(description, "") << id;
    }
    for (int32_t id : {100112, 402}) {
        ASSERT_TRUE(m_mgr->GetHonourTexts(id, name, description)) << id;
        EXPECT_EQ(description, "kept") << id;
    }
}

TEST_F(PlayerTablesTest, RainbowMissionsByLineIndex)
{
    // An empty line takes no index, but a line of blanks does: "second" is 1, the blank line is 2
    // with an empty text, and "third" is 3. Of "first mission" just the first word is stored. An
    // index past the end gives an empty text.
    Parse(&CPlayerInfoMgr::ParseRainbowMissions, *m_mgr, "first mission\n\nsecond\n \t\nthird\n");
    EXPECT_EQ(m_mgr->GetRainbowMission(0), "first");
    EXPECT_EQ(m_mgr->GetRainbowMission(1), "second");
    EXPECT_EQ(m_mgr->GetRainbowMission(2), "");
    EXPECT_EQ(m_mgr->GetRainbowMission(3), "third");
    EXPECT_EQ(m_mgr->GetRainbowMission(4), "");
}

TEST_F(PlayerTablesTest, RewardTexts)
{
    Parse(&CPlayerInfoMgr::ParseRainbowRewardSingle, *m_mgr,
          "100  0\t5  0\tHat\tSkirt\n"
          "0  50\t0  0\tHat\tSkirt\n"
          "0  0\t0  0\n"
          "1  2\t3  4\t" + std::string(60, 'm') + "\tf\n");
    OwnRecord(1);
    EXPECT_EQ(m_mgr->GetSingleRewardText(0), "100G币+Hat");
    EXPECT_EQ(m_mgr->GetSingleRewardText(1), "50M币");
    EXPECT_EQ(m_mgr->GetSingleRewardText(2), "");
    // The item name of 60 letters comes back cut to 49.
    EXPECT_EQ(m_mgr->GetSingleRewardText(3), "1G币+2M币+" + std::string(49, 'm'));
    EXPECT_EQ(m_mgr->GetSingleRewardText(9), "");
    // The second load keeps the levels already present.
    Parse(&CPlayerInfoMgr::ParseRainbowRewardSingle, *m_mgr, "7  7\t7  7\tX\tY\n");
    EXPECT_EQ(m_mgr->GetSingleRewardText(0), "100G币+Hat");

    // Here the two names share one column and gender 1 takes the second of them, the reverse of
    // the single reward lines. The two rows differ in the third number alone, which switches
    // "+Hat" on and off.
    Parse(&CPlayerInfoMgr::ParseRainbowRewardColor, *m_mgr,
          "10  20\t1  0\t40  5\t300  15\t600  25\tSkirt  Hat\n"
          "10  20\t0  0\t40  5\t300  15\t600  25\tSkirt  Hat\n");
    EXPECT_EQ(m_mgr->GetColorRewardText(0), "10G币+20M币+Hat");
    EXPECT_EQ(m_mgr->GetColorRewardText(1), "10G币+20M币");
    // Clearing the players leaves the reward tables loaded, so the same rows can be read again
    // with an own record of the other gender.
    m_mgr->ClearPlayers();
    OwnRecord(0);
    // With gender 0 the item disappears although the third number is still set: that number counts
    // for gender 1, and the fourth is 0 in these rows.
    EXPECT_EQ(m_mgr->GetColorRewardText(0), "10G币+20M币");
    EXPECT_EQ(m_mgr->GetSingleRewardText(0), "100G币");
}

TEST_F(PlayerTablesTest, ColourRatesAndCosts)
{
    int32_t base = 0, bonus = 0, cost = -1;
    // Without a row for the current level both getters report failure instead of giving rates of
    // zero.
    EXPECT_FALSE(m_mgr->GetColorRates(base, bonus));
    EXPECT_FALSE(m_mgr->GetColorCost(cost));
    Parse(&CPlayerInfoMgr::ParseRainbowRewardColor, *m_mgr, "0  0\t0  0\t40  5\t300  15\t600  25\ta  b\n");
    m_mgr->m_rainbowBonus = 2;
    struct Case {
        int32_t payKind, bonus, cost;
    };
    // The pay kind picks the number pair of the row, and m_rainbowBonus is added to the bonus: 5 +
    // 2 = 7, 15 + 2 = 17, 25 + 2 = 27. The base rate stays 40 for all three, and kind 0 costs
    // nothing.
    for (Case c : {Case{0, 7, 0}, Case{1, 17, 300}, Case{2, 27, 600}}) {
        m_mgr->m_rainbowPayKind = c.payKind;
        ASSERT_TRUE(m_mgr->GetColorRates(base, bonus));
        EXPECT_EQ(base, 40);
        EXPECT_EQ(bonus, c.bonus);
        ASSERT_TRUE(m_mgr->GetColorCost(cost));
        EXPECT_EQ(cost, c.cost);
    }
    // One line was loaded, which is level 0, so level 1 has no rates.
    m_mgr->m_rainbowLevel = 1;
    EXPECT_FALSE(m_mgr->GetColorRates(base, bonus));
}

TEST_F(PlayerTablesTest, EffectIds)
{
    // Put in by hand before the load, to show that loading adds to this table and does not empty
    // it.
    m_mgr->m_effectIds2[5] = 1;
    // The first column is the id, and further columns may be absent. "0" and "abc" both read as 0
    // and are skipped, which leaves 101 and 102, plus the 5 from above in the second table.
    Parse(&CPlayerInfoMgr::Parse3DEffectTable, *m_mgr, "101\ta\tb\tc\td\te\tf\n0\tx\nabc\n102\n");
    EXPECT_EQ(m_mgr->m_effectIds1.size(), 2u);
    EXPECT_EQ(m_mgr->m_effectIds1.count(102), 1u);
    EXPECT_EQ(m_mgr->m_effectIds2.size(), 3u);
    // The first table is rebuilt and holds 103 alone; the second grows to 5, 101, 102 and 103.
    Parse(&CPlayerInfoMgr::Parse3DEffectTable, *m_mgr, "103\n");
    EXPECT_EQ(m_mgr->m_effectIds1.size(), 1u);
    EXPECT_EQ(m_mgr->m_effectIds2.size(), 4u);
}

TEST_F(PlayerTablesTest, LoadedFromTheDataPackage)
{
    TempFolder folder("playertables");
    ArchiveWriter w;
    // The entry names are the ones the Load methods ask for. The item numbers in both reward rows
    // are 0, so their texts need no own record, and this test stores none.
    w.Add("HonourInfo.txt", "7\t8\tName  Text\n");
    w.Add("RainbowMission.txt", "go\n");
    w.Add("RainbowHortationSingle.txt", "1  0\t0  0\ta\tb\n");
    w.Add("RainbowHortationColor.txt", "0  2\t0  0\t1  1\t1  1\t1  1\ta  b\n");
    w.Add("3dEft.txt", "55\n");
    w.SetArchiveCount(1);
    ASSERT_TRUE(w.Write(folder.String()));
    // The package has to be written before it is opened, and the folder is passed with a closing
    // slash.
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    m_mgr->LoadHonourInfo();
    m_mgr->LoadRainbowMissions();
    m_mgr->LoadRainbowRewardSingle();
    m_mgr->LoadRainbowRewardColor();
    m_mgr->Load3DEffectTable();
    EXPECT_EQ(m_mgr->m_honourLinks.at(7), 8);
    EXPECT_EQ(m_mgr->GetRainbowMission(0), "go");
    EXPECT_EQ(m_mgr->GetSingleRewardText(0), "1G币");
    EXPECT_EQ(m_mgr->GetColorRewardText(0), "2M币");
    EXPECT_EQ(m_mgr->m_effectIds1.count(55), 1u);
}

TEST_F(PlayerTablesTest, MissingFilesLeaveTheTables)
{
    TempFolder folder("playertables_none");
    ArchiveWriter w;
    w.SetArchiveCount(1);
    ASSERT_TRUE(w.Write(folder.String()));
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    // The archive has no entries, so each load finds no file. These values show that a load
    // empties its table after the file is found, not before: otherwise the honour ids and the
    // first effect table would end up empty.
    m_mgr->m_honourIds = {1};
    m_mgr->m_rainbowMissions[0] = "kept";
    m_mgr->m_effectIds1[9] = 1;
    m_mgr->LoadHonourInfo();
    m_mgr->LoadRainbowMissions();
    m_mgr->LoadRainbowRewardSingle();
    m_mgr->LoadRainbowRewardColor();
    m_mgr->Load3DEffectTable();
    EXPECT_EQ(m_mgr->m_honourIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(m_mgr->GetRainbowMission(0), "kept");
    EXPECT_EQ(m_mgr->m_effectIds1.size(), 1u);
}
