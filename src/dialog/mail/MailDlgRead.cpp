// The mail dialog's reading and deleting: selecting a row, showing a mail, deleting one or all.
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "dialog/DlgControls.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "ui/QelUIMgr.h"

namespace mail_dlg_read {

// A selection leads to OnReadMail by one of two ways: a request to the server, or, for a mail
// already loaded, a locally built answer that takes the same path. Content is kept in the mail box
// store, and the read pane is filled from there. Deletions are asked first through a shared
// question helper, and rows and stored mails are removed when the server has answered. The list
// and the store must keep the same order, because a mail's row is found by counting through the
// store.
constexpr int kAvatarSlots = 21;
constexpr int kNoticeOk = 1;
constexpr int kNoticeOkCancel = 3;
constexpr int kAnswerOk = 1;

void SetLabelText(Ctl2D::CCtlBase* control, const std::string& text)
{
    // Shown as typed: a per-cent sign in a mail is text, never a format.
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetText(text);
}

// The row whose first cell is the text (-1 none).
int32_t FindRowByKey(Ctl2D::CCtlReportList* list, const std::string& key)
{
    std::string text;
    // The null test sits in the loop condition, so a missing list ends in -1 like a text that is
    // not found.
    for (int32_t row = 0; list && row < list->GetRowCount(); ++row)
        if (list->GetItemText(row, 0, text) && text == key)
            return row;
    return -1;
}

} // namespace mail_dlg_read

void CMailDlg::OnMailRowClick(Ctl2D::ICtlInput* sender, int row)
{
    // The list has selected the row before it raises the event.
    OnMailSelected(0, sender, row);
}

void CMailDlg::OnMailSelected(int, Ctl2D::ICtlInput*, int)
{
    if (!m_pList)
        return;
    // The row comes from the list itself and not from the event's arguments, which are ignored
    // here.
    const int32_t row = m_pList->GetCurSel();
    if (row < 0)
        return;
    EnableDeleteButtons(true);
    EnableCtl(m_pReply, true);
    uintptr_t data = 0;
    if (!m_pList->GetItemData(row, &data))
        return;
    // Takes the low 32 bits of the pointer-sized row data and reads them as signed, so an id
    // stored as 0xFFFFFFFB comes back as -5 even where pointers have 64 bits.
    const auto id = static_cast<int32_t>(static_cast<uint32_t>(data));
    CMailBox* box = CMailBox::Get();
    CMailHeader* header = box ? box->Find(id) : nullptr;
    if (!header)
        return;
    // Set once the mail is known to exist, since saving, deleting and answering work on this id
    // later.
    m_selectedMailId = id;
    // The previous mail's state must not linger while the request is under way; OnReadMail enables
    // the button again if there is a gift.
    EnableCtl(m_pSave, false);
    if (header->loaded) {
        // Read before since the last list: shown from the store, no request.
        CMsg local(kMsgReadAck);
        // Result 0 is what OnReadMail demands. No content follows, and none is read, because the
        // loaded flag skips that step.
        local.Write(id).Write(int32_t(0));
        OnReadMail(&local);
        return;
    }
    CMsg request(kMsgRead);
    request.Write(id);
    SendMsg(request);
}

void CMailDlg::ClearPreview()
{
    if (m_pAttach) {
        // Every slot is blanked, or parts of the last previewed outfit would show through the next
        // gift.
        for (int slot = 0; slot < mail_dlg_read::kAvatarSlots; ++slot)
            m_pAttach->SetAvatarPart(slot, "", 0, 0);
        m_pAttach->SetPicture("");
    }
    ShowCtl(m_pSetRcv, false);
}

