// The own house on the starter set: the message switch with every dialog slot open (dialogs that
// read one byte), 10,000 server messages routed through the state's handlers and both groups of
// dialogs (target: at most 5 ms); Initialize (at most 150 ms); a frame of the house on the null
// back end (at most 100 us); the own item bag of 500 entries without an avatar to dress (at most
// 200 us).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/UIDialog.h"

namespace bench_my_house {

namespace {

class CReadingDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t first = 0;
        msg->Read(first);
        m_sum += first;
    }

private:
    uint32_t m_sum = 0;
};

void BM_MyHouseRoutes10000WithEverySlotOpen(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    auto house = std::make_unique<CStateMyHouse>();
    for (int slot = 0; slot < CStateMyHouse::DLG_COUNT; ++slot)
        house->SetDialog(CStateMyHouse::EDialog(slot), new CReadingDlg);
    const uint8_t body[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Ids the state does not handle itself, so that only the routing is measured.
    const uint16_t ids[] = {7001, 6001, 13042, 11025};
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            CMsg msg(ids[i & 3], body, sizeof body);
            house->OnNetMsg(&msg);
        }
    }
    house->SetDialog(CStateMyHouse::DLG_MAIL, nullptr);
}
BENCHMARK(BM_MyHouseRoutes10000WithEverySlotOpen)->Unit(benchmark::kMillisecond);

void AddOwnRecord(testsupport::CLoginFixture& fx)
{
    CPlayerInfo own;
    std::strcpy(own.m_name, "bench");
    own.m_level = 12;
    own.m_familyEmblem = -1;
    for (int32_t& badge : own.m_kindValues)
        badge = -1;
    fx.players->AddOrUpdatePlayer(own, true, true);
}

void BM_MyHouseInitialize(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CSceneMgr scene;
    CCameraMgr cameras;
    AddOwnRecord(fx);
    for (auto _ : state) {
        auto* house = new CStateMyHouse;
        house->LoadPicFolders();
        house->Initialize();
        state.PauseTiming();
        house->ReleaseResources();
        delete house;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MyHouseInitialize)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MyHouseFrame(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CSceneMgr scene;
    CCameraMgr cameras;
    AddOwnRecord(fx);
    auto* house = new CStateMyHouse;
    fx.Enter(house);
    for (auto _ : state)
        house->MainStep();
    house->ReleaseResources();
    fx.current = nullptr;
    delete house;
}
BENCHMARK(BM_MyHouseFrame)->Unit(benchmark::kMicrosecond);

void PutI16(std::vector<uint8_t>& b, int16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(uint16_t(v) >> 8));
}

void PutI32(std::vector<uint8_t>& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

void BM_MyHouseItemBag500(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    AddOwnRecord(fx);
    CStateMyHouse house;
    std::vector<uint8_t> body;
    PutI32(body, 1000);
    body.push_back(0);
    PutI32(body, 500);
    for (int i = 0; i < 500; ++i) {
        PutI16(body, int16_t(i % 78));
        PutI32(body, 100900 + i);
        PutI16(body, 1);
        body.push_back(0);
        PutI16(body, 0); // the term text, empty
        body.push_back(0);
        PutI16(body, 0);
        PutI16(body, 0);
        body.push_back(uint8_t(i & 1));
    }
    for (auto _ : state) {
        CMsg msg(7018, body.data(), int(body.size()));
        house.OnNetMsg(&msg);
    }
}
BENCHMARK(BM_MyHouseItemBag500)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_my_house
