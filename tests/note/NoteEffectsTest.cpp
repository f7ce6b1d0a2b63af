/*
 * Drives the effect slots, the choice of image sets and the moving note panel step by step and
 * compares the state they end in. The effect tests use a plain counter as the clock and update
 * once per fixed step, so a frame number or phase follows from the step count. The image and panel
 * tests set up a harness room before they build a note, because the note reads that room and
 * writes a drawn set number back to it. Lambdas stand in for the image loaders and hand out
 * numbered handles, so a handle tells which request produced it.
 */
#include <gtest/gtest.h>

#include "NotePlayHarness.h"
#include <algorithm>
#include <map>

#include "system/base/RandomMT.h"

using namespace notetest;

namespace {
class Effects : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda reads the member at each call, so Step only has to change now for the effects
        // to see the time move.
        fx.SetClock([this] { return now; });
        fx.Init(CJudgeEffects::SRoom{});
    }
    // The clock moves before the update, so the first update already sees a full step: Step(100,
    // 13) updates at 1100, 1200 and so on up to 2300.
    void Step(uint32_t ms, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            now += ms;
            fx.Update();
        }
    }
    uint32_t now = 1000;
    CJudgeEffects fx;
};
} // namespace

TEST_F(Effects, ReadyWordOfFourteenFramesEndsAfter1400Ms)
{
    // The length of list 14 sets the length of the word. At 100 ms a frame, 13 steps reach index
    // 13, the last of 14, and the 14th step runs past it, which frees the slot and turns phase 1
    // into 2.
    fx.List(14).assign(14, 7);
    fx.StartReadyWord(400, 300, 100);
    EXPECT_EQ(fx.GetPhase(), 1);
    Step(100, 13);
    EXPECT_EQ(fx.GetSlot(CJudgeEffects::SLOT_READY).frame, 13);
    Step(100, 1);
    EXPECT_EQ(fx.GetPhase(), 2);
    EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_READY).active);
}

TEST_F(Effects, ComboLoopsBackToFrame19WhileShown)
{
    // With 25 handles the last index is 24. The 25th step would give 25, so the counter goes back
    // to 19 instead of 0 and the slot stays active until ClearCombo.
    fx.List(11).assign(25, 1);
    fx.ShowCombo(10, 5);
    Step(10, 25);
    EXPECT_TRUE(fx.IsComboShown());
    EXPECT_EQ(fx.GetSlot(CJudgeEffects::SLOT_COMBO).frame, 19);
    fx.ClearCombo();
    EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_COMBO).active);
}

TEST_F(Effects, BannerStopsAfterFiftySteps)
{
    // The banner's frame is the picture number passed in and does not advance. Its life is counted
    // in steps instead: 50 of 100 ms, or 5 seconds, after which phase 5 drops to 0.
    fx.StartBanner(3, 100);
    EXPECT_EQ(fx.GetPhase(), 5);
    Step(100, 49);
    EXPECT_TRUE(fx.GetSlot(CJudgeEffects::SLOT_BANNER).active);
    EXPECT_EQ(fx.GetSlot(CJudgeEffects::SLOT_BANNER).frame, 3);
    Step(100, 1);
    EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_BANNER).active);
    EXPECT_EQ(fx.GetPhase(), 0);
}

TEST_F(Effects, SparksHoldTheirFrameWithThe3DDisplay)
{
    fx.List(2).assign(8, 1);
    fx.StartLongNoteEffect(10, 20, 30, 2, 2);
    fx.Set3DDisplay(true);
    Step(30, 3);
    EXPECT_EQ(fx.GetSlot(CJudgeEffects::SLOT_HOLD + 2).frame, 0);
    // The three steps spent in the 3D display are not made up afterwards: one more step gives
    // frame 1, not 4.
    fx.Set3DDisplay(false);
    Step(30, 1);
    EXPECT_EQ(fx.GetSlot(CJudgeEffects::SLOT_HOLD + 2).frame, 1);
}

