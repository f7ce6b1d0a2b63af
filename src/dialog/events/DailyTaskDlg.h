#pragma once
// One daily task of the hall's task givers: its text and fixed reward (75 experience, 100 G
// coins and one star or heart, the day's kind), accepting it and, once done, submitting it.
// The dialog reads the player information manager's slot of the task (id / 100) every frame.
#include <cstdint>

#include "dialog/DlgBase.h"

struct SDailyTask;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CDailyTaskDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "DailyTaskDlg\\DailyTaskDlg.xml";
    static constexpr int kRewardExperience = 75, kRewardMoneyG = 100;
    static constexpr int32_t kFirstTaskId = 1, kLastTaskId = 499;
    enum EMsg : uint16_t { kMsgAccept = 12104, kMsgAcceptAck = 12105, kMsgSubmit = 12106, kMsgSubmitAck = 12107 };

    explicit CDailyTaskDlg(int32_t taskId);
    ~CDailyTaskDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    int32_t GetTaskId() const { return m_taskId; }

private:
    // The manager's slot of the task; null for an id outside 1..499.
    const SDailyTask* Slot() const;
    void OnAccept(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmit(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAcceptAck(CMsg& msg);
    void OnSubmitAck(CMsg& msg);

    int32_t m_taskId = -1;
    Ctl2D::CCtlBase* m_window = nullptr;
    Ctl2D::CCtlBase* m_notice = nullptr;
    Ctl2D::CCtlBase* m_accept = nullptr;
    Ctl2D::CCtlBase* m_submit = nullptr;
};
