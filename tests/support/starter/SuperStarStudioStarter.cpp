/*
 * Builds the layouts of the research room and the production studio as text, then derives most of
 * their pictures from that text. CLayout writes the size of a face into its name; StudioPictures
 * searches the finished layouts, and that of the speed-up panel, for such names and makes one
 * picture for each in both dialog folders. Pictures the dialogs swap at run time, such as icons
 * and product words, are added by hand. The results are used in two ways: AddStudioData puts the
 * two data tables into an archive, and WriteStudioFiles writes layouts and pictures as loose
 * files.
 */
#include "support/starter/SuperStarStudioStarter.h"

#include <cstdio>
#include <deque>
#include <map>
#include <regex>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/MatchLobbyStarter.h"
#include "support/starter/SuperStarAcademyStarter.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace studiostarter {

using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

// Serves both as the pictures' folder and as the value FaceColour compares against to pick the
// panel colour.
constexpr const char* kResearchFolder = "SuperStarDialog\\ResearchRoomDlg\\";
constexpr const char* kStudioFolder = "SuperStarDialog\\ManufactureDlg\\";
constexpr uint32_t kButtonColour = 0xFF3CA0C8u, kGreyColour = 0xFF707070u, kBarBackColour = 0xFF303030u;
// The row-button groups' faces: records, films, magazines, speed-up.
constexpr const char* kGroupFaces[4] = {"rs_rec", "rs_film", "rs_mag", "rs_fast"};
// In the same order as kGroupFaces. The first three also serve as the colours of products 1 to 3
// through ProductColour, so reordering them recolours both.
constexpr uint32_t kGroupColours[4] = {0xFFE05050u, 0xFF50A0F0u, 0xFF60C060u, 0xFFF0C040u};

