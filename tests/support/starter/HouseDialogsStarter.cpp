/*
 * Builds the XML layouts of two dialogs, the pictures they use and a packed binary set file, all
 * in memory. InfoLayout and SetLayout drive a CWriter, which passes controls on to a LayoutWriter
 * and records their screen centres in a map kept per dialog. The two point lookups read that map
 * and build the layout first if it is still empty, so they need no earlier call. Layouts and
 * pictures are tied by name alone, so renaming or resizing a picture means changing both places.
 * The set file shares nothing with the dialogs.
 */
#include "support/starter/HouseDialogsStarter.h"

#include <cstdio>
#include <map>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

namespace housedialogsstarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// The information's pictures live in the common folder CohabitDlg\, under its layout's own
// folder, where the layout's controls look them up.
constexpr const char* kInfoFolder = "CohabitDlg\\";
constexpr const char* kSetFolder = "CohabitHouseSetDlg\\";
constexpr int kSetX = 180, kSetY = 80, kSetW = 440, kSetH = 430;
// Pages start at 44, below the tabs (14 + 24 = 38), and end at 404, above the buttons at 420. The
// header's kHouseInfoAvatarY repeats this offset as 54 (44 plus the show's own 10), so the two
// must change together.
constexpr int kInfoW = 500, kInfoH = 470, kPageY = 44;

