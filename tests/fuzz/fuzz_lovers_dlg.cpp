// The lovers dialog on server messages of any body, without a layout: the application's,
// break-up's and ring change's answers (6501, 6503, 6507), the lovers' notice (6513) and the
// friends' names (2032, read by the name list first, as the router does). The first byte picks
// the message and the reading order; the dialog then runs a frame. Nothing may read outside the
// message, leak or crash, and every refresh goes out whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzQuietNet.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/MerryDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/services/RecentNameList.h"

namespace fuzz_lovers_dlg_target {

namespace {
const uint16_t kIds[] = {6501, 6503, 6507, 6513, 2032};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_loverRing = 7;
        std::snprintf(own.m_loverName, sizeof(own.m_loverName), "%s", "lover");
        players.AddOrUpdatePlayer(own, true, true);
        CBagItem ring;
        ring.itemId = 2532;
        bag.m_items.push_back(ring);
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CBagItemList bag;
    CRecentNameList names;
};
} // namespace

} // namespace fuzz_lovers_dlg_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_lovers_dlg_target;
    static SWorld* world = new SWorld;
    if (size < 1)
        return 0;
    const uint16_t id = kIds[data[0] % (sizeof kIds / sizeof kIds[0])];
    CMsg msg(id, data + 1, size - 1);
    world->names.m_vNames.clear();
    CMerryDlg dlg;
    dlg.Run();
    if (id == 2032)
        world->names.OnNetMsg(&msg);
    msg.Clear();
    dlg.OnNetMsg(&msg);
    dlg.OnScreenButton(0, nullptr, 0);
    dlg.OnSend(0, nullptr, 0);
    dlg.Run();
    if (world->names.m_vNames.size() > size)
        __builtin_trap();
    return 0;
}
