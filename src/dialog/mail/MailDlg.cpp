/*
 * Builds the mail window from its layout, fills its list from the shared CMailBox and routes
 * server replies to the method that handles each one. Create binds the controls, loads pictures
 * and the avatar, then sends the list request and switches the screen off. The matching reply
 * reaches OnMailList through OnNetMsg, which switches the screen on again and has FillMailList
 * rebuild the rows. The current package and picture folder are global settings, so the loading
 * steps in Create depend on their order.
 */
#include "dialog/mail/MailDlg.h"

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr const char* kReadIconPic = "MailDlg\\MailDlg26.an";
constexpr const char* kUnreadIconPic = "MailDlg\\MailDlg27.an";
constexpr uint8_t kNoFamily = 0xFF;

// Without a picture manager this yields a default STexRect, so callers get a value and need no
// null check.
STexRect FirstFrame(const char* name)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics ? pics->GetPic(name) : STexRect{};
}

// May return null; Create then treats the player as having no family and uses the "wshop0001.hrc"
// model.
CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

} // namespace

CMailDlg::CMailDlg()
{
    // Fade, scale and rotation on opening and closing.
    SetEffects(1, 1, 1);
}

CMailDlg::~CMailDlg()
{
    // The notice that Tell opens belongs to the UI manager, not to this dialog, so it has to be
    // closed here or it could outlast the window.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    ReleaseDialogLayer();
}

void CMailDlg::SendMsg(const CMsg& msg, int flag)
{
    // Without an instance manager or net handler the message is dropped silently; the caller gets
    // no result to check.
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INetHandler* net = inst->GetNetHandler())
            net->Send(msg, flag, 0);
}

void CMailDlg::Tell(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}

// With "bgnew", "new", 3 and 2 the control "bgnew32" plays "new32.an". The callers pass a
// one-digit part, which keeps the joined numbers distinct: index 1 part 1 gives "11", index 11
// part 1 gives "111".
void CMailDlg::SetStationeryAnimation(const char* control, const char* animation, int index, int part)
{
    // "<control><index><part>" plays "<animation><index><part>.an" of the current picture folder.
    const std::string number = std::to_string(index) + std::to_string(part);
    auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl((control + number).c_str()));
    if (!pic)
        return;
    const std::string name = animation + number + ".an";
    if (Ctl2D::CEftAnimation* effect = pic->GetAnimation()) {
        effect->SetAniNameAlt(name);
        return;
    }
    // A static without an animation of its layout's gets one with the frame list's frames.
    std::vector<STexRect> frames;
    // The folder is put in front by hand here, so the caller must have set the picture folder
    // first. SetAniNameAlt above gets the bare name.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->GetAnimPic((Ctl2D::GetCurPicFolder() + name).c_str(), &frames);
    // When no frames were found the static keeps the picture it has.
    if (!frames.empty())
        pic->SetFrameList(frames);
}

void CMailDlg::ShowContents()
{
    ShowCtl(m_pAttach, true);
}

void CMailDlg::HideContents()
{
    ShowCtl(m_pAttach, false);
}

void CMailDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_pScrollArea = FindDlgCtl("winForscroll");
    if (m_pScrollArea) {
        ShowCtl(m_pScrollArea, true);
        // The wheel scrolls the list only while the pointer is over it.
        m_pScrollArea->AddHandler(Ctl2D::kOnPressEffect, Ctl2D::MakeDelegate(this, &CMailDlg::OnScrollAreaEvent));
    }
    m_pList = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("MailShowList"));
    if (m_pList) {
        ShowCtl(m_pList, true);
        m_pList->m_clickHandlers.Add(Ctl2D::MakeDelegate(this, &CMailDlg::OnMailRowClick));
    }
    m_pDelAll = BindClick("DelAllMail", Ctl2D::MakeDelegate(this, &CMailDlg::OnDelAllMail));
    m_pDel = BindClick("DelMail", Ctl2D::MakeDelegate(this, &CMailDlg::OnDelMail));
    CMailBox* box = CMailBox::Get();
    // Starts from what the mailbox already holds; FillMailList decides it again once the list
    // arrives.
    EnableDeleteButtons(box && box->Size() > 0);
    m_pSender = FindDlgCtl("MailSenderLabel");
    m_pTitle = FindDlgCtl("MailTitleLabel");
    m_pText = FindDlgCtl("MailTextLabel");
    char name[32];
    for (int i = 0; i < kStationeryBackgrounds; ++i) {
        std::snprintf(name, sizeof(name), "MailBG%d", i);
        m_pBackgrounds[i] = FindDlgCtl(name);
        ShowCtl(m_pBackgrounds[i], false);
    }
    m_pAttach = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("AttachRcv"));
    m_pSetRcv = FindDlgCtl("SetRcv");
    ShowCtl(m_pSetRcv, false);
    m_pAttachName = FindDlgCtl("AttachRcvName");
    m_pAttachLevel = FindDlgCtl("AttachRcvLevel");
    for (int i = 0; i < kRowMarkers; ++i) {
        // Marker names count from 1 while the array counts from 0: m_pRowMarkers[0] is "MailMap1".
        // The backgrounds above count from 0 in both.
        std::snprintf(name, sizeof(name), "MailMap%d", i + 1);
        m_pRowMarkers[i] = FindDlgCtl(name);
        ShowCtl(m_pRowMarkers[i], false);
    }
    m_pReply = BindClick("ReplyMail", Ctl2D::MakeDelegate(this, &CMailDlg::OnReply));
    EnableCtl(m_pReply, false);
    m_pSave = BindClick("SaveAttachment", Ctl2D::MakeDelegate(this, &CMailDlg::OnSaveAttachment));
    EnableCtl(m_pSave, false);
    m_pAccept = BindClick("Accept", Ctl2D::MakeDelegate(this, &CMailDlg::OnAccept));
    m_pRefuse = BindClick("Refuse", Ctl2D::MakeDelegate(this, &CMailDlg::OnRefuse));
    ShowCtl(m_pAccept, false);
    ShowCtl(m_pRefuse, false);
    // Two button layouts: a player without a family has no family mail.
    const CPlayerInfo* own = OwnPlayer();
    // A missing player record counts as no family, so one of the two button sets is shown in every
    // case.
    const bool noFamily = !own || own->m_familyRole == kNoFamily;
    ShowCtl(BindClick("NewMail2", Ctl2D::MakeDelegate(this, &CMailDlg::OnNewMail)), noFamily);
    ShowCtl(FindDlgCtl("Close2"), noFamily);
    ShowCtl(BindClick("NewMail", Ctl2D::MakeDelegate(this, &CMailDlg::OnNewMail)), !noFamily);
    ShowCtl(FindDlgCtl("Close1"), !noFamily);
    // Bound but hidden in both button layouts.
    ShowCtl(BindClick("MutiSend", Ctl2D::MakeDelegate(this, &CMailDlg::OnMultiSend)), false);
    // The cast to CDlgBase makes the object type match the base class method handed to
    // MakeDelegate.
    for (const char* close : {"Close", "Close1", "Close2"})
        BindClick(close, Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_pListPage = FindDlgCtl("WinMailList");
    CreateWriteForm();
    CreatePetForm();

    // Both row icons are fetched once, before the package changes below, and kept for SetRowIcon.
    m_readIcon = FirstFrame(kReadIconPic);
    m_unreadIcon = FirstFrame(kUnreadIconPic);

    SetCurrentPackage("Datas.bin");
    // The folder is saved because it is shared by all picture lookups; it must be put back after
    // the two loops.
    const std::string folder = Ctl2D::GetCurPicFolder();
    Ctl2D::SetCurPicFolder("Item2D\\");
    // Covers "bgMail01" to "bgMail172", 36 controls; a control the layout lacks is skipped inside
    // the call.
    for (int i = 0; i < 18; ++i)
        for (int part = 1; part <= 2; ++part)
            SetStationeryAnimation("bgMail", "", i, part);
    for (int i = 1; i < kStationeries; ++i)
        for (int part = 1; part <= 3; ++part)
            SetStationeryAnimation("bgnew", "new", i, part);
    Ctl2D::SetCurPicFolder(folder);

    if (m_pAttach) {
        SetCurrentPackage("Datas\\Avatar.bin");
        const bool male = own && own->m_gender != 0;
        m_pAttach->SetAvatarFromFile(male ? "mshop0001.hrc" : "wshop0001.hrc", male ? 1 : 0);
        m_pAttach->SetViewMode(0);
    }
    ResetCurrentPackage();

    FillNameList();
    // Sent after the list control and icons are ready, since the reply leads to FillMailList,
    // which uses both.
    SendMsg(CMsg(kMsgList));
    // The screen stays off until the list arrives (a 6001 with list flag 0).
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(false);
    if (m_presetRecipient[0])
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_pEditAddress))
            edit->SetText(m_presetRecipient);
    // -1 stands for no mail selected, 0 for no bill action waiting.
    m_selectedMailId = -1;
    m_pendingBillAction = 0;
}

