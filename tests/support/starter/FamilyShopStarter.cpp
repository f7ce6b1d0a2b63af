/*
 * Builds the XML of the shop screen and the coloured pictures it names, both from one set of
 * window functions. MakeScreen runs those functions over an SWriter, which writes the elements and
 * collects control names, while the picture sizes land in the shared map behind Sizes.
 * FamilyShopPictures reads that map, so it has to run MakeScreen first. The box functions give
 * screen positions of a slot, and ShopWindow places its slots from the same boxes, so a pixel test
 * and the layout agree.
 */
#include "support/starter/FamilyShopStarter.h"

#include <deque>
#include <map>

#include "support/files/FamilyGoodsWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/OnePlace.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace familyshopstarter {

using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

// Picture names outlive the list that points at them.
const char* Keep(const std::string& name)
{
    // A deque leaves its elements where they are when it grows at the end, so pointers handed out
    // earlier stay good. A vector could move its strings and break them.
    static std::deque<std::string> kept;
    kept.push_back(name);
    return kept.back().c_str();
}

// Pictures draw at their own size: one picture per kind and size ("fs_b<w>x<h>" green buttons
// with a grey disabled look "fs_g<w>x<h>", "fs_c<w>x<h>" blue check boxes, "fs_e<w>x<h>" light
// edit boxes, "fs_p<w>x<h>" the main screen's dark green panels, "fs_m<w>x<h>" the blue panels of
// the windows over it).
std::map<std::string, std::pair<int, int>>& Sizes()
{
    static std::map<std::string, std::pair<int, int>> sizes;
    return sizes;
}
// Names the picture for a kind and size and records the size for FamilyShopPictures: ('g', 90, 28)
// gives "fs_g90x28" with {90, 28}. The kind has to stay the fourth character, since
// FamilyShopPictures picks the colours by name[3].
std::string Sized(char kind, int w, int h)
{
    const std::string name = std::string("fs_") + kind + std::to_string(w) + "x" + std::to_string(h);
    Sizes()[name] = {w, h};
    return name;
}

