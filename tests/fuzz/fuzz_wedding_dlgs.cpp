// The close-friend dialog and the lover registration certificate on server messages of any
// body, without a layout: the page (6515), the badge's name (6517), the badge result (14003),
// the ring change's answer with the partner's request (6507) into the close-friend dialog; the
// certificate (6519) and the edit's answer (6521) into the certificate. The first byte picks the
// message; the dialogs then run a frame, and the close-friend dialog answers an open question.
// Nothing may read outside the message, leak or crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzQuietNet.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/CertificateDlg.h"
#include "dialog/lovers/IntimateFriendDlg.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/services/RecentNameList.h"

namespace fuzz_wedding_dlgs_target {

namespace wedding {
const uint16_t kWeddingIds[] = {6515, 6517, 14003, 6507, 6519, 6521};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_closeFriendRing = 7;
        std::snprintf(own.m_closeFriendName, sizeof(own.m_closeFriendName), "%s", "pal");
        players.AddOrUpdatePlayer(own, true, true);
        players.SetViewedPlayerName("me");
        players.m_certificateMode = 0;
        CBagItem ring;
        ring.itemId = 26292;
        bag.m_items.push_back(ring);
    }
    CInstanceMgr instance;
    CPlayerInfoMgr players;
    CBagItemList bag;
    CRecentNameList names;
};
} // namespace wedding
using wedding::kWeddingIds;
using wedding::SWorld;

} // namespace fuzz_wedding_dlgs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using fuzz_wedding_dlgs_target::SWorld;
    using fuzz_wedding_dlgs_target::kWeddingIds;
    static SWorld* world = new SWorld;
    if (size < 1)
        return 0;
    const uint16_t id = kWeddingIds[data[0] % (sizeof kWeddingIds / sizeof kWeddingIds[0])];
    CMsg msg(id, data + 1, size - 1);
    if (id == 6519 || id == 6521) {
        CCertificateDlg dlg;
        dlg.Run();
        dlg.OnNetMsg(&msg);
        dlg.OnAccept(0, nullptr, 0);
        dlg.Run();
        return 0;
    }
    CIntimateFriendDlg dlg;
    dlg.Run();
    dlg.OnNetMsg(&msg);
    dlg.OnRingRequestAnswer(3);
    dlg.OnHonourEquip(0, nullptr, 0);
    dlg.Run();
    return 0;
}
