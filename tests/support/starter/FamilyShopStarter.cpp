#include "support/starter/FamilyShopStarter.h"

#include <deque>
#include <map>

#include "support/files/FamilyGoodsWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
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
    static std::deque<std::string> kept;
    kept.push_back(name);
    return kept.back().c_str();
}

// Buttons and check boxes show their picture at its own size: one picture per kind and size
// ("fs_b<w>x<h>" green buttons with a grey disabled look "fs_g<w>x<h>", "fs_c<w>x<h>" blue check
// boxes, "fs_e<w>x<h>" light edit boxes).
std::map<std::string, std::pair<int, int>>& Sizes()
{
    static std::map<std::string, std::pair<int, int>> sizes;
    return sizes;
}
std::string Sized(char kind, int w, int h)
{
    const std::string name = std::string("fs_") + kind + std::to_string(w) + "x" + std::to_string(h);
    Sizes()[name] = {w, h};
    return name;
}

struct SWriter {
    LayoutWriter w{"Screen", {{"name", "FamilyShop"}}};
    std::vector<std::string> names;

    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        Sized('g', width, height);
        w.Leaf("Button", With(Text(Box(name, x, y, width, height), text),
                              {{"bgnormal", Sized('b', width, height)}, {"bggray", Sized('g', width, height)}}));
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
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
    void Edit(const std::string& name, int x, int y, int width, int height, int limit)
    {
        names.push_back(name);
        w.Leaf("EditBox", With(Bg(Box(name, x, y, width, height), Sized('e', width, height).c_str()),
                               {{"limittext", std::to_string(limit)}, {"color", "ff202020"}}));
    }
    void Open(const std::string& name, int x, int y, int width, int height, const char* picture = nullptr)
    {
        names.push_back(name);
        w.Open("Window", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
    void Close() { w.Close(); }
};

std::string N(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

struct SPageNames {
    const char* tab;
    const char* caption;
    const char* kindLabel;
    const char* previewPictures;
    int previewCount;
    const char* goodsFolder; // lower case, below FamilyShop\ .
    const char* goodsStem;
};
const SPageNames kPages[6] = {
    {"CBSignIn_InFS", "签到板", "LBSnSignIn_%d", "LBFamCheckIn%d", 4, "signin_small", "check"},
    {"CBMessageBoard_InFS", "留言板", "LBSnMesBd_%d", "LBFamBBS%d", 4, "message_small", "message"},
    {"CBAffiche_InFS", "公告板", "LBSnAffiche_%d", "LBAffiche%d", 2, "affiche_small", "affiche"},
    {"CBClock_InFS", "挂钟", "LBSnClock_%d", "LBClock%d", 2, "clock_small", "clock"},
    {"CBCashBox_InFS", "保险箱", "LBSnCashBox_%d", "LBFamFortune%d", 2, "cashbox_small", "bank"},
    {"CBProp_InFS", "道具", "LBSnProp_%d", nullptr, 0, "prop_small", "prop"},
};

// The modal windows come first: a window's first child is drawn last, over the others.
void ModalWindows(SWriter& s)
{
    s.Open("WinPay", 220, 150, 360, 300, "fs_modal");
    s.Label("ItemName", 20, 16, 200, 20);
    s.Label("CurPrice", 20, 40, 200, 20);
    s.Picture("LabelSawPre_inPaySawPre", 240, 16, 100, 80);
    s.names.push_back("payment_list");
    s.w.Leaf("ComboButton", With(Box("payment_list", 120, 100, 120, 20), {{"combonum", "2"}, {"bgnormal", "fs_row"}}));
    s.Button("payment", 20, 100, 90, 22, "支付方式");
    s.Label("curpayment", 250, 100, 100, 20);
    s.Label("LB_Payment_Mine", 20, 140, 120, 20, "自己的M币");
    s.Label("lblMyBill", 150, 140, 120, 20);
    s.Label("LB_Payment_Fams", 20, 140, 120, 20, "家族金库");
    s.Label("lblBank", 150, 140, 120, 20);
    s.Label("M_count", 20, 170, 200, 20);
    s.Button("confirmPay", 60, 250, 90, 28, "确定");
    s.Button("cancelPay", 210, 250, 90, 28, "取消");
    s.Button("payClose", 330, 4, 24, 24, "X");
    s.Close();
    s.Open("WinSawPre", 150, 100, 500, 400, "fs_modal");
    const char* preLabels[] = {"LabelPreSI_inSawPre", "LabelPreMes_inSawPre", "LabelPreAffiche_inSawPre", "LabelPreClock_inSawPre",
                               "LabelPreCB_inSawPre"};
    for (int p = 0; p < 5; ++p) {
        s.Label(preLabels[p], 20, 20 + p * 70, 80, 20, kPages[p].caption);
        for (int i = 1; i <= kPages[p].previewCount; ++i)
            s.Picture(N(kPages[p].previewPictures, i), 110 + (i - 1) * 90, 20 + p * 70, 80, 60,
                      Keep(std::string("fs_pre_") + kPages[p].goodsStem));
    }
    s.Button("sawPre", 200, 366, 100, 28, "关闭");
    s.Close();
    s.Open("WinFamMessage", 200, 120, 400, 360, "fs_modal");
    s.Picture("FamilyMailBG1", 0, 0, 400, 360);
    s.Edit("EditFMailAddress", 100, 20, 280, 22, 16);
    s.Edit("EditFMailTitle", 100, 50, 280, 22, 30);
    s.Edit("EditFMailText", 20, 80, 360, 200, 300);
    s.Button("confirmSendFM", 60, 300, 90, 28, "发送");
    s.Button("cancelSendFM", 250, 300, 90, 28, "取消");
    s.Button("leaveSendFM", 370, 4, 24, 24, "X");
    s.Close();
}

void ShopWindow(SWriter& s)
{
    s.Open("WinFamilyShop", 10, 44, 500, 546, "fs_panel");
    for (int p = 0; p < 6; ++p)
        s.Check(kPages[p].tab, 10 + p * 80, 8, 76, 24, kPages[p].caption);
    for (int slot = 0; slot < 4; ++slot) {
        const SFamilyShopBox box = FamilyShopSlotBox(slot);
        const int n = slot + 1;
        // The choice box in the slot's bottom left corner (written first: drawn over the slot).
        s.Check(N("CBChoseElem_%d", n), box.x - 10 + 4, box.y - 44 + box.h - 24, 20, 20);
        s.Open(N("normal_%d", n), box.x - 10, box.y - 44, box.w, box.h, "fs_slot");
        s.Picture(N("LabelGoodsNormal_%d", n), 8, 8, 100, 80);
        s.names.push_back(N("avtnormal_%d", n));
        s.w.Leaf("AvtShow", Box(N("avtnormal_%d", n), 8, 8, 100, 80));
        const SFamilyShopBox owned = FamilyShopOwnedBox(slot);
        s.Picture(N("LBOwn_%d", n), owned.x - box.x, owned.y - box.y, owned.w, owned.h, "fs_owned");
        s.Label(N("namenormal_%d", n), 116, 8, 100, 20);
        s.Label(N("pricenormal_%d", n), 116, 30, 100, 20);
        s.Label(N("popularity_%d", n), 116, 52, 100, 20);
        s.Label(N("Intro_%d", n), 8, 92, 210, 20);
        for (const SPageNames& page : kPages)
            s.Label(N(page.kindLabel, n), 116, 74, 100, 16, page.caption);
        s.Picture(N("LabelEffect_%d", n), 0, 0, 16, 16);
        s.Picture(N("LabelSnOwnFor_%d", n), 20, 0, 16, 16);
        const SFamilyShopBox buy = FamilyShopBuyBox(slot);
        s.Button(N("buynormal_%d", n), buy.x - box.x, buy.y - box.y, buy.w, buy.h, "购买");
        s.w.Open("Effects");
        s.w.Leaf("AlphaBlend", {{"name", N("TransFormAttach_%d", n)}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "1"},
                                {"elapse", "50"}, {"period", "100"}, {"repeat_times", "1"}});
        s.w.Close();
        s.Close();
    }
    s.names.push_back("FamilyShop_scroll");
    s.w.Leaf("ScrollBarV", Box("FamilyShop_scroll", 476, 44, 14, 300));
    s.Close();
}

void PreviewWindow(SWriter& s)
{
    s.Open("WinPreview", 520, 44, 270, 546, "fs_panel");
    s.names.push_back("AvtShowPreview");
    s.w.Leaf("AvtShow", Box("AvtShowPreview", 10, 10, 250, 250));
    const char* names[] = {"LBSignIn", "LBMessageBoard", "LBAffiche", "LBClock", "LBCashBox"};
    const char* boxes[] = {"CBSignIn", "CBMessageBoard", "CBAffiche", "CBClock", "CBCashBox"};
    for (int p = 0; p < 5; ++p) {
        s.Check(boxes[p], 10, 270 + p * 30, 24, 24);
        s.Label(names[p], 40, 270 + p * 30, 200, 24);
    }
    s.Button("previewBn", 80, 440, 110, 28, "预览");
    s.Label("MyMMoney", 10, 480, 120, 20);
    s.Label("FamilyMMoney", 140, 480, 120, 20);
    s.Close();
}

void LeaveWindow(SWriter& s)
{
    s.Open("WinLeave", 0, 0, 800, 40);
    s.Label("lblTitle", 10, 8, 140, 24, "家族商店");
    s.Button("familyfamily", 300, 8, 66, 28);
    s.Button("familyhouse", 370, 8, 66, 28);
    s.Button("familyrank", 440, 8, 66, 28);
    s.Button("familywedding", 510, 8, 66, 28);
    s.Button("Go2FamCenter", 580, 8, 66, 28, "家族中心");
    s.Button("Go2MyFam", 650, 8, 66, 28, "我的家族");
    s.Button("leaveFamilyShopBn", 720, 8, 70, 28);
    s.Label("shortcut", 0, 0, 1, 1);
    s.Close();
}

const std::vector<std::string>& EffectNames()
{
    static const std::vector<std::string> names = {"tranwinComeUp",  "tranwinComeLeft",  "tranwinComeRight",
                                                   "tranwinLeaveUp", "tranwinLeaveLeft", "tranwinLeaveRight"};
    return names;
}

std::string MakeScreen(std::vector<std::string>* names)
{
    SWriter s;
    s.Open("WinMain", 0, 0, 800, 600);
    ModalWindows(s);
    LeaveWindow(s);
    ShopWindow(s);
    PreviewWindow(s);
    // The entry and leaving effects: the end of a leaving one ends the leave.
    for (const std::string& window : WriteScreenEffects(s.w, Box("EffectWin", 0, 598, 2, 2), EffectNames()))
        s.names.push_back(window);
    s.Close();
    s.w.Leaf("Window", Bg(Box("FamilyShopBack", 0, 0, 800, 600), "fs_back"));
    if (names)
        *names = s.names;
    return s.w.Str();
}

} // namespace familyshopstarter

SFamilyShopBox FamilyShopSlotBox(int slot)
{
    return {20 + (slot % 2) * 240, 44 + 44 + (slot / 2) * 130, 226, 120};
}

SFamilyShopBox FamilyShopOwnedBox(int slot)
{
    const SFamilyShopBox box = FamilyShopSlotBox(slot);
    return {box.x + 186, box.y + 8, 32, 32};
}

SFamilyShopBox FamilyShopBuyBox(int slot)
{
    const SFamilyShopBox box = FamilyShopSlotBox(slot);
    return {box.x + 150, box.y + 90, 60, 24};
}

uint32_t FamilyShopGoodsColour(int page, int n)
{
    return 0xFF000000u | uint32_t(0x30 + page * 0x20) << 16 | uint32_t(0x20 + n * 0x10) << 8 | 0x80u;
}

const std::vector<std::string>& FamilyShopControls()
{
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
            {"FamilyShop\\", "fs_panel", 500, 546, 0xFF304020u, 0xFF203010u},
            {"FamilyShop\\", "fs_modal", 500, 400, 0xFF404860u, 0xFF303848u},
            {"FamilyShop\\", "fs_slot", 226, 120, kFamilyShopSlotColour, kFamilyShopSlotColour},
            {"FamilyShop\\", "fs_owned", 32, 32, kFamilyShopOwnedColour, kFamilyShopOwnedColour},
            {"FamilyShop\\", "fs_row", 120, 20, 0xFFE0A040u, 0xFFB07020u},
        };
        familyshopstarter::MakeScreen(nullptr);
        for (const auto& [name, size] : familyshopstarter::Sizes()) {
            const char kind = name[3];
            const uint32_t top = kind == 'b' ? kFamilyShopBuyColour : kind == 'g' ? 0xFF808080u : kind == 'c' ? 0xFF60A0E0u : 0xFFF4F6FAu;
            out.push_back({"FamilyShop\\", Keep(name), uint32_t(size.first), uint32_t(size.second), top, top});
        }
        // The goods pictures of the starter goods file, and one furniture picture per kind.
        const FamilyGoodsSections sections = StarterFamilyGoods();
        for (int p = 0; p < 6; ++p) {
            const auto& page = familyshopstarter::kPages[p];
            for (size_t i = 1; i <= sections[size_t(p)].size(); ++i) {
                const uint32_t colour = FamilyShopGoodsColour(p + 1, int(i));
                out.push_back({"FamilyShop\\", Keep(std::string(page.goodsFolder) + "\\" + page.goodsStem + std::to_string(i) + ".png"),
                               100, 80, colour, colour});
            }
            if (page.previewCount)
                out.push_back({"FamilyShop\\", Keep(std::string("fs_pre_") + page.goodsStem), 80, 60, 0xFFC0A060u, 0xFF806020u});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
