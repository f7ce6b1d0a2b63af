/*
 * Builds the test data of the scout dialog and the star record dialog: their layouts, one plain
 * picture per look and size, and two text tables. Each layout function works through a
 * CScoutLayout, whose controls ask an SLooks for picture names; that call also records the size
 * under the dialog's folder. ScoutPictures builds both layouts first and then makes a picture from
 * each record, its colour chosen by the look letter in the name. The scout layout embeds the
 * speed-up panel, so writing the loose files writes the academy's files too.
 */
#include "support/starter/SuperStarScoutStarter.h"

#include <cstdio>
#include <deque>
#include <map>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MatchLobbyStarter.h"
#include "support/starter/SuperStarAcademyStarter.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace scoutstarter {

using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

constexpr const char* kDetectorFolder = "SuperStarDialog\\DetectorDlg\\";
constexpr const char* kRecordFolder = "SuperStarDialog\\RecordDlg\\";
// Buttons, their grey look, a chosen tab, the record's item slots.
constexpr uint32_t kKeyColour = 0xFF3FA0D0u, kOffColour = 0xFF6A6A6Au, kChosenColour = 0xFFE07030u,
                   kSlotColour = 0xFF262040u;

// One picture per look and size: "sc_<look><w>x<h>".
struct SLooks {
    std::map<std::string, std::pair<int, int>> sizes;
    // Returns the name and records its size in one step: Of('k', 60, 26) gives "sc_k60x26" with
    // {60, 26}. Repeated calls with the same arguments leave a single entry. The look letter has
    // to stay at index 3, where ScoutPictures reads it.
    std::string Of(char look, int w, int h)
    {
        char name[48];
        std::snprintf(name, sizeof name, "sc_%c%dx%d", look, w, h);
        sizes[name] = {w, h};
        return name;
    }
};

// Keeps one record per folder for the whole program and creates an empty one on first request. The
// key is the folder's text, not its address. References to std::map elements survive later
// insertions, which lets a CScoutLayout hold on to its SLooks.
SLooks& Looks(const char* folder)
{
    static std::map<std::string, SLooks> looks;
    return looks[folder];
}

