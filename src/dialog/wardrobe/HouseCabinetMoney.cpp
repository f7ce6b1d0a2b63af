// The wardrobe's money operations: the server's price notices for a renewal or a sale (5007)
// with their confirmations (7010, 5004), the sale answer (5005), the renewal answer (7011) and
// the purchase of cabinet space (7008, 7009).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

using namespace wardrobe;

namespace housecabinetmoney {
constexpr int kNoticeClose = 1;
constexpr int kNoticeQuestion = 3;
constexpr int kAnswerOk = 1;
constexpr int32_t kSpaceKind = 200;
constexpr int32_t kWearSpaceKind = 200;

// An unknown currency gives an empty word, so the question then shows the price as a bare number.
const char* CurrencyWord(uint8_t currency)
{
    switch (currency) {
    case 0: return "G币";
    case 1: return "M币";
    case 4: return "积分";
    default: return "";
    }
}

// Null stands for a result without a text of its own; the caller then opens the notice without
// setting one.
const char* RenewText(int32_t result)
{
    switch (result) {
    case -1: return "商城数据错误";
    case -2: return "没有该物品的信息";
    case -3: return "G币/M币不足，续费失败：";
    case -4: return "该商品没有过期";
    default: return nullptr;
    }
}

// A question whose answer reaches the wardrobe only while it lives.
void Ask(const std::string& text, const std::weak_ptr<bool>& alive, std::function<void(int)> answer)
{
    // The answers passed in hold a plain pointer to the wardrobe. The weak pointer is copied into
    // the callback and expires with the wardrobe's own flag, so an answer that comes after its
    // destruction is dropped.
    itembag::Notice(kNoticeQuestion, text, [alive, answer](int value) {
        if (!alive.expired())
            answer(value);
    });
}

// A balance moved by an amount from the server, kept inside its field's range rather than
// wrapping over it.
int32_t Moved(int32_t balance, int64_t amount)
{
    // The sum is formed in 64 bits and only then clamped: 2147483000 plus 1000 gives 2147484000,
    // which is kept as 2147483647.
    const int64_t moved = static_cast<int64_t>(balance) + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(moved, INT32_MIN, INT32_MAX));
}

// A renewal and a sale are both sent as nothing but the item's 16-bit slot number. The place here
// is that slot, not the kind of place that tells the cabinet from the gift box.
void SendPlace(uint16_t id, uint16_t place)
{
    CMsg request(id);
    request.Write(place);
    itembag::SendMsg(request, 1);
}
} // namespace housecabinetmoney

namespace hcmo = housecabinetmoney;

// One message id carries two forms that share only the result and the name. The message does not
// say which it is: m_renewPending decides whether the rest is read as a renewal or as a sale
// price.
void CHouseCabinetDlg::OnPriceNotice(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok() || result != 0)
        return;
    const std::string name = reader.Text();
    if (m_renewPending) {
        // This value is not used but has to be read, since the days, the currency and the price
        // follow it.
        reader.Get<int32_t>();
        const int16_t days = reader.Get<int16_t>();
        m_renewCurrency = reader.Get<uint8_t>();
        m_renewPrice = reader.Get<int32_t>();
        // The wait ends before the body is checked, so a renewal form that ends early does not
        // make the next notice be read as a renewal too.
        m_renewPending = false;
        if (!reader.Ok()) {
            itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnPriceNotice", "the renewal form ends early");
            return;
        }
        // A price of 0 is the answer for an item that cannot be renewed. Dropping the index keeps
        // a later confirmation or answer from matching that item.
        if (m_renewPrice == 0) {
            itembag::Notice(hcmo::kNoticeClose, kCannotRenewText);
            m_renewIndex = -1;
            return;
        }
        // A price of 500 with currency 1 and 30 days reads as 花费500M币可继续使用30天.
        const std::string text = std::string("该物品已到期，花费") + std::to_string(m_renewPrice) +
                                 hcmo::CurrencyWord(m_renewCurrency) + "可继续使用" + std::to_string(days) + "天";
        hcmo::Ask(text, m_alive, [this](int answer) { OnRenewConfirm(answer); });
        return;
    }
    const int32_t price = reader.Get<int32_t>();
    if (!reader.Ok()) {
        itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnPriceNotice", "the sale form ends early");
        return;
    }
    // Kept until the sale is answered, because OnSaleAck reads no amount from its message and
    // credits this one.
    m_pendingSalePrice = price;
    hcmo::Ask(name + "出售价格：" + std::to_string(price) + "G币", m_alive,
              [this](int answer) { OnSaleConfirm(answer); });
}

// Sends the renewal for the item at m_renewIndex. The index is kept after sending, since
// OnRenewAck compares the answered item id with the record it points to.
void CHouseCabinetDlg::OnRenewConfirm(int answer)
{
    if (answer != hcmo::kAnswerOk) {
        m_renewPrice = 0;
        return;
    }
    if (WearTabOn()) {
        // The notice may come unasked or outlive the list it was about: only a record that is
        // still there is renewed.
        if (m_renewIndex >= 0 && static_cast<size_t>(m_renewIndex) < m_categoryItems.size())
            hcmo::SendPlace(kMsgRenew, m_categoryItems[static_cast<size_t>(m_renewIndex)].slot);
        else
            itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnRenewConfirm", "no item is being renewed");
    }
    UntickSlots();
}

