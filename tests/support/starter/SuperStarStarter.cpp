/*
 * Builds the star agency's screen as layout text, with the pictures, dialogs and small 3D street
 * that go with it. MakeScreen passes one SWriter through the parts of the screen; the writer
 * collects control names while Sized records, in a map shared by the whole file, the size of each
 * button or panel face it names. SuperStarPictures runs MakeScreen first and then turns that map
 * into pictures, so those faces follow the layout by themselves. The approve and help dialogs use
 * fixed picture names instead, whose sizes are repeated by hand in the picture list. The street
 * box is shared by the backdrop's layout and its pictures.
 */
#include "support/starter/SuperStarStarter.h"

#include <cstdio>
#include <deque>
#include <iterator>
#include <map>

#include "state/superstar/StateSuperStar.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "support/starter/StarterDancers.h"
#include "system/stage/StageScene.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace superstarstarter {

using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

// Gives a picture name a lifetime that lasts to the end of the program, since the picture list
// holds plain character pointers. Equal names are stored again on each call.
const char* Keep(const std::string& name)
{
    // A deque, not a vector: push_back leaves the existing strings where they are, so pointers
    // handed out earlier stay valid. A growing vector would move them, and short strings keep
    // their characters inside the moved object.
    static std::deque<std::string> kept;
    kept.push_back(name);
    return kept.back().c_str();
}

// Pictures show at their own size: one picture per size (buttons "ss_b<w>x<h>", grey disabled
// "ss_g<w>x<h>", panels "ss_p<w>x<h>").
std::map<std::string, std::pair<int, int>>& Sizes()
{
    // Filled as a side effect of building the screen and empty until then. The name contains kind
    // and size, so building the screen again writes the same entries and adds nothing.
    static std::map<std::string, std::pair<int, int>> sizes;
    return sizes;
}
// Names a face and records its size in one step: 'b', 80, 26 gives "ss_b80x26". The kind must stay
// the fourth character, because SuperStarPictures reads name[3] to choose the colour.
std::string Sized(char kind, int w, int h)
{
    const std::string name = std::string("ss_") + kind + std::to_string(w) + "x" + std::to_string(h);
    Sizes()[name] = {w, h};
    return name;
}

// Puts a row or shelf number into a control name, so "Produce_%d" with 3 gives "Produce_3". The
// format must take exactly one int; a result over 63 characters would be cut, not overflow.
std::string N(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Writes controls and keeps their names in step, so that the list of names comes from the same
// calls as the layout. Whatever is written straight through `w` is missing from `names` unless its
// name is pushed by hand.
struct SWriter {
    LayoutWriter w{"Screen", {{"name", "StateSuperStar"}}};
    std::vector<std::string> names;

    // Registers two faces of the same size, normal and grey, so a disabled button keeps its box.
    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Button", With(Text(Box(name, x, y, width, height), text),
                              {{"bgnormal", Sized('b', width, height)}, {"bggray", Sized('g', width, height)}}));
    }
    // Takes the button kind for its face, so a check box gets the button colour, and names no grey
    // one. The dark text is there to be read on that light face.
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("CheckBox", With(Text(Box(name, x, y, width, height), text), {{"bgnormal", Sized('b', width, height)}, {"color", "ff202020"}}));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Avatar(const std::string& name, int x, int y, int width, int height)
    {
        names.push_back(name);
        w.Leaf("AvtShow", Box(name, x, y, width, height));
    }
    // A label element with neither text nor colour, for controls that are given a place but no
    // content by the layout.
    void Plain(const std::string& name, int x, int y, int width, int height)
    {
        names.push_back(name);
        w.Leaf("Label", Box(name, x, y, width, height));
    }
    // The two bar pictures have fixed names that don't pass through Sized, so SuperStarPictures
    // has to list them itself.
    void Bar(const std::string& name, int x, int y, int width, int height)
    {
        names.push_back(name);
        LayoutAttrs bar = Box(name, x, y, width, height);
        bar.insert(bar.end(), {{"forename", "ss_barfore"}, {"backname", "ss_barback"}, {"maxrange", "100"}});
        w.Leaf("ProgressBar", bar);
    }
    // A window with a picture shows a panel of its own size ("ss_p<w>x<h>").
    void Open(const std::string& name, int x, int y, int width, int height, bool panel = false)
    {
        // Windows count as controls too and stand in the list before their children. Each Open
        // needs its own Close, or the controls that follow end up nested inside this window.
        names.push_back(name);
        // Sized is called for panels alone, so a bare window registers no picture. The local
        // string keeps the characters alive while Bg reads them.
        const std::string picture = panel ? Sized('p', width, height) : std::string();
        w.Open("Window", panel ? Bg(Box(name, x, y, width, height), picture.c_str()) : Box(name, x, y, width, height));
    }
    void Close() { w.Close(); }
};

