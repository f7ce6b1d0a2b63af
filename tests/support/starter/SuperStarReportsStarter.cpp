/*
 * Builds the test data of three report dialogs: their layouts as text, plain coloured pictures for
 * them, and a small customer table. Each layout function drives an SWriter, which writes the
 * controls and, through Sized, records the picture names it makes up, with their sizes, in the
 * shared Sizes map. SuperStarReportPictures runs the layouts first so that the map is filled, then
 * turns its entries into pictures and adds those with fixed names. Callers can take layouts and
 * pictures directly, add the table and the motion to an archive, or write layouts and pictures as
 * loose files.
 */
#include "support/starter/SuperStarReportsStarter.h"

#include <cstdio>
#include <deque>
#include <map>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/StarterDancers.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace reportsstarter {

using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

constexpr const char* kGradeFolder = "SuperStarDialog\\DailyGradeDlg\\";
constexpr const char* kRankFolder = "SuperStarDialog\\RankDlg\\";
constexpr const char* kCustomerFolder = "SuperStarDialog\\CustomerDlg\\";
constexpr uint32_t kButtonColour = 0xFFE0A030u, kGreyColour = 0xFF707070u, kPanelColour = 0xFF2C3E66u;

// One picture per size and kind ("sr_b<w>x<h>" buttons, "sr_g" their grey look, "sr_p" panels,
// "sr_c" chart panels), in each of the three folders.
std::map<std::string, std::pair<int, int>>& Sizes()
{
    // Created on first use and kept to the end of the program, so the names recorded by all three
    // layouts add up here.
    static std::map<std::string, std::pair<int, int>> sizes;
    return sizes;
}

// Returns the name and records it in one step, so that a control's picture is also known to
// SuperStarReportPictures. Kind b at 60 x 24 gives "sr_b60x24", stored with {60, 24}. The kind
// must directly follow "sr_", since the colour is later chosen from name[3].
std::string Sized(char kind, int w, int h)
{
    const std::string name = std::string("sr_") + kind + std::to_string(w) + "x" + std::to_string(h);
    Sizes()[name] = {w, h};
    return name;
}

