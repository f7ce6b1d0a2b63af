// The mail dialog's write form: its openings (new mail, reply, the opener's recipient, family
// mail), the recent-name drop-down, sending and the send answer, closing the form.
#include <climits>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/ChatFilter.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/mail/MailDlg.h"
#include "state/lobby/OwnItemMsgs.h"
#include "system/base/TextCopy.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

namespace mail_dlg_write {

// The form has two modes that share its fields: m_writeMode 0 sends to the typed recipient, any
// other value to the family, and the openings set the mode before the user writes. OnSendMail
// filters the text and sends it but leaves the form open; a server result of 0 closes it, so a
// failed mail keeps its text. Opening turns the list page off and closing turns it on again. The
// stationery is looked up when the form opens, not when the mail is sent.
constexpr uint32_t kRecentNameColour = 0xFF7A000E;
// This is display text: family mail is sent without a recipient, but the filled field lets
// CheckWrittenMail pass its test for an empty one.
constexpr const char* kFamilyRecipient = "家族全体成员";
// The bag position of the letter paper: the stationery worn is the record's item in use there.
constexpr int kLetterPaperPosition = 14;

Ctl2D::CCtlEdit* Edit(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlEdit*>(control); }

std::string EditText(Ctl2D::CCtlBase* control)
{
    Ctl2D::CCtlEdit* edit = Edit(control);
    // A missing control reads as empty text, which for the address ends in the notice about the
    // empty recipient.
    return edit ? edit->GetText() : std::string();
}

void SetEditText(Ctl2D::CCtlBase* control, const char* text)
{
    if (Ctl2D::CCtlEdit* edit = Edit(control))
        edit->SetText(text);
}

} // namespace mail_dlg_write

uint8_t CMailDlg::StationeryOfItem(int32_t itemId)
{
    struct SRow {
        int32_t item;
        uint8_t stationery;
    };
    // Listed pair by pair because the ids follow no formula: 100886 gives 14 while 100885 gives
    // 15. A new stationery also needs its NewMailBG picture and a higher kStationeries.
    static constexpr SRow kRows[] = {
        {100729, 1},  {100730, 2},  {100731, 3},  {100732, 4},  {100733, 5},  {100759, 6},
        {100761, 7},  {100763, 8},  {100765, 9},  {100767, 10}, {100769, 11}, {100771, 12},
        {100773, 13}, {100886, 14}, {100885, 15}, {100974, 16},
    };
    for (const SRow& row : kRows)
        if (row.item == itemId)
            return row.stationery;
    return 0;
}

uint8_t CMailDlg::WornStationery()
{
    CBagItemList* bag = CBagItemList::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // With no bag, an empty one or no own record, the result is 0, the same as wearing none.
    if (!bag || bag->m_items.empty() || !own)
        return 0;
    const int32_t item = ownitems::ItemInUseAt(*own, mail_dlg_write::kLetterPaperPosition);
    // INT_MAX is the lookup's value for nothing in use, so it is caught before the table.
    return item == INT_MAX ? 0 : StationeryOfItem(item);
}

void CMailDlg::SetRecipient(const char* name)
{
    // An empty name leaves an earlier one that has not been used yet in place.
    if (!name || !name[0])
        return;
    // A longer name than the field holds is cut on a character boundary.
    CopyTextCut(m_presetRecipient, sizeof(m_presetRecipient), name);
}

void CMailDlg::CreateWriteForm()
{
    using Ctl2D::MakeDelegate;
    m_pWriteForm = FindDlgCtl("WinSendMail");
    ShowCtl(m_pWriteForm, false);
    EnableCtl(m_pWriteForm, false);
    m_pEditAddress = FindDlgCtl("EditMailAddress");
    m_pEditTitle = FindDlgCtl("EditMailTitle");
    m_pEditText = FindDlgCtl("EditMailText");
    // The text wraps over several lines.
    if (Ctl2D::CCtlEdit* text = mail_dlg_write::Edit(m_pEditText))
        text->SetSingleLine(false);
    BindClick("SendMail", MakeDelegate(this, &CMailDlg::OnSendMail));
    // Two controls of the layout close the form through the same handler.
    BindClick("CloseSend", MakeDelegate(this, &CMailDlg::OnCloseSend));
    BindClick("CloseSend1", MakeDelegate(this, &CMailDlg::OnCloseSend));
    m_pFriend = BindClick("Friend", MakeDelegate(this, &CMailDlg::OnFriendButton));
    m_pFriendMap = FindDlgCtl("WinMap1");
    ShowCtl(m_pFriendMap, false);
    m_pFriendList = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("FriendList"));
    if (m_pFriendList)
        m_pFriendList->m_clickHandlers.Add(MakeDelegate(this, &CMailDlg::OnFriendRowClick));
    HideFriendList();
    // The 17 pictures are indexed by stationery number, 0 for none and 1 to 16 for the table's
    // values.
    for (int i = 0; i < kStationeries; ++i) {
        m_pNewBackgrounds[i] = FindDlgCtl(("NewMailBG" + std::to_string(i)).c_str());
        ShowCtl(m_pNewBackgrounds[i], false);
    }
}

