#include "support/starter/ItemDlgLayout.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

namespace item_dlg_layout {
constexpr const char* kFolder = "ItemDlg\\";
constexpr const char* kFrame = "itemdlg_frame";
constexpr const char* kButton = "itemdlg_button";
constexpr const char* kSlot = "itemdlg_slot";
constexpr const char* kPopPanel = "itemdlg_popmenu";
constexpr const char* kPick = "itemdlg_pick";
constexpr int kItemPickSide = 24;
// The close buttons' X: a picture of the button's own size, so that all of it lies inside its
// window and all of it takes the click.
constexpr const char* kClose = "itemdlg_close";
constexpr int kCloseW = 28, kCloseH = 24;

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

std::string Numbered(const char* name, int number) { return name + std::to_string(number); }

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text = "")
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), kButton));
}

void CloseButton(LayoutWriter& w, const std::string& name, int x, int y)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, kCloseW, kCloseH), "X"), kClose));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text = "")
{
    w.Leaf("Label", Text(Box(name, x, y, width, height), text));
}

void List(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int columns)
{
    w.Open("ReportList", With(Bg(Box(name, x, y, width, height), kSlot), {{"height", "20"}}));
    w.Open("Columns", {{"count", std::to_string(columns)}});
    for (int i = 0; i < columns; ++i)
        w.Leaf("Column", {{"width", std::to_string(width / columns)}, {"color", "ffffffff"}});
    w.Close().Close();
}

// An edit box that takes up to `limit` bytes.
void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int limit)
{
    w.Leaf("EditBox", With(Box(name, x, y, width, height), {{"limittext", std::to_string(limit)}}));
}

void OpenWindow(LayoutWriter& w, const std::string& name, int x, int y, int width, int height)
{
    w.Open("Window", Bg(Box(name, x, y, width, height), kFrame));
}

void MainWindow(LayoutWriter& w, const SItemDlgPlaces& p)
{
    OpenWindow(w, "WinItemMain", p.windowX, p.windowY, p.windowW, p.windowH);
    CloseButton(w, "Close", p.windowW - kCloseW - 6, 6);
    Label(w, "NickName", 16, 10, 200, 20);
    const char* money[] = {"Money_G", "Money_M", "Money_P", "Money_J"};
    for (int i = 0; i < 4; ++i)
        Label(w, money[i], 16 + i * 110, 36, 100, 20);
    // Equipped panel on the left.
    for (int i = 1; i <= 8; ++i) {
        const int y = 66 + (i - 1) * 44;
        Label(w, Numbered("ItemEquippedCate", i), 16, y, 90, 20);
        w.Leaf("AvtShow", Box(Numbered("ItemEquipped", i), 110, y, 40, 40));
        Button(w, Numbered("ItemEquippedButton", i), 110, y, 40, 40);
    }
    Button(w, "ItemEquippedPageUp", 16, 422, 40, 22, "<");
    Label(w, "ItemEquippedCurrentPage", 60, 422, 20, 22);
    Label(w, "ItemEquippedTotalPage", 84, 422, 20, 22);
    Button(w, "ItemEquippedPageDown", 110, 422, 40, 22, ">");
    Button(w, "SelMCard", 16, 450, 64, 22, "动作卡");
    Button(w, "SelPCard", 86, 450, 64, 22, "预备卡");
    Button(w, "CloseCard", 156, 450, 40, 22, "返回");
    Label(w, "MotionCard", 16, 476, 80, 20, "动作卡");
    Label(w, "PreCard", 100, 476, 80, 20, "预备卡");
    // Tabs and the cabinet in the middle.
    const char* tabs[] = {"funcprop", "pill", "garnish", "effectplayer", "actioncard"};
    const char* tabTexts[] = {"全部", "药丸", "装饰", "特效", "动作"};
    // Each tab's value is the item kind it lists (0: all items).
    const char* tabKinds[] = {"0", "21000", "25000", "24000", "22000"};
    for (int i = 0; i < 5; ++i)
        w.Leaf("CheckBox",
               With(Btn(Text(Box(tabs[i], 220 + i * 66, 66, 62, 24), tabTexts[i]), kButton), {{"value", tabKinds[i]}}));
    for (int i = 1; i <= 8; ++i) {
        const int x = 220 + ((i - 1) % 4) * 82, y = 100 + ((i - 1) / 4) * 100;
        // The in-use mark first: a window draws its later children under the earlier ones.
        Label(w, Numbered("EquipFlagBack", i), x + 52, y + 2, 22, 20, "用");
        w.Leaf("AvtShow", Box(Numbered("CabinetItem", i), x, y, 76, 90));
        w.Leaf("Button", Btn(Box(Numbered("CabinetButton", i), x, y, 76, 90), kSlot));
    }
    Button(w, "ItemPageUp", 220, 306, 40, 22, "<");
    Label(w, "ItemCurrentPage", 270, 306, 20, 22);
    Label(w, "ItemTotalPage", 294, 306, 20, 22);
    Button(w, "ItemPageDown", 320, 306, 40, 22, ">");
    Button(w, "BuyItemSlot", 400, 306, 80, 22, "扩充空间");
    Button(w, "DeleteItem", 486, 306, 60, 22, "删除");
    // Details of the selected item on the right.
    w.Leaf("AvtShow", Box("ItemSel", 570, 66, 130, 130));
    Label(w, "ItemName", 570, 200, 140, 20);
    Label(w, "ItemAmount", 570, 222, 140, 20);
    Label(w, "LimitLevel", 570, 244, 140, 20);
    Label(w, "LimitTime", 570, 266, 140, 20);
    Label(w, "ItemDesc", 570, 288, 140, 80);
    Label(w, "MoneyGPic", 570, 372, 20, 20, "G");
    Label(w, "MoneyMPic", 594, 372, 20, 20, "M");
    // The backgrounds in use.
    Label(w, "CharBackEquipped", 220, 340, 120, 20, "人物背景");
    Button(w, "ButtonCharBack", 220, 362, 60, 60, "卸下");
    Label(w, "ListBackEquipped", 360, 340, 120, 20, "列表背景");
    Button(w, "ButtonListBack", 360, 362, 60, 60, "卸下");
    w.Close();
}

