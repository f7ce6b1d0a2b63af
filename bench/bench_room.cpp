// The room (state 6): the room's entry on the starter set, construction, picture folders and
// Initialize with the screen's layout parse included (target: at most 150 ms); one frame of the
// room's step with sixteen occupied seats and their dancers, every seat's
// info blink on and a few dialogs open (target: at most 100 us); the dancers of sixteen seats
// built again (target: at most 30 ms); and 10,000 server messages
// through the state manager's router, the room session first, into the room and its open
// dialogs (target: at most 5 ms in all).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "ui/UIDialog.h"

namespace {

class CQuietDlg : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t v = 0;
        msg->Read(v);
    }
};

struct SRoomBench {
    SRoomBench() : net(new CFakeNetHandler), fx(net)
    {
        net->SetConnected(true);
        for (int kind = 0; kind < RDLG_COUNT; ++kind)
            RoomLinks().dialogs.plain[kind] = [] { return static_cast<IUIDialog*>(new CQuietDlg); };
        for (int seat = 0; seat < CStateRoom::kSeats; ++seat) {
            auto& p = players.emplace_back(std::make_unique<CPlayerInfo>());
            p->m_name[0] = char('a' + seat);
            fx.room->seatPlayers[seat] = p.get();
            fx.room->seatStates[seat] = 1;
        }
        fx.room->localSeat = fx.room->hostSeat = 0;
    }
    ~SRoomBench()
    {
        for (auto& seat : fx.room->seatPlayers)
            seat = nullptr;
        RoomLinks() = SRoomLinks{};
    }
    void OpenDialogs(CStateRoom* room)
    {
        for (ERoomDialog kind : {RDLG_MAIL, RDLG_VIP, RDLG_WINGS, RDLG_COHABIT_TASK, RDLG_EXCHANGE_AWARD})
            room->Create(kind);
    }
    CFakeNetHandler* net;
    testsupport::CLoginFixture fx;
    CMailBox mail;
    std::vector<std::unique_ptr<CPlayerInfo>> players;
};

void BM_RoomEntryWithScreen(benchmark::State& state)
{
    SRoomBench b;
    for (auto _ : state) {
        auto* room = new CStateRoom; // the fixture deletes the room before
        b.fx.Enter(room);
        b.net->m_sent.clear();
    }
}
BENCHMARK(BM_RoomEntryWithScreen)->Unit(benchmark::kMillisecond);

void BM_RoomFrameSixteenSeats(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    b.OpenDialogs(room);
    for (int seat = 0; seat < CStateRoom::kSeats; ++seat)
        room->SetBlinkGate(seat, 1, 1);
    room->Update();
    for (auto _ : state) {
        b.fx.clock->now += 16;
        room->Update();
        b.net->m_sent.clear();
    }
}
BENCHMARK(BM_RoomFrameSixteenSeats)->Unit(benchmark::kMicrosecond);

// The dancers and plates of sixteen seats built again from nothing (target: at most 30 ms).
void BM_BuildSeatActorsSixteen(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    for (auto _ : state) {
        for (int seat = 0; seat < CStateRoom::kSeats; ++seat)
            room->SetSeatActor(seat, nullptr);
        room->BuildSeatActors();
    }
}
BENCHMARK(BM_BuildSeatActorsSixteen)->Unit(benchmark::kMillisecond);

// 3014 of sixteen players whose dancers are all built again: the dancers, the seat buttons, the
// playing seats placed with their effects (target: at most 20 ms).
void BM_RoomRefreshSixteen(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    CMsg refresh(3014);
    for (auto _ : state) {
        for (int seat = 0; seat < CStateRoom::kSeats; ++seat)
            room->SetSeatActor(seat, nullptr);
        refresh.Clear();
        room->OnRoomRefresh(&refresh);
    }
}
BENCHMARK(BM_RoomRefreshSixteen)->Unit(benchmark::kMillisecond);

void BM_TenThousandRoutedMessages(benchmark::State& state)
{
    SRoomBench b;
    CStateFactory::Register(CStateRoom::kStateId, [] { return static_cast<IState*>(new CStateRoom); });
    CStateMgr& states = *b.fx.states;
    states.ChangeState(CStateRoom::kStateId);
    CStateRoom* room = nullptr;
    for (int i = 0; i < 100000 && !(room && room->GetPhase() == IState::PHASE_RUNNING); ++i) {
        states.Update();
        room = dynamic_cast<CStateRoom*>(states.GetCurrentState());
        std::this_thread::yield();
    }
    if (!room || room->GetPhase() != IState::PHASE_RUNNING) {
        state.SkipWithError("the room did not start");
        return;
    }
    b.OpenDialogs(room);
    // A mix of what a busy room hears: seat and team changes, emotes, plant and pet news,
    // chat-free ids the room passes only to its dialogs.
    const uint16_t ids[] = {4009, 4005, 3036, 3035, 13062, 11019, 3046, 4034, 2141, 9999};
    std::vector<CMsg> messages;
    for (int i = 0; i < 10000; ++i) {
        CMsg m(ids[i % 10]);
        m.Write(uint8_t(i % 6)).Write(uint8_t(i % 2)).Write(int32_t(i));
        messages.push_back(m);
    }
    for (auto _ : state) {
        for (CMsg& m : messages) {
            m.Clear();
            states.OnNetMsg(&m);
        }
        benchmark::DoNotOptimize(room->GetItemRequestPending());
    }
    CStateFactory::ClearRegistered();
}
BENCHMARK(BM_TenThousandRoutedMessages)->Unit(benchmark::kMillisecond);

} // namespace
