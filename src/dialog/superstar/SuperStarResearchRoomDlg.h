#pragma once
// The research room of the player's own agency: the agency's technologies with their state
// (open, being researched, completed, announced for later), the chosen one's description, price
// and length; one research at a time paid in M coins, cancelled or sped up; and the room itself
// upgraded with star coins on a countdown that the speed-up panel shortens. The agency screen
// opens it from Develop_btn and hands it every server message after its own handling.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/NetDlgBase.h"

class CSpeedUpPanel;
namespace Ctl2D {
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

// One research-room level: the company level it needs, its cost in star coins, the upgrade's
// length in seconds.
struct ResearchRoomRow {
    int32_t companyLevel = 0;
    int32_t cost = 0;
    int32_t seconds = 0;
};

// One row of the technology table: the name (its first number goes with the request), the
// research-room level it needs, its price in M coins and the research's length in seconds.
struct TechnologyRow {
    std::string name;
    int32_t roomLevel = 0;
    int32_t price = 0;
    int32_t seconds = 0;
};

class CSuperStarResearchRoomDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "SuperStarDialog\\ResearchRoomDlg\\ResearchRoomDlg.xml";
    static constexpr const char* kFolder = "SuperStarDialog\\ResearchRoomDlg\\";
    static constexpr const char* kRoomTable = "ResearchRoomInfo.txt";
    static constexpr const char* kTechTable = "TechnologyInfo.txt";
    static constexpr uint16_t kMsgUpgrade = 63062, kMsgUpgradeAck = 63063;
    static constexpr uint16_t kMsgUpgradeSpeedUp = 63068, kMsgUpgradeSpeedUpAck = 63069;
    static constexpr uint16_t kMsgResearch = 63031, kMsgResearchAck = 63032;
    static constexpr uint16_t kMsgResearchSpeedUp = 63033, kMsgResearchSpeedUpAck = 63034;
    static constexpr uint16_t kMsgCancel = 63078, kMsgCancelAck = 63079;
    static constexpr uint16_t kNoticeUpgradeDone = 63201, kNoticeResearchDone = 63203;
    static constexpr int32_t kUpgradeKind = 2; // the research room among the three buildings
    static constexpr uint32_t kGroupUpgrade = 2, kGroupResearch = 6;
    static constexpr uint32_t kColourGrey = 0xFFC0C0C0u, kColourOpen = 0xFF7D4E1Du;
    // Announced for later whatever their data say.
    static constexpr int32_t kLaterRows[2] = {6, 8};
    static constexpr int kAnswerOk = 3;
    enum ETarget : uint8_t { kTargetNone = 0, kTargetUpgrade = 1, kTargetResearch = 2 };

    CSuperStarResearchRoomDlg();
    ~CSuperStarResearchRoomDlg() override;

    void InitNet() override { RegisterHandlers(); }
    void CreateControls() override;
    void Update() override;

    // "%d %d %d" a line, one room level a line.
    void ParseResearchRoomInfo(const char* data, size_t size);
    // "%s %d %d %d" a line (name of at most 259 bytes).
    void ParseTechnologyInfo(const char* data, size_t size);
    const std::vector<ResearchRoomRow>& GetRoomTable() const { return m_rooms; }
    const std::vector<TechnologyRow>& GetTechnologyTable() const { return m_techs; }
    CSpeedUpPanel* GetPanel() const { return m_panel.get(); }
    uint8_t GetTarget() const { return m_target; }

    // The first decimal number of a name; 0 when it has none.
    static int32_t NameNumber(const std::string& name);

    // The handlers (public for the tests' direct calls; people reach them by clicks).
    void ShowTechnologyInfo(Ctl2D::ICtlInput* sender, int row);
    void OnUpgrade(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUpgradeConfirmed(int answer);
    void OnUpgradeSpeedUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnResearch(int code, Ctl2D::ICtlInput* sender, int value);
    void OnResearchConfirmed(int answer);
    void OnResearchSpeedUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSpeedUp(int row);
    void OnCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelConfirmed(int answer);

private:
    void RegisterHandlers();
    void LoadTables();
    void OnUpgradeAck(CMsg* msg);
    void OnUpgradeSpeedUpAck(CMsg* msg);
    void OnResearchStartAck(CMsg* msg);
    void OnCancelAck(CMsg* msg);
    void OnUpgradeDone(CMsg* msg);
    void OnResearchDone(CMsg* msg);

    void FillTechnologyList();
    // Columns 1 and 2 of row i from the technology's current step.
    void ShowTechnologyRow(int32_t i);
    void ShowInfo(int32_t i);
    void ClearResearchDisplay();
    void UpdateUpgradeTip();
    void ShowUpgradeTimer(bool shown);
    void CompleteUpgrade();
    void ShowLevel();
    int32_t RoomLevel() const;
    int32_t Researching() const;
    const ResearchRoomRow* RoomRow(int32_t index) const;
    // The table row the technology at list position i shows (null, logged, when there is none).
    const TechnologyRow* TechRowOf(int32_t i) const;
    std::string TechNameOf(int32_t i) const;
    bool HasNextLevel(int32_t i) const;
    int32_t TechnologyCount() const;
    bool IsSelected(int32_t row) const;
    Ctl2D::CCtlReportList* TechList() const;
    void Ask(const std::string& text, void (CSuperStarResearchRoomDlg::*answer)(int));

    std::vector<ResearchRoomRow> m_rooms;
    std::vector<TechnologyRow> m_techs;
    std::unique_ptr<CSpeedUpPanel> m_panel;
    uint8_t m_target = kTargetNone;
    // Cleared by the destructor: answers to questions that come after the dialog has gone do
    // nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