void CMailDlg::Close()
{
    // With the write form open, closing takes two calls: the first only closes the form, the
    // second reaches the base class.
    if (m_pWriteForm && m_pWriteForm->IsVisible()) {
        // The write form goes before the dialog.
        CloseWriteForm();
        return;
    }
    CDlgBase::Close();
}

void CMailDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgRecentNames: FillNameList(); break;
    case kMsgBillAck: OnBillResult(msg); break;
    case kMsgListAck: OnMailList(msg); break;
    case kMsgReadAck: OnReadMail(msg); break;
    // Ordinary and family mail share one result handler.
    case kMsgSendAck:
    case kMsgFamilySendAck: OnSendResult(msg); break;
    case kMsgDeleteAck: OnDeleteResult(msg); break;
    case kMsgDeleteAllAck: OnDeleteAllResult(msg); break;
    case kMsgSaveAck: OnSaveResult(msg); break;
    case kMsgSpaceBoughtAck: OnSpaceBought(msg); break;
    default: break;
    }
}

void CMailDlg::OnMailList(CMsg* msg)
{
    // The state has stored the entries already; the dialog reads only count and flag.
    int32_t count = 0;
    uint8_t listFlag = 0;
    // The count is read only to get to the flag behind it. A short message or a nonzero flag
    // leaves both the list and the screen state untouched.
    msg->Read(count).Read(listFlag);
    if (msg->HasError() || listFlag != 0)
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->EnableScreen(true);
    FillMailList();
}

void CMailDlg::SetRowIcon(int32_t row, bool read)
{
    if (!m_pList)
        return;
    const STexRect& f = read ? m_readIcon : m_unreadIcon;
    m_pList->SetItemPics(row, 0, f.handle, f.left, f.top, f.right, f.bottom, f.rectFlag != 0);
}

void CMailDlg::FillMailList()
{
    CMailBox* box = CMailBox::Get();
    if (m_pList) {
        // The list is rebuilt from nothing each time, so repeated list replies can't double the
        // rows. With no mailbox it just ends up empty.
        m_pList->DeleteAllItems();
        m_pList->UpdateScrollRange();
        if (box) {
            CMailBox::Iterator it;
            for (CMailHeader* h = box->First(it); h; h = box->Next(it)) {
                const std::string key = std::to_string(h->id);
                // The id serves both as the row's key text and as its data. Going through uint32_t
                // first stops sign extension where uintptr_t is 64 bits: -1 is stored as
                // 0xFFFFFFFF.
                const int32_t row = m_pList->InsertItem(key.c_str(), static_cast<uintptr_t>(static_cast<uint32_t>(h->id)));
                // A negative row means nothing was inserted; that mail is left out and the loop
                // goes on with the next.
                if (row < 0)
                    continue;
                SetRowIcon(row, h->read != 0);
                m_pList->SetItemText(row, 1, h->sender);
                m_pList->SetItemText(row, 2, h->listText);
                m_pList->SetItemText(row, 3, h->title);
            }
        }
    }
    EnableDeleteButtons(box && box->Size() > 0);
}

void CMailDlg::EnableDeleteButtons(bool enable)
{
    EnableCtl(m_pDelAll, enable);
    EnableCtl(m_pDel, enable);
}

void CMailDlg::OnScrollAreaEvent(Ctl2D::ICtlInput* sender)
{
    // Both sides are compared as ICtlInput pointers. The null test matters because a failed cast
    // also gives null, and two nulls would compare equal. An event from any other sender turns the
    // wheel off.
    if (auto* area = dynamic_cast<Ctl2D::CCtlStatic*>(m_pScrollArea))
        area->EnableScrollWheel(sender != nullptr && dynamic_cast<Ctl2D::ICtlInput*>(m_pScrollArea) == sender);
}
