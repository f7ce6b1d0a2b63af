// The file bytes of every player-block layout, written out here field by field: the test
// writer's files of tags 1..12 and the recorder's of tag 13 give exactly these bytes, and the
// reader takes them back into the player's record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/ReplayFileReader.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "support/files/ByteWriter.h"
#include "support/files/ReplayWriter.h"

namespace replayfilebytestest {

// A player whose every field has a value of its own, each small enough to survive the
// narrower slots of old versions.
SReplayPlayer Player()
{
    SReplayPlayer p;
    std::strcpy(p.name, "Ann");
    p.gender = 1;
    p.bytes1[0] = 2, p.bytes1[1] = 3;
    // These run from 4 to 11, straight on from the 2 and 3 of bytes1, so Fields1To3 can write them
    // as one counted loop.
    for (int i = 0; i < 8; ++i)
        p.bytes2[i] = uint8_t(4 + i);
    // The two bytes differ, so a swapped order or a level cut to one byte shows.
    p.level = 0x0102;
    p.experience = 21;
    for (int i = 0; i < 4; ++i)
        p.values1[i] = uint32_t(22 + i);
    p.byte3 = 0x33;
    for (int i = 0; i < 7; ++i) {
        p.values2[i] = uint32_t(31 + i);
        p.values3[i] = uint32_t(41 + i);
    }
    std::strcpy(p.text1, "t1");
    std::strcpy(p.text2, "t2");
    // The items are 100 to 120. Layouts with fewer slots keep the first ones, so a 12-slot file
    // ends at 111.
    for (int i = 0; i < 21; ++i)
        p.items[i] = uint32_t(100 + i);
    p.petIndex = 5;
    p.petId = 1000123;
    std::strcpy(p.petName, "Pe");
    p.petByte = 2;
    for (int i = 0; i < 13; ++i)
        p.petValues[i] = uint32_t(200 + i);
    p.babyIndex = 9;
    p.babyValue = 1100001;
    std::strcpy(p.babyName, "Bb");
    for (int i = 0; i < 13; ++i)
        p.babyValues[i] = uint32_t(300 + i);
    p.values4[0] = 51, p.values4[1] = 52;
    p.byte4 = 3;
    p.values5[0] = 53, p.values5[1] = 54;
    p.byte5 = 0x55, p.value6 = 0x66, p.byte6 = 0x77;
    std::strcpy(p.shortName1, "c");
    std::strcpy(p.shortName2, "d");
    std::strcpy(p.text3, "long");
    // bytes7 and bytes8 together hold 1 to 9, which Fields19And20 writes in one run.
    for (int i = 0; i < 7; ++i)
        p.bytes7[i] = uint8_t(1 + i);
    p.bytes8[0] = 8, p.bytes8[1] = 9;
    // Both words fit in a byte because tags 1 to 4 store them in 8 bits each; a larger value would
    // not come back from those files.
    p.words9[0] = 0x22, p.words9[1] = 0x44;
    p.values10[0] = 100922, p.values10[1] = 0x0A;
    p.word11 = 0x0B0C;
    p.values12[0] = 61, p.values12[1] = 62;
    p.bytes13[0] = 1, p.bytes13[1] = 0;
    return p;
}

// ---- the player block by hand: the fields every version has alike ---------------------------
void Fields1To3(CByteWriter& w)
{
    // The block opens with the seat number 2 as 32 bits, then a 17-byte name slot. With the loop
    // below this makes 4 + 17 + 1 + 2 + 8 = 32 bytes.
    w.U32(2).Fixed("Ann", 17).U8(1).U8(2).U8(3);
    for (int b = 4; b <= 11; ++b)
        w.U8(uint8_t(b));
}
// Experience and the four values1. The level before it is left to each case, since its width
// depends on the version.
void Field5(CByteWriter& w) { w.U32(21).U32(22).U32(23).U32(24).U32(25); }
// values2, values3 and the two long texts: 14 * 4 + 2 * 260 = 576 bytes.
void Fields7And8(CByteWriter& w)
{
    for (uint32_t v : {31, 32, 33, 34, 35, 36, 37, 41, 42, 43, 44, 45, 46, 47})
        w.U32(v);
    w.Fixed("t1", 260).Fixed("t2", 260);
}
void Items(CByteWriter& w, int n)
{
    for (int i = 0; i < n; ++i)
        w.U32(uint32_t(100 + i));
}
// `growth` adds the petByte after the name, and `items` is the number of pet values. Tag 3 takes
// 21 + 13 * 4 = 73 bytes, tag 7 takes 21 + 1 + 12 * 4 = 70.
void Pet(CByteWriter& w, bool growth, int items)
{
    w.U32(5).U32(1000123).Fixed("Pe", 13);
    if (growth)
        w.U8(2);
    for (int i = 0; i < items; ++i)
        w.U32(uint32_t(200 + i));
}
// The baby's name slot is 17 bytes against the pet's 13, so the whole part is 4 + 4 + 17 + 52 = 77
// bytes.
void Baby(CByteWriter& w)
{
    w.U32(9).U32(1100001).Fixed("Bb", 17);
    for (int i = 0; i < 13; ++i)
        w.U32(uint32_t(300 + i));
}
void Field15(CByteWriter& w) { w.U32(51).U32(52); }
void Field17(CByteWriter& w) { w.U32(53).U32(54); }
// Three text slots and nine single bytes: 13 + 13 + 401 + 9 = 436 bytes.
void Fields19And20(CByteWriter& w)
{
    w.Fixed("c", 13).Fixed("d", 13).Fixed("long", 401);
    for (int b = 1; b <= 9; ++b)
        w.U8(uint8_t(b));
}
void Field24(CByteWriter& w) { w.U16(0x0B0C).U32(61).U32(62); }

// One row is a file version, given by tag and date, with its bytes and what the reader must return
// for it. The rows are filled by position, so a new member has to go into every row at the same
// place.
struct SLayoutCase {
    int tag;
    int date;
    std::function<void(CByteWriter&)> block; // the player block, by hand
    // What the version keeps: fields it lacks read back as a fresh record's.
    int items;
    bool pet, growth;
    int petItems;
    // f22 and f23 stand for the two values10, which tag 10 has only in part, and f25 for bytes13.
    bool baby, f22, f23, f25;
};

std::vector<SLayoutCase> Cases()
{
    return {
        {1, 0, [](CByteWriter& w) {
             // The oldest layout here uses 32 bits even for level, byte3, byte4, byte5 and byte6,
             // and has neither pet nor baby.
             Fields1To3(w); w.U32(0x0102); Field5(w); w.U32(0x33); Fields7And8(w); Items(w, 15);
             Field15(w); w.U32(3); Field17(w); w.U32(0x55).U32(0x66).U32(0x77); Fields19And20(w);
             w.U8(0x22).U8(0x44); Field24(w);
         }, 15, false, false, 0, false, false, false, false},
        {3, 0, [](CByteWriter& w) {
             // Adds the pet between the items and Field15, still without the growth byte.
             Fields1To3(w); w.U32(0x0102); Field5(w); w.U32(0x33); Fields7And8(w); Items(w, 15);
             Pet(w, false, 13); Field15(w); w.U32(3); Field17(w); w.U32(0x55).U32(0x66).U32(0x77);
             Fields19And20(w); w.U8(0x22).U8(0x44); Field24(w);
         }, 15, true, false, 13, false, false, false, false},
        {4, 0, [](CByteWriter& w) {
             // byte4 shrinks from 32 to 8 bits, so everything after it sits 3 bytes earlier than
             // in tag 3.
             Fields1To3(w); w.U32(0x0102); Field5(w); w.U32(0x33); Fields7And8(w); Items(w, 15);
             Pet(w, false, 13); Field15(w); w.U8(3); Field17(w); w.U32(0x55).U32(0x66).U32(0x77);
             Fields19And20(w); w.U8(0x22).U8(0x44); Field24(w);
         }, 15, true, false, 13, false, false, false, false},
        {5, 0, [](CByteWriter& w) {
             // words9 widen to 16 bits each and values10 appear, which makes the block 2 + 8 = 10
             // bytes longer than in tag 4.
             Fields1To3(w); w.U32(0x0102); Field5(w); w.U32(0x33); Fields7And8(w); Items(w, 15);
             Pet(w, false, 13); Field15(w); w.U8(3); Field17(w); w.U32(0x55).U32(0x66).U32(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w);
         }, 15, true, false, 13, false, true, true, false},
        {6, 0, [](CByteWriter& w) {
             // Level drops to 16 bits and byte3, byte5 and byte6 to 8, saving 2 + 3 + 3 + 3 = 11
             // bytes; value6 stays at 32 bits.
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 15);
             Pet(w, false, 13); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w);
         }, 15, true, false, 13, false, true, true, false},
        {7, 81218, [](CByteWriter& w) {
             // The growth byte comes in, the pet loses its last value and bytes13 close the block:
             // 1 - 4 + 2, one byte less than tag 6.
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 15);
             Pet(w, true, 12); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w); w.U8(1).U8(0);
         }, 15, true, true, 12, false, true, true, true},
        {8, 81230, [](CByteWriter& w) {
             // The pet has all 13 values again, 4 bytes more than tag 7. The date is one day past
             // the last old room block.
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 15);
             Pet(w, true, 13); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w); w.U8(1).U8(0);
         }, 15, true, true, 13, false, true, true, true},
        {10, 90101, [](CByteWriter& w) {
             // The baby follows the pet, and the second of values10 is absent from this tag alone
             // among those from 5 on.
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 15);
             Pet(w, true, 13); Baby(w); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922); Field24(w); w.U8(1).U8(0);
         }, 15, true, true, 13, true, true, false, true},
        {11, 100101, [](CByteWriter& w) {
             // Only 12 items are stored, and the second of values10 is back.
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 12);
             Pet(w, true, 13); Baby(w); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w); w.U8(1).U8(0);
         }, 12, true, true, 13, true, true, true, true},
        {12, 130129, [](CByteWriter& w) {
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 16);
             Pet(w, true, 13); Baby(w); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w); w.U8(1).U8(0);
         }, 16, true, true, 13, true, true, true, true},
        {12, 130130, [](CByteWriter& w) {
             // One day later under the same tag there are 20 items instead of 16. Nothing else in
             // the layout changes, so the reader can tell the two apart only by the date.
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 20);
             Pet(w, true, 13); Baby(w); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w); w.U8(1).U8(0);
         }, 20, true, true, 13, true, true, true, true},
        {12, 130425, [](CByteWriter& w) {
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 21);
             Pet(w, true, 13); Baby(w); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w); w.U8(1).U8(0);
         }, 21, true, true, 13, true, true, true, true},
        {13, 140101, [](CByteWriter& w) {
             // The same block as tag 12 at date 130425, but here it is compared with the
             // recorder's output instead of the test writer's.
             Fields1To3(w); w.U16(0x0102); Field5(w); w.U8(0x33); Fields7And8(w); Items(w, 21);
             Pet(w, true, 13); Baby(w); Field15(w); w.U8(3); Field17(w); w.U8(0x55).U32(0x66).U8(0x77);
             Fields19And20(w); w.U16(0x22).U16(0x44); w.U32(100922).U32(0x0A); Field24(w); w.U8(1).U8(0);
         }, 21, true, true, 13, true, true, true, true},
    };
}

