// The shop's screen: the skeletons, the layout, its controls in the order they are bound, the
// balances, the entry requests, the wait notice and the own pet and baby.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "state/shop/ShopCategories.h"
#include "state/shop/ShopClocks.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/StarItemPairs.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "platform/clock/TimeSource.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using lobbyui::Find;

namespace {
// The tab panels; the last three are hidden at the start.
const char* const kPanels[] = {"Exclusive", "Clothing", "Cosmetology", "Property", "Recent",
                               "Elaboratewin", "Shoppet", "Star", "win_SuperStar", "WinStar"};
// Plain controls looked up in their order (labels, windows, the flash-sale panel), beside those
// bound below.
const char* const kLookedUp[] = {
    "WinShop", "Gmine", "Mmine", "Pmine", "Jmine", "Hmine", "shop_scroll", "ela_shop_scroll", "male", "female", "G", "M", "P",
    "jj", "normalwin", "suitwin", "AvtMan", "AvtWoman", "AvtPet", "AvtBaby", "AvtSuperStar", "expre", "Bubble", "labeltext",
    "chakan", "SearchEdit", "lblTitle", "buyElaborate", "presentElaborate", "undochange", "BuyAll", "gouwuche"};
// The flash-sale panel's labels: the goods names black, the prices and savings white, all bold;
// the ones the sale's clock fills later stay as the layout has them.
const char* const kFlashSaleNames[] = {"ProductName", "NextProductName"};
const char* const kFlashSalePrices[] = {"Price", "SpecialPrice", "Percent", "CanBuyCount", "CashSave", "ProductCashSave"};
const char* const kFlashSaleFacts[] = {"ProductLv", "ProductSaled", "ProductLeave", "NextProductLv", "NextProductTime",
                                       "NextProductBuyCount", "NextPrice", "NextSpecialPrice", "NextPercent",
                                       "NextCashSave", "NextProductLeave"};
const char* const kFlashSaleHidden[] = {"PriceX", "NextPriceX", "begintime", "leavetime"};
const char* const kFlashSaleClock[] = {"startTimeH", "startTimeM", "startTimeS", "PriceNum"};
constexpr uint32_t kFlashSaleWaitColour = 0xff0c1741;
// The super-star panel's buttons (their handlers belong to the panel).
const char* const kStarButtons[] = {"BtnStarLeft", "BtnStarRight", "Star_hair", "Star_upper", "Star_under", "Star_shoe",
                                    "Star_hand", "Star_expr", "Star_wing"};
const char* const kStarTileParts[] = {"StarBuynormal_%d", "StarNamenormal_%d", "StarPricenormal_%d", "StarBagcancel_%d",
                                      "StarLvnormal_%d"};
const char* const kStarTileMarkers[] = {"StarNew_%d", "StarJinhua_%d", "StarHot_%d", "StarOnsale_%d"};
const char* const kAccessoryHidden[] = {"waist", "knee", "ring", "ram", "uparm", "Petface"};
constexpr uint32_t kSubCategoryColour = 0xff93093c;
constexpr uint32_t kTitleColour = 0xff5cb1b9;
constexpr const char* kSkeletons[] = {"wshop0002.hrc", "mshop0002.hrc", "wshop0001.hrc", "mshop0001.hrc", "mshop0003.hrc"};

// Alignment, colour and weight of a label (a control of another kind is left as it is).
void StyleLabel(CCtlBase* c, int align, uint32_t colour, bool bold)
{
    auto* label = dynamic_cast<CCtlLabel*>(c);
    if (!label)
        return;
    if (align >= 0)
        label->SetFormat(uint32_t(align), label->m_vFormat, label->m_singleLine);
    if (colour)
        label->SetTextColor(colour);
    if (bold)
        label->SetBold();
}


CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}
} // namespace

CCtlBase* CStateShop::Need(const char* name)
{
    if (CCtlBase* c = Find(name))
        return c;
    // A layout without the control loses only that control; it is named once per shop.
    if (std::find(m_missingLogged.begin(), m_missingLogged.end(), name) == m_missingLogged.end()) {
        m_missingLogged.emplace_back(name);
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateShop::Load2DInterface", (std::string("Can't find control: Name=") + name).c_str());
    }
    return nullptr;
}

CCtlBase* CStateShop::NeedF(const char* format, int a, int b)
{
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return Need(name);
}