// Fills a number into a name, as "Head%d" with 4 gives "Head4". The format must take one int, and
// text beyond 63 characters would be cut off.
std::string Num(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// One control a line: the picture names carry their size ("rs_<kind><w>x<h>"), the pictures
// are made per name found in the layouts.
class CLayout {
public:
    explicit CLayout(const char* screen) : m_w("Screen", {{"name", screen}}) {}
    // Makes the name and records nothing: Face('b', 60, 26) is "rs_b60x26", which StudioPictures
    // later finds in the text. A change of this form must be matched in the pattern there, or the
    // faces get no pictures.
    std::string Face(char kind, int w, int h) { return std::string("rs_") + kind + std::to_string(w) + "x" + std::to_string(h); }
    void Button(const std::string& name, int x, int y, int w, int h, const std::string& caption)
    {
        m_w.Leaf("Button", With(Text(Box(name, x, y, w, h), caption), {{"bgnormal", Face('b', w, h)}, {"bggray", Face('g', w, h)}}));
    }
    // With a null `tip` the attribute is left out altogether, not written empty.
    void Label(const std::string& name, int x, int y, int w, int h, const std::string& caption = "", const char* tip = nullptr)
    {
        LayoutAttrs attrs = With(Text(Box(name, x, y, w, h), caption), {{"color", "ffffffff"}});
        if (tip)
            attrs.push_back({"tip_xml", tip});
        m_w.Leaf("Label", attrs);
    }
    // A picture the dialog changes, showing `first` until then.
    void Picture(const std::string& name, int x, int y, int w, int h, const char* first) { m_w.Leaf("Label", Bg(Box(name, x, y, w, h), first)); }
    // Leaves the window open, so a Close must follow its children. The temporary name from Face
    // lives until the end of the statement, long enough for Bg to read it.
    void Window(const std::string& name, int x, int y, int w, int h) { m_w.Open("Window", Bg(Box(name, x, y, w, h), Face('p', w, h).c_str())); }
    // Embeds the speed-up panel by the path of its own layout, under the fixed name "SP". It is
    // written complete, so it needs no Close.
    void Panel(int x, int y, int w, int h)
    {
        m_w.Leaf("InterfaceWindow", With(Bg(Box("SP", x, y, w, h), Face('p', w, h).c_str()), {{"xmlpath", kSpeedUpLayoutMember}}));
    }
    // The list is as wide as its columns together: {0, 220, 130} gives 350. The "height" attribute
    // is that of one row, while the box holds all the rows plus the 4 pixels of inset. Window and
    // columns are closed here, so the caller has nothing to close.
    void List(const std::string& name, int x, int y, int rowH, int rows, const std::vector<int>& widths)
    {
        int w = 0;
        for (int c : widths)
            w += c;
        // The rows are drawn 2 pixels inside the list's top and bottom.
        m_w.Open("ReportList", With(Box(name, x, y, w, rowH * rows + 4), {{"height", std::to_string(rowH)}}));
        m_w.Open("Columns", {{"count", std::to_string(widths.size())}});
        for (int c : widths)
            m_w.Leaf("Column", {{"width", std::to_string(c)}, {"color", "ffffffff"}});
        m_w.Close();
        m_w.Close();
    }
    // One control holds the whole column of `count` buttons, and its box is that of a single
    // button. A button is 2 pixels lower than a row and the interval is 2, so the step from one
    // button to the next is exactly kStudioRowH and they stay beside their rows.
    void Group(const std::string& name, int x, int y, const char* face, int count)
    {
        m_w.Leaf("ComboButton", With(Box(name, x, y, kStudioButtonW, kStudioRowH - 2),
                                     {{"bgnormal", face}, {"combonum", std::to_string(count)}, {"interval", "2"}}));
    }
    void Bar(const std::string& name, int x, int y)
    {
        m_w.Leaf("ProgressBar", With(Box(name, x, y, kStudioBarW, kStudioBarH),
                                     {{"forename", "rs_barfore"}, {"backname", "rs_barback"}, {"maxrange", "100"}}));
    }
    // A window without a picture, over the full screen by default. It serves as a frame for others
    // and needs a Close.
    void Open(const std::string& name, int x = 0, int y = 0, int w = 800, int h = 600) { m_w.Open("Window", Box(name, x, y, w, h)); }
    void Close() { m_w.Close(); }
    std::string Str() { return m_w.Str(); }

private:
    LayoutWriter m_w;
};

std::string ResearchRoomLayout()
{
    CLayout s("ResearchRoomDlg");
    s.Open("WinMainEffect");
    // Earlier windows are drawn over later ones: the panel over the room.
    s.Panel(kSpeedUpX, kSpeedUpY, kSpeedUpW, kSpeedUpH);
    s.Window("WinResearchRoomDlg", kResearchX, kResearchY, kResearchW, kResearchH);
    s.Label("Title", 14, 10, 200, 22, "研发室");
    s.Button("Close", kResearchW - 70, 8, 60, 26, "关闭");
    s.Label("LevelCaption", 14, 44, 80, 22, "研发室等级");
    s.Label("Level", 96, 44, 30, 22);
    s.Button("Upgrade", 130, 40, 100, 28, "升级研发室");
    s.Label("UpgradeTip", 236, 44, 90, 22, "升级条件", "MatchLobbyTip.xml");
    s.Label("Timer", 336, 44, 80, 22, "升级剩余");
    s.Label("UpgradeTimer", 416, 44, 90, 22);
    s.Button("UpgradeSpeedUp", 512, 40, 70, 28, "加速");
    // The captions stand 26 pixels above the list and are 22 high, which leaves a gap of 4. The
    // next one is shifted by 220, the width of the list's second column, because the first column
    // has no width.
    s.Label("NameHead", kResearchListX, kResearchListY - 26, 220, 22, "科技");
    s.Label("LevelHead", kResearchListX + 220, kResearchListY - 26, 130, 22, "研发条件");
    // The first column is 0 wide: it takes no room, yet the name and the condition still are
    // columns 1 and 2.
    s.List("TechnologyList", kResearchListX, kResearchListY, kResearchRowH, kResearchRows, {0, 220, 130});
    const int x = 380;
    s.Label("ResearchCaption", x, 84, 120, 22, "正在研发");
    // Starts on "empty.an", a transparent 48 x 48 picture. The technology icons have the same
    // size, so a change of picture leaves the box as it is.
    s.Picture("Icon", x, 110, 48, 48, "empty.an");
    s.Label("TechnologyName", x + 56, 110, 220, 22);
    s.Label("RemainingCaption", x + 56, 136, 70, 22, "剩余时间");
    s.Label("RemainingTime", x + 128, 136, 100, 22);
    s.Button("SpeedUp", x, 166, 100, 28, "加速研发");
    s.Button("Cancel", x + 110, 166, 100, 28, "取消研发");
    s.Label("DescriptionCaption", x, 214, 60, 22, "效果");
    s.Label("Description", x + 60, 214, 220, 22);
    s.Label("MoneyCaption", x, 244, 60, 22, "价格");
    s.Label("Money", x + 60, 244, 160, 22);
    s.Label("TimeCaption", x, 274, 60, 22, "研发时间");
    s.Label("Time", x + 60, 274, 120, 22);
    s.Button("ResearchAndDevelopment", x, 314, 100, 32, "研发");
    s.Label("RDTip", x + 110, 319, 110, 22, "研发条件", "MatchLobbyTip.xml");
    s.Close();
    s.Close();
    return s.Str();
}

std::string ManufactureLayout()
{
    CLayout s("ManufactureDlg");
    s.Open("WinMainEffect");
    // Earlier windows are drawn over later ones: the panel over the setting window over the
    // studio, the drop-down over the setting window's own controls.
    s.Panel(kSpeedUpX, kSpeedUpY, kSpeedUpW, kSpeedUpH);
    // The studio is disabled while the setting window shows: its window takes the studio's box,
    // its panel in the middle.
    s.Open("WinSettingDlg", kStudioX, kStudioY, kStudioW, kStudioH);
    // The setting's position is given on the screen, but a child is placed relative to its window,
    // so the studio's origin is taken off.
    s.Window("WinSettingPanel", kSettingX - kStudioX, kSettingY - kStudioY, kSettingW, kSettingH);
    s.List("ProduceTimeList", kStudioTimeX, kStudioTimeY, kStudioTimeRowH, 8, {110});
    s.Label("SettingTitle", 14, 10, 200, 22, "生产设置");
    s.Label("TimeCaption", 20, 44, 80, 22, "生产时间");
    s.Label("ProduceTime", kStudioTimeX, 44, 80, 22);
    // The drop-down button follows the 80 pixel time field after a gap of 4 and ends at 114, close
    // to the right edge of the 110 wide list.
    s.Button("Dropdown", kStudioTimeX + 84, 42, 30, 24, "选");
    s.Picture("Product", 260, 44, 20, 10, "Word1.an");
    s.Label("OutputCaption", 20, 90, 80, 22, "产量");
    s.Label("ProduceOutput", kStudioTimeX, 90, 80, 22);
    s.Label("CostCaption", 20, 120, 80, 22, "成本");
    s.Label("ProduceCost", kStudioTimeX, 120, 120, 22);
    s.Label("ProfitCaption", 20, 150, 80, 22, "预计收入");
    s.Label("ProduceProfit", kStudioTimeX, 150, 120, 22);
    s.Button("SettingEnter", 80, 250, 100, 32, "开始生产");
    s.Button("SettingCancel", 220, 250, 100, 32, "取消");
    s.Close();
    s.Close();
    s.Window("WinManufactureDlg", kStudioX, kStudioY, kStudioW, kStudioH);
    s.Label("Title", 14, 10, 200, 22, "录音棚");
    s.Button("Close", kStudioW - 70, 8, 60, 26, "关闭");
    const char* heads[9] = {"明星", "等级", "状态", "唱片", "电影", "杂志", "产品", "剩余时间", "产量"};
    // The order in the step matters: x moves on by the width of the column just captioned, and
    // then c goes up. The other way round, the captions would shift by the next column's width,
    // and the last step would read past the nine columns.
    for (int c = 0, x = kStudioListX; c < 9; x += kStudioColumns[c], ++c)
        s.Label(Num("Head%d", c), x, kStudioListY - 26, kStudioColumns[c], 22, heads[c]);
    s.List("StarList", kStudioListX, kStudioListY, kStudioRowH, kStudioRows,
           std::vector<int>(std::begin(kStudioColumns), std::end(kStudioColumns)));
    const char* groupHeads[3] = {"录唱片", "拍电影", "出杂志"};
    for (int g = 0; g < 3; ++g)
        s.Label(Num("GroupHead%d", g), kStudioButtonX + g * kStudioButtonStep, kStudioListY - 26, kStudioButtonW, 22, groupHeads[g]);
    s.Label("BarHead", kStudioBarX, kStudioListY - 26, kStudioBarW, 22, "进度");
    const char* groups[4] = {"Record", "Film", "Magazine", "SpeedUp"};
    // The speed-up buttons stand where a producing star's magazine button would be.
    const int groupX[4] = {kStudioButtonX, kStudioButtonX + kStudioButtonStep, kStudioButtonX + 2 * kStudioButtonStep,
                           kStudioButtonX + 2 * kStudioButtonStep};
    for (int g = 0; g < 4; ++g) {
        // A row shows either its magazine button or its speed-up: the two columns stand in one
        // place, each in a window of its own.
        const bool shared = g >= 2;
        // The two shared columns sit at 0, 0 inside windows that carry the offset, so on the
        // screen they land at the height of the unshared ones. The windows get names of their own,
        // "MagazineColumn" and "SpeedUpColumn", apart from those of the groups.
        if (shared)
            s.Open(std::string(groups[g]) + "Column", groupX[g], kStudioListY + 3, kStudioButtonW, kStudioRows * kStudioRowH);
        // The offset of 3 is the list's inset of 2 plus 1, half the 2 pixels by which a button is
        // lower than its row.
        s.Group(groups[g], shared ? 0 : groupX[g], shared ? 0 : kStudioListY + 3, kGroupFaces[g], kStudioRows);
        if (shared)
            s.Close();
    }
    // One bar for each row: the list's inset of 2, then whole rows, then half of the height left
    // over, which centres the bar in its row.
    for (int i = 0; i < kStudioRows; ++i)
        s.Bar(Num("Progress%d", i), kStudioBarX, kStudioListY + 2 + i * kStudioRowH + (kStudioRowH - kStudioBarH) / 2);
    // Worked out from the list's end, so the paging row moves down by itself when rows are added
    // or made higher.
    const int below = kStudioListY + kStudioRows * kStudioRowH + 14;
    s.Button("Previous", 14, below, 60, 28, "上一页");
    s.Label("Page", 82, below + 4, 30, 22);
    s.Button("Next", 116, below, 60, 28, "下一页");
    s.Label("Hint", 200, below + 4, 480, 22, "空闲的明星可以录唱片、拍电影、出杂志；生产中的明星可以加速");
    s.Close();
    s.Close();
    return s.Str();
}

// Buttons and grey faces look the same in both dialogs; any other kind counts as a panel, whose
// colour depends on the folder.
uint32_t FaceColour(char kind, const char* folder)
{
    if (kind == 'b')
        return kButtonColour;
    if (kind == 'g')
        return kGreyColour;
    // Turned into a string so that the characters are compared and not the two pointers.
    return std::string(folder) == kResearchFolder ? kResearchPanelColour : kStudioPanelColour;
}

} // namespace studiostarter

