// The shop's server messages: the switch that hands each id to its handler or to the first open
// purchase dialog (the award exchange sees every message after that), the balances, the discount
// rate the purchase dialogs read, the dress the server says the player wears, the item-use and
// space answers, and the pet's adventure and status.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "2DControl/CtlScrollBar.h"
#include "avatar/DressTable.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/PetAdventureTexts.h"
#include "state/shop/StateShop.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;

namespace {

// One row links a result code of the item-use answer to the notice OnItemUseAck shows for it.
struct SItemUseText {
    int32_t result;
    const char* text;
};
const SItemUseText kItemUseTexts[] = {
#include "state/shop/ShopItemUseTexts.inc"
};

// Discount cards and the rate (tenths) each gives.
struct SCardRate {
    uint32_t card;
    float rate;
};
// UpdateDiscountRate searches this table by card. A rate is the part of the price still paid, on
// the scale where 10 is the full price, so 7 stands for 70 percent. No row may use 10, which means
// there that no card was found.
const SCardRate kCardRates[] = {{100065, 7}, {100785, 7}, {100067, 9}, {100787, 9}, {100069, 0}, {100790, 0},
                                {100781, 3}, {100783, 5}, {101036, 5}, {101037, 8}};

// The money a pet brought back becomes one of three money items.
constexpr uint32_t kMoneySmall = 1090900, kMoneyMiddle = 1090901, kMoneyLarge = 1090902;
// OnSpaceExpandAck compares the kind with this value and takes any other kind for the wardrobe.
constexpr int32_t kItemBagSpace = 400;
constexpr int kDressSlots = 21;
constexpr size_t kBulletinBytes = 128;

// Null before the own record exists; the handlers below test for it before they write.
CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

void Warn(int line, const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateShop::kSource, line, function, text.c_str());
}

// A message that ended before its last field read zeros for what was missing.
void LogIfShort(const CMsg& msg, int line, const char* function)
{
    if (msg.HasError())
        Warn(line, function, lobbyui::Format("message %u is shorter than its fields: the rest read 0", unsigned(msg.GetID())));
}

void ShowBalance(const char* label, int32_t value)
{
    lobbyui::SetText(label, std::to_string(value));
}

} // namespace

// Maps the last two digits of a kind to one of the 21 dress slots, or to -1. Kind 1050 gives 50
// and so slot 2. Callers must test for -1 before they use the result as an index.
int CStateShop::DressSlotOfKind(int32_t kind)
{
    if (kind < 0)
        return -1;
    switch (kind % 100) {
    case 50: return 2;
    case 51: return 1;
    case 57: return 7;
    default: break;
    }
    const int k = int(kind % 100);
    // 58 to 66 become slots 11 to 19.
    if (k >= 58 && k <= 66)
        return k - 47;
    // 0 to 20 are slots already; what is left, such as 30 or 70, has none.
    return k < kDressSlots ? k : -1;
}

void CStateShop::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // The handlers of the switch read on from here without another Clear, so OnPromptMsg has to
    // leave a message it declines unread.
    msg->Clear();
    // The prompts are the shop's own; the award exchange still sees them below.
    if (OnPromptMsg(msg)) {
    } else switch (msg->GetID()) {
    case 2001: OnPlayerInfo(msg); break;
    case 2087: OnMoneyAck(msg); break;
    case 4528:
        // The promoter flags of a listed player: the player record keeps none yet.
        LogLaterOnce("the promoter flags of 4528");
        break;
    case 5001: OnGoodsListAck(msg); break;
    case 5022: OnPetDiscountAck(msg); break;
    case 5024: OnShoppingBagInfo(msg); break;
    case 5026: OnDressAck(msg); break;
    case 5027: OnDiscountCoupon(msg); break;
    case 5029: OnHCoinAck(msg); break;
    case 7001: break; // the item-bag list has read it
    case 7003: OnItemUseAck(msg); break;
    case 7009: OnSpaceExpandAck(msg); break;
    case 11013: OnPetAdventureResult(msg); break;
    case 11019: OnPetStatus(msg); break;
    case 63020:
        if (CSuperStarData* stars = CSuperStarData::Get()) {
            msg->Clear();
            stars->OnBuyAck(msg);
        }
        break;
    case 63443: OnPayOptionAck(msg); break;
    case 59003: OnFlashSaleGoods(msg); break;
    case 59005: OnFlashSaleStatus(msg); break;
    // An id with a case of its own does not reach these dialogs, so adding a case takes that
    // message away from them. The order of the list decides who gets it when several are open.
    default:
        // The first open dialog of the list gets it, no other.
        for (EDialogSlot slot : {SLOT_BUY, SLOT_GIFT, SLOT_PET_GIFT, SLOT_PACK, SLOT_PACK_GIFT, SLOT_ON_SALE, SLOT_BUY_ALL,
                                 SLOT_SHOPPING_BAG, SLOT_EVENT_INQUIRIES})
            if (IUIDialog* dialog = m_dialogs[slot].get()) {
                msg->Clear();
                dialog->OnNetMsg(msg);
                break;
            }
        break;
    }
    // The slot is read after the switch, so an award dialog that a handler has just closed or
    // replaced is not used. Clear is needed because a handler may have read the message already.
    if (IUIDialog* award = m_dialogs[SLOT_EXCHANGE_AWARD].get()) {
        msg->Clear();
        award->OnNetMsg(msg);
    }
}

