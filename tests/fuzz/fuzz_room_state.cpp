// Server messages of any id and body through the state manager's router into the room (state 6):
// the room session reads them first, then the room's switch and its open dialogs. The first
// byte chooses the set-up (a server-7 room, a house room of the own house, the refused mark, an
// own player, open dialogs), the next two the id. With the set-up's top bit the rest is a
// sequence of the seat, player and item messages instead (3003, 3004, 3007, 3009, 3010, 3014,
// 3022, 3056, 4005, 4009, 56017, 58005; 3041, 3042, 3045, 3046, 3066, 3068, 3070, 3072, 3074;
// the social and event answers 2034, 2036, 2062, 2064, 4504, 4507, 4514, 4517, 2168, 63301; the
// garden's 13040 .. 13089 and a click on a house object, whose index is the length byte; the
// furniture's 4124, 4127, 4128, the task states 13034, the baby 3062 and the title 4093; the
// walks 4034 and the small messages 3006, 3035, 3036, 3051, 3055, 3064, 4064, 4099, 4528,
// 6001, 9102; the badges 14006, 17013, 3047, 3060; the interaction motions 2129, 2131, 2132
// (with seeds of their own run once first); and the room's keys, pressed or released): each
// a byte choosing the id, a length byte and the body (a key's code is the body's first byte). A
// start answer (4011, 4013, 4038, 4079, 4101, 4103, 4105) takes three more bytes first: the
// room's key style, special mode with `VZ` mode, and game mode with hunt byte, so that every form
// of the answers is read.
// The sequence also carries the own item list 7018, a seat's dress change 3024, and the babies',
// pets' and companion motions' 11507, 3061, 11019, 3033, 3032, 11025, 11011, 11013, 11029, 3048,
// and the expression pictures 3039 and 3054 (these with seeds of their own run once first).
// Nothing may read outside the message, leak or crash; a frame of the room runs after each
// message.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "data/player/MailBox.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "FuzzQuietNet.h"
#include "platform/clock/LocalTime.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/StateRoom.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "ui/UIDialog.h"

namespace fuzz_room_state_target {

namespace {

// A dialog that reads a little of every message it is given and closes on some.
class CSinkDlg : public ILobbyDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return m_closed; }
    void Close() override { m_closed = true; }
    void OnNetMsg(CMsg* msg) override
    {
        uint32_t v = 0;
        msg->Read(v);
        m_closed = m_closed || (v & 1);
    }

private:
    bool m_closed = false;
};

