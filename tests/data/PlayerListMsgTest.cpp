// User, friend and black lists, tasks, honours, constellation and star-agency forwarding.
#include "data/PlayerDataFixture.h"
#include "support/PlayerMsgWriter.h"

namespace {
using Ids = std::vector<uint16_t>;

class PlayerListMsgTest : public PlayerDataTest {
protected:
    // Fails the test for an unknown name but still returns a usable record, so the checks after it
    // can run without dereferencing null.
    CPlayerInfo& Stored(const char* name)
    {
        CPlayerInfo* p = m_mgr->FindPlayer(name);
        EXPECT_NE(p, nullptr) << name;
        // Static because a reference to it leaves the function. It is shared by all calls, so a
        // value written to it stays there for later ones.
        static CPlayerInfo none;
        return p ? *p : none;
    }
};
} // namespace

TEST_F(PlayerListMsgTest, UserListAddsNewPlayersAndUpdatesKnownOnes)
{
    CPlayerInfo known = Record("Known");
    known.m_experience = 5000;
    // Set beforehand to show that a list entry does not overwrite this value in a record that
    // already exists.
    known.m_itemIds3[10] = 1;
    m_mgr->AddOrUpdatePlayer(known, false, true);
    SUserListEntry a{"New", 12, 1, 1, 3, 200123, 4, 5, 66, 70};
    // The lower-case spelling must find the stored "Known", since names are matched without regard
    // to case.
    SUserListEntry b{"known", 30, 0, 1, 255, 200999, 8, 9, 77, 90};
    Deliver(MakeUserList({a, b}));
    // Only the added player is asked about; updating a known one sends nothing.
    EXPECT_EQ(SentIds(), (Ids{14000}));
    // The body is a 16-bit length, low byte first, and then the characters without a terminator: 2
    // + 3 = 5 bytes.
    EXPECT_EQ(m_net->m_sent[0], CMsg(14000, "\x03\x00New", 5));
    const CPlayerInfo& n = Stored("New");
    EXPECT_EQ(n.m_placeholder, 1);
    EXPECT_EQ(n.m_inUserList, 1);
    EXPECT_EQ(n.m_level, 12);
    EXPECT_EQ(n.m_gender, 1);
    EXPECT_EQ(n.m_statusByte, 3);
    EXPECT_EQ(n.m_itemSlots[1].item, 200123);
    // The two bytes land in the opposite order to their numbering: the entry carries 4 and then 5,
    // and 4 goes to m_listByte2.
    EXPECT_EQ(n.m_listByte2, 4);
    EXPECT_EQ(n.m_listByte1, 5);
    EXPECT_EQ(n.m_itemIds3[10], 66);
    EXPECT_EQ(n.m_sortKey, 70);
    const CPlayerInfo& k = Stored("Known");
    EXPECT_EQ(k.m_level, 30);
    EXPECT_EQ(k.m_statusByte, 255);
    EXPECT_EQ(k.m_itemSlots[1].item, 200999);
    EXPECT_EQ(k.m_listByte1, 9);
    EXPECT_EQ(k.m_sortKey, 90);
    EXPECT_EQ(k.m_inUserList, 1);
    EXPECT_EQ(k.m_experience, 5000);
    EXPECT_EQ(k.m_itemIds3[10], 1); // the value goes only into added records
}

