// The room session's message entry on any id and any body, with room messages on and off: the
// first byte chooses `roomMessagesOn` (bit 0), the next two the id, the rest is the body. Inputs
// whose first byte is 0xFE change a whole room refresh byte by byte instead, so that the fuzzer
// reaches the applying steps and not only the early refusals.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"

namespace fuzz_room_session_target {

namespace {
// Appends one player's record at the message's current end. Nothing in the body marks where a
// field starts, so order and widths are the format: one Write of another width shifts everything
// behind it, the later seats included.
void PlayerBlock(CMsg& m, const char* name)
{
    m << name;
    m.Write(uint16_t(3));
    for (int i = 0; i < 8; ++i)
        m.Write(uint8_t(1));
    m.Write(uint8_t(1)).Write(uint8_t(0)).Write(1.0f).Write(2.0f).Write(3.0f);
    m.Write(uint8_t(0)) << "fam";
    m.Write(uint16_t(1)).Write(uint8_t(0));
    for (int i = 0; i < 3; ++i)
        m.Write(int32_t(0));
    m.Write(uint8_t(101));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(0));
    m.Write(uint8_t(0)).Write(uint8_t(0));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(0));
    m.Write(int32_t(2)).Write(int32_t(26393)).Write(int32_t(16569));
    m.Write(int32_t(4)) << "pet";
    m.Write(int32_t(1000120)) << "";
    m.Write(uint8_t(1)).Write(uint8_t(1)).Write(int32_t(0)).Write(int16_t(0)).Write(int16_t(0)).Write(int16_t(0));
    m.Write(uint8_t(1));
    for (int i = 0; i < 13; ++i)
        m.Write(int32_t(2147483647));
    m.Write(int32_t(5)) << "kid";
    m.Write(int32_t(1100000)).Write(uint8_t(0)).Write(int16_t(0)).Write(uint8_t(0)).Write(uint8_t(0));
    for (int i = 0; i < 4; ++i)
        m.Write(uint8_t(0));
    m.Write(int32_t(1)).Write(int32_t(7)).Write(uint8_t(2));
    for (int i = 0; i < 4; ++i)
        m.Write(int32_t(0));
}

// Starts with the room's own fields, then sixteen seats, then three closing bytes.
CMsg BaseRefresh()
{
    CMsg m(3014);
    m.Write(uint8_t(3)).Write(uint8_t(0)).Write(uint8_t(1)) << "room";
    m.Write(uint8_t(0));
    for (int i = 0; i < 5; ++i)
        m.Write(int32_t(5));
    m.Write(uint32_t(3));
    for (int i = 0; i < 10; ++i)
        m.Write(uint8_t(0));
    m.Write(uint8_t(0)).Write(uint8_t(1));
    m.Write(uint8_t(1)).Write(int32_t(9)).Write(uint8_t(0)).Write(uint8_t(2)).Write(int32_t(0)).Write(int32_t(0)) << "pw";
    m.Write(int32_t(1)).Write(uint8_t(2)).Write(uint8_t(1)).Write(uint8_t(1)).Write(int32_t(5));
    m.Write(int32_t(0)).Write(uint8_t(0));
    // Each seat gives its number and a 32-bit 1 or 0; a player record follows only after a 1, here
    // for seats 0 and 7.
    for (int seat = 0; seat < 16; ++seat) {
        const bool taken = seat == 0 || seat == 7;
        m.Write(uint8_t(seat)).Write(int32_t(taken ? 1 : 0));
        if (taken)
            PlayerBlock(m, seat == 0 ? "me" : "you");
    }
    m.Write(uint8_t(0)).Write(uint8_t(1)).Write(uint8_t(2));
    return m;
}
} // namespace

} // namespace fuzz_room_session_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_room_session_target;
    // The flag byte and the id take three bytes; with fewer, size - 3 would wrap round to a huge
    // length.
    if (size < 3)
        return 0;
    CPlayerInfoMgr mgr;
    CRoomSession room;
    room.roomMessagesOn = data[0] & 1;
    uint16_t id = 0;
    // Copied because data + 1 may be unaligned. On a little-endian machine the bytes C6 0B give
    // 3014.
    std::memcpy(&id, data + 1, 2);
    CMsg msg(id, data + 3, size - 3);
    if (data[0] == 0xFE) {
        // Built once and copied for each input, so changes never carry over to the next one.
        static const CMsg base = BaseRefresh();
        std::vector<uint8_t> body(base.GetBody(), base.GetBody() + base.GetBodySize());
        size_t i = 3;
        // Each pair gives a place and a new value: at i = 3 a first byte of 10 puts the second at
        // 10 * 7 + 3 = 73, modulo the body's size.
        for (; i + 1 < size; i += 2)
            body[(data[i] * 7u + i) % body.size()] = data[i + 1];
        // An unpaired last byte cuts 0 to 7 bytes off the end: 13 cuts 5, which ends the body
        // inside seat 15's number.
        if (i < size)
            body.resize(body.size() - data[i] % 8);
        // 0xFE has bit 0 clear, so the assignment above left room messages off.
        room.roomMessagesOn = 1;
        msg = CMsg(3014, body.data(), body.size());
    }
    room.OnNetMsg(&msg);
    // The second delivery meets the state the first one left.
    msg.Clear();
    room.OnNetMsg(&msg);
    // The search stops at the array's end, so a name without a terminator is caught without
    // reading past it.
    for (CPlayerInfo* p : room.seatPlayers)
        if (p && std::memchr(p->m_name, 0, sizeof(p->m_name)) == nullptr)
            __builtin_trap();
    if (std::memchr(room.roomName, 0, sizeof(room.roomName)) == nullptr)
        __builtin_trap();
    // Must come before the last loop, which only tests the seat pointers and never follows them.
    mgr.ClearPlayers();
    for (CPlayerInfo* p : room.seatPlayers)
        if (p)
            __builtin_trap(); // no seat outlives the records
    return 0;
}
