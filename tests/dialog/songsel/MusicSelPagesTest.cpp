// The song selection's lists: pages and their texts, rows, the shown song, tabs, the wheel, the
// keyword search (GBK titles included) and the favourites with their messages.
#include "dialog/songsel/MusicSelFixture.h"

namespace music_sel_pages_test {

using namespace MusicSelTest;

class MusicSelPages : public MusicSel {};

TEST_F(MusicSelPages, TwentyFiveSongsMakeThreePagesThatWrapBothWays)
{
    CMusicSelDlg* dlg = OpenSel();
    // The last entry of the list stands in row 0 of page 1.
    EXPECT_EQ(Text("music_curpage"), "1/3");
    EXPECT_EQ(RowText(0), " Song 1025");
    EXPECT_EQ(Text("musiclev_1"), "10");
    EXPECT_EQ(Text("musictime_1"), "01′24″");
    struct SStep {
        const char* button;
        const char* page;
        const char* row0;
        bool row1;
    } steps[] = {
        {"btright", "2/3", " Song 1013", true},
        {"btright", "3/3", " Song 1001", false}, // the first entry, alone in row 0
        {"btright", "1/3", " Song 1025", true},   // forward from the last page
        {"btleft", "3/3", " Song 1001", false},   // back from the first
        {"btleft", "2/3", " Song 1013", true},
    };
    for (const SStep& s : steps) {
        Click(s.button);
        EXPECT_EQ(Text("music_curpage"), s.page) << s.button << " " << s.page;
        EXPECT_EQ(RowText(0), s.row0) << s.page;
        EXPECT_EQ(RowEnabled(1), s.row1) << s.page;
        EXPECT_EQ(dlg->GetPageStart() % 12, 0);
    }
}

TEST_F(MusicSelPages, ARowOnAPageWithoutSongsKeepsTheLastShownSong)
{
    CMusicSelDlg* dlg = OpenSel();
    Row(5);
    EXPECT_TRUE(RowChecked(5));
    EXPECT_EQ(dlg->GetCurrentSong(), 1020);
    EXPECT_EQ(Text("music_producer"), "Maker 1020");
    Click("btright");
    EXPECT_EQ(dlg->GetCurrentSong(), 1008); // row 5 of page 2
    Click("btright");                        // page 3 holds one song
    EXPECT_TRUE(RowChecked(5));
    EXPECT_EQ(dlg->GetCurrentSong(), 1008);
    EXPECT_EQ(Text("music_producer"), "Maker 1008");
    EXPECT_EQ(Text("music_note"), "107");
}

TEST_F(MusicSelPages, TheSessionSongPlacesPageAndRow)
{
    m_room.songId = 1010; // entry 9: 15 back from the end
    CMusicSelDlg* dlg = OpenSel();
    EXPECT_EQ(dlg->GetPageStart(), 12);
    EXPECT_EQ(dlg->GetRow(), 3);
    EXPECT_TRUE(RowChecked(3));
    EXPECT_EQ(Text("music_curpage"), "2/3");
    EXPECT_EQ(dlg->GetCurrentSong(), 1010);
}

TEST_F(MusicSelPages, TabsShowTheirListsAndMarks)
{
    OpenSel();
    // Row r shows entry 24 - r: entry 24 has no mark, 23 the classical, 20 the new mark.
    for (const char* mark : {"new1", "hot1", "recommend1", "classical1", "new2"})
        EXPECT_FALSE(Visible(mark)) << mark;
    EXPECT_TRUE(Visible("classical2"));
    EXPECT_TRUE(Visible("new5"));
    struct SCase {
        int tab;
        const char* page;
        const char* row0;
    } cases[] = {
        {3, "1/1", " Song 1021"}, // new, of the keyboard: entries 0, 8, 12, 16, 20
        {4, "1/1", " Song 6022"}, // hot, of both devices (the dance-mat songs come last)
        {6, "1/1", " Song 6024"},
        {0, "1/3", " Song 1025"},
    };
    for (const SCase& c : cases) {
        Tab(c.tab);
        EXPECT_TRUE(Checked(Name("musictype_%d", c.tab).c_str())) << c.tab;
        EXPECT_EQ(Text("music_curpage"), c.page) << c.tab;
        EXPECT_EQ(RowText(0), c.row0) << c.tab;
    }
}

TEST_F(MusicSelPages, TheDanceMatPlaysItsOwnList)
{
    m_room.keyboardPlay = 0;
    OpenSel();
    EXPECT_EQ(RowText(0), " Song 6025");
}

TEST_F(MusicSelPages, TheWheelMovesTheCheckedRowAndStopsAtEmptyRows)
{
    CMusicSelDlg* dlg = OpenSel();
    Click("btright");
    Click("btright"); // page 3: one song
    Click("btleft");  // page 2: twelve
    Row(2);
    Ctl2D::CCtlBase* wheel = Ctl("winmusicwhell");
    ASSERT_NE(wheel, nullptr);
    auto roll = [&](int steps) { wheel->Raise(Ctl2D::kOnWheel, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(wheel)), uintptr_t(intptr_t(steps))); };
    roll(-1);
    EXPECT_EQ(dlg->GetRow(), 3);
    roll(2);
    EXPECT_EQ(dlg->GetRow(), 1);
    roll(5); // above row 0: nothing
    EXPECT_EQ(dlg->GetRow(), 1);
    Click("btright"); // page 3: rows 1..11 disabled
    Row(0);
    roll(-3); // row 3 is disabled: the nearest enabled row above is row 0, already checked
    EXPECT_EQ(dlg->GetRow(), 0);
}

