/*
 * Writes the layout text of the activity dialog and lists the pictures that layout names. Small
 * helpers write one control each, the page functions combine them, and ActDlgLayout nests the
 * pages in one 800 x 600 window. Positions count from the parent's corner. Two things must stay in
 * step: each Open needs its Close in the same order, and each panel or button size used in a page
 * needs an entry in ActDlgPictureList, because the picture's name is made from the size.
 */
#include "support/starter/ActDlgLayout.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace act_layout {

constexpr const char* kFolder = "ActDlg\\";
constexpr uint32_t kPanelTop = 0xFF4A3A78u, kPanelBottom = 0xFF2A2048u, kButtonColour = 0xFFD8B870u;

// A window's panel and a button's face are pictures of the sizes they are shown at.
std::string Panel(int w, int h) { return "act_panel_" + std::to_string(w) + "x" + std::to_string(h); }
// Only the width is in the name, as every button and check box here is 22 high. A control with a
// new width needs a new entry in the picture list.
std::string ButtonFace(int w) { return "act_button_" + std::to_string(w); }

void ActButton(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", layout::Btn(layout::Text(layout::Box(name, x, y, width, 22), text), ButtonFace(width).c_str()));
}

void ActCheck(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("CheckBox", layout::Btn(layout::Text(layout::Box(name, x, y, width, 22), text), ButtonFace(width).c_str()));
}

// Leaves the window open so that the caller can add children; the caller also writes the Close.
void PanelWindow(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Open("Window", layout::Bg(layout::Box(name, x, y, width, height), Panel(width, height).c_str()));
}

void ActLabel(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", layout::With(layout::Text(layout::Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

void ActWindow(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Leaf("Window", layout::Box(name, x, y, width, height));
}

// The choice window and the event window take turns (a choice hides the one and shows the
// other): both have the event window's box, the choice's panel in its middle.
constexpr int kDlgX = 100, kDlgY = 60, kDlgW = 600, kDlgH = 480;
// The main page's box, which the pages over it take too.
constexpr int kPageW = 560, kPageH = 400;

void ChoiceWindow(LayoutWriter& w)
{
    w.Open("Window", layout::Box("ActDlg_Sel", kDlgX, kDlgY, kDlgW, kDlgH));
    // The 400 x 300 panel is centred in the 600 x 480 window: (600 - 400) / 2 = 100 and (480 -
    // 300) / 2 = 90. With the window at (100, 60) it stands at (200, 150) on the screen.
    constexpr int x0 = 100, y0 = 90; // the panel's corner: the choice stands where it did alone
    ActLabel(w, "ActSelTitle", x0 + 20, y0 + 12, 200, "活动选择");
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        // Rows are 56 apart, at y 130, 186, 242 and 298. The last time label ends at 298 + 20 + 18
        // = 336, above the close button at 356.
        const int y = y0 + 40 + (k - 1) * 56;
        ActButton(w, "ActSelBtn" + n, x0 + 20, y, 90, "活动" + n);
        ActLabel(w, "LabelActSelName" + n, x0 + 120, y, 260);
        ActLabel(w, "LabelActSelTime" + n, x0 + 120, y + 20, 260);
    }
    ActButton(w, "ActDlg_Sel_close", x0 + 330, y0 + 266, 60, "关闭");
    // The panel is a sibling of the controls, not their parent, so each control adds x0 and y0
    // itself; changing those two moves the whole group.
    w.Leaf("Label", layout::Bg(layout::Box("ActSelPanel", x0, y0, 400, 300), Panel(400, 300).c_str()));
    w.Close();
}