void CMailDlg::Update()
{
    // The first byte serves as the flag. It is cleared below, so one call of SetRecipient opens
    // the form once and not on every frame.
    if (!m_presetRecipient[0])
        return;
    // The opener chose the recipient: the form opens with the name, without a background.
    m_presetRecipient[0] = 0;
    OpenWriteForm();
    m_writeMode = 0;
    m_stationery = WornStationery();
    // No index equals -1, so all pictures are hidden, yet m_stationery is kept and still goes out
    // with the mail.
    ShowStationery(-1);
}

void CMailDlg::OpenWriteForm()
{
    ShowCtl(m_pWriteForm, true);
    EnableCtl(m_pWriteForm, true);
    // The page beneath must not react while the form is open; CloseWriteForm enables it again.
    EnableCtl(m_pListPage, false);
}

void CMailDlg::ShowStationery(int index)
{
    for (int i = 0; i < kStationeries; ++i)
        ShowCtl(m_pNewBackgrounds[i], i == index);
}

void CMailDlg::OnNewMail(int, Ctl2D::ICtlInput*, int)
{
    OpenWriteForm();
    // Brings back the name button and the editable address, which OnMultiSend takes away.
    ShowCtl(m_pFriend, true);
    EnableCtl(m_pEditAddress, true);
    m_writeMode = 0;
    m_stationery = WornStationery();
    ShowStationery(m_stationery);
}

void CMailDlg::OnReply(int, Ctl2D::ICtlInput*, int)
{
    // Reply goes by the list's selected row, not by m_selectedMailId, so it does not need the
    // mail's content to have arrived.
    const int32_t row = m_pList ? m_pList->GetCurSel() : -1;
    if (row < 0)
        return;
    OpenWriteForm();
    std::string sender;
    // Column 1 holds the sender, column 0 the mail's id.
    m_pList->GetItemText(row, 1, sender);
    mail_dlg_write::SetEditText(m_pEditAddress, sender.c_str());
    m_writeMode = 0;
    m_stationery = WornStationery();
    ShowStationery(m_stationery);
}

void CMailDlg::OnMultiSend(int, Ctl2D::ICtlInput*, int)
{
    OpenWriteForm();
    ShowCtl(m_pFriend, false);
    mail_dlg_write::SetEditText(m_pEditAddress, mail_dlg_write::kFamilyRecipient);
    // The recipient is fixed for family mail, so the field cannot be edited.
    EnableCtl(m_pEditAddress, false);
    m_writeMode = 1;
}

void CMailDlg::FillNameList()
{
    if (!m_pFriendList)
        return;
    // Emptied first, so that filling again does not double the names; without a name store the
    // list stays empty.
    m_pFriendList->DeleteAllItems();
    CRecentNameList* names = CRecentNameList::Get();
    if (!names)
        return;
    for (const std::string& name : names->m_vNames) {
        const int32_t row = m_pFriendList->InsertItem(name.c_str(), 0);
        // A negative row means that the name was not inserted, so there is nothing to colour.
        if (row < 0)
            continue;
        m_pFriendList->SetItemColor(row, 0, mail_dlg_write::kRecentNameColour);
        m_pFriendList->SetItemFont(row, 0, true);
    }
}

void CMailDlg::ResetFriendButton()
{
    if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(m_pFriend))
        button->m_pushed = 0;
}

void CMailDlg::HideFriendList()
{
    ShowCtl(m_pFriendList, false);
    EnableCtl(m_pFriendList, false);
}

