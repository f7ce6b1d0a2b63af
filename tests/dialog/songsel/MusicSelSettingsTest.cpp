// The song selection's settings: the thirteen play modes both ways, the difficulty rules of the
// room kind, the random bands, formation, onlookers, scenes, the confirmation against bytes
// written by hand, its dance-mat refusal, and the preview on a real mixer.
#include <filesystem>

#include "dialog/songsel/MusicSelFixture.h"
#include "dialog/songsel/MusicSelTables.h"
#include "platform/audio/Mixer.h"
#include "sound/MusicHandle.h"
#include "support/files/AudioFixtures.h"

namespace music_sel_settings_test {

using namespace MusicSelTest;

// Names two steps the tests below repeat; the session, the songs and the dialog helpers come from
// MusicSel.
class MusicSelSettings : public MusicSel {
protected:
    // Takes the row of the list, not the play mode index. The index is one less than the row, as
    // row 9 is index 8, except for row 0, whose index is 255.
    void PickPlayMode(int row) { Choose("TeamModeList", row); }
    // Lets 10 ms pass, enough for the rules that are applied per frame to show on the controls.
    void Frame() { Frames(10); }
};

TEST(MusicSelTables, ThirteenPlayModesMapBothWays)
{
    // Each row ties a list row and its index to the three session values that make up the mode:
    // game mode, key style and show time. Several rows share game mode 0 and differ in key style
    // or show time, so no single value identifies a mode.
    const struct {
        int row;
        uint8_t index, gameMode, keyStyle, showTime;
        const char* text;
    } rows[] = {
        {0, 255, 11, 0, 0, "自由模式"}, {1, 0, 0, 0, 0, "普通模式"},      {2, 1, 1, 0, 0, "男女PK模式"},
        {3, 2, 2, 0, 0, "搭档模式"},    {4, 3, 0, 2, 0, "反键模式"},      {5, 4, 0, 0, 1, "ShowTime"},
        {6, 5, 5, 0, 0, "激战模式"},    {7, 6, 6, 0, 0, "宠舞模式"},      {8, 7, 0, 3, 0, "星舞模式"},
        {9, 8, 0, 4, 0, "激鼓模式普通版"}, {10, 9, 0, 5, 0, "六键模式"},  {11, 10, 7, 0, 0, "家族徽章战"},
        {12, 11, 8, 0, 0, "宝石对战模式"},
    };
    for (const auto& r : rows) {
        const musicsel::SPlayModeRow& row = musicsel::kPlayModes[r.row];
        EXPECT_EQ(row.index, r.index) << r.row;
        EXPECT_STREQ(row.text, r.text);
        const musicsel::SPlayModeRow mode = musicsel::PlayModeOf(r.index);
        EXPECT_EQ(mode.gameMode, r.gameMode) << r.row;
        EXPECT_EQ(mode.keyStyle, r.keyStyle) << r.row;
        EXPECT_EQ(mode.showTime, r.showTime) << r.row;
        // The last argument is what comes back when nothing matches. 99 is no index of the table,
        // so a failed lookup cannot pass for a hit.
        EXPECT_EQ(musicsel::PlayModeIndexOf(r.gameMode, r.keyStyle, r.showTime, 99), r.index) << r.row;
    }
    // Unknown combinations keep the stored index; unknown indexes mean the normal mode.
    EXPECT_EQ(musicsel::PlayModeIndexOf(3, 0, 0, 99), 99);
    // Key style 1 with game mode 0 is not in the table, so the stored 42 is returned.
    EXPECT_EQ(musicsel::PlayModeIndexOf(0, 1, 0, 42), 42);
    EXPECT_EQ(musicsel::PlayModeOf(200).gameMode, 0);
    // The build's second step: key styles, show time and the game modes 7 and 8 win.
    EXPECT_EQ(musicsel::AdjustPlayModeIndex(1, 1, 4, 0), 8);
    // The arguments are stored index, game mode, key style and show time. Above, key style 4 gives
    // index 8 although game mode 1 alone would mean 1; in the last call game mode 8 gives 11
    // although key style 3 alone would mean 7.
    EXPECT_EQ(musicsel::AdjustPlayModeIndex(0, 0, 0, 1), 4);
    EXPECT_EQ(musicsel::AdjustPlayModeIndex(0, 7, 0, 0), 10);
    EXPECT_EQ(musicsel::AdjustPlayModeIndex(0, 8, 3, 0), 11);
}

TEST_F(MusicSelSettings, APickedPlayModeSetsTheModeItsPictureAndItsLists)
{
    CMusicSelDlg* dlg = OpenSel();
    const std::vector<STexRect> frames = PictureFrames("RoomDlg\\label_wyx.an");
    // One picture per list row. The count is asserted because frames[9] is read further down.
    ASSERT_EQ(frames.size(), 13u);
    // The layout's thirteen rows with their texts; picking row 9 gives the drum mode.
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("TeamModeList"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetChild(9)->GetText(), "激鼓模式普通版");
    Click("btnTeamMode");
    EXPECT_TRUE(Visible("TeamModeList"));
    // The open list lies over the song rows, so they are disabled until it closes; otherwise a
    // click meant for the list could also reach a song.
    EXPECT_FALSE(RowEnabled(0)); // the rows under the open list
    PickPlayMode(9);
    EXPECT_FALSE(Visible("TeamModeList"));
    // Row 9 carries index 8, which stands for key style 4. The song list changes along with it, so
    // row 0 now shows a song from the drum list.
    EXPECT_EQ(dlg->GetPlayModeIndex(), 8);
    EXPECT_EQ(dlg->GetKeyStyle(), 4);
    EXPECT_EQ(RowText(0), " Song 3025");
    EXPECT_TRUE(RowEnabled(0));
    std::vector<STexRect> shown;
    dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("lblTeamMode"))->GetFrames(shown);
    ASSERT_EQ(shown.size(), 1u);
    // The picture is chosen by list row, 9, and not by the play mode index, 8.
    EXPECT_EQ(shown[0].handle, frames[9].handle);
    // The drum hides normal and hard each frame.
    Frame();
    EXPECT_FALSE(Visible("normal"));
    EXPECT_FALSE(Visible("hard"));
    EXPECT_FALSE(Enabled("hard"));
    // 星舞模式: the move-up list and its own difficulty buttons.
    PickPlayMode(8);
    EXPECT_EQ(dlg->GetKeyStyle(), 3);
    EXPECT_TRUE(Visible("winmoveup"));
    EXPECT_FALSE(Visible("winnormal"));
    EXPECT_EQ(RowText(0), " Song 2025");
}

