#include "support/starter/ShopDlgLayouts.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

namespace shop_dlg_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kFrame = "shopdlg_frame";
constexpr const char* kButton = "shopdlg_button";

enum EForm { FORM_BUY, FORM_PET, FORM_GOLD_LEAF, FORM_GIFT, FORM_PET_GIFT, FORM_PACK, FORM_PACK_GIFT, FORM_ONSALE };

const char* FriendFrame(EForm form)
{
    switch (form) {
    case FORM_GIFT:
    case FORM_PET_GIFT:
        return "Map1";
    case FORM_PACK:
        return "Friend_List_Map";
    case FORM_PACK_GIFT:
        return "ShopPackDlgMap";
    default:
        return "ShoppingMap";
    }
}

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text)
{
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, 24), text), kButton));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}

void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int limit)
{
    w.Leaf("EditBox", With(Box(name, x, y, width, height), {{"limittext", std::to_string(limit)}}));
}

void PopList(LayoutWriter& w, const std::string& name, int x, int y, int rows)
{
    w.Leaf("ComboButton", Btn(With(Box(name, x, y, 180, 20), {{"combonum", std::to_string(rows)}}), kButton));
}

// The friend drop-down: a frame behind and the window holding the list of names.
void FriendDropDown(LayoutWriter& w, const char* frameName, int x, int y)
{
    w.Leaf("Window", Box(frameName, x, y, 120, 120));
    w.Open("Window", Box("Friend", x, y, 120, 120));
    w.Open("ReportList", With(Box("Friend_List", 0, 0, 120, 120), {{"height", "20"}})).Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", "120"}, {"color", "ffffffff"}});
    w.Close().Close();
    w.Close();
}

std::string Form(EForm form)
{
    const bool gift = form == FORM_GIFT || form == FORM_PET_GIFT || form == FORM_PACK_GIFT;
    const bool pet = form == FORM_PET || form == FORM_PET_GIFT;
    const bool pack = form == FORM_PACK || form == FORM_PACK_GIFT;
    const char* payer = form == FORM_PACK ? "PaiderName" : "PlayerName";
    LayoutWriter w("Screen", {{"name", "ShopDlgScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("WinShopDlg", SShopDlgPlaces::frameX, SShopDlgPlaces::frameY, SShopDlgPlaces::frameW,
                            SShopDlgPlaces::frameH), kFrame));
    // Drop-downs and sub-panels first: a window's first child is drawn last, over the others.
    PopList(w, "price_list", 170, 72, 6);
    if (!gift)
        PopList(w, "payment_list", 170, 104, form == FORM_BUY ? 3 : 2);
    FriendDropDown(w, FriendFrame(form), 264, 100);
    if (form == FORM_BUY) {
        w.Open("Window", Bg(Box("djq", 60, 120, 280, 120), kFrame));
        Button(w, "djq1", 20, 40, 110, "500M代金券");
        Button(w, "djq2", 150, 40, 110, "1000M代金券");
        Button(w, "cancle", 100, 84, 80, "取消");
        w.Close();
    }
    if (form == FORM_PET) {
        w.Open("Window", Bg(Box("namepet", 40, 240, 320, 110), kFrame));
        Label(w, "PetNameLabel", 10, 10, 200, "给伙伴起个名字");
        Edit(w, "Petname", 10, 36, 300, 22, 16);
        Button(w, "nameok", 60, 72, 80, "确定");
        Button(w, "namecansel", 180, 72, 80, "取消");
        w.Close();
    }
    Button(w, "close", 316, 4, 80, "X");
    Label(w, "ItemName", 170, 20, 220);
    if (pack) {
        // The six components: a small avatar each with its count below.
        for (int k = 1; k <= 6; ++k) {
            const int x = 16 + (k - 1) % 2 * 72, y = 20 + (k - 1) / 2 * 62;
            w.Leaf("AvtShow", Box("AvatarItem" + std::to_string(k), x, y, 68, 44));
            Label(w, "num_" + std::to_string(k), x, y + 44, 68, "");
        }
    } else {
        w.Leaf("AvtShow", Box("AvatarItem", 16, 20, 140, 180));
    }
    if (form == FORM_ONSALE)
        Label(w, "NormalPrice", 170, 140, 180);
    Label(w, "CurPrice", 170, 50, 120);
    Label(w, "G_count", 170, 200, 100);
    Label(w, "M_count", 280, 200, 100);
    if (pet)
        Label(w, "function", 170, 170, 220);
    if (gift) {
        Label(w, "ToLabel", 16, 232, 60, "赠送给");
        Edit(w, "PlayerName", 80, 230, 180, 22, 16);
        Button(w, "FriendList", 264, 230, 60, "好友");
        Edit(w, "Title", 16, 260, 368, 22, 40);
        Edit(w, "Content", 16, 286, 368, 70, 200);
        Button(w, "price", 300, 46, 80, "价格");
        Button(w, "ok", 100, 366, 80, "赠送");
        Button(w, "cancel", 220, 366, 80, "取消");
    } else {
        w.Leaf("Window", Box("Win_BG_PayWithoutRoll", 16, 226, 368, 60));
        w.Leaf("Window", Box("Win_BG_PayWithRoll", 16, 226, 368, 60));
        // The pet form's first stage holds price, payment and OK; the normal forms have them loose.
        if (pet)
            w.Open("Window", Box("buypet", 0, 0, SShopDlgPlaces::frameW, SShopDlgPlaces::frameH));
        Button(w, "price", 300, 46, 80, "价格");
        Label(w, "curpayment", 170, 80, 120);
        w.Leaf("CheckBox", Btn(Text(Box("payment", 300, 76, 80, 24), "支付方式"), kButton));
        Button(w, "ok", 100, 366, 80, "购买");
        if (pet)
            w.Close();
        Label(w, "PayerLabel", 16, 232, 60, "好友");
        Edit(w, payer, 80, 230, 180, 22, 16);
        Button(w, "FriendList", 264, 230, 60, "好友");
        Button(w, "cancel", 220, 366, 80, "取消");
    }
    w.Close();
    w.Close();
    return w.Str();
}

