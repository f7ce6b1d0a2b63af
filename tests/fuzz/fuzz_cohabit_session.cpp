// The shared-house session's eight messages on arbitrary bodies, next to a player manager with an
// own record: counts are bounded by the body, resident indexes and pot numbers by their ranges,
// and nothing is read past the body. The first byte picks the message and, with bit 7 set,
// changes a whole into-house answer or broadcast byte by byte so that the fuzzer reaches the
// resident records, pets, badges and pots.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "FuzzMessages.h"

namespace fuzz_cohabit_session_target {

namespace {
constexpr uint16_t kIds[8] = {13006, 13007, 13021, 13023, 13024, 13042, 13053, 13070};

void Resident(CMsg& m, const char* name)
{
    m.WriteString(name).Write(uint16_t(30)).Write(uint8_t(0));
    for (int i = 0; i < 7; ++i)
        m.Write(uint8_t(i));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
    m.Write(uint8_t(1)).WriteString("fam").Write(uint16_t(3)).Write(uint8_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(1)).Write(int32_t(0));
    m.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(2)).Write(uint8_t(0));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(i));
    m.Write(int32_t(3)).Write(int32_t(8448)).Write(int32_t(16569)).Write(int32_t(17379));
    m.Write(int32_t(5)).WriteString("dog").Write(int32_t(1000121)).WriteString("t");
    m.Write(uint8_t(1)).Write(uint8_t(2)).Write(int32_t(3)).Write(uint16_t(4)).Write(uint16_t(5)).Write(uint16_t(6)).Write(uint8_t(1));
    for (int i = 0; i < 13; ++i)
        m.Write(int32_t(i));
    m.Write(int32_t(8)).WriteString("kid").Write(int32_t(1100001)).Write(uint8_t(1)).Write(uint16_t(2)).Write(uint8_t(3)).Write(uint8_t(4));
    m.Write(uint8_t(0)).Write(int32_t(2)).Write(int32_t(301)).Write(uint8_t(1)).Write(int32_t(302)).Write(uint8_t(6));
}

CMsg BaseAnswer()
{
    CMsg m(13006);
    m.Write(int32_t(0)).Write(uint8_t(1)).WriteString("house").Write(uint8_t(2)).Write(uint8_t(1));
    m.Write(int32_t(400101)).Write(int32_t(400201)).Write(uint8_t(0)).Write(uint8_t(1)).Write(uint8_t(1));
    Resident(m, "Ann");
    m.Write(int32_t(2));
    for (uint8_t pot = 1; pot <= 2; ++pot)
        m.Write(pot).Write(uint8_t(3)).Write(uint8_t(1)).Write(uint32_t(10)).Write(uint32_t(0));
    return m;
}

CMsg BaseBroadcast()
{
    CMsg m(13007);
    m.Write(uint8_t(1));
    Resident(m, "Bob");
    return m;
}

struct SWorld {
    SWorld()
    {
        CPlayerInfo own;
        std::strcpy(own.m_name, "Me");
        mgr.AddOrUpdatePlayer(own, true, false);
    }
    CRoomSession room;
    CPlayerInfoMgr mgr;
    CCohabitRoomSession house;
};
} // namespace

} // namespace fuzz_cohabit_session_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_cohabit_session_target;
    if (size < 1)
        return 0;
    // Every fuzz target runs in one process (fuzz_all) and the newest player manager and sessions
    // are the ones the game reaches: once another target's world has taken them over, this world
    // starts afresh, so that the session fills and is checked against the same manager.
    static SWorld* world = nullptr;
    if (!world || CPlayerInfoMgr::Get() != &world->mgr || CCohabitRoomSession::Get() != &world->house ||
        CRoomSession::Get() != &world->room) {
        delete world;
        world = new SWorld;
    }
    if (world->mgr.GetPlayerCount() > 64) { // every broadcast of a new name adds a record
        world->mgr.ClearPlayers();
        CPlayerInfo own;
        std::strcpy(own.m_name, "Me");
        world->mgr.AddOrUpdatePlayer(own, true, false);
    }
    const uint8_t kind = data[0];
    ++data;
    --size;
    std::vector<uint8_t> body(data, data + size);
    const uint16_t id = kIds[kind & 7];
    if (kind & 0x80)
        body = ChangedFuzzBody((kind & 1) ? BaseBroadcast() : BaseAnswer(), data, size);
    CMsg msg((kind & 0x80) ? ((kind & 1) ? uint16_t(13007) : uint16_t(13006)) : id, body.data(), body.size());
    if (!world->house.OnNetMsg(&msg) || msg.GetReadPos() > msg.GetBodySize())
        __builtin_trap();
    for (const CPlayerInfo* resident : world->house.residents) {
        if (!resident)
            continue;
        // A resident is a live record of the manager.
        if (world->mgr.FindPlayer(resident->m_name) != resident)
            __builtin_trap();
        if (resident->m_pCurrentPet && resident->m_pCurrentPet->m_name[sizeof resident->m_pCurrentPet->m_name - 1])
            __builtin_trap();
    }
    if (std::memchr(world->house.houseName, 0, sizeof world->house.houseName) == nullptr)
        __builtin_trap();
    return 0;
}
