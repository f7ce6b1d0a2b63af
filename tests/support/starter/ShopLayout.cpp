#include "support/starter/ShopLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <deque>
#include <set>
#include <tuple>

#include "support/MadeOnce.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/HallStarter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/OnePlace.h"
#include "support/starter/ShopDlgLayouts.h"
#include "support/starter/SizedLooks.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace shop_layout {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Pictures draw at their own size: each size of button, tab, panel and edit box has a picture of
// its own, named by its look and size ("shop_button_60x22").
CSizedLooks& Looks()
{
    static CSizedLooks looks;
    return looks;
}
std::string Look(const char* stem, int w, int h)
{
    return Looks().Name(stem, w, h);
}

// The clear faces of the buttons that take the pointer over a goods' model: the model gives
// their look, and a face of its own tells each apart.
std::set<std::tuple<std::string, int, int>>& Faces()
{
    static std::set<std::tuple<std::string, int, int>> faces;
    return faces;
}

// The screen's writer: every control it writes is also named in the list.
struct SShopWriter {
    LayoutWriter w{"Screen", {{"name", "Shop"}}};
    std::vector<std::string> names;

    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        names.push_back(name);
        w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), Look("shop_button", width, height).c_str()));
    }
    // A clear button over a goods' model.
    void Over(const std::string& name, int x, int y, int width, int height)
    {
        names.push_back(name);
        std::string face = "shop_face_" + name;
        std::transform(face.begin(), face.end(), face.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        Faces().insert({face, width, height});
        w.Leaf("Button", Btn(Box(name, x, y, width, height), face.c_str()));
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text)
    {
        names.push_back(name);
        w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, height), text), Look("shop_tab", width, height).c_str()));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Label", Text(Box(name, x, y, width, height), text));
    }
    void Leaf(const char* kind, const std::string& name, int x, int y, int width, int height)
    {
        names.push_back(name);
        w.Leaf(kind, Box(name, x, y, width, height));
    }
    void Open(const std::string& name, int x, int y, int width, int height, const char* look = nullptr)
    {
        names.push_back(name);
        w.Open("Window", look ? Bg(Box(name, x, y, width, height), Look(look, width, height).c_str()) : Box(name, x, y, width, height));
    }
    void Close() { w.Close(); }
};

std::string N(const char* format, int a)
{
    char name[64];
    std::snprintf(name, sizeof name, format, a);
    return name;
}

// A row of category check boxes inside a panel, from x on.
void CategoryRow(SShopWriter& s, std::initializer_list<const char*> names, const char* const* texts = nullptr, int x = 4,
                 int y = 4)
{
    for (const char* name : names) {
        s.Check(name, x, y, 40, 20, texts ? *texts++ : "");
        x += 42;
    }
}

// The lists the shop shows one at a time (the goods, the suits, the boutique, the super star and
// the flash sale) share one box that reaches up to the style row, so that they take turns in one
// place; what each holds keeps its place on the screen.
constexpr int kStyleRowY = 66;
void OpenList(SShopWriter& s, const SShopPlaces& p, const char* name, const char* look = nullptr)
{
    s.Open(name, p.listX, kStyleRowY, p.listW, p.listY - kStyleRowY + p.listH, look);
}

