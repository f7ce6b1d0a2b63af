/*
 * Builds the purchase dialogs' layout texts in code, along with the list of pictures those layouts
 * refer to. Form writes the one-goods, gift and pack forms from a single set of branches,
 * MultiForm writes the two three-row forms, and both rely on the small control writers above them.
 * Each control that needs a picture asks Look for its name, and that request records the look and
 * size in a shared register. ShopDlgPictures turns the register into the picture list, so the
 * layouts have to be built before it is read. Layouts and pictures are each made once, on first
 * use, and kept until the program ends.
 */
#include "support/starter/ShopDlgLayouts.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/OnePlace.h"
#include "support/starter/ShopLayout.h"
#include "support/starter/SizedLooks.h"

namespace testsupport {

namespace shop_dlg_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Pictures draw at their own size: each size of frame, panel and button has a picture of its
// own ("shopdlg_button_80x24"); each pop list's rows a face of their own.
CSizedLooks& Looks()
{
    // One register for every layout here, created on first use. It fills up as the forms are
    // written and is read back through All() in ShopDlgPictures.
    static CSizedLooks looks;
    return looks;
}
// Naming a look also records it, so a control written with a new size gets its picture without a
// second list to maintain.
std::string Look(const std::string& stem, int w, int h)
{
    return Looks().Name(stem, w, h);
}

// These stems are also what ShopDlgPictures compares to choose a colour.
constexpr const char* kFrame = "shopdlg_frame";
constexpr const char* kButton = "shopdlg_button";
constexpr const char* kPanel = "shopdlg_panel";

enum EForm { FORM_BUY, FORM_PET, FORM_GOLD_LEAF, FORM_GIFT, FORM_PET_GIFT, FORM_PACK, FORM_PACK_GIFT, FORM_ONSALE };

// The name of the frame behind the friend list differs by form, while the window "Friend" and its
// "Friend_List" keep their names everywhere. MultiForm passes "ShoppingMap" itself.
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
    w.Leaf("Button", Btn(Text(Box(name, x, y, width, 24), text), Look(kButton, width, 24).c_str()));
}

void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
}

// The limit is a required argument because a box without one takes no text. The stem
// "shopdlg_edit" is spelled out again in ShopDlgPictures' colour choice; change both together.
void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int limit)
{
    w.Leaf("EditBox", With(Bg(Box(name, x, y, width, height), Look("shopdlg_edit", width, height).c_str()),
                           {{"limittext", std::to_string(limit)}, {"color", "ffffffff"}}));
}

