/*
 * Builds the bangle system's two layouts, the dialog with its six tabbed pages and a simpler
 * window that only shows bangles, along with their pictures and archive entries. Each page has its
 * own function, which opens the page's window, writes the controls and closes it, on the
 * LayoutWriter handed down by BangleSystemLayout(). ShowControls() serves both layouts, so they
 * use the same control names for the same things. The picture list joins fixed pictures with ones
 * named after the bangle kinds and boxes, whose colours are computed from the kind or box and its
 * stage or look.
 */
#include "support/starter/BangleSystemStarter.h"

#include <cstdio>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"

namespace testsupport {

namespace banglestarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr uint32_t kButtonColour = 0xFF8060A0u;

// Puts n in place of the format's one %d: `BuyMoney%d` with 2 gives `BuyMoney2`. Text beyond 47
// bytes would be cut off, and a Chinese character in the format takes more than one byte.
std::string Name(const char* format, int n)
{
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), "bs_button"));
}

// A button that keeps a chosen look (tabs, lists, slots and places).
void Choice(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("CheckBox", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), "bs_button"));
}

// Starts with the clear `empty.an`, so the control holds its place but shows nothing until it is
// given another picture.
void Picture(LayoutWriter& w, const std::string& name, int x, int y, int width = int(kBanglePicW), int height = int(kBanglePicH))
{
    w.Leaf("Window", Bg(Box(name, x, y, width, height), "empty.an"));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}

void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width, int limit)
{
    w.Leaf("EditBox", With(Bg(Box(name, x, y, width, 22), "bs_edit"), {{"limittext", std::to_string(limit)}, {"color", "ffffffff"}}));
}

// Opens a page at the main window's corner and as large as it, so coordinates on a page are the
// main window's too. The window is left open: the page function must end it with its own Close(),
// or the next page would land inside this one.
void OpenPage(LayoutWriter& w, const char* name)
{
    w.Open("Window", Box(name, 0, 0, kBangleW, kBangleH));
}

void BuyPage(LayoutWriter& w)
{
    OpenPage(w, "WinBUY");
    Choice(w, "BuyBangle", 20, 50, 80, "手镯");
    Choice(w, "BuyBox", 110, 50, 80, "展示盒");
    const int xs[3] = {220, 376, 530};
    for (int slot = 0; slot < 3; ++slot) {
        // The 120 wide controls of a column start 40 left of its bangle picture, at 180, 336 and
        // 490, so neighbouring columns do not touch.
        const int x = xs[slot] - 40;
        Picture(w, Name("BuyWinTitle%d", slot), x, 110, 120, 30);
        Picture(w, Name("BuyStateLove%d", slot), x, 150, 120, 30);
        Picture(w, Name("BuyWinType%d", slot), xs[slot], 187);
        Label(w, Name("BuyMoney%d", slot), x, 300, 120);
        Choice(w, Name("BuyStateOn%d", slot), x, 330, 120, "选择");
    }
    Button(w, "BuyBtnOk", 280, 420, 80, "购买");
    w.Close();
}

// The give list: five rows read "<giver> 赠送 <kind> 手镯给 <receiver>" (labels 0, 1, 4, 3, 2),
// with its scroll bar at their right.
void GiveRows(LayoutWriter& w)
{
    // Listed from left to right, while the suffix that completes the control's name follows its
    // own numbering. Each column ends 2 short of the next.
    const struct {
        const char* suffix;
        int x, width;
    } columns[5] = {{"0", 20, 110}, {"1", 132, 36}, {"4", 170, 90}, {"3", 262, 50}, {"2", 314, 110}};
    // Row 2, for example, writes the labels `Broadcast20` to `Broadcast24`, 44 below the first
    // row.
    for (int row = 0; row < 5; ++row)
        for (const auto& c : columns)
            Label(w, Name("Broadcast%d", row) + c.suffix, c.x, kBangleGiveRowY + row * 22, c.width);
    w.Leaf("ScrollBarV", Box("ScrollBar", 430, kBangleGiveRowY, 14, 110));
}