// The format must hold exactly one %d. A result longer than 31 characters would be cut, not
// overflow the buffer.
std::string Numbered(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Each control's box on the screen, kept for the clicks.
std::map<std::string, SHouseDlgPoint>& Points(bool info)
{
    // One map per dialog, because both use names such as "Title" and would otherwise overwrite
    // each other's points.
    static std::map<std::string, SHouseDlgPoint> points[2];
    return points[info ? 1 : 0];
}

// Takes positions relative to the window opened last, as the layout does, while keeping that
// window's screen origin in m_x and m_y for the recorded centres.
class CWriter {
public:
    CWriter(LayoutWriter& w, bool info, int x, int y) : m_w(w), m_info(info), m_x(x), m_y(y) {}
    LayoutAttrs At(const std::string& name, int x, int y, int w, int h)
    {
        // The centre is in screen pixels, but the returned box stays relative to its parent.
        // BaseInfo at (20, 14), 80 x 24, in the window at (150, 60) gives (210, 86). A name used
        // twice in one dialog keeps the later point.
        Points(m_info)[name] = {m_x + x + w / 2, m_y + y + h / 2};
        return Box(name, x, y, w, h);
    }
    // The height is fixed at 24, which the button, tab and row pictures share. Passing a pushed
    // picture also changes the control from a Button to a CheckBox.
    void Button(const std::string& name, int x, int y, int w, const std::string& text, const char* picture,
                const char* pushed = nullptr)
    {
        LayoutAttrs a = Btn(Text(At(name, x, y, w, 24), text), picture);
        // A tab or row keeps its selected look as a check box's checked state.
        if (pushed)
            a = With(a, {{"bgpushed", pushed}});
        m_w.Leaf(pushed ? "CheckBox" : "Button", With(a, {{"color", "ff202020"}}));
    }
    void Label(const std::string& name, int x, int y, int w, const std::string& text = "", int h = 18)
    {
        m_w.Leaf("Label", With(Text(At(name, x, y, w, h), text), {{"color", "ffffffff"}}));
    }
    void Pic(const std::string& name, int x, int y, int w, int h, const std::string& picture)
    {
        m_w.Leaf("Window", Bg(At(name, x, y, w, h), picture.c_str()));
    }
    void Show(const std::string& name, int x, int y, int w, int h) { m_w.Leaf("AvtShow", At(name, x, y, w, h)); }
    // Records no point itself; callers build the attributes with At when the control should be
    // found by name.
    void Leaf(const char* kind, const LayoutAttrs& attrs) { m_w.Leaf(kind, attrs); }
    void Open(const std::string& name, int x, int y, int w, int h)
    {
        // At has to run before the origin moves, since the window's own box is still relative to
        // its parent.
        m_w.Open("Window", At(name, x, y, w, h));
        m_x += x;
        m_y += y;
        m_offsets.push_back({x, y});
    }
    // Needs a matching Open, as it takes back the offset stored last; with none stored, back()
    // would be undefined.
    void Close()
    {
        m_w.Close();
        m_x -= m_offsets.back().first;
        m_y -= m_offsets.back().second;
        m_offsets.pop_back();
    }

private:
    LayoutWriter& m_w;
    bool m_info;
    int m_x, m_y;
    std::vector<std::pair<int, int>> m_offsets;
};

void BasePage(CWriter& l)
{
    l.Open("HouseBase", 0, kPageY, kInfoW, 360);
    l.Label("UserName2", 60, 226, 160);
    l.Label("UserName1", 290, 226, 160);
    l.Label("CapLv", 30, 256, 80, "小屋等级:");
    l.Label("RoomLv", 110, 256, 120);
    l.Label("CapExp", 30, 280, 80, "经验加成:");
    l.Label("Exp", 110, 280, 120);
    l.Label("CapAddress", 30, 304, 80, "小屋地址:");
    l.Label("Address", 110, 304, 160);
    l.Label("CapTime", 30, 328, 80, "入住日期:");
    l.Label("Time", 110, 328, 160);
    // The three level pictures share one box, so they lie on top of each other rather than side by
    // side.
    for (int level = 1; level <= 3; ++level)
        l.Pic(Numbered("InfoPic_%d", level), 330, 256, 120, 80, Numbered("hi_level%d", level));
    // The avatars' show stands under the names (earlier children are drawn over later ones).
    l.Show("AvatarShow", 20, 10, kHouseInfoAvatarW, kHouseInfoAvatarH);
    l.Close();
}

void PlantPage(CWriter& l)
{
    l.Open("HousePlantInfo", 0, kPageY, kInfoW, 360);
    l.Button("leftarrow", 20, 214, 40, "<", "hi_small");
    l.Button("rightarrow", 180, 214, 40, ">", "hi_small");
    l.Label("PlantName", 240, 10, 240);
    l.Label("PlantInfoLabel", 240, 34, 240, "", 100);
    l.Label("CapIncome", 240, 140, 60, "产出:");
    l.Label("Income", 300, 140, 180);
    // The bar takes its box from At, which records its centre, and then gets the extra attributes
    // that no helper here writes.
    LayoutAttrs bar = l.At("progressbar", 240, 170, 240, 18);
    bar.insert(bar.end(), {{"forename", "hi_bar"}, {"backname", "hi_bar_back"}, {"maxrange", "100"}});
    l.Leaf("ProgressBar", bar);
    l.Label("CapBadges", 20, 246, 200, "收获徽章:");
    // Six badges to a row, 40 pixels apart, with four pictures taken in turn. Badge 8 lands in
    // column 1 of row 1, at (60, 308), and shows hi_badge4.
    for (int badge = 1; badge <= 12; ++badge)
        l.Pic(Numbered("count%d", badge), 20 + ((badge - 1) % 6) * 40, 268 + ((badge - 1) / 6) * 40, 32, 32,
              Numbered("hi_badge%d", (badge - 1) % 4 + 1));
    // Written before the strip it lies on, because earlier children are drawn over later ones;
    // swapped, the strip would cover the text.
    l.Label("CapTip", 280, 294, 190, "指向此处看收获总数");
    l.Leaf("Window", With(Bg(l.At("planttip", 270, 268, 210, 72), "hi_tip"), {{"tip_xml", "MatchLobbyTip.xml"}}));
    for (int pot = 1; pot <= 6; ++pot)
        l.Show(Numbered("Show%d", pot), 20, 10, 200, 200);
    // Comes after the six pot views in the same box, so that it lies behind them.
    l.Pic("PotBack", 20, 10, 200, 200, "hi_pot_back");
    l.Close();
}

std::string InfoLayout()
{
    // Starts from an empty map, so a rebuilt layout leaves no points of controls it no longer has.
    Points(true).clear();
    LayoutWriter w("Screen", {{"name", "MyCohabitHouseInfo"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // The outer window is opened on w directly, so it gets no recorded point; as it sits at (0,
    // 0), the origin starts there too.
    CWriter l(w, true, 0, 0);
    l.Open("HouseInfoMain", kHouseInfoX, kHouseInfoY, kInfoW, kInfoH);
    l.Label("Title", 200, 12, 120, "小屋信息");
    l.Button("BaseInfo", 20, 14, 80, "基本信息", "hi_tab", "hi_tab_on");
    l.Button("PlantInfo", 106, 14, 80, "植物信息", "hi_tab", "hi_tab_on");
    l.Button("BabyInfo", 380, 14, 80, "宝宝信息", "hi_tab", "hi_tab_on");
    l.Button("Close", kInfoW - 30, 6, 24, "X", "hi_close");
    l.Button("disband", 40, 420, 100, "解散小屋", "hi_button");
    l.Button("CHI_CancleDis", 360, 420, 100, "恢复小屋", "hi_button");
    l.Button("confirm", 200, 420, 100, "确定", "hi_button");
    BasePage(l);
    PlantPage(l);
    // The panel fills the whole window and must stay the last child, or it would be drawn over the
    // controls written after it.
    l.Pic("hi_back", 0, 0, kInfoW, kInfoH, "hi_panel");
    // Closes HouseInfoMain through the CWriter that opened it; the next call closes the outer
    // window on w, which has to happen before the text is taken.
    l.Close();
    w.Close();
    return w.Str();
}

std::string SetLayout()
{
    Points(false).clear();
    LayoutWriter w("Screen", {{"name", "Cohabitation"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    CWriter l(w, false, 0, 0);
    l.Open("SetMain", kSetX, kSetY, kSetW, kSetH);
    l.Label("Title", 200, 12, 120, "小屋装修");
    l.Button("wallpaper", 20, 14, 80, "墙纸", "cs_tab", "cs_tab_on");
    l.Button("houseeffect", 106, 14, 80, "特效", "cs_tab", "cs_tab_on");
    l.Button("close", kSetW - 30, 6, 24, "X", "cs_close");
    for (int row = 1; row <= 4; ++row) {
        // Rows are 44 apart, so row 3 starts at 138. The labels sit 3 lower, which centres their
        // 18 pixels against the 24 of the button.
        const int y = 50 + (row - 1) * 44;
        l.Button(Numbered("style%d", row), 214, y, 56, "选择", "cs_row", "cs_row_on");
        l.Label(Numbered("ItemName%d", row), 276, y + 3, 90);
        l.Label(Numbered("Price%d", row), 366, y + 3, 70);
    }
    l.Label("CapM", 20, 250, 80, "M币余额:");
    l.Label("Spare_M", 100, 250, 100);
    l.Label("CapG", 20, 274, 80, "G币余额:");
    l.Label("Spare_G", 100, 274, 100);
    l.Label("CapCost", 214, 250, 60, "价格:");
    l.Label("Cost", 276, 250, 120);
    l.Button("singlebreed", 110, 380, 100, "购买", "cs_button");
    l.Button("return", 230, 380, 100, "返回", "cs_button");
    // All twelve wallpaper previews, and the four effect previews after them, share one 180 x 180
    // box.
    for (int i = 1; i <= 12; ++i)
        l.Pic(Numbered("WP_%d", i), 20, 50, 180, 180, Numbered("cs_wp%d", i));
    for (int i = 1; i <= 4; ++i)
        l.Pic(Numbered("HouseEft_%d", i), 20, 50, 180, 180, Numbered("cs_eft%d", i));
    l.Pic("cs_back", 0, 0, kSetW, kSetH, "cs_panel");
    l.Close();
    w.Close();
    return w.Str();
}

// Appends exactly 41 bytes: item id (4), currency (1), price (4) and name (32), with no padding
// between them.
void Record(std::string& out, const SHouseSetRecord& r)
{
    auto i32 = [&out](int32_t v) {
        // Lowest byte first, whatever the host's byte order: a price of 300 (0x12C) becomes 2C 01
        // 00 00. The unsigned cast keeps the shift well defined for negative values.
        for (int b = 0; b < 4; ++b)
            out.push_back(char(uint32_t(v) >> (8 * b) & 0xFF));
    };
    i32(r.itemId);
    out.push_back(char(r.currency));
    i32(r.price);
    // Cut to 31 bytes so that the zero fill leaves at least one terminator. The limit counts
    // bytes, and a Chinese character takes two in GBK, so 15 of them fit.
    std::string name = r.name.substr(0, 31);
    name.resize(32, '\0');
    out += name;
}

} // namespace housedialogsstarter

std::string HouseInfoDlgLayout() { return housedialogsstarter::InfoLayout(); }

std::string CohabitationDlgLayout() { return housedialogsstarter::SetLayout(); }

SHouseDlgPoint HouseInfoDlgPoint(const std::string& name)
{
    using namespace housedialogsstarter;
    // Run only for the points it records; the returned text is dropped. Later lookups reuse the
    // filled map.
    if (Points(true).empty())
        InfoLayout();
    const auto found = Points(true).find(name);
    return found == Points(true).end() ? SHouseDlgPoint{-1, -1} : found->second;
}

SHouseDlgPoint CohabitationDlgPoint(const std::string& name)
{
    using namespace housedialogsstarter;
    if (Points(false).empty())
        SetLayout();
    const auto found = Points(false).find(name);
    return found == Points(false).end() ? SHouseDlgPoint{-1, -1} : found->second;
}

std::string HouseSetFile(const std::vector<SHouseSetRecord>& styles, const std::vector<SHouseSetRecord>& wallpapers,
                         const std::vector<SHouseSetRecord>& effects)
{
    std::string out;
    auto i32 = [&out](int32_t v) {
        for (int b = 0; b < 4; ++b)
            out.push_back(char(uint32_t(v) >> (8 * b) & 0xFF));
    };
    i32(100);
    // The order here sets the section numbers: styles are 1, wallpapers 2 and effects 3.
    const std::vector<SHouseSetRecord>* sections[] = {&styles, &wallpapers, &effects};
    for (int s = 0; s < 3; ++s) {
        i32(s + 1);
        // Written for an empty section too, so the three headers are present in each file. The
        // starter's set takes 4 + 3 * 8 + 5 * 41 = 233 bytes.
        i32(int32_t(sections[s]->size()));
        for (const SHouseSetRecord& r : *sections[s])
            housedialogsstarter::Record(out, r);
    }
    return out;
}

// No house styles, so section 1 is only its number and a count of 0. Currency 0 stands for M and 1
// for G.
std::string StarterHouseSetFile()
{
    // The names are GBK, as this source's literals are.
    return HouseSetFile({}, {{400101, 0, 300, "粉色花纹"}, {400102, 1, 500, "蓝色星空"}, {400103, 0, 800, "绿色森林"}},
                        {{400201, 0, 1000, "飘落花瓣"}, {400202, 1, 1500, "闪烁星光"}});
}

const std::vector<SFrontDoorPicture>& HouseDialogPictures()
{
    using namespace housedialogsstarter;
    // Built once, on the first call; later calls return the same vector, so the reference stays
    // valid.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {kInfoFolder, "cohabithouseinfodlg\\hi_panel", uint32_t(kInfoW), uint32_t(kInfoH), kHouseInfoPanelColour, kHouseInfoPanelColour},
            {kInfoFolder, "cohabithouseinfodlg\\hi_tab", 80, 24, 0xFFB07090u, 0xFF905070u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_tab_on", 80, 24, 0xFFF8C8E0u, 0xFFE0A0C0u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_button", 100, 24, 0xFFF0A0C0u, 0xFFC07090u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_small", 40, 24, 0xFFF0A0C0u, 0xFFC07090u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_close", 24, 24, 0xFFF0A0C0u, 0xFFC07090u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_level1", 120, 80, 0xFFC0A060u, 0xFFA08040u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_level2", 120, 80, 0xFF60C0F0u, 0xFF4090D0u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_level3", 120, 80, 0xFFF0D040u, 0xFFD0A020u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_bar", 240, 18, 0xFF40D060u, 0xFF20A040u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_bar_back", 240, 18, 0xFF303030u, 0xFF202020u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_badge1", 32, 32, 0xFFE0A030u, 0xFFC08020u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_badge2", 32, 32, 0xFFC0C0C0u, 0xFFA0A0A0u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_badge3", 32, 32, 0xFFF0D040u, 0xFFD0B020u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_badge4", 32, 32, 0xFF80E0F0u, 0xFF60C0D0u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_tip", 210, 72, 0xFF704A78u, 0xFF603A68u},
            {kInfoFolder, "cohabithouseinfodlg\\hi_pot_back", 200, 200, 0xFF3A5A3Au, 0xFF2A4A2Au},
            {kSetFolder, "cs_panel", uint32_t(kSetW), uint32_t(kSetH), 0xFF3A4A70u, 0xFF2A3A60u},
            {kSetFolder, "cs_tab", 80, 24, 0xFF7090B0u, 0xFF507090u},
            {kSetFolder, "cs_tab_on", 80, 24, 0xFFC8E0F8u, 0xFFA0C0E0u},
            {kSetFolder, "cs_button", 100, 24, 0xFFA0C0F0u, 0xFF7090C0u},
            {kSetFolder, "cs_close", 24, 24, 0xFFA0C0F0u, 0xFF7090C0u},
            {kSetFolder, "cs_row", 56, 24, 0xFF6080A0u, 0xFF406080u},
            {kSetFolder, "cs_row_on", 56, 24, 0xFFF0E080u, 0xFFD0C060u},
        };
        // These names must match what SetLayout makes from "cs_wp%d", and the effects below what
        // it makes from "cs_eft%d".
        static const char* const kWallpapers[] = {"cs_wp1", "cs_wp2", "cs_wp3", "cs_wp4", "cs_wp5", "cs_wp6",
                                                  "cs_wp7", "cs_wp8", "cs_wp9", "cs_wp10", "cs_wp11", "cs_wp12"};
        for (int i = 0; i < 12; ++i) {
            // Red rises and green falls with i, giving each wallpaper its own colour, from
            // 0xFF40C090 to 0xFFF06890. A thirteenth would push red to 0x100, out of its byte.
            const uint32_t shade = 0xFF000000u | uint32_t(0x40 + i * 16) << 16 | uint32_t(0xC0 - i * 8) << 8 | 0x90u;
            out.push_back({kSetFolder, kWallpapers[i], 180, 180, shade, shade});
        }
        static const char* const kEffects[] = {"cs_eft1", "cs_eft2", "cs_eft3", "cs_eft4"};
        for (int i = 0; i < 4; ++i) {
            // Green and blue rise by 40 a step under a fixed red, from 0xFFF06030 to 0xFFF0D8A8,
            // so the effects differ from each other and from the wallpapers.
            const uint32_t shade = 0xFF000000u | 0xF0u << 16 | uint32_t(0x60 + i * 40) << 8 | uint32_t(0x30 + i * 40);
            out.push_back({kSetFolder, kEffects[i], 180, 180, shade, shade});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