void CStateShop::Load2DInterface()
{
    SetCurrentPackage("Datas\\Avatar.bin");
    // mshop0003.hrc is held twice (the two sexes of category 5000 share it).
    if (CResourceMgr* resources = CResourceMgr::Get())
        for (size_t i = 0; i < m_skeletons.size(); ++i)
            if (!m_skeletons[i])
                m_skeletons[i] = resources->LoadHierarchy(kSkeletons[std::min<size_t>(i, std::size(kSkeletons) - 1)]);
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
    lobbyui::Show(Need("WinShop"), true);
    BindControls();

    if (CPlayerInfo* own = OwnPlayer()) {
        lobbyui::SetText(Need("Gmine"), std::to_string(own->m_gCoins));
        lobbyui::SetText(Need("Mmine"), std::to_string(own->m_mCoins));
        lobbyui::SetText(Need("Pmine"), std::to_string(own->m_moneyValues[0]));
        lobbyui::SetText(Need("Jmine"), std::to_string(own->m_moneyValues[1]));
    }
    StateNetSend(CMsg(kMsgHCoin), 0);
    BindTiles();
    BindPurchaseButtons();
    BindElaborateLayers();

    ShowPanelForTab();
    m_wait = 0;
    CItemCatalog* catalog = CItemCatalog::Get();
    if (!catalog || !catalog->m_ready) {
        lobbyui::Notice(0, "请稍候……");
        m_wait = 1;
    }
    CPlayerInfo* own = OwnPlayer();
    m_ownPet = own ? own->m_pCurrentPet : nullptr;
    m_bubbleStart = GetStateServices().realTime ? GetStateServices().realTime->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
    for (const char* name : {"AvtMan", "AvtWoman"})
        if (auto* show = dynamic_cast<CCtlAvtShow*>(Find(name))) {
            show->SetCamera(-37.0f, 0.0f, 510.0f);
            show->m_fZoom = 0.9f;
        }
    if (own && own->m_pCurrentPet)
        if (auto* pet = dynamic_cast<CCtlAvtShow*>(Find("AvtPet"))) {
            ShowPetModel(pet, *own->m_pCurrentPet, 0);
            m_previewedPet = own->m_pCurrentPet;
            m_notOwnPet = 0;
            lobbyui::Show(pet, false);
        }
    lobbyui::Show(Find("expre"), false);
    LoadPetExpressions();
    if (own && own->m_pBaby)
        if (auto* baby = dynamic_cast<CCtlAvtShow*>(Find("AvtBaby"))) {
            SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
            baby->SetViewMode(5);
            baby->SetAvatarWithWings(CreateBabyAvatar(*own->m_pBaby));
            SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
            baby->SetHeldItem(0, int32_t(own->m_pBaby->m_value1), 1, 1);
            lobbyui::Show(baby, true);
        }
    StateNetSend(CMsg(kMsgFlashSaleStatus), 0);
    // That request counts as the clock's: the first frames wait for its answer instead of
    // asking again before it can come.
    m_flashLastPoll = ShopRealNow();
    m_flashZeroAsked = 1;
    m_flashZeroAskTime = ShopLocalNow();
}

void CStateShop::SetTipOf(CCtlBase* c, const std::string& tip)
{
    if (!c)
        return;
    c->SetTipText(tip.c_str());
    c->ShowTip(!tip.empty());
}

