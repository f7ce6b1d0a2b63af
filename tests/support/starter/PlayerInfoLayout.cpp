#include "support/starter/PlayerInfoLayout.h"

#include <cstdio>
#include <map>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/PetDialogsStarter.h"

namespace testsupport {

namespace pinfo_layout {

constexpr const char* kButton = "pinfo_button";
constexpr const char* kSlot = "pinfo_slot";
constexpr const char* kPanel = "pinfo_panel";
// The windows over the card (300 x 200).
constexpr const char* kWindow = "pinfo_window";
constexpr uint32_t kButtonColour = 0xFFB8D0E8u, kSlotColour = 0xFF8098B0u, kPanelColour = kPlayerInfoPanelColour;
constexpr uint32_t kBarColour = 0xFF60C060u;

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

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width = 60, int height = 22, const std::string& text = "")
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), kButton));
}

void CheckBox(LayoutWriter& w, const std::string& name, int x, int y, int width = 60, int height = 22, const std::string& text = "")
{
    w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, height), text), kButton));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width = 80, int height = 18)
{
    w.Leaf("Label", Text(Box(name, x, y, width, height), ""));
}

void Pic(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const char* picture = kSlot)
{
    w.Leaf("Window", Bg(Box(name, x, y, width, height), picture));
}

void Bar(LayoutWriter& w, const std::string& name, int x, int y, int width = 120)
{
    LayoutAttrs a = Box(name, x, y, width, 12);
    a.insert(a.end(), {{"forename", "pinfo_bar"}, {"backname", kSlot}, {"maxrange", "100"}});
    w.Leaf("ProgressBar", a);
}

void Edit(LayoutWriter& w, const std::string& name, int x, int y)
{
    w.Leaf("EditBox", With(Box(name, x, y, 120, 20), {{"limittext", "12"}}));
}

void Show(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Leaf("AvtShow", Box(name, x, y, width, height));
}

