// The worm game through the UI manager: difficulty and start by mouse, worms caught by keypad
// keys as a player would (a key when the first worm of a lane is in reach), the states through
// both logos, hit points, the caught bar, the result request on the system clock.
#include "MiniGameFixture.h"

#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/worm/CtlBeatupNote.h"
#include "dialog/minigame/WormGameDlg.h"

namespace MiniGameTest {
namespace {

using Ctl2D::CBeatupNote;
// Keypad 7, 4, 1, 9, 6, 3: lanes 0 to 5.
constexpr uint32_t kLaneKeys[6] = {71, 75, 79, 73, 77, 81};

// Drives the dialog on a clock the tests advance themselves. m_seen collects the states of one
// run, so a whole course can be compared with a single list.
class WormGame : public MiniGame {
protected:
    void SetUp() override
    {
        MiniGame::SetUp();
        CWormGameDlg::SetClock(&m_clock);
    }
    void TearDown() override
    {
        MiniGame::TearDown();
        // The clock pointer is static and would still point into this fixture after it is gone, so
        // it is cleared for whichever test runs next.
        CWormGameDlg::SetClock(nullptr);
    }
    void OpenGame(uint8_t together) { m_game = Open(new CWormGameDlg(3, together)); }
    Ctl2D::CCtlBeatupNote* Field() { return dynamic_cast<Ctl2D::CCtlBeatupNote*>(Ctl("BUNote")); }
    // A missing bar gives -1, which cannot be mistaken for the 99 of a fresh dialog.
    int32_t Bugs()
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("pro_bugs"));
        return bar ? bar->GetPos() : -1;
    }
    // A click without the frames after it, so that the states it sets can be watched.
    void Click(const char* name)
    {
        Ctl2D::CCtlBase* control = Ctl(name);
        ASSERT_NE(control, nullptr) << name;
        // A copy of the rectangle is moved to screen coordinates and the click goes to its middle:
        // a control from x 100 to 140 is hit at 120.
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        for (uint32_t type : {INPUT_MOUSE_MOVE, INPUT_LBUTTON_DOWN, INPUT_LBUTTON_UP})
            m_ui->OnInput(testctl::Mouse(type, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }
    // Chooses the difficulty once the first logo has ended and starts; the states the game
    // goes through are recorded.
    void StartGame(const char* difficulty)
    {
        // A fatal assertion here leaves only this helper, not the test that called it, so a caller
        // that must stop has to ask HasFatalFailure itself.
        ASSERT_TRUE(Until([&] { return Visible("BNStartGame"); }, 10, 5000));
        Press(difficulty);
        Click("BNStartGame");
        // Starting over with the current state drops an earlier game's record and gives Record a
        // last element to compare with; back() on an empty vector would be undefined.
        m_seen.assign(1, m_game->State());
    }
    void Record()
    {
        // Only changes are stored, so a state that lasts many frames appears once, while one that
        // returns later, such as 7, appears again.
        if (m_seen.back() != m_game->State())
            m_seen.push_back(m_game->State());
    }
    // One frame of play: a key for every lane (of `lanes`) whose first crawling worm is in reach.
    void PlayFrame(bool left, bool right)
    {
        std::vector<uint32_t> down;
        Ctl2D::CWormNoteMgr* m = Field() ? Field()->GetManager() : nullptr;
        if (m && m_game->State() == CWormGameDlg::kPlaying)
            for (int l = 0; l < 6 && l < m->GetLaneCount(); ++l) {
                // Lanes 0 to 2 belong to the left side and 3 to 5 to the right. A side switched
                // off gets no keys, so its worms get away.
                if ((l < 3 && !left) || (l >= 3 && !right))
                    continue;
                for (CBeatupNote* note : m->GetLane(l)) {
                    // Worms at the front that no longer crawl are passed over. The first crawling
                    // one decides for the lane, and the break below keeps those behind it from
                    // causing a key press.
                    if (note->m_state != CBeatupNote::kCrawling)
                        continue;
                    const float a = note->m_x, b = a + float(m->m_columnWidth);
                    // A worm is in reach when either of its edges lies strictly between the zone
                    // line and the centre line. The right lanes mirror the left: there the centre
                    // line is the smaller x. With a zone from 100 to 200 and a width of 30, a left
                    // worm at x 80 counts, because its right edge is at 110.
                    const bool reach = l < 3 ? (a > m->m_zoneL && a < m->m_centreLineL) || (b > m->m_zoneL && b < m->m_centreLineL)
                                             : (a > m->m_centreLineR && a < m->m_zoneR) || (b > m->m_centreLineR && b < m->m_zoneR);
                    if (reach) {
                        Key(INPUT_KEY_DOWN, kLaneKeys[l]);
                        down.push_back(kLaneKeys[l]);
                    }
                    break;
                }
            }
        // The keys stay down for exactly one frame and are released after it, so each later catch
        // is a new key press.
        Frame(10);
        for (uint32_t key : down)
            Key(INPUT_KEY_UP, key);
        Record();
    }
    // Plays until the game is over (state 6 or 7 after play).
    void PlayOut(bool left, bool right)
    {
        for (int i = 0; i < 20000; ++i) {
            PlayFrame(left, right);
            const int32_t s = m_game->State();
            // Idle also occurs between building and playing, so it means the end only after more
            // than four recorded states: reaching play gives {0, 2, 7, 4}, a lost game {0, 2, 7,
            // 4, 5, 7}. A win has its own state and needs no such check.
            if (m_game->Plays() > 0 && (s == CWormGameDlg::kWon || (s == CWormGameDlg::kIdle && m_seen.size() > 4)))
                return;
        }
        FAIL() << "the game did not end";
    }
    bool Icon(int n) { return Visible(("LBHP" + std::to_string(n)).c_str()); }

    CWormGameDlg* m_game = nullptr;
    std::vector<int32_t> m_seen;
};

TEST_F(WormGame, TheStatesRunThroughBothLogosToPlay)
{
    OpenGame(0);
    EXPECT_TRUE(CStateMgr::Get()->GetMiniGameFlag());
    EXPECT_EQ(m_game->State(), CWormGameDlg::kIdle);
    EXPECT_FALSE(Visible("win_hp"));
    EXPECT_FALSE(Visible("win_nboard"));
    EXPECT_FALSE(Visible("BUNote"));
    EXPECT_EQ(Bugs(), 99);
    ASSERT_TRUE(Until([&] { return Visible("BNStartGame"); }, 10, 5000));
    EXPECT_TRUE(Visible("win_difficult"));
    EXPECT_TRUE(Visible("win_tips"));
    EXPECT_TRUE(Checked("BNDiffEasy"));
    Press("BNDiffNomal");
    EXPECT_EQ(m_game->Difficulty(), 2);
    EXPECT_TRUE(Checked("BNDiffNomal"));
    EXPECT_FALSE(Checked("BNDiffEasy"));
    EXPECT_FALSE(Checked("BNDiffHard"));
    // Click and not Press: frames run after the click could already have moved the game past
    // kBuild.
    Click("BNStartGame");
    m_seen.assign(1, m_game->State());
    EXPECT_EQ(m_game->State(), CWormGameDlg::kBuild);
    ASSERT_TRUE(Until([&] { Record(); return m_game->State() == CWormGameDlg::kPlaying; }, 10, 5000));
    // 0 is the build state and 4 play; the 7 between them is the idle state during the second
    // logo.
    EXPECT_EQ(m_seen, (std::vector<int32_t>{0, 2, 7, 4}));
    EXPECT_FALSE(Visible("BNStartGame"));
    EXPECT_FALSE(Visible("win_difficult"));
    EXPECT_FALSE(Visible("win_tips"));
    EXPECT_TRUE(Visible("win_hp"));
    EXPECT_TRUE(Visible("win_nboard"));
    EXPECT_TRUE(Visible("BUNote"));
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(Icon(n)) << n;
    EXPECT_EQ(m_game->Plays(), 1);
    // Six lanes of 110 columns, the width of the normal difficulty chosen above.
    EXPECT_EQ(m_game->Field().size(), size_t(6 * 110));
    EXPECT_GT(m_game->PointsMaximum(), 0);
    // Divisibility is checked and not a fixed maximum, so the test holds for whatever number of
    // worms the field received.
    EXPECT_EQ(m_game->PointsMaximum() % (testsupport::kWormColumnWidth + 1), 0);
    EXPECT_FALSE(Field()->IsEmpty());
    m_open.reset();
    EXPECT_FALSE(CStateMgr::Get()->GetMiniGameFlag());
}

TEST_F(WormGame, SixEscapesLoseEvenWithCatches)
{
    OpenGame(0);
    StartGame("BNDiffHard");
    ASSERT_TRUE(Until([&] { Record(); return m_game->State() == CWormGameDlg::kPlaying; }, 10, 5000));
    // Taken at the first moment of play, as the number against which the catches are measured at
    // the end.
    const int32_t worms = Field()->CountNotes();
    // The right lanes' worms get away; each escape hides the highest icon still shown.
    int32_t hp = m_game->HitPoints();
    for (int i = 0; i < 20000 && m_game->State() == CWormGameDlg::kPlaying; ++i) {
        PlayFrame(true, false);
        if (m_game->HitPoints() != hp) {
            hp = m_game->HitPoints();
            // Icon n shows exactly while n <= hp: going from 6 to 5 hides icon 6 and leaves 1 to
            // 5.
            for (int n = 1; n <= 6; ++n)
                EXPECT_EQ(Icon(n), n <= hp) << "after " << 6 - hp << " escapes, icon " << n;
        }
    }
    // The loop above stops as soon as play ends; this runs the remaining frames through state 5 to
    // the final idle state.
    PlayOut(true, false);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_game->HitPoints(), 0);
    EXPECT_FALSE(Icon(1));
    // The six escapes account for at most six missing worms, so anything below worms - 6 must come
    // from catches in the left lanes.
    EXPECT_LT(Field()->CountNotes(), worms - 6) << "some worms were caught";
    EXPECT_EQ(m_seen, (std::vector<int32_t>{0, 2, 7, 4, 5, 7}));
    EXPECT_TRUE(Visible("LBLose"));
    EXPECT_FALSE(Visible("LBWin"));
    EXPECT_TRUE(Enabled("BNplayAgain"));
    EXPECT_LT(Bugs(), 99) << "the worms' way fills the caught bar";
    // A lost solo game reports nothing.
    Press("BNclose");
    EXPECT_TRUE(Sent(kResult).empty());
}

TEST_F(WormGame, CatchingEveryWormWinsAndReportsAfterFiveSeconds)
{
    // These garden values are set before the dialog opens; the dialog itself is still opened as a
    // solo game.
    m_garden.inMyHouse = 1;
    m_garden.together = 1;
    OpenGame(0);
    StartGame("BNDiffEasy");
    PlayOut(true, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_game->HitPoints(), 6);
    EXPECT_TRUE(Field()->IsEmpty());
    EXPECT_TRUE(Visible("LBWin"));
    EXPECT_FALSE(Enabled("BNplayAgain"));
    // Stops 20 ms short of five seconds to show that nothing is sent early; the next wait allows
    // 100 ms more for the report.
    Frames(4980, 10);
    EXPECT_TRUE(Sent(kResult).empty());
    ASSERT_TRUE(Until([&] { return !Sent(kResult).empty(); }, 10, 100));
    // Compared with the lost hard game in the next test, the fourth value is 1 for the win and the
    // fifth is 1 for easy, where that one has 0 and 3.
    EXPECT_EQ(Sent(kResult), (std::vector<Bytes>{Result(3, 1, 0, 1, 1, 1, 1)}));
    EXPECT_EQ(FlagOf(kResult), 1);
    // A further second shows that the dialog closes by itself and that closing does not send the
    // result a second time.
    Frames(1000, 10);
    EXPECT_TRUE(m_open->IsClosed());
    EXPECT_EQ(Sent(kResult).size(), 1u);
}

TEST_F(WormGame, ClosingReportsOnlyAStartedTogetherGameOrAWin)
{
    const struct {
        uint8_t together;
        bool play;
        std::vector<Bytes> sent;
    } cases[] = {
        {1, false, {}},                            // no game started
        {0, false, {}},
        {1, true, {Result(3, 1, 1, 0, 3, 0, 0)}},  // together, closed while playing: lost
        {0, true, {}},                             // solo, not won
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.together) + (c.play ? " played" : ""));
        // Each case opens its own dialog on the same network client, so the previous case's report
        // has to go first.
        m_net->m_sent.clear();
        OpenGame(c.together);
        if (c.play) {
            StartGame("BNDiffHard");
            ASSERT_TRUE(Until([&] { return m_game->State() == CWormGameDlg::kPlaying; }, 10, 5000));
            Frames(500, 10);
        }
        Press("BNclose");
        EXPECT_EQ(Sent(kResult), c.sent);
        Frames(1000, 10);
        EXPECT_TRUE(m_open->IsClosed());
    }
}

