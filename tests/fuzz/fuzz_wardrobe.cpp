// The house wardrobe's messages on arbitrary bodies, without a layout and with an own player: the
// first byte picks the message (the item list 7001, the record 2001, the balances 2087, the use
// and deletion answers 7003 and 7020, the sale, price notice, space and renewal answers 5005,
// 5007, 7009 and 7011) and how
// many times the rest is delivered. Every listed record must lie where its list says, with its
// texts ended inside their fields.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "net/Msg.h"

namespace fuzz_wardrobe_target {
const uint16_t kIds[] = {7001, 2001, 2087, 7003, 7020, 5005, 5007, 7009, 7011};

CPlayerInfoMgr& Players()
{
    static CPlayerInfoMgr* players = [] {
        auto* m = new CPlayerInfoMgr;
        CPlayerInfo own;
        std::strncpy(own.m_name, "me", sizeof own.m_name);
        m->AddOrUpdatePlayer(own, true, true);
        return m;
    }();
    return *players;
}

bool Ended(const CBagItem& item)
{
    return std::memchr(item.timeText, 0, sizeof item.timeText) && std::memchr(item.name, 0, sizeof item.name);
}
} // namespace fuzz_wardrobe_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_wardrobe_target;
    if (size < 1)
        return 0;
    Players();
    const uint8_t pick = data[0];
    ++data;
    --size;
    CHouseCabinetDlg dlg;
    const uint16_t id = kIds[pick % 9];
    for (int round = 0; round <= (pick >> 6); ++round) {
        CMsg msg(id, data, size);
        dlg.OnNetMsg(&msg);
    }
    for (const CBagItem& item : dlg.AllItems())
        if (int16_t(item.slot) != -1 || !Ended(item))
            __builtin_trap();
    for (const CBagItem& item : dlg.GiftItems())
        if (int16_t(item.slot) != -2 || !Ended(item))
            __builtin_trap();
    for (const CBagItem& item : dlg.CategoryItems())
        if (int16_t(item.slot) != -1 || !Ended(item))
            __builtin_trap();
    return 0;
}
