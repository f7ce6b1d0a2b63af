/*
 * Builds a love tree dialog for tests: the layout text, the flat or gradient pictures it names,
 * and the screen boxes of its glows and tree. One function per page writes into a shared
 * LayoutWriter, and LoveTreeLayout calls them front to back, because drawing order follows child
 * order. Layout, pictures and boxes share the constants below, so a changed size or position
 * reaches all three. Numbered names are built separately in the pages and in LoveTreePictures, and
 * their loops must agree.
 */
#include "support/starter/LoveTreeStarter.h"

#include <deque>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace love_tree_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// The trailing backslash is needed, as picture and table names are appended directly to the
// folder.
constexpr const char* kFolder = "LoveTreeSys\\";
constexpr const char* kPanel = "lt_panel";
constexpr const char* kButton = "lt_button";
constexpr const char* kGlow = "lt_glow";
constexpr const char* kMark = "lt_mark";
constexpr const char* kBarFore = "lt_bar";
constexpr const char* kBarBack = "lt_bar_back";
constexpr const char* kIconBack = "lt_icon_back";
constexpr const char* kRowBack = "lt_row";
// Relative to the dialog, not the screen; the box functions further down add the dialog's own
// position.
constexpr int kIconY = 380, kIconX = 60, kIconStep = 80, kIconSide = 48;
constexpr int kTreeX = 140, kTreeY = 40, kTreeW = 240, kTreeH = 240;

std::string N(const char* stem, int i) { return stem + std::to_string(i); }

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, 24), text), kButton));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

void Pic(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const char* picture)
{
    w.Leaf("Window", Bg(Box(name, x, y, width, height), picture));
}

void TreePage(LayoutWriter& w)
{
    w.Open("Window", Box("WinLoveTree", 0, 0, kLoveTreeW, kLoveTreeH));
    Button(w, "TreeBtnClose", kLoveTreeW - 30, 6, 24, "X");
    Button(w, "LoveHelp", 20, 10, 60, "帮助");
    Button(w, "LovePrize", 90, 10, 60, "奖励");
    Button(w, "LoveUpdate", 400, 340, 80, "刷新");
    Label(w, "loveTreeAmount", 400, 60, 100);
    Label(w, "loveTreeUpdate", 400, 90, 100);
    Label(w, "loveTreeNow", 400, 120, 100);
    Label(w, "m_pTreePointAll", 400, 150, 100);
    // The bar's box is 400 by 12, the same size as its two pictures.
    LayoutAttrs bar = Box("lovexperience", 60, 300, 400, 12);
    bar.insert(bar.end(), {{"forename", kBarFore}, {"backname", kBarBack}, {"maxrange", "99"}});
    w.Leaf("ProgressBar", bar);
    // The icon buttons lie under their pictures and glows (earlier children are drawn over later
    // ones), in the panel's colour; the pictures let the clicks through to them.
    for (int i = 0; i < 5; ++i) {
        // Button 2 starts at 60 + 2 * 80 = 220. Its picture is inset by 4 on every side, giving 40
        // by 40 inside the 48-pixel glow and button.
        const int x = kIconX + i * kIconStep;
        Pic(w, N("Icon", i), x + 4, kIconY + 4, kIconSide - 8, kIconSide - 8, "ICON1.an");
        Pic(w, N("IconEft", i), x, kIconY, kIconSide, kIconSide, kGlow);
        // Each button names its own picture, `lt_icon_back0` to `lt_icon_back4`; LoveTreePictures
        // must make one for each index used here.
        w.Leaf("Button", Btn(Box(N("IconBtn", i), x, kIconY, kIconSide, kIconSide), (kIconBack + std::to_string(i)).c_str()));
    }
    for (int i = 0; i < 4; ++i) {
        // Odd icons hang 40 lower, so the four zigzag across the tree: icon 0 is at (160, 100),
        // icon 1 at (216, 140).
        const int x = kTreeX + 20 + i * 56, y = kTreeY + 60 + (i % 2) * 40;
        Pic(w, N("IconTree", i), x + 4, y + 4, 32, 32, "ICON1.an");
        Pic(w, N("IconTreeEft", i), x, y, 40, 40, kGlow);
    }
    // The tree pictures follow the icons, which therefore show in front of them. Both fill the
    // same box, so when both are visible LoveAn covers LoveAn1.
    Pic(w, "LoveAn", kTreeX, kTreeY, kTreeW, kTreeH, "tree_full.an");
    Pic(w, "LoveAn1", kTreeX, kTreeY, kTreeW, kTreeH, "tree_young.an");
    w.Close();
}

