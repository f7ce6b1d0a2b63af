// Hostile bytes through the frame reader and every kind of CMsg read: nothing may read or
// write outside the message or the caller's buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "net/Frame.h"
#include "net/Msg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    // The first byte picks how the stream is cut, the second the order of reads.
    const size_t piece = 1 + data[0] % 17;
    const uint8_t plan = data[1];
    data += 2;
    size -= 2;
    CFrameReader reader(4096);
    std::deque<CMsg> msgs;
    for (size_t at = 0; at < size; at += piece)
        reader.Feed(data + at, std::min(piece, size - at), msgs);
    for (CMsg& m : msgs) {
        for (int round = 0; round < 2; ++round) {
            uint8_t u8 = 0;
            uint16_t u16 = 0;
            uint32_t u32 = 0;
            char small[5];
            char one[1];
            std::string text;
            uint8_t block[7];
            for (int k = 0; k < 12 && m.GetRemaining() > 0; ++k) {
                switch ((plan >> (k % 4 * 2)) & 3) {
                case 0: MsgReadInt(MsgReadShort(MsgReadByte(m, u8), u16), u32); break;
                case 1: m >> small; if (std::strlen(small) >= sizeof small) std::abort(); break;
                case 2: m >> text; m.ReadString(one, sizeof one); if (one[0] != '\0') std::abort(); break;
                case 3: m.ReadData(block, sizeof block); m.ReadData(block, -3); break;
                }
                if (m.GetReadPos() > m.GetBodySize())
                    std::abort();
            }
            m.Clear();
        }
    }
    return 0;
}
