// The built-in shared-house task tables and the daily and love-house task messages.
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitTask.h"

namespace {
constexpr const char* kHouseTaskTableLog = ".\\data\\HouseTaskTable";

struct SHouseTaskRow {
    int32_t id;
    const char* text;
    // Rows that give only an id and a text, as those of kinds 5 to 7 do, take these two defaults;
    // the guide rows name both values, with -1 for no money.
    int32_t experience = 100;
    int32_t money = 75;
};

// The guide tasks, then kinds 5 to 7; an id selects table id / 100 and row id % 100, counted
// from 1.
const SHouseTaskRow kGuideTasks[] = {
    {1, "在爱的小屋中种植一盆小桃树", 100, -1},
    {2, "在爱的小屋中用浇水的方法培育1次任意植物", 150, -1},
    {3, "在爱的小屋中收获任意植物", 200, -1},
};
// Ties the table to the count in the header, so a row added without changing that count stops the
// build.
static_assert(std::size(kGuideTasks) == kCohabitGuideTaskCount);
const SHouseTaskRow kGroup5[] = {
    {501, "在爱的小屋中种植一盆苹果树"},
    {502, "在爱的小屋中种植一盆爱心树"},
    {503, "在爱的小屋中种植一盆喇叭花树"},
    {504, "在爱的小屋中种植一盆神秘果树"},
    {505, "明天的0点前，使自己的所有植物在成长总值提高250点"},
    {506, "明天的0点前，使自己的所有植物在成长总值提高400点"},
};
const SHouseTaskRow kGroup6[] = {
    {601, "前往彩虹岛等待房间，并获得1次任意模式游戏胜利"},
    {602, "前往天使国度等待房间，并获得1次任意模式游戏胜利"},
    {603, "前往月光之城等待房间，并获得1次任意模式游戏胜利"},
    {604, "前往星光之苑等待房间，并获得1次任意模式游戏胜利"},
};
const SHouseTaskRow kGroup7[] = {
    {701, "前往任意彩虹岛小区爱的小屋房间，为他人的植物浇水1次"},
    {702, "前往任意天使国度小区爱的小屋房间，为他人的植物浇水1次"},
    {703, "前往任意月光之城小区爱的小屋房间，为他人的植物浇水1次"},
    {704, "前往任意星光之苑小区爱的小屋房间，为他人的植物浇水1次"},
    {705, "前往任意小区爱的小屋房间，为他人的植物浇水1次"},
    {706, "前往所有四个小区爱的小屋房间，为他人的植物浇水1次"},
};
// Checks the sum of 6, 4 and 6 rows, not each table's own size.
static_assert(std::size(kGroup5) + std::size(kGroup6) + std::size(kGroup7) == 16);

// A u8 count of {task id, state} pairs; false (logged) when the body cannot hold them.
bool ReadTaskStates(CMsg& msg, const char* function, std::vector<std::pair<int32_t, uint8_t>>& states)
{
    CBodyReader r(msg);
    const uint8_t count = r.Get<uint8_t>();
    // A pair takes 5 bytes, a 4-byte id and a 1-byte state, so a count of 3 needs 15 more bytes.
    // The check comes before the resize, so a refused message leaves the list as the caller passed
    // it.
    if (!r.Ok() || !r.CanHold(count, 5)) {
        DataLogWarning(kHouseTaskTableLog, function, "task states refused: count " + std::to_string(count) +
                                            " does not fit the body");
        return false;
    }
    states.resize(count);
    for (auto& [id, state] : states)
        r >> id >> state;
    return true;
}

// The daily-task entry of an id (group id / 100); null with a log entry outside groups 0 to 4.
SDailyTask* DailyEntry(SDailyTask (&tasks)[CPlayerInfoMgr::kDailyTaskGroups], int32_t id, const char* what)
{
    // The sign is tested as well because integer division truncates toward zero: -5 / 100 is 0 and
    // would otherwise pick group 0.
    if (id >= 0 && id / 100 < CPlayerInfoMgr::kDailyTaskGroups)
        return &tasks[id / 100];
    DataLogWarning(kHouseTaskTableLog, what, "daily task id " + std::to_string(id) + " is outside groups 0 to 4; skipped");
    return nullptr;
}
} // namespace

