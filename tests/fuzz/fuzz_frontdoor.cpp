// Server answers of the front door on arbitrary bytes: sequences of 1001, 1003, 1005, 1012, 1016,
// 1019, 1024, 1026, 2067 and 2103 into the log-in state and the server selection, whose new
// account has its new-player dialog open (the fuzzer may press its OK). A damaged body is
// refused or dropped, never read outside its bytes; nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/room/RoomSession.h"
#include "data/ServerList.h"
#include "dialog/login/NewPlayerDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "FuzzQuietNet.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/lobbysel/JudgeScriptReceiver.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"

namespace fuzz_frontdoor_target {

namespace {

const uint16_t kIds[] = {1001, 1003, 1005, 1012, 1016, 1019, 1024, 1026, 2067, 2103};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet) {}
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CRoomSession room;
    CServerList servers;
    CSongListMgr songs;
    CStateMgr states;
};

} // namespace

} // namespace fuzz_frontdoor_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_frontdoor_target;
    static SWorld* world = new SWorld;
    judgescript::Reset();
    CStateLogin login;
    CStateLobbySel lobby;
    world->options.SetServerHelp(false);
    world->options.LoginAnswer().hasAvatar = 0;
    lobby.FirstLogin().OpenAtEntry();
    size_t at = 0;
    while (at + 3 <= size) {
        const uint8_t pick = data[at];
        const size_t length = size_t(data[at + 1]) | size_t(data[at + 2]) << 8;
        at += 3;
        const size_t take = length < size - at ? length : size - at;
        CMsg msg(kIds[(pick & 0x7F) % (sizeof kIds / sizeof kIds[0])], data + at, take);
        at += take;
        if (pick & 0x80) {
            if (CNewPlayerDlg* dlg = lobby.FirstLogin().GetNewPlayer(); dlg && (pick & 0x40))
                dlg->OnOK(0, nullptr, 0);
            lobby.OnNetMsg(&msg);
            lobby.FirstLogin().Step();
        } else {
            login.AwaitAnswer();
            login.OnNetMsg(&msg);
        }
    }
    return 0;
}
