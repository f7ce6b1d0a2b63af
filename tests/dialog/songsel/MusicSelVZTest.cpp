// The second play style's song selection: where it opens (the session's song, its random band),
// what its build changes on the shared layout, the tempo lists and rows, the record on show,
// tabs and bands clicked twice, paging, the nine modes both ways, the search, the messages it
// ignores, and its confirmation against bytes written by hand.
#include <algorithm>

#include "dialog/songsel/MusicSelUi.h"
#include "dialog/songsel/MusicSelVariantsFixture.h"

namespace music_sel_vz_test {

using namespace MusicSelVariantsTest;

// The empty subclass gives these tests a suite name of their own. Variants::SetUp runs before each
// of them, so every test starts with 15 songs per tempo band, no session song, no random band and
// mode 0.
class MusicSelVZ : public Variants {};

TEST(MusicSelVZTables, TempoBandsAndModeRows)
{
    // Both edges of the middle band belong to it: 110.0 and 140.0 give band 1, while 109.9 gives 0
    // and 140.5 gives 2.
    const struct {
        float bpm;
        uint8_t band;
    } tempos[] = {{60.0f, 0}, {109.9f, 0}, {110.0f, 1}, {140.0f, 1}, {140.5f, 2}, {300.0f, 2}};
    for (const auto& t : tempos)
        EXPECT_EQ(CMusicSelDlg_VZ::TempoBand(t.bpm), t.band) << t.bpm;
    // Modes 3 and 4 share row 3, so from mode 5 on the row is the mode less one: 5 gives 4 and 9
    // gives 8. Anything from 10 up has no row and gives -1.
    const struct {
        uint8_t mode;
        int row;
    } rows[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, -1}, {255, -1}};
    for (const auto& r : rows)
        EXPECT_EQ(CMusicSelDlg_VZ::ModeRow(r.mode), r.row) << int(r.mode);
    // kModes is indexed by row, not by mode byte: index 8 is the text of mode 9, and index 4 that
    // of mode 5.
    EXPECT_STREQ(CMusicSelDlg_VZ::kModes[3].text, "同步模式8K");
    EXPECT_STREQ(CMusicSelDlg_VZ::kModes[4].text, "Crazy11模式4K");
    EXPECT_STREQ(CMusicSelDlg_VZ::kModes[8].text, "家族徽章战");
}

TEST_F(MusicSelVZ, OpensOnTheSessionsSongInItsTempoBandOrOnTheRandomTab)
{
    // Lists are shown in reverse of the order the songs were added, twelve to a page. Entry 0 of
    // 15 therefore lands at position 14, which is page start 12 and row 2; entry 2 lands at
    // position 12, row 0 of the same page. In the last case random band 3 wins over the valid song
    // 5206, and the band falls back to 0.
    const struct {
        int32_t song;
        uint8_t randomBand;
        uint8_t band;
        int32_t tab, row, pageStart;
    } cases[] = {
        {VZId(1, 0), 255, 1, 0, 2, 12}, // the first of 15: shown last, second page
        {VZId(2, 14), 255, 2, 0, 0, 0}, // the last: first row
        {VZId(0, 2), 255, 0, 0, 0, 12},
        {99999, 255, 0, 0, 0, 0}, // not found
        {VZId(2, 5), 3, 0, CMusicSelDlg::kRandomTab, 0, 0},
    };
    for (const auto& c : cases) {
        // The session is written before the dialog opens because the opening tab, band and row
        // come from it. Each case closes its dialog again so that the next one opens afresh.
        m_room.vzSongId = c.song;
        m_room.vzTempoBand = c.randomBand;
        CMusicSelDlg_VZ* dlg = OpenVZ();
        EXPECT_EQ(dlg->GetDifficulty(), c.band) << c.song;
        EXPECT_EQ(dlg->GetTab(), c.tab) << c.song;
        EXPECT_EQ(dlg->GetRow(), c.row) << c.song;
        EXPECT_EQ(dlg->GetPageStart(), c.pageStart) << c.song;
        // The unknown song 99999 is left out here: the dialog falls back to the start of band 0,
        // so its current song cannot equal the one asked for.
        if (c.tab == 0 && c.song != 99999)
            EXPECT_EQ(dlg->GetCurrentSong(), c.song);
        if (c.tab == CMusicSelDlg::kRandomTab)
            EXPECT_EQ(dlg->GetRandomBand(), 3);
        Close();
    }
}

