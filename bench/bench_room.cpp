// The room (state 6): the room's entry on the starter set, construction, picture folders and
// Initialize with the screen's layout parse included (target: at most 150 ms); one frame of the
// room's step with sixteen occupied seats and their dancers, every seat's
// info blink on and a few dialogs open (target: at most 100 us); the dancers of sixteen seats
// built again (target: at most 30 ms); and 10,000 server messages
// through the state manager's router, the room session first, into the room and its open
// dialogs (target: at most 5 ms in all); the host's start press to the start request sent
// (target: at most 1 ms); a PK answer of five record pairs read and applied (target: 20 us);
// the mode display and the song panel refreshed (target: at most 50 us each); six playing seats
// restored by the magic mirror (target: at most 5 ms); the free-mode panel's refresh (10 us) and
// the results' bonus blink (5 us); a mouse move over a seat with ten honours, the honour panel
// filled again (target: at most 200 us); a house room's 13042 of six pots (50 us); 1,000 relayed
// walks (1 ms) and mail lists of 500 to 4,000 (500: 1 ms; each size costs in proportion); 14006 for sixteen seats, each starting its item
// animation of six frames (target: at most 200 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/FreeModeGlobals.h"
#include "data/room/RoomSession.h"
#include "2DControl/CtlBase.h"
#include "dialog/results/FreeModeBonusFx.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "ui/UIDialog.h"

namespace bench_room {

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

// The magic mirror's restore of six playing seats in preset outfits: every part slot dressed
// again from the worn items, the plain expression, the idle, the music muted (target: at most
// 5 ms; the meshes are the resource manager's after the first pass).
void BM_RestoreSixPlayingSeats(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    for (auto _ : state) {
        for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat)
            b.fx.room->seatPlayers[seat]->m_room.presetOutfit = 2;
        room->ApplyTransformation(15, 0x3F, nullptr);
        room->SetMusicMuted(0, 0, 0);
    }
}
BENCHMARK(BM_RestoreSixPlayingSeats)->Unit(benchmark::kMillisecond);

// The free-mode panel refreshed in a free-mode room of sixteen (target: at most 10 us), and the
// results' bonus blink of a frame (target: at most 5 us).
void BM_FreeModePanelRefresh(benchmark::State& state)
{
    SRoomBench b;
    b.fx.room->gameMode = 11;
    b.fx.room->localSeat = 1;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    b.fx.room->freeMode.Update();
    for (auto _ : state)
        room->FreeModePanel().Refresh();
    ResetFreeModeGlobals();
}
BENCHMARK(BM_FreeModePanelRefresh)->Unit(benchmark::kMicrosecond);

void BM_FreeModeBonusAnimate(benchmark::State& state)
{
    SRoomBench b;
    b.fx.room->gameMode = 11;
    b.fx.room->freeMode.Update();
    CFreeModeBonusFx bonus;
    bonus.Create();
    for (auto _ : state) {
        b.fx.clock->now += 16;
        bonus.Animate();
    }
    ResetFreeModeGlobals();
}
BENCHMARK(BM_FreeModeBonusAnimate)->Unit(benchmark::kMicrosecond);

// A mouse move over seat 1's view, whose player has ten honours: the panel placed and its ten
// shows filled again (target: at most 200 us, null back end).
void BM_HonourPanelHover(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    const std::string name = b.fx.room->seatPlayers[1]->m_name;
    for (int k = 0; k < 10; ++k)
        b.fx.players->AddPlayerHonour(name, 1000 + k, 100, 0);
    Ctl2D::CCtlBase* view = b.fx.Ctl("AvatarView2");
    if (!view || !room->GetSeatActor(1)) {
        state.SkipWithError("no seat view or dancer");
        return;
    }
    Ctl2D::SRectI r{0, 0, view->m_localRect.right - view->m_localRect.left, view->m_localRect.bottom - view->m_localRect.top};
    view->LocalToScreen(&r);
    for (auto _ : state) {
        // Away first, so that every move finds the seat and fills the panel anew.
        room->OnSeatAreaMouseMove(nullptr, -5, -5);
        room->OnSeatAreaMouseMove(nullptr, r.left + 1, r.top + 1);
    }
}
BENCHMARK(BM_HonourPanelHover)->Unit(benchmark::kMicrosecond);

// 14006 for each of the sixteen seats: item 101314 held, its six frames looked up in
// `Item2D_Pack\` and handed to the seat's badge, the blink started (target: at most 200 us for
// the sixteen).
void BM_SeatItemAnimationSixteen(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    std::vector<CMsg> messages;
    for (int seat = 0; seat < CStateRoom::kSeats; ++seat) {
        CMsg msg(14006);
        msg.Write(uint8_t(seat)).Write(uint8_t(1)).Write(uint32_t(101314));
        messages.push_back(msg);
    }
    for (auto _ : state)
        for (CMsg& msg : messages) {
            msg.Clear();
            room->OnNetMsg(&msg);
        }
}
BENCHMARK(BM_SeatItemAnimationSixteen)->Unit(benchmark::kMicrosecond);

} // namespace