TEST_F(MusicSelSettings, TheRoomKindLimitsTheDifficultiesEveryFrameAndTheRandomBands)
{
    // Kind 1 allows only difficulty 0 (its flags are 4..6).
    m_room.lineKind = 1;
    // Flags 5 and 6 are normal and hard of kind 1; flag 4, easy, stays set.
    m_songs.m_switches[5] = m_songs.m_switches[6] = false;
    // Stored before opening: building the dialog lowers the forbidden 2 to 0 and writes it back to
    // the session, which the first check reads.
    m_room.difficulty = 2;
    CMusicSelDlg* dlg = OpenSel();
    EXPECT_EQ(m_room.difficulty, 0); // the session's byte the kind does not allow
    Frame();
    EXPECT_TRUE(Enabled("easy"));
    EXPECT_FALSE(Enabled("normal"));
    EXPECT_FALSE(Enabled("hard"));
    Tab(1);
    // With easy alone allowed, the random tab offers the 1-5 band and nothing else. The remaining
    // rows must be blank and disabled, so that an empty row cannot be chosen.
    EXPECT_EQ(RowText(0), " 随机难度 1-5");
    Frame();
    for (int row = 1; row < 12; ++row) {
        EXPECT_EQ(RowText(row), "") << row;
        EXPECT_FALSE(RowEnabled(row)) << row;
    }
    EXPECT_EQ(Text("music_curpage"), "1/1");
    EXPECT_EQ(Text("music_producer"), "随机");
    (void)dlg;
}