void CStateShop::ShowOwnBalances(const CPlayerInfo& own)
{
    ShowBalance("Gmine", own.m_gCoins);
    ShowBalance("Mmine", own.m_mCoins);
    ShowBalance("Pmine", own.m_moneyValues[0]);
    ShowBalance("Jmine", own.m_moneyValues[1]);
}

void CStateShop::OnPlayerInfo(CMsg*)
{
    CPlayerInfo* own = Own();
    // The message itself is not read here: the balances come from the own record, which has to be
    // up to date before this handler runs.
    if (own) {
        ShowOwnBalances(*own);
        UpdateDiscountRate();
    }
    RebuildOwnAvatar();
    // The record was read anew: its pet is another object now.
    m_ownPet = own ? own->m_pCurrentPet : nullptr;
    // While the pet of someone else is being previewed, the preview stays; otherwise it follows
    // the new object, as the old pointer is no longer valid.
    if (!m_notOwnPet)
        m_previewedPet = m_ownPet;
}

void CStateShop::OnMoneyAck(CMsg* msg)
{
    uint32_t card = 0;
    int32_t m = 0, g = 0, p = 0, j = 0;
    // M coins come before G coins in the message, while ShowOwnBalances shows G first.
    msg->Read(card).Read(m).Read(g).Read(p).Read(j);
    LogIfShort(*msg, __LINE__, "CStateShop::OnMoneyAck");
    CPlayerInfo* own = Own();
    if (!own)
        return;
    // The card must be stored before UpdateDiscountRate is called, which reads it from the record.
    own->m_discountCardItem = card;
    own->m_mCoins = m;
    own->m_gCoins = g;
    own->m_moneyValues[0] = p;
    own->m_moneyValues[1] = j;
    ShowOwnBalances(*own);
    UpdateDiscountRate();
}

// Works out what the purchase dialogs charge, from 10 for the full price downward. A discount card
// comes first, the pet's discount counts just when no card matches. It has to run again after each
// change of card, pet or pet discount.
void CStateShop::UpdateDiscountRate()
{
    const CPlayerInfo* own = Own();
    const uint32_t card = own ? own->m_discountCardItem : 0;
    float rate = 10.0f;
    for (const SCardRate& row : kCardRates)
        if (row.card == card) {
            rate = row.rate;
            m_petDiscountApplied = 0;
            break;
        }
    // The comparison is exact although these are floats: rate holds either the literal 10 or a
    // rate of the table, and none of those is 10.
    if (rate == 10.0f && own && own->m_pCurrentPet && m_petDiscountStatus == 0) {
        // The server sends hundredths: a value of 85 becomes the rate 8.5.
        rate = float(m_petDiscountValue) * 0.1f;
        m_petDiscountApplied = 1;
    }
    m_discountRate = rate;
}

void CStateShop::OnGoodsListAck(CMsg*)
{
    SetGoodsScrollRange();
}

