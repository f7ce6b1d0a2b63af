// The head-up display on the recording batch: which picture is drawn where, in which colour and
// with which scale, for the rows, the judge bar, the gauges, the icons and the count-in; the
// picture table; bad input (keys outside the keypad digits, fills outside 0..1).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <limits>

#include "platform/gfx/Types.h"
#include "state/vz/mode/VZHudImages.h"
#include "support/render/Recording2DBatch.h"
#include "support/vz/VZHudEnv.h"

namespace vz_hud_test {

using testsupport::SBatchCall;
using testsupport::StepOf;

TEST(VZHudImages, TheTableNamesEightHundredTwentyFourPictures)
{
    const std::vector<std::string>& names = VZHudImageNames();
    ASSERT_EQ(names.size(), 824u);
    EXPECT_EQ(names.front(), "JudgeBar.dds");
    EXPECT_EQ(names.back(), "chance.png");
    // Shows how indexes become file names. The first index is the digit as it stands, the second
    // is the frame counted from 0, while these files count from 1: digit 9, frame 6 ends in 97.
    EXPECT_EQ(names[size_t(VZHudImageIndex(VZIMG_NORMAL, 0, 0))], "notes\\normal_01.dds");
    EXPECT_EQ(names[size_t(VZHudImageIndex(VZIMG_PUSH_C8, 9, 6))], "notes\\push_c897.dds");
    // The companion press files keep the frame as it is, so digit 3, frame 0 gives 30 and not 31.
    EXPECT_EQ(names[size_t(VZHudImageIndex(VZIMG_PET_HARD_PUSH, 3, 0))], "PetNotes\\PetHardPush30.png");
    EXPECT_EQ(names[size_t(VZHudImageIndex(VZIMG_PET_NORMAL_NORMAL, 7))], "PetNotes\\PetNormalNormal7.png");
    // Number sets without a digit 0 add one to the first index: index 10 is the picture of level
    // 11.
    EXPECT_EQ(names[size_t(VZHudImageIndex(VZIMG_LEVEL_NUMBER, 10))], "Level_11.dds");
    EXPECT_EQ(names[size_t(VZHudImageIndex(VZIMG_CRAZY_NUMBER, 0))], "crazy\\level10count_font1.dds");
    EXPECT_EQ(names[size_t(VZHudImageIndex(VZIMG_BOARD11_LIGHT, 1))], "SkillBoard11_Light1.dds");
    // Digits run 0..9 and press frames 0..6. Anything outside gives -1, which has to be caught
    // before a cast to size_t turns it into a huge index.
    EXPECT_EQ(VZHudImageIndex(VZIMG_PUSH, 10, 0), -1);
    EXPECT_EQ(VZHudImageIndex(VZIMG_PUSH, 0, 7), -1);
    // Sets by kind: 4 x 10 x 8 looping, 4 x 10 x 7 press, 2 x 10 x 7 companion press, 40 stills.
    auto countOf = [](int from, int to) {
        // Adds up every set from one enumerator to another, both included, so the ranges below
        // hold only while the sets of a kind stay next to each other in the enum.
        int n = 0;
        for (int s = from; s <= to; ++s)
            n += VZHudImageSet(s).firstCount * VZHudImageSet(s).secondCount;
        return n;
    };
    EXPECT_EQ(countOf(VZIMG_NORMAL, VZIMG_HIT_8), 320);
    EXPECT_EQ(countOf(VZIMG_PUSH, VZIMG_PUSH_C8), 280);
    EXPECT_EQ(countOf(VZIMG_PET_HARD_PUSH, VZIMG_PET_NORMAL_PUSH), 140);
    EXPECT_EQ(countOf(VZIMG_PET_HARD_HIT, VZIMG_PET_NORMAL_NORMAL), 40);
    EXPECT_EQ(countOf(VZIMG_BOARD_NORMAL, VZIMG_BOARD11_LIGHT), 12);
    EXPECT_EQ(countOf(VZIMG_FINISH_MOVE, VZIMG_PET_ROUND), 15);
    EXPECT_EQ(countOf(VZIMG_READY, VZIMG_START_NUMBER), 5);
    EXPECT_EQ(countOf(VZIMG_CRAZY_READY, VZIMG_CRAZY_NUMBER), 6);
}

TEST(VZHudPhase, QuarterPulseAndEase)
{
    // The position p runs a quarter behind the phase and wraps, so phase 0 is p = 0.75. The
    // quarter is p x 4 cut to a whole number, here 3. The overlay, the ball and the count-in all
    // follow from it.
    const CVZHud::SPhase zero = CVZHud::PhaseOf(0);
    EXPECT_FLOAT_EQ(zero.p, 0.75f);
    EXPECT_EQ(zero.quarter, 3);
    EXPECT_FLOAT_EQ(zero.ease, 1.0f);
    EXPECT_EQ(zero.alpha, 255u);
    // Midway between quarter boundaries the pulse is 0.
    const CVZHud::SPhase mid = CVZHud::PhaseOf(0.125f);
    EXPECT_NEAR(mid.pulse, 0.0f, 1e-5);
    EXPECT_EQ(mid.alpha, 0u);
    EXPECT_EQ(CVZHud::PhaseOf(0.25f).quarter, 0);
    EXPECT_EQ(CVZHud::PhaseOf(0.5f).quarter, 1);
    EXPECT_EQ(CVZHud::PhaseOf(0.75f).quarter, 2);
    // Not a number: as phase 0.
    EXPECT_EQ(CVZHud::PhaseOf(std::numeric_limits<float>::quiet_NaN()).quarter, 3);
    // Opposite digits add up to 10, as across a keypad: 1 and 9, 4 and 6. The centre 5 has no
    // partner and gives 0, and so does 0.
    EXPECT_EQ(CVZHud::OppositeDigit(1), 9);
    EXPECT_EQ(CVZHud::OppositeDigit(4), 6);
    EXPECT_EQ(CVZHud::OppositeDigit(5), 0);
    EXPECT_EQ(CVZHud::OppositeDigit(0), 0);
}

// Runs the display on the null graphics backend with a recording batch. Each test sets rows or the
// clock, draws, and then reads the calls back as picture names, places and colours through Drawn.
class VZHud : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The environment comes first, then the batch, then the display. A failure here is fatal,
        // so the test body doesn't run against a half-built fixture.
        ASSERT_TRUE(env.Start(plat::gfx::BackendKind::Null));
        batch = std::make_unique<testsupport::CRecording2DBatch>();
        hud = std::make_unique<CVZHud>();
        // Builds the way back from texture handle to file name. Two pictures with one handle would
        // overwrite each other here, which EveryPictureLoads finds by comparing the sizes.
        for (int set = 0; set < VZIMG_SET_COUNT; ++set)
            for (int a = 0; a < VZHudImageSet(set).firstCount; ++a)
                for (int b = 0; b < VZHudImageSet(set).secondCount; ++b)
                    names[hud->Handle(set, a, b)] = VZHudImageNames()[size_t(VZHudImageIndex(set, a, b))];
    }
    void TearDown() override
    {
        // Taken down in reverse order of creation. The environment is a member, so it is still
        // alive at this point.
        hud.reset();
        batch.reset();
    }
    // Asks count first, because the index operator would add an empty entry for an unknown handle
    // and change the map. Such a handle reads as "?".
    std::string NameOf(const SBatchCall& c) { return names.count(c.texture) ? names[c.texture] : "?"; }
    // The picture, the place (the drawn corner plus half a pixel) and colour of every call.
    struct SDrawn {
        std::string name;
        float x, y;
        uint32_t colour;
        bool operator==(const SDrawn& o) const
        {
            // Exact comparison of floats works because the expected places are whole numbers, and
            // halves are exact in binary.
            return name == o.name && x == o.x && y == o.y && colour == o.colour;
        }
    };
    std::vector<SDrawn> Drawn()
    {
        std::vector<SDrawn> out;
        for (const SBatchCall& c : batch->calls)
            out.push_back({NameOf(c), c.dest.left + 0.5f, c.dest.top + 0.5f, c.colours[0]});
        // Each Drawn covers only the calls since the last one. A test that needs widths or the
        // world matrix must read batch->calls before it, and a bare Drawn() just throws calls
        // away.
        batch->calls.clear();
        return out;
    }

    testsupport::CVZHudEnv env;
    std::unique_ptr<testsupport::CRecording2DBatch> batch;
    std::unique_ptr<CVZHud> hud;
    std::map<uint32_t, std::string> names;
};