void CStateShop::BindControls()
{
    for (const char* name : kLookedUp)
        Need(name);
    auto click = [this](const char* name, void (CStateShop::*handler)(int, ICtlInput*, int)) {
        CCtlBase* c = Need(name);
        lobbyui::Bind(c, kOnClick, MakeDelegate(this, handler));
        return c;
    };
    click("shopexit", &CStateShop::OnShopExit);
    click("shopfamily", &CStateShop::OnShopFamily);
    click("shophouse", &CStateShop::OnShopHouse);
    click("shoprank", &CStateShop::OnShopRank);
    click("shopwedding", &CStateShop::OnShopWedding);
    click("m_fill", &CStateShop::OnFillMoney);
    lobbyui::SetTip("shopexit", "返回");
    lobbyui::SetTip("shopfamily", "消息盒子");
    lobbyui::SetTip("shophouse", "娱乐场所");
    lobbyui::SetTip("shoprank", "赛事查询");
    lobbyui::SetTip("shopwedding", "信息咨询");
    lobbyui::Enable(Find("shopfamily"), false);
    lobbyui::Show(Find("shoprank"), false);
    lobbyui::Show(Find("shop_scroll"), false);
    for (const char* name : kAccessoryHidden)
        lobbyui::Show(Need(name), false);
    click("undochange", &CStateShop::OnUndoTryOn);
    click("CosmetologyLeft", &CStateShop::OnCosmetologyLeft);
    click("CosmetologyRight", &CStateShop::OnCosmetologyRight);
    lobbyui::Enable(Find("CosmetologyLeft"), false);
    for (const char* name : {"male", "female"})
        click(name, &CStateShop::OnSexButton);
    lobbyui::Check(Find(m_ownSex == 1 ? "male" : "female"), true);
    for (const char* name : {"G", "M", "P", "jj"})
        click(name, &CStateShop::OnCurrencyButton);
    SelectCurrencyButton();
    for (const char* name : ShopCategoryButtonNames())
        click(name, &CStateShop::OnCategoryButton);
    for (int tab = 0; tab < kTabs; ++tab) {
        CCtlBase* c = NeedF("Shop_%d", tab);
        lobbyui::Bind(c, kOnClick, MakeDelegate(this, &CStateShop::OnShopTab));
        lobbyui::Check(c, false);
    }
    // The home page's tab also switches the category.
    lobbyui::Bind(Find("Shop_6"), kOnClick, MakeDelegate(this, &CStateShop::OnCategoryButton));
    lobbyui::Check(Find("Shop_6"), true);
    lobbyui::Show(Find("Shop_7"), false);
    lobbyui::Show(Find("Shop_8"), false);
    click("Shop_9", &CStateShop::OnStarTab);
    click("Shop_29", &CStateShop::OnFlashSaleTab);
    SetUpFlashSalePanel();
    for (const char* hidden : {"Star", "win_SuperStar", "WinStar", "AvtWoman", "AvtPet", "AvtBaby", "expre", "Bubble"})
        lobbyui::Show(Find(hidden), false);
    lobbyui::Show(Find("AvtMan"), true);
    lobbyui::SetText(Find("labeltext"), "");
    if (auto* star = dynamic_cast<CCtlAvtShow*>(Find("AvtSuperStar"))) {
        star->SetCamera(-45.0f, 0.0f, 500.0f);
        star->m_fZoom = 0.9f;
    }
    click("chakan", &CStateShop::OnSearchButton);
    if (auto* edit = dynamic_cast<CCtlEdit*>(Need("SearchEdit")))
        edit->EnterHandlers().Add(MakeDelegate(this, &CStateShop::OnSearchEnter));
    for (const char* name : {"shop_scroll", "ela_shop_scroll"})
        if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find(name))) {
            bar->SetPageSize(2);
            bar->SetStep(8);
            bar->m_scrollHandlers.Add(MakeDelegate(this, &CStateShop::OnScroll));
        }
    m_currentScroll = dynamic_cast<CCtlScrollBar*>(Find("shop_scroll"));
    click("BtnStarLeft", &CStateShop::OnPrevStar);
    click("BtnStarRight", &CStateShop::OnNextStar);
    for (const char* name : kStarButtons)
        if (std::strncmp(name, "Star_", 5) == 0)
            click(name, &CStateShop::OnStarCategory);
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(Need("star_scroll"))) {
        bar->SetPageSize(3);
        bar->SetStep(8);
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CStateShop::OnStarScroll));
    }
    for (int i = 0; i < 8; ++i) {
        for (const char* format : {"SubItemType%d", "SubSetItemType%d"}) {
            CCtlBase* c = NeedF(format, i);
            lobbyui::Bind(c, kOnClick, MakeDelegate(this, &CStateShop::OnSubCategoryButton));
            lobbyui::Show(c, false);
            lobbyui::SetTextColour(c, kSubCategoryColour);
        }
    }
    if (CCtlBase* title = Need("lblTitle"))
        lobbyui::SetTextColour(title, kTitleColour);
    for (const char* panel : kPanels)
        Need(panel);
}

