// The bag item list and the item bag's message switch on arbitrary bodies: the first byte picks
// 7001 or 7018 into the list (with or without an own player record), an id of the next two bytes
// into CItemDlg::OnNetMsg, or one of the bag's own answers (7018, 7003, 7016, 2127, 7009, 5005,
// 2001), its feature windows' (2032, 2051, 2055, 2125, 2134, 2160, 2161, 4093, 6005, 7001, 4122,
// 2113, 13097) or the item result notices (2163, 63503, 2138, 2142, 56005, 56012) into a dialog
// that keeps its lists from one input to the next; or the bytes as the growth lottery's award
// table.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "data/items/BagItemList.h"
#include "data/ServerList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/itembag/ItemDlg.h"
#include "net/Msg.h"

namespace fuzz_item_bag_target {

namespace {
// Keeps both lists small: a long run must not grow them without bound.
void Trim(CBagItemList& list)
{
    if (list.m_items.size() > 4096)
        list.m_items.clear();
    if (list.m_permanentIds.size() > 4096)
        list.m_permanentIds.clear();
}
} // namespace

} // namespace fuzz_item_bag_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_item_bag_target;
    static CBagItemList list;
    static CPlayerInfoMgr players;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    if ((kind & 0x80) && !players.GetOwnInfo()) {
        CPlayerInfo own;
        std::strcpy(own.m_name, "Me");
        players.AddOrUpdatePlayer(own, true, true);
    }
    switch (kind % 3) {
    case 0: {
        CMsg msg(CBagItemList::kMsgItemList, data, size);
        list.OnMsg(&msg);
        break;
    }
    case 1: {
        CMsg msg(CBagItemList::kMsgBagList, data, size);
        list.OnMsg(&msg);
        break;
    }
    default: {
        if (kind & 0x40) {
            static const uint16_t kBagAnswers[] = {7018, 7003, 7016, 2127, 7009,  5005, 2001, 2032, 2051,
                                                   2055, 2125, 2134, 2160, 2161, 4093,  6005, 7001, 4122,
                                                   2113, 13097, 2163, 63503, 2138, 2142, 56005, 56012};
            static CServerList servers; // the radar's answer names a server and a channel
            static CItemDlg bag;
            if (size < 1)
                return 0;
            // The invitation answers count only while mails are out.
            bag.m_invitesSent = 3;
            if (bag.m_avatarItems.size() > 4096)
                bag.m_avatarItems.clear();
            CMsg msg(kBagAnswers[data[0] % std::size(kBagAnswers)], data + 1, size - 1);
            bag.OnNetMsg(&msg);
            break;
        }
        if (kind & 0x20) {
            const auto awards = ParseGrowLotteryAwards(std::string(reinterpret_cast<const char*>(data), size), kind & 1);
            (void)awards;
            break;
        }
        if (size < 2)
            return 0;
        uint16_t id = 0;
        std::memcpy(&id, data, 2);
        CItemDlg dlg;
        CMsg msg(id, data + 2, size - 2);
        dlg.OnNetMsg(&msg);
        break;
    }
    }
    Trim(list);
    return 0;
}