// Children of a window are placed relative to it: the level bar at 580 with width 120 ends at 700,
// inside the 710 of the figures window. The buttons written after the Close are placed on the
// screen, in a row from y 40 to 64 that stays above the street's top at 72.
void TopBar(SWriter& s)
{
    const SSuperStarBox box = SuperStarFigureBox();
    s.Open("Win_Figures", box.x, box.y, box.w, box.h, true);
    s.Label("CompanyName_Caption", 8, 4, 60, 20, "星币");
    s.Label("CompanySell", 70, 4, 80, 20);
    s.Label("CompanyLevel_Caption", 160, 4, 40, 20, "等级");
    s.Label("CompanyLevel", 200, 4, 40, 20);
    s.Label("CompanyApprove", 250, 4, 90, 20);
    s.Label("CompanyEvaluate", 350, 4, 60, 20);
    s.Label("My_M_Money", 420, 4, 80, 20);
    s.Label("HaveStarNum", 510, 4, 60, 20);
    s.Bar("StarLvProgress", 580, 8, 120, 12);
    s.Close();
    const SSuperStarBox close = SuperStarCloseBox();
    s.Button("Close_btn", close.x, close.y, close.w, close.h, "返回");
    s.Button("Up_btn", 660, 40, 60, 24, "突破");
    s.Button("Back_btn", 600, 40, 56, 24, "回去");
    s.Button("Shop_btn", 540, 40, 56, 24, "商城");
    s.Button("Help_btn", 480, 40, 56, 24, "帮助");
    s.Button("Music_On", 420, 40, 28, 24, "开");
    s.Button("Music_Off", 450, 40, 28, 24, "关");
    s.Button("BuyApprove", 360, 40, 56, 24, "满意");
}

void DialogButtons(SWriter& s)
{
    s.Open("Win_SuperStarBtnLst1", 10, 80, 100, 300, true);
    const char* buttons[][2] = {{"School_btn", "学院"},   {"Detective_btn", "星探"}, {"Client_btn", "顾客"},
                                {"Score_btn", "评分"},    {"Record_btn", "档案"},    {"RecordUp_btn", "升级"},
                                {"REC_btn", "制作"},      {"Rank_btn", "排行"},      {"Develop_btn", "研发"},
                                {"Friend_btn", "好友"}};
    // The bound must match the rows of the table above. The last button, i = 9, stands at 6 + 261
    // = 267 and ends at 293, just inside the window's 300.
    for (int i = 0; i < 10; ++i)
        s.Button(buttons[i][0], 10, 6 + i * 29, 80, 26, buttons[i][1]);
    s.Close();
}

void FriendList(SWriter& s)
{
    s.Open("Win_SuperStarBtnLst2", 680, 80, 110, 320, true);
    // Seven rows of 40 pixels: the last avatar starts at 242 and ends at 280, which leaves room
    // for the page buttons at 290.
    for (int j = 0; j < 7; ++j) {
        s.Avatar(N("FriendAvt_%d", j), 2, 2 + j * 40, 36, 38);
        s.Label(N("FriendName_%d", j), 38, 6 + j * 40, 50, 20);
        s.Check(N("FriendCheck_%d", j), 90, 6 + j * 40, 16, 16, "选");
    }
    s.Button("Pre_btn", 4, 290, 30, 22, "<");
    s.Label("Page_Label", 38, 290, 34, 22);
    s.Button("Next_btn", 76, 290, 30, 22, ">");
    s.Close();
}

