// The own house's message switch with every dialog slot open (dialogs that read one byte): 10,000
// server messages routed through the state's handlers and both groups of dialogs (target: at
// most 5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/LoginFixture.h"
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

} // namespace

} // namespace bench_my_house