TEST_F(MusicSelSettings, MatchKindsPastTheTableAllowEveryDifficulty)
{
    // With every switch off, a kind that is looked up in the table would allow nothing. Kind 5
    // still gets normal, hard and the band from 13 up, so its result does not depend on the
    // switches.
    m_room.lineKind = 5;
    for (bool& allowed : m_songs.m_switches)
        allowed = false;
    OpenSel();
    Frame();
    EXPECT_TRUE(Enabled("normal"));
    EXPECT_TRUE(Enabled("hard"));
    Tab(1);
    EXPECT_EQ(RowText(6), " 随机难度 13级以上");
}

TEST_F(MusicSelSettings, RandomBandsAreOfferedOnlyWithASongInThem)
{
    // An empty text stands for a band that is not offered. Such a row keeps its place, so the row
    // number stays equal to the band: with levels up to 4, row 2 is blank and row 3 still holds
    // the band for all levels.
    struct SCase {
        const char* label;
        uint8_t gameMode, keyStyle;
        int maxLevel; // levels of every song 1..maxLevel
        std::vector<std::string> rows;
    } cases[] = {
        {"all levels", 0, 0, 15, {" 随机难度 1-5", " 随机难度 1-9", " 随机难度 5-9", " 随机难度 全部", " 随机难度 5级以上", " 随机难度 9级以上", " 随机难度 13级以上"}},
        {"levels up to 4", 0, 0, 4, {" 随机难度 1-5", " 随机难度 1-9", "", " 随机难度 全部", "", "", ""}},
        {"PK", 1, 0, 15, {" 随机难度 Easy", " 随机难度 Normal", " 随机难度 Hard", "", "", "", ""}},
        // Move-up: bands 0 to 5, each with its own text; no row for 13 and above.
        {"move-up", 0, 3, 15, {" 随机难度 1-5", " 随机难度 1-9", " 随机难度 5-9", " 随机难度 全部", " 随机难度 5级以上", " 随机难度 9级以上", ""}},
    };
    for (const SCase& c : cases) {
        for (int mode = 0; mode < CSongListMgr::MODE_COUNT; ++mode)
            for (SSongRecord* song : m_songs.m_songs[mode])
                for (int d = 0; d < 3; ++d) {
                    // Spreads the songs over the levels by id. Song 1023 gets 23 % 15 + 1 = 9 in
                    // the first case and 23 % 4 + 1 = 4 in the second. The level is computed from
                    // the id each time, so nothing carries over from the case before.
                    const uint16_t level = uint16_t(song->Id() % 1000 % c.maxLevel + 1);
                    // The three levels are 16-bit values side by side at 476, 478 and 480, one per
                    // difficulty; here they are all equal.
                    std::memcpy(song->bytes + 476 + 2 * d, &level, 2);
                }
        m_room.gameMode = c.gameMode;
        m_room.keyStyle = c.keyStyle;
        // Band 1 makes the dialog open on the random tab, so the rows can be read without
        // switching to it.
        m_room.levelBand = 1;
        CMusicSelDlg* dlg = OpenSel();
        EXPECT_EQ(dlg->GetTab(), 1) << c.label;
        for (size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(RowText(int(row)), c.rows[row]) << c.label << " row " << row;
            EXPECT_EQ(RowEnabled(int(row)), !c.rows[row].empty()) << c.label << " row " << row;
        }
        // Every case changes the session and the levels, so the dialog is closed and built anew to
        // take them in.
        Close();
    }
}

