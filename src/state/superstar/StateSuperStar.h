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
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/superstar/CompanyTables.h"
#include "state/StateBase.h"
#include "state/superstar/StarAgencyDialogs.h"

class IUIDialog;
class CMsg;
class CCamera;
class CLightNode;
class CRoomAvatar;
class CStageScene;
struct SuperStarInfo;
class CTimerTable;
class CPlayerInfo;
struct CompanyRecord;
namespace Ctl2D {
class ICtlInput;
class CCtlStatic;
class CEftTransform;
class CEftAlphaBlend;
} // namespace Ctl2D

// One kind of customer the company has opened.
struct CustomerKind {
    int32_t number = -1; // -1: an empty record
    int32_t value = 0;
    int32_t purchaseLevel = 0; // 1, 2 records; 3 and films; 4 and magazines
};

// One customer of the pool: where it walks (route = pool position), what it bought, its labels.
struct AgencyCustomer {
    float facing = 0.0f;
    // Screen rectangle (input) and the label anchor, 800 x 600.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t anchorX = 0, anchorY = 0;
    uint8_t leg1Started = 0, leg2Pending = 0, atCounter = 0, pastStreet = 0, happy = 0, satisfied = 0;
    uint8_t over = 0, pressed = 0, pressedRight = 0, hasModel = 0, labelHidden = 0;
    uint8_t route = 0;
    int32_t kind = -1;
    int32_t value = 0;
    int32_t purchaseLevel = 0;
    uint8_t newKind = 0;
    uint8_t bought[3] = {}; // record, film, magazine
    uint32_t legStart = 0;
    float pos[3] = {};
    float from[3] = {100.0f, 0.0f, -100.0f};
    float to[3] = {100.0f, 0.0f, -100.0f};
    // The model (owned through the avatar) and the labels (UI layer, created once per slot).
    CRoomAvatar* avatar = nullptr;
    Ctl2D::CCtlStatic* labelWindow = nullptr;
    Ctl2D::CCtlStatic* levelLabel = nullptr;
    Ctl2D::CCtlStatic* satisfactionLabel = nullptr;
    // The satisfaction label's rise (1000 ms, 32 pixels up), its slower drift after it
    // (4000 ms) and its fade (4000 ms); owned by the label.
    Ctl2D::CEftTransform* riseEffect = nullptr;
    Ctl2D::CEftTransform* driftEffect = nullptr;
    Ctl2D::CEftAlphaBlend* fadeEffect = nullptr;
    std::string levelPicture; // what the level label shows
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
        kMsgFriendList = 2031,
        kMsgFriendListAck = 2032,
        kMsgHelpStudy = 63025,
        kMsgFriendPage = 63066,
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
        kMsgProductionDone = 63045,
        kMsgHarvest = 63047,
        kMsgHarvestDiscard = 63049,
        kMsgCustomerClicked = 63056,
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

    // The street (StarAgencyStreet.cpp): the scene, the signing stars and the customers.
    static constexpr int kRoutes = 8;
    static constexpr int kKindDraws = 64;
    static constexpr int kSoundBonus = 344;
    static constexpr int kSoundSale = 345;
    static constexpr const char* kAskSatisfaction = "满意值为零，是否需要购买满意值？";
    static int32_t SceneForLevel(int32_t level); // -1 above 50
    void BuildScene();
    void BuildStreetStars();
    void SpawnCustomer(int32_t kind, int index, int32_t level);
    bool DrawCustomerKind(int index);
    void HandleCustomerInput();
    void StepCustomers();
    void WalkCustomers();
    void PlaceCustomerLabels();
    bool ServeCustomer(int index);
    static int32_t ComputeSalePrice(float attribute);
    void OnCustomerClicked(int index);
    void PlayBonusEffect(int k);
    void ShowProduceTip(int32_t total);
    // The satisfaction label's effects: started at a click, chained and ended each frame, reset
    // when the customer is replaced.
    static constexpr uint32_t kRiseMs = 1000, kDriftMs = 4000, kFadeLabelMs = 4000, kEffectStepMs = 50;
    static constexpr float kRisePixels = 32.0f, kDriftPixels = 16.0f, kSatisfactionX = 15.0f;
    void ShowSatisfactionLabel(AgencyCustomer& c);
    static void StepSatisfactionLabel(AgencyCustomer& c);
    static void ResetSatisfactionLabel(AgencyCustomer& c);
    int SigningStars() const;
    void DeleteCustomers();
    void ReleaseStreet();
    void DeleteStreetStars();
    // Start, counter and exit of a route.
    static const float kRoutePoints[kRoutes][3][3];