// The room block of the files below: one player at seat 2 in game mode 0, and a byte of its own
// at every offset, so a block taken from the wrong place shows.
void FillBlock(uint8_t (&block)[376])
{
    // The cast wraps, so values recur 256 offsets apart. Offsets 12 apart, the shift between the
    // two room layouts, still differ.
    for (int i = 0; i < 376; ++i)
        block[i] = uint8_t(i * 7 + 1);
    const uint32_t one = 1;
    std::memcpy(block + 20, &one, 4);
    block[42] = 0;
    block[144] = 0;
}

// Everything before the player block, by hand.
std::vector<uint8_t> HandHead(int tag, bool oldBlock, const uint8_t (&block)[376])
{
    CByteWriter w;
    char text[16];
    // Tag 7 gives "REPLAY000007". Exactly 12 characters are written, without the terminator.
    std::snprintf(text, sizeof text, "REPLAY0000%02d", tag);
    w.Raw(text, 12);
    // The old block lacks offsets 176 to 187, so it is 176 + 188 = 364 bytes long.
    if (oldBlock)
        w.Raw(block, 176).Raw(block + 188, 188);
    else
        w.Raw(block, 376);
    w.U32(1);                       // one round
    w.U32(2).U32(1);                // seat 2: one seat record
    w.U8(2).Fixed("", 3).U32(7);    // seat, segment 7
    // A seat record is 56 bytes, of which 8 are already written.
    w.Fixed("", 56 - 8);
    w.U32(1);                       // one event: seat 2, kind 6, at 500 ms, pending, judgement 3
    w.U8(2).Fixed("", 3).U32(6).U32(500).U8(1).Fixed("", 3);
    // 16 bytes of the event precede these 12, which puts the judgement at offset 28, where the
    // test reads it back with Word(28).
    w.Fixed("", 12).U32(3).Fixed("", 12);
    if (tag >= 9)
        w.U32(1000150).U8(1);       // the monster: species and growth stage
    return w.bytes;
}

