// The avatar bag: the wardrobe's clothes nine at a time, and a piece bought with M coins or points
// converted into a shop voucher (4121, answered by 4122): gold for a permanent piece, else silver.
#include <algorithm>
#include <climits>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"

using namespace itembag;

namespace item_dlg_avatar_bag {
// Also the length the avatar control arrays are walked to, so each needs at least this many
// entries. The tests for fewer than 10 entries in OnAvatarItemList rest on the same number and
// must change with it.
constexpr int kSlots = 9;
// The slot value that marks a record as lying in the wardrobe; OnAvatarItemList drops records with
// any other slot.
constexpr uint16_t kWardrobeSlot = 0xFFFF;
constexpr uint16_t kAvatarUncounted = 0xFFFF;
constexpr const char* kTextGCoinPiece = "对不起，G币道具无法转化";
constexpr const char* kTextExpiredPiece = "无法转化已过期的道具";
// The two halves go around the piece's name, so both questions need exactly two parts.
constexpr const char* kTextAskGold[2] = {"转化", "将获得Quorin抵用券（金），确定要转化吗？"};
constexpr const char* kTextAskSilver[2] = {"转化", "将获得Quorin抵用券（银），确定要转化吗？"};
constexpr const char* kTextConverted = "转化成功，获得Quorin抵用券，请去道具包查收";
// The server's refusals, by result -1 to -6.
constexpr const char* kRefusals[] = {"没有这样的衣服", "不是衣服", "不是M币衣服", "物品已经过期", "物品正在使用，无法分解",
                                     "没有以旧换新卡"};

// An unlisted currency gives no prefix, and the tip then starts with the piece's name.
std::string CurrencyLabel(uint8_t currency)
{
    switch (currency) {
    case 0: return "(G币)";
    case 1: return "(M币)";
    case 4: return "(积分)";
    default: return "";
    }
}

// The slot's tip: currency, name, count, level limit and term.
std::string TipText(const CBagItem& item)
{
    std::string tip = CurrencyLabel(item.currency) + item.name;
    // A count of 0xFFFF means the piece is not counted and gets no "X" part; a count of 3 adds
    // "X3" after the name.
    if (item.count != kAvatarUncounted)
        tip += "X" + std::to_string(static_cast<int16_t>(item.count));
    tip += "\r\n等级限制：" + std::to_string(item.levelLimit) + "级\r\n到期时间：" + item.timeText;
    return tip;
}

// Gives null for a null control as well as for one of another type, so callers need a single test.
Ctl2D::CCtlScrollBar* ScrollBar(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlScrollBar*>(control); }
} // namespace item_dlg_avatar_bag
using namespace item_dlg_avatar_bag;

// The list can arrive in several parts. Each holds a count, a clear flag, the records and a flag
// for more; a clear flag of 1 starts the list over, and otherwise the records are appended to
// those already held.
void CItemDlg::OnAvatarItemList(CMsg* msg)
{
    static const char* const kFunction = "CItemDlg::OnAvatarItemList";
    CBodyReader r(*msg);
    const int32_t count = r.Get<int32_t>();
    const uint8_t clear = r.Get<uint8_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, kFunction, "a 7001 without its count");
        return;
    }
    if (clear == 1)
        m_avatarItems.clear();
    // Declared outside the loop because the id of the last record read is needed after it, to ask
    // for the next part.
    CBagItem item;
    bool anyRecord = false;
    for (int32_t i = 0; i < count; ++i) {
        // A broken record ends the whole answer: the pieces read so far stay in the list, but no
        // further part is requested and nothing is redrawn.
        if (!ReadBagItemRecord(r, item)) {
            // No more flag to trust behind a broken record.
            Log(LOG_WARNING, __LINE__, kFunction,
                "the body ends after " + std::to_string(i) + " of " + std::to_string(count) + " records");
            return;
        }
        // Set before the slot test, so a part whose records were all dropped still continues from
        // its last id.
        anyRecord = true;
        if (item.slot == kWardrobeSlot)
            m_avatarItems.push_back(item);
    }
    const uint8_t more = r.Get<uint8_t>();
    if (r.Ok() && more == 1) {
        CMsg request(kMsgWardrobeRequest);
        // The last record's id tells the server where this part ended; 0 is sent when the part
        // held no record.
        request.Write<uint32_t>(anyRecord ? item.itemId : 0);
        SendMsg(request, 1);
    }
    const int32_t entries = static_cast<int32_t>(std::min<size_t>(m_avatarItems.size(), INT_MAX));
    if (!m_pWinAvatarBag || m_pWinAvatarBag->IsDisabled() || m_avatarOffset >= entries)
        return; // drawn when the window opens
    if (Ctl2D::CCtlScrollBar* bar = ScrollBar(m_pAvatarBagScroll)) {
        // Up to nine pieces fit without scrolling. With 12 the range is 0 to 3, and position 3
        // shows entries 3 to 11, so the last page is always full.
        if (entries < 10) {
            bar->SetRange(0, 0);
            bar->SetPos(0);
        } else {
            bar->SetRange(0, entries - kSlots);
            bar->SetPos(bar->GetPos()); // clamped into the new range
        }
    }
    // With ten or more pieces the offset is kept, so a further part arriving does not move the
    // player's view.
    if (entries < 10)
        m_avatarOffset = 0;
    RefreshAvatarBag();
}

