// The item bag's small handlers: selling, deleting, buying space, taking off the backgrounds, the
// title chooser's confirm, the invitation list's count, the nickname window, the hover sound and
// the answers 2170, 4093, 5007 and 7020.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "platform/clock/LocalTime.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemBagTexts.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "state/StateServices.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

namespace item_dlg_actions {
constexpr const char* kTextDeleteQuestion = "是否确认删除？";
constexpr const char* kTextBuySpaceQuestion = "是否花费1000G币扩充空间？";
constexpr const char* kTextSellPrice = "出售价格：";
constexpr const char* kTextGCoins = "G币";
constexpr const char* kTextFriends = " 位好友";
constexpr const char* kTextNicknameEmpty = "新昵称为空，请输入昵称";
constexpr const char* kTextNicknameDiffers = "输入的两次新昵称不同，请重新输入";
constexpr size_t kSellNameMax = 259;

// The sub-window is disabled as well as hidden, and the main window is enabled again as the last
// step. If opening the sub-window had disabled the bag, leaving that step out would keep the bag
// dead to input.
void CloseSubWindow(Ctl2D::CCtlBase* main, Ctl2D::CCtlBase* window)
{
    ShowCtl(window, false);
    EnableCtl(window, false);
    EnableCtl(main, true);
}

// A null control or one of another class gives null, so callers need a single test for both cases.
Ctl2D::CCtlReportList* AsList(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlReportList*>(control); }
Ctl2D::CCtl3StateButton* AsCheck(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtl3StateButton*>(control); }
} // namespace item_dlg_actions
using namespace item_dlg_actions;
using namespace itembag;

void CItemDlg::OnPlayerValueAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t value = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnPlayerValueAck", "a 2170 without its value");
        return;
    }
    if (CPlayerInfo* own = OwnRecord()) {
        // Both 0 and -1 count as "no value" and are stored as flag 0 with value 0. An answer of 57
        // is stored as flag 1 with value 57.
        const bool set = value != 0 && value != -1;
        own->m_playerValueFlag = set ? 1 : 0;
        own->m_playerValue = set ? value : 0;
    }
}

void CItemDlg::OnTitleChoiceAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const uint8_t result = r.Get<uint8_t>();
    const uint8_t title = r.Get<uint8_t>();
    // A refusal leaves before the Ok test, so a refusal body without a title index is not logged.
    if (result != 0)
        return;
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnTitleChoiceAck", "a 4093 without its title index");
        return;
    }
    if (CPlayerInfo* own = OwnRecord())
        own->m_shownTitle = title;
    // The record above is changed locally first; own info and the bag list are then asked for
    // again.
    Send(CMsg(kMsgOwnInfo), 1);
    Send(CMsg(7017), 1);
}

void CItemDlg::OnSellPriceAck(CMsg* msg)
{
    CBodyReader r(*msg);
    if (r.Get<int32_t>() != 0)
        return;
    std::string name = r.Text();
    const int32_t price = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnSellPriceAck", "a 5007 that ends before its price");
        return;
    }
    // The name arrives in the message, so its length is bounded before it is joined into the
    // question.
    name.resize(GbkCutLength(name.data(), name.size(), kSellNameMax));
    m_sellPrice = price;
    // The sale itself waits for the answer. The callback holds a plain `this`, so the dialog must
    // outlive the notice.
    Notice(kNoticeOkCancel, name + kTextSellPrice + std::to_string(price) + kTextGCoins,
           [this](int answer) { OnSellAnswer(answer); });
}

void CItemDlg::OnSellAnswer(int answer)
{
    if (answer != kAnswerOk) {
        m_sellPrice = 0;
        return;
    }
    // The selection is read when the player answers, not when the price arrived, so it is checked
    // against the cabinet as it is now. m_selIndex counts over the whole cabinet, not over the
    // page shown.
    if (m_selIndex < 0 || m_selIndex >= static_cast<int32_t>(m_cabinet.size())) {
        // There is no slot to name: selling nothing is not asked of the server.
        Log(LOG_WARNING, __LINE__, "CItemDlg::OnSellAnswer", "a sale confirmed with no item selected");
        return;
    }
    CMsg sell(kMsgSell);
    // The server is told the bag slot of the entry, not its item id.
    sell.Write<uint16_t>(m_cabinet[static_cast<size_t>(m_selIndex)].slot);
    Send(sell, 1);
    // Dropping the selection means a second confirmation fails the range check above and sends
    // nothing. All eight slot buttons are released to match.
    m_selIndex = -1;
    for (Ctl2D::CCtlBase* control : m_pCabinetButton)
        if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control))
            button->m_pushed = 0;
}