void CStateShop::SetUpFlashSalePanel()
{
    for (const char* name : {"SpecialBuyingWin", "SpecialWaitingWin"})
        Need(name);
    lobbyui::Show(Need("SpecialBuyWin"), false);
    StyleLabel(Need("SpecialWaitLabel"), 2, kFlashSaleWaitColour, false);
    for (const char* name : {"avtSpecialProduct", "avtNextSpecialProduct"})
        Need(name);
    lobbyui::Bind(Need("SpecialBuy"), kOnClick, MakeDelegate(this, &CStateShop::OnFlashSaleBuy));
    lobbyui::Bind(Need("SpecialSend"), kOnClick, MakeDelegate(this, &CStateShop::OnFlashSaleGift));
    for (const char* name : {"SpecialProduct", "NextSpecialProduct"}) {
        CCtlBase* c = Need(name);
        lobbyui::Bind(c, kOnClick, MakeDelegate(this, &CStateShop::OnTryOnFlashSaleGoods));
        lobbyui::Bind(c, kOnHover, MakeDelegate(this, &CStateShop::OnFlashSaleProductHover));
    }
    for (const char* name : kFlashSaleNames)
        StyleLabel(Need(name), 2, 0xff000000, true);
    for (const char* name : kFlashSalePrices)
        StyleLabel(Need(name), 2, 0xffffffff, true);
    for (const char* name : kFlashSaleFacts)
        StyleLabel(Need(name), -1, 0, true);
    for (const char* name : kFlashSaleHidden)
        lobbyui::Show(Need(name), false);
    for (const char* name : kFlashSaleClock)
        Need(name);
}

namespace {
// The control names of one tile set (%d = 1 ..); null where the set has no such control.
struct STileNames {
    const char *frame, *show, *fit, *bag, *buy, *present, *cancel, *name, *price, *oldPrice, *level;
    const char* markers[5]; // new, up, hot, on sale, jinhua
};
const STileNames kGoodsNames = {"normal_%d", "avtnormal_%d", "fitnormal_%d", "shoppingbag_%d", "buynormal_%d",
                                "presentnormal_%d", "bagcancel_%d", "namenormal_%d", "pricenormal_%d", "priceold_%d",
                                "lvnormal_%d", {"new_%d", "up_%d", "hot_%d", "onsale_%d", "jinhua_%d"}};
const STileNames kRecommendNames = {"recommended_%d", "rmd_avt_%d", "rmd_fit_%d", "rmd_shoppingbag_%d", "rmd_buy_%d",
                                    "rmd_present_%d", "rmd_bagcancel_%d", "rmd_name_%d", "rmd_price_%d",
                                    "rmd_priceold_%d", "rmd_lv_%d", {"rmd_new_%d", nullptr, "rmd_hot_%d", "rmd_onsale_%d", "rmd_jinhua_%d"}};
// The suit tile's cancel button is the goods tile's of the same number (looked up there).
const STileNames kSuitNames = {"suit_%d", "avtsuit_%d", "fitsuit_%d", "shoppingsuitbag_%d", "buysuit_%d",
                               "presentsuit_%d", nullptr, "namesuit_%d", "pricesuit_%d", nullptr,
                               "lvsuit_%d", {"suit_new_%d", nullptr, nullptr, nullptr, nullptr}};
} // namespace

void CStateShop::LookUpTile(CShopTileZoom::ESet set, int i, const void* table)
{
    const STileNames& names = *static_cast<const STileNames*>(table);
    const int n = i + 1;
    auto need = [this, n](const char* format) { return format ? NeedF(format, n) : nullptr; };
    auto hidden = [&need](const char* format) {
        CCtlBase* c = need(format);
        lobbyui::Show(c, false);
        return c;
    };
    STile& t = m_tiles[set][size_t(i)];
    t.frame = hidden(names.frame);
    t.show = dynamic_cast<CCtlAvtShow*>(need(names.show));
    t.fit = need(names.fit);
    t.bag = set == CShopTileZoom::SET_SUIT ? hidden(names.bag) : need(names.bag);
    t.buy = need(names.buy);
    t.present = need(names.present);
    t.cancel = need(names.cancel);
    t.name = need(names.name);
    t.price = need(names.price);
    t.oldPrice = need(names.oldPrice);
    t.level = need(names.level);
    for (size_t m = 0; m < t.markers.size(); ++m)
        t.markers[m] = hidden(names.markers[m]);
    if (t.show) {
        if (set == CShopTileZoom::SET_SUIT) {
            t.show->SetCamera(0.0f, 0.0f, 0.0f);
            t.show->m_fZoom = 2.4f;
            t.show->SetViewMode(1);
        } else {
            t.show->SetViewMode(0);
        }
        m_zoom.SavePlace(set, i, *t.show);
    }
}

