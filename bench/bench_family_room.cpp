// The family room (state 24, null back end): a frame of the room with 100 players present on its
// players' panel, the room's step and the UI manager's update of the screen (target: at most
// 100 us).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "2DControl/effects/EftBase.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/family/StateFamilyRoom.h"
#include "support/LoginFixture.h"
#include "ui/QelUIMgr.h"

namespace bench_family_room {

namespace {

void BM_FamilyRoomFrame(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CFamilyData family;
    family.m_visitedFamilyId = 7;
    CPlayerInfo own;
    std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
    std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
    own.m_familyId = 7;
    own.m_familyRole = 255;
    own.m_familyByte = 1;
    fx.players->AddOrUpdatePlayer(own, true, true);
    auto* room = new CStateFamilyRoom;
    fx.Enter(room);
    for (int i = 0; i < 100; ++i) {
        CFamilyRoomMember m;
        m.m_familyId = i % 3 ? 7 : 9;
        m.m_duty = uint8_t(i % 3);
        std::snprintf(m.m_name, sizeof(m.m_name), "player%d", i);
        m.m_level = uint16_t(150 + i);
        m.m_sex = uint8_t(i % 2);
        family.m_roomMembers.push_back(m);
    }
    CMsg present(7586);
    room->OnNetMsg(&present);
    room->OnBtnRoomList(0, nullptr, 0);
    if (Ctl2D::CEftBase* closing = fx.ui->FindEffect("tranwin32"))
        room->OnEffectEnd(closing);
    for (auto _ : state) {
        fx.clock->now += 16;
        room->MainStep();
        fx.ui->Update();
        benchmark::DoNotOptimize(room->GetPanel());
    }
}
BENCHMARK(BM_FamilyRoomFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_family_room
