/*
 * Builds the layout text of two dialogs and the pictures their controls name, and writes a small
 * bitmap as a screenshot. Each sized background goes through Look, which puts the look and size in
 * a shared set while the layout is being written. HouseTvPictures therefore runs both layouts
 * first and then turns the set into one picture per entry, so names in the layouts and names in
 * the list come from the same calls. The screenshot part is separate: WriteStarterScreenshot
 * paints its pixels through BmpBytes and stores the result.
 */
#include "support/starter/HouseTvStarter.h"

#include <cstdio>
#include <deque>
#include <set>
#include <tuple>
#include <functional>
#include <filesystem>
#include <fstream>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace house_tv_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kPanel = "tv_panel";
constexpr const char* kScreen = "tv_screen";
constexpr const char* kButton = "tv_button";
constexpr const char* kCheck = "tv_check";
constexpr const char* kRow = "tv_row";
constexpr const char* kMark = "tv_mark";

// Fills one number into a control name, so "speed%d" with 3 gives "speed3". The buffer holds 31
// characters and a terminator; snprintf cuts a longer name short instead of overrunning it.
std::string Named(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Pictures draw at their own size: each size a button, check box or row shows has a picture of
// its own, named by the look and the size.
std::set<std::tuple<std::string, int, int>>& Looks()
{
    // A set, so repeated requests cost nothing: the play and stop buttons of four song rows ask
    // for 80x26 eight times and leave one entry.
    static std::set<std::tuple<std::string, int, int>> looks;
    return looks;
}
std::string Look(const char* stem, int w, int h)
{
    // Recording happens as a side effect of naming. A sized name typed by hand into a layout would
    // bypass the set and get no picture.
    Looks().insert({stem, w, h});
    return std::string(stem) + "_" + std::to_string(w) + "x" + std::to_string(h);
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const char* text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const char* text)
{
    // The name's temporary string lives until the end of this statement, so its pointer is valid
    // for the whole Leaf call.
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, 26), text), Look(kButton, width, 26).c_str()));
}

void Check(LayoutWriter& w, const char* name, int x, int y, int width, const char* text)
{
    w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, 24), text), Look(kCheck, width, 24).c_str()));
}

// The dialog's window with its title and its close button at the top right.
void OpenDialog(LayoutWriter& w, const char* window, int x, int y, int width, int height, const char* title,
                const char* close)
{
    // Both windows stay open on return so that the caller can add children; each caller must end
    // with two Close calls of its own.
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Box(window, x, y, width, height));
    Label(w, std::string(window) + "Title", 20, 10, 200, title);
    // Placed from the right edge: in the 500 wide TV window the button starts at 466 and ends at
    // 492, leaving 8 pixels.
    Button(w, close, width - 34, 8, 26, "X");
}

std::string Tv()
{
    LayoutWriter w("Screen", {{"name", "HouseTvDlg"}});
    OpenDialog(w, "HouseTvWin", kHouseTvX, kHouseTvY, kHouseTvW, kHouseTvH, "电视：录像与截图", "CloseDlg");
    Check(w, "Movie", 20, 40, 90, "录像");
    Check(w, "Photo", 120, 40, 90, "截图");
    w.Open("ReportList", With(Bg(Box("TvList", kHouseTvListX, kHouseTvListY, kHouseTvListW, 10 * kHouseTvRowH), kRow),
                              {{"height", std::to_string(kHouseTvRowH)}}));
    w.Open("Columns", {{"count", "2"}});
    // The two column widths add up to the list width: 20 + 280 = 300.
    w.Leaf("Column", {{"width", "20"}, {"color", "ffffffff"}});
    w.Leaf("Column", {{"width", std::to_string(kHouseTvListW - 20)}, {"color", "ffffffff"}});
    w.Close();
    w.Close();
    // The list ends at 74 + 10 * 24 = 314, so the page controls at 326 stay clear of it. A taller
    // row or more rows would need them moved.
    Button(w, "PageLeft", 20, 326, 40, "<");
    Label(w, "lblPage", 70, 330, 100);
    Button(w, "PageRight", 180, 326, 40, ">");
    Button(w, "Play", 340, 74, 140, "播放录像");
    Button(w, "Avi", 340, 108, 140, "录制视频");
    Button(w, "Delete", 340, 142, 140, "删除");
    w.Open("Window", Bg(Box("WinPhoto", 336, 184, 148, 112), kScreen));
    // Inset by 4 pixels on each side of the 148 x 112 screen, which leaves a border of the screen
    // picture visible.
    w.Leaf("Label", Box("LabelPhoto", 4, 4, 140, 104));
    w.Close();
    // Must remain the last child of the dialog window, otherwise the full-size panel would be
    // drawn over the controls that follow it.
    w.Leaf("Window", Bg(Box("background", 0, 0, kHouseTvW, kHouseTvH), kPanel));
    w.Close();
    w.Close();
    return w.Str();
}

