// The refine dialog's material list: a 2140 of 27 pairs handed to the open dialog, which rebuilds
// the materials, the sorted views, the 49 recipes and redraws the grid and the first list over
// our layout with the null back end (target: at most 300 us).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/refine/RefineDlg.h"
#include "net/Msg.h"
#include "support/LoginFixture.h"
#include "support/starter/RefineLayout.h"

namespace bench_refine {

namespace {

void BM_RefineMaterialListOf27Pairs(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WriteRefineFiles(fx.cwd.Path());
    CPlayerInfo me;
    std::strcpy(me.m_name, "Me");
    me.m_gender = 1;
    fx.players->AddOrUpdatePlayer(me, true, false);
    CRefineDlg dlg;
    dlg.Run();
    std::vector<uint8_t> body = {12, 27};
    for (uint8_t kind = 0; kind < 27; ++kind) {
        body.push_back(kind);
        body.push_back(static_cast<uint8_t>(kind * 7 % 40));
    }
    for (auto _ : state) {
        CMsg msg(CRefineDlg::kMsgMaterials, body.data(), body.size());
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(dlg.GetBook().m_recipes.data());
    }
}
BENCHMARK(BM_RefineMaterialListOf27Pairs)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_refine
