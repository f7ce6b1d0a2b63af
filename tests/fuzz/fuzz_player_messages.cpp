// The player information manager's message entries on any id and any body: the first two
// bytes give the id, the rest is the body. Each message is read twice (the hall reads 2001 a
// second time) and also handed to the honour entries the router calls directly.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"

namespace fuzz_player_messages_target {

namespace {
// A whole own-player information body (one worn item, a family, one pet, a baby, a partner team
// and a typed value) that inputs starting with 0xFF change byte by byte, so that the fuzzer
// reaches the applying steps and not only the early refusals.
CMsg BaseUserInfo()
{
    CMsg m(2001);
    m.Write(int32_t(0)).Write(int32_t(7)) << "ab";
    m.Write(uint8_t(1)).Write(uint8_t(0)) << "";
    m.Write(uint8_t(0)) << "";
    m.Write(int32_t(0)).Write(uint8_t(0));
    for (int i = 0; i < 5; ++i)
        m.Write(int32_t(100));
    m.Write(uint8_t(0)).Write(uint8_t(0));
    for (int i = 0; i < 6; ++i)
        m.Write(int32_t(0));
    m.Write(uint16_t(0)).Write(uint16_t(0)).Write(int32_t(0)).Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    m.Write(uint8_t(0));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(2147483647));
    m.Write(int32_t(1)).Write(int32_t(17380));
    m << "fam";
    m.Write(int32_t(9)).Write(int16_t(1)).Write(uint8_t(2)).Write(int32_t(0)).Write(uint8_t(1)) << "t";
    m.Write(uint8_t(0)).Write(int32_t(300)).Write(int32_t(0)).Write(uint16_t(0)).Write(int32_t(0));
    for (int i = 0; i < 8; ++i)
        m.Write(uint16_t(0));
    m.Write(int16_t(0)).Write(int32_t(1)).Write(uint8_t(1));
    m.Write(int32_t(1)) << "pet";
    m.Write(int32_t(1000120)) << "";
    m.Write(uint8_t(1)).Write(uint8_t(3)).Write(int32_t(0)).Write(int16_t(0)).Write(int16_t(0)).Write(int16_t(0));
    m.Write(uint8_t(1));
    for (int i = 0; i < 13; ++i)
        m.Write(int32_t(2147483647));
    m.Write(uint8_t(0)).Write(int32_t(-1)).Write(int32_t(-1));
    m.Write(int32_t(5)) << "kid";
    m.Write(int32_t(1100000)).Write(uint8_t(0)).Write(int16_t(0)).Write(uint8_t(0)).Write(uint8_t(0));
    m.Write(uint8_t(255)).Write(uint8_t(0)).Write(int32_t(0)).Write(uint8_t(255)).Write(int32_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    m.Write(int32_t(3)) << "duo";
    m.Write(uint16_t(1)).Write(uint8_t(1)).Write(uint16_t(2)).Write(uint16_t(3)).Write(int32_t(0)) << "mate";
    for (int i = 0; i < 5; ++i)
        m.Write(uint8_t(0));
    m.Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(0));
    m.Write(int32_t(1)).Write(int32_t(11)).Write(uint8_t(1));
    m.Write(int32_t(0)).Write(int32_t(0));
    return m;
}
} // namespace

} // namespace fuzz_player_messages_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_player_messages_target;
    if (size < 2)
        return 0;
    uint16_t id = 0;
    std::memcpy(&id, data, 2);
    CPlayerInfoMgr mgr;
    mgr.m_honourIds = {200, 201};
    mgr.AddHonourLink(100, 200);
    CMsg msg(id, data + 2, size - 2);
    if (data[0] == 0xFF) {
        // Pairs of (position, byte) change the whole body; a last odd byte cuts its end.
        static const CMsg base = BaseUserInfo();
        std::vector<uint8_t> body(base.GetBody(), base.GetBody() + base.GetBodySize());
        size_t i = 1;
        for (; i + 1 < size; i += 2)
            body[data[i] * 3u % body.size()] = data[i + 1];
        if (i < size)
            body.resize(body.size() - data[i] % 8);
        msg = CMsg(2001, body.data(), body.size());
    }
    mgr.OnNetMsg(&msg);
    mgr.OnNetMsg(&msg);
    mgr.OnPlayerExtraAck(&msg);
    mgr.OnPlayerItemList(&msg);
    mgr.SortPlayers();
    mgr.UseConsumable();
    CPlayerInfoMgr::Iterator it;
    for (CPlayerInfo* p = mgr.FirstPlayer(it); p; p = mgr.NextPlayer(it)) {
        if (std::memchr(p->m_name, 0, sizeof(p->m_name)) == nullptr)
            __builtin_trap(); // every text field stays terminated
        if (p->m_petCount > CPlayerInfo::kMaxPets)
            __builtin_trap();
        CPlayerInfo copy(*p);
        copy = *p;
    }
    if (mgr.GetOwnInfo() && mgr.GetOwnInfo() != mgr.FindPlayer(mgr.GetOwnInfo()->m_name))
        __builtin_trap();
    return 0;
}
