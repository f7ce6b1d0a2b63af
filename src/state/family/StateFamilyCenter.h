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
    std::function<IUIDialog*()> nickName;                        // CFamilyNickNameAmendDlg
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
    // Their answers.
    void OnCreateFamilyAck(CMsg& msg);   // 7501
    void OnSubmitCreateAck(CMsg& msg);   // 7503
    void OnLeaveFamilyAck(CMsg& msg);    // 7507
    void OnApplyJoinAck(CMsg& msg);      // 7511
    void OnCheckNameAck(CMsg& msg);      // 7526
    void OnCancelApplyAck(CMsg& msg);    // 7532
    void OnEnterRoomAck(CMsg& msg);      // 7542

    // The family list and the own family's lists and panel: their contents belong to the list
    // pages; here they are the points the pages call.
    void FillFamilyList();
    void RefreshMemberLists();
    void ShowMyFamilyInfo();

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
    int32_t m_firstRow = 0;
    int32_t m_curPageButton = 0;
    std::vector<CFamilyInfo> m_shownFamilies;
    int32_t m_memberFirst = 0, m_applicantFirst = 0;
    int32_t m_memberRow = 0, m_applicantRow = 0;
    CFamilyMember m_selMember;
    CFamilyMember m_answeredApplicant;
    char m_expelName[20] = {};
    int m_shownMusic = -1;
    CFamilyCohabitInvite m_invite;
    std::array<std::unique_ptr<IUIDialog>, SLOT_COUNT> m_dialogs;
    std::vector<std::string> m_logged;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);

public:
    // The list pages fill these; the membership requests read them.
    std::vector<CFamilyInfo>& ShownFamilies() { return m_shownFamilies; }
};
