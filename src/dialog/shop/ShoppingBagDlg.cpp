// The shopping bag's differences from the buy-all dialog: its lines from the bag's lists, the
// row views, the payment always the player's, the discount above the threshold, select-all.
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/shop/ShopBuyAllDlg.h"

using namespace Ctl2D;

// The further goods are added before the bag's own. A null bag is accepted and adds none.
CShoppingBagDlg::CShoppingBagDlg(uint8_t discount, int32_t threshold, const std::string& bulletin,
                                 std::vector<const CItemInfo*>* bag, const std::vector<const CItemInfo*>& further,
                                 IShopDlgOwner* owner)
    : CShopBuyAllDlg(owner, true)
{
    m_discount = discount;
    m_threshold = threshold;
    m_bulletin = bulletin;
    m_ownerBag = bag;
    for (const CItemInfo* goods : further)
        AddLine(goods);
    if (bag)
        for (const CItemInfo* goods : *bag)
            AddLine(goods);
}

void CShoppingBagDlg::ShowContents()
{
    for (int r = 0; r < kRows; ++r)
        if (size_t(r) < m_lines.size())
            ShowCtl(m_itemShow[size_t(r)], true);
}

void CShoppingBagDlg::HideContents()
{
    for (CCtlAvtShow* show : m_itemShow)
        ShowCtl(show, false);
}

void CShoppingBagDlg::UpdatePaymentChoice()
{
    // A bag purchase is always paid by the player.
    ShowCtl(m_pPayment, false);
}

// Sums the selected lines by currency and works out the balance both ways, at full price and
// discounted. The discount is the percentage to pay and is cut per line: at 90, two lines of 55
// give 49 each, 98 in all, not the 99 of the joint total.
void CShoppingBagDlg::UpdateTotals()
{
    const CPlayerInfo* own = Own();
    int64_t g = own ? own->m_gCoins : 0, m = own ? own->m_mCoins : 0;
    int64_t gTotal = 0, mTotal = 0, gDiscounted = 0, mDiscounted = 0;
    for (SLine& line : m_lines) {
        // A line without entries has nothing to index, so it has to be skipped before the chosen
        // price is read.
        if (!line.selected || line.entries.empty())
            continue;
        // Run before the read below, which uses the chosen index unchecked.
        CorrectChosen(line);
        const int64_t p = line.entries[size_t(line.chosen)].price;
        // Truncated per line.
        const int64_t discounted = p * m_discount / 100;
        if (line.currency == CItemInfo::kCurrencyM) {
            mTotal += p;
            m -= p;
            mDiscounted += discounted;
        } else {
            gTotal += p;
            g -= p;
            gDiscounted += discounted;
        }
    }
    // The undiscounted M total alone decides, yet both currencies get the discount; a total equal
    // to the threshold is enough.
    const bool discount = mTotal >= m_threshold;
    ShowCtl(m_pGDiscount, discount);
    ShowCtl(m_pMDiscount, discount);
    if (discount) {
        SetNumber(m_pGDiscount, gDiscounted);
        SetNumber(m_pMDiscount, mDiscounted);
        // Starts again from the player's coins because g already has the full prices taken off.
        g = (own ? own->m_gCoins : 0) - gDiscounted;
        m = (own ? own->m_mCoins : 0) - mDiscounted;
    }
    SetNumber(m_pMTotal, mTotal);
    SetNumber(m_pGTotal, gTotal);
    SetNumber(m_pMCount, m);
    SetNumber(m_pGCount, g);
    for (CCtlBase* box : m_select)
        if (box)
            box->SetTipText(popups::IsChecked(box) ? "双击全部取消" : "双击全部选中");
}

void CShoppingBagDlg::OnSelectAll(ICtlInput* sender, int)
{
    const int r = RowOf(sender, m_select);
    if (r < 0)
        return;
    // The state of the clicked box decides for the whole bag, rows out of view included.
    const bool clear = popups::IsChecked(m_select[size_t(r)]);
    for (SLine& line : m_lines)
        line.selected = clear ? 0 : 1;
    FillRows(m_pScroll, Position());
    UpdateTotals();
}