TEST_F(MusicSelSettings, PairModesOpenOnTheRandomTabAndIgnoreTheSearch)
{
    // No level band is set here: game modes 1 and 7 lead to the random tab by themselves and lock
    // the other tabs.
    for (uint8_t mode : {1, 7}) {
        m_room.gameMode = mode;
        CMusicSelDlg* dlg = OpenSel();
        EXPECT_EQ(dlg->GetTab(), 1) << int(mode);
        EXPECT_TRUE(Checked("musictype_1"));
        for (int tab : {0, 2, 3, 4, 5, 6})
            EXPECT_FALSE(Enabled(Name("musictype_%d", tab).c_str())) << int(mode) << " " << tab;
        // The song titles contain this word, so the empty result comes from the search being
        // ignored and not from a lack of matches.
        Type("song");
        EXPECT_EQ(dlg->GetTab(), 1);
        EXPECT_TRUE(dlg->GetResults().empty());
        Close();
    }
}

TEST_F(MusicSelSettings, FormationOnlookersAndScenesStepAndWrap)
{
    CMusicSelDlg* dlg = OpenSel();
    // Rows 0 to 2 are fixed formations and row 3 is the random one. Choosing row 3 sets the random
    // flag and still leaves a concrete formation from 0 to 2, of which the test can check just the
    // range.
    Choose("FormationList", 1);
    EXPECT_EQ(Text("lblFormation"), "扇形");
    EXPECT_EQ(dlg->GetFormation(), 1);
    EXPECT_EQ(dlg->GetRandomFormation(), 0);
    Choose("FormationList", 3);
    EXPECT_EQ(Text("lblFormation"), "随机");
    EXPECT_EQ(dlg->GetRandomFormation(), 1);
    EXPECT_LE(dlg->GetFormation(), 2);
    // Onlookers: ten open seats at first; both buttons wrap.
    EXPECT_EQ(dlg->GetLookers(), 10);
    // The count runs from 0 to 10, so one step up from 10 gives 0 and one step down from 0 gives
    // 10.
    Click("lookernumnext");
    EXPECT_EQ(dlg->GetLookers(), 0);
    Click("lookernumpre");
    EXPECT_EQ(dlg->GetLookers(), 10);
    Choose("LookerList", 4);
    EXPECT_EQ(dlg->GetLookers(), 4);
    EXPECT_EQ(Text("lookernum"), "4");
    // Scenes 0, 3, 5; the room's scene 3 stands at position 1. Without item scenes the last
    // normal scene goes on to the random scene and back.
    EXPECT_EQ(dlg->GetScenePosition(), 1);
    EXPECT_EQ(Text("scenename"), "舞台");
    Click("scenenext");
    EXPECT_EQ(dlg->GetSceneId(), 5);
    EXPECT_EQ(Text("scenename"), "圣诞夜");
    // The random scene is an extra stop after the last one. It shows its own name, but the scene
    // id is already drawn from the list.
    Click("scenenext");
    EXPECT_EQ(dlg->GetRandomScene(), 1);
    EXPECT_EQ(Text("scenename"), "随机场景");
    EXPECT_TRUE(dlg->GetSceneId() == 0 || dlg->GetSceneId() == 3 || dlg->GetSceneId() == 5);
    // Stepping back from the random scene lands on the last position, 2, whatever scene was drawn,
    // and clears the random flag.
    Click("scenepre");
    EXPECT_EQ(dlg->GetScenePosition(), 2);
    EXPECT_EQ(dlg->GetSceneId(), 5);
    EXPECT_EQ(dlg->GetRandomScene(), 0);
    Click("scenepre");
    Click("scenepre");
    EXPECT_EQ(dlg->GetSceneId(), 0);
    Click("scenepre"); // from the first to the random scene
    EXPECT_EQ(dlg->GetRandomScene(), 1);
}

TEST_F(MusicSelSettings, AnEmptySceneListKeepsTheSceneOfARandomDraw)
{
    // The list has to be empty before the dialog opens. With nothing to draw from, the session's
    // scene 7 must survive both steps.
    m_songs.SetSceneIds({});
    m_room.sceneId = 7;
    CMusicSelDlg* dlg = OpenSel();
    Click("scenenext");
    Click("scenenext");
    EXPECT_EQ(dlg->GetSceneId(), 7);
}

