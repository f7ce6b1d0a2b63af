// The community hall (state 16, null back end): a frame of the overview with the pointer moving
// between the wedding and the shop buildings (glows fading in and out, tips and label halves),
// the scene's hall program and the UI manager's update (target: at most 200 us); and 10,000
// messages through the dispatcher with five dialogs open (target: at most 5 ms); and the own
// item list (7018) of 500 items and a room list (2003) of 200 rooms in the lobby view (targets:
// at most 1 ms each; the room list also at 32 to 256 rooms); and 500 to 4,000 arrivals placed in
// the all-players list (target: at most 100 ms for 2,000, growing in step with the count); and
// the friend list (2032) of 250 to 2,000 friends, growing in step with the count.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "support/LoginFixture.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace bench_hall {

namespace {

void BM_HallFrameWithHover(benchmark::State& state)
{
    // The scene graph outlives the fixture, whose state manager deletes the hall scene.
    CSceneMgr scene;
    CCameraMgr cameras;
    testsupport::CLoginFixture fx(nullptr);
    fx.states->SetHallScene(new CStageScene(49));
    auto* hall = new CStateCommunityHall;
    hall->SetPreviousState(3);
    fx.Enter(hall);
    CStageScene* hallScene = fx.states->GetHallScene();
    int frame = 0;
    for (auto _ : state) {
        fx.clock->now += 16;
        hallScene->hallHovered = (++frame / 30) % 2 ? 2 : 3;
        hall->MainStep();
        hall->Render();
        fx.ui->Update();
        benchmark::DoNotOptimize(hall->glowState);
    }
    // The scene's root goes with the manager's scene, not with the scene graph.
    if (scene.GetRoot()->HasChild(hallScene->GetSceneRoot()))
        scene.GetRoot()->RemoveChild(hallScene->GetSceneRoot());
}
BENCHMARK(BM_HallFrameWithHover)->Unit(benchmark::kMicrosecond);

// A dialog that reads the first byte of every message.
class CReaderDlg : public IHallDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        uint8_t first = 0;
        msg->Read(first);
        sum += first;
    }
    uint32_t sum = 0;
};

void BM_HallRouteTenThousandMessages(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    for (int slot = 0; slot < HALL_SLOT_COUNT; ++slot)
        HallLinks().dialogs[slot] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CReaderDlg); };
    auto* hall = new CStateCommunityHall;
    hall->SetPreviousState(3);
    fx.Enter(hall);
    for (int slot : {HALL_MAIL, HALL_RAINBOW, HALL_DAILY_TASK, HALL_WISH, HALL_OPTIONS})
        hall->OpenDialog(slot);
    const uint8_t body[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const uint16_t ids[4] = {2003, 40000, 13042, 2164};
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            hall->hallPlace = (i & 1) ? 4 : -1;
            CMsg msg(ids[i & 3], body, sizeof body);
            hall->OnNetMsg(&msg);
        }
    }
    HallLinks() = SHallLinks{};
}
BENCHMARK(BM_HallRouteTenThousandMessages)->Unit(benchmark::kMillisecond);

// A hall entered from the channel lobby, in its own lobby view.
CStateCommunityHall* EnterLobbyView(testsupport::CLoginFixture& fx)
{
    auto* hall = new CStateCommunityHall;
    hall->SetPreviousState(3);
    fx.Enter(hall);
    hall->EnterLobbyView();
    return hall;
}

// 7018 with 500 items read in the lobby view: counters, worn items, the loudspeaker tip, the own
// dancer rebuilt and the notices (target: at most 1 ms).
void BM_HallOwnItemListOf500(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    CStateCommunityHall* hall = EnterLobbyView(fx);
    CPlayerInfo own;
    std::strcpy(own.m_name, "me");
    fx.players->AddOrUpdatePlayer(own, true, true);
    CMsg list(7018);
    list.Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(500));
    for (int i = 0; i < 500; ++i) {
        list.Write(int16_t(1 + i % 70)).Write(uint32_t(100000 + i)).Write(int16_t(1)).Write(uint8_t(0));
        list.WriteString("2027-12-31");
        list.Write(uint8_t(0));
        list.WriteString("item");
        list.Write(uint16_t(1)).Write(uint8_t(i % 3 == 0 ? 1 : 0));
    }
    for (auto _ : state) {
        list.Clear();
        hall->OnNetMsg(&list);
        benchmark::DoNotOptimize(fx.players->GetOwnInfo()->m_smallSpeakerCount);
    }
}
BENCHMARK(BM_HallOwnItemListOf500)->Unit(benchmark::kMicrosecond);

