#pragma once
// Game state 27, the agency screen of the star-agency game: one company (the own one or a
// visited friend's) with its figures, ten shelves, the buttons of the agency's dialogs and the
// countdowns the server sets. Every message the state reads goes afterwards, rewound, to the one
// dialog that is open. Split by concern: StateSuperStar.cpp (life, screen, frame, buttons),
// StateSuperStarMsgs.cpp (the message switch and the company, customer, study, research,
// building and street answers), StarAgencyTimers (the countdown groups).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "data/superstar/CompanyTables.h"
#include "state/StateBase.h"
#include "state/superstar/StarAgencyDialogs.h"

class IUIDialog;
class CMsg;
class CTimerTable;
struct CompanyRecord;
namespace Ctl2D {
class ICtlInput;
}

// One kind of customer the company has opened.
struct CustomerKind {
    int32_t number = -1; // -1: an empty record
    int32_t value = 0;
    int32_t purchaseLevel = 0; // 1, 2 records; 3 and films; 4 and magazines
};

// What the state keeps of one customer of the pool (the walking and serving are the street's).
struct AgencyCustomer {
    int32_t value = 0;
    int32_t purchaseLevel = 0;
    uint8_t newKind = 0;
};

class CStateSuperStar : public IState {
public:
    static constexpr int kStateId = 27;
    static constexpr int kStateShop = 14;
    static constexpr int kStateHall = 16;
    static constexpr int kHallChoice = 15;
    static constexpr int kMusic = 14;
    static constexpr int kUpgradeSound = 347;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kPollSeconds = 300;
    static constexpr uint32_t kStudyNoticeSeconds = 600;
    static constexpr int kShelves = 10;
    static constexpr int kFriendEntries = 7;
    static constexpr int kStreetStars = 4;
    static constexpr int kCustomerPool = 60;
    static constexpr const char* kLayout = "StateSuperStar\\StateSuperStar.xml";
    static constexpr const char* kPackage = "datas\\ui.bin";
    static constexpr const char* kRecordUpTip = "当前有明星已经可以升级";
    static constexpr const char* kSource = ".\\state\\superstar\\StateSuperStar";
    static const char* const kFolders[13];

    enum : uint16_t {
        kMsgFriendListAck = 2032,
        kMsgCompanyInfo = 63001,
        kMsgCompanyInfoAck = 63002,
        kMsgAcademyInfo = 63021,
        kMsgAcademyInfoAck = 63022,
        kMsgHelpStudyAck = 63026,
        kMsgStudyNotice = 63028,
        kMsgResearchRoom = 63029,
        kMsgResearchRoomAck = 63030,
        kMsgResearchAck = 63034,
        kMsgShelves = 63035,
        kMsgShelvesAck = 63036,
        kMsgProductionList = 63037,
        kMsgProductionListAck = 63038,
        kMsgStudyDoneAck = 63044,
        kMsgProductionDoneAck = 63046,
        kMsgHarvestAck = 63048,
        kMsgHarvestDiscardAck = 63050,
        kMsgProductionStarted = 63053,
        kMsgCustomerKinds = 63054,
        kMsgCustomerKindsAck = 63055,
        kMsgCustomerServeAck = 63057,
        kMsgCompanyStatus = 63058,
        kMsgCompanyStatusAck = 63059,
        kMsgUpgradeTimers = 63060,
        kMsgUpgradeTimersAck = 63061,
        kMsgCompanyUpgrade = 63062,
        kMsgCompanyUpgradeAck = 63063,
        kMsgResearchDoneAck = 63065,
        kMsgFriendPageAck = 63067,
        kMsgUpgradeDoneAck = 63071,
        kMsgCompanyStars = 63072,
        kMsgCompanyStarsAck = 63073,
        kMsgStreetAck = 63077,
        kMsgSpeedUpAck = 63089,
        kMsgSatisfaction = 63090,
        kMsgLeaveAgency = 63091,
        kMsgSatisfactionBuyAck = 63093,
        // Built in memory for the open dialog only.
        kNoticeUpgradeDone = 63201,
        kNoticeStudyChanged = 63202,
        kNoticeTechAdvanced = 63203,
    };

    CStateSuperStar();
    ~CStateSuperStar() override;

    // The state slots.
    void LoadPicFolders() override;
    void Initialize() override;
    void UnloadPicFolders() override { Leave(); }
    void MainStep() override;
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    void Leave();
    void ShowCompanyInfo();
    void StartCompany();

    // Buttons of the screen.
    void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUpButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShortcut(Ctl2D::ICtlInput* sender, int x, int y);
    void OnMusicOn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMusicOff(int code, Ctl2D::ICtlInput* sender, int value);