void Panels(SShopWriter& s, const SShopPlaces& p)
{
    s.Open("Exclusive", p.panelX, p.panelY, p.panelW, p.panelH, "shop_panel");
    const char* const exclusive[] = {"一元", "热卖", "打折", "礼包", "婚礼", "套装"};
    CategoryRow(s, {"yiyuan", "hot", "discount", "package", "merry", "suit"}, exclusive);
    s.Close();
    s.Open("Clothing", p.panelX, p.panelY, p.panelW, p.panelH, "shop_panel");
    const char* const clothing[] = {"上衣", "下装", "鞋子", "手套", "眼镜", "面具"};
    CategoryRow(s, {"upper", "under", "shoe", "hand", "glasses", "mask"}, clothing);
    s.Close();
    // The accessories: the face ornaments on both pages, seven on the first page, four in their
    // places on the second, the rings (which the panel's reset shows with either page) after
    // them, and the page arrows.
    s.Open("Cosmetology", p.panelX, p.panelY, p.panelW, p.panelH, "shop_panel");
    s.Check("starface", 4, 4, 40, 20, "脸饰");
    InOwnPlace(s.w, "CosmetologyFirst", 46, 0, 294, 28, [&](LayoutWriter&) {
        const char* const first[] = {"发型", "表情", "铃铛", "翅膀", "尾巴", "头饰", "肩饰"};
        CategoryRow(s, {"hair", "expr", "lingdang", "wing", "tail", "pate", "shoulder"}, first, 0);
    });
    InOwnPlace(s.w, "CosmetologySecond", 46, 0, 294, 28, [&](LayoutWriter&) {
        const char* const second[] = {"腰饰", "膝饰", "腕饰", "臂饰"};
        CategoryRow(s, {"waist", "knee", "ram", "uparm"}, second, 0);
    });
    s.Check("ring", 340, 4, 40, 20, "戒指");
    s.Button("CosmetologyLeft", 388, 4, 30, 20, "<");
    s.Button("CosmetologyRight", 422, 4, 30, 20, ">");
    s.Close();
    s.Open("Property", p.panelX, p.panelY, p.panelW, p.panelH, "shop_panel");
    const char* const property[] = {"功能", "药丸", "特效", "动作"};
    CategoryRow(s, {"funcprop", "pill", "effectplayer", "actioncard"}, property);
    s.Close();
    s.Open("Recent", p.panelX, p.panelY, p.panelW, p.panelH, "shop_panel");
    const char* const recent[] = {"套装", "服饰", "头部", "其他"};
    CategoryRow(s, {"RecentSet", "RecentCloth", "RecentHead", "RecentOther"}, recent);
    s.Close();
    s.Open("Shoppet", p.panelX, p.panelY, p.panelW, p.panelH, "shop_panel");
    const char* const pets[] = {"宠物", "衣服", "头饰", "脸饰", "道具"};
    CategoryRow(s, {"Petavt", "Petclo", "Pethead", "Petface", "Petpro"}, pets);
    s.Close();
    // The super-star panel: its tiles, arrows and scroll bar live in win_SuperStar, which the
    // panel shows ("Star" is the tab's frame the panels' reset hides).
    s.Open("Star", p.listX, p.listY, 10, 10);
    s.Close();
    const int above = p.listY - kStyleRowY;
    OpenList(s, p, "win_SuperStar", "shop_panel");
    s.Button("BtnStarLeft", 4, above + 4, 30, 20, "<");
    s.Button("BtnStarRight", 40, above + 4, 30, 20, ">");
    const char* const starParts[] = {"发型", "上衣", "下装", "鞋子", "手套", "表情", "翅膀"};
    CategoryRow(s, {"Star_hair", "Star_upper", "Star_under", "Star_shoe", "Star_hand", "Star_expr", "Star_wing"}, starParts, 80, above + 4);
    s.Leaf("ScrollBarV", "star_scroll", p.listW - 16, above + 30, 14, 300);
    for (int i = 1; i <= 8; ++i) {
        const int x = 4 + ((i - 1) % 4) * 112, y = above + 30 + ((i - 1) / 4) * 150;
        s.Leaf("AvtShow", N("StarAvtnormal_%d", i), x, y, 108, 90);
        s.Button(N("StarBuynormal_%d", i), x, y + 92, 50, 18, "购买");
        s.Label(N("StarNamenormal_%d", i), x, y + 112, 108, 16);
        s.Label(N("StarPricenormal_%d", i), x, y + 128, 60, 16);
        s.Button(N("StarBagcancel_%d", i), x + 56, y + 92, 50, 18, "取消");
        s.Label(N("StarLvnormal_%d", i), x + 64, y + 128, 40, 16);
        for (const char* marker : {"StarNew_%d", "StarJinhua_%d", "StarHot_%d", "StarOnsale_%d"})
            s.Leaf("Window", N(marker, i), x, y, 20, 14);
    }
    s.Close();
    s.Open("WinStar", p.listX, p.listY, 10, 10);
    s.Close();
}

// The style tabs stand above the tiles in the window of their list, the goods list's row in
// normalwin and the suit list's in suitwin: the two rows take turns in one place as their windows
// do. The windows reach up to the row; the tiles keep their places.
void StyleRow(SShopWriter& s, const SShopPlaces& p, const char* format)
{
    for (int i = 0; i < 8; ++i)
        s.Check(N(format, i), 8 + i * 58 - p.listX, 0, 56, 18, N("款式%d", i + 1));
}

