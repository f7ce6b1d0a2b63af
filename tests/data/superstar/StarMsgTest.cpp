// The own stars' messages, their bodies written out byte by byte, read through the player
// information service (63004, 63006) and the star data's own readers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "avatar/StarItemPairs.h"
#include "data/PlayerDataFixture.h"
#include "data/superstar/SuperStarData.h"

namespace starmsgtest {

using Bytes = std::vector<uint8_t>;
using Ids = std::vector<uint16_t>;

CMsg Message(uint16_t id, const Bytes& body)
{
    return CMsg(id, body.data(), body.size());
}

Bytes BodyOf(const CMsg& msg)
{
    return Bytes(msg.GetBody(), msg.GetBody() + msg.GetBodySize());
}

// Two stars: Ann (id 11, male, level 3, 40 experience, studying) and Bea (id 12, female,
// level 100, 9999 experience, idle).
const Bytes kTwoStars = {
    0x00, 0x00, 0x00, 0x00,                               // result 0
    0x02, 0x00, 0x00, 0x00,                               // two stars
    0x0B, 0x00, 0x00, 0x00, 0x03, 0x00, 'A', 'n', 'n',    // id 11, "Ann"
    0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x40,       // attributes 1.5, 2.0,
    0x00, 0x00, 0x00, 0x3F,                               // 0.5
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x3F,       // growth 1.0, 0.5,
    0x00, 0x00, 0x80, 0x3E,                               // 0.25
    0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,       // sex 1, level 3
    0x28, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,       // experience 40, state 1
    0x0C, 0x00, 0x00, 0x00, 0x03, 0x00, 'B', 'e', 'a',    // id 12, "Bea"
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // attributes 0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // growth 0
    0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00,       // sex 0, level 100
    0x0F, 0x27, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,       // experience 9999, state 0
};

// Default dress 201/202/203/205 (men) and 301/302/303/305 (women); Ann's worn coat 5001 has
// expired, Bea keeps 5002 (kind 102, not worn) and her worn kind-3 item 5003 expired.
const Bytes kThreeItems = {
    0x00, 0x00, 0x00, 0x00,                                                 // result 0
    0xC9, 0x00, 0x00, 0x00, 0xCA, 0x00, 0x00, 0x00, 0xCB, 0x00, 0x00, 0x00, 0xCD, 0x00, 0x00, 0x00,
    0x2D, 0x01, 0x00, 0x00, 0x2E, 0x01, 0x00, 0x00, 0x2F, 0x01, 0x00, 0x00, 0x31, 0x01, 0x00, 0x00,
    0x03, 0x00, 0x00, 0x00,                                                 // three items
    0x03, 0x00, 'A', 'n', 'n', 0x01, 0x00, 0x00, 0x00, 0x89, 0x13, 0x00, 0x00, // kind 1, 5001
    0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                         // worn, 0 days
    0x03, 0x00, 'B', 'e', 'a', 0x66, 0x00, 0x00, 0x00, 0x8A, 0x13, 0x00, 0x00, // kind 102, 5002
    0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00,                         // not worn, 5 days
    0x03, 0x00, 'B', 'e', 'a', 0x03, 0x00, 0x00, 0x00, 0x8B, 0x13, 0x00, 0x00, // kind 3, 5003
    0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,                         // worn, -1 days
};

// A four-byte result, lowest byte first, and nothing after it. It is the whole body of a refusal,
// so a reader has to look at the result before it expects more fields.
Bytes Result(uint8_t result)
{
    return {result, 0x00, 0x00, 0x00};
}

class StarMsgTest : public PlayerDataTest {
protected:
    // The order matters. The stars are stored under the own record's name, so the player comes
    // first, and the items name their stars, so 63004 comes before 63006. Handling these messages
    // also sends requests, which is why several tests empty the sent list afterwards.
    void LogIn()
    {
        m_mgr->AddOrUpdatePlayer(Record("Me"), true, true);
        Deliver(Message(63004, kTwoStars));
        Deliver(Message(63006, kThreeItems));
    }
    SuperStarInfo* Ann() { return m_stars->FindStar("Me", "Ann"); }
    SuperStarInfo* Bea() { return m_stars->FindStar("Me", "Bea"); }
    // The four places match the order of the default dress in 63006. Slot 4 is left out because
    // the dress never fills it; it shows up only in the avatar record.
    std::vector<int32_t> DressSlots(const SuperStarInfo* star)
    {
        return {star->itemSlots[1], star->itemSlots[2], star->itemSlots[3], star->itemSlots[5]};
    }
    // Returns the ids in the order of the star's item list and looks only at the worn mark, so an
    // expired item still counts until its taking off is confirmed.
    std::vector<int32_t> Worn(const SuperStarInfo* star)
    {
        std::vector<int32_t> ids;
        for (const StarItem& item : star->items)
            if (item.worn == 1)
                ids.push_back(item.itemId);
        return ids;
    }
};

TEST_F(StarMsgTest, AskingForTheStarsSendsAnEmptyBody)
{
    m_stars->RequestMyStars();
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 63003);
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 0u);
    EXPECT_EQ(m_net->m_flags[0], 0);
}

