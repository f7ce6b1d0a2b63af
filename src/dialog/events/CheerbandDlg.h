#pragma once
// The target of the room item the player holds: the players of the room's six seats, kept
// current while players enter and leave, and on OK the request to use the item on the chosen one.
#include <cstdint>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

class CCheerbandDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "Cheerbanddlg\\Cheerbanddlg.xml";
    static constexpr uint16_t kMsgUseRoomItem = 3044;
    static constexpr uint16_t kMsgPlayerEntered = 3004;
    static constexpr uint16_t kMsgPlayerLeft = 3007;
    static constexpr int kSeats = 6;

    CCheerbandDlg();
    ~CCheerbandDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    int GetSelected() const { return m_selected; }
    int GetRowCount() const { return m_rowCount; }
    // The seat of a listed row, -1 outside the list.
    int SeatOfRow(int row) const { return row >= 0 && row < m_rowCount ? int(m_seats[row]) : -1; }

private:
    void Fill();
    void OnEntered(CMsg* msg);
    void OnLeft(CMsg* msg);
    void OnRowSelected(Ctl2D::ICtlInput* sender, int row);
    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);
    // Appends the seat's player as a row; false for an empty seat or a full list.
    bool AddSeat(int seat);

    int32_t m_selected = 0;
    uint32_t m_seats[kSeats] = {};
    int32_t m_rowCount = 0;
    Ctl2D::CCtlReportList* m_list = nullptr;
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_close = nullptr;
};
