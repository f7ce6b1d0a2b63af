// The song's step table and step list: rows from a Step_Info.dom fixture, the list of each mode
// byte against lists worked out here from hand-listed C runtime draws, the song's play bars,
// bad rows, and the same list from the same seed (also on two threads).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/TempFolder.h"
#include "support/vz/VZStepFixture.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/base/RuntimeRand.h"
#include "system/files/DomTable.h"

namespace vz_step_table_test {
using testsupport::StepRow;
using testsupport::StepRows;

// rand() after srand(1), as the Windows C runtime gives it.
const int kRandSeed1[] = {
    41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464, 5705, 28145, 23281, 16827,
    9961, 491, 2995, 11942, 4827, 5436, 32391, 14604, 3902, 153, 292, 12382, 17421, 18716, 19718,
    19895, 5447, 21726, 14771, 11538, 1869, 19912, 25667, 26299, 17035, 9894, 28703, 23811, 31322,
    30333, 17673, 4664, 15141, 7711, 28253, 6868, 25547, 27644, 32662, 32757, 20037, 12859, 8723,
    9741, 27529, 778, 12316, 3035, 22190, 1842, 288, 30106, 9040, 8942, 19264, 22648, 27446, 23805,
    15890, 6729, 24370, 15350, 15006, 31101, 24393, 3548, 19629, 12623, 24084, 19954, 18756, 11840,
    4966, 7376, 13931, 26308, 16944, 32439, 24626, 11323, 5537, 21538, 16118, 2082, 22929, 16541,
    4833, 31115, 4639, 29658, 22704, 9930, 13977, 2306, 31673, 22386, 5021, 28745, 26924, 19072,
    6270, 5829, 26777, 15573, 5097, 16512, 23986, 13290, 9161, 18636, 22355, 24767, 23655, 15574,
    4031, 12052, 27350, 1150, 16941, 21724, 13966, 3430, 31107, 30191, 18007, 11337, 15457, 12287,
    27753, 10383, 14945, 8909, 32209, 9758, 24221, 18588, 6422, 24946, 27506, 13030, 16413, 29168,
};

// Rows per key count 0..11 of the fixture, four-key and eight-key.
const int kFour[12] = {1, 3, 3, 2, 6, 5, 3, 14, 12, 13, 9, 8};
const int kEight[12] = {0, 1, 0, 0, 0, 2, 13, 2, 12, 20, 1, 9};

// The fixture's step ids (row numbers) by key count and layout, in table order; rows with a key
// count of -1 and 12 come first and join no list.
struct Fixture {
    std::vector<StepRow> rows;
    std::vector<int> four[12], eight[12];
};

Fixture MakeFixture()
{
    Fixture f;
    f.rows.push_back({-1, "2", 4, std::string(80, 'n')}); // also a name past 79 bytes
    f.rows.push_back({12, "246824682468", 4});
    for (int k = 0; k < 12; ++k)
        for (int layout : {4, 8}) {
            const int n = layout == 4 ? kFour[k] : kEight[k];
            for (const StepRow& r : StepRows(k, n, layout, k)) {
                (layout == 4 ? f.four : f.eight)[k].push_back(int(f.rows.size()));
                f.rows.push_back(r);
            }
        }
    return f;
}

// Picks worked out from the hand-listed draws: `wanted` distinct positions of `row`, a repeated
// position drawn again until it is new; all of the row when it has no more.
class Expected {
public:
    void Pick(const std::vector<int>& row, long wanted)
    {
        const int size = int(row.size());
        if (wanted >= size) {
            ids.insert(ids.end(), row.begin(), row.end());
            return;
        }
        std::vector<int> chosen;
        while (long(chosen.size()) < wanted) {
            int pos = kRandSeed1[at++] % size;
            while (std::find(chosen.begin(), chosen.end(), pos) != chosen.end())
                pos = kRandSeed1[at++] % size;
            chosen.push_back(pos);
            ids.push_back(row[pos]);
        }
    }
    void All(const std::vector<int>& row) { ids.insert(ids.end(), row.begin(), row.end()); }
    std::vector<int> ids;
    size_t at = 0;
};

std::vector<int> ListIds()
{
    std::vector<int> ids;
    for (const VZStepInfo* s : g_VZStepList)
        ids.push_back(s->stepId);
    return ids;
}

class VZStepTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture = MakeFixture();
        testsupport::InstallStepTable(fixture.rows);
        room.vzValue = 1;
        room.vzSongId = 500;
    }
    void TearDown() override { testsupport::RemoveStepTables(); }

    // The list of a mode byte with the room's seed 1.
    std::vector<int> Fill(uint8_t mode)
    {
        room.vzMode = mode;
        RuntimeSrand(999); // the fill seeds the generator itself
        CVZStepTable table;
        return ListIds();
    }

    TempFolder dir{"vz-table"};
    CLogMgr log{(dir.String() + "/log.xml").c_str()};
    CRoomSession room;
    CSongListMgr songs;
    Fixture fixture;
};

