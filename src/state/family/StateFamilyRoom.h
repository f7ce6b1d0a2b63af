#pragma once
// Game state 24, the family room: the visited family's room with its five furnished objects
// (check-in desk, message board, notice board, clock, family bank), a side area of three panels
// (furnishing, the players present, the own figure), the chat, and the ways to the family
// centre, the own family's page, the family shop, the badge exchange and the hall.
// Split by concern: StateFamilyRoom.cpp (life, frame step, dialogs, message dispatch),
// StateFamilyRoomScreen.cpp (layout, controls, entry), StateFamilyRoomPanels.cpp (panels,
// leaving, players present, room objects and their answers), StateFamilyRoomFurnishing.cpp
// (the objects' variants, the furnishing panel, 7588 and 7592).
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
#include "state/family/FamilyRoomFurnishing.h"

class IUIDialog;
namespace Ctl2D {
class CCtlBase;
class CEftBase;
class CCtlScrollBar;
class ICtlInput;
} // namespace Ctl2D

// The room's dialogs that belong to other work; their owners fill these (an empty entry logs
// once and opens nothing).
struct SFamilyRoomLinks {
    std::function<IUIDialog*()> messageBoard;  // CMessageBoardDlg
    std::function<IUIDialog*()> checkIn;       // CCheckInDlg
    std::function<IUIDialog*()> fortune;       // CFamilyFortuneDlg
    std::function<IUIDialog*()> badgeExchange; // CBadgeExchangeDlg
};
SFamilyRoomLinks& FamilyRoomLinks();

class CStateFamilyRoom : public IState {
public:
    static constexpr int kStateId = 24;
    static constexpr int kStateMyHouse = 15;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateFamilyCenter = 23;
    static constexpr int kStateFamilyShop = 25;
    static constexpr int kStateCohabitHouse = 26;
    static constexpr uint32_t kRefreshMs = 5000;
    static constexpr int kRowsPerPage = 10;
    static constexpr const char* kLayout = "FamilyRoom\\FamilyRoom.xml";
    static constexpr const char* kFolder = "FamilyRoom\\";
    static constexpr const char* kSource = ".\\state\\family\\StateFamilyRoom";

    enum EPanel { PANEL_DISPOSAL = 0, PANEL_LIST = 1, PANEL_SHAPE = 2 };
    // The owned dialogs; messages reach the last five in the order of kForwardOrder.
    enum ESlot {
        SLOT_AFFICHE,
        SLOT_BOARD,
        SLOT_CHECK_IN,
        SLOT_BADGE,
        SLOT_FORTUNE,
        SLOT_MAIL,
        SLOT_REFINE,
        SLOT_COMPOSE,
        SLOT_EVENT_INQUIRIES,
        SLOT_PLAYER_INFO,
        SLOT_HOUSE_INFO,
        SLOT_COUNT
    };
    enum : uint16_t {
        kMsgLeave = 7543,
        kMsgFamilyDetails = 7545,
        kMsgRoomMembers = 7585,
        kMsgGoodsStates = 7587,
        kMsgSaveDisposal = 7591,
        kMsgNotice = 7593,
        kMsgClock = 2104,
        kMsgRefineOpen = 19005,
        kMsgMailRead = 6005,
    };

    CStateFamilyRoom();
    ~CStateFamilyRoom() override;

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

