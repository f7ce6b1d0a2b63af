#pragma once
// Game state 16, the community hall: a 3D square of seven buildings (the hall scene, kept by the
// state manager) under a 2D layer. Pointing lights a building, a click flies the camera there
// and the arrival opens its function: a dialog, the lobby view over the dance building, or
// another state. The hall owns its dialogs in fixed slots (HallLinks.h), runs them every frame
// and opens one from another when they close.
// Split by concern: StateCommunityHall.cpp (life, frame step, leaving, Esc), HallDialogs.cpp
// (slots, their runs and follow-ups), HallView.cpp (the 2D layer: bindings, glows, picking,
// menus, building buttons, family items, task markers), HallFlights.cpp (entry and leave
// cameras, flights, arrivals, place actions), HallDispatch.cpp (server messages).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/hall/HallLinks.h"
#include "state/hall/HallLobbyFields.h"
#include "state/hall/HallRoomList.h"
#include "state/lobby/LobbyHooks.h"

class CMsg;
class CPlayerInfo;
class CStageScene;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CCtlScrollBar;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

// What the hall asks of its own dialogs beyond the lobby's queries.
class IHallDialog : public ILobbyDialog {
public:
    // Player information, cohabit invite: another player to be shown ("" none), taken once.
    virtual std::string TakeViewRequest() { return {}; }
    // Cohabit create: closed asking for the invitation or the roommate search.
    virtual bool IsInviteRequested() const { return false; }
    virtual bool IsSearchRequested() const { return false; }
};

class CStateCommunityHall : public IState {
public:
    static constexpr int kStateId = 16;
    static constexpr int kStateLobbySel = 2;
    static constexpr uint32_t kPollMs = 300000;
    static constexpr uint32_t kTitleMs = 10000;
    static constexpr int kPlainServer = 8;
    static constexpr int kStateRoom = 6;
    static constexpr int kStateShop = 14;
    static constexpr int kStateMyHouse = 15;
    static constexpr int kStateWeb = 17;
    static constexpr int kStateFamilyCenter = 23;
    static constexpr int kStateCohabitHouse = 26;
    static constexpr int kGlowCount = 8;
    static constexpr int kTaskMarkers = 15;
    static constexpr int kBuildings = 7;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr int kSoundBack = 230;
    static constexpr const char* kLayout = "StateCommunityHall\\StateCommunityHall.xml";
    static constexpr const char* kPopMenu = "StateCommunityHall\\PopMenu.xml";
    static constexpr const char* kSource = ".\\state\\hall\\StateCommunityHall";
    // The setting that names the merchandise page `shop2` opens ("" opens nothing).
    static constexpr const char* kMerchandisePageKey = "hall.merchandisePage";
    static constexpr const char* kPicFolders[4] = {"MoveUpHelp\\", "FangGuaJiDlg\\", "SuperCallDlg\\", "Baby\\"};

    enum : uint16_t {
        kMsgOwnInfo = 2000,
        kMsgLeaveChannel = 1009,
        kMsgItemList = 7000,
        kMsgFamilyItems = 7589,
        kMsgFamilyItemsAck = 7590,
        kMsgIntoHouse = 13005,
        kMsgRainbow = 63300,
    };

    CStateCommunityHall();
    ~CStateCommunityHall() override;

    // The state slots.
    void LoadPicFolders() override { LoadPics(); }
    void Initialize() override;
    void UnloadPicFolders() override { Leave(); }
    void MainStep() override { Update(); }
    void OnBack() override { GoBack(); }
    void OnNetMsg(CMsg* msg) override;
    void Render() override;
    void RenderOverlay() override {}

    void LoadPics();
    void Update();
    void GoBack();
    // The leave steps towards the state that replaces the hall (the manager's current one).
    void Leave();
    void LeaveTo(int next);

    // Leaving for another state (the state changes after the fade, in Update).
    void LeaveFor(int next, bool notice);