void Shelves(SWriter& s)
{
    s.Open("Win_Shelves", 120, 400, 560, 190, true);
    for (int i = 0; i < 10; ++i) {
        // Column from the remainder, row from the quotient: shelf 7 is column 2 of row 1, at x = 4
        // + 222 = 226 and y = 4 + 93 = 97. Its button then ends at 97 + 64 + 22 = 183, within the
        // window's height of 190.
        const int x = 4 + (i % 5) * 111, y = 4 + (i / 5) * 93;
        s.Button(N("Produce_%d", i), x, y + 64, 60, 22, "生产");
        s.Label(N("StarName_%d", i), x, y, 100, 18);
        s.Plain(N("product_%d", i), x, y + 20, 30, 30);
        // The lock text ("经济公司10级即可开启") in a smaller font, so that it fits its shelf.
        s.names.push_back(N("Lock_Label_%d", i));
        // Label has no parameter for the font height, so this one goes straight through `w`, and
        // its name is pushed separately above. The width of 107 stays under the column step of
        // 111.
        s.w.Leaf("Label", With(Box(N("Lock_Label_%d", i), x, y + 30, 107, 18), {{"color", "ffffffff"}, {"fontheight", "11"}}));
        s.Label(N("Empty_Label_%d", i), x, y + 40, 100, 18, "空");
        s.Bar(N("Progress_%d", i), x + 34, y + 28, 66, 8);
        // Starts 2 pixels above the bar and is 4 higher, so it frames the 8 pixel bar evenly above
        // and below.
        s.Plain(N("bg_progress_%d", i), x + 34, y + 26, 66, 12);
    }
    s.Close();
}

void Street(SWriter& s)
{
    // A visited friend's studying star, to be helped.
    s.Open("Win_HelpStudy", 120, 250, 220, 120, true);
    s.Avatar("Friend_Head", 6, 6, 70, 80);
    s.Label("Star_Name", 84, 10, 130, 20);
    s.Button("Left_btn", 84, 40, 30, 24, "<");
    s.Button("Right_btn", 120, 40, 30, 24, ">");
    s.Button("HelpStudy_btn", 84, 80, 100, 26, "帮助学习");
    s.Close();
    // An empty window, but its panel still registers a 200 x 60 face, for which a picture is then
    // made.
    s.Open("UpgradeEffect", 300, 120, 200, 60, true);
    s.Close();
    s.Plain("ProduceTipImage", 300, 190, 100, 40);
    // What a harvest took and what a customer paid, over the street.
    s.Label("ProduceTip", 300, 340, 200, 20);
    s.Label("ProduceTip2", 300, 200, 100, 20);
    // These twelve names get neither text nor picture here and share one 2 x 2 spot in the bottom
    // left corner, out of the way of the other controls.
    for (const char* effect : {"tranwin11", "tranwin12", "AlphaTran", "tranwin21", "tranwin22", "AlphaTran2", "tranwin31", "tranwin32", "tranwin41", "tranwin42", "AlphaTran3", "AlphaTran4"})
        s.Plain(effect, 0, 598, 2, 2);
}

// Builds the whole screen anew on each call and, through Sized, fills the size map. `names` may be
// null when the text or the map is all the caller wants.
std::string MakeScreen(std::vector<std::string>* names)
{
    SWriter s;
    s.Open("WinMain", 0, 0, 800, 600);
    // The scene area under everything: the street's clicks.
    s.Plain("shortcut", 0, 0, 800, 600);
    TopBar(s);
    DialogButtons(s);
    FriendList(s);
    Shelves(s);
    Street(s);
    s.Close();
    // The backdrop frames the street: a band behind the figures and one behind the shelves, the
    // street between them open so that the customers walking it show.
    const SSuperStarBox street = SuperStarStreetBox();
    // Both bands are written after WinMain is closed, as its siblings, so that they lie behind it.
    // They bypass `names` and so don't appear in SuperStarControls.
    s.w.Leaf("Window", Bg(Box("SuperStarBack", 0, 0, 800, street.y), "ss_back"));
    // Takes what is left below the street: with the street at 72 and 320 high it starts at 392 and
    // is 208 high, so bands and street add up to 600. SuperStarPictures repeats this sum for the
    // picture's height.
    s.w.Leaf("Window", Bg(Box("SuperStarBackLow", 0, street.y + street.h, 800, 600 - street.y - street.h), "ss_backlow"));
    if (names)
        *names = s.names;
    return s.w.Str();
}