struct SWorld {
    SWorld() : instance(nullptr, CreateLocalTime(), new CFuzzQuietNet)
    {
        for (int kind = 0; kind < RDLG_COUNT; ++kind)
            RoomLinks().dialogs.plain[kind] = [] { return static_cast<IUIDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.petInfo = [] { return static_cast<ILobbyDialog*>(new CSinkDlg); };
        LobbyLinks().dialogs.mail = [] { return static_cast<ILobbyDialog*>(new CSinkDlg); };
        CStateFactory::Register(CStateRoom::kStateId, [] { return static_cast<IState*>(new CStateRoom); });
        // The ways out of the room lead to no state here: the next run enters the room again.
        for (int number : {3, 4, 10, 13, 16})
            CStateFactory::Register(number, [] { return static_cast<IState*>(nullptr); });
    }
    // The room as the state manager's current state, in its running phase.
    CStateRoom* Room()
    {
        CStateRoom* room = dynamic_cast<CStateRoom*>(states.GetCurrentState());
        for (int i = 0; i < 10000 && !(room && room->GetPhase() == IState::PHASE_RUNNING); ++i) {
            if (!room)
                states.ChangeState(CStateRoom::kStateId);
            states.Update();
            room = dynamic_cast<CStateRoom*>(states.GetCurrentState());
            std::this_thread::yield();
        }
        return room && room->GetPhase() == IState::PHASE_RUNNING ? room : nullptr;
    }
    CInstanceMgr instance;
    CGameOption options{"/nonexistent/config.dat"};
    CRoomSession room;
    CCohabitRoomSession house;
    CGardenData garden;
    CPlayerInfoMgr players;
    CMailBox mail;
    CStateMgr states;
};

constexpr uint16_t kStartAnswers[] = {4011, 4013, 4038, 4079, 4101, 4103, 4105};

constexpr uint16_t kKeyDown = 1, kKeyUp = 2;

constexpr uint16_t kSeatIds[] = {3003, 3004, 3007, 3009, 3010, 3014, 3022, 3056, 4005, 4009, 56017, 58005,
                                 // the item panel, the room items and the transformations
                                 3041, 3042, 3045, 3046, 3066, 3068, 3070, 3072, 3074,
                                 // the friend, blacklist and promoter answers, the boss and rainbow events
                                 2034, 2036, 2062, 2064, 4504, 4507, 4514, 4517, 2168, 63301,
                                 // the house garden's answers and broadcasts; 0 picks a house object
                                 13040, 13042, 13044, 13045, 13047, 13049, 13051, 13062, 13063, 13065,
                                 13073, 13083, 13086, 13089, 0,
                                 // the house furniture, the task marker, the baby and the title
                                 4124, 4127, 4128, 13034, 3062, 4093,
                                 // walking and the small messages
                                 4034, 3006, 3035, 3036, 3051, 3055, 3064, 4064, 4099, 4528, 6001, 9102,
                                 // the seats' badges
                                 14006, 17013, 3047, 3060,
                                 // the own item list and a seat's dress change; the babies, pets and
                                 // companion motions
                                 7018, 3024, 11507, 3061, 11019, 3033, 3032, 11025, 11011, 11013, 11029, 3048,
                                 // the expression pictures
                                 3039, 3054,
                                 // the interaction motions' answer, invitation and play
                                 2129, 2131, 2132,
                                 // not messages: a key pressed (1) or released (2), the body's first byte
                                 kKeyDown, kKeyUp};

// The seat and player messages one after another, a frame of the room after each.
void RunSeatSequence(SWorld& world, const uint8_t* data, size_t size)
{
    size_t at = 0;
    while (at + 2 <= size) {
        const uint16_t id = kSeatIds[data[at] % std::size(kSeatIds)];
        const size_t length = std::min<size_t>(data[at + 1], size - at - 2);
        CMsg msg(id, data + at + 2, length);
        const uint8_t key = length ? data[at + 2] : 0;
        at += 2 + length;
        CStateRoom* room = dynamic_cast<CStateRoom*>(world.states.GetCurrentState());
        if (id == 0 && room) // a click on the house object of the length byte's index
            room->OnHouseObjectPicked(int32_t(data[at - length - 1]) - 1);
        else if (id == kKeyDown && room)
            room->OnRoomKeyDown(key, 0, nullptr);
        else if (id == kKeyUp && room)
            room->OnRoomKeyUp(key, 0, nullptr);
        else
            world.states.OnNetMsg(&msg);
        room = dynamic_cast<CStateRoom*>(world.states.GetCurrentState());
        if (!room || room->GetPhase() != IState::PHASE_RUNNING)
            return; // the room was left
        room->Update();
    }
}

// Seed messages through the router into the room, a frame of the room after each.
template <size_t N>
void RunSeeds(SWorld& world, const std::pair<uint16_t, std::vector<uint8_t>> (&seeds)[N])
{
    for (const auto& [id, body] : seeds) {
        CMsg msg(id, body.data(), body.size());
        world.states.OnNetMsg(&msg);
        if (CStateRoom* room = dynamic_cast<CStateRoom*>(world.states.GetCurrentState()))
            room->Update();
    }
}

// The interaction motions' seeds, run once before the first input: 2129's refusal and a yes,
// 2131 and 2132 of unknown cards, motion numbers 0 and 255 and seat 255, and a real pair.
void RunInteractionSeeds(SWorld& world)
{
    using B = std::vector<uint8_t>;
    const B name{2, 0, 'm', 'e'}, other{3, 0, 'a', 'n', 'n'};
    auto cat = [](std::initializer_list<B> parts) {
        B out;
        for (const B& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    auto card = [](uint32_t c) { return B{uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)}; };
    const std::pair<uint16_t, B> seeds[] = {
        {2129, card(uint32_t(-1))},
        {2129, cat({card(0), other, {0}, card(101181), {1, 255}})},
        {2131, cat({other, {255}, card(12345), {1}})},
        {2131, cat({other, {1}, card(101181), {0}})},
        {2131, cat({other, {1}, card(101181), {255}})},
        {2131, cat({other, {1}, card(101255), {1}})},
        {2132, cat({name, other, card(12345), {1}})},
        {2132, cat({name, other, card(101181), {0}})},
        {2132, cat({name, other, card(101255), {255}})},
        {2132, cat({name, other, card(101255), {1}})},
        {2132, cat({name, other, card(101291), {1}})},
    };
    RunSeeds(world, seeds);
}

// The companions' seeds, run once before the first input: a seat's new pet (3032, one whole
// record and -1) and status (3033), a baby's (3061, 11507), the own pet's values (11019, 11025),
// pet adventures of both kinds with six rewards and the coins, motions past the twelve (11029,
// 3048) and the expression pictures, with a seat past the sixteen.
void RunCompanionSeeds(SWorld& world)
{
    using B = std::vector<uint8_t>;
    auto cat = [](std::initializer_list<B> parts) {
        B out;
        for (const B& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    auto i32 = [](int32_t v) { return B{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; };
    const B name{2, 0, 'm', 'e'};
    B pet = cat({{1}, i32(9), {3, 0, 'c', 'a', 't'}, i32(1000120), {0, 0}, {1, 4}, i32(50), {1, 0, 2, 0, 3, 0}, {2}});
    for (int i = 0; i < 13; ++i)
        pet = cat({pet, i32(1000 + i)});
    const std::pair<uint16_t, B> seeds[] = {
        {3032, pet},
        {3032, cat({{1}, i32(-1)})},
        {3032, cat({{16}, i32(5)})},
        {3033, {1, 0x14, 0, 0xF6, 0xFF}},
        {3033, {17, 1, 0, 1, 0}},
        {3061, {0, 120, 7}},
        {11507, {0xF4, 0x01, 39, 50, 1}},
        {11019, cat({{7}, i32(900), {0xFE, 0xFF, 80, 0, 60, 0}})},
        {11025, cat({i32(0), i32(9), {3}})},
        {11013, cat({i32(0), i32(0), i32(6)})},
        {11013, cat({i32(0), i32(1), i32(6), i32(1), i32(2), i32(3), i32(4), i32(5), i32(6), i32(0x7FFFFFFF)})},
        {11013, cat({i32(0), i32(1), i32(-1)})},
        {11029, cat({i32(0), {12, 0}})},
        {3048, cat({name, i32(9), {255}})},
        {3039, cat({i32(0), name, {1, 2}})},
        {3039, cat({i32(0), {0xFF, 0xFF}})},
        {3054, cat({i32(0), name, {255}})},
    };
    RunSeeds(world, seeds);
}

} // namespace

} // namespace fuzz_room_state_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_room_state_target;
    static SWorld* world = new SWorld;
    if (size < 3)
        return 0;
    const uint8_t setup = data[0];
    world->room.lineKind = (setup & 1) ? 7 : 0;
    world->room.houseRoom = (setup & 2) ? 1 : 0;
    world->room.houseId = world->house.houseId = (setup & 2) ? 4 : -1;
    world->room.houseByteB = 2; // a house room stands in scene 40 with four pots
    world->room.localSeat = (setup >> 4) & 15;
    CStateRoom* room = world->Room();
    if (!room)
        return 0;
    static bool seeded = false;
    if (!seeded) {
        seeded = true;
        RunInteractionSeeds(*world);
        RunCompanionSeeds(*world);
        room = world->Room();
        if (!room)
            return 0;
    }
    room->SetRefusedMark((setup & 4) ? 1 : 0);
    world->players.ClearPlayers();
    // An item-battle or a free-mode room by the seat's low bit.
    world->room.gameMode = (setup & 0x10) ? 5 : 11;
    if (setup & 8) {
        CPlayerInfo own;
        own.m_name[0] = 'm';
        own.m_room.roomItemId = (setup & 0x20) ? 101198 : 100928;
        own.m_room.roomItemCount = 2;
        world->players.AddOrUpdatePlayer(own, true, true);
    }
    if (setup & 0x40)
        for (ERoomDialog kind : {RDLG_MAIL, RDLG_PET_INFO, RDLG_EXCHANGE_AWARD, RDLG_REFINE, RDLG_WINGS, RDLG_COHABIT_TASK})
            room->Create(kind);
    if (setup & 0x80) {
        RunSeatSequence(*world, data + 1, size - 1);
        return 0;
    }
    const uint16_t id = static_cast<uint16_t>(data[1] | (data[2] << 8));
    size_t body = 3;
    if (std::find(std::begin(kStartAnswers), std::end(kStartAnswers), id) != std::end(kStartAnswers) && size >= 6) {
        world->room.keyStyle = data[3] % 8;
        world->room.specialMode = data[4] % 5;
        world->room.vzMode = data[4] >> 4;
        world->room.gameMode = data[5] % 12;
        world->room.hunterByte = data[5] >> 4;
        body = 6;
    }
    CMsg msg(id, data + body, size - body);
    world->states.OnNetMsg(&msg);
    // The router may have asked for another state; the next run builds the room again.
    room->Update();
    return 0;
}
