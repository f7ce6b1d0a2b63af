// The renewal window of an expired cabinet item: its goods record's name and preview, the
// balances, the price options at 88 percent, and `renew` sending the chosen price id (7010).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "net/Msg.h"

namespace housecabinetrenew {
// Both the option rows and the current price pass this same factor, so a price shown in the list
// and the one shown after choosing it agree.
constexpr float kRenewDiscount = 8.8f;

// Joins a number and its unit, so 1200 with "M" gives "1200 M"; snprintf cuts a longer text at the
// buffer's end instead of overrunning it.
std::string Balance(int32_t value, const char* unit)
{
    char text[48];
    std::snprintf(text, sizeof text, "%d %s", static_cast<int>(value), unit);
    return text;
}

// The options of the record's price mode (0 the first list, 1 the second); null for a single price.
const std::vector<CItemOffer>* Options(const CItemInfo& record)
{
    // The cast drops const for the OffersOf call only; the list goes back as const, so the code
    // here can read the offers but not change them.
    return const_cast<CItemInfo&>(record).OffersOf(record.currency);
}
} // namespace housecabinetrenew

namespace hcr = housecabinetrenew;

// Fills the renewal window from one goods record and shows it in place of the wardrobe window.
// goodsIndex counts in GetAllGoods, not in the cabinet's list, and an index without a record
// returns before any control is touched. goldLeaf picks both the background and the balance shown.
void CHouseCabinetDlg::OpenRenewWindow(size_t goodsIndex, bool goldLeaf)
{
    const CItemCatalog* catalog = CItemCatalog::Get();
    if (!catalog || goodsIndex >= catalog->GetAllGoods().size() || !catalog->GetAllGoods()[goodsIndex])
        return;
    const CItemInfo& record = *catalog->GetAllGoods()[goodsIndex];
    ShowCtl(m_pBack2, goldLeaf);
    ShowCtl(m_pBack1, !goldLeaf);
    // The old record is dropped before refilling, and OnPriceChoice does nothing while this is
    // null.
    m_renewGoods = nullptr;
    m_priceCount = 0;
    coupledlg::SetText(FindDlgCtl("CurPrice"), "");
    coupledlg::SetText(FindDlgCtl("ItemName"), "");
    ShowCtl(FindDlgCtl("price"), true);
    ShowCtl(m_pRenewWin, true);
    EnableCtl(m_pWindow, false);
    ShowCtl(m_pWindow, false);
    const CPlayerInfo* own = itembag::OwnRecord();
    // Without an own record both balances keep the text they had.
    if (own) {
        coupledlg::SetText(m_pGCount, goldLeaf ? hcr::Balance(own->m_goldLeaves, "金叶子").c_str()
                                               : hcr::Balance(own->m_gCoins, "G").c_str());
        coupledlg::SetText(m_pMCount, hcr::Balance(own->m_mCoins, "M").c_str());
    }
    // The name field may be filled to its last byte without a terminator, so its length is bounded
    // by the field size.
    coupledlg::SetText(FindDlgCtl("ItemName"), std::string(record.name, strnlen(record.name, sizeof record.name)).c_str());
    if (auto* view = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_pAvatarItem))
        view->ShowItem(static_cast<int32_t>(record.itemId), own && own->m_gender == 1 ? 1 : 0);
    // This keeps a pointer to the catalog's record, not a copy; OnPriceChoice reads the offers
    // through it later, so the record has to outlive the open window.
    m_renewGoods = &record;
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(m_pPriceList);
    if (const std::vector<CItemOffer>* options = hcr::Options(record)) {
        for (size_t k = 0; k < options->size(); ++k) {
            std::string amount;
            record.GetAmountText(amount, static_cast<int>(k), hcr::kRenewDiscount);
            // A missing list or row only skips the row's text; the offer is still counted and the
            // first one still becomes the current price.
            if (Ctl2D::CCtlButton* row = list ? list->GetChild(static_cast<int32_t>(k)) : nullptr)
                row->SetText(amount);
            // The first offer is chosen in advance, so renewing without opening the list sends its
            // goods id.
            if (k == 0) {
                m_renewPriceId = static_cast<int32_t>((*options)[0].goodsId);
                coupledlg::SetText(FindDlgCtl("CurPrice"), amount.c_str());
            }
            ++m_priceCount;
        }
    } else {
        // A single price has no offer list: the record's own goods id is sent, -1 stands in place
        // of an offer index, and the "price" control is hidden.
        m_renewPriceId = static_cast<int32_t>(record.goodsId);
        std::string amount;
        record.GetAmountText(amount, -1, hcr::kRenewDiscount);
        coupledlg::SetText(FindDlgCtl("CurPrice"), amount.c_str());
        ShowCtl(FindDlgCtl("price"), false);
    }
    // Three offers leave three active rows, a single price leaves none.
    if (list)
        list->SetActiveCount(m_priceCount);
}

void CHouseCabinetDlg::OnPriceToggle(int, Ctl2D::ICtlInput*, int)
{
    if (m_pPriceList)
        ShowCtl(m_pPriceList, !m_pPriceList->IsVisible());
}

// Finds the clicked row by comparing pointers; its position k is also the offer's index, because
// OpenRenewWindow fills the rows in offer order. The list closes afterwards even if no row
// matched.
void CHouseCabinetDlg::OnPriceChoice(int, Ctl2D::ICtlInput* sender, int)
{
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(m_pPriceList);
    if (!list || !m_renewGoods)
        return;
    for (int32_t k = 0; k < list->GetCount(); ++k) {
        if (!list->GetChild(k) || static_cast<Ctl2D::ICtlInput*>(list->GetChild(k)) != sender)
            continue;
        const std::vector<CItemOffer>* options = hcr::Options(*m_renewGoods);
        // A row past the last offer leaves the chosen price as it was.
        if (options && static_cast<size_t>(k) < options->size()) {
            m_renewPriceId = static_cast<int32_t>((*options)[static_cast<size_t>(k)].goodsId);
            std::string amount;
            m_renewGoods->GetAmountText(amount, static_cast<int>(k), hcr::kRenewDiscount);
            coupledlg::SetText(FindDlgCtl("CurPrice"), amount.c_str());
        }
    }
    ShowCtl(m_pPriceList, false);
}

// Sends the id last set by OpenRenewWindow or OnPriceChoice; the window stays as it is.
void CHouseCabinetDlg::OnRenew(int, Ctl2D::ICtlInput*, int)
{
    CMsg request(kMsgRenew);
    request.Write(m_renewPriceId);
    itembag::SendMsg(request, 1);
}

// Undoes the window swap of OpenRenewWindow: the wardrobe window was both hidden and disabled
// there, so both have to be reversed.
void CHouseCabinetDlg::OnNotRenew(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(m_pRenewWin, false);
    ShowCtl(m_pWindow, true);
    EnableCtl(m_pWindow, true);
}