void CItemDlg::OnAvatarBagScroll(Ctl2D::CCtlScrollBar* bar, int32_t position)
{
    // Events from other scroll bars are ignored. The null test matters because ScrollBar also
    // gives null when the control is missing.
    if (bar && bar == ScrollBar(m_pAvatarBagScroll))
        ScrollAvatarBag(position);
}

void CItemDlg::ScrollAvatarBag(int32_t position)
{
    // Scrolling drops the choice: the ticks belong to slots, and after the move the same slot
    // shows another piece.
    ClearAvatarSlots();
    m_avatarOffset = position < 0 ? 0 : position;
    if (static_cast<size_t>(m_avatarOffset) < m_avatarItems.size())
        RefreshAvatarBag();
}

// Works in two passes: the first empties and disables all nine slots, the second fills them until
// the list ends. A short last page therefore leaves its remaining slots blank and not clickable.
void CItemDlg::RefreshAvatarBag()
{
    UsePackage("Datas\\avatar.bin");
    for (int i = 0; i < kSlots; ++i) {
        if (Ctl2D::CCtlAvtShow* show = AvtShow(m_pAvatarCabinetWear[i]))
            show->ClearModels();
        EnableCtl(m_pAvatarCabinetButton[i], false);
        for (Ctl2D::CCtlBase* mark : {m_pAvatarEquipFlagBack[i], m_pAvatarEquipFlag[i], m_pAvatarExpireFlag[i], m_pAvatarExpireText[i]})
            ShowCtl(mark, false);
    }
    const CPlayerInfo* own = OwnRecord();
    // Without an own record the pieces are shown with gender 0.
    const bool male = own && own->m_gender != 0;
    for (int i = 0; i < kSlots; ++i) {
        const size_t index = static_cast<size_t>(m_avatarOffset) + i;
        // The offset is tested for being negative here because the conversion to size_t above
        // would turn it into a huge index.
        if (m_avatarOffset < 0 || index >= m_avatarItems.size())
            break;
        const CBagItem& entry = m_avatarItems[index];
        // An entry with this id leaves its slot blank but still takes the place, so slot i keeps
        // matching list index offset + i.
        if (entry.itemId == static_cast<uint32_t>(INT_MAX))
            continue;
        EnableCtl(m_pAvatarCabinetButton[i], true);
        if (Ctl2D::CCtlAvtShow* show = AvtShow(m_pAvatarCabinetWear[i]))
            show->ShowItem(static_cast<int32_t>(entry.itemId), male ? 1 : 0);
        if (m_pAvatarCabinetButton[i])
            m_pAvatarCabinetButton[i]->SetTipText(TipText(entry).c_str());
        if (entry.expired != 0) {
            ShowCtl(m_pAvatarExpireFlag[i], true);
            ShowCtl(m_pAvatarExpireText[i], true);
        }
        if (entry.inUse == 1) {
            ShowCtl(m_pAvatarEquipFlagBack[i], true);
            ShowCtl(m_pAvatarEquipFlag[i], true);
        }
    }
}

// Resets ticks, tips, marks and the choice, but leaves the models and the buttons' enabled state
// to RefreshAvatarBag.
void CItemDlg::ClearAvatarSlots()
{
    for (int i = 0; i < kSlots; ++i) {
        Tick(m_pAvatarCabinetButton[i], false);
        if (m_pAvatarCabinetButton[i])
            m_pAvatarCabinetButton[i]->SetTipText("");
        for (Ctl2D::CCtlBase* mark : {m_pAvatarEquipFlagBack[i], m_pAvatarEquipFlag[i], m_pAvatarExpireFlag[i], m_pAvatarExpireText[i]})
            ShowCtl(mark, false);
    }
    m_avatarSel = -1;
    EnableCtl(m_pAvatarChangeOk, false);
}

