// The answers to the buy form's requests: 5003 (purchase), 59001 (flash-sale purchase) and 5017
// (bill), the follow-up question after a purchase and its answer, and the result tables.
#include <climits>
#include <cstdio>

#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "dialog/shop/ShopDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

namespace shop_dlg_answers {
// One table serves three requests, and the flags tell which of them a row applies to. The same
// code can therefore have separate rows with different texts.
struct SBuyResult {
    int32_t code;
    const char* text; // null: a notice kind of its own
    bool buy, flashBuy, multiBuy;
};
// Searched from the top and the first fitting row wins, so order matters where two rows share a
// code and a flag.
const SBuyResult kBuyResults[] = {
#include "dialog/shop/ShopBuyResults.inc"
};
struct SBillResult {
    int32_t code;
    const char* text;
};
const SBillResult kBillResults[] = {
#include "dialog/shop/ShopBillResults.inc"
};
// A row with flashOnly set is passed over for ordinary gifts, which then take a later row of the
// same code or the default text.
struct SGiftResult {
    int32_t code;
    const char* text;
    bool flashOnly;
};
const SGiftResult kGiftResults[] = {
#include "dialog/shop/ShopGiftResults.inc"
};

// Both ends of the range belong to it; a single id has first equal to last.
struct SPetFunction {
    uint32_t first, last;
    const char* text;
};
// Id 1000010 matches the range 1000009 to 1000010, while 1000019 lies in no range and gets the
// empty text.
const SPetFunction kPetFunctions[] = {
    {1000000, 1000001, "经验附加  "}, {1000015, 1000015, "经验附加  "}, {1000305, 1000305, "经验附加  "},
    {1000308, 1000308, "经验附加  "}, {1000310, 1000310, "经验附加  "},
    {1000002, 1000002, "蓄力强化 "}, {1000008, 1000008, "蓄力强化 "}, {1000017, 1000017, "蓄力强化 "},
    {1000003, 1000003, "Bad，Miss抵消 "}, {1000009, 1000010, "Bad，Miss抵消 "}, {1000307, 1000307, "Bad，Miss抵消 "},
    {1000309, 1000309, "Bad，Miss抵消 "},
    {1000004, 1000005, "抵挡道具攻击 "}, {1000016, 1000016, "抵挡道具攻击 "},
    {1000006, 1000007, "购物折扣 "},
    {1000011, 1000014, "开朗活泼，心情值减少速度减半"}, {1000018, 1000018, "开朗活泼，心情值减少速度减半"},
    {1000122, 1000122, "性感妖娆的猫女，可以进化2次"},
    {1000123, 1000123, "可爱无敌的小公主，可以进化2次"},
};

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CShopDlg::kSource, 0, function, text);
}

// Reads one i32; an answer cut short reads 0 and is logged.
int32_t ReadInt(CMsg* msg, const char* function)
{
    int32_t value = 0;
    // Remembers an earlier error so that one short answer is logged once: if the first value is
    // missing, the reads after it return 0 without another warning.
    const bool before = msg->HasError();
    msg->Read(value);
    if (msg->HasError() && !before)
        Warn(function, "an answer cut short: the missing values read 0");
    return msg->HasError() ? 0 : value;
}

void PlaySound(int effect)
{
    // Without a playEffect service the sound is skipped.
    if (const auto& play = GetStateServices().playEffect)
        play(effect, 1, 0);
}

void ShowKind(int kind)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowNotice(kind, 1, 0, 0);
}
} // namespace shop_dlg_answers

const char* CShopDlg::PetFunctionText(uint32_t itemId)
{
    for (const auto& row : shop_dlg_answers::kPetFunctions)
        if (itemId >= row.first && itemId <= row.last)
            return row.text;
    return "";
}

const char* CShopDlg::BuyResultText(int32_t result, bool flashSale)
{
    for (const auto& row : shop_dlg_answers::kBuyResults)
        if (row.code == result && (flashSale ? row.flashBuy : row.buy))
            return row.text ? row.text : "";
    return "未知错误";
}

const char* CShopDlg::MultiBuyResultText(int32_t result)
{
    for (const auto& row : shop_dlg_answers::kBuyResults)
        if (row.code == result && row.multiBuy)
            return row.text ? row.text : "";
    return "未知错误";
}

const char* CShopDlg::BillResultText(int32_t result)
{
    for (const auto& row : shop_dlg_answers::kBillResults)
        if (row.code == result)
            return row.text;
    return "未知错误";
}

const char* CShopDlg::GiftResultText(int32_t result, bool flashSale)
{
    for (const auto& row : shop_dlg_answers::kGiftResults)
        if (row.code == result && (flashSale || !row.flashOnly))
            return row.text;
    return "商品信息错误,请检查";
}

void CShopDlg::OnBuyAck(CMsg* msg)
{
    AnswerPurchase(msg, false);
}