TEST_F(VZStepTableTest, RowsByKeyCountAndLayout)
{
    room.vzMode = 50; // no list
    const unsigned before = log.GetDefaultTarget()->GetEventCount();
    CVZStepTable table;
    // The two rows of bad key counts, logged once, and the long name, logged once.
    EXPECT_EQ(log.GetDefaultTarget()->GetEventCount(), before + 2);
    VZStep cut;
    cut.SetFromInfo(table.GetRecords()[0]);
    EXPECT_EQ(std::string(cut.motionName), std::string(79, 'n'));
    EXPECT_EQ(GetDomTable(2)->m_recordSize, VZStepInfo::kSize);
    ASSERT_EQ(table.GetRecords().size(), fixture.rows.size());
    for (int k = 0; k < 12; ++k) {
        std::vector<int> four, eight, all;
        for (auto* s : table.FourKey(k))
            four.push_back(s->stepId);
        for (auto* s : table.EightKey(k))
            eight.push_back(s->stepId);
        for (auto* s : table.AllSteps(k))
            all.push_back(s->stepId);
        EXPECT_EQ(four, fixture.four[k]) << k;
        EXPECT_EQ(eight, fixture.eight[k]) << k;
        EXPECT_EQ(all.size(), four.size() + eight.size());
    }
    const VZStepInfo& first = table.GetRecords()[fixture.four[3][1]];
    EXPECT_EQ(first.keyCount, 3);
    EXPECT_EQ(std::string(first.keys), fixture.rows[fixture.four[3][1]].digits);
    EXPECT_EQ(first.further[800], 3); // the further fields of the full row came along
    EXPECT_EQ(first.further[804], 99);
    EXPECT_TRUE(g_VZStepList.empty());
    EXPECT_EQ(table.GetRangeLow(), 10);
    EXPECT_EQ(table.GetRangeHigh(), 80);
}

TEST_F(VZStepTableTest, ShorterRowsAreCopiedAsFarAsTheyGo)
{
    testsupport::InstallStepTable(fixture.rows, false);
    room.vzMode = 1;
    CVZStepTable table;
    const VZStepInfo& r = table.GetRecords()[fixture.four[7][0]];
    EXPECT_EQ(r.keyCount, 7);
    EXPECT_EQ(r.layout, 4);
    for (uint8_t b : r.further)
        ASSERT_EQ(b, 0);
    EXPECT_EQ(g_VZStepList.size(), size_t(3 + 13 + 14 + 2 + 12 + 12 + 13 + 20));
}

TEST_F(VZStepTableTest, ModeListsFromTheHandListedDraws)
{
    Expected normal;
    for (int k = 1; k <= 5; ++k)
        normal.All(fixture.four[k]);
    for (int k = 6; k <= 9; ++k) {
        std::vector<int> all = fixture.four[k];
        all.insert(all.end(), fixture.eight[k].begin(), fixture.eight[k].end());
        std::sort(all.begin(), all.end()); // table order
        normal.All(all);
    }
    EXPECT_EQ(Fill(0), normal.ids);
    EXPECT_EQ(Fill(100), normal.ids);
    std::vector<int> free(normal.ids.begin() + (3 + 3 + 2 + 6 + 5), normal.ids.end());
    EXPECT_EQ(Fill(1), free); // nothing under six keys
    EXPECT_EQ(Fill(101), free);

    for (bool eight : {false, true}) {
        Expected sync;
        for (int k = 1; k <= 5; ++k)
            sync.Pick(fixture.four[k], k);
        for (int k = 6; k <= 9; ++k)
            sync.Pick(eight ? fixture.eight[k] : fixture.four[k], 12); // (55 / 2 + 1) / 25 x 6 + 6
        for (uint8_t mode : eight ? std::vector<uint8_t>{3, 4, 103, 104} : std::vector<uint8_t>{2, 7, 8, 9, 102})
            EXPECT_EQ(Fill(mode), sync.ids) << int(mode);
        Expected crazy;
        for (int k = 6; k <= 11; ++k)
            crazy.Pick(eight ? fixture.eight[k] : fixture.four[k], 8); // (70 / 2 + 1) / 26 x 4 + 4
        for (uint8_t mode : eight ? std::vector<uint8_t>{6, 108} : std::vector<uint8_t>{5, 107})
            EXPECT_EQ(Fill(mode), crazy.ids) << int(mode);
    }
    // A short list really drew: the sync list's first pick is 41 % 3 of the one-key row.
    EXPECT_EQ(Fill(2)[0], fixture.four[1][41 % 3]);
    for (uint8_t mode : {10, 99, 105, 106, 109, 255})
        EXPECT_TRUE(Fill(mode).empty()) << int(mode);
}

