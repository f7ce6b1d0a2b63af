// The flash-sale panel: one goods sold at a special price against a countdown the server drives
// by a stage, the next goods announced beside it. The clock runs in every frame of the shop,
// whichever tab is shown, and keeps asking the server for the status.
#include <climits>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/shop/ShopClocks.h"
#include "state/shop/StateShop.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

namespace shop_flashsale {

// Stages 0 to 6 mean the sale is still to come, 7 that it runs and 8 that there is none. The
// comparisons below rely on this order.
constexpr uint8_t kStageRunning = 7;
constexpr uint8_t kStageNone = 8;
// Both ends belong to the range: OnFlashSaleGift sends item 1000000 and item 1009999 alike to the
// pet gift dialog.
constexpr uint32_t kPetItemFirst = 1000000, kPetItemLast = 1009999;
constexpr uint32_t kTurningBelow = 100000;
constexpr float kHoverScale = 0.07f;
constexpr uint32_t kTurnInterval = 10;

// The labels of one half of the panel (the current goods, the next goods).
const char* const kCurrentLabels[] = {"ProductName", "ProductLv", "SpecialPrice", "Price", "Percent", "CashSave",
                                      "ProductCashSave", "CanBuyCount", "ProductSaled", "ProductLeave"};
// Each label that ShowFlashSaleHalf fills belongs in one of these lists, as ShowFlashSaleGoods
// empties the panel through them; a label left out would keep the text of earlier goods.
const char* const kNextLabels[] = {"NextProductName", "NextProductLv", "NextProductTime", "NextProductBuyCount",
                                   "NextSpecialPrice", "NextPrice", "NextPercent", "NextCashSave", "NextProductLeave"};

void Warn(int line, const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateShop::kSource, line, function, text);
}

// The result and the stage both answers start with; false for a failed or cut answer.
bool ReadStage(CMsg& msg, uint8_t& stage, const char* function)
{
    int32_t result = 0;
    msg.Read(result);
    // The result starts at 0, which is also the value of success, so an answer cut before it can
    // be told apart by HasError alone.
    if (msg.HasError() || result != 0)
        return false;
    msg.Read(stage);
    if (msg.HasError()) {
        Warn(__LINE__, function, "the answer ends before its stage: ignored");
        return false;
    }
    return true;
}

std::string GoodsName(const CItemInfo& goods)
{
    if (goods.genderSlot == 1)
        return lobbyui::Format("%s(男)", goods.name);
    if (goods.genderSlot == 0)
        return lobbyui::Format("%s(女)", goods.name);
    return goods.name;
}

// The discount as the shop shows it; a goods price of 0 has no rate, so the label stays empty.
std::string Percent(int32_t flashPrice, int32_t price)
{
    if (price == 0)
        return std::string();
    // The rate is the part still to be paid, in tenths: 30 for goods of 120 gives 2.5折. Computing
    // in double keeps the fraction and avoids an overflow of price times ten.
    return lobbyui::Format("%0.1f折", double(flashPrice) * 10.0 / double(price));
}

std::string Mega(int32_t value)
{
    return lobbyui::Format("%dM", value);
}

} // namespace shop_flashsale

// Searches by goods id, not item id, one record after another. The pointer returned belongs to the
// catalogue; null means there is no catalogue or no such goods.
const CItemInfo* CStateShop::FlashSaleRecord(uint32_t goodsId) const
{
    CItemCatalog* catalog = CItemCatalog::Get();
    if (!catalog)
        return nullptr;
    for (const auto& goods : catalog->GetAllGoods())
        if (goods && goods->goodsId == goodsId)
            return goods.get();
    return nullptr;
}

