// The activity catalogue file through the activity prize table: one layout written out byte by
// byte, files written by the fixture writer (count 0, T = 0, P = 3, a title without terminator, a
// file cut inside a tier, negative and oversized counts, a missing file), the download in two
// chunks (2089) written and reloaded, a file that cannot be written, the 2088 text, and 2121's
// prize flags through the router's entry.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/ActPrizeFile.h"
#include "data/ActivityPrizeTable.h"
#include "dialog/lobby/ActDlgLinks.h"
#include "net/Msg.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "support/TempCwd.h"
#include "support/files/ActPrizeWriter.h"

namespace activity_prize_file_test {
namespace {

using Bytes = std::vector<uint8_t>;
using testsupport::ActPrizeFileBytes;

void Put(Bytes& b, std::initializer_list<uint8_t> bytes)
{
    b.insert(b.end(), bytes);
}
void Zeros(Bytes& b, size_t n)
{
    b.insert(b.end(), n, 0);
}

ActivityPrizeTier Tier(int32_t points, int32_t male, int32_t female)
{
    ActivityPrizeTier t;
    t.points = points;
    t.maleItem = male;
    t.femaleItem = female;
    return t;
}

ActivityPrizeEntry Entry(const std::string& title, std::vector<ActivityPrizeTier> tiers)
{
    ActivityPrizeEntry e;
    e.title = title;
    e.startDate = "20261201";
    e.endDate = "20261231";
    e.levelLimit = 5;
    e.kind = 21;
    e.startHour = 8;
    e.endHour = 22;
    e.tiers = std::move(tiers);
    return e;
}

class ActivityPrizeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ActPrizeBuffer() = SActPrizeBuffer{};
        LinkActivityPrizeTable(true);
    }
    void TearDown() override
    {
        LinkActivityPrizeTable(false);
        ActPrizeBuffer() = SActPrizeBuffer{};
        RestoreDefaultLobbyLinks();
    }
    void Write(const std::string& name, const Bytes& bytes)
    {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void Load(const Bytes& bytes)
    {
        Write("catalogue.dat", bytes);
        table.LoadActAddPrizeFile("catalogue.dat");
    }

    CTempCwd cwd;
    CActivityPrizeTable table;
};

// One entry with one tier of two pairs, every field written out by hand in file order.
TEST_F(ActivityPrizeFile, ReadsTheLayoutInFileOrder)
{
    Bytes b;
    Put(b, {'v', '1', '2', 0, 0, 0, 0, 0, 0, 0}); // version text, 10 bytes
    Put(b, {1, 0, 0, 0});                         // entry count
    Put(b, {7, 0, 0, 0});                         // leading value
    Put(b, {0xfe, 0xff, 0xff, 0xff});             // second value -2
    Put(b, {1, 0, 0, 0});                         // tier count
    Put(b, {'H', 'u', 'n', 't'});                 // title, 40 bytes
    Zeros(b, 36);
    Put(b, {'2', '0', '2', '6', '1', '2', '0', '1', '0', '0'}); // start date, 13 bytes
    Zeros(b, 3);
    Put(b, {'2', '0', '2', '7', '0', '1', '0', '2'}); // end date, 13 bytes
    Zeros(b, 5);
    Put(b, {10, 0, 0, 0}); // level limit
    Put(b, {21, 0, 0, 0}); // kind
    Put(b, {0x5a});        // flag byte
    Put(b, {9, 0, 0, 0});  // start hour
    Put(b, {23, 0, 0, 0}); // end hour
    Put(b, {'d', 'o'});    // description, 550 bytes
    Zeros(b, 548);
    ASSERT_EQ(b.size(), 14u + kActPrizeEntryHeader);
    Put(b, {2, 0, 0, 0});             // pair count
    Put(b, {100, 0, 0, 0});           // points
    Put(b, {0x41, 0x42, 0x0f, 0x00}); // women's item 1000001
    Put(b, {1, 0, 0, 0});
    Put(b, {2, 0, 0, 0});
    Put(b, {0x10, 0x27, 0, 0}); // men's item 10000
    Put(b, {3, 0, 0, 0});
    Put(b, {4, 0, 0, 0});
    Put(b, {5, 0, 0, 0}); // tested value
    Put(b, {6, 0, 0, 0});
    Put(b, {0xff, 0xff, 0xff, 0xff}); // -1
    Put(b, {0x80});                   // flag byte
    Put(b, {11, 0, 0, 0, 12, 0, 0, 0, 13, 0, 0, 0, 14, 0, 0, 0}); // pairs (11, 12), (13, 14)
    ASSERT_EQ(b.size(), 14u + kActPrizeEntryHeader + kActPrizeTierHeader + 2 * kActPrizePairSize);
    Load(b);

    EXPECT_EQ(table.GetVersion(), "v12");
    ASSERT_EQ(table.GetEntries().size(), 1u);
    const ActivityPrizeEntry& e = table.GetEntries()[0];
    EXPECT_EQ(e.leading, 7);
    EXPECT_EQ(e.second, -2);
    EXPECT_EQ(e.title, "Hunt");
    EXPECT_EQ(e.startDate, "2026120100");
    EXPECT_EQ(e.endDate, "20270102");
    EXPECT_EQ(e.levelLimit, 10);
    EXPECT_EQ(e.kind, 21);
    EXPECT_EQ(e.flag, 0x5a);
    EXPECT_EQ(e.startHour, 9);
    EXPECT_EQ(e.endHour, 23);
    EXPECT_EQ(e.description, "do");
    ASSERT_EQ(e.tiers.size(), 1u);
    const ActivityPrizeTier& t = e.tiers[0];
    EXPECT_EQ(t.points, 100);
    EXPECT_EQ(t.femaleItem, 1000001);
    EXPECT_EQ(t.femaleValues[0], 1);
    EXPECT_EQ(t.femaleValues[1], 2);
    EXPECT_EQ(t.maleItem, 10000);
    EXPECT_EQ(t.maleValues[0], 3);
    EXPECT_EQ(t.maleValues[1], 4);
    EXPECT_EQ(t.testedValue, 5);
    EXPECT_EQ(t.trailing[0], 6);
    EXPECT_EQ(t.trailing[1], -1);
    EXPECT_EQ(t.flag, 0x80);
    EXPECT_EQ(t.listA, (std::vector<int32_t>{11, 13}));
    EXPECT_EQ(t.listB, (std::vector<int32_t>{12, 14}));

    // The activities dialog's reading: items by sex, the two trailing values as the needs.
    const ActivityList* list = ActDlgLinks().activities();
    ASSERT_EQ(list, &table.GetActivities());
    ASSERT_EQ(list->size(), 1u);
    const SActivityEntry& a = (*list)[0];
    EXPECT_EQ(a.name, "Hunt");
    EXPECT_EQ(a.startDate, "2026120100");
    EXPECT_EQ(a.endDate, "20270102");
    EXPECT_EQ(a.levelLimit, 10);
    EXPECT_EQ(a.kind, 21);
    EXPECT_EQ(a.firstHour, 9);
    EXPECT_EQ(a.lastHour, 23);
    ASSERT_EQ(a.prizes.size(), 1u);
    EXPECT_EQ(a.prizes[0].ItemFor(true), 10000);
    EXPECT_EQ(a.prizes[0].ItemFor(false), 1000001);
    EXPECT_EQ(a.prizes[0].firstNeed, 6);
    EXPECT_EQ(a.prizes[0].secondNeed, -1);
    EXPECT_EQ(a.prizes[0].Kind(), 1);
    EXPECT_EQ(a.prizes[0].points, 100);
}

TEST_F(ActivityPrizeFile, CountZeroEmptiesTheTableAndKeepsTheFilesVersion)
{
    Load(ActPrizeFileBytes("old", {Entry("a", {}), Entry("b", {Tier(1, 2, 3)})}));
    ASSERT_EQ(table.GetEntries().size(), 2u);
    Load(ActPrizeFileBytes("new", {}));
    EXPECT_EQ(table.GetVersion(), "new");
    EXPECT_TRUE(table.GetEntries().empty());
    EXPECT_TRUE(ActDlgLinks().activities()->empty());
}

TEST_F(ActivityPrizeFile, AnEntryWithoutTiersStays)
{
    Load(ActPrizeFileBytes("v", {Entry("none", {}), Entry("one", {Tier(5, 6, 7)})}));
    ASSERT_EQ(table.GetEntries().size(), 2u);
    EXPECT_EQ(table.GetEntries()[0].title, "none");
    EXPECT_TRUE(table.GetEntries()[0].tiers.empty());
    ASSERT_EQ(table.GetEntries()[1].tiers.size(), 1u);
    EXPECT_EQ(table.GetEntries()[1].tiers[0].points, 5);
}

TEST_F(ActivityPrizeFile, ThreePairsFillListsAAndB)
{
    ActivityPrizeTier t = Tier(1, 2, 3);
    t.listA = {10, 20, 30};
    t.listB = {-1, -2, -3};
    Load(ActPrizeFileBytes("v", {Entry("e", {t, Tier(4, 5, 6)})}));
    ASSERT_EQ(table.GetEntries().size(), 1u);
    const std::vector<ActivityPrizeTier>& tiers = table.GetEntries()[0].tiers;
    ASSERT_EQ(tiers.size(), 2u);
    EXPECT_EQ(tiers[0].listA, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(tiers[0].listB, (std::vector<int32_t>{-1, -2, -3}));
    EXPECT_TRUE(tiers[1].listA.empty());
    EXPECT_EQ(tiers[1].points, 4);
}

// Texts without their terminator fill their whole field: the title's 40 bytes, the version's 10.
TEST_F(ActivityPrizeFile, TextsWithoutTerminatorTakeTheWholeField)
{
    const std::string title(40, 'T');
    ActivityPrizeEntry e = Entry(title, {});
    e.startDate = std::string(13, '2');
    e.description = std::string(550, 'd');
    Load(ActPrizeFileBytes("0123456789", {e, Entry("next", {})}));
    EXPECT_EQ(table.GetVersion(), "0123456789");
    ASSERT_EQ(table.GetEntries().size(), 2u);
    EXPECT_EQ(table.GetEntries()[0].title, title);
    EXPECT_EQ(table.GetEntries()[0].startDate, std::string(13, '2'));
    EXPECT_EQ(table.GetEntries()[0].description.size(), 550u);
    EXPECT_EQ(table.GetEntries()[1].title, "next");
    EXPECT_EQ(LobbyLinks().actPrizeFileName(), "0123456789");
}

// Counts that the file cannot hold: the entries read whole are kept, the rest is dropped, and the
// version is forgotten so that the server sends the whole file again. Negative counts read none.
TEST_F(ActivityPrizeFile, CountsPastTheEndKeepTheEntriesReadWhole)
{
    struct Case {
        const char* what;
        Bytes bytes;
        std::vector<std::string> titles;
        std::string version;
    };
    const Bytes whole = ActPrizeFileBytes("v", {Entry("first", {Tier(1, 2, 3)}), Entry("second", {Tier(4, 5, 6), Tier(7, 8, 9)})});
    const size_t secondTier = 14 + kActPrizeEntryHeader + kActPrizeTierHeader + kActPrizeEntryHeader + kActPrizeTierHeader;
    std::vector<Case> cases;
    cases.push_back({"cut inside the second entry's second tier", Bytes(whole.begin(), whole.begin() + long(secondTier) + 20),
                     {"first"}, ""});
    cases.push_back({"cut inside the second entry's header", Bytes(whole.begin(), whole.begin() + 14 + 700), {"first"}, ""});
    cases.push_back({"cut inside the count", Bytes(whole.begin(), whole.begin() + 12), {}, ""});
    {
        CByteWriter w;
        w.Fixed("v", 10).U32(3);
        testsupport::WriteActPrizeEntry(w, Entry("only", {}));
        cases.push_back({"three entries announced, one there", w.bytes, {"only"}, ""});
    }
    {
        CByteWriter w;
        w.Fixed("v", 10).U32(1);
        testsupport::WriteActPrizeEntryHeader(w, Entry("huge", {}), 0x7fffffff);
        cases.push_back({"a tier count of 2^31 - 1", w.bytes, {}, ""});
    }
    {
        CByteWriter w;
        w.Fixed("v", 10).U32(1);
        testsupport::WriteActPrizeEntryHeader(w, Entry("pairs", {}), 1);
        testsupport::WriteActPrizeTier(w, Tier(1, 2, 3));
        w.bytes[14 + kActPrizeEntryHeader] = 0xff; // pair count 0x000000ff, no pairs follow
        cases.push_back({"255 pairs announced, none there", w.bytes, {}, ""});
    }
    {
        CByteWriter w;
        w.Fixed("neg", 10).U32(uint32_t(-5));
        cases.push_back({"a negative entry count", w.bytes, {}, "neg"});
    }
    {
        CByteWriter w;
        w.Fixed("neg", 10).U32(1);
        testsupport::WriteActPrizeEntryHeader(w, Entry("no tiers", {}), -3);
        cases.push_back({"a negative tier count", w.bytes, {"no tiers"}, "neg"});
    }
    {
        CByteWriter w;
        w.Fixed("neg", 10).U32(1);
        testsupport::WriteActPrizeEntryHeader(w, Entry("no pairs", {}), 1);
        testsupport::WriteActPrizeTier(w, Tier(1, 2, 3));
        for (size_t k = 0; k < 4; ++k)
            w.bytes[14 + kActPrizeEntryHeader + k] = 0xff; // pair count -1
        cases.push_back({"a negative pair count", w.bytes, {"no pairs"}, "neg"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(ActPrizeFileBytes("before", {Entry("old", {})}));
        Load(c.bytes);
        std::vector<std::string> titles;
        for (const ActivityPrizeEntry& e : table.GetEntries())
            titles.push_back(e.title);
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(table.GetVersion(), c.version);
        EXPECT_EQ(table.GetActivities().size(), c.titles.size());
    }
}

TEST_F(ActivityPrizeFile, AMissingFileLeavesTheTableAsItIs)
{
    table.LoadDefault();
    EXPECT_EQ(table.GetVersion(), "");
    EXPECT_TRUE(table.GetEntries().empty());
    EXPECT_EQ(LobbyLinks().actPrizeFileName(), "");
    Load(ActPrizeFileBytes("v", {Entry("kept", {})}));
    table.LoadActAddPrizeFile("absent.dat");
    EXPECT_EQ(table.GetVersion(), "v");
    EXPECT_EQ(table.GetEntries().size(), 1u);
}

CMsg Chunk(int32_t phase, int32_t total, const Bytes& bytes, size_t from, size_t to)
{
    CMsg m(2089);
    m.Write(phase);
    if (total >= 0)
        m.Write(total);
    m.Write(int32_t(to - from));
    m.WriteData(bytes.data() + from, int(to - from));
    m.Clear();
    return m;
}

// Two chunks land in the file byte for byte, the table reloads it, and the text the lobby and the
// hall send in 2088 is the new file's version.
TEST_F(ActivityPrizeFile, ADownloadInTwoChunksIsWrittenAndLoaded)
{
    const Bytes file = ActPrizeFileBytes("2026121701", {Entry("猎怪活动", {Tier(10, 20, 30), Tier(40, 50, 60)})});
    const size_t half = file.size() / 2;
    CMsg first = Chunk(2, int32_t(file.size()), file, 0, half);
    OnActPrizeFileChunk(&first);
    EXPECT_TRUE(table.GetEntries().empty());
    CMsg last = Chunk(1, -1, file, half, file.size());
    OnActPrizeFileChunk(&last);
    std::ifstream in(kActPrizeFileName, std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), file);
    EXPECT_FALSE(ActPrizeBuffer().open);
    ASSERT_EQ(table.GetEntries().size(), 1u);
    EXPECT_EQ(table.GetEntries()[0].title, "猎怪活动");
    EXPECT_EQ(table.GetEntries()[0].tiers.size(), 2u);
    EXPECT_EQ(LobbyLinks().actPrizeFileName(), "2026121701");
}

// A file that cannot be created loses the download and leaves the loaded catalogue as it is.
TEST_F(ActivityPrizeFile, AFileThatCannotBeWrittenKeepsTheLoadedTable)
{
    Load(ActPrizeFileBytes("old", {Entry("kept", {})}));
    std::filesystem::create_directory(kActPrizeFileName);
    const Bytes file = ActPrizeFileBytes("new", {});
    CMsg only = Chunk(1, int32_t(file.size()), file, 0, file.size());
    OnActPrizeFileChunk(&only);
    EXPECT_FALSE(ActPrizeBuffer().open);
    EXPECT_TRUE(ActPrizeBuffer().data.empty());
    EXPECT_EQ(table.GetVersion(), "old");
    EXPECT_EQ(table.GetEntries().size(), 1u);
}

// 2121 through the router's entry: flag 0 keeps the flags, a non-zero flag replaces all four in
// order, a body cut short changes nothing; 2091 and 2093 leave them alone.
TEST_F(ActivityPrizeFile, PrizeFlagsFrom2121)
{
    const MsgHandler& router = GetStateServices().consumers.activityPrize;
    ASSERT_TRUE(router);
    struct Case {
        uint16_t id;
        Bytes body;
        std::array<uint8_t, 4> flags;
    };
    const Case cases[] = {
        {2121, {1, 1, 0, 1, 0}, {1, 0, 1, 0}},
        {2121, {0, 9, 9, 9, 9}, {1, 0, 1, 0}},
        {2121, {2, 4, 3, 2, 1}, {4, 3, 2, 1}},
        {2121, {1, 7, 7, 7}, {4, 3, 2, 1}},
        {2121, {}, {4, 3, 2, 1}},
        {2091, {1, 0, 0, 0, 0}, {4, 3, 2, 1}},
        {2093, {1, 0, 0, 0, 0}, {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        CMsg m(c.id, c.body.data(), c.body.size());
        router(&m);
        EXPECT_EQ(table.GetPrizeFlags(), c.flags) << c.id << " of " << c.body.size() << " bytes";
    }
    // The lobby's own entry reads the same message (rewound) to the same values.
    CMsg again(2121, Bytes{1, 5, 6, 7, 8}.data(), 5);
    router(&again);
    again.Clear();
    LobbyLinks().actPrizeFlags(&again);
    EXPECT_EQ(table.GetPrizeFlags(), (std::array<uint8_t, 4>{5, 6, 7, 8}));
}

} // namespace
} // namespace activity_prize_file_test
