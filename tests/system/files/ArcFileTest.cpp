/*
 * Builds small archives in a temporary folder with ArchiveWriter, starts CArcFile on them and
 * reads the members back through CDataFile, down to damaged indexes and missing files. Control
 * runs in a fixed order: seeds into the settings, archive written, StartArc, SetCurrentPackage,
 * then CDataFile::Open, which resolves the path against the package before the index is searched.
 * The started archive and the settings are shared by the whole process, so the fixture resets them
 * around its tests. The current package belongs to the calling thread, and several tests start a
 * new thread to get one that has none.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/Settings.h"
#include "support/files/ArchiveWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/files/DataFile.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"

namespace fs = std::filesystem;

namespace {
// Assumes a freshly opened file, since it asks for the full size from the current position. A
// short read fails the test but still returns the buffer, zero-filled where nothing arrived.
std::string Slurp(CDataFile& f)
{
    std::string s(f.GetSize(), '\0');
    EXPECT_EQ(f.Read(s.data(), uint32_t(s.size())), s.size());
    return s;
}

// Byte i is 7i + 3 modulo 256: 3, 10, 17, 24 and so on. As 7 is odd, 256 neighbouring bytes are
// all different, so a moved or swapped piece shows up in a comparison.
std::vector<uint8_t> Iota(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i * 7 + 3);
    return v;
}

class ArcFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_temp = std::make_unique<TempFolder>("arc_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        m_dir = m_temp->Path();
        // The seeds have to be in place before a test writes or starts an archive. Tests that need
        // another value, such as index seed 0, overwrite it before their own StartArc.
        plat::GetSettings().SetInt("data.arc_index_seed", 0x13579BDF);
        plat::GetSettings().SetInt("data.arc_member_seed", 0x2468ACE0);
        plat::GetSettings().SetInt("data.descramble_multiplier", 0x0019660D);
    }
    void TearDown() override
    {
        // Stopped before the folder is deleted: the archive state is static and would otherwise
        // outlive the files it describes.
        CArcFile::StopArc();
        m_temp.reset();
        // The settings are the whole process's: later tests of the program (the starter chart's
        // key, which the demo server hands out) must see the default seeds again.
        for (const char* key : {"data.arc_index_seed", "data.arc_member_seed", "data.descramble_multiplier"})
            plat::GetSettings().Erase(key);
    }
    // A failed write leaves this function only, not the calling test, because a fatal assertion
    // returns from the function it stands in.
    void Start(const ArchiveWriter& w)
    {
        ASSERT_TRUE(w.Write(m_dir.string()));
        // The folder carries its trailing slash because file names are appended to it directly, as
        // the expected error messages further down show.
        CArcFile::StartArc("Datas", (m_dir.string() + "/").c_str());
    }
    // Returns a marker text when the open fails, so a missing member differs from an empty one.
    // The package stays set on this thread afterwards.
    std::string Open(const char* package, const char* path)
    {
        SetCurrentPackage(package);
        CDataFile f;
        if (!f.Open(path))
            return "<none>";
        return Slurp(f);
    }
    std::unique_ptr<TempFolder> m_temp;
    fs::path m_dir;
};
} // namespace

TEST(ArcHash, MatchesHandComputedSums)
{
    EXPECT_EQ(CArcFile::HashPath(""), 0u);
    EXPECT_EQ(CArcFile::HashPath("AB"), 1121u);        // 33 + (34 << 5)
    // The shifts run 0, 5, 10, 15, 20 and then 0 again: 33 + (34 << 5) + (35 << 10) + (36 << 15) +
    // (37 << 20) + 38 = 40013959, and its remainder by 65521 is 46149.
    EXPECT_EQ(CArcFile::HashPath("ABCDEF"), 46149u);   // shift returns to 0 at the sixth byte
    // The fifteen bytes add up to 130905219 in the same way, which leaves 59782 after division by
    // 65521.
    EXPECT_EQ(CArcFile::HashPath("UI\\LOGIN\\BG.PNG"), 59782u);
    EXPECT_EQ(CArcFile::HashPath("\x10"), (0x10u - 32u) & 0xFFu); // (c - 32) mod 256
}

// Comparing entry pointers, not just names, proves that the spellings reach one and the same
// record. Case, slash direction and one leading "Datas" folder make no difference.
TEST_F(ArcFileTest, EverySpellingOfAPathFindsTheSameEntry)
{
    ArchiveWriter w;
    w.Add("UI\\Login\\Bg.png", "background");
    w.Add("UI\\Login\\x.xml", "layout");
    Start(w);
    const SArcEntry* e = CArcFile::FindEntry("UI\\LOGIN\\BG.PNG");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(CArcFile::GetEntryName(e), "UI\\LOGIN\\BG.PNG");
    for (const char* p : {"ui/login/bg.png", "Datas\\UI\\Login\\Bg.png", "datas/ui/login/bg.png", "DATAS/UI/LOGIN/BG.PNG"})
        EXPECT_EQ(CArcFile::FindEntry(p), e) << p;
    // These must miss: a name one letter short, a path without its first folder, a doubled "Datas"
    // (the prefix is dropped once, not repeatedly) and the empty path.
    for (const char* p : {"ui/login/bg.pn", "login/bg.png", "Datas\\Datas\\UI\\Login\\Bg.png", ""})
        EXPECT_EQ(CArcFile::FindEntry(p), nullptr) << p;
    EXPECT_EQ(CArcFile::FindEntry(std::string(300, 'A').c_str()), nullptr);
}

TEST_F(ArcFileTest, EqualHashesAreToldApartByName)
{
    // Find two names with the same hash, and one with a smaller hash that sorts before them.
    std::map<uint32_t, std::string> seen;
    std::string a, b;
    for (int i = 0; a.empty(); ++i) {
        std::string n = "F\\N" + std::to_string(i) + ".DAT";
        uint32_t h = CArcFile::HashPath(n.c_str());
        if (auto it = seen.find(h); it != seen.end()) {
            a = it->second;
            b = n;
        }
        // On a collision this replaces the earlier name, so the map then holds b under the shared
        // hash and a no longer appears in it. That is why a is looked up separately below.
        seen[h] = n;
    }
    const uint32_t h = CArcFile::HashPath(a.c_str());
    ASSERT_EQ(h, CArcFile::HashPath(b.c_str()));
    ArchiveWriter w;
    // The pair is added at opposite ends with the fillers between, so sorting by hash is what
    // brings the two together. A lookup that stopped at the first equal hash would return the
    // wrong text for one of them.
    w.Add(b, "second");
    for (auto& [hash, name] : seen)
        if (hash != h && name != a)
            w.Add(name, "filler " + name);
    w.Add(a, "first");
    Start(w);
    EXPECT_EQ(Open("Datas.bin", a.c_str()), "first");
    EXPECT_EQ(Open("Datas.bin", b.c_str()), "second");
    // Every entry is still found after sorting, whatever the number of neighbours.
    for (auto& [hash, name] : seen)
        EXPECT_NE(CArcFile::FindEntry(name.c_str()), nullptr) << name;
    uint32_t count = 0;
    const SArcEntry* all = CArcFile::GetEntries(&count);
    // Starting at 1 keeps the comparison inside the table even for a count of 0. Equal neighbours
    // are allowed because the pair shares its hash.
    for (uint32_t i = 1; i < count; ++i)
        EXPECT_LE(all[i - 1].hash, all[i].hash);
}

// An index without entries or archives is a valid start: lookups answer null instead of touching a
// first entry that is not there.
TEST_F(ArcFileTest, EmptyIndexFindsNothing)
{
    ArchiveWriter w;
    w.SetArchiveCount(0);
    Start(w);
    EXPECT_TRUE(CArcFile::IsStarted());
    EXPECT_EQ(CArcFile::FindEntry("A"), nullptr);
}

TEST_F(ArcFileTest, PatchNumberSelectsThePatchArchive)
{
    ArchiveWriter w;
    w.Add("a.txt", "in archive 0");
    w.Add("b.txt", "in archive 1", 1);
    // The archive number of a patched member is ignored: 7 does not exist.
    w.Add("c.txt", "patched", 7, 3);
    // Declares archives 0 and 1. Member c.txt goes to the file of patch 3, so its archive number 7
    // needs no file.
    w.SetArchiveCount(2);
    Start(w);
    EXPECT_EQ(Open("Datas.bin", "a.txt"), "in archive 0");
    EXPECT_EQ(Open("Datas.bin", "b.txt"), "in archive 1");
    EXPECT_EQ(Open("Datas.bin", "c.txt"), "patched");
    EXPECT_TRUE(fs::exists(m_dir / "Data" / "Datas_p3.sac"));
}

TEST_F(ArcFileTest, ScrambledMembersReadBackExactly)
{
    ArchiveWriter w;
    // 44, 45 and 46 lie around 45, the sum of the segment lengths 1 to 9. 90 is its double, while
    // 1000 and 1003 leave remainders of 10 and 13.
    const size_t sizes[] = {0, 1, 44, 45, 46, 52, 90, 1000, 1003};
    for (size_t n : sizes) {
        w.Add("s" + std::to_string(n), Iota(n), 0, 0, true);
        w.Add("p" + std::to_string(n), Iota(n), 0, 0, false);
    }
    Start(w);
    SetCurrentPackage("Datas.bin");
    for (size_t n : sizes) {
        for (const char* kind : {"s", "p"}) {
            std::string name = kind + std::to_string(n);
            const SArcEntry* e = CArcFile::FindEntry(name.c_str());
            ASSERT_NE(e, nullptr);
            // The index counts the stored bytes, including a 4-byte marker at each end of a
            // scrambled member, so size 0 is stored as 8. CDataFile reports the size without them.
            EXPECT_EQ(e->size, kind[0] == 's' ? n + 8 : n);
            CDataFile f;
            ASSERT_TRUE(f.Open(name.c_str()));
            EXPECT_EQ(f.GetSize(), n);
            std::vector<uint8_t> got(n);
            EXPECT_EQ(f.Read(got.data(), uint32_t(n)), n);
            EXPECT_EQ(got, Iota(n)) << name;
        }
    }
}

TEST(ArcScramble, SegmentOrderForSeedOne)
{
    // With seed 1 the runtime generator gives 41, 18467, 6334, 26500, 19169, 15724, 11478, 29358:
    // the nine segments lie in the order of lengths 4, 3, 6, 7, 8, 1, 5, 9, 2.
    std::vector<uint8_t> plain(47);
    // Each byte holds its own offset, so the stored list reads directly as a list of source
    // positions.
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = uint8_t(i);
    // The segment of length k starts at k(k - 1) / 2 in the plain data. Length 4 starts at 6 and
    // gives 6 to 9, length 3 starts at 3 and gives 3 to 5, and length 1 is the single 0. Bytes 45
    // and 46 lie beyond the nine segments and keep their place.
    const std::vector<uint8_t> stored = {6,  7,  8,  9,  3,  4,  5,  15, 16, 17, 18, 19, 20, 21, 22, 23,
                                         24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 0,  10, 11, 12,
                                         13, 14, 36, 37, 38, 39, 40, 41, 42, 43, 44, 1,  2,  45, 46};
    std::vector<uint8_t> out(47);
    ScrambleArcMember(plain.data(), out.data(), 47, 1);
    EXPECT_EQ(out, stored);
    UnscrambleArcMember(stored.data(), out.data(), 47, 1);
    EXPECT_EQ(out, plain);
}

TEST_F(ArcFileTest, MarkedMemberOfSixtyBytesGivesFiftyTwo)
{
    // Written by hand: the markers are the member seed xor each mask.
    plat::GetSettings().SetInt("data.arc_marker_mask1", 0x11111111);
    plat::GetSettings().SetInt("data.arc_marker_mask2", 0x22222222);
    std::vector<uint8_t> marked(60, 0xAB), unmarked(60, 0xCD);
    // This gives 0x3579BDF1 and 0x064A8EC2, stored low byte first, so the marked member begins F1
    // BD 79 35.
    const uint32_t m1 = 0x2468ACE0 ^ 0x11111111, m2 = 0x2468ACE0 ^ 0x22222222;
    for (int i = 0; i < 4; ++i) {
        marked[i] = uint8_t(m1 >> (8 * i));
        marked[56 + i] = uint8_t(m2 >> (8 * i));
        // Carries the first marker but not the second. Both are needed for a member to count as
        // scrambled, so this one keeps its 60 bytes.
        unmarked[i] = uint8_t(m1 >> (8 * i));
    }
    ArchiveWriter w;
    w.Add("m.bin", marked);
    w.Add("u.bin", unmarked);
    Start(w);
    // The filler is one repeated byte, so the result does not depend on segment order: this checks
    // that the markers are recognised and cut off, 60 - 8 = 52.
    EXPECT_EQ(Open("Datas.bin", "m.bin"), std::string(52, char(0xAB)));
    EXPECT_EQ(Open("Datas.bin", "u.bin").size(), 60u);
}

TEST_F(ArcFileTest, MemberSeekReadAndClose)
{
    ArchiveWriter w;
    w.Add("h.bin", Iota(100));
    Start(w);
    SetCurrentPackage("Datas.bin");
    CDataFile f;
    ASSERT_TRUE(f.Open("h.bin"));
    ASSERT_NE(f.GetEntry(), nullptr);
    struct Case { int32_t distance; uint32_t origin; uint32_t expect; };
    // The rows build on each other. From the end, the distance counts backwards: 100 - 10 = 90. A
    // target past the end stops at 100. From 50, -5 gives 45, and -200 from there would fall below
    // 0 but lands at the end, not the start. The unknown origin 7 expects 100, where the position
    // already was.
    const Case cases[] = {
        {10, FILE_SEEK_END, 90}, {200, FILE_SEEK_BEGIN, 100}, {50, FILE_SEEK_BEGIN, 50},
        {-5, FILE_SEEK_CURRENT, 45}, {-200, FILE_SEEK_CURRENT, 100}, {0, 7, 100}, {0, FILE_SEEK_BEGIN, 0},
    };
    for (const Case& c : cases) {
        // Seeking inside a member reports 0 (a disk file reports its new position).
        EXPECT_EQ(f.Seek(c.distance, c.origin), 0u);
        EXPECT_EQ(f.Tell(), c.expect);
    }
    EXPECT_EQ(f.ReadByte(), 3);
    // Words and dwords are read low byte first, and each read moves on by its own width: bytes 1
    // and 2 here, then 3 to 6.
    EXPECT_EQ(f.ReadWord(), 10 | (17 << 8));
    EXPECT_EQ(f.ReadDword(), 24u | (31u << 8) | (38u << 16) | (45u << 24));
    EXPECT_EQ(f.Write("x", 1), 0u);
    f.SeekToEnd();
    char b[4];
    EXPECT_EQ(f.Read(b, 4), 0u);
    f.Seek(98, FILE_SEEK_BEGIN);
    // Two bytes remain after offset 98, so a request for 4 is cut to 2 rather than refused.
    EXPECT_EQ(f.Read(b, 4), 2u);
    f.Close();
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.GetSize(), 0u);
}

TEST_F(ArcFileTest, PackagesResolveRelativePaths)
{
    ArchiveWriter w;
    w.Add("UI\\Login\\x.xml", "ui layout");
    w.Add("x.xml", "top level");
    Start(w);
    fs::create_directories(m_dir / "Datas");
    // The text differs from both archived copies, so the result tells which source was opened. The
    // temporary stream closes at the end of the statement, before the file is read.
    std::ofstream(m_dir / "Datas" / "x.xml") << "on disk";
    struct Case { const char* package; const char* path; const char* expect; };
    // A package name without ".bin" acts as the folder put before the path, unless the path
    // already starts with it. The Avatar row shows that a miss does not fall back to the top-level
    // x.xml.
    const Case cases[] = {
        {"Datas\\UI.bin", "Login\\x.xml", "ui layout"},
        {"Datas\\UI.bin", "Datas\\UI\\Login\\x.xml", "ui layout"},
        {"datas/ui.bin", "login/X.XML", "ui layout"},
        {"Datas.bin", "x.xml", "top level"},
        {"Datas.bin", "UI/Login/x.xml", "ui layout"},
        {"Datas\\Avatar.bin", "x.xml", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Open(c.package, c.path), c.expect) << c.package << " " << c.path;
    // An absolute package folder is not in the index: the disk file is opened.
    EXPECT_EQ(Open((m_dir.string() + "/Datas.bin").c_str(), "x.xml"), "on disk");
    // The folder and file on disk are spelled Datas and x.xml, so the disk lookup has to ignore
    // case even where the file system does not.
    EXPECT_EQ(Open((m_dir.string() + "/DATAS.bin").c_str(), "X.XML"), "on disk");
}

TEST_F(ArcFileTest, ResolveDataPathAndResetPackage)
{
    SetCurrentPackage("Datas\\UI.bin");
    EXPECT_EQ(ResolveDataPath("Login\\x.xml"), "Datas\\UI\\Login\\x.xml");
    EXPECT_EQ(ResolveDataPath("Datas\\UI\\Login\\x.xml"), "Datas\\UI\\Login\\x.xml");
    // The folder comparison ignores case, but the path comes back in the caller's spelling.
    EXPECT_EQ(ResolveDataPath("datas\\ui\\x.xml"), "datas\\ui\\x.xml");
    // Saved before the reset, because the path expected afterwards is built on this start
    // directory.
    SaveStartDirectory();
    ResetCurrentPackage();
    EXPECT_EQ(ResolveDataPath("Datas\\x.xml"), GetStartDirectory() + "\\Datas\\x.xml");
    std::thread([] { EXPECT_EQ(ResolveDataPath("x"), ""); }).join();
}

TEST_F(ArcFileTest, NoPackageOpensNothing)
{
    ArchiveWriter w;
    w.Add("a.txt", "a");
    Start(w);
    // A new thread has no package, whatever earlier tests set on the main one. The member exists,
    // so the missing package alone explains the failure.
    std::thread([] {
        CDataFile f;
        EXPECT_FALSE(f.Open("a.txt"));
        EXPECT_FALSE(f.IsOpen());
    }).join();
}

TEST_F(ArcFileTest, TwoThreadsReadFromDifferentPackagesAtOnce)
{
    ArchiveWriter w;
    w.Add("UI\\x.txt", "from ui");
    w.Add("Avatar\\x.txt", "from avatar", 1);
    Start(w);
    std::atomic<int> ready{0};
    std::atomic<int> wrong{0};
    auto run = [&](const char* package, const char* expect) {
        SetCurrentPackage(package);
        ready.fetch_add(1);
        // Spins until both threads have set their package. With a package shared by the process,
        // the later setting would win for both, and one thread would read the wrong text.
        while (ready.load() < 2) {
        }
        for (int i = 0; i < 300; ++i) {
            CDataFile f;
            if (!f.Open("x.txt") || Slurp(f) != expect)
                wrong.fetch_add(1);
        }
    };
    std::thread a(run, "Datas\\UI.bin", "from ui");
    std::thread b(run, "Datas\\Avatar.bin", "from avatar");
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ArcFileTest, TruncatedArchiveYieldsNoData)
{
    ArchiveWriter w;
    w.Add("a.bin", Iota(64));
    w.Add("b.bin", Iota(64));
    Start(w);
    // Cut after the start, so the index is already loaded and the loss surfaces at Open. Two
    // members of 64 bytes need 128: within 100, a.bin is whole and b.bin is not.
    fs::resize_file(m_dir / "Data" / "Datas0.sac", 100);
    SetCurrentPackage("Datas.bin");
    CDataFile f;
    EXPECT_TRUE(f.Open("a.bin"));
    EXPECT_FALSE(f.Open("b.bin"));
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.GetSize(), 0u);
}

namespace {
std::vector<uint8_t> ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteBytes(const fs::path& p, const std::vector<uint8_t>& v)
{
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(v.data()), v.size());
}
} // namespace

TEST_F(ArcFileTest, CorruptOrMissingFilesRaiseClearErrors)
{
    ArchiveWriter w;
    w.Add("a.bin", "aaaa");
    w.Add("b.bin", "bbbb", 0, 2);
    ASSERT_TRUE(w.Write(m_dir.string()));
    const std::vector<uint8_t> good = ReadFile(m_dir / "Datas.sai");
    const std::string folder = m_dir.string() + "/";
    // Replaces the index with the given bytes and expects StartArc to throw. A failed start must
    // leave nothing behind: no started state and no entry to find.
    auto expectRaise = [&](const std::vector<uint8_t>& bytes, const std::string& text) {
        WriteBytes(m_dir / "Datas.sai", bytes);
        try {
            CArcFile::StartArc("Datas", folder.c_str());
            ADD_FAILURE() << "no error for " << text;
        } catch (const CQelException& e) {
            EXPECT_NE(std::string(e.GetMessage()).find(text), std::string::npos) << e.GetMessage();
        }
        EXPECT_FALSE(CArcFile::IsStarted());
        EXPECT_EQ(CArcFile::FindEntry("a.bin"), nullptr);
    };
    // Overwrites one 32-bit header field, low byte first, in a copy of the good index, so the
    // cases do not build on each other.
    auto patched = [&](size_t offset, uint32_t value) {
        std::vector<uint8_t> v = good;
        for (int i = 0; i < 4; ++i)
            v[offset + i] = uint8_t(value >> (8 * i));
        return v;
    };
    expectRaise(std::vector<uint8_t>(good.begin(), good.begin() + 10), "too short");
    expectRaise(std::vector<uint8_t>(good.begin(), good.end() - 1), "corrupt");
    expectRaise(patched(4, 0xFFFFFFFF), "corrupt");   // entry count
    expectRaise(patched(8, 0x7FFFFFFF), "corrupt");   // name block size
    expectRaise(patched(20, 0x01000000), "corrupt");  // patch count
    expectRaise(patched(16, 0xFFFFFFFF), "too many archives");
    // Claims three archives where one exists. Numbering starts at 0, so Datas1.sac is the first
    // one missing and is the one named.
    expectRaise(patched(16, 3), "Can't open arc file [" + folder + "Data\\Datas1.sac]");
    fs::remove(m_dir / "Data" / "Datas_p2.sac");
    expectRaise(good, "Can't open patcharc file [" + folder + "Data\\Datas_p2.sac]");
    fs::remove(m_dir / "Datas.sai");
    try {
        CArcFile::StartArc("Datas", folder.c_str());
        ADD_FAILURE();
    } catch (const CQelException& e) {
        EXPECT_EQ(std::string(e.GetMessage()), "Can't open arc index file [" + folder + "Datas.sai]");
    }
}

TEST_F(ArcFileTest, NameOffsetOutsideTheBlockIsRefused)
{
    // An index written by hand with the seed 0 (no descrambling): one entry whose name offset
    // lies past the 2-byte name block.
    plat::GetSettings().SetInt("data.arc_index_seed", 0);
    // A 24-byte header (entry count 1 at offset 4, name block size 2 at offset 8), one 24-byte
    // entry starting with its hash 33, then the name block.
    const std::vector<uint8_t> index = {
        0, 0, 0, 0,  1, 0, 0, 0,  2, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
        33, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  2, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
        'A', 0,
    };
    WriteBytes(m_dir / "Datas.sai", index);
    EXPECT_THROW(CArcFile::StartArc("Datas", (m_dir.string() + "/").c_str()), CQelException);
    // The same index with the offset 0 names "A" (hash 33).
    std::vector<uint8_t> fixed = index;
    // Offset 36 is 24 for the header plus 12 into the entry, the low byte of the name offset. The
    // old value 2 equals the block size and is the first one outside.
    fixed[36] = 0;
    WriteBytes(m_dir / "Datas.sai", fixed);
    CArcFile::StartArc("Datas", (m_dir.string() + "/").c_str());
    const SArcEntry* e = CArcFile::FindEntry("a");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->hash, 33u);
    // It names archive 0, which the index does not declare: the member cannot be read.
    SetCurrentPackage("Datas.bin");
    CDataFile f;
    EXPECT_FALSE(f.Open("a"));
}
