// Server messages of any id and body into the channel lobby (CStateLobby::OnNetMsg), with an
// own player record, a pet and open dialogs (the mail dialog among them) in some runs: a damaged
// body is refused or dropped, counts are read only while the body holds entries, numbers outside
// the tables are ignored, nothing is read outside its bytes and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/player/FamilyData.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/mail/MailLinks.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/StateLobby.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"

namespace fuzz_lobby_target {

namespace {

// A dialog that reads a little of every message it is given.
class CSinkDlg : public ILobbyDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t v = 0;
        msg->Read(v);
    }
};

const uint16_t kIds[] = {2001, 2003, 2005, 2006, 2007, 2009, 2011, 2020, 2023, 2026, 2027, 2028, 2030, 2032,
                         2034, 2036, 2038, 2047, 2058, 2060, 2062, 2064, 2072, 2074, 2076, 2077, 2078, 2079,
                         2087, 2089, 2099, 2121, 3003, 6001, 6003, 6007, 6009, 6501, 6505, 6507, 6511, 7001, 7018, 7550, 11013,
                         11015, 11019, 11025, 5019, 6005, 6013, 7009, 7521};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet) {}
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CRoomSession room;
    CPlayerInfoMgr players;
    CMailBox mail;
    CFamilyData family;
    CFriendNoticeQueue notices;
    CStateMgr states;
};

} // namespace

} // namespace fuzz_lobby_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_lobby_target;
    static SWorld* world = new SWorld;
    if (size < 1)
        return 0;
    world->players.ClearPlayers();
    const uint8_t setup = data[0];
    if (setup & 1) {
        CPlayerInfo own;
        own.m_name[0] = 'm';
        own.m_loverName[0] = (setup & 2) ? 'l' : 0;
        world->players.AddOrUpdatePlayer(own, true, true);
        if ((setup & 4) && world->players.GetOwnInfo()) {
            CPlayerInfo* o = world->players.GetOwnInfo();
            o->m_pets[0] = new CPetInfo;
            o->m_pCurrentPet = o->m_pets[0];
        }
    }
    CStateLobby lobby;
    if (setup & 8) {
        // The mail dialog itself (built without a layout: its controls are absent) reads the
        // mail answers after the lobby has stored the list.
        ILobbyDialog* mail = (setup & 16) ? MakeMailLobbyDialog() : new CSinkDlg;
        mail->Run();
        lobby.SetDialog(CStateLobby::SLOT_MAIL, mail);
    }
    size_t at = 1;
    while (at + 3 <= size) {
        const uint8_t pick = data[at];
        const size_t length = size_t(data[at + 1]) | size_t(data[at + 2]) << 8;
        at += 3;
        uint16_t id = kIds[(pick & 0x7F) % (sizeof kIds / sizeof kIds[0])];
        if ((pick & 0x80) && at + 2 <= size) {
            id = uint16_t(data[at] | data[at + 1] << 8);
            at += 2;
        }
        const size_t take = length < size - at ? length : size - at;
        CMsg msg(id, data + at, take);
        at += take;
        lobby.OnNetMsg(&msg);
        lobby.MainStep();
    }
    return 0;
}