    // The dialog openers; each deletes the open dialog first.
    void OpenDlg(EAgencyDlg kind);
    void OpenResearchRoomDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kResearchRoom); }
    void OpenAcademyDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kAcademy); }
    void OpenDetectorDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kDetector); }
    void OpenCustomerDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kCustomer); }
    void OpenDailyGradeDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kDailyGrade); }
    void OpenRecordDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kRecord); }
    void OpenManufactureDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kManufacture); }
    void OpenRankDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kRank); }
    void OpenHelpDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kHelp); }
    void OpenApproveDlg(int, Ctl2D::ICtlInput*, int) { OpenDlg(EAgencyDlg::kApprove); }
    // Answer 3 (a message box's OK) opens the approve dialog.
    void OnBuyApproveAnswer(int answer);
    void OpenCustomerDlgIfNone();

    // Local notices to the open dialog (nothing without one).
    void NotifyUpgradeDone(int32_t kind);
    void NotifyStudyChanged();
    void NotifyTechAdvanced(int32_t position);

    // This part's answers (StateSuperStarMsgs.cpp).
    void OnCompanyInfoAck(CMsg& msg);     // 63002
    void OnCompanyStatusAck(CMsg& msg);   // 63059
    void OnSatisfactionAck(CMsg& msg);    // 63090
    void OnSatisfactionBuyAck(CMsg& msg); // 63093
    void OnCompanyUpgradeAck(CMsg& msg);  // 63063
    void OnCustomerKindsAck(CMsg& msg);   // 63055
    void OnCustomerServeAck(CMsg& msg);   // 63057
    void OnAcademyInfoAck(CMsg& msg);     // 63022
    void OnStudyDoneAck(CMsg& msg);       // 63044
    void OnStudyNotice(CMsg& msg);        // 63028
    void OnResearchRoomAck(CMsg& msg);    // 63030
    void OnResearchAck(CMsg& msg);        // 63034
    void OnResearchDoneAck(CMsg& msg);    // 63065
    void OnUpgradeTimersAck(CMsg& msg);   // 63061
    void OnUpgradeDoneAck(CMsg& msg);     // 63071
    void OnStreetAck(CMsg& msg);          // 63077
    // The shelf list of 63036 and 63059: the own stars' shelves and the shelf labels.
    void OnShelvesAck(CMsg& msg);         // 63036
    void ReadShelves(CMsg& msg);
    void UpdateCustomerCount();
    void RequestUpgradeTimers();

    // What the tests read.
    IUIDialog* GetOpenDialog() const { return m_dialog.get(); }
    // Hands the state a dialog as an opener would (tests).
    void SetOpenDialog(IUIDialog* dialog);
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leave != 0; }
    bool HasBackgroundFlag() const { return m_background != 0; }
    uint8_t GetNewCustomerFlag() const { return m_newCustomer; }
    void SetKeepFlag(bool keep) { m_keep = keep ? 1 : 0; }
    const std::map<int32_t, CustomerKind>& GetCustomerKinds() const { return m_kinds; }
    const AgencyCustomer& GetCustomer(int i) const { return m_customers[i]; }
    int GetActiveCustomers() const { return m_activeCustomers; }
    float GetCustomerSpeed() const { return m_speed; }
    int32_t GetShelfCount() const { return m_shelfCount; }
    int32_t GetFilledShelves() const { return m_filledShelves; }
    CompanyTable& GetCompanyTable() { return m_companyTable; }
    TechnologyTable& GetTechnologyTable() { return m_techTable; }

private:
    void FindControls();
    void BindControls();
    void SetStartStates();
    void ShowLevelProgress(const CompanyRecord& company);
    void ShowFigures();
    void LogOnce(const std::string& what);
    void NotifyDialog(uint16_t id, const int32_t* value);
    void FinishResearch(bool removeCountdown);
    static bool IsOwnCompany(const CompanyRecord& company);

    std::unique_ptr<IUIDialog> m_dialog;
    CTimerTable* m_timers = nullptr; // the table the groups were made in
    CompanyTable m_companyTable;
    TechnologyTable m_techTable;
    std::map<int32_t, CustomerKind> m_kinds;
    AgencyCustomer m_customers[kCustomerPool];
    int m_activeCustomers = 1;
    float m_speed = 1.0f;
    int32_t m_shelfCount = 0;
    int32_t m_filledShelves = 0;
    int32_t m_pendingHarvest = 0;
    uint8_t m_keep = 0;
    uint8_t m_newCustomer = 0;
    int m_nextState = -1;
    uint8_t m_leave = 0;
    uint8_t m_background = 0;
    std::set<std::string> m_logged;
    // Outlives the state for the notice listeners it leaves behind.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
