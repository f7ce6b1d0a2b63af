/*
 * Builds the layouts of two mini games, plant and worm, and the list of pictures both draw with.
 * SWriter wraps a LayoutWriter: its constructor opens a full-size root window, its helpers add
 * controls in a common style, and Done adds the background and returns the text. Each layout
 * function makes one SWriter, closes the windows it opened itself and ends with Done. Picture
 * names are constants shared by the layouts and the picture table, which keeps the two in step.
 */
#include "support/starter/MiniGameStarter.h"

#include <cstdio>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace minigame_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kPanel = "mg_panel";
constexpr const char* kButton = "mg_button";
constexpr const char* kCheck = "mg_check";
// Size of a difficulty's check box and of its picture, so the face fits without scaling.
constexpr int kChoiceW = 70, kChoiceH = 24;
constexpr const char* kPot = "mg_pot";
constexpr const char* kFlower = "mg_flower";
constexpr const char* kMark = "mg_mark";
constexpr const char* kBad = "mg_bad";
constexpr const char* kBarFore = "mg_bar";
constexpr const char* kBarBack = "mg_bar_back";
constexpr const char* kLife = "mg_life";
// The worm field's frames are the picture "MiniGame\" + style.
constexpr const char* kWormStyle = "worm";
// An alias, so that the field's notestyle attribute and the picture's name cannot drift apart.
constexpr const char* kWormPicture = kWormStyle;

std::string Num(const char* format, int n)
{
    // The format must hold one %d; snprintf cuts a name that would not fit.
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// The writer w is open to the layout functions, which use it directly for nested windows and for
// controls without a helper. Each Open made that way needs its own Close before Done.
struct SWriter {
    LayoutWriter w;
    explicit SWriter(const char* screen) : w("Screen", {{"name", screen}})
    {
        w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    }
    void Picture(const std::string& name, int x, int y, int width, int height, const char* picture)
    {
        w.Leaf("Window", Bg(Box(name, x, y, width, height), picture));
    }
    void Label(const std::string& name, int x, int y, int width, const char* text)
    {
        w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ff000000"}}));
    }
    void Button(const std::string& name, int x, int y, int width, const char* text)
    {
        // One face, 80 by 24 in the picture table, serves buttons 60, 70 and 80 wide.
        w.Leaf("Button", Btn(Text(Box(name, x, y, width, 24), text), kButton));
    }
    // A difficulty's choice, captioned.
    void Choice(const std::string& name, int x, int y, const char* text)
    {
        w.Leaf("CheckBox", Btn(With(Text(Box(name, x, y, kChoiceW, kChoiceH), text), {{"color", "ff202020"}}), kCheck));
    }
    void Bar(const std::string& name, int x, int y)
    {
        LayoutAttrs a = Box(name, x, y, 60, 12);
        a.insert(a.end(), {{"forename", kBarFore}, {"backname", kBarBack}, {"maxrange", "100"}});
        w.Leaf("ProgressBar", a);
    }
    // A picture with short moves of its own (4 px to the right in `ms`), each raising its end.
    void Timed(const std::string& name, int x, int y, int width, int height, const char* picture,
               const std::vector<std::string>& effects, int ms)
    {
        LayoutAttrs box = Box(name, x, y, width, height);
        // A null picture gives a window without a background, as for the plant game's track, which
        // is there for its effects.
        w.Open("Window", picture ? Bg(box, picture) : box);
        w.Open("Effects");
        // The target repeats y, so the move is sideways only: the track at x 67 goes to 71.
        // Effects of one window differ in name alone.
        for (const std::string& effect : effects)
            w.Leaf("TransForm", {{"name", effect}, {"targetx", std::to_string(x + 4)}, {"targety", std::to_string(y)},
                                 {"elapse", "20"}, {"period", std::to_string(ms)}, {"repeat_times", "1"}});
        w.Close();
        w.Close();
    }
    std::string Done()
    {
        // Earlier children are drawn later, so the background has to be the last child to lie
        // behind everything else. A window still open at this point would take it as its own child
        // instead.
        w.Leaf("Window", Bg(Box("background", 0, 0, 800, 600), kPanel));
        w.Close();
        w.Close();
        return w.Str();
    }
};

} // namespace minigame_starter

