// The answers to the item bag's requests: a use (7003), an opened item's prize (7016), the gift
// draw (2127), bought space (7009), a sale (5005) and the player record sent again (2001). They
// show their texts, update the own record and ask for the fresh bag and record.
#include <climits>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemBagKinds.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "state/StateServices.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "ui/QelUIMgr.h"

using namespace itembag;

namespace item_dlg_answers {
constexpr uint16_t kMsgBagList = 7017;
constexpr int kPrizeSound = 65;
constexpr int32_t kWardrobeCard = 100866;
constexpr uint32_t kBagSpaceKind = 400;
constexpr int kNoticeObtained = 9, kNoticeKeyMissing = 17, kNoticeFullBag = 18;
constexpr const char* kTextObtained = "您已获得";
constexpr const char* kTextCoins = "G币";

// One row of a code-to-text table. TextOf takes the first row that matches, so a second row with
// the same code would never be shown.
struct SCodeText {
    int32_t code;
    const char* text;
};
// Keyed by the nonzero result of a use answer. Result -1 is handled before the lookup and stays
// silent, and the text for -21 is replaced by one chosen from the room's flower pot.
const SCodeText kUseFailures[] = {
#include "dialog/itembag/ItemUseFailures.inc"
};
// Texts of a successful use by the item used, before and after the panel follows the use.
const SCodeText kUsedTexts[] = {
    {102037, "恭喜您成为VIP"},
    {101218, "恭喜您已获得了1把“钥匙”和1个“宝箱”,请去邮件查收"},
    {101219, "恭喜您已获得了10把“钥匙”和5个“宝箱”,请去邮件查收"},
    {101193, "恭喜您同居屋已升级至中级同居屋，请去您的爱的小屋查看吧"},
    {101194, "恭喜您同居屋已升级至高级同居屋，请去您的爱的小屋查看吧"},
};
// Looked up separately from kUsedTexts within the same answer, so an id listed in both tables
// would raise two notices for one use.
const SCodeText kUsedTextsAfter[] = {
    {100741, "家族人数上限已扩充至30人"}, {100743, "家族人数上限已扩充至50人"},
    {100745, "家族人数上限已扩充至100人"}, {100797, "家族人数上限已扩充至120人"},
    {100798, "家族人数上限已扩充至150人"}, {100869, "在线时间已清零"},
    {100882, "拆开了鼓鼓的红包，得到了5000G币"}, {100883, "拆开了喜红包，得到2000G币"},
    {100884, "拆开了小红包，得到1000G币"}, {100957, "使用成功，以往的战绩一笔勾销了"},
};
// These names fill the %s of the drink texts; the points for the %d come from the answer itself.
const SCodeText kDrinks[] = {{101000, "苹果汁"}, {101001, "橘子汁"}, {101002, "桃子汁"}};
// Names of the gift draw's item codes.
const SCodeText kGiftNames[] = {
    {5130, "逍遥扇"},         {5132, "逍遥扇"},         {5179, "蓝翼恶魔/红翼恶魔"}, {5416, "蓝翼恶魔/红翼恶魔"},
    {11102, "银质长笛"},      {11103, "银质长笛"},      {11106, "溜冰鞋"},           {11107, "溜冰鞋"},
    {14447, "卡通喇叭"},      {14451, "卡通喇叭"},      {14448, "樱花飞舞扇"},       {14452, "樱花飞舞扇"},
    {15319, "圣天使法杖"},    {15325, "圣天使法杖"},    {15321, "小天使法杖"},       {15327, "小天使法杖"},
    {15352, "狗仔队口罩"},    {15353, "狗仔队口罩"},    {16095, "彩色棒棒糖项链"},   {16096, "彩色棒棒糖项链"},
    {16097, "彩色果味棒棒糖"}, {16098, "彩色果味棒棒糖"},
};
// Indexed by sort - 4, so the order of the names is tied to the server's sort numbers, and
// OnPrizeAck must check the range before it indexes.
const char* const kPointNames[4] = {"经验值", "魅力值", "MVP值", "段位值"}; // sorts 4 to 7

// The row count is deduced from the array, so a table can grow without any other change. A code
// without a row gives nullptr, and each caller decides what that means: no notice, an empty box or
// a text without the name.
template <size_t N>
const char* TextOf(const SCodeText (&table)[N], int32_t code)
{
    for (const SCodeText& row : table)
        if (row.code == code)
            return row.text;
    return nullptr;
}

// Balances change by what the server says, wrapping as 32-bit values do, never overflowing.
int32_t WrapAdd(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

// The format must hold exactly one conversion for a 32-bit int. Anything longer than 255 bytes is
// cut by snprintf, which still terminates the text.
std::string Printf(const char* format, int32_t value)
{
    char text[256];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A notice of a kind with no text of ours (a code without a text still opens its box).
void EmptyNoticeOfKind(int kind)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowNotice(kind, 1, 0, 0);
}
} // namespace item_dlg_answers
using namespace item_dlg_answers;

// Without an own record the label keeps its last number instead of falling to zero.
void CItemDlg::ShowGCoins()
{
    if (const CPlayerInfo* own = OwnRecord())
        LabelNumber(m_pMoney_G, own->m_gCoins);
}

// The body is read strictly in order: the result, then on success a count, that many item records
// and a tail that depends on the item used (points for a drink, the new size for the wardrobe
// card). m_lastUsedId selects the texts and the tail, and stays set afterwards because OnUserInfo
// uses it to turn the equipment page.
void CItemDlg::OnUseItemAck(CMsg* msg)
{
    static const char* const kFunction = "CItemDlg::OnUseItemAck";
    UsePackage("Datas\\avatar.bin");
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    CPlayerInfo* own = OwnRecord();
    if (!r.Ok()) {
        // No result to go by: the use is over all the same.
        Log(LOG_WARNING, __LINE__, kFunction, "a use answer without its result");
    } else if (result == 0) {
        if (own)
            own->m_bagInUse.moodCard = own->m_bagInUse.moodFlag ? m_lastUsedId : 0;
        CMsg name(kMsgPlayerValue);
        name << (own ? own->m_name : "");
        SendMsg(name, 0);
        const int32_t count = r.Get<int32_t>();
        // A zero or negative count runs no pass, and the Ok test keeps a count that could not be
        // read from starting the loop.
        for (int32_t i = 0; r.Ok() && i < count; ++i) {
            uint16_t position = 0, itemCount = 0, level = 0;
            uint32_t id = 0;
            uint8_t flag = 0;
            char time[21], itemName[51];
            // Only the id and the flag are used, but every field has to be read to bring the
            // reader to the next record, and after the last one to the item's tail.
            r >> position >> id >> itemCount;
            r.Text(time);
            r.Text(itemName);
            r >> level >> flag;
            if (!r.Ok()) {
                Log(LOG_WARNING, __LINE__, kFunction,
                    "the body ends after " + std::to_string(i) + " of " + std::to_string(count) + " records");
                break;
            }
            // The expression card's state lives in two slot values: the flag in 0 and the card's
            // id in 1, which goes back to 0 when the flag is off.
            if (id == kExpressionCard && own) {
                own->m_slotValues[0] = flag;
                own->m_slotValues[1] = flag ? static_cast<int32_t>(kExpressionCard) : 0;
            }
        }
        if (const char* text = TextOf(kUsedTexts, m_lastUsedId)) {
            Notice(kNoticeClose, text);
        } else if (const char* drink = TextOf(kDrinks, m_lastUsedId)) {
            // The points stand behind the item records, so this read is right only after the loop
            // has consumed them.
            const int32_t points = r.Get<int32_t>();
            if (r.Ok()) {
                // Item 101002 gives charm (魅力值), while 101000 and 101001 give experience (经验值).
                // Both formats take the drink's name first and the points second.
                const char* format = m_lastUsedId == 101002 ? "您喝下了清爽解渴的%s，\n获得了%d点意想不到的魅力值！"
                                                            : "您喝下了清爽解渴的%s，\n获得了%d点意想不到的经验值！";
                char text[256];
                std::snprintf(text, sizeof text, format, drink, points);
                Notice(kNoticeClose, text);
            } else {
                Log(LOG_WARNING, __LINE__, kFunction, "a drink's answer without its points");
            }
        }
        // Must run before m_lastUsedPos is reset at the end, as that position decides which card
        // mode the panel shows.
        FollowUsedPosition();
        if (const char* text = TextOf(kUsedTextsAfter, m_lastUsedId)) {
            Notice(kNoticeClose, text);
        } else if (m_lastUsedId == kWardrobeCard) {
            // The new size is a 16-bit value behind the records. It is read for this card alone,
            // since other items' answers are not expected to carry it.
            const uint16_t size = r.Get<uint16_t>();
            if (r.Ok())
                Notice(kNoticeClose, Printf("衣柜容量已扩充至%d格", size));
            else
                Log(LOG_WARNING, __LINE__, kFunction, "a wardrobe card's answer without the new size");
        }
        SendMsg(CMsg(kMsgOwnInfo), 1);
        SendMsg(CMsg(kMsgBagList), 1);
    } else if (result != -1) {
        const char* text = TextOf(kUseFailures, result);
        // The text for -21 depends on which pot the roommate has equipped. With no room session
        // the style reads as 255, which matches neither pot and leads to the box without a text.
        if (result == -21) {
            const CCohabitRoomSession* house = CCohabitRoomSession::Get();
            const uint8_t pot = house ? house->potStyle : 255;
            text = pot == 1   ? "您的室友已装备了爱心花盆,请先卸下才可更换花盆"
                   : pot == 2 ? "您的室友已装备了皇家花盆,请先卸下才可更换花盆"
                              : nullptr;
        }
        if (text)
            Notice(kNoticeClose, text);
        else
            EmptyNoticeOfKind(kNoticeClose);
        // Results 11 to 13 fetch the bag again although the use did not succeed; the other
        // failures leave the shown bag as it is.
        if (result >= 11 && result <= 13)
            SendMsg(CMsg(kMsgBagList), 1);
    }
    // Every path through the answer ends here, which is why a broken record leaves its loop with
    // break and not with return: returning would skip turning the dialog layer on again.
    EnableDialogLayer(true);
    m_lastUsedPos = -1;
}

// The motion cards are tested first, so they win if a position should satisfy both tests. A
// position in neither range leaves the card modes.
void CItemDlg::FollowUsedPosition()
{
    if (IsMotionCardPosition(m_lastUsedPos)) {
        ShowCardMode(true);
    } else if (IsPreCardPosition(m_lastUsedPos)) {
        ShowCardMode(false);
    } else {
        LeaveCardModes();
    }
}

// A result byte comes first and on success a kind byte: 0 for an item or plain coins, 1 for points
// with coins. Whatever the result, and even for a body that ends early, the record and the bag are
// requested and the dialog layer is turned on again.
void CItemDlg::OnPrizeAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const uint8_t result = r.Get<uint8_t>();
    if (r.Ok() && result == 0) {
        PlaySound(kPrizeSound);
        const uint8_t kind = r.Get<uint8_t>();
        if (kind == 0) {
            const int32_t itemId = r.Get<int32_t>();
            char name[51];
            r.Text(name);
            const int16_t a = r.Get<int16_t>();
            // This value and the next are read and dropped to reach the coins behind them.
            r.Get<int16_t>();
            r.Get<int16_t>();
            const int16_t coins = r.Get<int16_t>();
            // One test covers all the reads above, so nothing is shown from a half-read prize.
            if (!r.Ok()) {
                Log(LOG_WARNING, __LINE__, "CItemDlg::OnPrizeAck", "a prize answer that ends early");
            } else if (itemId != INT_MAX) {
                if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                    ui->ShowNotice(kNoticeObtained, 1, 0, 0);
                    ui->ShowObtainedNotice(itemId, name, a, coins);
                }
            } else {
                // An item id of INT_MAX means the prize is coins without an item.
                Notice(kNoticeClose, std::string(kTextObtained) + kTextCoins + std::to_string(coins));
            }
        } else if (kind == 1) {
            const uint8_t sort = r.Get<uint8_t>();
            const int32_t value = r.Get<int32_t>();
            const int16_t coins = r.Get<int16_t>();
            // With sort 5, value 20 and coins 100 the name is kPointNames[1] and the notice reads
            // 您已获得魅力值20点以及G币100. A sort outside 4 to 7 shows nothing and never reaches the array.
            if (r.Ok() && sort >= 4 && sort <= 7)
                Notice(kNoticeClose, std::string(kTextObtained) + kPointNames[sort - 4] + std::to_string(value) +
                                         "点" + "以及" + kTextCoins + std::to_string(coins));
        }
        ClearItemTips();
    } else if (r.Ok()) {
        // Results without a case, such as 3 and 7, raise no notice, but the requests below still
        // go out.
        switch (result) {
        case 1: EmptyNoticeOfKind(kNoticeKeyMissing); break;
        case 2: Notice(kNoticeClose, "请去物品商店购买对应的钥匙"); break;
        case 4: Notice(kNoticeClose, "道具信息错误"); break;
        case 5: case 6: Notice(kNoticeClose, "保存物品失败"); break;
        case 8: EmptyNoticeOfKind(kNoticeFullBag); break;
        default: break;
        }
    }
    SendMsg(CMsg(kMsgOwnInfo), 0);
    SendMsg(CMsg(kMsgBagList), 0);
    EnableDialogLayer(true);
}

