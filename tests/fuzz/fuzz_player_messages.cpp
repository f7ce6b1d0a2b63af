// The player information manager's message entries on any id and any body: the first two
// bytes give the id, the rest is the body. Each message is read twice (the hall reads 2001 a
// second time) and also handed to the honour entries the router calls directly.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/PlayerInfoMgr.h"
#include "net/Msg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    uint16_t id = 0;
    std::memcpy(&id, data, 2);
    CPlayerInfoMgr mgr;
    mgr.m_honourIds = {200, 201};
    mgr.AddHonourLink(100, 200);
    CMsg msg(id, data + 2, size - 2);
    mgr.OnNetMsg(&msg);
    mgr.OnNetMsg(&msg);
    mgr.OnPlayerExtraAck(&msg);
    mgr.OnPlayerItemList(&msg);
    mgr.SortPlayers();
    mgr.UseConsumable();
    CPlayerInfoMgr::Iterator it;
    for (CPlayerInfo* p = mgr.FirstPlayer(it); p; p = mgr.NextPlayer(it)) {
        if (std::memchr(p->m_name, 0, sizeof(p->m_name)) == nullptr)
            __builtin_trap(); // every text field stays terminated
        if (p->m_petCount > CPlayerInfo::kMaxPets)
            __builtin_trap();
        CPlayerInfo copy(*p);
        copy = *p;
    }
    if (mgr.GetOwnInfo() && mgr.GetOwnInfo() != mgr.FindPlayer(mgr.GetOwnInfo()->m_name))
        __builtin_trap();
    return 0;
}