void FeatureWindows(LayoutWriter& w)
{
    OpenWindow(w, "WinInvitation", 200, 120, 400, 360);
    Label(w, "BirthDayCard", 10, 10, 100, 20, "生日卡");
    Label(w, "BirthDayCard2", 120, 10, 100, 20, "生日卡");
    Edit(w, "InvitationTitle", 10, 34, 200, 20, 40);
    Label(w, "InvitationNumRest", 220, 34, 160, 20);
    Label(w, "InvitationReceiver", 10, 58, 200, 20);
    Edit(w, "InvitationText", 10, 82, 380, 80, 200);
    // The friend's name stands in the third column.
    List(w, "InviteFriendList", 10, 170, 260, 140, 3);
    w.Leaf("CheckBox", Btn(Text(Box("InviteAll", 280, 170, 100, 24), "全选"), kButton));
    Button(w, "SendInvitation", 10, 320, 80, 26, "发送");
    Button(w, "CloseInvitation", 100, 320, 80, 26, "关闭");
    CloseButton(w, "CloseInvitation1", 366, 4);
    w.Close();

    // Room for the longest list (fifteen fame titles) without scrolling.
    OpenWindow(w, "WinChooseChenghao", 250, 120, 300, 370);
    List(w, "ChooseChenghaolist", 10, 10, 280, 310, 2);
    Button(w, "ChooseChenghao", 40, 330, 90, 28, "确定");
    Button(w, "CloseChenghao", 170, 330, 90, 28, "关闭");
    w.Close();

    OpenWindow(w, "WinBannerUse", 180, 120, 440, 360);
    // The caption windows, one shown per item: no picture of their own (a window's picture is
    // drawn at its size, over the window's later controls).
    const char* captions[] = {"小喇叭横幅", "大喇叭横幅", "彩虹横幅", "爱心横幅", "呼叫卡", "超级呼叫卡"};
    for (int i = 1; i <= 6; ++i) {
        w.Open("Window", Box(Numbered("Win", i), 10, 10, 200, 24));
        Label(w, Numbered("WinCaption", i), 0, 0, 200, 24, captions[i - 1]);
        w.Close();
    }
    Label(w, "BannerCaption", 10, 40, 200, 20);
    Edit(w, "BannerReceiver", 10, 64, 200, 22, 16);
    Edit(w, "BannerText", 10, 92, 420, 80, 200);
    w.Leaf("CheckBox", Btn(Text(Box("BannerObj", 220, 64, 60, 22), "好友"), kButton));
    // The friend list's frame holds no picture either.
    w.Open("Window", Box("ReportListWin", 10, 180, 200, 120));
    w.Close();
    List(w, "BannerObjList", 220, 180, 200, 120, 1);
    Button(w, "SendBanner", 10, 320, 80, 26, "发送");
    Button(w, "CloseBanner", 100, 320, 80, 26, "关闭");
    Button(w, "SuperSweetExp", 190, 320, 80, 26, "表情");
    w.Close();

    OpenWindow(w, "WinRadarUse", 250, 200, 300, 160);
    Edit(w, "RadarObj", 20, 40, 260, 24, 16);
    Button(w, "UseRadar", 40, 110, 90, 28, "使用");
    Button(w, "CloseRadar", 170, 110, 90, 28, "关闭");
    w.Close();

    OpenWindow(w, "WinAvatarBag", 120, 80, 560, 440);
    for (int i = 0; i < 9; ++i) {
        const int x = 10 + (i % 3) * 170, y = 10 + (i / 3) * 130;
        w.Leaf("AvtShow", Box(Numbered("AvatarCabinetWear", i), x, y, 100, 110));
        // The slot's tip tells the piece's price, name, count, level limit and term.
        w.Leaf("Button", With(Btn(Box(Numbered("AvatarCabinetButton", i), x, y, 100, 110), kSlot),
                              {{"tip_xml", kAvatarTipFile}}));
        Label(w, Numbered("AvatarEquipFlagBack", i), x + 104, y, 20, 20);
        // The marks are texts: "用" for a piece in use, "过期" for one run out.
        Label(w, Numbered("AvatarEquipFlag", i), x + 104, y + 22, 20, 20, "用");
        Label(w, Numbered("AvatarExpireFlag", i), x + 104, y + 44, 20, 20);
        Label(w, Numbered("AvatarExpireText", i), x + 104, y + 66, 40, 20, "过期");
        Label(w, Numbered("AvatarTime", i), x + 104, y + 88, 60, 20);
    }
    w.Leaf("ScrollBarV", Box("AvatarBagScroll", 536, 10, 16, 380));
    Button(w, "AvatarChangeOk", 120, 400, 90, 28, "确定");
    Button(w, "AvatarChangeEsc", 240, 400, 90, 28, "取消");
    CloseButton(w, "AvatarBagClose", 526, 402);
    w.Close();

    OpenWindow(w, "NewYear_Change", 150, 140, 500, 320);
    for (int i = 1; i <= 3; ++i) {
        const int x = 20 + (i - 1) * 160;
        w.Leaf("AvtShow", Box(Numbered("GetPrizeAvt", i), x, 20, 120, 140));
        w.Leaf("CheckBox", Btn(Text(Box(Numbered("ConfirmChangeCheck", i), x, 170, 24, 24), "选"), kButton));
        Label(w, Numbered("PrizeExplain", i), x, 200, 140, 20);
    }
    Button(w, "ConfirmChange", 120, 270, 90, 28, "兑换");
    Button(w, "ChangeClose", 290, 270, 90, 28, "关闭");
    w.Close();

    OpenWindow(w, "Win_Marquee", 250, 180, 300, 220);
    Label(w, "Marqueel", 20, 10, 260, 20, "修改昵称");
    Edit(w, "edit1", 20, 40, 260, 24, 16);
    Edit(w, "edit2", 20, 80, 260, 24, 16);
    Edit(w, "edit3", 20, 120, 260, 24, 16);
    Button(w, "MarqueeOK", 40, 170, 90, 28, "确定");
    Button(w, "MarqueeCancle", 170, 170, 90, 28, "取消");
    w.Close();

    OpenWindow(w, "Win_GrowLottery", 100, 80, 600, 440);
    for (int i = 1; i <= 10; ++i) {
        const int x = 10 + ((i - 1) % 5) * 116, y = 10 + ((i - 1) / 5) * 180;
        w.Leaf("AvtShow", Box(Numbered("Avt_LotteryAward", i), x, y, 100, 140));
        Label(w, Numbered("Lab_LotteryAwardName", i), x, y + 144, 100, 20);
    }
    Button(w, "Btn_BeginLottery", 200, 390, 90, 28, "抽奖");
    Button(w, "Btn_CloseLottery", 310, 390, 90, 28, "关闭");
    w.Close();
}

} // namespace item_dlg_layout

