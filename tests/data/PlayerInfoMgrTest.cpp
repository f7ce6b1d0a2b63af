// The player list, sorting, consumables and honour lists of the player information manager.
#include "data/PlayerDataFixture.h"

namespace {
using Names = std::vector<std::string>;

// Adds an own record to the fixture. Many rules of the list depend on it, as the lover and the
// close friend are named in the own record and take their places next to it.
class PlayerListTest : public PlayerDataTest {
protected:
    // Stores the own record "Me" through the path 2001 takes.
    CPlayerInfo* AddOwn(const char* lover = "", const char* closeFriend = "")
    {
        CPlayerInfo own = Record("Me");
        std::snprintf(own.m_loverName, sizeof(own.m_loverName), "%s", lover);
        std::snprintf(own.m_closeFriendName, sizeof(own.m_closeFriendName), "%s", closeFriend);
        // The two flags mark the record as the own one and ask for a full store, not just the list
        // fields.
        m_mgr->AddOrUpdatePlayer(own, true, true);
        // This points to the stored record, not to the local copy, so tests can change the
        // manager's data through it.
        return m_mgr->GetOwnInfo();
    }
};
} // namespace

TEST_F(PlayerListTest, FindIgnoresAsciiCaseOnly)
{
    m_mgr->AddOrUpdatePlayer(Record("DANCER"), false, false);
    m_mgr->AddOrUpdatePlayer(Record("\xB0\x41z"), false, false); // a GBK character with an 'A' trail byte
    ASSERT_NE(m_mgr->FindPlayer("dancer"), nullptr);
    EXPECT_STREQ(m_mgr->FindPlayer("dAnCeR")->m_name, "DANCER");
    // The byte 0x41 belongs to the two-byte character and is compared as it is; only the z after
    // it may differ in case. With 0x61 in its place, as in the next check, it is another character
    // and is not found.
    EXPECT_NE(m_mgr->FindPlayer("\xB0\x41Z"), nullptr);
    EXPECT_EQ(m_mgr->FindPlayer("\xB0\x61z"), nullptr);
    // A mere beginning of a stored name is no match.
    EXPECT_EQ(m_mgr->FindPlayer("dance"), nullptr);
    EXPECT_EQ(m_mgr->FindPlayer(nullptr), nullptr);
}

TEST_F(PlayerListTest, ClearEmptiesTheListTheOwnRecordAndTheStars)
{
    AddOwn();
    m_mgr->AddOrUpdatePlayer(Record("a"), false, false);
    m_mgr->ClearPlayers();
    CPlayerInfoMgr::Iterator it;
    EXPECT_EQ(m_mgr->FirstPlayer(it), nullptr);
    // The own pointer has to go with the list, or it would lead to a destroyed record.
    EXPECT_EQ(m_mgr->GetOwnInfo(), nullptr);
}

TEST_F(PlayerListTest, ListUpdateTakesOnlyTheListFields)
{
    CPlayerInfo stored = Record("a");
    stored.m_experience = 5000;
    stored.m_statusByte = 3;
    m_mgr->AddOrUpdatePlayer(stored, false, true);
    // The capital "A" still finds the stored "a", so this is an update and not a second record,
    // and the stored spelling stays.
    CPlayerInfo update = Record("A");
    update.m_experience = 1;
    update.m_level = 9;
    update.m_gender = 1;
    update.m_inUserList = 1;
    update.m_statusByte = 255; // keeps the stored status
    update.m_itemSlots[1].item = 200001;
    update.m_listValue = 4;
    update.m_familyEmblem = 12;
    std::snprintf(update.m_familyName, sizeof(update.m_familyName), "fam");
    // The sort key and the experience of 1 are not list fields, so the stored 0 and 5000 must
    // survive.
    update.m_sortKey = 99;
    m_mgr->AddOrUpdatePlayer(update, false, false);
    ASSERT_EQ(m_mgr->GetPlayerCount(), 1u);
    const CPlayerInfo* p = m_mgr->FindPlayer("a");
    EXPECT_STREQ(p->m_name, "a");
    EXPECT_EQ(p->m_experience, 5000);
    EXPECT_EQ(p->m_sortKey, 0);
    EXPECT_EQ(p->m_level, 9);
    EXPECT_EQ(p->m_gender, 1);
    EXPECT_EQ(p->m_inUserList, 1);
    EXPECT_EQ(p->m_statusByte, 3);
    EXPECT_EQ(p->m_itemSlots[1].item, 200001);
    EXPECT_EQ(p->m_listValue, 4);
    EXPECT_EQ(p->m_familyEmblem, 12);
    EXPECT_STREQ(p->m_familyName, "fam");
    update.m_statusByte = 7;
    m_mgr->AddOrUpdatePlayer(update, false, false);
    // The same pointer is read after another update, so a list update has to change the record in
    // place.
    EXPECT_EQ(p->m_statusByte, 7);
}

