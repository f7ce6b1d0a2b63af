// The day's tasks in the hall: 12101 fills the five task slots of the player information
// manager (one per class, id / 100) with their descriptions; 12103 shows the task markers.
#include <cstdio>
#include <iterator>

#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/hall/StateCommunityHall.h"
#include "system/base/LogMgr.h"

namespace {
#include "state/hall/DailyTaskTexts.inc"

// Splits a task id into a class (its hundreds) and a position in that class's text table (the
// remainder less `first`). The answer is read whole before the manager is touched, so a short one
// changes nothing; otherwise the slots are reset and then filled id by id.
struct SClassTable {
    const char* const* texts;
    int first, count;
};
const SClassTable kClasses[] = {
    {kDailyTaskClass0, kDailyTaskClass0First, int(std::size(kDailyTaskClass0))},
    {kDailyTaskClass1, kDailyTaskClass1First, int(std::size(kDailyTaskClass1))},
    {kDailyTaskClass2, kDailyTaskClass2First, int(std::size(kDailyTaskClass2))},
    {kDailyTaskClass3, kDailyTaskClass3First, int(std::size(kDailyTaskClass3))},
    {kDailyTaskClass4, kDailyTaskClass4First, int(std::size(kDailyTaskClass4))},
};

void LogTask(const char* what, int32_t id)
{
    if (CLogMgr* log = CLogMgr::Get()) {
        char text[96];
        std::snprintf(text, sizeof text, "daily task %d: %s", int(id), what);
        log->Write(LOG_WARNING, CStateCommunityHall::kSource, __LINE__, "CStateCommunityHall::OnDailyTasksAck", text);
    }
}
} // namespace

const char* CStateCommunityHall::DailyTaskText(int32_t id)
{
    // Each class reads only its own table: an index past it names no task.
    if (id < 0 || id / 100 >= int32_t(std::size(kClasses)))
        return "";
    const SClassTable& c = kClasses[id / 100];
    // With `first` 1, id 203 reads entry 2 of class 2, while id 200 gives -1 and so an empty text.
    const int index = id % 100 - c.first;
    return index >= 0 && index < c.count ? c.texts[index] : "";
}

void CStateCommunityHall::OnDailyTasksAck(CMsg* msg)
{
    CBodyReader r(*msg);
    int32_t ids[3] = {};
    uint8_t day = 0;
    r >> ids[0] >> ids[1] >> ids[2] >> day;
    if (!r.Ok()) {
        LogTask("the answer ends early; the slots stay", -1);
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (!players)
        return;
    players->ResetSlotTable();
    for (int32_t id : ids) {
        // The sign needs its own test: division truncates toward zero, so -5 / 100 is 0 and would
        // pass as class 0.
        if (id < 0 || id / 100 >= CPlayerInfoMgr::kDailyTaskGroups) {
            LogTask("no class of five; skipped", id);
            continue;
        }
        // Two ids of one class share a slot, and the later one stays.
        SDailyTask& slot = players->m_dailyTasks[id / 100];
        slot.taskId = id;
        const char* text = DailyTaskText(id);
        if (!*text)
            LogTask("no description", id);
        // An id without a description still takes its slot, with an empty text; a long text is cut
        // to fit and stays terminated.
        std::snprintf(slot.text, sizeof slot.text, "%s", text);
    }
    // Reached even when ids were skipped.
    players->m_dailyTaskByte = day;
    players->m_dailyTasksChanged = 0;
    players->m_dailyTaskQuery = 0;
}

void CStateCommunityHall::OnTaskMarkers(CMsg*)
{
    ShowTaskMarkers();
}