TEST_F(VZHud, EveryPictureLoads)
{
    EXPECT_EQ(names.size(), VZHudImageNames().size()) << "two pictures share a handle";
    // Handle 0 is what a picture that didn't load gets, so it must not appear among the loaded
    // ones.
    EXPECT_EQ(names.count(0u), 0u);
}

TEST_F(VZHud, RowsBoardsAndTheJudgeBar)
{
    // With boards at 0, each row brings its own board just before its keys. With a count, that
    // many boards are drawn first and the rows go on top without further boards.
    struct SCase {
        const char* what;
        std::vector<std::string> rows; // digits of each offered row
        int boards;
        std::vector<std::string> expectedNames; // of DrawRows, in order
    };
    const std::string n = "SkillBoard_Normal", l = "SkillBoard_Light";
    // The argument only shows which board is meant. Every plain board draws the same four
    // pictures: two halves of the base, then two halves of the overlay.
    const auto board = [&](int) {
        return std::vector<std::string>{n + "0.dds", n + "1.dds", l + "0.dds", l + "1.dds"};
    };
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Phase 0 draws the white overlay (quarter 3); untyped keys loop through frames by the clock:
    // at 100000 ms, ((100000 / 45) % 16) / 2 = 7, file frame 8.
    const std::vector<SCase> cases = {
        {"no rows, no boards", {}, 0, {}},
        {"three empty boards", {}, 3, join({board(0), board(1), board(2)})},
        {"five rows: three shown", {"2", "46", "8", "2", "2"}, 0,
         join({board(0), {"notes\\normal_28.dds"}, board(1), {"notes\\normal_48.dds", "notes\\normal_68.dds"},
               board(2), {"notes\\normal_88.dds"}})},
        {"boards first, then rows on them", {"2"}, 2,
         join({board(0), board(1), {"notes\\normal_28.dds"}})},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows offered at time 0 are long past their fade-in at clock 100000, so all their keys
        // are drawn.
        std::vector<VZStep> rows;
        for (const std::string& digits : c.rows)
            rows.push_back(StepOf(digits, 0));
        hud->SetRows(rows, StepOf(""));
        hud->DrawRows(0.0f, c.boards, 0);
        // DrawRows marks the display active and DrawJudgeBar clears the mark again. The bar is
        // bright only when rows were drawn since the last bar, even if there were none to show.
        EXPECT_TRUE(hud->IsActive());
        std::vector<std::string> got;
        for (const SDrawn& d : Drawn())
            got.push_back(d.name);
        EXPECT_EQ(got, c.expectedNames);
        hud->DrawJudgeBar(0.0f);
        const std::vector<SDrawn> bar = Drawn();
        ASSERT_EQ(bar.size(), 3u);
        EXPECT_EQ(bar[0].colour, 0xFFFFFFFFu) << "bright after the rows of the frame";
        EXPECT_FALSE(hud->IsActive());
    }
    // A frame without rows: the bar is dimmed.
    hud->DrawJudgeBar(0.0f);
    EXPECT_EQ(Drawn()[0].colour, 0x7FFFFFFFu);
}