// The satisfaction purchase: three offers and accept / close.
std::string ApproveLayout()
{
    // Written with LayoutWriter directly, so nothing here reaches SuperStarControls or the size
    // map. If the window, check box or button sizes change, the `sa_` entries in SuperStarPictures
    // must change with them.
    LayoutWriter w{"Screen", {{"name", "ApproveDlg"}}};
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("ApproveWin", 250, 180, 300, 200), "sa_panel"));
    w.Leaf("Label", With(Text(Box("ApproveTitle", 20, 10, 260, 20), "购买满意值"), {{"color", "ffffffff"}}));
    const char* offers[3] = {"10点满意值 (10M币)", "50点满意值 (45M币)", "100点满意值 (80M币)"};
    for (int i = 0; i < 3; ++i) {
        // Two faces of different colour, grey and green, let a picture of the screen tell a ticked
        // offer from an open one. The offers are 34 pixels apart, at 44, 78 and 112.
        w.Leaf("CheckBox", With(Text(Box(N("Chk_Item_%d", i), 30, 44 + i * 34, 18, 18), "选"),
                                {{"bgnormal", "sa_check"}, {"bgpushed", "sa_checked"}, {"color", "ff202020"}}));
        w.Leaf("Label", With(Text(Box(N("Lab_Item_%d", i), 56, 44 + i * 34, 220, 20), offers[i]), {{"color", "ffffffff"}}));
    }
    w.Leaf("Button", With(Text(Box("Btn_ApproveAccept", 50, 155, 90, 28), "购买"), {{"bgnormal", "sa_button"}}));
    w.Leaf("Button", With(Text(Box("Btn_ApproveClose", 160, 155, 90, 28), "关闭"), {{"bgnormal", "sa_button"}}));
    w.Close();
    w.Close();
    return w.Str();
}

// The help: one page picture and the three paging buttons.
std::string HelpLayout()
{
    LayoutWriter w{"Screen", {{"name", "HelpDlg"}}};
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("HelpWin", 200, 120, 400, 340), "sh_panel"));
    // Starts on page 0. The pictures of the other three pages have the same 360 x 260 size, so a
    // change of page leaves the box filled, and the buttons at 295 stay clear of it.
    w.Leaf("Label", Bg(Box("Lab_Page_BG", 20, 20, 360, 260), "help_LabPage_0.an"));
    w.Leaf("Button", With(Text(Box("Btn_HelpPre", 20, 295, 90, 28), "上一页"), {{"bgnormal", "sh_button"}}));
    w.Leaf("Button", With(Text(Box("Btn_HelpNext", 155, 295, 90, 28), "下一页"), {{"bgnormal", "sh_button"}}));
    w.Leaf("Button", With(Text(Box("Btn_HelpClose", 290, 295, 90, 28), "关闭"), {{"bgnormal", "sh_button"}}));
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace superstarstarter

std::string SuperStarApproveLayout()
{
    return superstarstarter::ApproveLayout();
}

std::string SuperStarHelpLayout()
{
    return superstarstarter::HelpLayout();
}

SSuperStarBox SuperStarFigureBox()
{
    return {10, 6, 710, 28};
}

// The street spans y 72 to 392, between the button row that ends at 64 and the shelves that start
// at 400. Moving it also moves both backdrop bands and resizes their pictures.
SSuperStarBox SuperStarStreetBox()
{
    return {0, 72, 800, 320};
}

SSuperStarBox SuperStarCloseBox()
{
    return {730, 6, 60, 28};
}

// Lists the controls in layout order, a window before its children. The screen is built once on
// the first call for its names, its text is dropped, and later calls return the same vector.
const std::vector<std::string>& SuperStarControls()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        superstarstarter::MakeScreen(&out);
        return out;
    }();
    return names;
}

std::string SuperStarLayout()
{
    return superstarstarter::MakeScreen(nullptr);
}

// Copied from the state's own table, so a folder added there turns up here without a second list
// to maintain.
const std::vector<std::string>& SuperStarFolders()
{
    // The folders the screen loads, as the state names them.
    static const std::vector<std::string> folders(std::begin(CStateSuperStar::kFolders), std::end(CStateSuperStar::kFolders));
    return folders;
}

