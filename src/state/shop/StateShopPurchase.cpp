// The shop's purchase dialogs: what they read of the shop (the owner interface), the bindings of
// the buttons that open them, the buy and present buttons of the goods, recommended, suit and
// featured tiles, and the buy-all button. The shopping bag's buttons are StateShopBag.cpp.
#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "data/catalog/ItemCatalog.h"
#include "data/catalog/ItemInfo.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopPreview.h"
#include "state/shop/StateShop.h"

using namespace Ctl2D;

bool CStateShop::IsFilterSelected(EFilter filter) const
{
    switch (filter) {
    case FILTER_M:
        return m_currency == kFilterM;
    case FILTER_P:
        return m_currency == kFilterP;
    case FILTER_JJ:
        return m_currency == kFilterJJ;
    }
    return false;
}

bool CStateShop::IsMaleSelected() const
{
    return lobbyui::IsChecked(lobbyui::Find("male"));
}

void CStateShop::OpenDialog(EDialogSlot slot, std::unique_ptr<IUIDialog> dialog)
{
    if (slot < 0 || slot >= SLOT_COUNT)
        return;
    // The dialog layer holds one dialog's controls: the one before goes first.
    m_dialogs[size_t(slot)].reset();
    m_dialogs[size_t(slot)] = std::move(dialog);
}

void CStateShop::BindPurchaseButtons()
{
    using CClick = void (CStateShop::*)(int, ICtlInput*, int);
    // The recommended tiles' buttons work on the recommended list while they run.
    auto bind = [this](CCtlBase* c, int event, CClick handler, bool recommended) {
        if (!c)
            return;
        if (recommended)
            c->AddHandler(event, MakeDelegate(this, static_cast<CClick>(&CStateShop::EnterRecommendTiles)));
        c->AddHandler(event, MakeDelegate(this, handler));
        if (recommended)
            c->AddHandler(event, MakeDelegate(this, static_cast<CClick>(&CStateShop::LeaveRecommendTiles)));
    };
    for (CShopTileZoom::ESet set : {CShopTileZoom::SET_GOODS, CShopTileZoom::SET_RECOMMEND}) {
        const bool recommended = set == CShopTileZoom::SET_RECOMMEND;
        for (STile& tile : m_tiles[set]) {
            bind(tile.buy, kOnClick, &CStateShop::OnBuyGoods, recommended);
            bind(tile.present, kOnClick, &CStateShop::OnPresentGoods, recommended);
            bind(tile.bag, kOnClick, &CStateShop::OnAddToShoppingBag, recommended);
            bind(tile.cancel, kOnRightPress, &CStateShop::OnBagCancel, recommended);
        }
    }
    for (size_t i = 0; i < kSuitTiles; ++i) {
        const STile& tile = m_tiles[CShopTileZoom::SET_SUIT][i];
        bind(tile.buy, kOnClick, &CStateShop::OnBuySuit, false);
        bind(tile.present, kOnClick, &CStateShop::OnPresentSuit, false);
        bind(tile.bag, kOnClick, &CStateShop::OnAddSuitToShoppingBag, false);
        // The suit tile's cancel button is the goods tile's of its number: bound once more.
        bind(m_tiles[CShopTileZoom::SET_GOODS][i].cancel, kOnRightPress, &CStateShop::OnBagCancel, false);
    }
    bind(lobbyui::Find("buyElaborate"), kOnClick, &CStateShop::OnBuyElaborate, false);
    bind(lobbyui::Find("presentElaborate"), kOnClick, &CStateShop::OnPresentElaborate, false);
    bind(lobbyui::Find("BuyAll"), kOnClick, &CStateShop::OnBuyAll, false);
    bind(lobbyui::Find("gouwuche"), kOnClick, &CStateShop::OnShoppingCart, false);
}

const std::vector<CItemInfo*>* CStateShop::ClickedList(ICtlInput* sender, ETileButton kind, size_t& index)
{
    const CTileSet& tiles = CurrentTiles();
    CCtlBase* ctl = CtlFromInput(sender);
    int tile = -1;
    for (int i = 0; ctl && i < m_tileCount && tile < 0; ++i) {
        const STile& t = tiles[size_t(i)];
        CCtlBase* button = kind == TILE_BUY ? t.buy : kind == TILE_PRESENT ? t.present : kind == TILE_BAG ? t.bag : t.cancel;
        if (button == ctl)
            tile = i;
    }
    if (tile < 0 || !m_catalog)
        return nullptr;
    const int32_t position = m_currentScroll ? std::max(m_currentScroll->GetPos(), 0) : 0;
    index = m_listMode ? size_t(position) + size_t(tile) : size_t(tile);
    if (m_currency == kFilterJJ) {
        m_catalog->SelectCurrency6List(lobbyui::IsChecked(lobbyui::Find("female")), lobbyui::IsChecked(lobbyui::Find("Shop_8")));
        return m_catalog->GetCurrentGoldLeafList();
    }
    if (!m_listMode)
        return &m_recommended;
    if (m_searchMode)
        return &m_catalog->GetSearchResults();
    return m_catalog->FindCategory(m_key);
}

// The set list's entry at an index (the last one past its end; null for an empty list).
const CSetItemInfo* CStateShop::SetAt(size_t index) const
{
    const std::vector<CItemInfo*>* sets = m_catalog ? m_catalog->FindSetCategory(m_key) : nullptr;
    if (!sets || sets->empty())
        return nullptr;
    return ShopSetOf((*sets)[std::min(index, sets->size() - 1)]);
}