void CStateShop::BindStarTiles()
{
    for (int n = 1; n <= kStarTiles; ++n) {
        if (auto* show = dynamic_cast<CCtlAvtShow*>(NeedF("StarAvtnormal_%d", n)))
            show->SetViewMode(0);
        for (const char* format : kStarTileParts)
            NeedF(format, n);
        lobbyui::Bind(NeedF("StarBuynormal_%d", n), kOnClick, MakeDelegate(this, &CStateShop::OnStarBuy));
        lobbyui::Bind(NeedF("StarBagcancel_%d", n), kOnClick, MakeDelegate(this, &CStateShop::OnStarBagCancel));
        for (const char* format : kStarTileMarkers)
            lobbyui::Show(NeedF(format, n), false);
    }
    // The star goods are paired with the catalogue's goods once the tiles exist.
    if (CItemCatalog* catalog = CItemCatalog::Get())
        BuildStarItemPairs(catalog->StarLookup());
}

void CStateShop::BindTiles()
{
    BindStarTiles();
    for (int i = 0; i < kGoodsTiles; ++i) {
        LookUpTile(CShopTileZoom::SET_GOODS, i, &kGoodsNames);
        const STile& t = m_tiles[CShopTileZoom::SET_GOODS][size_t(i)];
        m_goodsShow[size_t(i)] = t.show;
        m_goodsFit[size_t(i)] = t.fit;
        m_goodsBag[size_t(i)] = t.bag;
        lobbyui::Bind(t.fit, kOnClick, MakeDelegate(this, &CStateShop::OnTryOnGoods));
        lobbyui::Bind(t.fit, kOnHover, MakeDelegate(this, &CStateShop::OnGoodsTileHover));
    }
    BindGoodsTiles(1);
    m_listMode = 1;
    using CClick = void (CStateShop::*)(int, ICtlInput*, int);
    for (int i = 0; i < kRecommendTiles; ++i) {
        LookUpTile(CShopTileZoom::SET_RECOMMEND, i, &kRecommendNames);
        const STile& t = m_tiles[CShopTileZoom::SET_RECOMMEND][size_t(i)];
        m_rmdShow[size_t(i)] = t.show;
        m_rmdFit[size_t(i)] = t.fit;
        m_rmdBag[size_t(i)] = t.bag;
        lobbyui::Bind(t.fit, kOnHover, MakeDelegate(this, &CStateShop::OnRecommendTileHover));
        // The recommended tiles' buttons work on the recommended list while they run.
        lobbyui::Bind(t.fit, kOnClick, MakeDelegate(this, static_cast<CClick>(&CStateShop::EnterRecommendTiles)));
        lobbyui::Bind(t.fit, kOnClick, MakeDelegate(this, &CStateShop::OnTryOnGoods));
        lobbyui::Bind(t.fit, kOnClick, MakeDelegate(this, static_cast<CClick>(&CStateShop::LeaveRecommendTiles)));
        if (t.price)
            lobbyui::SetTextColour(t.price, 0xfff3ffe7);
    }
    for (int i = 0; i < kSuitTiles; ++i) {
        LookUpTile(CShopTileZoom::SET_SUIT, i, &kSuitNames);
        const STile& t = m_tiles[CShopTileZoom::SET_SUIT][size_t(i)];
        m_suitShow[size_t(i)] = t.show;
        m_suitFit[size_t(i)] = t.fit;
        lobbyui::Bind(t.fit, kOnClick, MakeDelegate(this, &CStateShop::OnTryOnSuit));
        lobbyui::Bind(t.fit, kOnHover, MakeDelegate(this, &CStateShop::OnSuitTileHover));
    }
}

void CStateShop::BindElaborateLayers()
{
    static const char* const kLayers[4] = {"e%d_normal_%d", "e%d_bright_%d", "e%d_selected_%d", "e%d_selectedMovein_%d"};
    for (int tab = 0; tab < 4; ++tab) {
        CCtlBase* c = NeedF("Elaborate%d", tab);
        lobbyui::Check(c, false);
        lobbyui::Bind(c, kOnHover, MakeDelegate(this, &CStateShop::OnElaborateTabHover));
        lobbyui::Bind(c, kOnClick, MakeDelegate(this, &CStateShop::OnElaborateCell));
        for (int layer = 0; layer < 4; ++layer) {
            auto& list = m_elaborateLayers[size_t(tab)][size_t(layer)];
            list.clear();
            // Counting from 0 until a name is not found: the end of a list is no fault.
            char name[64];
            for (int n = 0;; ++n) {
                std::snprintf(name, sizeof name, kLayers[layer], tab, n);
                CCtlBase* part = Find(name);
                if (!part)
                    break;
                if (layer != 0)
                    lobbyui::Show(part, false);
                list.push_back(part);
            }
        }
    }
}
