#include "support/starter/PlayerInfoLayout.h"

#include <cstdio>
#include <iterator>
#include <map>
#include <set>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/OnePlace.h"
#include "support/starter/SizedLooks.h"
#include "support/starter/PetDialogsStarter.h"

namespace testsupport {

namespace pinfo_layout {

constexpr const char* kSlot = "pinfo_slot";
constexpr const char* kPanel = "pinfo_panel";
constexpr uint32_t kButtonColour = 0xFFB8D0E8u, kSlotColour = 0xFF8098B0u, kPanelColour = kPlayerInfoPanelColour;
constexpr uint32_t kBarColour = 0xFF60C060u, kBarBackColour = 0xFF1C2834u, kEditColour = 0xFF141C24u;
// A cell's frame, and the brighter frame of a chosen (or pressed) cell.
constexpr uint32_t kCellFrameColour = kPlayerInfoCellFrameColour, kCellChosenColour = kPlayerInfoCellChosenColour;
// Every window over the card covers the card whole: the card shows one of them at a time, as
// pages, with its close button where the card has its own.
constexpr int kCloseX = kPlayerInfoW - 30, kCloseY = 6, kCloseW = 24, kCloseH = 22;

std::string PinfoName(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}

std::string PinfoName2(const char* format, int a, int b)
{
    char name[48];
    std::snprintf(name, sizeof(name), format, a, b);
    return name;
}

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// A button's look, one picture per size it is shown at (a control draws its picture at the
// picture's own size, so a picture of another size would stick out or leave part of the face
// unclickable); PlayerInfoPictureList makes every size the layouts name.
std::string Face(int width, int height)
{
    return "pinfo_button_" + std::to_string(width) + "x" + std::to_string(height);
}

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), Face(width, height).c_str()));
}

void CheckBox(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text)
{
    w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, height), text), Face(width, height).c_str()));
}

// The cells' faces by picture name, with their sizes (PlayerInfoPictureList makes them).
std::map<std::string, std::pair<int, int>>& CellFaces()
{
    static std::map<std::string, std::pair<int, int>> faces;
    return faces;
}

std::string Lower(std::string text)
{
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch - 'A' + 'a');
    return text;
}

// A cell button under the picture the card puts in it (a badge, an achievement, a medal): its
// face is a frame of its own round a clear middle, so that the empty cell shows where it is and
// a filled one shows its picture; a chosen cell's frame is brighter.
void Cell(LayoutWriter& w, const char* kind, const std::string& name, int x, int y, int width, int height)
{
    const std::string face = "pinfo_cell_" + Lower(name), chosen = "pinfo_cell_on_" + std::to_string(width) + "x" + std::to_string(height);
    CellFaces()[face] = {width, height};
    CellFaces()[chosen] = {width, height};
    w.Leaf(kind, With(Btn(Box(name, x, y, width, height), face.c_str()), {{"bgpushed", chosen}}));
}

void Close(LayoutWriter& w, const std::string& name)
{
    Button(w, name, kCloseX, kCloseY, kCloseW, kCloseH, "X");
}

// The values the card writes, light on its dark panel.
void Label(LayoutWriter& w, const std::string& name, int x, int y, int width = 80, int height = 18)
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, height), ""), {{"color", "ffffffff"}}));
}

// A label with a fixed caption (what the value beside it is).
void Caption(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 18), text), {{"color", "ffffffff"}}));
}

void Pic(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const char* picture = kSlot)
{
    w.Leaf("Window", Bg(Box(name, x, y, width, height), picture));
}

// The bars' fill and trough and the edit boxes' fields at each size they are shown at (the fill is
// cut from its picture by the bar's value, so it spans the bar only when it is the bar's width).
CSizedLooks& Looks()
{
    static CSizedLooks looks;
    return looks;
}

void Bar(LayoutWriter& w, const std::string& name, int x, int y, int width = 120)
{
    LayoutAttrs a = Box(name, x, y, width, 12);
    a.insert(a.end(), {{"forename", Looks().Name("pinfo_bar", width, 12)},
                       {"backname", Looks().Name("pinfo_bar_back", width, 12)},
                       {"maxrange", "100"}});
    w.Leaf("ProgressBar", a);
}

// A dark field with light text, so that a box reads as one before anything is typed.
void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width = 120)
{
    w.Leaf("EditBox", With(Bg(Box(name, x, y, width, 20), Looks().Name("pinfo_edit", width, 20).c_str()),
                           {{"limittext", "12"}, {"color", "ffffffff"}}));
}

void Show(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Leaf("AvtShow", Box(name, x, y, width, height));
}

// A window over the card, in the card's place.
void OpenPage(LayoutWriter& w, const std::string& name)
{
    w.Open("Window", Bg(Box(name, kPlayerInfoX, kPlayerInfoY, kPlayerInfoW, kPlayerInfoH), kPanel));
}

