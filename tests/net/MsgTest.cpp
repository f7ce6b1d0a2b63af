/*
 * Pins down how CMsg lays out its fields and what it does when the data is bad. Fields are written
 * one after another without type marks, so a reader must take them in the same order and with the
 * same sizes. A failed read or write raises an error flag instead of throwing, and the flag stays
 * up until Clear, which also rewinds. Strings that must be shortened are cut between GBK
 * characters, never inside one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "net/Msg.h"

namespace {

// Copies the body alone; the id is not part of it.
std::vector<uint8_t> Body(const CMsg& m) { return {m.GetBody(), m.GetBody() + m.GetBodySize()}; }

TEST(Msg, FieldsRoundTripWithExactBytes) {
    const uint8_t raw[3] = {0xAA, 0x00, 0x55};
    CMsg m;
    m.ID(1000).Write<uint8_t>(0x7F).Write<int16_t>(-2).Write<uint32_t>(0x12345678u);
    m << "ab" << std::string("\xC4\xE3");  // two ASCII bytes, then one GBK double-byte char
    // A raw block carries no length of its own, so the reader has to know that it is 3 bytes long.
    // Strings have a 16-bit length in front and no terminator.
    m.WriteData(raw, 3);
    m << "";
    MsgWriteShort(m, 215);
    const std::vector<uint8_t> expect = {
        0x7F,                   // u8
        0xFE, 0xFF,             // i16 -2
        0x78, 0x56, 0x34, 0x12, // u32
        0x02, 0x00, 'a', 'b',   // string "ab"
        0x02, 0x00, 0xC4, 0xE3, // string of one GBK char
        0xAA, 0x00, 0x55,       // raw block
        0x00, 0x00,             // empty string
        0xD7, 0x00,             // u16 215
    };
    EXPECT_EQ(m.GetID(), 1000);
    EXPECT_EQ(Body(m), expect);

    uint8_t b = 0;
    int16_t s = 0;
    uint32_t i = 0;
    char text[8];
    std::string gbk;
    uint8_t block[3] = {};
    // Starts out filled, so the later check proves that reading an empty string writes the
    // terminator.
    char empty[4] = "xyz";
    uint16_t ver = 0;
    MsgReadInt(MsgReadShort(MsgReadByte(m, b), s), i);
    m >> text >> gbk;
    m.ReadData(block, 3);
    m >> empty;
    MsgReadShort(m, ver);
    EXPECT_EQ(b, 0x7F);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, 0x12345678u);
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(gbk, "\xC4\xE3");
    EXPECT_EQ(0, std::memcmp(block, raw, 3));
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(ver, 215);
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(m.GetRemaining(), 0u);

    // Clear rewinds to the first field for the next reader.
    m.Clear();
    uint8_t again = 0;
    m.Read(again);
    EXPECT_EQ(again, 0x7F);
}

TEST(Msg, NullTextWritesEmptyString) {
    CMsg m(5);
    m << static_cast<const char*>(nullptr);
    EXPECT_EQ(Body(m), (std::vector<uint8_t>{0, 0}));
    EXPECT_FALSE(m.HasError());
}

TEST(Msg, BoolReadsAnyNonZeroByte) {
    const uint8_t body[] = {0, 1, 0xFF};
    CMsg m(1, body, sizeof body);
    // Each variable starts with the opposite of the value expected, so a read that stored nothing
    // would show.
    bool a = true, b = false, c = false;
    m.Read(a).Read(b).Read(c);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    EXPECT_TRUE(c);
}

struct ShortCase {
    const char* name;
    std::vector<uint8_t> body;
    int readSize;
};

TEST(Msg, AnIgnoredResultTakesItsFourBytesOnly) {
    const uint8_t body[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x2A};
    CMsg m(4126, body, sizeof body);
    // The four bytes hold -1, yet only the read position matters: the next field starts at byte 4.
    ReadIgnoredResult(&m);
    EXPECT_EQ(m.GetReadPos(), 4u);
    uint8_t next = 0;
    m.Read(next);
    EXPECT_EQ(next, 0x2A);
    // With two of the four bytes there, the rest of the body is used up. A null message is
    // accepted too.
    CMsg shortMsg(4126, body, 2);
    ReadIgnoredResult(&shortMsg);
    EXPECT_EQ(shortMsg.GetRemaining(), 0u);
    ReadIgnoredResult(nullptr);
}

TEST(Msg, ReadPastEndGivesZerosAndError) {
    const ShortCase cases[] = {
        {"empty body, 1 byte", {}, 1},
        {"1 byte, 2 wanted", {0x11}, 2},
        {"3 bytes, 4 wanted", {1, 2, 3}, 4},
        {"negative size", {1, 2, 3, 4}, -1},
        {"huge size", {1, 2, 3, 4}, 0x7FFFFFFF / 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMsg m(7, c.body.data(), c.body.size());
        // The 0xCC filling shows what was written. A short read zeroes the whole buffer and copies
        // no part of the data: one byte 0x11 with two wanted gives 0, 0. The huge size is held to
        // about 2 MiB because this buffer is really allocated.
        std::vector<uint8_t> out(c.readSize > 0 ? static_cast<size_t>(c.readSize) : 1, 0xCC);
        m.ReadData(out.data(), c.readSize);
        EXPECT_TRUE(m.HasError());
        if (c.readSize > 0) {
            for (uint8_t v : out)
                ASSERT_EQ(v, 0);
        } else {
            EXPECT_EQ(out[0], 0xCC);  // a negative size writes nothing
        }
        // Later reads stay zero and the flag stays.
        uint32_t next = 0xDEADBEEF;
        // In the huge-size row all four body bytes were there for the taking, yet this read gives
        // 0 and not 0x04030201: after one failure no later field can pass for real data.
        if (c.readSize > 0) {
            m.Read(next);
            EXPECT_EQ(next, 0u);
        }
        EXPECT_TRUE(m.HasError());
        m.Clear();
        EXPECT_FALSE(m.HasError());
    }
}

// One string extraction: bufferSize includes the terminator, so a buffer of 4 holds at most three
// text bytes.
struct StringCase {
    const char* name;
    std::vector<uint8_t> body;
    size_t bufferSize;
    std::string expect;
    bool error;
    size_t posAfter;  // read position after the extraction
};

TEST(Msg, StringExtractionIsBoundedAndCutsAtCharacters) {
    // A string cut to fit the buffer is still skipped whole, so the next field starts in the right
    // place: 2 + 4 = 6. If the claimed length runs past the body, the text is empty and the
    // position goes to the end. In the split row a buffer of 3 leaves room for two bytes, 'a' and
    // 0xC4, but 0xC4 needs its second byte, so only "a" stays.
    const StringCase cases[] = {
        {"fits exactly", {3, 0, 'a', 'b', 'c'}, 4, "abc", false, 5},
        {"one byte too long", {4, 0, 'a', 'b', 'c', 'd'}, 4, "abc", true, 6},
        {"cut would split a GBK char", {4, 0, 'a', 0xC4, 0xE3, 'b'}, 3, "a", true, 6},
        {"cut after a whole GBK char", {4, 0, 0xC4, 0xE3, 'b', 'c'}, 3, "\xC4\xE3", true, 6},
        {"length beyond body", {9, 0, 'a', 'b'}, 16, "", true, 4},
        {"length field cut", {3}, 16, "", true, 1},
        {"no length at all", {}, 16, "", true, 0},
        {"zero-size buffer", {2, 0, 'a', 'b'}, 0, "", true, 4},
        {"max length claim", {0xFF, 0xFF, 'a'}, 16, "", true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMsg m(7, c.body.data(), c.body.size());
        char buffer[16];
        // The filling reveals any write into the zero-size buffer.
        std::memset(buffer, 'Z', sizeof buffer);
        m.ReadString(buffer, c.bufferSize);
        if (c.bufferSize > 0)
            EXPECT_EQ(std::string(buffer), c.expect);
        else
            EXPECT_EQ(buffer[0], 'Z');  // nothing written into a zero-size buffer
        EXPECT_EQ(m.HasError(), c.error);
        EXPECT_EQ(m.GetReadPos(), c.posAfter);
    }
}

TEST(Msg, StringObjectExtractionRefusesBadLength) {
    const uint8_t body[] = {5, 0, 'x'};
    CMsg m(1, body, sizeof body);
    // The old text must not survive a failed read: the length claims 5 bytes, only one follows,
    // and the string ends up empty.
    std::string s = "old";
    m >> s;
    EXPECT_EQ(s, "");
    EXPECT_TRUE(m.HasError());
}

TEST(Msg, OverlongStringIsCutAtCharacterBoundary) {
    // 0xFFFF bytes allowed; an ASCII byte then GBK pairs make the limit fall inside a pair.
    std::string text = "a";
    while (text.size() < CMsg::kMaxStringSize + 3)
        text += "\xB0\xA1";
    CMsg m(1);
    m << text;
    // The shortened text is still written, and the flag tells the sender that some was lost: the
    // loop stops at 65,539 bytes and 65,535 of them are kept.
    EXPECT_TRUE(m.HasError());
    uint16_t len = 0;
    std::memcpy(&len, m.GetBody(), 2);
    EXPECT_EQ(len, CMsg::kMaxStringSize);  // 1 + 2 * 32767
    EXPECT_EQ(m.GetBodySize(), 2u + len);
}

TEST(Msg, WriteRefusesBadArguments) {
    CMsg m(1);
    // A null source and a negative size are each refused before a byte is added, so the body stays
    // empty and only the flag changes.
    m.WriteData(nullptr, 4);
    EXPECT_TRUE(m.HasError());
    EXPECT_EQ(m.GetBodySize(), 0u);
    CMsg n(1);
    const uint8_t b = 1;
    n.WriteData(&b, -1);
    EXPECT_TRUE(n.HasError());
    EXPECT_EQ(n.GetBodySize(), 0u);
}

TEST(Msg, GbkCutLength) {
    // The result is the longest prefix within the limit that splits no pair: two pairs with a
    // limit of 3 give 2. Lead bytes lie in 0x81 to 0xFE, which is why 0x80 and 0xFF count as
    // single characters.
    struct Case { const char* text; size_t limit; size_t expect; } cases[] = {
        {"abc", 2, 2},
        {"\xC4\xE3\xBA\xC3", 3, 2},
        {"\xC4\xE3\xBA\xC3", 4, 4},
        {"a\xC4\xE3", 2, 1},
        {"\x80\x80", 1, 1},   // 0x80 is a single byte
        {"\xFF\xC4", 1, 1},   // 0xFF is a single byte
        {"a\xC4", 2, 2},      // a lone lead byte at the end stands alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(GbkCutLength(c.text, std::strlen(c.text), c.limit), c.expect) << c.text;
}

TEST(Msg, PointerHelpersChain) {
    const uint8_t body[] = {1, 2, 0, 3, 0, 0, 0};
    CMsg m(2, body, sizeof body);
    uint8_t a = 0;
    uint16_t b = 0;
    int32_t c = 0;
    // The helpers take a pointer as well as a reference and hand the message on, so the innermost
    // call reads first: 1 + 2 + 4 bytes use up the body of 7.
    MsgReadInt(MsgReadShort(MsgReadByte(&m, a), b), c);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
}

} // namespace
