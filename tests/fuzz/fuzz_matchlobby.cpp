// Server messages of any id and body into the match lobby (CStateMatchLobby::OnNetMsg) of each
// channel kind, with open dialogs and an own record in some runs (the lists, the own panel,
// the item, mail and pet messages among them), and configuration chunks of any bytes into
// OnServerConfigData: room numbers outside the records are ignored, counts are read only while
// the body holds entries, a chunk never writes past the announced total, nothing is read
// outside its bytes and nothing crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzQuietNet.h"
#include "data/player/FamilyData.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/MailBox.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/ServerConfigTransfer.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyHooks.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "system/services/MonsterHuntMgr.h"

namespace fuzz_matchlobby_target {

namespace {

// A dialog that reads a little of every message it is given and closes now and then.
class CSinkDlg : public ILobbyDialog {
public:
    void Run() override { m_closed = ++m_runs % 3 == 0; }
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t v = 0;
        msg->Read(v);
    }

private:
    int m_runs = 0;
    bool m_closed = false;
};

const uint16_t kIds[] = {1010, 2003, 2005, 2006, 2007, 2009, 2020, 2030,  2047,  2072,  2074,  2076,
                         2501, 2508, 2510, 3003, 12021, 12027, 19005, 57010,
                         // The lists and the own player's messages.
                         2001, 2011, 2026, 2027, 2028, 2032, 2034, 2036, 2060, 2062, 2064, 4059, 6001, 7001, 7018,
                         7550, 11013, 11015};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        // The chunks land in the fuzzer's temporary folder, never over a real copy.
        songs.SetConfigPath("/tmp/fuzz_matchlobby_serverconfig.dat");
        LobbyLinks() = SLobbyLinks{};
        LobbyLinks().serverConfig = &OnServerConfigData;
        LobbyLinks().dialogs.mail = [] { return new CSinkDlg; };
        LobbyLinks().dialogs.refine = [] { return new CSinkDlg; };
        LobbyLinks().dialogs.compose = [] { return new CSinkDlg; };
        GetStateServices().sleep = [](uint32_t) {};
    }
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CRoomSession room;
    CPlayerInfoMgr players;
    CMailBox mail;
    CFriendNoticeQueue notices;
    CPartnerTeamMgr team;
    CSongListMgr songs;
    CStateMgr states;
    CFamilyData family;
    CMonsterHuntMgr hunt;
};

} // namespace

} // namespace fuzz_matchlobby_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_matchlobby_target;
    static SWorld* world = new SWorld;
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    world->room.lineKind = uint16_t(5 + setup % 3);
    world->team.SetSignedUp(setup & 4);
    world->songs.DropServerConfig();
    CStateMatchLobby lobby;
    // Some runs have an own record with a pet, so that the own player's messages are read.
    if (setup & 32) {
        CPlayerInfo own;
        own.m_name[0] = 'm';
        world->players.AddOrUpdatePlayer(own, true, true);
        CPlayerInfo* record = world->players.GetOwnInfo();
        if (record && !record->m_pets[0]) {
            record->m_pets[0] = new CPetInfo;
            record->m_pCurrentPet = record->m_pets[0];
        }
    }
    if (setup & 8)
        lobby.SetDialog(CStateMatchLobby::SLOT_MAIL, new CSinkDlg);
    if (setup & 16)
        lobby.SetDialog(CStateMatchLobby::SLOT_PLAYER_INFO, new CSinkDlg);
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
        if (id == 12021) {
            world->team.OnNetMsg(&msg);
            msg.Clear();
        }
        lobby.OnNetMsg(&msg);
        lobby.MainStep();
        // Chunks straight into the transfer too, whatever their id.
        msg.Clear();
        OnServerConfigData(&msg);
    }
    return 0;
}