void CItemDlg::OnGiftAck(CMsg* msg)
{
    CBodyReader r(*msg);
    // The value is read before Ok is asked, so a missing result ends here just like a refusal,
    // with no notice and no new bag.
    if (r.Get<int32_t>() != 0 || !r.Ok())
        return;
    const int32_t code = r.Get<int32_t>();
    // A missing or unknown code still shows the congratulation, just without a name, and still
    // fetches the bag.
    const char* name = r.Ok() ? TextOf(kGiftNames, code) : nullptr;
    Notice(kNoticeClose, std::string("恭喜您获得") + (name ? name : "") + " 请去邮件中查看");
    SendMsg(CMsg(kMsgBagList), 0);
}

void CItemDlg::OnBuySpaceAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t kind = r.Get<int32_t>();
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    // A refusal is answered before the cost and capacity are read, so it need not carry them.
    if (result != 0) {
        Notice(kNoticeClose, "G币不足或空间已达到最大数量，购买空间失败");
        return;
    }
    const int32_t cost = r.Get<int32_t>();
    const int32_t capacity = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnBuySpaceAck", "a space answer without its cost and capacity");
        return;
    }
    CPlayerInfo* own = OwnRecord();
    if (static_cast<uint32_t>(kind) == kBagSpaceKind) {
        const auto stored = static_cast<uint16_t>(capacity);
        if (own)
            own->m_bagCapacity = stored;
        // Division rounded up: a capacity that fills exactly two pages gives 2, and one slot more
        // gives 3.
        m_totalPages = (stored - 1) / kSlotsPerPage + 1;
        LabelText(m_pItemTotalPage, Printf("%02d", m_totalPages));
        Notice(kNoticeClose, "花费 " + std::to_string(cost) + " G币\r\n" + "道具空间增加到" + std::to_string(capacity) + "格");
    }
    if (own) {
        // The cost is negated as an unsigned value, since negating the lowest int32_t directly
        // would overflow. A balance of 1000 and a cost of 300 give 700. This applies to every kind
        // of space, not just the bag's.
        own->m_gCoins = WrapAdd(own->m_gCoins, static_cast<int32_t>(0u - static_cast<uint32_t>(cost)));
        LabelNumber(m_pMoney_G, own->m_gCoins);
    }
}