// The show controls both layouts share.
void ShowControls(LayoutWriter& w)
{
    // Needs an open window to write into. `WinShow` fills the dialog and `WinShowMain` has the
    // dialog's own box, so the controls stand at the same screen points in both layouts.
    Button(w, "ShowBtnGift", 20, 50, 80, "收到的");
    Button(w, "ShowBtnPresent", 110, 50, 80, "送出的");
    // Written before the box picture, so the bangle is drawn over it: earlier children lie on top.
    Picture(w, "ShowBnagleType", 120, 120);
    Picture(w, "ShowBoxType", 100, 100, 120, 100);
    Label(w, "ShowTex", 120, 220, 160);
    Label(w, "ShowGiftText", 120, 250, 200);
    Button(w, "ShowBACK", 60, 300, 60, "<");
    Button(w, "ShowNEXT", 260, 300, 60, ">");
    GiveRows(w);
}

// Adds the equip and take-off buttons to the shared controls; the show-only layout does without
// them.
void ShowPage(LayoutWriter& w)
{
    OpenPage(w, "WinShow");
    ShowControls(w);
    Button(w, "commonzBtnBangleU", 60, 340, 80, "装备");
    Button(w, "commonzBtnBangleD", 160, 340, 80, "卸载");
    w.Close();
}

void LetterPage(LayoutWriter& w)
{
    OpenPage(w, "WinLetter");
    Picture(w, "LetterType0", 252, 192);
    Picture(w, "LetterType1", 488, 192);
    Label(w, "LetterTypeTex0", 298, 195, 80);
    Label(w, "LetterTypeTex1", 535, 195, 80);
    // These names count from 1, unlike the buying page's slots: `LetterBtnText01` stands at y =
    // 114 and `LetterBtnText04` at 216.
    for (int i = 1; i <= 4; ++i)
        Button(w, Name("LetterBtnText0%d", i), 20, 80 + i * 34, 100, Name("预设%d", i));
    Edit(w, "LetterEditTex", 20, 280, 100, 8);
    Button(w, "LettersBtnEdit", 20, 310, 100, "自定义");
    Button(w, "LettersBtnOK", 280, 420, 80, "刻字");
    Button(w, "LettersBtnBack", 180, 380, 60, "<");
    Button(w, "LetterBtnNext", 400, 380, 60, ">");
    w.Close();
}

// Holds two windows of its own, help and rewards, which share one box and whose controls count
// from that box's corner. Each has its own Close(), and the last Close() ends the page.
void SmithingPage(LayoutWriter& w)
{
    OpenPage(w, "WinSmithing");
    Picture(w, "SmithingType0", 251, 186);
    Picture(w, "SmithingType1", 488, 186);
    Picture(w, "Smithingresult", kBangleResultX, kBangleResultY, int(kBangleResultW), int(kBangleResultH));
    // Box() gives no bar attributes, so the pictures and the range are appended here. The size of
    // 200 x 12 is that of the two bar pictures in BangleSystemPictures().
    LayoutAttrs bar = Box("experienceSmithing", 220, 340, 200, 12);
    bar.insert(bar.end(), {{"forename", "bs_barfore"}, {"backname", "bs_barback"}, {"maxrange", "100"}});
    w.Leaf("ProgressBar", bar);
    Button(w, "GBtnSmithing", 120, 420, 90, "G币打造");
    Button(w, "MBtnSmithing", 230, 420, 90, "M币打造");
    Button(w, "WBtnSmithing", 340, 420, 90, "立即完成");
    Button(w, "SmithingBtnBack", 180, 380, 60, "<");
    Button(w, "SmithingBtnNext", 400, 380, 60, ">");
    Button(w, "SmithingTypeEnc", 460, 420, 80, "奖励");
    Button(w, "SmithingHelp", 560, 50, 60, "帮助");
    w.Open("Window", Bg(Box("WinHelp", 160, 120, 320, 200), "bs_edit"));
    Label(w, "HelpText", 10, 10, 300, "打造手镯: 每次打造提升进度");
    Button(w, "HelpClose", 230, 170, 80, "关闭");
    w.Close();
    w.Open("Window", Bg(Box("WinEncouragement", 160, 120, 320, 200), "bs_edit"));
    Button(w, "EncouragementDraw0", 30, 80, 100, "领取奖励一");
    Button(w, "EncouragementDraw1", 170, 80, 100, "领取奖励二");
    Button(w, "EncouragementClose", 230, 170, 80, "关闭");
    w.Close();
    w.Close();
}

