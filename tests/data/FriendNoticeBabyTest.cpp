// The friend notice queue (2047) and the baby records and item lists (11501, 11513), read from
// bodies written out byte by byte.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "data/player/BabyInfoMgr.h"
#include "data/player/FriendNoticeQueue.h"
#include "net/Msg.h"

namespace {

using Bytes = std::vector<uint8_t>;

CMsg Make(uint16_t id, const Bytes& body) { return CMsg(id, body.data(), body.size()); }

// The length's upper byte is fixed at 0, so names of up to 255 bytes can be built here.
CMsg Name(const std::string& name)
{
    Bytes b = {static_cast<uint8_t>(name.size()), 0};
    b.insert(b.end(), name.begin(), name.end());
    return Make(2047, b);
}

TEST(FriendNoticeQueue, NamesComeOutInArrivalOrder)
{
    CFriendNoticeQueue queue;
    // The constructor makes the queue the current one, so handlers that use Get() reach this local
    // object.
    EXPECT_EQ(CFriendNoticeQueue::Get(), &queue);
    EXPECT_EQ(queue.Front(), "");
    // Pop and Front must cope with an empty queue: Pop does nothing, and Front gives an empty
    // text.
    queue.Pop();
    EXPECT_EQ(queue.Size(), 0u);
    for (const char* n : {"ann", "bob", "cy"}) {
        CMsg msg = Name(n);
        queue.OnNetMsg(&msg);
    }
    // Removes "ann", the oldest entry. Later names must not overtake earlier ones.
    queue.Pop();
    EXPECT_EQ(queue.Front(), "bob");
    queue.Pop();
    EXPECT_EQ(queue.Front(), "cy");
    queue.Clear();
    EXPECT_EQ(queue.Front(), "");
}

TEST(FriendNoticeQueue, ALongNameIsCutInWholeCharactersAndAnEmptyBodyAddsNothing)
{
    CFriendNoticeQueue queue;
    std::string name = "a";
    for (int i = 0; i < 10; ++i)
        name += "友"; // 21 bytes
    CMsg msg = Name(name);
    queue.OnNetMsg(&msg);
    // One byte for 'a' and two for each of the ten characters make 21. Keeping 20 would leave half
    // of the last character, so the cut falls at 19: the 'a' and nine whole characters.
    EXPECT_EQ(queue.Front(), name.substr(0, 19));
    CMsg empty(2047);
    queue.OnNetMsg(&empty);
    // Still the one long name. A message without a body must not queue an empty name, which could
    // not be told from the empty text Front gives for an empty queue.
    EXPECT_EQ(queue.Size(), 1u);
}

// 11501: result 0, count, then per baby id, kind, state, father, mother, name, carried, level,
// experience, stamina, charm.
Bytes Baby(int32_t id, uint8_t carried, const char* name)
{
    Bytes b;
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(id) >> (8 * i)));
    b.insert(b.end(), {0xE1, 0xC8, 0x10, 0x00}); // kind 1100001
    b.insert(b.end(), {2, 40, 60});               // state, father's and mother's care
    b.push_back(static_cast<uint8_t>(std::strlen(name)));
    b.push_back(0);
    b.insert(b.end(), name, name + std::strlen(name));
    b.insert(b.end(), {carried, 7, 0x2C, 0x01, 90, 33}); // carried, level, experience 300, stamina, charm
    return b;
}

// The count is separate from the babies passed, so a case can announce more than it sends. Only
// the lowest byte of the result is written, which is enough for 0 to 255.
Bytes List(uint8_t count, std::initializer_list<Bytes> babies, int32_t result = 0)
{
    Bytes b = {static_cast<uint8_t>(result), 0, 0, 0, count};
    for (const Bytes& baby : babies)
        b.insert(b.end(), baby.begin(), baby.end());
    return b;
}

TEST(BabyInfoMgr, ARecordFillsThePlayerRecordsBabyFields)
{
    CBabyInfoMgr babies;
    // 2 is one past the two slots and holds until a first list arrives. Any 11501 message, even an
    // empty one, moves it to 0 or 1.
    EXPECT_EQ(babies.GetCurrentIndex(), 2);
    CMsg msg = Make(11501, List(2, {Baby(71, 0, "bao"), Baby(72, 1, "bei")}));
    babies.OnNetMsg(&msg);
    const CBabyInfo& first = babies.GetBaby(0);
    EXPECT_EQ(first.m_id, 71);
    EXPECT_EQ(first.m_value1, 1100001u);
    EXPECT_STREQ(first.m_name, "bao");
    EXPECT_EQ(first.m_bytes[CBabyInfoMgr::kState], 2);
    EXPECT_EQ(first.m_bytes[CBabyInfoMgr::kFatherCare], 40);
    EXPECT_EQ(first.m_bytes[CBabyInfoMgr::kMotherCare], 60);
    EXPECT_EQ(CBabyInfoMgr::Carried(first), 0);
    EXPECT_EQ(CBabyInfoMgr::Level(first), 7);
    EXPECT_EQ(CBabyInfoMgr::Experience(first), 300);
    EXPECT_EQ(first.m_bytes[CBabyInfoMgr::kStamina], 90);
    EXPECT_EQ(first.m_bytes[CBabyInfoMgr::kCharm], 33);
    // The message says nothing about dress; INT_MAX is the value such a slot holds when nothing is
    // set.
    EXPECT_EQ(first.m_dress[0], INT_MAX);
    EXPECT_EQ(babies.GetBaby(1).m_id, 72);
    // The second baby has the carried flag, so the current index is its slot, 1.
    EXPECT_EQ(babies.GetCurrentIndex(), 1);
}