// Adds the controls of song n, counted from 1, straight into the open dialog window; the number is
// the suffix of each control name.
void SongRow(LayoutWriter& w, int n)
{
    // Rows repeat every 72 pixels and are 66 high, leaving gaps of 6. Row 4 starts at 76 + 3 * 72
    // = 292 and ends at 358, above the page buttons at 376.
    const int y = 76 + (n - 1) * 72;
    // Earlier children are drawn over later ones: the row's frame comes last.
    w.Leaf("Label", Box(Named("musicpic%d", n), 20, y + 4, 56, 56));
    Label(w, Named("musicname%d", n), 84, y + 4, 200);
    Label(w, Named("artist%d", n), 84, y + 24, 200);
    Label(w, Named("speed%d", n), 84, y + 44, 100);
    Label(w, Named("maker%d", n), 190, y + 44, 100);
    Label(w, Named("musiclevel%d", n), 300, y + 4, 120);
    Label(w, Named("notenum%d", n), 300, y + 24, 130);
    // A song can be new, hot and recommended at once: the marks stand in a column.
    const char* marks[3][2] = {{"new%d", "新歌"}, {"hot%d", "热门"}, {"recommend%d", "推荐"}};
    // Steps of 21 put the 18 high marks at 2, 23 and 44 below the row's top; the last ends at 62,
    // inside the 66 high frame.
    for (int m = 0; m < 3; ++m)
        w.Leaf("Label", With(Bg(Text(Box(Named(marks[m][0], n), 440, y + 2 + m * 21, 40, 18), marks[m][1]), kMark), {{"color", "ffffffff"}}));
    Button(w, Named("playmusic%d", n), 496, y + 5, 80, "播放");
    Button(w, Named("stopmusic%d", n), 496, y + 35, 80, "停止");
    w.Leaf("Window", Bg(Box(Named("music%d", n), 12, y, 576, 66), Look(kRow, 576, 66).c_str()));
}

