// The buy form's set-up and price rules: Create, the price fill with the effective discount rate,
// the coupon's level rule, a chosen price option, the payment kinds and the vouchers.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/shop/ShopDlg.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

namespace shop_dlg_price {
// Under the pet discount, goods of these kinds go back to the full price in ResetRate, whatever
// their currency.
constexpr int32_t kKindsFull[] = {200, 201, 202, 21000, 22000, 23000, 24000, 41000, 42000, 43000, 44000, 45000};

// Goods in these currencies can lose the shop's discount in ResetRate; goods in M are not among
// them.
bool CurrencyResets(uint8_t currency)
{
    return currency == CItemInfo::kCurrencyG || currency == CItemInfo::kCurrencyPoints ||
           currency == CItemInfo::kCurrencyGoldLeaves;
}

// The coupon's share of a price: m x p / 100 in integers.
int32_t CouponPrice(uint8_t coupon, int32_t price)
{
    // The product is taken in 64 bits so that a large price cannot overflow, and the division
    // drops the fraction: coupon 85 on price 99 gives 8415 / 100 = 84.
    return int32_t(int64_t(coupon) * price / 100);
}

const CItemOffer* Offer(const std::vector<CItemOffer>& offers, int row)
{
    // The sign is tested before the cast, since a negative row would turn into a huge size_t. The
    // pointer leads into the caller's vector and holds as long as that vector is unchanged.
    return row >= 0 && size_t(row) < offers.size() ? &offers[size_t(row)] : nullptr;
}

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CShopDlg::kSource, 0, function, text);
}
} // namespace shop_dlg_price

// Looks an offer up by its price row and logs under the caller's name when there is none; the
// caller must handle the null result.
const CItemOffer* CShopDlg::OfferAt(const std::vector<CItemOffer>& offers, int row, const char* function)
{
    const CItemOffer* offer = shop_dlg_price::Offer(offers, row);
    if (!offer)
        shop_dlg_price::Warn(function, "a price row without its offer: ignored");
    return offer;
}

// Decides whether a rate in tenths survives for these goods or goes back to 10.0. A missing owner
// counts as no pet discount.
float CShopDlg::ResetRate(float rate) const
{
    if (!m_pGoods)
        return rate;
    const bool petDiscount = m_pOwner && m_pOwner->IsPetDiscountApplied();
    if (!petDiscount) {
        // Rates outside 3.0 to 9.0, other than 0, are left alone. For goods in G a rate of 8.5 or
        // 0 becomes 10.0, while 9.5 stays 9.5.
        if (((rate >= 3.0f && rate <= 9.0f) || rate == 0.0f) && shop_dlg_price::CurrencyResets(m_pGoods->currency))
            rate = 10.0f;
    } else {
        bool kindResets = false;
        for (int32_t kind : shop_dlg_price::kKindsFull)
            kindResets = kindResets || m_pGoods->kind == uint32_t(kind);
        // Here the size of the rate does not matter: a listed kind or one of the resetting
        // currencies is enough. Goods in M of an unlisted kind keep the pet discount.
        if (kindResets || shop_dlg_price::CurrencyResets(m_pGoods->currency))
            rate = 10.0f;
    }
    return rate;
}