TEST_F(VZHud, PlacesOfBoardsKeysAndTheFadeIn)
{
    env.clock->now = 100250; // 250 ms after the offer: half faded in
    hud->SetRows({StepOf("2468", 100000), StepOf("2", 100000)}, StepOf(""));
    hud->DrawRows(0.0f, 0, 0);
    const std::vector<SDrawn> d = Drawn();
    // Board, four keys, board, one key. The first row's keys are therefore calls 4 to 7, the
    // second board starts at 8 and its key is call 12.
    ASSERT_EQ(d.size(), 4u + 4u + 4u + 1u);
    EXPECT_EQ(d[0], (SDrawn{"SkillBoard_Normal0.dds", 247, 371, 0xFFFFFFFFu}));
    EXPECT_EQ(d[1], (SDrawn{"SkillBoard_Normal1.dds", 503, 371, 0xFFFFFFFFu}));
    EXPECT_EQ(d[2], (SDrawn{"SkillBoard_Light0.dds", 244, 371, 0xFFFFFFFFu}));
    EXPECT_EQ(d[3], (SDrawn{"SkillBoard_Light1.dds", 500, 371, 0xFFFFFFFFu}));
    // The fade takes 500 ms: 255 x 250 / 500 = 127.5, cut to 127. Only the alpha changes; the
    // colour stays white.
    const uint32_t fade = (127u << 24) | 0xFFFFFFu;
    for (int k = 0; k < 4; ++k) {
        // A row of n keys starts at 387 - 17n with keys 34 apart, which centres it. Four keys
        // start at 319, 353, 387 and 421.
        EXPECT_EQ(d[size_t(4 + k)].x, 387 - 17 * 4 + 34 * k);
        EXPECT_EQ(d[size_t(4 + k)].y, 373);
        EXPECT_EQ(d[size_t(4 + k)].colour, fade);
    }
    EXPECT_EQ(d[8].y, 371 + 52);
    EXPECT_EQ(d[12], (SDrawn{"notes\\normal_22.dds", 387 - 17, 373 + 52, fade})); // (100250 / 45) % 16 / 2 = 1
    env.clock->now = 100500;
    hud->DrawRows(0.0f, 0, 0);
    EXPECT_EQ(Drawn()[4].colour, 0xFFFFFFFFu);
}