// Pages of one list add up, and a later list finds the players it names already stored: each
// player has one record, the later data win, and only names not seen before are asked about.
TEST_F(PlayerListMsgTest, UserListsInPagesAndAgainKeepOneRecordPerPlayer)
{
    Deliver(MakeUserList({{"Ann", 10}, {"Bo", 11}}, 1));
    Deliver(MakeUserList({{"Cy", 12}}));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    SUserListEntry boLater{"bo", 40};
    boLater.status = 7;
    boLater.sortKey = 99;
    Deliver(MakeUserList({boLater, {"Dee", 13}}, 1));
    // "ANN" matches the stored "Ann", and the record keeps the spelling under which it was first
    // added.
    Deliver(MakeUserList({{"ANN", 10}, {"Cy", 12}}));
    EXPECT_EQ(Order(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Dee"}));
    EXPECT_EQ(Stored("Bo").m_level, 40);
    EXPECT_EQ(Stored("Bo").m_statusByte, 7);
    EXPECT_EQ(Stored("Bo").m_sortKey, 99);
    for (const char* name : {"Ann", "Bo", "Cy", "Dee"})
        EXPECT_EQ(Stored(name).m_inUserList, 1) << name;
    // Four requests for seven list entries: Ann, Bo and Cy are asked about once, and of the later
    // lists only Dee causes another.
    EXPECT_EQ(SentIds(), (Ids{14000, 14000, 14000, 14000}));
    // The literal is split because a hex escape takes in every hex digit that follows. Without the
    // split, D, e and e would become part of \x00.
    EXPECT_EQ(m_net->m_sent[3], CMsg(14000, "\x03\x00" "Dee", 5));
}

TEST_F(PlayerListMsgTest, ListsKeepTheirWholeEntriesAndRefuseImpossibleCounts)
{
    const CMsg whole = MakeUserList({{"one"}, {"two"}, {"three"}});
    // The count still says three, but the last entry has lost its final three bytes. It must be
    // dropped as a whole, while the two complete ones before it are kept.
    Deliver(CMsg(2011, whole.GetBody(), whole.GetBodySize() - 3));
    EXPECT_EQ(Order(), (std::vector<std::string>{"one", "two"}));
    const unsigned logBefore = LogCount();
    CMsg huge(2011);
    // A count of a million with hardly any body behind it. It must be refused with one log line,
    // without adding a player.
    huge.Write(int32_t(1000000)).Write(uint8_t(0)) << "x";
    Deliver(huge);
    // Here the result is 0, so the list is accepted as such and only the count of -1 can cause the
    // refusal.
    CMsg negative(2060);
    negative.Write(int32_t(0)).Write(int32_t(-1));
    Deliver(negative);
    EXPECT_EQ(m_mgr->GetPlayerCount(), 2u);
    EXPECT_EQ(LogCount(), logBefore + 2);
}

TEST_F(PlayerListMsgTest, FriendAndBlackLists)
{
    m_mgr->AddOrUpdatePlayer(Record("Known"), false, true);
    // Being listed as a friend must clear this flag again; the two marks exclude each other in
    // both directions, as the black list below shows for Far.
    Stored("Known").m_blacklisted = 1;
    Deliver(MakeFriendList(0, {{"Known", 1, 2, 3}, {"Far", 4, 5, 6}}));
    EXPECT_EQ(m_mgr->m_friendCount, 2);
    EXPECT_EQ(Stored("Known").m_isFriend, 1);
    EXPECT_EQ(Stored("Known").m_blacklisted, 0);
    // A friend not seen before gets a record, but without the mark of the user list.
    EXPECT_EQ(Stored("Far").m_isFriend, 1);
    EXPECT_EQ(Stored("Far").m_inUserList, 0);
    EXPECT_EQ(Stored("Far").m_listByte2, 4);
    EXPECT_EQ(Stored("Far").m_listByte1, 5);
    EXPECT_EQ(Stored("Far").m_sortKey, 6);

    Deliver(MakeNameThenResult(2034, "Added", 0));
    // A result other than 0 changes nothing: no record is made and the count stays where "Added"
    // left it.
    Deliver(MakeNameThenResult(2034, "Refused", 1));
    EXPECT_EQ(m_mgr->m_friendCount, 3);
    EXPECT_EQ(Stored("Added").m_isFriend, 1);
    EXPECT_EQ(m_mgr->FindPlayer("Refused"), nullptr);
    // Removal finds the name without regard to case, lowers the count and clears the flag, but the
    // record itself stays.
    Deliver(MakeNameThenResult(2036, "added", 0));
    EXPECT_EQ(m_mgr->m_friendCount, 2);
    EXPECT_EQ(Stored("Added").m_isFriend, 0);

    Deliver(MakeBlackList(0, {"Far", "Foe"}));
    EXPECT_EQ(Stored("Far").m_isFriend, 0);
    EXPECT_EQ(Stored("Far").m_blacklisted, 1);
    EXPECT_EQ(Stored("Foe").m_blacklisted, 1);
    Deliver(MakeAddBlacklistAck(0, "Other"));
    EXPECT_EQ(Stored("Other").m_blacklisted, 1);
    Deliver(MakeNameThenResult(2064, "Foe", 0));
    EXPECT_EQ(Stored("Foe").m_blacklisted, 0);
    // A friend list with a failing result leaves the count alone. It is still 2 although Far has
    // lost its friend flag, because the black list messages do not change the count.
    Deliver(MakeFriendList(1, {}));
    EXPECT_EQ(m_mgr->m_friendCount, 2);
    EXPECT_TRUE(m_notices.texts.empty());
}

TEST_F(PlayerListMsgTest, RefusedBlacklistOfTheSpouseOpensTheNotice)
{
    // Result -1 is the one that opens the notice; the other failure, 2, passes without a new one.
    Deliver(MakeAddBlacklistAck(-1, ""));
    ASSERT_EQ(m_notices.kinds, (std::vector<int>{1}));
    EXPECT_EQ(m_notices.texts, (std::vector<std::string>{"对不起，无法将结婚伴侣加入黑名单！"}));
    Deliver(MakeAddBlacklistAck(2, ""));
    EXPECT_EQ(m_notices.kinds.size(), 1u);
}

TEST_F(PlayerListMsgTest, DailyTasks)
{
    // The tasks sit at the index given by their hundreds: 101 at 1 and 499 at 4.
    m_mgr->m_dailyTasks[1].taskId = 101;
    m_mgr->m_dailyTasks[4].taskId = 499;
    const unsigned logBefore = LogCount();
    // 102 leads to index 1, where 101 is stored, so it is ignored without a log line and the state
    // stays 3. -1 and 500 are logged instead.
    Deliver(MakeTaskStates(12103, {{101, 3}, {102, 5}, {499, 2}, {-1, 1}, {500, 1}}));
    EXPECT_EQ(m_mgr->m_dailyTasks[1].received, 1);
    EXPECT_EQ(m_mgr->m_dailyTasks[1].state, 3);
    EXPECT_EQ(m_mgr->m_dailyTasks[4].state, 2);
    EXPECT_EQ(LogCount(), logBefore + 2); // -1 and 500
    // This message carries just an id and sets that task's state to 1, here from 3. 102 is again
    // ignored silently, and 100000 adds the third log line.
    Deliver(MakeTaskId(12110, 101));
    Deliver(MakeTaskId(12110, 102));
    Deliver(MakeTaskId(12110, 100000));
    EXPECT_EQ(m_mgr->m_dailyTasks[1].state, 1);
    EXPECT_EQ(LogCount(), logBefore + 3);
}

TEST_F(PlayerListMsgTest, HouseTasks)
{
    m_mgr->m_houseTaskDay = 3;
    const unsigned logBefore = LogCount();
    // Of the three ids only 603 becomes a task. The other two leave one log line each and do not
    // stop the list from being taken.
    Deliver(MakeHouseTasks(603, 507, 401));
    EXPECT_EQ(LogCount(), logBefore + 2);
    EXPECT_EQ(m_mgr->m_houseTasksPending, 0);
    ASSERT_EQ(m_mgr->m_houseTasks.size(), 1u);
    const CCohabitTask& t = *m_mgr->m_houseTasks.at(603);
    EXPECT_EQ(t.text, "前往月光之城等待房间，并获得1次任意模式游戏胜利");
    EXPECT_EQ(t.kind, 6);
    EXPECT_EQ(t.experience, 100);
    EXPECT_EQ(t.money, 75);
    EXPECT_EQ(t.item, -1);
    EXPECT_EQ(t.star, 3);
    // 255 stands until a message reports a state for the task.
    EXPECT_EQ(t.state, 255);

    // A new list replaces the old one, so 603 is gone afterwards.
    Deliver(MakeHouseTasks(501, 706, 600));
    EXPECT_EQ(m_mgr->m_houseTasks.count(603), 0u);
    EXPECT_EQ(m_mgr->m_houseTasks.at(501)->text, "在爱的小屋中种植一盆苹果树");
    EXPECT_EQ(m_mgr->m_houseTasks.at(706)->text, "前往所有四个小区爱的小屋房间，为他人的植物浇水1次");
    // 999 is not among the tasks and is skipped; no entry has to exist for it.
    Deliver(MakeTaskStates(13034, {{501, 2}, {999, 1}}));
    EXPECT_EQ(m_mgr->m_houseTasks.at(501)->state, 2);
    Deliver(MakeTaskId(13061, 706));
    EXPECT_EQ(m_mgr->m_houseTasks.at(706)->state, 1);

    // While this is set, a new list is ignored as a whole: the old task 501 stays and 601 is not
    // added.
    m_mgr->m_houseTasksBlocked = 1;
    Deliver(MakeHouseTasks(601, 602, 604));
    EXPECT_EQ(m_mgr->m_houseTasks.count(501), 1u);
    EXPECT_EQ(m_mgr->m_houseTasks.count(601), 0u);
}

TEST_F(PlayerListMsgTest, HonourProgressPercentages)
{
    m_mgr->m_honourIds = {200, 201, 202, 203, 204, 205};
    // Links each honour 100 + i to 200 + i. Progress for an id without a link is skipped, as the
    // entry 999 shows.
    for (int32_t i = 0; i < 6; ++i)
        m_mgr->AddHonourLink(100 + i, 200 + i);
    struct Case {
        int32_t progress, goal, percent;
    };
    // The percentage is progress * 100 / goal, rounded down: 30 of 40 gives 75. A goal of 0 counts
    // as complete, even with no progress. In the last case the product is 200000000000, too large
    // for 32 bits, so the calculation needs a wider type to reach 95.
    const Case cases[] = {{30, 40, 75}, {40, 40, 100}, {5, 0, 100}, {0, 0, 100}, {0, 5, 0},
                          {2000000000, 2100000000, 95}};
    std::vector<SHonourProgress> entries;
    for (int32_t i = 0; i < 6; ++i)
        entries.push_back({100 + i, cases[i].progress, 0, cases[i].goal});
    entries.push_back({999, 1, 0, 1}); // not linked: skipped
    // A null message must be tolerated and leave nothing behind.
    m_mgr->OnPlayerExtraAck(nullptr);
    CMsg msg = MakePlayerExtraAck(0, "p", 4, entries);
    m_mgr->OnPlayerExtraAck(&msg);
    for (int32_t i = 0; i < 6; ++i) {
        int32_t id = 0, value = -1;
        ASSERT_TRUE(m_mgr->GetItemListEntry("p", 0, i, id, value));
        EXPECT_EQ(value, cases[i].percent) << cases[i].progress << "/" << cases[i].goal;
        // The id handed out depends on completion: 100 + i once the value reaches 100, otherwise
        // the linked 200 + i.
        EXPECT_EQ(id, cases[i].percent >= 100 ? 100 + i : 200 + i);
    }
    int32_t count = 0;
    ASSERT_TRUE(m_mgr->GetHonourSlotCount("p", count));
    // This is the 4 passed in the message, not the number of progress entries.
    EXPECT_EQ(count, 4);
    ASSERT_TRUE(m_mgr->GetCompletedHonourCount("p", count));
    // The complete ones are 40/40, 5/0 and 0/0.
    EXPECT_EQ(count, 3);

    CMsg refused = MakePlayerExtraAck(-1, "", 0, {});
    m_mgr->OnPlayerExtraAck(&refused);
    EXPECT_EQ(m_notices.texts, (std::vector<std::string>{"玩家信息错误"}));
}

TEST_F(PlayerListMsgTest, EquippedHonoursSetTheChangedFlag)
{
    // No honour is stored for "q", so its item list must not raise the flag. For "p" the honour is
    // added first, and the same kind of message does.
    CMsg nobody = MakePlayerItemList("q", {{100168, 1}});
    m_mgr->OnPlayerItemList(&nobody);
    EXPECT_EQ(m_mgr->m_honoursChanged, 0);
    m_mgr->AddPlayerHonour("p", 5, 0, 0);
    CMsg msg = MakePlayerItemList("p", {{100168, 1}, {100170, 2}});
    m_mgr->OnPlayerItemList(&msg);
    EXPECT_EQ(m_mgr->m_honoursChanged, 1);
    int32_t worn = 0;
    ASSERT_TRUE(m_mgr->GetItemListSize("p", worn));
    // The message lists two items, yet the size is 1.
    EXPECT_EQ(worn, 1);
}

TEST_F(PlayerListMsgTest, ZodiacAndStarAgency)
{
    Deliver(MakeZodiacAck(0, 4)); // no own record: nothing
    m_mgr->AddOrUpdatePlayer(Record("Me"), true, true);
    // A result other than 0 leaves the default 255 in place.
    Deliver(MakeZodiacAck(1, 5));
    EXPECT_EQ(m_mgr->GetOwnInfo()->m_zodiac, 255);
    Deliver(MakeZodiacAck(0, 5));
    EXPECT_EQ(m_mgr->GetOwnInfo()->m_zodiac, 5);

    const unsigned logBefore = LogCount();
    // 63004 is answered with 63005. The three messages after it get no reply, and the whole group
    // adds two log lines.
    Deliver(CMsg(63004));
    EXPECT_EQ(SentIds(), (Ids{63005}));
    Deliver(CMsg(63006));
    Deliver(CMsg(11011));
    Deliver(CMsg(9999));
    EXPECT_EQ(LogCount(), logBefore + 2);
    EXPECT_EQ(SentIds(), (Ids{63005}));
}