TEST(BabyInfoMgr, EdgeCasesOfTheBabyList)
{
    struct SCase {
        const char* what;
        Bytes body;
        int32_t firstId, secondId, current;
    };
    // The expected -1 is the id of a reset slot. In the case of three babies the carried one is
    // the third; as it is dropped, its flag must not move the current index, which stays 0.
    const std::vector<SCase> cases = {
        {"no carried baby: index 0, not 2", List(1, {Baby(5, 0, "a")}), 5, -1, 0},
        {"one record leaves slot 1 empty", List(1, {Baby(5, 1, "a")}), 5, -1, 0},
        {"a result other than 0 leaves both reset", List(2, {Baby(5, 1, "a"), Baby(6, 1, "b")}, 3), -1, -1, 0},
        {"babies beyond two are read and dropped", List(3, {Baby(5, 0, "a"), Baby(6, 0, "b"), Baby(7, 1, "c")}), 5, 6, 0},
        {"a count above the body stops at its end", List(9, {Baby(5, 0, "a")}), 5, -1, 0},
        {"an empty body", {}, -1, -1, 0},
    };
    for (const SCase& c : cases) {
        CBabyInfoMgr babies;
        // A valid list comes first, leaving ids 1 and 2 and current index 1. Without it a case
        // could not tell a slot that was reset from one that was never filled.
        CMsg old = Make(11501, List(2, {Baby(1, 0, "x"), Baby(2, 1, "y")}));
        babies.OnNetMsg(&old);
        CMsg msg = Make(11501, c.body);
        babies.OnNetMsg(&msg);
        EXPECT_EQ(babies.GetBaby(0).m_id, c.firstId) << c.what;
        EXPECT_EQ(babies.GetBaby(1).m_id, c.secondId) << c.what;
        EXPECT_EQ(babies.GetCurrentIndex(), c.current) << c.what;
    }
}

// 11513: count, then per item id, amount, expired, term text, currency, name, level limit, in use.
Bytes Item(uint32_t id, uint16_t amount)
{
    Bytes b;
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(id >> (8 * i)));
    b.insert(b.end(), {static_cast<uint8_t>(amount), static_cast<uint8_t>(amount >> 8), 1});
    b.insert(b.end(), {2, 0, 'd', '1'}); // term text "d1"
    b.push_back(4);                      // currency
    b.insert(b.end(), {3, 0, 'n', 'a', 'm'});
    b.insert(b.end(), {9, 0, 1});        // level limit 9, in use
    return b;
}

Bytes Items(int32_t count, std::initializer_list<Bytes> items)
{
    Bytes b = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count >> 16),
               static_cast<uint8_t>(static_cast<uint32_t>(count) >> 24)};
    for (const Bytes& item : items)
        b.insert(b.end(), item.begin(), item.end());
    return b;
}

TEST(BabyInfoMgr, ItemsGoToTheirListsAndTheBreedingCounts)
{
    CBabyInfoMgr babies;
    // Seven items for four destinations: 1120001 sets the male breeding count, 1120002 the female
    // one, 1115000 goes to the avatar items and 1120005 to the other items. 1109999 and the id
    // near the top of the unsigned range must end up in neither list.
    CMsg msg = Make(11513, Items(7, {Item(1120001, 3), Item(1115000, 1), Item(1120005, 2), Item(1109999, 1),
                                     Item(1120002, 4), Item(1120001, 6), Item(0xFFFFFFF0u, 1)}));
    babies.OnNetMsg(&msg);
    // 1120001 comes twice, with 3 and then 6. The second amount replaces the first; adding them
    // would give 9.
    EXPECT_EQ(babies.GetMaleBreedingCount(), 6) << "the later amount holds";
    EXPECT_EQ(babies.GetFemaleBreedingCount(), 4);
    ASSERT_EQ(babies.GetAvatarItems().size(), 1u);
    EXPECT_EQ(babies.GetAvatarItems()[0].itemId, 1115000u);
    ASSERT_EQ(babies.GetItems().size(), 1u);
    const CBagItem& item = babies.GetItems()[0];
    EXPECT_EQ(item.itemId, 1120005u);
    EXPECT_EQ(item.count, 2);
    EXPECT_EQ(item.slot, 0);
    EXPECT_EQ(item.expired, 1);
    EXPECT_STREQ(item.timeText, "d1");
    EXPECT_EQ(item.currency, 4);
    EXPECT_STREQ(item.name, "nam");
    EXPECT_EQ(item.levelLimit, 9);
    EXPECT_EQ(item.inUse, 1);

    // A new message starts afresh: the counts return to 0 and both lists are emptied before its
    // own items go in. The count of 1,000,000 must not be trusted for reading or for reserving
    // memory, as only one item follows.
    CMsg next = Make(11513, Items(1000000, {Item(1120003, 1)}));
    babies.OnNetMsg(&next);
    EXPECT_EQ(babies.GetMaleBreedingCount(), 0);
    EXPECT_TRUE(babies.GetAvatarItems().empty());
    ASSERT_EQ(babies.GetItems().size(), 1u) << "a count above the body reads what is there";
    EXPECT_EQ(babies.GetItems()[0].itemId, 1120003u);
}

TEST(BagItem, AFreshRecordHoldsItsDefaults)
{
    CBagItem item;
    EXPECT_EQ(item.levelLimit, 1);
    // A fresh text begins with a line feed, not a terminator, so a check for an empty string does
    // not recognise an unset record.
    EXPECT_EQ(item.timeText[0], '\n');
    EXPECT_EQ(item.name[0], '\n');
}

} // namespace