TEST_F(VZHud, TypedKeysPressThenLoop)
{
    // Keys typed 0, 44, 45, 314 and 315 ms ago: press frames of 45 ms, then the looping picture.
    const uint32_t now = 100000;
    VZStep row = StepOf("24682", 0);
    // Typed times count only for a matched row. With matched at 0, further down, the same typed
    // step leaves the keys untyped.
    row.matched = 1;
    VZStep typed = StepOf("24682");
    // The press frame is the age divided by 45: 0 and 44 give frame 0, 45 gives 1 and 314 gives 6,
    // while the files count from 1. At 315 = 7 x 45 the press set is used up, and the looping
    // picture takes over, timed by the age of the key.
    const uint32_t ages[] = {0, 44, 45, 314, 315};
    for (int k = 0; k < 5; ++k)
        typed.times[k] = now - ages[k];
    hud->SetRows({row}, typed);
    hud->DrawRows(0.25f, 0, 0);
    std::vector<SDrawn> d = Drawn();
    ASSERT_EQ(d.size(), 9u);
    EXPECT_EQ(d[4].name, "notes\\push_21.dds");
    EXPECT_EQ(d[5].name, "notes\\push_41.dds");
    EXPECT_EQ(d[6].name, "notes\\push_62.dds");
    EXPECT_EQ(d[7].name, "notes\\push_87.dds");
    EXPECT_EQ(d[8].name, "notes\\hit_24.dds"); // 315 / 45 = 7: (7 % 16) / 2 = 3, file frame 4
    // Not matched: the keys are untyped.
    row.matched = 0;
    hud->SetRows({row}, typed);
    hud->DrawRows(0.25f, 0, 0);
    EXPECT_EQ(Drawn()[4].name, "notes\\normal_28.dds");
}