TEST_F(StarMsgTest, TwoStarsThenTheirItems)
{
    Deliver(Message(63004, kTwoStars)); // no own record: nothing
    EXPECT_EQ(m_stars->GetStarCount("Me"), 0);
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    LogIn();
    ASSERT_EQ(m_stars->GetStarCount("Me"), 2);
    const SuperStarInfo* ann = Ann();
    EXPECT_EQ(ann->id, 11);
    // The three attributes are stored from subscript 1, but the growth figures from 0: 0.25 is the
    // third growth figure in the body and is found at [2].
    EXPECT_FLOAT_EQ(ann->attributes[1], 1.5f);
    EXPECT_FLOAT_EQ(ann->attributes[2], 2.0f);
    EXPECT_FLOAT_EQ(ann->attributes[3], 0.5f);
    EXPECT_FLOAT_EQ(ann->growth[2], 0.25f);
    EXPECT_EQ(ann->sex, 1);
    EXPECT_EQ(ann->level, 3);
    EXPECT_EQ(ann->experience, 40);
    EXPECT_EQ(m_stars->CountStarsInState("Me", 1), 1);
    EXPECT_EQ(Bea()->level, 100);
    EXPECT_EQ(Bea()->experience, 9999);

    // The stars ask for the items; each expired item is taken off at once, in message order.
    EXPECT_EQ(SentIds(), (Ids{63005, 63015, 63015}));
    // The name with its two-byte length, then the item 0x1389 = 5001, then its kind 1.
    EXPECT_EQ(BodyOf(m_net->m_sent[1]), (Bytes{0x03, 0x00, 'A', 'n', 'n', 0x89, 0x13, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(BodyOf(m_net->m_sent[2]), (Bytes{0x03, 0x00, 'B', 'e', 'a', 0x8B, 0x13, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}));
    EXPECT_EQ(m_net->m_flags[2], 0);
    // The id belongs to the last request sent, here the taking off of Bea's 5003.
    EXPECT_EQ(m_stars->GetDressItemId(), 5003);
    // The expired 5001 still fills slot 1, because the request alone changes nothing before its
    // answer. Worn items replace the default dress of their own kind, and the other slots keep the
    // men's or women's defaults.
    EXPECT_EQ(DressSlots(Ann()), (std::vector<int32_t>{5001, 202, 203, 205}));
    EXPECT_EQ(DressSlots(Bea()), (std::vector<int32_t>{301, 302, 5003, 305}));
    // The body value follows the sex: 110 for sex 1 and 90 for sex 0.
    EXPECT_EQ(Ann()->bodyValue, 110);
    EXPECT_EQ(Bea()->bodyValue, 90);
    // The second argument is the place in the default dress, 0 to 3, not the slot: place 3 is the
    // item for slot 5. Place 4 does not exist and gives 0.
    EXPECT_EQ(m_stars->GetDefaultDress(1, 3), 205);
    EXPECT_EQ(m_stars->GetDefaultDress(0, 0), 301);
    EXPECT_EQ(m_stars->GetDefaultDress(0, 4), 0);
    std::vector<StarItem> items;
    ASSERT_TRUE(m_stars->GetMyStarItemsWorn(1, 2, 0, items)); // Bea's kind 102 modulo 100
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].itemId, 5002);
    // The list still holds 5002 from the call before; a search without a hit has to empty it.
    EXPECT_FALSE(m_stars->GetMyStarItemsWorn(1, 2, 1, items));
    EXPECT_TRUE(items.empty());
    // 255 stands for any kind, so both of Bea's items come back, worn or not.
    EXPECT_TRUE(m_stars->GetMyStarItems(1, 255, items));
    EXPECT_EQ(items.size(), 2u);
    EXPECT_FALSE(m_stars->GetMyStarItems(2, 255, items));

    // A second 63006 replaces the items instead of adding to them.
    Deliver(Message(63006, kThreeItems));
    EXPECT_EQ(Bea()->items.size(), 2u);
}

TEST_F(StarMsgTest, ShortBodiesKeepWhatWasRead)
{
    m_mgr->AddOrUpdatePlayer(Record("Me"), true, true);
    // The count says five stars; the body holds the two, then ends.
    Bytes five = kTwoStars;
    // Byte 4 is the lowest byte of the star count, right after the four-byte result.
    five[4] = 0x05;
    const unsigned before = LogCount();
    Deliver(Message(63004, five));
    EXPECT_EQ(m_stars->GetStarCount("Me"), 2);
    EXPECT_EQ(LogCount(), before + 2); // the count, then the end of the body
    // One star cut in its growth figures: nothing of it is stored.
    Bytes cut(kTwoStars.begin(), kTwoStars.begin() + 40);
    // The two stars from the message before would otherwise still be counted.
    m_stars->ClearStars();
    Deliver(Message(63004, cut));
    EXPECT_EQ(m_stars->GetStarCount("Me"), 0);
    // A name of 25 bytes is cut to 19 on a character boundary: 9 two-byte characters.
    Bytes longName = {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x00, 0x19, 0x00};
    // Twelve two-byte characters and the final x make the 25 bytes (0x19) that the length
    // announces. A plain cut at 19 would split the tenth character, so 18 bytes remain.
    for (int i = 0; i < 12; ++i)
        longName.insert(longName.end(), {0xC4, 0xE3});
    longName.push_back('x');
    // The 40 zero bytes are the rest of the star: 12 for the attributes, 12 for growth, and 16 for
    // sex, level, experience and state.
    longName.resize(longName.size() + 40, 0x00);
    Deliver(Message(63004, longName));
    ASSERT_EQ(m_stars->GetStarCount("Me"), 1);
    EXPECT_EQ(std::strlen(m_stars->GetStarAt("Me", 0)->name), 18u);
    EXPECT_EQ(m_stars->GetStarAt("Me", 0)->id, 13);
}

TEST_F(StarMsgTest, PuttingOnAndTakingOff)
{
    LogIn();
    m_stars->AddMyStarItem("Ann", 101, 6000, 0, 9);
    // No star has this name, so the item has no list to go into.
    m_stars->AddMyStarItem("Nobody", 1, 7000, 1, 9);
    Deliver(Message(63006, kThreeItems)); // clears the lists: 6000 is gone again
    m_stars->AddMyStarItem("Ann", 101, 6000, 0, 9);
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    // The answer 63014 carries only a result. The star and the item it applies to come from what
    // was set and sent before, so both steps have to precede the answers below.
    m_stars->SetDressPosition(0); // Ann
    m_stars->SendPutOn(6000, 101, "Ann");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 63013);
    EXPECT_EQ(BodyOf(m_net->m_sent[0]), (Bytes{0x03, 0x00, 'A', 'n', 'n', 0x70, 0x17, 0x00, 0x00, 0x65, 0x00, 0x00, 0x00}));
    EXPECT_EQ(m_net->m_flags[0], 1);

    struct SCase {
        uint8_t result;
        std::vector<int32_t> worn;
        std::vector<std::string> notices;
    };
    // The cases run in this order on the same star, and the notices add up. The text in the last
    // row is still the one from result 2; success shows none of its own. Kind 101 counts as kind 1
    // modulo 100, which is why 5001 comes off when 6000 goes on.
    const SCase putOn[] = {
        {1, {5001}, {}},
        {2, {5001}, {"请续费"}},
        {0, {6000}, {"请续费"}}, // the other kind-1 item comes off
    };
    for (const SCase& c : putOn) {
        CMsg ack = Message(63014, Result(c.result));
        m_stars->OnPutOnAck(&ack);
        EXPECT_EQ(Worn(Ann()), c.worn) << int(c.result);
        EXPECT_EQ(m_notices.texts, c.notices) << int(c.result);
    }
    EXPECT_EQ(m_notices.kinds, (std::vector<int>{1}));

    m_stars->SendTakeOff(6000, 101, "Ann");
    EXPECT_EQ(m_net->m_sent.back().GetID(), 63015);
    EXPECT_EQ(m_net->m_flags.back(), 0);
    // A refused request leaves the item on; only result 0 clears the worn mark.
    CMsg refused = Message(63016, Result(1));
    m_stars->OnTakeOffAck(&refused);
    EXPECT_EQ(Worn(Ann()), (std::vector<int32_t>{6000}));
    CMsg done = Message(63016, Result(0));
    m_stars->OnTakeOffAck(&done);
    EXPECT_TRUE(Worn(Ann()).empty());
}