// The promoter windows: applications, the promoter's trainees (with enlisting) and the
// trainee's promoter, and the study-point exchange; each a page over the card.
void PromoterWindows(LayoutWriter& w)
{
    OpenPage(w, "SpreaderApplyWindow");
    Caption(w, "SpreaderApplyTitle", 40, 40, 300, "申请成为推广员");
    Button(w, "SpreaderApplyWindow_OK", 200, 460, 80, 28, "申请");
    Button(w, "SpreaderApplyWindow_Cancel", 320, 460, 80, 28, "取消");
    Close(w, "SAColse");
    w.Close();
    OpenPage(w, "AccepterApplyWindow");
    Caption(w, "AccepterApplyTitle", 40, 40, 300, "填写推广员的名字");
    Edit(w, "SpreaderName", 40, 70, 200);
    Button(w, "AccepterApplyWindow_OK", 200, 460, 80, 28, "申请");
    Button(w, "AccepterApplyWindow_Cancel", 320, 460, 80, 28, "取消");
    Close(w, "AAClose");
    w.Close();
    OpenPage(w, "AccepterWindow");
    // The two page buttons over their lit backgrounds, the pages below them.
    Pic(w, "A_MyAccepterBG", 20, 10, 100, 28);
    Pic(w, "A_SpreaderDetailBG", 130, 10, 100, 28);
    Button(w, "A_MyAccepter", 20, 10, 100, 28, "我的学员");
    Button(w, "A_SpreaderDetail", 130, 10, 100, 28, "推广详情");
    Button(w, "A_ShowEnlist", 200, 470, 80, 28, "招募");
    Button(w, "A_quit", 320, 470, 80, 28, "辞职");
    Close(w, "AClose");
    w.Open("Window", Box("MyAccepterWindow", 20, 50, 560, 400));
    w.Open("ReportList", With(Box("AccepterList", 0, 0, 560, 340), {{"height", "20"}})).Open("Columns", {{"count", "2"}});
    w.Leaf("Column", {{"width", "280"}, {"color", "ffffffff"}});
    w.Leaf("Column", {{"width", "280"}, {"color", "ffffffff"}});
    w.Close().Close();
    Label(w, "AccepterCount", 0, 360, 120);
    Label(w, "MCount", 200, 360, 120);
    w.Close();
    Pic(w, "SpreaderDetailWindow", 20, 50, 560, 400, kSlot);
    w.Open("Window", Bg(Box("EnlistWindow", 20, 50, 560, 400), "pinfo_subpanel"));
    Caption(w, "EnlistTitle", 40, 40, 300, "填写学员的名字");
    Edit(w, "E_AccepterName", 40, 70, 200);
    Button(w, "E_Enlist", 180, 360, 80, 28, "招募");
    Button(w, "E_Cancel", 300, 360, 80, 28, "取消");
    w.Close();
    w.Close();
    OpenPage(w, "SpreaderWindow");
    Pic(w, "S_MySpreaderBG", 20, 10, 100, 28);
    Pic(w, "S_AccepterDetailBG", 130, 10, 100, 28);
    Button(w, "S_MySpreader", 20, 10, 100, 28, "我的推广员");
    Button(w, "S_AccepterDetail", 130, 10, 100, 28, "学员详情");
    Button(w, "S_Quit", 260, 470, 80, 28, "辞职");
    Close(w, "SClose");
    w.Open("Window", Box("MySpreaderWindow", 20, 50, 560, 400));
    Label(w, "S_SpreaderName", 20, 10, 200);
    Label(w, "S_TotalPoint", 20, 40, 200);
    Label(w, "S_YesterdayPoint", 20, 70, 200);
    Label(w, "S_YesterdayHours", 20, 100, 200);
    Bar(w, "MS_OnlineTime", 20, 140, 300);
    w.Close();
    w.Open("Window", Box("AccepterDetailWindow", 20, 50, 560, 400));
    Label(w, "S_AccepterPoint", 20, 10, 200);
    w.Close();
    w.Close();
    // The exchange: kind and amount with their arrows, the kind's picture, points owned and cost.
    OpenPage(w, "PointChangeWindow");
    Caption(w, "PC_Title", 20, 10, 200, "积分兑换");
    Button(w, "PC_TypePrevious", 20, 60, 40, 28, "<");
    Label(w, "PC_Label", 70, 64, 160);
    Button(w, "PC_TypeNext", 240, 60, 40, 28, ">");
    for (int i = 0; i <= 3; ++i)
        Pic(w, PinfoName("PC_Label_%d", i), 320, 50, 40, 40, PinfoName("pc_label_%d.an", i).c_str());
    Button(w, "PC_CountPrevious", 20, 110, 40, 28, "<");
    Label(w, "PC_PointLabel", 70, 114, 160);
    Button(w, "PC_CountNext", 240, 110, 40, 28, ">");
    Label(w, "PC_CntPoint", 20, 160, 200);
    Label(w, "PC_NeedPoint", 240, 160, 200);
    Button(w, "PC_Change", 260, 470, 80, 28, "兑换");
    Close(w, "PCClose");
    w.Close();
}

// The honour window: the chosen badge's texts, progress and buttons, the equip panel (the card
// places it and its slots by the wearer's slot count) and the grid of 3 x 7 under its scroll bar.
void HonourWindow(LayoutWriter& w)
{
    OpenPage(w, "playerHonour");
    Close(w, "Btn_HonourClose");
    Label(w, "HonourName", 10, 10, 200);
    Label(w, "HonourDesc", 10, 30, 300);
    Bar(w, "Pro_HonourPlan", 10, 56);
    Button(w, "Btn_HonourEquip", 380, 420, 80, 28, "装备");
    Button(w, "Btn_HonourUnlade", 480, 420, 80, 28, "卸下");
    w.Open("Window", Bg(Box("Win_Equip7", 45, 95, 304, 100), "empty.an"));
    for (int i = 0; i <= 6; ++i) {
        Pic(w, PinfoName("Avt_Equip7Item_%d", i), i * 46 + 6, 5, kPlayerInfoBadgeSide, kPlayerInfoBadgeSide, "empty.an");
        Cell(w, "CheckBox", PinfoName("Btn_Equip7Item_%d", i), i * 46, -1, 40, 40);
    }
    w.Close();
    Label(w, "Lab_Equip7Panel", 45, 200, 300);
    w.Leaf("ScrollBarV", Box("Scr_HonourList", 350, 230, 16, 150));
    for (int row = 0; row <= 2; ++row)
        for (int column = 0; column <= 6; ++column) {
            const int x = kPlayerInfoHonourGridX + column * 48, y = kPlayerInfoHonourGridY + row * 48;
            Pic(w, PinfoName2("Avt_HonourItem_%d_%d", row, column), x + 4, y + 4, kPlayerInfoBadgeSide, kPlayerInfoBadgeSide,
                "empty.an");
            Cell(w, "CheckBox", PinfoName2("Btn_HonourItem_%d_%d", row, column), x, y, 44, 44);
        }
    w.Close();
}

