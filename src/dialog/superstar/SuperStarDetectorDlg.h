#pragma once
// The agency's talent scout (the detector): the scout's report of four candidate stars, each
// shown in 3D with its name, three attributes, growth and a sign button. The server renews the
// report at the end of a period that depends on the detector's level; the player may pay for a
// new report at once, sign a candidate, and upgrade the detector on a countdown that the
// speed-up panel shortens. The dialog sends its requests straight out and reads the answers in
// its own message switch: nothing is locked while an answer is awaited.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/superstar/SuperStarInfo.h"
#include "dialog/DlgBase.h"

class CMsg;
class CSpeedUpPanel;
namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

// One detector level (row r is level r + 1): the company level needed to upgrade to it, the
// upgrade's cost in star coins and its length in seconds, the report period at this level and
// a fifth number the dialog does not use.
struct DetectorLevelRow {
    int32_t companyLevel = 0;
    int32_t cost = 0;
    int32_t seconds = 0;
    int32_t period = 0;
    int32_t extra = 0;
};

class CSuperStarDetectorDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\DetectorDlg\\DetectorDlg.xml";
    static constexpr const char* kTable = "DetectorInfo.txt";
    static constexpr const char* kWindow = "WinDetectorDlg";
    static constexpr uint16_t kMsgReport = 63007, kMsgReportAck = 63008;
    static constexpr uint16_t kMsgSign = 63009, kMsgSignAck = 63010;
    static constexpr uint16_t kMsgRenew = 63011, kMsgRenewAck = 63012;
    static constexpr uint16_t kMsgUpgrade = 63062, kMsgUpgradeAck = 63063;
    static constexpr uint16_t kMsgSpeedUp = 63068, kMsgSpeedUpAck = 63069;
    static constexpr uint16_t kNoticeUpgradeDone = 63201;
    static constexpr int32_t kUpgradeKind = 0; // the detector among the three buildings
    static constexpr uint32_t kGroupUpgrade = 0, kGroupReport = 3;
    // The UI layer of the agency screen under the dialog.
    static constexpr int kScreenLayer = 3;
    static constexpr int kCandidates = 4;
    static constexpr int32_t kRenewPrice = 200; // M coins, the server's
    static constexpr int kAnswerOk = 3;
    static constexpr const char* kAskRenew = "需要花费200M币，可立即查看新一轮星探的汇报情况，确定？取消？";

    CSuperStarDetectorDlg();
    ~CSuperStarDetectorDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // "%d %d %d %d,%d" a line, one detector level a line.
    void ParseDetectorInfo(const char* data, size_t size);
    const std::vector<DetectorLevelRow>& GetLevelRows() const { return m_rows; }
    const std::map<int, std::unique_ptr<SuperStarInfo>>& GetReport() const { return m_report; }
    CSpeedUpPanel* GetPanel() const { return m_panel.get(); }
    // Reads one candidate of a report or a signing answer; false (logged) when the body ends.
    static bool ReadCandidate(CMsg& msg, SuperStarInfo& star);

    // The handlers (public for the tests' direct calls; people reach them by clicks).
    void OnBtnUpgrade(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUpgradeConfirm(int answer);
    void OnBtnRefresh(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRenewConfirm(int answer);
    void OnBtnSign(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowSpeedUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpeedUp(int row);
    void SendSign(int position);

private:
    void LoadDetectorInfo();
    void GiveBackCoveredNames();
    void OnReportAck(CMsg& msg);
    void OnSignAck(CMsg& msg);
    void OnRenewAck(CMsg& msg);
    void OnUpgradeAck(CMsg& msg);
    void OnSpeedUpAck(CMsg& msg);
    void OnUpgradeDoneAck(CMsg& msg);

    // Reads four candidates into positions 0-3; a report that ends early keeps the positions it
    // did not reach as they were (logged).
    void ReadReport(CMsg& msg, const char* function);
    void RefreshUpgradeButton();
    void FillReport();
    void CompleteUpgrade();
    void ShowUpgradeRunning(bool running);
    void ShowLevel();
    int32_t DetectorLevel() const;
    // Row `index` of the level table (null, logged, outside it).
    const DetectorLevelRow* Row(int32_t index) const;
    void Ask(const std::string& text, void (CSuperStarDetectorDlg::*answer)(int));

    std::map<int, std::unique_ptr<SuperStarInfo>> m_report;
    uint32_t m_reportValue = 0;
    uint32_t m_reportSeconds = 0;
    std::vector<DetectorLevelRow> m_rows;
    std::unique_ptr<CSpeedUpPanel> m_panel;
    bool m_groupMade = false;
    // The agency screen's controls of the names the scout's layout repeats (the shelves' star
    // names): the layout takes the names over while it is open, and its closing would leave the
    // screen's controls without them.
    std::vector<std::pair<std::string, Ctl2D::CCtlBase*>> m_covered;
    // Cleared by the destructor: answers to questions that come after the dialog has gone, and
    // a renewal countdown that would run out after it, do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