// Pairs the layout with the list of its control names. The methods do both steps; code that writes
// a control straight through w has to push the name itself, or FamilyShopControls misses it.
struct SWriter {
    LayoutWriter w{"Screen", {{"name", "FamilyShop"}}};
    std::vector<std::string> names;

    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        names.push_back(name);
        Sized('g', width, height);
        w.Leaf("Button", With(Text(Box(name, x, y, width, height), text),
                              {{"bgnormal", Sized('b', width, height)}, {"bggray", Sized('g', width, height)}}));
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        names.push_back(name);
        w.Leaf("CheckBox", With(Text(Box(name, x, y, width, height), text), {{"bgnormal", Sized('c', width, height)}}));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Picture(const std::string& name, int x, int y, int width, int height, const char* picture = nullptr)
    {
        names.push_back(name);
        w.Leaf("Label", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
    // A panel under the controls written before it (the last child is drawn first).
    void Panel(const std::string& name, char kind, int x, int y, int width, int height)
    {
        names.push_back(name);
        w.Leaf("Label", Bg(Box(name, x, y, width, height), Sized(kind, width, height).c_str()));
    }
    void Edit(const std::string& name, int x, int y, int width, int height, int limit)
    {
        names.push_back(name);
        w.Leaf("EditBox", With(Bg(Box(name, x, y, width, height), Sized('e', width, height).c_str()),
                               {{"limittext", std::to_string(limit)}, {"color", "ff202020"}}));
    }
    // Elements written until the matching Close become children of this window. A kind letter in
    // panel gives the window itself a background of its size, where Panel writes a separate child.
    void Open(const std::string& name, int x, int y, int width, int height, char panel = 0)
    {
        names.push_back(name);
        w.Open("Window", panel ? Bg(Box(name, x, y, width, height), Sized(panel, width, height).c_str()) : Box(name, x, y, width, height));
    }
    void Close() { w.Close(); }
};

// format needs one %d and must not be null; a result longer than 63 characters is cut.
// ("normal_%d", 2) gives "normal_2".
std::string N(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// kindLabel is a format for the slot number, previewPictures one for the picture number from 1 to
// previewCount. goodsStem names both the goods pictures and the page's fs_pre_ picture.
struct SPageNames {
    const char* tab;
    const char* caption;
    const char* kindLabel;
    const char* nameLabel;
    const char* previewBox;
    const char* previewPictures;
    int previewCount;
    const char* goodsFolder; // lower case, below FamilyShop\ .
    const char* goodsStem;
};
// The row order is the page order: row p goes with section p of StarterFamilyGoods and with page p
// + 1 in FamilyShopGoodsColour. The last row has null names and no previews, so loops that use
// those names stop after five rows.
const SPageNames kPages[6] = {
    {"CBSignIn_InFS", "签到板", "LBSnSignIn_%d", "LBSignIn", "CBSignIn", "LBFamCheckIn%d", 4, "signin_small", "check"},
    {"CBMessageBoard_InFS", "留言板", "LBSnMesBd_%d", "LBMessageBoard", "CBMessageBoard", "LBFamBBS%d", 4, "message_small", "message"},
    {"CBAffiche_InFS", "公告板", "LBSnAffiche_%d", "LBAffiche", "CBAffiche", "LBAffiche%d", 2, "affiche_small", "affiche"},
    {"CBClock_InFS", "挂钟", "LBSnClock_%d", "LBClock", "CBClock", "LBClock%d", 2, "clock_small", "clock"},
    {"CBCashBox_InFS", "保险箱", "LBSnCashBox_%d", "LBCashBox", "CBCashBox", "LBFamFortune%d", 2, "cashbox_small", "bank"},
    {"CBProp_InFS", "道具", "LBSnProp_%d", nullptr, nullptr, nullptr, 0, "prop_small", "prop"},
};

// The pay, preview and family mail windows open one at a time over the disabled main screen:
// each takes the screen's box, with its panel under its controls. They come first: a window's
// first child is drawn last, over the others.
void PayWindow(SWriter& s)
{
    // The corner that centres the 360x300 panel on the 800x600 screen: (800 - 360) / 2 = 220 and
    // (600 - 300) / 2 = 150.
    const int x = 220, y = 150;
    s.Open("WinPay", 0, 0, 800, 600);
    s.Label("ItemName", x + 20, y + 16, 200, 20);
    s.Label("CurPrice", x + 20, y + 40, 200, 20);
    s.Picture("LabelSawPre_inPaySawPre", x + 240, y + 16, 100, 80);
    // The pay kinds' list opens beside its button, over the empty row under it.
    s.names.push_back("payment_list");
    // fs_row is drawn at its own 120x20, so this box and the picture's entry in FamilyShopPictures
    // have to change together.
    s.w.Leaf("ComboButton", With(Box("payment_list", x + 120, y + 100, 120, 20), {{"combonum", "2"}, {"bgnormal", "fs_row"}}));
    s.Button("payment", x + 20, y + 100, 90, 22, "支付方式");
    s.Label("curpayment", x + 250, y + 100, 100, 20);
    // Paid by self or from the family bank: the two rows take turns in one place.
    InOwnPlace(s.w, "LB_Payment_Mine", x + 20, y + 148, 260, 20, [&](LayoutWriter&) {
        s.Label("LB_Payment_Mine", 0, 0, 120, 20, "自己的M币");
        s.Label("lblMyBill", 130, 0, 120, 20);
    });
    InOwnPlace(s.w, "LB_Payment_Fams", x + 20, y + 148, 260, 20, [&](LayoutWriter&) {
        s.Label("LB_Payment_Fams", 0, 0, 120, 20, "家族金库");
        s.Label("lblBank", 130, 0, 120, 20);
    });
    s.Label("M_countText", x + 20, y + 176, 110, 20, "支付后余额");
    s.Label("M_count", x + 150, y + 176, 120, 20);
    s.Button("confirmPay", x + 60, y + 250, 90, 28, "确定");
    s.Button("cancelPay", x + 210, y + 250, 90, 28, "取消");
    s.Button("payClose", x + 330, y + 4, 24, 24, "X");
    s.Panel("WinPayPanel", 'm', x, y, 360, 300);
    s.Close();
}

void PreviewPicturesWindow(SWriter& s)
{
    const int x = 150, y = 100;
    s.Open("WinSawPre", 0, 0, 800, 600);
    // In the order of the first five rows of kPages, since one index p serves both.
    const char* preLabels[] = {"LabelPreSI_inSawPre", "LabelPreMes_inSawPre", "LabelPreAffiche_inSawPre", "LabelPreClock_inSawPre",
                               "LabelPreCB_inSawPre"};
    // Rows are 68 apart for pictures 60 high. A fourth picture ends at x + 110 + 3 * 90 + 80 = x +
    // 460, inside the 500 wide panel, and the last row ends at y + 352, above the button.
    for (int p = 0; p < 5; ++p) {
        s.Label(preLabels[p], x + 20, y + 20 + p * 68, 80, 20, kPages[p].caption);
        for (int i = 1; i <= kPages[p].previewCount; ++i)
            s.Picture(N(kPages[p].previewPictures, i), x + 110 + (i - 1) * 90, y + 20 + p * 68, 80, 60,
                      Keep(std::string("fs_pre_") + kPages[p].goodsStem));
    }
    s.Button("sawPre", x + 200, y + 362, 100, 28, "关闭");
    s.Panel("WinSawPrePanel", 'm', x, y, 500, 400);
    s.Close();
}

void FamilyMailWindow(SWriter& s)
{
    const int x = 200, y = 120;
    s.Open("WinFamMessage", 0, 0, 800, 600);
    s.Picture("FamilyMailBG1", x, y, 400, 360);
    s.Label("FMailAddressText", x + 20, y + 20, 76, 22, "收件人");
    s.Edit("EditFMailAddress", x + 100, y + 20, 260, 22, 16);
    s.Label("FMailTitleText", x + 20, y + 50, 76, 22, "主题");
    s.Edit("EditFMailTitle", x + 100, y + 50, 260, 22, 30);
    s.Edit("EditFMailText", x + 20, y + 80, 360, 200, 300);
    s.Button("confirmSendFM", x + 60, y + 300, 90, 28, "发送");
    s.Button("cancelSendFM", x + 250, y + 300, 90, 28, "取消");
    s.Button("leaveSendFM", x + 370, y + 4, 24, 24, "X");
    s.Panel("WinFamMessagePanel", 'm', x, y, 400, 360);
    s.Close();
}

// The slot boxes are screen positions, so the window's own corner (10, 44) is taken off each.
// Moving the window means changing these offsets and FamilyShopSlotBox together.
void ShopWindow(SWriter& s)
{
    s.Open("WinFamilyShop", 10, 44, 500, 546, 'p');
    for (int p = 0; p < 6; ++p)
        s.Check(kPages[p].tab, 10 + p * 80, 8, 76, 24, kPages[p].caption);
    for (int slot = 0; slot < 4; ++slot) {
        const SFamilyShopBox box = FamilyShopSlotBox(slot);
        const int n = slot + 1;
        // The choice box in the slot's bottom left corner (written first: drawn over the slot).
        s.Check(N("CBChoseElem_%d", n), box.x - 10 + 8, box.y - 44 + box.h - 30, 48, 24, "选择");
        s.names.push_back(N("normal_%d", n));
        s.w.Open("Window", Bg(Box(N("normal_%d", n), box.x - 10, box.y - 44, box.w, box.h), "fs_slot"));
        s.Picture(N("LabelGoodsNormal_%d", n), 8, 8, 100, 80);
        s.names.push_back(N("avtnormal_%d", n));
        s.w.Leaf("AvtShow", Box(N("avtnormal_%d", n), 8, 8, 100, 80));
        const SFamilyShopBox owned = FamilyShopOwnedBox(slot);
        // Taking off the slot's corner turns the screen box into a place within the slot's window,
        // (186, 8) for each slot.
        s.Picture(N("LBOwn_%d", n), owned.x - box.x, owned.y - box.y, owned.w, owned.h, "fs_owned");
        // Name and price end left of the owned mark.
        s.Label(N("namenormal_%d", n), 116, 8, 66, 20);
        s.Label(N("pricenormal_%d", n), 116, 30, 66, 20);
        s.Label(N("popularity_%d", n), 116, 52, 100, 16);
        // One kind label a page, in one place.
        for (const SPageNames& page : kPages)
            InOwnPlace(s.w, N(page.kindLabel, n), 116, 70, 100, 16,
                       [&](LayoutWriter&) { s.Label(N(page.kindLabel, n), 0, 0, 100, 16, page.caption); });
        s.Label(N("Intro_%d", n), 8, 94, 210, 20);
        s.Picture(N("LabelEffect_%d", n), 0, 0, 16, 16);
        s.Picture(N("LabelSnOwnFor_%d", n), 20, 0, 16, 16);
        const SFamilyShopBox buy = FamilyShopBuyBox(slot);
        s.Button(N("buynormal_%d", n), buy.x - box.x, buy.y - box.y, buy.w, buy.h, "购买");
        s.w.Open("Effects");
        // The name has to match the one FamilyShopEffects builds for this slot. Start and end rate
        // are both 1, so the blend itself leaves the look unchanged.
        s.w.Leaf("AlphaBlend", {{"name", N("TransFormAttach_%d", n)}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "1"},
                                {"elapse", "50"}, {"period", "100"}, {"repeat_times", "1"}});
        s.w.Close();
        s.Close();
    }
    s.names.push_back("FamilyShop_scroll");
    // Fits the slots within the window: the right column ends at 250 + 226 = 476, and the rows run
    // from 44 to 204 + 150 = 354, which is 44 + 310.
    s.w.Leaf("ScrollBarV", Box("FamilyShop_scroll", 476, 44, 14, 310));
    s.Close();
}

void PreviewWindow(SWriter& s)
{
    s.Open("WinPreview", 520, 44, 270, 546, 'p');
    s.names.push_back("AvtShowPreview");
    s.w.Leaf("AvtShow", Box("AvtShowPreview", 10, 10, 250, 250));
    // The furniture chosen on each page, under the page's name. The kind boxes the shop keeps
    // hidden take no place.
    for (int p = 0; p < 5; ++p) {
        s.names.push_back(kPages[p].previewBox);
        s.w.Leaf("CheckBox", With(Box(kPages[p].previewBox, 10, 270 + p * 30, 0, 0), {{"bgnormal", Sized('c', 24, 24)}}));
        s.Label(N("LBPreviewKind%d", p + 1), 10, 270 + p * 30, 70, 24, kPages[p].caption);
        // Only the first five rows have a nameLabel; a sixth pass would build a std::string from
        // null here.
        s.Label(kPages[p].nameLabel, 84, 270 + p * 30, 176, 24);
    }
    s.Button("previewBn", 80, 430, 110, 28, "预览");
    s.Label("MyMMoneyText", 10, 470, 70, 20, "我的M币");
    s.Label("MyMMoney", 84, 470, 176, 20);
    s.Label("FamilyMMoneyText", 10, 494, 70, 20, "家族金库");
    s.Label("FamilyMMoney", 84, 494, 176, 20);
    s.Close();
}

// A bar 40 high that ends above the shop and preview windows, which start at 44. The buttons stand
// 70 apart; the last ends at 790.
void LeaveWindow(SWriter& s)
{
    s.Open("WinLeave", 0, 0, 800, 40);
    s.Label("lblTitle", 10, 8, 140, 24, "家族商店");
    s.Button("familyfamily", 300, 8, 66, 28, "消息盒子");
    s.Button("familyhouse", 370, 8, 66, 28, "娱乐场所");
    s.Button("familyrank", 440, 8, 66, 28, "赛事查询");
    s.Button("familywedding", 510, 8, 66, 28, "信息咨询");
    s.Button("Go2FamCenter", 580, 8, 66, 28, "家族中心");
    s.Button("Go2MyFam", 650, 8, 66, 28, "我的家族");
    s.Button("leaveFamilyShopBn", 720, 8, 70, 28, "返回");
    s.Label("shortcut", 0, 0, 1, 1);
    s.Close();
}

// One list for both the layout and FamilyShopEffects, so the effects written and the effects
// reported stay the same.
const std::vector<std::string>& EffectNames()
{
    static const std::vector<std::string> names = {"tranwinComeUp",  "tranwinComeLeft",  "tranwinComeRight",
                                                   "tranwinLeaveUp", "tranwinLeaveLeft", "tranwinLeaveRight"};
    return names;
}

// Writes the complete screen anew on each call and, through Sized, records its picture sizes.
// names may be null; otherwise its old content is replaced by the control names in writing order,
// a window before its children.
std::string MakeScreen(std::vector<std::string>* names)
{
    SWriter s;
    s.Open("WinMain", 0, 0, 800, 600);
    PayWindow(s);
    PreviewPicturesWindow(s);
    FamilyMailWindow(s);
    // The main screen's three windows, in the place the windows over it take.
    s.Open("MainScreenPlace", 0, 0, 800, 600);
    LeaveWindow(s);
    ShopWindow(s);
    PreviewWindow(s);
    s.Close();
    // The entry and leaving effects: the end of a leaving one ends the leave.
    for (const std::string& window : WriteScreenEffects(s.w, Box("EffectWin", 0, 598, 2, 2), EffectNames()))
        s.names.push_back(window);
    s.Close();
    // Written after WinMain, so the background is drawn before it and lies under the windows.
    s.w.Leaf("Window", Bg(Box("FamilyShopBack", 0, 0, 800, 600), "fs_back"));
    if (names)
        *names = s.names;
    return s.w.Str();
}

} // namespace familyshopstarter

// Two columns 240 apart and two rows 160 apart, in screen positions. 44 + 44 is the top of
// WinFamilyShop plus the strip for the tabs inside it. Slot 3 is column 1, row 1: (260, 248).
SFamilyShopBox FamilyShopSlotBox(int slot)
{
    return {20 + (slot % 2) * 240, 44 + 44 + (slot / 2) * 160, 226, 150};
}

SFamilyShopBox FamilyShopOwnedBox(int slot)
{
    const SFamilyShopBox box = FamilyShopSlotBox(slot);
    return {box.x + 186, box.y + 8, 32, 32};
}

// In screen positions like the other boxes: slot 0 gives (178, 208). It ends 218 into the 226 wide
// slot.
SFamilyShopBox FamilyShopBuyBox(int slot)
{
    const SFamilyShopBox box = FamilyShopSlotBox(slot);
    return {box.x + 158, box.y + 120, 60, 24};
}

// Puts the page in red and the picture number in green, so each pair has its own colour while both
// fit a byte: page up to 6 and n up to 13, where each reaches 0xF0. From n = 14 green would spill
// into red. Page 1, picture 1 gives 0xFF503080.
uint32_t FamilyShopGoodsColour(int page, int n)
{
    return 0xFF000000u | uint32_t(0x30 + page * 0x20) << 16 | uint32_t(0x20 + n * 0x10) << 8 | 0x80u;
}

const std::vector<std::string>& FamilyShopControls()
{
    // Built once from a run of MakeScreen whose text is dropped. Taking the names from the layout
    // itself keeps the two from drifting apart.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        familyshopstarter::MakeScreen(&out);
        return out;
    }();
    return names;
}