// The servant game: the two tabs (capture, rescue) with their windows, the help and letter
// windows in the same place, the attendants' rows, the friends' rows, the three items.
void RightsGameWindow(LayoutWriter& w)
{
    OpenPage(w, "winRightGames");
    Close(w, "CloseBT");
    Button(w, "CaptureBT", 20, 10, 80, 28, "抓捕");
    Button(w, "RescueBT", 110, 10, 80, 28, "营救");
    Button(w, "Help", 200, 10, 60, 28, "帮助");
    Button(w, "xinzi", 270, 10, 60, 28, "消息");
    Button(w, "change", 340, 10, 60, 28, "兑换");
    for (const char* pic : {"CaptureBG", "Crown", "RescueBG"})
        Pic(w, pic, 0, 0, 10, 10);
    // The tabs' windows and the help and letter windows take one place.
    Pic(w, "WinCapture", 20, 50, 340, 300, kSlot);
    Pic(w, "WinRescue", 20, 50, 340, 300, kSlot);
    Pic(w, "WinHelp", 20, 50, 340, 300, kSlot);
    w.Open("Window", Bg(Box("WinXinzi", 20, 50, 340, 300), kSlot));
    Label(w, "xinzi_back", 10, 10, 320);
    Button(w, "xinzi_close", 10, 260, 80, 28, "关闭");
    w.Close();
    Button(w, "helpclose", 280, 360, 80, 28, "关闭帮助");
    // The counts and their purchases.
    const struct {
        const char* label;
        const char* add;
    } counts[] = {{"ConfuseNum", "Confuseadd"}, {"RescueNum", "Rescueadd"}, {"MyAttendantsNum", "Attendantadd"}};
    for (int i = 0; i < 3; ++i) {
        Label(w, counts[i].label, 380, 60 + i * 34, 120);
        Button(w, counts[i].add, 510, 56 + i * 34, 60, 28, "增加");
    }
    Button(w, "Curse", 510, 158, 60, 28, "诅咒");
    int y = 200;
    for (const char* label : {"score", "MyNobility", "InteractiveNum", "FledCountdown", "JGZleft"}) {
        Label(w, label, 380, y, 190);
        y += 20;
    }
    // Own attendants: name, torment and release.
    for (int i = 0; i <= 2; ++i) {
        Label(w, PinfoName("MyAttendants%d", i), 20, 360 + i * 32, 100);
        Button(w, PinfoName("Torment%d", i), 130, 356 + i * 32, 60, 28, "折磨");
        Button(w, PinfoName("Release%d", i), 200, 356 + i * 32, 60, 28, "释放");
    }
    // Friends held by masters: name, rank and the rescue, in rows of 20 inside the rescue window.
    for (int i = 0; i <= 8; ++i) {
        Label(w, PinfoName("friend%d", i), 30, 60 + i * 30, 100);
        Label(w, PinfoName("Nobility%d", i), 140, 60 + i * 30, 100);
        Button(w, PinfoName("UseProps%d", i), 260, 58 + i * 30, 60, 26, "营救");
    }
    Button(w, "LCBT", 380, 320, 40, 28, "<");
    Label(w, "LB", 430, 324, 60);
    Button(w, "RCBT", 500, 320, 40, 28, ">");
    Label(w, "LCLB", 380, 300, 60);
    Label(w, "RCLB", 500, 300, 60);
    for (int i = 1; i <= 3; ++i) {
        Label(w, PinfoName("buynum%d", i), 380, 420 + (i - 1) * 32, 100);
        Button(w, PinfoName("buybutton%d", i), 490, 416 + (i - 1) * 32, 80, 28, "购买");
    }
    // No "AllUserList" (the page may leave it out): the name is the channel lobby's player list,
    // which looks its list up by name while the card is open.
    for (const char* list : {"MyInteractive", "FriendInteractive"})
        w.Open("TextList", Box(list, 380, 240, 190, 56))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", "190"}})
            .Close()
            .Close();
    w.Close();
}

// The sign's trial and the constellation's stars (the twelve sign tabs lie on the statistics
// page; a click opens the sign's stars over the card).
void ZodiacWindows(LayoutWriter& w)
{
    OpenPage(w, "ZoTask");
    Label(w, "taskinfo", 20, 40, 560);
    Label(w, "taskcurstate", 20, 70, 560);
    Label(w, "taskTotalState", 20, 100, 560);
    Button(w, "ZoTaskAccept", 180, 470, 80, 28, "接受");
    Button(w, "ZoTaskOK", 300, 470, 80, 28, "完成");
    Close(w, "ZoTaskClose");
    w.Close();
    OpenPage(w, "ZoStar");
    Close(w, "ZoZodiacClose");
    // The guardian pair, the trial, the help and the two angel pairs along the bottom (the
    // page shows one button of each pair, in the pair's place).
    const struct {
        const char* name;
        int x;
        const char* text;
    } bottom[] = {{"StarCall", 40, "召唤"},      {"StarHide", 40, "隐藏"},      {"StarTask", 100, "考验"},
                  {"ZoWenhao", 160, "?"},        {"ZoCallAngelD", 220, "大天使"}, {"ZoHideAngelD", 220, "隐藏"},
                  {"ZoCallAngelX", 280, "小天使"}, {"ZoHideAngelX", 280, "隐藏"}};
    for (const auto& b : bottom)
        InOwnPlace(w, b.name, b.x, 470, 56, 28, [&b](LayoutWriter& in) { Button(in, b.name, 0, 0, 56, 28, b.text); });
    Label(w, "starelfNum", 480, 420, 100);
    Label(w, "elfNum", 480, 440, 100);
    for (int sign = 0; sign < 12; ++sign) {
        Pic(w, PinfoName("Detail%d", sign), 10, 300, 100, 100);
        w.Open("Window", Box(PinfoName("ZoTabWindow%d", sign), 10, 40, 540, 250));
        static const int kStars[12] = {8, 10, 10, 8, 10, 10, 8, 9, 10, 9, 10, 9};
        // A lit star's glow, four pixels wider on each side, covers the star.
        for (int star = 0; star < kStars[sign]; ++star) {
            Pic(w, PinfoName2("StarBG%d%d", sign, star), 6 + star * 50, 96, 28, 28, "pinfo_starglow");
            // Each star carries its number: the stars light in that order.
            w.Leaf("Button", With(Btn(Text(Box(PinfoName2("Star%d%d", sign, star), 10 + star * 50, 100, 20, 20), std::to_string(star + 1)),
                                      "pinfo_star"),
                                  {{"color", "ff000000"}}));
            Pic(w, PinfoName2("Stararrow%d%d", sign, star), 10 + star * 50, 130, 10, 10);
        }
        w.Close();
    }
    w.Close();
}