std::string Player()
{
    LayoutWriter w("Screen", {{"name", "HousePlayerDlg"}});
    OpenDialog(w, "HousePlayerWin", kHousePlayerX, kHousePlayerY, kHousePlayerW, kHousePlayerH, "唱片机", "Close");
    Check(w, "AllMusic", 20, 40, 80, "全部歌曲");
    Check(w, "RecentMusic", 108, 40, 80, "新歌");
    Check(w, "HotMusic", 196, 40, 80, "热门");
    Check(w, "RecommendMusic", 284, 40, 80, "推荐");
    Check(w, "FavoriteMusic", 372, 40, 80, "我的收藏");
    for (int n = 1; n <= 4; ++n)
        SongRow(w, n);
    Button(w, "PageUp", 200, 376, 40, "<");
    Label(w, "lblPage", 250, 380, 100);
    Button(w, "PageDown", 360, 376, 40, ">");
    Label(w, "CurrentPage", 420, 380, 30);
    Label(w, "TotalPage", 460, 380, 30);
    w.Leaf("Window", Bg(Box("background", 0, 0, kHousePlayerW, kHousePlayerH), kPanel));
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace house_tv_starter

std::string HouseTvLayout() { return house_tv_starter::Tv(); }

std::string HousePlayerLayout() { return house_tv_starter::Player(); }

const std::vector<SFrontDoorPicture>& HouseTvPictures()
{
    using namespace house_tv_starter;
    // The lambda runs once, on the first call; later calls return the same list.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
        {"MyHouseDlg\\", kPanel, uint32_t(kHousePlayerW), uint32_t(kHousePlayerH), 0xFF34405Eu, 0xFF262F48u},
        {"MyHouseDlg\\", kScreen, 148, 112, 0xFF101418u, 0xFF101418u},
        {"MyHouseDlg\\", kButton, 80, 26, 0xFFE0E8F8u, 0xFFA0B0D0u},
        {"MyHouseDlg\\", kCheck, 80, 24, 0xFFF0F0F0u, 0xFFC0C0C0u},
        {"MyHouseDlg\\", kRow, 300, 66, 0xFF46557Au, 0xFF3C4A70u},
        {"MyHouseDlg\\", kMark, 40, 18, 0xFFD04040u, 0xFFB03030u},
        };
        // A deque leaves its elements in place when it grows at the end. A vector would move its
        // strings and could leave the pointers already in the list dangling.
        static std::deque<std::string> names; // the list points at them
        // Called only to fill the set of looks; the returned text is dropped. Without these two
        // calls the loop below could miss sizes nobody had asked for yet.
        HouseTvLayout();
        HousePlayerLayout();
        for (const auto& [stem, w, h] : Looks()) {
            // Must spell the name exactly as Look does, for example "tv_check_90x24", or the
            // control will not find its picture.
            names.push_back(stem + "_" + std::to_string(w) + "x" + std::to_string(h));
            // The stem is a std::string, so these comparisons are by content. Whatever is neither
            // button nor check box gets the row colours, so a new stem needs its own case here.
            const uint32_t top = stem == kButton ? 0xFFE0E8F8u : stem == kCheck ? 0xFFF0F0F0u : 0xFF46557Au;
            const uint32_t bottom = stem == kButton ? 0xFFA0B0D0u : stem == kCheck ? 0xFFC0C0C0u : 0xFF3C4A70u;
            out.push_back({"MyHouseDlg\\", names.back().c_str(), uint32_t(w), uint32_t(h), top, bottom});
        }
        return out;
    }();
    return pictures;
}

std::vector<uint8_t> BmpBytes(int width, int height, const std::function<uint32_t(int x, int y)>& rgb)
{
    // Rounds three bytes per pixel up to a multiple of four: 160 pixels give 480 with no padding,
    // 5 pixels give 15 bytes rounded to 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b = {'B', 'M'};
    // Bytes are written low end first, as BMP requires, whatever the byte order of the machine.
    const auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    const auto u16 = [&b](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    // The pixels start at 54, after the 14 byte file header and the 40 byte info header. For 160 x
    // 120 the file size is 54 + 480 * 120 = 57654. The positive height is what declares the rows
    // to be stored bottom up.
    for (uint32_t v : {uint32_t(54 + rowBytes * height), 0u, 54u, 40u, uint32_t(width), uint32_t(height)})
        u32(v);
    u16(1);
    u16(24);
    for (uint32_t v : {0u, uint32_t(rowBytes * height), 2835u, 2835u, 0u, 0u})
        u32(v);
    // Rows bottom up, pixels blue, green, red, each row padded to four bytes.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = rgb(x, y);
            // The top byte of the colour is ignored, so values with and without alpha bits give
            // the same pixel.
            b.insert(b.end(), {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16)});
        }
        b.insert(b.end(), size_t(rowBytes - width * 3), 0);
    }
    return b;
}

bool WriteStarterScreenshot(const std::string& folder)
{
    // The branches are tested in order, so the stage covers rows 91 and below and the figures end
    // at row 90. All returns must have one unsigned type for the lambda's return type to be
    // deduced, hence the u suffixes.
    const std::vector<uint8_t> b = BmpBytes(160, 120, [](int x, int y) {
        if (y > 90) // the stage
            return 0x6E4628u;
        if (y > 50 && ((x >= 50 && x < 62) || (x >= 98 && x < 110))) // the dancers
            return 0xF0DCFAu;
        // The sky is only reached up to row 90, so the sums stay within a byte: it runs from (40,
        // 20, 120) at the top to (130, 65, 75).
        return uint32_t(40 + y) << 16 | uint32_t(20 + y / 2) << 8 | uint32_t(120 - y / 2);
    });
    std::error_code error;
    // With the error_code form a failure does not throw. An existing folder is no error, and a
    // missing one leaves the stream unopened, which makes the result false.
    std::filesystem::create_directories(folder + "/screensave", error);
    std::ofstream out(folder + "/screensave/" + kStarterScreenshotFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    return bool(out);
}

} // namespace testsupport