void CShopDlg::OnEventBuyAck(CMsg* msg)
{
    AnswerPurchase(msg, true);
}

// Reads the answer in its fixed order: the result, then on success the fame, then the item id only
// if a question follows. A success either asks and stays open, or tells where the goods went and
// closes; a failure shows its notice and closes.
void CShopDlg::AnswerPurchase(CMsg* msg, bool flashSale)
{
    if (!msg)
        return;
    const char* function = flashSale ? "CShopDlg::OnEventBuyAck" : "CShopDlg::OnBuyAck";
    const int32_t result = shop_dlg_answers::ReadInt(msg, function);
    std::string text;
    if (result == 0) {
        // These two requests follow an ordinary purchase only; a flash sale skips them.
        if (!flashSale) {
            StateNetSend(CMsg(kMsgHCoin), 0);
            StateNetSend(CMsg(kMsgPayOption), 1);
        }
        if (CPlayerInfo* own = Own())
            own->m_couponByte = 0;
        const int32_t fame = shop_dlg_answers::ReadInt(msg, function);
        shop_dlg_answers::PlaySound(kSoundBought);
        const std::string suffix = fame != 0 ? FameSuffix(fame) : std::string();
        // The pack entry stands in when the dialog has no goods of its own. With neither, item and
        // kind stay 0.
        const CItemInfo* goods = m_pGoods ? m_pGoods : m_pPackEntry;
        const uint32_t item = goods ? goods->itemId : 0;
        const uint32_t kind = goods ? goods->kind : 0;
        const bool festive = goods && goods->festive;
        // Exactly one of question and text gets set below, and the order of the tests matters.
        // Take item 1000005 of kind 43000 without a pack entry: the kind rules out the wear
        // question, so a flash sale points to the mail and an ordinary purchase to the house.
        const char* question = nullptr;
        if (item == 100789)
            text = "购买成功";
        else if (kind == 21000 || kind == 22000 || kind == 23000 || kind == 24000 || item >= 1120000)
            text = "购买成功 请去道具包查收";
        else if (item >= 1090000 && item <= 1099999)
            text = "购买成功,请到伙伴食物栏查看 ";
        else if (m_pPackEntry && m_pPackEntry->kind != 201 && !m_petForm && !festive)
            question = "购买成功，是否要立即打开礼包";
        else if (!m_petForm && (kind < 41000 || kind > 45000) && !festive)
            question = "购买成功，是否要立即穿戴？";
        else if (flashSale && item >= 1000000 && item <= 1009999)
            text = "购买成功 请去邮件查收";
        else
            text = "购买成功 请去我的小屋查收";
        if (question) {
            // Read only in this branch, and before Ask, because OnUseNowAnswer works with the
            // stored id.
            ShopLastBoughtItem() = shop_dlg_answers::ReadInt(msg, function);
            Ask(6, question + suffix, &CShopDlg::OnUseNowAnswer);
            StateNetSend(CMsg(kMsgRefresh), 1);
            // Leaves without Close: the dialog has to live on to receive the answer, and
            // OnUseNowAnswer or Update closes it later.
            return;
        }
        StateNetSend(CMsg(kMsgRefresh), 1);
        text += suffix;
    }
    // Three codes open a notice kind of their own instead of a text from the table.
    if (result == -4)
        shop_dlg_answers::ShowKind(17);
    else if (result == -17)
        shop_dlg_answers::ShowKind(18);
    else if (result == -20)
        shop_dlg_answers::ShowKind(0);
    else if (result == 0)
        Tell(text);
    else if (flashSale && result == -103) {
        // The limit comes from the owner and reads 0 without one.
        char limited[128];
        std::snprintf(limited, sizeof limited, "每人限购%d件，请等待下件商品", m_pOwner ? m_pOwner->GetFlashBuyLimit() : 0);
        Tell(limited);
    } else {
        Tell(BuyResultText(result, flashSale));
    }
    Close();
}

// Yes requests wearing the item and closes at once. Any other answer only raises the flag that
// makes Update show the house notice and close.
void CShopDlg::OnUseNowAnswer(int answer)
{
    if (answer != kAnswerYes) {
        m_houseNotice = 1;
        return;
    }
    const int32_t item = ShopLastBoughtItem();
    // An item already among the worn parts needs no request. Without an own record nothing counts
    // as worn and the request is sent.
    bool worn = false;
    if (const CPlayerInfo* own = Own())
        for (int32_t dress : own->m_baseParts)
            worn = worn || dress == item;
    if (!worn) {
        CMsg msg(kMsgWearNow);
        msg.Write<int32_t>(item);
        StateNetSend(msg, 1);
    }
    Close();
}

// The answer carries just the result for this form, and the dialog closes whether the bill
// succeeded or failed.
void CShopDlg::OnBillAck(CMsg* msg)
{
    if (!msg)
        return;
    Tell(BillResultText(shop_dlg_answers::ReadInt(msg, "CShopDlg::OnBillAck")));
    Close();
}