void PresentPage(LayoutWriter& w)
{
    OpenPage(w, "WinPresent");
    Picture(w, "PresentType0", 252, 192);
    Picture(w, "PresentType1", 488, 192);
    Label(w, "PresentTypeTex0", 298, 195, 80);
    Label(w, "PresentTypeTex1", 535, 195, 80);
    Edit(w, "PresentEditTex", 20, 280, 120, 16);
    Button(w, "PresentBtnFriend", 150, 280, 60, "好友");
    Button(w, "PresentOK", 280, 420, 80, "赠送");
    Button(w, "PresentBtnBack", 180, 380, 60, "<");
    Button(w, "PresentBtnNext", 400, 380, 60, ">");
    w.Open("Window", Bg(Box("WinPresentFriend", 20, 310, 190, 100), "bs_edit"));
    w.Open("ReportList", With(Box("Friend_List", 4, 4, 182, 92), {{"height", "20"}}));
    // The chained Close() ends `Columns`; the three after it end the list, the friend window and
    // the page, in that order. The list keeps a margin of 4 inside its window (4 + 182 + 4 = 190).
    w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "180"}, {"color", "ffffffff"}}).Close();
    w.Close();
    w.Close();
    w.Close();
}

void BoxPage(LayoutWriter& w)
{
    OpenPage(w, "WimBox");
    Picture(w, "BoxType0", 201, 144);
    Picture(w, "BoxType1", 446, 144);
    Choice(w, "BoxStateOn0", 201, 300, 80, "选择");
    Choice(w, "BoxStateOn1", 446, 300, 80, "选择");
    Button(w, "BoxBtnBack", 180, 380, 60, "<");
    Button(w, "BoxBtnNext", 400, 380, 60, ">");
    Button(w, "BoxBtnBoxU", 230, 420, 80, "装备");
    Button(w, "BoxBtnBoxD", 330, 420, 80, "卸载");
    w.Close();
}

} // namespace banglestarter

// Stages 0 to 2 are the three bangle pictures and 3 is the title. Kind 102005 at stage 2 gives
// 0xFF2060C0 + 0x00400000 = 0xFF6060C0. A kind other than the two tested takes the third base.
uint32_t BangleColour(int32_t kind, int stage)
{
    const uint32_t base = kind == 102005 ? 0xFF2060C0u : kind == 102006 ? 0xFF20A0A0u : 0xFFC04080u;
    return base + uint32_t(stage) * 0x00200000u;
}

// Each look adds 0x20 to both green and blue: box 102100 at look 2 gives 0xFF40A060 + 0x4040 =
// 0xFF40E0A0. For looks 0 to 2 neither byte overflows with these bases.
uint32_t BangleBoxColour(int32_t box, int look)
{
    const uint32_t base = box == 102100 ? 0xFF40A060u : box == 102101 ? 0xFFA0A040u : 0xFF6040A0u;
    return base + uint32_t(look) * 0x00002020u;
}

