// The pack and pack-gift dialogs: set-up, the price fill and chosen prices with the pack's rules
// (the member discount by level, the shop's rate for kind-14000 packs), the pay kinds and OK.
#include "dialog/shop/ShopPackDlg.h"

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

namespace shop_pack_dlg {
// The one kind whose prices follow the shop's rate; other kinds keep the rate at 10.0 unless a
// coupon sets it.
constexpr uint32_t kPackKind = 14000;
constexpr uint32_t kFemaleSetKind = 200;

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CShopDlg::kSource, 0, function, text);
}
} // namespace shop_pack_dlg

// The pack is kept twice: m_pack for this class's own code and m_pPackEntry in the base. A null
// pack is accepted and gives goods id 0; Create then closes the dialog.
CShopPackDlg::CShopPackDlg(const CSetItemInfo* pack, IShopDlgOwner* owner, int32_t shopMode)
{
    m_pack = pack;
    m_pPackEntry = pack;
    m_pOwner = owner;
    m_shopMode = shopMode;
    m_goodsId = pack ? int32_t(pack->goodsId) : 0;
    m_payKind = PAY_SELF;
    m_optionCount = 0;
    m_editable = 0;
}

void CShopPackDlg::Create()
{
    if (!m_pack) {
        shop_pack_dlg::Warn("CShopPackDlg::Create", "a pack dialog without its pack: closed");
        Close();
        return;
    }
    LoadDialogLayout(kLayoutPack);
    InitCommonControls();
    // The base's drop-down handlers work on the pack's friend frame and payer box.
    SetUpPurchaseControls(*m_pack, "Friend_List_Map", "PaiderName", MakeDelegate(this, &CShopPackDlg::OnPackPriceChosen),
                          MakeDelegate(this, &CShopPackDlg::OnPayKindChosen), 2);
    m_pBgWithoutRoll = FindDlgCtl("Win_BG_PayWithoutRoll");
    m_pBgWithRoll = FindDlgCtl("Win_BG_PayWithRoll");
    ShowCtl(m_pBgWithoutRoll, true);
    ShowCtl(m_pBgWithRoll, false);
    m_pOk = BindClick("ok", MakeDelegate(this, &CShopPackDlg::OnPackBuy));
    SetLabel(m_pItemName, m_pack->name);
    // The views must be found before they are filled, since Fill works on the stored pointers.
    // Without an owner the components are shown on a female avatar.
    m_views.Find();
    FillPackPrices();
    m_views.Fill(*m_pack, m_pOwner && m_pOwner->IsMaleSelected());
    FillNameList(nullptr);
}

// Shows the M balance left after a pack is paid for. Without a coupon the price goes through
// m_rate, so that must be set first. With a coupon, levels 1 to 10 pay the full price and levels
// from 11 pay the coupon's share, the female-set kind excepted. Level 0 with a coupon changes
// nothing on screen.
void CShopPackDlg::ShowPackBalance(int32_t price, uint16_t level)
{
    const uint8_t m = Coupon();
    if (m == 0)
        ShowBalanceAfter(CItemInfo::kCurrencyM, DiscountedPrice(price, m_rate));
    else if (level >= 11)
        ShowBalanceAfter(CItemInfo::kCurrencyM, m_pack->kind == shop_pack_dlg::kFemaleSetKind ? price : CouponShare(m, price));
    else if (level >= 1)
        ShowBalanceAfter(CItemInfo::kCurrencyM, price);
}

// Builds the price rows and preselects the first. The home category and the M tab read the M
// offers, other tabs the G offers; the member level and the shop's rate matter just on the M tab
// outside home.
void CShopPackDlg::FillPackPrices()
{
    const CSetItemInfo& pack = *m_pack;
    // Reset first, so a rate left by an earlier fill cannot carry over to offers that set none
    // below.
    m_rate = 10.0f;
    if (ShowOwnOfferOnTab(pack, false))
        return;
    const uint8_t m = Coupon();
    const bool home = m_pOwner && m_pOwner->GetCategoryCode() == kHomeCategory;
    const bool mTab = m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_M);
    const uint16_t level = !home && mTab ? Level() : 0;
    m_optionCount = 0;
    for (const CItemOffer& offer : home || mTab ? pack.mOffers : pack.gOffers) {
        float textRate = 10.0f;
        if (!home && mTab) {
            // A coupon is ten times the rate: 85 gives about 8.5. The two cases split at level 11,
            // so at most one of them applies, and with neither the rate stays 10.0.
            if (level >= 11 && m > 0 && pack.kind != shop_pack_dlg::kFemaleSetKind)
                m_rate = float(m) * 0.1f + 0.0000001f;
            if (level < 11 && pack.kind == shop_pack_dlg::kPackKind)
                m_rate = ShopRate();
            textRate = FullPrice() ? 10.0f : m_rate;
        }
        std::string text;
        pack.GetAmountText(text, m_optionCount, textRate);
        SetPopRow(m_pPriceList, m_optionCount, text);
        // The first row is the default choice, so the goods id, price label and balance are set
        // from it before the player opens the list.
        if (m_optionCount == 0) {
            m_goodsId = int32_t(offer.goodsId);
            SetLabel(m_pCurPrice, text);
            if (home)
                ShowBalanceAfter(CItemInfo::kCurrencyM, m > 0 ? CouponShare(m, offer.price) : offer.price);
            else if (mTab)
                ShowPackBalance(offer.price, level);
            else
                ShowBalanceAfter(CItemInfo::kCurrencyG, m > 0 ? CouponShare(m, offer.price) : offer.price);
        }
        // Doubles as the row number and the offer index, so it has to grow by one for each offer,
        // and it ends as the row count.
        ++m_optionCount;
    }
    SetPopRows(m_pPriceList, m_optionCount);
}