TEST_F(MusicSelSettings, OkSendsTheSettingsAndTheHandPickedSongAsWrittenByHand)
{
    CMusicSelDlg* dlg = OpenSel();
    // Songs are listed from 1025 downwards, so row 2 is 1025 - 2 = 1023.
    Row(2); // song 1023
    Click("normal");
    Choose("FormationList", 1);
    Choose("LookerList", 6);
    // Drops what opening and choosing may have sent, so the order below covers the confirmation
    // alone.
    ClearSent();
    Click("ok");
    const std::vector<uint16_t> order = {3025, 4002, 4006, 4000, 3027};
    EXPECT_EQ(SentIds(), order);
    std::vector<uint8_t> formation, scene, mode, song, lookers;
    // Formation 1 goes out as 2, while the scene id and the onlooker count are sent as they are.
    I32(formation, 2);
    I32(scene, 3);
    U8(scene, 0);
    for (int b : {0, 0, 0, 0})
        U8(mode, b);
    U8(song, 0);
    // The id is sent with 0xFFFFFF added: 1023 + 16777215 = 16778238.
    I32(song, 1023 + 0xFFFFFF);
    U8(song, 1);
    I32(song, 255);
    I32(lookers, 6);
    EXPECT_EQ(Sent(3025)[0], formation);
    EXPECT_EQ(Sent(4002)[0], scene);
    EXPECT_EQ(Sent(4006)[0], mode);
    EXPECT_EQ(Sent(4000)[0], song);
    EXPECT_EQ(Sent(3027)[0], lookers);
    EXPECT_EQ(FlagOf(3025), 1);
    EXPECT_EQ(FlagOf(4000), 1);
    EXPECT_EQ(FlagOf(3027), 0);
    EXPECT_EQ(m_room.roomLimit, 0);
    // The difficulty picked in the dialog is in the session after OK, not just in the request.
    EXPECT_EQ(m_room.difficulty, 1);
    // The window does not count as closed right after OK; frames have to pass first.
    Frames(1000);
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(MusicSelSettings, OkOnTheRandomTabLeavesTheSongToTheSession)
{
    OpenSel();
    Tab(1);
    // On the random tab a row is a band, not a song, so this picks band 4 and leaves the song
    // open.
    Row(4); // band 4
    ClearSent();
    Click("ok");
    const std::vector<uint16_t> order = {3025, 4002, 4006, 4000, 3027};
    ASSERT_EQ(SentIds(), order);
    // The session's pick: u8 kind, i32 song, u8 difficulty, u8 band (no 32-bit 255).
    ASSERT_EQ(Sent(4000)[0].size(), 7u);
    // The band is the last byte, at offset 1 + 4 + 1 = 6. It is also kept in the session.
    EXPECT_EQ(Sent(4000)[0][6], 4);
    EXPECT_EQ(m_room.levelBand, 4);
    EXPECT_EQ(m_room.selectionStateValues[0], 1);
}

TEST_F(MusicSelSettings, TheDanceMatIsRefusedForBattleMoveUpAndDrumModes)
{
    // Device 0 is the dance mat. Rows 8, 9 and 6 are the move-up, drum and battle modes; row 1
    // shows that the mat may play the normal mode, and the last case that the keyboard may play
    // move-up.
    struct SCase {
        uint8_t device;
        int row; // TeamModeList row
        bool refused;
    } cases[] = {{0, 8, true}, {0, 9, true}, {0, 6, true}, {0, 1, false}, {1, 8, false}};
    for (const SCase& c : cases) {
        m_room.keyboardPlay = c.device;
        CMusicSelDlg* dlg = OpenSel();
        Choose("TeamModeList", c.row);
        ClearSent();
        Click("ok");
        // A refusal has three signs that must agree: nothing is sent, the notice appears and the
        // dialog stays open. Time passes before the last check because closing takes some frames.
        EXPECT_EQ(m_net->m_sent.empty(), c.refused) << c.row;
        EXPECT_EQ(NoticeText() == "该模式不支持跳舞毯", c.refused) << c.row;
        Frames(500);
        EXPECT_EQ(dlg->IsClosed(), !c.refused) << c.row;
        Close();
        // A notice left open would be read by the next case, which may expect none.
        m_ui->CloseNoticeNow();
    }
}

TEST_F(MusicSelSettings, TheHuntSendsNoSceneAndKeepsItsOwn)
{
    m_room.specialMode = 2;
    // Scene 38 is not among the song list's scenes 0, 3 and 5, yet the hunt shows its name and
    // keeps it. The scene and formation buttons are locked to match.
    m_room.sceneId = 38;
    OpenSel();
    EXPECT_FALSE(Enabled("scenenext"));
    EXPECT_FALSE(Enabled("btnFormation"));
    EXPECT_EQ(Text("lblFormation"), "固定队形");
    EXPECT_EQ(Text("scenename"), "狩猎场");
    ClearSent();
    Click("ok");
    EXPECT_TRUE(Sent(4002).empty());
    EXPECT_EQ(m_room.sceneId, 38);
    ASSERT_EQ(Sent(4006).size(), 1u);
    // The special mode 2 goes out as the first byte of the mode request and of the song request.
    EXPECT_EQ(Sent(4006)[0][0], 2);
    EXPECT_EQ(Sent(4000)[0][0], 2);
}

TEST_F(MusicSelSettings, OnePreviewStartsAfterASecondOfQuietAndNoneWhilePaging)
{
    auto mixer = std::make_shared<plat::audio::Mixer>();
    mixer->SetManualOutput(true);
    CSysMusic music(mixer);
    ASSERT_TRUE(music.Init());
    // 22050 samples at 22050 Hz make one second of sound, long enough to be still playing when it
    // is checked shortly after its start.
    const std::vector<int16_t> tone = fixture::Sine16(22050, 22050, 1, 440.0, 1000.0);
    std::filesystem::create_directories(m_cwd.Path() + "/music/exper");
    // A page holds twelve songs, so row 0 shows 1025, 1013 and 1001 on successive pages. These
    // files must exist for a preview to be able to start.
    for (int id : {1025, 1013, 1001, 1024})
        ASSERT_TRUE(fixture::WriteFile(m_cwd.Path() + "/music/exper/song" + std::to_string(id) + ".ogg", fixture::OggImage(tone, 22050, 1)));
    CMusicSelDlg* dlg = OpenSel();
    ASSERT_NE(dlg->GetPreview(), nullptr);
    EXPECT_FALSE(dlg->GetPreview()->IsPlaying()); // 400 ms after the first song was shown
    // Paging every 300 ms shows a new song each time: no preview starts.
    for (int i = 0; i < 5; ++i) {
        // Right and left alternate between 1025 and 1013. The fifth click, i = 4, goes right,
        // which is why 1013 is the song left waiting.
        Click(i % 2 ? "btleft" : "btright");
        Frames(300);
        EXPECT_FALSE(dlg->GetPreview()->IsPlaying()) << i;
    }
    EXPECT_EQ(dlg->GetPreviewPath(), "music\\exper\\song1013.ogg");
    // Together with the 300 ms after the last click this makes 1100 ms without a change, just past
    // the second of quiet.
    Frames(800);
    EXPECT_TRUE(dlg->GetPreview()->IsPlaying());
    // Once the preview has started the selection time is -1, so the same selection does not start
    // it again.
    EXPECT_EQ(dlg->GetSelectionTime(), -1);
    // The random tab stops it and starts none.
    Tab(1);
    // Waits longer than the second of quiet, so a start still pending from the song list would
    // show up here.
    Frames(1500);
    EXPECT_FALSE(dlg->GetPreview()->IsPlaying());
}

} // namespace music_sel_settings_test