    // Shelves and productions (StarAgencyShelves.cpp).
    static constexpr const char* kAskHarvest = "栏位剩余空间不足，存放不下的商品会被抛弃，是否仍要收获？";
    static constexpr const char* kAskDiscard = "货架或栏位已满，明星无处销售新生产的商品，若要收获将被全部抛弃，是否仍要收获？";
    void ShowShelfStar(int shelf, const SuperStarInfo& star);
    // The picture of a shelf kind (the empty one outside 1-3).
    static const char* ShelfPicture(int32_t kind);
    void EmptyShelf(int shelf);
    void ShowEmptyStockShelves();
    uint32_t ShelfCapacity() const;
    bool HasFreeShelf() const { return m_shelfCount > m_filledShelves; }
    void RefreshProduceButtons();
    void HideProduceButton(int position);
    void OnProduceClicked(int i);
    void OnProduceButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHarvestAnswer(int answer);
    void OnDiscardAnswer(int answer);
    void OnProductionListAck(CMsg& msg); // 63038
    void OnProductionStarted(CMsg& msg); // 63053
    void OnProductionDoneAck(CMsg& msg); // 63046
    void OnSpeedUpAck(CMsg& msg);        // 63089
    void OnHarvestAck(CMsg& msg);        // 63048
    void OnHarvestDiscardAck(CMsg& msg); // 63050
    int32_t GetPendingHarvest() const { return m_pendingHarvest; }

    // Friends' companies, visits and help with study (StarAgencyFriends.cpp).
    static constexpr const char* kNoFriends = "您目前没有好友";
    static constexpr int32_t kMaxFriendName = 19;
    static constexpr int32_t kMaxCustomerKinds = 1000;
    static constexpr int kVisitCustomers = 4;
    void OnFriendButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendListAck(CMsg& msg);  // 2032
    void CopyFriendNames();
    void RequestFriendPage();
    void OnFriendPageAck(CMsg& msg);  // 63067
    void ShowFriendPage();
    void ShowFriendEntry(const CPlayerInfo& record, int j, int index, bool enabled);
    void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFriendChecked(int j);
    void OnBackButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCompanyStarsAck(CMsg& msg); // 63073
    void ShowHelpStar(const SuperStarInfo* star);
    void OnHelpLeft(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpRight(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpStudy(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHelpStudyAck(CMsg& msg);   // 63026
    void BindFriendControls();
    // The friend of an entry (-1: none) and its name.
    int32_t GetEntryIndex(int j) const { return j >= 0 && j < kFriendEntries ? m_entryIndex[j] : -1; }
    const std::vector<std::string>& GetFriendNames() const { return m_friendNames; }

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
    AgencyCustomer& Customer(int i) { return m_customers[i]; }
    void SetActiveCustomers(int count, float speed)
    {
        m_activeCustomers = count;
        m_speed = speed;
    }
    CStageScene* GetStage() const { return m_stage; }
    int GetStreetStarCount() const;
    const CRoomAvatar* GetStreetStar(int place) const { return place >= 0 && place < kStreetStars ? m_streetStars[place] : nullptr; }
    const CPlayerInfo* GetStreetRecord(int place) const { return place >= 0 && place < kStreetStars ? m_streetRecords[place] : nullptr; }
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
    int32_t m_pendingDiscard = 0;
    CCamera* m_camera = nullptr;     // owned
    CStageScene* m_stage = nullptr;  // owned
    CLightNode* m_light = nullptr;   // owned
    int32_t m_sceneNumber = -1;
    CRoomAvatar* m_streetStars[kStreetStars] = {}; // owned
    CPlayerInfo* m_streetRecords[kStreetStars] = {}; // owned
    CPlayerInfo* m_customerRecord = nullptr;          // owned
    std::minstd_rand m_random{std::random_device{}()};
    uint8_t m_keep = 0;
    uint8_t m_newCustomer = 0;
    int m_nextState = -1;
    uint8_t m_leave = 0;
    uint8_t m_background = 0;
    std::set<std::string> m_logged;
    // The friend list as the last page request saw it, and each entry's friend.
    std::vector<std::string> m_friendNames;
    int32_t m_entryIndex[kFriendEntries] = {-1, -1, -1, -1, -1, -1, -1};
    std::string m_entryNames[kFriendEntries];
    // After the company's stars (63073) the kind draw takes the company's number of kinds.
    uint8_t m_kindsFromCompany = 0;
    // Outlives the state for the notice listeners it leaves behind.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
