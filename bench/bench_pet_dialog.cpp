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

namespace bench_pet_dialog {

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

// The dialog open over our layout for the own player.
struct SOpenDialog {
    SOpenDialog()
    {
        testsupport::WritePetInfoFiles(fx.cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        pics.LoadPics("PetInfoDlg\\", 0);
        ResetCurrentPackage();
        CPlayerInfo own;
        players.AddOrUpdatePlayer(own, true, true);
        dlg.Run();
    }
    testsupport::CLoginFixture fx{nullptr};
    CUIPicMgr pics;
    CPlayerInfoMgr players;
    CPetInfoDlg dlg;
};

void BM_PetListWith16Pets(benchmark::State& state)
{
    SOpenDialog open;
    CPetInfoDlg& dlg = open.dlg;
    const CMsg list = FullList();
    for (auto _ : state) {
        CMsg msg(list);
        msg.Clear();
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(dlg.GetPetCount());
    }
}
BENCHMARK(BM_PetListWith16Pets)->Unit(benchmark::kMillisecond);

// The pet bag of a long-standing player: 11015 with 500 entries (clothes and items mixed) read
// into the open dialog, which splits the lists and fills the clothes page (target: at most 1 ms).
void BM_PetBagWith500Entries(benchmark::State& state)
{
    SOpenDialog open;
    CPetInfoDlg& dlg = open.dlg;
    CMsg bag(CPetInfoDlg::kMsgItemList);
    bag.Write(int32_t(500));
    for (int i = 0; i < 500; ++i) {
        bag.Write(int32_t(i % 2 ? 1030000 + i : 1090000 + i)).Write(int16_t(3)).Write(uint8_t(i % 7 == 0));
        bag << std::string("2027年12月31日");
        bag.Write(uint8_t(1)) << "item" + std::to_string(i);
        bag.Write(int16_t(10)).Write(uint8_t(0));
    }
    for (auto _ : state) {
        CMsg msg(bag);
        msg.Clear();
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(dlg.BagAll().size());
    }
}
BENCHMARK(BM_PetBagWith500Entries)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_pet_dialog