std::string BangleSystemLayout()
{
    using namespace banglestarter;
    LayoutWriter w("Screen", {{"name", "BangleSystem"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("WinCommon", kBangleX, kBangleY, kBangleW, kBangleH), "bs_panel"));
    const char* tabs[6][2] = {{"commondesign", "购买"},   {"commonShow", "展示"},    {"commonlettering", "刻字"},
                              {"commonforging", "打造"}, {"commonpresent", "赠送"}, {"commonBox", "展示盒"}};
    // The tabs are written ahead of the pages, which cover the whole window; as earlier children
    // lie on top, the tabs stay in view.
    for (int i = 0; i < 6; ++i)
        Choice(w, tabs[i][0], 20 + i * 90, 10, 84, tabs[i][1]);
    Button(w, "CommonBtnClose", kBangleW - 34, 10, 24, "X");
    BuyPage(w);
    ShowPage(w);
    LetterPage(w);
    SmithingPage(w);
    PresentPage(w);
    BoxPage(w);
    w.Close();
    w.Close();
    return w.Str();
}

std::string BangleSystemShowLayout()
{
    using namespace banglestarter;
    LayoutWriter w("Screen", {{"name", "BangleSystemShow"}});
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("WinShowMain", kBangleX, kBangleY, kBangleW, kBangleH), "bs_panel"));
    Label(w, "ShowTitle", 20, 12, 200, "TA的手镯");
    Button(w, "ShowBtnClose", kBangleW - 34, 10, 24, "X");
    ShowControls(w);
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& BangleSystemPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        const char* f = "BangleSystem\\";
        std::vector<SFrontDoorPicture> list = {
            {f, "bs_panel", uint32_t(kBangleW), uint32_t(kBangleH), kBanglePanelColour, kBanglePanelColour},
            {f, "bs_button", 80, 24, banglestarter::kButtonColour, banglestarter::kButtonColour},
            {f, "bs_edit", 140, 22, 0xFF281830u, 0xFF281830u},
            {f, "bs_barfore", 200, 12, 0xFF40C0F0u, 0xFF40C0F0u},
            {f, "bs_barback", 200, 12, 0xFF202020u, 0xFF202020u},
            {f, "empty.an", 4, 4, 0x00000000u, 0x00000000u},
            {f, "buystate2.an", 120, 30, 0xFFF0A0C0u, 0xFFF0A0C0u},
            {f, "buytitleinit.an", 120, 30, 0xFF606060u, 0xFF606060u},
            {f, "buyinitmap.an", kBanglePicW, kBanglePicH, 0xFF505050u, 0xFF505050u},
            {f, "smithingok.an", kBangleResultW, kBangleResultH, kBangleForgeOkColour, kBangleForgeOkColour},
            {f, "smithingn.an", kBangleResultW, kBangleResultH, kBangleForgeFailedColour, kBangleForgeFailedColour},
        };
        // Static, because the list is given pointers into these strings and stays for the whole
        // run. Entry i of colours belongs to names[i], so the two must be filled in step.
        static std::vector<std::string> names;
        static std::vector<uint32_t> colours;
        if (names.empty()) {
            // The index into this table is the stage handed to BangleColour(), so reordering the
            // names would also change their colours. The looks table works the same way with
            // BangleBoxColour().
            const char* stages[4] = {"_bangle0.an", "_bangle1.an", "_bangle2.an", "_title.an"};
            for (int32_t kind : kBangleKinds)
                for (int s = 0; s < 4; ++s) {
                    names.push_back(std::to_string(kind) + stages[s]);
                    colours.push_back(BangleColour(kind, s));
                }
            const char* looks[3] = {"_boxs.an", "_box.an", "_boxopen.an"};
            for (int32_t box : kBangleBoxes)
                for (int l = 0; l < 3; ++l) {
                    names.push_back(std::to_string(box) + looks[l]);
                    colours.push_back(BangleBoxColour(box, l));
                }
        }
        // Pointers are taken only now that names has stopped growing, since growth may move the
        // strings. Titles are 120 x 30 like the `BuyWinTitle` controls; the rest have the common
        // bangle picture size.
        for (size_t i = 0; i < names.size(); ++i) {
            const bool title = names[i].find("_title") != std::string::npos;
            list.push_back({f, names[i].c_str(), title ? 120u : kBanglePicW, title ? 30u : kBanglePicH, colours[i], colours[i]});
        }
        return list;
    }();
    return pictures;
}

// Only the two layout texts go in here, each below `UI\` under its member name.
void AddBangleSystemData(ArchiveWriter& archive)
{
    // The pictures join the common folder's tables (BangleSystemPictures).
    archive.Add(std::string("UI\\") + kBangleLayoutMember, BangleSystemLayout());
    archive.Add(std::string("UI\\") + kBangleShowLayoutMember, BangleSystemShowLayout());
}

} // namespace testsupport