// Made once, on the first call. The entries with fixed names come first, with sizes that must
// agree with the layouts by hand; the sized faces of the main screen are appended after them.
const std::vector<SFrontDoorPicture>& SuperStarPictures()
{
    using superstarstarter::Keep;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {"StateSuperStar\\", "ss_back", 800, uint32_t(SuperStarStreetBox().y), kSuperStarBackColour, kSuperStarBackColour},
            {"StateSuperStar\\", "ss_backlow", 800, uint32_t(600 - SuperStarStreetBox().y - SuperStarStreetBox().h),
             kSuperStarBackColour, kSuperStarBackColour},
            {"StateSuperStar\\", "ss_barfore", 120, 12, 0xFF40D060u, 0xFF30A040u},
            {"StateSuperStar\\", "ss_barback", 120, 12, 0xFF202020u, 0xFF202020u},
            // The shelves' products (a record, a film, a magazine; an empty shelf shows nothing).
            {"StateSuperStar\\", "empty.an", 2, 2, 0x00000000u, 0x00000000u},
            {"StateSuperStar\\", "bg_changpiantu.an", 30, 30, 0xFF3070E0u, 0xFF2050B0u},
            {"StateSuperStar\\", "bg_dianyingtu.an", 30, 30, 0xFFE07030u, 0xFFB05020u},
            {"StateSuperStar\\", "bg_zazhitu.an", 30, 30, 0xFF30C0A0u, 0xFF209070u},
            // The harvest buttons over finished productions, by product.
            {"StateSuperStar\\", "produce_cd_a.an", 60, 22, 0xFF4080FFu, 0xFF2050C0u},
            {"StateSuperStar\\", "produce_cd_b.an", 60, 22, 0xFF60A0FFu, 0xFF4070E0u},
            {"StateSuperStar\\", "produce_cd_c.an", 60, 22, 0xFF2040A0u, 0xFF203080u},
            {"StateSuperStar\\", "produce_film_a.an", 60, 22, 0xFFFF8040u, 0xFFC05020u},
            {"StateSuperStar\\", "produce_film_b.an", 60, 22, 0xFFFFA060u, 0xFFE07040u},
            {"StateSuperStar\\", "produce_film_c.an", 60, 22, 0xFFA04020u, 0xFF803020u},
            {"StateSuperStar\\", "produce_magazine_a.an", 60, 22, 0xFF40E0B0u, 0xFF20B080u},
            {"StateSuperStar\\", "produce_magazine_b.an", 60, 22, 0xFF60FFD0u, 0xFF40E0B0u},
            {"StateSuperStar\\", "produce_magazine_c.an", 60, 22, 0xFF20A070u, 0xFF208060u},
            // The customers' labels: purchase levels, served or not, the signing stars' call and
            // the satisfaction given.
            {"StateSuperStar\\", "CustomerLv1.an", 48, 16, kSuperStarCustomerLabelColour, kSuperStarCustomerLabelColour},
            {"StateSuperStar\\", "CustomerLv2.an", 48, 16, 0xFFFFD040u, 0xFFFFD040u},
            {"StateSuperStar\\", "CustomerLv3.an", 48, 16, 0xFFFF60C0u, 0xFFFF60C0u},
            {"StateSuperStar\\", "lab_happy.an", 48, 16, 0xFF40FF40u, 0xFF40FF40u},
            {"StateSuperStar\\", "lab_unhappy.an", 48, 16, 0xFF808080u, 0xFF808080u},
            {"StateSuperStar\\", "lab_sign.an", 48, 16, 0xFFFF4040u, 0xFFFF4040u},
            {"StateSuperStar\\", "gif_jiamanyizhi_2.an", 20, 16, 0xFFFF2080u, 0xFFFF2080u},
            // The satisfaction purchase and the help pages (one colour each, so that a page
            // shows which it is).
            {"SuperStarDialog\\ApproveDlg\\", "sa_panel", 300, 200, kSuperStarPanelColour, kSuperStarPanelColour},
            {"SuperStarDialog\\ApproveDlg\\", "sa_check", 18, 18, 0xFF808080u, 0xFF808080u},
            {"SuperStarDialog\\ApproveDlg\\", "sa_checked", 18, 18, 0xFF40FF40u, 0xFF40FF40u},
            {"SuperStarDialog\\ApproveDlg\\", "sa_button", 90, 28, kSuperStarButtonColour, kSuperStarButtonColour},
            {"SuperStarDialog\\HelpDlg\\", "sh_panel", 400, 340, kSuperStarPanelColour, kSuperStarPanelColour},
            {"SuperStarDialog\\HelpDlg\\", "sh_button", 90, 28, kSuperStarButtonColour, kSuperStarButtonColour},
            {"SuperStarDialog\\HelpDlg\\", "help_LabPage_0.an", 360, 260, kSuperStarHelpPageColours[0], kSuperStarHelpPageColours[0]},
            {"SuperStarDialog\\HelpDlg\\", "help_LabPage_1.an", 360, 260, kSuperStarHelpPageColours[1], kSuperStarHelpPageColours[1]},
            {"SuperStarDialog\\HelpDlg\\", "help_LabPage_2.an", 360, 260, kSuperStarHelpPageColours[2], kSuperStarHelpPageColours[2]},
            {"SuperStarDialog\\HelpDlg\\", "help_LabPage_3.an", 360, 260, kSuperStarHelpPageColours[3], kSuperStarHelpPageColours[3]},
        };
        // Called for its side effect: the size map may still be empty if nobody has asked for the
        // layout yet, and the loop below would then add no faces.
        superstarstarter::MakeScreen(nullptr);
        for (const auto& [name, size] : superstarstarter::Sizes()) {
            // name[3] is the kind letter: "ss_b80x26" gets the button colour, "ss_p100x300" the
            // panel colour, and the grey kind falls through to the last value.
            const uint32_t top = name[3] == 'b' ? kSuperStarButtonColour : name[3] == 'p' ? kSuperStarPanelColour : 0xFF808080u;
            // The same colour is passed twice, which makes the face flat. Keep supplies the
            // lasting pointer that the entry needs.
            out.push_back({"StateSuperStar\\", Keep(name), uint32_t(size.first), uint32_t(size.second), top, top});
        }
        return out;
    }();
    return pictures;
}

