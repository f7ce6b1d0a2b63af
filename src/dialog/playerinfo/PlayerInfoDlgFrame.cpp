// The card's frame: the owner's requests, the tabs, the own profile's switches and its sending
// (2043), the love-house visit (13090), the background answer (2170), the level texts and
// emblems, the record choice and the pet or partner view.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace {

constexpr const char* kFrameSource = ".\\dialog\\PlayerInformationDlg";
constexpr const char* kNoHouseText = "尚未开启爱的小屋功能，可通过大厅-小屋-创建爱的小屋来购置";
// Tested first in ShowLevel, since it would otherwise pass for a very high level and print as
// S65340.
constexpr uint16_t kNoLevel = 0xFFFF;

// False also for a null control or one that is not a three-state button, so callers can pass a
// lookup's result directly.
bool IsChecked(Ctl2D::CCtlBase* control)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        return box->GetCheck();
    return false;
}

void CheckBox(Ctl2D::CCtlBase* control, bool on)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        box->SetCheck(on);
}

// Gives an empty string for a null control or one that is not an edit field.
std::string EditText(Ctl2D::CCtlBase* control)
{
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(control))
        return edit->GetText();
    return {};
}

void Notice(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}

} // namespace

// The record the two boxes choose, with `checkme` winning if both are ticked. Null when neither is
// ticked, or when the partner is chosen but no partner record is held, so callers have to test it.
const CPlayerInfo* CPlayerInformationDlg::CheckedRecord() const
{
    if (IsChecked(Ctl("checkme")))
        return m_pShown.get();
    if (IsChecked(Ctl("checkcouple")))
        return m_pPartner.get();
    return nullptr;
}

// The text and the return value are independent: `text` gets the "[name] " prefix whenever a
// record is chosen and the Dialog box is ticked, while the result tells whether a chat click came
// since the last call. Reading lowers the mark, so a click is reported once.
bool CPlayerInformationDlg::GetChatRequest(std::string& text)
{
    text.clear();
    KeepControlsAlive();
    const CPlayerInfo* checked = CheckedRecord();
    if (checked && IsChecked(Ctl("Dialog")))
        text = std::string("[") + checked->m_name + "] ";
    const bool requested = m_chatRequest != 0;
    m_chatRequest = 0;
    return requested;
}

// Unlike the chat request, the mark is not lowered by reading, so repeated calls go on answering
// true with the current name.
bool CPlayerInformationDlg::GetMailRequest(std::string& name)
{
    if (!m_mailRequest) {
        name.clear();
        return false;
    }
    KeepControlsAlive();
    // With neither box ticked the name stays what it was.
    if (const CPlayerInfo* checked = CheckedRecord())
        m_mailName = checked->m_name;
    name = m_mailName;
    return true;
}

// Reports a visit click once: the mark set by OnCohabitInfoClick is read and lowered together.
// TakeComposeRequest works the same way.
bool CPlayerInformationDlg::TakeHouseVisitRequest()
{
    const bool requested = m_houseVisitRequest != 0;
    m_houseVisitRequest = 0;
    return requested;
}

bool CPlayerInformationDlg::TakeComposeRequest()
{
    const bool requested = m_composeRequest != 0;
    m_composeRequest = 0;
    return requested;
}

// Runs on the click of a page tab and hides and disables the three switches for the fifth page, or
// brings them back for another one. A null sender counts as another page.
void CPlayerInformationDlg::OnPlayerTabClick(int, Ctl2D::ICtlInput* sender, int)
{
    // The fifth page has no room for the privacy switches.
    const bool fifth = sender && Ctl2D::CtlFromInput(sender) == Ctl("playerTabCheck4");
    for (const char* button : {"OpenBill", "OpenInvite", "OpenInfo"}) {
        ShowCtl(Ctl(button), !fifth);
        EnableCtl(Ctl(button), !fifth);
    }
}

// The three switches change only the card's own flags, and only on the own card. The server learns
// of them when OnConfirmClick sends the profile.
void CPlayerInformationDlg::OnOpenBillClick(int, Ctl2D::ICtlInput*, int)
{
    if (IsOwnCard())
        m_openBill = !m_openBill;
}

void CPlayerInformationDlg::OnOpenInviteClick(int, Ctl2D::ICtlInput*, int)
{
    if (IsOwnCard())
        m_openInvite = !m_openInvite;
}

void CPlayerInformationDlg::OnOpenInfoClick(int, Ctl2D::ICtlInput*, int)
{
    if (IsOwnCard())
        m_openInfo = !m_openInfo;
}

void CPlayerInformationDlg::OnDialogClick(int, Ctl2D::ICtlInput*, int)
{
    m_chatRequest = 1;
}

// Leaves a mark for the owner to collect through GetMailRequest and closes the card; the mail
// itself is not opened here.
void CPlayerInformationDlg::OnSendMailClick(int, Ctl2D::ICtlInput*, int)
{
    m_mailRequest = 1;
    Close();
}

void CPlayerInformationDlg::OnComposeBookClick(int, Ctl2D::ICtlInput*, int)
{
    m_composeRequest = 1;
    Close();
}