const std::vector<std::string>& FamilyShopEffects()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out = familyshopstarter::EffectNames();
        for (int n = 1; n <= 4; ++n)
            out.push_back("TransFormAttach_" + std::to_string(n));
        return out;
    }();
    return names;
}

std::string FamilyShopLayout()
{
    return familyshopstarter::MakeScreen(nullptr);
}

const std::vector<std::string>& FamilyShopFolders()
{
    static const std::vector<std::string> folders = {"FamilyShop\\", "SuperCallDlg\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& FamilyShopPictures()
{
    using familyshopstarter::Keep;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {"FamilyShop\\", "fs_back", 800, 600, kFamilyShopBackColour, kFamilyShopBackColour},
            {"FamilyShop\\", "fs_slot", 226, 150, kFamilyShopSlotColour, kFamilyShopSlotColour},
            {"FamilyShop\\", "fs_owned", 32, 32, kFamilyShopOwnedColour, kFamilyShopOwnedColour},
            {"FamilyShop\\", "fs_row", 120, 20, 0xFFE0A040u, 0xFFB07020u},
        };
        // Run only to fill Sizes: the map would be empty if no layout had been built before.
        familyshopstarter::MakeScreen(nullptr);
        for (const auto& [name, size] : familyshopstarter::Sizes()) {
            const char kind = name[3];
            // The edit boxes' 'e' is the fallback, so a new kind letter without a branch here
            // would get their colour.
            const uint32_t top = kind == 'b'   ? kFamilyShopBuyColour
                                 : kind == 'g' ? 0xFF808080u
                                 : kind == 'c' ? 0xFF60A0E0u
                                 : kind == 'p' ? 0xFF304020u
                                 : kind == 'm' ? 0xFF404860u
                                               : 0xFFF4F6FAu;
            const uint32_t bottom = kind == 'p' ? 0xFF203010u : kind == 'm' ? 0xFF303848u : top;
            out.push_back({"FamilyShop\\", Keep(name), uint32_t(size.first), uint32_t(size.second), top, bottom});
        }
        // The goods pictures of the starter goods file, and one furniture picture per kind.
        const FamilyGoodsSections sections = StarterFamilyGoods();
        for (int p = 0; p < 6; ++p) {
            const auto& page = familyshopstarter::kPages[p];
            // Pages count from 0 in sections and kPages but from 1 in the colour, and pictures
            // count from 1: p = 0, i = 1 gives signin_small\check1.png in the colour of page 1,
            // picture 1. The 100x80 matches the slots' goods label.
            for (size_t i = 1; i <= sections[size_t(p)].size(); ++i) {
                const uint32_t colour = FamilyShopGoodsColour(p + 1, int(i));
                out.push_back({"FamilyShop\\", Keep(std::string(page.goodsFolder) + "\\" + page.goodsStem + std::to_string(i) + ".png"),
                               100, 80, colour, colour});
            }
            // The prop page has no previews and so gets no fs_pre_ picture.
            if (page.previewCount)
                out.push_back({"FamilyShop\\", Keep(std::string("fs_pre_") + page.goodsStem), 80, 60, 0xFFC0A060u, 0xFF806020u});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