bool CStateShop::SetGoodsScrollRange()
{
    if (!m_catalog)
        return false;
    const bool notP = m_currency != kFilterP;
    // The home page has no range to set and counts as done; false is kept for a missing catalogue
    // or a missing list.
    if (notP && m_category == kHomeCategory)
        return true;
    const int32_t key = ComputeKey();
    const std::vector<CItemInfo*>* list = nullptr;
    int32_t page = kGoodsTiles;
    // Suits and recent sets use the set lists and the smaller or larger page of kSuitTiles;
    // packages use set lists too but keep the page of kGoodsTiles. In the P currency each category
    // takes the plain list.
    if (notP && (m_category == kSuitCategory || m_category == kRecentSetCategory)) {
        list = m_catalog->FindSetCategory(key);
        page = kSuitTiles;
    } else if (notP && m_category == kPackageCategory) {
        list = m_catalog->FindSetCategory(key);
    } else {
        list = m_catalog->FindCategory(key);
    }
    if (!list)
        return false;
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(lobbyui::Find("shop_scroll"))) {
        const int32_t count = int32_t(std::min<size_t>(list->size(), size_t(INT32_MAX)));
        // The range is the number of entries beyond the first page: 30 entries on a page of 8
        // would give 0 to 22, and a list shorter than a page gives 0 to 0.
        bar->SetRange(0, count < page ? 0 : count - page);
    }
    return true;
}

void CStateShop::OnPetDiscountAck(CMsg* msg)
{
    uint8_t status = 0;
    int32_t value = 0;
    msg->Read(status).Read(value);
    LogIfShort(*msg, __LINE__, "CStateShop::OnPetDiscountAck");
    m_petDiscountStatus = status;
    m_petDiscountValue = value;
    // Starts the wait of StepPetDiscountNotice. The rate below changes at once; just the notice is
    // held back.
    m_petDiscountTime = m_frameTime;
    m_petDiscountPending = 1;
    UpdateDiscountRate();
}

void CStateShop::OnShoppingBagInfo(CMsg* msg)
{
    m_bulletin.clear();
    std::string bulletin;
    msg->Read(m_bagDiscount).Read(m_bagThreshold);
    msg->ReadString(bulletin);
    LogIfShort(*msg, __LINE__, "CStateShop::OnShoppingBagInfo");
    // The bulletin has 127 bytes and its terminator: a longer one is cut on a whole character.
    if (bulletin.size() >= kBulletinBytes) {
        Warn(__LINE__, "CStateShop::OnShoppingBagInfo",
             lobbyui::Format("a bulletin of %zu bytes is cut to %zu", bulletin.size(), kBulletinBytes - 1));
        // If a two-byte character lies on bytes 127 and 128, the cut falls before it and leaves
        // 126 bytes, because half a character would garble the end.
        bulletin.resize(GbkCutLength(bulletin.data(), bulletin.size(), kBulletinBytes - 1));
    }
    m_bulletin = bulletin;
}

void CStateShop::OnDressAck(CMsg* msg)
{
    int32_t count = 0;
    msg->Read(count);
    std::array<int32_t, kDressSlots> dress;
    // INT_MAX marks a slot for which the server named no item; such slots still hold it when
    // FillDefaultDress runs.
    dress.fill(INT_MAX);
    // The count is not trusted alone: the loop also ends where the message does, so too large a
    // count cannot keep it running, and a negative one skips it.
    for (int32_t i = 0; i < count && !msg->HasError(); ++i) {
        uint32_t itemId = 0;
        msg->Read(itemId);
        if (msg->HasError())
            break;
        const CDressEntry* entry = GetDressTable().Find(int32_t(itemId));
        const int32_t kind = entry ? entry->m_nPartCode : -1;
        const int slot = DressSlotOfKind(kind);
        // A kind without a dress slot would be written past the 21 slots: the item is left off.
        if (slot < 0) {
            Warn(__LINE__, "CStateShop::OnDressAck", lobbyui::Format("item %u of dress kind %d has no dress slot", itemId, kind));
            continue;
        }
        // When two items share a slot, the later one in the message replaces the earlier.
        dress[size_t(slot)] = int32_t(itemId);
    }
    LogIfShort(*msg, __LINE__, "CStateShop::OnDressAck");
    CPlayerInfo* own = Own();
    if (!own)
        return;
    // The whole array is copied, so a part no longer worn disappears from the record. m_baseParts
    // must hold at least 21 entries, and the defaults have to be filled in before the avatar is
    // rebuilt.
    std::copy(dress.begin(), dress.end(), own->m_baseParts);
    own->FillDefaultDress();
    RebuildOwnAvatar();
}

