// The front door: reading a server list of 6 x 200 channels and showing every channel page of
// every server (target: at most 1 ms), and building the log-in screen from its layout with the
// state's entry steps (part of the target of at most 1 s from start-up to the drawn screen); and
// opening the new-player dialog with its model, then changing the skin (a rebuilt model) and an
// item, as a player's arrow clicks do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/ServerList.h"
#include "dialog/login/NewPlayerDlg.h"
#include "net/Msg.h"
#include "state/lobbysel/ChannelLoad.h"
#include "state/login/StateLogin.h"
#include "support/LoginFixture.h"
#include "ui/QelUIMgr.h"

namespace bench_frontdoor {

namespace {

CMsg BigList()
{
    CMsg msg(1003);
    const int32_t count = 6 * 200;
    msg.Write(count).Write(uint8_t(0));
    for (uint16_t s = 0; s < 6; ++s)
        for (uint16_t c = 0; c < 200; ++c) {
            msg.Write(s).Write(c);
            msg << ("channel " + std::to_string(c));
            msg.Write(int32_t(300)).Write(int32_t(c % 301)).Write(int32_t(1 + c % 2)).Write(int32_t(0));
        }
    msg << "region";
    return msg;
}

void BM_ServerListReadAndPage(benchmark::State& state)
{
    const CMsg source = BigList();
    for (auto _ : state) {
        CMsg msg = source;
        CServerList list;
        list.ReadFromMsg(msg);
        int sum = 0;
        for (int s = 0; s < list.GetServerCount(); ++s) {
            const int pages = channelload::PageCount(list.GetChannelCount(s), 9);
            for (int p = 1; p <= pages; ++p)
                for (int k = 0; k < 9; ++k) {
                    const CChannelInfo* c = list.GetChannel(s, k + (p - 1) * 9);
                    if (c && c->open)
                        sum += channelload::LoadPosition(c->players, c->capacity) + channelload::IsBusy(c->players, c->capacity);
                }
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ServerListReadAndPage)->Unit(benchmark::kMicrosecond);

void BM_LoginScreenBuild(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    for (auto _ : state) {
        fx.Enter(new CStateLogin);
        benchmark::DoNotOptimize(fx.Ctl("UserName"));
    }
}
BENCHMARK(BM_LoginScreenBuild)->Unit(benchmark::kMillisecond);

void BM_NewPlayerDialog(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    const auto press = [&fx](const char* name) {
        Ctl2D::CCtlBase* c = fx.Ctl(name);
        if (c)
            c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    };
    for (auto _ : state) {
        CNewPlayerDlg dlg("bench", 0);
        dlg.Run();
        press("right0");
        press("right3");
        benchmark::DoNotOptimize(dlg.GetRecord());
    }
}
BENCHMARK(BM_NewPlayerDialog)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_frontdoor