void CStateShop::OnFlashSaleStatus(CMsg* msg)
{
    uint8_t stage = 0;
    if (!shop_flashsale::ReadStage(*msg, stage, "CStateShop::OnFlashSaleStatus"))
        return;
    // The goods travel in a message of their own, so a change of stage asks for them. The
    // comparison has to come before the new stage is stored, or it would find no change.
    if (stage != m_flashStage)
        StateNetSend(CMsg(kMsgFlashSaleGoods), 0);
    m_flashStage = stage;
    const uint32_t now = ShopRealNow();
    if (stage <= shop_flashsale::kStageRunning) {
        // The sign is dropped: 90 and -90 both leave a countdown of 90 seconds.
        int32_t seconds = 0;
        msg->Read(seconds);
        // Negated only when it has a positive counterpart: the lowest i32 counts from the highest.
        m_flashSeconds = seconds >= 0 ? seconds : (seconds == INT32_MIN ? INT32_MAX : -seconds);
        // Setting both times to now makes the countdown run from this answer and puts the next
        // regular poll a full interval after it.
        m_flashBase = m_flashLastPoll = now;
        // Allows StepFlashSaleClock to ask at once when the new countdown runs out, without
        // waiting for the pause since the last request.
        m_flashZeroAsked = 0;
        if (stage == shop_flashsale::kStageRunning) {
            int32_t goodsId = 0, remaining = 0;
            msg->Read(goodsId).Read(remaining);
            m_flashSaleGoods = uint32_t(goodsId);
            m_flashRemaining = remaining;
            // The total comes from OnFlashSaleGoods, as this message brings just the remainder:
            // 100 in total with 37 left shows 63 sold. The subtraction is done in 64 bits so that
            // it cannot overflow.
            lobbyui::SetText("ProductSaled", std::to_string(int64_t(m_flashTotal) - remaining));
            lobbyui::SetText("ProductLeave", std::to_string(remaining));
        }
        if (msg->HasError())
            shop_flashsale::Warn(__LINE__, "CStateShop::OnFlashSaleStatus", "59005 is shorter than its fields: the rest read 0");
    } else if (stage == shop_flashsale::kStageNone) {
        // With no sale the clock stands at zero. StepFlashSaleClock does not ask at zero in this
        // stage, so the regular poll is what finds the next sale.
        m_flashSeconds = 0;
        m_flashBase = m_flashLastPoll = now;
        m_flashZeroAsked = 0;
    }
}

void CStateShop::OnFlashSaleGoods(CMsg* msg)
{
    uint8_t stage = 0;
    if (!shop_flashsale::ReadStage(*msg, stage, "CStateShop::OnFlashSaleGoods"))
        return;
    if (stage > shop_flashsale::kStageRunning) {
        // The flag limits the notice to the first answer after the panel was opened; later answers
        // without goods pass silently and leave the stored goods unchanged.
        if (m_flashFirstOpen) {
            m_flashFirstOpen = 0;
            lobbyui::Notice(1, "抢购店目前没有商品，请等待下一期开放");
        }
        return;
    }
    int32_t goods = 0, next = 0;
    // The reads follow the order of the fields in the message, the current goods first and the
    // next goods after them; swapping two of them would shift values without any error.
    msg->Read(goods).Read(m_flashRemaining).Read(m_flashBuyLimit).Read(m_flashTotal).Read(m_flashPrice);
    msg->Read(next).Read(m_flashNextRemaining).Read(m_flashNextCount).Read(m_flashNextPrice);
    if (msg->HasError())
        shop_flashsale::Warn(__LINE__, "CStateShop::OnFlashSaleGoods", "59003 is shorter than its fields: the rest read 0");
    // Both ids must be stored before ShowFlashSaleGoods, which looks up the records through them.
    m_flashSaleGoods = uint32_t(goods);
    m_flashSaleNextGoods = uint32_t(next);
    ShowFlashSaleGoods();
}

void CStateShop::ShowFlashSaleGoods()
{
    using namespace lobbyui;
    // The page is switched on the first answer after opening and not again. Later answers, such as
    // those after a change of stage, refill the panel without pulling the player back from another
    // tab.
    if (m_flashFirstOpen) {
        m_flashFirstOpen = 0;
        Check("Shop_29", true);
        Show("SpecialBuyWin", true);
        for (int tab = 0; tab <= 8; ++tab)
            Check(Format("Shop_%d", tab).c_str(), false);
        for (const char* name : {"G", "M", "P", "jj", "chakan"})
            Enable(name, false);
        for (const char* name : {"Exclusive", "Clothing", "Cosmetology", "Property", "Shoppet", "Recent", "Elaboratewin",
                                 "suitwin", "normalwin"})
            Show(name, false);
    }
    for (const char* name : {"avtSpecialProduct", "avtNextSpecialProduct"})
        if (auto* show = dynamic_cast<CCtlAvtShow*>(Find(name)))
            show->ShowItem(0, 0);
    for (const char* name : {"SpecialProduct", "NextSpecialProduct"})
        if (CCtlBase* c = Find(name))
            c->ShowTip(false);
    // Both halves are emptied before they are filled: ShowFlashSaleHalf returns early for goods
    // the catalogue does not know, and that half then stays blank instead of showing the previous
    // goods.
    for (const char* name : shop_flashsale::kCurrentLabels)
        SetText(name, "");
    for (const char* name : shop_flashsale::kNextLabels)
        SetText(name, "");
    Show("PriceX", false);
    Show("NextPriceX", false);
    ShowNumber("PriceNum", 0);
    ShowFlashSaleHalf(false);
    ShowFlashSaleHalf(true);
}

