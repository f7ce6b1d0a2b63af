// The room's event dialogs on arbitrary bodies, without a layout: the invitation's user list
// (2011), friend list (2032) and refusal (2119), and the cheer target's entering (3004) and
// leaving (3007) seats over a room of six seated players. The first byte picks the message and,
// with bit 7 set, changes a whole base message byte by byte so that the fuzzer reaches the
// records. Counts are bounded by the body, only lobby players are kept, the cheer list never
// holds more than six rows.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/events/CheerbandDlg.h"
#include "dialog/events/InviteDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_event_dialogs_target {

namespace {
const uint16_t kIds[5] = {CInviteDlg::kMsgUsers, CInviteDlg::kMsgFriends, CInviteDlg::kMsgRefused,
                          CCheerbandDlg::kMsgPlayerEntered, CCheerbandDlg::kMsgPlayerLeft};

CMsg Base(uint16_t id)
{
    CMsg m(id);
    switch (id) {
    case CInviteDlg::kMsgUsers:
        m.Write(int32_t(2)).Write(uint8_t(0));
        for (int i = 0; i < 2; ++i) {
            m.WriteString(i == 0 ? "aa" : "bb");
            m.Write(uint16_t(193 + i)).Write(uint8_t(i)).Write(uint8_t(0)).Write(uint8_t(255));
            m.Write(int32_t(0)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(i));
        }
        break;
    case CInviteDlg::kMsgFriends:
        m.Write(int32_t(0)).Write(int32_t(1)).WriteString("AA").Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
        break;
    case CInviteDlg::kMsgRefused: m.Write(int32_t(-1)); break;
    case CCheerbandDlg::kMsgPlayerEntered: m.Write(uint8_t(0)).Write(uint8_t(2)); break;
    default: m.Write(uint8_t(2)); break;
    }
    return m;
}

struct SRoom {
    SRoom()
    {
        for (int seat = 0; seat < 6; ++seat) {
            std::snprintf(players[seat].m_name, sizeof players[seat].m_name, "p%d", seat);
            session.seatPlayers[seat] = &players[seat];
        }
    }
    CRoomSession session;
    CPlayerInfo players[6];
};
} // namespace

} // namespace fuzz_event_dialogs_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_event_dialogs_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    const uint16_t id = kIds[(kind & 0x7F) % 5];
    std::vector<uint8_t> body(data, data + size);
    if (kind & 0x80)
        body = ChangedFuzzBody(Base(id), data, size);
    CMsg msg(id, body.data(), body.size());
    if (id == CCheerbandDlg::kMsgPlayerEntered || id == CCheerbandDlg::kMsgPlayerLeft) {
        static SRoom room;
        CCheerbandDlg dlg;
        CMsg entered = Base(CCheerbandDlg::kMsgPlayerEntered);
        dlg.OnNetMsg(&entered);
        dlg.OnNetMsg(&msg);
        dlg.OnNetMsg(&msg);
        if (dlg.GetRowCount() < 0 || dlg.GetRowCount() > CCheerbandDlg::kSeats)
            __builtin_trap();
        return 0;
    }
    CInviteDlg dlg;
    CMsg users = Base(CInviteDlg::kMsgUsers);
    dlg.OnNetMsg(&users);
    dlg.OnNetMsg(&msg);
    for (const CInviteDlg::SRecord& record : dlg.GetRecords())
        if (record.room != CInviteDlg::kInLobby)
            __builtin_trap();
    return 0;
}