void GoodsTiles(SShopWriter& s, const SShopPlaces& p)
{
    const int above = p.listY - kStyleRowY;
    OpenList(s, p, "normalwin");
    StyleRow(s, p, "SubItemType%d");
    for (int i = 1; i <= 8; ++i) {
        const int x = p.tileX + ((i - 1) % 4) * 116, y = above + p.tileY + ((i - 1) / 4) * 168;
        s.Open(N("normal_%d", i), x, y, 112, 164, "shop_tile");
        s.Leaf("AvtShow", N("avtnormal_%d", i), 2, 2, 108, 96);
        s.Over(N("fitnormal_%d", i), 2, 2, 108, 96);
        s.Button(N("buynormal_%d", i), 2, 100, 34, 18, "购买");
        s.Button(N("presentnormal_%d", i), 38, 100, 34, 18, "赠送");
        // Into the cart, and out of it again: the two take turns in one place.
        InOwnPlace(s.w, N("shoppingbag_%d", i), 74, 100, 34, 18,
                   [&](LayoutWriter&) { s.Button(N("shoppingbag_%d", i), 0, 0, 34, 18, "加购"); });
        InOwnPlace(s.w, N("bagcancel_%d", i), 74, 100, 34, 18,
                   [&](LayoutWriter&) { s.Button(N("bagcancel_%d", i), 0, 0, 34, 18, "取消"); });
        s.Label(N("namenormal_%d", i), 2, 120, 108, 14);
        s.Label(N("pricenormal_%d", i), 2, 134, 70, 14);
        s.Label(N("priceold_%d", i), 2, 148, 70, 14);
        s.Label(N("lvnormal_%d", i), 30, 84, 80, 14); // under the model, clear of the price
        for (const char* marker : {"new_%d", "up_%d", "hot_%d", "onsale_%d", "jinhua_%d"})
            s.Leaf("Window", N(marker, i), 2, 2, 20, 12);
        s.Close();
    }
    s.Close();
    OpenList(s, p, "suitwin");
    StyleRow(s, p, "SubSetItemType%d");
    // The suits' models zoom as the goods' do: 36 pixels of 208 to the left at most, so the
    // first suit stands 30 pixels into the list.
    for (int i = 1; i <= 2; ++i) {
        const int x = 30 + (i - 1) * 216;
        s.Open(N("suit_%d", i), x, above + 4, 212, 330, "shop_tile");
        s.Leaf("AvtShow", N("avtsuit_%d", i), 2, 2, 208, 250);
        s.Over(N("fitsuit_%d", i), 2, 2, 208, 250);
        s.Button(N("buysuit_%d", i), 2, 256, 50, 20, "购买");
        s.Button(N("presentsuit_%d", i), 56, 256, 50, 20, "赠送");
        s.Button(N("shoppingsuitbag_%d", i), 110, 256, 50, 20, "购物车");
        s.Leaf("Window", N("suit_new_%d", i), 2, 2, 20, 12);
        s.Label(N("namesuit_%d", i), 2, 280, 208, 14);
        s.Label(N("pricesuit_%d", i), 2, 296, 120, 14);
        s.Label(N("lvsuit_%d", i), 124, 296, 86, 14);
        s.Close();
    }
    s.Close();
    OpenList(s, p, "Elaboratewin", "shop_elaborate");
    for (int t = 0; t < 4; ++t) {
        const int x = 4 + t * 116;
        s.Check(N("Elaborate%d", t), x, above + 4, 112, 300, N("精品%d", t + 1));
        const std::string tab = std::to_string(t);
        for (const char* layer : {"normal", "bright", "selected", "selectedMovein"})
            for (int n = 0; n < 2; ++n) {
                const std::string name = "e" + tab + "_" + layer + "_" + std::to_string(n);
                s.Leaf("Window", name, x + n * 56, above + 4, 56, 20);
            }
    }
    s.Button("buyElaborate", 4, above + 310, 60, 22, "购买");
    s.Button("presentElaborate", 70, above + 310, 60, 22, "赠送");
    s.Close();
    s.Leaf("ScrollBarV", "shop_scroll", p.listX + p.listW + 2, p.listY, 14, p.listH);
    s.Leaf("ScrollBarV", "ela_shop_scroll", p.listX + p.listW + 2, p.listY, 14, p.listH);
    // The recommended models zoom too, 12 pixels of 70 to the left at most.
    for (int i = 1; i <= 3; ++i) {
        const int x = 12 + (i - 1) * 156;
        s.Open(N("recommended_%d", i), x, 456, 154, 110, "shop_tile");
        s.Leaf("AvtShow", N("rmd_avt_%d", i), 2, 2, 70, 80);
        s.Over(N("rmd_fit_%d", i), 2, 2, 70, 80);
        s.Button(N("rmd_buy_%d", i), 2, 86, 34, 18, "购买");
        s.Button(N("rmd_present_%d", i), 38, 86, 34, 18, "赠送");
        s.Button(N("rmd_shoppingbag_%d", i), 76, 86, 34, 18, "加购");
        s.Button(N("rmd_bagcancel_%d", i), 112, 86, 34, 18, "取消");
        s.Label(N("rmd_name_%d", i), 76, 4, 76, 14);
        s.Label(N("rmd_priceold_%d", i), 76, 20, 76, 14);
        s.Label(N("rmd_price_%d", i), 76, 36, 76, 14);
        s.Label(N("rmd_lv_%d", i), 76, 52, 76, 14);
        for (const char* marker : {"rmd_new_%d", "rmd_hot_%d", "rmd_onsale_%d", "rmd_jinhua_%d"})
            s.Leaf("Window", N(marker, i), 2, 2, 20, 12);
        s.Close();
    }
}

