// The community hall's lobby view messages read by their handlers at place 4 with an own record
// (a pet going with the player, a baby): the mail list (6001), the item list pages (7001), the
// items in use (7018), pet outings (11013), pet status (11019) and look (11025), the currencies
// (2087), a hidden level (2152), the room messages (2003, 2006, 2007, 2009, 2020, 2023,
// 2077..2079), the entry answer (3003), a player's record (2038), the own record (2001) and the
// small messages (2005, 2058, 2047, 2118, 2164 to 2168, the prize file's chunks 2089, 2099), the
// player lists (2011, 2026 to 2064, 7550), the servant game (63402 to 63410) and the couple
// exchanges (6501, 6505, 6507, 6511) and the promoter exchanges (4503 to 4528). The first byte
// chooses the message; the rest is its body.
// Nothing may read outside the message, leak or crash; a frame of the hall runs after each.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzQuietNet.h"
#include "data/player/MailBox.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateMgr.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "system/InstanceMgr.h"
#include "system/base/QelException.h"

namespace fuzz_hall_lobby_target {

namespace {

const uint16_t kIds[] = {6001, 7001, 7018, 11013, 11019, 11025, 2087, 2152, 2003, 2006,
                         2007, 2009, 2020, 2023, 2077, 2078, 2079, 3003, 2038, 2001,
                         2005, 2058, 2047, 2118, 2164, 2165, 2166, 2168, 2089, 2099,
                         // The player lists and the servant game.
                         2011, 2026, 2027, 2028, 2032, 2034, 2036, 2060, 2062, 2064,
                         7550, 63402, 63406, 63408, 63410,
                         // The couple exchanges.
                         6501, 6505, 6507, 6511,
                         // The promoters and trainees.
                         4503, 4504, 4506, 4507, 4513, 4514, 4516, 4517, 4528};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        hall = new CStateCommunityHall;
        hall->SetPreviousState(3);
        try {
            hall->Initialize(); // without a screen the room rows end the load
        } catch (const CQelException&) {
        }
        hall->hallPlace = 4;
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        players.AddOrUpdatePlayer(own, true, true);
        CPlayerInfo* record = players.GetOwnInfo();
        record->m_pets[0] = new CPetInfo;
        record->m_pets[0]->m_id = 5;
        record->m_pCurrentPet = record->m_pets[0];
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CStateMgr states;
    CMailBox mail;
    CStateCommunityHall* hall = nullptr;
};

} // namespace

} // namespace fuzz_hall_lobby_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_hall_lobby_target;
    static SWorld* world = new SWorld;
    if (size < 1)
        return 0;
    CStateCommunityHall* hall = world->hall;
    hall->hallPlace = 4;
    hall->nextStateId = -1;
    hall->leaveRequested = hall->lobbyLeaveRequested = 0;
    hall->userListOff = 0;
    CMsg msg(kIds[data[0] % (sizeof kIds / sizeof kIds[0])], data + 1, size - 1);
    hall->OnNetMsg(&msg);
    hall->Update();
    return 0;
}
