// The song list readers on arbitrary bytes: a deciphered server configuration and a
// Songlist.dat image, then the matching of entries and records. Bad counts are refused, never
// read past the data.
#include <cstddef>
#include <cstdint>

#include "note/SongListMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t split = data[0] * size / 256;
    CSongListMgr mgr;
    mgr.ParseServerConfig(data + 1, split > 0 ? split - 1 : 0);
    mgr.ParseSongList(static_cast<CSongListMgr::EMode>(data[1] % CSongListMgr::MODE_COUNT), data + split, size - split);
    mgr.BuildLists();
    return 0;
}
