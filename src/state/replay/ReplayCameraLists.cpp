/*
 * Turns a replay's version, mode, camera style, player count and scene into the numbers of the
 * camera lists to load. ListsFor settles the mode first, then style and player count, and consults
 * the scene tables only for what remains; PlaysMainList tests version and mode alone. No state is
 * kept between calls.
 */
#include "state/replay/ReplayCameraLists.h"

#include <iterator>

namespace replaycameras {

namespace {

struct SSceneLists {
    int32_t scene;
    uint32_t few;  // 1..3 players
    uint32_t many; // 4..6 players
};

// The scenes with a camera set of their own, loaded first. Scene 19 takes the lists that live
// play uses for it (38, 39), not scene 21's.
constexpr SSceneLists kOwnSceneLists[] = {
    {257, 72, 73}, {256, 70, 71}, {31, 62, 63}, {32, 64, 65}, {33, 64, 65}, {34, 68, 69},
    {30, 60, 61},  {29, 58, 59},  {28, 56, 57}, {27, 54, 55}, {26, 52, 53}, {25, 50, 51},
    {24, 48, 49},  {23, 46, 47},  {22, 44, 45}, {21, 42, 43}, {20, 40, 41}, {19, 38, 39},
};

// The stage scenes' general camera sets.
constexpr SSceneLists kStageSceneLists[] = {
    {2, 10, 11},  {4, 12, 13},  {5, 14, 15},  {6, 16, 17},  {7, 18, 19},  {8, 20, 21},
    {9, 22, 23},  {10, 24, 25}, {12, 26, 27}, {13, 26, 27}, {14, 28, 29}, {15, 30, 31},
    {16, 32, 33}, {17, 34, 35}, {18, 36, 37},
};

// Linear search; null means the table has no row for the scene, and ListsFor then adds nothing or
// takes its fallback.
const SSceneLists* Find(const SSceneLists* first, const SSceneLists* last, int32_t scene)
{
    for (const SSceneLists* s = first; s != last; ++s)
        if (s->scene == scene)
            return s;
    return nullptr;
}

} // namespace

const SFixedCamera kFixedCameras[6] = {
    {{-3, 46, -181}, {-2, 38, 21}},  {{-96, 85, -126}, {-11, 38, 66}}, {{147, 97, -85}, {-29, 38, 110}},
    {{-3, 163, -154}, {-2, 38, 21}}, {{-1, 476, -60}, {-2, 38, 21}},   {{-4, 38, -346}, {-2, 38, 21}},
};

std::vector<uint32_t> ListsFor(const SCameraInput& in)
{
    std::vector<uint32_t> lists;
    const bool few = in.players <= 3;
    if (in.gameMode == 1 || in.gameMode == 7) {
        if (in.tag == 1)
            lists.push_back(3);
    } else if (in.gameMode == 2) {
        // Other player counts and later versions add nothing here, so the result is list 9 alone.
        if (in.tag == 1 && in.players == 4)
            lists.push_back(5);
        else if (in.tag == 1 && in.players == 6)
            lists.push_back(4);
    } else if ((in.cameraStyle != 0 && in.cameraStyle != 3) || in.players > 6) {
        lists.push_back(0);
    } else {
        // The two lookups are independent. No scene is in both tables, so one with a set of its
        // own also gets the fallback list: scene 21 with 4 players gives 43, 0, 9, while scene 4
        // with 2 players gives 12, 9.
        if (const SSceneLists* s = Find(std::begin(kOwnSceneLists), std::end(kOwnSceneLists), in.scene))
            lists.push_back(few ? s->few : s->many);
        if (const SSceneLists* s = Find(std::begin(kStageSceneLists), std::end(kStageSceneLists), in.scene))
            lists.push_back(few ? s->few : s->many);
        else
            lists.push_back(in.players == 1 ? 6 : in.players == 2 || in.players == 3 ? 1 : 0);
    }
    lists.push_back(9);
    return lists;
}

bool PlaysMainList(int tag, uint8_t gameMode)
{
    return tag == 1 || !(gameMode == 1 || gameMode == 2 || gameMode == 7);
}

} // namespace replaycameras
