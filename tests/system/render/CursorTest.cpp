/*
 * Checks the cursor's frame-by-frame shape selection and its decoding of BMP data into ARGB
 * pixels. Shape requests take effect in Update, so each step sets a type, updates, and then reads
 * the state. The decoder is fed files built in memory from a common header helper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "system/render/Cursor.h"
#include "system/files/Package.h"

namespace {

TEST(Cursor, GamePointerLastsOneFrameBitmapStays) {
    CCursor cursor;
    EXPECT_EQ(CCursor::Get(), &cursor);
    struct Frame {
        int request; // -1: nothing asked this frame
        uint8_t applied;
        uint8_t requestedAfter;
        uint32_t bitmapLoads;
    };
    // The rows run in sequence on one cursor, and the load count is a running total. Shape 1 falls
    // back to 0 after its frame, whereas shape 2 stays through a frame without a request until 0
    // is asked for.
    const Frame frames[] = {
        {1, 1, 0, 0},  {-1, 0, 0, 0}, // the game pointer for one frame, then the arrow again
        {2, 2, 2, 1},  {2, 2, 2, 1},  // the bitmap is made only when the shape changes
        {-1, 2, 2, 1}, {0, 0, 0, 1},  {1, 1, 0, 1}, {1, 1, 0, 1},
    };
    for (const Frame& f : frames) {
        if (f.request >= 0)
            cursor.SetCursorType(uint8_t(f.request));
        cursor.Update();
        EXPECT_EQ(cursor.GetApplied(), f.applied);
        EXPECT_EQ(cursor.GetRequested(), f.requestedAfter);
        EXPECT_EQ(cursor.BitmapLoads(), f.bitmapLoads);
    }
    ResetCurrentPackage();
}

// Builds the 54 bytes before the pixels: a 14-byte file header and a 40-byte info header, with
// numbers stored low byte first. A height of -2 keeps its bit pattern through the cast, which
// marks rows stored top first.
std::vector<uint8_t> Header(int32_t w, int32_t h, uint16_t bits, uint32_t dataSize) {
    std::vector<uint8_t> b(54, 0);
    auto put = [&](size_t at, uint32_t v, size_t n) {
        for (size_t i = 0; i < n; ++i)
            b[at + i] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, 54 + dataSize, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(w), 4);
    put(22, uint32_t(h), 4);
    put(26, 1, 2);
    put(28, bits, 2);
    return b;
}

TEST(Cursor, DecodesBitmapsBottomRowFirstWithPaddedRows) {
    // 3 x 2 at 24 bits: rows of 9 bytes padded to 12, bottom row stored first.
    std::vector<uint8_t> file = Header(3, 2, 24, 24);
    const uint8_t rows[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0, 0, 0,
                            0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0, 0, 0};
    file.insert(file.end(), std::begin(rows), std::end(rows));
    std::vector<uint32_t> argb;
    int32_t w = 0, h = 0;
    ASSERT_TRUE(CCursor::DecodeBitmap(file, &argb, &w, &h));
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // Output starts with the top row, which is stored second. Its bytes 11 12 13 are blue, green,
    // red and become 0xFF131211, with full alpha filled in.
    const std::vector<uint32_t> expected = {0xFF131211, 0xFF161514, 0xFF191817, 0xFF030201, 0xFF060504, 0xFF090807};
    EXPECT_EQ(argb, expected);

    // 32 bits, stored top row first (negative height), alpha kept.
    std::vector<uint8_t> top = Header(1, -2, 32, 8);
    const uint8_t px[] = {1, 2, 3, 0x80, 4, 5, 6, 0x40};
    top.insert(top.end(), std::begin(px), std::end(px));
    ASSERT_TRUE(CCursor::DecodeBitmap(top, &argb, &w, &h));
    EXPECT_EQ(argb, (std::vector<uint32_t>{0x80030201, 0x40060504}));

    struct Bad {
        std::vector<uint8_t> bytes;
    };
    // Two padded rows need 24 bytes. With 23 only a padding byte is lacking, yet the file must be
    // refused.
    std::vector<uint8_t> shortData = Header(3, 2, 24, 24);
    shortData.resize(54 + 23);
    const Bad bad[] = {{shortData}, {Header(3, 2, 8, 0)}, {Header(0, 2, 24, 0)}, {Header(5000, 1, 24, 0)},
                       {std::vector<uint8_t>(10, 'B')}};
    for (const Bad& b : bad)
        EXPECT_FALSE(CCursor::DecodeBitmap(b.bytes, &argb, &w, &h));
}

} // namespace