void CShopDlg::Create()
{
    // The steps below dereference the goods without another test, so a dialog without them must
    // stop here.
    if (!m_pGoods) {
        shop_dlg_price::Warn("CShopDlg::Create", "a purchase dialog without goods: closed");
        Close();
        return;
    }
    // The layout has to be loaded before any control is looked up by name. The gold-leaf form wins
    // if both form flags are set.
    LoadDialogLayout(m_goldLeafForm ? kLayoutGoldLeaf : m_petForm ? kLayoutPet : kLayoutBuy);
    InitCommonControls();
    const bool normalForm = !m_petForm && !m_goldLeafForm;
    if (m_petForm)
        ReadPetControls();
    m_pOk = BindClick("ok", MakeDelegate(this, &CShopDlg::OnBuy));
    // The normal form gets a third payment row for vouchers. This call also disables that row, so
    // it must come before FillPrices, which may enable it.
    SetUpPurchaseControls(*m_pGoods, "ShoppingMap", "PlayerName", MakeDelegate(this, &CShopDlg::OnPriceChosen),
                          MakeDelegate(this, &CShopDlg::OnPayKind), normalForm ? 3 : 2);
    SetLabel(m_pItemName, m_pGoods->name);
    if (normalForm)
        SetUpVoucherPanel();
    m_pBgWithoutRoll = FindDlgCtl("Win_BG_PayWithoutRoll");
    m_pBgWithRoll = FindDlgCtl("Win_BG_PayWithRoll");
    ShowCtl(m_pBgWithoutRoll, true);
    ShowCtl(m_pBgWithRoll, false);
    FillPrices();
    m_pAvatarItem = dynamic_cast<CCtlAvtShow*>(FindDlgCtl("AvatarItem"));
    ShowGoodsOnAvatar(m_pAvatarItem, m_pGoods->itemId);
    FillNameList(nullptr);
    // Comes after FillPrices because it overwrites the price text that the fill has just set and
    // locks the price and payment buttons.
    if (m_flashPrice != 0)
        ShowFlashSalePrice();
}

// Shared set-up of the purchase controls. It takes over both delegates: each goes to its list's
// handlers or, if the layout lacks that list, is deleted here, so the caller must not use them
// afterwards.
void CShopDlg::SetUpPurchaseControls(const CItemInfo& record, const char* frameName, const char* payerName,
                                     CDelegate* onPriceChosen, CDelegate* onPayKind, int paymentRows)
{
    m_pNameList = dynamic_cast<CCtlReportList*>(FindDlgCtl("Friend_List"));
    if (m_pNameList)
        m_pNameList->m_clickHandlers.Add(MakeDelegate(this, &CShopDlg::OnFriendNameChosen));
    m_pFriendListButton = BindClick("FriendList", MakeDelegate(this, &CShopDlg::OnFriendListClick));
    // Stays disabled while the player pays for himself; choosing payment by a friend enables it.
    EnableCtl(m_pFriendListButton, false);
    m_pFriend = FindDlgCtl("Friend");
    m_pShoppingMap = FindDlgCtl(frameName);
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pShoppingMap, false);
    m_pPlayerName = FindDlgCtl(payerName);
    EnableCtl(m_pPlayerName, false);
    m_pPrice = BindClick("price", MakeDelegate(this, &CShopDlg::OnPriceClick));
    m_pPriceList = dynamic_cast<CCtlComboButton*>(FindDlgCtl("price_list"));
    if (m_pPriceList)
        m_pPriceList->AddHandler(kOnChildClick, onPriceChosen);
    else
        delete onPriceChosen;
    ShowCtl(m_pPriceList, false);
    m_pPayment = BindClick("payment", MakeDelegate(this, &CShopDlg::OnPaymentClick));
    Unpress(m_pPayment);
    // The choice of a payer is offered for goods in M alone; with other currencies the button is
    // hidden.
    ShowCtl(m_pPayment, record.currency == CItemInfo::kCurrencyM);
    m_pCurPayment = FindDlgCtl("curpayment");
    SetLabel(m_pCurPayment, "自己支付");
    m_pPaymentList = dynamic_cast<CCtlComboButton*>(FindDlgCtl("payment_list"));
    if (m_pPaymentList)
        m_pPaymentList->AddHandler(kOnChildClick, onPayKind);
    else
        delete onPayKind;
    ShowCtl(m_pPaymentList, false);
    // The row number itself becomes m_payKind in the payment handlers, so the rows must keep the
    // order of the PAY_ values.
    SetPopRow(m_pPaymentList, 0, "自己支付");
    SetPopRow(m_pPaymentList, 1, "好友支付");
    SetPopRows(m_pPaymentList, paymentRows);
    if (paymentRows > 2) {
        SetPopRow(m_pPaymentList, 2, "代金券支付");
        // The voucher row starts disabled and opens when FillPrices or OnPriceChosen finds an
        // offer that VoucherAllowed accepts.
        EnableCtl(m_pPaymentList ? m_pPaymentList->GetChild(2) : nullptr, false);
    }
}

