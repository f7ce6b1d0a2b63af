// What stamping a key with the X server's time costs per event: the offset estimate alone, and
// the input layer's whole feed of a key (its X event, then SDL's key event) with server times
// against the same feed with pump stamps. The difference is what the mapping adds (aim: under
// 5 us an event).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/clock/TimeSource.h"
#include "platform/input/EventTimeMap.h"
#include "platform/input/Input.h"

namespace bench_input_stamps {

namespace {

void BM_OffsetObserveAndMap(benchmark::State& state)
{
    plat::input::EventTimeMap map;
    uint32_t server = 0xFFFF0000u, arrival = 1000;
    for (auto _ : state) {
        server += 7;
        arrival += 7 + (server & 3);
        map.Observe(server, arrival);
        benchmark::DoNotOptimize(map.Map(server, arrival));
    }
}
BENCHMARK(BM_OffsetObserveAndMap);

uint32_t g_ticks = 0;
uint32_t Ticks() { return g_ticks; }

// One key press and release through Manager::Feed, each preceded by its X event.
void FeedKeys(benchmark::State& state, bool serverTimes)
{
    plat::clock::FakeTimeSource input(50000);
    plat::input::Manager m(&input, Ticks);
    m.SetServerTimes(serverTimes);
    auto kb = m.CreateDevice(plat::input::DeviceKind::Keyboard);
    kb->SetBufferSize(32);
    kb->Acquire();
    SDL_SysWMmsg msg{};
    SDL_VERSION(&msg.version);
    msg.subsystem = SDL_SYSWM_X11;
    SDL_Event wm{};
    wm.type = SDL_SYSWMEVENT;
    wm.syswm.msg = &msg;
    SDL_Event key{};
    key.key.keysym.scancode = SDL_SCANCODE_S;
    uint32_t server = 100000;
    plat::input::DeviceData out[32];
    for (auto _ : state) {
        for (bool down : {true, false}) {
            input.Advance(3);
            server += 3;
            msg.msg.x11.event.type = down ? KeyPress : KeyRelease;
            msg.msg.x11.event.xkey.time = server;
            m.Feed(wm);
            key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            m.Feed(key);
        }
        uint32_t n = 32;
        kb->GetDeviceData(out, n);
        benchmark::DoNotOptimize(out[0].timeStamp);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_FeedKeyServerTime(benchmark::State& state) { FeedKeys(state, true); }
void BM_FeedKeyPumpTime(benchmark::State& state) { FeedKeys(state, false); }
BENCHMARK(BM_FeedKeyServerTime);
BENCHMARK(BM_FeedKeyPumpTime);

} // namespace

} // namespace bench_input_stamps