// The format needs exactly one int conversion; results over 63 characters are cut.
std::string N(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Writes one dialog. Panel and Group leave a window open, and what follows becomes its child until
// the matching End; the layouts do not close the Screen element from the constructor. The looks
// are k for keys and filled bars, o for grey keys and unchosen tabs, c for chosen tabs, s for
// slots and empty bars, p for panels.
class CScoutLayout {
public:
    CScoutLayout(const char* screen, const char* folder) : m_w("Screen", {{"name", screen}}), m_looks(Looks(folder)) {}
    void Key(const std::string& name, int x, int y, int w, int h, const std::string& caption)
    {
        m_w.Leaf("Button", With(Text(Box(name, x, y, w, h), caption), {{"bgnormal", m_looks.Of('k', w, h)}, {"bggray", m_looks.Of('o', w, h)}}));
    }
    void Tab(const std::string& name, int x, int y, int w, int h, const std::string& caption)
    {
        m_w.Leaf("CheckBox", With(Text(Box(name, x, y, w, h), caption),
                                  {{"bgnormal", m_looks.Of('o', w, h)}, {"bgpushed", m_looks.Of('c', w, h)}, {"color", "ffffffff"}}));
    }
    void Words(const std::string& name, int x, int y, int w, const std::string& caption = "")
    {
        m_w.Leaf("Label", With(Text(Box(name, x, y, w, 20), caption), {{"color", "ffffffff"}}));
    }
    void TipWords(const std::string& name, int x, int y, int w, const std::string& caption)
    {
        m_w.Leaf("Label", With(Text(Box(name, x, y, w, 20), caption), {{"color", "ffffffff"}, {"tip_xml", "MatchLobbyTip.xml"}}));
    }
    void Figure(const std::string& name, int x, int y, int w, int h) { m_w.Leaf("AvtShow", Box(name, x, y, w, h)); }
    void Slot(const std::string& name, int x, int y, int w, int h) { m_w.Leaf("Label", Bg(Box(name, x, y, w, h), m_looks.Of('s', w, h).c_str())); }
    // Both pictures are recorded at the bar's own size, so a 130 x 20 bar brings "sc_k130x20" and
    // "sc_s130x20" and needs no entry added by hand.
    void Bar(const std::string& name, int x, int y, int w, int h)
    {
        LayoutAttrs bar = Box(name, x, y, w, h);
        bar.insert(bar.end(), {{"forename", m_looks.Of('k', w, h)}, {"backname", m_looks.Of('s', w, h)}, {"maxrange", "100"}});
        m_w.Leaf("ProgressBar", bar);
    }
    void Panel(const std::string& name, int x, int y, int w, int h) { m_w.Open("Window", Bg(Box(name, x, y, w, h), m_looks.Of('p', w, h).c_str())); }
    void Group(const std::string& name, int x, int y, int w, int h) { m_w.Open("Window", Box(name, x, y, w, h)); }
    void End() { m_w.Close(); }
    LayoutWriter& Writer() { return m_w; }

private:
    LayoutWriter m_w;
    SLooks& m_looks;
};

std::string DetectorLayout()
{
    CScoutLayout s("DetectorDlg", kDetectorFolder);
    s.Group("WinMainEffect", 0, 0, 800, 600);
    // The speed-up panel, from its own layout, over the scout.
    s.Writer().Leaf("InterfaceWindow", With(Bg(Box("SP", kSpeedUpX, kSpeedUpY, kSpeedUpW, kSpeedUpH), "sc_p320x300"),
                                            {{"xmlpath", kSpeedUpLayoutMember}}));
    // The name above is written out instead of coming from Of, so this call records it; otherwise
    // ScoutPictures would make no picture for the panel. The literal and kSpeedUpW x kSpeedUpH
    // (320 x 300) have to change together.
    Looks(kDetectorFolder).Of('p', kSpeedUpW, kSpeedUpH);
    s.Panel("WinDetectorDlg", kDetectorX, kDetectorY, kDetectorW, kDetectorH);
    s.Words("Title", 16, 12, 200, "星探汇报");
    s.Key("Close", kDetectorW - 76, 10, 60, 26, "关闭");
    s.Words("LevelCaption", 16, 48, 70, "星探等级");
    s.Words("CurLv", 90, 48, 40);
    s.Key("Update", 140, 44, 90, 28, "升级星探");
    s.TipWords("UpdateTip", 236, 48, 90, "升级条件");
    s.Group("Limit", 330, 40, 200, 36);
    s.Words("LimitCaption", 0, 8, 70, "升级剩余");
    s.Words("Time", 72, 8, 80);
    s.Key("SpeedUp", 150, 4, 50, 28, "加速");
    s.End();
    s.Words("NextCaption", 16, 76, 90, "下次汇报");
    s.Words("NextTime", 110, 76, 100);
    s.Key("Submit", 540, 44, 160, 28, "立即刷新(200M币)");
    const char* captions[4] = {"歌艺", "演技", "舞蹈", "成长"};
    const char* fields[4] = {"GeYi_%d", "YanJi_%d", "WuDao_%d", "ChengZhang_%d"};
    // One column per candidate. For i = 2 and f = 1 the value is named "YanJi_2" and its caption
    // "YanJi_2Caption", 24 below the first row. The last row ends at kCandidateY + 324, 10 above
    // the key.
    for (int i = 0; i < 4; ++i) {
        const int x = kCandidateX + i * kCandidateW;
        s.Slot(N("StarAvatar_%d", i), x, kCandidateY, kCandidateW - 10, 200);
        s.Figure(N("Show_%d", i), x, kCandidateY, kCandidateW - 10, 200);
        s.Words(N("StarName_%d", i), x, kCandidateY + 206, kCandidateW - 10);
        for (int f = 0; f < 4; ++f) {
            s.Words(N(fields[f], i) + "Caption", x, kCandidateY + 232 + f * 24, 44, captions[f]);
            s.TipWords(N(fields[f], i), x + 48, kCandidateY + 232 + f * 24, 80, "");
        }
        s.Key(N("Buy_%d", i), x + 30, kCandidateY + 334, 90, 30, "签约");
    }
    s.End();
    s.End();
    return s.Writer().Str();
}

// RecordLayout indexes both tables with the same tab number, so entry t of one must belong to
// entry t of the other.
const char* const kTabCaptions[10] = {"全部", "头部", "上装", "下装", "鞋子", "手部", "表情", "眼镜", "翅膀", "项链"};
const char* const kTabNames[10] = {"Btn_RecordLabelAll",     "Btn_RecordLabelTouBu",   "Btn_RecordLabelShangZhuang",
                                   "Btn_RecordLabelXiaZhuang", "Btn_RecordLabelXieZi",   "Btn_RecordLabelShouBu",
                                   "Btn_RecordLabelBiaoQing", "Btn_RecordLabelYanJing", "Btn_RecordLabelChiBang",
                                   "Btn_RecordLabelXiangLian"};

std::string RecordLayout()
{
    CScoutLayout s("RecordDlg", kRecordFolder);
    s.Group("WinMainEffect", 0, 0, 800, 600);
    s.Panel("WinRecordDlg", kRecordX, kRecordY, kRecordW, kRecordH);
    s.Words("Title", 16, 12, 200, "明星档案");
    s.Key("Btn_RecordClose", kRecordW - 76, 10, 60, 26, "关闭");
    // The star: its figure, name, level, figures and experience.
    s.Slot("PreviewBack", 16, 44, 200, 260);
    s.Figure("Avt_RecordSuperStar", 16, 44, 200, 260);
    s.Key("Btn_RecordPre", 16, 306, 90, 28, "上一个");
    s.Key("Btn_RecordNext", 126, 306, 90, 28, "下一个");
    s.Key("Btn_RecordShow", 16, 338, 90, 28, "展示");
    s.Key("Btn_RecordUnShow", 126, 338, 90, 28, "取消展示");
    s.Words("NameCaption", 230, 48, 50, "名字");
    s.Words("Lab_RecordStarNickname", 284, 48, 130);
    s.Words("LevelCaption", 230, 74, 50, "等级");
    s.Words("Lab_RecordStarLevel", 284, 74, 60);
    const char* captions[4] = {"歌艺", "演技", "舞蹈", "成长"};
    const char* fields[4] = {"Lab_RecordGeYi", "Lab_RecordYanJi", "Lab_RecordWuDao", "Lab_RecordChengZhang"};
    for (int f = 0; f < 4; ++f) {
        s.Words(std::string(fields[f]) + "Caption", 230, 100 + f * 24, 50, captions[f]);
        s.Words(fields[f], 284, 100 + f * 24, 80);
    }
    s.Words("ExpCaption", 230, 200, 50, "经验");
    s.Bar("Pro_RecordLevelUp", 284, 200, 130, 20);
    s.Key("Btn_RecordUpgrade", 230, 230, 90, 28, "升级");
    s.Key("Btn_RecordJieYue", 326, 230, 90, 28, "解约");
    // What it wears: head, jacket, trousers and shoes with their take-off buttons, then the
    // five smaller places.
    const char* worn[4] = {"Avt_RecordHead", "Avt_RecordJacket", "Avt_RecordPants", "Avt_RecordShoes"};
    const char* wornCaptions[4] = {"头部", "上装", "下装", "鞋子"};
    for (int k = 0; k < 4; ++k) {
        const int x = 16 + k * 100, y = 390;
        s.Words(N("WornCaption%d", k), x, y - 22, 90, wornCaptions[k]);
        s.Slot(std::string(worn[k]) + "Back", x, y, 90, 90);
        s.Figure(worn[k], x, y, 90, 90);
        s.Key(N("Btn_RecordDress_%d", k), x + 10, y + 96, 70, 26, "脱下");
    }
    const char* small[5] = {"Avt_RecordBrow", "Avt_RecordGlass", "Avt_RecordWing", "Avt_RecordNecklace", "Avt_RecordHand"};
    for (int k = 0; k < 5; ++k)
        s.Figure(small[k], 420 + k * 60, 470, 50, 50);
    // The bag: the kind tabs, eight slots and the pages.
    for (int t = 0; t < 10; ++t)
        s.Tab(kTabNames[t], kBagX + (t % 5) * 58, 60 + (t / 5) * 30, 54, 26, kTabCaptions[t]);
    for (int j = 0; j < 8; ++j) {
        // Slot 6 is column 2 of row 1. Within a slot the square ends at kBagSlotW - 8, the label
        // at kBagSlotW + 14 and the key at kBagSlotW + 42, so kBagSlotH must be at least that last
        // value or the rows overlap.
        const int x = kBagX + (j % 4) * kBagSlotW, y = kBagY + (j / 4) * kBagSlotH;
        s.Slot(N("BagBack%d", j), x, y, kBagSlotW - 8, kBagSlotW - 8);
        s.Figure(N("Avt_RecordBag_%d", j), x, y, kBagSlotW - 8, kBagSlotW - 8);
        s.Words(N("Lab_RecordQingXuFei_%d", j), x, y + kBagSlotW - 6, kBagSlotW - 8, "已过期");
        s.Key(N("Btn_RecordXuanZhong_%d", j), x, y + kBagSlotW + 16, kBagSlotW - 8, 26, "穿上");
    }
    const int below = kBagY + 2 * kBagSlotH + 6;
    s.Key("Btn_RecordPageLeft", kBagX, below, 60, 26, "上一页");
    s.Words("Lab_RecordPageNum", kBagX + 80, below + 4, 80);
    s.Key("Btn_RecordPageRight", kBagX + 170, below, 60, 26, "下一页");
    s.End();
    s.End();
    return s.Writer().Str();
}

// The folder matters in the default branch only: a panel, or a letter not listed, gets the panel
// colour of its dialog. With folder as a std::string, == compares the text; two const char
// pointers would compare addresses.
uint32_t ColourOf(char look, const std::string& folder)
{
    switch (look) {
    case 'k': return kKeyColour;
    case 'o': return kOffColour;
    case 'c': return kChosenColour;
    case 's': return kSlotColour;
    default: return folder == kDetectorFolder ? kDetectorPanelColour : kRecordPanelColour;
    }
}

} // namespace scoutstarter