// On the P tab, and on the JJ tab if the caller asks for it, the goods have one price of their own
// instead of a list. The method then takes the record's own goods id, shows its text at the full
// rate and hides the price button; true tells the caller to skip its offer list.
bool CShopDlg::ShowOwnOfferOnTab(const CItemInfo& record, bool withGoldLeaf)
{
    const bool p = m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_P);
    const bool jj = withGoldLeaf && m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_JJ);
    if (!p && !jj)
        return false;
    m_goodsId = int32_t(record.goodsId);
    std::string text;
    record.GetAmountText(text, -1, 10.0f);
    SetLabel(m_pCurPrice, text);
    ShowCtl(m_pPrice, false);
    return true;
}

// Prepares the naming stage but keeps it disabled and hidden until OnBuy opens it. The goods must
// be set, as their item id selects the function text.
void CShopDlg::ReadPetControls()
{
    m_pBuyPet = FindDlgCtl("buypet");
    m_pNamePet = FindDlgCtl("namepet");
    EnableCtl(m_pNamePet, false);
    ShowCtl(m_pNamePet, false);
    m_pNameOk = BindClick("nameok", MakeDelegate(this, &CShopDlg::OnBuyPet));
    // The cast gives MakeDelegate an object pointer of the same class as the method, which belongs
    // to the base dialog.
    m_pNameCancel = BindClick("namecansel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_pPetName = FindDlgCtl("Petname");
    m_pFunction = FindDlgCtl("function");
    SetLabel(m_pFunction, PetFunctionText(m_pGoods->itemId));
}

void CShopDlg::SetUpVoucherPanel()
{
    m_pVoucherPanel = FindDlgCtl("djq");
    ShowCtl(m_pVoucherPanel, false);
    m_pVoucher500 = BindClick("djq1", MakeDelegate(this, &CShopDlg::OnVoucher500));
    m_pVoucher1000 = BindClick("djq2", MakeDelegate(this, &CShopDlg::OnVoucher1000));
    m_pVoucherCancel = BindClick("cancle", MakeDelegate(this, &CShopDlg::OnVoucherCancel));
    // Option 1 enables the 500 voucher, option 2 enables both, and anything else, a missing owner
    // included, leaves both disabled.
    const uint8_t option = m_pOwner ? m_pOwner->GetPayOptionFlag() : 0;
    EnableCtl(m_pVoucher500, option == 1 || option == 2);
    EnableCtl(m_pVoucher1000, option == 2);
}

// Replaces the price text and the balance with those of the flash sale, which has one fixed price.
// A pack count of -1 is left out and -1 days reads as permanent: 5 pieces for 7 days at 30 give
// "5个装  7天  30M".
void CShopDlg::ShowFlashSalePrice()
{
    EnableCtl(m_pPrice, false);
    EnableCtl(m_pPayment, false);
    std::string text;
    if (m_pGoods->packCount != -1)
        text += std::to_string(m_pGoods->packCount) + "个装  ";
    text += m_pGoods->days == -1 ? std::string("永久  ") : std::to_string(m_pGoods->days) + "天  ";
    text += std::to_string(m_flashPrice) + "M";
    SetLabel(m_pCurPrice, text);
    const CPlayerInfo* own = Own();
    char balance[48];
    // The subtraction runs in signed 64 bits, so a price above the coins held shows as a negative
    // balance: 100 coins less 30 show "70 M", 10 coins show "-20 M".
    std::snprintf(balance, sizeof balance, "%lld M", static_cast<long long>(int64_t(own ? own->m_mCoins : 0) - m_flashPrice));
    SetLabel(m_pMCount, balance);
}

// Vouchers need goods of kind 1 to 199, a voucherByte of 100, practically no shop discount and an
// offer that is not permanent. The last is read from the finished price text, so a change to the
// wording or the space after it in GetAmountText would break this test.
bool CShopDlg::VoucherAllowed(const std::string& text) const
{
    return m_pGoods->kind >= 1 && m_pGoods->kind <= 199 && ShopRate() > 9.9f && m_pGoods->voucherByte == 100 &&
           text.find("永久 ") == std::string::npos;
}

// Fills the price list from the offers of the current tab and makes the first one the default
// purchase. It sets m_goodsId, m_rate and m_optionCount, which belong together; the goods must not
// be null.
void CShopDlg::FillPrices()
{
    const CItemInfo& goods = *m_pGoods;
    if (ShowOwnOfferOnTab(goods, true)) {
        ShowCtl(m_pPayment, false);
        return;
    }
    const uint8_t m = Coupon();
    const bool home = m_pOwner && m_pOwner->GetCategoryCode() == kHomeCategory;
    const bool mFilter = m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_M);
    const bool normalForm = !m_petForm && !m_goldLeafForm;
    // The home page and the M filter use the M offers, everything else the G offers. The currency
    // for the balance is picked by the same test and has to follow it.
    const std::vector<CItemOffer>& offers = home || mFilter ? goods.mOffers : goods.gOffers;
    const int currency = home || mFilter ? CItemInfo::kCurrencyM : CItemInfo::kCurrencyG;
    uint16_t level = 0;
    float rate = 10.0f;
    if (mFilter && !home) {
        level = Level();
        rate = ResetRate(ShopRate());
        // The coupon replaces the shop's rate from level 11 on, and at levels 1 to 10 unless the
        // shop mode is 3 or 5. Coupon 85 gives a rate of 8.5; at level 0 the shop's rate stays.
        const bool lowLevelCoupon = level >= 1 && level <= 10 && m_shopMode != 3 && m_shopMode != 5;
        if (m != 0 && (lowLevelCoupon || level >= 11))
            rate = float(m) * 0.1f + 0.0000001f;
    } else if (!home) {
        rate = ResetRate(ShopRate());
    }
    m_rate = rate;
    m_optionCount = 0;
    for (const CItemOffer& offer : offers) {
        const int i = m_optionCount;
        float textRate = FullPrice() ? 10.0f : rate;
        // At levels 1 to 10 a permanent M offer shows its full price when a coupon is held. This
        // touches the row's text and not m_rate.
        if (mFilter && !home && m != 0 && level >= 1 && level <= 10 && offer.days == -1)
            textRate = 10.0f;
        std::string text;
        goods.GetAmountText(text, i, textRate);
        SetPopRow(m_pPriceList, i, text);
        // Only the first offer sets the goods id, the price shown and the balance, so that OK
        // works without opening the list.
        if (i == 0) {
            m_goodsId = int32_t(offer.goodsId);
            SetLabel(m_pCurPrice, text);
            if (home) {
                // The home page keeps the rate at 10.0 for its texts, yet a held coupon still
                // lowers the balance shown.
                ShowBalanceAfter(currency, m != 0 ? shop_dlg_price::CouponPrice(m, offer.price) : offer.price);
            } else if (mFilter) {
                // The coupon's level rule; level 0 changes no balance.
                if (m == 0)
                    ShowBalanceAfter(currency, DiscountedPrice(offer.price, rate));
                else if (level >= 11)
                    ShowBalanceAfter(currency, shop_dlg_price::CouponPrice(m, offer.price));
                else if (level >= 1)
                    ShowBalanceAfter(currency, m_shopMode == 3 || m_shopMode == 5 ? offer.price : shop_dlg_price::CouponPrice(m, offer.price));
                if (normalForm && VoucherAllowed(text)) {
                    // Remembered for AskVoucher, which works out from it what remains to be paid
                    // in M.
                    m_voucherPrice = offer.price;
                    EnableCtl(m_pPaymentList ? m_pPaymentList->GetChild(2) : nullptr, true);
                }
            } else {
                ShowBalanceAfter(currency, m != 0 ? shop_dlg_price::CouponPrice(m, offer.price) : DiscountedPrice(offer.price, rate));
            }
        }
        ++m_optionCount;
    }
    // Cuts the list to the rows filled; with no offers it has zero rows and m_goodsId keeps its
    // former value.
    SetPopRows(m_pPriceList, m_optionCount);
}

