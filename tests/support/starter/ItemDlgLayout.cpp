#include "support/starter/ItemDlgLayout.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/UIPicWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/SizedLooks.h"

namespace testsupport {

namespace item_dlg_layout {
constexpr const char* kFolder = "ItemDlg\\";
constexpr const char* kFrame = "itemdlg_frame";
constexpr const char* kPopPanel = "itemdlg_popmenu";
constexpr const char* kPick = "itemdlg_pick";
constexpr int kItemPickSide = 24;
// The close buttons' X: a picture of the button's own size, so that all of it lies inside its
// window and all of it takes the click.
constexpr const char* kClose = "itemdlg_close";
constexpr int kCloseW = 28, kCloseH = 24;

// Every other look at the sizes the controls show it (SizedLooks.h). Each slot button has a
// face of its own: the views over the slots tell the items apart, the faces only the slots.
struct SFaceLook {
    const char* stem;
    uint32_t top, bottom; // the colours of its gradient
};
constexpr SFaceLook kButtonLook{"itemdlg_button", kItemDlgButtonColour, kItemDlgButtonColour};
// A tab or box while it is ticked.
constexpr SFaceLook kTickedLook{"itemdlg_ticked", 0xFFFFE8A0u, 0xFFF0C860u};
constexpr SFaceLook kPanelLook{"itemdlg_panel", kItemDlgFrameColour, kItemDlgFrameColour};
// Light plates under the texts the dialog writes in its dark blue (the equipped panel's row
// captions, the selected item's name, level and term).
constexpr SFaceLook kPlateLook{"itemdlg_plate", 0xFFE4EEF6u, 0xFFC8DCEAu};
constexpr SFaceLook kSlotLook{"itemdlg_slot", kItemDlgSlotColour, kItemDlgSlotColour};
// The edit boxes are dark, their text white, so that a player sees where to type.
constexpr SFaceLook kEditLook{"itemdlg_edit", 0xFF0E2434u, 0xFF16344Au};

constexpr SFaceLook kLooks[] = {kButtonLook, kTickedLook, kPanelLook, kPlateLook, kSlotLook, kEditLook};

CSizedLooks& Looks()
{
    static CSizedLooks looks;
    return looks;
}

std::string Face(const SFaceLook& look, int w, int h) { return Looks().Name(look.stem, w, h); }

// The colours of a look by its stem; a slot's own face is of the slot colour.
SFaceLook LookOf(const std::string& stem)
{
    for (const SFaceLook& look : kLooks)
        if (stem == look.stem)
            return look;
    return kSlotLook;
}

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

std::string Numbered(const char* name, int number) { return name + std::to_string(number); }

// Writes the controls of one window, each at its place relative to an origin inside the window
// (a feature window's panel stands inside the box it takes).
class CBagWriter {
public:
    CBagWriter(LayoutWriter& w, int originX = 0, int originY = 0) : m_w(w), m_x(originX), m_y(originY) {}
    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        m_w.Leaf("Button", Btn(Text(At(name, x, y, width, height), text), Face(kButtonLook, width, height).c_str()));
    }
    // A slot's button under the view that shows its item: clear of captions, a face of its own.
    void Slot(const std::string& name, int x, int y, int width, int height, const LayoutAttrs& more = {})
    {
        // Picture names are lower case.
        std::string stem = "itemdlg_" + name;
        std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        m_w.Leaf("Button", With(Btn(At(name, x, y, width, height), Looks().Name(stem, width, height).c_str()), more));
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text, const LayoutAttrs& more = {})
    {
        m_w.Leaf("CheckBox", With(Btn(Text(At(name, x, y, width, height), text), Face(kButtonLook, width, height).c_str()),
                                  With({{"bgpushed", Face(kTickedLook, width, height)}}, more)));
    }
    void CloseButton(const std::string& name, int x, int y)
    {
        m_w.Leaf("Button", Btn(Text(At(name, x, y, kCloseW, kCloseH), "X"), kClose));
    }
    // Light on the dark panels (the dialog sets the colours of the texts it fills itself).
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        m_w.Leaf("Label", With(Text(At(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Show(const std::string& name, int x, int y, int width, int height) { m_w.Leaf("AvtShow", At(name, x, y, width, height)); }
    void List(const std::string& name, int x, int y, int width, int height, int columns)
    {
        m_w.Open("ReportList", With(Bg(At(name, x, y, width, height), Face(kSlotLook, width, height).c_str()), {{"height", "20"}}));
        m_w.Open("Columns", {{"count", std::to_string(columns)}});
        for (int i = 0; i < columns; ++i)
            m_w.Leaf("Column", {{"width", std::to_string(width / columns)}, {"color", "ffffffff"}});
        m_w.Close().Close();
    }
    // An edit box that takes up to `limit` bytes.
    void Edit(const std::string& name, int x, int y, int width, int height, int limit)
    {
        m_w.Leaf("EditBox", With(Bg(At(name, x, y, width, height), Face(kEditLook, width, height).c_str()),
                                 {{"limittext", std::to_string(limit)}, {"color", "ffffffff"}}));
    }
    void Scroll(const std::string& name, int x, int y, int width, int height) { m_w.Leaf("ScrollBarV", At(name, x, y, width, height)); }
    // A window of no picture of its own: its children stand relative to it.
    void Open(const std::string& name, int x, int y, int width, int height) { m_w.Open("Window", At(name, x, y, width, height)); }
    void Close() { m_w.Close(); }
    LayoutWriter& Writer() { return m_w; }
    // A light picture under the controls written before it.
    void Plate(const std::string& name, int x, int y, int width, int height)
    {
        m_w.Leaf("Window", Bg(At(name, x, y, width, height), Face(kPlateLook, width, height).c_str()));
    }
    // The panel under the controls written before it (a window draws its later children under
    // the earlier ones), at the origin.
    void Panel(const std::string& name, int width, int height)
    {
        m_w.Leaf("Window", Bg(At(name, 0, 0, width, height), Face(kPanelLook, width, height).c_str()));
    }

private:
    LayoutAttrs At(const std::string& name, int x, int y, int width, int height) { return Box(name, m_x + x, m_y + y, width, height); }
    LayoutWriter& m_w;
    int m_x, m_y;
};

// A list's page buttons with the page shown and the page count between them.
void Pager(CBagWriter& b, const std::string& list, int x, int y)
{
    b.Button(list + "PageUp", x, y, 40, 22, "<");
    b.Label(list + "CurrentPage", x + 42, y, 18, 22);
    b.Label(list + "PageSlash", x + 60, y, 8, 22, "/");
    b.Label(list + "TotalPage", x + 68, y, 20, 22);
    b.Button(list + "PageDown", x + 94, y, 40, 22, ">");
}

void MainWindow(LayoutWriter& w, const SItemDlgPlaces& p)
{
    w.Open("Window", Bg(Box("WinItemMain", p.windowX, p.windowY, p.windowW, p.windowH), kFrame));
    CBagWriter b(w);
    b.CloseButton("Close", p.windowW - kCloseW - 6, 6);
    b.Label("NickName", 16, 10, 200, 20);
    // The balances, each after its currency's name.
    const char* money[][2] = {{"Money_G", "G币"}, {"Money_M", "M币"}, {"Money_P", "积分"}, {"Money_J", "金叶"}};
    for (int i = 0; i < 4; ++i) {
        b.Label(std::string(money[i][0]) + "Caption", 16 + i * 110, 36, 32, 20, money[i][1]);
        b.Label(money[i][0], 48 + i * 110, 36, 70, 20);
    }
    // Equipped panel on the left.
    for (int i = 1; i <= 8; ++i) {
        const int y = 66 + (i - 1) * 44;
        b.Label(Numbered("ItemEquippedCate", i), 16, y, 90, 20);
        b.Show(Numbered("ItemEquipped", i), 110, y, 40, 40);
        b.Slot(Numbered("ItemEquippedButton", i), 110, y, 40, 40);
    }
    Pager(b, "ItemEquipped", 16, 422);
    b.Button("SelMCard", 16, 450, 64, 22, "动作卡");
    b.Button("SelPCard", 86, 450, 64, 22, "预备卡");
    b.Button("CloseCard", 156, 450, 40, 22, "返回");
    b.Label("MotionCard", 16, 476, 80, 20, "动作卡");
    b.Label("PreCard", 100, 476, 80, 20, "预备卡");
    // Tabs and the cabinet in the middle.
    const char* tabs[] = {"funcprop", "pill", "garnish", "effectplayer", "actioncard"};
    const char* tabTexts[] = {"全部", "药丸", "装饰", "特效", "动作"};
    // Each tab's value is the item kind it lists (0: all items).
    const char* tabKinds[] = {"0", "21000", "25000", "24000", "22000"};
    for (int i = 0; i < 5; ++i)
        b.Check(tabs[i], 220 + i * 66, 66, 62, 24, tabTexts[i], {{"value", tabKinds[i]}});
    for (int i = 1; i <= 8; ++i) {
        const int x = 220 + ((i - 1) % 4) * 82, y = 100 + ((i - 1) / 4) * 100;
        // The in-use mark first: a window draws its later children under the earlier ones.
        b.Label(Numbered("EquipFlagBack", i), x + 52, y + 2, 22, 20, "用");
        b.Show(Numbered("CabinetItem", i), x, y, 76, 90);
        b.Slot(Numbered("CabinetButton", i), x, y, 76, 90);
    }
    Pager(b, "Item", 220, 306);
    b.Button("BuyItemSlot", 400, 306, 80, 22, "扩充空间");
    b.Button("DeleteItem", 486, 306, 60, 22, "删除");
    // Details of the selected item on the right.
    b.Show("ItemSel", 570, 66, 130, 130);
    b.Label("ItemName", 570, 200, 140, 20);
    b.Label("ItemAmount", 570, 222, 140, 20);
    b.Label("LimitLevel", 570, 244, 140, 20);
    b.Label("LimitTime", 570, 266, 140, 20);
    b.Label("ItemDesc", 570, 288, 140, 80);
    b.Label("MoneyGPic", 570, 372, 20, 20, "G");
    b.Label("MoneyMPic", 594, 372, 20, 20, "M");
    // The backgrounds in use.
    b.Label("CharBackEquipped", 220, 340, 120, 20, "人物背景");
    b.Button("ButtonCharBack", 220, 362, 60, 60, "卸下");
    b.Label("ListBackEquipped", 360, 340, 120, 20, "列表背景");
    b.Button("ButtonListBack", 360, 362, 60, 60, "卸下");
    b.Plate("EquippedPlate", 12, 62, 184, 356);
    b.Plate("DetailsPlate", 566, 196, 144, 92);
    w.Close();
}

// A window the bag opens over its main window, which it disables until the window closes: it
// takes the main window's box, so that its controls and the main window's never show together,
// and its panel (`width` x `height` at the screen place `x`, `y`) lies under its controls.
// `write` places the controls relative to the panel.
template <class Write>
void FeatureWindow(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, Write write)
{
    const SItemDlgPlaces p;
    w.Open("Window", Box(name, p.windowX, p.windowY, p.windowW, p.windowH));
    CBagWriter b(w, x - p.windowX, y - p.windowY);
    write(b);
    b.Panel(name + "Panel", width, height);
    w.Close();
}

void FeatureWindows(LayoutWriter& w)
{
    FeatureWindow(w, "WinInvitation", 200, 120, 400, 360, [](CBagWriter& b) {
        b.Label("BirthDayCard", 10, 10, 100, 20, "生日卡");
        b.Label("BirthDayCard2", 120, 10, 100, 20, "生日卡");
        b.Edit("InvitationTitle", 10, 34, 200, 20, 40);
        b.Label("InvitationNumRest", 220, 34, 160, 20);
        b.Label("InvitationReceiver", 10, 58, 200, 20);
        b.Edit("InvitationText", 10, 82, 380, 80, 200);
        // The friend's name stands in the third column.
        b.List("InviteFriendList", 10, 170, 260, 140, 3);
        b.Check("InviteAll", 280, 170, 100, 24, "全选");
        b.Button("SendInvitation", 10, 320, 80, 26, "发送");
        b.Button("CloseInvitation", 100, 320, 80, 26, "关闭");
        b.CloseButton("CloseInvitation1", 366, 4);
    });

    // Room for the longest list (fifteen fame titles) without scrolling.
    FeatureWindow(w, "WinChooseChenghao", 250, 120, 300, 370, [](CBagWriter& b) {
        b.List("ChooseChenghaolist", 10, 10, 280, 310, 2);
        b.Button("ChooseChenghao", 40, 330, 90, 28, "确定");
        b.Button("CloseChenghao", 170, 330, 90, 28, "关闭");
    });

    FeatureWindow(w, "WinBannerUse", 180, 120, 440, 360, [](CBagWriter& b) {
        // The caption windows, one shown per item, in one place.
        const char* captions[] = {"小喇叭横幅", "大喇叭横幅", "彩虹横幅", "爱心横幅", "呼叫卡", "超级呼叫卡"};
        for (int i = 1; i <= 6; ++i) {
            b.Open(Numbered("Win", i), 10, 10, 200, 24);
            CBagWriter caption(b.Writer());
            caption.Label(Numbered("WinCaption", i), 0, 0, 200, 24, captions[i - 1]);
            b.Close();
        }
        b.Label("BannerCaption", 10, 40, 200, 20);
        b.Edit("BannerReceiver", 10, 64, 200, 22, 16);
        b.Edit("BannerText", 10, 92, 420, 80, 200);
        b.Check("BannerObj", 220, 64, 60, 22, "好友");
        // The friend list's frame holds no picture: the list's own lies under the rows.
        b.Open("ReportListWin", 10, 180, 200, 120);
        b.Close();
        b.List("BannerObjList", 220, 180, 200, 120, 1);
        b.Button("SendBanner", 10, 320, 80, 26, "发送");
        b.Button("CloseBanner", 100, 320, 80, 26, "关闭");
        b.Button("SuperSweetExp", 190, 320, 80, 26, "表情");
    });

    FeatureWindow(w, "WinRadarUse", 250, 200, 300, 160, [](CBagWriter& b) {
        b.Edit("RadarObj", 20, 40, 260, 24, 16);
        b.Button("UseRadar", 40, 110, 90, 28, "使用");
        b.Button("CloseRadar", 170, 110, 90, 28, "关闭");
    });

    FeatureWindow(w, "WinAvatarBag", 120, 80, 560, 440, [](CBagWriter& b) {
        for (int i = 0; i < 9; ++i) {
            const int x = 10 + (i % 3) * 170, y = 10 + (i / 3) * 130;
            b.Show(Numbered("AvatarCabinetWear", i), x, y, 100, 110);
            // The slot's tip tells the piece's price, name, count, level limit and term.
            b.Slot(Numbered("AvatarCabinetButton", i), x, y, 100, 110, {{"tip_xml", kAvatarTipFile}});
            b.Label(Numbered("AvatarEquipFlagBack", i), x + 104, y, 20, 20);
            // The marks are texts: "用" for a piece in use, "过期" for one run out.
            b.Label(Numbered("AvatarEquipFlag", i), x + 104, y + 22, 20, 20, "用");
            b.Label(Numbered("AvatarExpireFlag", i), x + 104, y + 44, 20, 20);
            b.Label(Numbered("AvatarExpireText", i), x + 104, y + 66, 40, 20, "过期");
            b.Label(Numbered("AvatarTime", i), x + 104, y + 88, 60, 20);
        }
        b.Scroll("AvatarBagScroll", 536, 10, 16, 380);
        b.Button("AvatarChangeOk", 120, 400, 90, 28, "确定");
        b.Button("AvatarChangeEsc", 240, 400, 90, 28, "取消");
        b.CloseButton("AvatarBagClose", 526, 402);
    });

    FeatureWindow(w, "NewYear_Change", 150, 140, 500, 320, [](CBagWriter& b) {
        for (int i = 1; i <= 3; ++i) {
            const int x = 20 + (i - 1) * 160;
            b.Show(Numbered("GetPrizeAvt", i), x, 20, 120, 140);
            b.Check(Numbered("ConfirmChangeCheck", i), x, 170, 24, 24, "选");
            b.Label(Numbered("PrizeExplain", i), x, 200, 140, 20);
        }
        // The prices are written in a dark purple: light plates under them.
        for (int i = 1; i <= 3; ++i)
            b.Plate(Numbered("PrizePlate", i), 16 + (i - 1) * 160, 198, 148, 24);
        b.Button("ConfirmChange", 120, 270, 90, 28, "兑换");
        b.Button("ChangeClose", 290, 270, 90, 28, "关闭");
    });

    FeatureWindow(w, "Win_Marquee", 250, 180, 300, 220, [](CBagWriter& b) {
        b.Label("Marqueel", 20, 10, 260, 20, "修改昵称");
        b.Edit("edit1", 20, 40, 260, 24, 16);
        b.Edit("edit2", 20, 80, 260, 24, 16);
        b.Edit("edit3", 20, 120, 260, 24, 16);
        b.Button("MarqueeOK", 40, 170, 90, 28, "确定");
        b.Button("MarqueeCancle", 170, 170, 90, 28, "取消");
    });

    FeatureWindow(w, "Win_GrowLottery", 100, 80, 600, 440, [](CBagWriter& b) {
        for (int i = 1; i <= 10; ++i) {
            const int x = 10 + ((i - 1) % 5) * 116, y = 10 + ((i - 1) / 5) * 180;
            b.Show(Numbered("Avt_LotteryAward", i), x, y, 100, 140);
            b.Label(Numbered("Lab_LotteryAwardName", i), x, y + 144, 100, 20);
        }
        b.Button("Btn_BeginLottery", 200, 390, 90, 28, "抽奖");
        b.Button("Btn_CloseLottery", 310, 390, 90, 28, "关闭");
    });
}

} // namespace item_dlg_layout

std::string ItemPopMenuLayout()
{
    using namespace item_dlg_layout;
    // The banner window's expression panel: two pages of twelve picks, each captioned with its
    // number, page buttons and numbers.
    LayoutWriter w("Screen", {{"name", "ItemPopMenu"}});
    w.Open("Window", Bg(Box("expression", 300, 300, kPopMenuW, kPopMenuH), kPopPanel));
    w.Leaf("Button", Btn(Text(Box("preexp", 120, 132, 40, 22), "<"), Face(kButtonLook, 40, 22).c_str()));
    w.Leaf("Button", Btn(Text(Box("nextexp", 170, 132, 40, 22), ">"), Face(kButtonLook, 40, 22).c_str()));
    w.Leaf("Label", Box("CurrentPage", 10, 134, 30, 20));
    w.Leaf("Label", Box("TotalPage", 50, 134, 30, 20));
    for (int page = 0; page < 2; ++page) {
        w.Open("Window", Box("ExpBg" + std::to_string(page), 0, 0, kPopMenuW, 128));
        for (int i = 0; i < 12; ++i) {
            const int n = page * 12 + i;
            w.Leaf("Button", Btn(Text(Box("BtExpSel_" + std::to_string(n), 8 + (i % 6) * 34, 8 + (i / 6) * 34, kItemPickSide, kItemPickSide),
                                      std::to_string(n + 1)),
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
    static const std::vector<SFrontDoorPicture> pictures = [] {
        using namespace item_dlg_layout;
        std::vector<SFrontDoorPicture> list = {
            // Pictures are drawn at their own size: the frame fills the main window.
            {kFolder, kFrame, 720, 520, kItemDlgFrameColour, kItemDlgFrameColour},
            // The expression pop menu of the banner window.
            {kFolder, kPopPanel, kPopMenuW, kPopMenuH, 0xFF202840u, 0xFF101828u},
            {kFolder, kPick, kItemPickSide, kItemPickSide, 0xFFF0E080u, 0xFFD0A040u},
            {kFolder, kClose, kCloseW, kCloseH, kItemDlgButtonColour, kItemDlgButtonColour},
        };
        // The faces and panels at the sizes the two layouts ask for.
        ItemDlgLayout();
        ItemPopMenuLayout();
        // The list holds the names' characters: they stay in the deque as long as the program.
        static std::deque<std::string> names;
        for (const auto& [stem, width, height] : Looks().All()) {
            names.push_back(CSizedLooks::NameOf(stem, width, height));
            const SFaceLook look = LookOf(stem);
            list.push_back({kFolder, names.back().c_str(), uint32_t(width), uint32_t(height), look.top, look.bottom});
        }
        return list;
    }();
    return pictures;
}

std::vector<std::pair<std::string, std::vector<uint8_t>>> ItemDlgPictures()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    std::vector<std::string> textures;
    std::vector<UIPicEntry> entries;
    for (const SFrontDoorPicture& picture : ItemDlgPictureList()) {
        const std::string texture = std::string(picture.folder) + picture.name + ".png";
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