void RightColumn(SShopWriter& s)
{
    s.Leaf("AvtShow", "AvtMan", 500, 60, 290, 320);
    s.Leaf("AvtShow", "AvtWoman", 500, 60, 290, 320);
    s.Leaf("AvtShow", "AvtPet", 500, 300, 140, 110);
    s.Leaf("AvtShow", "AvtBaby", 650, 300, 140, 110);
    s.Leaf("AvtShow", "AvtSuperStar", 500, 60, 290, 320);
    s.Button("undochange", 500, 386, 60, 22, "还原");
    s.Check("male", 566, 386, 40, 22, "男");
    s.Check("female", 610, 386, 40, 22, "女");
    s.Check("G", 500, 412, 40, 22, "G");
    s.Check("M", 544, 412, 40, 22, "M");
    s.Check("P", 588, 412, 40, 22, "P");
    s.Check("jj", 632, 412, 40, 22, "金叶");
    s.Button("BuyAll", 680, 386, 50, 22, "全买");
    s.Button("gouwuche", 736, 386, 56, 22, "购物车");
    // The balances, each after its currency's name.
    const char* money[] = {"Gmine", "Mmine", "Pmine", "Jmine", "Hmine"};
    const char* currency[] = {"G币", "M币", "P", "J", "H币"};
    for (int i = 0; i < 5; ++i) {
        s.names.push_back(std::string(money[i]) + "Text");
        s.w.Leaf("Label", With(Text(Box(std::string(money[i]) + "Text", 500 + (i % 3) * 98, 440 + (i / 3) * 18, 30, 16), currency[i]),
                               {{"color", "ffffffff"}}));
        s.Label(money[i], 530 + (i % 3) * 98, 440 + (i / 3) * 18, 64, 16);
    }
    s.Button("m_fill", 700, 458, 90, 18, "充值");
    s.Button("chakan", 740, 482, 50, 20, "搜索");
    // The keyword box takes 20 bytes (a box without a limit takes no text).
    s.names.push_back("SearchEdit");
    s.w.Leaf("EditBox", With(Bg(Box("SearchEdit", 500, 482, 236, 20), Look("shop_edit", 236, 20).c_str()),
                             {{"limittext", "20"}, {"color", "ffffffff"}}));
    s.Label("lblTitle", 500, 36, 290, 20);
    s.Label("MusicName", 500, 580, 290, 16);
    s.Leaf("Window", "expre", 500, 240, 40, 40);
    s.Open("Bubble", 540, 220, 160, 40);
    s.Label("labeltext", 4, 4, 150, 30);
    s.Close();
}

