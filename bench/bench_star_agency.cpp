// The star store's cost: 500 stars of one owner added under their three indexes, then walked by
// state, the own-star way the agency screen lists them (aim: at most 2 ms for both). The agency
// screen's frame on the starter set (null back end): eight customers walking the street (their
// models, walk and labels) and ten filled shelves (aim: at most 150 us).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/chat/ChatSysMgr.h"
#include "net/Msg.h"
#include "state/superstar/StateSuperStar.h"
#include "support/LoginFixture.h"
#include "support/starter/StarterData.h"
#include "system/files/ArcFile.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/services/TimerTable.h"
#include "ui/QelUIMgr.h"

namespace bench_star_agency {

namespace {

void BM_AddAndWalk500StarsByState(benchmark::State& state)
{
    for (auto _ : state) {
        CSuperStarData data;
        for (int i = 0; i < 500; ++i) {
            auto star = std::make_unique<SuperStarInfo>();
            star->id = i;
            std::snprintf(star->name, sizeof star->name, "star%03d", (i * 37) % 500);
            star->state = i % 4;
            data.AddStar("Me", std::move(star));
        }
        int walked = 0;
        SuperStarInfo* out = nullptr;
        for (int32_t s = 0; s < 4; ++s)
            while (data.NextStarOfState("Me", s, out))
                ++walked;
        benchmark::DoNotOptimize(walked);
    }
}
BENCHMARK(BM_AddAndWalk500StarsByState)->Unit(benchmark::kMillisecond);

void PutI32(std::vector<uint8_t>& body, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        body.push_back(uint8_t(uint32_t(v) >> (8 * k)));
}

// The own company with ten stars on its ten shelves and one customer kind, its screen entered.
struct SAgencyStreet {
    SAgencyStreet() : fx(nullptr)
    {
        if (!testsupport::WriteStarterData(fx.cwd.Path()))
            std::abort();
        CArcFile::StartArc("Datas");
        scene.Initialize();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "me");
        fx.players->AddOrUpdatePlayer(own, true, true);
        for (int i = 0; i < 10; ++i) {
            auto star = std::make_unique<SuperStarInfo>();
            std::snprintf(star->name, sizeof star->name, "star%d", i);
            star->id = i + 1;
            star->attributes[1] = 20.0f;
            data.AddStar("me", std::move(star));
        }
        auto record = std::make_unique<CompanyRecord>();
        std::snprintf(record->name, sizeof record->name, "%s", "me");
        record->level = 1;
        record->customerKinds = 1;
        company.SetCompany(std::move(record));
        agency = new CStateSuperStar;
        fx.Enter(agency);
        agency->GetCompanyTable().Parse("1 1000000 3 4 5 6\n", 18);
        std::vector<uint8_t> shelves;
        PutI32(shelves, 0);
        PutI32(shelves, 10);
        for (int i = 0; i < 10; ++i)
            for (int32_t v : {i, i + 1, 1, 1000000})
                PutI32(shelves, v);
        Deliver(CStateSuperStar::kMsgShelvesAck, shelves);
        agency->SetActiveCustomers(8, 1.0f);
        std::vector<uint8_t> kinds;
        for (int32_t v : {0, 1, 0, 10, 1})
            PutI32(kinds, v);
        Deliver(CStateSuperStar::kMsgCustomerKindsAck, kinds);
    }
    void Deliver(uint16_t id, const std::vector<uint8_t>& body)
    {
        CMsg msg(id, body.data(), body.size());
        agency->OnNetMsg(&msg);
    }
    ~SAgencyStreet()
    {
        // The screen lets its street go while the scene that holds the models is still there.
        delete fx.current;
        fx.current = nullptr;
        scene.ClearScene();
        CArcFile::StopArc();
    }
    testsupport::CLoginFixture fx;
    CSceneMgr scene;
    CCameraMgr cameras;
    CChatSysMgr chat;
    CTimerTable timers;
    CSuperStarData data;
    CSuperStarCompany company;
    CStateSuperStar* agency = nullptr;
};

void BM_AgencyStreetFrame(benchmark::State& state)
{
    SAgencyStreet street;
    int models = 0;
    for (int i = 0; i < 8; ++i)
        models += street.agency->GetCustomer(i).hasModel;
    if (models != 8 || street.agency->GetFilledShelves() != 10) {
        state.SkipWithError("the street has not eight customers and ten filled shelves");
        return;
    }
    for (auto _ : state) {
        street.fx.clock->now += 16;
        street.agency->MainStep();
        street.fx.ui->Update();
        street.scene.Update();
        benchmark::DoNotOptimize(street.agency->GetCustomer(0).pos[2]);
    }
}
BENCHMARK(BM_AgencyStreetFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_star_agency
