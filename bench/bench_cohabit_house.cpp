// The shared house on the starter set: its entry (screen, marker, bubbles, scene 40, plates and
// requests built by Initialize, then released; target at most 200 ms an entry), one frame of the
// entered house with both residents (target at most 150 us) and 10,000 server messages through
// its switch with every dialog slot open (target at most 5 ms); the garden data of six pots
// (13042) for a selected growing pot, its care dialog made (target at most 50 us).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "CohabitBenchHouse.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "ui/UIDialog.h"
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

// A dialog that reads the first byte of every message it is given.
class CSinkDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t first = 0;
        msg->Read(first);
    }
};

// A frame with both residents standing (their avatars, plates, companions and the menu's clicks).
void BM_CohabitHouseFrame(benchmark::State& state)
{
    cohabitbench::SEnteredHouse entered(true);
    if (!entered.house->GetResident(0) || !entered.house->GetResident(1))
        state.SkipWithError("the residents were not built");
    for (auto _ : state)
        entered.house->MainStep();
}
BENCHMARK(BM_CohabitHouseFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_CohabitHouseMessages(benchmark::State& state)
{
    cohabitbench::SEnteredHouse entered(false);
    for (int slot = 0; slot < CStateCohabitHouse::DLG_COUNT; ++slot)
        entered.house->SetDialog(CStateCohabitHouse::EDialog(slot), new CSinkDlg);
    const uint8_t body[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i) {
            CMsg msg(7001, body, sizeof body);
            entered.house->OnNetMsg(&msg);
        }
}
BENCHMARK(BM_CohabitHouseMessages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CohabitHouseGardenData(benchmark::State& state)
{
    cohabitbench::SEnteredHouse entered(false);
    CohabitHouseLinks().garden = [](int, const std::vector<int32_t>&) -> IUIDialog* { return new CSinkDlg; };
    entered.house->SelectPot(1);
    std::vector<uint8_t> body = {0, 0, 0, 0, 6, 0, 0, 0};
    for (uint8_t pot = 1; pot <= 6; ++pot)
        body.insert(body.end(), {pot, 3, 2, 50, 0, 0, 0, 0, 0, 0, 1});
    body.insert(body.end(), {0, 2, 1, 0, 0});
    for (auto _ : state) {
        CMsg msg(13042, body.data(), int(body.size()));
        entered.house->OnNetMsg(&msg);
    }
    CohabitHouseLinks().garden = nullptr;
    if (!entered.house->GetDialog(CStateCohabitHouse::DLG_PLANT_DO))
        state.SkipWithError("the care dialog was not made");
}
BENCHMARK(BM_CohabitHouseGardenData)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

} // namespace bench_cohabit_house
