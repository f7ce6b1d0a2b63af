// The player's card's page answers on arbitrary bodies, without a layout (the card then has no
// controls): the first byte picks one id of the friend, blacklist, radar, promoter, exchange,
// bag, angel, achievement, emblem, puzzle, badge, VIP, constellation and servant game answers,
// the rest is its body (0xFF: the bytes are an `Effort.txt`, 0xFE a `HonourInfo.txt`). The
// servant game's data answers first get a state of a master or an attendant. A server list with
// two servers names the radar's places, so that indexes inside and outside it are both reached.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/ServerList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/playerinfo/PlayerInfoEffortTable.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

namespace fuzz_player_card_pages_target {
namespace {
const uint16_t kIds[] = {2034, 2036, 2051, 2062, 2064, 4501, 4503, 4509, 4511, 4513, 4519, 4521,
                         4523, 4525, 4527, 5021, 12203, 57010, 54121, 54123, 54125, 3503, 7598,
                         14003, 17009, 56001, 56007, 56009, 56011, 56014, 56016, 63402, 63404, 63412,
                         63414, 63416, 63418, 63420, 63422, 63424, 63426, 63431, 63432, 63434, 63436,
                         63438, 63439, 63441, 5003};
// The answers whose reading follows the standing of an earlier state answer.
bool FollowsStanding(uint16_t id) { return id == 63404 || id == 63438 || id == 63420 || id == 63426; }
} // namespace
} // namespace fuzz_player_card_pages_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_player_card_pages_target;
    static CPlayerInfoMgr players;
    static CServerList servers;
    if (!players.GetOwnInfo()) {
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        players.AddOrUpdatePlayer(own, true, true);
        servers.SetServerName(0, "one");
        servers.SetServerName(1, "two");
    }
    if (size < 1)
        return 0;
    // An id past the table feeds the bytes to the achievement table's reader instead.
    if (data[0] == 0xFF) {
        CEffortTable table;
        ParseEffortTable(reinterpret_cast<const char*>(data + 1), size - 1, table);
        return 0;
    }
    if (data[0] == 0xFE) {
        CPlayerInformationDlg dlg("me", 1);
        dlg.ReadHonourTable(reinterpret_cast<const char*>(data + 1), size - 1);
        return 0;
    }
    const uint16_t id = kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))];
    CPlayerInformationDlg dlg(data[0] & 0x80 ? "me" : "bob", 1);
    if (FollowsStanding(id)) {
        CMsg state(63402);
        state.Write<int32_t>(0).Write<uint32_t>(2u + (data[0] & 1u));
        for (int i = 1; i < 9; ++i)
            state.Write<uint32_t>(uint32_t(i));
        dlg.OnNetMsg(&state);
    }
    CMsg msg(id, data + 1, size - 1);
    dlg.OnNetMsg(&msg);
    return 0;
}