// The answer carries no price: the coins added come from m_sellPrice, which must still hold the
// price of the sale being answered.
void CItemDlg::OnSellAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const uint16_t position = r.Get<uint16_t>();
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    CPlayerInfo* own = OwnRecord();
    for (auto it = m_cabinet.begin(); it != m_cabinet.end(); ++it) {
        if (it->slot != position)
            continue;
        // The in-use marks are released before the entry is erased. The loop then has to stop,
        // because erasing invalidates its iterator.
        if (own)
            ReleaseInUseAt(*own, position);
        m_cabinet.erase(it);
        break;
    }
    if (own) {
        own->m_gCoins = WrapAdd(own->m_gCoins, m_sellPrice);
        LabelNumber(m_pMoney_G, own->m_gCoins);
    }
    // Spent once: a further answer would add nothing until another sale sets the price.
    m_sellPrice = 0;
    ClearItemTips();
    ClearCabinetSlots();
    // After the last entry of the last page is sold the offset equals the list's size, so the
    // slots stay cleared and nothing is drawn from behind the end.
    if (m_pageOffset < static_cast<int32_t>(m_cabinet.size()))
        RefreshCabinetPage();
}

// Redraws the dialog from the own record. The cabinet is cleared, rebuilt and then drawn, in that
// order, because the page is drawn from the rebuilt list.
void CItemDlg::OnUserInfo(CMsg* msg)
{
    const CPlayerInfo* own = OwnRecord();
    if (!own)
        return;
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (r.Ok() && result == 0) {
        // -1 means no use is waiting to be followed. Otherwise the equipment page turns to the
        // used item's category, once, and the id is reset below.
        if (m_lastUsedId != -1) {
            // An id the table lacks reads as category 0, as the lookup adds it.
            const int32_t category = m_kindTable[static_cast<uint32_t>(m_lastUsedId)];
            if (category >= 0 && category < kEquipCategories) {
                // Integer division rounds down to the first category of a page: with n slots to a
                // page, category n + 1 gives offset n and page 2.
                const int32_t offset = category / kSlotsPerPage * kSlotsPerPage;
                if (offset != m_equipOffset) {
                    m_equipOffset = offset;
                    m_equipPage = m_equipOffset / kSlotsPerPage + 1;
                    LabelNumber(m_pItemEquippedCurrentPage, m_equipPage);
                    RefreshEquipCategories();
                }
            }
            m_lastUsedId = -1;
        }
        RefreshEquipped();
        ClearCabinetSlots();
        RebuildCabinet();
        if (m_pageOffset < static_cast<int32_t>(m_cabinet.size()))
            RefreshCabinetPage();
    }
    // Runs for a failed or unreadable result too, so the label follows the record whenever there
    // is one.
    ShowGCoins();
}