// The format must hold exactly one int conversion, as n is the only argument. A result longer than
// 63 characters is cut, because snprintf stays within the buffer.
std::string N(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Wraps one LayoutWriter. The constructor supplies the Screen element; a layout function closes
// just the windows it opened itself, innermost first, before it reads w.Str(). Elements without a
// sized background go straight through w.
struct SWriter {
    LayoutWriter w;
    explicit SWriter(const char* screen) : w("Screen", {{"name", screen}}) {}
    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        w.Leaf("Button", With(Text(Box(name, x, y, width, height), text),
                              {{"bgnormal", Sized('b', width, height)}, {"bggray", Sized('g', width, height)}}));
    }
    // A tab: a check box whose checked look is grey.
    void Tab(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        w.Leaf("CheckBox", With(Text(Box(name, x, y, width, height), text),
                                {{"bgnormal", Sized('b', width, height)}, {"bgpushed", Sized('g', width, height)}}));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Picture(const std::string& name, int x, int y, int width, int height, const char* picture)
    {
        w.Leaf("Label", Bg(Box(name, x, y, width, height), picture));
    }
    // Both bar pictures have fixed names and one size, 100 x 14, whatever the size of the bar, and
    // are added by hand in SuperStarReportPictures. They must stay out of Sizes, where the b at
    // name[3] would give them the button colour.
    void Bar(const std::string& name, int x, int y, int width, int height)
    {
        LayoutAttrs bar = Box(name, x, y, width, height);
        bar.insert(bar.end(), {{"forename", "sr_barfore"}, {"backname", "sr_barback"}, {"maxrange", "100"}});
        w.Leaf("ProgressBar", bar);
    }
    // Leaves the window open: what is written next becomes its child, placed relative to its
    // corner, until Close. Kind c selects the chart background instead of the panel's.
    void Open(const std::string& name, int x, int y, int width, int height, char kind = 'p')
    {
        w.Open("Window", Bg(Box(name, x, y, width, height), Sized(kind, width, height).c_str()));
    }
    // The width is that of one column, not of the list: 7 columns of 40 with 5 rows of 40 make a
    // list of 280 x 204. Both elements opened here are closed again, so the list is complete on
    // return.
    void List(const std::string& name, int x, int y, int rowHeight, int rows, int columns, int width)
    {
        w.Open("ReportList", With(Box(name, x, y, width * columns, rowHeight * rows + 4), {{"height", std::to_string(rowHeight)}}));
        w.Open("Columns", {{"count", std::to_string(columns)}});
        for (int c = 0; c < columns; ++c)
            w.Leaf("Column", {{"width", std::to_string(width)}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    void Close() { w.Close(); }
};

// Each calendar day is a number cell (26 wide) and a grade cell (14 wide).
std::string DailyGradeLayout()
{
    SWriter s("DailyGradeDlg");
    s.w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    s.Open("WinDailyGradeDlg", kDailyGradeX, kDailyGradeY, kDailyGradeW, kDailyGradeH);
    s.Label("GradeTitle", 14, 8, 200, 22, "经营评分");
    s.Button("Close", kDailyGradeW - 70, 8, 60, 24, "关闭");
    s.Button("Record", 14, 38, 60, 24, "唱片");
    s.Button("Film", 80, 38, 60, 24, "电影");
    s.Button("Magazine", 146, 38, 60, 24, "杂志");
    s.Picture("Turnover", 220, 38, 120, 24, "LabelRecordTurnover.an");
    s.Button("ForwardCalendar", 470, 38, 80, 24, "日历");
    s.Button("ForwardGradeStandard", 560, 38, 80, 24, "评分标准");
    // Earlier windows are drawn over later ones: the three product charts over the total's.
    for (const char* chart : {"RecordTurnoverChart", "FilmTurnoverChart", "MagazineTurnoverChart", "GrossTurnoverChart"}) {
        s.Open(chart, kChartX, kChartY, kChartW, kChartH, 'c');
        s.Close();
    }
    // The calendar and the grade standard share one rectangle, to the right of the charts, which
    // end at x = 450. Neither has a background, so w.Open is used and no panel picture is
    // recorded.
    s.w.Open("Window", Box("WinCalendar", 460, 70, 290, 300));
    s.Button("CalendarPrevious", 0, 0, 40, 24, "<");
    s.Label("Years", 60, 0, 170, 24);
    s.Button("CalendarNext", 250, 0, 40, 24, ">");
    const char* week[7] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int k = 0; k < 7; ++k)
        s.Label(N("Week%d", k), 5 + k * 40, 30, 40, 20, week[k]);
    // The mask list comes first because earlier controls are drawn over later ones; swapped, the
    // veil would lie beneath the dates. Both lists span 280 from x = 5 (7 columns of 40, 14 of
    // 20), so mask column c covers date columns 2c and 2c + 1, below weekday label c.
    s.List("CalendarMaskList", 5, 52, 40, 5, 7, 40);
    s.List("CalendarList", 5, 52, 40, 5, 14, 20);
    s.Close();
    s.w.Open("Window", Box("WinGradeStandard", 460, 70, 290, 300));
    const char* lines[] = {"评分标准 (营业额 / 成交率)", "1级: 不足1万", "2级: 1万 50%", "3级: 3万 70%", "4级: 50万 80%",
                           "5级: 100万 90%", "6级: 250万 95%", "7级: 500万 100%", "8级: 1000万 100%"};
    for (int i = 0; i < 9; ++i)
        s.Label(N("GradeStandard%d", i), 10, i * 28, 270, 24, lines[i]);
    s.Close();
    s.Close();
    s.w.Close();
    return s.w.Str();
}

std::string RankLayout()
{
    SWriter s("RankDlg");
    s.w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    s.Open("WinRankDlg", kRankX, kRankY, kRankW, kRankH);
    s.Tab("Btn_RankLevel", 14, 10, 100, 26, "等级排行");
    s.Tab("Btn_RankSell", 120, 10, 100, 26, "销售排行");
    const char* tabs[] = {"Btn_RankAll", "Btn_RankMonth", "Btn_RankWeek", "Btn_RankDay", "Btn_RankFriends"};
    const char* tabTexts[] = {"总榜", "月榜", "周榜", "日榜", "好友"};
    for (int i = 0; i < 5; ++i)
        s.Button(tabs[i], 230 + i * 52, 10, 48, 26, tabTexts[i]);
    s.Label("Lab_RankHeadNo", 14, 44, 60, 22, "名次");
    s.Label("Lab_RankHeadName", 90, 44, 200, 22, "公司");
    s.Label("Lab_RankLevelTitle", 320, 44, 150, 22, "等级");
    // The medals stand over the first three rows' numbers.
    for (int i = 0; i < 3; ++i)
        s.Picture(N("Lab_RankNo%d", i), 24, 72 + i * 30, 26, 26, N("medal%d.an", i).c_str());
    // Row 9 starts at 72 + 270 = 342 and ends at 368, just above the separate row at 376; an
    // eleventh row would run into it.
    for (int r = 0; r < 10; ++r) {
        s.Label(N("Lab_RankList_No_%d", r), 14, 72 + r * 30, 60, 26);
        s.Label(N("Lab_RankList_Name_%d", r), 90, 72 + r * 30, 220, 26);
        s.Label(N("Lab_RankList_Money_%d", r), 320, 72 + r * 30, 150, 26);
    }
    s.Label("Lab_RankList_NoName_No", 14, 376, 60, 24);
    s.Label("Lab_RankList_NoName_Name", 90, 376, 220, 24);
    s.Label("Lab_RankList_NoName_Money", 320, 376, 150, 24);
    s.Button("Btn_RankPrePage", 14, 410, 70, 26, "上一页");
    s.Label("Lab_RankPage", 92, 410, 60, 26);
    s.Button("Btn_RankNextPage", 160, 410, 70, 26, "下一页");
    s.Button("Btn_RankRef", 300, 410, 70, 26, "刷新");
    s.Button("Btn_RankCancel", 390, 410, 70, 26, "关闭");
    s.Close();
    s.w.Close();
    return s.w.Str();
}

std::string CustomerLayout()
{
    SWriter s("CustomerDlg");
    s.w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    s.Open("WinCustomerDlg", kCustomerX, kCustomerY, kCustomerW, kCustomerH);
    s.Label("CustomerTitle", 14, 10, 200, 24, "顾客");
    s.Button("Close", kCustomerW - 70, 10, 60, 24, "关闭");
    // A slot: the figure (or the empty seat) over its level and bar, the button behind them all
    // (earlier controls are drawn over later ones); the button's strip below the bar takes the
    // click.
    for (int k = 0; k < 10; ++k) {
        // Slot 7, for instance, is column 2 of row 1: x = 15 + 2 * 110 = 235 and y = 45 + 168 =
        // 213. The bar ends at y + 138 and the button at y + 160, which leaves a strip of 22 for
        // the click.
        const int x = kCustomerSlotX + (k % 5) * (kCustomerSlotW + 6), y = kCustomerSlotY + (k / 5) * (kCustomerSlotH + 8);
        s.w.Leaf("AvtShow", Box(N("Customer_%d", k), x + 2, y + 2, kCustomerSlotW - 4, 100));
        s.Picture(N("CustomerPic_%d", k), x + 2, y + 2, kCustomerSlotW - 4, 100, "bg_wuren.an");
        s.Label(N("CustomerLv_%d", k), x + 2, y + 104, kCustomerSlotW - 4, 18);
        s.Bar(N("Pro_CustomerLv_%d", k), x + 2, y + 124, kCustomerSlotW - 4, 14);
        // Each slot's button has a face of its own (the figure over it tells them apart).
        const std::string face = N("sr_bslot%d", k);
        // Recorded by hand, since this name does not come from Sized; without the entry no picture
        // would be made for it. The b at index 3 gives it the button colour.
        Sizes()[face] = {kCustomerSlotW, kCustomerSlotH};
        s.w.Leaf("CheckBox", With(Box(N("Customer_Btn_%d", k), x, y, kCustomerSlotW, kCustomerSlotH),
                                  {{"bgnormal", face}, {"bgpushed", Sized('g', kCustomerSlotW, kCustomerSlotH)}}));
    }
    // The chosen kind, large, on the right.
    const int dx = 580;
    s.w.Leaf("AvtShow", Box("Customer_Avt", dx, 45, 125, 170));
    s.Label("Lab_CustomerName", dx, 220, 125, 22);
    s.Label("CustomerLevel", dx, 246, 40, 22, "等级");
    s.Label("PlayerLevel", dx + 44, 246, 80, 22);
    s.Bar("Pro_CustomerLevel", dx, 272, 125, 16);
    s.Label("CustomerPicture", dx, 296, 125, 22, "购买:");
    s.Label("CD_Lab", dx, 320, 40, 22, "唱片");
    s.Label("Film_Lab", dx + 42, 320, 40, 22, "电影");
    s.Label("Magazine_Lab", dx + 84, 320, 40, 22, "杂志");
    s.Button("Pre_Btn", 14, kCustomerH - 40, 60, 26, "<");
    for (int p = 0; p < 6; ++p)
        s.Tab(N("Page_%d", p), 84 + p * 50, kCustomerH - 40, 44, 26, std::to_string(p + 1));
    s.Button("Next_Btn", 390, kCustomerH - 40, 60, 26, ">");
    s.Close();
    s.w.Close();
    return s.w.Str();
}

} // namespace reportsstarter

// Grades outside 1..8 get the grey of grade 1 instead of reading past the table: 0 and 9 both use
// index 0, while 8 uses index 7.
uint32_t GradeColour(int grade)
{
    static const uint32_t colours[8] = {0xFF808080u, 0xFFA06030u, 0xFFC0C040u, 0xFF60C060u,
                                        0xFF40C0C0u, 0xFF4080FFu, 0xFFC060FFu, 0xFFFFD000u};
    return colours[grade >= 1 && grade <= 8 ? grade - 1 : 0];
}

// Builds the three texts afresh on each call. This also fills Sizes, a side effect that
// SuperStarReportPictures depends on.
std::vector<std::pair<std::string, std::string>> SuperStarReportLayouts()
{
    return {{kDailyGradeLayoutMember, reportsstarter::DailyGradeLayout()},
            {kRankLayoutMember, reportsstarter::RankLayout()},
            {kCustomerLayoutMember, reportsstarter::CustomerLayout()}};
}

const std::vector<SFrontDoorPicture>& SuperStarReportPictures()
{
    using namespace reportsstarter;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        // Owns the names whose c_str() pointers go into the entries. A deque does not move its
        // elements when it grows at the end; a vector could, and the pointers into short strings
        // would then dangle. It is static because the pictures outlive the lambda.
        static std::deque<std::string> kept;
        // The result is dropped: the call is there to fill Sizes, which would be empty if no
        // layout had been built before.
        SuperStarReportLayouts();
        std::vector<SFrontDoorPicture> out;
        // Every recorded name goes into all three folders, as the map does not tell which dialog
        // asked for it.
        for (const char* folder : {kGradeFolder, kRankFolder, kCustomerFolder}) {
            for (const auto& [name, size] : Sizes()) {
                const char kind = name[3];
                const uint32_t colour = kind == 'b'   ? kButtonColour
                                        : kind == 'g' ? kGreyColour
                                        : kind == 'c' ? kChartPanelColour
                                                      : kPanelColour;
                kept.push_back(name);
                out.push_back({folder, kept.back().c_str(), uint32_t(size.first), uint32_t(size.second), colour, colour});
            }
            out.push_back({folder, "sr_barfore", 100, 14, 0xFF40D060u, 0xFF30A040u});
            out.push_back({folder, "sr_barback", 100, 14, 0xFF202020u, 0xFF202020u});
        }
        // The chart: a dot per day, a segment one day step (51) wide, the three titles.
        out.push_back({kGradeFolder, "Dot.an", 8, 8, kDotColour, kDotColour});
        out.push_back({kGradeFolder, "Line.an", 51, 3, kLineColour, kLineColour});
        out.push_back({kGradeFolder, "LabelRecordTurnover.an", 120, 24, 0xFF3070E0u, 0xFF3070E0u});
        out.push_back({kGradeFolder, "LabelFilmTurnover.an", 120, 24, 0xFFE07030u, 0xFFE07030u});
        out.push_back({kGradeFolder, "LabelMagazineTurnover.an", 120, 24, 0xFF30C0A0u, 0xFF30C0A0u});
        // The calendar: a day's cell, the veil over days of other months, the grades.
        out.push_back({kGradeFolder, "Date.an", 20, 36, 0xFF405080u, 0xFF405080u});
        out.push_back({kGradeFolder, "DateMask.an", 40, 36, 0x80000000u, 0x80000000u});
        out.push_back({kGradeFolder, "empty.an", 2, 2, 0x00000000u, 0x00000000u});
        for (int g = 1; g <= 8; ++g) {
            // N returns a temporary, so the text has to be stored in kept before a pointer to it
            // is taken.
            kept.push_back(N("%d.an", g));
            out.push_back({kGradeFolder, kept.back().c_str(), 14, 14, GradeColour(g), GradeColour(g)});
        }
        // The rankings' medals: gold, silver, bronze.
        const uint32_t medals[3] = {0xFFFFD000u, 0xFFC0C0C0u, 0xFFC07030u};
        for (int i = 0; i < 3; ++i) {
            kept.push_back(N("medal%d.an", i));
            out.push_back({kRankFolder, kept.back().c_str(), 26, 26, medals[i], medals[i]});
        }
        out.push_back({kCustomerFolder, "bg_wuren.an", 100, 100, 0xFF404040u, 0xFF303030u});
        return out;
    }();
    return pictures;
}

std::string CustomerInfoText()
{
    return "100 300 600\r\n150 400 800\r\n200 500 1000\r\n";
}

void AddSuperStarReportData(ArchiveWriter& archive)
{
    // Adds the table and the motion only; layouts and pictures are handed out by their own
    // functions.
    archive.Add("CustomerInfo.txt", CustomerInfoText());
    archive.Add("CustomerMotion\\04000001_wait.mot", StarterPoseClip());
}

void WriteSuperStarReportFiles(const std::string& folder)
{
    for (const auto& [member, text] : SuperStarReportLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    WriteLoosePictureFolders(folder, SuperStarReportPictures());
}

} // namespace testsupport
