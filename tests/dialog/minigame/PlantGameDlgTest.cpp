// The plant game played by Space through the UI manager on a fake clock, its tracks chosen by a
// seeded runtime generator: the judging of a press, the end of a fill, lives, the end of a game
// and the result request.
#include "MiniGameFixture.h"

#include <cmath>

#include "dialog/minigame/PlantGameDlg.h"
#include "system/base/RuntimeRand.h"

namespace MiniGameTest {
namespace {

constexpr uint32_t kSpace = CPlantGameDlg::kSpaceKey;

// A seed whose first draw puts the first pot on `track`.
uint32_t SeedForTrack(int track)
{
    for (uint32_t seed = 1;; ++seed) {
        CRuntimeRand r(seed);
        if (r.Next() % 2 == track)
            return seed;
    }
}

class PlantGame : public MiniGame {
protected:
    // Opens the game for pot 2, chooses the difficulty and starts, the first pot on `track`.
    void Start(uint8_t together, const char* difficulty = "easy", int track = 0)
    {
        m_game = Open(new CPlantGameDlg(2, together));
        Press(difficulty);
        RuntimeSrand(SeedForTrack(track));
        Press("start");
    }
    std::string Num(const char* format) const { return format + std::to_string(m_game->Track()); }
    Ctl2D::CCtlBase* Flower() { return Ctl(Num("flowerstart").c_str()); }
    float PerMs() const { return float(m_game->Speed()) / 150.0f; }
    // Frames from Space down to the frame whose effects judge the press: measured once on a pot
    // still dropping in (too far from the target to count).
    uint32_t PressFrames()
    {
        if (m_pressFrames)
            return m_pressFrames;
        EXPECT_EQ(m_game->Phase(), CPlantGameDlg::kDropping);
        Ctl2D::CEftBase* press = Effect(m_game->Track() == 0 ? "TransColor1" : "TransColor3");
        Key(INPUT_KEY_DOWN, kSpace);
        uint32_t frames = 0;
        while (!press->IsPaused() && frames < 1000) {
            Frame(1);
            ++frames;
        }
        Key(INPUT_KEY_UP, kSpace);
        EXPECT_FALSE(m_game->Judged());
        return m_pressFrames = frames;
    }
    // Presses Space so that the judged pot stands `d` px right of the target; false when the pot
    // passed that point first.
    bool PressAt(int d)
    {
        const uint32_t k = PressFrames();
        if (!Until([&] { return m_game->Phase() == CPlantGameDlg::kSliding; }, 10))
            return false;
        const float off = m_game->JudgeOffset(m_game->Track());
        const int target = int(m_game->TargetX());
        for (int guard = 0; guard < 20000 && m_game->Phase() == CPlantGameDlg::kSliding; ++guard) {
            const float judgedX = Flower()->m_x - float(k - 1) * PerMs();
            const int a = int(judgedX + off);
            if (a - target == d) {
                Key(INPUT_KEY_DOWN, kSpace);
                const int32_t pots = m_game->PotsStarted();
                Until([&] { return m_game->Judged() || m_game->PotsStarted() != pots; }, 1, k + 5);
                return true;
            }
            if (a - target < d)
                return false;
            Frame(a - target > d + 40 ? 10 : 1);
        }
        return false;
    }
    // The fill time (ms) of a bar value on the current track.
    uint32_t FillMs(double v) const { return uint32_t(std::lround(v / (m_game->FillRate(m_game->Track()) * 0.02))); }
    // Holds Space for `ms` after the hit, then lets go.
    void HoldFor(uint32_t ms)
    {
        const uint32_t step = ms % 10 == 0 ? 10 : ms % 5 == 0 ? 5 : 1;
        Frames(ms, step);
        Key(INPUT_KEY_UP, kSpace);
    }
    // Waits until the pot has left and the next one is due (or the game is over).
    void NextPotDue()
    {
        const int32_t pots = m_game->PotsStarted();
        ASSERT_TRUE(Until([&] { return m_game->PotsStarted() != pots || m_game->Phase() == CPlantGameDlg::kOver; }, 10));
    }
    void Good()
    {
        ASSERT_TRUE(PressAt(0));
        ASSERT_EQ(m_game->Phase(), CPlantGameDlg::kFilling);
        HoldFor(FillMs(100.0));
        NextPotDue();
    }
    void Fail() { NextPotDue(); }
    void Play(const std::string& pots)
    {
        for (char p : pots) {
            if (p == 'G')
                Good();
            else
                Fail();
            if (HasFatalFailure())
                return;
        }
    }