class StarBuyTest : public StarMsgTest {
protected:
    void TearDown() override
    {
        // The pair list is global and would otherwise carry this test's pair into later tests.
        GetStarItemPairsA().clear();
        StarMsgTest::TearDown();
    }
};

TEST_F(StarBuyTest, BuyingSendsAGoodAndEachAnswerShowsItsText)
{
    LogIn();
    m_net->m_sent.clear();
    // Good 0 means there is nothing to buy: the player gets a notice and no message is sent.
    m_stars->SendBuy(0, "Ann");
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_notices.texts, (std::vector<std::string>{"请去商城获得商品信息"}));
    m_stars->SendBuy(7, "Ann");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 63019);
    EXPECT_EQ(BodyOf(m_net->m_sent[0]), (Bytes{0x03, 0x00, 'A', 'n', 'n', 0x07, 0x00, 0x00, 0x00}));
    EXPECT_EQ(m_net->m_flags[0], 0);

    // The answer names the good and not the item, so the pair is what turns good 7 into item 8100.
    CStarItemPair pair;
    pair.m_nItemId = 8100;
    pair.m_nGoodsId = 7;
    GetStarItemPairsA().push_back(pair);
    // result 0: "Ann" or "Zed", kind 5, good 7 or 9, worn 0, 30 days.
    const Bytes bought = {0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 'A', 'n', 'n', 0x05, 0x00, 0x00, 0x00,
                          0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00};
    Bytes unpaired = bought;
    // Byte 13 is the lowest byte of the good: 4 bytes of result, 5 of name and 4 of kind come
    // before it. No pair exists for good 9.
    unpaired[13] = 0x09;
    Bytes stranger = bought;
    // Byte 6 is the first letter of the name, after the result and the two-byte length, so "Ann"
    // becomes "Znn", a star the player does not have.
    stranger[6] = 'Z';
    struct SCase {
        const char* what;
        Bytes body;
        const char* notice; // null: none
    };
    const SCase cases[] = {
        {"star not found", Result(1), "该人物未找到"},
        {"too little money", Result(2), "账号余额不足"},
        {"another result", Result(3), nullptr},
        {"a star the player lacks", stranger, nullptr},
        {"a good without item", unpaired, "该物品ID错误,请去商城购买"},
        {"bought", bought, "购买或续费成功,请去背包查看"},
        {"cut short", Bytes(bought.begin(), bought.begin() + 12), nullptr},
    };
    for (const SCase& c : cases) {
        m_notices.texts.clear();
        CMsg ack = Message(63020, c.body);
        m_stars->OnBuyAck(&ack);
        EXPECT_EQ(m_notices.texts, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.what;
    }
    // Ann had only 5001, so exactly one of the seven answers has added an item. The body cut
    // inside its kind field adds nothing and shows no notice.
    ASSERT_EQ(Ann()->items.size(), 2u);
    EXPECT_EQ(Ann()->items[1].itemId, 8100);
    EXPECT_EQ(Ann()->items[1].kind, 5);
    EXPECT_EQ(Ann()->items[1].remainingDays, 30);
}

