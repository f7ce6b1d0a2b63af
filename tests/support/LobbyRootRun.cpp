#include "support/LobbyRootRun.h"

#include <SDL.h>

#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/RootTestUi.h"
#include "system/InstanceMgr.h"

namespace testsupport {

SLobbyRootRun& LobbyRootRun()
{
    static SLobbyRootRun run;
    return run;
}

namespace lobbyroot {

void Fail(const std::string& what)
{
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
    INetHandler* net = Net();
    if (!dynamic_cast<CStateLogin*>(state) || !net)
        return false;
    if (!net->IsConnected() && !net->IsConnecting()) {
        if (!net->Connect("127.0.0.1", LobbyRootRun().port))
            Fail("connect did not start");
        return false;
    }
    return net->IsReady();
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
