/*
 * Runs the real client against a test peer and keeps the progress in one shared run record.
 * RunRootRoom resets the record, starts the peer and blocks in the client's main loop; the states
 * called from that loop advance the stage frame by frame. A run ends through RootRoomDone or
 * RootRoomFail, both of which close the client's window so that the main loop can return. The
 * stage is the control variable: 0 and 1 cover connecting, 2 hands over to the room state, and a
 * negative one marks a failed run.
 */
#include "support/RootRoomRun.h"

#include <SDL.h>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateNet.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/RootMouse.h"
#include "support/RootTestUi.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"

namespace testsupport {

namespace root_room_run {
constexpr uint16_t kMsgOwnRecord = 2000;
} // namespace root_room_run
using root_room_run::kMsgOwnRecord;

SRootRoomRun& RootRoomRun()
{
    static SRootRoomRun run;
    return run;
}

void StartRootRoomRun(CTestPeer* peer, uint64_t ms)
{
    // Assigning a fresh value clears the failures and flags of the previous run, while references
    // to the record stay valid. Options such as enterRoom must therefore be set after this call.
    RootRoomRun() = SRootRoomRun();
    RootRoomRun().peer = peer;
    RootRoomRun().deadline = HangGuardDeadline(ms);
}

void RootRoomFail(const std::string& what)
{
    SRootRoomRun& run = RootRoomRun();
    // The message has to be built before the stage becomes -1, or it would lose the stage at which
    // the run failed.
    run.failures.push_back("stage " + std::to_string(run.stage) + ": " + what);
    run.stage = -1;
    CloseClientWindow();
}

bool RootRoomGuard()
{
    if (AnswerCloseQuestion() || RootRoomRun().stage < 0)
        return false;
    if (SDL_GetTicks64() > RootRoomRun().deadline) {
        RootRoomFail("no progress");
        return false;
    }
    // A peer whose script failed on its own (not stopped by the run's end) ends the run at once
    // instead of at the hang guard's deadline, ten minutes on.
    if (const CTestPeer* peer = RootRoomRun().peer; peer && !RootRoomRun().done && PeerFailedOnItsOwn(*peer)) {
        RootRoomFail("the peer's script failed: " + peer->GetFailure());
        return false;
    }
    return true;
}

void RootRoomDone(int stage)
{
    RootRoomRun().stage = stage;
    RootRoomRun().done = true;
    // done is set before the stop request, so RootRoomGuard does not take the peer's ending for a
    // failure of its script.
    if (RootRoomRun().peer)
        RootRoomRun().peer->RequestStop();
    CloseClientWindow();
}

// Meant to be called each frame: until the gap has passed and the control is usable it changes
// nothing, and the next frame tries again. With a last click at frame 100 and a gap of 30, frame
// 129 still waits and frame 130 clicks.
void RootRoomClick(int frame, int& lastClick, int gap, const char* name, int next)
{
    if (frame - lastClick < gap || !UiUsable(name))
        return;
    if (!PushClickOn(name))
        return RootRoomFail(std::string("no control ") + name);
    lastClick = frame;
    RootRoomRun().stage = next;
}

bool RunRootRoom(CTestPeer& peer, uint64_t ms, const SEntryHooks& hooks, uint8_t enterRoom, bool ownRecord)
{
    peer.TrustInSettings();
    StartRootRoomRun(&peer, ms);
    RootRoomRun().enterRoom = enterRoom;
    RootRoomRun().ownRecord = ownRecord;
    peer.Start();
    // The driver connects to the port the peer reports, not to the one in this command line.
    const bool ended = QelWinMain("127.0.0.1 9000 0", hooks) == 0;
    // Needed for runs that ended without RootRoomDone, where nobody has asked the peer to stop
    // yet.
    peer.RequestStop();
    const bool stopped = peer.WaitDone(10000);
    // The record is static and outlives this call, so it must not keep a pointer to the caller's
    // peer.
    RootRoomRun().peer = nullptr;
    // Failures noted by RootRoomFail do not enter this result; a test has to look at
    // RootRoomRun().failures as well.
    return ended && stopped;
}

std::vector<std::vector<uint8_t>> ReceivedBodies(const CTestPeer& peer, uint16_t id)
{
    std::vector<std::vector<uint8_t>> bodies;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == id)
            bodies.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    // A message with an empty body still adds an empty vector, so the size of the result is the
    // number of messages received with that id.
    return bodies;
}

// Starting the connection takes one frame and returns false; later frames poll until the link is
// up. The run's peer must be set, since its port is read at stage 0.
bool CRootRoomDriver::Connected()
{
    SRootRoomRun& run = RootRoomRun();
    INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
    if (!net) {
        RootRoomFail("no network");
        return false;
    }
    if (run.stage == 0) {
        if (!net->Connect("127.0.0.1", run.peer->GetPort()))
            RootRoomFail("connect did not start");
        else
            run.stage = 1;
        return false;
    }
    return run.stage == 1 && net->IsConnected();
}

// Each frame walks the steps from the top and returns at the first one still waiting for an
// answer. The ownAsked and entryAsked flags keep a request from being sent again while its reply
// is pending. Without ownRecord and enterRoom, the room state follows in the frame that finds the
// connection up.
void CRootRoomDriver::MainStep()
{
    if (!RootRoomGuard())
        return;
    SRootRoomRun& run = RootRoomRun();
    if (Connected()) {
        if (run.ownRecord) {
            if (!run.ownAsked) {
                CMsg own(kMsgOwnRecord);
                StateNetSend(own, 1);
                run.ownAsked = true;
            }
            const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            if (!players || !players->GetOwnInfo())
                return;
        }
        if (run.enterRoom && !run.entryAsked) {
            CMsg enter(3002);
            enter.Write(run.enterRoom);
            enter.WriteString("");
            enter.Write(uint8_t(0));
            StateNetSend(enter, 1);
            run.entryAsked = true;
        }
        const CRoomSession* room = CRoomSession::Get();
        // The range check comes before the indexing, so a localSeat outside the seat array counts
        // as not seated yet.
        const bool seated = room && room->localSeat < kRoomSeats && room->seatPlayers[room->localSeat];
        if (run.enterRoom && !seated)
            return;
        // Leaving stage 1 makes Connected return false from now on, so the change of state is
        // asked for only once.
        run.stage = 2;
        ChangeStateTo(6);
    }
}

} // namespace testsupport
