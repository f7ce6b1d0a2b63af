#pragma once
// The growth wings dialog: the player's growth wings (up to six kinds) one at a time, in the look
// of their level (1..5), with the level, the experience bar and the task panel's two pages, the
// level's current tasks and the task board's three extra tasks, which can be completed or bought
// for M coins; "up" raises the wing when the experience suffices. The room makes it on demand.
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"

class CMsg;
class CEffectInstance;
namespace Ctl2D {
class CCtlBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

// The wing look table: the item a base wing shows at a level (other ids and levels: the base).
int32_t WingLook(int32_t baseItem, int32_t level);
// The level table: current tasks and experience needed (level 5 takes level 4's); false outside
// 1..5.
bool WingLevelInfo(int32_t level, int32_t& tasks, int32_t& needed);
// M coins to complete one task, and to buy an extra task, at levels 1..4 (0 otherwise).
int32_t WingCompletePrice(int32_t level);
int32_t WingBuyPrice(int32_t level);
// The task text of a kind (1..6) at a level (1..4), slot 0..9 current, 10..12 extra ("" none).
const char* WingTaskText(int32_t kind, int32_t level, int slot);

class CChibangDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "ChibangDlg\\ChinbangDlg.xml";
    static constexpr uint16_t kMsgItemList = 7000, kMsgShow = 7021, kMsgShowAck = 7022, kMsgComplete = 7023,
                              kMsgCompleteAck = 7024, kMsgBuy = 7025, kMsgBuyAck = 7026, kMsgLevelUp = 7027,
                              kMsgLevelUpAck = 7028, kMsgBoard = 7029, kMsgBoardAck = 7030, kMsgList = 7031,
                              kMsgListAck = 7032, kMsgTasks = 7033, kMsgTasksAck = 7034;
    static constexpr int kKinds = 6, kCurrentTasks = 10, kExtraTasks = 3, kRows = 5, kAllTasks = 13;
    static constexpr int kEffect = 556, kEffectCategory = 2, kSound = 348;
    static constexpr uint32_t kEffectMs = 1500;
    static constexpr int kWingSlot = 8;

    CChibangDlg();
    ~CChibangDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void OnWingListAck(CMsg* msg);
    void OnWingInfoAck(CMsg* msg);
    void OnCurrentTasksAck(CMsg* msg);
    void OnTaskBoardAck(CMsg* msg);
    void OnCompleteTaskAck(CMsg* msg);
    void OnBuyTaskAck(CMsg* msg);
    void OnLevelUpAck(CMsg* msg);

    void OnBackClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUpClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCurrentPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBoardPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCompleteAllClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTaskRowClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCompleteAllConfirm(int answer);
    void OnCompleteTaskConfirm(int answer);
    void OnBuyTaskConfirm(int answer);
    void OnScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    // Also the scroll bar's change handler (OnScroll); another control or a position above 5 is ignored.
    void FillTaskRows(Ctl2D::CCtlBase* scrollBar, int32_t position);

    int GetLevel() const { return m_level; }
    int GetKindCount() const { return m_kindCount; }
    int GetShownIndex() const { return m_index; }
    int GetTaskCount() const { return m_taskCount; }
    bool IsCurrentPage() const { return m_currentPage; }
    int32_t GetShownLook() const { return m_look; }
    int32_t GetTaskState(int slot) const { return slot >= 0 && slot < kAllTasks ? m_states[slot] : 0; }
    const std::string& GetTaskText(int slot) const;
    bool IsEffectPlaying() const { return m_effectPlaying; }

private:
    void SetTaskTexts(int32_t level, int32_t kind);
    void ResetTaskRows();
    void EnableTaskRow(int row);
    void DisableTaskRow(int row);
    void ClearRow(int row);
    void TickPages(bool current);
    void SendKind(uint16_t id);
    int32_t ShownKind() const { return m_index >= 0 && m_index < m_kindCount ? m_kinds[m_index] : 0; }
    int32_t ScrollPos() const;

    bool m_currentPage = true;
    int32_t m_level = 1;
    int32_t m_index = 0;
    int32_t m_kindCount = 0;
    int32_t m_chosen = 0;
    int32_t m_kinds[kKinds] = {};
    int32_t m_states[kAllTasks] = {};
    int32_t m_taskCount = 0;
    int32_t m_look = 0;
    std::string m_texts[kAllTasks];
    std::unique_ptr<CEffectInstance> m_effect;
    bool m_effectPlaying = false;
    uint32_t m_effectStart = 0, m_effectLast = 0;
};