TEST_F(VZHud, KeyPictureByKindOfKey)
{
    // Each mask holds one bit per key position. The row has a single key, so a mask is either 0 or
    // 1.
    struct SCase {
        const char* what;
        int key;
        uint32_t reverse, hardPet, pet;
        bool typed;
        uint8_t vzMode;
        std::string expected;
    };
    // Typed 0 ms ago (press frame 0, file 1), untyped at 100000 ms (file frame 8).
    const std::vector<SCase> cases = {
        {"plain", 4, 0, 0, 0, true, 0, "notes\\push_41.dds"},
        {"reversed: opposite digit", 4, 1, 0, 0, true, 0, "notes\\push_c61.dds"},
        {"eight-key mode byte", 4, 0, 0, 0, true, 3, "notes\\push_841.dds"},
        {"eight-key reversed", 7, 1, 0, 0, true, 6, "notes\\push_c831.dds"},
        {"hard companion: digit minus 10", 12, 0, 1, 0, true, 0, "PetNotes\\PetHardPush20.png"},
        {"companion", 8, 0, 0, 1, true, 0, "PetNotes\\PetNormalPush80.png"},
        {"reversed beats hard companion", 12, 1, 1, 0, true, 0, "notes\\push_c81.dds"},
        {"untyped reversed", 2, 1, 0, 0, false, 0, "notes\\normal_c88.dds"},
        {"untyped hard companion", 16, 0, 1, 0, false, 0, "PetNotes\\PetHardNormal6.png"},
        {"untyped companion", 6, 0, 0, 1, false, 0, "PetNotes\\PetNormalNormal6.png"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The room's mode byte picks the eight-key pictures: 3 and 6 do, 0 doesn't.
        env.room.vzMode = c.vzMode;
        VZStep row = StepOf("2");
        // Set directly because companion keys of the hard kind are 10 and above, which a string of
        // single digits can't express.
        row.keys[0] = c.key;
        row.reverseMask = c.reverse;
        row.hardPetMask = c.hardPet;
        row.petMask = c.pet;
        // Stays 1 in the untyped cases too; there the typed step is empty, so no key counts as
        // typed.
        row.matched = 1;
        VZStep typed = StepOf(c.typed ? "2" : "");
        typed.times[0] = 100000;
        hud->SetRows({row}, typed);
        hud->DrawRows(0.25f, 0, 0);
        const std::vector<SDrawn> d = Drawn();
        ASSERT_EQ(d.size(), 5u);
        EXPECT_EQ(d[4].name, c.expected);
    }
    // Settled typed keys of the eight-key style, companion keys' stills.
    env.room.vzMode = 0;
    VZStep row = StepOf("2");
    row.keys[0] = 13;
    row.hardPetMask = 1;
    row.matched = 1;
    VZStep typed = StepOf("2");
    // 400 ms is past the 315 ms of press frames, so the key has settled on its still. Key 13 less
    // 10 is digit 3.
    typed.times[0] = 100000 - 400;
    hud->SetRows({row}, typed);
    hud->DrawRows(0.25f, 0, 0);
    EXPECT_EQ(Drawn()[4].name, "PetNotes\\PetHardHit3.png");
    // Drawing this icon also switches the arrow style that later rows use. The mode byte is 0 by
    // now, so the eight-key picture below comes from this call alone.
    hud->DrawKeyModeIcon(2); // eight-key arrows on
    Drawn();
    row.keys[0] = 3;
    row.hardPetMask = 0;
    hud->SetRows({row}, typed);
    hud->DrawRows(0.25f, 0, 0);
    EXPECT_EQ(Drawn()[4].name, "notes\\hit_835.dds"); // 400 / 45 = 8: (8 % 16) / 2 = 4
}

TEST_F(VZHud, CrazyRowsUseTheLevelElevenBoardsAndTheirOwnColumn)
{
    VZStep row = StepOf("246");
    row.petMask = 7; // not consulted on the crazy levels
    hud->SetRows({row, StepOf("8")}, StepOf(""));
    // Level 9 isn't a crazy level and draws nothing at all; level 10 does.
    hud->DrawCrazyRows(9, 0.25f, 1, 0);
    EXPECT_TRUE(Drawn().empty());
    hud->DrawCrazyRows(10, 0.25f, 1, 0);
    const std::vector<SDrawn> d = Drawn();
    ASSERT_EQ(d.size(), 4u + 3u + 4u + 1u);
    EXPECT_EQ(d[0].name, "SkillBoard_Normal0.dds"); // the first pass keeps the plain boards
    // Crazy rows are centred on 423 instead of 387, so three keys start at 423 - 51 = 372.
    EXPECT_EQ(d[4], (SDrawn{"notes\\normal_28.dds", 423 - 17 * 3, 373, 0xFFFFFFFFu}));
    EXPECT_EQ(d[7].name, "SkillBoard11_Normal0.dds");
    EXPECT_EQ(d[9].name, "SkillBoard11_Color0.dds");
}

TEST_F(VZHud, FinishOverlaysCycleEveryHundredMilliseconds)
{
    // Blue, red, green, red, whatever the phase; the alpha of red follows the pulse (255 at 0).
    const uint32_t expected[] = {0xC8000054u, 0xFFFF0000u, 0xC8005400u, 0xFFFF0000u};
    // Only the clock moves between the four draws. The phase stays 0, which keeps the pulse at its
    // peak, so red has full alpha while blue and green keep a fixed 0xC8.
    for (int i = 0; i < 4; ++i) {
        env.clock->now = 100000 + 100 * uint32_t(i);
        hud->DrawRows(0.0f, 1, 1);
        const std::vector<SDrawn> d = Drawn();
        ASSERT_EQ(d.size(), 4u);
        EXPECT_EQ(d[2].name, "SkillBoard_Color0.dds");
        EXPECT_EQ(d[2].colour, expected[i]) << i;
    }
    // Without the finish flag the quarter picks the colour.
    const std::pair<float, uint32_t> quarters[] = {{0.25f, 0xFF000054u}, {0.5f, 0xFF540000u}, {0.75f, 0xFF005400u}};
    // These phases are quarter starts, where the pulse is at its peak, hence alpha 0xFF for all
    // three colours.
    for (const auto& [phase, colour] : quarters) {
        hud->DrawRows(phase, 1, 0);
        EXPECT_EQ(Drawn()[2].colour, colour);
    }
}

TEST_F(VZHud, JudgeBallAndLightAtPhaseZero)
{
    // No rows were drawn before, so the bar and the ball are dimmed. The light takes its alpha
    // from the pulse instead and stays at 255.
    hud->DrawJudgeBar(0.0f);
    ASSERT_EQ(batch->calls.size(), 3u);
    // Copied now because Drawn, just below, empties the list.
    const SBatchCall light = batch->calls[1];
    const std::vector<SDrawn> d = Drawn();
    EXPECT_EQ(d[0], (SDrawn{"JudgeBar.dds", 391, 356, 0x7FFFFFFFu}));
    EXPECT_EQ(d[1], (SDrawn{"JudgeLight.dds", 445, 364, 0xFFFFFFFFu}));
    // The ball travels 136 pixels from 391: at p = 0.75 that is 391 + 102 = 493.
    EXPECT_EQ(d[2], (SDrawn{"JudgeBall.dds", 493, 356, 0x7FFFFFFFu}));
    // 1.75 wide about the light's centre (445 + 24, 364 + 4), as tall as it is.
    EXPECT_FLOAT_EQ(light.worldValue._11, 1.75f);
    EXPECT_FLOAT_EQ(light.worldValue._22, 1.0f);
    // Scaling about a centre c needs the offset c - scale x c, here 469 - 820.75 = -351.75. With
    // it the point 469 maps to itself.
    EXPECT_FLOAT_EQ(light.worldValue._41, 469 - 1.75f * 469);
    // Midway through a quarter the light is unscaled and at its faintest (alpha 0.2).
    hud->DrawJudgeBar(0.125f);
    const SBatchCall faint = batch->calls[1];
    EXPECT_FLOAT_EQ(faint.worldValue._11, 1.0f);
    // 0.2 x 255 = 51.
    EXPECT_EQ(faint.colours[0] >> 24, 51u);
    EXPECT_EQ(Drawn()[2].x, 391 + 119); // p = 0.875
}

TEST_F(VZHud, LevelPanelGaugeAndNumber)
{
    // Level 3, gauge 0.75: the bar full, the number unfilled; gauge 1: both full.
    hud->DrawLevelPanel(0, 3, 0, 0, 0.75f);
    std::vector<SDrawn> d = Drawn();
    // The bar fills over the first three quarters of the gauge and the number over the last. At
    // 0.75 the bar has its base and its fill, while the number has only its base.
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0], (SDrawn{"Level.dds", 282, 355, 0x5C808080u}));
    EXPECT_EQ(d[1], (SDrawn{"Level.dds", 282, 355, 0x1E808080u}));
    EXPECT_EQ(d[2], (SDrawn{"Level_3.dds", 331, 346, 0x5C808080u}));
    hud->SetRows({}, StepOf(""));
    // An empty DrawRows is enough to make the display active. No judge bar follows, so the
    // brightness holds for the panels after it.
    hud->DrawRows(0, 0, 0); // bright colours
    hud->DrawLevelPanel(0, 3, 0, 0, 1.0f);
    ASSERT_EQ(batch->calls.size(), 4u);
    EXPECT_EQ(batch->calls[1].dest.right - batch->calls[1].dest.left, 100.0f);
    EXPECT_EQ(batch->calls[3].dest.right - batch->calls[3].dest.left, 24.0f);
    d = Drawn();
    EXPECT_EQ(d[0].colour, 0x80C8C8C8u);
    EXPECT_EQ(d[3], (SDrawn{"Level_3.dds", 331, 346, 0xC8808080u}));
    // Half a gauge: two thirds of the bar.
    hud->DrawLevelPanel(0, 3, 0, 0, 0.5f);
    // 0.5 / 0.75 = 2/3 of 100 pixels, cut to the whole number 66.
    EXPECT_EQ(batch->calls[1].dest.right - batch->calls[1].dest.left, 66.0f);
    Drawn();
    // Level 0 and level 12: the gauge, no number.
    for (int level : {0, 12}) {
        hud->DrawLevelPanel(0, level, 0, 0, 1.0f);
        EXPECT_EQ(Drawn().size(), 2u) << level;
    }
}