TEST_F(PlayerListTest, EveryPathKeepsTheOwnRecord)
{
    struct Case {
        const char* what;
        CPlayerInfo record;
        bool own, full;
        Names order;
    };
    auto flagged = [](const char* name, uint8_t listFlag) { return Record(name, 0, listFlag); };
    // Each row starts from Me, Lover, a. A full store replaces the record and puts it first, even
    // before the own one, while an update leaves it where it is. A record with list flag 0 moves
    // right behind the own record, and the own record itself, sent that way, lands behind the
    // lover. A full store also takes over the new spelling, hence "me" in one row, while the
    // update with "ME" keeps "Me".
    const std::vector<Case> cases = {
        {"new name appended", Record("x"), false, false, {"Me", "Lover", "a", "x"}},
        {"full replace goes first", Record("a"), false, true, {"a", "Me", "Lover"}},
        {"lover goes to the front position, then first when full", Record("Lover"), false, true,
         {"Lover", "Me", "a"}},
        {"lover update in place", Record("Lover"), false, false, {"Me", "Lover", "a"}},
        {"list flag 0 behind the own record", flagged("a", 0), false, false, {"Me", "a", "Lover"}},
        {"own name, list flag 0, not own", flagged("Me", 0), false, false, {"Lover", "Me", "a"}},
        {"own name, full, not own", Record("me"), false, true, {"me", "Lover", "a"}},
        {"own name, update", Record("ME"), false, false, {"Me", "Lover", "a"}},
        {"own record again", Record("Me"), true, true, {"Me", "Lover", "a"}},
    };
    for (const Case& c : cases) {
        // The list is built anew for each row, so no row depends on the order the one before it
        // left.
        m_mgr->ClearPlayers();
        AddOwn("Lover");
        m_mgr->AddOrUpdatePlayer(Record("a"), false, false);
        m_mgr->AddOrUpdatePlayer(Record("Lover"), false, false); // the lover goes right behind the own record
        ASSERT_EQ(Order(), (Names{"Me", "Lover", "a"}));
        m_mgr->AddOrUpdatePlayer(c.record, c.own, c.full);
        EXPECT_EQ(Order(), c.order) << c.what;
        CPlayerInfo* own = m_mgr->GetOwnInfo();
        ASSERT_NE(own, nullptr) << c.what;
        // The own pointer is a stored record of the own name (never a destroyed node).
        EXPECT_EQ(own, m_mgr->FindPlayer("Me")) << c.what;
    }
}

