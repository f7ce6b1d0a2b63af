#pragma once
// What the root tests that log in and drive the lobby frame by frame share: the run's stage,
// frame count, time limit, peer port and outcome; the failure that ends the run; a press on a
// named control; the guard each frame checks first; and the log-in's stand-in that connects to
// the peer and enters the lobby.
#include <cstdint>
#include <string>

#include "system/QelGameMgr.h"

class CStateMgr;
class INetHandler;
class IState;

namespace testsupport {

struct SLobbyRootRun {
    std::string failure;   // "stage N: what"; empty while all goes well
    int stage = 0;         // -1 once the run failed
    int wait = 0;          // frames spent in the current stage
    uint64_t deadline = 0; // SDL ticks
    uint16_t port = 0;     // the peer's
    bool done = false;     // the script reached its end
};
// The log-in's stand-in for any root test: in the log-in state it connects the client to the
// peer at `port`. 1 once the server is ready, 0 while waiting, -1 when no connection started.
// A connection the peer dropped (it gives a handshake a fifth of a second, which a loaded
// machine can miss) is started again.
int ConnectToPeer(IState* state, uint16_t port);
// In the server selection, once it takes choices and `frames` (counted here) has reached ten: as
// mouse clicks do (code 1), the first server, its first channel, then the enter button. 1 once
// entered, 0 while waiting, -1 without an enter button.
int EnterFirstChannel(IState* state, int& frames);

// The run under way (tests reset it with `LobbyRootRun() = {}`).
SLobbyRootRun& LobbyRootRun();

namespace lobbyroot {

// Notes the failure at the current stage, ends the run and closes the client's window.
void Fail(const std::string& what);
// The next stage, its frame count from 0.
void Next();
// A person's press on the named control; a control that is not there fails the run.
void Click(const char* name);
// The client's network handler (nullptr before the instance manager).
INetHandler* Net();
// The guard of a frame: the current state when `event` is a render, no close question was
// answered this frame, the run goes on and its state is running; else nullptr. A run out of
// time fails ("no progress" and the notice's text).
IState* Frame(CQelGameMgr::EEvent event);
// The log-in's stand-in: in the log-in state it connects to the peer; true once the server is
// ready (the script then chooses the next state).
bool Connected(IState* state);
// The log-in's stand-in at stage 0: connects to the peer from the log-in state, then, once the
// server is ready, the lobby comes and the run moves on.
void ConnectThenLobby(CStateMgr* mgr, IState* state);

// In the lobby, once its question about unread mail has stood three frames: a press on
// `button` ("Dialog-No" or "Dialog-Yes"), and the run moves on.
void AnswerMailQuestion(IState* state, const char* button);
// The script's end: the run is done, the connection closed and the client's window closed.
void Finish();

} // namespace lobbyroot
} // namespace testsupport
