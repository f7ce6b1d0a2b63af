// The pet dialog as a player with a full pet table meets it: an 11011 with sixteen pets (one
// carried, one on an adventure, one monster) read into the open dialog over our layout, which
// builds the sixteen previews and fills the information window (null back end; target: at most
// 5 ms).
#include <benchmark/benchmark.h>

#include <climits>
#include <string>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/Msg.h"
#include "support/LoginFixture.h"
#include "support/starter/PetInfoDlgLayout.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace {

CMsg FullList()
{
    CMsg m(CPetInfoDlg::kMsgListAck);
    m.Write(uint8_t(16));
    for (int i = 0; i < 16; ++i) {
        const int32_t species = i == 5 ? 1000150 : 1000120 + i % 4;
        m.Write(int32_t(i + 1)) << "pet" + std::to_string(i);
        m.Write(species) << std::string("2027年12月31日");
        m.Write(uint8_t(i == 3 ? 1 : i == 7 ? 3 : 0)).Write(uint8_t(20 + i)).Write(int32_t(100)).Write(int16_t(60));
        m.Write(int16_t(60)).Write(int16_t(60)).Write(uint8_t(species == 1000150 ? 0 : 1));
        for (int part = 0; part < 13; ++part)
            m.Write(int32_t(INT_MAX));
        m.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(-1));
    }
    m.Write(int32_t(7)).Write(int32_t(30));
    return m;
}

void BM_PetListWith16Pets(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WritePetInfoFiles(fx.cwd.Path());
    CUIPicMgr pics;
    SetCurrentPackage("Datas\\UI.bin");
    pics.LoadPics("PetInfoDlg\\", 0);
    ResetCurrentPackage();
    CPlayerInfoMgr players;
    CPlayerInfo own;
    players.AddOrUpdatePlayer(own, true, true);
    CPetInfoDlg dlg;
    dlg.Run();
    const CMsg list = FullList();
    for (auto _ : state) {
        CMsg msg(list);
        msg.Clear();
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(dlg.GetPetCount());
    }
}
BENCHMARK(BM_PetListWith16Pets)->Unit(benchmark::kMillisecond);

} // namespace
