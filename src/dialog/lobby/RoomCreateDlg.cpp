/*
 * Runs the room creation dialog from its first defaults to the creation request. Create binds the
 * controls, seeds the name and kind and asks for the house data; until that arrives the house
 * boxes stay disabled. The handlers then keep three values in step with the controls: the chosen
 * kind, the shared house choice and the mark that the kind list is open. While the list is open,
 * OK, Cancel and the house boxes are disabled, and either way of closing it restores them. OnOK
 * reads the edits, repairs the name, sends everything in one message and closes the dialog.
 */
#include "dialog/lobby/RoomCreateDlg.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"

using namespace Ctl2D;

// The position is the room kind itself: the index picks the text, is stored in the options and
// travels in the creation request. Reordering the names would change what a stored or sent number
// stands for.
const char* const CRoomCreateDlg::kKindNames[kKinds] = {"时尚Quorin", "天舞模式", "怪物狩猎", "炫彩模式"};

namespace {
const char* const kNewSignNames[3] = {"NewSign4Degree", "NewSign4Monster", "NewSign4NewLean"};
} // namespace

CRoomCreateDlg::CRoomCreateDlg() : CLobbyRoomDlgBase(EEffects::Short)
{
}

std::string CRoomCreateDlg::TitleRoomName()
{
    return std::string("Velquin") + "的舞蹈室";
}

bool CRoomCreateDlg::IsSharedHouseUsable()
{
    // Read from the session at each call rather than remembered, so a house that becomes unusable
    // while the dialog is open is noticed the next time the boxes are set.
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && house->houseId > 0 && house->info.disbandPending == 0;
}

void CRoomCreateDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    // 1. OK and Cancel, without their button sounds.
    m_ok = BindClick("Dialog-OK", MakeDelegate(this, &CRoomCreateDlg::OnOK));
    // OnBtnClose belongs to CDlgBase, so the delegate is made from a pointer of that type.
    m_cancel = BindClick("Dialog-Cancel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    for (CCtlBase* button : {m_ok, m_cancel})
        if (auto* b = dynamic_cast<CCtlButton*>(button))
            b->m_clickSoundOn = 0;
    m_nameEdit = FindDlgCtl("roomname");
    m_passwordEdit = FindDlgCtl("password");
    // 2. The kind list: four buttons, hidden until the mode button opens it.
    m_kindList = FindDlgCtl("gamemode");
    if (auto* group = dynamic_cast<CCtlComboButton*>(m_kindList)) {
        group->AddHandler(kOnChildClick, MakeDelegate(this, &CRoomCreateDlg::OnKindChosen));
        group->SetActiveCount(kKinds);
        // Child i carries name i, and OnKindChosen uses the index it receives in the same array.
        // Without the list the dialog still works, but the kind stays the stored one.
        for (int i = 0; i < kKinds; ++i)
            if (CCtlButton* child = group->GetChild(i))
                child->SetText(kKindNames[i]);
    } else {
        lobbydlg::LogWarning("CRoomCreateDlg::Create", "the layout has no kind list \"gamemode\"");
    }
    ShowCtl(m_kindList, false);
    // 3. The kind used last; a stored value outside the list reads as the first kind.
    CGameOption* options = CGameOption::Get();
    // The stored number indexes kKindNames just below, which has four entries: a stored 7 would
    // read past its end, so it becomes 0.
    m_roomKind = options ? options->GetLastRoomKind() : 0;
    if (m_roomKind >= kKinds) {
        lobbydlg::LogWarning("CRoomCreateDlg::Create", "the stored room kind is outside the list; the first kind is used");
        m_roomKind = 0;
    }
    m_currentKind = FindDlgCtl("currmode");
    popups::SetText(m_currentKind, kKindNames[m_roomKind]);
    // 4.
    m_modeButton = BindClick("mode", MakeDelegate(this, &CRoomCreateDlg::OnModeButton));
    // 5. The default name from the own player's name.
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Without an own player the default is the bare suffix.
    m_roomName = std::string(own ? own->m_name : "") + "的舞蹈室";
    popups::SetText(m_nameEdit, m_roomName);
    // 6.
    for (int i = 0; i < 3; ++i)
        m_newSigns[i] = FindDlgCtl(kNewSignNames[i]);
    ShowNewSigns(false);
    // 7. The house boxes wait for the house data.
    m_norHouse = BindClick("NorHouse", MakeDelegate(this, &CRoomCreateDlg::OnHouseCheck));
    m_cohHouse = BindClick("CohHouse", MakeDelegate(this, &CRoomCreateDlg::OnHouseCheck));
    // If OK is pressed before the house data arrives, the request goes out with 0, meaning no
    // shared house.
    for (CCtlBase* box : {m_norHouse, m_cohHouse}) {
        EnableCtl(box, false);
        lobbydlg::SetChecked(box, false);
    }
    m_useSharedHouse = 0;
    // 8.
    lobbydlg::Send(CMsg(kMsgHouseAsk));
}

