// The player's card as a player with many pets meets it: a 2038 with sixteen pets (one out), a
// baby, worn items and a special title read into the open card over our layout, which fills the
// header, the profile, statistics and medal pages and builds the avatars (null back end;
// target: at most 2 ms). The achievement page of 1,000 owned achievements scrolled to its end
// (target: at most 100 us a fill). The servant game's page data of a master with seven
// attendants and 200 news entries (target: at most 1 ms an answer).
#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "support/LoginFixture.h"
#include "support/PlayerMsgWriter.h"
#include "support/starter/PlayerInfoLayout.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace bench_player_card {

namespace {

void BM_PlayerCardWith16Pets(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WritePlayerInfoFiles(fx.cwd.Path());
    CUIPicMgr pics;
    SetCurrentPackage("Datas\\UI.bin");
    pics.LoadPics("PlayerInformationDlg\\", 0);
    pics.LoadPics("AngelBadge\\", 0);
    ResetCurrentPackage();
    CPlayerInfoMgr players;
    CPlayerInformationDlg dlg("bob", 1);
    dlg.Run();
    SPlayerCardSpec spec;
    spec.name = "bob";
    spec.experience = 900000;
    spec.charmLevel = 60;
    spec.luck = 500;
    spec.famePoints = 20000;
    spec.medalBits = 0xFFFF;
    spec.worn = {20001, 30001, 17697, 28940};
    for (int i = 0; i < 16; ++i) {
        SPetBlock pet;
        pet.id = i;
        pet.name = "pet" + std::to_string(i);
        pet.isOut = i == 3 ? 1 : 0;
        spec.pets.push_back(pet);
    }
    spec.babyId = 5;
    spec.baby.name = "kid";
    spec.titles = {{7, 2}};
    const CMsg card = MakePlayerCard(spec);
    for (auto _ : state) {
        CMsg msg(card);
        msg.Clear();
        dlg.OnNetMsg(&msg);
        benchmark::DoNotOptimize(dlg.GetShownRecord()->m_level);
    }
}
BENCHMARK(BM_PlayerCardWith16Pets)->Unit(benchmark::kMillisecond);

void BM_AchievementPageFill1000(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WritePlayerInfoFiles(fx.cwd.Path());
    std::filesystem::create_directories(fx.cwd.Path() + "/Datas");
    {
        std::ofstream table(fx.cwd.Path() + "/Datas/Effort.txt", std::ios::binary);
        for (int p = 0; p < 1000; ++p)
            table << p << ' ' << p << ' ' << 301200 + p % 10 << " 0 1\r\n";
    }
    CUIPicMgr pics;
    SetCurrentPackage("Datas\\UI.bin");
    pics.LoadPics("PlayerInformationDlg\\", 0);
    ResetCurrentPackage();
    CPlayerInfoMgr players;
    CPlayerInformationDlg dlg("bob", 1);
    dlg.Run();
    CMsg list(CPlayerInformationDlg::kMsgEffortListAck);
    list.Write(uint32_t(0)).Write(uint32_t(1000));
    for (uint32_t id = 0; id < 1000; ++id) {
        list.Write(id) << "achievement";
        list.Write(uint8_t(id < 6 ? id + 1 : 0));
    }
    dlg.OnNetMsg(&list);
    dlg.OnEffortScroll(nullptr, 988);
    for (auto _ : state) {
        dlg.FillEffortPage();
        benchmark::DoNotOptimize(dlg.GetEffortPosition());
    }
}
BENCHMARK(BM_AchievementPageFill1000)->Unit(benchmark::kMicrosecond);

void BM_ServantGamePage7Attendants200News(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    testsupport::WritePlayerInfoFiles(fx.cwd.Path());
    CUIPicMgr pics;
    SetCurrentPackage("Datas\\UI.bin");
    pics.LoadPics("PlayerInformationDlg\\", 0);
    ResetCurrentPackage();
    CPlayerInfoMgr players;
    CPlayerInformationDlg dlg("bob", 1);
    dlg.Run();
    CMsg master(CPlayerInformationDlg::kMsgRightsState);
    master.Write(int32_t(0)).Write(uint32_t(2));
    for (int i = 1; i < 9; ++i)
        master.Write(uint32_t(3));
    dlg.OnNetMsg(&master);
    CMsg data(CPlayerInformationDlg::kMsgRightsDataAck);
    data.Write(int32_t(0)).Write(uint32_t(2)).Write(uint32_t(7)).Write(uint32_t(7));
    for (int i = 0; i < 7; ++i) {
        data << ("attendant" + std::to_string(i));
        data.Write(uint32_t(3600 + i));
    }
    data.Write(uint32_t(0)).Write(uint32_t(900)).Write(uint32_t(3)).Write(uint32_t(200));
    for (uint32_t i = 0; i < 200; ++i) {
        const uint32_t type = 1 + i % 50;
        data.Write(type) << "someone";
        if (type == 4)
            data << "another";
    }
    auto* news = dynamic_cast<Ctl2D::CCtlListCtrl*>(dlg.Ctl("MyInteractive"));
    for (auto _ : state) {
        data.Clear();
        dlg.OnNetMsg(&data);
        benchmark::DoNotOptimize(dlg.GetRightsGame().attendants.size());
        // The news list would otherwise grow by 200 lines an answer.
        state.PauseTiming();
        if (news)
            news->DeleteAllItems();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ServantGamePage7Attendants200News)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_player_card