std::string ItemPopMenuLayout()
{
    using namespace item_dlg_layout;
    // The banner window's expression panel: two pages of twelve picks, page buttons and numbers.
    LayoutWriter w("Screen", {{"name", "ItemPopMenu"}});
    w.Open("Window", Bg(Box("expression", 300, 300, kPopMenuW, kPopMenuH), kPopPanel));
    w.Leaf("Button", Btn(Text(Box("preexp", 120, 132, 40, 22), "<"), kButton));
    w.Leaf("Button", Btn(Text(Box("nextexp", 170, 132, 40, 22), ">"), kButton));
    Label(w, "CurrentPage", 10, 134, 30, 20);
    Label(w, "TotalPage", 50, 134, 30, 20);
    for (int page = 0; page < 2; ++page) {
        w.Open("Window", Box("ExpBg" + std::to_string(page), 0, 0, kPopMenuW, 128));
        for (int i = 0; i < 12; ++i) {
            const int n = page * 12 + i;
            w.Leaf("Button", Btn(Box("BtExpSel_" + std::to_string(n), 8 + (i % 6) * 34, 8 + (i / 6) * 34, kItemPickSide, kItemPickSide),
                                 kPick));
        }
        w.Close();
    }
    w.Close();
    return w.Str();
}

std::string ItemDlgLayout()
{
    const SItemDlgPlaces p;
    LayoutWriter w("Screen", {{"name", "ItemDlgScreen"}});
    // A window draws its later children under the earlier ones: the feature windows come first
    // so that they stand over the main window they open from.
    item_dlg_layout::FeatureWindows(w);
    item_dlg_layout::MainWindow(w, p);
    return w.Str();
}

