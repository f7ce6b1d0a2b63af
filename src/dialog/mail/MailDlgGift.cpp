// The mail dialog's gifts: the preview of an attached item, saving it (a pet is named first),
// the save answer, and the answer to buying item or wardrobe space, which the notice dialog
// offers when a save fails for lack of space.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/ChatFilter.h"
#include "data/DataNet.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/mail/MailGiftPreview.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace mail_dlg_gift {

// Saving a gift is a round trip: the request carries the mail's id, and for a pet also its name,
// then a wait notice is shown and the input mode set to 0 until the answer arrives. The attachment
// leaves the stored mail when the server reports success, not when the button is pressed. If space
// is lacking, the answer leads to a notice of its own, and a purchase comes back later as a
// separate message that updates the own player's record. Pets take a detour through the name form,
// which shuts off the list page while it is open.
constexpr const char* kFile = ".\\dialog\\mail\\MailDlgGift";
constexpr int kSoundSave = 232;
constexpr int kNoticeWait = 0;
constexpr int kNoticeWardrobeFull = 17;
constexpr int kNoticeItemSpaceFull = 18;
constexpr int32_t kItemSpace = 400;
constexpr const char* kNameBanned = "$#@%*|~^";

// Both ends belong to the range. The test decides here whether a name is asked for, and after
// saving which data is requested again.
bool IsPet(int32_t itemId) { return itemId >= 1000000 && itemId <= 1009999; }

void WaitForAnswer()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(kNoticeWait, 1, 0, 0);
        ui->SetNoticeText("请稍候……");
        // OnSaveResult sets the mode back to 1, so a path that calls this needs an answer that
        // ends there.
        ui->SetInputMode(0);
    }
}

void ShowNoticeKind(int kind)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowNotice(kind, 0, 0, 0);
}

void SetLabel(Ctl2D::CCtlBase* control, const char* text)
{
    // The cast of a null or other kind of control gives null, so a layout without this label is
    // simply skipped.
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetText(text);
}

} // namespace mail_dlg_gift

void CMailDlg::CreatePetForm()
{
    m_pPetForm = FindDlgCtl("namepet");
    // Hidden and disabled go together: OnSaveAttachment reverses both, and the two buttons of the
    // form restore both.
    ShowCtl(m_pPetForm, false);
    EnableCtl(m_pPetForm, false);
    m_pPetName = FindDlgCtl("Petname");
    BindClick("nameok", Ctl2D::MakeDelegate(this, &CMailDlg::OnPetNameOk));
    BindClick("namecansel", Ctl2D::MakeDelegate(this, &CMailDlg::OnPetNameCancel));
}

void CMailDlg::ShowGift(const CMailHeader& header)
{
    if (!m_pAttach)
        return;
    // The preview chooses its packages and picture folder; the dialog's come back after it.
    std::string package;
    // Remembers whether a package was chosen at all, since having none is restored by a reset and
    // not by setting an empty name.
    const bool hadPackage = GetCurrentPackage(package);
    const std::string folder = Ctl2D::GetCurPicFolder();
    CMailGiftView view(m_pAttach, m_pSetRcv);
    ShowMailGift(view, header.attachItemId);
    if (hadPackage)
        SetCurrentPackage(package.c_str());
    else
        ResetCurrentPackage();
    Ctl2D::SetCurPicFolder(folder);
}

CMailHeader* CMailDlg::SelectedHeader()
{
    CMailBox* box = CMailBox::Get();
    // Looked up anew on each call, as the mail may have been deleted since it was selected;
    // callers must handle null.
    return box ? box->Find(m_selectedMailId) : nullptr;
}

void CMailDlg::OnSaveAttachment(int, Ctl2D::ICtlInput*, int)
{
    PlayDlgSound(mail_dlg_gift::kSoundSave);
    const CMailHeader* header = SelectedHeader();
    if (!header)
        return;
    if (mail_dlg_gift::IsPet(header->attachItemId)) {
        // A pet waits for its name.
        ShowCtl(m_pPetForm, true);
        EnableCtl(m_pPetForm, true);
        // The page stays off while the form is open, so the selection that OnPetNameOk saves by
        // cannot be changed from the list.
        EnableCtl(m_pListPage, false);
        return;
    }
    CMsg save(kMsgSave);
    save.Write(m_selectedMailId);
    SendMsg(save);
    mail_dlg_gift::WaitForAnswer();
}

void CMailDlg::OnPetNameOk(int, Ctl2D::ICtlInput*, int)
{
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(m_pPetName);
    const std::string typed = edit ? edit->GetText() : std::string();
    CChatFilter filter;
    std::string filtered;
    filter.FilterText(filtered, typed.c_str());
    // The filtered text is searched, not the typed one, so a listed character that the filter
    // itself puts in also rejects the name.
    if (filtered.find_first_of(mail_dlg_gift::kNameBanned) != std::string::npos)
        return Tell("伙伴名含有非法字符 ");
    // Lengths count bytes, not characters: 4 to 12 bytes pass, so a name in a multi-byte script
    // reaches the limit with fewer characters. Each failed check returns with the form still open
    // for another try.
    if (typed.size() >= 13)
        return Tell("伙伴名过长 ");
    if (typed.size() >= 1 && typed.size() <= 3)
        return Tell("伙伴名过短 ");
    // Tested apart from the short names above, which start at one byte, so that an empty field
    // gets its own notice.
    if (typed.empty())
        return Tell("伙伴名不能为空! ");
    EnableCtl(m_pPetForm, false);
    ShowCtl(m_pPetForm, false);
    EnableCtl(m_pListPage, true);
    // The name goes as typed; the server checks it again.
    CMsg save(kMsgSave);
    save.Write(m_selectedMailId).WriteString(typed);
    SendMsg(save);
    mail_dlg_gift::WaitForAnswer();
}