// The buy-all and shopping-bag forms: three rows of lines under a scroll bar, the totals.
std::string MultiForm(bool bag)
{
    LayoutWriter w("Screen", {{"name", "ShopDlgScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("WinShopDlg", SShopDlgPlaces::frameX, SShopDlgPlaces::frameY, SShopDlgPlaces::frameW,
                            SShopDlgPlaces::frameH), kFrame));
    // Drop-downs first: a window's first child is drawn last, over the others.
    PopList(w, "payment_list", 170, 300, 2);
    FriendDropDown(w, "ShoppingMap", 264, 180);
    for (int r = 0; r < 3; ++r)
        PopList(w, "price_list" + std::to_string(r), 190, 60 + r * 70, 4);
    Button(w, "close", 316, 4, 80, "X");
    Label(w, "ItemName", 16, 8, 200);
    Label(w, "CurPrice", 220, 8, 90);
    for (int r = 0; r < 3; ++r) {
        const std::string n = std::to_string(r);
        w.Open("Window", Box("WinItem" + n, 10, 36 + r * 70, 350, 66));
        if (bag)
            w.Leaf("AvtShow", Box("ItemShow" + n, 0, 0, 60, 64));
        w.Leaf("CheckBox", Btn(Text(Box("select" + n, 64, 4, 80, 24), "选择"), kButton));
        Label(w, "ItemName" + n, 150, 4, 190);
        Label(w, "CurPrice" + n, 150, 34, 100);
        Button(w, "price" + n, 260, 34, 80, "价格");
        w.Close();
    }
    w.Leaf("ScrollBarV", Box("ItemScroll", 366, 36, 18, 206));
    Label(w, "G_TotalLabel", 16, 250, 60, "G合计");
    Label(w, "G_Total", 80, 250, 80);
    Label(w, "M_TotalLabel", 170, 250, 60, "M合计");
    Label(w, "M_Total", 230, 250, 80);
    if (bag) {
        Label(w, "G_discount", 80, 272, 80);
        Label(w, "M_discount", 230, 272, 80);
        Label(w, "bulletin", 16, 340, 368);
    } else {
        w.Leaf("Window", Box("Win_BG_PayWithoutRoll", 16, 296, 368, 60));
        w.Leaf("Window", Box("Win_BG_PayWithRoll", 16, 296, 368, 60));
    }
    Label(w, "G_count", 16, 296, 100);
    Label(w, "M_count", 16, 318, 100);
    Label(w, "curpayment", 120, 296, 100);
    w.Leaf("CheckBox", Btn(Text(Box("payment", 300, 272, 80, 24), "支付方式"), kButton));
    Edit(w, "PlayerName", 120, 318, 140, 22, 16);
    Button(w, "FriendList", 264, 318, 60, "好友");
    Button(w, "ok", 100, 366, 80, "购买");
    Button(w, "cancel", 220, 366, 80, "取消");
    w.Close();
    w.Close();
    return w.Str();
}

std::vector<std::pair<std::string, std::string>> MakeLayouts()
{
    return {
        {"ShopDlg\\ShopDlg.xml", Form(FORM_BUY)},
        {"ShopDlg\\ShopPetDlg.xml", Form(FORM_PET)},
        {"ShopDlg\\JinBiNormalBuy.xml", Form(FORM_GOLD_LEAF)},
        {"ShopDlg\\ShopGiftDlg.xml", Form(FORM_GIFT)},
        {"ShopDlg\\ShopPetGift.xml", Form(FORM_PET_GIFT)},
        {"ShopDlg\\ShopPackDlg.xml", Form(FORM_PACK)},
        {"ShopDlg\\ShopPackGiftDlg.xml", Form(FORM_PACK_GIFT)},
        {"ShopDlg\\ShopOnsaleDlg.xml", Form(FORM_ONSALE)},
        {"ShopDlg\\ShopBuyAllDlg.xml", MultiForm(false)},
        {"ShopDlg\\ShoppingBagDlg.xml", MultiForm(true)},
    };
}

} // namespace shop_dlg_layout

const std::vector<std::pair<std::string, std::string>>& ShopDlgLayouts()
{
    static const std::vector<std::pair<std::string, std::string>> layouts = shop_dlg_layout::MakeLayouts();
    return layouts;
}

void WriteShopDlgFiles(const std::string& folder)
{
    for (const auto& [member, text] : ShopDlgLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
}

} // namespace testsupport
