// The house record player driven as a person does, on its starter layout: the song lists of
// the song list manager in four-row pages under five tabs, the favourites (3019 asked, 3020
// read by the dialog's own handler), playing and stopping with the house's music paused and
// given back, real Ogg songs decoded and mixed, and the enciphered song's 2070.
#include <gtest/gtest.h>

#include "HouseDlgFixture.h"
#include "dialog/house/HousePlayerDlg.h"
#include "platform/audio/Mixer.h"
#include "sound/MusicHandle.h"
#include "sound/SoundMgr.h"
#include "support/files/AudioFixtures.h"
#include "support/TestSoundModule.h"
#include "support/files/MusicContainer.h"

namespace house_player_test {

using D = CHousePlayerDlg;
using LobbyDlgTest::I32;
using LobbyDlgTest::U8;

class HousePlayerTest : public HouseDlgTest::HouseDlg {
protected:
    void SetUp() override
    {
        // The base goes first: the sound module is started on its temporary folder, where the
        // tests later put their song files.
        HouseDlg::SetUp();
        ASSERT_TRUE(m_module.Start(m_cwd.Path()));
        m_sound = m_module.sound.get();
        // The house's music starts loud and not paused, so a later IsMusicOff can only be the
        // player's doing.
        m_sound->SetMusicVolume(255);
        m_sound->PauseMusic(false);
    }
    void TearDown() override
    {
        // The dialog goes before the songs, because the lists it shows hold plain pointers to the
        // records deleted next.
        m_roomDlg.reset();
        for (SSongRecord* song : m_owned)
            delete song;
        HouseDlg::TearDown();
    }
    // Songs 1..n of kind 1, "song<i>.zqm", titled "歌<i>"; `marks` gives each song's new, hot and
    // recommended flags as bits 1, 2, 4.
    void Songs(int n, const std::vector<int>& marks = {})
    {
        // Kind 1 has index 0 here and in the flag lists. All are emptied first, so a second call
        // replaces the songs and doesn't add to them.
        auto& all = m_songs.m_availableByKind[0];
        all.clear();
        for (auto& lists : m_songs.m_categories[CSongListMgr::MODE_NORMAL].flagByKind)
            lists[0].clear();
        for (int i = 1; i <= n; ++i) {
            const std::string file = "song" + std::to_string(i) + ".zqm", title = "歌" + std::to_string(i);
            auto* song = new SSongRecord(testsupport::MakeSongRecord(file.c_str(), i, 1, 120.0f, title.c_str()));
            // Songs past the end of the marks have none, so a test can give marks for just the
            // first few.
            const int m = size_t(i - 1) < marks.size() ? marks[size_t(i - 1)] : 0;
            for (int f = 0; f < 3; ++f)
                if (m & (1 << f)) {
                    // The three flags are neighbouring bytes, 196 to 198, and the song also joins
                    // the matching list. Mark 6 is 2 + 4, so f = 1 and f = 2 set the hot and
                    // recommended bytes and leave the new one at 0.
                    song->bytes[196 + f] = 1;
                    m_songs.m_categories[CSongListMgr::MODE_NORMAL].flagByKind[f][0].push_back(song);
                }
            // Records of an earlier call stay alive until TearDown, since an open dialog may still
            // point to them. After one call m_owned[i] is song i + 1.
            m_owned.push_back(song);
            all.push_back(song);
        }
    }
    D* OpenPlayer() { return Open<D>(); }
    std::string Page() { return Text("lblPage"); }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int r = 1; r <= 4; ++r)
            names.push_back(Text(("musicname" + std::to_string(r)).c_str()));
        return names;
    }
    // Which rows show their play (p), stop (s) or neither (-) button.
    std::string Buttons()
    {
        std::string out;
        for (int r = 1; r <= 4; ++r) {
            const bool play = Visible(("playmusic" + std::to_string(r)).c_str());
            const bool stop = Visible(("stopmusic" + std::to_string(r)).c_str());
            // One letter a row, from the top: "pspp" means row 2 can be stopped and the rest
            // played. '!' marks both buttons at once, which no expected text contains, so such a
            // row fails any comparison.
            out += play && stop ? '!' : play ? 'p' : stop ? 's' : '-';
        }
        return out;
    }
    void PressRowButton(const char* kind, int row) { Press((std::string(kind) + std::to_string(row)).c_str()); }
    int Peak(int frames) { return testsupport::MixerPeak(*m_module.mixer, frames); }
    // A 440 Hz tone of 11025 samples at 44100 a second, a quarter of a second. Its amplitude of
    // 26000 leaves room above the peak of 15000 the tests ask for, though Ogg coding changes the
    // samples a little.
    std::vector<uint8_t> Tone() { return fixture::OggImage(fixture::Sine16(11025, 44100, 1, 440.0, 26000.0), 44100, 1); }

    std::vector<SSongRecord*> m_owned;
    testsupport::CTestSoundModule m_module;
    // Borrowed from m_module, which owns it.
    CSoundMgr* m_sound = nullptr;
};

