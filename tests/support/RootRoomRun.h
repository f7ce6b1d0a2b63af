#pragma once
// What the root tests that drive a room share: the run's stage and failures, its time limit and
// peer, the guard each frame checks first (the close question answered, no failure, time left),
// and the state that stands in for the log-in: it connects to the peer, then enters the room
// (state 6) at stage 2.
#include <cstdint>
#include <string>
#include <vector>

#include "state/StateBase.h"

class CTestPeer;
struct SEntryHooks;

namespace testsupport {

struct SRootRoomRun {
    std::vector<std::string> failures;
    int stage = 0;
    uint64_t deadline = 0;
    CTestPeer* peer = nullptr;
    // The room the driver asks to enter (3002) before the room state, as the lobby does, so that
    // the room session holds the server's seats (0: none asked, the room state comes at once).
    uint8_t enterRoom = 0;
    bool entryAsked = false;
    // The own record asked for (2000) and kept before the room, as the log-in does, so that
    // the room knows which seat is the player's own.
    bool ownRecord = false;
    bool ownAsked = false;
    // The run reached its last stage (RootRoomDone): the peer is being stopped.
    bool done = false;
};
// The run of the test under way (a fresh one at each StartRootRoomRun).
SRootRoomRun& RootRoomRun();
// Starts a run of `ms` at most against the peer (never shorter than the hang guard's length,
// support/HangGuard.h).
void StartRootRoomRun(CTestPeer* peer, uint64_t ms);
// Notes the failure at the current stage, ends the run and closes the client's window.
void RootRoomFail(const std::string& what);
// False once the run has failed or its time is over (a failure then), or while the close
// question was answered this frame.
bool RootRoomGuard();
// Ends a run that reached its last stage: the peer stops and the client's window closes.
void RootRoomDone(int stage);
// A person's click on the named control once it takes input and `gap` frames have passed since
// the last click (a dialog's opening effects end before it takes clicks): the run moves on to
// `next`. A control that is not there fails the run.
void RootRoomClick(int frame, int& lastClick, int gap, const char* name, int next);
// Runs the whole client against the peer (its rules loaded) for one run of `ms` at most (at least
// the hang guard's length): the client trusts the peer's certificate, and the peer is stopped
// once the client ends. True when the client ended with status 0 and the peer stopped in time.
bool RunRootRoom(CTestPeer& peer, uint64_t ms, const SEntryHooks& hooks, uint8_t enterRoom = 0, bool ownRecord = false);

// The bodies of the messages of one id the peer received, in order (once the peer has stopped).
std::vector<std::vector<uint8_t>> ReceivedBodies(const CTestPeer& peer, uint16_t id);

// Stands in for the log-in: connects, keeps the own record when the run asks for it, then
// enters the room (once the server has seated the player, when the run asks for a room).
class CRootRoomDriver : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override;

protected:
    // The log-in's first part: at stage 0 it connects to the run's peer (stage 1); true at
    // stage 1 once connected.
    static bool Connected();
};

} // namespace testsupport
