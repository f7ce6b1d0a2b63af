/*
 * Checks the frame format from both sides: AppendFrame writes messages behind a length field, and
 * CFrameReader rebuilds them from bytes that arrive in pieces of any size. A reader keeps a
 * partial frame between calls to Feed, and once a length is refused it stays failed. The largest
 * length accepted comes from the settings, which the tests share.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "net/Frame.h"
#include "platform/Settings.h"

namespace {

TEST(Frame, LayoutIsLengthIdBody) {
    CMsg m(0x1234);
    m.Write<uint8_t>(9) << "hi";
    std::vector<uint8_t> out = {0xEE};  // frames are appended
    AppendFrame(m, out);
    // The length counts the two id bytes and the body but not itself: 2 + 5 = 7. The empty message
    // therefore has length 2, and its id 10001 is 0x2711, low byte first.
    const std::vector<uint8_t> expect = {0xEE, 7, 0, 0, 0, 0x34, 0x12, 9, 2, 0, 'h', 'i'};
    EXPECT_EQ(out, expect);
    CMsg empty(10001);
    out.clear();
    AppendFrame(empty, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{2, 0, 0, 0, 0x11, 0x27}));
}

std::vector<uint8_t> Stream() {
    std::vector<uint8_t> bytes;
    // Bodies run from 0 to 133 bytes, 1,450 bytes in all with the headers, so small pieces cut
    // length fields, ids and bodies alike.
    for (int i = 0; i < 20; ++i) {
        CMsg m(static_cast<uint16_t>(2000 + i));
        for (int k = 0; k < i * 7; ++k)
            m.Write<uint8_t>(static_cast<uint8_t>(k));
        AppendFrame(m, bytes);
    }
    return bytes;
}

TEST(Frame, ReaderTakesAnySplitOfTheStream) {
    const std::vector<uint8_t> bytes = Stream();
    for (size_t piece : {size_t(1), size_t(3), size_t(5), size_t(64), bytes.size()}) {
        SCOPED_TRACE(piece);
        CFrameReader reader;
        std::deque<CMsg> out;
        for (size_t at = 0; at < bytes.size(); at += piece)
            ASSERT_EQ(reader.Feed(bytes.data() + at, std::min(piece, bytes.size() - at), out), CFrameReader::kOk);
        ASSERT_EQ(out.size(), 20u);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(out[i].GetID(), 2000 + i);
            ASSERT_EQ(out[i].GetBodySize(), static_cast<size_t>(i * 7));
            for (int k = 0; k < i * 7; ++k)
                ASSERT_EQ(out[i].GetBody()[k], static_cast<uint8_t>(k));
        }
        EXPECT_EQ(reader.GetBufferedSize(), 0u);
    }
}

TEST(Frame, ReaderRefusesOversizedAndShortFrames) {
    struct Case { std::vector<uint8_t> bytes; CFrameReader::EResult result; size_t msgs; } cases[] = {
        {{11, 0, 0, 0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, CFrameReader::kOk, 1},       // exactly at the limit
        {{12, 0, 0, 0, 1, 0}, CFrameReader::kTooLarge, 0},                           // one over, refused at once
        {{2, 0, 0, 0, 5, 0, 0xFF, 0xFF, 0xFF, 0x7F}, CFrameReader::kTooLarge, 1},      // good frame, then hostile
        {{1, 0, 0, 0, 5}, CFrameReader::kTooShort, 0},
        {{0, 0, 0, 0}, CFrameReader::kTooShort, 0},
    };
    for (const auto& c : cases) {
        CFrameReader reader(11);
        std::deque<CMsg> out;
        EXPECT_EQ(reader.Feed(c.bytes.data(), c.bytes.size(), out), c.result);
        // Counted before the next Feed, because the reader of the first row is still good and
        // takes one message more.
        EXPECT_EQ(out.size(), c.msgs);
        // A failed reader takes nothing more.
        const uint8_t more[] = {2, 0, 0, 0, 1, 0};
        EXPECT_EQ(reader.Feed(more, sizeof more, out), c.result);
    }
}

TEST(Frame, LimitComesFromSettings) {
    auto& s = plat::GetSettings();
    s.Erase("net.frameLimit");
    EXPECT_EQ(GetFrameLimit(), 1024u * 1024u);
    s.SetInt("net.frameLimit", 4096);
    EXPECT_EQ(GetFrameLimit(), 4096u);
    s.SetInt("net.frameLimit", -5);
    // A negative setting is raised to 2, the length of a frame that holds only an id.
    EXPECT_EQ(GetFrameLimit(), 2u);
    s.Erase("net.frameLimit");
}

} // namespace