TEST_F(HousePlayerTest, NineSongsMakeThreePagesAndTheLastShowsOneRow)
{
    Songs(9);
    OpenPlayer();
    EXPECT_EQ(Sent(D::kMsgAskFavorites).size(), 1u);
    // The favourites are asked for on opening with an empty body.
    EXPECT_TRUE(Sent(D::kMsgAskFavorites)[0].empty());
    EXPECT_TRUE(Checked("AllMusic"));
    // Nine songs in rows of four need a third page for the last one: 4 + 4 + 1.
    EXPECT_EQ(Page(), "1 / 3");
    EXPECT_EQ(Names(), (std::vector<std::string>{"歌1", "歌2", "歌3", "歌4"}));
    EXPECT_EQ(Buttons(), "pppp");
    EXPECT_FALSE(Visible("CurrentPage"));
    EXPECT_FALSE(Visible("maker1"));
    Press("PageDown");
    Press("PageDown");
    EXPECT_EQ(Page(), "3 / 3");
    EXPECT_EQ(Names(), (std::vector<std::string>{"歌9", "", "", ""}));
    EXPECT_EQ(Buttons(), "p---");
    // Past the last page the button does nothing; it neither wraps to page 1 nor shows an empty
    // fourth page.
    Press("PageDown");
    EXPECT_EQ(Page(), "3 / 3");
    EXPECT_EQ(Names()[0], "歌9");
    Press("PageUp");
    EXPECT_EQ(Page(), "2 / 3");
    EXPECT_EQ(Names(), (std::vector<std::string>{"歌5", "歌6", "歌7", "歌8"}));
}

TEST_F(HousePlayerTest, AnEmptyListAndTheFavouritesBeforeTheirAnswerShowNoRow)
{
    Songs(0);
    OpenPlayer();
    // An empty song list still counts as one page, while favourites not yet answered count as 0
    // pages, as the text further down shows.
    EXPECT_EQ(Page(), "1 / 1");
    EXPECT_EQ(Buttons(), "----");
    // Songs exist again before the tab is pressed, so the empty rows come from the missing answer
    // and not from an empty song list.
    Songs(2);
    Press("FavoriteMusic");
    EXPECT_TRUE(Checked("FavoriteMusic"));
    EXPECT_FALSE(Checked("AllMusic"));
    EXPECT_EQ(Page(), "1 / 0");
    EXPECT_EQ(Buttons(), "----");
}

