/*
 * Runs the anti-idle dialog from state that the room session holds: Create picks a form, shows it
 * and clears what it consumed, so the same puzzle or notice is not pending again. In the puzzle
 * form a start time drives the countdown in Update, and either OK or the timeout goes through
 * Answer, which sends the choice and closes the dialog. The notice forms leave the start time at
 * 0, so they neither count down nor send an answer.
 */
#include "dialog/popups/FangGuaJiDlg.h"

#include <cstdio>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
const char* const kRoomClosedText = "由于小屋主人的离开，该房间关闭。";
const char* const kFailedText = "防挂机验证失败";
const char* const kChooseText = "请选择正确排列的那图案";

// The emblem picture of the number, drawn stretched over the control.
void ShowEmblem(CCtlBase* control, uint8_t number)
{
    popups::ShowFrames(control, "big" + std::to_string(number) + ".an");
    // The cast yields null for a missing control or one of another type, and the stretch setting
    // is then skipped.
    if (auto* picture = dynamic_cast<CCtlStatic*>(control))
        picture->m_stretch = 1;
}
} // namespace

CFangGuaJiDlg::CFangGuaJiDlg() = default;

CFangGuaJiDlg::~CFangGuaJiDlg()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseIdleCheckScreen();
}

CFangGuaJiDlg::EForm CFangGuaJiDlg::FormOf(const CRoomSession& room)
{
    // When both flags are set the closed room wins, and Create clears both, so the failure notice
    // is not shown afterwards.
    if (room.ownerLeftClosed)
        return FORM_ROOM_CLOSED;
    if (room.idleCheckFailed)
        return FORM_FAILED;
    return FORM_PUZZLE;
}

bool CFangGuaJiDlg::IsPuzzlePending(const CRoomSession& room)
{
    return room.idleChallengeTime != 0;
}

bool CFangGuaJiDlg::IsNoticePending(const CRoomSession& room)
{
    return room.ownerLeftClosed || room.idleCheckFailed;
}

void CFangGuaJiDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OpenIdleCheckScreen(kLayout);
    m_bClosed = 0;
    BindClick("FangGuaJiOk", MakeDelegate(this, &CFangGuaJiDlg::OnOk));
    ShowCtl(BindClick("close", MakeDelegate(this, &CFangGuaJiDlg::OnCloseClick)), false);
    m_count = FindDlgCtl("FangGuaJiNum");
    popups::SetNumber(m_count, 30);
    BindClick("FangGuaJiKickOk", MakeDelegate(this, &CFangGuaJiDlg::OnCloseClick));

    CRoomSession* room = CRoomSession::Get();
    // Without a room session the puzzle form is used, so the notice branch below can use the room
    // pointer without testing it.
    m_form = room ? FormOf(*room) : FORM_PUZZLE;
    if (m_form != FORM_PUZZLE) {
        popups::SetText(FindDlgCtl("FnagGuaJiLabel"), m_form == FORM_ROOM_CLOSED ? kRoomClosedText : kFailedText);
        ShowCtl(FindDlgCtl("WinFangGuaJiSelect"), false);
        ShowCtl(FindDlgCtl("WinFangGuaJiKick"), true);
        room->idleCheckFailed = 0;
        room->ownerLeftClosed = 0;
        return;
    }
    ShowPuzzle(room);
}

void CFangGuaJiDlg::ShowPuzzle(CRoomSession* room)
{
    ShowCtl(FindDlgCtl("WinFangGuaJiSelect"), true);
    ShowCtl(FindDlgCtl("WinFangGuaJiKick"), false);
    CPicFolderScope folder(kPictureFolder);
    char name[32];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(name, sizeof(name), "FangGuaJiCheck%d", r + 1);
        m_checks[r] = BindClick(name, MakeDelegate(this, &CFangGuaJiDlg::OnCheck));
        std::snprintf(name, sizeof(name), "FangGuaJiTarget%d", r + 1);
        ShowEmblem(FindDlgCtl(name), room ? room->idleTargets[r] : kTimedOut);
        for (int c = 0; c < 4; ++c) {
            // Control names count from 1 while the sources lie row by row from 0: row 2, column 3
            // is FangGuaJiSource23 and reads index 6.
            std::snprintf(name, sizeof(name), "FangGuaJiSource%d%d", r + 1, c + 1);
            ShowEmblem(FindDlgCtl(name), room ? room->idleSources[r * 4 + c] : kTimedOut);
        }
    }
    // The numbers may be overwritten only now that the pictures are set. Clearing the challenge
    // time ends IsPuzzlePending for this puzzle.
    if (room) {
        for (uint8_t& target : room->idleTargets)
            target = 255;
        for (uint8_t& source : room->idleSources)
            source = 255;
        room->idleChallengeTime = 0;
    }
    // The countdown's start is never 0, which means "not started".
    m_startTime = popups::Now();
    if (m_startTime == 0)
        m_startTime = 1;
    popups::SetCheck(m_checks[0], true);
}

std::string CFangGuaJiDlg::GetCountText() const
{
    return popups::TextOf(m_count);
}

void CFangGuaJiDlg::Update()
{
    if (m_startTime == 0 || m_bClosed)
        return;
    const uint32_t seconds = (popups::Now() - m_startTime) / 1000;
    // The display runs from 99 in the first second to 0 in the hundredth; at 100 full seconds the
    // timeout answer goes out instead.
    if (seconds < kLimitSeconds) {
        popups::SetNumber(m_count, 99 - static_cast<int>(seconds));
        return;
    }
    Answer(kTimedOut);
}

void CFangGuaJiDlg::OnNetMsg(CMsg*)
{
}

// Setting the closed flag also stops Update, so a timeout cannot follow an answer already given.
void CFangGuaJiDlg::Answer(uint8_t choice)
{
    CMsg msg(kMsgAnswer);
    msg.Write(choice);
    popups::Send(msg);
    m_bClosed = 1;
}

void CFangGuaJiDlg::OnOk(int, ICtlInput*, int)
{
    for (int r = 0; r < 4; ++r)
        if (popups::IsChecked(m_checks[r])) {
            // Rows are sent counting from 1, so the top row is 1. With no row checked nothing is
            // sent and the countdown goes on.
            Answer(static_cast<uint8_t>(r + 1));
            return;
        }
    popups::Notice(2, kChooseText);
}

// Closes without sending an answer.
void CFangGuaJiDlg::OnCloseClick(int, ICtlInput*, int)
{
    m_bClosed = 1;
}

void CFangGuaJiDlg::OnCheck(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = sender ? sender->GetCtl() : nullptr;
    // Makes the four boxes act as one choice: the clicked box is set even if it was already
    // checked, and the others are cleared.
    for (CCtlBase* box : m_checks)
        popups::SetCheck(box, box == clicked);
}

bool IsIdleCheckOpen()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && dynamic_cast<CFangGuaJiDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY)) != nullptr;
}