TEST_F(Effects, HitEffectsTakeTheFirstFreeOfHundredSlots)
{
    fx.List(2).assign(8, 1);
    int told = 0;
    fx.EffectListeners().push_back([&](int, int) { ++told; });
    // No update runs between the starts, so no slot can expire and be reused. The starts with i
    // from 0 to 99 fill slots 0 to 99, and i = 100 finds none free.
    for (int i = 0; i < 101; ++i)
        fx.StartHitEffect(1, 2, 30, 2, i % 4);
    EXPECT_EQ(told, 100) << "the 101st effect is dropped before its listeners";
    EXPECT_EQ(fx.GetSlot(99).frameCount, 2); // 8 frames over 4 variants
    // Slot 99 belongs to i = 99, and 99 % 4 is 3.
    EXPECT_EQ(fx.GetSlot(99).variant, 3);
}

TEST_F(Effects, IconPeriodTellsTheListener)
{
    fx.List(19).assign(2, 1);
    // Starts at -1 because 0 is a valid icon number, so a report for icon 0 could not be mistaken
    // for silence.
    int icon = -1;
    fx.IconListeners().push_back([&](int i, int) { icon = i; });
    fx.StartIcon(1, 50);
    // The period is 60 steps of 50 ms, or 3 seconds: 59 steps must stay silent and the 60th both
    // reports the icon and frees its slot.
    Step(50, 59);
    EXPECT_EQ(icon, -1);
    Step(50, 1);
    EXPECT_EQ(icon, 1);
    EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_ICON + 1).active);
    fx.StartIcon(4, 50); // outside 0..3: logged and ignored
    // Looks at all four slots, so a number folded back into range, such as 4 % 4 = 0, would be
    // noticed too.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(fx.GetSlot(CJudgeEffects::SLOT_ICON + i).active);
}

TEST_F(Effects, EffectSetLinesFillTheListsAndDrumSparks)
{
    std::vector<std::string> asked;
    CJudgeEffects drum;
    drum.SetListLoader([&](const char* file, std::vector<uint32_t>& h) {
        asked.push_back(file);
        // Fills each list with the ordinal of its request, so the third file gives four 3s. Two
        // lists compare equal only if they hold handles of the same request.
        h.assign(4, static_cast<uint32_t>(asked.size()));
        return true;
    });
    CJudgeEffects::SRoom room;
    // The key style is set before Init and the load. With style 4 the load asks for two drum files
    // after the three named in the text.
    room.keyStyle = 4;
    drum.Init(room);
    // Mixes both kinds of line end, and the names asked for must contain neither. The size passed
    // below leaves out the array's closing zero.
    const char text[] = "a.an\r\nb.an\nc.an\n";
    ASSERT_TRUE(drum.LoadImageLists(text, sizeof(text) - 1));
    EXPECT_EQ(asked, (std::vector<std::string>{"a.an", "b.an", "c.an", "EFT_DRUM\\Eft_Hit.an", "EFT_DRUM\\Eft_Hit_Bn.an"}));
    EXPECT_EQ(drum.List(2), drum.List(CJudgeEffects::LIST_DRUM_SPARKS));
    drum.UseAltDrumSparks();
    EXPECT_EQ(drum.GetModeFlag(), 1);
    EXPECT_EQ(drum.List(2), drum.List(CJudgeEffects::LIST_SAVED_SPARKS));
}