TEST_F(StarMsgTest, LevelUpNeedsTheNextLevelsExperienceBelowTheTop)
{
    LogIn();
    m_stars->SetStarLevelExp(4, 40);
    // Bea's 9999 would easily cover this, so her refusal below can only come from level 100 being
    // the top.
    m_stars->SetStarLevelExp(101, 1);
    EXPECT_TRUE(m_stars->CanStarLevelUp(0));  // Ann, level 3, 40
    EXPECT_FALSE(m_stars->CanStarLevelUp(1)); // Bea, level 100
    EXPECT_FALSE(m_stars->CanStarLevelUp(2));
    EXPECT_TRUE(m_stars->AnyStarCanLevelUp());
    // One point more than Ann has. At exactly 40 she could still rise, so the needed experience is
    // a minimum that may just be met.
    m_stars->SetStarLevelExp(4, 41);
    EXPECT_FALSE(m_stars->AnyStarCanLevelUp());
    int32_t exp = 0, needed = 0;
    // The table holds only the entries for levels 4 and 101 here. The three added below bring it
    // to five, and 4 is then below the count.
    EXPECT_FALSE(m_stars->GetStarNextLevel(0, exp, needed)); // level 4 is not below 2 entries
    for (int32_t level = 1; level <= 3; ++level)
        m_stars->SetStarLevelExp(level, level * 10);
    ASSERT_TRUE(m_stars->GetStarNextLevel(0, exp, needed));
    EXPECT_EQ(exp, 40);
    EXPECT_EQ(needed, 41);
}