void CItemDlg::OnAvatarSlotClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    for (int i = 0; i < kSlots; ++i)
        if (control && m_pAvatarCabinetButton[i] == control)
            ChooseAvatarSlot(i);
}

// Ticks one slot and clears the others, as with radio buttons. The choice is kept as an index into
// the whole list: offset 3 and slot 2 give 5. It is checked against the list's size only when it
// is used.
void CItemDlg::ChooseAvatarSlot(int slot)
{
    if (slot < 0 || slot >= kSlots)
        return;
    EnableCtl(m_pAvatarChangeOk, true);
    for (int i = 0; i < kSlots; ++i)
        Tick(m_pAvatarCabinetButton[i], i == slot);
    m_avatarSel = m_avatarOffset + slot;
}

void CItemDlg::OnAvatarChangeOk(int, Ctl2D::ICtlInput*, int)
{
    if (m_avatarSel < 0 || static_cast<size_t>(m_avatarSel) >= m_avatarItems.size()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnAvatarChangeOk", "no piece is chosen");
        return;
    }
    const CBagItem& entry = m_avatarItems[m_avatarSel];
    // Pieces bought with G coins are refused before the expiry is looked at, so an expired G coin
    // piece gets the G coin text.
    if (entry.currency == 0) {
        Notice(kNoticeClose, kTextGCoinPiece);
        return;
    }
    if (entry.expired != 0) {
        Notice(kNoticeClose, kTextExpiredPiece);
        return;
    }
    const char* const* question = entry.IsPermanent() ? kTextAskGold : kTextAskSilver;
    // The callback keeps no reference to the entry, since the list may be refilled while the
    // question is open; OnConversionAnswer looks the piece up again through m_avatarSel.
    Notice(kNoticeYesNo, question[0] + std::string(entry.name) + question[1],
           [this](int answer) { OnConversionAnswer(answer); });
}

void CItemDlg::OnConversionAnswer(int answer)
{
    // Only Yes converts: closing the question must not destroy the piece.
    if (answer != kAnswerYes)
        return;
    // Checked again because a new list or a closed window can have changed the list or the choice
    // since the question was asked.
    if (m_avatarSel < 0 || static_cast<size_t>(m_avatarSel) >= m_avatarItems.size()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnConversionAnswer", "the chosen piece is gone");
        return;
    }
    SendClothesConversion(m_avatarItems[m_avatarSel].itemId);
}

void CItemDlg::SendClothesConversion(uint32_t itemId)
{
    CMsg request(kMsgConvertClothes);
    request.Write<uint32_t>(itemId);
    SendMsg(request, 1);
}

// Success closes the window and fetches the bag. A refusal leaves both the window and the choice
// as they are, so the player can pick another piece.
void CItemDlg::OnClothesConversionAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnClothesConversionAck", "a 4122 without its result");
        return;
    }
    if (result == 0) {
        Notice(kNoticeClose, kTextConverted);
        CloseAvatarBagAndRefresh();
    } else if (result >= -6 && result <= -1) {
        // Result -1 gives index 0 and -4 gives index 3, 物品已经过期. The range test above has to match
        // the number of texts.
        Notice(kNoticeClose, kRefusals[-result - 1]);
    } else {
        Notice(kNoticeClose, "");
    }
}

void CItemDlg::OnCloseAvatarBag(int, Ctl2D::ICtlInput*, int) { CloseAvatarBag(); }

// Puts the choice and the offset back to the start and returns to the main window. The list itself
// is kept.
void CItemDlg::CloseAvatarBag()
{
    m_avatarSel = -1;
    m_avatarOffset = 0;
    if (Ctl2D::CCtlScrollBar* bar = ScrollBar(m_pAvatarBagScroll))
        bar->SetPos(0);
    ShowCtl(m_pWinAvatarBag, false);
    EnableCtl(m_pWinAvatarBag, false);
    ShowCtl(m_pWinItemMain, true);
    EnableCtl(m_pWinItemMain, true);
    EnableCtl(m_pAvatarChangeOk, false);
    for (Ctl2D::CCtlBase* button : m_pAvatarCabinetButton)
        Tick(button, false);
}

void CItemDlg::CloseAvatarBagAndRefresh()
{
    CloseAvatarBag();
    SendMsg(CMsg(kMsgBagList), 1);
}
