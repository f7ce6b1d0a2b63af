// The shared house's two residents on the starter set (null back end): both built with their
// plates (target at most 20 ms for the pair) and a re-dress of 60 items (13057, target at most
// 50 us).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/LoginFixture.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace bench_cohabit_residents {

namespace {

struct SResidentsHouse {
    SResidentsHouse() : fx(nullptr)
    {
        if (!testsupport::WriteStarterData(fx.cwd.Path()))
            std::abort();
        CArcFile::StartArc("Datas");
        std::strcpy(session.houseName, "bench");
        session.houseStyle = 2;
        session.district = 1;
        CPlayerInfo own;
        std::strcpy(own.m_name, "新舞者");
        own.m_gender = 1;
        own.m_level = 12;
        fx.players->AddOrUpdatePlayer(own, true, true);
        CPlayerInfo other;
        std::strcpy(other.m_name, "小舞");
        other.m_level = 30;
        fx.players->AddOrUpdatePlayer(other, false, false);
        session.ownResident = 0;
        session.residents[0] = fx.players->GetOwnInfo();
        session.residents[1] = fx.players->FindPlayer("小舞");
        house = new CStateCohabitHouse;
        house->LoadPicFolders();
        house->Initialize();
    }
    ~SResidentsHouse()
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

void BM_CohabitResidentsBuilt(benchmark::State& state)
{
    SResidentsHouse entered;
    for (auto _ : state) {
        entered.house->BuildResident(0);
        entered.house->BuildResident(1);
    }
    if (!entered.house->GetResident(0) || !entered.house->GetResident(1))
        state.SkipWithError("the residents were not built");
}
BENCHMARK(BM_CohabitResidentsBuilt)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CohabitResidentRedress(benchmark::State& state)
{
    SResidentsHouse entered;
    // Resident 1, skin 0, size 0, four values, 60 of the starter set's clothes.
    std::vector<uint8_t> body = {1, 0, 0};
    auto put = [&body](int32_t v) {
        for (int k = 0; k < 4; ++k)
            body.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    };
    for (int k = 0; k < 4; ++k)
        put(0);
    put(60);
    for (int k = 0; k < 60; ++k)
        put(k % 2 ? 20003 : 20004);
    for (auto _ : state) {
        CMsg msg(CStateCohabitHouse::kMsgResidentRedress, body.data(), int(body.size()));
        entered.house->OnNetMsg(&msg);
    }
}
BENCHMARK(BM_CohabitResidentRedress)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

} // namespace bench_cohabit_residents