void HelpPage(LayoutWriter& w)
{
    // Over the tree page: the window takes the dialog's box, its panel in the middle.
    w.Open("Window", Box("WinHelp", 0, 0, kLoveTreeW, kLoveTreeH));
    // Children of the panel are placed from its corner: the close button at x 160, 80 wide, is
    // centred in the panel's 400.
    w.Open("Window", Bg(Box("WinHelpPanel", 60, 60, 400, 300), kPanel));
    Label(w, "HelpText", 20, 20, 360, "点亮爱情树");
    Button(w, "HelpClose", 160, 260, 80, "关闭");
    w.Close();
    w.Close();
}

void PrizePage(LayoutWriter& w)
{
    w.Open("Window", Bg(Box("WinPrize", 0, 0, kLoveTreeW, kLoveTreeH), kPanel));
    for (int i = 0; i < 10; ++i) {
        // Two rows of five: prize 7 is in column 2 of row 1, at x = 20 + 2 * 96 = 212 and y = 40 +
        // 150 = 190.
        const int x = 20 + (i % 5) * 96, y = 40 + (i / 5) * 150;
        w.Leaf("AvtShow", Box(N("PrizeAvatar", i), x, y, 80, 80));
        // The two marks share one box with different pictures; if both are shown, PrizeLabel hides
        // PrizeLabelB.
        Pic(w, N("PrizeLabel", i), x, y + 84, 80, 16, kMark);
        Pic(w, N("PrizeLabelB", i), x, y + 84, 80, 16, kButton);
        Label(w, N("PrizeLabelTex", i), x, y + 104, 80);
    }
    Button(w, "PrizeDraw", 140, 420, 80, "领取");
    Button(w, "PrizeExchange", 240, 420, 80, "兑换");
    Button(w, "PrizeClose", 340, 420, 80, "关闭");
    w.Close();
}

void ExchangePage(LayoutWriter& w)
{
    // Over the prize page, the same way.
    w.Open("Window", Box("WinDraw", 0, 0, kLoveTreeW, kLoveTreeH));
    w.Open("Window", Bg(Box("WinDrawPanel", 60, 40, 400, 400), kPanel));
    for (int r = 0; r < 3; ++r) {
        // Rows are 90 high at a step of 100, leaving a gap of 10. The last one starts at 240 and
        // ends at 330, clear of the page buttons at 350.
        const int y = 40 + r * 100;
        w.Leaf("AvtShow", Box(N("DrawAvatar", r), 20, y + 5, 80, 80));
        Label(w, N("DrawName", r), 110, y + 20, 260);
        Label(w, N("DrawTime", r), 110, y + 50, 260);
        // The row's button spans the whole row and comes after the avatar and labels, so that its
        // picture lies behind them.
        w.Leaf("Button", Btn(Box(N("DrawOn", r), 10, y, 380, 90), (kRowBack + std::to_string(r)).c_str()));
    }
    Label(w, "DrawNum", 20, 10, 200);
    Button(w, "DrawX", 366, 6, 24, "X");
    Button(w, "DrawBack", 40, 350, 60, "上页");
    Button(w, "DrawNext", 120, 350, 60, "下页");
    Button(w, "DrawDraw", 280, 350, 80, "兑换");
    w.Close();
    w.Close();
}

} // namespace love_tree_starter

