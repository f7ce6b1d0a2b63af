#include "state/StateMgr.h"

#include <cstdio>

#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "state/DeveloperStates.h"
#include "state/StateBase.h"
#include "state/StateDialog.h"
#include "state/StateFactory.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/stage/StageScene.h"

namespace {
CStateMgr* g_stateMgr = nullptr;

uint32_t RealTimeMs()
{
    plat::clock::ITimeSource* source = GetStateServices().realTime;
    return source ? source->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

bool IsConnectedState(int number)
{
    return number >= 2 && number <= 27;
}
} // namespace

CStateMgr::CStateMgr()
{
    g_stateMgr = this;
}

void CStateMgr::SetHallScene(CStageScene* scene)
{
    if (m_hallScene != scene)
        delete m_hallScene;
    m_hallScene = scene;
}

CStateMgr::~CStateMgr()
{
    for (IStateDialog*& dialog : m_dialogs) {
        delete dialog;
        dialog = nullptr;
    }
    // Stop normally deletes the states; a manager torn down without it must not leave a
    // loading thread running over a deleted state.
    if (m_oldState)
        DeleteState(m_oldState);
    if (m_state)
        DeleteState(m_state);
    delete m_hallScene;
    m_hallScene = nullptr;
    m_oldState = m_state = nullptr;
    if (g_stateMgr == this)
        g_stateMgr = nullptr;
}

CStateMgr* CStateMgr::Get()
{
    return g_stateMgr;
}

int& CStateMgr::PendingCommand()
{
    static int command = 0;
    return command;
}

uint32_t& CStateMgr::KeepAliveTime()
{
    static uint32_t keepAliveTime = 0;
    return keepAliveTime;
}

uint32_t& CStateMgr::LastReminderStep()
{
    static uint32_t lastStep = 0;
    return lastStep;
}

void CStateMgr::ResetUiForChange()
{
    if (IStateUiHooks* ui = GetStateServices().ui) {
        ui->ResetLayers();
        ui->OpenDialogScreen(nullptr, false);
        ui->CreatePopMenu(nullptr);
        ui->CloseSpeakerScreen();
    }
}

void CStateMgr::Start()
{
    CStateServices& services = GetStateServices();
    StateNetAttach(this);
    if (services.preloader) {
        services.preloader->SetSlots(1, 0);
        services.preloader->SetCancel(true);
    }
    if (services.ui)
        services.ui->HideTips();
    (void)StateNetIsConnected();
    if (m_hallFirst) {
        m_requestedId = kStateCommunityHall;
        m_deferredId = kStateLogin;
    } else {
        // A developer's client opens on the developer menu, whose first entry leads to the login.
        m_requestedId = DeveloperStatesOn() ? kStateDebugMenu : kStateLogin;
    }
    ResetUiForChange();
}

const char* const CStateMgr::kNotOpenText = "该功能尚未开放，敬请期待!";

// A change to a number that creates no state would leave the player on an empty screen that
// takes no input. The current state stays, its screen comes back from any fade, and a notice
// says why.
void CStateMgr::RefuseChange(int number)
{
    if (CLogMgr* log = CLogMgr::Get()) {
        char text[96];
        std::snprintf(text, sizeof(text), "state %d is not built: the change from state %d is refused", number, m_stateId);
        log->Write(LOG_WARNING, ".\\state\\StateMgr", __LINE__, "CStateMgr::ChangeState", text);
    }
    if (IStateUiHooks* ui = GetStateServices().ui) {
        ui->ReverseFade();
        ui->ShowNotice(1, 1, 0, 0);
        ui->SetNoticeText(kNotOpenText);
    }
}

void CStateMgr::ChangeState(int number)
{
    if (!CStateFactory::CanCreate(number)) {
        RefuseChange(number);
        return;
    }
    CStateServices& services = GetStateServices();
    if (services.preloader)
        services.preloader->SetCancel(true);
    if (services.ui)
        services.ui->HideTips();
    // The developer states need no server.
    if (StateNetIsConnected() || number == kStateLogin || IsReachableDeveloperState(number)) {
        if (m_hallFirst && CStateFactory::CanCreate(kStateCommunityHall)) {
            m_requestedId = kStateCommunityHall;
            m_deferredId = number;
        } else {
            // Until the community hall exists a pass-through goes straight to its target (a
            // request for a state that cannot be made would leave an empty screen).
            m_hallFirst = 0;
            m_requestedId = number;
        }
    }
    // The web pages can be opened from the login screen without a connection.
    if (number == kStateWeb && m_stateId == kStateLogin)
        m_requestedId = kStateWeb;
    ResetUiForChange();
}

void CStateMgr::ChangeSceneAndState(int number)
{
    CStateServices& services = GetStateServices();
    // A refused number keeps the current background too.
    if (services.changeScene && CStateFactory::CanCreate(number))
        services.changeScene(number);
    ChangeState(number);
}

void CStateMgr::SetDialog(EDialogSlot slot, IStateDialog* dialog)
{
    if (slot >= DLG_COUNT) {
        delete dialog;
        return;
    }
    if (m_dialogs[slot] != dialog)
        delete m_dialogs[slot];
    m_dialogs[slot] = dialog;
}

const char* CStateMgr::GetReminderText(int kind)
{
    static const char* const texts[] = {
        "您已进入不健康游戏时间，为了您的健康，请您立即下线休息。如不下线，您的身体将受到损害，您的收益已降为零，直到您的累计下线时间满5小时后，才能恢复正常。",
        "您已经进入疲劳游戏时间，您的游戏收益将降为正常值的50％，为了您的健康，请尽快下线休息，做适当身体活动，合理安排学习生活",
        "您累计在线时间已满3小时，请您下线休息，做适当身体活动",
        "您累计在线时间已满2小时",
        "您累计在线时间已满1小时",
    };
    if (kind < 0 || kind >= static_cast<int>(sizeof(texts) / sizeof(texts[0])))
        return "";
    return texts[kind];
}

void CStateMgr::StartReminder(int kind)
{
    if (IStateUiHooks* ui = GetStateServices().ui)
        ui->ShowNotice(0, 1, 0, 0);
    m_reminderStart = RealTimeMs();
    m_reminderKind = kind;
    m_reminderActive = 1;
}

void CStateMgr::UpdateReminder()
{
    if (m_reminderActive == -1)
        return;
    uint32_t now = RealTimeMs();
    IStateUiHooks* ui = GetStateServices().ui;
    if (now - m_reminderStart <= kReminderDuration) {
        int seconds = static_cast<int>((m_reminderStart - now + kReminderDuration) / 1000u + 1u);
        char text[512];
        std::snprintf(text, sizeof(text), "%s (%ds)", GetReminderText(m_reminderKind), seconds);
        if (ui)
            ui->SetNoticeText(text);
    } else {
        if (ui)
            ui->CloseNoticeNow();
        m_reminderActive = -1;
    }
}

void CStateMgr::UpdateDialogs()
{
    static const EDialogSlot order[] = {DLG_QUIT, DLG_OVERLAY, DLG_THIRD, DLG_FOURTH};
    for (EDialogSlot slot : order) {
        IStateDialog* dialog = m_dialogs[slot];
        if (!dialog)
            continue;
        dialog->Run();
        // Run may have replaced the slot's dialog; only the one that ran is judged here.
        if (m_dialogs[slot] == dialog && dialog->IsClosed()) {
            m_dialogs[slot] = nullptr;
            delete dialog;
        }
    }
}

void CStateMgr::UpdateKeepAlive()
{
    uint32_t& keepAlive = KeepAliveTime();
    if (!IsConnectedState(m_stateId) || keepAlive == 0)
        return;
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    if (clock && clock->IsElapsed(&keepAlive, kKeepAliveInterval, true))
        StateNetSendEmpty(kMsgKeepAlive);
}

void CStateMgr::DeleteState(IState* state)
{
    // The state may still be loading (the window was closed, or it asked for another state
    // from its loading poll): its thread must end before the object goes.
    state->WaitForLoadingThread();
    delete state;
}

void CStateMgr::SwitchState()
{
    if (m_requestedId != 0 && (m_requestedId != m_stateId || m_requestedId == kStateSuperStar)) {
        m_oldState = m_state;
        m_prevStateId = m_stateId;
        m_stateId = m_requestedId;
        m_requestedId = 0;
        m_state = nullptr;
        m_state = CStateFactory::Create(m_stateId);
    }
    if (m_oldState) {
        IStatePicPreloader* preloader = GetStateServices().preloader;
        if (preloader)
            preloader->SetCurrentState(m_stateId);
        IState* old = m_oldState;
        old->WaitForLoadingThread();
        old->SetPhase(IState::PHASE_LEAVING);
        old->Update();
        m_oldState = nullptr;
        DeleteState(old);
        if (preloader)
            preloader->SetSlots(m_stateId >= 1 && m_stateId <= 28 ? m_stateId : 1, m_prevStateId);
    }
}

void CStateMgr::Update()
{
    UpdateReminder();
    UpdateDialogs();
    UpdateKeepAlive();
    SwitchState();
    if (m_state)
        m_state->Update();
}

void CStateMgr::Render()
{
    if (m_state && !m_state->IsBusy())
        m_state->Render();
}

void CStateMgr::DrawOverlay()
{
    if (m_state)
        m_state->RenderOverlay();
}

bool CStateMgr::IsBusy() const
{
    return m_state ? m_state->IsBusy() : false;
}

bool CStateMgr::IsLoading() const
{
    return m_state ? m_state->IsLoading() : false;
}

void CStateMgr::WaitForLoading()
{
    if (m_oldState)
        m_oldState->WaitForLoadingThread();
    if (m_state)
        m_state->WaitForLoadingThread();
}

void CStateMgr::Stop()
{
    StateNetDetach(this);
    for (IState** slot : {&m_oldState, &m_state}) {
        IState* state = *slot;
        if (!state)
            continue;
        state->WaitForLoadingThread();
        state->UnloadPicFolders();
        *slot = nullptr;
        DeleteState(state);
    }
}