// A refusal forgets the price but leaves the selection and the ticks as they are.
void CHouseCabinetDlg::OnSaleConfirm(int answer)
{
    if (answer != hcmo::kAnswerOk) {
        m_pendingSalePrice = 0;
        return;
    }
    if (WearTabOn()) {
        if (m_wearSelected >= 0 && static_cast<size_t>(m_wearSelected) < m_categoryItems.size())
            hcmo::SendPlace(kMsgSell, m_categoryItems[static_cast<size_t>(m_wearSelected)].slot);
        else
            itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnSaleConfirm", "no item is selected for the sale");
        // The selection is used up by the confirmation, so another one sends nothing until a slot
        // is selected again.
        m_wearSelected = -1;
    }
    UntickSlots();
}

void CHouseCabinetDlg::OnSaleAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    // The leading 16-bit value is skipped to reach the result; a result other than 0 leaves the
    // balance untouched.
    reader.Get<uint16_t>();
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok() || result != 0)
        return;
    CPlayerInfo* own = itembag::OwnRecord();
    if (own) {
        own->m_gCoins = hcmo::Moved(own->m_gCoins, m_pendingSalePrice);
        itembag::LabelNumber(m_pMoneyG, own->m_gCoins);
    }
    // Cleared once credited, so a repeated answer adds 0.
    m_pendingSalePrice = 0;
}

void CHouseCabinetDlg::OnRenewAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (reader.Ok() && result != 0) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(hcmo::kNoticeClose, 0, 0, 0);
            if (const char* text = hcmo::RenewText(result))
                ui->SetNoticeText(text);
        }
    } else if (reader.Ok()) {
        const int32_t fame = reader.Get<int32_t>();
        const int32_t itemId = reader.Get<int32_t>();
        // The list may have been read again since the request, so the index alone proves nothing:
        // success is reported only if the record there still has the answered item id.
        if (reader.Ok() && m_renewIndex >= 0 && static_cast<size_t>(m_renewIndex) < m_categoryItems.size() &&
            static_cast<int32_t>(m_categoryItems[static_cast<size_t>(m_renewIndex)].itemId) == itemId) {
            // Id 0 asks for the list from its start. The renewed record and the new balances then
            // come from the server instead of being worked out here.
            CMsg again(kMsgListRequest);
            again.Write(int32_t(0));
            itembag::SendMsg(again, 0);
            itembag::SendMsg(CMsg(kMsgListComplete), 0);
            itembag::SendMsg(CMsg(kMsgBalanceRequest), 0);
            std::string text = kRenewedText;
            // The fame line is added only for a gain of at least 1.
            if (fame >= 1)
                text += "\n(本次续费使您获得" + std::to_string(fame) + "知名度)";
            if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                ui->ShowNotice(hcmo::kNoticeClose, 1, 0, 1);
                ui->SetNoticeText(text.c_str());
            }
        }
    }
    // Reached on every path, including a refusal and a short answer, so the renewal window always
    // gives way to the wardrobe again.
    ShowCtl(m_pRenewWin, false);
    EnableCtl(m_pWindow, true);
    ShowCtl(m_pWindow, true);
}

void CHouseCabinetDlg::OnBuySpace(int, Ctl2D::ICtlInput*, int)
{
    // 0 marks an open question and -1 none. If the button raises two questions, the first answer
    // sets -1 and an OK to the second sends nothing.
    m_spaceAsked = 0;
    hcmo::Ask(kBuySpaceText, m_alive, [this](int answer) {
        if (answer == hcmo::kAnswerOk && m_spaceAsked == 0) {
            CMsg request(kMsgBuySpace);
            request.Write(hcmo::kSpaceKind);
            itembag::SendMsg(request, 1);
        }
        m_spaceAsked = -1;
    });
}

void CHouseCabinetDlg::OnSpaceAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t kind = reader.Get<int32_t>();
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (result != 0) {
        itembag::Notice(hcmo::kNoticeClose, kSpaceRefusedText);
        return;
    }
    // The cost and the capacity are read only after a result of 0, so a refusal may end without
    // them.
    const int32_t cost = reader.Get<int32_t>();
    const int32_t capacity = reader.Get<int32_t>();
    if (!reader.Ok()) {
        itembag::Log(LOG_WARNING, __LINE__, "CHouseCabinetDlg::OnSpaceAck", "the answer ends before its capacity");
        return;
    }
    CPlayerInfo* own = itembag::OwnRecord();
    const uint16_t newCapacity = static_cast<uint16_t>(capacity);
    if (own)
        own->m_wardrobeCapacity = newCapacity;
    std::string text = "花费 " + std::to_string(cost) + " G币\r\n";
    // Only this kind changes the number of wear pages. The current page stays where it is and only
    // its text is renewed.
    if (kind == hcmo::kWearSpaceKind) {
        m_wearPageCount = PageCountOf(newCapacity);
        ShowPageText(m_wearPage, m_wearPageCount);
        text += "服装空间增加到" + std::to_string(newCapacity) + "格";
    } else {
        text += "衣柜容量已扩充至" + std::to_string(newCapacity) + "格";
    }
    itembag::Notice(hcmo::kNoticeClose, text);
    if (own) {
        // The cost is widened before it is negated, as the lowest 32-bit value has no positive
        // counterpart. A balance of 5000 and a cost of 1000 leave 4000.
        own->m_gCoins = hcmo::Moved(own->m_gCoins, -static_cast<int64_t>(cost));
        itembag::LabelNumber(m_pMoneyG, own->m_gCoins);
    }
}