// The bag, promoter, angel, honour, zodiac and rights-game windows open over the card (drawn
// last, so they come first).
void ChildWindows(LayoutWriter& w)
{
    OpenPage(w, "PlayerShoppingBag");
    Caption(w, "BagTitle", 20, 10, 200, "购买同款");
    w.Leaf("ScrollBarV", Box("ItemScroll", 560, 50, 16, 330));
    Close(w, "bagClose");
    // Three rows of goods: the model, name and price, the pick, the price and its choices.
    for (int i = 0; i <= 2; ++i) {
        w.Open("Window", Box(PinfoName("WinItem%d", i), 20, 50 + i * 110, 530, 100));
        Show(w, PinfoName("ItemShow%d", i), 0, 0, 90, 96);
        Label(w, PinfoName("ItemName%d", i), 100, 6, 200);
        Label(w, PinfoName("CurPrice%d", i), 100, 30, 200);
        CheckBox(w, PinfoName("select%d", i), 100, 60, 60, 28, "选择");
        Button(w, PinfoName("price%d", i), 170, 60, 60, 28, "价格");
        w.Leaf("ComboButton", Btn(Text(With(Box(PinfoName("price_list%d", i), 320, 60, 120, 28), {{"combonum", "4"}}), "期限"),
                                  Face(120, 28).c_str()));
        w.Close();
    }
    Label(w, "bulletin", 20, 390, 540);
    // The payment: the currency choice and its button, then the sums, full, discounted and left,
    // G then M.
    w.Leaf("ComboButton", Btn(Text(With(Box("payment_list", 20, 420, 120, 28), {{"combonum", "2"}}), "支付方式"),
                              Face(120, 28).c_str()));
    Button(w, "payment", 150, 420, 60, 28, "支付");
    Label(w, "curpayment", 20, 456, 120);
    const char* sums[] = {"G_Total", "lblDiscountG", "G_count", "M_Total", "lblDiscountM", "M_count"};
    for (int i = 0; i < 6; ++i)
        Label(w, sums[i], 230 + (i % 3) * 110, 420 + (i / 3) * 20, 100);
    Button(w, "ok", 380, 476, 80, 28, "购买");
    Button(w, "cancel", 480, 476, 80, 28, "取消");
    w.Close();
    PromoterWindows(w);
    // Angel card and its help.
    OpenPage(w, "PlayerAngelWin");
    Label(w, "AngelLove1", 20, 40, 300);
    Label(w, "AngelLove2", 20, 64, 300);
    Button(w, "PlayerAngelHelp", 360, 470, 80, 28, "说明");
    Button(w, "PlayerAngelClose", 470, 470, 80, 28, "关闭");
    w.Close();
    OpenPage(w, "PlayerAngelInfo");
    Caption(w, "PlayerAngelInfoTitle", 20, 40, 300, "天使说明");
    Button(w, "PlayerAngelInfoClose", 470, 470, 80, 28, "关闭");
    w.Close();
    HonourWindow(w);
    ZodiacWindows(w);
    RightsGameWindow(w);
}

// The profile page: results, bars, the charm, luck and fame rows, the backgrounds and the
// edit boxes of one's own profile.
void ProfilePage(LayoutWriter& w)
{
    Label(w, "exp", 20, 10);
    Label(w, "explabel", 20, 10, 60);
    Bar(w, "pro_exp", 90, 12);
    Bar(w, "pro_weight", 90, 32);
    Label(w, "costenergy_key", 250, 10);
    Label(w, "costenergy_twt", 250, 30);
    Label(w, "luckylabel", 10, 60, 60);
    for (int i = 1; i <= 24; ++i)
        Pic(w, PinfoName("lucky%d", i), 80 + (i - 1) * 14, 62, 12, 12);
    Label(w, "charmlabel", 10, 80, 60);
    // Charm stars: 24 places, each tier of 24 on the same spot.
    for (int i = 1; i <= 96; ++i)
        Pic(w, PinfoName("Charm%d", i), kPlayerInfoCharmX - kPlayerInfoX - 10 + ((i - 1) % 24) * 14, kPlayerInfoCharmY - kPlayerInfoY - 130,
            kPlayerInfoCharmSide, kPlayerInfoCharmSide, "pinfo_charm");
    Label(w, "zhimingdulabel", 10, 180, 60);
    Label(w, "zmdlabel", 10, 200, 60);
    for (int i = 1; i <= 10; ++i)
        Pic(w, PinfoName("zhimingdu%d", i), 80 + (i - 1) * 18, 182, 16, 16);
    Pic(w, "mvp", 300, 180, 32, 32);
    // The profile's texts, each in a place of its own: three rows under the charm, two at the foot.
    const char* texts[] = {"familyname", "offer",      "intimate",  "nextawardtime", "onlinetime",   "minidancertime",
                           "address",    "zaixiantime", "luckvalue", "performance",   "performancevz"};
    for (int i = 0; i < int(std::size(texts)); ++i)
        Label(w, texts[i], 10 + (i % 3) * 130, i < 9 ? 100 + (i / 3) * 18 : 292, 126);
    // One's own profile, each box after what it holds.
    const struct {
        const char* caption;
        const char* box;
    } fields[] = {{"年龄", "age_edit"}, {"城市", "city_edit"}, {"IM号", "IM_edit"}, {"星座", "constellation_edit"}};
    for (int i = 0; i < 4; ++i) {
        const int x = 10 + (i % 2) * 190, y = 240 + (i / 2) * 24;
        Caption(w, std::string("Caption_") + fields[i].box, x, y + 1, 40, fields[i].caption);
        Edit(w, fields[i].box, x + 44, y, 130);
    }
}

void StatisticsPage(LayoutWriter& w)
{
    Label(w, "rank", 10, 10);
    const char* rates[] = {"winrate", "hitrate", "perfectrate", "goodrate", "badrate", "missrate"};
    for (int i = 0; i < 6; ++i) {
        Label(w, rates[i], 10, 30 + i * 20);
        Bar(w, std::string("pro_") + rates[i], 100, 32 + i * 20);
    }
    Bar(w, "pro_duanwei", 100, 160);
    int row = 0;
    for (const char* label : {"familyoffer", "privity", "duanweidian", "duanwei", "bestscore", "weeklyscore", "weeklywin", "duanweitip"})
        Label(w, label, 250, 30 + 18 * row++, 140);
    for (int i = 1; i <= 24; ++i)
        Pic(w, PinfoName("duanwei%d", i), 10 + (i - 1) * 14, 190, 12, 12);
    // The twelve signs of the constellation page (passed or not; one of each pair is shown in
    // the same place): a click opens the sign's stars over the card.
    static const char* const kSigns[12] = {"白羊", "金牛", "双子", "巨蟹", "狮子", "处女",
                                           "天秤", "天蝎", "射手", "摩羯", "水瓶", "双鱼"};
    for (int sign = 0; sign < 12; ++sign) {
        CheckBox(w, PinfoName("ZoTabCheck%d", sign), 10 + (sign % 6) * 60, 230 + (sign / 6) * 24, 56, 20, kSigns[sign]);
        CheckBox(w, PinfoName("ZoTabGrayCheck%d", sign), 10 + (sign % 6) * 60, 230 + (sign / 6) * 24, 56, 20, kSigns[sign]);
    }
}

