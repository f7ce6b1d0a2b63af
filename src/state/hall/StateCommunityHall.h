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
#include "state/lobby/LobbyHooks.h"

class CMsg;
class CStageScene;
class IUIDialog;
namespace Ctl2D {
class CCtlBase;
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
    static constexpr int kStateLobby = 3;
    // The lobby view over the dance building has no room list yet: its entry leads to the
    // channel lobby (state 3) instead.
    static constexpr bool kLobbyViewBuilt = false;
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

    // The lobby view's part that the hall runs itself: its entry, the field reset and the
    // return button (the lobby screen's own upkeep belongs to the lobby view).
    void ResetLobbyFields();
    void EnterLobbyView();
    void OnReturnClick(int = 0, Ctl2D::ICtlInput* = nullptr, int = 0);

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
    // The merchandise page and the result of its last opening (0 opened, 1 refused).
    std::string webLaunchPage;
    int webLaunchExitCode = 0;

    // Sends a request with an empty body (send flag 1 unless given).
    static void Send(uint16_t id, int flag = 1);
    // The destination code lives in the state manager.
    static int Destination();
    static void SetDestination(int code);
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
    // Lives while the state does: effect delegates outlive it on the screen.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Names of the layout the hall looks up (HallView.cpp).
namespace hallview {
extern const char* const kTips[CStateCommunityHall::kBuildings];
}
