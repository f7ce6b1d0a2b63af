// The replay room block's layout (little-endian, 188 bytes).
#include "state/gameplay/replay/ReplayRoomBlock.h"

#include <cstring>

namespace gameplay {

// Places each input value at its fixed offset in a zeroed byte buffer, then copies the buffer into
// the caller's words, so bytes that no step writes stay zero. The words are copied in the
// machine's own byte order, so the stated layout holds on little-endian machines.
void BuildRoomBlock(const SRoomBlockInput& in, int32_t (&out)[kRoomBlockWords])
{
    uint8_t b[kRoomBlockSize] = {};
    auto put = [&b](int at, uint32_t v) { std::memcpy(b + at, &v, 4); };
    put(0, kRoomBlockSize);
    put(12, in.random);
    put(16, uint32_t(in.scene));
    put(20, uint32_t(in.seated));
    put(24, uint32_t(in.songId));
    b[28] = in.localSeat;
    put(32, in.playTime);
    put(36, uint32_t(in.songValue));
    b[40] = in.level;
    b[41] = in.keyboard;
    b[42] = in.gameMode;
    b[43] = in.teamLayout;
    std::memcpy(b + 44, in.roomName, 63); // byte 107 stays the terminator
    b[108] = in.scrollSpeed;
    put(112, uint32_t(in.year));
    put(116, uint32_t(in.month));
    put(120, uint32_t(in.day));
    put(124, uint32_t(in.hour));
    put(128, uint32_t(in.minute));
    put(132, uint32_t(in.second));
    put(140, uint32_t(in.msPerBeat));
    b[144] = in.plimo;
    b[145] = in.specialMode;
    put(152, in.vzValue);
    std::memcpy(b + 180, in.pairFirst, 3);
    std::memcpy(b + 183, in.pairSecond, 3);
    // The sizes must agree: 47 words of 4 bytes are the 188 bytes copied here.
    std::memcpy(out, b, sizeof b);
}

} // namespace gameplay