// The promoter windows: applications, the promoter's trainees (with enlisting) and the
// trainee's promoter, and the study-point exchange; each a panel over the card.
void PromoterWindows(LayoutWriter& w)
{
    w.Open("Window", Bg(Box("SpreaderApplyWindow", 200, 150, 300, 200), kWindow));
    Button(w, "SpreaderApplyWindow_OK", 60, 170, 60, 20, "申请");
    Button(w, "SpreaderApplyWindow_Cancel", 130, 170, 60, 20, "取消");
    Button(w, "SAColse", 236, 4, 60, 22, "X");
    w.Close();
    w.Open("Window", Bg(Box("AccepterApplyWindow", 200, 150, 300, 200), kWindow));
    Edit(w, "SpreaderName", 20, 60);
    Button(w, "AccepterApplyWindow_OK", 60, 170, 60, 20, "申请");
    Button(w, "AccepterApplyWindow_Cancel", 130, 170, 60, 20, "取消");
    Button(w, "AAClose", 236, 4, 60, 22, "X");
    w.Close();
    w.Open("Window", Bg(Box("AccepterWindow", 200, 150, 300, 200), kWindow));
    Pic(w, "A_MyAccepterBG", 10, 4, 80, 20);
    Pic(w, "A_SpreaderDetailBG", 90, 4, 80, 20);
    Button(w, "A_MyAccepter", 10, 4, 80, 20, "我的学员");
    Button(w, "A_SpreaderDetail", 90, 4, 80, 20, "推广详情");
    Button(w, "A_ShowEnlist", 10, 170, 60, 20, "招募");
    Button(w, "A_quit", 80, 170, 60, 20, "辞职");
    Button(w, "AClose", 236, 4, 60, 22, "X");
    w.Open("Window", Box("MyAccepterWindow", 0, 28, 300, 140));
    w.Open("ReportList", With(Box("AccepterList", 10, 0, 280, 100), {{"height", "20"}})).Open("Columns", {{"count", "2"}});
    w.Leaf("Column", {{"width", "140"}, {"color", "ffffffff"}});
    w.Leaf("Column", {{"width", "140"}, {"color", "ffffffff"}});
    w.Close().Close();
    Label(w, "AccepterCount", 10, 110, 60);
    Label(w, "MCount", 100, 110, 60);
    w.Close();
    Pic(w, "SpreaderDetailWindow", 0, 28, 300, 140, kSlot);
    w.Open("Window", Bg(Box("EnlistWindow", 40, 40, 220, 100), kPanel));
    Edit(w, "E_AccepterName", 20, 20);
    Button(w, "E_Enlist", 20, 70, 60, 20, "招募");
    Button(w, "E_Cancel", 100, 70, 60, 20, "取消");
    w.Close();
    w.Close();
    w.Open("Window", Bg(Box("SpreaderWindow", 200, 150, 300, 200), kWindow));
    Pic(w, "S_MySpreaderBG", 10, 4, 80, 20);
    Pic(w, "S_AccepterDetailBG", 90, 4, 80, 20);
    Button(w, "S_MySpreader", 10, 4, 80, 20, "我的推广员");
    Button(w, "S_AccepterDetail", 90, 4, 80, 20, "学员详情");
    Button(w, "S_Quit", 80, 170, 60, 20, "辞职");
    Button(w, "SClose", 236, 4, 60, 22, "X");
    w.Open("Window", Box("MySpreaderWindow", 0, 28, 300, 140));
    Label(w, "S_SpreaderName", 10, 0, 120);
    Label(w, "S_TotalPoint", 10, 24);
    Label(w, "S_YesterdayPoint", 10, 48);
    Label(w, "S_YesterdayHours", 10, 72);
    Bar(w, "MS_OnlineTime", 10, 100, 200);
    w.Close();
    w.Open("Window", Box("AccepterDetailWindow", 0, 28, 300, 140));
    Label(w, "S_AccepterPoint", 10, 0);
    w.Close();
    w.Close();
    // The exchange: kind and amount with their arrows, the kind's picture, points owned and cost.
    w.Open("Window", Bg(Box("PointChangeWindow", kPlayerInfoExchangeX, kPlayerInfoExchangeY, 300, 200), kWindow));
    Button(w, "PC_TypePrevious", 10, 40, 60, 22, "<");
    Label(w, "PC_Label", 80, 42, 100);
    Button(w, "PC_TypeNext", 180, 40, 60, 22, ">");
    for (int i = 0; i <= 3; ++i)
        Pic(w, PinfoName("PC_Label_%d", i), 250, 30, 40, 40, PinfoName("pc_label_%d.an", i).c_str());
    Button(w, "PC_CountPrevious", 10, 80, 60, 22, "<");
    Label(w, "PC_PointLabel", 80, 82, 100);
    Button(w, "PC_CountNext", 180, 80, 60, 22, ">");
    Label(w, "PC_CntPoint", 20, 120, 100);
    Label(w, "PC_NeedPoint", 150, 120, 100);
    Button(w, "PC_Change", 120, 170, 60, 22, "兑换");
    Button(w, "PCClose", 236, 4, 60, 22, "X");
    w.Close();
}