TEST_F(PlayerListTest, ListFlagZeroStaysBehindAListedLover)
{
    AddOwn("Lover");
    CPlayerInfo lover = Record("Lover");
    // This is what sets the lover apart from the one in the table above: a lover marked as listed
    // keeps the place behind the own record, so c goes third and not second.
    lover.m_inUserList = 1;
    m_mgr->AddOrUpdatePlayer(lover, false, false); // step 1: front position
    m_mgr->AddOrUpdatePlayer(Record("b"), false, false);
    m_mgr->AddOrUpdatePlayer(Record("c", 0, 0), false, false);
    EXPECT_EQ(Order(), (Names{"Me", "Lover", "c", "b"}));
    // Without an own record a list flag 0 record is only appended.
    m_mgr->ClearPlayers();
    // Without an own record there is nothing to stand behind, so z and y stay in the order of
    // arrival.
    m_mgr->AddOrUpdatePlayer(Record("z", 0, 0), false, false);
    m_mgr->AddOrUpdatePlayer(Record("y", 0, 0), false, false);
    EXPECT_EQ(Order(), (Names{"z", "y"}));
}

TEST_F(PlayerListTest, RemovingTheOwnRecordClearsTheOwnPointer)
{
    AddOwn();
    // Removal ignores case as the lookup does, and it has to clear the own pointer together with
    // the record.
    m_mgr->RemovePlayer("ME");
    EXPECT_EQ(m_mgr->GetOwnInfo(), nullptr);
    EXPECT_EQ(m_mgr->GetPlayerCount(), 0u);
    // An unknown name is ignored, even when the list is empty.
    m_mgr->RemovePlayer("nobody");
}

TEST_F(PlayerListTest, SortPlacesOwnRecordAndCloseFriendFirst)
{
    m_mgr->AddOrUpdatePlayer(Record("five", 5), false, false);
    m_mgr->AddOrUpdatePlayer(Record("nine", 9), false, false);
    // The own key equals that of "nine", which was added earlier, so the key alone would not put
    // the own record first. The friend "one" has the lowest key and still comes second; the others
    // follow from high to low.
    CPlayerInfo own = Record("Me", 9);
    std::snprintf(own.m_closeFriendName, sizeof(own.m_closeFriendName), "one");
    m_mgr->AddOrUpdatePlayer(own, true, false);
    m_mgr->AddOrUpdatePlayer(Record("one", 1), false, false);
    m_mgr->SortPlayers();
    EXPECT_EQ(Order(), (Names{"Me", "one", "nine", "five"}));
    // The own pointer must still lead to the own record after the sort.
    EXPECT_EQ(m_mgr->GetOwnInfo(), m_mgr->FindPlayer("Me"));
}

TEST_F(PlayerListTest, SortWithoutOwnRecordIsStable)
{
    // Higher keys come first and equal keys keep their order of arrival: b and d with 3, then e
    // with 2, then a and c with 1.
    for (auto [name, key] : {std::pair{"a", 1}, {"b", 3}, {"c", 1}, {"d", 3}, {"e", 2}})
        m_mgr->AddOrUpdatePlayer(Record(name, key), false, false);
    m_mgr->SortPlayers();
    EXPECT_EQ(Order(), (Names{"b", "d", "e", "a", "c"}));
}