std::string PlantGameLayout()
{
    using namespace minigame_starter;
    SWriter s("PlantGameDlg");
    s.Button("BNclose", 720, 20, 60, "关闭");
    s.Button("BNplayAgain", 640, 20, 70, "再玩一次");
    s.Picture("Win", 300, 250, 200, 60, kMark);
    s.Picture("Lose", 300, 250, 200, 60, kBad);
    // The choice of difficulty is written before wingame and so lies over it. Three boxes 70 wide
    // at a step of 85 end at 270, within the window's 300.
    s.w.Open("Window", Bg(Box("winnormal", 250, 200, 300, 200), kPanel));
    s.Choice("easy", 30, 40, "简单");
    s.Choice("normal", 115, 40, "普通");
    s.Choice("hard", 200, 40, "困难");
    s.Button("start", 110, 120, 80, "开始");
    s.w.Close();
    s.w.Open("Window", Box("wingame", 0, 0, 800, 600));
    // The press effects of the two tracks and the press-and-release effect.
    s.Timed("track", 67, 52, 638, 505, nullptr, {"TransColor1", "TransColor3"}, kPlantPressMs);
    s.Timed("lifeback", 20, 560, 200, 30, kPanel, {"TransColor2"}, kPlantPressMs);
    // The fifth picture starts at 30 + 36 * 4 = 174 and ends at 198, inside lifeback, which spans
    // 20 to 220.
    for (int i = 0; i < 5; ++i)
        s.Picture(Num("life%d", i), 30 + 36 * i, 564, 24, 22, kLife);
    for (int t = 0; t < 2; ++t) {
        // All the states of a track share one corner, and the layout does not say which shows. The
        // bars are written first and so are drawn over the pictures.
        const int x = kPlantTrackX[t], y = kPlantTrackY[t];
        s.Bar(Num("Flower_progress%d", t), x, y);
        s.Bar(Num("Notfull_progress%d", t), x, y);
        s.Picture(Num("flowerstart%d", t), x, y, 60, 60, kFlower);
        s.Picture(Num("flowergood%d", t), x, y, 60, 60, kMark);
        s.Picture(Num("perfect%d", t), x, y, 60, 60, kMark);
        s.Picture(Num("Full%d", t), x, y, 60, 60, kBad);
        s.Picture(Num("Huapen%d", t), x, y, 60, 40, kPot);
        s.Picture(Num("Bad%d", t), x, y, 60, 60, kBad);
    }
    s.Label("LabelGamestart", kPlantTargetX, 500, kPlantTargetW, "松开");
    s.Label("LabelGamestop", kPlantTargetX, 520, kPlantTargetW, "按下");
    // Takes the keys while the game panel is open.
    s.w.Leaf("Window", Box("shortcut", 0, 0, 1, 1));
    s.w.Close();
    return s.Done();
}

