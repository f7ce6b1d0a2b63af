// The shared-house task tables: the lookup by id, the kinds, the rewards and copies that keep
// their own state.
#include <gtest/gtest.h>

#include <optional>

#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitTask.h"

TEST(CohabitTaskTable, LookupByTableAndRow)
{
    struct SCase {
        int32_t id;
        const char* text; // null: no task
    };
    const SCase cases[] = {
        {1, "在爱的小屋中种植一盆小桃树"},
        {3, "在爱的小屋中收获任意植物"},
        {601, "前往彩虹岛等待房间，并获得1次任意模式游戏胜利"},
        {706, "前往所有四个小区爱的小屋房间，为他人的植物浇水1次"},
        {0, nullptr}, {4, nullptr}, {100, nullptr}, {500, nullptr}, {507, nullptr},
        {600, nullptr}, {605, nullptr}, {707, nullptr}, {801, nullptr}, {-1, nullptr}, {-601, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<CCohabitTask> task = FindCohabitTask(c.id);
        ASSERT_EQ(task.has_value(), c.text != nullptr);
        if (c.text)
            EXPECT_EQ(task->text, c.text);
    }
}

TEST(CohabitTaskTable, EveryRowHasItsKindAndRewards)
{
    int rows = 0;
    for (int32_t id = 0; id < 1000; ++id) {
        const std::optional<CCohabitTask> task = FindCohabitTask(id);
        if (!task)
            continue;
        SCOPED_TRACE(id);
        ++rows;
        EXPECT_EQ(task->id, id);
        EXPECT_EQ(task->kind, id / 100);
        EXPECT_EQ(task->experience, id < 100 ? 50 + 50 * id : 100);
        EXPECT_EQ(task->money, id < 100 ? -1 : 75);
        EXPECT_EQ(task->item, -1);
        EXPECT_EQ(task->star, 255);
        EXPECT_EQ(task->state, 255);
        EXPECT_FALSE(task->text.empty());
    }
    EXPECT_EQ(rows, 3 + 6 + 4 + 6);
}

// A copy is the reader's own: its state changes, the table's does not; the manager's copies take
// the star kind of the task list and never a guide task.
TEST(CohabitTaskTable, CopiesAreIndependent)
{
    CCohabitTask copy = *FindCohabitTask(2);
    copy.state = CCohabitTask::kDone;
    EXPECT_EQ(copy.experience, 150);
    EXPECT_EQ(copy.money, -1);
    EXPECT_EQ(FindCohabitTask(2)->state, 255);

    CPlayerInfoMgr players;
    players.m_houseTaskDay = 1;
    CCohabitTask task;
    ASSERT_TRUE(players.BuildHouseTask(503, task));
    EXPECT_EQ(task.star, 1);
    EXPECT_EQ(task.text, "在爱的小屋中种植一盆喇叭花树");
    EXPECT_FALSE(players.BuildHouseTask(2, task)) << "a guide task is not a catalogue task";
    EXPECT_FALSE(players.BuildHouseTask(605, task));
}