// Gives each icon its own opaque colour, so a test can tell from a pixel which icon was drawn. Red
// rises by 25 and green falls by 20 per icon: icon 1 has red 65 and green 180, which is
// 0xFF41B480. Red fits its byte up to icon 8 (240); a larger number would spill into the alpha
// bits.
uint32_t LoveTreeIconColour(int icon) { return 0xFF000000u | uint32_t(40 + icon * 25) << 16 | uint32_t(200 - icon * 20) << 8 | 0x80u; }

SLoveTreeBox LoveTreeGlowBox(int button)
{
    using namespace love_tree_starter;
    // Same box as the `IconEft` window of that index, moved to screen coordinates; buttons count
    // from 0.
    return {kLoveTreeX + kIconX + button * kIconStep, kLoveTreeY + kIconY, kIconSide, kIconSide};
}

SLoveTreeBox LoveTreePictureBox()
{
    using namespace love_tree_starter;
    return {kLoveTreeX + kTreeX, kLoveTreeY + kTreeY, kTreeW, kTreeH};
}

std::string LoveTreeLayout()
{
    using namespace love_tree_starter;
    LayoutWriter w("Screen", {{"name", "LoveTreeSystem"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Box("LoveTreeMain", kLoveTreeX, kLoveTreeY, kLoveTreeW, kLoveTreeH));
    // The pages over the tree page stand first: earlier children are drawn over later ones.
    HelpPage(w);
    ExchangePage(w);
    PrizePage(w);
    TreePage(w);
    // Last child, so it is drawn behind every page; the tree page has no background of its own and
    // shows this one.
    Pic(w, "LoveTreeBack", 0, 0, kLoveTreeW, kLoveTreeH, kPanel);
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& LoveTreePictures()
{
    using namespace love_tree_starter;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {kFolder, kPanel, uint32_t(kLoveTreeW), uint32_t(kLoveTreeH), kLoveTreePanelColour, kLoveTreePanelColour},
            {kFolder, kButton, 80, 24, 0xFFF0B0C0u, 0xFFD08098u},
            {kFolder, kGlow, uint32_t(kIconSide), uint32_t(kIconSide), kLoveTreeGlowColour, kLoveTreeGlowColour},
            {kFolder, kMark, 80, 16, 0xFF40E080u, 0xFF40E080u},
            {kFolder, kBarFore, 400, 12, 0xFFF06080u, 0xFFF06080u},
            {kFolder, kBarBack, 400, 12, 0xFF301820u, 0xFF301820u},
            {kFolder, "tree_full.an", uint32_t(kTreeW), uint32_t(kTreeH), kLoveTreeFullColour, kLoveTreeFullColour},
            {kFolder, "tree_young.an", uint32_t(kTreeW), uint32_t(kTreeH), kLoveTreeYoungColour, kLoveTreeYoungColour},
        };
        // The pictures keep bare `const char*` names, so the strings must outlive the list and
        // never move. A deque leaves its elements in place on push_back, whereas a growing vector
        // would relocate them and leave earlier pointers dangling.
        static std::deque<std::string> names;
        for (int i = 0; i < 5; ++i) {
            names.push_back(kIconBack + std::to_string(i));
            out.push_back({kFolder, names.back().c_str(), uint32_t(kIconSide), uint32_t(kIconSide), kLoveTreePanelColour,
                           kLoveTreePanelColour});
        }
        for (int r = 0; r < 3; ++r) {
            names.push_back(kRowBack + std::to_string(r));
            out.push_back({kFolder, names.back().c_str(), 380, 90, 0xFF3A5A40u, 0xFF3A5A40u});
        }
        // Icon numbers start at 1, matching the `ICON1.an` that the tree page names; 40 by 40 is
        // the inset size used there.
        for (int icon = 1; icon <= kLoveTreeIcons; ++icon) {
            names.push_back("ICON" + std::to_string(icon) + ".an");
            out.push_back({kFolder, names.back().c_str(), 40, 40, LoveTreeIconColour(icon), LoveTreeIconColour(icon)});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
