// The song selection dialog: a keyword search over 2,000 titles (target: at most 0.5 ms), a
// favourites list (3020) of 500 songs sorted into the lists of 2,000 songs (at most 5 ms), and
// one page of twelve rows filled on the starter layout (at most 50 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/room/RoomSession.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "support/LoginFixture.h"
#include "support/files/SongListWriter.h"
#include "support/starter/MusicSelLayout.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr int kSongs = 2000;

// 2,000 normal keyboard songs with levels, lengths and marks, in the manager's lists.
void FillSongs(CSongListMgr& songs)
{
    for (int i = 0; i < kSongs; ++i) {
        const std::string title = "Song title number " + std::to_string(i);
        auto* r = new SSongRecord(testsupport::MakeSongRecord("s.ogg", 1000 + i, 1, 120.0f, title.c_str()));
        const uint16_t levels[3] = {uint16_t(i % 15 + 1), uint16_t(i % 15 + 1), uint16_t(i % 15 + 1)};
        std::memcpy(r->bytes + 476, levels, sizeof levels);
        r->bytes[196 + i % 3] = 1;
        songs.m_songs[CSongListMgr::MODE_NORMAL].push_back(r);
        songs.m_available[CSongListMgr::MODE_NORMAL].push_back(r);
        songs.m_availableByKind[0].push_back(r);
    }
    for (bool& allowed : songs.m_switches)
        allowed = true;
}

void BM_SearchOf2000Titles(benchmark::State& state)
{
    CSongListMgr songs;
    FillSongs(songs);
    const std::vector<SSongRecord*>& list = songs.m_available[CSongListMgr::MODE_NORMAL];
    for (auto _ : state) {
        std::vector<SSongRecord*> found = CMusicSelDlg::SearchSongs("number 19", list);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_SearchOf2000Titles)->Unit(benchmark::kMicrosecond);

void BM_FavouritesOf500(benchmark::State& state)
{
    CSongListMgr songs;
    FillSongs(songs);
    CRoomSession room;
    CMusicSelDlg dlg;
    CMsg list(CMusicSelDlg::kMsgFavourites);
    list.Write(int32_t(500));
    for (int i = 0; i < 500; ++i)
        list.Write(int32_t(1000 + i * 3 + CMusicSelDlg::kSongOffset));
    for (auto _ : state) {
        CMsg msg = list;
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(dlg.GetFavourites(CMusicSelDlg::FAV_NORMAL).data());
    }
}
BENCHMARK(BM_FavouritesOf500)->Unit(benchmark::kMicrosecond);

void BM_FillPage(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteMusicSelFiles(fx.cwd.Path());
    CUIPicMgr pics;
    SetCurrentPackage("Datas\\UI.bin");
    pics.LoadPics("roomdlg\\", 0);
    ResetCurrentPackage();
    CSongListMgr songs;
    FillSongs(songs);
    CMusicSelDlg dlg;
    dlg.Run();
    int32_t start = 0;
    for (auto _ : state) {
        dlg.FillPage(1, start);
        start = (start + 12) % kSongs;
    }
}
BENCHMARK(BM_FillPage)->Unit(benchmark::kMicrosecond);

} // namespace
