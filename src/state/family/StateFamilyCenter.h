#pragma once
// Game state 23, the family centre: three pages (found a family, the family list, the own
// family) behind three tabs, the ways out to the hall, a house or a family room with the hall's
// two menus, the dialogs it hosts, the music title banner and the membership requests (found,
// join, withdraw, leave or disband, enter a family's room). The family lists themselves live in
// the family data (CFamilyData), which the router fills before the centre sees an answer.
// Split by concern: StateFamilyCenter.cpp (life, frame step, dialogs, message dispatch),
// StateFamilyCenterScreen.cpp (layout, controls, entry), StateFamilyCenterPages.cpp (pages,
// tabs, effects, leaving, hall menus), StateFamilyCenterMembership.cpp (the requests and
// their answers).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/player/FamilyRecords.h"
#include "net/Msg.h"
#include "state/StateBase.h"
#include "state/family/FamilyCohabitInvite.h"
#include "state/family/FamilyMemberMenu.h"
#include "state/family/FamilyPageStrip.h"

class IUIDialog;
class CPlayerInfo;
namespace Ctl2D {
class CCtlBase;
class CEftBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

// The centre's dialogs that no maker of the lobby covers; their owners fill these (an empty
// entry logs once and opens nothing).
struct SFamilyCenterLinks {
    std::function<IUIDialog*()> exchangeAward;                   // CExchangeAwardDlg
    std::function<IUIDialog*(const char* name)> cohabitHouseInfo; // CMyCohabitHouseInfoDlg
    // CFamilyNickNameAmendDlg; empty: the centre makes the real one.
    std::function<IUIDialog*(const char* memberName)> nickName;
};
SFamilyCenterLinks& FamilyCenterLinks();

class CStateFamilyCenter : public IState {
public:
    static constexpr int kStateId = 23;
    static constexpr int kStateLobby = 3;
    static constexpr int kStateMyHouse = 15;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateFamilyRoom = 24;
    static constexpr int kStateFamilyShop = 25;
    static constexpr int kStateCohabitHouse = 26;
    static constexpr uint32_t kTitleMs = 10000;
    static constexpr uint32_t kCohabitFadeMs = 1000;
    static constexpr const char* kLayout = "FamilyCenter\\FamilyCenter.xml";
    static constexpr const char* kPopMenu = "FamilyCenter\\PopMenu.xml";
    static constexpr const char* kHallPopMenu = "StateCommunityHall\\PopMenu.xml";
    static constexpr const char* kFolder = "FamilyCenter\\";
    static constexpr const char* kSuperCallFolder = "SuperCallDlg\\";
    static constexpr const char* kSource = ".\\state\\family\\StateFamilyCenter";

    enum EPage { PAGE_CREATE = 0, PAGE_LIST = 1, PAGE_MINE = 2, PAGE_COUNT = 3 };
    // The owned dialogs; messages reach the first six in this order.
    enum ESlot {
        SLOT_REFINE,
        SLOT_COMPOSE,
        SLOT_EVENT_INQUIRIES,
        SLOT_PLAYER_INFO,
        SLOT_HOUSE_INFO,
        SLOT_AWARD_EXCHANGE,
        SLOT_MAIL,
        SLOT_NICKNAME,
        SLOT_COUNT
    };
    // The requests of this state (answers are the id plus one).
    enum : uint16_t {
        kMsgCreateFamily = 7500,
        kMsgSubmitCreate = 7502,
        kMsgLeaveFamily = 7506,
        kMsgApplyJoin = 7510,
        kMsgCheckName = 7525,
        kMsgCancelApply = 7531,
        kMsgPopularity = 7535,
        kMsgHonour = 7537,
        kMsgTopFamily = 7539,
        kMsgEnterRoom = 7541,
        kMsgFamilyDetails = 7545,
        kMsgApplicants = 7547,
        kMsgMembers = 7549,
        kMsgSearch = 7527,
        kMsgExpel = 7512,
        kMsgApplication = 7514,
        kMsgSaveInfo = 7551,
        kMsgManager = 7563,
        kMsgViceHead = 7565,
        kMsgTitle = 7567,
        kMsgTransferHead = 7569,
        kMsgOwnInfo = 2000,
        kMsgRefineOpen = 19005,
        kMsgMailRead = 6005,
    };

    CStateFamilyCenter();
    ~CStateFamilyCenter() override;

