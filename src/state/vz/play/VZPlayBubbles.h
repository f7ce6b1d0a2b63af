#pragma once
// The expression bubbles over the dancers: each dancer's bubble cycles the frames of the last
// expression every 200 ms and shows the empty frame again on its last frame once 3000 ms have
// passed since the expression began.
#include <cstdint>
#include <functional>
#include <vector>

#include "system/render/TextureMgr.h"

namespace vzplay {

class CBubbles {
public:
    static constexpr int kDancers = 6;
    static constexpr uint32_t kTickMs = 200;
    static constexpr uint32_t kShowMs = 3000;

    void SetEmptyFrame(const STexRect& frame) { m_empty = frame; }
    // The frames of an expression for a dancer, begun now.
    void Start(int dancer, std::vector<STexRect> frames, uint32_t now);
    // One tick when 200 ms have passed since the last (and no results dialog shows): `show` gets
    // each dancer with a bubble (`hasBubble`) whose frame changes, and the frame; false when it
    // was not yet time.
    bool Tick(uint32_t now, const std::function<bool(int)>& hasBubble,
              const std::function<void(int, const STexRect&)>& show);
    size_t FrameCount(int dancer) const { return m_frames[dancer].size(); }
    int FrameIndex(int dancer) const { return m_index[dancer]; }

private:
    std::vector<STexRect> m_frames[kDancers];
    int m_index[kDancers] = {};
    uint32_t m_startTime = 0;
    uint32_t m_tickTime = 0;
    STexRect m_empty;
};

} // namespace vzplay