void CMailDlg::OnReadMail(CMsg* msg)
{
    // The id and result come first in the message; ReadMailContent continues from the position
    // after them.
    int32_t id = 0, result = 0;
    msg->Read(id).Read(result);
    if (msg->HasError() || result != 0)
        return;
    CMailBox* box = CMailBox::Get();
    CMailHeader* header = box ? box->Find(id) : nullptr;
    if (!header)
        return; // deleted meanwhile, or an id the list never gave
    if (!header->loaded) {
        // Read into a scratch record: a cut message leaves the header unloaded, so that the next
        // selection asks again.
        CMailHeader scratch = *header;
        if (!ReadMailContent(*msg, scratch))
            return;
        // Set before the copy back, so content and flag reach the store together.
        scratch.loaded = 1;
        *header = scratch;
    }
    const uint8_t kind = header->kind;
    if (MailKindIsRequest(kind)) {
        const EMailKind k = MailKindOf(kind);
        // An answered bill keeps its buttons visible but disabled; a request of another kind can
        // be answered.
        const bool answered = k == EMailKind::BillRefused || k == EMailKind::BillPaid;
        ShowCtl(m_pAccept, true);
        ShowCtl(m_pRefuse, true);
        EnableCtl(m_pAccept, !answered);
        EnableCtl(m_pRefuse, !answered);
        ShowCtl(m_pReply, false);
        ShowCtl(m_pSave, false);
    } else {
        ShowCtl(m_pAccept, false);
        ShowCtl(m_pRefuse, false);
        ShowCtl(m_pReply, true);
        EnableCtl(m_pReply, true);
        ShowCtl(m_pSave, true);
        EnableCtl(m_pSave, header->attachItemId != CMailHeader::kNoAttachment);
    }
    mail_dlg_read::SetLabelText(m_pSender, header->sender);
    mail_dlg_read::SetLabelText(m_pTitle, header->title);
    mail_dlg_read::SetLabelText(m_pText, header->body);
    if (header->attachItemId != CMailHeader::kNoAttachment) {
        mail_dlg_read::SetLabelText(m_pAttachName, header->attachName);
        char level[64];
        // Output is limited to the buffer, including its terminating zero.
        std::snprintf(level, sizeof(level), "%s %d", "等级限制：", int(header->levelLimit));
        mail_dlg_read::SetLabelText(m_pAttachLevel, level);
    } else {
        mail_dlg_read::SetLabelText(m_pAttachName, "");
        mail_dlg_read::SetLabelText(m_pAttachLevel, "");
    }
    for (Ctl2D::CCtlBase* background : m_pBackgrounds)
        ShowCtl(background, false);
    // The kind doubles as the background's index: kind 3 shows MailBG3, while a bill with kind 200
    // lies beyond the 19 entries and gets none. The old background was hidden just before.
    if (kind < kStationeryBackgrounds)
        ShowCtl(m_pBackgrounds[kind], true);
    // Clearing must come before ShowGift, or it would wipe the new preview.
    ClearPreview();
    ShowGift(*header);
    if (header->read == 0) {
        header->read = 1;
        int32_t row = 0;
        CMailBox::Iterator it;
        // The counter runs beside the iterator, so the third mail in the store marks row 2. This
        // holds while list and store are in the same order.
        for (CMailHeader* h = box->First(it); h; h = box->Next(it), ++row)
            if (h == header) {
                SetRowIcon(row, true);
                break;
            }
    }
}

void CMailDlg::Ask(const char* text, void (CMailDlg::*onAnswer)(int))
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // The question has to be up before its text is set and the notice dialog is fetched for the
    // listener.
    ui->ShowNotice(mail_dlg_read::kNoticeOkCancel, 0, 0, 0);
    ui->SetNoticeText(text);
    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg())) {
        // The notice may outlive this window. The listener therefore holds a weak reference to the
        // token, which dies with the dialog; a shared one would keep the token alive and defeat
        // the test.
        std::weak_ptr<bool> alive = m_aliveToken;
        // The answer code is passed on unfiltered, so each handler tests for 1 itself and must
        // expect a cancel.
        notice->AddListener([this, alive, onAnswer](int code) {
            if (!alive.expired())
                (this->*onAnswer)(code);
        });
    }
}