TEST_F(StarMsgTest, TheStarsFigureWearsItsDressOnTheStarBody)
{
    LogIn();
    CPlayerInfo record;
    CSuperStarData::StarAvatarRecord(*Bea(), record);
    EXPECT_EQ(record.m_gender, 0);
    EXPECT_EQ(record.m_bodyShape, 90);
    const std::vector<int32_t> slots(record.m_wornItems, record.m_wornItems + 7);
    // The dress goes to places 1, 2, 3 and 5. Places 0 and 4 take body items, and the one at 4
    // depends on the sex: 900011 here, 900005 for Ann. The last place stays empty.
    EXPECT_EQ(slots, (std::vector<int32_t>{900001, 301, 302, 5003, 900011, 305, kNoItem}));
    // The same record is filled again, so whatever depends on the star has to be overwritten.
    CSuperStarData::StarAvatarRecord(*Ann(), record);
    EXPECT_EQ(record.m_wornItems[4], 900005);
    EXPECT_EQ(record.m_bodyShape, 110);
}

TEST_F(StarMsgTest, ClearingThePlayerListClearsTheStars)
{
    LogIn();
    // The call goes to the player list and not to the star data, so the stars must be dropped
    // along with it. The search by id has to come up empty as well as the one by player name.
    m_mgr->ClearPlayers();
    EXPECT_EQ(m_stars->GetStarCount("Me"), 0);
    EXPECT_EQ(m_stars->FindStarById(11), nullptr);
}

} // namespace starmsgtest
