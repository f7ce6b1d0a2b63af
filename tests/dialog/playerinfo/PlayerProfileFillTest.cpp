// The profile page's fill: charm stars, luck, fame, MVP, the angel and level bars, the couple
// background and the hidden performance.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include "2DControl/bars/CtlProgressBar.h"

namespace PlayerInfoTest {
namespace {

SPlayerCardSpec Other()
{
    SPlayerCardSpec s;
    s.name = "bob";
    return s;
}

class ProfileFill : public PlayerInfo {
protected:
    // Opens the card afresh and answers it with the given record, so it can be called again within
    // one test. The name has to agree with spec.name: the default fits Other(), and a test that
    // renames the record to "me" passes that name too.
    void Show(const SPlayerCardSpec& spec, const char* name = "bob")
    {
        Open(name);
        Answer(MakePlayerCard(spec));
    }
    // Collects the numbers whose control is visible, from 1 up to and including last. The format
    // must hold exactly one %d, and a name longer than 31 characters would be cut.
    std::vector<int> ShownNumbers(const char* format, int last)
    {
        std::vector<int> out;
        char name[32];
        for (int i = 1; i <= last; ++i) {
            std::snprintf(name, sizeof(name), format, i);
            if (Visible(name))
                out.push_back(i);
        }
        return out;
    }
    int32_t BarPos(const char* name)
    {
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name));
        // A control that is missing or is not a progress bar gives -1, which none of the expected
        // positions uses, so a wrong name fails the test.
        return bar ? bar->GetPos() : -1;
    }
};

// Both ends are included; a first above last gives an empty list.
std::vector<int> Range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

TEST_F(ProfileFill, CharmStars)
{
    // Up to 24 the pictures add up, and 25 replaces them with a single one. After that the even
    // pictures stay, while an odd one shows when it is the level itself: 27 gives 26 and 27, but
    // 48 gives the twelve even numbers from 26 to 48. Level 0 and level 97, one past the last
    // picture, show nothing.
    struct {
        uint8_t level;
        std::vector<int> shown;
    } cases[] = {{24, Range(1, 24)}, {25, {25}}, {26, {26}}, {27, {26, 27}}, {48, {26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48}},
                 {97, {}}, {0, {}}};
    for (const auto& c : cases) {
        SPlayerCardSpec s = Other();
        s.charmLevel = c.level;
        Show(s);
        EXPECT_EQ(ShownNumbers("Charm%d", 96), c.shown) << int(c.level);
    }
}

TEST_F(ProfileFill, LuckPictures)
{
    // The first picture appears between 41 and 42, and 998 already shows the full 24. Larger
    // values stay at 24 and negative ones show none.
    struct {
        int16_t luck;
        size_t shown;
    } cases[] = {{998, 24}, {41, 0}, {42, 1}, {0, 0}, {-5, 0}, {30000, 24}};
    for (const auto& c : cases) {
        SPlayerCardSpec s = Other();
        s.luck = c.luck;
        Show(s);
        EXPECT_EQ(ShownNumbers("lucky%d", 24).size(), c.shown) << c.luck;
    }
}

TEST_F(ProfileFill, FameLevel37ShowsTwoSunsAMoonAndAStar)
{
    SPlayerCardSpec s = Other();
    s.famePoints = FameThreshold(36); // the first point of level 37
    Show(s);
    EXPECT_EQ(m_dlg->GetShownRecord()->m_fameLevel, 37);
    const char* expected[] = {"Playersun.an", "Playersun.an", "Playermoon.an", "Playerstar.an", "empty.an"};
    // The controls are numbered from 1 and the expected pictures from 0. The fifth place is
    // checked too, because an unused place must carry the empty picture.
    for (int i = 0; i < 5; ++i) {
        const std::string control = "zhimingdu" + std::to_string(i + 1);
        EXPECT_TRUE(ShowsPicture(control.c_str(), (std::string("PlayerInformationDlg\\") + expected[i]).c_str())) << i;
    }
}

TEST_F(ProfileFill, MvpAbove40ShowsTheLastPicture)
{
    SPlayerCardSpec s = Other();
    s.mvpLevel = 55;
    Show(s);
    EXPECT_TRUE(ShowsPicture("mvp", "PlayerInformationDlg\\PlayerMvp40.an"));
}