bool CStateShop::ListsHoldSets() const
{
    return m_category == kPackageCategory && m_currency != kFilterP && !m_searchMode;
}

void CStateShop::OnBuyGoods(int, ICtlInput* sender, int)
{
    size_t index = 0;
    const std::vector<CItemInfo*>* list = ClickedList(sender, TILE_BUY, index);
    if (!list)
        return;
    if (ListsHoldSets()) {
        if (const CSetItemInfo* set = SetAt(index))
            OpenDialog(SLOT_PACK, std::make_unique<CShopPackDlg>(set, this, m_tab));
        ShopFullPriceSwitch() = 0;
        return;
    }
    const CItemInfo* goods = EntryAt(*list, index);
    if (!goods)
        return;
    // Goods picked from a recommended tile are sold as such.
    const uint8_t sale = m_listMode == 0 ? 1 : 0;
    if (goods->onSale) {
        auto onSale = std::make_unique<CShopOnsaleDlg>(goods, this);
        onSale->SetSaleFlag(sale);
        OpenDialog(SLOT_ON_SALE, std::move(onSale));
    } else {
        const int32_t mode = m_tab == 3 || m_tab == 5 ? m_tab : 0;
        auto dialog = std::make_unique<CShopDlg>(goods->kind == uint32_t(kPetAvatarCategory) ? 1 : 0, goods, this,
                                                 m_currency == kFilterJJ ? 1 : 0, mode, 0);
        dialog->SetSaleFlag(sale);
        OpenDialog(SLOT_BUY, std::move(dialog));
    }
    ShopFullPriceSwitch() = 0;
}

void CStateShop::OnPresentGoods(int, ICtlInput* sender, int)
{
    if (m_currency == kFilterJJ)
        return;
    size_t index = 0;
    const std::vector<CItemInfo*>* list = ClickedList(sender, TILE_PRESENT, index);
    if (!list)
        return;
    if (ListsHoldSets()) {
        if (const CSetItemInfo* set = SetAt(index))
            OpenDialog(SLOT_PACK_GIFT, std::make_unique<CShopPackGiftDlg>(set, this));
    } else if (const CItemInfo* goods = EntryAt(*list, index)) {
        if (m_category == kPetAvatarCategory)
            OpenDialog(SLOT_PET_GIFT, std::make_unique<CShopPetGiftDlg>(goods, this, 0));
        else
            OpenDialog(SLOT_GIFT, std::make_unique<CShopGiftDlg>(goods, this, 0));
    } else {
        return;
    }
    ShopFullPriceSwitch() = 1;
}

int CStateShop::SuitTileOf(ICtlInput* sender, ETileButton kind) const
{
    CCtlBase* ctl = CtlFromInput(sender);
    for (int i = 0; ctl && i < kSuitTiles; ++i) {
        const STile& t = m_tiles[CShopTileZoom::SET_SUIT][size_t(i)];
        if ((kind == TILE_BUY ? t.buy : kind == TILE_PRESENT ? t.present : t.bag) == ctl)
            return i + (m_currentScroll ? std::max(m_currentScroll->GetPos(), 0) : 0);
    }
    return -1;
}

void CStateShop::OnBuySuit(int, ICtlInput* sender, int)
{
    const int index = SuitTileOf(sender, TILE_BUY);
    if (const CSetItemInfo* set = index < 0 ? nullptr : SetAt(size_t(index)))
        OpenDialog(SLOT_PACK, std::make_unique<CShopPackDlg>(set, this, m_tab));
}

void CStateShop::OnPresentSuit(int, ICtlInput* sender, int)
{
    const int index = SuitTileOf(sender, TILE_PRESENT);
    if (const CSetItemInfo* set = index < 0 ? nullptr : SetAt(size_t(index)))
        OpenDialog(SLOT_PACK_GIFT, std::make_unique<CShopPackGiftDlg>(set, this));
}

void CStateShop::OnBuyElaborate(int, ICtlInput*, int)
{
    const CSetItemInfo* set = nullptr;
    const CItemInfo* goods = nullptr;
    FindElaborateGoods(set, goods);
    if (set)
        OpenDialog(SLOT_PACK, std::make_unique<CShopPackDlg>(set, this, 0));
    else if (goods)
        OpenDialog(SLOT_BUY, std::make_unique<CShopDlg>(0, goods, this, 0, 0, 0));
}

void CStateShop::OnPresentElaborate(int, ICtlInput*, int)
{
    const CSetItemInfo* set = nullptr;
    const CItemInfo* goods = nullptr;
    FindElaborateGoods(set, goods);
    if (set)
        OpenDialog(SLOT_PACK_GIFT, std::make_unique<CShopPackGiftDlg>(set, this));
    else if (goods)
        OpenDialog(SLOT_GIFT, std::make_unique<CShopGiftDlg>(goods, this, 0));
}

void CStateShop::OnBuyAll(int, ICtlInput*, int)
{
    if (m_previewSex != m_ownSex)
        return;
    std::array<const CItemInfo*, CShopBuyAllDlg::kParts> tried{};
    bool any = false;
    for (size_t slot = 0; slot < tried.size() && slot < m_triedGoods.size(); ++slot) {
        tried[slot] = m_triedGoods[slot];
        any = any || tried[slot];
    }
    if (any)
        OpenDialog(SLOT_BUY_ALL, std::make_unique<CShopBuyAllDlg>(tried, this));
}
