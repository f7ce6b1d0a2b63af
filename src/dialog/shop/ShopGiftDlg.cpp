/*
 * Runs the gift form, which sends goods to a named player with a title and a message, and its pet
 * variant. Create builds the controls and fills the prices; choosing a price changes the goods id
 * that is sent later. OK leads to OnGive, after a question if a coupon is held, and from there to
 * SendGift, which checks the texts and builds the request. The server's answer comes back through
 * OnNetMsg to AnswerGift. OnGive disables the screen and AnswerGift enables it again, so the two
 * belong together.
 */
#include "dialog/shop/ShopGiftDlg.h"

#include <cstdio>

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace shop_gift_dlg {
bool In(int32_t id, std::initializer_list<int32_t> ids)
{
    for (int32_t each : ids)
        if (each == id)
            return true;
    return false;
}

void EnableScreen(bool enable)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(enable);
}
} // namespace shop_gift_dlg

CShopGiftDlg::CShopGiftDlg(const CItemInfo* goods, IShopDlgOwner* owner, int32_t flashPrice)
    : CShopGiftDlg(false, goods, owner, flashPrice)
{
}

// Both gift dialogs end up here; the flag selects the layout, the price rules and the function
// text of the pet form.
CShopGiftDlg::CShopGiftDlg(bool petGift, const CItemInfo* goods, IShopDlgOwner* owner, int32_t flashPrice)
{
    m_petGift = petGift;
    m_goodsId = 0;
    m_optionCount = 0;
    m_editable = 1;
    m_giftFlag = 0;
    m_pGoods = goods;
    m_pOwner = owner;
    m_flashPrice = flashPrice;
}

CShopPetGiftDlg::CShopPetGiftDlg(const CItemInfo* goods, IShopDlgOwner* owner, int32_t flashPrice)
    : CShopGiftDlg(true, goods, owner, flashPrice)
{
}

void CShopGiftDlg::Create()
{
    // Everything below reads the goods without testing them again.
    if (!m_pGoods) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, 0, "CShopGiftDlg::Create", "a gift dialog without goods: closed");
        Close();
        return;
    }
    LoadDialogLayout(m_petGift ? kLayoutPetGift : kLayoutGift);
    m_pMap1 = FindDlgCtl("Map1");
    ShowCtl(m_pMap1, false);
    m_pPlayerName = FindDlgCtl("PlayerName");
    m_pTitle = FindDlgCtl("Title");
    m_pContent = FindDlgCtl("Content");
    // A form that is not editable keeps its fields locked, and the friend list button is hidden
    // along with them.
    for (CCtlBase* edit : {m_pPlayerName, m_pTitle, m_pContent})
        EnableCtl(edit, m_editable != 0);
    m_pNameList = dynamic_cast<CCtlReportList*>(FindDlgCtl("Friend_List"));
    if (m_pNameList)
        m_pNameList->m_clickHandlers.Add(MakeDelegate(this, &CShopGiftDlg::OnFriendNameChosenGift));
    m_pFriendListButton = BindClick("FriendList", MakeDelegate(this, &CShopGiftDlg::OnFriendListClickGift));
    ShowCtl(m_pFriendListButton, m_editable != 0);
    m_pFriend = FindDlgCtl("Friend");
    ShowCtl(m_pFriend, false);
    InitCommonControls();
    m_pOk = BindClick("ok", MakeDelegate(this, &CShopGiftDlg::OnOK));
    SetLabel(m_pItemName, m_pGoods->name);
    m_pPrice = BindClick("price", MakeDelegate(this, &CShopGiftDlg::OnPriceClickGift));
    m_pPriceList = dynamic_cast<CCtlComboButton*>(FindDlgCtl("price_list"));
    if (m_pPriceList)
        m_pPriceList->AddHandler(kOnChildClick, MakeDelegate(this, &CShopGiftDlg::OnPriceChosenGift));
    ShowCtl(m_pPriceList, false);
    if (m_petGift) {
        m_pFunction = FindDlgCtl("function");
        SetLabel(m_pFunction, PetFunctionText(m_pGoods->itemId));
    }
    FillGiftPrices();
    m_pAvatarItem = dynamic_cast<CCtlAvtShow*>(FindDlgCtl("AvatarItem"));
    ShowGoodsOnAvatar(m_pAvatarItem, m_pGoods->itemId);
    FillNameList(nullptr);
    // Must follow FillGiftPrices, as it overwrites the price text and balance set there.
    if (m_flashPrice != 0)
        ShowFlashSalePrice();
}