const std::vector<SFrontDoorPicture>& ItemDlgPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        // Pictures are drawn at their own size: the frame fills the main window, the slot a
        // cabinet slot.
        {"ItemDlg\\", item_dlg_layout::kFrame, 720, 520, kItemDlgFrameColour, kItemDlgFrameColour},
        {"ItemDlg\\", item_dlg_layout::kButton, 80, 28, kItemDlgButtonColour, kItemDlgButtonColour},
        {"ItemDlg\\", item_dlg_layout::kSlot, 76, 90, kItemDlgSlotColour, kItemDlgSlotColour},
        // The expression pop menu of the banner window.
        {"ItemDlg\\", item_dlg_layout::kPopPanel, kPopMenuW, kPopMenuH, 0xFF202840u, 0xFF101828u},
        {"ItemDlg\\", item_dlg_layout::kPick, item_dlg_layout::kItemPickSide, item_dlg_layout::kItemPickSide, 0xFFF0E080u, 0xFFD0A040u},
        {"ItemDlg\\", item_dlg_layout::kClose, item_dlg_layout::kCloseW, item_dlg_layout::kCloseH, kItemDlgButtonColour,
         kItemDlgButtonColour},
    };
    return pictures;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> ItemDlgPictures()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::vector<std::string> textures;
    std::vector<UIPicEntry> entries;
    for (const SFrontDoorPicture& picture : ItemDlgPictureList()) {
        const std::string texture = std::string(item_dlg_layout::kFolder) + picture.name + ".png";
        // Controls look pictures up under the folder of their layout, in lower case.
        entries.push_back({std::string("itemdlg\\") + picture.name,
                           {{uint32_t(textures.size()), 0, 0, int32_t(picture.width), int32_t(picture.height), 1}}});
        textures.push_back(texture);
        out.emplace_back(texture, PngBytes(picture.width, picture.height, FrontDoorPixels(picture)));
    }
    out.emplace_back(std::string(item_dlg_layout::kFolder) + "pid.dat", UIPidBytes(textures));
    out.emplace_back(std::string(item_dlg_layout::kFolder) + "ani.dat", UIAniBytes(entries));
    out.emplace_back(std::string(item_dlg_layout::kFolder) + "ann.dat", UIAnnBytes(entries));
    return out;
}

std::string AvatarTipLayout()
{
    LayoutWriter tip("Tip", item_dlg_layout::With(item_dlg_layout::Box("AvatarTip", 0, 0, 220, 64),
                                 {{"label_x", "6"}, {"label_y", "4"}, {"label_w", "208"}, {"label_h", "56"}}));
    return tip.Str();
}

std::string StarterGrowLotteryAwards()
{
    // Written as the table's makers do: CR LF, tabs and blanks between the words.
    return "Level 1\r\n"
           "101035\r\n"
           "100970\t100969\r\n"
           "\r\n"
           "Level 2\r\n"
           "100968 100967\r\n"
           "101035\r\n"
           "Level 3\r\n"
           "100970\r\n"
           "100969 100968\r\n"
           "100967\r\n"
           "Level 4\r\n"
           "101035 100970\r\n";
}

void AddItemDlgData(ArchiveWriter& archive)
{
    archive.Add(std::string("UI\\") + kItemDlgLayoutMember, ItemDlgLayout());
    archive.Add(std::string("UI\\") + kItemPopMenuMember, ItemPopMenuLayout());
    archive.Add(std::string("UI\\Tips\\") + kAvatarTipFile, AvatarTipLayout());
    archive.Add(kGrowLotteryAwardMember, StarterGrowLotteryAwards());
}

void WriteItemDlgFiles(const std::string& folder)
{
    const std::string layout = ItemDlgLayout();
    WriteLooseUIMember(folder, kItemDlgLayoutMember, layout.data(), layout.size());
    const std::string popMenu = ItemPopMenuLayout();
    WriteLooseUIMember(folder, kItemPopMenuMember, popMenu.data(), popMenu.size());
    const std::string tip = AvatarTipLayout();
    WriteLooseUIMember(folder, std::string("Tips\\") + kAvatarTipFile, tip.data(), tip.size());
    for (const auto& [member, bytes] : ItemDlgPictures())
        WriteLooseUIMember(folder, member, bytes.data(), bytes.size());
}

} // namespace testsupport
