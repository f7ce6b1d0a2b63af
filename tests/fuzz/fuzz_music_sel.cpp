// The song selection dialog's server messages and keyword search on arbitrary bytes, without a
// layout: any id with any body into OnNetMsg (the favourites list 3020 is read only for the ids
// its body holds, each sorted into the lists of a small song list), and any bytes as keyword
// and as a title for SearchSongs; the second play style's and the plimo variants take the same
// messages, and the second play style's search the same bytes. The first byte picks the message; with bit 7 set a whole
// favourites list is changed byte by byte so that the fuzzer reaches its ids.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/songsel/MusicSelDlg.h"
#include "dialog/songsel/MusicSelDlgPli.h"
#include "dialog/songsel/MusicSelDlgVZ.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "FuzzMessages.h"

namespace fuzz_music_sel_target {

namespace {
CMsg BaseFavourites()
{
    CMsg m(CMusicSelDlg::kMsgFavourites);
    m.Write(int32_t(3));
    for (int32_t id : {101, 102, 9999})
        m.Write(int32_t(id + CMusicSelDlg::kSongOffset));
    return m;
}

SSongRecord* Song(int32_t id, const std::string& title)
{
    auto* r = new SSongRecord;
    std::memcpy(r->bytes + 456, &id, 4);
    const int32_t keyboard = 1;
    std::memcpy(r->bytes + 452, &keyboard, 4);
    std::memcpy(r->bytes + 564, title.data(), title.size() < 63 ? title.size() : 63);
    return r;
}
} // namespace

} // namespace fuzz_music_sel_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_music_sel_target;
    if (size < 3)
        return 0;
    const uint8_t kind = data[0];
    const uint16_t anyId = uint16_t(data[1] | data[2] << 8);
    data += 3;
    size -= 3;
    CSongListMgr songs;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (int32_t id : {101, 102})
        songs.m_songs[CSongListMgr::MODE_NORMAL].push_back(Song(id, id == 101 ? "Demo" : bytes));
    for (SSongRecord* r : songs.m_songs[CSongListMgr::MODE_NORMAL]) {
        songs.m_available[CSongListMgr::MODE_NORMAL].push_back(r);
        songs.m_availableByKind[0].push_back(r);
    }
    std::vector<uint8_t> body(data, data + size);
    uint16_t id = anyId;
    switch (kind & 3) {
    case 0: id = CMusicSelDlg::kMsgFavourites; break;
    case 1: id = CMusicSelDlg::kMsgFavouriteAddAck; break;
    case 2: id = CMusicSelDlg::kMsgFavouriteDelAck; break;
    default: break;
    }
    if (kind & 0x80) {
        id = CMusicSelDlg::kMsgFavourites;
        body = ChangedFuzzBody(BaseFavourites(), data, size);
    }
    {
        CMusicSelDlg dlg;
        CMsg msg(id, body.data(), body.size());
        dlg.OnNetMsg(&msg);
        for (int list = 0; list < CMusicSelDlg::FAV_COUNT; ++list)
            if (dlg.GetFavourites(list).size() > body.size() / 4)
                __builtin_trap();
    }
    // The variants on the same message: the second play style ignores all but the list, the
    // plimo dialog sorts the list's ids into the plimo favourites only.
    for (SSongRecord* r : songs.m_songs[CSongListMgr::MODE_NORMAL])
        songs.m_available[CSongListMgr::MODE_PLIMO].push_back(r);
    {
        CMusicSelDlg_VZ vz;
        CMsg msg(id, body.data(), body.size());
        vz.OnNetMsg(&msg);
        for (int list = 0; list < CMusicSelDlg::FAV_COUNT; ++list)
            if (!vz.GetFavourites(list).empty())
                __builtin_trap();
    }
    {
        CMusicSelDlg_Pli pli;
        CMsg msg(id, body.data(), body.size());
        pli.OnNetMsg(&msg);
        for (int list = 0; list < CMusicSelDlg::FAV_COUNT; ++list)
            if (pli.GetFavourites(list).size() > (list == CMusicSelDlg::FAV_PLIMO ? body.size() / 4 : 0))
                __builtin_trap();
    }
    // The second play style's search on any bytes, as keyword and as a whole title field.
    {
        SMatchSongRecord a, b;
        std::memcpy(a.bytes + CMusicSelDlg_VZ::kTitleAt, data, size < 400 ? size : 400);
        std::memcpy(b.bytes + CMusicSelDlg_VZ::kTitleAt, "Demo", 4);
        const std::vector<SMatchSongRecord*> vzList = {&a, &b};
        if (CMusicSelDlg_VZ::SearchVZ(bytes, vzList).size() > vzList.size())
            __builtin_trap();
    }
    const std::vector<SSongRecord*>& list = songs.m_available[CSongListMgr::MODE_NORMAL];
    const std::vector<SSongRecord*> found = CMusicSelDlg::SearchSongs(bytes, list);
    if (found.size() > list.size())
        __builtin_trap();
    return 0;
}