TEST_F(VZHud, LabelsTakePrecedenceFinishThenFreeStyle)
{
    hud->DrawLevelPanel(1, 5, 0.5f, 1, 0.5f);
    // The finish label replaces the whole panel, free style included, so there is a single call.
    ASSERT_EQ(batch->calls.size(), 1u);
    EXPECT_FLOAT_EQ(batch->calls[0].worldValue._11, 1.2f);
    EXPECT_EQ(Drawn()[0], (SDrawn{"finish move.dds", 294, 362, 0x7FFFFFFFu}));
    hud->DrawLevelPanel(1, 5, 0.5f, 0, 0.5f);
    std::vector<SDrawn> d = Drawn();
    // One base and four fill copies of the same picture, set 2 pixels off it: the first to the
    // right, the last above.
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[0], (SDrawn{"free_style.dds", 294, 354, 0x5C808080u}));
    EXPECT_EQ(d[1], (SDrawn{"free_style.dds", 296, 354, 0x1E808080u}));
    EXPECT_EQ(d[4], (SDrawn{"free_style.dds", 294, 352, 0x1E808080u}));
    // The fixed panel of the free mode: the label, the level bar and number above it.
    hud->DrawLevelPanelFixed(7, 0.5f, 0);
    d = Drawn();
    // Five calls for the label, then the level bar and the number, both 20 pixels higher than on
    // the ordinary panel.
    ASSERT_EQ(d.size(), 7u);
    EXPECT_EQ(d[5], (SDrawn{"Level.dds", 282, 335, 0x7FFFFFFFu}));
    EXPECT_EQ(d[6], (SDrawn{"Level_7.dds", 331, 326, 0x7FFFFFFFu}));
    hud->DrawLevelPanelFixed(7, 0.5f, 1);
    EXPECT_EQ(Drawn()[0], (SDrawn{"finish move.dds", 294, 354, 0x7FFFFFFFu}));
    // The scale goes back to 1 after the labels.
    hud->DrawReady();
    EXPECT_FLOAT_EQ(batch->calls[0].worldValue._11, 1.0f);
}