// Fields the version stores must equal Player()'s. Those it lacks must equal a fresh record passed
// through the same conversion, so defaults other than zero are covered too.
void ExpectReadBack(const SLayoutCase& c, const CPlayerInfo& record)
{
    SCOPED_TRACE(testing::Message() << "tag " << c.tag << " date " << c.date);
    const SReplayPlayer fresh = replayplayer::FromRecord(CPlayerInfo{});
    const SReplayPlayer p = Player();
    const SReplayPlayer r = replayplayer::FromRecord(record);
    EXPECT_STREQ(r.name, "Ann");
    EXPECT_EQ(r.gender, 1);
    EXPECT_EQ(std::memcmp(r.bytes2, p.bytes2, 8), 0);
    EXPECT_EQ(r.level, 0x0102);
    EXPECT_EQ(r.byte3, 0x33);
    EXPECT_EQ(r.values3[6], 47u);
    EXPECT_STREQ(r.text2, "t2");
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(r.items[i], i < c.items ? p.items[i] : fresh.items[i]) << i;
    EXPECT_EQ(r.petIndex, c.pet ? 5 : -1);
    if (c.pet) {
        EXPECT_EQ(r.petId, 1000123u);
        EXPECT_STREQ(r.petName, "Pe");
        EXPECT_EQ(r.petByte, c.growth ? 2 : fresh.petByte);
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(r.petValues[i], i < c.petItems ? p.petValues[i] : fresh.petValues[i]) << i;
        ASSERT_NE(record.m_pCurrentPet, nullptr);
        // Tags 3 and 4 read back with 255 here, and every later tag with 1.
        EXPECT_EQ(record.m_pCurrentPet->m_isOut, c.tag == 3 || c.tag == 4 ? 255 : 1);
    }
    EXPECT_EQ(r.babyIndex, c.baby ? 9 : -1);
    if (c.baby) {
        EXPECT_EQ(r.babyValue, 1100001u);
        EXPECT_STREQ(r.babyName, "Bb");
        EXPECT_EQ(r.babyValues[12], 312u);
        ASSERT_NE(record.m_pBaby, nullptr);
        EXPECT_EQ(record.m_pBaby->m_id, 9);
        EXPECT_EQ(record.m_pBaby->m_byte1, 1);
    }
    EXPECT_EQ(r.byte4, 3);
    EXPECT_EQ(r.byte5, 0x55);
    EXPECT_EQ(r.value6, 0x66u);
    EXPECT_EQ(r.byte6, 0x77);
    EXPECT_STREQ(r.text3, "long");
    EXPECT_EQ(r.words9[0], 0x22);
    EXPECT_EQ(r.words9[1], 0x44);
    EXPECT_EQ(r.values10[0], c.f22 ? 100922u : fresh.values10[0]);
    EXPECT_EQ(r.values10[1], c.f23 ? 0x0Au : fresh.values10[1]);
    EXPECT_EQ(r.word11, 0x0B0C);
    EXPECT_EQ(r.values12[1], 62u);
    EXPECT_EQ(r.bytes13[0], c.f25 ? 1 : fresh.bytes13[0]);
}

