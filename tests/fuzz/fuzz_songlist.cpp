// The song list readers on arbitrary bytes: a deciphered server configuration and a
// Songlist.dat image, then the matching of entries and records. Bad counts are refused, never
// read past the data.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "note/chart/SongListMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t split = data[0] * size / 256;
    CSongListMgr mgr;
    // The tag in front, so that the fuzzer reaches the counts behind it.
    std::vector<uint8_t> config(CSongListMgr::kConfigTag, CSongListMgr::kConfigTag + 17);
    if (split > 1)
        config.insert(config.end(), data + 1, data + split);
    mgr.ParseServerConfig(config.data(), config.size());
    mgr.ParseSongList(static_cast<CSongListMgr::EMode>(data[1] % CSongListMgr::MODE_COUNT), data + split, size - split);
    mgr.BuildLists();
    return 0;
}
