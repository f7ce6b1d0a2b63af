/*
 * Chooses the replay state by reading the tag and then the room block straight after it, in that
 * order, since the second read goes on where the first one ended.
 */
#include "state/HouseReplayFile.h"

#include "note/replay/ReplayFileLayout.h"
#include "system/files/FileWin32.h"

namespace housereplay {

int StateOfFile(const std::string& path, int lastTag, std::string* problem)
{
    CFileWin32 file;
    if (!file.OpenRead(path.c_str())) {
        if (problem)
            *problem = "the replay file cannot be opened: the first replay state";
        return kStateReplay;
    }
    char tag[replayfile::kTagSize] = {};
    if (file.Read(tag, sizeof tag) != sizeof tag) {
        if (problem)
            *problem = "the replay file is shorter than its tag";
        return kStateReplay;
    }
    const int number = replayfile::TagNumber(tag);
    // A tag outside the range is no read failure, so `problem` stays untouched: with `lastTag` 7,
    // tag 8 gives 18 silently.
    if (number < kFirstTag || number > lastTag)
        return kStateReplay;
    uint8_t block[replayfile::kRoomBlockSize] = {};
    if (file.Read(block, sizeof block) != sizeof block) {
        if (problem)
            *problem = "the replay file is shorter than its header: the first replay state";
        return kStateReplay;
    }
    // Only the byte value 1 selects state 19.
    return block[kStyleOffset] == 1 ? kStateReplayStyle2 : kStateReplay;
}

} // namespace housereplay