// The bag, promoter, angel, zodiac and rights-game windows open over the card (drawn last, so
// they come first).
// The honour window: the chosen badge's texts, progress and buttons, the equip panel (the card
// places it and its slots by the wearer's slot count) and the grid of 3 x 7 under its scroll bar.
void HonourWindow(LayoutWriter& w)
{
    w.Open("Window", Bg(Box("playerHonour", kPlayerInfoHonourX, kPlayerInfoHonourY, 400, 440), kPanel));
    Button(w, "Btn_HonourClose", 366, 4, 30, 22, "X");
    Label(w, "HonourName", 10, 10, 200);
    Label(w, "HonourDesc", 10, 30, 300);
    Bar(w, "Pro_HonourPlan", 10, 56);
    Button(w, "Btn_HonourEquip", 200, 400, 60, 22, "装备");
    Button(w, "Btn_HonourUnlade", 270, 400, 60, 22, "卸下");
    w.Open("Window", Bg(Box("Win_Equip7", 45, 95, 304, 100), "empty.an"));
    for (int i = 0; i <= 6; ++i) {
        Pic(w, PinfoName("Avt_Equip7Item_%d", i), i * 46 + 6, 5, kPlayerInfoBadgeSide, kPlayerInfoBadgeSide, "empty.an");
        w.Leaf("CheckBox", Btn(Box(PinfoName("Btn_Equip7Item_%d", i), i * 46, -1, 40, 40), "empty.an"));
    }
    w.Close();
    Label(w, "Lab_Equip7Panel", 45, 200, 300);
    w.Leaf("ScrollBarV", Box("Scr_HonourList", 370, 230, 16, 150));
    for (int row = 0; row <= 2; ++row)
        for (int column = 0; column <= 6; ++column) {
            const int x = kPlayerInfoHonourGridX + column * 48, y = kPlayerInfoHonourGridY + row * 48;
            Pic(w, PinfoName2("Avt_HonourItem_%d_%d", row, column), x + 4, y + 4, kPlayerInfoBadgeSide, kPlayerInfoBadgeSide,
                "empty.an");
            w.Leaf("CheckBox", Btn(Box(PinfoName2("Btn_HonourItem_%d_%d", row, column), x, y, 44, 44), "empty.an"));
        }
    w.Close();
}