void CMailDlg::OnFriendButton(int, Ctl2D::ICtlInput*, int)
{
    // Open means both visible and enabled, and the button flips that state. OnSendMail hides the
    // list without disabling it, and the visibility test makes that count as closed.
    const bool open = m_pFriendList && m_pFriendList->IsVisible() && !m_pFriendList->IsDisabled();
    ShowCtl(m_pFriendMap, !open);
    ShowCtl(m_pFriendList, !open);
    EnableCtl(m_pFriendList, !open);
}

void CMailDlg::OnFriendRowClick(Ctl2D::ICtlInput* sender, int row)
{
    OnFriendSelected(0, sender, row);
}

void CMailDlg::OnFriendSelected(int, Ctl2D::ICtlInput*, int)
{
    std::string name;
    // With no row selected the name stays empty, and the address field is cleared.
    const int32_t row = m_pFriendList ? m_pFriendList->GetCurSel() : -1;
    if (row >= 0)
        m_pFriendList->GetItemText(row, 0, name);
    mail_dlg_write::SetEditText(m_pEditAddress, name.c_str());
    HideFriendList();
    ResetFriendButton();
    ShowCtl(m_pFriendMap, false);
}

const char* CMailDlg::CheckWrittenMail(const std::string& recipient, const std::string& title,
                                       const std::string& body, std::string* text)
{
    if (recipient.empty())
        return "收件人不能为空";
    CChatFilter filter;
    std::string filtered;
    // The title is refused if filtering would change it, whereas the body below is sent in its
    // filtered form without a notice. The out parameter is written on success alone, and must not
    // be null then.
    if (filter.FilterText(filtered, title.c_str()) != title)
        return "邮件主题包含非法字符，请重新输入";
    filter.FilterText(*text, body.c_str());
    return nullptr;
}

const char* CMailDlg::SendResultNotice(int32_t result)
{
    switch (result) {
    case 0: return "邮件已发送";
    case 1: return "邮件发送失败,收件人昵称不正确";
    case 2: return "信件Title或内容过长";
    case 4: return "发送失败，对方信箱已满";
    case -1: return "非族长不能使用此功能";
    // Codes without a text, such as 3, give null; OnSendResult then shows nothing and leaves the
    // form open.
    default: return nullptr;
    }
}

void CMailDlg::OnSendMail(int, Ctl2D::ICtlInput*, int)
{
    const std::string recipient = mail_dlg_write::EditText(m_pEditAddress);
    const std::string title = mail_dlg_write::EditText(m_pEditTitle);
    std::string text;
    if (const char* notice = CheckWrittenMail(recipient, title, mail_dlg_write::EditText(m_pEditText), &text))
        return Tell(notice);
    ResetFriendButton();
    ShowCtl(m_pFriendMap, false);
    ShowCtl(m_pFriendList, false);
    if (m_writeMode == 0) {
        CMsg send(kMsgSend);
        send.WriteString(recipient).WriteString(title).WriteString(text);
        // 0 stays 0 for no stationery, the others move up by two: 1 goes out as 3 and 16 as 18.
        // The cast fixes the field at four bytes.
        send.Write(int32_t(m_stationery == 0 ? 0 : m_stationery + 2));
        SendMsg(send);
    } else {
        CMsg send(kMsgFamilySend);
        // Family mail carries neither a recipient nor a stationery.
        send.WriteString(title).WriteString(text);
        SendMsg(send);
    }
    SendMsg(CMsg(kMsgOwnInfo));
}

void CMailDlg::OnSendResult(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        return;
    if (const char* notice = SendResultNotice(result))
        Tell(notice);
    // Any other result keeps the form and its text, so the user can correct the mail and send it
    // again.
    if (result == 0)
        CloseWriteForm();
}

void CMailDlg::OnCloseSend(int, Ctl2D::ICtlInput*, int)
{
    CloseWriteForm();
}

void CMailDlg::CloseWriteForm()
{
    EnableCtl(m_pWriteForm, false);
    ShowCtl(m_pWriteForm, false);
    EnableCtl(m_pListPage, true);
    ShowCtl(m_pFriendMap, false);
    // The drop-down is put back along with the form, or its button would still look pushed at the
    // next opening.
    ResetFriendButton();
    HideFriendList();
    // Emptied here and not on opening, so the next new mail starts blank.
    for (Ctl2D::CCtlBase* edit : {m_pEditAddress, m_pEditTitle, m_pEditText})
        mail_dlg_write::SetEditText(edit, "");
}
