// The room message layouts against bodies written out byte by byte.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomNameTables.h"
#include "data/RoomSessionFixture.h"
#include "support/files/ByteWriter.h"

namespace room_msg_bytes_test {

namespace {
// Strings travel as a 16-bit byte count and the bytes, without a terminator: "fam" is the count 3
// and three bytes. The count is in bytes, not characters, which matters for double-byte names.
CByteWriter& Str(CByteWriter& w, const std::string& text)
{
    return w.U16(static_cast<uint16_t>(text.size())).Raw(text.data(), text.size());
}

// Copies the body without the message id, so it can be compared with a plain byte list.
std::vector<uint8_t> Body(const CMsg& m)
{
    return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize());
}

// A player block with pet, baby, two worn items and two kind values, as 3004 carries it.
CByteWriter PlayerBlockBytes(const std::string& petName = "dog", const std::string& babyName = "kid")
{
    // Written by hand and not through the message writer, so that it can prove the writer right.
    // Its values must match PlayerBlockSpec one for one; a change to either needs the same change
    // in the other.
    CByteWriter w;
    Str(w, "Ann").U16(12).U8(1).U8(0).U8(1).U8(2).U8(1).U8(3).U8(4).U8(255); // name .. preset
    w.U8(5).U8(1).F32(1.0f).F32(2.0f).F32(3.0f);                            // seat values
    w.U8(1);
    // PlayerBlockSpec assigns nothing for INT_MAX here or for the 255 that ends the first line;
    // the writer has to supply both without being told.
    Str(w, "fam").U16(7).U8(2).U32(INT_MAX).U32(21).U32(22).U8(101);        // .. title
    w.U32(900).U32(24).U32(25).U32(27).U8(6).U8(8);                          // fame .. B8
    w.U32(30).U32(31).U32(32).U32(33);                                       // V6..V9
    // Lists are written as a 32-bit count followed by the entries, here two item ids. The kinds
    // further down follow the same pattern with a 32-bit value and a kind byte per entry.
    w.U32(2).U32(26393).U32(30010);                                          // worn items
    w.U32(4);                                                                // pet id
    Str(w, petName).U32(1000121);
    Str(w, "t").U8(1).U8(3).U32(50).U16(6).U16(7).U16(8).U8(2);
    // The thirteen dress values go out in wire order as 100 to 112, so a value read into the wrong
    // slot can be recognised by its number.
    for (int i = 0; i < 13; ++i)
        w.U32(uint32_t(i + 100));
    w.U32(9);                                                                // baby id
    // The wire order differs from the field names: value1, byte2, value2, byte0, byte1. The
    // distinct values 1100001, 1, 2, 3 and 4 make a swap visible.
    Str(w, babyName).U32(1100001).U8(1).U16(2).U8(3).U8(4);
    w.U8(40).U8(41).U8(42).U8(43);                                           // B9..B12
    w.U32(2).U32(77).U8(3).U32(88).U8(9);                                    // kinds
    w.U32(1).U32(112).U32(113);                                              // V11..V13
    return w;
}

// The same player as PlayerBlockBytes, given as fields. Nearly all values differ from their
// neighbours, so that two exchanged fields of one width change the bytes.
SRoomPlayerSpec PlayerBlockSpec(const std::string& petName = "dog", const std::string& babyName = "kid")
{
    SRoomPlayerSpec p;
    p.name = "Ann";
    p.level = 12;
    p.b1 = 1;
    p.sex = 0;
    p.keyboard = 1;
    p.team = 2;
    p.ready = 1;
    p.b3 = 3;
    p.b4 = 4;
    p.walkDirection = 5;
    p.walking = 1;
    p.x = 1.0f;
    p.y = 2.0f;
    p.z = 3.0f;
    p.familyFlag = 1;
    p.familyName = "fam";
    p.familyEmblem = 7;
    p.emblemEffect = 2;
    p.v2 = 21;
    p.extraItem = 22;
    p.title = 101;
    p.fame = 900;
    p.v4 = 24;
    p.v5 = 25;
    p.bodySize = 27;
    p.aura = 6;
    p.b8 = 8;
    for (int i = 0; i < 4; ++i)
        p.v6to9[i] = 30 + i;
    p.worn = {26393, 30010};
    p.petId = 4;
    p.pet.name = petName;
    p.pet.kind = 1000121;
    p.pet.text2 = "t";
    p.pet.isOut = 1;
    p.pet.level = 3;
    p.pet.exp = 50;
    p.pet.hunger = 6;
    p.pet.mood = 7;
    p.pet.value2 = 8;
    p.pet.stage = 2;
    for (int i = 0; i < 13; ++i)
        p.pet.dressInWireOrder[i] = 100 + i;
    p.babyId = 9;
    p.baby.name = babyName;
    p.baby.value1 = 1100001;
    p.baby.byte2 = 1;
    p.baby.value2 = 2;
    p.baby.byte0 = 3;
    p.baby.byte1 = 4;
    p.b9 = 40;
    p.b10to12[0] = 41;
    p.b10to12[1] = 42;
    p.b10to12[2] = 43;
    p.kinds = {{77, 3}, {88, 9}};
    p.v11 = 1;
    p.v12 = 112;
    p.v13 = 113;
    return p;
}

TEST_F(RoomSessionTest, PlayerBlockLayout)
{
    CByteWriter w;
    // Ahead of the player block come a zero byte and the seat, here 4.
    w.U8(0).U8(4);
    const CByteWriter block = PlayerBlockBytes();
    w.Raw(block.bytes.data(), block.bytes.size());
    // The layout is checked in both directions: first the writer must produce these bytes, then
    // the session must read the same bytes into the right fields.
    EXPECT_EQ(Body(MakePlayerEntered(0, 4, PlayerBlockSpec())), w.bytes);

    // Set before the message arrives, because the player's m_seat takes the room number and not
    // the seat: it is expected to be 6 below, while the player sits in seat 4.
    m_room->roomNumber = 6;
    ASSERT_TRUE(Room(MakeBytes(3004, w.bytes)));
    CPlayerInfo* p = m_mgr->FindPlayer("Ann");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(m_room->seatPlayers[4], p);
    EXPECT_EQ(m_room->seatStates[4], 1);
    EXPECT_EQ(p->m_level, 12);
    EXPECT_EQ(p->m_roomTeam, 2);
    EXPECT_EQ(p->m_room.seat.z, 3.0f);
    EXPECT_STREQ(p->m_familyName, "fam");
    EXPECT_EQ(p->m_room.title, 101);
    EXPECT_EQ(p->m_famePoints, 900);
    EXPECT_EQ(p->m_room.bodySize, 27);
    EXPECT_EQ(p->m_room.values6to9[3], 33);
    // The slot comes from the dress table: the fixture gives item 26393 the part code 3.
    EXPECT_EQ(p->m_wornItems[3], 26393);
    EXPECT_EQ(p->m_itemFlags[22], 1);
    ASSERT_NE(p->m_pCurrentPet, nullptr);
    EXPECT_EQ(p->m_pCurrentPet->m_id, 4);
    EXPECT_EQ(p->m_pCurrentPet->m_kind, 1000121);
    EXPECT_EQ(p->m_pCurrentPet->m_stage, 2);
    EXPECT_EQ(p->m_pCurrentPet->m_dress[0], 100);
    ASSERT_NE(p->m_pBaby, nullptr);
    EXPECT_EQ(p->m_pBaby->m_id, 9);
    EXPECT_EQ(p->m_pBaby->m_bytes[1], 4);
    // Kinds count from 1 and slots from 0, so the pair of value 77 and kind 3 lands in slot 2.
    EXPECT_EQ(p->m_kindValues[2], 77);
    EXPECT_EQ(p->m_hasKindValues, 1);
    EXPECT_EQ(p->m_room.values10to12[2], 43);
    EXPECT_EQ(p->m_room.shrink, 113);
    EXPECT_EQ(p->m_room.visible, 1);
    EXPECT_EQ(p->m_seat, 6);
    // Reading the player makes the session send one message of its own, 14000.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{14000}));
}

// The longest names arrive whole: a baby name of eight double-byte characters (sixteen GBK
// bytes) and a pet name of six (twelve bytes).
TEST_F(RoomSessionTest, TheLongestBabyAndPetNamesArriveWhole)
{
    const std::string babyName = "\xBB\xB6\xBB\xB6\xCF\xB2\xCF\xB2\xD0\xA1\xB1\xA6\xB1\xB4\xB6\xF9";
    const std::string petName = "\xD0\xA1\xB9\xB7\xCD\xF4\xCD\xF4\xCD\xFA\xB2\xC6";
    // Guards the escapes above: a slip in them would shorten the name, and the test would no
    // longer reach the longest length.
    ASSERT_EQ(babyName.size(), 16u);
    CByteWriter w;
    w.U8(0).U8(2);
    const CByteWriter block = PlayerBlockBytes(petName, babyName);
    w.Raw(block.bytes.data(), block.bytes.size());
    EXPECT_EQ(Body(MakePlayerEntered(0, 2, PlayerBlockSpec(petName, babyName))), w.bytes);
    ASSERT_TRUE(Room(MakeBytes(3004, w.bytes)));
    CPlayerInfo* p = m_mgr->FindPlayer("Ann");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->m_pBaby, nullptr);
    // Compared as a whole string, so a field without room for the last byte would show up as a cut
    // name.
    EXPECT_EQ(std::string(p->m_pBaby->m_name), babyName);
    ASSERT_NE(p->m_pCurrentPet, nullptr);
    EXPECT_EQ(std::string(p->m_pCurrentPet->m_name), petName);
}