// The flash-sale panel over the goods list: the countdown along its top, the goods on sale on
// the left (its buy and present buttons in the window the running sale shows), the next goods on
// the right. The sale's windows live in the panel, so that the shop shows them only with it.
void FlashSale(SShopWriter& s, const SShopPlaces& p)
{
    const int top = p.listY - kStyleRowY; // the panel reaches up to the style row, its contents stay
    OpenList(s, p, "SpecialBuyWin", "shop_flashsale");
    // Before the sale and while it runs: the two words take turns in one place.
    InOwnPlace(s.w, "begintime", 8, top + 6, 60, 16, [&](LayoutWriter&) { s.Label("begintime", 0, 0, 60, 16, "距开始"); });
    InOwnPlace(s.w, "leavetime", 8, top + 6, 60, 16, [&](LayoutWriter&) { s.Label("leavetime", 0, 0, 60, 16, "剩余"); });
    s.Label("SpecialWaitLabel", 72, top + 6, 100, 16);
    int x = 180;
    for (const char* label : {"startTimeH", "startTimeM", "startTimeS"}) {
        s.Label(label, x, top + 6, 26, 16);
        x += 30;
    }
    // The goods' picture under the button that takes the pointer, as on the goods tiles.
    s.Leaf("AvtShow", "avtSpecialProduct", 8, top + 30, 100, 100);
    s.Over("SpecialProduct", 8, top + 30, 100, 100);
    s.Label("PriceNum", 8, top + 134, 100, 16);
    int y = top + 30;
    for (const char* label : {"ProductName", "ProductLv", "Price", "SpecialPrice", "Percent", "CashSave", "ProductCashSave",
                              "CanBuyCount", "ProductSaled", "ProductLeave"}) {
        s.Label(label, 112, y, 120, 16);
        if (std::string(label) == "Price")
            s.Label("PriceX", 112, y + 7, 60, 2);
        y += 18;
    }
    s.Open("SpecialBuyingWin", 8, top + 300, 220, 30);
    s.Button("SpecialBuy", 0, 0, 60, 24, "抢购");
    s.Button("SpecialSend", 70, 0, 60, 24, "赠送");
    s.Close();
    s.Open("SpecialWaitingWin", 8, top + 300, 220, 30);
    s.Close();
    s.Leaf("AvtShow", "avtNextSpecialProduct", 240, top + 30, 100, 100);
    s.Over("NextSpecialProduct", 240, top + 30, 100, 100);
    y = top + 30;
    for (const char* label : {"NextProductName", "NextProductLv", "NextProductTime", "NextProductBuyCount", "NextPrice",
                              "NextSpecialPrice", "NextPercent", "NextCashSave", "NextProductLeave"}) {
        s.Label(label, 344, y, 120, 16);
        if (std::string(label) == "NextPrice")
            s.Label("NextPriceX", 344, y + 7, 60, 2);
        y += 18;
    }
    s.Close();
}

std::string MakeScreen(std::vector<std::string>* names)
{
    const SShopPlaces p;
    SShopWriter s;
    s.Open("WinShop", 0, 0, 800, 600, "shop_back");
    // The tabs: the six panels, the home page, the gold-leaf clothes and props, the stars' goods
    // and the flash sale; then the ways to the family, the house, the rankings and the services.
    const char* const tabs[] = {"专区", "服饰", "美容", "道具", "最近", "宠物", "首页", "金叶服饰", "金叶道具"};
    for (int tab = 0; tab <= 8; ++tab)
        s.Check(N("Shop_%d", tab), 8 + tab * 54, 6, 52, 22, tabs[tab]);
    s.Check("Shop_9", 494, 6, 52, 22, "明星");
    s.Check("Shop_29", 548, 6, 52, 22, "抢购");
    s.Button("shopfamily", 604, 6, 36, 22, "家族");
    s.Button("shophouse", 642, 6, 36, 22, "小屋");
    s.Button("shoprank", 680, 6, 36, 22, "排行");
    s.Button("shopwedding", 718, 6, 36, 22, "服务");
    s.Button("shopexit", 756, 6, 36, 22, "返回");
    Panels(s, p);
    GoodsTiles(s, p);
    RightColumn(s);
    FlashSale(s, p);
    s.Close();
    if (names)
        *names = s.names;
    return s.w.Str();
}

std::vector<std::string> MakeNames()
{
    std::vector<std::string> names;
    MakeScreen(&names);
    return names;
}

