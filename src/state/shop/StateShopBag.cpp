// The shopping bag: goods and suits are put in from their tiles (at most 100 goods, the oldest
// going first), the cart opens the bag dialog on them, and the cancel buttons change nothing.
#include <algorithm>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "data/catalog/ItemInfo.h"
#include "data/items/BagItemList.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/StateShop.h"

using namespace Ctl2D;

const CItemInfo* CStateShop::EntryAt(const std::vector<CItemInfo*>& list, size_t index)
{
    if (list.empty())
        return nullptr;
    return list[std::min(index, list.size() - 1)];
}

void CStateShop::OnAddToShoppingBag(int, ICtlInput* sender, int)
{
    if (m_previewSex != m_ownSex || m_currency == kFilterP || m_currency == kFilterJJ)
        return;
    size_t index = 0;
    const std::vector<CItemInfo*>* list = ClickedList(sender, TILE_BAG, index);
    if (!list)
        return;
    if (m_category == kPackageCategory && !m_searchMode) {
        if (const CSetItemInfo* set = SetAt(index))
            m_suitBag.push_back(set);
        return;
    }
    if (!lobbyui::IsChecked(lobbyui::Find("Shop_3")) && !lobbyui::IsChecked(lobbyui::Find("Shop_5"))) {
        const CItemInfo* goods = EntryAt(*list, index);
        if (!goods)
            return;
        const CBagItemList* items = CBagItemList::Get();
        if (items && std::find(items->m_permanentIds.begin(), items->m_permanentIds.end(), goods->itemId) != items->m_permanentIds.end()) {
            lobbyui::Notice(1, "您已永久的拥有该物品");
            return;
        }
        m_shoppingBag.push_back(goods);
        if (m_shoppingBag.size() > kBagLimit)
            m_shoppingBag.erase(m_shoppingBag.begin());
    }
    DisableBaggedTiles(*list);
}

void CStateShop::DisableBaggedTiles(const std::vector<CItemInfo*>& list)
{
    const int32_t position = m_listMode && m_currentScroll ? std::max(m_currentScroll->GetPos(), 0) : 0;
    const CTileSet& tiles = CurrentTiles();
    for (int i = 0; i < m_tileCount; ++i) {
        const size_t at = size_t(position) + size_t(i);
        if (at < list.size() && IsInBag(list[at]))
            lobbyui::Enable(tiles[size_t(i)].bag, false);
    }
}

bool CStateShop::IsInBag(const CItemInfo* goods) const
{
    return goods && std::find(m_shoppingBag.begin(), m_shoppingBag.end(), goods) != m_shoppingBag.end();
}

bool CStateShop::BagTakesGoods() const
{
    return m_previewSex == m_ownSex && m_currency != kFilterP && m_currency != kFilterJJ &&
           !lobbyui::IsChecked(lobbyui::Find("Shop_3")) && !lobbyui::IsChecked(lobbyui::Find("Shop_5"));
}

void CStateShop::ShowBagButton(CCtlBase* bag, const CItemInfo* goods)
{
    const bool takes = goods && BagTakesGoods();
    lobbyui::Show(bag, takes);
    lobbyui::Enable(bag, takes && !IsInBag(goods));
}

void CStateShop::OnAddSuitToShoppingBag(int, ICtlInput* sender, int)
{
    if (m_currency == kFilterJJ || m_currency == kFilterP || m_previewSex != m_ownSex)
        return;
    const int index = SuitTileOf(sender, TILE_BAG);
    if (const CSetItemInfo* set = index < 0 ? nullptr : SetAt(size_t(index)))
        m_suitBag.push_back(set);
}

void CStateShop::OnShoppingCart(int, ICtlInput*, int)
{
    m_suitBag.clear();
    OpenDialog(SLOT_SHOPPING_BAG, std::make_unique<CShoppingBagDlg>(m_bagDiscount, m_bagThreshold, m_bulletin,
                                                                    &m_shoppingBag, m_suitBag, this));
}

// The cancel buttons have no effect: nothing leaves the bag from a tile.
void CStateShop::OnBagCancel(int, ICtlInput*, int) {}
