/*
 * Reads one promoter-status message and, if the named player has a record, stores its two flags
 * there. The whole body is read and checked before the record is looked up, so a refused message
 * changes nothing.
 */
#include "data/player/PromoterStatusAck.h"

#include <string>

#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"

namespace promoterstatus {
constexpr const char* kFile = ".\\data\\PromoterStatusAck";
// The name arrives into a 20-byte buffer.
constexpr size_t kNameLimit = 19;
} // namespace promoterstatus

bool ReadPromoterStatusAck(CMsg& msg)
{
    msg.Clear();
    std::string name;
    uint8_t third = 0, first = 0;
    msg.ReadString(name).Read(third).Read(first);
    // 19 bytes and a terminator fill the 20-byte buffer, so a 20-byte name is refused.
    if (msg.HasError() || name.size() > promoterstatus::kNameLimit) {
        DataLogWarning(promoterstatus::kFile, "ReadPromoterStatusAck", "4528 cut short or with a name of " + std::to_string(name.size()) +
                                                           " bytes: ignored");
        return false;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // Without a player manager the message still counts as read.
    if (CPlayerInfo* player = players ? players->FindPlayer(name.c_str()) : nullptr) {
        player->m_listByte2 = third;
        player->m_promoterState = first;
    }
    return true;
}