void MainPage(LayoutWriter& w)
{
    w.Open("Window", layout::Box("ActDlg", 0, 0, kPageW, kPageH));
    ActWindow(w, "LabelActPic1", 0, 0, 120, 60);
    ActWindow(w, "LabelActPic2", 0, 0, 120, 60);
    ActLabel(w, "LabelTimeStart", 130, 0, 300);
    ActLabel(w, "LabelTimeSect", 130, 20, 300);
    ActLabel(w, "LabelLevel", 130, 40, 300);
    w.Leaf("Label", layout::Box("EdtExplanation", 0, 70, 540, 60));
    // Three columns of labels start at y 140 with a step of 20. The longest has nine names and
    // ends at 140 + 8 * 20 + 18 = 318, within the page's 400. The names follow no numbering a loop
    // could build, so they are spelled out.
    int y = 140;
    for (const char* name : {"degreedata", "degreedata2", "degreedata3", "degreedata4", "degreedata5", "degreedata6"}) {
        ActLabel(w, name, 0, y, 160);
        y += 20;
    }
    y = 140;
    for (const char* name : {"Labelziyou", "Label_colon", "LabelDegreeChiShu", "Labelmisic2", "Labelmisic3", "Labelpk",
                             "Labelmoveup", "Labeldrum", "jileishuzhi"}) {
        ActLabel(w, name, 180, y, 160);
        y += 20;
    }
    y = 140;
    for (const char* name : {"LabelMystery", "LabelGMoney", "LabelSpecialPrize", "LabelMVPzhi", "LabelJingyanzhi",
                             "LabelDuanweizhi", "LabelTimeAndTimes"}) {
        ActLabel(w, name, 360, y, 180);
        y += 20;
    }
    // The third column's seven labels end at 278, which leaves this place free.
    ActLabel(w, "Labelidx", 360, 300, 100, "奖品1");
    ActButton(w, "redeem", 440, 360, 90, "兑换奖品");
    w.Close();
}

// The exchange window opens over the disabled main page and the granted prize's over the
// exchange window: each takes the main page's box, its panel inside it where it stood alone.
void ExchangeWindow(LayoutWriter& w)
{
    w.Open("Window", layout::Box("MoShiClass", 0, 0, kPageW, kPageH));
    // Centres the 440 x 320 panel in the 560 x 400 page: (560 - 440) / 2 = 60 and (400 - 320) / 2
    // = 40.
    constexpr int x0 = 60, y0 = 40;
    w.Open("ReportList", layout::With(layout::Box("PrizeList", x0 + 10, y0 + 30, 200, 90), {{"height", "24"}}));
    w.Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", "200"}, {"color", "ffffffff"}});
    // Ends Columns; the next Close ends the ReportList, and the controls after it are children of
    // the window again.
    w.Close();
    w.Close();
    w.Leaf("AvtShow", layout::Box("AvtShowForPrize", x0 + 230, y0 + 30, 180, 220));
    ActButton(w, "prev", x0 + 230, y0 + 260, 60, "上一个");
    ActButton(w, "next", x0 + 350, y0 + 260, 60, "下一个");
    ActButton(w, "confirmChange", x0 + 20, y0 + 280, 80, "确定兑换");
    ActButton(w, "cancelChange", x0 + 110, y0 + 280, 60, "取消");
    ActButton(w, "closeMoShi", x0 + 400, y0 + 4, 30, "X");
    w.Leaf("Label", layout::Bg(layout::Box("MoShiPanel", x0, y0, 440, 320), Panel(440, 320).c_str()));
    w.Close();
}

void GrantedWindow(LayoutWriter& w)
{
    w.Open("Window", layout::Box("GetPrize", 0, 0, kPageW, kPageH));
    // Centred across the page, (560 - 320) / 2 = 120; the panel ends at y 80 + 260 = 340.
    constexpr int x0 = 120, y0 = 80;
    ActLabel(w, "NameOfAct", x0 + 20, y0 + 10, 280);
    ActLabel(w, "NameOfPrize", x0 + 20, y0 + 30, 280);
    w.Leaf("AvtShow", layout::Box("GetPrizeAvt", x0 + 70, y0 + 56, 180, 160));
    ActButton(w, "confirmGetPrize", x0 + 120, y0 + 226, 80, "确定");
    w.Leaf("Label", layout::Bg(layout::Box("GetPrizePanel", x0, y0, 320, 260), Panel(320, 260).c_str()));
    w.Close();
}

