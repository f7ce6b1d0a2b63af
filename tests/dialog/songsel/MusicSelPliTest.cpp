// The plimo song selection: its build on the shared layout, the plimo lists and buttons, the
// one mode (and the tab it leaves), the favourites menu and list, the search, and its
// confirmation against bytes written by hand, by hand and on the random tab; and the room's
// choice of dialog by play style with both refusals.
#include "dialog/songsel/MusicSelMaker.h"
#include "dialog/songsel/MusicSelVariantsFixture.h"

namespace music_sel_pli_test {

using namespace MusicSelVariantsTest;

// Adds nothing to Variants; the empty subclass gives these tests their own suite name, while the
// session m_room, the songs and the helpers such as OpenPli and Click come from the base.
class MusicSelPli : public Variants {};

// Uses plain TEST since the choice and the factory are called directly, without the fixture's
// session or an open window.
TEST(MusicSelMaker, ThePlayStylePicksTheDialogAndTheDanceMatIsRefusedTwice)
{
    // Keyboard 0 is the dance mat. It is refused for style 2 and for special 4 under style 0, each
    // with its own text; style 1 gives VZ with either device, and specials 0 to 2 stay NORMAL on
    // the mat.
    const struct {
        uint8_t style, special, keyboard;
        EMusicSelKind kind;
        const char* refusal;
    } cases[] = {
        {1, 0, 1, EMusicSelKind::VZ, nullptr},
        {1, 0, 0, EMusicSelKind::VZ, nullptr},
        {2, 0, 1, EMusicSelKind::PLIMO, nullptr},
        {2, 0, 0, EMusicSelKind::REFUSED, "跳舞毯无法选择Ozmir模式歌曲"},
        {0, 4, 1, EMusicSelKind::NORMAL, nullptr},
        {0, 4, 0, EMusicSelKind::REFUSED, "跳舞毯无法选择炫彩歌曲"},
        {0, 0, 0, EMusicSelKind::NORMAL, nullptr},
        {0, 1, 0, EMusicSelKind::NORMAL, nullptr},
        {0, 2, 0, EMusicSelKind::NORMAL, nullptr},
    };
    for (const auto& c : cases) {
        const SMusicSelChoice choice = ChooseMusicSelDlg(c.style, c.special, c.keyboard);
        EXPECT_EQ(choice.kind, c.kind) << int(c.style) << int(c.special) << int(c.keyboard);
        if (c.refusal)
            EXPECT_STREQ(choice.refusal, c.refusal);
        else
            EXPECT_EQ(choice.refusal, nullptr);
        // The factory gives null for REFUSED, so a caller has to look at the kind or the pointer
        // before opening the dialog. The caller owns the result, here through unique_ptr.
        std::unique_ptr<CMusicSelDlg> dlg(MakeMusicSelDlg(c.kind));
        EXPECT_EQ(dlg == nullptr, c.kind == EMusicSelKind::REFUSED);
    }
    // A non-null pointer does not tell which class was built, so the casts check the dynamic type
    // behind the shared base pointer.
    std::unique_ptr<CMusicSelDlg> vz(MakeMusicSelDlg(EMusicSelKind::VZ));
    EXPECT_NE(dynamic_cast<CMusicSelDlg_VZ*>(vz.get()), nullptr);
    std::unique_ptr<CMusicSelDlg> pli(MakeMusicSelDlg(EMusicSelKind::PLIMO));
    EXPECT_NE(dynamic_cast<CMusicSelDlg_Pli*>(pli.get()), nullptr);
}

TEST_F(MusicSelPli, TheBuildShowsThePlimoPanelsOneModeAndThreeTabs)
{
    m_room.plimoSongId = PliId(1); // position 1 of 14: back 12, second page, row 0
    m_room.difficulty = 1;
    CMusicSelDlg_Pli* dlg = OpenPli();
    EXPECT_TRUE(Visible("winPLI"));
    EXPECT_TRUE(Visible("WinMusicSelPLI"));
    for (const char* hidden : {"winVZ", "WinMusicSelWyx", "WinMusicSelVZ", "winnormal", "winmoveup", "teammodepre",
                               "dancemodepre", "lookernumpre", "lookernumnext"})
        EXPECT_FALSE(Visible(hidden)) << hidden;
    EXPECT_TRUE(Checked("PLInormal"));
    // Tabs 2 to 6 are disabled in this dialog, which leaves the song list (0), the random tab (1)
    // and the search tab.
    for (int t = 2; t <= 6; ++t)
        EXPECT_FALSE(Enabled(Name("musictype_%d", t).c_str())) << t;
    EXPECT_TRUE(Enabled("musictype_0"));
    EXPECT_TRUE(Enabled("musictype_1"));
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("TeamModeList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetChild(0)->GetText(), "Ozmir模式");
    EXPECT_FALSE(list->GetChild(1)->IsVisible());
    EXPECT_NEAR(list->m_y, 290.0f + 41.0f, 0.01f);
    // The picture file holds a single frame, so an equal handle shows that the mode label was
    // taken from the plimo picture. The size is asserted first because frames[0] is read next.
    const std::vector<STexRect> frames = PictureFrames("RoomDlg\\label_pli.an");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(ModeFrameHandle(), frames[0].handle);
    // Songs are listed from the last to the first, twelve to a page. Song index 1 of 14 has 13 - 1
    // = 12 songs before it, so its page starts at 12 and it stands in row 0.
    EXPECT_EQ(dlg->GetPageStart(), 12);
    EXPECT_EQ(dlg->GetRow(), 0);
    EXPECT_EQ(dlg->GetCurrentSong(), PliId(1));
    EXPECT_EQ(RowText(0), " Pli 7002");
    EXPECT_EQ(dlg->GetPreviewPath(), "music\\exper\\plimo\\pli7002.ogg");
}

TEST_F(MusicSelPli, ThePlimoButtonsWriteTheSessionsDifficulty)
{
    CMusicSelDlg_Pli* dlg = OpenPli();
    // Each click picks a button other than the one before, so every step has to move the check
    // mark. The inner loop makes sure that the other two buttons are released.
    for (int d : {2, 0, 1}) {
        const char* names[3] = {"PLIeasy", "PLInormal", "PLIhard"};
        Click(names[d]);
        EXPECT_EQ(dlg->GetDifficulty(), d);
        EXPECT_EQ(m_room.difficulty, d);
        for (int o = 0; o < 3; ++o)
            EXPECT_EQ(Checked(names[o]), o == d) << d << o;
    }
    // The frame's rules work on the plimo buttons: a room kind without hard disables it.
    m_songs.m_switches[2] = false;
    // Clearing a switch does not touch the buttons by itself; the difficulty rules run with the
    // frames, so some must pass before the button is looked at.
    Frames(20);
    EXPECT_FALSE(Enabled("PLIhard"));
    EXPECT_TRUE(Visible("PLInormal"));
}

TEST_F(MusicSelPli, TheModeCallGoesBackToTabZeroThroughTheTabOperation)
{
    // A stored level band other than 0 makes the dialog open on the random tab, which is the
    // starting point this test needs.
    m_room.levelBand = 2;
    CMusicSelDlg_Pli* dlg = OpenPli();
    EXPECT_EQ(dlg->GetTab(), CMusicSelDlg::kRandomTab);
    Click("btnTeamMode");
    EXPECT_EQ(dlg->GetTab(), 0);
    EXPECT_TRUE(Checked("musictype_0"));
    EXPECT_FALSE(Checked("musictype_1"));
    // The plimo list has one usable row. Choosing it closes the list and enables the song rows
    // again, with the last song, index 13, on top.
    Choose("TeamModeList", 0);
    EXPECT_EQ(dlg->GetPlimoMode(), 0);
    EXPECT_FALSE(Visible("TeamModeList"));
    EXPECT_TRUE(RowEnabled(0));
    EXPECT_EQ(RowText(0), " Pli 7014");
    // Confirming now asks for the shown song, not a random one.
    ClearSent();
    // The length tells the two song requests apart: a picked song takes 1 + 4 + 1 + 4 = 10 bytes,
    // a random one 1 + 4 + 1 + 1 = 7.
    Click("ok");
    ASSERT_EQ(Sent(4000).size(), 1u);
    EXPECT_EQ(Sent(4000)[0].size(), 10u);
}

TEST_F(MusicSelPli, TheMenuIsAlwaysAddAndTheListFillsOnlyThePlimoFavourites)
{
    CMusicSelDlg_Pli* dlg = OpenPli();
    // Row 2 of the first page is song index 13 - 2 = 11, the id expected in the request below.
    RightClickRow(2);
    EXPECT_TRUE(Visible("Pop_Add"));
    ClearSent();
    Click("Pop_AddButton");
    ASSERT_EQ(Sent(3015).size(), 1u);
    std::vector<uint8_t> add;
    // Song ids travel with 0xFFFFFF added, in requests as well as in the server's lists.
    I32(add, PliId(11) + 0xFFFFFF);
    EXPECT_EQ(Sent(3015)[0], add);
    std::vector<uint8_t> list;
    // The answer is a count followed by the ids. The middle one belongs to a normal song, so of
    // the three entries two may reach the plimo favourites.
    I32(list, 3);
    for (int32_t id : {PliId(4), SongId(0, 0), PliId(9)})
        I32(list, id + 0xFFFFFF);
    Answer(3020, list);
    ASSERT_EQ(dlg->GetFavourites(CMusicSelDlg::FAV_PLIMO).size(), 2u);
    // The foreign id must not end up in another list either; it is dropped, not sorted elsewhere.
    for (int l = 0; l < CMusicSelDlg::FAV_COUNT; ++l)
        if (l != CMusicSelDlg::FAV_PLIMO)
            EXPECT_TRUE(dlg->GetFavourites(l).empty()) << l;
}

TEST_F(MusicSelPli, TheSearchRunsOverThePlimoSongs)
{
    CMusicSelDlg_Pli* dlg = OpenPli();
    // The lower-case text finds "Ozmir Dream", so the match ignores case. Finding something also
    // moves the dialog to the search tab and selects the hit.
    Type("ozmir");
    ASSERT_EQ(dlg->GetResults().size(), 1u);
    EXPECT_EQ(dlg->GetTab(), CMusicSelDlg::kSearchTab);
    EXPECT_EQ(RowText(0), " Ozmir Dream");
    EXPECT_EQ(dlg->GetCurrentSong(), PliId(5));
}

TEST_F(MusicSelPli, OkSendsThePlimoModeAndSongAsWrittenByHand)
{
    m_room.sceneId = 3;
    OpenPli();
    Row(0); // song 7014
    ClearSent();
    Click("ok");
    // The order is part of the check: formation, scene, mode, song, onlookers.
    const std::vector<uint16_t> order = {3025, 4002, 4006, 4000, 3027};
    EXPECT_EQ(SentIds(), order);
    std::vector<uint8_t> mode, song;
    for (int b : {2, 0, 6, 0})
        U8(mode, b);
    // The song request is u8 kind, i32 id, u8 difficulty and i32 255, where the kind 2 stands for
    // a plimo song.
    U8(song, 2);
    I32(song, PliId(13) + 0xFFFFFF);
    U8(song, 0);
    I32(song, 255);
    EXPECT_EQ(Sent(4006)[0], mode);
    EXPECT_EQ(Sent(4000)[0], song);
}

TEST_F(MusicSelPli, PlimoBand3OpensOnTheRandomTabAndGoesToThePick)
{
    // The band has to be in the session before OpenPli, since the dialog takes its tab and band
    // from there when it is built.
    m_room.levelBand = 3;
    CMusicSelDlg_Pli* dlg = OpenPli();
    EXPECT_EQ(dlg->GetTab(), CMusicSelDlg::kRandomTab);
    EXPECT_EQ(dlg->GetRandomBand(), 3);
    ClearSent();
    Click("ok");
    EXPECT_EQ(m_room.levelBand, 3);
    ASSERT_EQ(Sent(4000).size(), 1u);
    const std::vector<uint8_t> request = Sent(4000)[0];
    ASSERT_EQ(request.size(), 7u);
    EXPECT_EQ(request[0], 2); // a plimo song
    EXPECT_EQ(request[6], 3);
    // The id starts at offset 1, so it is copied out instead of being read through a cast pointer.
    // The song is drawn at random, so after the offset is removed the test can ask just for the
    // range from the first to the last plimo song.
    int32_t id = 0;
    std::memcpy(&id, request.data() + 1, 4);
    id -= 0xFFFFFF;
    EXPECT_GE(id, PliId(0));
    EXPECT_LE(id, PliId(kPlimo - 1));
}

} // namespace music_sel_pli_test
