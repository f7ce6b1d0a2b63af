// The bracelet tables and the message family 15000-15037: requests compared with bytes written
// by hand, replies written by hand read back, the result texts, and bodies that lie about their
// counts or end early.
#include "../family/FamilyDlgFixture.h"

#include <string>
#include <vector>

#include "dialog/bracelet/BangleData.h"
#include "net/Msg.h"

namespace bangledatatest {

using familydlgtest::Bytes;

// An empty body may pass a null pointer here together with size 0, as the test with no bytes at
// all does.
CMsg FromBytes(uint16_t id, const Bytes& body) { return CMsg(id, body.data(), body.size()); }

// Little-endian i32.
void Put(Bytes& b, int32_t v)
{
    // The value is made unsigned before the shift, so a negative number gives its plain two's
    // complement bytes: -1 becomes four times 255, and 102005 becomes 0x75, 0x8E, 0x01, 0x00.
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
// The length is counted in bytes, not characters, and takes two bytes with the low one first.
// There is no terminator: "amy" becomes 3, 0, 'a', 'm', 'y', and a text of 300 bytes starts with
// 0x2C, 0x01.
void PutText(Bytes& b, const std::string& text)
{
    b.push_back(uint8_t(text.size()));
    b.push_back(uint8_t(text.size() >> 8));
    b.insert(b.end(), text.begin(), text.end());
}

TEST(BangleTables, KindsPicturesStagesAndPrices)
{
    EXPECT_STREQ(bangle::KindName(102005), "星耀独角兽");
    EXPECT_STREQ(bangle::KindName(102006), "美秒音乐");
    EXPECT_STREQ(bangle::KindName(102027), "暖暖爱心");
    // An unknown kind gives null and not an empty text, so a caller has to test for it before
    // using the name.
    EXPECT_EQ(bangle::KindName(102046), nullptr);
    EXPECT_EQ(bangle::KindName(1), nullptr);
    EXPECT_EQ(bangle::PictureName(102005, bangle::kSuffixStage1), "BangleSystem\\102005_Bangle1.an");
    EXPECT_EQ(bangle::PictureName(102100, bangle::kSuffixBoxOpen), "BangleSystem\\102100_BoxOpen.an");
    struct SRow {
        int32_t progress;
        const char* suffix;
        int32_t m, g;
        bool finished;
    };
    // The picture changes at 60 and at 100, while the price changes with nearly each step of 20.
    // At 100 the bracelet is finished and both prices are 0, so finished has to be looked at
    // before a price is offered.
    const SRow rows[] = {{0, "_Bangle0.an", 1000, 1200000, false},  {20, "_Bangle0.an", 2000, 2400000, false},
                         {40, "_Bangle0.an", 3000, 4800000, false}, {60, "_Bangle1.an", 4000, 9600000, false},
                         {80, "_Bangle1.an", 5000, 9600000, false}, {100, "_Bangle2.an", 0, 0, true}};
    for (const SRow& r : rows) {
        const bangle::SForgeStage* stage = bangle::ForgeStage(r.progress);
        // A fatal check, because the lines below read through the pointer.
        ASSERT_NE(stage, nullptr) << r.progress;
        EXPECT_STREQ(stage->suffix, r.suffix);
        EXPECT_EQ(stage->priceM, r.m);
        EXPECT_EQ(stage->priceG, r.g);
        EXPECT_EQ(stage->finished, r.finished);
    }
    // Progress has to match a stage exactly. 10 lies between two stages and gives null instead of
    // the lower one, as do values outside 0 to 100.
    for (int32_t odd : {-20, 10, 50, 120})
        EXPECT_EQ(bangle::ForgeStage(odd), nullptr) << odd;
    std::string text = "kept";
    EXPECT_TRUE(bangle::PriceText(1, 1200, text));
    EXPECT_EQ(text, "1200G");
    EXPECT_TRUE(bangle::PriceText(2, 30, text));
    EXPECT_EQ(text, "30M");
    // An unknown price kind returns false and leaves the text alone, which is why "30M" from the
    // call before is still there.
    EXPECT_FALSE(bangle::PriceText(3, 99, text));
    EXPECT_EQ(text, "30M");
    // Eight bytes, never half a character.
    EXPECT_EQ(bangle::EngravingText("天生一对永远"), "天生一对");
    // The letter takes one byte and each of the other characters two. Three of them make 7 bytes,
    // and a fourth would need 9, so the result stops at 7 instead of splitting it.
    EXPECT_EQ(bangle::EngravingText("a天生一对"), "a天生一");
    EXPECT_EQ(bangle::EngravingText("abc"), "abc");
    // The presets fill the limit exactly, so cutting to eight bytes leaves them whole.
    for (const char* preset : bangle::kPresetTexts)
        EXPECT_EQ(std::string(preset).size(), 8u);
}

TEST(BangleTables, ResultTexts)
{
    struct SCase {
        uint16_t id;
        int32_t result;
        bool wearing;
        const char* text; // null: none
    };
    // The same result number means something else in each message: 3 has a different text for
    // 15001, 15003, 15015 and 15025, and none for 15007. Null covers results without a text,
    // successes that stay silent such as 15017, and an unknown id such as 15099. The wearing flag
    // decides between the two success texts of 15019.
    const SCase cases[] = {
        {15001, 0, true, "购买成功"},
        {15001, 3, true, "赠送好友并且领奖后才可以再次购买哦 "},
        {15001, 4, true, "买不起"},
        {15001, 5, true, nullptr},
        {15001, -1, true, nullptr},
        {15003, 3, true, "已经买过这款"},
        {15007, 2, true, "该手环已经赠送过了"},
        {15007, 3, true, nullptr},
        {15015, 3, true, "该手镯已经赠送,无法刻字"},
        {15017, 0, true, nullptr},
        {15017, 5, true, "需要刻字以后才可以打造"},
        {15017, 6, true, nullptr},
        {15019, 0, true, "装备成功"},
        {15019, 0, false, "卸载成功"},
        {15021, 4, false, "未装备该物品"},
        {15021, -7, true, nullptr},
        {15025, 3, true, "该手镯还未完成"},
        {15023, 0, true, nullptr},
        {15099, 0, true, nullptr},
    };
    for (const SCase& c : cases) {
        const char* text = bangle::ResultText(c.id, c.result, c.wearing);
        if (!c.text)
            EXPECT_EQ(text, nullptr) << c.id << " " << c.result;
        else
            EXPECT_STREQ(text, c.text) << c.id << " " << c.result;
    }
}

// Adds nothing to the family fixture; it gives these tests a suite of their own with the fake
// network that records requests and flags.
class BangleRequests : public familydlgtest::FamilyDlgFixture {};

TEST_F(BangleRequests, BodiesAndFlag)
{
    bangle::SendEmpty(bangle::kMsgCounts);
    bangle::SendInts(bangle::kMsgForge, {2, 1});
    bangle::SendInts(bangle::kMsgBangleEquip, {1, 3, 0});
    bangle::SendEngrave(1, "天生一对");
    bangle::SendPresent(0, "amy");
    bangle::SendOther(bangle::kMsgOtherCounts, "bob");
    bangle::SendOtherBangle("bob", 1, 2);
    ASSERT_EQ(SentIds(), (std::vector<uint16_t>{15022, 15016, 15018, 15014, 15006, 15032, 15034}));
    // Seven requests and seven flags, each 1, whichever helper sent them.
    EXPECT_EQ(net->m_flags, std::vector<int>(7, 1));
    EXPECT_EQ(Sent(15022)[0], Bytes{});
    EXPECT_EQ(Sent(15016)[0], (Bytes{2, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Sent(15018)[0], (Bytes{1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
    // The number 1 in four bytes, then the text length 8 in two bytes; the text's own bytes are
    // appended below.
    Bytes engrave = {1, 0, 0, 0, 8, 0};
    const std::string text = "天生一对";
    engrave.insert(engrave.end(), text.begin(), text.end());
    EXPECT_EQ(Sent(15014)[0], engrave);
    EXPECT_EQ(Sent(15006)[0], (Bytes{0, 0, 0, 0, 3, 0, 'a', 'm', 'y'}));
    EXPECT_EQ(Sent(15032)[0], (Bytes{3, 0, 'b', 'o', 'b'}));
    // The name comes before the two numbers here, while 15006 above puts its number before the
    // name.
    EXPECT_EQ(Sent(15034)[0], (Bytes{3, 0, 'b', 'o', 'b', 1, 0, 0, 0, 2, 0, 0, 0}));
}

TEST(BangleReplies, CountsAndBangleInfo)
{
    int32_t result = 0;
    bangle::SCounts counts;
    // After the result come box, present, gift and craft. The four values differ, so two fields
    // read in the wrong order would be noticed.
    CMsg ok = FromBytes(15023, {0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    ASSERT_TRUE(bangle::ReadCounts(ok, result, counts));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(counts.box, 4);
    EXPECT_EQ(counts.present, 1);
    EXPECT_EQ(counts.gift, 2);
    EXPECT_EQ(counts.craft, 3);
    // A refusal keeps the counts; a body cut short keeps them too.
    CMsg refused = FromBytes(15023, {1, 0, 0, 0});
    // True means that the body could be read, not that the server agreed. A refusal ends after its
    // result and still returns true, so a caller has to look at both.
    EXPECT_TRUE(bangle::ReadCounts(refused, result, counts));
    EXPECT_EQ(result, 1);
    // The body breaks off after a box count of 9. That box stays 4 below shows that nothing is
    // stored until all four counts have been read.
    CMsg cut = FromBytes(15023, {0, 0, 0, 0, 9, 0, 0, 0});
    EXPECT_FALSE(bangle::ReadCounts(cut, result, counts));
    EXPECT_EQ(counts.box, 4);
    CMsg empty = FromBytes(15023, {});
    EXPECT_FALSE(bangle::ReadCounts(empty, result, counts));
    // The reader sets -1 itself when there is no result to read, so the value of an earlier reply
    // does not linger.
    EXPECT_EQ(result, -1);

    Bytes body;
    Put(body, 0);
    Put(body, 102027);
    PutText(body, "亲密爱人");
    Put(body, 60);
    // The last three numbers are reward0Drawn, reward1Drawn and secondReward, in this order.
    Put(body, 1);
    Put(body, 0);
    Put(body, 1);
    CMsg info = FromBytes(15009, body);
    bangle::SBangleInfo read;
    ASSERT_TRUE(bangle::ReadBangleInfo(info, result, read));
    EXPECT_EQ(read.kind, 102027);
    EXPECT_EQ(read.text, "亲密爱人");
    EXPECT_EQ(read.progress, 60);
    EXPECT_EQ(read.reward0Drawn, 1);
    EXPECT_EQ(read.reward1Drawn, 0);
    EXPECT_EQ(read.secondReward, 1);
}

TEST(BangleReplies, ShowInfoWithKindZeroReadsNoMore)
{
    int32_t result = -1;
    bangle::SShowInfo info;
    Bytes body;
    Put(body, 0);
    Put(body, 1);
    Put(body, 0);
    Put(body, 77); // not part of the reply
    CMsg nothing = FromBytes(15013, body);
    ASSERT_TRUE(bangle::ReadShowInfo(nothing, result, info));
    EXPECT_EQ(info.list, 1);
    EXPECT_EQ(info.kind, 0);
    // Of the 16 bytes the result, the list and the kind take 12. Kind 0 ends the reading there as
    // a success, and the four bytes of 77 are left over.
    EXPECT_EQ(nothing.GetRemaining(), 4u);

    Bytes full;
    Put(full, 0);
    Put(full, 0);
    Put(full, 102005);
    Put(full, 9);
    PutText(full, "天生一对");
    PutText(full, "amy");
    CMsg bangle = FromBytes(15013, full);
    ASSERT_TRUE(bangle::ReadShowInfo(bangle, result, info));
    EXPECT_EQ(info.kind, 102005);
    EXPECT_EQ(info.text, "天生一对");
    EXPECT_EQ(info.second, "amy");
    // Nothing left over means that the number 9 between the kind and the text was consumed too,
    // although no check here looks at its value.
    EXPECT_EQ(bangle.GetRemaining(), 0u);
}

TEST(BangleReplies, ListsAndTheirCounts)
{
    int32_t result = -1;
    // Starts with an entry so that the size of 2 below proves the list is replaced and not added
    // to.
    std::vector<bangle::SPriceEntry> prices = {{1, 1, 1}};
    Bytes body;
    Put(body, 0);
    Put(body, 2);
    for (int32_t v : {102005, 1, 1200, 102027, 2, 30})
        Put(body, v);
    CMsg two = FromBytes(15027, body);
    ASSERT_TRUE(bangle::ReadPriceList(two, result, prices));
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[1].item, 102027);
    EXPECT_EQ(prices[1].priceKind, 2);
    EXPECT_EQ(prices[1].price, 30);
    // Count 0 empties the list.
    CMsg none = FromBytes(15027, {0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(bangle::ReadPriceList(none, result, prices));
    EXPECT_TRUE(prices.empty());
    // A negative count and one past the body read no entries.
    for (int32_t count : {-1, 3, 0x40000000}) {
        Bytes lie;
        Put(lie, 0);
        Put(lie, count);
        Put(lie, 102005);
        Put(lie, 1);
        Put(lie, 5);
        // 15029 has the same layout as 15027 and goes through the same reader.
        CMsg m = FromBytes(15029, lie);
        EXPECT_FALSE(bangle::ReadPriceList(m, result, prices)) << count;
        EXPECT_TRUE(prices.empty()) << count;
    }
    std::vector<int32_t> boxes;
    Bytes box;
    Put(box, 0);
    Put(box, 2);
    // Each box is a pair of numbers, and the first of each pair is what the reader keeps. A first
    // number of 0 is kept as well, so positions in the list match those in the reply.
    for (int32_t v : {102100, 7, 0, 7})
        Put(box, v);
    CMsg boxList = FromBytes(15011, box);
    ASSERT_TRUE(bangle::ReadBoxList(boxList, result, boxes));
    EXPECT_EQ(boxes, (std::vector<int32_t>{102100, 0}));

    // The give list is added to what is there, unlike the price list: one old record and two new
    // ones make 3. Its body starts with the count and has no result in front.
    std::vector<bangle::SGiveRecord> records = {{"old", "line", 1}};
    Bytes gifts;
    Put(gifts, 2);
    PutText(gifts, "amy");
    PutText(gifts, "bob");
    Put(gifts, 102005);
    // Longer than a record keeps: 254 bytes are stored, but all 300 are passed over. Otherwise the
    // kind 102046 after it would be read from the wrong place.
    PutText(gifts, std::string(300, 'x'));
    PutText(gifts, "cat");
    Put(gifts, 102046);
    CMsg giveList = FromBytes(15005, gifts);
    ASSERT_TRUE(bangle::ReadGiveList(giveList, records));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].first, "amy");
    EXPECT_EQ(records[1].second, "bob");
    EXPECT_EQ(records[1].kind, 102005);
    EXPECT_EQ(records[2].first.size(), 254u);
    EXPECT_EQ(records[2].kind, 102046);
    // Claims five records, but the two bytes that follow are just the length of one empty text.
    // The reader returns false and the three records stay as they were.
    CMsg lying = FromBytes(15005, {5, 0, 0, 0, 0, 0});
    EXPECT_FALSE(bangle::ReadGiveList(lying, records));
    EXPECT_EQ(records.size(), 3u);
}

} // namespace bangledatatest
