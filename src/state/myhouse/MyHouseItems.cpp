// The own item list (7001) in the own house: a first page clears what the own record wears, each
// page puts on the items it marks worn on the avatar, and the next page is asked for while the
// server has more.
#include <string>
#include <vector>

#include "data/items/WornSlots.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/base/LogMgr.h"

namespace myhouseitems {

constexpr uint16_t kMsgNextItemPage = 7000;
constexpr int16_t kOnAvatar = -1;
// An entry holds at least its fixed fields and two empty texts.
constexpr size_t kEntryBytes = 2 + 4 + 2 + 1 + 2 + 1 + 2 + 2 + 1;

void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateMyHouse::kSource, __LINE__, function, text.c_str());
}

} // namespace myhouseitems

void CStateMyHouse::OnItemListAck(CMsg& msg)
{
    int32_t count = 0;
    uint8_t mode = 0;
    msg.Read(count).Read(mode);
    if (msg.HasError())
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return;
    if (count < 0 || uint64_t(count) * myhouseitems::kEntryBytes > msg.GetRemaining()) {
        myhouseitems::Log("CStateMyHouse::OnItemListAck", "item count " + std::to_string(count) + " does not fit 7001");
        return;
    }
    // The whole page is read before the record changes.
    std::vector<ownitems::SItemEntry> entries(static_cast<size_t>(count));
    for (ownitems::SItemEntry& e : entries)
        if (!ownitems::ReadItemEntry(msg, e, true))
            break;
    uint8_t more = 0;
    msg.Read(more);
    if (msg.HasError()) {
        myhouseitems::Log("CStateMyHouse::OnItemListAck", "7001 ends early");
        return;
    }
    if (mode == 1)
        ClearWornItems(*own);
    for (const ownitems::SItemEntry& e : entries)
        if (e.kind == myhouseitems::kOnAvatar && e.inUse == 1)
            ApplyWornItem(*own, e.item);
    if (more == 1 && !entries.empty()) {
        CMsg next(myhouseitems::kMsgNextItemPage);
        next.Write(entries.back().item);
        StateNetSend(next, 1);
    }
    own->FillDefaultDress();
    RedressOwnAvatar();
}
