// The item bag's views: a bag list 7018 of 500 items taken apart by the open dialog, which
// rebuilds the cabinet, draws its first page of eight previews and the equipped panel, as each
// opening and each use does (target: at most 300 µs). The dialog stands on our layout with the
// UI manager of the log-in fixture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/itembag/ItemDlg.h"
#include "net/Msg.h"
#include "support/LoginFixture.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/starter/ItemDlgLayout.h"

namespace bench_item_bag_views {

namespace {
constexpr int kItems = 500;

CMsg BagList()
{
    CMsg msg(7018);
    msg.Write<int32_t>(0).Write<uint8_t>(0).Write<int32_t>(kItems);
    for (int i = 0; i < kItems; ++i) {
        // Bag-range ids; every tenth in use at a bag position the panel shows.
        const int32_t id = 100000 + i * 3;
        const bool inUse = i % 10 == 0;
        msg.Write<uint16_t>(static_cast<uint16_t>(inUse ? 3 + i / 10 % 15 : 100 + i)).Write<int32_t>(id);
        msg.Write<uint16_t>(static_cast<uint16_t>(i % 9 + 1)).Write<uint8_t>(0);
        msg << "2027-12-31";
        msg.Write<uint8_t>(static_cast<uint8_t>(i % 2));
        msg << ("道具 " + std::to_string(i));
        msg.Write<uint16_t>(1).Write<uint8_t>(inUse ? 1 : 0);
    }
    return msg;
}
} // namespace

static void BM_BagViews500(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteItemDlgFiles(fx.cwd.Path());
    // The previews' model, as the item package holds it (a missing one is searched for again at
    // every load, which no player meets).
    const std::filesystem::path models = std::filesystem::path(fx.cwd.Path()) / "Datas" / "Daoju";
    std::filesystem::create_directories(models);
    testsupport::WriteBytes((models / "daoju.hrc").string(), fixture::WriteHrc(fixture::ThreeBoneFrames()));
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof own.m_name, "%s", "Me");
    own.m_bagCapacity = kItems;
    fx.players->AddOrUpdatePlayer(own, true, true);
    CItemDlg dlg;
    dlg.Run();
    const CMsg list = BagList();
    for (auto _ : state) {
        CMsg msg = list;
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(dlg.m_cabinet.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_BagViews500)->Unit(benchmark::kMicrosecond);

} // namespace bench_item_bag_views