void CRoomCreateDlg::OnNetMsg(CMsg* msg)
{
    // The message is only a signal: its body is not read here. OnHouseData looks at the house
    // session, which has to hold the new data by then.
    if (msg && msg->GetID() == kMsgHouseInfo)
        OnHouseData();
}

void CRoomCreateDlg::OnHouseData()
{
    const bool usable = IsSharedHouseUsable();
    // A usable shared house is preselected with both boxes enabled; otherwise the normal house is
    // the only choice and stays checked.
    EnableCtl(m_norHouse, true);
    lobbydlg::SetChecked(m_norHouse, !usable);
    EnableCtl(m_cohHouse, usable);
    lobbydlg::SetChecked(m_cohHouse, usable);
    m_useSharedHouse = usable ? 1 : 0;
}

void CRoomCreateDlg::ShowNewSigns(bool show)
{
    for (CCtlBase* sign : m_newSigns)
        ShowCtl(sign, show);
}

void CRoomCreateDlg::EnableButtons(bool enable)
{
    EnableCtl(m_ok, enable);
    EnableCtl(m_cancel, enable);
}

void CRoomCreateDlg::ApplyHouseBoxes()
{
    // Unlike OnHouseData this keeps the choice made before the list opened. If the house is no
    // longer usable, the choice falls back to 0 so that the request agrees with the boxes.
    if (IsSharedHouseUsable()) {
        EnableCtl(m_norHouse, true);
        EnableCtl(m_cohHouse, true);
        lobbydlg::SetChecked(m_cohHouse, m_useSharedHouse == 1);
        lobbydlg::SetChecked(m_norHouse, m_useSharedHouse != 1);
    } else {
        EnableCtl(m_norHouse, true);
        lobbydlg::SetChecked(m_norHouse, true);
        EnableCtl(m_cohHouse, false);
        lobbydlg::SetChecked(m_cohHouse, false);
        m_useSharedHouse = 0;
    }
}

void CRoomCreateDlg::OnModeButton(int, ICtlInput*, int)
{
    ToggleCtl(m_kindList);
    // Read after the toggle, so it tells the new state of the list. OK and Cancel take the
    // opposite state, the signs the same one.
    const bool open = m_kindList && m_kindList->IsVisible();
    EnableButtons(!open);
    ShowNewSigns(open);
    // The first press disables the house boxes and sets the mark; the second finds the mark set,
    // restores the boxes and clears it.
    if (m_listOpen == 0) {
        EnableCtl(m_norHouse, false);
        EnableCtl(m_cohHouse, false);
        m_listOpen = 1;
        return;
    }
    ApplyHouseBoxes();
    m_listOpen = 0;
}

void CRoomCreateDlg::OnKindChosen(ICtlInput*, int index)
{
    // An index outside the names changes nothing, and the list stays open.
    if (index < 0 || index >= kKinds)
        return;
    ShowCtl(m_kindList, false);
    popups::SetText(m_currentKind, kKindNames[index]);
    m_roomKind = uint8_t(index);
    EnableButtons(true);
    ShowNewSigns(false);
    ApplyHouseBoxes();
    // Choosing a kind closes the list just as a second press of the mode button does. Were the
    // mark left at 1, the next press would open the list but be handled as closing it.
    m_listOpen = 0;
}

void CRoomCreateDlg::OnHouseCheck(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    if (clicked != m_norHouse && clicked != m_cohHouse)
        return;
    CCtlBase* other = clicked == m_norHouse ? m_cohHouse : m_norHouse;
    // The two boxes act as a pair: the clicked one is checked even if it was so already, so a
    // click can never leave both empty.
    lobbydlg::SetChecked(clicked, true);
    lobbydlg::SetChecked(other, false);
    m_useSharedHouse = clicked == m_cohHouse ? 1 : 0;
}

void CRoomCreateDlg::OnOK(int, ICtlInput*, int)
{
    // 1.
    m_roomName = popups::TextOf(m_nameEdit);
    m_password = popups::TextOf(m_passwordEdit);
    // 2. and 3. An empty name, or one with a banned word, becomes the title room name.
    if (m_roomName.empty()) {
        m_roomName = TitleRoomName();
    } else {
        std::string filtered;
        // Any difference between the filter's result and the typed name counts as a hit. The whole
        // name is then replaced; the filtered form is never sent.
        if (m_nameFilter.FilterText(filtered, m_roomName.c_str()) != m_roomName)
            m_roomName = TitleRoomName();
    }
    // 4. Cut on a character boundary, so that the server never gets half a character.
    m_roomName = popups::CutGbk(m_roomName, kNameLimit);
    // 5.
    if (CGameOption* options = CGameOption::Get())
        options->SetLastRoomKind(m_roomKind);
    // 6.
    CMsg msg(kMsgCreate);
    msg << m_roomName << m_password;
    // The order in the body is name, password, kind, house choice. The password goes as typed and
    // may be empty.
    msg.Write(m_roomKind).Write(m_useSharedHouse);
    lobbydlg::Send(msg);
    // 7.
    if (CRoomSession* room = CRoomSession::Get())
        room->roomClassAsCreated = m_roomKind;
    // 8.
    Close();
}