TEST_F(MusicSelVZ, TheBuildShowsThePlayStylesPanelsModesAndTabs)
{
    // Song 5115 is the last entry of the middle band, so it opens on row 0 of the first page. Its
    // tempo is 115 + 14 = 129 and its length 120 + 14 = 134 seconds, shown below as 02′14″.
    m_room.vzSongId = VZId(1, 14);
    m_room.vzMode = 9;
    OpenVZ();
    EXPECT_TRUE(Visible("winVZ"));
    EXPECT_TRUE(Visible("WinMusicSelVZ"));
    for (const char* hidden : {"WinMusicSelWyx", "winPLI", "winnormal", "winmoveup", "lblNotes"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    EXPECT_TRUE(Visible("lblMusicTime"));
    EXPECT_TRUE(Checked("VZnormal"));
    EXPECT_FALSE(Checked("VZeasy"));
    EXPECT_FALSE(Enabled("musictype_2"));
    for (int t : {3, 4, 5})
        EXPECT_TRUE(Enabled(Name("musictype_%d", t).c_str())) << t;
    EXPECT_FALSE(Enabled("musictype_6"));
    EXPECT_FALSE(Visible("musictype_6"));
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("TeamModeList"));
    ASSERT_NE(list, nullptr);
    // Nine modes fill the list's children 0 to 8; the layout's tenth child has to be hidden, or a
    // row without a mode could be picked.
    EXPECT_TRUE(list->GetChild(8)->IsVisible());
    EXPECT_FALSE(list->GetChild(9)->IsVisible());
    EXPECT_EQ(list->GetChild(8)->GetText(), "家族徽章战");
    // Raised 158.4 px from where the layout put it (290 in the window).
    EXPECT_NEAR(list->m_y, 290.0f - 158.4f, 0.01f);
    // Mode 9 shows the frame of its row, 8.
    const std::vector<STexRect> frames = PictureFrames("RoomDlg\\label_vz.an");
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(ModeFrameHandle(), frames[8].handle);
    // The rows: title, tempo as a whole number, length.
    EXPECT_EQ(RowText(0), " Beat 5115");
    EXPECT_EQ(Text("musiclev_1"), "129");
    EXPECT_EQ(Text("musictime_1"), "02′14″");
    EXPECT_EQ(Text("music_curpage"), "1/2");
}

TEST_F(MusicSelVZ, TheShownRecordGivesArtistTempoLengthPreviewAndPictures)
{
    OpenVZ();
    // The session has no song here, so the dialog opened on band 0 at row 0 and this click must
    // move every shown field to another record.
    Row(1); // band 0, list position 13: song 5014, 133 s at 108 BPM
    EXPECT_EQ(Text("music_producer"), "Artist 5014");
    EXPECT_EQ(Text("music_time"), "108");
    EXPECT_EQ(Text("music_note"), "02 分13 秒");
    CMusicSelDlg_VZ* dlg = static_cast<CMusicSelDlg_VZ*>(Dlg());
    EXPECT_EQ(dlg->GetCurrentSong(), 5014);
    // The record holds only the bare name vz5014; the folder and the extension are added by the
    // dialog.
    EXPECT_EQ(dlg->GetPreviewPath(), "VZMusic\\Expr\\vz5014.ogg");
}

TEST_F(MusicSelVZ, ACheckedTabOrBandClickedAgainChangesNothing)
{
    CMusicSelDlg_VZ* dlg = OpenVZ();
    // A mark of our own on row 0 tells whether the page was filled again.
    auto mark = [&]() { musicsel::Text(Ctl("musicSel_1"), "untouched"); };
    mark();
    // Band 0 is already checked, since no session song was set. The second click must neither
    // uncheck the button nor refill the rows, and a refill would overwrite the mark.
    Click("VZeasy");
    EXPECT_TRUE(Checked("VZeasy"));
    EXPECT_EQ(RowText(0), "untouched");
    Click("musictype_0");
    EXPECT_TRUE(Checked("musictype_0"));
    EXPECT_EQ(RowText(0), "untouched");
    // Another band refills from its start, row 0.
    Row(3);
    // Row 3 was picked just before, so GetRow returning 0 afterwards proves that a band change
    // drops the old selection instead of carrying it over.
    Click("VZhard");
    EXPECT_TRUE(Checked("VZhard"));
    EXPECT_FALSE(Checked("VZeasy"));
    EXPECT_EQ(dlg->GetDifficulty(), 2);
    EXPECT_EQ(dlg->GetRow(), 0);
    EXPECT_EQ(RowText(0), " Beat 5215");
    EXPECT_EQ(dlg->GetCurrentSong(), 5215);
    // Tab 4 (hot: mark 1) of band 2.
    Tab(4);
    EXPECT_EQ(dlg->GetTab(), 4);
    // Tab 4 reads mark 1 of the current band. In the fixture entry i carries mark i % 3 unless i %
    // 4 is 3, so entries 1, 4, 10 and 13 make a list of four.
    EXPECT_EQ(dlg->GetListSize(), int32_t(m_songs.m_matchTempoFlag[2][1].size()));
}

TEST_F(MusicSelVZ, PagesWrapBothWaysAndTellTheirPlace)
{
    CMusicSelDlg_VZ* dlg = OpenVZ();
    EXPECT_EQ(Text("music_curpage"), "1/2");
    Click("btright");
    EXPECT_EQ(dlg->GetPageStart(), 12);
    EXPECT_EQ(Text("music_curpage"), "2/2");
    // Position 12 in the reversed list is entry 2, hence song 5003.
    EXPECT_EQ(RowText(0), " Beat 5003");
    // The second page is the last of the two, so stepping right wraps to the first; stepping left
    // from there wraps back to the last.
    Click("btright");
    EXPECT_EQ(dlg->GetPageStart(), 0);
    Click("btleft");
    EXPECT_EQ(dlg->GetPageStart(), 12);
    // An empty list: 0/0 and no OK.
    m_songs.m_matchTempoFlag[0][2].clear();
    Tab(5);
    EXPECT_EQ(Text("music_curpage"), "0/0");
    EXPECT_FALSE(Enabled("ok"));
}

TEST_F(MusicSelVZ, TheRandomTabOffersOnlyTempoListsThatHoldSongs)
{
    // Emptying list 3 takes out the songs from 140 up to but not including 160 BPM. Its row must
    // stay in place, blank and disabled, because the row number is also the band number: moving
    // the later rows up would make row 5 stand for another band.
    m_songs.m_matchBands[3].clear();
    CMusicSelDlg_VZ* dlg = OpenVZ();
    Tab(1);
    const char* texts[6] = {" 随机BPM<100", " 随机BPM100-120", " 随机BPM120-140", "", " 随机BPM>=160", " 随机BPM全部"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(RowText(r), texts[r]) << r;
        EXPECT_EQ(RowEnabled(r), r != 3) << r;
    }
    EXPECT_EQ(Text("music_curpage"), "1/1");
    Row(5);
    EXPECT_EQ(dlg->GetRandomBand(), 5);
}

TEST_F(MusicSelVZ, ModesPickedAndSteppedAreSentAsTheirBytes)
{
    // The byte sent is not the row: row 3 covers modes 3 and 4 and goes out as 4, and later rows
    // go out as row plus one, so row 8 sends 9.
    const struct {
        int row;
        uint8_t sent;
    } picks[] = {{0, 0}, {3, 4}, {4, 5}, {8, 9}};
    for (const auto& p : picks) {
        OpenVZ();
        Choose("TeamModeList", p.row);
        // Clearing after the choice leaves only what the OK click itself sends.
        ClearSent();
        Click("ok");
        ASSERT_EQ(Sent(4006).size(), 1u) << p.row;
        const std::vector<uint8_t> mode = {1, p.sent, 0, 0};
        EXPECT_EQ(Sent(4006)[0], mode) << p.row;
        Close();
    }
    // The previous button steps down: 0 wraps to 9, 5 lands on 3 (4 is never held).
    const struct {
        uint8_t from, to;
    } steps[] = {{0, 9}, {5, 3}, {3, 2}, {9, 8}};
    for (const auto& s : steps) {
        // The mode is taken from the session when the dialog opens, so it is set first.
        m_room.vzMode = s.from;
        CMusicSelDlg_VZ* dlg = OpenVZ();
        Click("teammodepre");
        EXPECT_EQ(dlg->GetVZMode(), s.to) << int(s.from);
        Close();
    }
    // A session mode of 10 or more is not taken.
    m_room.vzMode = 12;
    EXPECT_EQ(OpenVZ()->GetVZMode(), 0);
}

TEST_F(MusicSelVZ, OkOnTab4SendsOneSongRequestAsWrittenByHand)
{
    // This scene must come back as the first four bytes of the 4002 body, low byte first, followed
    // by a zero byte.
    m_room.sceneId = 5;
    OpenVZ();
    Tab(4);
    Row(0);
    CMusicSelDlg_VZ* dlg = static_cast<CMusicSelDlg_VZ*>(Dlg());
    const int32_t song = dlg->GetCurrentSong();
    // Without this check a tab with no current song would let the byte comparison below pass on an
    // id of -1.
    ASSERT_NE(song, -1);
    Choose("LookerList", 4);
    ClearSent();
    Click("ok");
    // The order is part of what is checked: scene, mode and lookers go out before the song request
    // 4000.
    const std::vector<uint16_t> order = {4002, 4006, 3027, 4000};
    EXPECT_EQ(SentIds(), order);
    std::vector<uint8_t> scene, lookers, request;
    I32(scene, 5);
    U8(scene, 0);
    I32(lookers, 4);
    U8(request, 1);
    I32(request, song);
    U8(request, 0);
    // The last byte is the random tempo band; 255 stands for a song picked by hand, where the
    // random tab sends the band's number.
    U8(request, 255);
    EXPECT_EQ(Sent(4002)[0], scene);
    EXPECT_EQ(Sent(3027)[0], lookers);
    EXPECT_EQ(Sent(4000)[0], request);
    EXPECT_EQ(FlagOf(3027), 0);
    EXPECT_EQ(FlagOf(4000), 1);
    Frames(500);
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(MusicSelVZ, OkOnTheRandomTabLetsTheSessionDrawFromTheBand)
{
    // Random band 2 holds tempos from 120 up to but not including 140, which in the fixture are
    // songs 5106 to 5115.
    m_room.vzTempoBand = 2;
    OpenVZ();
    ClearSent();
    Click("ok");
    ASSERT_EQ(Sent(4000).size(), 1u);
    const std::vector<uint8_t> request = Sent(4000)[0];
    ASSERT_EQ(request.size(), 7u);
    EXPECT_EQ(request[0], 1);
    EXPECT_EQ(request[6], 2);
    int32_t id = 0;
    // The id starts at byte 1, which is not aligned for a 32-bit read, so it is copied out.
    std::memcpy(&id, request.data() + 1, 4);
    const auto& band = m_songs.m_matchBands[2];
    // The draw may give any song of the band, so the test checks membership and not one id.
    EXPECT_TRUE(std::any_of(band.begin(), band.end(), [&](const SMatchSongRecord* r) { return r->Id() == id; }));
    // The session keeps the band after the draw; the drawn song does not replace it.
    EXPECT_EQ(m_room.vzTempoBand, 2);
}

TEST_F(MusicSelVZ, TheDanceMatIsRefusedAndTheHuntKeepsItsScene)
{
    m_room.keyboardPlay = 0;
    CMusicSelDlg_VZ* dlg = OpenVZ();
    ClearSent();
    Click("ok");
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(NoticeText(), "该模式不支持跳舞毯");
    EXPECT_FALSE(dlg->IsClosed());
    Close();
    m_ui->CloseNoticeNow();
    // The keyboard is restored first, or the second half would be refused for the same reason as
    // the first.
    m_room.keyboardPlay = 1;
    m_room.specialMode = 2;
    m_room.sceneId = 3;
    OpenVZ();
    ClearSent();
    Click("ok");
    EXPECT_TRUE(Sent(4002).empty());
    EXPECT_TRUE(Sent(3025).empty());
    // Scene 3 was set, so the hunt puts its own scene 38 into the session without sending a scene
    // message. The mode message 4006 still goes out.
    EXPECT_EQ(m_room.sceneId, 38);
    EXPECT_EQ(Sent(4006).size(), 1u);
}

TEST_F(MusicSelVZ, TheSearchFoldsAsciiLettersAndAModeCallLeavesIt)
{
    CMusicSelDlg_VZ* dlg = OpenVZ();
    // The fixture adds " Alpha" to entry 3 of every band, so a lower case search must find 5004,
    // 5104 and 5204. The search crosses the bands, which is why VZeasy is no longer checked, and
    // the results too are shown last first.
    Type("alpha");
    EXPECT_EQ(dlg->GetTab(), CMusicSelDlg::kSearchTab);
    ASSERT_EQ(dlg->GetVZResults().size(), 3u);
    EXPECT_FALSE(Checked("VZeasy"));
    EXPECT_EQ(RowText(0), " Beat 5204 Alpha");
    EXPECT_EQ(Text("music_curpage"), "1/1");
    // Calling for the modes leaves the search and returns to the band and tab that were open
    // before it.
    Click("btnTeamMode");
    EXPECT_EQ(dlg->GetTab(), 0);
    EXPECT_TRUE(Checked("VZeasy"));
    EXPECT_EQ(RowText(0), " Beat 5015");
}

TEST_F(MusicSelVZ, FavouriteMessagesAreIgnoredAndTheListOnlyRefills)
{
    CMusicSelDlg_VZ* dlg = OpenVZ();
    musicsel::Text(Ctl("musicSel_1"), "untouched");
    ClearSent();
    std::vector<uint8_t> granted;
    I32(granted, 0);
    Answer(3016, granted);
    Answer(3018, granted);
    // The answers must cause no follow-up request, and the mark on row 0 shows that they do not
    // refill the page either.
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(RowText(0), "untouched");
    std::vector<uint8_t> list;
    I32(list, 1);
    I32(list, 5001 + 0xFFFFFF);
    Answer(3020, list);
    // The mark is gone, so message 3020 did refill the rows, yet the loop below shows that its one
    // entry was not stored in any favourites list.
    EXPECT_EQ(RowText(0), " Beat 5015");
    for (int l = 0; l < CMusicSelDlg::FAV_COUNT; ++l)
        EXPECT_TRUE(dlg->GetFavourites(l).empty());
    RightClickRow(0);
    EXPECT_FALSE(Visible("Pop_Add"));
}

} // namespace music_sel_vz_test
