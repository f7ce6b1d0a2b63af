// The buy form's OK: the flash sale, the pet's naming stage, the event periods, the single-sex
// goods, the H-coin question and the requests 5002, 5016 and 59000 (all through the security
// password with flag 1).
#include <cstring>

#include "data/ChatFilter.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/shop/ShopDlg.h"
#include "net/Msg.h"
#include "system/options/GameOption.h"

namespace shop_dlg_buy {
constexpr const char* kHCoinQuestion = "本次交易有剩余H币可供支付,是否使用H币支付?(H币支付金额不足部分,由M币自动补足)";
// OnBuy refuses these ids when the player pays for himself and m_gender is non-zero; the list
// below is refused in the other case.
constexpr int32_t kMaleOnly[] = {101250, 201250, 301250, 401250};
constexpr int32_t kFemaleOnly[] = {101251, 201251, 301251, 401251};

bool In(int32_t id, std::initializer_list<int32_t> ids)
{
    for (int32_t each : ids)
        if (each == id)
            return true;
    return false;
}

// An array does not convert to std::initializer_list, so the named id lists need this overload; N
// is deduced, so a list can grow without touching the calls.
template <size_t N>
bool In(int32_t id, const int32_t (&ids)[N])
{
    for (int32_t each : ids)
        if (each == id)
            return true;
    return false;
}
} // namespace shop_dlg_buy

// The order of the branches is the rule: a flash sale leaves before the payment kind is looked at,
// and the self-paid pet form stops for a name before the event check. OnVoucherAnswer also comes
// in here with empty arguments, so the parameters must stay unused.
void CShopDlg::OnBuy(int, Ctl2D::ICtlInput*, int)
{
    if (!m_pGoods)
        return;
    if (m_flashPrice != 0) {
        CMsg msg(kMsgFlashBuy);
        msg.Write<int32_t>(int32_t(m_pGoods->goodsId));
        SendGuarded(msg);
        return;
    }
    // This OK sends nothing: it swaps the buy button for the naming controls, and OnBuyPet carries
    // the purchase on.
    if (m_petForm && m_payKind == PAY_SELF) {
        if (!m_fundsOk) {
            Tell("G币/M币/积分不足 请检查");
            Close();
            return;
        }
        EnableCtl(m_pNamePet, true);
        ShowCtl(m_pNamePet, true);
        EnableCtl(m_pBuyPet, false);
        ShowCtl(m_pBuyPet, false);
        return;
    }
    const CGameOption* options = CGameOption::Get();
    // Without options the period is 0, which refuses all four event goods. In period 1 goods
    // 202102 are refused and 100965 pass; in period 2 it is the other way round.
    const int32_t period = options ? options->GetEventPeriod() : 0;
    const char* refusal = nullptr;
    if (period == 1) {
        if (shop_dlg_buy::In(m_goodsId, {202102, 202103}))
            refusal = "不在情人节活动期间!";
    } else if (period == 2) {
        if (shop_dlg_buy::In(m_goodsId, {100965, 100966}))
            refusal = "不在新年活动期间！";
    } else if (shop_dlg_buy::In(m_goodsId, {202102, 202103, 100965, 100966})) {
        refusal = "不在活动期间！";
    }
    if (refusal) {
        Tell(refusal);
        Close();
        return;
    }
    if (m_payKind == PAY_SELF) {
        const CPlayerInfo* own = Own();
        // Without player data the buyer counts as not male.
        const bool male = own && own->m_gender != 0;
        if (!male && shop_dlg_buy::In(m_goodsId, shop_dlg_buy::kFemaleOnly))
            return Tell("女生购买无效!");
        if (male && shop_dlg_buy::In(m_goodsId, shop_dlg_buy::kMaleOnly))
            return Tell("男生购买无效!");
        // SendBuy sends the purchase whatever the answer; OK merely sets the H-coin field to 1
        // instead of 0.
        Ask(3, shop_dlg_buy::kHCoinQuestion, &CShopDlg::SendBuy);
    } else if (m_payKind == PAY_FRIEND) {
        SendBill(false);
    } else if (m_payKind == PAY_VOUCHER) {
        CMsg msg(kMsgBuy);
        msg.Write<int32_t>(m_goodsId).Write<uint8_t>(m_saleFlag).Write<uint8_t>(m_voucherChoice);
        SendGuarded(msg);
        // The choice is already written into the message; clearing it keeps it out of the next
        // SendBuyRequest.
        m_voucherChoice = 0;
    }
}

void CShopDlg::SendBuyRequest(bool withUseH, bool pet)
{
    CMsg msg(kMsgBuy);
    // The write order is the message layout: goods id, sale flag, voucher choice, then the
    // optional H-coin field and the pet's name. A pet purchase writes 0 as its voucher choice.
    msg.Write<int32_t>(m_goodsId).Write<uint8_t>(m_saleFlag).Write<uint8_t>(pet ? 0 : m_voucherChoice);
    if (withUseH)
        msg.Write<int32_t>(m_useHCoins);
    if (pet)
        msg << m_petName;
    SendGuarded(msg);
}

void CShopDlg::SendBill(bool withPet)
{
    CMsg msg(kMsgBill);
    msg << EditText(m_pPlayerName);
    msg.Write<int32_t>(m_goodsId);
    if (withPet)
        msg << m_petName;
    SendGuarded(msg);
}

void CShopDlg::SendBuy(int answer)
{
    m_useHCoins = answer == kAnswerOk ? 1 : 0;
    SendBuyRequest(true, false);
}

void CShopDlg::SendBuyPet(int answer)
{
    m_useHCoins = answer == kAnswerOk ? 1 : 0;
    SendBuyRequest(true, true);
}

void CShopDlg::OnBuyPet(int, Ctl2D::ICtlInput*, int)
{
    // The name is kept in a member because it is sent later, from SendBuyPet, after the question
    // is answered. It goes out as typed; the filtered copy serves the sign check alone.
    m_petName = EditText(m_pPetName);
    CChatFilter filter;
    std::string filtered;
    filter.FilterText(filtered, m_petName.c_str());
    if (filtered.find_first_of("$#@%*|~^") != std::string::npos)
        return Tell("伙伴名含有非法字符 ");
    // Lengths count the typed bytes: a double-byte character counts two.
    if (m_petName.size() > 12)
        return Tell("伙伴名过长 ");
    // Together the length checks let 4 to 12 bytes through: two double-byte characters (4) pass,
    // one (2) is too short and seven (14) are too long.
    if (m_petName.empty())
        return Tell("伙伴名不能为空! ");
    if (m_petName.size() <= 3)
        return Tell("伙伴名过短 ");
    if (m_payKind == PAY_SELF)
        Ask(3, shop_dlg_buy::kHCoinQuestion, &CShopDlg::SendBuyPet);
    else if (m_payKind == PAY_FRIEND)
        SendBill(true);
}

void CShopDlg::SendPlainPurchase(uint8_t saleFlag)
{
    if (m_payKind == PAY_SELF) {
        CMsg msg(kMsgBuy);
        // The same layout as SendBuyRequest(true, false), with voucher choice and H-coins fixed at
        // 0, so no question comes first. The friend's bill has no field for the sale flag.
        msg.Write<int32_t>(m_goodsId).Write<uint8_t>(saleFlag).Write<uint8_t>(0).Write<int32_t>(0);
        SendGuarded(msg);
    } else if (m_payKind == PAY_FRIEND) {
        SendBill(false);
    }
}
