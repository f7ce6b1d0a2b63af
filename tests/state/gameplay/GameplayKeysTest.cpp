// The song state's command keys on a fake network client: the bytes each key sends by mode,
// seat, device and phase, the show-time request and its packing, the cameras, the note stretch,
// the scroll speed and the chat history's browse step.
#include "GameplayKeysFixture.h"

#include "net/Msg.h"
#include "note/engine/NoteStretch.h"
#include "state/gameplay/GameplayChat.h"
#include "state/gameplay/GameplayKeys.h"

namespace gameplaykeys {

TEST(GameplayKeysBody, ShowTimeRequestPacksFourEntriesToAByte)
{
    struct SRow {
        std::vector<uint8_t> entries;
        Bytes tail; // after {1, 2, 0} and the count
    } rows[] = {
        {{}, {}},
        {{3}, {0x03}},
        {{1, 2, 3, 0}, {0x39}},
        {{1, 2, 3, 0, 2}, {0x39, 0x02}},
        {{3, 3, 3, 3, 1, 1, 1, 1, 2}, {0xFF, 0x55, 0x02}},
    };
    for (const SRow& row : rows) {
        CMsg m(4046);
        gameplay::WriteShowTimeRequest(m, 1, 2, 0, row.entries);
        Bytes want = {1, 2, 0, uint8_t(row.entries.size()), 0, 0, 0};
        want.insert(want.end(), row.tail.begin(), row.tail.end());
        EXPECT_EQ(BodyOf(m), want) << row.entries.size();
    }
}

TEST(GameplayKeysBody, HistoryBrowsesAndNeverCutsACharacter)
{
    std::deque<std::string> lines = {"a", "b", "c"};
    int32_t index = 0;
    uint8_t fresh = 0;
    std::string text;
    // Up on an empty history shows nothing and keeps the index at 0.
    EXPECT_FALSE(gameplay::BrowseChatHistory({}, index, fresh, true, text));
    EXPECT_EQ(index, 0);
    // After a new line Down empties the box; Up then starts at the newest.
    fresh = 1;
    ASSERT_TRUE(gameplay::BrowseChatHistory(lines, index, fresh, false, text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(index, 3);
    ASSERT_TRUE(gameplay::BrowseChatHistory(lines, index, fresh, true, text));
    EXPECT_EQ(text, "c");
    EXPECT_EQ(fresh, 0);
    ASSERT_TRUE(gameplay::BrowseChatHistory(lines, index, fresh, true, text));
    EXPECT_EQ(text, "b");
    // Down at the end keeps the last line.
    gameplay::BrowseChatHistory(lines, index, fresh, false, text);
    ASSERT_TRUE(gameplay::BrowseChatHistory(lines, index, fresh, false, text));
    EXPECT_EQ(text, "c");
    EXPECT_EQ(index, 2);
    // 78 single bytes and a double-byte character: the 80-byte buffer keeps 79 bytes, so the
    // character is left out whole.
    std::string longLine(78, 'x');
    longLine += "\xB0\xA1";
    EXPECT_EQ(gameplay::CutGbk(longLine, 79), std::string(78, 'x'));
    EXPECT_EQ(gameplay::CutGbk("\xB0\xA1\xB0\xA1", 3), "\xB0\xA1");
}

TEST_F(GameplayKeys, KeysAreIgnoredWhileDisabled)
{
    CKeysProbe* st = Enter({0, 1});
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    m_fx.players->m_lifeRestoreCount = 3;
    st->GetMyDancer()->m_nLife = 500;
    st->SetKeysEnabled(false);
    for (uint32_t key : {28u, 57u, 60u, 62u, 2u})
        st->OnCommandKey(key, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(st->GetCameraIndex(), -1);
    EXPECT_EQ(note::GetStretchLevel(), 0);
    EXPECT_EQ(st->ChatFocus(), false);
}

TEST_F(GameplayKeys, KeyTableByModeSeatDeviceAndPhase)
{
    struct SRow {
        const char* what;
        uint32_t key, modifiers;
        int gameMode;
        int localSeat; // the room seat of the local player (6: an onlooker)
        uint8_t keyboard;
        int phase;
        int32_t life;
        std::vector<SSent> sent;
        int32_t lifeAfter;
    };
    const std::vector<SRow> rows = {
        {"life 999 by Enter", 28, 0, 0, 0, 0, 5, 999, {{4070, {0xE7, 0x03, 0, 0}, 0}}, 1000},
        {"life 999 by Enter in the intro", 28, 0, 0, 0, 0, 3, 999, {{4070, {0xE7, 0x03, 0, 0}, 0}}, 1000},
        {"Enter before the intro", 28, 0, 0, 0, 0, 2, 999, {}, 999},
        {"life 1000", 28, 0, 0, 0, 0, 5, 1000, {}, 1000},
        {"life -150", 57, 0, 0, 0, 0, 5, -150, {}, -150},
        {"life -149 by Space", 57, 0, 0, 0, 0, 5, -149, {{4070, {0x6B, 0xFF, 0xFF, 0xFF}, 0}}, 1000},
        {"keyboard play arms the chat", 28, 0, 0, 0, 1, 5, 500, {}, 500},
        {"Space in key style 0 of the item battle", 57, 0, 5, 0, 0, 5, 500, {{4048, {}, 1}}, 500},
        {"Ctrl+Q by a player", 16, 8, 0, 0, 0, 5, 500, {}, 500},
        {"Ctrl+Q by an onlooker", 16, 8, 0, 6, 0, 5, 500, {{3005, {}, 1}}, 500},
        {"Q by an onlooker", 16, 0, 0, 6, 0, 5, 500, {}, 500},
        {"quick command outside PK", 5, 0, 0, 0, 0, 5, 500, {}, 500},
        {"quick command in PK", 5, 0, 1, 1, 0, 5, 500,
         {{4031, {3}, 0}, {3011, {9, 0, 'H', 'i', 0xA3, 0xA1, 'M', 'a', 'n', 0xA3, 0xA1}, 0}}, 500},
    };
    for (const SRow& row : rows) {
        CKeysProbe* st = Enter({0, 1}, row.localSeat);
        st->m_nGameMode = row.gameMode;
        st->m_bOnlooker = row.localSeat >= 6;
        m_fx.room->keyboardPlay = row.keyboard;
        m_fx.players->m_lifeRestoreCount = 1;
        m_fx.players->m_itemFlag = 1;
        st->SetPlayPhase(row.phase);
        if (CDancer* me = st->GetMyDancer())
            me->m_nLife = row.life;
        st->OnCommandKey(row.key, row.modifiers);
        EXPECT_EQ(Sent(), row.sent) << row.what;
        if (CDancer* me = st->GetMyDancer())
            EXPECT_EQ(me->m_nLife, row.lifeAfter) << row.what;
        EXPECT_EQ(m_fx.players->m_lifeRestoreCount, row.sent.size() == 1 && row.sent[0].id == 4070 ? 0 : 1)
            << row.what;
    }
}

TEST_F(GameplayKeys, OnlookerBackToHallOpensTheNotice)
{
    CKeysProbe* st = Enter({0, 1}, 7);
    st->OnCommandKey(16, gameplay::kKeyCtrl);
    EXPECT_EQ(m_fx.NoticeText(), "退回大厅……");
}

TEST_F(GameplayKeys, EnterFocusesTheChatFromTheSecondPress)
{
    CKeysProbe* st = Enter({0, 1});
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    m_fx.players->m_lifeRestoreCount = 1;
    st->GetMyDancer()->m_nLife = 100;
    auto* edit = st->Screen().chatEdit;
    ASSERT_NE(edit, nullptr);
    st->OnCommandKey(28, 0);
    EXPECT_EQ(st->ChatFocus(), true);
    EXPECT_NE(m_fx.ui->GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(edit));
    st->OnCommandKey(28, 0);
    EXPECT_EQ(m_fx.ui->GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(edit));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(st->GetMyDancer()->m_nLife, 100);
    // With the edit box focused Up shows the newest line and Down empties it after a new line.
    gameplay::SChatHistory& history = gameplay::ChatHistory();
    history = gameplay::SChatHistory{};
    history.lines = {"first", "second"};
    history.fresh = 1;
    st->OnCommandKey(200, 0);
    EXPECT_EQ(edit->GetEngine()->GetText(), "second");
    st->OnCommandKey(200, 0);
    EXPECT_EQ(edit->GetEngine()->GetText(), "first");
    history = gameplay::SChatHistory{};
    // The shortcut window's handler reaches the same keys through the screen's hook.
    m_fx.room->keyboardPlay = 0;
    st->OnShortcutKey(28, 0, 0);
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(GameplayKeys, CameraStretchAndScrollSpeed)
{
    CKeysProbe* st = Enter({0});
    std::vector<int> cameras;
    for (int i = 0; i < 8; ++i) {
        st->OnCommandKey(60, 0);
        cameras.push_back(st->GetCameraIndex());
    }
    EXPECT_EQ(cameras, (std::vector<int>{0, 1, 2, 3, 4, 5, -1, 0}));
    st->OnCommandKey(61, 0);
    EXPECT_EQ(note::GetStretchLevel(), 0);
    for (int i = 0; i < 7; ++i)
        st->OnCommandKey(62, 0);
    EXPECT_EQ(note::GetStretchLevel(), 5);
    CNewNote* note = st->GetNoteTrack()->GetNote();
    const float before = note->GetScrollSpeed();
    st->OnCommandKey(63, 0); // before the intro: nothing
    EXPECT_EQ(note->GetScrollSpeed(), before);
    st->SetPlayPhase(CStateGameplay::PLAY_INTRO);
    st->OnCommandKey(63, 0);
    EXPECT_GT(note->GetScrollSpeed(), before);
    st->OnCommandKey(64, 0);
    EXPECT_EQ(note->GetScrollSpeed(), before);
}

// A miss (class 0) enters the show-time log as 0, like class 1: as -1 it spilled into the other
// three entries of its packed byte and went out as the top class.
TEST_F(GameplayKeys, ShowTimeRequestLogsAMissAsTheLowestEntry)
{
    CKeysProbe* st = Enter({0, 1});
    m_fx.room->keyboardPlay = 0;
    st->m_bShowTime = 1;
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    st->m_nCurSegment = 0;
    st->SetShowTimeLevel(0);
    for (int cls : {0, 4, 3, 0, 2}) {
        int c = cls;
        st->OnJudge(&c);
    }
    EXPECT_EQ(st->ShowTimeInput(), (std::vector<uint8_t>{0, 3, 2, 0, 1}));
    ClearSent();
    st->OnCommandKey(28, 0);
    // Entries 0, 3, 2, 0 in the first byte (0b00'10'11'00), entry 1 alone in the second.
    const std::vector<SSent> want = {{4046, {1, 4, 0, 5, 0, 0, 0, 0x2C, 0x01}, 0}};
    EXPECT_EQ(Sent(), want);
}

TEST_F(GameplayKeys, ShowTimeRequestGathersTheLaterSegments)
{
    CKeysProbe* st = Enter({0, 1});
    m_fx.room->keyboardPlay = 0; // the dance mat: Enter is the show-time key
    st->m_bShowTime = 1;
    st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
    // The last segment: no later segment has a length, nothing is sent.
    st->m_nCurSegment = 3;
    st->SetShowTimeLevel(0);
    st->OnCommandKey(28, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(st->ShowTimeSent());
    // No level reached: Space tests the level first and reads no threshold.
    st->m_nCurSegment = 0;
    st->SetShowTimeLevel(CStateGameplay::kNone);
    st->OnCommandKey(57, 0);
    EXPECT_TRUE(Sent().empty());
    // Space checks the threshold, Enter does not.
    st->SetShowTimeLevel(0);
    st->m_nLevelThreshold[0] = 100;
    st->GetMyDancer()->m_nLevel = 99;
    st->OnCommandKey(57, 0);
    EXPECT_TRUE(Sent().empty());
    st->ShowTimeInput() = {1, 2, 3, 0, 2};
    st->OnCommandKey(28, 0);
    // Segments 1 to 3 of 2000 ms each reach 6000 of the 8000 needed before the dance ends.
    const std::vector<SSent> want = {{4046, {1, 4, 0, 5, 0, 0, 0, 0x39, 0x02}, 0}};
    EXPECT_EQ(Sent(), want);
    EXPECT_TRUE(st->ShowTimeSent());
    EXPECT_EQ(st->ShowTimeLength(), 6000);
    EXPECT_TRUE(st->ShowTimeInput().empty());
    EXPECT_TRUE(st->GetNoteTrack()->GetNote()->IsShowTime());
    // Note view 0: the energy marks of the reached level are shown, the others hidden.
    EXPECT_TRUE(m_fx.Ctl("EnergyEft1")->IsVisible());
    EXPECT_FALSE(m_fx.Ctl("EnergyEft2")->IsVisible());
    EXPECT_FALSE(m_fx.Ctl("space")->IsVisible());
    // A second request waits for the end of this show time.
    st->OnCommandKey(28, 0);
    EXPECT_TRUE(Sent().empty());
}

} // namespace gameplaykeys
