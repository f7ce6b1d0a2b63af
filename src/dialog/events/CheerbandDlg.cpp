/*
 * Lists the occupied room seats as rows and keeps two parallel records of them: the list control's
 * rows and m_seats, which maps a row to its seat number. Create binds the buttons and calls Fill;
 * after that, entry and leave messages add or remove one row at a time. Both records must change
 * together and in the same order, because the selection is a row index that OnOK turns back into a
 * seat and then into a player.
 */
#include "dialog/events/CheerbandDlg.h"

#include <string>

#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"

using namespace Ctl2D;

namespace {
// Null covers a missing room, a seat outside 0..5 and whatever the session reports as null, so
// callers need only one test.
const CPlayerInfo* SeatPlayer(int seat)
{
    const CRoomSession* room = CRoomSession::Get();
    return room && seat >= 0 && seat < CCheerbandDlg::kSeats ? room->SeatPlayer(seat) : nullptr;
}
} // namespace

CCheerbandDlg::CCheerbandDlg()
{
    SetEffects(1, 1, 1);
}

CCheerbandDlg::~CCheerbandDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CCheerbandDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_list = dynamic_cast<CCtlReportList*>(FindDlgCtl("CheckList"));
    if (m_list) {
        m_list->m_clickHandlers.Add(MakeDelegate(this, &CCheerbandDlg::OnRowSelected));
        m_list->SetMultiSelect(false);
    }
    m_ok = BindClick("OK", MakeDelegate(this, &CCheerbandDlg::OnOK));
    m_close = BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    Fill();
}

bool CCheerbandDlg::AddSeat(int seat)
{
    const CPlayerInfo* player = SeatPlayer(seat);
    if (!player)
        return false;
    // The room has six seats: a seventh row would mean a seat counted twice.
    if (m_rowCount >= kSeats) {
        lobbydlg::LogWarning("CCheerbandDlg::AddSeat", "a seventh player in a room of six seats is not listed");
        return false;
    }
    if (m_list)
        m_list->InsertItemWithColors(-1, player->m_name);
    // Seats are stored in order of arrival, so after the first Fill row and seat numbers can
    // differ: with seats 0 and 3 listed, a player entering seat 1 becomes row 2.
    m_seats[m_rowCount++] = uint32_t(seat);
    return true;
}

void CCheerbandDlg::Fill()
{
    if (m_list) {
        m_list->DeleteAllItems();
        m_list->UpdateScrollRange();
    }
    // The row count must be zero before the loop, since AddSeat writes at m_rowCount and refuses a
    // row once it reaches six.
    m_selected = 0;
    m_rowCount = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        AddSeat(seat);
    if (m_list)
        m_list->SelectItem(m_selected);
}

void CCheerbandDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    if (msg->GetID() == kMsgPlayerEntered)
        OnEntered(msg);
    else if (msg->GetID() == kMsgPlayerLeft)
        OnLeft(msg);
}

void CCheerbandDlg::OnEntered(CMsg* msg)
{
    // The seat is the second byte of the message; the first is read only to get past it.
    uint8_t unused = 0, seat = 0;
    msg->Read(unused).Read(seat);
    if (msg->HasError() || seat >= kSeats) {
        lobbydlg::LogWarning("CCheerbandDlg::OnEntered", "a player entering seat " + std::to_string(seat) +
                                                             " (or a message cut short) is not listed");
        return;
    }
    AddSeat(seat);
}

void CCheerbandDlg::OnLeft(CMsg* msg)
{
    uint8_t seat = 0;
    msg->Read(seat);
    if (msg->HasError() || seat >= kSeats) {
        lobbydlg::LogWarning("CCheerbandDlg::OnLeft", "a player leaving seat " + std::to_string(seat) +
                                                          " (or a message cut short) changes nothing");
        return;
    }
    int row = 0;
    while (row < m_rowCount && m_seats[row] != seat)
        ++row;
    if (row == m_rowCount)
        return;
    if (m_list)
        m_list->DeleteRow(row);
    // Closes the gap so that m_seats matches the list again. With seats {0, 2, 5} and seat 2
    // leaving, row 1 goes and the array becomes {0, 5}; a selection on row 2 moves to row 1 and
    // still means seat 5. If the selected player leaves, the selection falls back to row 0.
    for (int i = row; i + 1 < m_rowCount; ++i)
        m_seats[i] = m_seats[i + 1];
    --m_rowCount;
    if (row < m_selected)
        --m_selected;
    else if (row == m_selected)
        m_selected = 0;
    if (m_list)
        m_list->SelectItem(m_selected);
}

void CCheerbandDlg::OnRowSelected(ICtlInput*, int row)
{
    m_selected = row;
}

void CCheerbandDlg::OnOK(int, ICtlInput*, int)
{
    // The player is looked up at this moment, not when the row was added. An empty list or a row
    // out of range gives seat -1 and so no target: nothing is sent, but the dialog still closes.
    const CPlayerInfo* target = SeatPlayer(SeatOfRow(m_selected));
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (target && own) {
        CMsg msg(kMsgUseRoomItem);
        msg << target->m_name;
        msg.Write(own->m_room.roomItemId);
        StateNetSend(msg, 1);
    }
    Close();
}
