// The chart loaders on arbitrary bodies: the fuzz input (after a few bytes that choose the
// level, key style, game mode and lane layout) is wrapped in a valid container with plain keys,
// so that every byte reaches the chart parser and the placements. A damaged chart may raise the
// program exception or refuse to load, never read outside its data or hang.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "note/engine/NewNote.h"
#include "system/base/Crc32.h"
#include "system/base/QelException.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 6)
        return 0;
    static const uint32_t kLayouts[4] = {0, 1, 16, 256};
    SNoteLoadInput in;
    in.keyStyle = data[0] % 8;
    in.gameMode = data[1] % 12;
    in.noteMod1 = kLayouts[data[2] % 4];
    in.laneShuffleSeed = data[3];
    in.itemNoteCount = data[4] % 4;
    in.petNoteCount = data[4] % 3;
    in.markCounts[0] = in.markCounts[1] = in.markCounts[2] = data[4] % 5;
    in.specialNoteFlag = 1;
    in.serverOptionMode = 3;
    const uint32_t level = data[5] % 3;
    const bool teaching = data[5] & 0x80;
    const uint8_t* body = data + 6;
    const size_t bodySize = size - 6;

    std::vector<uint8_t> file(teaching ? 84 : 756, 0);
    file.insert(file.end(), body, body + bodySize);
    SChartKeyBlock key;
    std::memcpy(key.bytes, "qelm", 4);
    const uint32_t one = 1, length = static_cast<uint32_t>(bodySize + 84), crc = Crc32(body, bodySize);
    std::memcpy(key.bytes + 4, &one, 4);
    std::memcpy(key.bytes + 8, &length, 4);
    std::memcpy(key.bytes + 40, &crc, 4);
    const uint32_t blockCrc = Crc32(key.bytes + 32, 32);
    std::memcpy(key.bytes + 16, &blockCrc, 4);
    if (teaching)
        std::memcpy(file.data(), key.bytes, 84);

    CNewNote note;
    note.SetLevel(level);
    note.SetLoadInput(in);
    note.SetNoteModFlags(in.noteMod1);
    try {
        if (teaching)
            note.LoadTeachingNoteFromMemory(file.data(), file.size());
        else
            note.LoadNoteFromMemory(file.data(), file.size(), &key);
    } catch (const CQelException&) {
    }
    return 0;
}
