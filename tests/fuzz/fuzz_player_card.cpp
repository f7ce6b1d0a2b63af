// The player's card's message entry on arbitrary bodies, without a layout (the card then has no
// controls): the first byte picks the shown player's 2038, the partner's 2038 after a shown card
// with a couple name, 2170, 5024, or any id of the next two bytes. With bit 7 set the input
// changes a whole card body byte by byte instead, so that the fuzzer reaches the applying steps.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_player_card_target {

namespace {
// A whole card of "bob": a couple name, two worn items, one pet out, a baby, a special title.
CMsg BaseCard(const char* name, const char* couple)
{
    CMsg m(2038);
    m.Write(int32_t(0)) << name;
    m.Write(uint8_t(1)) << couple;
    m.Write(uint8_t(7)) << "";
    m.Write(int32_t(0)).Write(uint8_t(0)) << "";
    m.Write(int32_t(3)).Write(uint8_t(0)).Write(uint8_t(134));
    for (int i = 0; i < 5; ++i)
        m.Write(int32_t(1000 * i));
    m.Write(uint8_t(30)).Write(int32_t(9)).Write(uint8_t(50)).Write(uint8_t(0));
    for (int i = 0; i < 10; ++i)
        m.Write(int32_t(i));
    m.Write(uint8_t(2)).Write(uint8_t(0)).Write(int32_t(200100)).Write(int32_t(400)).Write(int32_t(3)).Write(uint16_t(0xFFFF));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(0));
    m.Write(int32_t(2)).Write(int32_t(17697)).Write(int32_t(28940));
    m << "fam";
    m.Write(int16_t(1)).Write(uint8_t(1)).Write(int32_t(5)).Write(uint8_t(1)) << "t";
    m.Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(1));
    m.Write(uint8_t(20)) << "city";
    m << "im" << "sign";
    m.Write(int32_t(0));
    for (int i = 0; i < 8; ++i)
        m.Write(int16_t(0));
    m.Write(int32_t(600)).Write(int16_t(500)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(4));
    for (int i = 0; i < 3; ++i)
        m.Write(int32_t(0));
    m.Write(uint8_t(1)).Write(int32_t(1)) << "pet";
    m.Write(int32_t(1000125)) << "";
    m.Write(uint8_t(1)).Write(uint8_t(3)).Write(int32_t(0)).Write(int16_t(0)).Write(int16_t(0)).Write(int16_t(0));
    m.Write(uint8_t(0));
    for (int i = 0; i < 13; ++i)
        m.Write(int32_t(2147483647));
    m.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(0));
    m.Write(int32_t(5)) << "kid";
    m.Write(int32_t(1100000)).Write(uint8_t(1)).Write(int16_t(0)).Write(uint8_t(0)).Write(uint8_t(0));
    m.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(28800)).Write(uint8_t(10));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(0));
    m.Write(int32_t(1)).Write(int32_t(0)).Write(int32_t(1)).Write(int32_t(7)).Write(uint8_t(2));
    return m;
}

} // namespace

} // namespace fuzz_player_card_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_player_card_target;
    static CPlayerInfoMgr players;
    if (!players.GetOwnInfo()) {
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        players.AddOrUpdatePlayer(own, true, true);
    }
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    CPlayerInformationDlg dlg("bob", kind & 1);
    const bool partner = (kind & 0x0F) % 5 == 1;
    if (partner) {
        CMsg shown = BaseCard("bob", "amy");
        dlg.OnNetMsg(&shown);
    }
    if (kind & 0x80) {
        const std::vector<uint8_t> body = ChangedFuzzBody(BaseCard(partner ? "amy" : "bob", ""), data, size);
        CMsg msg(CPlayerInformationDlg::kMsgRecordAck, body.data(), body.size());
        dlg.OnNetMsg(&msg);
        return 0;
    }
    switch ((kind & 0x0F) % 5) {
    case 0:
    case 1: {
        CMsg msg(CPlayerInformationDlg::kMsgRecordAck, data, size);
        dlg.OnNetMsg(&msg);
        break;
    }
    case 2: {
        CMsg msg(CPlayerInformationDlg::kMsgBackgroundAck, data, size);
        dlg.OnNetMsg(&msg);
        break;
    }
    case 3: {
        CMsg msg(CPlayerInformationDlg::kMsgBagTermsAck, data, size);
        dlg.OnNetMsg(&msg);
        break;
    }
    default: {
        if (size < 2)
            return 0;
        uint16_t id = 0;
        std::memcpy(&id, data, 2);
        CMsg msg(id, data + 2, size - 2);
        dlg.OnNetMsg(&msg);
        break;
    }
    }
    return 0;
}