    // The state slots.
    void LoadPicFolders() override { LoadPics(); }
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override { UnloadPics(); }
    void MainStep() override { Update(); }
    void OnBack() override { GoBack(); }
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    void LoadPics();
    void UnloadPics();
    void Update();
    void GoBack();

    // Pages and tabs.
    void OnPageTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMyFamilyTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEffectEnd(Ctl2D::CEftBase* effect);
    // Sets the page and starts the closing effect of the page shown until now.
    void ChangePage(int page, int closingOf);

    // Ways out and the hall's menus.
    void OnReturnToHall(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPlacesMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowServicesMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlacesItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnServicesItem(int code, Ctl2D::ICtlInput* sender, int value);
    void DoPlacesItem(int item);
    void DoServicesItem(int item);
    void OpenEventInquiries(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenAwardExchange();
    // The leaving steps towards a state; hallPage < 0 keeps the hall arrival point.
    void Leave(int nextState, int hallPage, bool passThrough);

    // Founding a family.
    void OnCreateFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelCreate(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEmblemCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEmblemScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnCheckName(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmitCreate(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmitCreateConfirm(int answer);
    // Membership.
    void OnApplyJoin(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplyJoinConfirm(int answer);
    void OnCancelApplyJoin(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelApplyJoinConfirm(int answer);
    void OnSeeMyFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDisbandFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExitFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLeaveFamilyConfirm(int answer);
    void OnEnterFromMyFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEnterFamilyRoom(int code, Ctl2D::ICtlInput* sender, int value);
    // Asks to enter the family's room; a closed family other than the own is refused.
    void EnterFamily(const CFamilyInfo& record);
    // Their answers.
    void OnCreateFamilyAck(CMsg& msg);   // 7501
    void OnSubmitCreateAck(CMsg& msg);   // 7503
    void OnLeaveFamilyAck(CMsg& msg);    // 7507
    void OnApplyJoinAck(CMsg& msg);      // 7511
    void OnCheckNameAck(CMsg& msg);      // 7526
    void OnCancelApplyAck(CMsg& msg);    // 7532
    void OnEnterRoomAck(CMsg& msg);      // 7542

    // The family list page: the list, its strip of page labels, the kinds, the search and the
    // information panel.
    void FillFamilyList();
    void ShowFamilyInfo(const CFamilyInfo& record);
    void OnRankListSelect(Ctl2D::ICtlInput* sender, int row);
    void OnRankListDoubleClick(Ctl2D::ICtlInput* sender, int row);
    void OnRankKind(int code, Ctl2D::ICtlInput* sender, int value);
    void SetRankKind(int kind);
    void OnSearch(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSearchEnter(Ctl2D::ICtlInput* sender, int value);
    void OnPageLabel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageupToHome(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageup(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPagedown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPagedownToEnd(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTopFamilyAck();               // 7540
    void OnSearchResultAck();            // 7528
    void OnFamilyDetailsAck(CMsg& msg);  // 7546
    // The list shown (the search result, else the ranking of the kind) and its size; a search
    // still arriving counts as empty.
    const std::vector<CFamilyInfo>* CurrentList() const;
    int32_t CurrentCount() const;

    // The own family's page: information, the member and applicant lists, their menus and the
    // answers to the changes.
    void ShowMyFamilyInfo();
    void OnSaveInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void RefreshMemberLists();
    void SortMembers();
    void SortApplicants();
    void FillMemberList();
    void FillApplicantList();
    void OnMemberPageup(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMemberPagedown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplicantPageup(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMemberRightClick(Ctl2D::ICtlInput* sender, int row);
    void OnApplicantRightClick(Ctl2D::ICtlInput* sender, int row);
    void ShowMemberPopMenu(int row);
    void ShowApplicantPopMenu(int row);
    void OnMemberMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplicantMenuItem(int code, Ctl2D::ICtlInput* sender, int value);
    void DoMenuItem(familycenter::EMenuItem item, const std::string& name);
    void OnSaveInfoAck(CMsg& msg);       // 7552
    void OnMembersAck();                 // 7550
    void OnApplicantsAck();              // 7548
    void OnExpelAck(CMsg& msg);          // 7513
    void OnApplicationAck(CMsg& msg);    // 7515
    void OnDutyAck(CMsg& msg);           // 7564, 7566
    void OnTitleAck(CMsg& msg);          // 7568
    void OnTransferHeadAck(CMsg& msg);   // 7570

    // The music title banner, every frame.
    void UpdateMusicTitle();

    // What the tests read.
    int GetPage() const { return m_page; }
    int GetPrevPage() const { return m_prevPage; }
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving; }
    const CMsg& GetHeldMsg() const { return m_heldMsg; }
    IUIDialog* GetDialog(ESlot slot) const { return m_dialogs[slot].get(); }
    void SetDialog(ESlot slot, IUIDialog* dialog);
    int GetShownMusic() const { return m_shownMusic; }
    const familycenter::SPageStrip& GetStrip() const { return m_strip; }
    int32_t GetRankKind() const { return m_rankKind; }
    bool IsSearchMode() const { return m_searchMode; }
    int32_t GetMemberFirst() const { return m_memberFirst; }
    int32_t GetApplicantFirst() const { return m_applicantFirst; }
    const CFamilyMember& GetSelMember() const { return m_selMember; }
    const CFamilyMember& GetAnsweredApplicant() const { return m_answeredApplicant; }
    // The emblem the form would send: the checked box's index plus the scroll position (-1 none).
    int ChosenEmblem() const;

private:
    // Looks up a control and logs, once per name, when the layout lacks it.
    Ctl2D::CCtlBase* Need(const char* name);
    void BindControls();
    void SetStartStates();
    void ShowOwnAvatar();
    void ShowMembershipButtons(const CPlayerInfo* own);
    void SendEntryRequests();
    void ShowPageNow(int page);
    void StartEffect(const char* name);
    void FinishLeaving();
    void RunDialogs();
    void RunDialog(ESlot slot);
    void OnPlayerInfoClosed();
    void OnRefineRequested();
    void LogOnce(const char* what);
    // The three membership situations: 0 none, 1 applying, 2 member.
    void SetMembershipButtons(int situation);
    // A confirmation (kind 3) whose OK (answer 1) runs `onOk` while the state lives.
    void Confirm(const std::string& text, void (CStateFamilyCenter::*onOk)(int));
    // Reads the result code of an answer; false (logged) when the body is too short.
    bool ReadResult(CMsg& msg, const char* handler, int32_t& result);
    std::string EditText(const char* name);
    void SetEditQuiet(const char* name, const char* text);
    // A confirmation (kind 3) whose OK runs `onOk` while the state lives.
    void ConfirmThen(const std::string& text, std::function<void()> onOk);
    // The strip's seven labels as the strip says.
    void DrawStrip();
    // The page strip back at its start.
    void ResetStrip();
    // Loads the menus' layout again and hides both menus and all their items.
    void LoadMemberMenus();
    // Fills a menu's items from its first on; the rest stay hidden.
    void FillMenu(const char* itemFormat, const std::vector<familycenter::EMenuItem>& items,
                  familycenter::EMenuItem* shown, int slots, bool applicants);
    void HideMemberMenus();

    CMsg m_heldMsg;
    int m_nextState = 0;
    bool m_leaving = false;
    bool m_changeBgScene = false;
    bool m_leaveDone = false;
    int m_page = PAGE_LIST;
    int m_prevPage = PAGE_LIST;
    // Display state of the list pages.
    int32_t m_rankKind = 0;
    bool m_searchMode = false;
    // m_firstRow and m_curPageButton with the labels they go with.
    familycenter::SPageStrip m_strip;
    std::vector<CFamilyInfo> m_shownFamilies;
    int32_t m_memberFirst = 0, m_applicantFirst = 0;
    int32_t m_memberRow = 0, m_applicantRow = 0;
    CFamilyMember m_selMember;
    CFamilyMember m_answeredApplicant;
    char m_expelName[20] = {};
    // What the menus' items do, by position, since their last filling.
    familycenter::EMenuItem m_memberItems[5] = {};
    familycenter::EMenuItem m_applicantItems[3] = {};
    int m_shownMusic = -1;
    CFamilyCohabitInvite m_invite;
    std::array<std::unique_ptr<IUIDialog>, SLOT_COUNT> m_dialogs;
    std::vector<std::string> m_logged;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

public:
    // The list pages fill these; the membership requests read them.
    std::vector<CFamilyInfo>& ShownFamilies() { return m_shownFamilies; }
};
