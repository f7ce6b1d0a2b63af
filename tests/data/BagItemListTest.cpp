// The client's copy of the player's items: 7001 and 7018 written out byte by byte.
#include "data/PlayerDataFixture.h"

#include <cstring>

#include "data/items/BagItemList.h"

namespace bag_item_list_test {

CMsg FromHex(uint16_t id, const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return CMsg(id, bytes.data(), bytes.size());
}

std::string Hex(const CMsg& m)
{
    std::string out;
    char two[3];
    for (size_t i = 0; i < m.GetBodySize(); ++i) {
        std::snprintf(two, sizeof two, "%02x", m.GetBody()[i]);
        out += two;
    }
    return out;
}

// slot 3, item 100001, count 1, not expired, term "永久", G coins, name "ab", level 1, not in use.
const std::string kPermanent = "0300a186010001000004" "00d3c0bec3" "00" "02006162" "0100" "00";
// a wardrobe piece: slot FFFF, item 100002, not counted, term "2027", M coins, name "c", level 5, in use.
const std::string kWardrobe = "ffffa2860100ffff00" "040032303237" "01" "010063" "0500" "01";
// item 100003 whose 3-byte term "永x" holds only half of the permanent mark.
const std::string kShortTerm = "0100a3860100020000" "0300d3c078" "00" "0000" "0100" "00";
// item 100876 with the count FFFE; the note modifiers 100979 (expired), 100980 and 100981.
const std::string kCounted = "02000c8a0100feff00" "0000" "00" "0000" "0100" "00";
const std::string kModExpired = "0400738a0100010001" "0000" "00" "0000" "0100" "00";
const std::string kModActive = "0500748a0100010000" "0000" "00" "0000" "0100" "00";
const std::string kModActive2 = "0600758a0100010000" "0000" "00" "0000" "0100" "00";

class BagItemListTest : public PlayerDataTest {
protected:
    void Deliver(uint16_t id, const std::string& hex)
    {
        CMsg msg = FromHex(id, hex);
        EXPECT_EQ(m_list.OnMsg(&msg), 0);
    }
    CPlayerInfo* AddOwn()
    {
        m_mgr->AddOrUpdatePlayer(Record("Me"), true, true);
        return m_mgr->GetOwnInfo();
    }
    std::vector<uint32_t> Ids() const
    {
        std::vector<uint32_t> ids;
        for (const CBagItem& item : m_list.m_items)
            ids.push_back(item.itemId);
        return ids;
    }
    CBagItemList m_list;
};

TEST_F(BagItemListTest, HoldsItsSlotAndReadsOnlyItsTwoMessages)
{
    EXPECT_EQ(CBagItemList::Get(), &m_list);
    CMsg other(7017);
    EXPECT_EQ(m_list.OnMsg(&other), -1);
    CMsg later(7020);
    EXPECT_EQ(m_list.OnMsg(&later), 2);
}

TEST_F(BagItemListTest, ItemListReadsEveryFieldOfARecord)
{
    Deliver(7001, "01000000" "00" + kWardrobe + "00");
    ASSERT_EQ(m_list.m_items.size(), 1u);
    const CBagItem& item = m_list.m_items[0];
    EXPECT_EQ(item.slot, 0xFFFF);
    EXPECT_EQ(item.itemId, 100002u);
    EXPECT_EQ(item.count, 0xFFFF);
    EXPECT_EQ(item.expired, 0);
    EXPECT_STREQ(item.timeText, "2027");
    EXPECT_EQ(item.currency, 1);
    EXPECT_STREQ(item.name, "c");
    EXPECT_EQ(item.levelLimit, 5);
    EXPECT_EQ(item.inUse, 1);
    EXPECT_TRUE(m_list.m_permanentIds.empty());
    EXPECT_TRUE(m_net->m_sent.empty()); // more flag 0
}

TEST_F(BagItemListTest, ClearWithoutRecordsEmptiesBothListsAndAsksFromTheStart)
{
    Deliver(7001, "02000000" "00" + kPermanent + kWardrobe + "00");
    ASSERT_EQ(m_list.m_items.size(), 2u);
    Deliver(7001, "00000000" "01" "01");
    EXPECT_TRUE(m_list.m_items.empty());
    EXPECT_TRUE(m_list.m_permanentIds.empty());
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 7000);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "00000000");
    EXPECT_EQ(m_net->m_flags.at(0), 1);
}