void CStateShop::ShowFlashSaleHalf(bool next)
{
    using namespace lobbyui;
    // The price of this record is the regular one; the special price and the counts come from the
    // members the server's answer filled.
    const CItemInfo* goods = FlashSaleRecord(next ? m_flashSaleNextGoods : m_flashSaleGoods);
    if (!goods)
        return;
    // The second argument is 1 for goods of gender slot 1 and 0 for the rest, which includes goods
    // bound to neither sex.
    if (auto* show = dynamic_cast<CCtlAvtShow*>(Find(next ? "avtNextSpecialProduct" : "avtSpecialProduct")))
        show->ShowItem(int32_t(goods->itemId), goods->genderSlot == 1 ? 1 : 0);
    if (CItemCatalog* catalog = CItemCatalog::Get())
        SetTipOf(Find(next ? "NextSpecialProduct" : "SpecialProduct"), catalog->GetDescription(goods->itemId));
    const int32_t flash = next ? m_flashNextPrice : m_flashPrice;
    // Regular price less special price, 120 - 30 = 90 for instance, taken in 64 bits before it
    // becomes text.
    const std::string saved = std::to_string(int64_t(goods->price) - flash);
    if (!next) {
        SetText("ProductName", shop_flashsale::GoodsName(*goods));
        SetText("ProductLv", Format("LV%d", int(goods->levelLimit)));
        SetText("SpecialPrice", shop_flashsale::Mega(flash));
        ShowNumber("PriceNum", flash);
        Show("PriceX", true);
        SetText("Price", shop_flashsale::Mega(goods->price));
        SetText("Percent", shop_flashsale::Percent(flash, goods->price));
        SetText("CashSave", saved);
        SetText("ProductCashSave", saved);
        SetText("CanBuyCount", std::to_string(m_flashBuyLimit));
        SetText("ProductSaled", std::to_string(int64_t(m_flashTotal) - m_flashRemaining));
        SetText("ProductLeave", std::to_string(m_flashRemaining));
        return;
    }
    SetText("NextProductName", shop_flashsale::GoodsName(*goods));
    SetText("NextProductLv", Format("LV%d", int(goods->levelLimit)));
    // A days value of -1 stands for goods without an end and is shown as a word; other values are
    // shown as a number of days.
    SetText("NextProductTime", goods->days == -1 ? std::string("永久") : Format("%d天", int(goods->days)));
    SetText("NextProductBuyCount", Format("%d件", m_flashNextCount));
    SetText("NextSpecialPrice", shop_flashsale::Mega(flash));
    Show("NextPriceX", true);
    SetText("NextPrice", shop_flashsale::Mega(goods->price));
    SetText("NextPercent", shop_flashsale::Percent(flash, goods->price));
    SetText("NextCashSave", saved);
    SetText("NextProductLeave", std::to_string(m_flashNextRemaining));
}

void CStateShop::StepFlashSaleClock()
{
    using namespace lobbyui;
    // Both windows are hidden first and the stage then shows one of them again; in stage 8 both
    // stay hidden.
    Show("SpecialBuyingWin", false);
    Show("SpecialWaitingWin", false);
    if (m_flashStage < shop_flashsale::kStageRunning) {
        Show("SpecialWaitingWin", true);
        Show("begintime", true);
        Show("leavetime", false);
    } else if (m_flashStage == shop_flashsale::kStageRunning) {
        Show("SpecialBuyingWin", true);
        Show("leavetime", true);
        Show("begintime", false);
    }
    const uint32_t now = ShopRealNow();
    // The signed view of the unsigned difference stays right when the 32-bit counter wraps: from
    // 0xFFFFFFF0 to 0x10 are 32 ms. A base that lies ahead of now gives a negative value and the
    // labels are left alone.
    if (int32_t(now - m_flashBase) > 0) {
        // The time is derived from the base in each frame, not counted down, so slow frames add no
        // error: 90 seconds less 25400 ms leave 65, shown as 00:01:05.
        int64_t left = int64_t(m_flashSeconds) - int64_t((now - m_flashBase) / 1000);
        // Zero itself does not ask yet; the request goes out when a further whole second has
        // passed.
        if (left < 0) {
            // Until the answer resets the countdown the server is asked again, but at most once a
            // second: a lost answer must not turn into a request in every frame.
            const uint32_t local = ShopLocalNow();
            // The pause is measured on ShopLocalNow, not on the clock of the countdown, so
            // m_flashZeroAskTime may be compared with that clock alone. The flag lets the first
            // request pass whatever time is stored.
            if (m_flashStage <= shop_flashsale::kStageRunning && (!m_flashZeroAsked || local - m_flashZeroAskTime >= kFlashSaleZeroAskMs)) {
                StateNetSend(CMsg(kMsgFlashSaleStatus), 0);
                m_flashZeroAsked = 1;
                m_flashZeroAskTime = local;
            }
            left = 0;
        }
        // Whole hours, however many: a countdown of days is not folded into a day's hours.
        const int64_t hours = left / 3600, minutes = left / 60 % 60, seconds = left % 60;
        // For 93784 seconds left the label reads 26:03:04.
        SetText("SpecialWaitLabel", Format("%02lld:%02lld:%02lld", static_cast<long long>(hours),
                                           static_cast<long long>(minutes), static_cast<long long>(seconds)));
        ShowNumber("startTimeH", hours);
        ShowNumber("startTimeM", minutes);
        ShowNumber("startTimeS", seconds);
    }
    // The regular poll runs in each stage, also when there is no sale. The time is moved on at
    // sending, so an unanswered poll is repeated after one interval and not in the next frame.
    if (now - m_flashLastPoll > kFlashSalePollMs) {
        StateNetSend(CMsg(kMsgFlashSaleStatus), 0);
        m_flashLastPoll = now;
    }
}