std::vector<std::pair<std::string, std::string>> ScoutLayouts()
{
    return {{kDetectorLayoutMember, scoutstarter::DetectorLayout()}, {kRecordLayoutMember, scoutstarter::RecordLayout()}};
}

const std::vector<SFrontDoorPicture>& ScoutPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        // Holds the names that the entries point to. Growing a deque at the end leaves its
        // elements in place, so earlier c_str() pointers stay valid; being static, it lasts beyond
        // the lambda, as the returned vector does.
        static std::deque<std::string> kept;
        // Called for its records alone; on a first use Looks would otherwise have nothing to loop
        // over.
        ScoutLayouts();
        std::vector<SFrontDoorPicture> out;
        for (const char* folder : {scoutstarter::kDetectorFolder, scoutstarter::kRecordFolder}) {
            for (const auto& [name, size] : scoutstarter::Looks(folder).sizes) {
                const uint32_t colour = scoutstarter::ColourOf(name[3], folder);
                kept.push_back(name);
                out.push_back({folder, kept.back().c_str(), uint32_t(size.first), uint32_t(size.second), colour, colour});
            }
        }
        return out;
    }();
    return pictures;
}

// In the third row, level 3 needs company level 5, costs 1600, takes 3600 seconds and has a report
// period of 2400; the comma splits off the fifth number, 2.
std::string DetectorInfoText()
{
    // Level r + 1: company level needed, cost, seconds, report period, a fifth number.
    return "1 300 600 3600,1\r\n3 800 1800 3000,1\r\n5 1600 3600 2400,2\r\n8 3200 7200 1800,2\r\n12 6400 14400 1200,3\r\n";
}

void AddScoutData(ArchiveWriter& archive)
{
    archive.Add("DetectorInfo.txt", DetectorInfoText());
    archive.Add("avtDemo.txt", "0.0    5.0  50.0  3.0\r\n");
}

void WriteScoutFiles(const std::string& folder)
{
    for (const auto& [member, text] : ScoutLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    WriteLoosePictureFolders(folder, ScoutPictures());
    // The scout layout refers to the speed-up layout by path, and that member belongs to the
    // academy's files; without this call nothing here would write it.
    WriteAcademyFiles(folder);
}

} // namespace testsupport