TEST_F(BagItemListTest, MoreFlagAsksOnFromTheLastItemAndFurtherPagesAppend)
{
    Deliver(7001, "02000000" "01" + kPermanent + kWardrobe + "01");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "a2860100"); // 100002, the last record
    Deliver(7001, "01000000" "00" + kShortTerm + "00");
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{100001, 100002, 100003}));
    EXPECT_EQ(m_list.m_permanentIds, (std::vector<uint32_t>{100001})); // a 3-byte term never counts
    EXPECT_EQ(m_net->m_sent.size(), 1u);
}

TEST_F(BagItemListTest, BagListsAppendWithoutEverClearing)
{
    const std::string list = "07000000" "00" "02000000" + kPermanent + kWardrobe;
    Deliver(7018, list);
    Deliver(7018, list);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{100001, 100002, 100001, 100002}));
    EXPECT_EQ(m_mgr->m_currentValue, 7); // the couple certificate
    EXPECT_TRUE(m_list.m_permanentIds.empty()); // only 7001 collects permanent ids
}

TEST_F(BagItemListTest, BagListWritesTheCountAndTheActiveNoteModifiersIntoTheOwnRecord)
{
    CPlayerInfo* own = AddOwn();
    ASSERT_NE(own, nullptr);
    own->m_noteModFlags[0] = 0xAB;
    Deliver(7018, "00000000" "00" "03000000" + kCounted + kModExpired + kModActive);
    EXPECT_EQ(own->m_item100876Count, -2);
    EXPECT_EQ(own->m_noteModFlags[0], 0xABu); // expired: left as it was
    EXPECT_EQ(own->m_noteModFlags[1], 16u);
    EXPECT_EQ(m_list.m_items.size(), 3u);
}

TEST_F(BagItemListTest, ActiveNoteModifierWithoutOwnRecordEndsTheList)
{
    Deliver(7018, "09000000" "00" "04000000" + kPermanent + kModExpired + kModActive2 + kWardrobe);
    EXPECT_EQ(Ids(), (std::vector<uint32_t>{100001, 100979}));
    EXPECT_EQ(m_mgr->m_currentValue, 9);
}

TEST_F(BagItemListTest, BadCountsAndShortBodiesAddOnlyWholeRecords)
{
    struct Case {
        uint16_t id;
        std::string hex;
        size_t items;
        bool logged;
    };
    const Case cases[] = {
        {7001, "ffffffff" "00" "01", 0, false},                     // negative count: more flag still read
        {7001, "05000000" "00" + kPermanent, 1, true},              // 5 announced, 1 there
        {7001, "01000000" "00" + kPermanent.substr(0, 20), 0, true}, // record cut inside
        {7018, "00000000" "00" "00000080", 0, false},               // INT_MIN records
        {7018, "00000000" "00" "ffffff7f" + kWardrobe, 1, true},    // INT_MAX records, 1 there
    };
    for (const Case& c : cases) {
        m_list.m_items.clear();
        m_net->m_sent.clear();
        const unsigned before = LogCount();
        Deliver(c.id, c.hex);
        EXPECT_EQ(m_list.m_items.size(), c.items) << c.hex;
        EXPECT_EQ(LogCount() > before, c.logged) << c.hex;
    }
    // The negative count's more flag 1 asked from the start.
    Deliver(7001, "ffffffff" "00" "01");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "00000000");
}

TEST_F(BagItemListTest, LongTextsAreCutToTheirFieldsOnACharacterBoundary)
{
    // A 23-byte term of "永" x 11 and an "x" and a 61-byte name of "x" and "永" x 30.
    std::string term = "1700";
    for (int i = 0; i < 11; ++i)
        term += "d3c0";
    term += "78";
    std::string name = "3d0078";
    for (int i = 0; i < 30; ++i)
        name += "d3c0";
    Deliver(7001, "01000000" "00" "0100a1860100010000" + term + "00" + name + "0100" "00" "00");
    ASSERT_EQ(m_list.m_items.size(), 1u);
    EXPECT_EQ(std::strlen(m_list.m_items[0].timeText), 20u);
    EXPECT_EQ(std::strlen(m_list.m_items[0].name), 49u); // "x" and 24 whole characters
    EXPECT_EQ(m_list.m_items[0].levelLimit, 1);
}

} // namespace bag_item_list_test
