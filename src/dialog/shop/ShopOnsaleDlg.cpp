// The on-sale dialog: goods whose on-sale flag is set, bought at the effective rate with the
// offer's regular price shown beside the current one.
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/catalog/ItemInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/shop/ShopPackDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

// Only records the goods and the owner; the controls are looked up in Create. Goods may be null
// here, in which case Create closes the dialog at once.
CShopOnsaleDlg::CShopOnsaleDlg(const CItemInfo* goods, IShopDlgOwner* owner)
{
    m_pGoods = goods;
    m_pOwner = owner;
    m_goodsId = 0;
    m_payKind = PAY_SELF;
    m_optionCount = 0;
    m_editable = 0;
    m_saleFlag = 0;
}

void CShopOnsaleDlg::Create()
{
    if (!m_pGoods) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, 0, "CShopOnsaleDlg::Create", "an on-sale dialog without goods: closed");
        Close();
        return;
    }
    LoadDialogLayout(kLayoutOnsale);
    InitCommonControls();
    SetUpPurchaseControls(*m_pGoods, "ShoppingMap", "PlayerName", MakeDelegate(this, &CShopOnsaleDlg::OnOnsalePriceChosen),
                          MakeDelegate(static_cast<CShopDlg*>(this), &CShopDlg::OnPayKindPlain), 2);
    m_pOk = BindClick("ok", MakeDelegate(this, &CShopOnsaleDlg::OnOnsaleBuy));
    SetLabel(m_pItemName, m_pGoods->name);
    // Looked up before the fill below, which writes the regular price into it.
    m_pNormalPrice = FindDlgCtl("NormalPrice");
    FillOnsalePrices();
    m_pAvatarItem = dynamic_cast<CCtlAvtShow*>(FindDlgCtl("AvatarItem"));
    if (m_pAvatarItem)
        m_pAvatarItem->SetViewMode(0);
    ShowGoodsOnAvatar(m_pAvatarItem, m_pGoods->itemId);
    FillNameList(nullptr);
}

// A coupon above 0 replaces the shop's rate and is not added to it: the result is either the
// coupon's share of the price or the price at the rate, where 10.0 stands for the full price.
int32_t CShopOnsaleDlg::OnsaleCharge(int32_t price, float rate) const
{
    const uint8_t m = Coupon();
    return m > 0 ? CouponShare(m, price) : DiscountedPrice(price, rate);
}

// Fills the list from the M or G offers by the shop's tab, with G used when there is no owner. Row
// n is offer n, which the choice handler relies on when it looks an offer up by row.
void CShopOnsaleDlg::FillOnsalePrices()
{
    const CItemInfo& goods = *m_pGoods;
    m_rate = 10.0f;
    if (ShowOwnOfferOnTab(goods, false)) {
        // The goods' own offer has already been shown, so no list is built and the payment choice
        // is hidden.
        ShowCtl(m_pPayment, false);
        return;
    }
    const bool mTab = m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_M);
    m_optionCount = 0;
    for (const CItemOffer& offer : mTab ? goods.mOffers : goods.gOffers) {
        m_rate = ResetRate(ShopRate());
        std::string text;
        goods.GetAmountText(text, m_optionCount, FullPrice() ? 10.0f : m_rate);
        SetPopRow(m_pPriceList, m_optionCount, text);
        // The first offer is the default choice: its goods id, price, balance and regular price
        // are set here, before the player opens the list.
        if (m_optionCount == 0) {
            m_goodsId = int32_t(offer.goodsId);
            SetLabel(m_pCurPrice, text);
            ShowBalanceAfter(mTab ? CItemInfo::kCurrencyM : CItemInfo::kCurrencyG, OnsaleCharge(offer.price, m_rate));
            std::string regular;
            goods.GetOptionText(regular, 0);
            SetLabel(m_pNormalPrice, regular);
        }
        ++m_optionCount;
    }
    SetPopRows(m_pPriceList, m_optionCount);
}

void CShopOnsaleDlg::OnOnsalePriceChosen(ICtlInput*, int row)
{
    if (!m_pGoods || !HasPopRow(m_pPriceList, row))
        return;
    const CItemInfo& goods = *m_pGoods;
    m_rate = ResetRate(ShopRate());
    std::string text;
    const bool mGoods = goods.currency == CItemInfo::kCurrencyM;
    if (mGoods || goods.currency == CItemInfo::kCurrencyG) {
        // A row without an offer ends the handler before anything but the rate is changed, so the
        // earlier goods id and labels stand and the list stays open.
        const CItemOffer* offer = OfferAt(mGoods ? goods.mOffers : goods.gOffers, row, "CShopOnsaleDlg::OnPriceChosen");
        if (!offer)
            return;
        m_goodsId = int32_t(offer->goodsId);
        goods.GetAmountText(text, row, !mGoods && FullPrice() ? 10.0f : m_rate);
        ShowBalanceAfter(mGoods ? CItemInfo::kCurrencyM : CItemInfo::kCurrencyG, OnsaleCharge(offer->price, m_rate));
    }
    SetLabel(m_pCurPrice, text);
    ShowCtl(m_pPriceList, false);
    std::string regular;
    goods.GetOptionText(regular, row);
    SetLabel(m_pNormalPrice, regular);
}

void CShopOnsaleDlg::OnOnsaleBuy(int, ICtlInput*, int)
{
    SendPlainPurchase(m_saleFlag);
}

// Takes name lists and the answers to a purchase and a bill; messages with other ids are ignored.
void CShopOnsaleDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == kMsgNameList)
        FillNameList(msg);
    else if (msg->GetID() == kMsgBuyAck)
        OnBuyAck(msg);
    else if (msg->GetID() == kMsgBillAck)
        OnBillAck(msg);
}
