/*
 * Builds the family room's badge exchange dialog: the layout text, the pictures and the archive
 * entry for the layout. BadgeExchangeLayout() opens the main window and lets SpecialPage() and
 * FamilyPage() write their pages into the same LayoutWriter, so the order of the calls is the
 * order of the elements. The badge controls start with the clear picture `empty.an`; the badges'
 * own pictures come from BadgeExchangePictures(), coloured by number so that they can be told
 * apart.
 */
#include "support/starter/BadgeExchangeStarter.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace badgestarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

std::string N(const char* stem, int n) { return stem + std::to_string(n); }

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), "be_button"));
}
// Bears the same face as Button() but is a check box, so it can stay ticked.
void Choice(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("CheckBox", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), "be_button"));
}
void Picture(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const char* picture = "empty.an")
{
    w.Leaf("Window", Bg(Box(name, x, y, width, height), picture));
}
void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}

// Needs the main window open. Both pages have the same box and so overlap; their children count
// from the page's corner, 40 below the main window's.
void SpecialPage(LayoutWriter& w)
{
    w.Open("Window", Box("SpecialExchangeWin", 0, kBadgePageY, kBadgeW, kBadgeH - kBadgePageY));
    // The columns are 94 apart, so the fifth starts at 396 and its badge, 80 wide, ends at 476,
    // inside the window's 500.
    for (int i = 0; i < 5; ++i) {
        const int x = 20 + i * 94;
        // The marks over the badge (earlier children are drawn later).
        Label(w, N("able", i), x, 130, 80, "已获得");
        Label(w, N("enable", i), x, 150, 80, "当前等级");
        Label(w, N("unable", i), x, 170, 80, "未获得");
        Picture(w, N("equiped", i), x, 20, 16, 16, "be_mark");
        Picture(w, N("special", i), x, 40, 80, 80);
    }
    Button(w, "closewin", kBadgeW - 100, kBadgeH - kBadgePageY - 40, 80, "关闭");
    w.Close();
}

void FamilyPage(LayoutWriter& w)
{
    w.Open("Window", Box("FamilyExchangeWin", 0, kBadgePageY, kBadgeW, kBadgeH - kBadgePageY));
    Label(w, "owntext", 20, 8, 60, "已拥有");
    Label(w, "emblemown", 80, 8, 40);
    Label(w, "totaltext", 130, 8, 40, "共");
    Label(w, "emblemtotal", 170, 8, 40);
    for (int j = 0; j < 15; ++j) {
        // Cell 7 is row 1, column 2: x = 20 + 2 * 84 = 188, y = 40 + 110 = 150. Its choice button
        // ends at 150 + 48 + 24 + 24 = 246, above the next row at 260.
        const int x = kBadgeCellX + (j % 5) * kBadgeCellStepX, y = kBadgeCellY + (j / 5) * kBadgeCellStepY;
        // Shade over the picture, the number and the choice under it.
        Picture(w, N("BadgeShadow", j), x, y, kBadgeSide, kBadgeSide, "be_shadow");
        Picture(w, N("emblem", j), x, y, kBadgeSide, kBadgeSide);
        Label(w, N("num", j), x, y + kBadgeSide + 2, kBadgeSide);
        Choice(w, N("emblemcheck", j), x, y + kBadgeSide + 24, kBadgeSide, "选");
    }
    w.Leaf("ScrollBarV", Box("familycreat_scoll", kBadgeW - 40, kBadgeCellY, 14, 3 * kBadgeCellStepY));
    Button(w, "FamilyExchange", 120, kBadgeH - kBadgePageY - 40, 90, "兑换");
    Button(w, "closeFamilyexchange", 280, kBadgeH - kBadgePageY - 40, 90, "关闭");
    w.Close();
}

} // namespace badgestarter

// Red rises and green falls by 3 a badge while blue steps through five values, so badge 7 is
// 0xFF51B38C. From n = 66 on, red would pass 255 and no longer fit its byte.
uint32_t BadgeColour(int n) { return 0xFF000000u | (uint32_t(60 + n * 3) << 16) | (uint32_t(200 - n * 3) << 8) | uint32_t(80 + (n % 5) * 30); }
// Badge 1 is 0xFFD25A40. At i = 5 red is 250, the last step that still fits its byte.
uint32_t SpecialBadgeColour(int i) { return 0xFF000000u | (uint32_t(200 + i * 10) << 16) | (uint32_t(60 + i * 30) << 8) | 0x40u; }

std::string BadgeExchangeLayout()
{
    using namespace badgestarter;
    LayoutWriter w("Screen", {{"name", "BadgeExchange"}});
    w.Open("Window", Bg(Box("WinMain", kBadgeX, kBadgeY, kBadgeW, kBadgeH), "be_panel"));
    Choice(w, "SpecialBadge", 20, 8, 100, "特殊徽章");
    Choice(w, "FamilyBadge", 130, 8, 100, "家族徽章");
    Button(w, "close", kBadgeW - 34, 8, 24, "X");
    SpecialPage(w);
    FamilyPage(w);
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& BadgeExchangePictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        const char* f = "BadgeExchange\\";
        std::vector<SFrontDoorPicture> list = {
            {f, "be_panel", uint32_t(kBadgeW), uint32_t(kBadgeH), kBadgePanelColour, kBadgePanelColour},
            {f, "be_button", 80, 24, 0xFF7050A0u, 0xFF7050A0u},
            {f, "be_mark", 16, 16, 0xFFF0D040u, 0xFFF0D040u},
            {f, "be_shadow", uint32_t(kBadgeSide), uint32_t(kBadgeSide), 0xA0000000u, 0xA0000000u},
            {f, "empty.an", 4, 4, 0x00000000u, 0x00000000u},
        };
        static std::vector<std::string> names;
        static std::vector<uint32_t> colours;
        if (names.empty()) {
            for (int i = 1; i <= 5; ++i) {
                names.push_back("emblem_eft" + std::to_string(i) + ".an");
                colours.push_back(SpecialBadgeColour(i));
            }
            for (int n = 0; n < 50; ++n) {
                names.push_back("emblem\\big" + std::to_string(n) + ".an");
                colours.push_back(BadgeColour(n));
            }
        }
        // The names are complete before the first c_str() is taken, since a growing vector may
        // move its strings. The first five are the special badges at 80 x 80; entry 5 + n is
        // family badge n.
        for (size_t i = 0; i < names.size(); ++i) {
            const uint32_t side = i < 5 ? 80u : uint32_t(kBadgeSide);
            list.push_back({f, names[i].c_str(), side, side, colours[i], colours[i]});
        }
        return list;
    }();
    return pictures;
}

void AddBadgeExchangeData(ArchiveWriter& archive)
{
    // The pictures join the folder's tables (BadgeExchangePictures).
    archive.Add(std::string("UI\\") + kBadgeExchangeLayoutMember, BadgeExchangeLayout());
}

} // namespace testsupport