TEST(ReplayFileBytes, EveryLayoutByHand)
{
    uint8_t block[376];
    FillBlock(block);
    for (const SLayoutCase& c : Cases()) {
        SCOPED_TRACE(testing::Message() << "tag " << c.tag << " date " << c.date);
        // The date matters only for tags 7 and 8: tag 7 at 81218 still has the old block, tag 8 at
        // 81230 already the new one.
        const bool oldBlock = c.tag <= 6 || (c.tag == 7 && c.date <= 81218) || (c.tag == 8 && c.date <= 81229);
        std::vector<uint8_t> hand = HandHead(c.tag, oldBlock, block);
        CByteWriter player;
        c.block(player);
        const size_t headSize = hand.size();
        hand.insert(hand.end(), player.bytes.begin(), player.bytes.end());

        if (c.tag <= 12) {
            testsupport::CReplayWriter writer;
            std::memcpy(writer.block, block, sizeof block);
            // These calls repeat the seat, segment, event and monster that HandHead writes. The
            // monster is set for every tag, and the writer has to leave it out below tag 9.
            writer.Segment(0, 2, 7, 0.0f);
            writer.Judge(2, 500, 3);
            writer.monster = {1000150, 1};
            writer.FilePlayer(2, Player());
            EXPECT_EQ(writer.FileBytes(c.tag, c.date), hand);
        } else {
            // The recorder writes the current version; its player block is the hand's.
            CReplayRecorder recorder;
            recorder.AddPlayer(Player(), 2, nullptr);
            const std::vector<uint8_t> file = recorder.BuildFile(nullptr, nullptr);
            // The player block ends the recorder's file, so only the tail is compared. The size
            // check comes first because stepping back further than the file's length would be
            // invalid.
            ASSERT_GE(file.size(), player.bytes.size());
            EXPECT_EQ(std::vector<uint8_t>(file.end() - std::ptrdiff_t(player.bytes.size()), file.end()), player.bytes);
        }

        SReplayFileData data;
        // The date is passed in because the bytes don't hold it. Tag 13 is read from the hand-made
        // file as well.
        ASSERT_EQ(replayfile::ReadBytes(hand.data(), hand.size(), c.date, data), replayfile::READ_OK);
        EXPECT_EQ(data.tagNumber, c.tag);
        EXPECT_EQ(data.roundCount, 1u);
        ASSERT_EQ(data.seatLists[0][2].size(), 1u);
        EXPECT_EQ(data.seatLists[0][2][0].bytes[4], 7);
        ASSERT_EQ(data.events.size(), 1u);
        EXPECT_EQ(data.events[0].kind, 6);
        EXPECT_EQ(data.events[0].Word(28), 3);
        EXPECT_EQ(data.monster.petId, c.tag >= 9 ? 1000150u : 0u);
        ASSERT_NE(data.players[2], nullptr);
        ExpectReadBack(c, *data.players[2]);
        // The block in the current layout: the old one's fields sit 12 further on.
        EXPECT_EQ(data.room[200], block[200]);
        // In an old file the byte at 180 is the fifth of the second part, which starts at block
        // offset 188, hence block[192].
        EXPECT_EQ(data.room[180], block[oldBlock ? 192 : 180]); // 176..187 keep the old block's bytes
        // Nothing past the player block was read, nothing short of it was missed.
        EXPECT_EQ(hand.size() - headSize, player.bytes.size());
    }
}

} // namespace replayfilebytestest
