// The bag item list and the item bag's message switch on arbitrary bodies: the first byte picks
// 7001 or 7018 into the list (with or without an own player record), or an id of the next two
// bytes into CItemDlg::OnNetMsg.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/items/BagItemList.h"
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
    switch (kind % 3) {
    case 0: {
        CMsg msg(CBagItemList::kMsgItemList, data, size);
        list.OnMsg(&msg);
        break;
    }
    case 1: {
        if ((kind & 0x80) && !players.GetOwnInfo()) {
            CPlayerInfo own;
            std::strcpy(own.m_name, "Me");
            players.AddOrUpdatePlayer(own, true, true);
        }
        CMsg msg(CBagItemList::kMsgBagList, data, size);
        list.OnMsg(&msg);
        break;
    }
    default: {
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
