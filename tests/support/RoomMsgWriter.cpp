/*
 * Serialises the spec structs into message bodies by writing field after field in wire order, so
 * the order of the Write calls is the message format. The Make functions create the message with
 * its id and hand shared sections to the WriteRoom helpers, which append to the same CMsg. The
 * bool parameters switch on fields that exist in some messages and not in others. Flags, counts
 * and sentinel ids go out before the optional part they announce, so a new field must keep its
 * place relative to them.
 */
#include "support/RoomMsgWriter.h"

void WriteRoomHeader(CMsg& m, const SRoomHeaderSpec& h, bool withRoomNumber)
{
    if (withRoomNumber)
        m.Write(h.roomNumber);
    m.Write(h.localSeat).Write(h.localTeam) << h.roomName;
    m.Write(h.roomStyle).Write(h.songId).Write(h.vzSongId).Write(h.hunterSongId).Write(h.colorfulSongId);
    m.Write(h.sceneId).Write(h.stageValue);
    m.Write(h.roomClass).Write(h.vzMode).Write(h.gameMode).Write(h.hunterByte).Write(h.keyStyle).Write(h.difficulty);
    m.Write(h.hostSeat).Write(h.levelBand).Write(h.vzTempoBand).Write(h.hunterLevelBand);
}

// MakeCreateRoomAck passes false for withHouseId, while MakeIntoRoomAck and MakeRoomRefresh pass
// true. The seat count precedes the seat records, so an empty seats vector still writes a 0.
void WriteRoomHouse(CMsg& m, const SRoomHouseSpec& h, bool withHouseId)
{
    m.Write(h.houseByte);
    if (withHouseId)
        m.Write(h.houseId);
    m.Write(h.byteA).Write(h.byteB).Write(h.valueA).Write(h.valueB) << h.password;
    m.Write(static_cast<int32_t>(h.seats.size()));
    for (const SHouseSeatSpec& s : h.seats) {
        m.Write(s.seat).Write(s.first).Write(s.last).Write(s.value);
        for (uint8_t b : s.bytes)
            m.Write(b);
    }
    // The presence byte is written in both cases; with 0 the block ends here. With 1 a fixed
    // sample follows: floats 0 to 11, two bytes, three integers, the integers 1000 to 1019 and the
    // bytes 0 to 5. Neighbouring values in each run differ, so a shifted read shows up in a test.
    m.Write(uint8_t(h.photo ? 1 : 0));
    if (!h.photo)
        return;
    for (int i = 0; i < 12; ++i)
        m.Write(float(i));
    m.Write(uint8_t(1)).Write(uint8_t(0)).Write(int32_t(3)).Write(int32_t(4)).Write(int32_t(5));
    for (int i = 0; i < 20; ++i)
        m.Write(int32_t(1000 + i));
    for (int i = 0; i < 6; ++i)
        m.Write(uint8_t(i));
}

// The pet's own id field is not written here: WriteRoomPlayer has already sent its petId in that
// role. Setting only SPetBlock::id therefore has no effect on a room message.
void WriteRoomPet(CMsg& m, const SPetBlock& p)
{
    m << p.name;
    m.Write(p.kind) << p.text2;
    m.Write(p.isOut).Write(p.level).Write(p.exp).Write(p.hunger).Write(p.mood).Write(p.value2).Write(p.stage);
    for (int32_t id : p.dressInWireOrder)
        m.Write(id);
}

void WriteRoomPlayer(CMsg& m, const SRoomPlayerSpec& p, bool withValue10)
{
    m << p.name;
    m.Write(p.level).Write(p.b1).Write(p.sex).Write(p.keyboard).Write(p.team).Write(p.ready).Write(p.b3).Write(p.b4);
    m.Write(p.presetOutfit).Write(p.walkDirection).Write(p.walking).Write(p.x).Write(p.y).Write(p.z);
    m.Write(p.familyFlag) << p.familyName;
    m.Write(p.familyEmblem).Write(p.emblemEffect).Write(p.headSticker).Write(p.v2).Write(p.extraItem).Write(p.title);
    m.Write(p.fame).Write(p.v4).Write(p.v5).Write(p.bodySize).Write(p.aura).Write(p.b8);
    for (int32_t v : p.v6to9)
        m.Write(v);
    m.Write(static_cast<int32_t>(p.worn.size()));
    for (int32_t id : p.worn)
        m.Write(id);
    // The id doubles as the presence flag: -1 ends the pet part, and any other value, 0 included,
    // is followed by the pet block. The baby below works the same way.
    m.Write(p.petId);
    if (p.petId != -1)
        WriteRoomPet(m, p.pet);
    m.Write(p.babyId);
    if (p.babyId != -1) {
        m << p.baby.name;
        m.Write(p.baby.value1).Write(p.baby.byte2).Write(p.baby.value2).Write(p.baby.byte0).Write(p.baby.byte1);
    }
    m.Write(p.b9).Write(p.b10to12[0]).Write(p.b10to12[1]).Write(p.b10to12[2]);
    m.Write(static_cast<int32_t>(p.kinds.size()));
    for (const auto& [value, kind] : p.kinds)
        m.Write(value).Write(kind);
    // MakeRoomRefresh asks for this value; MakeIntoRoomAck and MakePlayerEntered leave it out. The
    // three values after it then move up, so a wrong flag shifts the rest of the body.
    if (withValue10)
        m.Write(p.v10);
    m.Write(p.v11).Write(p.v12).Write(p.v13);
}

