/*
 * Builds song lists and a server configuration as bytes, feeds them to the song list manager and
 * checks the lists it derives. Records are first parsed field by field; a full load then matches
 * them by id against the configuration entries and sorts them into available, hidden, category and
 * tempo lists. The fixture works in its own temporary folder and shares the configuration key with
 * the manager through the process settings. A load fills only an empty manager, so songs must be
 * freed before loading again. The last case covers the script text buffer, which is separate from
 * the lists.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "note/chart/SongListMgr.h"
#include "platform/Settings.h"
#include "support/files/SongListWriter.h"

using namespace testsupport;

namespace {
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // An output stream does not create folders, so the path has to exist before the file is
    // opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SongLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = ::testing::TempDir() + "songlists/";
        // Removes what an earlier test left in the same folder. Otherwise a list that should be
        // missing could still be found.
        std::filesystem::remove_all(root);
        // Has to equal the key GiveConfig passes to ServerConfigFile, or the manager cannot read
        // the file it is given.
        plat::GetSettings().SetString("songlist.config_key", "k3yK3y!8");
        mgr.SetConfigPath(root + "serverconfig.dat");
        mgr.SetMusicRoot(root);
    }
    void TearDown() override { plat::GetSettings().Erase("songlist.config_key"); }
    void WriteList(const char* relative, const std::vector<SSongRecord>& records)
    {
        std::string path = root + relative;
        // The list names use Windows separators. They become slashes here so that the folders are
        // really created on other systems.
        for (char& c : path)
            if (c == '\\')
                c = '/';
        WriteFile(path, SongListFile(records));
    }
    void WriteAllLists()
    {
        // The ids 10023 and 20025 carry a leading part above 10000. The tests look these songs up
        // as 23 and 25.
        WriteList("music\\Songlist.dat", {MakeSongRecord("song23.ogg", 10023, 1, 128.5f, "Title", "dance23.dps"),
                                          MakeSongRecord("song24.ogg", 24, 2), MakeSongRecord("song25.ogg", 20025, 1)});
        // No list is written for the plimo mode, which lets a test check that a missing file is
        // skipped.
        WriteList("music\\MoveUp\\Songlist.dat", {MakeSongRecord("m1.ogg", 31), MakeSongRecord("m2.ogg", 32)});
        WriteList("music\\Drum\\Songlist.dat", {MakeSongRecord("d1.ogg", 41)});
        WriteList("music\\Sixkey\\Songlist.dat", {MakeSongRecord("s1.ogg", 51, 1), MakeSongRecord("s2.ogg", 52, 3)});
        WriteList("music\\NewLean\\Songlist.dat", {MakeSongRecord("n1.ogg", 61)});
    }
    SServerConfigSpec Spec()
    {
        SServerConfigSpec spec;
        spec.idLists[0] = {1, 2, 3};
        spec.idLists[7] = {9};
        spec.switches[0] = 1;
        spec.switches[3] = 2;
        spec.switches[19] = 1;
        // An entry holds an id, the hidden mark and then its flags. The index selects the list it
        // applies to: 0 normal, 1 match songs, 2 move-up, 3 drum, 4 six-key and 6 new-lean. Id 23
        // appears twice on purpose with different flags, and 99 has no song.
        spec.entries[0] = {Entry(23, false, 1, 0, 1, 1), Entry(24, true), Entry(23, false, 0, 1, 0, 0), Entry(99)};
        spec.entries[1] = {Entry(501, false, 1, 1, 0), Entry(502), Entry(503), Entry(504), Entry(505, true)};
        spec.entries[2] = {Entry(31, true), Entry(32, false, 0, 0, 1)};
        spec.entries[3] = {Entry(41, false, 1)};
        spec.entries[4] = {Entry(51), Entry(52)};
        spec.entries[6] = {Entry(61, true)};
        spec.pairs = {{1, 0}, {2, 5}};
        return spec;
    }
    // Takes the whole path of a received configuration: the pieces are appended, written to the
    // file and read back by the load. The songs are freed in between, because a load on filled
    // lists does nothing.
    void GiveConfig(const SServerConfigSpec& spec)
    {
        std::vector<uint8_t> file = ServerConfigFile(spec, "k3yK3y!8");
        // The split after 10 bytes shows that the pieces are joined as raw bytes and need not end
        // at a field.
        mgr.AppendServerConfig(file.data(), 10);
        mgr.AppendServerConfig(file.data() + 10, file.size() - 10);
        mgr.WriteServerConfig();
        mgr.FreeAllSongs();
        mgr.LoadServerConfig();
    }
    std::string root;
    CSongListMgr mgr;
};
} // namespace

TEST_F(SongLists, SongListRecordsFieldByField)
{
    SSongRecord a = MakeSongRecord("abc.ogg", 10023, 1, 140.0f, "\xB8\xE8", "abc.dps");
    a.bytes[476] = 7;
    // Ratings are 16-bit with the low byte first: 0x34 then 0x12 reads as 0x1234. The first is at
    // 476, so the second starts at 478.
    a.bytes[478] = 0x34;
    a.bytes[479] = 0x12;
    a.bytes[736] = 200;
    a.bytes[196] = 1;
    a.bytes[451] = 1;
    std::vector<uint8_t> file = SongListFile({a, MakeSongRecord("b.ogg", 5)});
    // A list is a 16-bit count followed by records of 756 bytes: 2 + 2 * 756 = 1514.
    ASSERT_EQ(file.size(), 2u + 2 * 756);
    EXPECT_EQ(file[0], 2);
    EXPECT_EQ(file[1], 0);
    ASSERT_TRUE(mgr.ParseSongList(CSongListMgr::MODE_DRUM, file.data(), file.size()));
    ASSERT_EQ(mgr.m_songs[CSongListMgr::MODE_DRUM].size(), 2u);
    const SSongRecord* r = mgr.m_songs[CSongListMgr::MODE_DRUM][0];
    EXPECT_EQ(r->FileName(), "abc.ogg");
    EXPECT_EQ(r->DanceFile(), "abc.dps");
    EXPECT_EQ(r->Title(), "\xB8\xE8");
    EXPECT_EQ(r->Id(), 10023);
    EXPECT_EQ(r->Catalogue(), 1);
    EXPECT_FLOAT_EQ(r->Tempo(), 140.0f);
    EXPECT_EQ(r->LevelRating(0), 7);
    EXPECT_EQ(r->LevelRating(1), 0x1234);
    EXPECT_EQ(r->LevelRating(3), 0);
    EXPECT_EQ(r->PlayTime(2), 200u);
    EXPECT_EQ(r->Flag(0), 1);
    EXPECT_EQ(r->Flag(3), 1);
    EXPECT_EQ(mgr.m_songs[CSongListMgr::MODE_DRUM][1]->FileName(), "b.ogg");

    // A count larger than the file: only whole records are read.
    std::vector<uint8_t> cut = SongListFile({a}, 3);
    // The count says 3 but only one record is there. The parse reports failure and still keeps the
    // whole record it could read.
    EXPECT_FALSE(mgr.ParseSongList(CSongListMgr::MODE_PLIMO, cut.data(), cut.size()));
    EXPECT_EQ(mgr.m_songs[CSongListMgr::MODE_PLIMO].size(), 1u);
}

TEST_F(SongLists, ServerConfigReadFieldByField)
{
    SServerConfigSpec spec = Spec();
    std::vector<uint8_t> plain = ServerConfigPlain(spec);
    // Tag with terminator, then the value.
    const uint8_t head[] = {'S', 'e', 'r', 'v', 'e', 'r', 'C', 'o', 'n', 'f', 'i', 'g', '0', '0', '7', '3', 0, 7, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0};
    ASSERT_EQ(std::memcmp(plain.data(), head, sizeof(head)), 0);
    ASSERT_TRUE(mgr.ParseServerConfig(plain.data(), plain.size()));
    EXPECT_STREQ(mgr.m_tag, "ServerConfig0073");
    EXPECT_EQ(mgr.m_value, 7);
    EXPECT_EQ(mgr.m_idLists[0], (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(mgr.m_idLists[7], (std::vector<int32_t>{9}));
    EXPECT_TRUE(mgr.m_switches[0]);
    EXPECT_FALSE(mgr.m_switches[3]); // only the value 1 is on
    EXPECT_TRUE(mgr.m_switches[19]);
    EXPECT_EQ(mgr.m_entries[0].size(), 4u);
    EXPECT_EQ(mgr.m_entries[0][1].hidden, 1);
    EXPECT_EQ(mgr.m_entries[5].size(), 0u);
    EXPECT_EQ(mgr.m_pairs.size(), 2u);

    // A count that the bytes cannot hold is refused.
    std::vector<uint8_t> bad = plain;
    // The tag takes bytes 0 to 16 and the value 17 to 20, so the count of the first id list starts
    // at 21. Two bytes of 0xFF turn the 3 into 65535.
    bad[21] = 0xFF;
    bad[22] = 0xFF;
    CSongListMgr other;
    EXPECT_FALSE(other.ParseServerConfig(bad.data(), bad.size()));
    // The three ids begin at byte 25 and end at 37. A length of 30 cuts the second one after its
    // first byte.
    EXPECT_FALSE(other.ParseServerConfig(plain.data(), 30));
}

TEST_F(SongLists, MatchingAndCategoryLists)
{
    WriteAllLists();
    std::vector<SMatchSongRecord> match(5);
    const float tempos[5] = {100.0f, 110.0f, 140.0f, 160.0f, 160.5f};
    for (int i = 0; i < 5; ++i) {
        match[static_cast<size_t>(i)].SetId(501 + i);
        match[static_cast<size_t>(i)].SetTempo(tempos[i]);
    }
    // Given before the load, because the load is what applies entries[1] to these songs. They
    // survive the FreeAllSongs call inside GiveConfig.
    mgr.SetMatchSongs(match);
    GiveConfig(Spec());
    using M = CSongListMgr;
    // Normal: 10023 matches entry 23 twice and carries id 23; 24 is hidden (catalogue 2).
    ASSERT_EQ(mgr.m_available[M::MODE_NORMAL].size(), 2u);
    SSongRecord* s23 = mgr.m_available[M::MODE_NORMAL][0];
    EXPECT_EQ(s23, mgr.m_available[M::MODE_NORMAL][1]);
    EXPECT_EQ(s23->Id(), 23);
    EXPECT_EQ(s23->Title(), "Title");
    EXPECT_EQ(s23->Flag(1), 1); // flags of the later entry
    // Song 24 has catalogue 2 and lands in the hidden list with index 1, while the catalogue 1
    // songs are at index 0.
    EXPECT_EQ(mgr.m_hidden.size(), 1u);
    EXPECT_EQ(mgr.m_hiddenByKind[1].size(), 1u);
    EXPECT_EQ(mgr.m_availableByKind[0].size(), 2u);
    // The record has a single set of flags, and the later entry overwrote them. Both of its places
    // in the available list therefore count for flag 1.
    EXPECT_EQ(mgr.m_categories[M::MODE_NORMAL].flag[1].size(), 2u);
    EXPECT_EQ(CSongListMgr::FindSongById(23, mgr.m_songs[M::MODE_NORMAL]), s23);
    EXPECT_EQ(CSongListMgr::FindSongById(25, mgr.m_songs[M::MODE_NORMAL])->FileName(), "song25.ogg");
    // The id exists, but its catalogue is 2 and not 1, so nothing is found.
    EXPECT_EQ(CSongListMgr::FindSongByIdAndKind(24, mgr.m_songs[M::MODE_NORMAL], 1), nullptr);
    EXPECT_EQ(CSongListMgr::IndexOfSong(s23, mgr.m_songs[M::MODE_NORMAL]), 0);
    // Match songs by tempo: 110 and 140 in the middle list; 100 and 120 in the second band.
    EXPECT_EQ(mgr.m_matchAvailable.size(), 4u);
    // The visible tempos split into 100, then 110 and 140, then 160.
    EXPECT_EQ(mgr.m_matchByTempo[0].size(), 1u);
    EXPECT_EQ(mgr.m_matchByTempo[1].size(), 2u);
    EXPECT_EQ(mgr.m_matchByTempo[2].size(), 1u);
    EXPECT_EQ(mgr.m_matchTempoFlag[0][0].size(), 1u);
    EXPECT_EQ(mgr.m_matchBands[1].size(), 2u);
    EXPECT_EQ(mgr.m_matchBands[2].size(), 1u);
    EXPECT_EQ(mgr.m_matchBands[3].size(), 1u);
    EXPECT_EQ(mgr.m_matchBands[4].size(), 0u); // 505 is hidden
    SMatchSongRecord* m140 = CSongListMgr::FindEntryById(503, mgr.m_matchSongs);
    EXPECT_EQ(m140->bytes[1636], 0);
    EXPECT_EQ(CSongListMgr::FindEntryById(501, mgr.m_matchSongs)->bytes[1636], 1); // flag A
    EXPECT_EQ(CSongListMgr::FindEntryById(501, mgr.m_matchSongs)->bytes[1648], 1); // flag B
    // The position counts within the tempo list: 110 is at 0 and 140 at 1.
    EXPECT_EQ(mgr.IndexInBpmList(m140), 1);
    // Other modes.
    EXPECT_EQ(mgr.m_moveUpHidden.size(), 1u);
    EXPECT_EQ(mgr.m_available[M::MODE_MOVEUP].size(), 1u);
    EXPECT_EQ(mgr.m_categories[M::MODE_MOVEUP].flag[2].size(), 1u);
    EXPECT_EQ(mgr.m_available[M::MODE_DRUM].size(), 1u);
    EXPECT_EQ(mgr.m_sixKeyByKind[0].size(), 1u);
    // Song 52 has catalogue 3, which goes to the second six-key list.
    EXPECT_EQ(mgr.m_sixKeyByKind[1].size(), 1u);
    EXPECT_EQ(mgr.m_available[M::MODE_NEWLEAN].size(), 0u);
    EXPECT_TRUE(mgr.m_songs[M::MODE_PLIMO].empty()); // no plimo list: skipped
    // Pairs are divided by their second number: {1, 0} goes here and {2, 5} to the other list.
    EXPECT_EQ(mgr.m_pairsZero.size(), 1u);
    EXPECT_EQ(mgr.m_pairsNonZero.size(), 1u);

    // Loading again without freeing does nothing.
    mgr.LoadServerConfig();
    EXPECT_EQ(mgr.m_available[M::MODE_NORMAL].size(), 2u);
}

TEST_F(SongLists, WrongTagOrKeyLeavesTheListsEmpty)
{
    WriteAllLists();
    SServerConfigSpec spec = Spec();
    spec.tag = "ServerConfig0072";
    GiveConfig(spec);
    EXPECT_TRUE(mgr.m_available[CSongListMgr::MODE_NORMAL].empty());
    // A wrong tag stops the load before the song lists are read, although their files are all in
    // place. The tag that was read is cleared as well.
    EXPECT_TRUE(mgr.m_songs[CSongListMgr::MODE_NORMAL].empty());
    EXPECT_EQ(mgr.m_tag[0], 0);
    plat::GetSettings().SetString("songlist.config_key", "another");
    CSongListMgr other;
    other.SetConfigPath(root + "serverconfig.dat");
    other.LoadServerConfig();
    EXPECT_TRUE(other.m_idLists[0].empty());
    CSongListMgr missing;
    missing.SetConfigPath(root + "nothing.dat");
    missing.LoadServerConfig();
    // With no file to read, the value keeps its starting -1.
    EXPECT_EQ(missing.m_value, -1);
}

TEST_F(SongLists, ScriptBuffer)
{
    EXPECT_EQ(mgr.GetScriptText(), nullptr);
    // The length leaves out the terminator: "function a() " has 13 characters. The pieces join
    // without a gap, and the text stays hidden until it is marked ready.
    mgr.AppendScript("function a() ", 13);
    mgr.AppendScript("end", 3);
    EXPECT_EQ(mgr.GetScriptText(), nullptr);
    mgr.SetScriptReady(true);
    EXPECT_STREQ(mgr.GetScriptText(), "function a() end");
    mgr.ClearScript();
    EXPECT_EQ(mgr.GetScriptText(), nullptr);
}