void AchievementPage(LayoutWriter& w)
{
    // The two lists' marks carry no look of their own here.
    Pic(w, "EffortStat", 0, 0, 10, 10, "empty.an");
    Pic(w, "SkillStat", 0, 0, 10, 10, "empty.an");
    CheckBox(w, "SkillBtn", 10, 6, 60, 24, "技能");
    CheckBox(w, "EffortBtn", 76, 6, 60, 24, "成就");
    Button(w, "EffortOk", 240, 6, 60, 24, "装备");
    Button(w, "EffortUninstall", 306, 6, 60, 24, "卸下");
    w.Leaf("ScrollBarV", Box("Effort_scroll", 360, 40, 16, 200));
    // The pictures the card puts in the slots and cells are clear until it does.
    for (int i = 0; i <= 5; ++i) {
        Pic(w, PinfoName("PosEqipEffort%d", i), 10 + i * 40, 250, 32, 32, "empty.an");
        Pic(w, PinfoName("AvtEqipEffort%d", i), 10 + i * 40, 250, 32, 32, "empty.an");
        // The slot and cell buttons lie under their pictures.
        Cell(w, "CheckBox", PinfoName("BtnEqipEffort%d", i), 10 + i * 40, 250, 32, 32);
    }
    for (int i = 0; i <= 11; ++i) {
        Pic(w, PinfoName("AvtEffort%d", i), 10 + (i % 6) * 50, 40 + (i / 6) * 50, 40, 40, "empty.an");
        Pic(w, PinfoName("AvtEffortTip%d", i), 10 + (i % 6) * 50, 40 + (i / 6) * 50, 40, 40, "empty.an");
        Cell(w, "CheckBox", PinfoName("BtnEffort%d", i), 10 + (i % 6) * 50, 40 + (i / 6) * 50, 40, 40);
    }
}

void MedalPage(LayoutWriter& w)
{
    for (int i = 1; i <= 16; ++i) {
        Show(w, PinfoName("AvtXunzhang%d", i), 10 + ((i - 1) % 8) * 44, 10 + (i - 1) / 8 * 44, 40, 40);
        Cell(w, "Button", PinfoName("BtnXunzhang%d", i), 10 + ((i - 1) % 8) * 44, 10 + (i - 1) / 8 * 44, 40, 40);
    }
    w.Leaf("ScrollBarV", Box("emblem_scroll", 360, 110, 16, 120));
    for (int i = 1; i <= 10; ++i) {
        Pic(w, PinfoName("Avtfamilly%d", i), 10 + (i - 1) * 34, 110, 30, 30);
        Label(w, PinfoName("emblemnum%d", i), 10 + (i - 1) * 34, 142, 30);
    }
    CheckBox(w, "familly", 10, 170, 60, 24, "家族");
    CheckBox(w, "xunzhang0", 76, 170, 60, 24, "勋章");
    CheckBox(w, "xunzhang1", 142, 170, 60, 24, "纪念");
    for (const char* label : {"emblem", "nownum", "allnum"})
        Label(w, label, 220, 174, 50);
}

void PuzzleAndAngelPage(LayoutWriter& w)
{
    w.Open("Tab", Box("PinTuTab", 0, 0, 380, 200));
    for (int p = 0; p <= 7; ++p) {
        CheckBox(w, PinfoName("PinTuTabCheck%d", p), 4 + p * 46, 0, 42, 22, std::to_string(p + 1));
        w.Open("Window", Box(PinfoName("PinTuTabWindow%d", p), 0, 26, 380, 170));
        Pic(w, PinfoName("PinTuComplete%d", p), 300, 0, 20, 20);
        Pic(w, PinfoName("PinTuNotComplete%d", p), 300, 0, 20, 20);
        Button(w, PinfoName("PinTu%d", p), 290, 26, 80, 24, "合成");
        Pic(w, PinfoName("PinTuNone%d", p), 300, 60, 20, 20);
        Edit(w, PinfoName("Complete%d", p), 260, 90, 110);
        Edit(w, PinfoName("All%d", p), 260, 120, 110);
        for (int piece = 0; piece < (p == 7 ? 12 : 6); ++piece)
            Show(w, PinfoName2("PinTu%d_%d", p, piece), 10 + (piece % 6) * 40, 10 + piece / 6 * 40, 36, 36);
        w.Close();
    }
    w.Close();
    Button(w, "BtnDuiHuanGray", 300, 206, 70, 24, "兑换");
    Pic(w, "LBAngelName", 10, 240, 120, 30);
    Pic(w, "LBAngelBadge", 140, 240, 30, 30);
    Button(w, "Angel", 180, 240, 60, 24, "升级");
    Bar(w, "pro_angel", 10, 280, 200);
    Button(w, "PlayerAngelButton", 250, 240, 60, 24, "天使");
}

} // namespace pinfo_layout

uint32_t PlayerInfoEmblemColour(int level)
{
    return 0xFF000000u | uint32_t(0x30 + (level - 191) * 0x30) << 16 | 0xC0u << 8 | 0x40u;
}

uint32_t PlayerInfoExchangeColour(int kind)
{
    static const uint32_t colours[4] = {0xFFE0A020u, 0xFFE040A0u, 0xFF40A0E0u, 0xFF40E060u};
    return colours[kind & 3];
}

