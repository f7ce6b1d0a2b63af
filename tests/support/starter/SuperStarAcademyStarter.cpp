/*
 * Builds the star academy and speed-up panel layouts as text, derives the plain-coloured pictures
 * they need, and supplies the academy's data table. Each button or panel written through SWriter
 * asks Sized() for a picture name, which also records that size in the map shared by both layouts.
 * The picture list is read from that map, so the layouts have to be built first; AcademyPictures()
 * sees to this itself. WriteAcademyFiles() puts layouts, pictures and the tip window out as loose
 * files, while AddAcademyData() puts the table into an archive.
 */
#include "support/starter/SuperStarAcademyStarter.h"

#include <cstdio>
#include <deque>
#include <iterator>
#include <map>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MatchLobbyStarter.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace academystarter {

using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

constexpr const char* kAcademyFolder = "SuperStarDialog\\AcademyDlg\\";
constexpr const char* kSpeedUpFolder = "SuperStarDialog\\SpeedUpDlg\\";
constexpr uint32_t kButtonColour = 0xFFE0A030u, kGreyColour = 0xFF707070u;

// Pictures show at their own size: one picture per size and kind ("sa_b<w>x<h>" buttons,
// "sa_g<w>x<h>" their grey look, "sa_p<w>x<h>" panels), per folder.
std::map<std::string, std::pair<int, int>>& Sizes()
{
    // Shared by both layouts and kept for the whole run. Building a layout again only stores the
    // same names with the same sizes, so repeats add nothing.
    static std::map<std::string, std::pair<int, int>> sizes;
    return sizes;
}

// Names a picture and registers it in one step: Sized('b', 60, 26) returns "sa_b60x26" and stores
// {60, 26} under it. A layout that spelled such a name by hand would get no picture made for it.
// The kind has to stay a single letter at index 3, where AcademyPictures() reads it back.
std::string Sized(char kind, int w, int h)
{
    const std::string name = std::string("sa_") + kind + std::to_string(w) + "x" + std::to_string(h);
    Sizes()[name] = {w, h};
    return name;
}

