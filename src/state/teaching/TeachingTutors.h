#pragma once
// The four lessons' tutors, shared by the lesson state and the lesson dialog: each tutor is a
// player record reset to its defaults and dressed with six items, so that the tutor a player
// picks in the dialog is the one who teaches the lesson.
#include <cstdint>
#include <memory>

class CPlayerInfo;

namespace teaching {

constexpr int kLessonCount = 4;

struct STutor {
    uint8_t sex;        // 1 male, 0 female
    int32_t dress[6];   // dress slots 0 to 5
    uint8_t bodyShape;
};

// The tutor of a lesson; null outside 0..3.
const STutor* TutorOf(int lesson);
bool IsLesson(int lesson);
// A reset player record wearing the tutor's six items (null outside 0..3).
std::unique_ptr<CPlayerInfo> MakeTutorRecord(int lesson);

} // namespace teaching