TEST_F(VZHud, FillsOutsideZeroToOneAreClamped)
{
    // 1.2 (a level progress the sync modes pass) draws the whole picture; not a number draws none.
    struct SCase {
        float fraction;
        size_t calls;
        float width;
    };
    // An empty fill is not drawn at all, so one call remains where a fill would make five. The
    // full label is 120 wide, and 0.5 gives 60.
    for (const SCase& c : {SCase{1.2f, 5, 120}, SCase{std::numeric_limits<float>::quiet_NaN(), 1, 0},
                           SCase{-3.0f, 1, 0}, SCase{0.5f, 5, 60}}) {
        hud->DrawLevelPanel(1, 5, c.fraction, 0, 0);
        ASSERT_EQ(batch->calls.size(), c.calls) << c.fraction;
        // With a single call there is no fill to measure, and index 1 would be out of range.
        if (c.calls > 1)
            EXPECT_EQ(batch->calls[1].dest.right - batch->calls[1].dest.left, c.width);
        Drawn();
    }
    hud->DrawLevelPanel(0, 9, 0, 0, 1.2f);
    ASSERT_EQ(batch->calls.size(), 4u);
    EXPECT_EQ(batch->calls[3].dest.right - batch->calls[3].dest.left, 24.0f);
    Drawn();
    // Infinity isn't clamped to a full gauge. A full one makes four calls, as PetRoundPanel shows,
    // and this makes two.
    hud->DrawPetRoundPanel(2, std::numeric_limits<float>::infinity());
    EXPECT_EQ(Drawn().size(), 2u);
}

TEST_F(VZHud, PetRoundPanel)
{
    hud->DrawPetRoundPanel(4, 1.0f);
    std::vector<SDrawn> d = Drawn();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0], (SDrawn{"PETROUND.png", 262, 355, 0x5C808080u}));
    EXPECT_EQ(d[2], (SDrawn{"Level_4.dds", 348, 346, 0x5C808080u}));
    // Rounds outside 1..9 get no number; the panel and its fill are still drawn.
    for (int round : {-1, 0, 10}) {
        hud->DrawPetRoundPanel(round, 1.0f);
        EXPECT_EQ(Drawn().size(), 2u) << round;
    }
}

TEST_F(VZHud, IconsAndTheArrowStyle)
{
    struct SCase {
        uint8_t kind;
        std::vector<SDrawn> drawn;
        bool eightKeys;
    };
    // One display runs through all the cases, so their order matters: the last one expects eight
    // keys only because kind 3 has just set them.
    const std::vector<SCase> cases = {
        {2, {{"8key.png", 546, 374, 0xFFFFFFFFu}}, true},
        {0, {{"4key.png", 546, 372, 0xFFFFFFFFu}}, false},
        {1, {{"8key.png", 546, 372, 0x7FFFFFFFu}}, false},
        {3, {{"4key.png", 546, 372, 0x7FFFFFFFu}}, true},
        {4, {}, true}, // unknown kinds leave the style
    };
    for (const SCase& c : cases) {
        hud->DrawKeyModeIcon(c.kind);
        EXPECT_EQ(Drawn(), c.drawn) << int(c.kind);
        EXPECT_EQ(hud->HasEightKeyArrows(), c.eightKeys) << int(c.kind);
    }
    // Kind 1 draws the dimmed icon and kind 2 the bright one. The other two add nothing, so two
    // calls are left.
    hud->DrawChanceIcon(1);
    hud->DrawChanceIcon(2);
    hud->DrawChanceIcon(0);
    hud->DrawChanceIcon(3);
    EXPECT_EQ(Drawn(), (std::vector<SDrawn>{{"chance.png", 546, 428, 0x7FFFFFFFu}, {"chance.png", 546, 428, 0xFFFFFFFFu}}));
}

