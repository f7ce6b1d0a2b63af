// The house TV's and record player's readers on arbitrary input: a replay's first bytes read as
// the list and as the row selection read them, a screenshot name (its date and its place in the
// folder), and the record player's favourites (3020) and song key (2070) bodies, without a
// layout. The first byte picks the reader; with bit 7 set a body changes a whole answer byte by
// byte so that the fuzzer reaches the entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzMessages.h"
#include "dialog/house/HouseFiles.h"
#include "dialog/house/HousePlayerDlg.h"
#include "net/Msg.h"

namespace fuzz_house_tv_target {

namespace {
CMsg BaseFavorites()
{
    CMsg m(CHousePlayerDlg::kMsgFavorites);
    m.Write(int32_t(2)).Write(int32_t(101 + CHousePlayerDlg::kFavoriteOffset)).Write(int32_t(7));
    return m;
}

CMsg BaseSongKey()
{
    CMsg m(CHousePlayerDlg::kMsgSongKey);
    m.Write(int32_t(0)).Write(uint8_t(1));
    for (int i = 0; i < 8 + 512; ++i)
        m.Write(uint8_t(i));
    return m;
}
} // namespace

} // namespace fuzz_house_tv_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_house_tv_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    switch (kind & 3) {
    case 0: {
        housefiles::SReplayHeader list, tagged;
        housefiles::ParseListHeader(data, size, &list);
        housefiles::ParseTaggedHeader(data, size, &tagged);
        if (list.tag < 0 || list.tag > 13 || tagged.tag < 0 || tagged.tag > 13)
            __builtin_trap();
        if (size < 12 && (tagged.songId || tagged.mode || tagged.playStyle))
            __builtin_trap();
        break;
    }
    case 1: {
        const std::string name(reinterpret_cast<const char*>(data), size);
        housefiles::TvFileEntry entry;
        housefiles::ParsePhotoName(name, &entry);
        const std::string path = housefiles::PathIn(housefiles::kPhotoFolder, name);
        // A name that is not a plain file name never makes a path.
        if (!path.empty() && (name.find_first_of("/\\") != std::string::npos || name == ".." || name.empty()))
            __builtin_trap();
        std::vector<housefiles::TvFileEntry> entries(2, entry);
        entries[1].year = 2000;
        housefiles::SortNewestFirst(entries);
        break;
    }
    default: {
        const bool key = (kind & 3) == 3;
        std::vector<uint8_t> body(data, data + size);
        if (kind & 0x80)
            body = ChangedFuzzBody(key ? BaseSongKey() : BaseFavorites(), data, size);
        CHousePlayerDlg dlg;
        CMsg msg(key ? CHousePlayerDlg::kMsgSongKey : CHousePlayerDlg::kMsgFavorites, body.data(), body.size());
        dlg.OnNetMsg(&msg);
        if (dlg.GetPageState(CHousePlayerDlg::TAB_FAVORITE).count != int32_t(dlg.GetFavoriteIds().size()))
            __builtin_trap();
        break;
    }
    }
    return 0;
}
