// The replay file's version rules: the file date, the tags, which files have the old room block,
// its move into the current one, and the player block's widths by tag and date.
#include <gtest/gtest.h>

#include <cstring>

#include "note/replay/ReplayFileLayout.h"

namespace replayfilelayouttest {

// Pins how a name becomes a number: up to six leading digits are read, stopping at the first other
// character, so 1234567.rec gives 123456 and 12a456.rec gives 12. A null or empty name, or one
// with no leading digit, gives 0.
TEST(ReplayFileLayout, FileDate)
{
    struct Case {
        const char* name;
        int date;
    };
    // Expected dates drop their leading zero (081218 becomes 81218), since a C++ literal starting
    // with 0 would be read as octal.
    const Case cases[] = {
        {"081218153000.rec", 81218}, {"081219.rec", 81219}, {"130424235959.rec", 130424},
        {"x081218.rec", 0},          {"", 0},               {"12a456.rec", 12},
        {"1234567.rec", 123456},     {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replayfile::FileDate(c.name), c.date) << (c.name ? c.name : "null");
}

// Zero doubles as the answer for no usable tag: it comes back for number 0, for 14 just past the
// last accepted number, for a non-digit, for a lowercase prefix and for null.
TEST(ReplayFileLayout, Tags)
{
    EXPECT_EQ(replayfile::TagNumber("REPLAY000001"), 1);
    EXPECT_EQ(replayfile::TagNumber("REPLAY000013"), 13);
    EXPECT_EQ(replayfile::TagNumber("REPLAY000000"), 0);
    EXPECT_EQ(replayfile::TagNumber("REPLAY000014"), 0);
    EXPECT_EQ(replayfile::TagNumber("REPLAY0000x1"), 0);
    EXPECT_EQ(replayfile::TagNumber("replay000001"), 0);
    EXPECT_EQ(replayfile::TagNumber(nullptr), 0);
}

TEST(ReplayFileLayout, OldRoomBlockByTagAndDate)
{
    struct Case {
        int tag, date;
        bool old;
    };
    // Up to tag 6 the date does not matter, hence the late 999999. Tags 7 and 8 are split by date,
    // each tested on both sides of its switch: 81218 against 81219, and 81229 against 81230. Date
    // 0, which FileDate gives for an undated name, counts as old for those two but not for tag 9
    // or 13.
    const Case cases[] = {
        {1, 999999, true},  {6, 999999, true},  {7, 81218, true},  {7, 81219, false}, {7, 0, true},
        {8, 81229, true},   {8, 81230, false},  {8, 0, true},      {9, 0, false},     {13, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replayfile::HasOldRoomBlock(c.tag, c.date), c.old) << c.tag << " " << c.date;
}

// Where each byte of the current block comes from in the old one, written out by range.
int SourceOf(int at)
{
    if (at < 188)
        return at; // 176..187 keep the copy's bytes
    // Must come before the shift below, which would otherwise send 315 to 303.
    if (at == 315 || at == 326 || at == 327)
        return at; // pads: not moved
    // Everything from 188 on sits 12 bytes later than before: 188 comes from 176 and 375 from 363,
    // the last old byte. Old bytes 176..187 therefore appear twice in the current block.
    if (at < 364 + 12)
        return at - 12;
    // Not a usable index; the test's loop stops at 376 and so does not reach it.
    return -1;
}

TEST(ReplayFileLayout, OldRoomBlockMovesFieldByField)
{
    uint8_t old[replayfile::kOldRoomBlockSize];
    for (int i = 0; i < 364; ++i)
        old[i] = uint8_t(i % 251); // no two bytes within 251 of each other are equal
    uint8_t block[replayfile::kRoomBlockSize];
    // A known fill makes a byte the move leaves unwritten read 238 instead of whatever was on the
    // stack.
    std::memset(block, 0xEE, sizeof block);
    replayfile::MoveOldRoomBlock(old, block);
    for (int at = 0; at < 376; ++at)
        EXPECT_EQ(block[at], old[SourceOf(at)]) << "block offset " << at;
}

TEST(ReplayFileLayout, PlayerBlockWidths)
{
    struct Case {
        int tag, date;
        int bodyItems, petItems;
        // Rows are filled by position, so a new flag needs its column at the same place in every
        // row; two swapped bools would still compile.
        bool pet, growth, baby, wide4, wide16, clamp16, wide18, byte21, f22, f23, f25, out;
    };
    // Within tag 12 the body items grow by date: 15 at 121219, 16 at 130129, 20 from 130130 and 21
    // at 130425. An undated tag 12 file gets the early counts, 15 and 12.
    const Case cases[] = {
        // tag date     body pet  pet    growth baby   w4     w16    c16    w18    b21    f22    f23    f25    out
        {1, 0,          15, 13, false, false, false, true,  true,  false, true,  true,  false, false, false, true},
        {2, 999999,     15, 13, false, false, false, true,  true,  false, true,  true,  false, false, false, true},
        {3, 0,          15, 13, true,  false, false, true,  true,  false, true,  true,  false, false, false, false},
        {4, 0,          15, 13, true,  false, false, true,  false, false, true,  true,  false, false, false, false},
        {5, 0,          15, 13, true,  false, false, true,  false, false, true,  false, true,  true,  false, true},
        {6, 0,          15, 13, true,  false, false, false, false, false, false, false, true,  true,  false, true},
        {7, 81218,      15, 12, true,  true,  false, false, false, false, false, false, true,  true,  true,  true},
        {7, 81219,      15, 13, true,  true,  false, false, false, false, false, false, true,  true,  true,  true},
        {9, 0,          15, 12, true,  true,  false, false, false, false, false, false, true,  true,  true,  true},
        {10, 90101,     15, 13, true,  true,  true,  false, false, false, false, false, true,  false, true,  true},
        {11, 100101,    12, 13, true,  true,  true,  false, false, false, false, false, true,  true,  true,  true},
        {12, 121219,    15, 13, true,  true,  true,  false, false, false, false, false, true,  true,  true,  true},
        {12, 130129,    16, 13, true,  true,  true,  false, false, false, false, false, true,  true,  true,  true},
        {12, 130130,    20, 13, true,  true,  true,  false, false, false, false, false, true,  true,  true,  true},
        {12, 130424,    20, 13, true,  true,  true,  false, false, false, false, false, true,  true,  true,  true},
        {12, 130425,    21, 13, true,  true,  true,  false, false, false, false, false, true,  true,  true,  true},
        {12, 0,         15, 12, true,  true,  true,  false, false, false, false, false, true,  true,  true,  true},
        {13, 140101,    21, 13, true,  true,  true,  false, false, true,  false, false, true,  true,  true,  true},
    };
    for (const Case& c : cases) {
        const replayfile::SPlayerBlockLayout l = replayfile::PlayerBlockLayout(c.tag, c.date);
        // Names the row in every failure below, as the bare field comparisons would not tell which
        // tag and date broke.
        SCOPED_TRACE(testing::Message() << "tag " << c.tag << " date " << c.date);
        EXPECT_EQ(l.bodyItems, c.bodyItems);
        // Checked even for tags 1 and 2, where hasPet is false but the count is still 13.
        EXPECT_EQ(l.petItems, c.petItems);
        EXPECT_EQ(l.hasPet, c.pet);
        EXPECT_EQ(l.petGrowthByte, c.growth);
        EXPECT_EQ(l.hasBaby, c.baby);
        EXPECT_EQ(l.wideProfileValue, c.wide4);
        EXPECT_EQ(l.wideProfileByte, c.wide4); // fields 4 and 6 widened together
        EXPECT_EQ(l.wideField16, c.wide16);
        EXPECT_EQ(l.clampField16, c.clamp16);
        EXPECT_EQ(l.wideField18, c.wide18);
        EXPECT_EQ(l.byteField21, c.byte21);
        EXPECT_EQ(l.hasField22, c.f22);
        // Not a simple cut-off by tag: on from tag 5, off in the tag 10 row, on again from 11.
        EXPECT_EQ(l.hasField23, c.f23);
        EXPECT_EQ(l.hasField25, c.f25);
        // Also not monotonic: set for tags 1 and 2, clear for 3 and 4, set from 5 on.
        EXPECT_EQ(l.petOutFlag, c.out);
    }
}

} // namespace replayfilelayouttest
