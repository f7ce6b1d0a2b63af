// The wish pool's messages against bodies written out by hand: the angel information, the wish
// and its result texts, the list pages with their bounds, the gifts, and the requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/angel/WishPoolMsgs.h"
#include "system/services/DlgNav.h"

namespace WishPoolMsgsTest {

using Bytes = std::vector<uint8_t>;
using namespace wishpool;

// Keeps only the low eight bits of v, so a test can pass a plain int such as 255 without a cast.
void U8(Bytes& b, int v) { b.push_back(uint8_t(v)); }
// Writes the low 32 bits of v, lowest byte first. The unsigned cast makes the shift well defined
// for negatives: -2 becomes FE FF FF FF, and 258 becomes 02 01 00 00.
void I32(Bytes& b, int64_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}
// A string is a 16-bit length, low byte first, then its bytes with no terminator. The length
// counts bytes, not characters, and would wrap above 65535.
void Str(Bytes& b, const std::string& s)
{
    b.push_back(uint8_t(s.size()));
    b.push_back(uint8_t(s.size() >> 8));
    b.insert(b.end(), s.begin(), s.end());
}
CMsg Msg(uint16_t id, const Bytes& b) { return CMsg(id, b.data(), b.size()); }
// Copies the bytes out, so the result can be compared after a temporary request is gone.
Bytes Body(const CMsg& m) { return Bytes(m.GetBody(), m.GetBody() + m.GetBodySize()); }

TEST(WishPoolMsgs, DevotionGoalsByLevel)
{
    const int32_t goals[] = {100, 300, 600, 1000, 1500};
    for (int level = 1; level <= 5; ++level) {
        // Starts at a value that is no goal, so a call that returned true without writing would
        // fail the next check.
        int32_t goal = -1;
        EXPECT_TRUE(LevelGoal(level, &goal));
        EXPECT_EQ(goal, goals[level - 1]);
    }
    // The output pointer may be null for levels outside 1 to 5.
    for (int level : {0, 6, 255, -1})
        EXPECT_FALSE(LevelGoal(level, nullptr)) << level;
}

TEST(WishPoolMsgs, AngelInformation)
{
    Bytes b;
    // The fields run: result, light level, light devotion, dark level, dark devotion, bouquets,
    // mode. Levels and mode take one byte and the rest four, 19 bytes in all.
    I32(b, 0);
    U8(b, 2);
    I32(b, 150);
    U8(b, 3);
    I32(b, 420);
    I32(b, 5);
    U8(b, 1);
    CMsg msg = Msg(kMsgAngelInfo, b);
    SAngelInfo info;
    ASSERT_TRUE(ReadAngelInfo(msg, info, true));
    EXPECT_EQ(info.lightLevel, 2);
    EXPECT_EQ(info.lightDevotion, 150);
    EXPECT_EQ(info.darkLevel, 3);
    EXPECT_EQ(info.darkDevotion, 420);
    EXPECT_EQ(info.bouquets, 5);
    EXPECT_EQ(info.penaltyMode, 1);

    // The wish dialog reads six fields: a body without the mode is whole for it.
    b.pop_back();
    CMsg six = Msg(kMsgAngelInfo, b);
    SAngelInfo wish;
    EXPECT_TRUE(ReadAngelInfo(six, wish, false));
    EXPECT_EQ(wish.bouquets, 5);
    SAngelInfo kept = info;
    // The third argument tells whether the mode byte is required: the same 18 bytes that passed
    // with false must fail with true and leave the filled struct as it was.
    CMsg shortForMode = Msg(kMsgAngelInfo, b);
    EXPECT_FALSE(ReadAngelInfo(shortForMode, kept, true));
    EXPECT_EQ(kept.penaltyMode, 1);

    // A failure and a short body change nothing.
    Bytes failed;
    // The level byte 5 after the failed result must not reach kept, whose light level is checked
    // to be 2 still.
    I32(failed, -1);
    U8(failed, 5);
    CMsg bad = Msg(kMsgAngelInfo, failed);
    EXPECT_FALSE(ReadAngelInfo(bad, kept, true));
    // Seven bytes hold the result, the light level and only half of the light devotion.
    Bytes cut(b.begin(), b.begin() + 7);
    CMsg shortMsg = Msg(kMsgAngelInfo, cut);
    EXPECT_FALSE(ReadAngelInfo(shortMsg, kept, true));
    EXPECT_EQ(kept.darkDevotion, 420);
    EXPECT_EQ(kept.lightLevel, 2);
}

// A 57008 body: result, then on success an unused byte, the prize code and its amount or name.
Bytes WishResult(int32_t result, int32_t prize = 0, int32_t amount = 0, const std::string& name = "")
{
    Bytes b;
    I32(b, result);
    // A failed result ends the body after four bytes.
    if (result != 0)
        return b;
    U8(b, 7);
    I32(b, prize);
    // The sign of the prize picks the layout: a negative code is followed by a number, while zero
    // or above is an item id followed by its name.
    if (prize < 0)
        I32(b, amount);
    else
        Str(b, name);
    return b;
}

TEST(WishPoolMsgs, WishResultTexts)
{
    // Angel 0 raises light and angel 1 raises dark, each by 1. Mode 0 takes 5 from the other
    // angel, mode 1 takes 1, mode 2 takes nothing, and mode 3 drops the devotion text altogether,
    // as does angel 2. Codes -1 and -50000 name no prize, so their text starts at the comma. Prize
    // 0 still counts as an item, with kind 8. Only successes ask for a refresh.
    const struct {
        Bytes body;
        uint8_t angel, mode;
        int kind;
        int32_t item;
        std::string text;
        bool refresh;
    } rows[] = {
        {WishResult(0, -150000, 3), 0, 0, 1, 0, "许愿成功啦！您获得了3个星座精灵，光天使虔诚度增加1点，暗天使虔诚度降低5点", true},
        {WishResult(0, -50000, 3), 0, 0, 1, 0, "，光天使虔诚度增加1点，暗天使虔诚度降低5点", true},
        {WishResult(0, -1, 9), 1, 1, 1, 0, "，暗天使虔诚度增加1点，光天使虔诚度降低1点", true},
        {WishResult(0, -250000, 40), 1, 2, 1, 0, "许愿成功啦！您获得了40经验，暗天使虔诚度增加1点", true},
        {WishResult(0, -300000, 500), 0, 2, 1, 0, "许愿成功啦！您获得了500G币，光天使虔诚度增加1点", true},
        {WishResult(0, -499999, 2), 0, 3, 1, 0, "许愿成功啦！您获得了2魅力", true},
        {WishResult(0, -500000, 8), 0, 2, 1, 0, "许愿成功啦！您获得了8知名度，光天使虔诚度增加1点", true},
        {WishResult(0, -2000000000, 8), 2, 0, 1, 0, "许愿成功啦！您获得了8知名度", true},
        {WishResult(0, 100001, 0, "天使翅膀"), 1, 0, 8, 100001,
         "许愿成功啦！您获得了天使翅膀,快去邮箱领取吧，暗天使虔诚度增加1点，光天使虔诚度降低5点", true},
        {WishResult(0, 0, 0, "花"), 0, 2, 8, 0, "许愿成功啦！您获得了花,快去邮箱领取吧，光天使虔诚度增加1点", true},
        {WishResult(-2), 0, 0, 1, 0, "您的天使花束数量不足，请检查。", false},
        {WishResult(-4), 0, 0, 1, 0, "许愿内容过长", false},
        {WishResult(-5), 0, 0, 1, 0, "天使花束礼包", false},
        {WishResult(-1), 0, 0, 0, 0, "", false},
        {WishResult(-3), 0, 0, 0, 0, "", false},
        {WishResult(7), 0, 0, 0, 0, "", false},
    };
    for (const auto& row : rows) {
        CMsg msg = Msg(kMsgWishResult, row.body);
        SWishResult r;
        // A failure code is still a body read whole, so the reader returns true for it and the
        // notice deals with the code.
        ASSERT_TRUE(ReadWishResult(msg, r)) << row.text;
        // Angel and mode are not in the body; the caller supplies them.
        const SWishNotice n = WishResultNotice(r, row.angel, row.mode);
        EXPECT_EQ(n.kind, row.kind) << row.text;
        EXPECT_EQ(n.itemId, row.item) << row.text;
        EXPECT_EQ(n.text, row.text);
        EXPECT_EQ(n.refresh, row.refresh) << row.text;
    }
}

TEST(WishPoolMsgs, AWishResultThatEndsEarlyShowsNothing)
{
    Bytes b = WishResult(0, -150000, 3);
    // The whole body is 13 bytes. The cuts leave nothing, part of the result, no prize code, no
    // amount, and an amount one byte short.
    for (size_t keep : {size_t(0), size_t(3), size_t(5), size_t(9), size_t(12)}) {
        Bytes cut(b.begin(), b.begin() + long(keep));
        CMsg msg = Msg(kMsgWishResult, cut);
        SWishResult r;
        EXPECT_FALSE(ReadWishResult(msg, r)) << keep;
    }
    // An item name longer than its field is cut on a character boundary.
    std::string name = "a" + std::string(300, '\0');
    // Fills the 150 pairs after the "a" with B0 A1. The single leading byte puts each lead byte at
    // an odd offset.
    for (size_t i = 1; i < name.size(); i += 2) {
        name[i] = char(0xB0);
        if (i + 1 < name.size())
            name[i + 1] = char(0xA1);
    }
    CMsg msg = Msg(kMsgWishResult, WishResult(0, 5, 0, name));
    SWishResult r;
    ASSERT_TRUE(ReadWishResult(msg, r));
    // The last pair kept sits at offsets 257 and 258. Keeping 260 bytes would leave a lone lead
    // byte at the end.
    EXPECT_EQ(r.itemName.size(), 259u); // "a" and 129 two-byte characters
    EXPECT_EQ(r.itemName, name.substr(0, 259));
}

TEST(WishPoolMsgs, RequestBytes)
{
    // When the first flag is set, the other two flags and the text are sent as zero and empty,
    // whatever was passed.
    EXPECT_EQ(Body(WishRequest(1, true, true, true, "ignored")), (Bytes{1, 3, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Body(WishRequest(0, false, true, false, "hi")), (Bytes{0, 3, 0, 1, 0, 2, 0, 'h', 'i'}));
    EXPECT_EQ(Body(WishRequest(1, false, false, true, "")), (Bytes{1, 3, 0, 0, 1, 0, 0}));
    EXPECT_EQ(WishRequest(0, true, false, false, "").GetID(), 57007);
    EXPECT_EQ(Body(WishListRequest(1, 0, true)), (Bytes{1, 0}));
    // The last argument picks the width of the number: one byte when true, four when false. Here
    // 258 goes out as 2, 1, 0, 0.
    EXPECT_EQ(Body(WishListRequest(0, 258, false)), (Bytes{0, 2, 1, 0, 0}));
    EXPECT_EQ(WishListRequest(0, 0, true).GetID(), 57011);
    EXPECT_EQ(Body(GiftListRequest(0, true)), (Bytes{0}));
    EXPECT_EQ(Body(GiftListRequest(3, false)), (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(GiftListRequest(0, true).GetID(), 57013);
}

TEST(WishPoolMsgs, ListSelector)
{
    EXPECT_EQ(ListSelector(nullptr), 0);
    CDlgNav nav;
    // The selector is 1 only when both fields are nonzero; their values need not match, as 1 with
    // 2 shows.
    const struct {
        uint8_t wish, list, selector;
    } rows[] = {{1, 2, 1}, {2, 1, 1}, {1, 1, 1}, {0, 1, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 1}};
    for (const auto& row : rows) {
        nav.m_wishAngel = row.wish;
        nav.m_listAngel = row.list;
        EXPECT_EQ(ListSelector(&nav), row.selector) << int(row.wish) << " " << int(row.list);
    }
}

TEST(WishPoolMsgs, ListPages)
{
    Bytes wish;
    // A wish page has a byte on each side of the total, which a gift page lacks before it. The
    // total, 12, is separate from the 2 rows carried here, and each row is three strings.
    I32(wish, 0);
    U8(wish, 9);
    I32(wish, 12);
    U8(wish, 9);
    I32(wish, 2);
    for (const char* s : {"ann", "wish one", "x", "bo", "wish two", "y"})
        Str(wish, s);
    CMsg msg = Msg(kMsgWishListPage, wish);
    SListPage page;
    ASSERT_TRUE(ReadWishListPage(msg, page));
    EXPECT_EQ(page.total, 12);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[1][0], "bo");
    EXPECT_EQ(page.rows[1][1], "wish two");
    EXPECT_EQ(page.rows[1][2], "y");

    Bytes gift;
    I32(gift, 0);
    I32(gift, 31);
    U8(gift, 0);
    I32(gift, 1);
    for (const char* s : {"ann", "10 G", "today"})
        Str(gift, s);
    CMsg giftMsg = Msg(kMsgGiftListPage, gift);
    // Reads into the page that already holds two wish rows; they must be replaced, not added to.
    ASSERT_TRUE(ReadGiftListPage(giftMsg, page));
    EXPECT_EQ(page.total, 31);
    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.rows[0][2], "today");
}

TEST(WishPoolMsgs, BadListPagesAreRefused)
{
    auto head = [](int32_t result, int32_t count) {
        Bytes b;
        I32(b, result);
        I32(b, 40);
        U8(b, 0);
        I32(b, count);
        return b;
    };
    // Promises two rows, which need six strings, but carries four.
    Bytes ends = head(0, 2);
    for (const char* s : {"a", "b", "c", "d"})
        Str(ends, s);
    const Bytes bodies[] = {head(0, -1), head(0, 100000), head(0, 0x7fffffff), ends, head(3, 0), Bytes{0, 0}};
    for (const Bytes& b : bodies) {
        CMsg msg = Msg(kMsgGiftListPage, b);
        SListPage page;
        // In most of these bodies a total of 40 comes before the bad count, so keeping 77 shows
        // that the total is not stored until the page is accepted.
        page.total = 77;
        EXPECT_FALSE(ReadGiftListPage(msg, page));
        EXPECT_EQ(page.total, 77);
    }
    Bytes wish;
    I32(wish, 0);
    U8(wish, 0);
    I32(wish, 5);
    U8(wish, 0);
    I32(wish, -3);
    CMsg msg = Msg(kMsgWishListPage, wish);
    SListPage page;
    EXPECT_FALSE(ReadWishListPage(msg, page));
}

TEST(WishPoolMsgs, AngelGifts)
{
    Bytes b;
    // The body has no result field, just eleven pairs, male id first.
    for (int i = 0; i < 11; ++i) {
        I32(b, 1000 + i);
        I32(b, 2000 + i);
    }
    CMsg msg = Msg(kMsgGifts, b);
    SAngelGifts gifts;
    ReadAngelGifts(msg, gifts);
    EXPECT_EQ(gifts.male[10], 1010);
    EXPECT_EQ(gifts.female[0], 2000);
    // A short body: the slots not read whole stay 0.
    Bytes cut(b.begin(), b.begin() + 8 * 3 + 4);
    CMsg shortMsg = Msg(kMsgGifts, cut);
    ReadAngelGifts(shortMsg, gifts);
    EXPECT_EQ(gifts.male[2], 1002);
    EXPECT_EQ(gifts.female[2], 2002);
    EXPECT_EQ(gifts.male[3], 0);
    EXPECT_EQ(gifts.female[3], 0);
    // The struct held 1010 here from the first read, so a short body must also clear older values.
    EXPECT_EQ(gifts.male[10], 0);
}

} // namespace WishPoolMsgsTest
