#pragma once
// The award exchange: the accepted daily tasks with their state (a done task is submitted from
// here too) and the awards that the tasks' stars and hearts buy, four at a time under a scroll
// bar. The award is sent by mail. The dialog copies the award list of the own sex and the
// accepted task slots when it is made; only the affordability follows the own record's refresh.
#include <cstdint>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgBase.h"
#include "dialog/events/ExchangeAwardTable.h"

namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

class CExchangeAwardDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "DailyTaskDlg\\ExchangeAward.xml";
    static constexpr int kTaskRows = 3, kAwardSlots = 4, kScrollStep = 2;
    // Task texts of this many bytes or more scroll through their label.
    static constexpr size_t kScrollingTextBytes = 42;
    enum EMsg : uint16_t {
        kMsgTaskList = 12102,
        kMsgSubmit = 12106,
        kMsgSubmitAck = 12107,
        kMsgExchange = 12108,
        kMsgExchangeAck = 12109,
        kMsgOwnRecord = 2000,
        kMsgOwnRecordAck = 2001,
    };

    // The list of the own sex from the built-in table.
    CExchangeAwardDlg();
    // A given award list (the table's lists, or a test's own).
    explicit CExchangeAwardDlg(std::vector<AwardEntry> awards);
    ~CExchangeAwardDlg() override;

    void Create() override;
    void ShowContents() override;
    void HideContents() override;
    void OnNetMsg(CMsg* msg) override;

    // Fills the award slots with the entries from `position` on.
    void ShowAwards(int32_t position);
    // The last scroll position of a list of `count` awards (steps of two).
    static int32_t LastScrollPosition(int32_t count);

    const std::vector<AwardEntry>& GetAwards() const { return m_awards; }
    const std::vector<SDailyTask>& GetTasks() const { return m_tasks; }
    int32_t GetSelectedAward() const { return m_selectedAward; }

private:
    void OnScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnStyleClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStyleChosen(Ctl2D::ICtlInput* sender, int index);
    void OnExchangeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTaskSubmit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNoticeOK(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmitAck(CMsg& msg);
    void OnExchangeAck(CMsg& msg);
    void OnOwnRecord();
    void ShowOwnCounts(const char* starFormat, const char* heartFormat);
    int32_t ScrollPosition() const;

    std::vector<AwardEntry> m_awards;
    std::vector<SDailyTask> m_tasks;
    int32_t m_submittedRow = -1;
    int32_t m_openStyle = -1;
    int32_t m_selectedAward = -1;
    Ctl2D::CCtlBase* m_window = nullptr;
    Ctl2D::CCtlBase* m_notice = nullptr;
    Ctl2D::CCtlScrollBar* m_scroll = nullptr;
};