std::string WormGameLayout()
{
    using namespace minigame_starter;
    SWriter s("WormGameDlg");
    s.Button("BNclose", 720, 20, 60, "关闭");
    s.Button("BNplayAgain", 640, 20, 70, "再玩一次");
    // The two logos, one after the other: a short move of the logo picture each.
    s.w.Open("Window", Bg(Box("logo", 300, 60, 200, 40), kMark));
    // Both moves have the same target and length, 20 px to the right in kWormLogoMs. The layout
    // itself sets no order between them.
    s.w.Open("Effects");
    for (const char* logo : {"TransformLogo0", "TransformLogo1"})
        s.w.Leaf("TransForm", {{"name", logo}, {"targetx", "320"}, {"targety", "60"}, {"elapse", "20"},
                               {"period", std::to_string(kWormLogoMs)}, {"repeat_times", "1"}});
    s.w.Close();
    s.w.Close();
    // The choice (difficulty, 开始, the keys' tip) and the board never show together: each has a
    // screen-sized window of its own.
    s.w.Open("Window", Box("win_choose", 0, 0, 800, 600));
    s.w.Open("Window", Bg(Box("win_difficult", 250, 200, 300, 150), kPanel));
    s.Choice("BNDiffEasy", 30, 40, "简单");
    s.Choice("BNDiffNomal", 115, 40, "普通");
    s.Choice("BNDiffHard", 200, 40, "困难");
    s.w.Close();
    s.Button("BNStartGame", 360, 370, 80, "开始");
    s.w.Open("Window", Bg(Box("win_tips", 250, 420, 300, 40), kPanel));
    // The keys stand in the order of the markers below: 7 4 1 go down the left of a number pad, 9
    // 6 3 down the right.
    s.Label("tips", 10, 10, 280, "用小键盘 7 4 1 9 6 3 捉虫");
    s.w.Close();
    s.w.Close();
    s.w.Open("Window", Box("win_hp", 20, 100, 300, 30));
    // These pictures are numbered from one, unlike the plant game's lives, hence i - 1 in the
    // position: LBHP1 is at 0 and LBHP6 at 150.
    for (int i = 1; i <= 6; ++i)
        s.Picture(Num("LBHP%d", i), 30 * (i - 1), 0, 24, 24, kLife);
    s.w.Close();
    s.w.Open("Window", Box("win_nboard", 0, 0, 800, 600));
    // Lanes 0 to 2 run down the left side and 3 to 5 down the right, so this order must match the
    // lane / side split in the loop.
    const char* const markers[6] = {"LT", "L", "LB", "RT", "R", "RB"};
    for (int lane = 0; lane < 6; ++lane) {
        // A marker is 30 wide, so both sides keep a gap of 10 to the field. Lane 4, "R", is on the
        // right in row 4 % 3 = 1, one kWormLaneSpacing below "RT".
        const int x = lane < 3 ? kWormFieldX - 40 : kWormFieldX + kWormFieldW + 10;
        const int y = kWormFieldY + kWormLaneSpacing * (lane % 3) + 20;
        s.w.Open("Window", Bg(Box(markers[lane], x, y, 30, 30), kMark));
        s.w.Open("Effects");
        // The hit effect's name is built from the marker's, as in LT_hit, and moves it 4 px down.
        s.w.Leaf("TransForm", {{"name", std::string(markers[lane]) + "_hit"}, {"targetx", std::to_string(x)},
                               {"targety", std::to_string(y + 4)}, {"elapse", "20"}, {"period", "100"},
                               {"repeat_times", "1"}, {"enable_backward", "1"}});
        s.w.Close();
        s.w.Close();
    }
    // The row height is the kWormLaneSpacing that also places the markers, and the column width is
    // that of the worm picture, so a change to either constant moves both sides together.
    s.w.Leaf("BeatupWormNoteShow",
             With(Box("BUNote", kWormFieldX, kWormFieldY, kWormFieldW, kWormFieldH),
                  {{"notestyle", kWormStyle}, {"offsetL", "150"}, {"offsetR", "150"}, {"CenterLineL", "20"},
                   {"CenterLineR", "20"}, {"columnwidth", std::to_string(kWormColumnWidth)},
                   {"columnheight", std::to_string(kWormLaneSpacing)}}));
    // Written out because Bar fixes the size at 60 by 12 and the range at 100, while this one is
    // 300 by 16 with a range of 99.
    LayoutAttrs bugs = Box("pro_bugs", 250, 470, 300, 16);
    bugs.insert(bugs.end(), {{"forename", kBarFore}, {"backname", kBarBack}, {"maxrange", "99"}});
    s.w.Leaf("ProgressBar", bugs);
    s.w.Close();
    s.Picture("LBWin", 300, 250, 200, 60, kMark);
    s.Picture("LBLose", 300, 250, 200, 60, kBad);
    return s.Done();
}

std::vector<std::pair<std::string, std::string>> MiniGameLayouts()
{
    // Each call builds both texts anew and pairs them with their member names.
    return {{kPlantGameLayoutMember, PlantGameLayout()}, {kWormGameLayoutMember, WormGameLayout()}};
}

const std::vector<SFrontDoorPicture>& MiniGamePictures()
{
    using namespace minigame_starter;
    // Built once, on the first call, and returned by reference from then on. The names are string
    // constants, so pointers to them stay good for the whole run.
    static const std::vector<SFrontDoorPicture> pictures = {
        {kMiniGameFolder, kPanel, 300, 200, 0xFF3A5A70u, 0xFF3A5A70u},
        {kMiniGameFolder, kButton, 80, 24, 0xFF8080C0u, 0xFF6060A0u},
        {kMiniGameFolder, kCheck, uint32_t(kChoiceW), uint32_t(kChoiceH), 0xFFE0E0E0u, 0xFFC0C0C0u},
        {kMiniGameFolder, kPot, 60, 40, 0xFF9A6030u, 0xFF7A4020u},
        {kMiniGameFolder, kFlower, 60, 60, 0xFFE060A0u, 0xFFC04080u},
        {kMiniGameFolder, kMark, 60, 60, 0xFFF0D040u, 0xFFF0D040u},
        {kMiniGameFolder, kBad, 60, 60, 0xFF802020u, 0xFF802020u},
        {kMiniGameFolder, kBarFore, 60, 12, 0xFF40A0F0u, 0xFF40A0F0u},
        {kMiniGameFolder, kBarBack, 60, 12, 0xFF202830u, 0xFF202830u},
        {kMiniGameFolder, kLife, 24, 22, 0xFFF04040u, 0xFFF04040u},
        {kMiniGameFolder, kWormPicture, uint32_t(kWormColumnWidth), 16, kWormColour, kWormColour},
    };
    return pictures;
}

} // namespace testsupport