// Makes another row of the price list the current purchase, with its own goods id, text, balance
// and voucher permission. A row without an offer leaves goods id and price label as they were.
void CShopDlg::OnPriceChosen(ICtlInput*, int row)
{
    if (!m_pGoods || !HasPopRow(m_pPriceList, row))
        return;
    const bool normalForm = !m_petForm && !m_goldLeafForm;
    CCtlBase* voucherRow = m_pPaymentList ? m_pPaymentList->GetChild(2) : nullptr;
    // Closed first and opened again below if the new offer qualifies; otherwise the permission of
    // the previous offer would remain.
    if (normalForm)
        EnableCtl(voucherRow, false);
    const uint8_t m = Coupon();
    // A coupon takes the place of the shop's rate before the reset rules apply. Coupon 85 starts
    // as 8.5 and, for goods in G without the pet discount, ends as 10.0.
    const float rate = ResetRate(m != 0 ? float(m) * 0.1f : ShopRate());
    m_rate = rate;
    std::string text;
    const CItemInfo& goods = *m_pGoods;
    // The list is chosen by the currency of the goods, not by the shop's tab as in FillPrices.
    if (goods.currency == CItemInfo::kCurrencyM) {
        const CItemOffer* offer = shop_dlg_price::Offer(goods.mOffers, row);
        if (!offer) {
            shop_dlg_price::Warn("CShopDlg::OnPriceChosen", "a price row without its offer: ignored");
            return;
        }
        m_goodsId = int32_t(offer->goodsId);
        // The price fill brought the level up to date.
        const CPlayerInfo* own = Own();
        const uint16_t level = own ? own->m_level : 0;
        if (level >= 1)
            goods.GetAmountText(text, row, level <= 10 ? 10.0f : rate);
        if (normalForm && VoucherAllowed(text)) {
            EnableCtl(voucherRow, true);
            m_voucherPrice = offer->price;
        }
        if (m == 0)
            ShowBalanceAfter(CItemInfo::kCurrencyM, DiscountedPrice(offer->price, rate));
        else if (level >= 11)
            ShowBalanceAfter(CItemInfo::kCurrencyM, shop_dlg_price::CouponPrice(m, offer->price));
        else if (level >= 1)
            ShowBalanceAfter(CItemInfo::kCurrencyM, m_shopMode == 3 || m_shopMode == 5 ? offer->price : shop_dlg_price::CouponPrice(m, offer->price));
    } else if (goods.currency == CItemInfo::kCurrencyG) {
        const CItemOffer* offer = shop_dlg_price::Offer(goods.gOffers, row);
        if (!offer) {
            shop_dlg_price::Warn("CShopDlg::OnPriceChosen", "a price row without its offer: ignored");
            return;
        }
        m_goodsId = int32_t(offer->goodsId);
        // The full-price switch changes the text alone; the balance below still uses the coupon or
        // the rate.
        goods.GetAmountText(text, row, FullPrice() ? 10.0f : rate);
        ShowBalanceAfter(CItemInfo::kCurrencyG, m != 0 ? shop_dlg_price::CouponPrice(m, offer->price) : DiscountedPrice(offer->price, rate));
    }
    SetLabel(m_pCurPrice, text);
    ShowCtl(m_pPriceList, false);
}

