// The companion skill texts, the amount text of catalogue items, the star-agency text order and
// the star grade colours.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "data/items/CompanionSkillText.h"
#include "data/catalog/ItemInfo.h"
#include "data/player/PlayerInfo.h"
#include "data/superstar/StarAgencyOrder.h"

namespace {

TEST(CompanionSkillText, TextsByKindAndLevel)
{
    struct SCase {
        int kind, level;
        const char* text;
    };
    // For most kinds the level picks a step of a table, and 50 is the last level with a text: 51
    // and -1 give an empty one. The kinds with fixed sentences ignore the level, even 200 or 255.
    // A kind without a skill gives an empty text, never null.
    const SCase cases[] = {
        {1000006, 47, "购物时享受9折。"},
        {1000006, 50, "购物时享受88折。"},
        {1000006, 51, ""},
        {1000007, 0, "购物时享受99折。"},
        {1000002, 30, "Showtime蓄力所需notes减少12%"},
        {1000017, 4, "Showtime蓄力所需notes减少5%"},
        {1000008, 50, "Showtime蓄力所需notes减少20%"},
        {1000000, 0, "增加百分之5的经验获取"},
        {1000310, 49, "增加百分之23的经验获取"},
        {1000305, 50, "增加百分之25的经验获取"},
        {1000309, 25, "15%概率将Bad或Miss替换成Perfect。"},
        {1000016, 10, "9%机率抵挡道具攻击"},
        {1000011, 255, "开朗活泼，心情值减少速度减半"},
        {1000018, 3, "开朗活泼，心情值减少速度减半"},
        {1000122, 200, "性感妖娆的猫女，可以进化2次"},
        {1000123, 0, "可爱无敌的小公主，可以进化2次"},
        {1000019, 10, ""},
        {1000120, 10, ""},
        {1000004, -1, ""},
    };
    for (const SCase& c : cases)
        EXPECT_STREQ(GetCompanionSkillText(c.kind, c.level), c.text) << c.kind << " level " << c.level;
    CPetInfo pet;
    pet.m_kind = 1000006;
    pet.m_level = 47;
    EXPECT_STREQ(GetCompanionSkillText(pet), "购物时享受9折。");
    // Compares the addresses, not the characters. Levels 45 and 47 fall into the same step and
    // both kinds share one table, so the result is a constant that callers need not copy or free.
    EXPECT_EQ(GetCompanionSkillText(1000006, 47), GetCompanionSkillText(1000007, 45)) << "one constant per text";
}

// -1 for days means no time limit, and -1 for the pack means that no piece count is shown. The
// kind matters only for the few that leave out the word for permanent.
CItemOffer Offer(int16_t days, int16_t pack, int32_t price, int32_t kind = 0)
{
    CItemOffer o;
    o.days = days;
    o.packCount = pack;
    o.price = price;
    o.kind = kind;
    return o;
}

TEST(ItemAmountText, TheItemItselfAndItsOptions)
{
    struct SCase {
        const char* what;
        CItemInfo item;
        int option;
        float discount;
        const char* text;
    };
    auto item = [](uint8_t currency, int32_t kind, int16_t days, int16_t pack, int32_t price, uint8_t kindByte = 0) {
        CItemInfo i;
        i.currency = currency;
        i.kind = kind;
        i.days = days;
        i.packCount = pack;
        i.price = price;
        i.kindByte = kindByte;
        return i;
    };
    // Currency 1 selects the M offers. The extra G offer is there to be ignored: option 4 must
    // give an empty text and not run on into the other list.
    CItemInfo withM = item(1, 0, 30, 5, 1000);
    withM.mOffers = {Offer(30, 5, 1000), Offer(-1, -1, 5), Offer(-1, -1, 200, 21000), Offer(7, 2, INT_MAX)};
    withM.gOffers = {Offer(3, -1, 100)};
    CItemInfo withG = item(0, 44000, -1, -1, 10);
    withG.gOffers = {Offer(-1, -1, 300), Offer(15, 1, 40)};
    // The discount is in tenths, so 10 is the full price and 8.8 turns 1,000 into 880. An offer of
    // 5 at 0.1 comes to 0.05 and is shown as 1, but the item's own price is cut to 0. INT_MAX as a
    // float rounds up past the int range, so the result has to be limited before it is converted
    // back.
    const SCase cases[] = {
        {"pack, days, price in M", withM, 0, 10.0f, "5个装  30天  1000M"},
        {"0.5 shown as 1", withM, 1, 0.1f, "永久  1M"},
        {"0 stays 0 without a discount", withM, 1, 0.0f, "永久  0M"},
        {"a permanent general item has no term", withM, 2, 8.8f, "176M"},
        {"88 percent of the price", withM, 0, 8.8f, "5个装  30天  880M"},
        {"prices saturate", withM, 3, 10.0f, "2个装  7天  2147483647M"},
        {"past the list: empty", withM, 4, 10.0f, ""},
        {"pet props: no permanent term", withG, 0, 10.0f, "300G"},
        {"a one-piece pack", withG, 1, 10.0f, "1个装  15天  40G"},
        {"itself: currency 1 has no suffix", item(1, 0, 7, -1, 300), -1, 10.0f, "7天  300"},
        {"itself: permanent", item(0, 0, -1, -1, 300), -1, 10.0f, "永久  300"},
        {"itself: points", item(4, 0, -1, 3, 50), -1, 10.0f, "3个装  永久  50点"},
        {"itself: gold leaves", item(6, 0, 1, -1, 50), -1, 10.0f, "1天  50金叶"},
        {"itself: kind 21000", item(0, 21000, -1, -1, 9), -1, 10.0f, "9"},
        {"itself: kind 23000", item(0, 23000, -1, -1, 9), -1, 10.0f, "9"},
        {"itself: kind byte 6", item(0, 0, -1, -1, 9, 6), -1, 10.0f, "9"},
        {"itself: a price truncated to 0 stays 0", item(0, 0, 2, -1, 5), -1, 0.1f, "2天  0"},
        {"itself: saturates", item(0, 0, 2, -1, INT_MIN), -1, 10.0f, "2天  -2147483648"},
    };
    for (const SCase& c : cases) {
        // The text must be replaced, not appended to. The old content also shows that an option
        // past the list empties it.
        std::string out = "old";
        c.item.GetAmountText(out, c.option, c.discount);
        EXPECT_EQ(out, c.text) << c.what;
    }
}

// The regular-price text of an offer (the shop's "原价" texts): pack, term and the regular price.
TEST(ItemOptionText, RegularPriceOfAnOfferOrTheItemItself)
{
    // Takes the offer by value and returns the changed copy, so the offers can be built in one
    // expression.
    auto regular = [](CItemOffer o, uint32_t value) {
        o.regularPrice = value;
        return o;
    };
    CItemInfo withM;
    withM.currency = 1;
    // Price and regular price differ in every offer, so the text shows which one was used: 1000M,
    // not 800M. The third offer has kind 44000 and therefore no word for permanent.
    withM.mOffers = {regular(Offer(30, 5, 800), 1000), regular(Offer(-1, -1, 5), 9), regular(Offer(-1, -1, 200, 44000), 250)};
    CItemInfo withG;
    withG.gOffers = {regular(Offer(7, -1, 10), 12)};
    CItemInfo itself;
    // Option -1 reads ownOffer, not the item's own days, pack and price fields that the amount
    // text uses.
    itself.ownOffer = regular(Offer(-1, 3, 50), 60);
    const struct {
        const CItemInfo* item;
        int option;
        const char* text;
    } cases[] = {
        {&withM, 0, "5个装  30天  1000M"}, {&withM, 1, "永久  9M"}, {&withM, 2, "250M"}, {&withM, 3, ""},
        {&withG, 0, "7天  12G"},            {&itself, -1, "3个装  永久  60点"},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        c.item->GetOptionText(out, c.option);
        EXPECT_EQ(out, c.text) << c.option;
    }
}

TEST(StarAgency, TextsSortByUnsignedBytes)
{
    const CStrLess less;
    EXPECT_TRUE(less("ab", "abc"));
    EXPECT_FALSE(less("abc", "ab"));
    EXPECT_TRUE(less("abc", "b"));
    EXPECT_FALSE(less("ab", "ab"));
    // 0x80 is negative where char is signed and would then sort before 0x7F. The bytes must be
    // compared as unsigned for the order to be the same on every platform.
    EXPECT_TRUE(less("a\x7f", "a\x80"));
    EXPECT_TRUE(less("zzz", "\x81"));
    // Without the comparator a set of pointers would sort by address. Here the contents decide, so
    // double-byte names, whose first byte is above 0x7F, come after the plain ASCII ones.
    std::set<const char*, CStrLess> keys = {"b", "ab", "abc", "\xb0\xa1"};
    EXPECT_STREQ(*keys.begin(), "ab");
    EXPECT_STREQ(*keys.rbegin(), "\xb0\xa1");
}

TEST(StarAgency, GradeColoursBySumToOneDecimal)
{
    struct SCase {
        float a, b, c;
        uint32_t colour;
    };
    // The three values are added and the sum picks the colour. 3.0 is still white and 3.1 already
    // green, but 1.0 + 1.0 + 1.1 is not exactly 3.1 as a float, so the sum has to be brought to
    // one decimal before it is compared. Sums below the table get the lowest colour, sums above it
    // the highest.
    const SCase cases[] = {
        {1.0f, 1.5f, 1.5f, 0xFF3CFF65}, // 4.0: green
        {1.5f, 1.5f, 1.5f, 0xFF30C2FF}, // 4.5: blue
        {1.0f, 1.0f, 0.5f, 0xFFFFFFFF}, // 2.5: white
        {1.0f, 1.0f, 1.0f, 0xFFFFFFFF}, // 3.0
        {1.0f, 1.0f, 1.1f, 0xFF3CFF65}, // 3.1
        {2.0f, 2.0f, 2.0f, 0xFFF94FFF}, // 6.0
        {2.0f, 2.0f, 2.5f, 0xFFFFFC00}, // 6.5
        {3.0f, 3.0f, 2.0f, 0xFFFF8B8B}, // 8.0
        {10.0f, 10.0f, 10.0f, 0xFFFF8B8B}, // beyond the table: the top grade
        {-5.0f, 0.0f, 0.0f, 0xFFFFFFFF},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GetStarGradeColor(c.a, c.b, c.c), c.colour) << c.a + c.b + c.c;
}

} // namespace
