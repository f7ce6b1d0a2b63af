/*
 * Turns a lesson number into a dressed player record: the number is range-checked, picks a row of
 * a constant table, and that row is copied into a new record.
 */
#include "state/teaching/TeachingTutors.h"

#include "data/player/PlayerInfo.h"

namespace teaching {

namespace {
// Indexed by lesson number, so the order of the rows matters.
const STutor kTutors[kLessonCount] = {
    {1, {900001, 1434, 1133, 1311, 900005, 1438}, 1},
    {0, {900007, 1178, 1285, 1292, 828, 358}, 1},
    {1, {900001, 1125, 1242, 1258, 900005, 1437}, 1},
    {0, {900007, 1408, 1277, 1278, 949, 1411}, 1},
};
} // namespace

bool IsLesson(int lesson)
{
    return lesson >= 0 && lesson < kLessonCount;
}

const STutor* TutorOf(int lesson)
{
    return IsLesson(lesson) ? &kTutors[lesson] : nullptr;
}

// The caller owns the record; lesson 4, for example, gives null.
std::unique_ptr<CPlayerInfo> MakeTutorRecord(int lesson)
{
    const STutor* tutor = TutorOf(lesson);
    if (!tutor)
        return nullptr;
    auto record = std::make_unique<CPlayerInfo>();
    record->m_gender = tutor->sex;
    for (int slot = 0; slot < 6; ++slot)
        record->m_wornItems[slot] = tutor->dress[slot];
    record->m_bodyShape = tutor->bodyShape;
    return record;
}

} // namespace teaching