    // Ways out.
    void OnReturnToHall(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnFamilyCenter(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnMyFamily(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnFamilyShop(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowPlacesMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowServicesMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlacesItem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnServicesItem(int code, Ctl2D::ICtlInput* sender, int value);
    // The leaving steps; hallPage < 0 keeps the arrival point, centrePage < 0 the centre's page.
    void Leave(int nextState, int hallPage, bool passThrough, int centrePage);
    void OnEffectEnd(Ctl2D::CEftBase* effect);

    // Panels and the players present.
    void OnBtnRoomList(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnUserShape(int code, Ctl2D::ICtlInput* sender, int value);
    void SwitchPanel(int panel, const char* closing);
    void FillMemberList();
    void OnBtnUpdateList(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnListPageUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnListPageDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnMemberRightClick(Ctl2D::ICtlInput* sender, int row);
    void OnChatListClick(Ctl2D::ICtlInput* sender, int row);
    void OnShortcutKey(int key, Ctl2D::ICtlInput* sender, int value);

    // The room objects and the other buttons.
    void OnBtnMessageBoard(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCheckIn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnFortune(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnAfficheAmend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnClock(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnBadgeExchange(int code, Ctl2D::ICtlInput* sender, int value);
    void OpenEventInquiries(int code, Ctl2D::ICtlInput* sender, int value);

    // Answers.
    void OnClockTextAck(CMsg& msg);     // 2105
    void OnAfficheChangeAck(CMsg& msg); // 7534
    void OnFamilyInfoAck(CMsg& msg);    // 7546
    void OnRoomMembersAck();            // 7586
    void OnAfficheTextAck(CMsg& msg);   // 7594

    // Furnishing.
    void OnDisposalListAck(CMsg& msg);  // 7588
    void OnDisposalSaveAck(CMsg& msg);  // 7592
    void OnBtnRoomDisposal(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnDisposalType(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowDisposalKind();
    void OnDisposalScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnBtnItemCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnSaveDisposal(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCloseDisposal(int code, Ctl2D::ICtlInput* sender, int value);
    // Shows variant `variant` of an object's group alone (the notice board with the notice).
    void ShowVariant(int kind, int32_t variant);

    // What the tests read.
    int GetPanel() const { return m_panel; }
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving; }
    int32_t GetMemberFirst() const { return m_memberFirst; }
    int32_t GetShownVariant(int kind) const { return kind >= 0 && kind < familyroom::KIND_COUNT ? m_shownVariant[kind] : -1; }
    const std::vector<CFamilyShopGoods>& GetKindGoods(int kind) const { return m_kindGoods[kind]; }
    int32_t GetDisposalKind() const { return m_disposalKind; }
    uint32_t GetRefreshStamp() const { return m_refreshStamp; }
    IUIDialog* GetDialog(ESlot slot) const { return m_dialogs[slot].get(); }
    void SetDialog(ESlot slot, IUIDialog* dialog);
    // The rights of the room: the own family's room and the head or a vice head.
    bool HasRoomRights() const;

private:
    Ctl2D::CCtlBase* Need(const char* name);
    void BindControls();
    void SetStartStates();
    void ShowOwnAvatar();
    void ShowOwnFigures();
    void SendEntryRequests();
    void StartEffect(const char* name);
    void ShowPanelNow();
    void RunDialog(ESlot slot);
    void RunDialogs();
    void OnPlayerInfoClosed();
    void OpenLinked(ESlot slot, const std::function<IUIDialog*()>& maker, const char* className);
    void LogOnce(const char* what);
    bool ReadResult(CMsg& msg, const char* handler, int32_t& result);
    // The visited family is the own and the player a formal member of it.
    bool InOwnFamily() const;
    int ItemOfKind(Ctl2D::ICtlInput* sender, const char* format, int count) const;

    CMsg m_heldMsg;
    int m_nextState = 0;
    bool m_leaving = false;
    bool m_changeBgScene = false;
    bool m_leaveDone = false;
    int m_panel = PANEL_SHAPE;
    int m_prevPanel = PANEL_SHAPE;
    int32_t m_memberFirst = 0;
    uint32_t m_refreshStamp = 0;
    int32_t m_disposalKind = 0;
    std::vector<CFamilyShopGoods> m_kindGoods[familyroom::KIND_COUNT];
    int32_t m_shownVariant[familyroom::KIND_COUNT] = {};
    CFamilyCohabitInvite m_invite;
    std::array<std::unique_ptr<IUIDialog>, SLOT_COUNT> m_dialogs;
    std::vector<std::string> m_logged;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