void ChildWindows(LayoutWriter& w)
{
    w.Open("Window", Bg(Box("PlayerShoppingBag", 150, 80, 500, 400), kPanel));
    w.Leaf("ScrollBarV", Box("ItemScroll", 470, 10, 16, 300));
    w.Leaf("ComboButton", Btn(With(Box("payment_list", 10, 320, 100, 20), {{"combonum", "2"}}), kButton));
    Button(w, "bagClose", 436, 4, 60, 22, "X");
    Button(w, "payment", 120, 320, 60, 22, "支付");
    Button(w, "ok", 300, 366, 60, 22, "购买");
    Button(w, "cancel", 370, 366, 60, 22, "取消");
    Label(w, "bulletin", 10, 300, 450);
    Label(w, "curpayment", 10, 346, 100);
    // Sums: full, discounted and left, G then M.
    const char* sums[] = {"G_Total", "lblDiscountG", "G_count", "M_Total", "lblDiscountM", "M_count"};
    for (int i = 0; i < 6; ++i)
        Label(w, sums[i], 200 + (i % 3) * 90, 322 + (i / 3) * 20, 80);
    for (int i = 0; i <= 2; ++i) {
        w.Open("Window", Box(PinfoName("WinItem%d", i), 10, 10 + i * 100, 450, 90));
        Show(w, PinfoName("ItemShow%d", i), 0, 0, 80, 80);
        Label(w, PinfoName("ItemName%d", i), 90, 0);
        Label(w, PinfoName("CurPrice%d", i), 90, 20);
        CheckBox(w, PinfoName("select%d", i), 90, 40, 20, 20);
        Button(w, PinfoName("price%d", i), 120, 40, 60, 20, "价格");
        w.Leaf("ComboButton", Btn(With(Box(PinfoName("price_list%d", i), 200, 10, 120, 20), {{"combonum", "4"}}), kButton));
        w.Close();
    }
    w.Close();
    PromoterWindows(w);
    // Angel card.
    w.Open("Window", Bg(Box("PlayerAngelWin", 200, 150, 300, 200), kPanel));
    Label(w, "AngelLove1", 10, 10);
    Label(w, "AngelLove2", 10, 30);
    Button(w, "PlayerAngelClose", 240, 170, 50, 20);
    Button(w, "PlayerAngelHelp", 180, 170, 50, 20);
    w.Close();
    w.Open("Window", Bg(Box("PlayerAngelInfo", 220, 170, 260, 160), kPanel));
    Button(w, "PlayerAngelInfoClose", 200, 130, 50, 20);
    w.Close();
    HonourWindow(w);
    // Zodiac.
    w.Open("Window", Bg(Box("ZoTask", 200, 150, 300, 200), kPanel));
    for (const char* label : {"taskinfo", "taskcurstate", "taskTotalState"})
        Label(w, label, 10, 10, 280);
    for (const char* button : {"ZoTaskAccept", "ZoTaskOK", "ZoTaskClose"})
        Button(w, button, 10, 170, 50, 20);
    w.Close();
    w.Open("Window", Bg(Box("ZoStar", 120, 60, 560, 480), kPanel));
    // The close button in the corner; the guardian pair, the trial, the help and the two angel
    // pairs along the bottom (one of each pair is shown).
    Button(w, "ZoZodiacClose", 520, 4, 36, 20, "X");
    const struct {
        const char* name;
        int x;
        const char* text;
    } bottom[] = {{"StarCall", 180, "召唤"}, {"StarHide", 180, "隐藏"}, {"StarTask", 240, "考验"}, {"ZoWenhao", 300, "?"},
                  {"ZoCallAngelD", 360, "大天使"}, {"ZoHideAngelD", 360, "隐藏"}, {"ZoCallAngelX", 420, "小天使"},
                  {"ZoHideAngelX", 420, "隐藏"}};
    for (const auto& b : bottom)
        Button(w, b.name, b.x, 450, 56, 20, b.text);
    Label(w, "starelfNum", 10, 450);
    Label(w, "elfNum", 100, 450);
    for (int sign = 0; sign < 12; ++sign) {
        Pic(w, PinfoName("Detail%d", sign), 10, 300, 100, 100);
        w.Open("Window", Box(PinfoName("ZoTabWindow%d", sign), 10, 40, 540, 250));
        static const int kStars[12] = {8, 10, 10, 8, 10, 10, 8, 9, 10, 9, 10, 9};
        // A lit star's glow, four pixels wider on each side, covers the star.
        for (int star = 0; star < kStars[sign]; ++star) {
            Pic(w, PinfoName2("StarBG%d%d", sign, star), 6 + star * 50, 96, 28, 28, "pinfo_starglow");
            w.Leaf("Button", Btn(Box(PinfoName2("Star%d%d", sign, star), 10 + star * 50, 100, 20, 20), "pinfo_star"));
            Pic(w, PinfoName2("Stararrow%d%d", sign, star), 10 + star * 50, 130, 10, 10);
        }
        w.Close();
    }
    w.Close();
    // Rights game.
    w.Open("Window", Bg(Box("winRightGames", 120, 60, 560, 480), kPanel));
    w.Open("Window", Box("WinXinzi", 10, 10, 200, 100));
    Button(w, "xinzi_close", 150, 70, 40, 20);
    Label(w, "xinzi_back", 10, 10);
    w.Close();
    for (const char* button : {"xinzi", "change", "CaptureBT", "RescueBT", "CloseBT", "Help", "helpclose", "Confuseadd",
                               "Rescueadd", "Attendantadd", "Curse", "LCBT", "RCBT"})
        Button(w, button, 480, 450, 40, 20);
    for (const char* label : {"score", "ConfuseNum", "RescueNum", "MyNobility", "InteractiveNum", "FledCountdown",
                              "MyAttendantsNum", "JGZleft", "LCLB", "RCLB", "LB"})
        Label(w, label, 10, 420);
    for (const char* pic : {"CaptureBG", "Crown", "RescueBG"})
        Pic(w, pic, 0, 0, 10, 10);
    Pic(w, "WinCapture", 10, 120, 200, 100, kPanel);
    Pic(w, "WinRescue", 220, 120, 200, 100, kPanel);
    Pic(w, "WinHelp", 10, 230, 200, 100, kPanel);
    for (int i = 0; i <= 2; ++i) {
        Button(w, PinfoName("Torment%d", i), 10, 340 + i * 24, 40, 20);
        Button(w, PinfoName("Release%d", i), 60, 340 + i * 24, 40, 20);
        Label(w, PinfoName("MyAttendants%d", i), 110, 340 + i * 24);
    }
    for (int i = 0; i <= 8; ++i) {
        Button(w, PinfoName("UseProps%d", i), 220, 230 + i * 20, 40, 18);
        Label(w, PinfoName("friend%d", i), 270, 230 + i * 20);
        Label(w, PinfoName("Nobility%d", i), 360, 230 + i * 20);
    }
    for (int i = 1; i <= 3; ++i) {
        Button(w, PinfoName("buybutton%d", i), 450, 100 + i * 30, 40, 20);
        Label(w, PinfoName("buynum%d", i), 500, 100 + i * 30, 50);
    }
    // No "AllUserList" (the page may leave it out): the name is the channel lobby's player list,
    // which looks its list up by name while the card is open.
    for (const char* list : {"MyInteractive", "FriendInteractive"})
        w.Open("TextList", Box(list, 300, 10, 200, 80))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", "200"}})
            .Close()
            .Close();
    w.Close();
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
    for (const char* label : {"familyname", "offer", "intimate", "nextawardtime", "onlinetime", "minidancertime", "address",
                              "zaixiantime", "luckvalue", "performance", "performancevz"})
        Label(w, label, 10, 220);
    Edit(w, "age_edit", 10, 240);
    Edit(w, "city_edit", 140, 240);
    Edit(w, "IM_edit", 10, 264);
    Edit(w, "constellation_edit", 140, 264);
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
    for (const char* label : {"familyoffer", "privity", "duanweidian", "duanwei", "bestscore", "weeklyscore", "weeklywin", "duanweitip"})
        Label(w, label, 250, 30);
    for (int i = 1; i <= 24; ++i)
        Pic(w, PinfoName("duanwei%d", i), 10 + (i - 1) * 14, 190, 12, 12);
    // The twelve signs of the constellation page (passed or not; one of each pair is shown): a
    // click opens the sign's stars over the card.
    for (int sign = 0; sign < 12; ++sign) {
        CheckBox(w, PinfoName("ZoTabCheck%d", sign), 10 + (sign % 6) * 60, 230 + (sign / 6) * 24, 56, 20);
        CheckBox(w, PinfoName("ZoTabGrayCheck%d", sign), 10 + (sign % 6) * 60, 230 + (sign / 6) * 24, 56, 20);
    }
}