// Applies a row of the payment list to the form and records it as m_payKind, which later decides
// what OnBuy sends.
void CShopDlg::OnPayKind(ICtlInput*, int row)
{
    if (row == PAY_SELF || row == PAY_FRIEND) {
        // Going back to paying oneself drops the friend's name, so it does not linger in the
        // disabled field.
        if (row == PAY_SELF)
            SetLabel(m_pPlayerName, "");
        EnableCtl(m_pPlayerName, row == PAY_FRIEND);
        EnableCtl(m_pFriendListButton, row == PAY_FRIEND);
        SetLabel(m_pCurPayment, row == PAY_SELF ? "自己支付" : "好友支付");
        ShowCtl(m_pBgWithoutRoll, true);
        ShowCtl(m_pBgWithRoll, false);
    } else if (row == PAY_VOUCHER) {
        SetLabel(m_pCurPayment, "代金券支付");
        ShowCtl(m_pVoucherPanel, true);
        // Price and payment are locked while the voucher panel is open, so the offer behind
        // m_voucherPrice cannot be changed under it. OnVoucherCancel unlocks them.
        EnableCtl(m_pPrice, false);
        EnableCtl(m_pPayment, false);
        EnableCtl(m_pFriendListButton, false);
        SetLabel(m_pPlayerName, "");
    }
    m_payKind = uint8_t(row);
    Unpress(m_pPayment);
    ShowCtl(m_pPaymentList, false);
}