// The format must take exactly one int. Results are cut at 63 characters, far above the short
// control names used here.
std::string N(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Pairs each control with its sized picture. Go through `w` directly for windows that need no
// picture of their own, since Open() here always registers a panel picture.
struct SWriter {
    LayoutWriter w;
    explicit SWriter(const char* screen) : w("Screen", {{"name", screen}}) {}
    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        w.Leaf("Button", With(Text(Box(name, x, y, width, height), text),
                              {{"bgnormal", Sized('b', width, height)}, {"bggray", Sized('g', width, height)}}));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Open(const std::string& name, int x, int y, int width, int height)
    {
        // The temporary name lives until the end of this full statement, so its c_str() is valid
        // while Bg() runs.
        w.Open("Window", Bg(Box(name, x, y, width, height), Sized('p', width, height).c_str()));
    }
    void List(const std::string& name, int x, int y, int rowHeight, int rows, const std::vector<int>& widths)
    {
        // The list is as wide as its columns together, and its height allows for the 2 pixel
        // margins: 6 rows of 24 give 148.
        int width = 0;
        for (int c : widths)
            width += c;
        // The rows are drawn 2 pixels inside the list's top and bottom.
        w.Open("ReportList", With(Box(name, x, y, width, rowHeight * rows + 4), {{"height", std::to_string(rowHeight)}}));
        w.Open("Columns", {{"count", std::to_string(widths.size())}});
        for (int c : widths)
            w.Leaf("Column", {{"width", std::to_string(c)}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    void Close() { w.Close(); }
};

// Used for both the headings and the list, so the two stay aligned; the widths add up to 482. The
// stop buttons take their x from the same sum.
constexpr int kStarColumns[8] = {8, 96, 52, 52, 56, 64, 90, 64};

std::string AcademyLayout()
{
    SWriter s("AcademyDlg");
    s.w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    // Earlier windows are drawn over later ones: the panel over the classroom over the academy.
    // The speed-up panel, from its own layout.
    s.w.Leaf("InterfaceWindow", With(Bg(Box("SP", kSpeedUpX, kSpeedUpY, kSpeedUpW, kSpeedUpH), Sized('p', kSpeedUpW, kSpeedUpH).c_str()),
                                     {{"xmlpath", kSpeedUpLayoutMember}}));
    // The classroom: the chosen stars, the hours and the price. The academy is disabled while it
    // shows: its window takes the academy's box, its panel in the middle.
    s.w.Open("Window", Box("WinClassroom", kAcademyX, kAcademyY, kAcademyW, kAcademyH));
    // Child positions count from the parent window, so taking the academy's origin off puts the
    // panel at 180, 130 on the screen.
    s.Open("WinClassroomPanel", 180 - kAcademyX, 130 - kAcademyY, 440, 330);
    s.Label("ClassroomTitle", 14, 10, 200, 22, "教室");
    const int widths[4] = {110, 60, 100, 100};
    const char* heads[4] = {"明星", "等级", "获得经验", "花费"};
    // x has to advance before c does: the headings land at 14, 124, 184 and 284. The other way
    // round would add the next column's width and read past the array after the last one.
    for (int c = 0, x = 14; c < 4; x += widths[c], ++c)
        s.Label(N("ClassHead%d", c), x, 40, widths[c], 22, heads[c]);
    s.List("ClassroomStarList", 14, 66, 24, 6, std::vector<int>(std::begin(widths), std::end(widths)));
    s.Label("StudyTimeCaption", 14, 226, 70, 22, "学习时间");
    s.Button("TimeDown", 90, 222, 30, 28, "-");
    s.Label("StudyTime", 126, 226, 30, 22);
    s.Button("TimeUp", 160, 222, 30, 28, "+");
    s.Label("HoursCaption", 196, 226, 40, 22, "小时");
    s.Label("MoneyCaption", 250, 226, 60, 22, "星币");
    s.Label("Money", 310, 226, 100, 22);
    s.Button("Study", 100, 276, 100, 32, "开始学习");
    s.Button("ClassroomClose", 240, 276, 100, 32, "取消");
    s.Close();
    s.w.Close();

    s.Open("WinAcademyDlg", kAcademyX, kAcademyY, kAcademyW, kAcademyH);
    s.Label("Title", 14, 10, 200, 22, "明星学院");
    s.Button("Close", kAcademyW - 70, 8, 60, 26, "关闭");
    s.Label("LevelCaption", 14, 44, 70, 22, "学院等级");
    s.Label("Level", 86, 44, 40, 22);
    s.Button("Upgrade", 140, 40, 90, 28, "升级学院");
    // Over the upgrade button's place: its tip says why upgrading is not possible.
    s.w.Leaf("Label", With(Text(Box("UpgradeTip", 236, 44, 90, 22), "升级条件"), {{"color", "ffffffff"}, {"tip_xml", "MatchLobbyTip.xml"}}));
    s.Label("Timer", 336, 44, 80, 22, "升级剩余");
    s.Label("UpgradeTimer", 416, 44, 90, 22);
    s.Button("UpgradeSpeedUp", 512, 40, 70, 28, "加速");
    s.Label("Tip", 14, 80, kAcademyW - 28, 22);
    const char* captions[8] = {"", "明星", "等级", "状态", "进度", "学时", "剩余时间", "已得经验"};
    for (int c = 0, x = kAcademyListX; c < 8; x += kStarColumns[c], ++c)
        s.Label(N("Head%d", c), x, kAcademyListY - 26, kStarColumns[c], 22, captions[c]);
    s.List("StarList", kAcademyListX, kAcademyListY, kAcademyRowH, kAcademyRows,
           std::vector<int>(std::begin(kStarColumns), std::end(kStarColumns)));
    int listW = 0;
    for (int c : kStarColumns)
        listW += c;
    // One button beside each visible row; starting 1 pixel down and being 2 shorter than the row
    // keeps neighbours from touching.
    for (int i = 0; i < kAcademyRows; ++i)
        s.Button(N("Stop%d", i), kAcademyListX + listW + 8, kAcademyListY + i * kAcademyRowH + 1, 56, kAcademyRowH - 2, "停止");
    // The controls under the list hang from this value, so a change of row count or row height
    // moves them along.
    const int below = kAcademyListY + kAcademyRows * kAcademyRowH + 14;
    s.Button("Previous", 14, below, 60, 28, "上一页");
    s.Label("Page", 82, below + 4, 30, 22);
    s.Button("Next", 116, below, 60, 28, "下一页");
    s.Button("SelectAll", 200, below, 70, 28, "本页全选");
    s.Button("StopAll", 280, below, 80, 28, "全部停止");
    s.Button("NormalClassroom", 14, below + 44, 140, 32, "普通教室(星币)");
    s.Button("EfficientClassroom", 170, below + 44, 140, 32, "高效教室(M币)");
    s.Label("Hint", 330, below + 48, 330, 22, "选择空闲的明星，再选教室");
    s.Close();

    // Closes WinMainEffect, opened first; the classroom and the academy window were closed above
    // as its children.
    s.w.Close();
    return s.w.Str();
}

// The panel's controls stand inside `SP` (the academy gives it its place and picture); the UI
// registers them as "SP:<name>".
const char* const kWordCaptions[5] = {"立即完成", "加速10分钟", "加速1小时", "加速6小时", "加速24小时"};

// No window is opened around the controls, and the panel's background is registered by
// AcademyLayout(), not here.
std::string SpeedUpLayout()
{
    SWriter s("SpeedUpDlg");
    s.Label("Title", 14, 10, 200, 22, "M币加速");
    s.Button("Close", kSpeedUpW - 66, 8, 56, 26, "关闭");
    // Captions step by the list's row height, so each stays beside its price row.
    for (int i = 0; i < 5; ++i)
        s.Label(N("Caption%d", i), 14, kSpeedUpListY + i * kSpeedUpRowH + 4, 100, 22, kWordCaptions[i]);
    s.List("CostList", kSpeedUpListX, kSpeedUpListY, kSpeedUpRowH, 5, {80, 100});
    const int below = kSpeedUpListY + 5 * kSpeedUpRowH + 10;
    s.Label("RemainingCaption", 14, below, 80, 22, "剩余时间");
    s.Label("RemainingTime", 100, below, 120, 22);
    s.Label("MoneyCaption", 14, below + 26, 80, 22, "我的M币");
    s.Label("Money", 100, below + 26, 120, 22);
    s.Button("SpeedUp", (kSpeedUpW - 100) / 2, below + 56, 100, 30, "确定加速");
    return s.w.Str();
}

} // namespace academystarter

// An index outside 0..4 gets the first colour.
uint32_t SpeedUpWordColour(int i)
{
    static const uint32_t colours[5] = {0xFFFF5050u, 0xFF50C0FFu, 0xFF50FF90u, 0xFFFFD040u, 0xFFD070FFu};
    return colours[i >= 0 && i < 5 ? i : 0];
}

std::vector<std::pair<std::string, std::string>> AcademyLayouts()
{
    return {{kAcademyLayoutMember, academystarter::AcademyLayout()}, {kSpeedUpLayoutMember, academystarter::SpeedUpLayout()}};
}

const std::vector<SFrontDoorPicture>& AcademyPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        // The pictures hold bare pointers into these strings. A deque does not move its elements
        // on push_back, whereas a growing vector would and leave the pointers dangling; static
        // keeps them alive after the lambda returns.
        static std::deque<std::string> kept;
        // Called only to fill Sizes(); the texts are dropped.
        AcademyLayouts();
        std::vector<SFrontDoorPicture> out;
        // The map does not say which layout asked for a size, so both folders get every picture,
        // and only the panel colour differs between them.
        for (const char* folder : {academystarter::kAcademyFolder, academystarter::kSpeedUpFolder}) {
            for (const auto& [name, size] : academystarter::Sizes()) {
                const char kind = name[3];
                const uint32_t colour = kind == 'b'   ? academystarter::kButtonColour
                                        : kind == 'g' ? academystarter::kGreyColour
                                        : std::string(folder) == academystarter::kSpeedUpFolder ? kSpeedUpPanelColour
                                                                                                 : kAcademyPanelColour;
                kept.push_back(name);
                out.push_back({folder, kept.back().c_str(), uint32_t(size.first), uint32_t(size.second), colour, colour});
            }
        }
        // The option pictures: a mark of each option's colour in the price list's first column.
        for (int i = 0; i < 5; ++i) {
            kept.push_back(academystarter::N("Word%d.an", i));
            out.push_back({academystarter::kSpeedUpFolder, kept.back().c_str(), 24, 18, SpeedUpWordColour(i), SpeedUpWordColour(i)});
        }
        return out;
    }();
    return pictures;
}

std::string AcademyInfoText()
{
    // Level r + 1: company level needed, cost, seconds, study cap.
    return "1 500 600 2\r\n2 1000 3600 3\r\n4 2000 7200 4\r\n8 4000 14400 5\r\n12 8000 28800 6\r\n";
}

void AddAcademyData(ArchiveWriter& archive)
{
    archive.Add("AcademyInfo.txt", AcademyInfoText());
}

void WriteAcademyFiles(const std::string& folder)
{
    // The member name decides where each layout lands below `folder`; the text goes out by pointer
    // and length.
    for (const auto& [member, text] : AcademyLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    WriteLoosePictureFolders(folder, AcademyPictures());
    // The upgrade tip's window.
    const std::string tip = MatchLobbyTipLayout();
    WriteLooseUIMember(folder, kMatchLobbyTipMember, tip.data(), tip.size());
}

} // namespace testsupport
