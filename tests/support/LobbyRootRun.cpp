/*
 * Drives a root test as a script called once per frame: Frame hands out the state to act on or
 * nullptr, the step helpers act on it and call Next, and Fail or Finish ends the run by closing
 * the window. All of them share one static run record, so a test sets its port and deadline before
 * the first frame; a deadline left at 0 counts as passed.
 */
#include "support/LobbyRootRun.h"

#include <SDL.h>

#include "2DControl/CtlBase.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/login/StateLogin.h"
#include "state/lobbysel/StateLobbySel.h"
#include "support/CloseQuestion.h"
#include "support/RootTestUi.h"
#include "system/InstanceMgr.h"

namespace testsupport {

int ConnectToPeer(IState* state, uint16_t port)
{
    INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
    if (!dynamic_cast<CStateLogin*>(state) || !net)
        return 0;
    // Starting a connection returns 0 even on success, so readiness is seen at a later call at the
    // earliest.
    if (!net->IsConnected() && !net->IsConnecting())
        return net->Connect("127.0.0.1", port) ? 0 : -1;
    return net->IsReady() ? 1 : 0;
}

int EnterFirstChannel(IState* state, int& frames)
{
    auto* selection = dynamic_cast<CStateLobbySel*>(state);
    // The order of the tests matters: `frames` goes up only while the selection takes choices, so
    // the first nine such calls wait and the tenth clicks.
    if (!selection || !selection->AreChoicesAllowed() || ++frames < 10)
        return 0;
    for (const char* name : {"Server0", "Channel0"})
        if (Ctl2D::CCtlBase* c = UiCtl(name))
            c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    return UiClick("EnterRoom") ? 1 : -1;
}

SLobbyRootRun& LobbyRootRun()
{
    static SLobbyRootRun run;
    return run;
}

namespace lobbyroot {

void Fail(const std::string& what)
{
    // The stage goes into the text before -1 overwrites it; from then on Frame gives out no state.
    SLobbyRootRun& run = LobbyRootRun();
    run.failure = "stage " + std::to_string(run.stage) + ": " + what;
    run.stage = -1;
    CloseClientWindow();
}

void Next()
{
    SLobbyRootRun& run = LobbyRootRun();
    ++run.stage;
    run.wait = 0;
}

void Click(const char* name)
{
    if (!UiClick(name))
        Fail(std::string("no control ") + name);
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

IState* Frame(CQelGameMgr::EEvent event)
{
    const SLobbyRootRun& run = LobbyRootRun();
    // The close question is answered before the stage is looked at, so a run that has failed or
    // finished still answers it on render events.
    if (event != CQelGameMgr::EEvent::Render || AnswerCloseQuestion() || run.stage < 0 || run.done)
        return nullptr;
    if (SDL_GetTicks64() > run.deadline) {
        const std::string notice = UiNoticeText();
        Fail(notice.empty() ? "no progress" : "no progress, notice \"" + notice + "\"");
        return nullptr;
    }
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    return state && state->GetPhase() == IState::PHASE_RUNNING ? state : nullptr;
}

bool Connected(IState* state)
{
    const int connected = ConnectToPeer(state, LobbyRootRun().port);
    if (connected < 0)
        Fail("connect did not start");
    return connected > 0;
}

void ConnectThenLobby(CStateMgr* mgr, IState* state)
{
    if (!Connected(state))
        return;
    mgr->ChangeState(CStateMgr::kStateLobby);
    Next();
}

void AnswerMailQuestion(IState* state, const char* button)
{
    // rfind with position 0 matches only at the start of the text. `wait` is counted last, so only
    // frames that show the question add to it.
    if (!dynamic_cast<CStateLobby*>(state) || UiNoticeText().rfind("尊敬的玩家，您的信箱中有新邮件", 0) != 0 ||
        ++LobbyRootRun().wait < 3)
        return;
    Click(button);
    Next();
}

void Finish()
{
    LobbyRootRun().done = true;
    if (INetHandler* net = Net())
        net->Close();
    CloseClientWindow();
}

} // namespace lobbyroot
} // namespace testsupport