uint32_t TechnologyIconColour(int i)
{
    static const uint32_t colours[6] = {0xFFE06060u, 0xFFE0A060u, 0xFFE0E060u, 0xFF60E060u, 0xFF60A0E0u, 0xFFA060E0u};
    // An index outside 0 to 5 gets the first colour, so a wrong number never reads past the table.
    return colours[i >= 0 && i < 6 ? i : 0];
}

// Products count from 1: 2 gives kGroupColours[1]. Anything outside 1 to 3 falls back to the first
// colour, so the speed-up colour is never returned.
uint32_t ProductColour(int k) { return studiostarter::kGroupColours[k >= 1 && k <= 3 ? k - 1 : 0]; }

std::vector<std::pair<std::string, std::string>> StudioLayouts()
{
    return {{kResearchRoomLayoutMember, studiostarter::ResearchRoomLayout()}, {kManufactureLayoutMember, studiostarter::ManufactureLayout()}};
}

const std::vector<SFrontDoorPicture>& StudioPictures()
{
    using namespace studiostarter;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        // The entries point into these strings. They outlive the lambda because they are static,
        // and a deque doesn't move its elements when it grows at the end.
        static std::deque<std::string> kept;
        std::vector<SFrontDoorPicture> out;
        // Copies the name into `kept` but stores the folder pointer as given, so `folder` must be
        // a constant that lasts, as both folder names are.
        auto add = [&out](const char* folder, const std::string& name, uint32_t w, uint32_t h, uint32_t colour) {
            kept.push_back(name);
            out.push_back({folder, kept.back().c_str(), w, h, colour, colour});
        };
        // Every sized face the two layouts and the panel's own layout name, in both folders (the
        // panel's controls take their pictures from the folder of the dialog that holds them).
        std::string texts;
        for (const auto& layout : StudioLayouts())
            texts += layout.second;
        // The academy's other layouts are skipped; the speed-up panel is taken because both
        // dialogs embed it.
        for (const auto& layout : AcademyLayouts())
            if (layout.first == kSpeedUpLayoutMember)
                texts += layout.second;
        std::map<std::string, std::pair<int, int>> faces;
        // Besides this file's "rs_" it accepts the prefixes "ra_", "ss_" and "sa_", so that
        // another layout's names can match too. Groups 3 and 4 are width and height, and the kind
        // is always the fourth character, which the loop below passes on as name[3].
        const std::regex sized("(r|s)[sa]_([bgp])([0-9]+)x([0-9]+)");
        // A name used many times ends up once in the map: "rs_b60x26" becomes a single entry with
        // the size 60 and 26.
        for (std::sregex_iterator m(texts.begin(), texts.end(), sized), end; m != end; ++m)
            faces[m->str()] = {std::stoi((*m)[3].str()), std::stoi((*m)[4].str())};
        // Each face goes into both folders. The names are the same, but a panel face gets the
        // colour of the dialog whose folder it is in.
        for (const char* folder : {kResearchFolder, kStudioFolder})
            for (const auto& [name, size] : faces)
                add(folder, name, uint32_t(size.first), uint32_t(size.second), FaceColour(name[3], folder));
        for (int i = 0; i < 6; ++i)
            add(kResearchFolder, Num("Technology%d.an", i), 48, 48, TechnologyIconColour(i));
        // The colour 0 has no alpha, so the picture is fully transparent.
        add(kResearchFolder, "empty.an", 48, 48, 0);
        // The size must stay that of the box in CLayout::Group. These names carry no size, so the
        // search above doesn't find them.
        for (int g = 0; g < 4; ++g)
            add(kStudioFolder, kGroupFaces[g], kStudioButtonW, kStudioRowH - 2, kGroupColours[g]);
        add(kStudioFolder, "rs_barfore", kStudioBarW, kStudioBarH, 0xFF40E040u);
        add(kStudioFolder, "rs_barback", kStudioBarW, kStudioBarH, kBarBackColour);
        // Numbered from 1, like ProductColour. The product's word, its picture and its progress
        // bar share one colour, so a test can tell the product from any of the three.
        for (int k = 1; k <= 3; ++k) {
            add(kStudioFolder, Num("Product%d.an", k), 36, 20, ProductColour(k));
            add(kStudioFolder, Num("Word%d.an", k), 20, 10, ProductColour(k));
            add(kStudioFolder, Num("Progress%d.an", k), kStudioBarW, kStudioBarH, ProductColour(k));
        }
        return out;
    }();
    return pictures;
}

