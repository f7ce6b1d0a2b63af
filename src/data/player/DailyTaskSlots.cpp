/*
 * Returns each daily task to its defaults and m_dailyTaskByte to 255.
 */
#include "data/player/PlayerInfoMgr.h"

void CPlayerInfoMgr::ResetSlotTable()
{
    for (SDailyTask& task : m_dailyTasks)
        task = SDailyTask{};
    m_dailyTasksChanged = 0;
    m_dailyTaskByte = 255;
}