    // Places and flights (HallFlights.cpp).
    void SetEntryCamera();
    void StartFlight();
    void CheckFlightEnd();
    void OnArrival();
    void SetLeaveCamera(int next);
    void FlyToRankHall(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void FlyToWedding(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void FlyToShop(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void FlyToLobby(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void FlyToFamily(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void FlyToHouses(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void FlyLobbyToShop();
    void FlyLobbyToFamily();
    // The common tail of the place actions: a flight towards `code` from the current place.
    void StartPlaceFlight(int code);

    // The lobby view's entry and upkeep (HallLobbyEntry.cpp).
    void ResetLobbyFields();
    void EnterLobbyView();
    void UpdateLobbyView();
    void UpdateNowPlaying();
    void OnMailList(CMsg* msg); // 6001

    // The lobby view's screen (HallLobbyScreen.cpp).
    void LoadLobbyInterface();
    void LoadRoomRows();
    void OnAvtShowClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnListShowClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPetClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnLobbyWindowPress(Ctl2D::ICtlInput* sender);
    void OnShortcutKey(int key, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnChatLinePress(Ctl2D::ICtlInput* sender, int row);
    void OnRecordChatOpen(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnRecordChatClose(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnUserRowDoubleClick(Ctl2D::ICtlInput* sender, int row);
    void OnUserTabClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnAddFriendClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnCreateRoomClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnQuickEnterClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnNotesClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnItemsClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnHouseButtonClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnReturnClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnHelpClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnDetailClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnActPrizeClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnMatchQueryClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPartnerClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnBossShortcut(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnWeddingShortcut(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPiecesClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnRoomRowPress(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void SelectRoomRow(int row);
    // The lobby view's flights of its menus (destination 42, 44 or 45).
    void FlyLobbyToBuilding(int code, int next);
    void OpenActiveDegreeDialog();
    // 2071 {cached server configuration's tag, its number}.
    void SendConfigRequest();
    // A player's level cell of a player list (a picture for 191..195, else a text).
    static void SetUserLevelIcon(const CPlayerInfo& player, int row, int column, Ctl2D::CCtlReportList* list);
    void OnUserInfo(CMsg* msg);       // 2001 (the own panel)
    // The fame greeting of the own record (once per build of the lobby view, 300000 ms apart).
    void ShowFameGreeting(const CPlayerInfo& own);
    void OnCurrencyAck(CMsg* msg);    // 2087
    void OnPlayerValueAck(CMsg* msg); // 2152

    // The player lists (HallPlayerLists.cpp) and their cells (HallUserCells.cpp).
    void OnUserListAck(CMsg* msg);      // 2011
    void OnUserEnterChannel(CMsg* msg); // 2026
    void OnChannelLeaveAck(CMsg* msg);  // 2027
    void OnUserStatusAck(CMsg* msg);    // 2028
    void OnFriendListAck(CMsg* msg);    // 2032
    void OnAddFriendAck(CMsg* msg);     // 2034
    void OnDelFriendAck(CMsg* msg);     // 2036
    void OnBlacklistAck(CMsg* msg);     // 2060
    void OnAddBlacklistAck(CMsg* msg);  // 2062
    void OnDelBlacklistAck(CMsg* msg);  // 2064
    void OnFamilyListChanged(CMsg*) { RefreshFamilyList(); } // 7550
    void RefreshFamilyList();
    // A row of the all-user list as 2011 and 2026 fill it.
    void FillUserRow(Ctl2D::CCtlReportList* list, int row, const CPlayerInfo& player);
    // The role icon (promoter, may become a trainee, else the sex) in column 1.
    void SetUserRoleIcon(int row, const CPlayerInfo& player, Ctl2D::CCtlReportList* list);
    // The sex icon alone in column 1 (family and black lists).
    void SetUserSexIcon(int row, const CPlayerInfo& player, Ctl2D::CCtlReportList* list);
    void SetUserIntimacyIcon(const CPlayerInfo& player, int row, int column, Ctl2D::CCtlReportList* list);
    void SetFriendIntimacy(const CPlayerInfo& player, int row, int column, Ctl2D::CCtlReportList* list);
    // The location cell: "大厅" for 255, the room number for 0..199, empty (logged) otherwise.
    static void SetUserLocation(const CPlayerInfo& player, int row, int column, Ctl2D::CCtlReportList* list);
    // The name cell: orange above level 195 when `levelColour`, else the column's colour.
    static void SetUserName(const CPlayerInfo& player, int row, int column, Ctl2D::CCtlReportList* list, bool levelColour);
    // The badge item's picture, else the keyboard's empty picture, else the dance mat.
    void SetUserDevice(const CPlayerInfo& player, int row, int column, Ctl2D::CCtlReportList* list);
    // The dance-mat picture, only for a dance-mat player.
    void SetDanceMatIcon(const CPlayerInfo& player, int row, int column, Ctl2D::CCtlReportList* list);
    // A row of the black or family list for a player in the channel, or a grey name.
    void FillSideListRow(Ctl2D::CCtlReportList* list, int row, const char* name, bool levelCell);

    // The player pop menu (HallPlayerMenu.cpp).
    void OnUserListClick(Ctl2D::ICtlInput* sender, int row);
    // The player pop menu's window while it is the one on screen (null otherwise).
    Ctl2D::CCtlBase* PlayerMenuWindow();
    void OnPopInfo(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopBabyInfo(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopJoin(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopInvite(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopPrivateChat(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopAddFriend(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopDelFriend(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopSendMail(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopAddBlacklist(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopDelBlacklist(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopConfuse(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnPopRescue(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);

    // The servant game (HallServantGame.cpp).
    void OnServantStateAck(CMsg* msg);  // 63402
    void OnServantTargetAck(CMsg* msg); // 63406
    void OnConfuseAck(CMsg* msg);       // 63408
    void OnRescueAck(CMsg* msg);        // 63410
    // Which of the two servant entries the standings allow (both false: none).
    struct SServantChoice {
        bool confuse = false, rescue = false;
    };
    static SServantChoice ServantChoice(const int32_t (&own)[11], const int32_t (&other)[3]);

    // Couple applications and ring changes (HallCouples.cpp).
    void OnCoupleApplication(CMsg* msg);   // 6501
    void OnCoupleApplicationAnswer(int answer);
    void OnCoupleApplyAck(CMsg* msg);      // 6505
    void OnRingChangeRequest(CMsg* msg);   // 6507
    void OnRingChangeAnswer(int answer);
    void OnRingChangeAck(CMsg* msg);       // 6511
    // The name of ring 1..11 of a relation kind (0 lovers, other close friends); "" outside.
    static const char* RingName(uint8_t kind, int ring);

    // Cohabit invitations, the way into the new house, roommate posts and garden plants
    // (HallCohabit.cpp).
    void OnCohabitInvitation(CMsg* msg);   // 13002
    void OnCohabitInvitationAnswer(int answer);
    void OnCohabitInviteSent(CMsg* msg);   // 13004
    void OnCohabitInviteAck(CMsg* msg);    // 13001
    void OnCohabitMoveAnswer(int answer);
    void OnCohabitJoinAck(CMsg* msg);      // 13056
    void OnCohabitEnterAck(CMsg* msg);     // 13006
    void EnterNewHouse();
    void OnCohabitWaitAck(CMsg* msg);      // 13021
    void OnRoommatePosts(CMsg* msg);       // 13013
    void OnGardenPlants(CMsg* msg);        // 13042

    // Promoter and trainee exchanges (HallPromoters.cpp).
    void OnRecruitAck(CMsg* msg);          // 4503
    void OnPromoterOffer(CMsg* msg);       // 4504
    void OnPromoterOfferAnswer(int answer);
    void OnPromoterToldAck(CMsg* msg);     // 4506
    void OnRecruitAnswer(CMsg* msg);       // 4507
    void OnTraineeApplyAck(CMsg* msg);     // 4513
    void OnTraineeApplication(CMsg* msg);  // 4514
    void OnTraineeApplicationAnswer(int answer);
    void OnTraineeToldAck(CMsg* msg);      // 4516
    void OnTraineeApplyAnswer(CMsg* msg);  // 4517
    void OnPromoterStateChange(CMsg* msg); // 4528
    // The notice of an application error 1..6 (other codes leave the notice without a text).
    static void ShowApprenticeApplyError(int code);

    // The room list (HallRoomList.cpp).
    void OnRoomListAck(CMsg* msg);     // 2003
    void OnRoomAddAck(CMsg* msg);      // 2006
    void OnRoomRemoveAck(CMsg* msg);   // 2007
    void OnRoomPlayersAck(CMsg* msg);  // 2009
    void OnRoomReplaceAck(CMsg* msg);  // 2020
    void OnRoomSettingsAck(CMsg* msg); // 2023
    void OnRoomEditAck(CMsg* msg);     // 2077
    void OnRoomModeAck(CMsg* msg);     // 2078
    void OnRoomKindAck(CMsg* msg);     // 2079
    // Reads a room of layout E over its table entry (the name filtered when asked); false when
    // cut short or outside the table (logged).
    bool StoreRoom(CMsg* msg, bool filtered, const char* function);
    void RebuildRoomLists();
    void SetRoomScrollRange(int count);
    void ShowRoomPage(int first);
    void PaintRoomSeats(int row, int women, int players);
    void DrawRoomRow(int row, const CRoomListEntry& entry, bool allMode);
    void DrawEmptyRow(int row, bool allMode);
    void HideRoomKindPictures(int row);
    void SwitchRoomMode(bool toWaiting);
    void OnShowWaitRooms(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnShowAllRooms(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    void OnRoomScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);

    // Room entry (HallRoomEntry.cpp).
    // The entry drawn in a row of the page (null for an empty row).
    const CRoomListEntry* ShownRoomAt(int row) const;
    int RowOfCheck(Ctl2D::ICtlInput* sender) const;
    // 3002 {u8 number, password, u8 0}; the entering flag goes up.
    void SendRoomEntry(uint8_t number, const std::string& password);
    void OnRoomRowDoubleClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);
    // A row check's right press: (the check, 1), as a check button raises it.
    void OnRoomRowRightPress(Ctl2D::ICtlInput* sender = nullptr, int = 0);
    void EnterSelectedRoom();
    void SearchStage();
    void EndSearch();
    void OnEnterRoomAck(CMsg* msg);    // 3003
    void OnPlayerRecordAck(CMsg* msg); // 2038

    // Small messages (HallSmallMessages.cpp).
    void OnCreateRoomAck(CMsg* msg);      // 2005
    void OnRoomInvitation(CMsg* msg);     // 2058
    void OnRoomInvitationAnswer();
    void OnFriendNoticeSignal(CMsg* msg); // 2047
    void OnWebPageRequest(CMsg* msg);     // 2118
    void OnBossValues(CMsg* msg);         // 2164
    void OnBossTimeClear(CMsg* msg);      // 2165
    void OnBossValueB(CMsg* msg);         // 2166
    void OnBossEventStart(CMsg* msg);     // 2168
    void OnActPrizeChunk(CMsg* msg);      // 2089
    void OnReadOnlyValue(CMsg* msg);      // 2099

    // Pet outings, the own avatar show and the own item lists (HallOwnItems.cpp).
    void RebuildAvatarShow();
    void OnPetOutingAck(CMsg* msg);  // 11013
    void OnPetChangedAck(CMsg* msg); // 11015
    void OnPetStatusAck(CMsg* msg);  // 11019
    void OnPetLookAck(CMsg* msg);    // 11025
    void OnItemListAck(CMsg* msg);   // 7001
    void OnOwnItemList(CMsg* msg);   // 7018
    void OnLevelAward(CMsg* msg);    // 2074
    void OnOnlineAward(CMsg* msg);   // 2076
    void OnCoinsChanged(CMsg* msg);  // 12003
    void ShowAwardNotices();
    // The pet adventure result dialog with the stored count and items.
    void OpenRiskResult();
    void OnNewMailAnswer(int code);

    // The hall view (HallView.cpp).
    void BindHallView();
    void BindEffectEnd(const char* name);
    // Mouse moves and presses over the scene, at screen points.
    void OnShortcutHover(Ctl2D::ICtlInput* sender, int x, int y);
    void OnShortcutClick(Ctl2D::ICtlInput* sender, int x, int y);
    void HoverAt(int x, int y);
    void ClickAt(int x, int y);
    void ClickBuilding(int k);
    void UpdateGlows();
    void UpdateHover();
    void OnHallEffectEnd(Ctl2D::CEftBase* effect);
    void ShowApplyMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowFormalMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnApplyMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFormalMenu(int code, Ctl2D::ICtlInput* sender, int value);
    void DoApplyItem(int item);
    void DoFormalItem(int item);
    void OnEventInquiries(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRainbowButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBuildingButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExitButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBubble(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFamilyItems(CMsg* msg);

    // The message dispatcher (HallDispatch.cpp) and its own messages.
    void OnWebPageAnswer(CMsg* msg);   // 18013
    void OnChangeToRefine(CMsg* msg);  // 19005
    void OnAngelValues(CMsg* msg);     // 57010
    void OnForcedLeave(CMsg* msg);     // 61006
    void OnRainbowOpened(CMsg* msg);   // 63301
    // The daily tasks (HallDailyTasks.cpp).
    void OnDailyTasksAck(CMsg* msg);   // 12101
    void OnTaskMarkers(CMsg* msg);     // 12103
    // The description of a daily task ("" for an id no class table holds).
    static const char* DailyTaskText(int32_t id);
    void OpenTaskDialog(int k);
    void HideTaskMarkers();
    void ShowTaskMarkers();
    void ShowGlows(bool visible);
    void OpenMerchandisePage();

    // Dialog slots (HallDialogs.cpp).
    IUIDialog* GetDialog(int slot) const { return slot >= 0 && slot < HALL_SLOT_COUNT ? m_dialogs[slot].get() : nullptr; }
    void SetDialog(int slot, IUIDialog* dialog);
    IUIDialog* OpenDialog(int slot, const SHallDialogArgs& args = {});
    void CloseDialog(int slot);
    // Runs the slot's dialog; true when it closed this frame (the dialog is then deleted).
    bool RunDialog(int slot);
    void RunLobbyViewDialogs();
    void RunDialogsEarly();
    void RunOverlayRequests();
    void RunDialogsMiddle();
    void RunDialogsLate();
    void RunPlayerInfo(bool lobbyRules);
    void CloseLobbyDialogs();
    // Esc in the lobby view: closes the first open dialog of the Esc order; false when none was.
    bool CloseFirstLobbyDialog();
    void OpenRequestedDialog(int code);

    // Effects of the layout.
    static Ctl2D::CEftBase* Effect(const char* name);
    static void RestartEffect(const char* name);
    static void ResetEffect(const char* name);
    // The hall's button bar slides out (its effect played from the start).
    static void FadeOutButtonBar();
    // What a flight away from the overview takes off the screen: the bar, the task markers and
    // the family item bubble.
    void HideOverviewControls();
    static bool EffectFinished(const char* name);

    // State fields (public for the hall's parts and its tests).
    int nextStateId = -1;
    uint8_t leaveRequested = 0;
    uint8_t changeBackground = 0;
    uint8_t lobbyLeaveRequested = 0;
    int hallPlace = -1;
    uint8_t lobbyNotEntered = 1;
    int flightState = 0;
    int flightStarted = 0;
    int arrivalFadePending = 0;
    int lobbyExitFadePending = 0;
    int hoverTransitionBuilding = 0;
    int hoverTransitionState = 0;
    std::array<int, kGlowCount> glowState{};
    CStageScene* hallScene = nullptr;
    std::vector<int32_t> familyItemIds;
    uint8_t familyItemsKnown = 0;
    uint8_t riskResultPending = 0;
    int32_t riskResultArgs[6] = {};
    std::string viewedPlayerName;
    uint8_t promoterReplyFlag = 0xFF;
    // The player pop menu's window the hall holds while that menu shows (4503 and 4513 are read
    // only then), and the lobby view's user-list-off byte (2026 is read only while it is 0).
    Ctl2D::CCtlBase* playerPopMenuWindow = nullptr;
    uint8_t userListOff = 0;
    // The player pop menu's selected row (the name is viewedPlayerName).
    int selectedUserRow = -1;
    // The servant game: the own eleven values (63402) and the other player's three (63406).
    int32_t servantOwn[11] = {};
    int32_t servantOther[3] = {};
    // The pending couple application and ring change: the relation kind they share (0 lovers),
    // the applicant's name and vow (at most 99 bytes each), the rings.
    struct SPendingCouple {
        uint8_t kind = 0;
        char name[100] = {};
        char vow[100] = {};
        uint8_t ring = 0;
        uint8_t changeRing = 0;
    } couple;
    // The pending cohabit invitation: the inviter (16 characters) and the byte the answer returns.
    struct SPendingCohabit {
        char inviter[17] = {};
        uint8_t value = 0;
    } cohabitInvite;
    // The pending trainee application (its applicant) and promoter offer (promoter, value).
    std::string traineeApplicant;
    std::string offeringPromoter;
    int32_t promoterOffer = 0;
    // The lobby view's fields (ResetLobbyFields).
    SHallLobby lobby;
    CHallRoomTable rooms;
    // The process-wide friend-notice flag as the lobby view last set it.
    bool friendNoticePending = false;
    // The merchandise page and the result of its last opening (0 opened, 1 refused).
    std::string webLaunchPage;
    int webLaunchExitCode = 0;

    // Sends a request with an empty body (send flag 1 unless given).
    static void Send(uint16_t id, int flag = 1);
    // The destination code lives in the state manager.
    static int Destination();
    static void SetDestination(int code);
    // The local clock (ms) and the multimedia clock (ms, the state services' real time).
    static uint32_t LocalNow();
    static uint32_t RealNow();
    // The room session's server number is the plain server (8).
    static bool OnPlainServer();
    static CPlayerInfo* OwnRecord();
    void StorePlace();
    // The state the hall was entered from (the manager's previous state when it was made).
    int PreviousState() const { return m_previousState; }
    void SetPreviousState(int state) { m_previousState = state; }

private:
    void UpdateLeaving();
    bool NoDialogOpen(std::initializer_list<int> slots) const;

    std::unique_ptr<IUIDialog> m_dialogs[HALL_SLOT_COUNT];
    // The effects that carry OnHallEffectEnd, released by the destructor.
    std::vector<std::string> m_boundEffects;
    int m_previousState = 0;
    bool m_initialized = false;
    // Arrivals leave the player records' order to the next frame: sorting (or checking the order
    // of) every record on each arrival made a busy channel's arrivals cost the square of its size.
    bool m_playersUnsorted = false;
    // Lives while the state does: effect delegates outlive it on the screen.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Names of the layout the hall looks up (HallView.cpp).
namespace hallview {
extern const char* const kTips[CStateCommunityHall::kBuildings];
}