// The rate for gifts. On the M tab a discount card (101036 or 101037) does not count for an
// ordinary gift: a shop rate of 8.0 becomes 10.0. A pet gift keeps it, and ResetRate has the last
// word in both cases.
float CShopGiftDlg::GiftRate() const
{
    float rate = ShopRate();
    const CPlayerInfo* own = Own();
    const bool card = own && (own->m_discountCardItem == 101036 || own->m_discountCardItem == 101037);
    if (!m_petGift && card && m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_M))
        rate = 10.0f;
    return ResetRate(rate);
}

void CShopGiftDlg::FillGiftPrices()
{
    const CItemInfo& goods = *m_pGoods;
    // The gold-leaf tab is considered for ordinary gifts alone, hence the negated flag.
    if (ShowOwnOfferOnTab(goods, !m_petGift))
        return;
    // A pet gift ignores the home page, so its list and rate depend on the M filter alone.
    const bool home = !m_petGift && m_pOwner && m_pOwner->GetCategoryCode() == kHomeCategory;
    const bool mFilter = m_pOwner && m_pOwner->IsFilterSelected(IShopDlgOwner::FILTER_M);
    const bool mList = home || mFilter;
    const float rate = home ? 10.0f : GiftRate();
    m_rate = rate;
    m_optionCount = 0;
    for (const CItemOffer& offer : mList ? goods.mOffers : goods.gOffers) {
        std::string text;
        // The full-price switch affects the text; the balance below is reckoned at the real rate.
        goods.GetAmountText(text, m_optionCount, FullPrice() ? 10.0f : rate);
        SetPopRow(m_pPriceList, m_optionCount, text);
        // The first offer becomes the default, so that OK works before the list is opened.
        if (m_optionCount == 0) {
            m_goodsId = int32_t(offer.goodsId);
            SetLabel(m_pCurPrice, text);
            // No coupon on a gift: the balance is the price at the rate.
            ShowBalanceAfter(mList ? CItemInfo::kCurrencyM : CItemInfo::kCurrencyG, DiscountedPrice(offer.price, rate));
        }
        ++m_optionCount;
    }
    SetPopRows(m_pPriceList, m_optionCount);
}

void CShopGiftDlg::OnPriceChosenGift(ICtlInput*, int row)
{
    if (!m_pGoods || !HasPopRow(m_pPriceList, row))
        return;
    const float rate = GiftRate();
    m_rate = rate;
    const CItemInfo& goods = *m_pGoods;
    const bool mGoods = goods.currency == CItemInfo::kCurrencyM;
    const std::vector<CItemOffer>& offers = mGoods ? goods.mOffers : goods.gOffers;
    // The row may exist in the list without an offer behind it, so it is checked against the
    // vector too. Goods in a currency other than M or G leave the form unchanged.
    if (row < 0 || size_t(row) >= offers.size() || (!mGoods && goods.currency != CItemInfo::kCurrencyG))
        return;
    const CItemOffer& offer = offers[size_t(row)];
    m_goodsId = int32_t(offer.goodsId);
    std::string text;
    // In this handler the full-price switch counts for goods in G; M goods show their rate.
    goods.GetAmountText(text, row, !mGoods && FullPrice() ? 10.0f : rate);
    ShowBalanceAfter(mGoods ? CItemInfo::kCurrencyM : CItemInfo::kCurrencyG, DiscountedPrice(offer.price, rate));
    SetLabel(m_pCurPrice, text);
    ShowCtl(m_pPriceList, false);
}

void CShopGiftDlg::OnFriendListClickGift(int, ICtlInput*, int)
{
    ToggleCtl(m_pFriend);
    ToggleCtl(m_pMap1);
    // The friend panel and the price list exclude each other: opening one hides the other, here
    // and in OnPriceClickGift.
    ShowCtl(m_pPriceList, false);
}

void CShopGiftDlg::OnPriceClickGift(int, ICtlInput*, int)
{
    ToggleCtl(m_pPriceList);
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pMap1, false);
}

void CShopGiftDlg::OnFriendNameChosenGift(ICtlInput*, int)
{
    std::string name;
    // Without a list or a selection the row is -1 and the name stays empty, which clears the
    // recipient's field.
    const int32_t row = m_pNameList ? m_pNameList->GetCurSel() : -1;
    if (row >= 0)
        m_pNameList->GetItemText(row, 0, name);
    if (auto* edit = dynamic_cast<CCtlEdit*>(m_pPlayerName))
        if (CEditText* engine = edit->GetEngine())
            engine->SetTextNoNotify(name.c_str());
    ShowCtl(m_pFriend, false);
    ShowCtl(m_pMap1, false);
}

void CShopGiftDlg::OnOK(int, ICtlInput*, int)
{
    // Without a coupon there is nothing to ask, and SendGift does the text checks. With one they
    // are made here first, so that the question does not appear for a form that would be refused.
    if (Coupon() == 0)
        return OnGive();
    if (EditText(m_pPlayerName).empty())
        return Tell("请输入受赠者昵称");
    if (EditText(m_pContent).size() >= kContentLimit)
        return Tell("留言字数太长");
    // Ask takes a method of CShopDlg, so the pointer to the derived method is cast; this holds
    // because the object it is called on is a CShopGiftDlg.
    Ask(6, kUpgradeQuestion, static_cast<void (CShopDlg::*)(int)>(&CShopGiftDlg::OnDiscountAnswer));
}