TEST(NoteImages, ImageSetByKeyStyleViewAndNumber)
{
    // The number in a file name is not the set number, nor need the two names agree: six-key set 2
    // gives image 6 but effects 5, while six-key set 4 gives 9 for both. View 2 does not always
    // add "_down" either, as six-key set 2 shows. An empty string means that no file is chosen.
    struct Case {
        uint8_t keyStyle;
        int view, set;
        uint8_t catalogue;
        const char* file;
        const char* effects;
    } cases[] = {
        {0, 2, 3, 1, "note_image8_down.dgn", "game_eft_8.dge"},
        {0, 0, 10, 1, "note_image_pet.dgn", "game_eft_pet.dge"},
        {5, 2, 2, 1, "Six_note_image6.dgn", "six_game_eft_5.dge"},
        {5, 2, 4, 0, "TWT_Six_note_image9_down.dgn", "six_game_eft_9.dge"},
        {3, 0, 1, 1, "note_image_moveup_1.dgn", "game_eft_moveup.dge"},
        {4, 0, 1, 1, "note_image_drum_1.dgn", "game_eft_10.dge"},
        {7, 0, 7, 1, "note_image5.dgn", "game_eft_12.dge"},
        {1, 0, 1, 1, "", ""},
        {0, 0, 1, 2, "", "game_eft_2.dge"},
    };
    for (const Case& c : cases) {
        Harness h(c.keyStyle);
        h.room.noteView = c.view;
        h.room.chosenSet = c.set;
        h.room.catalogueByte = c.catalogue;
        CNewNote n;
        EXPECT_EQ(n.ChooseImageSet(), c.file) << int(c.keyStyle) << " " << c.set;
        EXPECT_EQ(n.EffectSetFile(), c.effects) << int(c.keyStyle) << " " << c.set;
    }
}

TEST(NoteImages, SetNumberIsDrawnOnceForEveryPanel)
{
    Harness h(5);
    // The number is random, hence the repeats: if 11 came up once in twelve draws, 50 draws would
    // miss it only about one time in a hundred. Zero in chosenSet asks for a draw, so it is reset
    // each round.
    for (int i = 0; i < 50; ++i) {
        h.room.chosenSet = 0;
        CNewNote n;
        n.ChooseImageSet();
        EXPECT_NE(h.room.chosenSet, 11) << "six-key never uses set 11";
        EXPECT_GE(h.room.chosenSet, 1);
        EXPECT_LE(h.room.chosenSet, 12);
    }
    // A number other than zero counts as drawn already, so a second note keeps it and both panels
    // show the same set.
    const int kept = h.room.chosenSet;
    CNewNote second;
    second.ChooseImageSet();
    EXPECT_EQ(h.room.chosenSet, kept);
    h.room.gameMode = 8;
    h.room.keyStyle = 0;
    h.room.chosenSet = 0;
    h.room.lastDrawn = 11;
    CNewNote bubble;
    bubble.ChooseImageSet();
    EXPECT_EQ(h.room.chosenSet, 10);
}

TEST(NoteImages, JudgePointsPerStyleAndView)
{
    // In the first two views of the table that honour it, centring adds 243 to x: 19 becomes 262
    // for key style 0 and 7 becomes 250 for style 5. View 1 ignores it and stays at 19. Lanes lie
    // 69 apart, 46 with six keys and 23 in the plimo row. The image height is subtracted from y
    // only in the rows based on 119, 169 and 111.
    struct Case {
        uint8_t keyStyle;
        int view;
        bool centred;
        int plimo;
        float x0, x1, y;
    } cases[] = {
        // w = 40, h = 30: w2 = 20
        {0, 0, false, 0, 19, 88, 119 - 30 + 20},
        {0, 2, true, 0, 262, 331, 484 + 20},
        {0, 1, true, 0, 19, 88, 484 + 20},
        {4, 0, false, 0, -31, 38, 169 - 30 + 20},
        {5, 0, true, 0, 250, 296, 111 - 30 + 20},
        {5, 2, false, 0, 7, 53, 502 + 20},
        {7, 1, false, 0, 19, 88, 484 + 20},
        {0, 0, false, 2, 23, 46, 497 + 20},
    };
    for (const Case& c : cases) {
        Harness h(c.keyStyle);
        h.room.noteView = c.view;
        h.room.centred = c.centred;
        h.room.plimoValue = c.plimo;
        CNewNote n;
        n.ComputeJudgePoints(false, 40, 30);
        EXPECT_FLOAT_EQ(n.NormalJudgePoint(0, 0), c.x0) << int(c.keyStyle) << " " << c.view;
        EXPECT_FLOAT_EQ(n.NormalJudgePoint(1, 0), c.x1) << int(c.keyStyle) << " " << c.view;
        EXPECT_FLOAT_EQ(n.NormalJudgePoint(0, 1), c.y) << int(c.keyStyle) << " " << c.view;
    }
    // The same room gives 262 for the normal point in the table above, so 19 here shows that the
    // flag passed to ComputeJudgePoints selects a separate set of points.
    Harness h(0);
    h.room.noteView = 2;
    h.room.centred = true;
    CNewNote n;
    n.ComputeJudgePoints(true, 40, 30);
    EXPECT_FLOAT_EQ(n.ShowTimeJudgePoint(0, 0), 19) << "show time ignores the centred panel in the down view";
}