// Takes a row over as the current choice. The pack's own currency picks the offer list, and the
// row is used as the offer index.
void CShopPackDlg::OnPackPriceChosen(ICtlInput*, int row)
{
    if (!m_pack || !HasPopRow(m_pPriceList, row))
        return;
    const CSetItemInfo& pack = *m_pack;
    const uint8_t m = Coupon();
    std::string text;
    if (pack.currency == CItemInfo::kCurrencyM) {
        // A missing offer leaves the goods id, the labels and the open list as they were.
        const CItemOffer* offer = OfferAt(pack.mOffers, row, "CShopPackDlg::OnPriceChosen");
        if (!offer)
            return;
        m_goodsId = int32_t(offer->goodsId);
        if (pack.kind == shop_pack_dlg::kPackKind)
            m_rate = ShopRate();
        pack.GetAmountText(text, row, m_rate);
        const CPlayerInfo* own = Own();
        // With no player record the level counts as 0, so a balance is then shown only when there
        // is no coupon.
        ShowPackBalance(offer->price, own ? own->m_level : 0);
    } else if (pack.currency == CItemInfo::kCurrencyG) {
        const CItemOffer* offer = OfferAt(pack.gOffers, row, "CShopPackDlg::OnPriceChosen");
        if (!offer)
            return;
        m_goodsId = int32_t(offer->goodsId);
        pack.GetAmountText(text, row, FullPrice() ? 10.0f : m_rate);
        ShowBalanceAfter(CItemInfo::kCurrencyG, m > 0 ? CouponShare(m, offer->price) : offer->price);
    }
    SetLabel(m_pCurPrice, text);
    ShowCtl(m_pPriceList, false);
}

void CShopPackDlg::OnPayKindChosen(ICtlInput*, int row)
{
    ChoosePayKind(row, nullptr);
}

void CShopPackDlg::OnPackBuy(int, ICtlInput*, int)
{
    // A pack has no sale flag, so 0 goes where the on-sale dialog passes its own.
    SendPlainPurchase(0);
}

void CShopPackDlg::OnNetMsg(CMsg* msg)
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

// --- The pack gift ---

CShopPackGiftDlg::CShopPackGiftDlg(const CSetItemInfo* pack, IShopDlgOwner* owner) : CShopPetGiftDlg(pack, owner, 0)
{
    // The base constructor took the pack as its goods, which works because a set record is also an
    // item record. The goods pointer is then cleared, so from here on the pack is reached through
    // m_pack and m_pPackEntry.
    m_pack = pack;
    m_pGoods = nullptr;
    m_pPackEntry = pack;
    m_goodsId = pack ? int32_t(pack->goodsId) : 0;
    m_editable = 1;
}

