/*
 * Serves rows of a constant table by index; because row k holds id k + 1, the current id is itself
 * the index of the next task: 0 gives id 1, 3 gives null.
 */
#include "ui/CohabitGuideTasks.h"

namespace {
const SCohabitGuideTask kTasks[kCohabitGuideTaskCount] = {
    {1, 0, "在爱的小屋中种植一盆小桃树", 100, -1, -1, 255, 255},
    {2, 0, "在爱的小屋中用浇水的方法培育1次任意植物", 150, -1, -1, 255, 255},
    {3, 0, "在爱的小屋中收获任意植物", 200, -1, -1, 255, 255},
};
} // namespace

const SCohabitGuideTask* GetCohabitGuideTask(int row)
{
    if (row < 0 || row >= kCohabitGuideTaskCount)
        return nullptr;
    return &kTasks[row];
}

const SCohabitGuideTask* FindNextCohabitGuideTask(int currentId)
{
    return GetCohabitGuideTask(currentId);
}