void CItemDlg::OnDeleteItem(int, Ctl2D::ICtlInput*, int)
{
    CSecurityPassword* password = CSecurityPassword::Instance();
    // Without a security password the press only opens the dialog for creating one. No deletion is
    // remembered, so the player has to press delete again afterwards.
    if (password->m_hasPassword == 0) {
        password->ShowCreateFirst();
        return;
    }
    Notice(kNoticeOkCancel, kTextDeleteQuestion, [this](int answer) { OnDeleteAnswer(answer); });
}

void CItemDlg::OnDeleteAnswer(int answer)
{
    if (answer != kAnswerOk)
        return;
    CMsg request(kMsgDeleteItem);
    request.Write<int32_t>(m_selItemId);
    // The password dialog may come first; the request is held until it is accepted.
    CSecurityPassword::Instance()->SendGuarded(&request, 1);
}

void CItemDlg::OnDeleteAck(CMsg* msg)
{
    CBodyReader r(*msg);
    const uint8_t result = r.Get<uint8_t>();
    if (!r.Ok() || result != 0)
        return;
    // The cabinet is not edited here: a fresh bag list is requested, and the selection is cleared
    // because it may name the item just deleted.
    Send(CMsg(7017), 1);
    ClearSelection();
}

void CItemDlg::OnBuyItemSlot(int, Ctl2D::ICtlInput*, int)
{
    Notice(kNoticeOkCancel, kTextBuySpaceQuestion, [this](int answer) { OnBuySpaceAnswer(answer); });
}

void CItemDlg::OnBuySpaceAnswer(int answer)
{
    if (answer != kAnswerOk)
        return;
    CMsg request(kMsgBuySpace);
    request.Write<uint32_t>(kBagSpaceStep);
    Send(request, 1);
    // Own info is requested after the purchase, so a server handling messages in order answers
    // with the state that follows it.
    Send(CMsg(kMsgOwnInfo), 1);
}

void CItemDlg::OnCharBackDoubleClick(Ctl2D::ICtlInput*, int)
{
    const CPlayerInfo* own = OwnRecord();
    // INT_MAX marks that no background is in use. Otherwise the id of the background already in
    // use is sent as a normal use request, which is how it is taken off.
    if (!own || own->m_charBackItem == INT_MAX)
        return;
    CMsg request(kMsgUseItem);
    request.Write<int32_t>(own->m_charBackItem);
    Send(request, 1);
}

void CItemDlg::OnListBackDoubleClick(Ctl2D::ICtlInput*, int)
{
    const CPlayerInfo* own = OwnRecord();
    if (!own || own->m_listBackItem == INT_MAX)
        return; // nothing asked: nothing would enable the layer again
    CMsg request(kMsgUseItem);
    request.Write<int32_t>(own->m_listBackItem);
    Send(request, 1);
    EnableDialogLayer(false);
}

void CItemDlg::OnTakeOffAnswer(int answer)
{
    // This question is answered with yes or no, so the test is for kAnswerYes (3), not the
    // kAnswerOk (1) of the other notices. m_heldMsg must have been filled before the question was
    // asked.
    if (answer != kAnswerYes)
        return;
    Send(m_heldMsg, 1);
    EnableDialogLayer(false);
}

void CItemDlg::OnVipAnswer(int answer)
{
    if (answer != kAnswerOk)
        return;
    CMsg request(kMsgUseItem);
    request.Write<uint32_t>(kVipItem);
    Send(request, 0);
    EnableDialogLayer(false);
}

void CItemDlg::OnChooseTitle(int, Ctl2D::ICtlInput*, int)
{
    int row = -1;
    if (Ctl2D::CCtlReportList* list = AsList(m_pChooseChenghaolist)) {
        const int count = TitleRowCount();
        // The search ends at the first selected row; row stays -1 if the list is missing or
        // nothing is selected.
        for (int r = 0; r < count && row < 0; ++r)
            if (const Ctl2D::SListRow* entry = list->GetRow(r); entry && entry->selected)
                row = r;
    }
    CMsg request(kMsgChooseTitle);
    request.Write<int32_t>(m_selItemId);
    // Row 0 is treated like no selection. With row 2 selected the title index sent is 2; with row
    // 0 or none, the 255 branch runs.
    if (row >= 1)
        request.Write<uint8_t>(static_cast<uint8_t>(row));
    else
        request.Write<uint32_t>(255); // no title shown
    Send(request, 1);
    CloseSubWindow(m_pWinItemMain, m_pWinChooseChenghao);
}

void CItemDlg::OnCloseTitleChooser(int, Ctl2D::ICtlInput*, int) { CloseSubWindow(m_pWinItemMain, m_pWinChooseChenghao); }