TEST_F(MusicSelPages, SearchFindsTitlesInEitherCaseAndNothingShowsOneOverNothing)
{
    CMusicSelDlg* dlg = OpenSel();
    Type("sONG 102");
    EXPECT_EQ(dlg->GetTab(), CMusicSelDlg::kSearchTab);
    EXPECT_EQ(dlg->GetResults().size(), 6u);
    EXPECT_EQ(RowText(0), " Song 1025");
    EXPECT_EQ(Text("music_curpage"), "1/1");
    EXPECT_TRUE(Checked("musictype_0"));
    EXPECT_TRUE(Enabled("ok"));
    Type("zzz");
    EXPECT_TRUE(dlg->GetResults().empty());
    EXPECT_FALSE(RowEnabled(0));
    EXPECT_FALSE(Enabled("ok"));
    EXPECT_EQ(Text("music_curpage"), "1/0");
    // Any tab leaves the search, with page and row reset.
    Tab(0);
    EXPECT_EQ(dlg->GetTab(), 0);
    EXPECT_EQ(dlg->GetPageStart(), 0);
    EXPECT_EQ(Text("music_curpage"), "1/3");
}

TEST_F(MusicSelPages, TheSearchBoxHintGoesOnItsFirstClick)
{
    OpenSel();
    EXPECT_EQ(Text("SearchBox"), CMusicSelDlg::kSearchHint);
    Click("SearchBox");
    EXPECT_EQ(Text("SearchBox"), "");
}