// The pages the dialog only looks up and puts away.
void UnusedPages(LayoutWriter& w)
{
    ActWindow(w, "ShuXingClass", 0, 0, 100, 100);
    ActWindow(w, "DaoJuSouCangClass", 0, 0, 100, 100);
    w.Open("Window", layout::Box("show26letter", 0, 0, 560, 400));
    ActButton(w, "close26letter", 500, 4, 30, "X");
    for (int i = 1; i <= 26; ++i) {
        const std::string n = std::to_string(i);
        // Nine cells to a row, 60 apart across and 100 down: item 1 is at (10, 30), item 10 starts
        // the second row at (10, 130), and item 26 is at (430, 230). The lowest label ends at 230
        // + 74 + 18 = 322.
        const int x = 10 + (i - 1) % 9 * 60, y = 30 + (i - 1) / 9 * 100;
        ActWindow(w, "ItemLetter" + n, x, y, 50, 50);
        ActLabel(w, "NumLetter" + n, x, y + 54, 50);
        ActLabel(w, "LabelLetterInterogation" + n, x, y + 74, 50, "?");
    }
    w.Close();
    w.Open("Window", layout::Box("SportsPrize", 0, 0, 560, 400));
    ActButton(w, "CloseSP", 500, 4, 30, "X");
    ActButton(w, "AwardSP", 200, 360, 60, "领奖");
    ActButton(w, "GobackSP", 280, 360, 60, "返回");
    int x = 10;
    // Each event name gives two labels, the second with "_Introduction" added. The columns start
    // at x 10, 140, 270 and 400.
    for (const char* event : {"LongRun", "ShortRun", "TugOfWar", "Relay"}) {
        ActLabel(w, event, x, 30, 120);
        ActLabel(w, std::string(event) + "_Introduction", x, 50, 120);
        x += 130;
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        ActWindow(w, "prizeShow" + n, 10 + (i - 1) * 180, 100, 160, 160);
        ActLabel(w, "itemName" + n, 10 + (i - 1) * 180, 270, 160);
        // The only control 160 wide, and so the one that needs the 160 x 22 entry in the picture
        // list.
        ActCheck(w, "itemChoose" + n, 10 + (i - 1) * 180, 300, 160, "选择");
    }
    ActLabel(w, "CupNeeded", 10, 330, 200);
    w.Close();
}

void EventWindow(LayoutWriter& w)
{
    PanelWindow(w, "ActDlg_Event", kDlgX, kDlgY, kDlgW, kDlgH);
    ActCheck(w, "act1", 20, 10, 90, "活动一");
    ActCheck(w, "act2", 120, 10, 90, "活动二");
    ActCheck(w, "BtnActOnline", 220, 10, 90, "在线活动");
    ActButton(w, "ActDlg_Event_close", 530, 10, 60, "关闭");
    ActWindow(w, "WinWeb_AceOnline", 20, 40, 560, 420);
    // Shares its box with WinWeb_AceOnline, below the row of check boxes. It is 560 wide like the
    // main page, and all the pages are its children.
    w.Open("Window", layout::Box("winForscrollInAct", 20, 40, 560, 420));
    MainPage(w);
    ExchangeWindow(w);
    GrantedWindow(w);
    UnusedPages(w);
    // Ends the scrolled window; the Close after it ends the one PanelWindow opened.
    w.Close();
    w.Close();
}

} // namespace act_layout

const std::vector<SFrontDoorPicture>& ActDlgPictureList()
{
    using namespace act_layout;
    // The flag picks both the naming function and the colours: a button gets one colour for top
    // and bottom, a panel two different ones.
    struct SSize {
        int w, h;
        bool button;
    };
    // Has to cover each size the page functions pass to Panel or ButtonFace. A size missing here
    // leaves the layout naming a picture that is not in the list.
    static const std::vector<SSize> sizes = {{400, 300, false}, {600, 480, false}, {440, 320, false}, {320, 260, false},
                                             {30, 22, true},    {60, 22, true},    {80, 22, true},    {90, 22, true},
                                             {160, 22, true}};
    // The list holds the names' characters: they live as long as it does.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SSize& size : sizes)
            out.push_back(size.button ? ButtonFace(size.w) : Panel(size.w, size.h));
        return out;
    }();
    // Built after `names` is complete, since growing that vector could move its strings and leave
    // the stored c_str() pointers dangling. The two lists share their index: entry 0 is
    // "act_panel_400x300" at 400 x 300.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out;
        for (size_t i = 0; i < sizes.size(); ++i) {
            const uint32_t top = sizes[i].button ? kButtonColour : kPanelTop;
            const uint32_t bottom = sizes[i].button ? kButtonColour : kPanelBottom;
            out.push_back({kFolder, names[i].c_str(), uint32_t(sizes[i].w), uint32_t(sizes[i].h), top, bottom});
        }
        return out;
    }();
    return pictures;
}

std::string ActDlgLayout()
{
    LayoutWriter w("Screen", {{"name", "ActDlg"}});
    // Holds the choice window and the event window side by side as children, so that one can be
    // hidden without the other.
    w.Open("Window", layout::Box("WinMainEffect", 0, 0, 800, 600));
    act_layout::ChoiceWindow(w);
    act_layout::EventWindow(w);
    w.Close();
    return w.Str();
}

} // namespace testsupport