void CPlayerInformationDlg::OnMonsterPanelClick(int, Ctl2D::ICtlInput* sender, int)
{
    if (m_pPanel && Ctl2D::CtlFromInput(sender) == Ctl("btn_ec"))
        m_pPanel->Show();
}

// On the own card this sends the whole profile, changed or not: the three switches as 0 or 1, the
// age byte, then city, IM and constellation. On another player's card it only closes.
void CPlayerInformationDlg::OnConfirmClick(int, Ctl2D::ICtlInput*, int)
{
    if (IsOwnCard()) {
        CMsg edit(kMsgProfileEdit);
        // The message has no field names, so the order of these writes is the format. Only the low
        // byte of the age survives: 300 goes out as 44.
        edit.Write<uint8_t>(m_openBill ? 1 : 0).Write<uint8_t>(m_openInvite ? 1 : 0).Write<uint8_t>(m_openInfo ? 1 : 0);
        // The age goes as a number's low byte, as typed ("" and text give 0).
        edit.Write<uint8_t>(uint8_t(std::atoi(m_profileTexts[0].c_str()) & 0xFF));
        edit << m_profileTexts[1] << m_profileTexts[2] << m_profileTexts[3];
        Send(edit, 1);
    }
    Close();
}

// House id 0 means there is no house to visit: a notice appears and the card stays open. Otherwise
// the owner's mark is set, the card closes and the visit is requested.
void CPlayerInformationDlg::OnCohabitInfoClick(int, Ctl2D::ICtlInput*, int)
{
    const int32_t house = m_shownCard.loveHouseId;
    if (house == 0) {
        Notice(kNoHouseText);
        return;
    }
    m_houseVisitRequest = 1;
    Close();
    CMsg visit(kMsgHouseVisit);
    visit.Write<uint32_t>(uint32_t(house));
    Send(visit, 1);
}

// The edit handlers copy their field into a fixed slot of m_profileTexts. OnConfirmClick sends the
// slots by number, so the slot numbers here and the order there must stay in step.
void CPlayerInformationDlg::OnAgeEdit() { m_profileTexts[0] = EditText(Ctl("age_edit")); }
void CPlayerInformationDlg::OnCityEdit() { m_profileTexts[1] = EditText(Ctl("city_edit")); }
void CPlayerInformationDlg::OnIMEdit() { m_profileTexts[2] = EditText(Ctl("IM_edit")); }
void CPlayerInformationDlg::OnConstellationEdit() { m_profileTexts[3] = EditText(Ctl("constellation_edit")); }

// Keeps the background id and loads its picture. An answer without an id changes nothing.
void CPlayerInformationDlg::OnDialogSkinAck(CMsg* msg)
{
    int32_t id = 0;
    msg->Read(id);
    if (msg->HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kFrameSource, 0, "CPlayerInformationDlg::OnDialogSkinAck", "background answer without its id");
        return;
    }
    m_backgroundId = id;
    // The picture is looked up in the current package, so it is switched for the load and has to
    // be reset afterwards on both branches.
    SetCurrentPackage("Datas\\UI.bin");
    // Both 0 and -1 stand for no chosen background and take the default picture; id 12 loads
    // "12.an".
    if (id != 0 && id != -1)
        SetPic("DailogBg", "PlayerInformationDlg\\" + std::to_string(id) + ".an");
    else
        SetPic("DailogBg", "PlayerInformationDlg\\PlayerInformationDlg0_man.an");
    ResetCurrentPackage();
}

// Writes the level label and emblem of the player or the partner. Levels to 190 are shown as
// numbers, 191 to 195 as an emblem without text, and higher ones count anew with an S: 196 is S1
// and 200 is S5.
void CPlayerInformationDlg::ShowLevel(const CPlayerInfo& record, bool partner)
{
    const char* label = partner ? "couplelevel" : "level";
    const char* emblem = partner ? "couplelevelEmblem" : "levelEmblem";
    const uint16_t level = record.m_level;
    char text[32];
    if (level == kNoLevel) {
        SetText(label, "Level:???");
        return;
    }
    // The bounds also protect the array index below: 191 takes picture 0 and 195 takes picture 4.
    if (level >= 191 && level <= 195) {
        SetText(label, "");
        SetPicFrames(emblem, m_levelPics[level - 191]);
        return;
    }
    if (level <= 190)
        std::snprintf(text, sizeof(text), "Level:%d", int(level));
    else
        std::snprintf(text, sizeof(text), "Level:S%d", int(level) - 195);
    SetText(label, text);
    // Replaces the emblem of a record shown earlier, which would otherwise stay beside the new
    // text.
    SetPic(emblem, "PlayerInformationDlg\\empty.an");
}

// Sets both boxes so that just one is ticked, then refills the profile from that record.
// OnCheckCouple is its counterpart for the partner.
void CPlayerInformationDlg::OnCheckMe(int, Ctl2D::ICtlInput*, int)
{
    CheckBox(Ctl("checkme"), true);
    CheckBox(Ctl("checkcouple"), false);
    FillProfilePage(m_pShown.get());
}