TEST_F(WormGame, PlayAgainReturnsToEasyAndKeepsTheBar)
{
    OpenGame(0);
    StartGame("BNDiffHard");
    // Without a single key every worm escapes, which is the quickest way to a lost game.
    PlayOut(false, false);
    ASSERT_FALSE(HasFatalFailure());
    const int32_t bugs = Bugs();
    ASSERT_TRUE(Enabled("BNplayAgain"));
    Press("BNplayAgain");
    EXPECT_FALSE(Visible("LBLose"));
    EXPECT_FALSE(Enabled("BNplayAgain"));
    EXPECT_EQ(m_game->Difficulty(), 1);
    EXPECT_TRUE(Checked("BNDiffEasy"));
    EXPECT_FALSE(Checked("BNDiffHard"));
    ASSERT_TRUE(Until([&] { return Visible("BNStartGame"); }, 10, 5000));
    EXPECT_EQ(Bugs(), bugs) << "the bar keeps the last game's value until the next one moves it";
    StartGame("BNDiffEasy");
    ASSERT_TRUE(Until([&] { return m_game->State() == CWormGameDlg::kPlaying; }, 10, 5000));
    // Plays counts the games of this dialog and goes on to 2, while the hit points start again at
    // 6.
    EXPECT_EQ(m_game->Plays(), 2);
    EXPECT_EQ(m_game->HitPoints(), 6);
}

TEST_F(WormGame, PointsWithoutAFieldLeaveTheBar)
{
    // Before any field is built the points maximum is 0: the bar must not divide by it.
    OpenGame(0);
    const float moved = 12.5f;
    m_game->OnPoints(nullptr, nullptr, &moved);
    EXPECT_EQ(Bugs(), 99);
    // The points stay at 0 as well, so the call is ignored as a whole and not merely kept away
    // from the division.
    EXPECT_EQ(m_game->Points(), 0.0f);
}

} // namespace
} // namespace MiniGameTest