// A pop list whose rows (one picture high each) open downward from (x, y), on a face of its own.
void PopList(LayoutWriter& w, const std::string& name, int x, int y, int width, int rowHeight, int rows)
{
    // The face comes from the control's name in lower case, so two lists of equal size still get
    // separate pictures: "price_list0" gives "shopdlg_price_list0". The unsigned char parameter
    // matters, as std::tolower is undefined for negative values.
    std::string face = "shopdlg_" + name;
    std::transform(face.begin(), face.end(), face.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    w.Leaf("ComboButton", Btn(With(Box(name, x, y, width, rowHeight), {{"combonum", std::to_string(rows)}}),
                              Look(face, width, rowHeight).c_str()));
}

// The friend drop-down: a frame behind and the window holding the list of names.
void FriendDropDown(LayoutWriter& w, const char* frameName, int x, int y, int width, int height)
{
    // The frame and the list window are siblings with the same box, and the list is inset by 4
    // pixels on each side: in a 214 x 120 area it measures 206 x 112.
    w.Leaf("Window", Bg(Box(frameName, x, y, width, height), Look(kPanel, width, height).c_str()));
    w.Open("Window", Box("Friend", x, y, width, height));
    w.Open("ReportList", With(Box("Friend_List", 4, 4, width - 8, height - 8), {{"height", "20"}})).Open("Columns", {{"count", "1"}});
    w.Leaf("Column", {{"width", std::to_string(width - 8)}, {"color", "ffffffff"}});
    // These two end Columns and ReportList; the next one ends the window "Friend".
    w.Close().Close();
    w.Close();
}

// The choice area: the price list, the payment list, the friend list, the vouchers and the pet's
// name open there one at a time, each in a window of that place.
using SShopDlgChoice = SShopDlgPlaces;
// Measured from the dialog frame's corner, not the screen's: with the frame at 200, the area's
// left edge is at 370 on the screen.
constexpr int kCx = SShopDlgChoice::choiceX, kCy = SShopDlgChoice::choiceY, kCw = SShopDlgChoice::choiceW,
              kCh = SShopDlgChoice::choiceH;

void ChoiceArea(LayoutWriter& w, EForm form, bool gift)
{
    // Six rows of 20 pixels fill the area's height of 120 exactly, so a seventh row or a taller
    // one would run out of it.
    InOwnPlace(w, "price_list", kCx, kCy, kCw, kCh, [](LayoutWriter& w) { PopList(w, "price_list", 0, 0, kCw, 20, 6); });
    // The gift forms have no "payment" check box, so they get no list for it. The plain buy form
    // offers three rows, the other buying forms two.
    if (!gift)
        InOwnPlace(w, "payment_list", kCx, kCy, kCw, kCh,
                   [form](LayoutWriter& w) { PopList(w, "payment_list", 0, 0, kCw, 20, form == FORM_BUY ? 3 : 2); });
    FriendDropDown(w, FriendFrame(form), kCx, kCy, kCw, kCh);
    if (form == FORM_BUY) {
        // The vouchers, while the price, payment and friend buttons are off.
        w.Open("Window", Box("djq", kCx, kCy, kCw, kCh));
        Button(w, "djq1", 6, 20, 98, "500M代金券");
        Button(w, "djq2", 110, 20, 98, "1000M代金券");
        Button(w, "cancle", 67, 70, 80, "取消");
        // The panel is written last so that it is drawn first, behind the three buttons. Placed
        // ahead of them it would cover them.
        w.Leaf("Label", Bg(Box("djqPanel", 0, 0, kCw, kCh), Look(kPanel, kCw, kCh).c_str()));
        w.Close();
    }
    if (form == FORM_PET) {
        // The naming stage, while the first stage's window is hidden.
        w.Open("Window", Box("namepet", kCx, kCy, kCw, kCh));
        Label(w, "PetNameLabel", 6, 10, 202, "给伙伴起个名字");
        Edit(w, "Petname", 6, 40, 202, 22, 16);
        Button(w, "nameok", 14, 80, 80, "确定");
        Button(w, "namecansel", 120, 80, 80, "取消");
        // Last for the same reason as the voucher panel: it has to lie behind the box and the
        // buttons.
        w.Leaf("Label", Bg(Box("namepetPanel", 0, 0, kCw, kCh), Look(kPanel, kCw, kCh).c_str()));
        w.Close();
    }
}

// The three flags overlap: FORM_PET_GIFT is both gift and pet, FORM_PACK_GIFT both pack and gift.
// The gift branch is chosen first below, so a pet gift gets neither the "buypet" window nor, in
// ChoiceArea, the naming stage.
std::string Form(EForm form)
{
    const bool gift = form == FORM_GIFT || form == FORM_PET_GIFT || form == FORM_PACK_GIFT;
    const bool pet = form == FORM_PET || form == FORM_PET_GIFT;
    const bool pack = form == FORM_PACK || form == FORM_PACK_GIFT;
    // Used in the buying branch alone; the gift forms always call their box for the receiver
    // "PlayerName".
    const char* payer = form == FORM_PACK ? "PaiderName" : "PlayerName";
    LayoutWriter w("Screen", {{"name", "ShopDlgScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("WinShopDlg", SShopDlgPlaces::frameX, SShopDlgPlaces::frameY, SShopDlgPlaces::frameW,
                            SShopDlgPlaces::frameH),
                        Look(kFrame, SShopDlgPlaces::frameW, SShopDlgPlaces::frameH).c_str()));
    // The choice area first: a window's first child is drawn last, over the others.
    ChoiceArea(w, form, gift);
    Button(w, "close", 366, 6, 28, "X");
    Label(w, "ItemName", 16, 10, 330);
    if (pack) {
        // The six components: a small avatar each with its count below.
        for (int k = 1; k <= 6; ++k) {
            // Two columns and three rows, counted from k - 1. For k = 4 that is column 1, row 1,
            // so x = 16 + 72 = 88 and y = 36 + 64 = 100. The right column ends at 156, clear of
            // the choice area at 170.
            const int x = 16 + (k - 1) % 2 * 72, y = 36 + (k - 1) / 2 * 64;
            w.Leaf("AvtShow", Box("AvatarItem" + std::to_string(k), x, y, 68, 44));
            Label(w, "num_" + std::to_string(k), x, y + 44, 68, "");
        }
    } else {
        w.Leaf("AvtShow", Box("AvatarItem", 16, 36, 140, 180));
    }
    Label(w, "CurPrice", 170, 38, 130);
    // "NormalPrice" and the pet's "function" label use the same place, just below the choice area,
    // which ends at 210. They cannot collide, since a form is never both on-sale and pet.
    if (form == FORM_ONSALE)
        Label(w, "NormalPrice", 170, 216, 214);
    if (pet)
        Label(w, "function", 170, 216, 214);
    Label(w, "BalanceText", 170, 240, 40, "余额");
    Label(w, "G_count", 212, 240, 84);
    Label(w, "M_count", 300, 240, 84);
    if (gift) {
        Label(w, "ToLabel", 16, 268, 60, "赠送给");
        Edit(w, "PlayerName", 80, 266, 180, 22, 16);
        Button(w, "FriendList", 264, 266, 60, "好友");
        Edit(w, "Title", 16, 294, 368, 22, 40);
        Edit(w, "Content", 16, 320, 368, 40, 200);
        Button(w, "price", 304, 36, 80, "价格");
        Button(w, "ok", 100, 366, 80, "赠送");
        Button(w, "cancel", 220, 366, 80, "取消");
    } else {
        w.Leaf("Window", Box("Win_BG_PayWithoutRoll", 16, 262, 368, 60));
        w.Leaf("Window", Box("Win_BG_PayWithRoll", 16, 262, 368, 60));
        // The pet form's first stage holds price, payment, payer and OK; the naming stage takes
        // its turn in the choice area. The normal forms have them loose.
        if (pet)
            w.Open("Window", Box("buypet", 0, 0, SShopDlgPlaces::frameW, SShopDlgPlaces::frameH));
        // The same coordinates serve with and without "buypet", because that window starts at the
        // frame's corner and has the frame's size.
        Button(w, "price", 304, 36, 80, "价格");
        Label(w, "curpayment", 170, 64, 130);
        w.Leaf("CheckBox", Btn(Text(Box("payment", 304, 62, 80, 24), "支付方式"), Look(kButton, 80, 24).c_str()));
        Button(w, "ok", 100, 366, 80, "购买");
        Label(w, "PayerLabel", 16, 268, 60, "好友");
        Edit(w, payer, 80, 266, 180, 22, 16);
        Button(w, "FriendList", 264, 266, 60, "好友");
        // Must mirror the condition that opened "buypet", or the closes at the end no longer
        // match. The cancel button comes after it, so it stays outside that window and is still
        // there in the naming stage.
        if (pet)
            w.Close();
        Button(w, "cancel", 220, 366, 80, "取消");
    }
    w.Close();
    w.Close();
    return w.Str();
}

// The buy-all and shopping-bag forms: three rows of lines beside their scroll bar and the choice
// area (each row's price list opens beside its row), the totals under them.
std::string MultiForm(bool bag)
{
    // This choice area is narrower and taller than the one in SShopDlgPlaces. It starts right of
    // the scroll bar, which ends at 266, and stops at 246, above the totals at 252.
    constexpr int cx = 270, cy = 34, cw = 114, ch = 212;
    LayoutWriter w("Screen", {{"name", "ShopDlgScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("WinShopDlg", SShopDlgPlaces::frameX, SShopDlgPlaces::frameY, SShopDlgPlaces::frameW,
                            SShopDlgPlaces::frameH),
                        Look(kFrame, SShopDlgPlaces::frameW, SShopDlgPlaces::frameH).c_str()));
    // The choice area first: a window's first child is drawn last, over the others.
    for (int r = 0; r < 3; ++r) {
        const std::string list = "price_list" + std::to_string(r);
        // The step of 70 is the same as the item rows' below, which keeps each list level with its
        // row. Four lines of 18 make 72, so the third list runs from 140 to 212, exactly the
        // area's height.
        InOwnPlace(w, list, cx, cy, cw, ch, [&](LayoutWriter& w) { PopList(w, list, 0, r * 70, cw, 18, 4); });
    }
    // Two rows of 20 pixels, set against the bottom edge of the area.
    InOwnPlace(w, "payment_list", cx, cy, cw, ch, [&](LayoutWriter& w) { PopList(w, "payment_list", 0, ch - 40, cw, 20, 2); });
    FriendDropDown(w, "ShoppingMap", cx, cy, cw, ch);
    Button(w, "close", 366, 6, 28, "X");
    Label(w, "ItemName", 16, 8, 200);
    Label(w, "CurPrice", 220, 8, 90);
    for (int r = 0; r < 3; ++r) {
        const std::string n = std::to_string(r);
        // Controls in a row carry the row's digit, 0 to 2, at the end of their names. Without the
        // bag's avatar the left 60 pixels stay empty, so the other controls stand alike in both
        // forms.
        w.Open("Window", Box("WinItem" + n, 10, cy + r * 70, 240, 66));
        if (bag)
            w.Leaf("AvtShow", Box("ItemShow" + n, 0, 0, 60, 64));
        w.Leaf("CheckBox", Btn(Text(Box("select" + n, 64, 2, 56, 22), "选择"), Look(kButton, 56, 22).c_str()));
        Label(w, "ItemName" + n, 124, 2, 114);
        Label(w, "CurPrice" + n, 64, 30, 110);
        w.Leaf("Button", Btn(Text(Box("price" + n, 178, 28, 60, 22), "价格"), Look(kButton, 60, 22).c_str()));
        w.Close();
    }
    w.Leaf("ScrollBarV", Box("ItemScroll", 252, cy, 14, ch));
    Label(w, "G_TotalLabel", 16, 252, 50, "G合计");
    Label(w, "G_Total", 70, 252, 80);
    Label(w, "M_TotalLabel", 170, 252, 50, "M合计");
    Label(w, "M_Total", 224, 252, 80);
    if (bag) {
        Label(w, "G_discount", 70, 276, 80);
        Label(w, "M_discount", 224, 276, 80);
        Label(w, "bulletin", 16, 350, 368);
    } else {
        w.Leaf("Window", Box("Win_BG_PayWithoutRoll", 16, 296, 368, 60));
        w.Leaf("Window", Box("Win_BG_PayWithRoll", 16, 296, 368, 60));
    }
    Label(w, "BalanceText", 16, 300, 40, "余额");
    Label(w, "G_count", 58, 300, 70);
    Label(w, "M_count", 130, 300, 70);
    Label(w, "curpayment", 204, 300, 96);
    w.Leaf("CheckBox", Btn(Text(Box("payment", 304, 298, 80, 24), "支付方式"), Look(kButton, 80, 24).c_str()));
    Label(w, "PayerLabel", 16, 328, 60, "好友");
    Edit(w, "PlayerName", 80, 326, 180, 22, 16);
    Button(w, "FriendList", 264, 326, 60, "好友");
    Button(w, "ok", 100, 366, 80, "购买");
    Button(w, "cancel", 220, 366, 80, "取消");
    w.Close();
    w.Close();
    return w.Str();
}

// Besides returning the texts, this run fills Looks() with every picture they name.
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

const std::vector<SFrontDoorPicture>& ShopDlgPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out;
        // A deque does not move its elements when it grows at the end, so the c_str() pointers
        // stored below stay valid; in a vector, short names would move with each reallocation. It
        // is static because the pictures outlive this lambda.
        static std::deque<std::string> names; // the list points at them
        // Called for its effect, not its result: if the pictures are asked for first, the register
        // would still be empty here.
        ShopDlgLayouts();
        for (const CSizedLooks::SLook& look : shop_dlg_layout::Looks().All()) {
            const auto& [stem, w, h] = look;
            names.push_back(CSizedLooks::NameOf(look));
            // Stems without a case of their own fall through to the button colour; that includes
            // the pop lists' faces. The colour is passed twice below, as top and bottom, which
            // gives a flat picture.
            const uint32_t colour = stem == shop_dlg_layout::kFrame   ? kShopDlgFrameColour
                                    : stem == shop_dlg_layout::kPanel ? 0xFF2A4258u
                                    : stem == "shopdlg_edit"          ? 0xFF0A1020u
                                                                      : kShopDlgButtonColour;
            out.push_back({"shopdlg\\", names.back().c_str(), uint32_t(w), uint32_t(h), colour, colour});
        }
        return out;
    }();
    return pictures;
}

void WriteShopDlgFiles(const std::string& folder)
{
    // The member names are relative to the UI package, the same ones the archive uses.
    for (const auto& [member, text] : ShopDlgLayouts())
        WriteLooseUIMember(folder, member, text.data(), text.size());
}

} // namespace testsupport
