// The shared house's ways out and its small controls: Esc and 返回 ask the server to leave
// (13022), its answer (13023) leads where the stored hall code says; a resident leaving (13024);
// the interface toggle, the help window, the pop menu kept on screen, the photo shows emptied.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/RoomAvatar.h"
#include "data/BodyReader.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/HouseInterface.h"
#include "state/room/RoomPopMenuBuild.h"
#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

using namespace Ctl2D;

namespace cohabitways {

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

} // namespace cohabitways

void CStateCohabitHouse::OnBack()
{
    // Esc hides the first open of its dialogs, and leaves in any case.
    for (int slot = 0; slot < ESC_COUNT; ++slot)
        if (IUIDialog* dialog = GetEscDialog(EEscDialog(slot))) {
            dialog->Close();
            break;
        }
    RequestLeave(kLeaveHouse);
}

void CStateCohabitHouse::OnExitClick(int, ICtlInput*, int)
{
    RequestLeave(kLeaveHouse);
}

void CStateCohabitHouse::RequestLeave(int code)
{
    // The code waits in the state manager for the answer (and for the hall, which reads it as
    // its arrival).
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetHallPage(code);
    StateNetSend(CMsg(kMsgLeave), 1);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetInputFlag(0);
}

void CStateCohabitHouse::RestartSlideOut()
{
    for (Ctl2D::CEftBase* out : m_slideOut)
        houseui::RestartEffect(out);
}

void CStateCohabitHouse::LeaveFor(int nextState, bool fadeFirst)
{
    if (m_leaving)
        return;
    if (!CStateFactory::CanCreate(nextState)) {
        cohabitways::Warn("CStateCohabitHouse::OnLeaveHouseAck",
                          "state " + std::to_string(nextState) + ": no state to go to, the house stays");
        return;
    }
    RestartSlideOut();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (fadeFirst && ui)
        ui->StartFadeOut(kFadeMs);
    lobbyui::Notice(0, "");
    if (!fadeFirst && ui)
        ui->StartFadeOut(kFadeMs);
    m_nextState = nextState;
    m_leaving = 1;
    m_changeBackground = 1;
}

void CStateCohabitHouse::OnLeaveHouseAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    const int code = mgr ? mgr->GetHallPage() : 0;
    switch (code) {
    case kLeaveHouse:
    case kLeaveSpot21:
    case kLeaveSpot25:
    // The hall's spot 22 leaves for the hall as the own house does with it: the answer alone
    // would show the waiting notice and keep the player in the house for good.
    case kLeaveSpot22: LeaveFor(kStateCommunityHall, false); break;
    case kLeaveSpot24: LeaveFor(kStateCommunityHall, true); break;
    case kLeaveFamilyCenter:
        if (mgr)
            mgr->SetHallFirst(1);
        LeaveFor(kStateFamilyCenter, false);
        break;
    default:
        cohabitways::Warn("CStateCohabitHouse::OnLeaveHouseAck",
                          "hall code " + std::to_string(code) + " names no way out; the house stays");
        break;
    }
}

void CStateCohabitHouse::OnResidentLeft(CMsg& msg)
{
    CBodyReader r(msg);
    const uint8_t index = r.Get<uint8_t>();
    if (!r.Ok() || index >= kResidents)
        return;
    std::unique_ptr<CRoomAvatar>& avatar = m_residents[index];
    if (avatar)
        avatar->ShowCompanionLabels(0);
    if (CRoomSession* room = CRoomSession::Get())
        if (room->pendingInviteFlag) {
            room->pendingInviteFlag = 0;
            room->pendingInviteSeat = -1;
        }
    avatar.reset();
    m_residentModels[index] = nullptr;
    m_chatSeats->avatars[index] = nullptr;
    if (m_plates[index].panel)
        m_plates[index].panel->SetVisible(false);
}

void CStateCohabitHouse::OnToggleInterface(int, ICtlInput*, int)
{
    houseui::ToggleInterface(m_interfaceHidden, m_slideIn, m_slideOut);
}

void CStateCohabitHouse::OnHelpOk(int, ICtlInput*, int)
{
    if (CGameOption* options = CGameOption::Get()) {
        options->SetHelpFlag(CGameOption::HELP_COHABIT, false);
        if (!options->SaveLocal())
            cohabitways::Warn("CStateCohabitHouse::OnHelpOk", "the options could not be saved");
    }
    lobbyui::Show(lobbyui::Find("Win_help"), false);
}

void CStateCohabitHouse::OnHelpClose(int, ICtlInput*, int)
{
    lobbyui::Show(lobbyui::Find("Win_help"), false);
}

void CStateCohabitHouse::ClampPopupToScreen(int left, int top, int width, int height, int x, int y)
{
    roompopmenus::PlacePlayerMenu(m_popMenu, float(left), float(top), float(width), float(height), float(x), float(y));
}

void CStateCohabitHouse::ClearResidentShows()
{
    for (const char* name : {"Avt_Host", "Avt_Partner"})
        if (auto* show = dynamic_cast<CCtlAvtShow*>(lobbyui::Find(name))) {
            show->ClearModels();
            show->SetPicture("");
            show->SetStyleIndex(255);
            show->SetViewMode(0);
        }
}