TEST(NoteImages, LoadNoteImagesFillsListsAndShowTimeSwitchesThem)
{
    Harness h(0);
    // Must be set before the load: the caller names only the base file, and the two show time
    // files are requested by the load itself.
    h.room.modeByte = 1; // show time room
    CNewNote n;
    std::map<std::string, std::string> files = {
        {"note_image5.dgn", "n0.an\nn1.an\nn2.an\n"},
        {"note_image_showtime.dgn", "s4.an\ns5.an\ns6.an\n"},
        {"note_image_showtime1.dgn", "e7.an\ne8.an\ne9.an\nextra.an\n"},
    };
    n.SetImageLoaders(
        [](const char* file, std::vector<uint32_t>& handles) {
            // The handle is the digit in the name, plus 100 for the show time files: n1.an gives
            // 1, s4.an 104 and e9.an 109. Handles are appended, so a list filled twice would hold
            // two. The surplus extra.an would give 172, which must not turn up beside 109.
            handles.push_back(static_cast<uint32_t>(file[1] - '0' + 100 * (file[0] == 's' || file[0] == 'e')));
            return true;
        },
        [&](const char* file, std::string& text) {
            auto it = files.find(file);
            if (it == files.end())
                return false;
            text = it->second;
            return true;
        });
    ASSERT_TRUE(n.LoadNoteImages("note_image5.dgn"));
    EXPECT_EQ(n.GetCurrentList(1), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(n.GetImageList(3).empty());
    n.BeginShowTime();
    EXPECT_EQ(n.GetCurrentList(0), (std::vector<uint32_t>{104}));
    n.ShowTimeEnding();
    EXPECT_EQ(n.GetCurrentList(2), (std::vector<uint32_t>{109}));
    EXPECT_TRUE(n.IsBlinking());
    n.EndShowTime();
    EXPECT_EQ(n.GetCurrentList(0), (std::vector<uint32_t>{0}));
    EXPECT_FALSE(n.IsBlinking());
    EXPECT_FALSE(n.LoadNoteImages("missing.dgn"));
}

TEST(NotePanel, MovesFromPanelOneToTwoFrameByFrame)
{
    Harness h(7);
    h.room.specialMode = 4;
    CNewNote n;
    uint32_t game = 0;
    n.SetGameTimeSource([&] { return game; });
    std::vector<int> panel, arrivals;
    n.panelListeners.push_back([&](int c) { panel.push_back(c); });
    n.arrivalListeners.push_back([&](int c) { arrivals.push_back(c); });
    n.Panel().next = 2;
    // Settles the starting position with next already set by hand; the move itself starts only
    // with MovePanelToTarget.
    n.CommitPanelMove(0, 0, 0);
    n.Panel().target = 2;
    n.MovePanelToTarget();
    EXPECT_EQ(n.Panel().running, 1);
    EXPECT_EQ(panel, (std::vector<int>{8}));
    int frames = 0;
    // Shrink: v falls by 0.004 a frame until k reaches -0.75.
    while (!n.Panel().shrinkDone && frames < 100) {
        n.StepPanelMove(game);
        ++frames;
    }
    // The speed adds up, so after n frames k is -0.004 * n * (n + 1) / 2. That is -0.684 after 18
    // frames and -0.76 after 19, which is then held at -0.75.
    EXPECT_EQ(frames, 19);
    EXPECT_FLOAT_EQ(n.Panel().k, -0.75f);
    EXPECT_LT(n.Panel().laneShift, 0);
    // Game time stood still during the shrink, so the slide is timed from 0. Exactly 200 ms is not
    // enough; the panel changes at 201.
    game += 200;
    n.StepPanelMove(game);
    EXPECT_EQ(n.Panel().current, 1) << "still sliding for 200 ms";
    game += 1;
    n.StepPanelMove(game);
    EXPECT_EQ(n.Panel().current, 2);
    EXPECT_EQ(n.Panel().atTarget, 1);
    while (n.Panel().running && frames < 500) {
        n.StepPanelMove(++game);
        ++frames;
    }
    EXPECT_EQ(n.Panel().running, 0);
    EXPECT_EQ(panel, (std::vector<int>{8, 3, 3}));
    EXPECT_EQ(arrivals, (std::vector<int>{1}));
    EXPECT_EQ(n.Panel().laneShift, 0);
}

TEST(NotePanel, EdgePanelsRefuseMovesOutwardAndPicksAvoidCurrentAndTarget)
{
    Harness h(7);
    h.room.specialMode = 4;
    CNewNote n;
    n.Panel().current = 0;
    // Direction 7 leads to lower panels and 8 to higher ones, so neither may start from the panel
    // at its own end.
    n.BeginPanelMove(7);
    EXPECT_EQ(n.Panel().running, 0);
    n.Panel().current = 2;
    n.BeginPanelMove(8);
    EXPECT_EQ(n.Panel().running, 0);
    // i % 3 and (i / 3) % 3 run through all nine pairs of current and target by i = 8. When the
    // two differ, just one panel is left to pick.
    for (int i = 0; i < 20; ++i) {
        n.Panel().current = i % 3;
        n.Panel().target = (i / 3) % 3;
        n.CommitPanelMove(0, 1, 0);
        EXPECT_NE(n.Panel().next, n.Panel().current);
        EXPECT_NE(n.Panel().next, n.Panel().target);
    }
}

TEST(NotePanel, TwoPanelMoveCommitsTheFirstStepAtOnce)
{
    Harness h(7);
    h.room.specialMode = 4;
    CNewNote n;
    n.Panel().current = 0;
    n.Panel().target = 2;
    n.Panel().next = 2;
    n.MovePanelToTarget();
    // The panel is already 1 without a single StepPanelMove; the rest of the way, from 1 to 2, is
    // the part that is animated.
    EXPECT_EQ(n.Panel().current, 1);
    EXPECT_EQ(n.Panel().running, 1);
    // The commit at the current panel equal to the target clears both shadows.
    n.Panel().shadowLeft = n.Panel().shadowRight = -10000;
    n.Panel().next = 2;
    n.CommitPanelMove(8, 0, 1);
    EXPECT_EQ(n.Panel().shadowLeft, 0);
    EXPECT_EQ(n.Panel().shadowRight, 0);
}

TEST(NotePanel, TiltedSlideLeftClampSetsMinus773)
{
    Harness h(7);
    h.room.noteView = 1;
    CNewNote n;
    n.Panel().current = 1;
    // Starts 37 beyond the left limit, so a single step has to bring it back to -773.
    n.Panel().leftX = -810;
    n.StepPanelSlide(8);
    EXPECT_FLOAT_EQ(n.Panel().leftX, -773);
}

TEST(NoteImages, SinglePicturesFollowKeyStyleAndView)
{
    Harness h(5);
    h.room.noteView = 2;
    CNewNote n;
    std::vector<std::string> asked;
    n.LoadSinglePictures([&](const char* name) {
        asked.push_back(name);
        // Handles count from 1 in the order of the requests, which leaves 0 free to mean a picture
        // that was not loaded.
        return static_cast<uint32_t>(asked.size());
    });
    auto has = [&](const char* name) { return std::find(asked.begin(), asked.end(), name) != asked.end(); };
    EXPECT_TRUE(has("notes_board_miss1.png"));
    EXPECT_TRUE(has("notes_board6_down.png"));
    EXPECT_TRUE(has("notes_board_click31.png"));
    EXPECT_TRUE(has("Items\\Item15.png"));
    EXPECT_FALSE(has("MoveUp_1\\Key_0_0.png"));
    EXPECT_EQ(n.GetPicture("notes_board.png"), 4u);
    EXPECT_EQ(n.GetPicture("nothing.png"), 0u);
}