// One line for each step, with CRLF ends: "3 800 3600" asks for company level 3, 800 star coins
// and one hour.
std::string ResearchRoomInfoText()
{
    // Level r + 1: company level needed, cost in star coins, seconds.
    return "1 300 600\r\n3 800 3600\r\n6 2000 7200\r\n10 5000 14400\r\n";
}

// The three levels of a technology follow one another. The last line of the first one asks for
// room level 2, 400 M coins and 3600 seconds, which is one hour.
std::string TechnologyInfoText()
{
    // Two technologies of three levels: name (its number is the level), room level, M coins,
    // seconds.
    return "唱片技术1 1 100 600\r\n唱片技术2 1 200 1800\r\n唱片技术3 2 400 3600\r\n"
           "电影技术1 1 100 600\r\n电影技术2 2 200 1800\r\n电影技术3 3 400 3600\r\n";
}

// Adds the two tables alone, at the top of the archive; layouts and pictures take the other way,
// through WriteStudioFiles.
void AddStudioData(ArchiveWriter& archive)
{
    archive.Add("ResearchRoomInfo.txt", ResearchRoomInfoText());
    archive.Add("TechnologyInfo.txt", TechnologyInfoText());
}

// Writes what the two dialogs refer to as well as the dialogs themselves, since the embedded panel
// and the tip are named by path in their layouts.
void WriteStudioFiles(const std::string& folder)
{
    for (const auto& [member, text] : StudioLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
    // The panel's own layout and the upgrade tip's window.
    for (const auto& [member, text] : AcademyLayouts())
        if (member == kSpeedUpLayoutMember)
            WriteLooseUIMember(folder, member, text.data(), text.size());
    // Held in a local because the next line takes both the pointer and the size, which must come
    // from the same string.
    const std::string tip = MatchLobbyTipLayout();
    WriteLooseUIMember(folder, kMatchLobbyTipMember, tip.data(), tip.size());
    // The faces of the speed-up panel are included, because StudioPictures also searched that
    // panel's layout.
    WriteLoosePictureFolders(folder, StudioPictures());
}

} // namespace testsupport