// Writes the seats in the order 0 to 15 whatever the order of the list. If two entries name the
// same seat, the later one wins, because the search does not stop at the first match. An entry
// with a seat of 16 or more is never written.
void WriteRoomSeats(CMsg& m, const std::vector<SRoomSeatSpec>& seats, bool withValue10)
{
    for (int p = 0; p < 16; ++p) {
        const SRoomSeatSpec* found = nullptr;
        for (const SRoomSeatSpec& s : seats)
            if (s.seat == p)
                found = &s;
        if (!found) {
            // The casts match the types of SRoomSeatSpec's seat and state, so an open seat has the
            // same layout as a listed one with state 0.
            m.Write(uint8_t(p)).Write(int32_t(0));
            continue;
        }
        m.Write(found->seat).Write(found->state);
        if (found->state == 1)
            WriteRoomPlayer(m, found->player, withValue10);
    }
}

CMsg MakeCreateRoomAck(const SCreateRoomSpec& s)
{
    CMsg m(2005);
    m.Write(s.result);
    // A failed result is the whole body; the header and everything after it exist for result 0
    // alone.
    if (s.result != 0)
        return m;
    WriteRoomHeader(m, s.header, true);
    m.Write(s.walkDirection).Write(s.walking).Write(s.x).Write(s.y).Write(s.z).Write(s.houseRoom);
    if (s.houseRoom)
        WriteRoomHouse(m, s.house, false);
    m.Write(static_cast<int32_t>(s.kinds.size()));
    for (const auto& [value, kind] : s.kinds)
        m.Write(value).Write(kind);
    m.Write(s.v11).Write(s.v12).Write(s.v13).Write(s.v4).Write(s.b10).Write(s.b11).Write(s.b12);
    return m;
}

CMsg MakeIntoRoomAck(const SIntoRoomSpec& s)
{
    CMsg m(3003);
    m.Write(s.result);
    if (s.result != 0)
        return m;
    WriteRoomHeader(m, s.header, true);
    m.Write(s.sceneByte).Write(s.ring1).Write(s.ring2).Write(s.ringValue).Write(s.houseRoom);
    if (s.houseRoom)
        WriteRoomHouse(m, s.house, true);
    WriteRoomSeats(m, s.seats, false);
    return m;
}

CMsg MakeRoomRefresh(const SRoomRefreshSpec& s)
{
    CMsg m(3014);
    // Room number 255 makes a body of that one byte. The comma operator writes it first and then
    // yields m as the return value.
    if (s.header.roomNumber == 255)
        return m.Write(s.header.roomNumber), m;
    WriteRoomHeader(m, s.header, true);
    m.Write(s.sceneByte).Write(s.houseRoom);
    if (s.houseRoom)
        WriteRoomHouse(m, s.house, true);
    WriteRoomSeats(m, s.seats, true);
    m.Write(s.x);
    // The option is present only when x is 0. With the defaults the body ends in 0, 4, 9; with x
    // set to 1 it ends in 1, 9.
    if (s.x == 0)
        m.Write(s.option);
    m.Write(s.trailer);
    return m;
}

CMsg MakePlayerEntered(uint8_t hostSeat, uint8_t seat, const SRoomPlayerSpec& p)
{
    CMsg m(3004);
    m.Write(hostSeat).Write(seat);
    WriteRoomPlayer(m, p, false);
    return m;
}

CMsg MakeIntimacyList(uint8_t count, const std::vector<std::pair<std::string, int32_t>>& entries)
{
    CMsg m(58004);
    // The count is the caller's and is not checked against entries.size(), so a body whose count
    // disagrees with its entries can be built as well.
    m.Write(count);
    for (const auto& [name, value] : entries)
        (m << name).Write(value);
    return m;
}

CMsg MakeBytes(uint16_t id, const std::vector<uint8_t>& bytes)
{
    return CMsg(id, bytes.data(), bytes.size());
}