std::optional<CCohabitTask> FindCohabitTask(int32_t id)
{
    const SHouseTaskRow* rows = nullptr;
    size_t count = 0;
    // 603 picks the kind 6 table here and row 3 by its remainder.
    switch (id / 100) {
    case 0: rows = kGuideTasks; count = std::size(kGuideTasks); break;
    case 5: rows = kGroup5; count = std::size(kGroup5); break;
    case 6: rows = kGroup6; count = std::size(kGroup6); break;
    case 7: rows = kGroup7; count = std::size(kGroup7); break;
    default: return std::nullopt;
    }
    const int32_t row = id % 100;
    // 600 gives row 0 and 605 gives row 5 of a table of 4, so both are refused. Ids -1 to -99 also
    // divide to 0 and reach the guide table's case, and are turned away here.
    if (id < 0 || row < 1 || static_cast<size_t>(row) > count)
        return std::nullopt;
    CCohabitTask task;
    task.id = rows[row - 1].id;
    task.kind = static_cast<uint8_t>(id / 100);
    task.text = rows[row - 1].text;
    task.experience = rows[row - 1].experience;
    task.money = rows[row - 1].money;
    // The item, star and state keep their defaults, so the task comes out as offered (255), with
    // no item and no star.
    return task;
}

bool CPlayerInfoMgr::BuildHouseTask(int32_t taskId, CCohabitTask& task) const
{
    std::optional<CCohabitTask> found = FindCohabitTask(taskId);
    // The guide tasks are found as well but have kind 0, so ids 1 to 3 are refused; on false the
    // caller's task is untouched.
    if (!found || found->kind == 0)
        return false;
    task = *found;
    // The tables carry no star, so each task built here takes its value from m_houseTaskDay.
    task.star = m_houseTaskDay;
    return true;
}

void CPlayerInfoMgr::OnDailyTaskStates(CMsg* msg)
{
    std::vector<std::pair<int32_t, uint8_t>> states;
    if (!ReadTaskStates(*msg, "CPlayerInfoMgr::OnDailyTaskStates", states))
        return;
    for (const auto& [id, state] : states) {
        SDailyTask* task = DailyEntry(m_dailyTasks, id, "CPlayerInfoMgr::OnDailyTaskStates");
        // A group has one entry, so the id must match too: a state for 203 is ignored while group
        // 2 holds 201.
        if (task && task->taskId == id) {
            task->received = 1;
            task->state = state;
        }
    }
}

void CPlayerInfoMgr::OnDailyTaskDone(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t id = r.Get<int32_t>();
    if (!r.Ok())
        return;
    SDailyTask* task = DailyEntry(m_dailyTasks, id, "CPlayerInfoMgr::OnDailyTaskDone");
    // Only the state moves to done; unlike the state list, this message does not mark the entry
    // received.
    if (task && task->taskId == id)
        task->state = 1;
}

void CPlayerInfoMgr::OnHouseTasks(CMsg* msg)
{
    // While blocked, the message is dropped unread, and both the current tasks and the pending
    // flag stay as they are.
    if (m_houseTasksBlocked)
        return;
    CBodyReader r(*msg);
    int32_t ids[3] = {};
    for (int32_t& id : ids)
        r >> id;
    // All three ids are read before the old tasks are cleared, so a body that ends early keeps the
    // earlier list.
    if (!r.Ok()) {
        DataLogWarning(kHouseTaskTableLog, "CPlayerInfoMgr::OnHouseTasks", "love-house tasks refused: the body ends early");
        return;
    }
    m_houseTasks.clear();
    for (int32_t id : ids) {
        auto task = std::make_unique<CCohabitTask>();
        if (!BuildHouseTask(id, *task)) {
            DataLogWarning(kHouseTaskTableLog, "CPlayerInfoMgr::OnHouseTasks",
                           "love-house task " + std::to_string(id) + " is not in the task table; skipped");
            continue;
        }
        // The map is keyed by id, so a repeated id replaces its own entry and the list ends up
        // shorter than three.
        m_houseTasks[id] = std::move(task);
    }
    // The flag is cleared even when some or all of the ids were skipped.
    m_houseTasksPending = 0;
}

void CPlayerInfoMgr::OnHouseTaskStates(CMsg* msg)
{
    std::vector<std::pair<int32_t, uint8_t>> states;
    if (!ReadTaskStates(*msg, "CPlayerInfoMgr::OnHouseTaskStates", states))
        return;
    for (const auto& [id, state] : states) {
        auto it = m_houseTasks.find(id);
        // An id outside the current list is passed over without a log entry. Looking it up with
        // find matters, since operator[] would insert a null task.
        if (it != m_houseTasks.end())
            it->second->state = state;
    }
}

void CPlayerInfoMgr::OnHouseTaskDone(CMsg* msg)
{
    CBodyReader r(*msg);
    const int32_t id = r.Get<int32_t>();
    if (!r.Ok())
        return;
    auto it = m_houseTasks.find(id);
    // The state becomes 1, which is kDone, whatever it was before; an id that is not in the list
    // changes nothing.
    if (it != m_houseTasks.end())
        it->second->state = 1;
}