TEST_F(HousePlayerTest, TheFavouritesKeepTheListedSongsAndACountPastTheBodyChangesNothing)
{
    Songs(6);
    D* player = OpenPlayer();
    std::vector<uint8_t> body;
    I32(body, 3);
    // The ids travel with an offset added, which the dialog takes off. 999 is no listed song and
    // is dropped; the other two keep the answer's order, 5 before 2, and not the list's.
    for (int64_t id : {5, 999, 2})
        I32(body, id + D::kFavoriteOffset);
    Answer(D::kMsgFavorites, body);
    EXPECT_EQ(player->GetFavoriteIds(), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(Names()[0], "歌1") << "the page is not filled again";
    std::vector<uint8_t> lying;
    // The count says 1000 and one id follows. That id, song 3, is a listed one, so its absence
    // shows that the whole answer is refused and the earlier favourites are kept.
    I32(lying, 1000);
    I32(lying, 3 + D::kFavoriteOffset);
    Answer(D::kMsgFavorites, lying);
    EXPECT_EQ(player->GetFavoriteIds(), (std::vector<int32_t>{5, 2}));
    Press("FavoriteMusic");
    EXPECT_EQ(Page(), "1 / 1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"歌5", "歌2", "", ""}));
    // Row 2 of this tab is song 2, though song 6 stands in that row on the second page of the full
    // list: the row is looked up in the tab shown. The .zqm of the record becomes .ogg under
    // music, and the path is kept even though no such file was written.
    PressRowButton("playmusic", 2);
    EXPECT_EQ(player->GetSelectedSongId(), 2);
    EXPECT_EQ(player->GetPlayedPath(), "music\\song2.ogg");
}

TEST_F(HousePlayerTest, OneMarkASongAtMostAndNamesShowAsTheyAre)
{
    // Song 1 has all three marks, song 2 hot and recommended, song 3 only recommended, song 4
    // none. A row shows the first it has in the order new, hot, recommended.
    Songs(4, {7, 6, 4, 0});
    m_owned[3]->bytes[564] = 0;
    // Seven characters and the closing zero. The title must come out letter for letter, so it
    // can't be used as a format string on its way to the row.
    std::memcpy(m_owned[3]->bytes + 564, "100%s%d", 8);
    OpenPlayer();
    const char* expected[4][3] = {{"new1", "hot1", "recommend1"}, {"hot2", "new2", "recommend2"},
                                  {"recommend3", "new3", "hot3"}, {nullptr, nullptr, nullptr}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_TRUE(Visible(expected[r][0])) << r;
        EXPECT_FALSE(Visible(expected[r][1])) << r;
        EXPECT_FALSE(Visible(expected[r][2])) << r;
    }
    EXPECT_FALSE(Visible("new4") || Visible("hot4") || Visible("recommend4"));
    EXPECT_EQ(Names()[3], "100%s%d");
    EXPECT_EQ(Text("musiclevel1"), "0/0/0");
    // The tabs go by the flags and not by the mark shown: song 1 shows only "new" but is listed
    // under all three.
    Press("HotMusic");
    EXPECT_EQ(Names(), (std::vector<std::string>{"歌1", "歌2", "", ""}));
    Press("RecommendMusic");
    EXPECT_EQ(Names(), (std::vector<std::string>{"歌1", "歌2", "歌3", ""}));
    Press("RecentMusic");
    EXPECT_EQ(Names(), (std::vector<std::string>{"歌1", "", "", ""}));
}

TEST_F(HousePlayerTest, ASecondSongTakesTheStopButtonAndATabChangeKeepsTheMusicPaused)
{
    Songs(5);
    std::filesystem::create_directories(Folder("music"));
    fixture::WriteFile(Folder("music") + "/song1.ogg", Tone());
    fixture::WriteFile(Folder("music") + "/song2.ogg", Tone());
    D* player = OpenPlayer();
    PressRowButton("playmusic", 1);
    EXPECT_EQ(Buttons(), "sppp");
    EXPECT_TRUE(m_sound->IsMusicOff()) << "the house's music paused";
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->GetMusicHandle()->IsPlaying());
    EXPECT_GT(Peak(4410), 15000) << "the song decoded and mixed";
    PressRowButton("playmusic", 2);
    EXPECT_EQ(Buttons(), "pspp");
    // The index counts from 0, so row 2 is 1.
    EXPECT_EQ(player->GetPlayingIndex(), 1);
    // One channel in use means the first song was stopped when the second began, and the house's
    // music is not sounding either.
    EXPECT_EQ(m_module.mixer->ActiveChannels(), 1);
    // The playing row keeps its stop button over a page and back.
    Press("PageDown");
    // The second page holds only song 5. Its row has a play button, so the stop button follows the
    // song and not the row's place.
    EXPECT_EQ(Buttons(), "p---");
    Press("PageUp");
    EXPECT_EQ(Buttons(), "pspp");
    PressRowButton("stopmusic", 2);
    EXPECT_EQ(Buttons(), "pppp");
    // Stopping by the button gives the house's music back, unlike the tab change below, which
    // stops the song and leaves the music paused.
    EXPECT_FALSE(m_sound->IsMusicOff());
    EXPECT_FALSE(player->GetMusicHandle()->IsPlaying());
    PressRowButton("playmusic", 1);
    Press("HotMusic");
    EXPECT_EQ(Buttons(), "----");
    Press("AllMusic");
    // After the tab change no song counts as playing, so coming back shows four play buttons and
    // not the old stop button.
    EXPECT_EQ(Buttons(), "pppp");
    EXPECT_FALSE(player->GetMusicHandle()->IsPlaying());
    EXPECT_TRUE(m_sound->IsMusicOff()) << "still paused after a tab change";
    Close();
    EXPECT_FALSE(m_sound->IsMusicOff()) << "closing gives the music back";
}

TEST_F(HousePlayerTest, ASongFileNameTooLongForItsBufferPlaysNothing)
{
    Songs(1);
    const std::string longName = std::string(28, 'x') + ".zqm"; // 28 + ".ogg" does not fit 31
    std::memset(m_owned[0]->bytes, 0, 32);
    // 28 letters and ".zqm" fill all 32 bytes, so no zero ends the name inside them.
    std::memcpy(m_owned[0]->bytes, longName.data(), 32);
    D* player = OpenPlayer();
    PressRowButton("playmusic", 1);
    EXPECT_EQ(player->GetPlayedPath(), "");
    EXPECT_FALSE(player->GetMusicHandle()->IsPlaying());
    // The row takes its stop button although nothing sounds: the button follows the press and not
    // the sound.
    EXPECT_EQ(Buttons(), "s---");
}

TEST_F(HousePlayerTest, TheSongKeyPlaysTheLastPairsSongAndAlwaysClosesTheNotice)
{
    Songs(1);
    const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<uint8_t> plain = Tone();
    std::vector<uint8_t> head;
    std::filesystem::create_directories(Folder("music"));
    // The container is 1001 bytes larger than the song inside it. The length check after the loop
    // shows that just the song's own bytes reach the sound handle.
    fixture::WriteFile(Folder("music") + "/song1.zqm", fixture::MusicContainer(plain.size() + 1001, plain, key, 0, head));
    D* player = OpenPlayer();
    PressRowButton("playmusic", 1);
    // The press is there to select song 1, which the key answer needs. The handle is stopped so
    // that a true IsPlaying can only come from an answer.
    player->GetMusicHandle()->Stop();
    // Builds a 2070 answer: the result, a one-byte count, then pairs of an 8-byte key and a
    // 512-byte head. Only the last pair can be made good; the others have a zero key and a head of
    // 0xEE, so a dialog using the first pair would play nothing.
    const auto answer = [&](int32_t result, int count, bool lastGood) {
        std::vector<uint8_t> body;
        I32(body, result);
        U8(body, count);
        for (int i = 0; i < count; ++i) {
            const bool good = lastGood && i == count - 1;
            for (int k = 0; k < 8; ++k)
                U8(body, good ? key[k] : 0);
            for (size_t k = 0; k < 512; ++k)
                U8(body, good ? head[k] : 0xEE);
        }
        return body;
    };
    struct SCase {
        const char* what;
        std::vector<uint8_t> body;
        bool plays;
    };
    std::vector<uint8_t> cut = answer(0, 2, true);
    // Two pairs take 1040 bytes. Without the last 100 the good pair is incomplete, so the count
    // promises more than the body holds.
    cut.resize(cut.size() - 100);
    // The case that plays stands last, because a song started earlier would still be sounding
    // while the refusals expect silence.
    const SCase cases[] = {{"a refusal", answer(1, 0, false), false},
                           {"a count past the body", cut, false},
                           {"two pairs, the last one opens", answer(0, 2, true), true}};
    for (const SCase& c : cases) {
        // A notice is opened for each case, so its absence afterwards shows that this answer
        // closed it, whether good or refused.
        m_ui->ShowNotice(1, 0, 0, 0);
        m_ui->SetNoticeText("wait");
        Answer(D::kMsgSongKey, c.body);
        EXPECT_EQ(m_ui->GetNoticeDlg(), nullptr) << c.what;
        EXPECT_EQ(player->GetMusicHandle()->IsPlaying(), c.plays) << c.what;
    }
    ASSERT_EQ(player->GetMusicHandle()->m_nMemoryLength, plain.size());
    EXPECT_GT(Peak(4410), 15000);
    // A missing container: nothing sounds and nothing breaks.
    std::filesystem::remove(Folder("music") + "/song1.zqm");
    Answer(D::kMsgSongKey, answer(0, 1, true));
    // The song of the last case was still in the handle, so the failed load must also have
    // silenced that one.
    EXPECT_FALSE(player->GetMusicHandle()->IsPlaying());
}

} // namespace house_player_test
