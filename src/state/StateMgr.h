#pragma once
// The machine of numbered game states: keeps the current state, creates the state of a
// requested number in the next frame and drives it through its phases, owns the four dialogs
// that live above every state, shows the online-time reminders, sends the keep-alive and
// routes every server message (StateMgrRouter.cpp).
#include <cstdint>

class CMsg;
class IState;
class IStateDialog;
class CStageScene;

class CStateMgr {
public:
    // The four owned dialogs, in field order.
    enum EDialogSlot { DLG_OVERLAY = 0, DLG_QUIT = 1, DLG_THIRD = 2, DLG_FOURTH = 3, DLG_COUNT = 4 };
    static constexpr int kStateLogin = 1;
    static constexpr int kStateLobbySel = 2;
    static constexpr int kStateLobby = 3;
    static constexpr int kStateMatchLobby = 4;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateWeb = 17;
    static constexpr int kStateSuperStar = 27;
    static constexpr uint32_t kKeepAliveInterval = 60000;
    static constexpr uint32_t kReminderDuration = 60000;
    static constexpr uint16_t kMsgKeepAlive = 2100;

    CStateMgr();
    virtual ~CStateMgr();
    CStateMgr(const CStateMgr&) = delete;
    CStateMgr& operator=(const CStateMgr&) = delete;

    static CStateMgr* Get();

    void Start();
    void Stop();
    // A number that no state class answers yet is refused (RefuseChange); the player stays.
    void ChangeState(int number);
    // How a state normally leaves: the background scene of the number is requested, then the
    // state itself (a caller that keeps its background calls ChangeState alone).
    void ChangeSceneAndState(int number);
    void Update();
    void Render();
    virtual void DrawOverlay();
    bool IsBusy() const;
    bool IsLoading() const;
    // Blocks until the loading threads of the current and the leaving state have ended; the
    // system root calls it before it tears the program down.
    void WaitForLoading();

    // The listener registered with the network client (StateMgrRouter.cpp).
    void OnNetMsg(CMsg* msg);

    IState* GetCurrentState() const { return m_state; }
    int GetCurrentStateId() const { return m_stateId; }
    int GetPreviousStateId() const { return m_prevStateId; }
    int GetRequestedStateId() const { return m_requestedId; }

    bool GetMiniGameFlag() const { return m_miniGame != 0; }
    void SetMiniGameFlag(bool on) { m_miniGame = on ? 1 : 0; }
    uint32_t GetLoginTime() const { return m_loginTime; }
    void SetLoginTime(uint32_t ms) { m_loginTime = ms; }
    IStateDialog* GetDialog(EDialogSlot slot) const { return slot < DLG_COUNT ? m_dialogs[slot] : nullptr; }
    // Takes ownership; a dialog already in the slot is deleted.
    void SetDialog(EDialogSlot slot, IStateDialog* dialog);
    bool GetPartnerChallenge() const { return m_partnerChallenge != 0; }
    void SetPartnerChallenge(bool on) { m_partnerChallenge = on ? 1 : 0; }
    int GetHallFirst() const { return m_hallFirst; }
    void SetHallFirst(int value) { m_hallFirst = value; }
    int GetDeferredState() const { return m_deferredId; }
    void SetDeferredState(int number) { m_deferredId = number; }
    // The community hall's camera place (-1 overview), kept for the states that return there.
    int GetHallPlace() const { return m_hallPlace; }
    void SetHallPlace(int place) { m_hallPlace = place; }
    int GetHallPage() const { return m_hallPage; }
    void SetHallPage(int page) { m_hallPage = page; }
    int GetHallChoice() const { return m_hallChoice; }
    void SetHallChoice(int value) { m_hallChoice = value; }
    // The community hall's stage scene, made once by the server selection and kept across
    // states; the manager owns it (a new one replaces and deletes the old).
    CStageScene* GetHallScene() const { return m_hallScene; }
    void SetHallScene(CStageScene* scene);
    bool GetQuitFlag() const { return m_quit != 0; }
    void SetQuitFlag(bool on) { m_quit = on ? 1 : 0; }

    // The online-time reminder: shown for 60 s with a countdown.
    void StartReminder(int kind);
    int GetReminderKind() const { return m_reminderKind; }
    bool IsReminderActive() const { return m_reminderActive != -1; }
    static const char* GetReminderText(int kind);

    // Process-wide: the keep-alive time (0 = not started; the login state sets it) and the last
    // online-time reminder step in quarter hours (the login resets it).
    static uint32_t& KeepAliveTime();
    static uint32_t& LastReminderStep();
    // A command a closing notice leaves for the current state to read (15: the place is under
    // repair); 0 when none.
    static int& PendingCommand();

    // The notice of a refused change.
    static const char* const kNotOpenText;

private:
    void RefuseChange(int number);

    void UpdateReminder();
    void UpdateDialogs();
    void UpdateKeepAlive();
    void SwitchState();
    void ResetUiForChange();
    void DeleteState(IState* state);
    void OnOnlineTime(CMsg* msg, bool* stop);
    void OnPartnerChallengeEntry(CMsg* msg);
    void RouteByOwner(CMsg* msg, bool* stop);
    void RouteToState(CMsg* msg, bool allowed);

    uint8_t m_miniGame = 0;
    IState* m_state = nullptr;
    int m_stateId = 0;
    uint32_t m_loginTime = 0;
    IStateDialog* m_dialogs[DLG_COUNT] = {};
    uint8_t m_partnerChallenge = 0;
    int m_hallFirst = 0;
    int m_deferredId = 0;
    int m_hallPlace = 0;
    int m_hallPage = 0;
    int m_hallChoice = 0;
    int m_requestedId = 0;
    int m_prevStateId = 0;
    IState* m_oldState = nullptr;
    uint8_t m_quit = 0;
    CStageScene* m_hallScene = nullptr;
    uint32_t m_reminderStart = 0;
    int m_reminderActive = -1;
    int m_reminderKind = -1;
};
