#pragma once
// Which camera lists a replay loads, in loading order, and the six fixed cameras of the F2 key.
#include <cstdint>
#include <vector>

namespace replaycameras {

struct SCameraInput {
    int tag = 13;            // file version 1..13
    uint8_t gameMode = 0;
    uint8_t cameraStyle = 0; // room block byte 43
    uint32_t players = 0;    // room block player count, as read
    int32_t scene = 0;
};

// The list numbers to load from the camera archive, in order; list 9 always comes last.
std::vector<uint32_t> ListsFor(const SCameraInput& in);

// Whether the main list is played once the lists are in (PK and couple modes leave it to the
// events of later versions).
bool PlaysMainList(int tag, uint8_t gameMode);

struct SFixedCamera {
    float eye[3];
    float target[3];
};
extern const SFixedCamera kFixedCameras[6];

} // namespace replaycameras