void CPlayerInformationDlg::OnCheckCouple(int, Ctl2D::ICtlInput*, int)
{
    CheckBox(Ctl("checkme"), false);
    CheckBox(Ctl("checkcouple"), true);
    FillProfilePage(m_pPartner.get());
}

// Shows the player without a partner. The model is built while the avatar package is current, and
// the package is reset only after the motion is set.
void CPlayerInformationDlg::ShowAvatarAlone(Ctl2D::CCtlAvtShow* show, int motion)
{
    if (!show)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    show->SetAvatar(CreatePlayerAvatar(*m_pShown, true, true, false), m_pShown->m_gender);
    show->SetMotion(motion, true);
    ResetCurrentPackage();
}

// Shows both players in one view, as a couple or in the wedding view. Both m_pShown and m_pPartner
// are dereferenced, so both records must be held before the call.
void CPlayerInformationDlg::ShowPartnerView(bool couple)
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvatarShow"));
    if (!show)
        return;
    SetCurrentPackage("Datas\\Avatar.bin");
    CAvatarModel* shownModel = CreatePlayerAvatar(*m_pShown, true, true, false);
    CAvatarModel* partnerModel = CreatePlayerAvatar(*m_pPartner, true, true, false);
    // Only a sex byte of 1 gives 1; 0 and other values both give 0, and the test further down
    // tells those two apart.
    const uint8_t male = m_sexByte == 1 ? 1 : 0;
    if (couple) {
        show->SetCoupleView(shownModel, partnerModel, male);
        // Any other sex byte shows the couple but writes no names and plays no motion.
        if (m_sexByte == 1 || m_sexByte == 0) {
            SetText("couplename", m_pShown->m_name);
            SetText("name", m_pPartner->m_name);
            SetText("level", "LV:" + std::to_string(m_pPartner->m_level));
            SetText("couplelevel", "LV:" + std::to_string(m_pShown->m_level));
            show->SetMotion(m_sexByte == 1 ? 136 : 137, true);
        }
    } else {
        show->SetWeddingView(shownModel, partnerModel, male, 0);
        show->SetMotion(80, true);
    }
    ResetCurrentPackage();
}

// Goes back from the pet to the players: a pair view when the shown player has a partner, else the
// player alone. Camera and view mode are set again because OnShowPet moved them to make room for
// the pet.
void CPlayerInformationDlg::OnHidePet(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("Showpet"), true);
    ShowCtl(Ctl("NoShowpet"), false);
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvatarShow"));
    const bool couple = m_pShown->m_loverName[0] != 0;
    // A lover takes precedence: the second partner counts only when the lover's name is empty, so
    // a player with both gets the couple view.
    const bool wedding = !couple && m_shownCard.secondPartner[0] != 0;
    if (couple || wedding) {
        EnableCtl(Ctl("checkcouple"), true);
        ShowCtl(Ctl("PetTipShow"), false);
        for (const char* label : {"name", "level", "chenghao"})
            ShowCtl(Ctl(label), true);
        if (show) {
            show->ClearModels();
            show->SetCamera(0.0f, 0.0f, 0.0f);
        }
        ShowPartnerView(couple);
        if (couple)
            ShowCtl(Ctl("PetShow"), false);
        FillProfilePage(m_pShown.get());
        return;
    }
    if (show) {
        show->ClearModels();
        show->SetCamera(0.0f, -5.0f, 0.0f);
        show->SetViewMode(2);
    }
    ShowCtl(Ctl("PetShow"), false);
    ShowAvatarAlone(show, 3);
}

// Shows the shown player alone beside the pet, even when there is a partner. The old models are
// cleared first, as a pair may still be in the view.
void CPlayerInformationDlg::OnShowPet(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("Showpet"), false);
    ShowCtl(Ctl("NoShowpet"), true);
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvatarShow"));
    auto* pet = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("PetShow"));
    const bool partner = m_pShown->m_loverName[0] != 0 || m_shownCard.secondPartner[0] != 0;
    if (show)
        show->ClearModels();
    // The partner is not in this view, so the choice of the partner's record is blocked and the
    // name, level and title labels are hidden. OnHidePet undoes both.
    if (partner) {
        EnableCtl(Ctl("checkcouple"), false);
        for (const char* label : {"name", "level", "chenghao"})
            ShowCtl(Ctl(label), false);
    }
    ShowCtl(Ctl("PetTipShow"), true);
    if (pet) {
        pet->SetViewMode(5);
        pet->SetCamera(-10.0f, 20.0f, 0.0f);
        pet->m_fFrameScale = 4.3f;
    }
    if (show) {
        show->SetViewMode(2);
        show->SetCamera(20.0f, -5.0f, 0.0f);
    }
    ShowCtl(Ctl("PetShow"), true);
    ShowAvatarAlone(show, 3);
    // The profile is refilled from the shown player, since the partner's may have been on display
    // when the choice was blocked.
    if (partner)
        FillProfilePage(m_pShown.get());
}
