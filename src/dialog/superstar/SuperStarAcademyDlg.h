#pragma once
// The academy of the player's own agency: idle stars study for some hours in the normal
// classroom (star coins) or the efficient one (M coins, half as much experience again); the list
// shows each star's state, progress, hours, time left and experience gained so far; studies can
// be stopped one by one or all at once; and the academy itself is upgraded on a countdown that
// the speed-up panel shortens. The agency screen opens it from School_btn and hands it every
// server message after its own handling.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/NetDlgBase.h"

class CSpeedUpPanel;
struct SuperStarInfo;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

// One academy level: the company level it needs, its cost in star coins, the upgrade's length
// in seconds and the highest level its stars may study to.
struct AcademyRow {
    int32_t companyLevel = 0;
    int32_t cost = 0;
    int32_t seconds = 0;
    int32_t studyCap = 0;
};

class CSuperStarAcademyDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\AcademyDlg\\AcademyDlg.xml";
    static constexpr const char* kTable = "AcademyInfo.txt";
    static constexpr uint16_t kMsgUpgrade = 63062, kMsgUpgradeAck = 63063;
    static constexpr uint16_t kMsgSpeedUp = 63068, kMsgSpeedUpAck = 63069;
    static constexpr uint16_t kMsgStudy = 63023, kMsgStudyAck = 63024;
    static constexpr uint16_t kMsgStop = 63039, kMsgStopAck = 63040;
    static constexpr uint16_t kMsgStopAll = 63041, kMsgStopAllAck = 63042;
    static constexpr uint16_t kNoticeUpgradeDone = 63201, kNoticeStarsChanged = 63202;
    static constexpr int32_t kUpgradeKind = 1; // the academy among the three buildings
    static constexpr uint32_t kGroupUpgrade = 1, kGroupStudy = 4;
    static constexpr int32_t kMaxHoursNormal = 10, kMaxHoursEfficient = 24;
    static constexpr int kAnswerOk = 3;
    static constexpr int kStates = 4;
    static const char* const kStateNames[kStates];
    static const uint32_t kStateColours[kStates];

    CSuperStarAcademyDlg();
    ~CSuperStarAcademyDlg() override;

    void InitNet() override { RegisterHandlers(); }
    void CreateControls() override;
    void Update() override;

    // "%d %d %d %d" a line, one academy level a line.
    void ParseAcademyInfo(const char* data, size_t size);
    const std::vector<AcademyRow>& GetAcademyTable() const { return m_table; }
    uint32_t GetClassroomKind() const { return m_classroom; }
    CSpeedUpPanel* GetPanel() const { return m_panel.get(); }

    // Progress to the next level, 0-100 (99 at the study table's last level), of `experience`
    // plus `gained` at `level`.
    static int32_t StudyProgress(int32_t level, int32_t experience, uint32_t gained);
    // Round trip of a request measured on a group's clock: none up to 2 s, half of it beyond.
    static uint32_t ReplyLag(uint32_t elapsed) { return elapsed <= 2 ? 0 : elapsed / 2; }

    // The handlers (public for the tests' direct calls; people reach them by clicks).
    void OnUpgrade(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUpgradeConfirmed(int answer);
    void OnUpgradeSpeedUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpeedUp(int row);
    void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSelectAll(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStopAll(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStopAllConfirmed(int answer);
    void OnNormalClassroom(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEfficientClassroom(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStopConfirmed(int answer);
    void OnStarSelect(Ctl2D::ICtlInput* sender, int row);
    void OnTimeUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTimeDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStudy(int code, Ctl2D::ICtlInput* sender, int value);
    void OnClassroomClose(int code, Ctl2D::ICtlInput* sender, int value);

private:
    void RegisterHandlers();
    void LoadAcademyInfo();
    void OnUpgradeAck(CMsg* msg);
    void OnUpgradeSpeedUpAck(CMsg* msg);
    void OnStopStudyAck(CMsg* msg);
    void OnStopAllAck(CMsg* msg);
    void OnStudyAck(CMsg* msg);
    void OnUpgradeDone(CMsg* msg);
    void OnStarsChanged(CMsg* msg);

    void RefreshStarList();
    void FillStarRows(int32_t& row, int32_t state);
    void UpdateUpgradeTip();
    void ShowUpgradeTimer(bool shown);
    void CompleteUpgrade();
    void OpenClassroom();
    void FillClassroomList(int32_t hours);
    // The experience of one hour's study and its price, for the open classroom.
    int32_t HourExperience(const SuperStarInfo& star) const;
    int32_t HourPrice(const SuperStarInfo& star) const;
    void StopStar(const std::string& name, int32_t experience);
    void ShowLevel();
    void EnableClassrooms(bool enable);
    int32_t AcademyLevel() const;
    // Column 4 of academy row `index` (0 outside the table, logged).
    int32_t StudyCap(int32_t index) const;
    const AcademyRow* Row(int32_t index) const;
    int32_t StudyHours() const;
    SuperStarInfo* StarOfRow(Ctl2D::CCtlReportList* list, int32_t row, int32_t column) const;
    Ctl2D::CCtlReportList* StarList() const;
    Ctl2D::CCtlReportList* ClassroomList() const;
    Ctl2D::CCtlBase* StopButton(int32_t position) const;
    void Ask(const char* text, void (CSuperStarAcademyDlg::*answer)(int));

    uint32_t m_classroom = 0;
    std::unique_ptr<CSpeedUpPanel> m_panel;
    std::vector<AcademyRow> m_table;
    int32_t m_stopRow = 0;
    // The stop buttons of the list's visible rows ("Stop%d"), found by name at each use.
    int32_t m_stopCount = 0;
    // Cleared by the destructor: answers to questions that come after the dialog has gone do
    // nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