void CStateShop::OnDiscountCoupon(CMsg* msg)
{
    uint8_t discount = 0;
    msg->Read(discount);
    LogIfShort(*msg, __LINE__, "CStateShop::OnDiscountCoupon");
    // Stored before the test for zero, so a zero clears an earlier coupon although no notice
    // follows.
    if (CPlayerInfo* own = Own())
        own->m_couponByte = discount;
    if (discount == 0)
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui) {
        ui->ShowNotice(16, 0, 0, 0);
        // The dialog is fetched after ShowNotice, which has to put it up first. A discount byte of
        // 85 is passed as 8.5.
        if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
            notice->ShowDiscountRate(float(discount) * 0.1f);
    }
    lobbyui::PlaySound(296);
}

void CStateShop::OnHCoinAck(CMsg* msg)
{
    int32_t result = 0, balance = 0;
    msg->Read(result);
    // A refused or empty answer leaves the balance shown before.
    if (result != 0 || msg->HasError())
        return;
    msg->Read(balance);
    LogIfShort(*msg, __LINE__, "CStateShop::OnHCoinAck");
    lobbyui::SetText("Hmine", balance < 0 ? std::string("0") : std::to_string(balance));
}

void CStateShop::OnItemUseAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    LogIfShort(*msg, __LINE__, "CStateShop::OnItemUseAck");
    if (result == 0) {
        // The used items' records are not needed here: the dress is asked for again.
        StateNetSend(CMsg(kMsgDressRequest), 0);
        return;
    }
    // Result -1 is passed over without any notice.
    if (result == -1)
        return;
    const char* text = "";
    // The loop runs to the end, so the last row of a repeated result counts; a result without a
    // row shows an empty notice.
    for (const SItemUseText& row : kItemUseTexts)
        if (row.result == result)
            text = row.text;
    lobbyui::Notice(1, text);
    if (result == 11 || result == 12 || result == 13)
        StateNetSend(CMsg(kMsgBagListRequest), 1);
}

void CStateShop::OnSpaceExpandAck(CMsg* msg)
{
    int32_t kind = 0, result = 0, cost = 0, capacity = 0;
    msg->Read(kind).Read(result);
    // A failure is believed just when both fields were really read. A cut message goes on to be
    // logged below and changes nothing.
    if (!msg->HasError() && result != 0) {
        lobbyui::Notice(1, "G币不足或空间已达到最大数量，购买空间失败");
        return;
    }
    msg->Read(cost).Read(capacity);
    LogIfShort(*msg, __LINE__, "CStateShop::OnSpaceExpandAck");
    if (msg->HasError())
        return;
    CPlayerInfo* own = Own();
    const std::string spent = "花费 " + std::to_string(cost) + " G币\r\n";
    if (kind == kItemBagSpace) {
        if (own)
            own->m_bagCapacity = uint16_t(capacity);
        lobbyui::Notice(1, spent + "道具空间增加到" + std::to_string(capacity) + "格");
    } else {
        if (own)
            own->m_wardrobeCapacity = uint16_t(capacity);
        lobbyui::Notice(1, spent + lobbyui::Format("衣柜容量已扩充至%d格", capacity));
    }
    if (own) {
        // The answer brings the cost and not the new balance, so the balance is worked out here:
        // 500 G coins less a cost of 120 leave 380.
        own->m_gCoins = lobbyui::WrapAdd(own->m_gCoins, -cost);
        ShowBalance("Gmine", own->m_gCoins);
    }
}

void CStateShop::OnPetAdventureResult(CMsg* msg)
{
    // Entry 0 holds the number of items, or -1 for no result, and the ids follow from entry 1. It
    // is preset here because ReadPetAdventure returns early in several cases.
    m_riskValues.fill(0);
    m_riskValues[0] = -1;
    ReadPetAdventure(*msg);
    LogIfShort(*msg, __LINE__, "CStateShop::OnPetAdventureResult");
    // Asked for after each adventure answer, whatever ReadPetAdventure made of it.
    StateNetSend(CMsg(kMsgOwnInfoRequest), 1);
}