void CShopDlg::AskVoucher(uint8_t choice, int32_t worth)
{
    // Stored before the question, because OnBuy reads it once the player has agreed.
    m_voucherChoice = choice;
    // A price of 800 with the 500 voucher leaves 300 to pay in M, and the question names that sum.
    // At a price of 500 or less the rest is zero or negative, and the question says that no change
    // is given.
    const int64_t rest = int64_t(m_voucherPrice) - worth;
    if (rest > 0) {
        char text[160];
        std::snprintf(text, sizeof text, "代金券总额小于购买物品金额，仍需扣除%lldM币，是否继续", static_cast<long long>(rest));
        Ask(3, text, &CShopDlg::OnVoucherAnswer);
    } else {
        Ask(3, "代金券总额大于购买物品金额，不找零，是否继续", &CShopDlg::OnVoucherAnswer);
    }
}

void CShopDlg::OnVoucher500(int, ICtlInput*, int)
{
    AskVoucher(1, 500);
}

void CShopDlg::OnVoucher1000(int, ICtlInput*, int)
{
    AskVoucher(2, 1000);
}

void CShopDlg::OnVoucherAnswer(int answer)
{
    // Runs the whole of OnBuy again instead of sending directly, so the event check applies to
    // voucher purchases too; m_payKind leads it to the voucher branch.
    if (answer == kAnswerOk)
        OnBuy(0, nullptr, 0);
}

void CShopDlg::OnVoucherCancel(int, ICtlInput*, int)
{
    ShowCtl(m_pVoucherPanel, false);
    EnableCtl(m_pPrice, true);
    EnableCtl(m_pPayment, true);
    EnableCtl(m_pFriendListButton, true);
}

// The variant of OnPayKind for forms without a voucher panel and without the two backgrounds. A
// row other than the first two is recorded but changes neither fields nor caption.
void CShopDlg::OnPayKindPlain(ICtlInput*, int row)
{
    if (row == PAY_SELF || row == PAY_FRIEND) {
        if (row == PAY_SELF)
            SetLabel(m_pPlayerName, "");
        EnableCtl(m_pPlayerName, row == PAY_FRIEND);
        EnableCtl(m_pFriendListButton, row == PAY_FRIEND);
        SetLabel(m_pCurPayment, row == PAY_SELF ? "自己支付" : "好友支付");
    }
    m_payKind = uint8_t(row);
    Unpress(m_pPayment);
    ShowCtl(m_pPaymentList, false);
}

// The third row behaves like payment by a friend, with the payer's name open for input, but under
// the caller's caption; a null caption leaves the old one standing.
void CShopDlg::ChoosePayKind(int row, const char* thirdCaption)
{
    if (row == PAY_SELF) {
        SetLabel(m_pPlayerName, "");
        EnableCtl(m_pPlayerName, false);
        EnableCtl(m_pFriendListButton, false);
        SetLabel(m_pCurPayment, "自己支付");
    } else if (row == PAY_FRIEND || row == PAY_VOUCHER) {
        EnableCtl(m_pPlayerName, true);
        EnableCtl(m_pFriendListButton, true);
        if (row == PAY_FRIEND)
            SetLabel(m_pCurPayment, "好友支付");
        else if (thirdCaption)
            SetLabel(m_pCurPayment, thirdCaption);
    }
    // For the third row the backgrounds stay as they are.
    if (row == PAY_SELF || row == PAY_FRIEND) {
        ShowCtl(m_pBgWithoutRoll, true);
        ShowCtl(m_pBgWithRoll, false);
    }
    m_payKind = uint8_t(row);
    Unpress(m_pPayment);
    ShowCtl(m_pPaymentList, false);
}
