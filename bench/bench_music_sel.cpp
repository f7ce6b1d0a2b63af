// The song selection dialog: a keyword search over 2,000 titles (target: at most 0.5 ms), the
// same over 2,000 records of the second play style (0.5 ms), a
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
#include "dialog/songsel/MusicSelDlgVZ.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "support/LoginFixture.h"
#include "support/files/SongListWriter.h"
#include "support/starter/MusicSelLayout.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace bench_music_sel {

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

// The second play style's search: 2,000 records of 1,664 bytes, titles at 408 (target: at
// most 0.5 ms).
void BM_VZSearchOf2000Records(benchmark::State& state)
{
    std::vector<std::unique_ptr<SMatchSongRecord>> owned;
    std::vector<SMatchSongRecord*> list;
    for (int i = 0; i < kSongs; ++i) {
        auto r = std::make_unique<SMatchSongRecord>();
        const int32_t id = 5000 + i;
        std::memcpy(r->bytes + 4, &id, 4);
        std::snprintf(reinterpret_cast<char*>(r->bytes + 408), 400, "Beat title number %d", i);
        list.push_back(r.get());
        owned.push_back(std::move(r));
    }
    for (auto _ : state) {
        std::vector<SMatchSongRecord*> found = CMusicSelDlg_VZ::SearchVZ("number 19", list);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_VZSearchOf2000Records)->Unit(benchmark::kMicrosecond);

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

} // namespace bench_music_sel
