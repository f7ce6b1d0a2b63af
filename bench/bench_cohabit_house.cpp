// The shared house's entry on the starter set: its screen, marker, bubbles, scene 40, plates and
// requests built by Initialize, then released (target: at most 200 ms an entry).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "data/room/CohabitRoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace bench_cohabit_house {

namespace {

void BM_CohabitHouseInitialize(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CSceneMgr scene;
    CCameraMgr cameras;
    CChatSysMgr chat;
    CCohabitRoomSession house;
    std::strcpy(house.houseName, "bench");
    house.houseStyle = 2;
    house.district = 1;
    for (auto _ : state) {
        auto* cohabit = new CStateCohabitHouse;
        cohabit->LoadPicFolders();
        cohabit->Initialize();
        state.PauseTiming();
        cohabit->ReleaseResources();
        delete cohabit;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CohabitHouseInitialize)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

} // namespace bench_cohabit_house