void AchievementPage(LayoutWriter& w)
{
    Pic(w, "EffortStat", 0, 0, 10, 10);
    Pic(w, "SkillStat", 0, 0, 10, 10);
    CheckBox(w, "SkillBtn", 10, 10);
    CheckBox(w, "EffortBtn", 80, 10);
    Button(w, "EffortOk", 150, 10);
    Button(w, "EffortUninstall", 220, 10);
    w.Leaf("ScrollBarV", Box("Effort_scroll", 360, 40, 16, 200));
    for (int i = 0; i <= 5; ++i) {
        Pic(w, PinfoName("PosEqipEffort%d", i), 10 + i * 40, 250, 32, 32);
        Pic(w, PinfoName("AvtEqipEffort%d", i), 10 + i * 40, 250, 32, 32);
        // The slot and cell buttons lie over their pictures without hiding them.
        w.Leaf("CheckBox", Btn(Box(PinfoName("BtnEqipEffort%d", i), 10 + i * 40, 250, 32, 32), "empty.an"));
    }
    for (int i = 0; i <= 11; ++i) {
        Pic(w, PinfoName("AvtEffort%d", i), 10 + (i % 6) * 50, 40 + (i / 6) * 50, 40, 40);
        Pic(w, PinfoName("AvtEffortTip%d", i), 10 + (i % 6) * 50, 40 + (i / 6) * 50, 40, 40);
        w.Leaf("CheckBox", Btn(Box(PinfoName("BtnEffort%d", i), 10 + (i % 6) * 50, 40 + (i / 6) * 50, 40, 40), "empty.an"));
    }
}