TEST_F(VZHud, CountInTexts)
{
    // The number shown is 3 less the quarter. Phase 0 falls in quarter 3, where nothing is left to
    // count.
    const std::pair<float, const char*> quarters[] = {
        {0.25f, "start_3.dds"}, {0.5f, "start_2.dds"}, {0.75f, "start_1.dds"}, {0.0f, nullptr}};
    for (const auto& [phase, name] : quarters) {
        hud->DrawCountdown(phase);
        const std::vector<SDrawn> d = Drawn();
        if (!name) {
            EXPECT_TRUE(d.empty());
            continue;
        }
        EXPECT_EQ(d, (std::vector<SDrawn>{{name, 337, 210, 0xFFFFFFFFu}}));
    }
    hud->DrawCrazyCountdown(0.25f);
    hud->DrawReady();
    hud->DrawStart();
    hud->DrawCrazyReady();
    hud->DrawCrazyStart();
    hud->DrawCrazyDanceTime();
    EXPECT_EQ(Drawn(), (std::vector<SDrawn>{{"crazy\\level10count_font3.dds", 337, 210, 0xFFFFFFFFu},
                                            {"ready.dds", 270, 290, 0xFFFFFFFFu},
                                            {"start.dds", 270, 290, 0xFFFFFFFFu},
                                            {"crazy\\level10count_ready.dds", 270, 226, 0xFFFFFFFFu},
                                            {"crazy\\level10count_start.dds", 270, 226, 0xFFFFFFFFu},
                                            {"crazy\\crazydancetime.dds", 170, 10, 0xFFFFFFFFu}}));
}

TEST_F(VZHud, KeysOutsideTheDigitsDrawNothing)
{
    // A table digit that is not "0".."9" arrives as its byte less '0': 208 for a zero byte, 17 for 'A'.
    VZStep row = StepOf("222");
    // The subtraction wraps in a byte: 0 - 48 = -48 becomes 208, and 'A' gives 65 - 48 = 17. Such
    // keys are skipped, which leaves four board pictures and the first key.
    row.keys[1] = 208;
    row.keys[2] = 17;
    hud->SetRows({row}, StepOf(""));
    hud->DrawRows(0.25f, 0, 0);
    const std::vector<SDrawn> d = Drawn();
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[4].name, "notes\\normal_28.dds");
    // A companion key of the hard kind below 10 is no digit either.
    row.keys[0] = 3;
    // A hard companion key is read as the key less 10, so 3 becomes -7. The other two keys are
    // still outside the digits, and only the board remains.
    row.hardPetMask = 1;
    hud->SetRows({row}, StepOf(""));
    hud->DrawRows(0.25f, 0, 0);
    EXPECT_EQ(Drawn().size(), 4u);
    // A count beyond the record draws the record's 22 keys at most.
    row = StepOf("2");
    row.count = 1000;
    // Gives every slot a valid digit, so the number of calls shows how many keys were read.
    for (int k = 0; k < VZStep::kMaxKeys; ++k)
        row.keys[k] = 2;
    hud->SetRows({row}, StepOf(""));
    hud->DrawRows(0.25f, 0, 0);
    EXPECT_EQ(Drawn().size(), 4u + VZStep::kMaxKeys);
}

TEST_F(VZHud, FindTypedRow)
{
    // The result 0 has several meanings: no rows, nothing typed, no match, or a match in the first
    // row. The index alone can't tell them apart.
    hud->SetRows({}, StepOf("2"));
    EXPECT_EQ(hud->FindTypedRow(), 0);
    // The typed 26 also begins the third row, 268, but the lowest matching row wins.
    hud->SetRows({StepOf("24"), StepOf("26"), StepOf("268")}, StepOf("26"));
    EXPECT_EQ(hud->FindTypedRow(), 1);
    hud->SetRows({StepOf("24"), StepOf("26"), StepOf("268")}, StepOf("268"));
    EXPECT_EQ(hud->FindTypedRow(), 2);
    hud->SetRows({StepOf("24"), StepOf("26")}, StepOf("8"));
    EXPECT_EQ(hud->FindTypedRow(), 0) << "no match";
    hud->SetRows({StepOf("24"), StepOf("26")}, StepOf(""));
    EXPECT_EQ(hud->FindTypedRow(), 0) << "nothing typed: the first row";
}

TEST(VZHudWithoutPictures, MissingPicturesDrawNothing)
{
    testsupport::CVZHudEnv env;
    // The last argument leaves the pictures out. The test has its own environment because the
    // fixture loads them in SetUp.
    ASSERT_TRUE(env.Start(plat::gfx::BackendKind::Null, false));
    testsupport::CRecording2DBatch batch;
    CVZHud empty;
    EXPECT_EQ(empty.Handle(VZIMG_JUDGE_BAR), 0u);
    empty.SetRows({StepOf("2468")}, StepOf(""));
    empty.DrawRows(0, 3, 1);
    empty.DrawJudgeBar(0);
    empty.DrawLevelPanel(0, 3, 0, 0, 1);
    empty.DrawLevelPanel(1, 3, 0.5f, 0, 1);
    empty.DrawCountdown(0.25f);
    empty.DrawKeyModeIcon(2);
    EXPECT_TRUE(batch.calls.empty());
    // The style follows the icon's kind even though the icon itself had no picture to draw.
    EXPECT_TRUE(empty.HasEightKeyArrows());
}

} // namespace vz_hud_test