void CStateShop::ReadPetAdventure(CMsg& msg)
{
    int32_t r1 = 0, r2 = 0;
    msg.Read(r1);
    if (r1 != 0 || msg.HasError())
        return;
    msg.Read(r2);
    if (r2 == 0) {
        int32_t event = -1;
        msg.Read(event);
        // The event must be 0 to 7 to index the text table; -1 is the preset for an answer without
        // one.
        if (!msg.HasError() && event >= 0 && event < 8)
            lobbyui::Notice(1, kPetAdventureTexts[event]);
        return;
    }
    if (r2 != 1 || msg.HasError())
        return;
    int32_t count = 0, money = 0;
    msg.Read(count);
    int kept = 0;
    for (int32_t i = 0; i < count && !msg.HasError(); ++i) {
        uint32_t item = 0;
        msg.Read(item);
        // kept is raised before it is used, so the first id goes to entry 1 and entry 0 stays free
        // for the count. Surplus ids are still read, since the money follows them in the message.
        if (!msg.HasError() && kept < kRiskPlaces)
            m_riskValues[size_t(++kept)] = int32_t(item);
    }
    // Five places: the ids beyond them are dropped.
    if (count > kRiskPlaces)
        Warn(__LINE__, "CStateShop::OnPetAdventureResult", lobbyui::Format("%d items for five places: the rest are dropped", count));
    msg.Read(money);
    if (msg.HasError())
        return;
    if (CPlayerInfo* own = Own()) {
        own->m_gCoins = lobbyui::WrapAdd(own->m_gCoins, money);
        ShowBalance("Gmine", own->m_gCoins);
    }
    if (kept == 0 && money == 0) {
        lobbyui::Notice(1, "很遗憾,您的伙伴一无所获,下次努力吧!  ");
        return;
    }
    // No items and a negative amount: the balance has been changed, but no result dialog follows
    // and entry 0 stays -1.
    if (kept < 1 && money <= 0)
        return;
    if (money > 0) {
        // Up to 100 gives the small money item, 101 to 200 the middle one and more than 200 the
        // large one. It takes one of the five places like any other item.
        if (kept < kRiskPlaces)
            m_riskValues[size_t(++kept)] = int32_t(money <= 100 ? kMoneySmall : money <= 200 ? kMoneyMiddle : kMoneyLarge);
        else
            Warn(__LINE__, "CStateShop::OnPetAdventureResult", "five items and money: the money's item is dropped");
    }
    // Written last, so the -1 gives way to a count when the whole message has been read and there
    // is something to show.
    m_riskValues[0] = kept;
    // While one of these dialogs is open the result waits behind m_riskPending, with its values
    // kept in m_riskValues. The list is not the one in OnNetMsg: the shopping bag and the event
    // inquiries do not hold the result back.
    for (EDialogSlot slot : {SLOT_BUY, SLOT_GIFT, SLOT_PET_GIFT, SLOT_PACK, SLOT_PACK_GIFT, SLOT_ON_SALE, SLOT_BUY_ALL,
                             SLOT_ROOM_PASSWORD, SLOT_EXCHANGE_AWARD})
        if (m_dialogs[slot]) {
            m_riskPending = 1;
            return;
        }
    OpenRiskResult();
}

void CStateShop::OpenRiskResult()
{
    m_riskPending = 0;
    if (ShopLinks().riskResult)
        m_dialogs[SLOT_RISK_RESULT].reset(ShopLinks().riskResult(m_riskValues));
    else
        LogLaterOnce("CRiskResultDlg");
}

void CStateShop::OnPetStatus(CMsg* msg)
{
    // Level, experience, hunger, mood and action power of the pet that is out (a short body
    // changes nothing).
    UpdateOwnPetStatus(msg);
}

void CStateShop::OnPayOptionAck(CMsg* msg)
{
    int32_t result = 0;
    uint8_t flag = 0;
    msg->Read(result);
    // The flag is part of a successful answer alone; after a failure nothing more is read and the
    // option is set to 0.
    if (result == 0 && !msg->HasError())
        msg->Read(flag);
    LogIfShort(*msg, __LINE__, "CStateShop::OnPayOptionAck");
    m_payOptionFlag = result == 0 ? flag : 0;
}