void CShopPetGiftDlg::OnOK(int, ICtlInput*, int)
{
    if (Coupon() == 0)
        return OnGive();
    // The pet form asks straight away; an empty recipient or a long message is reported by
    // SendGift after the answer.
    Ask(6, kUpgradeQuestion, static_cast<void (CShopDlg::*)(int)>(&CShopGiftDlg::OnDiscountAnswer));
}

void CShopGiftDlg::OnDiscountAnswer(int answer)
{
    if (answer == kAnswerYes)
        OnGive();
}

void CShopGiftDlg::OnGive()
{
    shop_gift_dlg::EnableScreen(false);
    // These four event goods cannot be given from the shop: the player is told to buy them and
    // give them at the end of a game.
    if (shop_gift_dlg::In(m_goodsId, {100965, 100966, 202102, 202103})) {
        Tell("请购买后在游戏结束时赠送!");
        Close();
        return;
    }
    SendGift(true);
}

void CShopPetGiftDlg::OnGive()
{
    shop_gift_dlg::EnableScreen(false);
    // Pet gifts skip the event goods check and, through the false flag, the single-sex check.
    SendGift(false);
}

void CShopGiftDlg::SendGift(bool checkSingleSex)
{
    const std::string recipient = EditText(m_pPlayerName);
    const std::string title = EditText(m_pTitle);
    const std::string content = EditText(m_pContent);
    // If the recipient is missing and the message is too long as well, the length is reported
    // first. The longest message accepted is one byte below kContentLimit.
    if (recipient.empty())
        return Tell(content.size() >= kContentLimit ? "留言字数太长" : "请输入受赠者昵称");
    if (content.size() >= kContentLimit)
        return Tell("留言字数太长");
    // A flash gift sends the record's own goods id, not the offer chosen in the list, and leaves
    // before the single-sex check.
    if (m_flashPrice != 0) {
        CMsg msg(kMsgFlashGift);
        msg << recipient << title << content;
        msg.Write<int32_t>(int32_t(m_pGoods ? m_pGoods->goodsId : 0));
        return SendGuarded(msg);
    }
    if (checkSingleSex && shop_gift_dlg::In(m_goodsId, {101250, 101251, 201250, 201251, 301250, 301251, 401250, 401251}))
        return Tell("此物品无法赠送!");
    CMsg msg(kMsgGift);
    // The three texts come first and in this order, then the goods id and the flag; the flash gift
    // above has the same start but no flag.
    msg << recipient << title << content;
    msg.Write<int32_t>(m_goodsId).Write<uint8_t>(m_giftFlag);
    SendGuarded(msg);
}

void CShopGiftDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == kMsgNameList)
        FillNameList(msg);
    else if (msg->GetID() == kMsgGiftAck)
        OnGiveAck(msg);
    else if (msg->GetID() == kMsgFlashGiftAck)
        OnEventGiveAck(msg);
}

void CShopGiftDlg::OnGiveAck(CMsg* msg)
{
    AnswerGift(msg, false);
}

void CShopGiftDlg::OnEventGiveAck(CMsg* msg)
{
    AnswerGift(msg, true);
}

void CShopGiftDlg::AnswerGift(CMsg* msg, bool flashSale)
{
    if (!msg)
        return;
    int32_t result = 0;
    msg->Read(result);
    int32_t fame = 0;
    // The fame value is read after a zero result alone; for any other result it stays 0 and is not
    // used.
    if (!msg->HasError() && result == 0)
        msg->Read(fame);
    if (msg->HasError())
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, 0, "CShopGiftDlg::OnGiveAck", "an answer cut short: the missing values read 0");
    std::string text;
    if (result == 0) {
        // The fame suffix is left out when the value is 0.
        text = "赠送成功!" + (fame != 0 ? FameSuffix(fame) : std::string()) + "\n恭喜您与该好友的亲密度增加1点！";
    } else if (flashSale && result == -103) {
        char limited[128];
        std::snprintf(limited, sizeof limited, "每人限购%d件，请等待下件商品", m_pOwner ? m_pOwner->GetFlashBuyLimit() : 0);
        text = limited;
    } else {
        text = GiftResultText(result, flashSale);
    }
    Tell(text);
    shop_gift_dlg::EnableScreen(true);
    // After a failure the form stays open with its texts for another try; success asks for a
    // refresh and closes it.
    if (result != 0)
        return;
    StateNetSend(CMsg(kMsgRefresh), 1);
    Close();
}