TEST_F(RoomSessionTest, HouseBlockLayout)
{
    // Has to exist before the message is read: Room passes the message to m_room alone, yet the
    // house part is expected in this object.
    CCohabitRoomSession house;
    SIntoRoomSpec s;
    s.houseRoom = 1;
    s.house.houseByte = 2;
    s.house.houseId = 0x0A0B0C0D;
    s.house.byteA = 1;
    s.house.byteB = 3;
    s.house.valueA = 400202;
    s.house.valueB = 400105;
    s.house.password = "pw";
    SHouseSeatSpec seat;
    seat.seat = 2;
    seat.first = 5;
    seat.last = 3;
    seat.value = 70;
    s.house.seats = {seat, SHouseSeatSpec{9, 1, 1, 1, {}}};
    CMsg m = MakeIntoRoomAck(s);

    CByteWriter w;
    w.U8(2).U32(0x0A0B0C0D).U8(1).U8(3).U32(400202).U32(400105);
    // The password is followed by the number of seats, 2.
    Str(w, "pw").U32(2);
    // One seat takes eleven bytes: seat, first, last, a 32-bit value and four single bytes.
    w.U8(2).U8(5).U8(3).U32(70).U8(0).U8(0).U8(0).U8(0);
    w.U8(9).U8(1).U8(1).U32(1).U8(0).U8(0).U8(0).U8(0);
    w.U8(0); // no photo
    // Rebuilds what precedes the house block, to learn at which offset it begins. The closing byte
    // 1 is the house room flag; if the layout before the block changes, this has to change with
    // it.
    CMsg header(3003);
    header.Write(int32_t(0));
    WriteRoomHeader(header, s.header, true);
    header.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0)).Write(uint8_t(1));
    const std::vector<uint8_t> body = Body(m);
    const size_t at = header.GetBodySize();
    // Makes sure the slice below stays inside the body.
    ASSERT_GE(body.size(), at + w.bytes.size());
    EXPECT_EQ(std::vector<uint8_t>(body.begin() + long(at), body.begin() + long(at + w.bytes.size())), w.bytes);

    ASSERT_TRUE(Room(m));
    EXPECT_EQ(m_room->houseRoom, 1);
    EXPECT_EQ(m_room->houseId, 0x0A0B0C0D);
    EXPECT_EQ(m_room->houseByteB, 3);
    EXPECT_EQ(m_room->houseValueA, 400202);
    EXPECT_STREQ(m_room->roomPassword, "pw");
    EXPECT_EQ(house.potStyle, 2);
    // Seats count from 1 and pots from 0, so seat 2 fills pots[1]. The message names no seat 1,
    // and pots[0] keeps its starting values, kind 0 and bugs 255.
    EXPECT_EQ(house.pots[1]->kind, 5);
    EXPECT_EQ(house.pots[1]->value, 70u);
    EXPECT_EQ(house.pots[1]->healthy, 1);
    EXPECT_EQ(house.pots[0]->kind, 0);
    EXPECT_EQ(house.pots[0]->bugs, 255);
}

