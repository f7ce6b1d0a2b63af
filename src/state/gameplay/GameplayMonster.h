#pragma once
// The hunt intro's listener of finished camera tracks, a named call so that the song state can
// find its own listener in the camera manager's list again and take it out when it leaves.
#include <cstdint>
#include <memory>

class CStateGameplay;

namespace gameplay {

struct SHuntCameraListener {
    CStateGameplay* state = nullptr;
    // Expires with the state's token: a listener left behind never reaches a deleted state.
    std::weak_ptr<uint8_t> alive;
    void operator()(uint32_t cursor) const;
};

} // namespace gameplay