TEST_F(VZStepTableTest, TheSongsPlayBarsSetTheLongSteps)
{
    const std::vector<uint8_t> music = testsupport::MusicBytes(500, 20, 35);
    SMatchSongRecord song = testsupport::MusicRecord(music);
    EXPECT_EQ(song.Id(), 500);
    EXPECT_EQ(song.FirstPlayBar(), 20);
    EXPECT_EQ(song.LastPlayBar(), 35);
    songs.m_matchAvailable.push_back(&song);
    room.vzMode = 2;
    {
        CVZStepTable table;
        EXPECT_EQ(table.GetRangeLow(), 20);
        EXPECT_EQ(table.GetRangeHigh(), 35);
        for (const VZStepInfo* s : g_VZStepList) // 15 apart: lengths 1..5 only
            EXPECT_LE(s->keyCount, 5);
        EXPECT_EQ(g_VZStepList.size(), size_t(1 + 2 + 2 + 4 + 5));
    }
    song.SetPlayBars(20, 36); // d = 1: (0 + 1) / 25 x 6 + 6 = 6 per length
    Expected sync;
    for (int k = 1; k <= 5; ++k)
        sync.Pick(fixture.four[k], k);
    for (int k = 6; k <= 9; ++k)
        sync.Pick(fixture.four[k], 6);
    EXPECT_EQ(Fill(2), sync.ids);
    song.SetPlayBars(0, 0x7FFFFFFF); // a damaged song: every step of the length, no overflow
    std::vector<int> ids = Fill(6);
    EXPECT_EQ(ids.size(), size_t(13 + 2 + 12 + 20 + 1 + 9));
    song.SetId(501); // another song: the defaults
    Fill(2);
    EXPECT_EQ(g_VZStepList.size(), 0u); // the table of Fill is gone again
    CVZStepTable table;
    EXPECT_EQ(table.GetRangeHigh(), 80);
}

TEST_F(VZStepTableTest, OneSeedOneListOnEveryThread)
{
    room.vzValue = 0x5EED;
    const std::vector<int> first = Fill(5);
    EXPECT_EQ(Fill(5), first);
    room.vzValue = 0x5EEE;
    EXPECT_NE(Fill(5), first);
    room.vzValue = 0x5EED;
    room.vzMode = 5;
    std::vector<int> onThread[2];
    for (int t = 0; t < 2; ++t) {
        RuntimeSrand(1234 + t); // this thread's generator is not the loading thread's
        std::thread loader([&, t] {
            RuntimeRand(); // a loading thread that drew before still seeds afresh
            CVZStepTable table;
            onThread[t] = ListIds();
        });
        loader.join();
    }
    EXPECT_EQ(onThread[0], first);
    EXPECT_EQ(onThread[1], first);
}

TEST_F(VZStepTableTest, NoTableNoList)
{
    testsupport::RemoveStepTables();
    room.vzMode = 0;
    CVZStepTable table;
    EXPECT_TRUE(table.GetRecords().empty());
    EXPECT_TRUE(g_VZStepList.empty());
}

TEST(VZStepTable, NoRoomSessionNoList)
{
    testsupport::InstallStepTable(MakeFixture().rows);
    {
        CVZStepTable table;
        EXPECT_FALSE(table.GetRecords().empty());
        EXPECT_TRUE(g_VZStepList.empty());
    }
    testsupport::RemoveStepTables();
}

TEST(VZPickDistinctRandom, DrawsUntilTheValueIsNew)
{
    RuntimeSrand(1); // 41 % 5 = 1, 18467 % 5 = 2, 6334 % 5 = 4
    EXPECT_EQ(PickDistinctRandom(5, {1, 2, 3}, 3), 4);
    RuntimeSrand(1);
    EXPECT_EQ(PickDistinctRandom(5, {1, 2, 3}, 1), 2); // only the first `count` are looked at
}

} // namespace vz_step_table_test