void CItemDlg::OnTitleChooserPress(Ctl2D::ICtlInput* source, int, int)
{
    // The window scrolls by wheel only after a press on its own surface; a press on a control
    // inside it turns that off.
    if (auto* window = dynamic_cast<Ctl2D::CCtlStatic*>(m_pWinChooseChenghao))
        window->EnableScrollWheel(Ctl2D::CtlFromInput(source) == m_pWinChooseChenghao);
}

void CItemDlg::OnInviteFriendSelect(Ctl2D::ICtlInput*, int row)
{
    Ctl2D::CCtlReportList* list = AsList(m_pInviteFriendList);
    Ctl2D::CCtl3StateButton* all = AsCheck(m_pInviteAll);
    const Ctl2D::SListRow* entry = list ? list->GetRow(row) : nullptr;
    // The row's selected state is read as it stands after the click. In a list of three, ticking
    // the third row brings the count to 3 and ticks the "all" box; unticking one gives 2 and
    // clears the box.
    if (entry && entry->selected) {
        ++m_inviteCount;
        if (all && m_inviteCount == list->GetRowCount())
            all->SetCheck(true);
    } else {
        --m_inviteCount;
        if (all && all->GetCheck())
            all->SetCheck(false);
    }
    Ctl2D::SetLabelTextF(dynamic_cast<Ctl2D::CCtlLabel*>(m_pInvitationReceiver), "%d%s", m_inviteCount, kTextFriends);
}

void CItemDlg::OnInviteAll(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlReportList* list = AsList(m_pInviteFriendList);
    Ctl2D::CCtl3StateButton* all = AsCheck(m_pInviteAll);
    if (list) {
        list->ClearSelection();
        if (all && all->GetCheck()) {
            for (int r = 0; r < list->GetRowCount(); ++r)
                list->SelectItem(r);
            // The count is assigned, not added to, so rows ticked earlier are not counted twice:
            // five rows with two already ticked give 5, not 7.
            m_inviteCount = list->GetRowCount();
        } else {
            m_inviteCount = 0;
        }
    }
    Ctl2D::SetLabelTextF(dynamic_cast<Ctl2D::CCtlLabel*>(m_pInvitationReceiver), "%d%s", m_inviteCount, kTextFriends);
}

void CItemDlg::OnMarqueeOK(int, Ctl2D::ICtlInput*, int)
{
    const std::string first = EditText(m_pEdit2);
    const std::string second = EditText(m_pEdit3);
    // Emptiness is tested first because two empty fields are equal and would otherwise close the
    // window.
    if (first.empty())
        Notice(kNoticeClose, kTextNicknameEmpty);
    else if (first == second)
        CloseSubWindow(m_pWinItemMain, m_pWin_Marquee);
    else
        Notice(kNoticeClose, kTextNicknameDiffers);
}

void CItemDlg::OnMarqueeCancel(int, Ctl2D::ICtlInput*, int) { CloseSubWindow(m_pWinItemMain, m_pWin_Marquee); }

// Entering and leaving both land here, as the value is ignored. Leaving right after the sound
// played stays silent, because m_lastHoverItem still holds that item.
void CItemDlg::OnCabinetHover(Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    for (int i = 0; i < kSlotsPerPage; ++i)
        if (control && m_pCabinetButton[i] == control)
            HoverCabinetSlot(i);
}

void CItemDlg::HoverCabinetSlot(int slot)
{
    // The slot is relative to the page: offset 16 and slot 2 mean entry 18, which needs at least
    // 19 entries. The 64-bit sum cannot overflow.
    const int64_t index = int64_t(m_pageOffset) + slot;
    if (slot < 0 || slot >= kSlotsPerPage || index < 0 || index >= static_cast<int64_t>(m_cabinet.size()))
        return; // an empty slot
    const int32_t itemId = static_cast<int32_t>(m_cabinet[static_cast<size_t>(index)].itemId);
    if (itemId != kHoverSoundItem) {
        // Hovering a different item is what allows the sound again. An empty slot returns earlier
        // and does not reset this.
        m_lastHoverItem = itemId;
        return;
    }
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    const uint32_t now = clock ? clock->GetTime() : 0;
    // The unsigned difference stays right when the clock wraps. With the last sound at 10000, a
    // hover at 11800 is silent and one at 11801 plays. A hover refused for the gap leaves
    // m_lastHoverItem alone, so a later one can still play.
    if (m_lastHoverItem == kHoverSoundItem || now - m_lastHoverSoundTime <= kHoverSoundGapMs)
        return;
    if (const auto& play = GetStateServices().playEffect)
        play(kHoverSound, 1, 0);
    m_lastHoverItem = kHoverSoundItem;
    m_lastHoverSoundTime = now;
}