std::string PlayerInfoLayout()
{
    using namespace pinfo_layout;
    LayoutWriter w("Screen", {{"name", "PlayerInformationScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    // The monster capture panel lies over the card.
    WriteMonsterCapturePanel(w);
    ChildWindows(w);
    w.Open("Window", Box("WinPlayerInfo", kPlayerInfoX, kPlayerInfoY, kPlayerInfoW, kPlayerInfoH));
    // The top bar: the dialogs the card hands on, and the close button in the corner.
    Button(w, "BtnCertificateDlg", 300, 6, 60, 22, "登记证");
    Button(w, "BtnBangleDlg", 364, 6, 60, 22, "情缘");
    Button(w, "BtnVipSystem", 428, 6, 60, 22, "VIP");
    Button(w, "BtnHonourShow", 492, 6, 70, 22, "徽章");
    Button(w, "close", kCloseX, kCloseY, kCloseW, kCloseH, "X");
    // Header: names, levels, titles and emblems, the player on the left, the partner on the right.
    Label(w, "name", 20, 30, 116);
    Label(w, "level", 20, 46, 120);
    Label(w, "chenghao", 20, 62, 200);
    Label(w, "couplename", 300, 30, 116);
    Label(w, "couplelevel", 300, 46, 100);
    Label(w, "couplechenghao", 300, 62, 120);
    Label(w, "jiehundata", 440, 30, 140);
    Pic(w, "levelEmblem", kPlayerInfoEmblemX - kPlayerInfoX, kPlayerInfoEmblemY - kPlayerInfoY, kPlayerInfoEmblemSide,
        kPlayerInfoEmblemSide, "empty.an");
    Pic(w, "couplelevelEmblem", 404, 42, kPlayerInfoEmblemSide, kPlayerInfoEmblemSide, "empty.an");
    Label(w, "SendNum", 440, 46, 56);
    Pic(w, "couplePicSendNum", 500, 46, 16, 16);
    Label(w, "coupleSendNum", 520, 46, 60);
    Pic(w, "tequan", 440, 62, 16, 16);
    Pic(w, "playerxunzhang", 470, 62, 16, 16);
    Pic(w, "playerfamilly", 500, 62, 16, 16);
    Pic(w, "PlayerTWT", 140, 30, 16, 16);
    Pic(w, "CoupleTWT", 420, 30, 16, 16);
    // Whose profile the pages show, and one's own privacy switches.
    CheckBox(w, "checkme", 20, 80, 60, 20, "我");
    CheckBox(w, "checkcouple", 90, 80, 60, 20, "伴侣");
    CheckBox(w, "OpenBill", 300, 80, 40, 20, "账单");
    CheckBox(w, "OpenInvite", 344, 80, 40, 20, "邀请");
    CheckBox(w, "OpenInfo", 388, 80, 40, 20, "资料");
    // Views: the dancer, the companion under it and the companion's switch (a pair in one
    // place: the card shows one of them).
    // The card frames its dancer at 2.7 times, 4 below the middle, in a view 128 wide and as
    // high as the box's shape makes it: a box three times as high as wide and then some holds
    // the starter dancer from shoes to hair (-104 .. 193 in the view); the 160 x 220 box it had
    // showed him from the calves to the chest, headless.
    Show(w, "AvatarShow", kPlayerInfoAvatarX, kPlayerInfoAvatarY, kPlayerInfoAvatarW, kPlayerInfoAvatarH);
    Show(w, "PetShow", 420, 330, 160, 100);
    Show(w, "CouplePetShow", 420, 330, 160, 100);
    // The companions' tips come on their views; the places that carry them are clear.
    Pic(w, "PetTipShow", 420, 330, 20, 20, "empty.an");
    Pic(w, "CouplePetTipShow", 560, 330, 20, 20, "empty.an");
    for (const auto& pet : {std::pair{"Showpet", "显示伙伴"}, std::pair{"NoShowpet", "隐藏伙伴"}})
        InOwnPlace(w, pet.first, 420, 436, 76, 24, [&pet](LayoutWriter& in) { Button(in, pet.first, 0, 0, 76, 24, pet.second); });
    // Actions along the foot of the card, two rows.
    const struct {
        const char* name;
        const char* text;
    } actions[] = {{"Dialog", "悄悄话"},     {"AddFriend", "加好友"},   {"DelFriend", "删好友"},
                   {"SendMail", "写信"},     {"AddEnemy", "拉黑"},      {"DelEnemy", "解除拉黑"},
                   {"Radar", "雷达"},        {"BuyOtherEquipedButton", "购买同款"}, {"Confirm", "确定"},
                   {"CohabitInfo", "爱巢"},  {"hechengshu", "合成书"},  {"btn_ec", "驯服"},
                   {"Spreader", "推广员"},   {"Accepter", "学员"},      {"SpreaderApply", "申请推广"},
                   {"AccepterApply", "申请学员"}, {"PointChange", "积分兑换"}};
    for (int i = 0; i < int(std::size(actions)); ++i) {
        const int x = 10 + (i % 9) * 64, y = 466 + (i / 9) * 26;
        if (std::string(actions[i].name) == "Dialog")
            CheckBox(w, actions[i].name, x, y, 60, 24, actions[i].text);
        else
            Button(w, actions[i].name, x, y, 60, 24, actions[i].text);
    }
    // The five pages.
    w.Open("Tab", Box("playerTab", 10, 104, 400, 360));
    const char* tabs[] = {"资料", "统计", "成就", "勋章", "拼图"};
    for (int i = 0; i < 5; ++i)
        CheckBox(w, PinfoName("playerTabCheck%d", i), i * 64, 0, 60, 22, tabs[i]);
    for (int i = 0; i < 5; ++i) {
        w.Open("Window", Box(PinfoName("playerTabWindow%d", i), 0, 26, 400, 330));
        switch (i) {
        case 0: ProfilePage(w); break;
        case 1: StatisticsPage(w); break;
        case 2: AchievementPage(w); break;
        case 3: MedalPage(w); break;
        default: PuzzleAndAngelPage(w); break;
        }
        w.Close();
    }
    w.Close();
    // The card and couple backgrounds lie under the pages; the dialog's background under all.
    for (const char* back : {"CharBack", "CoupleBack", "CoupleBack1", "CoupleBack2", "CoupleBack3", "CoupleFore", "CoupleBackBF1",
                             "CoupleBackBF2", "CoupleBackBF3", "CoupleBackBF4", "CoupleBackBFStar1", "CoupleBackBFStar2",
                             "CoupleBackBFStar3", "CoupleBackBFStar4", "CoupleBackBFStar5", "CoupleBackBFStar6", "CoupleForeBF"})
        Pic(w, back, 410, 100, 180, 340);
    Pic(w, "DailogBg", 0, 0, kPlayerInfoW, kPlayerInfoH, kPanel);
    w.Close();
    w.Close();
    return w.Str();
}

std::string PlayerInfoPopMenu()
{
    using namespace pinfo_layout;
    LayoutWriter w("Screen", {{"name", "PlayerInformationPopMenu"}});
    w.Open("Window", Bg(Box("Pop_Menu", 300, 300, 100, 80), kPanel));
    Button(w, "PopBtn_AccepterInfo", 2, 2, 96, 22, "学员资料");
    Button(w, "PopBtn_FireAccepter", 2, 28, 96, 22, "开除学员");
    Button(w, "PopBtn_SpInfo", 2, 54, 96, 22, "推广详情");
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& PlayerInfoPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        using namespace pinfo_layout;
        // Names of the folder's pictures are kept in static storage for the table's pointers.
        static std::vector<std::string> names;
        std::vector<SFrontDoorPicture> list = {
            {"PlayerInformationDlg\\", "pinfo_slot", 16, 16, kSlotColour, kSlotColour},
            {"PlayerInformationDlg\\", "pinfo_panel", uint32_t(kPlayerInfoW), uint32_t(kPlayerInfoH), kPanelColour, kPanelColour},
            {"PlayerInformationDlg\\", "pinfo_subpanel", 560, 400, 0xFF304458u, 0xFF304458u},
            {"PlayerInformationDlg\\", "pinfo_charm", uint32_t(kPlayerInfoCharmSide), uint32_t(kPlayerInfoCharmSide),
             kPlayerInfoCharmColour, kPlayerInfoCharmColour},
            {"PlayerInformationDlg\\", "playerinformationdlg0_man.an", uint32_t(kPlayerInfoW), uint32_t(kPlayerInfoH),
             kPlayerInfoBackColour, kPlayerInfoBackColour},
            {"PlayerInformationDlg\\", "empty.an", 4, 4, 0x00000000u, 0x00000000u},
            {"PlayerInformationDlg\\", "playersun.an", 16, 16, 0xFFFFC040u, 0xFFFFC040u},
            {"PlayerInformationDlg\\", "playermoon.an", 16, 16, 0xFFE0E0A0u, 0xFFE0E0A0u},
            {"PlayerInformationDlg\\", "playerstar.an", 16, 16, 0xFFA0C0FFu, 0xFFA0C0FFu},
            {"PlayerInformationDlg\\", "playerinformationdlg42.an", 60, 18, 0xFF806040u, 0xFF806040u},
            {"PlayerInformationDlg\\", "charmlevel3_4bk.an", 60, 18, 0xFF604080u, 0xFF604080u},
            {"PlayerInformationDlg\\", "angelname.an", 120, 30, 0xFFF0A0C0u, 0xFFF0A0C0u},
            {"PlayerInformationDlg\\", "angelname_man.an", 120, 30, 0xFFA0C0F0u, 0xFFA0C0F0u},
            // The servant game's crowns (an attendant's bright one).
            {"RightsGame\\", "crownbright.an", 40, 30, 0xFFFFD040u, 0xFFFFD040u},
            {"RightsGame\\", "crowngray.an", 40, 30, 0xFF808080u, 0xFF808080u},
            // The rights game dialog's panel, page windows and buttons.
            {"RightsGame\\", "rg_panel", 600, 480, 0xFF3A2850u, 0xFF3A2850u},
            {"RightsGame\\", "rg_window", 580, 260, 0xFF4A3868u, 0xFF4A3868u},
            {"RightsGame\\", "rg_button", 80, 24, 0xFFD0A040u, 0xFF906820u},
            // The constellation page's star and a lit star's glow.
            {"PlayerInformationDlg\\", "pinfo_star", 20, 20, kPlayerInfoStarColour, kPlayerInfoStarColour},
            {"PlayerInformationDlg\\", "pinfo_starglow", 28, 28, kPlayerInfoStarGlowColour, kPlayerInfoStarGlowColour},
            // The honour window's equip panels (5, 6 and 7 slots) and two badges.
            {"PlayerInformationDlg\\", "honourdlgequip5panel.an", 304, 100, 0xFF305070u, 0xFF305070u},
            {"PlayerInformationDlg\\", "honourdlgequip6panel.an", 284, 100, 0xFF307050u, 0xFF307050u},
            {"PlayerInformationDlg\\", "honourdlgequip7panel.an", 284, 100, 0xFF703050u, 0xFF703050u},
            {"PlayerInformationDlg\\", "badge_dancer.an", uint32_t(kPlayerInfoBadgeSide), uint32_t(kPlayerInfoBadgeSide),
             kPlayerInfoBadgeColour, kPlayerInfoBadgeColour},
            {"PlayerInformationDlg\\", "badge_friend.an", uint32_t(kPlayerInfoBadgeSide), uint32_t(kPlayerInfoBadgeSide),
             0xFF40E0E0u, 0xFF40E0E0u},
        };
        for (int level = 191; level <= 195; ++level)
            names.push_back("level_pic" + std::to_string(level) + ".an");
        for (int kind = 0; kind <= 3; ++kind)
            names.push_back("pc_label_" + std::to_string(kind) + ".an");
        for (int mvp = 0; mvp <= 40; ++mvp)
            names.push_back("playermvp" + std::to_string(mvp) + ".an");
        for (int effect = 1; effect <= 15; ++effect)
            names.push_back("angel_eft" + std::to_string(effect) + ".an");
        names.push_back("empty_eft.an");
        // A button face for every size the card's layouts show one at.
        std::set<std::pair<int, int>> faces;
        for (const std::string& text : {PlayerInfoLayout(), PlayerInfoPopMenu()})
            for (size_t at = text.find("pinfo_button_"); at != std::string::npos; at = text.find("pinfo_button_", at + 1)) {
                int width = 0, height = 0;
                if (std::sscanf(text.c_str() + at, "pinfo_button_%dx%d", &width, &height) == 2)
                    faces.insert({width, height});
            }
        for (const auto& [width, height] : faces)
            names.push_back(Face(width, height));
        for (const auto& [face, size] : CellFaces())
            names.push_back(face);
        for (const auto& [stem, width, height] : Looks().All())
            names.push_back(CSizedLooks::NameOf(stem, width, height));
        size_t n = 0;
        for (int level = 191; level <= 195; ++level, ++n)
            list.push_back({"PlayerInformationDlg\\", names[n].c_str(), uint32_t(kPlayerInfoEmblemSide), uint32_t(kPlayerInfoEmblemSide),
                            PlayerInfoEmblemColour(level), PlayerInfoEmblemColour(level)});
        for (int kind = 0; kind <= 3; ++kind, ++n)
            list.push_back({"PlayerInformationDlg\\", names[n].c_str(), 40, 40, PlayerInfoExchangeColour(kind), PlayerInfoExchangeColour(kind)});
        for (int mvp = 0; mvp <= 40; ++mvp, ++n)
            list.push_back({"PlayerInformationDlg\\", names[n].c_str(), 32, 32, 0xFF404040u + uint32_t(mvp) * 4, 0xFF404040u});
        for (int effect = 1; effect <= 16; ++effect, ++n)
            list.push_back({"AngelBadge\\", names[n].c_str(), 32, 32, 0xFFFFE080u, 0xFFC0A040u});
        for (const auto& [width, height] : faces) {
            list.push_back({"PlayerInformationDlg\\", names[n].c_str(), uint32_t(width), uint32_t(height), kButtonColour, kButtonColour});
            ++n;
        }
        // The cells' frames round a clear middle (a clear top colour).
        for (const auto& [face, size] : CellFaces()) {
            const uint32_t frame = face.rfind("pinfo_cell_on_", 0) == 0 ? kCellChosenColour : kCellFrameColour;
            list.push_back({"PlayerInformationDlg\\", names[n].c_str(), uint32_t(size.first), uint32_t(size.second), 0, frame});
            ++n;
        }
        for (const auto& [stem, width, height] : Looks().All()) {
            const uint32_t colour = stem == "pinfo_bar" ? kBarColour : stem == "pinfo_edit" ? kEditColour : kBarBackColour;
            list.push_back({"PlayerInformationDlg\\", names[n].c_str(), uint32_t(width), uint32_t(height), colour, colour});
            ++n;
        }
        return list;
    }();
    return pictures;
}

size_t PlayerInfoCommonPictureCount()
{
    size_t n = 0;
    for (const SFrontDoorPicture& picture : PlayerInfoPictureList())
        n += std::string(picture.folder) == "PlayerInformationDlg\\" || std::string(picture.folder) == "RightsGame\\";
    return n;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> PlayerInfoPictures()
{
    // One set of tables per folder, as the client reads loose folders.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<UIPicEntry>>> folders;
    // The monster capture panel's pictures lie in the card's folder too.
    std::vector<SFrontDoorPicture> all = PlayerInfoPictureList();
    for (const SFrontDoorPicture& picture : PetDialogsPictureList())
        if (std::string(picture.folder) == "PlayerInformationDlg\\")
            all.push_back(picture);
    for (const SFrontDoorPicture& picture : all) {
        auto& [textures, entries] = folders[picture.folder];
        const std::string texture = std::string(picture.folder) + picture.name + ".png";
        entries.push_back({std::string(picture.folder) + picture.name,
                           {{uint32_t(textures.size()), 0, 0, int32_t(picture.width), int32_t(picture.height), 1}}});
        textures.push_back(texture);
        out.emplace_back(texture, PngBytes(picture.width, picture.height, FrontDoorPixels(picture)));
    }
    for (const auto& [folder, tables] : folders) {
        out.emplace_back(folder + "pid.dat", UIPidBytes(tables.first));
        out.emplace_back(folder + "ani.dat", UIAniBytes(tables.second));
        out.emplace_back(folder + "ann.dat", UIAnnBytes(tables.second));
    }
    return out;
}

std::string PlayerInfoEffortTable()
{
    // Ten achievements, positions in the order of their ids: three of duration, two of values,
    // one each of pets, family, planting, babies and friends.
    const int32_t ids[10] = {0, 1, 2, 20, 21, 40, 60, 100, 160, 280};
    std::string text;
    for (int p = 0; p < 10; ++p)
        text += std::to_string(p) + " " + std::to_string(ids[p]) + " " + std::to_string(301200 + p) + " 0 1\r\n";
    return text;
}

uint32_t PlayerInfoSignColour(int sign)
{
    return 0xFF000000u | uint32_t(0x30 + sign * 16) << 16 | 0x50u << 8 | uint32_t(0xE0 - sign * 12);
}

void AddPlayerInfoData(ArchiveWriter& archive)
{
    // The twelve signs' pictures in the item pictures of the data package, a frame list of one
    // picture each.
    for (int sign = 0; sign < 12; ++sign) {
        const std::string stem = "Datas\\Item2D\\Detail" + std::to_string(sign);
        const std::string list = "Detail" + std::to_string(sign) + "_0.png\r\n";
        archive.Add(stem + ".an", list);
        const SFrontDoorPicture picture{"Item2D\\", "", 100, 100, PlayerInfoSignColour(sign), PlayerInfoSignColour(sign)};
        const std::vector<uint8_t> png = PngBytes(100, 100, FrontDoorPixels(picture));
        archive.Add(stem + "_0.png", png);
    }
    // The pictures join the common folders' tables (PlayerInfoPictureList).
    archive.Add(std::string("UI\\") + kPlayerInfoLayoutMember, PlayerInfoLayout());
    archive.Add(std::string("UI\\") + kPlayerInfoPopMenuMember, PlayerInfoPopMenu());
    archive.Add("Datas\\Effort.txt", PlayerInfoEffortTable());
    // Four honours: two of the ranges without a description, one with a linked id.
    archive.Add("Datas\\HonourInfo.txt", std::string("100101\t0\t新人\t\n100128\t100200\t达人  多次获胜\n"
                                                      "100157\t0\t花匠  种花\n100165\t0\t情有独钟  密友徽章\n"));
}

void WritePlayerInfoFiles(const std::string& folder)
{
    for (const auto& [member, text] : {std::pair<const char*, std::string>{kPlayerInfoLayoutMember, PlayerInfoLayout()},
                                       {kPlayerInfoPopMenuMember, PlayerInfoPopMenu()}})
        WriteLooseUIMember(folder, member, text.data(), text.size());
    for (const auto& [member, bytes] : PlayerInfoPictures())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
}

} // namespace testsupport