TEST_F(PlayerListTest, UseConsumableCountsDownTheItemsInUse)
{
    m_mgr->UseConsumable(); // no own record: nothing
    CPlayerInfo* own = AddOwn();
    struct Case {
        int32_t speaker;
        uint8_t small;
        int32_t smallLeft, bigLeft;
        bool cleared;
    };
    // Item 100140 is used up by a big message and 100000 by a small one; when item and choice do
    // not match, nothing changes. The counts in the rows are those after the call. A count that
    // reaches 0 also empties the slot, as in the first and third rows.
    for (Case c : {Case{100140, 0, 5, 0, true}, Case{100140, 1, 5, 1, false}, Case{100000, 1, 0, 5, true},
                   Case{100000, 0, 5, 5, false}, Case{100000, 1, 4, 5, false}}) {
        own->m_itemSlots[3] = {4, c.speaker};
        // One is added to the count that the call will take from, so that it ends at the number in
        // the row. In the last row the small count starts at 5 and ends at 4.
        own->m_smallSpeakerCount = c.smallLeft + (c.speaker == 100000 && c.small ? 1 : 0);
        own->m_bigSpeakerCount = c.bigLeft + (c.speaker == 100140 && !c.small ? 1 : 0);
        m_chat->SetSpeakerSmall(c.small);
        m_mgr->UseConsumable();
        EXPECT_EQ(own->m_smallSpeakerCount, c.smallLeft);
        EXPECT_EQ(own->m_bigSpeakerCount, c.bigLeft);
        EXPECT_EQ(own->m_itemSlots[3].item, c.cleared ? kNoItem : c.speaker) << c.speaker;
        EXPECT_EQ(own->m_itemSlots[3].slot, c.cleared ? -1 : 4);
    }
    // The order follows the counters, not the item ids: 100072 uses counter 1 and 100071 counter
    // 2.
    const int32_t items[4] = {100070, 100072, 100071, 100891};
    for (int i = 0; i < 4; ++i) {
        own->m_itemSlots[2] = {3, items[i]};
        // With two left, the first use keeps the item in its slot and the second one empties the
        // slot.
        own->m_consumableCounts[i] = 2;
        m_mgr->UseConsumable();
        EXPECT_EQ(own->m_consumableCounts[i], 1);
        EXPECT_EQ(own->m_itemSlots[2].item, items[i]);
        m_mgr->UseConsumable();
        EXPECT_EQ(own->m_itemSlots[2].item, kNoItem);
    }
    // This item has no counter, so using it leaves the slot as it is.
    own->m_itemSlots[2] = {3, 100069};
    m_mgr->UseConsumable();
    EXPECT_EQ(own->m_itemSlots[2].item, 100069);
}

TEST_F(PlayerListTest, RequestsAndTheirGuards)
{
    m_mgr->RequestPlayerExtra("ab");
    m_mgr->RequestCertificate(); // no viewed name
    m_mgr->m_viewedName = "cd";
    // The certificate is asked for only in mode 1, so the request in mode 2 sends nothing although
    // a name is set.
    m_mgr->m_certificateMode = 2;
    m_mgr->RequestCertificate();
    m_mgr->m_certificateMode = 1;
    m_mgr->RequestCertificate();
    // Both names are needed; an empty one or a null stops the request.
    m_mgr->RequestCoupleCertificate("x", "");
    m_mgr->RequestCoupleCertificate(nullptr, "y");
    m_mgr->RequestCoupleCertificate("x", "y");
    // Three of the seven calls pass their guards, and the list shows them in the order of the
    // calls.
    ASSERT_EQ(m_net->m_sent.size(), 3u);
    // The literal is split because a and b are hex digits and would otherwise be read as part of
    // the \x00 escape. The size is passed along because the zero byte would end a plain string:
    // two length bytes and two letters make 4.
    EXPECT_EQ(m_net->m_sent[0], CMsg(14000, "\x02\x00" "ab", 4));
    EXPECT_EQ(m_net->m_sent[1], CMsg(6518, "\x02\x00" "cd", 4));
    EXPECT_EQ(m_net->m_sent[2], CMsg(6520, "\x01\x00x\x01\x00y", 6));
    EXPECT_EQ(m_net->m_flags, (std::vector<int>{0, 0, 0}));
}