void CMailDlg::OnDelMail(int, Ctl2D::ICtlInput*, int)
{
    CMailBox* box = CMailBox::Get();
    // No question is asked when nothing is selected or the selected mail has already left the
    // store.
    if (!box || !box->Find(m_selectedMailId))
        return;
    Ask("确定要删除邮件？", &CMailDlg::OnDelMailConfirm);
}

void CMailDlg::OnDelMailConfirm(int answer)
{
    if (answer != mail_dlg_read::kAnswerOk)
        return;
    CMailBox* box = CMailBox::Get();
    // The mail is still counted here, as it is removed in OnDeleteResult: size 1 means that the
    // last one is going, size 2 leaves the button enabled.
    if (!box || box->Size() <= 1)
        EnableCtl(m_pDel, false);
    CMsg request(kMsgDelete);
    request.Write(m_selectedMailId);
    SendMsg(request);
}

void CMailDlg::HideAnswerButtons()
{
    for (Ctl2D::CCtlBase* button : {m_pAccept, m_pRefuse, m_pReply, m_pSave})
        ShowCtl(button, false);
}

void CMailDlg::ClearReadPane()
{
    for (Ctl2D::CCtlBase* label : {m_pSender, m_pTitle, m_pText, m_pAttachName, m_pAttachLevel})
        mail_dlg_read::SetLabelText(label, "");
    ClearPreview();
}

void CMailDlg::OnDeleteResult(CMsg* msg)
{
    int32_t id = 0, result = 0;
    msg->Read(id).Read(result);
    if (msg->HasError())
        return;
    if (result != 0) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(mail_dlg_read::kNoticeOk, 0, 0, 0);
            ui->SetNoticeText("邮件删除失败");
        }
        return;
    }
    // The first cell of a row holds the mail's id as text, which makes it the key for the search.
    const int32_t row = mail_dlg_read::FindRowByKey(m_pList, std::to_string(id));
    int32_t offset = -1;
    if (row >= 0 && m_pList) {
        // Taken before the row is deleted, since that can move the scroll position. Row 7 with row
        // 5 at the top gives 2; a row scrolled out of view gives a value outside 0 to 5, and no
        // marker is touched below.
        offset = row - m_pList->GetFirstVisibleRow();
        m_pList->DeleteItem(row);
        m_pList->UpdateScrollRange();
    }
    if (CMailBox* box = CMailBox::Get())
        box->Remove(id);
    ClearReadPane();
    HideAnswerButtons();
    if (offset >= 0 && offset < kRowMarkers)
        ShowCtl(m_pRowMarkers[offset], false);
}

void CMailDlg::OnDelAllMail(int, Ctl2D::ICtlInput*, int)
{
    Ask("确定要删除全部邮件？", &CMailDlg::OnDelAllConfirm);
}

void CMailDlg::OnDelAllConfirm(int answer)
{
    if (answer != mail_dlg_read::kAnswerOk)
        return;
    CMsg request(kMsgDeleteAll);
    request.Write(uint8_t(0));
    SendMsg(request);
    EnableCtl(m_pDelAll, false);
    // Asked for after the delete request, so that the list is fetched anew.
    SendMsg(CMsg(kMsgList));
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
}

void CMailDlg::OnDeleteAllResult(CMsg* msg)
{
    int32_t unused = 0;
    msg->Read(unused);
    if (m_pList) {
        // Rows and stored mails are dropped in the same method, so no row is left pointing at a
        // mail that has gone.
        m_pList->DeleteAllItems();
        m_pList->UpdateScrollRange();
    }
    if (CMailBox* box = CMailBox::Get())
        box->Clear();
    ClearReadPane();
    HideAnswerButtons();
    for (Ctl2D::CCtlBase* marker : m_pRowMarkers)
        ShowCtl(marker, false);
}