TEST(MusicSelSearch, KeywordsMatchWholeCharactersOfGbkTitles)
{
    auto song = [](const char* title) {
        SSongRecord r = testsupport::MakeSongRecord("s.ogg", 1, 1, 120.0f, title);
        return r;
    };
    // "\x81\x61" is one double-byte character whose trail byte is the letter a.
    SSongRecord trail = song("\x81\x61"), after = song("\x81\x61" "abc"), plain = song("xABCx"),
                wide = song("\xC4\xE3\xBA\xC3"), split = song("\xC4\xE3\xBA\xC3" "z");
    std::vector<SSongRecord*> list = {&trail, &after, &plain, &wide, &split};
    struct SCase {
        const char* keyword;
        std::vector<SSongRecord*> found;
    } cases[] = {
        {"A", {&after, &plain}},               // never the trail byte
        {"abc", {&after, &plain}},
        {"\x61\x61", {}},                      // a trail byte and a letter do not make a match
        {"\xE3\xBA", {}},                      // across two characters
        {"\xBA\xC3", {&wide, &split}},         // the second character
        {"", {&trail, &after, &plain, &wide, &split}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CMusicSelDlg::SearchSongs(c.keyword, list), c.found) << c.keyword;
    // A keyword longer than 47 bytes is cut before a character that would not fit.
    std::string longKey(46, 'X');
    longKey += "\xC4\xE3" "Y";
    SSongRecord x46 = song(std::string(46, 'X').c_str());
    std::vector<SSongRecord*> one = {&x46};
    EXPECT_EQ(CMusicSelDlg::SearchSongs(longKey, one).size(), 1u);
}

TEST_F(MusicSelPages, FavouritesAreAskedForAndSortedIntoTheKeyStylesLists)
{
    // A song that is a normal and a six-key song.
    auto* both = new SSongRecord(testsupport::MakeSongRecord("s.ogg", 1003, 1, 120.0f, "Both"));
    m_songs.m_songs[CSongListMgr::MODE_SIXKEY].push_back(both);
    Add(L_SIXKEY, both);
    CMusicSelDlg* dlg = OpenSel();
    ASSERT_EQ(SentCount(3019), 1u);
    EXPECT_TRUE(Sent(3019)[0].empty());
    std::vector<uint8_t> body;
    I32(body, 3);
    for (int64_t id : {1003, 2005, 9999})
        I32(body, id + 0xFFFFFF);
    Answer(3020, body);
    EXPECT_EQ(dlg->GetFavourites(CMusicSelDlg::FAV_NORMAL).size(), 1u);
    EXPECT_EQ(dlg->GetFavourites(CMusicSelDlg::FAV_SIXKEY).size(), 1u);
    EXPECT_EQ(dlg->GetFavourites(CMusicSelDlg::FAV_MOVEUP).size(), 1u);
    Tab(2);
    EXPECT_EQ(RowText(0), " Song 1003");
    EXPECT_EQ(Text("music_curpage"), "1/1");
    // A count the body does not hold reads only the ids it holds.
    body.clear();
    I32(body, 1000);
    I32(body, 1001 + 0xFFFFFF);
    Answer(3020, body);
    EXPECT_EQ(dlg->GetFavourites(CMusicSelDlg::FAV_NORMAL).size(), 1u);
    EXPECT_EQ(RowText(0), " Song 1001");
    body.clear();
    I32(body, 0);
    Answer(3020, body);
    for (int list = 0; list < CMusicSelDlg::FAV_COUNT; ++list)
        EXPECT_TRUE(dlg->GetFavourites(list).empty()) << list;
    EXPECT_FALSE(RowEnabled(0));
    EXPECT_TRUE(dlg->IsNoSong() || !Enabled("ok"));
}

TEST_F(MusicSelPages, FavouriteChangesAskOnceForTheListOnSuccessOnly)
{
    OpenSel();
    Row(1);
    Ctl2D::CCtlBase* cell = Ctl("musicSel_2");
    cell->Raise(Ctl2D::kOnRightPress, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(cell)), 1);
    EXPECT_TRUE(Visible("Pop_Add"));
    EXPECT_FALSE(Visible("Pop_Del"));
    ClearSent();
    Click("Pop_AddButton");
    std::vector<uint8_t> add;
    I32(add, 1024 + 0xFFFFFF);
    ASSERT_EQ(Sent(3015).size(), 1u);
    EXPECT_EQ(Sent(3015)[0], add);
    EXPECT_EQ(FlagOf(3015), 1);
    std::vector<uint8_t> result;
    I32(result, 5);
    Answer(3016, result);
    EXPECT_EQ(SentCount(3019), 0u);
    result.clear();
    I32(result, 0);
    Answer(3016, result);
    EXPECT_EQ(SentCount(3019), 1u);
    // On the favourites tab two right clicks show the delete menu; delete sends the row's song.
    std::vector<uint8_t> body;
    I32(body, 2);
    I32(body, 1002 + 0xFFFFFF);
    I32(body, 1004 + 0xFFFFFF);
    Answer(3020, body);
    Tab(2);
    for (int i = 0; i < 2; ++i)
        cell->Raise(Ctl2D::kOnRightPress, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(cell)), 1);
    EXPECT_TRUE(Visible("Pop_Del"));
    ClearSent();
    Click("Pop_DelButton");
    std::vector<uint8_t> del;
    I32(del, 1002 + 0xFFFFFF); // row 1 of a list of two is its first entry
    ASSERT_EQ(Sent(3017).size(), 1u);
    EXPECT_EQ(Sent(3017)[0], del);
    Answer(3018, result);
    EXPECT_EQ(SentCount(3019), 1u);
}

} // namespace music_sel_pages_test