void AddSuperStarStreet(ArchiveWriter& archive)
{
    fixture::StageSceneWriter scene(archive);
    // The package name is asked of the stage and state classes, so the archive holds the scene
    // under the name those classes use for company level 0.
    scene.AddStage(CStageScene::GetPackageName(CStateSuperStar::SceneForLevel(0)));
    // Customer kind 0: a body box up to the neck and a head box at the head bone (100 up), lit by
    // their own emission so that they show their colour whatever the street's light.
    archive.Add("customeravatar\\022670_star.hrc", StarterBodySkeleton());
    SMeshFilePart body = fixture::BoxPart({0, 40, 0}, 20, "starter_customer.dds");
    // In the order of a Direct3D material: diffuse, ambient, specular, emissive, power. Diffuse,
    // ambient and specular are black and emissive is full white, so the texture's colour comes
    // through without any lamp.
    body.materials[0].d3d = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    SMeshFilePart legs = fixture::BoxPart({0, 10, 0}, 10, "starter_customer.dds");
    legs.materials[0].d3d = body.materials[0].d3d;
    SMeshFilePart head = fixture::BoxPart({0, 85, 0}, 12, "starter_customer.dds");
    head.materials[0].d3d = body.materials[0].d3d;
    // The three parts share one material setting and one texture, so the figure shows a single
    // colour that a pixel test can look for.
    archive.Add("customeravatar\\022670_star.msh", fixture::WriteMsh({legs, body, head}));
    // Four equal texels for a 2 x 2 texture, so filtering can't change the colour. The mesh parts
    // name this file without a folder, and it is stored beside the mesh.
    archive.Add("customeravatar\\starter_customer.dds",
                DdsArgb(2, 2, {kSuperStarCustomerColour, kSuperStarCustomerColour, kSuperStarCustomerColour, kSuperStarCustomerColour}));
    archive.Add("CustomerMotion\\04000001_walk.mot", StarterPoseClip());
}

} // namespace testsupport