// 2003 with all the rooms in the lobby view: read, filtered, sorted, both lists made and the page
// drawn on the starter layout (target: at most 1 ms for 200). The argument is the number of rooms
// (a room's number is a byte: at most 256).
void BM_HallRoomList(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    CStateCommunityHall* hall = EnterLobbyView(fx);
    CMsg list(2003);
    list.Write(int32_t(count)).Write(uint8_t(0));
    for (int i = 0; i < count; ++i) {
        list.Write(uint8_t(i)).Write(uint8_t(1 + i % 2));
        list.WriteString("舞台");
        list.Write(uint8_t(i % 3 == 0 ? 2 : i % 5)).Write(uint32_t(i * 7)).Write(uint8_t(0)).Write(uint8_t(1));
        list.Write(uint8_t(0)).Write(uint8_t(0)).Write(uint8_t(0)).Write(uint8_t(3)).Write(uint8_t(1)).Write(uint8_t(6));
        list.Write(int32_t(0)).Write(uint8_t(1)).Write(uint8_t(0));
    }
    for (auto _ : state) {
        list.Clear();
        hall->OnNetMsg(&list);
        benchmark::DoNotOptimize(hall->rooms.waiting.size());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HallRoomList)->Arg(32)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMicrosecond);

// Players arriving (2026) into the all-players list while it is on: each record added in its
// sorted place, the row placed by device and filled with its cells, the arrival greeting tested
// (target: at most 100 ms for 2,000). The argument is the number of arrivals: each should cost
// the same however long the list already is, so the time grows in step with it. Every size has
// the same mix of arrivals (names of one length; fames of every greeting range, in the same
// shares), so that a larger size does no other work than more of the same.
void BM_HallArrivals(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    CStateCommunityHall* hall = EnterLobbyView(fx);
    std::vector<CMsg> arrivals;
    arrivals.reserve(count);
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "player%05d", i);
        CMsg m(2026);
        m.WriteString(name);
        m.Write(uint16_t(1 + i % 200)).Write(uint8_t(i % 2)).Write(uint8_t(i % 3 == 0 ? 0 : 1)).Write(uint32_t(0));
        m.Write(int32_t(i % 100 * 60)).Write(uint8_t(0)).Write(uint8_t(0)).Write(uint32_t(0));
        arrivals.push_back(std::move(m));
    }
    const uint8_t listOn[5] = {0, 0, 0, 0, 0};
    for (auto _ : state) {
        state.PauseTiming();
        fx.players->ClearPlayers();
        CPlayerInfo own;
        std::strcpy(own.m_name, "me");
        own.m_inUserList = 1;
        fx.players->AddOrUpdatePlayer(own, true, true);
        CMsg on(2011, listOn, sizeof listOn);
        hall->OnNetMsg(&on);
        state.ResumeTiming();
        for (CMsg& m : arrivals) {
            m.Clear();
            hall->OnNetMsg(&m);
        }
        // The hall sorts the records once in the frame after the arrivals.
        fx.players->SortPlayers();
        benchmark::DoNotOptimize(fx.players->GetPlayerCount());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HallArrivals)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The friend list (2032) in the lobby view, half of the friends present: the records marked and
// sorted, the list emptied and made again, present friends on top with their cells, the others
// greyed below. The argument is the number of friends: each should cost the same however many
// there are.
void BM_HallFriendList(benchmark::State& state)
{
    const int count = int(state.range(0));
    testsupport::CLoginFixture fx(nullptr);
    CStateCommunityHall* hall = EnterLobbyView(fx);
    CPlayerInfo own;
    std::strcpy(own.m_name, "me");
    own.m_inUserList = 1;
    fx.players->AddOrUpdatePlayer(own, true, true);
    CMsg friends(2032);
    friends.Write(int32_t(0)).Write(int32_t(count));
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "friend%05d", i);
        if (i % 2 == 0) {
            CPlayerInfo present;
            std::strcpy(present.m_name, name);
            present.m_level = uint16_t(1 + i % 200);
            present.m_gender = uint8_t(i % 4 == 0);
            present.m_inUserList = 1;
            fx.players->AddOrUpdatePlayer(present, false, false);
        }
        friends.WriteString(name);
        friends.Write(uint8_t(0)).Write(uint8_t(0)).Write(int32_t(i * 10));
    }
    for (auto _ : state) {
        friends.Clear();
        hall->OnNetMsg(&friends);
        benchmark::DoNotOptimize(fx.players->m_friendCount);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_HallFriendList)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_hall
