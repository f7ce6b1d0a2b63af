#include "dialog/songsel/RoomNameEditDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/RoomCreateDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/songsel/MusicSelTables.h"
#include "dialog/songsel/MusicSelUi.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
// The room modes are the room creation's kinds, in the same order.
const char* ModeName(int mode)
{
    static_assert(CRoomCreateDlg::kKinds == CRoomNameEditDlg::kModes);
    return CRoomCreateDlg::kKindNames[mode];
}

const char* const kNewSignNames[3] = {"NewSign4Degree", "NewSign4Monster", "NewSign4NewLean"};
} // namespace

CRoomNameEditDlg::CRoomNameEditDlg() : CLobbyRoomDlgBase(EEffects::Short)
{
}

void CRoomNameEditDlg::Create()
{
    // 1.
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_ok = BindClick("Dialog-OK", MakeDelegate(this, &CRoomNameEditDlg::OnOk));
    m_cancel = BindClick("Dialog-Cancel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_nameEdit = FindDlgCtl("roomname");
    m_passwordEdit = FindDlgCtl("password");
    m_currentMode = FindDlgCtl("currmode");
    m_modeButton = BindClick("mode", MakeDelegate(this, &CRoomNameEditDlg::OnModeButton));
    for (int i = 0; i < 3; ++i)
        m_newSigns[i] = FindDlgCtl(kNewSignNames[i]);
    // 2.
    m_modeList = FindDlgCtl("gamemode");
    if (auto* group = dynamic_cast<CCtlComboButton*>(m_modeList)) {
        group->AddHandler(kOnChildClick, MakeDelegate(this, &CRoomNameEditDlg::OnModePick));
        group->SetActiveCount(kModes);
        for (int i = 0; i < kModes; ++i)
            if (CCtlButton* child = group->GetChild(i))
                child->SetText(ModeName(i));
    }
    ShowCtl(m_modeList, false);
    // 3. and 4. The room's play style, unless a special mode says otherwise: the sky dance of
    // special mode 1 in a normal-style room, the hunt, the colours. (A plimo room would start on
    // row 2; the room opens the dialog in any style, and the row picked is what is sent.)
    const CRoomSession* room = CRoomSession::Get();
    const uint8_t special = room ? room->specialMode : 0;
    const uint8_t style = room && room->playStyle < kModes ? room->playStyle : 0;
    m_roomMode = special == 2 ? 2 : special == 4 ? 3 : (style == 0 && special == 1) ? 1 : style;
    popups::SetText(m_currentMode, ModeName(m_roomMode));
    // 5.
    popups::SetText(m_nameEdit, room ? std::string(room->roomName, strnlen(room->roomName, sizeof room->roomName)) : "");
    for (CCtlBase* sign : m_newSigns)
        ShowCtl(sign, false);
}

void CRoomNameEditDlg::ShowList(bool open)
{
    ShowCtl(m_modeList, open);
    EnableCtl(m_ok, !open);
    EnableCtl(m_cancel, !open);
    for (CCtlBase* sign : m_newSigns)
        ShowCtl(sign, open);
}

void CRoomNameEditDlg::OnModeButton(int, ICtlInput*, int)
{
    ShowList(!(m_modeList && m_modeList->IsVisible()));
}

void CRoomNameEditDlg::OnModePick(ICtlInput*, int row)
{
    if (row < 0 || row >= kModes)
        return;
    ShowList(false);
    popups::SetText(m_currentMode, ModeName(row));
    m_roomMode = uint8_t(row);
}

void CRoomNameEditDlg::OnOk(int, ICtlInput*, int)
{
    // 1.
    m_roomName = popups::TextOf(m_nameEdit);
    std::string password = popups::TextOf(m_passwordEdit);
    // 2. An empty name takes the nickname's; one with a banned word the title room name.
    if (m_roomName.empty()) {
        const CGameOption* options = CGameOption::Get();
        m_roomName = std::string(options ? options->LoginAnswer().nickname : "") + "的舞蹈室";
    } else {
        std::string filtered;
        if (m_filter.FilterText(filtered, m_roomName.c_str()) != m_roomName)
            m_roomName = CRoomCreateDlg::TitleRoomName();
    }
    // 3. Never half a character.
    m_roomName = popups::CutGbk(m_roomName, kNameLimit);
    // 4.
    if (CGameOption* options = CGameOption::Get())
        options->SetLastRoomMode(m_roomMode);
    // 5. The password leaves with the request and is kept nowhere.
    CMsg msg(kMsgRoomSettings);
    msg << m_roomName << password;
    msg.Write(m_roomMode);
    musicsel::Send(msg, 0);
    msg.Wipe();
    password.assign(password.size(), '\0');
    popups::SetText(m_passwordEdit, "");
    // 6.
    CRoomSession* room = CRoomSession::Get();
    if (room) {
        room->roomClassAsCreated = m_roomMode;
        if (m_roomMode == 2)
            room->gameMode = 0;
    }
    // 7. Leaving the mode that holds its own stage: a random normal scene.
    const bool leavesScene = room && ((m_roomMode != 2 && room->sceneId == musicsel::kHuntScene) ||
                                      (m_roomMode != 3 && room->sceneId == musicsel::kColorfulScene));
    if (leavesScene) {
        const CSongListMgr* songs = CSongListMgr::Get();
        const std::vector<int32_t>* scenes = songs ? &songs->GetSceneIds() : nullptr;
        if (scenes && !scenes->empty()) {
            CMsg scene(kMsgScene);
            scene.Write(int32_t((*scenes)[size_t(RuntimeRand()) % scenes->size()])).Write(int32_t(1));
            musicsel::Send(scene, 1);
        } else {
            musicsel::LogWarning("CRoomNameEditDlg::OnOk", "no normal scene to move the room to; the scene stays");
        }
    }
    // 8.
    Close();
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(0, 1, 0, 0);
        ui->SetNoticeText("更改舞台模式中，请稍候。");
    }
}
