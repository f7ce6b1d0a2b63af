// The mail list (6001) and mail content (6003) readers over bodies written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "net/Msg.h"

namespace MailMsgReaderTest {

using Bytes = std::vector<uint8_t>;

// Little-endian pieces, written out here rather than by the message writer.
Bytes I32(int32_t v)
{
    // The shifts work on the unsigned value, so negative numbers come out as two's complement: -1
    // gives four bytes of 0xFF.
    const auto u = static_cast<uint32_t>(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}
Bytes U16(uint16_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
Bytes B(uint8_t v) { return {v}; }
Bytes Str(const std::string& s)
{
    // The length goes in front as two bytes and no terminator follows, so "abc" becomes 3, 0, 'a',
    // 'b', 'c'.
    Bytes b = U16(static_cast<uint16_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return b;
}
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes Entry(int32_t id, const std::string& sender, uint8_t read = 0)
{
    // The order is the reader's: id, sender, title, list text, attached item id, read byte. Moving
    // one piece would shift the fields after it.
    return Cat({I32(id), Str(sender), Str("title"), Str("list"), I32(0x7FFFFFFF), B(read)});
}

std::vector<int32_t> Ids(CMailBox& box)
{
    std::vector<int32_t> ids;
    CMailBox::Iterator it;
    for (CMailHeader* h = box.First(it); h; h = box.Next(it))
        ids.push_back(h->id);
    return ids;
}

struct ListCase {
    const char* name;
    Bytes body;
    // This is the count as the head gives it, not the number of mails stored; the two differ when
    // the body ends early.
    int32_t count;
    uint8_t flag;
    std::vector<int32_t> ids; // in the store after one read into a store holding mail 100
};

TEST(MailMsgReader, ListTable)
{
    // The count does not decide alone how much is stored. A count of 5 over three entries stores
    // three, and -1 still stores the two that are there. In the cut row the third entry stops
    // after its sender, so mail 3 is left out as a whole. Two bytes are too few for the five-byte
    // head, so count and flag read as 0. In the repeated row mail 100 is listed again and stays
    // single, and 7 is kept once.
    const ListCase cases[] = {
        {"count 0 flag 0", Cat({I32(0), B(0)}), 0, 0, {100}},
        {"flag 1", Cat({I32(1), B(1), Entry(5, "x")}), 1, 1, {100, 5}},
        {"count 5 holding 3", Cat({I32(5), B(0), Entry(1, "a"), Entry(2, "b"), Entry(3, "c")}), 5, 0, {100, 1, 2, 3}},
        {"count 3, third cut", Cat({I32(3), B(0), Entry(1, "a"), Entry(2, "b"), I32(3), Str("c")}), 3, 0, {100, 1, 2}},
        {"negative count", Cat({I32(-1), B(0), Entry(1, "a"), Entry(2, "b")}), -1, 0, {100, 1, 2}},
        {"repeated id keeps the later", Cat({I32(3), B(0), Entry(100, "z"), Entry(7, "a"), Entry(7, "b")}), 3, 0, {100, 7}},
        {"no head", Bytes{1, 0}, 0, 0, {100}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMailBox box;
        CMailHeader old;
        old.id = 100;
        // Mail 100 is there before the read, which shows that a list adds to the store and does
        // not empty it first.
        box.Add(old);
        CMsg msg(6001, c.body.data(), c.body.size());
        const SMailListRead r = ReadMailList(msg, &box);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.listFlag, c.flag);
        EXPECT_EQ(Ids(box), c.ids);
    }
}

TEST(MailMsgReader, RepeatedIdKeepsTheLaterEntry)
{
    CMailBox box;
    const Bytes body = Cat({I32(2), B(0), Entry(7, "first"), Entry(7, "second", 1)});
    CMsg msg(6001, body.data(), body.size());
    ReadMailList(msg, &box);
    // The size is asserted first, since the checks after it use the result of Find without a null
    // test.
    ASSERT_EQ(box.Size(), 1u);
    EXPECT_STREQ(box.Find(7)->sender, "second");
    EXPECT_EQ(box.Find(7)->read, 1);
}

TEST(MailMsgReader, ListEntryFieldsAndALongSenderCutOnACharacter)
{
    CMailBox box;
    // 30 bytes: 14 ASCII then 8 two-byte GBK characters; the 16 bytes that fit end inside one.
    std::string sender(14, 's');
    for (int i = 0; i < 8; ++i)
        sender += "\xC4\xE3";
    ASSERT_EQ(sender.size(), 30u);
    const Bytes body = Cat({I32(1), B(0), I32(42), Str(sender), Str("hello"), Str("short"), I32(100789), B(0)});
    CMsg msg(6001, body.data(), body.size());
    const SMailListRead r = ReadMailList(msg, &box);
    EXPECT_EQ(r.stored, 1);
    EXPECT_TRUE(r.anyUnread);
    const CMailHeader* h = box.Find(42);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(std::string(h->sender), sender.substr(0, 16)); // 14 + one whole character
    EXPECT_STREQ(h->title, "hello");
    EXPECT_STREQ(h->listText, "short");
    EXPECT_EQ(h->attachItemId, 100789);
    // A list entry brings no mail body, so the mail must not count as loaded yet.
    EXPECT_EQ(h->loaded, 0);
}

Bytes Content(const std::string& text, const std::string& name)
{
    // The order is body text, attached item id, spare value, spare text, spare flag, attachment
    // name, level limit and kind. The kind comes last, so a correct kind also shows that the
    // fields before it were read at their right lengths.
    return Cat({Str(text), I32(100789), U16(9), Str("spare"), B(1), Str(name), U16(12), B(3)});
}

TEST(MailMsgReader, ContentWholeFillsEveryField)
{
    // The format signs in the text must arrive as plain characters; a reader that passed the body
    // through a formatting call would change them.
    const Bytes body = Content("%d%s", "gift");
    CMsg msg(6003, body.data(), body.size());
    CMailHeader h;
    ASSERT_TRUE(ReadMailContent(msg, h));
    EXPECT_STREQ(h.body, "%d%s");
    EXPECT_EQ(h.attachItemId, 100789);
    EXPECT_EQ(h.spareValue, 9);
    EXPECT_STREQ(h.spareText, "spare");
    EXPECT_EQ(h.spareFlag, 1);
    EXPECT_STREQ(h.attachName, "gift");
    EXPECT_EQ(h.levelLimit, 12);
    EXPECT_EQ(h.kind, 3);
}

TEST(MailMsgReader, ContentCutInItsBodyIsNotWhole)
{
    Bytes body = Content("text", "gift");
    // Two length bytes and the first of the four letters remain.
    body.resize(3); // inside the body text
    CMsg msg(6003, body.data(), body.size());
    CMailHeader h;
    EXPECT_FALSE(ReadMailContent(msg, h));
    Bytes last = Content("text", "gift");
    // All the other fields are present, yet the content is not whole without its last byte.
    last.pop_back(); // the kind byte missing
    CMsg msg2(6003, last.data(), last.size());
    EXPECT_FALSE(ReadMailContent(msg2, h));
}

TEST(MailMsgReader, ContentLongTextsAreCutAndKept)
{
    // The body is cut from 450 to 400 characters and the name from 60 to 50. The rest of each text
    // must still be skipped in the message, or the kind read after them would not be 3.
    const Bytes body = Content(std::string(450, 'b'), std::string(60, 'n'));
    CMsg msg(6003, body.data(), body.size());
    CMailHeader h;
    ASSERT_TRUE(ReadMailContent(msg, h));
    EXPECT_EQ(std::string(h.body), std::string(400, 'b'));
    EXPECT_EQ(std::string(h.attachName), std::string(50, 'n'));
    EXPECT_EQ(h.kind, 3);
}

} // namespace MailMsgReaderTest