TEST_F(PlayerListTest, HonourListsAndSpecialHonours)
{
    // The reset gives the player one entry for each id here, which is why the total below is 3
    // with none equipped.
    m_mgr->m_honourIds = {200, 201, 202};
    m_mgr->ResetPlayerHonours("p");
    int32_t equipped = -1, total = -1, id = 0, value = 0;
    ASSERT_TRUE(m_mgr->GetItemListSizes("p", equipped, total));
    EXPECT_EQ(equipped, 0);
    EXPECT_EQ(total, 3);
    EXPECT_FALSE(m_mgr->GetItemListSizes("q", equipped, total));

    // Honour 201 is the second id, so its entry stands at index 1 of list 0. The value 100 makes
    // it count as completed, and the last argument, 1, marks it as worn.
    m_mgr->UpdateHonourProgress("p", 100105, 201, 100, 1);
    m_mgr->UpdateHonourProgress("p", 7, 999, 50, 0); // absent entry: nothing
    ASSERT_TRUE(m_mgr->GetItemListEntry("p", 0, 1, id, value));
    EXPECT_EQ(id, 100105);
    EXPECT_EQ(value, 100);
    ASSERT_TRUE(m_mgr->GetItemListEntry("p", 2, 0, id, value));
    EXPECT_EQ(id, 100105);
    int32_t count = 0;
    ASSERT_TRUE(m_mgr->GetCompletedHonourCount("p", count));
    EXPECT_EQ(count, 1);
    ASSERT_TRUE(m_mgr->GetItemListSize("p", count));
    EXPECT_EQ(count, 1);
    // There is no list 3, and list 0 holds three entries, so index 3 lies just past its end. Such
    // calls, and a negative index, return false.
    EXPECT_FALSE(m_mgr->GetItemListEntry("p", 3, 0, id, value));
    EXPECT_FALSE(m_mgr->GetItemListEntry("p", 0, 3, id, value));
    EXPECT_FALSE(m_mgr->GetItemListEntry("p", 0, -1, id, value));
    EXPECT_TRUE(m_mgr->FindHonourValue("p", 1, 100105, value));
    EXPECT_FALSE(m_mgr->FindHonourValue("p", 2, 100105, value));

    // A player wears at most one special honour.
    EXPECT_TRUE(m_mgr->SetHonourEquipped("p", 100168, 1));
    // Putting on 100170 takes off 100168, as both are special. The ordinary 100105 stays on, so
    // two are worn in all.
    EXPECT_TRUE(m_mgr->SetHonourEquipped("p", 100170, 2));
    ASSERT_TRUE(m_mgr->GetItemListSize("p", count));
    EXPECT_EQ(count, 2); // 100105 and 100170
    EXPECT_FALSE(m_mgr->FindHonourValue("p", 1, 100168, value));
    EXPECT_TRUE(m_mgr->FindHonourValue("p", 1, 100170, value));
    EXPECT_TRUE(m_mgr->SetHonourEquipped("p", 100170, 0));
    // Taking off an honour that is no longer worn returns false, and so does a player without a
    // list.
    EXPECT_FALSE(m_mgr->SetHonourEquipped("p", 100170, 0));
    EXPECT_FALSE(m_mgr->SetHonourEquipped("nobody", 1, 1));

    m_mgr->SetHonourSlotCount("p", 3);
    // The second call replaces the number and does not add to it: the result is 4, not 7.
    m_mgr->SetHonourSlotCount("p", 4);
    ASSERT_TRUE(m_mgr->GetHonourSlotCount("p", count));
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(m_mgr->GetHonourSlotCount("q", count));

    // The ids are the ends of the special ranges and some single ones, and the next loop tries
    // direct neighbours such as 100167 and 100173, so a bound that is off by one shows up.
    for (int32_t special : {100168, 100172, 101311, 101313, 102015, 102016, 102028, 102047})
        EXPECT_TRUE(CPlayerInfoMgr::IsSpecialItem(special)) << special;
    for (int32_t other : {100167, 100173, 101310, 101314, 102017, 102046})
        EXPECT_FALSE(CPlayerInfoMgr::IsSpecialItem(other)) << other;
    for (int32_t listed : {101273, 101282, 101305, 101307})
        EXPECT_TRUE(CPlayerInfoMgr::IsListedItemKind(listed));
    for (int32_t other : {101272, 101283, 101304, 101308})
        EXPECT_FALSE(CPlayerInfoMgr::IsListedItemKind(other));
}