// Does its own lookup and binding in place of the gift form's Create, which it does not call.
void CShopPackGiftDlg::Create()
{
    if (!m_pack) {
        shop_pack_dlg::Warn("CShopPackGiftDlg::Create", "a pack gift without its pack: closed");
        Close();
        return;
    }
    LoadDialogLayout(kLayoutPackGift);
    // The gift form's drop-down handlers work on the pack gift's friend frame.
    m_pNameList = dynamic_cast<CCtlReportList*>(FindDlgCtl("Friend_List"));
    if (m_pNameList)
        m_pNameList->m_clickHandlers.Add(MakeDelegate(static_cast<CShopGiftDlg*>(this), &CShopGiftDlg::OnFriendNameChosenGift));
    m_pFriendListButton =
        BindClick("FriendList", MakeDelegate(static_cast<CShopGiftDlg*>(this), &CShopGiftDlg::OnFriendListClickGift));
    ShowCtl(m_pFriendListButton, true);
    EnableCtl(m_pFriendListButton, true);
    m_pFriend = FindDlgCtl("Friend");
    m_pMap1 = FindDlgCtl("ShopPackDlgMap");
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pMap1, false);
    m_pPlayerName = FindDlgCtl("PlayerName");
    m_pTitle = FindDlgCtl("Title");
    m_pContent = FindDlgCtl("Content");
    for (CCtlBase* edit : {m_pPlayerName, m_pTitle, m_pContent})
        EnableCtl(edit, true);
    if (auto* content = dynamic_cast<CCtlEdit*>(m_pContent))
        content->SetSingleLine(false);
    InitCommonControls();
    m_pPrice = BindClick("price", MakeDelegate(static_cast<CShopGiftDlg*>(this), &CShopGiftDlg::OnPriceClickGift));
    m_pPriceList = dynamic_cast<CCtlComboButton*>(FindDlgCtl("price_list"));
    // The method is virtual, so the handler bound through the gift form still runs this class's
    // OnPriceChosenGift.
    if (m_pPriceList)
        m_pPriceList->AddHandler(kOnChildClick, MakeDelegate(static_cast<CShopGiftDlg*>(this), &CShopGiftDlg::OnPriceChosenGift));
    ShowCtl(m_pPriceList, false);
    // OK asks about the member discount first, then checks the recipient (as the pet gift).
    m_pOk = BindClick("ok", MakeDelegate(static_cast<CShopGiftDlg*>(this), &CShopGiftDlg::OnOK));
    SetLabel(m_pItemName, m_pack->name);
    m_views.Find();
    FillPackGiftPrices();
    m_views.Fill(*m_pack, m_pOwner && m_pOwner->IsMaleSelected());
    FillNameList(nullptr);
}

// Same rows as the pack dialog's fill, but without coupon or level: a gift is charged at the
// shop's rate for a kind-14000 pack on the M tab and at the full price elsewhere.
void CShopPackGiftDlg::FillPackGiftPrices()
{
    const CSetItemInfo& pack = *m_pack;
    m_rate = 10.0f;
    if (ShowOwnOfferOnTab(pack, false))
        return;
    const bool home = m_pOwner && m_pOwner->GetCategoryCode() == kHomeCategory;
    const bool mTab = m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_M);
    m_optionCount = 0;
    for (const CItemOffer& offer : home || mTab ? pack.mOffers : pack.gOffers) {
        float textRate = 10.0f;
        if (!home && mTab) {
            if (pack.kind == shop_pack_dlg::kPackKind)
                m_rate = ShopRate();
            textRate = FullPrice() ? 10.0f : m_rate;
        }
        std::string text;
        pack.GetAmountText(text, m_optionCount, textRate);
        SetPopRow(m_pPriceList, m_optionCount, text);
        if (m_optionCount == 0) {
            m_goodsId = int32_t(offer.goodsId);
            SetLabel(m_pCurPrice, text);
            if (!home && mTab)
                ShowBalanceAfter(CItemInfo::kCurrencyM, DiscountedPrice(offer.price, m_rate));
            else
                ShowBalanceAfter(home ? CItemInfo::kCurrencyM : CItemInfo::kCurrencyG, offer.price);
        }
        ++m_optionCount;
    }
    SetPopRows(m_pPriceList, m_optionCount);
}

void CShopPackGiftDlg::OnPriceChosenGift(ICtlInput*, int row)
{
    if (!m_pack || !HasPopRow(m_pPriceList, row))
        return;
    const CSetItemInfo& pack = *m_pack;
    std::string text;
    if (pack.currency == CItemInfo::kCurrencyM) {
        const CItemOffer* offer = OfferAt(pack.mOffers, row, "CShopPackGiftDlg::OnPriceChosen");
        if (!offer)
            return;
        m_goodsId = int32_t(offer->goodsId);
        if (pack.kind == shop_pack_dlg::kPackKind)
            m_rate = ShopRate();
        pack.GetAmountText(text, row, m_rate);
        ShowBalanceAfter(CItemInfo::kCurrencyM, DiscountedPrice(offer->price, m_rate));
    } else if (pack.currency == CItemInfo::kCurrencyG) {
        const CItemOffer* offer = OfferAt(pack.gOffers, row, "CShopPackGiftDlg::OnPriceChosen");
        if (!offer)
            return;
        m_goodsId = int32_t(offer->goodsId);
        pack.GetAmountText(text, row, FullPrice() ? 10.0f : m_rate);
        ShowBalanceAfter(CItemInfo::kCurrencyG, offer->price);
    }
    // A currency that is neither M nor G falls through to here with an empty text, which clears
    // the price label and keeps the goods id.
    SetLabel(m_pCurPrice, text);
    ShowCtl(m_pPriceList, false);
}

// Replaces the gift form's handler: just the name list and the 5009 answer are taken, so a
// flash-sale answer is ignored here.
void CShopPackGiftDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == kMsgNameList)
        FillNameList(msg);
    else if (msg->GetID() == kMsgGiftAck)
        OnGiveAck(msg);
}
