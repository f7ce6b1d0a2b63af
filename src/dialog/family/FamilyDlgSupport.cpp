/*
 * Gives the family dialogs small helpers that bear a missing manager, record or control: the call
 * then does nothing or returns an empty value. Control helpers cast to the kind they need, so a
 * null pointer or a control of another kind is passed over and callers can hand in FindDlgCtl's
 * result unchecked. Message helpers read into a local value first and log what they cut or refuse.
 */
#include "dialog/family/FamilyDlgSupport.h"

#include <climits>
#include <cstring>

#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "data/DataNet.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/lobby/LobbyUi.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace familydlg {

void ShowWait()
{
    lobbyui::Notice(0, kWaitText);
}

void ShowError(const char* text)
{
    lobbyui::Notice(1, text);
}

void CloseNotice()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
}

void CloseNoticeAndEnable()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNotice();
        ui->EnableScreen(true);
    }
}

// Nothing is sent, and nothing is reported to the caller, while there is no instance manager or
// net handler.
void Send(const CMsg& msg)
{
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INetHandler* net = inst->GetNetHandler())
            net->Send(msg, 1, 0);
}

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

int32_t ReadCount(CMsg& msg, const char* source, const char* function)
{
    int32_t n = 0;
    msg.Read(n);
    if (n < 0) {
        DataLogWarning(source, function, "a negative record count (" + std::to_string(n) + ") is read as none");
        return 0;
    }
    return n;
}

// The text is read whole before it is cut, so the next read starts behind it even when the field
// is too small.
void ReadField(CMsg& msg, char* field, size_t size, const char* source, const char* function)
{
    std::string text;
    msg.ReadString(text);
    CopyGbkFieldLogged(field, size, text, source, function);
}

void LogCut(const char* source, const char* function, int32_t announced, size_t read)
{
    DataLogWarning(source, function, "the answer announces " + std::to_string(announced) + " records and ends after " +
                                         std::to_string(read) + "; those are kept");
}

// "12a" gives 12, "-3" gives 0. The limit is tested after each digit, so the 64-bit value cannot
// overflow, however long the text is.
int32_t LeadingNumber(const std::string& text)
{
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return int32_t(value);
}

void SetLabel(Ctl2D::CCtlBase* control, const std::string& text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control))
        label->SetText(text);
}

void SetLook(Ctl2D::CCtlBase* control, uint32_t textColour, int shadowMode)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetTextColor(textColour);
        label->SetShadowMode(shadowMode);
    }
}

void SetShadow(Ctl2D::CCtlBase* control, uint32_t shadowColour, int shadowMode)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetShadowColor(shadowColour);
        label->SetShadowMode(shadowMode);
    }
}

std::string LabelText(Ctl2D::CCtlBase* control)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control);
    return label ? label->GetText() : std::string();
}

void Press(Ctl2D::CCtlBase* control, bool pressed)
{
    if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control))
        button->m_pushed = pressed ? 1 : 0;
}

void Tick(Ctl2D::CCtlBase* control, bool ticked)
{
    lobbyui::Check(control, ticked);
}

// Reads into a fresh record, so a refused or cut answer leaves the family data untouched.
void KeepOwnFamilyDetails(CMsg& msg)
{
    CFamilyData* family = CFamilyData::Get();
    CFamilyInfo read;
    int32_t result = 0;
    if (!family || !ReadFamilyDetails(msg, &result, read))
        return;
    // The slogan is saved and put back around KeepOwnDetails, so the one already held survives
    // whatever that call writes.
    char slogan[sizeof(family->m_myFamily.m_slogan)];
    std::memcpy(slogan, family->m_myFamily.m_slogan, sizeof slogan);
    family->KeepOwnDetails(read);
    std::memcpy(family->m_myFamily.m_slogan, slogan, sizeof slogan);
}

// Reset comes before Start so that an effect that has already run plays from its beginning again.
void StartEffect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (Ctl2D::CEftBase* effect = ui ? ui->FindEffect(name) : nullptr) {
        effect->Reset();
        effect->Start();
    }
}

} // namespace familydlg
