/*
 * Builds small table files in memory and checks how CDomTable reads typed columns and rows and how
 * CProifoTable looks texts up by number. The plain tests hand bytes straight to LoadFromMemory,
 * while the TablesTest fixture writes an archive into a temporary folder and opens it through
 * CArcFile for loading by name. Entries must be added to the writer before Start, and Start must
 * run before a table is loaded by name. The archive is opened and stopped through static calls and
 * would outlive a test, so TearDown stops it before the folder goes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/files/ArchiveWriter.h"
#include "support/TempFolder.h"
#include "support/files/DomWriter.h"
#include "system/files/ArcFile.h"
#include "system/files/DomTable.h"
#include "system/files/Package.h"
#include "system/files/ProifoTable.h"

namespace fs = std::filesystem;

namespace {
// Copies the bytes out, because a record is a plain byte buffer and reading through a cast pointer
// could break alignment or aliasing rules.
int32_t I32(const uint8_t* p)
{
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
float F32(const uint8_t* p)
{
    float v;
    std::memcpy(&v, p, 4);
    return v;
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_temp = std::make_unique<TempFolder>("tables_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        m_dir = m_temp->Path();
    }
    void TearDown() override
    {
        CArcFile::StopArc();
        m_temp.reset();
    }
    void Start(ArchiveWriter& w)
    {
        // A failed ASSERT leaves only Start, not the test that called it.
        ASSERT_TRUE(w.Write(m_dir.string()));
        CArcFile::StartArc("Datas", (m_dir.string() + "/").c_str());
    }
    std::unique_ptr<TempFolder> m_temp;
    fs::path m_dir;
};
} // namespace

TEST(DomTable, EveryColumnKindAndTheRowIndex)
{
    DomWriter w;
    w.AddColumn("id", "int");
    w.AddColumn("speed", "float");
    w.AddColumn("kind", "enum{a,b}");
    w.AddColumn("name", "string");
    w.AddRow({"-17", "1.5", "b", "abc"});
    // Text that is no number loads as 0, and the 500 characters exceed the 400 bytes a string
    // column has in a record.
    w.AddRow({"42", "x", "a", std::string(500, 'n')});
    const std::vector<uint8_t> bytes = w.Bytes();
    // The header and the first column, written out by hand.
    const std::vector<uint8_t> head = {'D', 'O', 'M', '0', '1', 1, 0, 5, 0, 0, 0, 2, 0, 0, 0, 2, 0, 'i', 'd'};
    // The value at offset 7 is 5 although four columns were added, and the loaded table reports 4.
    // Offset 11 holds the row count, and the 2, 0 after it is the length of the name "id".
    ASSERT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + head.size()), head);

    CDomTable t;
    ASSERT_TRUE(t.LoadFromMemory(bytes.data(), bytes.size(), true));
    EXPECT_EQ(t.GetColumnCount(), 4u);
    // Index 4, int 4, float 4, string 400 and 4 zero bytes make 416. The enum column takes no
    // room, so the string follows the float at offset 12.
    EXPECT_EQ(t.GetRecordSize(), 4u + 4 + 4 + 400 + 4);
    ASSERT_EQ(t.GetRowCount(), 2u);
    const uint8_t* r0 = t.GetRecord(0);
    EXPECT_EQ(I32(r0), 0);
    EXPECT_EQ(I32(r0 + 4), -17);
    EXPECT_FLOAT_EQ(F32(r0 + 8), 1.5f);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r0 + 12), 3), "abc");
    for (int i = 3; i < 400; ++i)
        ASSERT_EQ(r0[12 + i], 0) << i;
    EXPECT_EQ(I32(r0 + 412), 0); // the 4 zero bytes at the end
    const uint8_t* r1 = t.GetRecord(1);
    EXPECT_EQ(I32(r1), 1);
    EXPECT_EQ(I32(r1 + 4), 42);
    EXPECT_EQ(F32(r1 + 8), 0.0f);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(r1 + 12)), 399u); // cut, terminated
    EXPECT_EQ(t.GetRecord(2), nullptr);

    CDomTable plain;
    ASSERT_TRUE(plain.LoadFromMemory(bytes.data(), bytes.size(), false));
    // Without the row index each field moves 4 bytes forward, so the id is at offset 0.
    EXPECT_EQ(plain.GetRecordSize(), 4u + 4 + 400 + 4);
    EXPECT_EQ(I32(plain.GetRecord(1)), 42);
}

TEST(DomTable, DamagedFilesAreRefused)
{
    DomWriter w;
    w.AddColumn("a", "int");
    w.AddColumn("b", "string");
    w.AddRow({"1", "x"});
    w.AddRow({"2", "y"});
    const std::vector<uint8_t> good = w.Bytes();
    // Works on a fresh copy, so each case carries one damage only.
    auto patched = [&](size_t at, uint32_t v) {
        std::vector<uint8_t> b = good;
        std::memcpy(b.data() + at, &v, 4);
        return b;
    };
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        std::vector<uint8_t>(good.begin(), good.begin() + 10),
        std::vector<uint8_t>(good.begin(), good.end() - 1),
        patched(7, 0),          // no column count at all
        patched(7, 0xFFFFFFFF), // columns past the file
        patched(11, 0x7FFFFFFF), // rows past the file
    };
    for (const auto& b : bad) {
        CDomTable t;
        // For the empty case data() may be null, with size 0.
        EXPECT_FALSE(t.LoadFromMemory(b.data(), b.size(), true));
        EXPECT_EQ(t.GetRowCount(), 0u);
    }
}

TEST_F(TablesTest, LoadDomTablesFromThePackageAndMotionLists)
{
    DomWriter music;
    music.AddColumn("id", "int");
    music.AddRow({"7"});
    ArchiveWriter w;
    const std::vector<uint8_t> m = music.Bytes();
    w.Add("music.dom", m);
    Start(w);
    LoadDomTables();
    ASSERT_NE(GetDomTable(1), nullptr);
    ASSERT_NE(GetDomTable(2), nullptr);
    EXPECT_EQ(GetDomTable(3), nullptr);
    EXPECT_EQ(GetDomTable(1)->GetRowCount(), 1u);
    // The value is at offset 4, so LoadDomTables loads with the row index in front.
    EXPECT_EQ(I32(GetDomTable(1)->GetRecord(0) + 4), 7);
    const CDomTable* step = GetDomTable(2); // missing: empty, motion lists still filled
    EXPECT_EQ(step->GetRowCount(), 0u);
    for (int l = 0; l < 4; ++l)
        EXPECT_EQ(step->GetMotionList(l).size(), 102u);
    // List l starts at number l + 1 and entry i ends in i + 1, so entry 9 of list 1 is 002 and
    // 010.
    EXPECT_EQ(step->GetMotionList(0).front(), "001_2_Game_001.mot");
    EXPECT_EQ(step->GetMotionList(1)[9], "002_2_Game_010.mot");
    EXPECT_EQ(step->GetMotionList(3).back(), "004_2_Game_102.mot");
    ReleaseDomTables();
    EXPECT_EQ(GetDomTable(1), nullptr);

    SetCurrentPackage("Datas.bin");
    CDomTable t;
    EXPECT_FALSE(t.Load("missing.dom", true)); // a missing file reports failure
    EXPECT_EQ(t.GetMotionList(2).size(), 102u);
    EXPECT_FALSE(t.Load("music.txt", true));
    // The entry was added in lower case, so the name is matched without regard to case.
    EXPECT_TRUE(t.Load("MUSIC.DOM", true));
}

namespace {
// The count is passed apart from the ids, so a test can claim more entries than it stores.
std::vector<uint8_t> Idx(const std::vector<uint32_t>& ids, uint32_t count)
{
    std::vector<uint8_t> b(4 + 4 * ids.size());
    std::memcpy(b.data(), &count, 4);
    std::memcpy(b.data() + 4, ids.data(), 4 * ids.size());
    return b;
}
// Each text gets a zero-filled record of 128 bytes. A shorter text is thereby terminated, but one
// of 128 bytes fills its record and leaves no terminator.
std::vector<uint8_t> Dat(const std::vector<std::string>& texts)
{
    std::vector<uint8_t> b(128 * texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        std::memcpy(b.data() + 128 * i, texts[i].data(), std::min<size_t>(128, texts[i].size()));
    return b;
}
} // namespace

TEST_F(TablesTest, ProifoLoadsLooksUpAndCopies)
{
    ArchiveWriter w;
    w.Add("proifo.idx", Idx({5, 9, 5, 11}, 4));
    w.Add("proifo.dat", Dat({"five", "nine", "five again", std::string(128, 'L')}));
    Start(w);
    CProifoTable table;
    EXPECT_EQ(CProifoTable::Get(), &table);
    table.Load();
    // Four entries were read, but id 5 occurs twice.
    EXPECT_EQ(table.GetCount(), 3u);
    char buffer[128];
    EXPECT_TRUE(table.GetText(5, buffer));
    EXPECT_STREQ(buffer, "five again"); // the later text of an id wins
    EXPECT_TRUE(table.GetText(11, buffer));
    EXPECT_EQ(std::strlen(buffer), 127u); // a full record is cut
    EXPECT_FALSE(table.GetText(6, buffer));
    EXPECT_FALSE(table.GetText(5, nullptr));
    std::string s;
    EXPECT_TRUE(table.Find(9, s));
    EXPECT_EQ(s, "nine");

    CProifoTable copy;
    EXPECT_NE(CProifoTable::Get(), &copy);
    table.CopyTo(copy);
    EXPECT_EQ(copy.GetCount(), 3u);
    CProifoTable empty;
    empty.CopyTo(copy); // an empty table copies nothing
    EXPECT_EQ(copy.GetCount(), 3u);
    table.Clear();
    EXPECT_FALSE(table.GetText(9, buffer));

    // A count larger than the files hold reads what fits.
    CProifoTable bounded;
    // The index claims 1000 entries, holds two ids and has one text behind them, so one entry is
    // loaded.
    const std::vector<uint8_t> idx = Idx({1, 2}, 1000), dat = Dat({"one"});
    bounded.LoadFromMemory(idx.data(), idx.size(), dat.data(), dat.size());
    EXPECT_EQ(bounded.GetCount(), 1u);
}

TEST_F(TablesTest, MissingProifoFilesLeaveTheTableEmpty)
{
    ArchiveWriter w;
    // With no proifo.dat the id has no text, and nothing is counted.
    w.Add("proifo.idx", Idx({1}, 1));
    Start(w);
    CProifoTable table;
    table.Load();
    EXPECT_EQ(table.GetCount(), 0u);
}