    CPlantGameDlg* m_game = nullptr;
    uint32_t m_pressFrames = 0;
};

TEST_F(PlantGame, APressIsJudgedByItsDistanceToTheTarget)
{
    const struct {
        int d;
        bool hit, perfect, bad;
    } cases[] = {
        {0, true, true, false},   {5, true, true, false},  {6, true, false, false},  {15, true, false, false},
        {16, false, false, true}, {79, false, false, true}, {80, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d);
        Start(0);
        ASSERT_EQ(m_game->Track(), 0);
        ASSERT_TRUE(PressAt(c.d));
        EXPECT_EQ(m_game->Phase() == CPlantGameDlg::kFilling, c.hit);
        EXPECT_EQ(m_game->Perfect(), c.perfect);
        EXPECT_EQ(Visible("Bad0"), c.bad);
        EXPECT_EQ(m_game->Judged(), c.hit || c.bad);
        if (c.hit)
            EXPECT_TRUE(Visible("Flower_progress0"));
        if (c.d == 80) {
            // Ignored: the player may press again, and hits.
            Key(INPUT_KEY_UP, kSpace);
            ASSERT_TRUE(PressAt(0));
            EXPECT_EQ(m_game->Phase(), CPlantGameDlg::kFilling);
        }
        Key(INPUT_KEY_UP, kSpace);
    }
}

TEST_F(PlantGame, TheReleaseDecidesTheFill)
{
    enum EOutcome { kFail, kGood, kPerfect, kOverfill };
    const struct {
        int d;
        uint32_t ms; // 0: held on
        EOutcome outcome;
    } cases[] = {
        {0, 4845, kFail},     // 96.9
        {0, 4850, kGood},     // 97
        {0, 5245, kGood},     // 104.9
        {0, 0, kOverfill},    // 105
        {0, 4950, kPerfect},  // 99
        {0, 5049, kPerfect},  // 100.98
        {0, 5050, kGood},     // 101
        {0, 4949, kGood},     // 98.98
        {10, 5000, kGood},    // 100, but the press was not within 5 px
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        Start(0);
        ASSERT_EQ(m_game->Track(), 0);
        ASSERT_TRUE(PressAt(c.d));
        ASSERT_EQ(m_game->Phase(), CPlantGameDlg::kFilling);
        if (c.ms)
            HoldFor(c.ms);
        else
            ASSERT_TRUE(Until([&] { return m_game->Phase() != CPlantGameDlg::kFilling; }, 5));
        Frame(10);
        EXPECT_EQ(m_game->Phase(), CPlantGameDlg::kSlidingOut);
        const bool good = c.outcome == kGood || c.outcome == kPerfect;
        EXPECT_EQ(m_game->GoodFills(0), good ? 1 : 0);
        EXPECT_EQ(m_game->Lives(), good ? 5 : 4);
        EXPECT_EQ(Visible("perfect0"), c.outcome == kPerfect);
        EXPECT_EQ(Visible("flowergood0"), c.outcome == kGood);
        EXPECT_EQ(Visible("Notfull_progress0"), c.outcome == kFail);
        EXPECT_EQ(Visible("Full0"), c.outcome == kOverfill);
        EXPECT_FALSE(Visible("Flower_progress0"));
    }
}

TEST_F(PlantGame, LivesEndTheGame)
{
    const struct {
        const char* pots;
        bool won;
        int32_t played;
    } cases[] = {
        {"FFFFF", false, 5},          // five failures in a row
        {"FFFFGGGGGGGG", true, 12},   // eight good fills win
        {"GFGGFGGFGGFG", true, 12},   // mixed, four failures
        {"GGGGGGGFFFFF", false, 12},  // the fifth failure on the twelfth pot
        {"GGFFGGFFF", false, 9},      // ... or earlier, when the next pot is due
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pots);
        Start(0, "hard");
        Play(c.pots);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(m_game->Phase(), CPlantGameDlg::kOver);
        EXPECT_EQ(m_game->PotsStarted(), c.played);
        EXPECT_EQ(m_game->Won(), c.won);
        EXPECT_EQ(Visible("Win"), c.won);
        EXPECT_EQ(Visible("Lose"), !c.won);
        EXPECT_EQ(Enabled("BNplayAgain"), !c.won);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Visible(("life" + std::to_string(i)).c_str()), i < m_game->Lives()) << i;
    }
}

TEST_F(PlantGame, ASoloGameReportsOnlyAWin)
{
    m_garden.together = 1;
    m_garden.inMyHouse = 0;
    Start(0, "hard");
    EXPECT_TRUE(m_states->GetMiniGameFlag());
    Play("GGGGGGGGGGGG");
    ASSERT_TRUE(m_game->Won());
    Frames(4900, 10);
    EXPECT_TRUE(Sent(kResult).empty()) << "the result waits 5 s after the win";
    ASSERT_TRUE(Until([&] { return !Sent(kResult).empty(); }, 10, 500));
    EXPECT_EQ(Sent(kResult), (std::vector<Bytes>{Result(2, 2, 0, 1, 3, 0, 1)}));
    EXPECT_EQ(FlagOf(kResult), 1);
    EXPECT_EQ(m_garden.together, 0u);
    Frames(1000, 10);
    EXPECT_TRUE(m_open->IsClosed());
    EXPECT_EQ(Sent(kResult).size(), 1u);
    m_open.reset();
    EXPECT_FALSE(m_states->GetMiniGameFlag());
}

TEST_F(PlantGame, ClosingSendsOnlyATogetherGame)
{
    const struct {
        uint8_t together;
        const char* pots;
        std::vector<Bytes> sent;
    } cases[] = {
        {0, "", {}},                                  // closed before winning
        {0, "FFFFF", {}},                             // lost
        {1, "", {Result(2, 2, 1, 0, 1, 1, 1)}},       // together: always, won 0
        {1, "FFFFF", {Result(2, 2, 1, 0, 1, 1, 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pots) + " together " + std::to_string(c.together));
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        m_garden.together = 1;
        m_garden.inMyHouse = 1;
        Start(c.together);
        Play(c.pots);
        Press("BNclose");
        EXPECT_EQ(Sent(kResult), c.sent);
        EXPECT_EQ(m_garden.together, 0u);
        Frames(1000, 10);
        EXPECT_TRUE(m_open->IsClosed());
    }
}

} // namespace
} // namespace MiniGameTest