TEST(RoomNameTables, TitlesPlantsDifficulties)
{
    // One count for each title table, in table order; the loop uses the same index for both, so a
    // new table needs a new entry here.
    const size_t counts[] = {12, 7, 14, 14, 12, 15, 4, 4};
    for (size_t i = 0; i < kTitleTableCount; ++i)
        EXPECT_EQ(kTitleNames[i].count, counts[i]) << i;
    // The first title of these blocks is the text for a title that is not displayed.
    for (uint8_t t : {20, 40, 60, 100, 120, 140, 160})
        EXPECT_STREQ(TitleNameOf(t), "不显示") << int(t);
    EXPECT_EQ(TitleNameOf(85), nullptr);
    EXPECT_STREQ(TitleNameOf(101), "入门舞者");
    EXPECT_STREQ(TitleNameOf(163), "MVP情人");
    // The space at the end belongs to the stored name.
    EXPECT_STREQ(TitleNameOf(161), "人见人爱 ");
    // These numbers hit no name. Several lie just past the end of a block: 27 is 20 + 7, 74 is 60
    // + 14 and 164 is 160 + 4, with 7, 14 and 4 being table counts from above.
    for (uint8_t t : {12, 27, 74, 164, 180, 181, 255})
        EXPECT_EQ(TitleNameOf(t), nullptr) << int(t);
    EXPECT_STREQ(kPlantNames[13], "星缘树");
    EXPECT_STREQ(kDifficultyNames[1], "NORMAL");
}
} // namespace

} // namespace room_msg_bytes_test