void CMailDlg::OnPetNameCancel(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(m_pPetForm, false);
    ShowCtl(m_pPetForm, false);
    EnableCtl(m_pListPage, true);
}

void CMailDlg::OnSaveResult(CMsg* msg)
{
    // Undoes WaitForAnswer before anything is parsed; otherwise a cut answer or an error code
    // would leave the input mode at 0.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetInputMode(1);
    int32_t id = 0, result = 0;
    msg->Read(id).Read(result);
    if (msg->HasError())
        return DataLogWarning(mail_dlg_gift::kFile, "OnSaveResult", "save answer without its mail id and result");
    // Success alone leaves the switch by break; the other results return from it and keep the
    // attachment in the store, so that saving can be tried again.
    switch (result) {
    case 0: break;
    case -1:
    case -3: return Tell("礼物保存失败");
    case -2: return mail_dlg_gift::ShowNoticeKind(mail_dlg_gift::kNoticeItemSpaceFull);
    case -5: return Tell("没有这封信");
    case -6: return Tell("没有附件");
    case -7: return Tell("伙伴名不合法");
    case -8: return Tell("伙伴重名");
    case -9: return Tell("伙伴数已满");
    case -10: return mail_dlg_gift::ShowNoticeKind(mail_dlg_gift::kNoticeWardrobeFull);
    case -11: return Tell("对不起，您的对应炼金石数量已达上限，保存失败！");
    case -12: return Tell("对不起，您要保存的物品数量已超过上限，请稍后保存！");
    default: return;
    }
    CMailBox* box = CMailBox::Get();
    // Uses the id from the answer, not the current selection, which may have moved on since the
    // request.
    CMailHeader* header = box ? box->Find(id) : nullptr;
    if (!header)
        return DataLogWarning(mail_dlg_gift::kFile, "OnSaveResult", "gift of mail " + std::to_string(id) + " saved, but the mail is gone");
    const int32_t gift = header->attachItemId;
    // These gifts change data held outside the mail box, so it is requested again: the own info
    // for pets and item 100789, the bag list for 101032 to 101034.
    if (gift == 100789 || mail_dlg_gift::IsPet(gift))
        SendMsg(CMsg(kMsgOwnInfo), 0);
    else if (gift >= 101032 && gift <= 101034)
        SendMsg(CMsg(kMsgBagList));
    // The mail stays loaded in the store, so without this a new selection would show the gift
    // again and enable the save button.
    header->attachItemId = CMailHeader::kNoAttachment;
    EnableCtl(m_pSave, false);
    ClearPreview();
    mail_dlg_gift::SetLabel(m_pAttachName, "");
    mail_dlg_gift::SetLabel(m_pAttachLevel, "");
    Tell("礼物保存成功");
}

void CMailDlg::OnSpaceBought(CMsg* msg)
{
    int32_t kind = 0, result = 0;
    msg->Read(kind).Read(result);
    if (msg->HasError())
        return;
    // Tested before the next two reads, so a refusal need not carry a cost and a capacity.
    if (result != 0)
        return Tell("G币不足或空间已达到最大数量，购买空间失败");
    int32_t cost = 0, capacity = 0;
    msg->Read(cost).Read(capacity);
    if (msg->HasError())
        return DataLogWarning(mail_dlg_gift::kFile, "OnSpaceBought", "space bought without its cost and capacity");
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // The record's field takes the low 16 bits: 300 stays 300, while 65537 would be stored as 1.
    // The notice prints the full number.
    const auto stored = static_cast<uint16_t>(capacity & 0xFFFF);
    std::string text = "花费 " + std::to_string(cost) + " G币\r\n";
    // Kind 400 is item space; any other kind is treated as wardrobe space. Without an own record
    // the notice is still shown.
    if (kind == mail_dlg_gift::kItemSpace) {
        if (own)
            own->m_bagCapacity = stored;
        text += "道具空间增加到" + std::to_string(capacity) + "格";
    } else {
        if (own)
            own->m_wardrobeCapacity = stored;
        text += "衣柜容量已扩充至" + std::to_string(capacity) + "格";
    }
    // With 500 coins and a cost of 120, 380 remain.
    if (own) // the server's numbers: wrap as the record's 32-bit word does, never overflow
        own->m_gCoins = static_cast<int32_t>(static_cast<uint32_t>(own->m_gCoins) - static_cast<uint32_t>(cost));
    Tell(text.c_str());
}