std::string MakeScreenText()
{
    return MakeScreen(nullptr);
}
} // namespace shop_layout

const std::vector<std::string>& ShopScreenControls()
{
    return MadeOnce<shop_layout::MakeNames>();
}

std::string ShopScreenLayout()
{
    return MadeOnce<shop_layout::MakeScreenText>();
}

std::string ShopPopMenuLayout()
{
    using layout::Bg;
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    using layout::With;
    using shop_layout::N;
    LayoutWriter w("Screen", {{"name", "PopMenu"}});
    // Both menus stand over the community hall's lobby bar, each over its button, where the hall
    // shows them as laid out: the places menu opens rightwards from 娱乐 (at (514, 508)), the
    // services menu leftwards from 信息 (at (458, 508), 52 wide), so that they never share a place.
    // The shop, the houses and the other screens with the buttons at the top right move them to
    // their default place. The items have the menu button's picture size (76 x 24).
    w.Open("PopMenu", Bg(Box("Apply_Pop_Menu", 514, 402, kHallPlacesMenuW, 104), "hall_places_panel"));
    const char* apply[] = {"舞蹈大厅", "商城", "小屋", "娱乐场所"};
    for (int i = 0; i < 4; ++i)
        w.Leaf("Button", Btn(Text(Box(N("Apply_Pop%d", i), 2, 2 + i * 25, 76, 24), apply[i]), "popmenu_button"));
    // The mark of something new, beside the first item.
    w.Leaf("Label", With(Text(Box("NewLabel", 80, 6, 18, 16), "新"), {{"color", "fff0d040"}}));
    w.Close();
    w.Open("PopMenu", Bg(Box("Formal_Pop_Menu", 510 - kHallServicesMenuW, 377, kHallServicesMenuW, 129), "hall_services_panel"));
    const char* formal[] = {"家族中心", "奖励兑换", "婚礼殿堂", "排行大厅", "选项"};
    for (int i = 0; i < 5; ++i)
        w.Leaf("Button", Btn(Text(Box(N("Formal_Pop%d", i), 2, 2 + i * 25, 76, 24), formal[i]), "popmenu_button"));
    w.Close();
    return w.Str();
}

const std::vector<std::string>& ShopFolders()
{
    static const std::vector<std::string> folders = {"shop\\", "shopdlg\\", "Item2D_Pack_In_Shop\\", "SuperCallDlg\\",
                                                     "StateCommunityHall\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& ShopPictureList()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            // The pet companion's bargain face (the other faces are the lobby's).
            {"PetExpr\\", "money.an", 24, 24, kShopMoneyFaceColour, kShopMoneyFaceColour},
        };
        // The purchase dialogs' frames, panels and buttons (ShopDlgLayouts).
        out.insert(out.end(), ShopDlgPictures().begin(), ShopDlgPictures().end());
        // The screen's looks, one picture per size, and the clear faces.
        static std::deque<std::string> names; // the list points at them
        ShopScreenLayout();
        struct SColours {
            const char* stem;
            uint32_t top, bottom;
        };
        static const SColours colours[] = {
            {"shop_back", kShopBackColour, kShopBackColour},
            {"shop_panel", kShopPanelColour, kShopPanelColour},
            {"shop_elaborate", kShopElaborateColour, kShopElaborateColour},
            {"shop_flashsale", kShopFlashSaleColour, kShopFlashSaleColour},
            {"shop_tile", 0xFFE0D0A0u, 0xFFC0A060u},
            {"shop_tab", 0xFF60A0E0u, 0xFF3070B0u},
            {"shop_button", 0xFFF0C060u, 0xFFC08020u},
            {"shop_edit", 0xFF0A1020u, 0xFF162036u},
        };
        for (const CSizedLooks::SLook& look : shop_layout::Looks().All()) {
            const auto& [stem, w, h] = look;
            names.push_back(CSizedLooks::NameOf(look));
            for (const SColours& c : colours)
                if (stem == c.stem)
                    out.push_back({"shop\\", names.back().c_str(), uint32_t(w), uint32_t(h), c.top, c.bottom});
        }
        for (const auto& [face, w, h] : shop_layout::Faces()) {
            names.push_back(face);
            out.push_back({"shop\\", names.back().c_str(), uint32_t(w), uint32_t(h), 0, 0});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