void MedalPage(LayoutWriter& w)
{
    for (int i = 1; i <= 16; ++i) {
        Show(w, PinfoName("AvtXunzhang%d", i), 10 + ((i - 1) % 8) * 44, 10 + (i - 1) / 8 * 44, 40, 40);
        Button(w, PinfoName("BtnXunzhang%d", i), 10 + ((i - 1) % 8) * 44, 10 + (i - 1) / 8 * 44, 40, 40);
    }
    w.Leaf("ScrollBarV", Box("emblem_scroll", 360, 110, 16, 120));
    for (int i = 1; i <= 10; ++i) {
        Pic(w, PinfoName("Avtfamilly%d", i), 10 + (i - 1) * 34, 110, 30, 30);
        Label(w, PinfoName("emblemnum%d", i), 10 + (i - 1) * 34, 142, 30);
    }
    CheckBox(w, "familly", 10, 170);
    CheckBox(w, "xunzhang0", 80, 170);
    CheckBox(w, "xunzhang1", 150, 170);
    for (const char* label : {"emblem", "nownum", "allnum"})
        Label(w, label, 220, 170, 50);
}

void PuzzleAndAngelPage(LayoutWriter& w)
{
    w.Open("Tab", Box("PinTuTab", 0, 0, 380, 200));
    for (int p = 0; p <= 7; ++p) {
        CheckBox(w, PinfoName("PinTuTabCheck%d", p), 10 + p * 44, 0, 40, 20);
        w.Open("Window", Box(PinfoName("PinTuTabWindow%d", p), 0, 24, 380, 170));
        Pic(w, PinfoName("PinTuComplete%d", p), 300, 0, 20, 20);
        Pic(w, PinfoName("PinTuNotComplete%d", p), 300, 0, 20, 20);
        Button(w, PinfoName("PinTu%d", p), 300, 30, 60, 20);
        Pic(w, PinfoName("PinTuNone%d", p), 300, 60, 20, 20);
        Edit(w, PinfoName("Complete%d", p), 250, 100);
        Edit(w, PinfoName("All%d", p), 250, 130);
        for (int piece = 0; piece < (p == 7 ? 12 : 6); ++piece)
            Show(w, PinfoName2("PinTu%d_%d", p, piece), 10 + (piece % 6) * 40, 10 + piece / 6 * 40, 36, 36);
        w.Close();
    }
    w.Close();
    Button(w, "BtnDuiHuanGray", 300, 200);
    Pic(w, "LBAngelName", 10, 240, 120, 30);
    Pic(w, "LBAngelBadge", 140, 240, 30, 30);
    Button(w, "Angel", 180, 240);
    Bar(w, "pro_angel", 10, 280, 200);
    Button(w, "PlayerAngelButton", 250, 240);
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
    // Header: names, levels, titles and emblems.
    Button(w, "close", 570, 6, 24, 22, "X");
    Label(w, "name", 20, 20, 120);
    Label(w, "level", 20, 40, 120);
    Label(w, "chenghao", 20, 60, 120);
    Label(w, "couplename", 300, 20, 120);
    Label(w, "couplelevel", 300, 40, 120);
    Label(w, "couplechenghao", 300, 60, 120);
    Label(w, "jiehundata", 440, 20);
    Pic(w, "levelEmblem", kPlayerInfoEmblemX - kPlayerInfoX, kPlayerInfoEmblemY - kPlayerInfoY, kPlayerInfoEmblemSide,
        kPlayerInfoEmblemSide, "empty.an");
    Pic(w, "couplelevelEmblem", 430, 40, kPlayerInfoEmblemSide, kPlayerInfoEmblemSide, "empty.an");
    Label(w, "SendNum", 440, 60, 60);
    Pic(w, "couplePicSendNum", 500, 60, 16, 16);
    Label(w, "coupleSendNum", 520, 60, 60);
    Pic(w, "tequan", 440, 80, 20, 20);
    Pic(w, "playerxunzhang", 470, 80, 20, 20);
    Pic(w, "playerfamilly", 500, 80, 20, 20);
    Pic(w, "PlayerTWT", 140, 20, 16, 16);
    Pic(w, "CoupleTWT", 420, 20, 16, 16);
    CheckBox(w, "checkme", 20, 80, 60, 20, "我");
    CheckBox(w, "checkcouple", 90, 80, 60, 20, "伴侣");
    // Views.
    Show(w, "AvatarShow", 420, 110, 160, 220);
    Show(w, "PetShow", 420, 330, 160, 100);
    Show(w, "CouplePetShow", 420, 330, 160, 100);
    Pic(w, "PetTipShow", 420, 330, 20, 20);
    Pic(w, "CouplePetTipShow", 560, 330, 20, 20);
    Button(w, "Showpet", 420, 440, 70, 22, "显示伙伴");
    Button(w, "NoShowpet", 420, 440, 70, 22, "隐藏伙伴");
    // Actions.
    const char* actions[] = {"Dialog", "AddFriend", "DelFriend", "SendMail", "AddEnemy", "DelEnemy", "Radar", "Confirm",
                             "CohabitInfo", "hechengshu", "btn_ec", "BuyOtherEquipedButton", "Spreader", "Accepter",
                             "SpreaderApply", "AccepterApply", "PointChange"};
    for (int i = 0; i < int(sizeof(actions) / sizeof(actions[0])); ++i) {
        if (std::string(actions[i]) == "Dialog")
            CheckBox(w, actions[i], 10 + (i % 9) * 64, 470 + (i / 9) * 24, 60, 22, actions[i]);
        else
            Button(w, actions[i], 10 + (i % 9) * 64, 470 + (i / 9) * 24, 60, 22, actions[i]);
    }
    // The buttons that hand the screen another dialog (certificate, bracelet show, VIP).
    Button(w, "BtnCertificateDlg", 300, 6, 60, 22, "登记证");
    Button(w, "BtnBangleDlg", 364, 6, 60, 22, "情缘");
    Button(w, "BtnVipSystem", 428, 6, 60, 22, "VIP");
    Button(w, "BtnHonourShow", 492, 6, 70, 22, "徽章");
    CheckBox(w, "OpenBill", 300, 80, 40, 20);
    CheckBox(w, "OpenInvite", 344, 80, 40, 20);
    CheckBox(w, "OpenInfo", 388, 80, 40, 20);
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
    Button(w, "PopBtn_AccepterInfo", 2, 2, 96, 22);
    Button(w, "PopBtn_FireAccepter", 2, 28, 96, 22);
    Button(w, "PopBtn_SpInfo", 2, 54, 96, 22);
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
            {"PlayerInformationDlg\\", "pinfo_button", 60, 22, kButtonColour, kButtonColour},
            {"PlayerInformationDlg\\", "pinfo_slot", 16, 16, kSlotColour, kSlotColour},
            {"PlayerInformationDlg\\", "pinfo_panel", uint32_t(kPlayerInfoW), uint32_t(kPlayerInfoH), kPanelColour, kPanelColour},
            {"PlayerInformationDlg\\", "pinfo_bar", 120, 12, kBarColour, kBarColour},
            {"PlayerInformationDlg\\", "pinfo_window", 300, 200, kPanelColour, kPanelColour},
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
