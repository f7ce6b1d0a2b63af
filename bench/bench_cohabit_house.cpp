// The shared house on the starter set: its entry (screen, marker, bubbles, scene 40, plates and
// requests built by Initialize, then released; target at most 200 ms an entry), one frame of the
// entered house (target at most 150 us) and 10,000 server messages through its switch with every
// dialog slot open (target at most 5 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "data/room/CohabitRoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "ui/UIDialog.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/LoginFixture.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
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

struct SEnteredHouse {
    SEnteredHouse() : fx(nullptr)
    {
        // The starter set's scene, pots and clips: without them every frame would time the
        // look-ups of missing files instead of the house.
        if (!testsupport::WriteStarterData(fx.cwd.Path()))
            std::abort();
        CArcFile::StartArc("Datas");
        std::strcpy(session.houseName, "bench");
        session.houseStyle = 2;
        session.district = 1;
        house = new CStateCohabitHouse;
        house->LoadPicFolders();
        house->Initialize();
    }
    ~SEnteredHouse()
    {
        house->ReleaseResources();
        delete house;
        CArcFile::StopArc();
    }
    testsupport::CLoginFixture fx;
    CSceneMgr scene;
    CCameraMgr cameras;
    CChatSysMgr chat;
    CCohabitRoomSession session;
    CStateCohabitHouse* house = nullptr;
};

void BM_CohabitHouseFrame(benchmark::State& state)
{
    SEnteredHouse entered;
    for (auto _ : state)
        entered.house->MainStep();
}
BENCHMARK(BM_CohabitHouseFrame)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_CohabitHouseMessages(benchmark::State& state)
{
    SEnteredHouse entered;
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

} // namespace

} // namespace bench_cohabit_house