// Common gate of buying and giving. Null means that the sale has not begun, which is told to the
// player here, or that the goods have no record, which passes without a notice.
const CItemInfo* CStateShop::FlashSaleOnOffer() const
{
    if (m_flashStage < shop_flashsale::kStageRunning) {
        lobbyui::Notice(1, "该商品的抢购时间未到，请稍候再试");
        return nullptr;
    }
    return FlashSaleRecord(m_flashSaleGoods);
}

void CStateShop::OnFlashSaleBuy(int, ICtlInput*, int)
{
    const CItemInfo* goods = FlashSaleOnOffer();
    if (!goods)
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Without an own record the sex counts as 0, so goods of gender slot 1 are refused.
    const uint8_t sex = own ? own->m_gender : 0;
    // Goods whose gender slot is neither 0 nor 1 pass for both sexes.
    if ((goods->genderSlot == 1 && sex == 0) || (goods->genderSlot == 0 && sex == 1)) {
        lobbyui::Notice(1, "不能购买异性玩家的商品");
        return;
    }
    // The special price is handed over separately because the record carries the regular one.
    OpenDialog(SLOT_BUY, std::make_unique<CShopDlg>(0, goods, this, 0, 0, m_flashPrice));
}

void CStateShop::OnFlashSaleGift(int, ICtlInput*, int)
{
    const CItemInfo* goods = FlashSaleOnOffer();
    if (!goods)
        return;
    // Item 1000006, for example, lies in the range and opens the pet dialog. The player's own sex
    // is not tested for a gift, unlike in OnFlashSaleBuy.
    if (goods->itemId >= shop_flashsale::kPetItemFirst && goods->itemId <= shop_flashsale::kPetItemLast)
        OpenDialog(SLOT_PET_GIFT, std::make_unique<CShopPetGiftDlg>(goods, this, m_flashPrice));
    else
        OpenDialog(SLOT_GIFT, std::make_unique<CShopGiftDlg>(goods, this, m_flashPrice));
}

void CStateShop::OnFlashSaleProductHover(ICtlInput* sender, int leave)
{
    // The control is cast to ICtlInput so that two pointers of the same type are compared. The
    // test of sender comes first because a control that is not found would otherwise equal a null
    // sender.
    const bool next = sender && sender == dynamic_cast<ICtlInput*>(lobbyui::Find("NextSpecialProduct"));
    if (!next && (!sender || sender != dynamic_cast<ICtlInput*>(lobbyui::Find("SpecialProduct"))))
        return;
    auto* show = dynamic_cast<CCtlAvtShow*>(lobbyui::Find(next ? "avtNextSpecialProduct" : "avtSpecialProduct"));
    if (!show)
        return;
    if (leave) {
        // The scale changes by steps instead of being set, so entering and leaving have to come in
        // pairs: 1.0 grows to 1.07 and returns to 1.0.
        show->m_scaleX -= shop_flashsale::kHoverScale;
        show->m_scaleY -= shop_flashsale::kHoverScale;
        show->m_fTurn = 0.0f;
        show->ResetMotion();
        return;
    }
    show->m_scaleX += shop_flashsale::kHoverScale;
    show->m_scaleY += shop_flashsale::kHoverScale;
    const CItemInfo* goods = FlashSaleRecord(next ? m_flashSaleNextGoods : m_flashSaleGoods);
    // Goods without a record or with an item id of 100000 or more are enlarged but do not turn.
    if (goods && goods->itemId < shop_flashsale::kTurningBelow)
        show->StartTurnTimer(shop_flashsale::kTurnInterval);
}