void BM_StartClickToRequest(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    for (auto _ : state) {
        room->OnStartButtonClick(0, nullptr, 0);
        b.net->m_sent.clear();
    }
}
BENCHMARK(BM_StartClickToRequest)->Unit(benchmark::kMicrosecond);

void BM_PkAnswerFivePairs(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    CMsg msg(4103);
    msg.Write(int32_t(0)).Write(uint8_t(0)).Write(int32_t(5));
    const std::vector<uint8_t> record(CRoomSession::kSongRecordSize, 7);
    for (int i = 0; i < 10; ++i)
        msg.WriteData(record.data(), int(record.size()));
    for (int i = 0; i < 5; ++i)
        msg.Write(int32_t(101 + 0xFFFFFF));
    for (uint8_t seat = 0; seat < 6; ++seat)
        msg.Write(seat);
    msg.Write(uint8_t(1));
    for (auto _ : state) {
        msg.Clear();
        room->OnStartGame3Ack(&msg);
    }
}
BENCHMARK(BM_PkAnswerFivePairs)->Unit(benchmark::kMicrosecond);

void BM_RefreshModeDisplay(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    for (auto _ : state)
        room->RefreshModeDisplay(0, 0, 0);
}
BENCHMARK(BM_RefreshModeDisplay)->Unit(benchmark::kMicrosecond);

void BM_RefreshSongPanel(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    b.fx.room->levelBand = 1;
    for (auto _ : state)
        room->RefreshSongPanel(nullptr);
}
BENCHMARK(BM_RefreshSongPanel)->Unit(benchmark::kMicrosecond);

// The house garden: 13042 with six pots read whole and applied to the six pot records of a
// house room of kind 3 (scene 41), the picked pot empty with tend flag 0, so no box opens
// (target: at most 50 us).
void BM_PotInfoSixPots(benchmark::State& state)
{
    SRoomBench b;
    CCohabitRoomSession house;
    CGardenData garden;
    b.fx.room->houseRoom = 1;
    b.fx.room->houseByteB = 3;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    room->OnHouseObjectPicked(5);
    CMsg msg(13042);
    msg.Write(int32_t(0)).Write(int32_t(6));
    for (uint8_t pot = 1; pot <= 6; ++pot) {
        msg.Write(pot).Write(uint8_t(pot == 6 ? 0 : pot)).Write(uint8_t(pot % 4)).Write(int32_t(10 * pot));
        for (int flag = 0; flag < 4; ++flag)
            msg.Write(uint8_t(flag == pot % 4));
    }
    msg.Write(uint8_t(0)).Write(uint8_t(1)).Write(uint8_t(1)).Write(uint8_t(0)).Write(uint8_t(1));
    for (auto _ : state) {
        msg.Clear();
        room->OnPotInfoAck(&msg);
    }
    benchmark::DoNotOptimize(house.pots[0]->kind);
}
BENCHMARK(BM_PotInfoSixPots)->Unit(benchmark::kMicrosecond);

// 1,000 relayed walks (4034) of the five other playing seats applied to their dancers (target:
// at most 1 ms), and a mail list (6001) of 500 mails read into the mail box (target: at most
// 1 ms).
void BM_ThousandRelayedWalks(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    std::vector<CMsg> walks;
    for (int i = 0; i < 1000; ++i) {
        CMsg m(4034);
        m.Write(uint8_t(1 + i % 5)).Write(uint8_t(i % 4)).Write(uint8_t(i % 2));
        m.Write(float(i % 50)).Write(0.0f).Write(float(i % 30));
        walks.push_back(m);
    }
    for (auto _ : state)
        for (CMsg& m : walks) {
            m.Clear();
            room->OnPlayerMoved(&m);
        }
}
BENCHMARK(BM_ThousandRelayedWalks)->Unit(benchmark::kMicrosecond);

// The list's size is the argument: the cost of a mail must not grow with the mails before it.
void BM_MailList(benchmark::State& state)
{
    SRoomBench b;
    auto* room = new CStateRoom;
    b.fx.Enter(room);
    const int count = int(state.range(0));
    CMsg list(6001);
    list.Write(int32_t(count)).Write(uint8_t(0));
    for (int i = 0; i < count; ++i)
        list.Write(int32_t(i)).WriteString("sender").WriteString("a subject line").WriteString("text").Write(int32_t(0)).Write(uint8_t(i % 2));
    for (auto _ : state) {
        b.mail.Clear();
        room->OnMailList(&list);
    }
}
BENCHMARK(BM_MailList)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace bench_room
