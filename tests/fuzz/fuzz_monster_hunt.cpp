// Any bytes as a hunting-service message (the first byte picks 3058, 12308, 12310 or 12311): the
// catalogue keeps 23 entries with states 0..2, the flags stay bytes, and the room's hunt link
// (bound at build) takes the monster the bytes name with its life.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "system/services/MonsterHuntMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static CRoomSession* room = new CRoomSession;
    static CMonsterHuntMgr* hunt = [] {
        auto* h = new CMonsterHuntMgr;
        h->BuildCatalog();
        return h;
    }();
    static constexpr uint16_t kIds[] = {3058, 12308, 12310, 12310, 12311};
    CMsg msg(kIds[data[0] % 5], data + 1, size - 1);
    hunt->OnNetMsg(&msg);
    CMonsterCatalog& catalog = hunt->GetCatalog();
    if (catalog.GetCount() != 23)
        __builtin_trap();
    std::vector<CMonsterEntry*> entries;
    const int32_t start = data[0] % 30, count = 4;
    catalog.ListEntries(&entries, &start, &count);
    for (const CMonsterEntry* entry : entries)
        if (entry->GetState() < 0 || entry->GetState() > 2)
            __builtin_trap();
    catalog.ShowNewMonsterNotice();
    if (catalog.HasNewMonster())
        __builtin_trap();
    if (size >= 5) {
        const int index = data[1] % 26;
        const int32_t life = int32_t(uint32_t(data[2]) | uint32_t(data[3]) << 8 | uint32_t(data[4]) << 24);
        room->huntLink.Select(index, life);
        // A catalogue monster with a life is hunted with that life; without one, nothing is.
        const CPetInfo* monster = room->huntLink.GetMonster();
        if (index >= 1 && index <= 23 && (life > 0 ? !monster || room->huntLink.GetMonsterLife() != life : monster != nullptr))
            __builtin_trap();
        room->huntLink.Decrease(data[2]);
    }
    return 0;
}