TEST_F(ProfileFill, AngelBarAtTheLastLevel)
{
    // Level 10 has no next threshold to measure against, so its bar is either full or empty. Level
    // 1 shows the normal case: 30 of the 60 points between its thresholds are reached, which is
    // position 50.
    struct {
        uint8_t level;
        int32_t value;
        int32_t pos;
    } cases[] = {
        {10, 28800, 100}, // full
        {10, 100, 0},     // below the last threshold: no division by zero, empty
        {11, 5000, 0},    // past the table: empty
        {1, 50, 50},      // (50 - 20) / (80 - 20)
    };
    for (const auto& c : cases) {
        SPlayerCardSpec s = Other();
        s.angelLevel = c.level;
        s.angelValue = c.value;
        Show(s);
        EXPECT_EQ(BarPos("pro_angel"), c.pos) << int(c.level) << " " << c.value;
    }
}

TEST_F(ProfileFill, ExperienceAndGradeBarsAtTheirLastEntryAreFull)
{
    SPlayerCardSpec s = Other();
    // Both values lie past the end of their tables, where no next threshold exists, and the bars
    // must then read 100. The number still fits a signed 32-bit integer.
    s.experience = 2000000000; // level 198, past the last threshold
    s.gradePoints = 2000000000; // grade 100
    Show(s);
    EXPECT_EQ(BarPos("pro_exp"), 100);
    EXPECT_EQ(BarPos("pro_duanwei"), 100);
    EXPECT_EQ(Text("duanwei"), "100");
}

TEST_F(ProfileFill, CoupleBackgroundKind9UsesTheCharacterBackground)
{
    SPlayerCardSpec s = Other();
    s.coupleName = "amy";
    s.coupleBackKind = 9;
    Open("bob");
    Answer(MakePlayerCard(s));
    SPlayerCardSpec partner;
    // The name has to match coupleName of the first card. The partner's card is answered second,
    // after the card that names her.
    partner.name = "amy";
    Answer(MakePlayerCard(partner));
    EXPECT_TRUE(Visible("CharBack"));
    for (const char* layer : {"CoupleBack", "CoupleBack1", "CoupleFore"})
        EXPECT_FALSE(Visible(layer)) << layer;
}

TEST_F(ProfileFill, HiddenPerformanceShowsToItsOwnerOnly)
{
    SPlayerCardSpec s = Other();
    s.performanceHidden = 1;
    s.results[0] = 4;
    Show(s);
    EXPECT_EQ(Text("performance"), "???");
    EXPECT_EQ(Text("performancevz"), "???");
    s.name = "me";
    Show(s, "me");
    EXPECT_EQ(Text("performance"), "4胜0负");
}

TEST_F(ProfileFill, RatesOfAnEmptyTotalAreZero)
{
    SPlayerCardSpec s = Other();
    // With no games and no judged notes both divisors are zero, and the rates must still read
    // 0.00%.
    Show(s);
    EXPECT_EQ(Text("winrate"), "0.00%");
    EXPECT_EQ(Text("hitrate"), "0.00%");
    // Three of four judged notes are hits and the one in slot 3 is a miss, which gives 75% and
    // 25%. One win in two games gives 50%.
    s.judged[0] = 3;
    s.judged[3] = 1;
    s.results[0] = 1;
    s.results[1] = 1;
    Show(s);
    EXPECT_EQ(Text("hitrate"), "75.00%");
    EXPECT_EQ(Text("missrate"), "25.00%");
    EXPECT_EQ(Text("winrate"), "50.00%");
}

TEST_F(ProfileFill, MedalsOfTheSetBitsAreEnabled)
{
    SPlayerCardSpec s = Other();
    // Bits 0 and 15 are set. Bit n belongs to button n + 1, so the first and the sixteenth medal
    // are enabled and the second is not.
    s.medalBits = 0x8001;
    Show(s);
    EXPECT_TRUE(Enabled("BtnXunzhang1"));
    EXPECT_TRUE(Enabled("BtnXunzhang16"));
    EXPECT_FALSE(Enabled("BtnXunzhang2"));
}

} // namespace
} // namespace PlayerInfoTest
