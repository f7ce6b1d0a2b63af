// Messages per second and round-trip time of a 64-byte message between the client and the test
// peer over TLS on loopback. The peer echoes every message; the client's main thread sends and
// delivers as the game's frame would, without sleeping. The flood: the peer sends empty frames as
// fast as the client takes them while the client delivers once per frame of a few milliseconds;
// messages per frame near the queue's count means the network thread keeps the queue full.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/net/TestPeer.h"

namespace bench_net {

namespace {

struct Counter {
    int64_t count = 0;
    void OnNetMsg(CMsg*) { ++count; }
};

struct Session {
    std::unique_ptr<CTestPeer> peer;
    std::unique_ptr<INetHandler> client;
    Counter counter;

    bool Open() {
        peer = std::make_unique<CTestPeer>();
        peer->Echo(1 << 30, 60000);
        peer->TrustInSettings();
        peer->Start();
        client.reset(CreateQN());
        client->AddListener(MakeNetDelegate(&counter, &Counter::OnNetMsg));
        if (!client->Connect("127.0.0.1", peer->GetPort()))
            return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!client->IsConnected() && client->IsConnecting() && std::chrono::steady_clock::now() < deadline)
            client->ProcessMessages();
        return client->IsConnected();
    }
    // Spins until `target` messages came back; false when the connection ended.
    bool WaitFor(int64_t target) {
        while (counter.count < target) {
            client->ProcessMessages();
            if (!client->IsConnected())
                return false;
        }
        return true;
    }
    ~Session() {
        client.reset();
        peer.reset();
        plat::GetSettings().Erase("net.caFile");
    }
};

CMsg Message64() {
    CMsg m(4000);
    std::vector<uint8_t> body(64, 0x5A);
    m.WriteData(body.data(), static_cast<int>(body.size()));
    return m;
}

void BM_NetThroughput64(benchmark::State& state) {
    Session s;
    if (!s.Open()) {
        state.SkipWithError("no connection to the test peer");
        return;
    }
    const CMsg msg = Message64();
    const int batch = static_cast<int>(state.range(0));
    int64_t sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i)
            s.client->Send(msg, 0, 0);
        sent += batch;
        if (!s.WaitFor(sent)) {
            state.SkipWithError("connection lost");
            return;
        }
    }
    state.SetItemsProcessed(sent);
    state.counters["msg_per_s"] = benchmark::Counter(static_cast<double>(sent), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NetThroughput64)->Arg(100)->Arg(1000)->UseRealTime();

void BM_NetRoundTrip64(benchmark::State& state) {
    Session s;
    if (!s.Open()) {
        state.SkipWithError("no connection to the test peer");
        return;
    }
    const CMsg msg = Message64();
    std::vector<double> us;
    int64_t sent = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.client->Send(msg, 0, 0);
        if (!s.WaitFor(++sent)) {
            state.SkipWithError("connection lost");
            return;
        }
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    if (!us.empty()) {
        std::sort(us.begin(), us.end());
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    }
}
BENCHMARK(BM_NetRoundTrip64)->UseRealTime();

void BM_NetFloodPerFrame(benchmark::State& state) {
    constexpr int kFloodMessages = 50000;
    const auto frame = std::chrono::milliseconds(state.range(0));
    int64_t frames = 0, delivered = 0, largest = 0;
    for (auto _ : state) {
        CTestPeer peer;
        peer.Flood(CMsg(65000), kFloodMessages, 60000);
        peer.TrustInSettings();
        peer.Start();
        std::unique_ptr<INetHandler> client(CreateQN());
        Counter counter;
        client->AddListener(MakeNetDelegate(&counter, &Counter::OnNetMsg));
        if (!client->Connect("127.0.0.1", peer.GetPort())) {
            state.SkipWithError("no connection to the test peer");
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        while (counter.count < kFloodMessages && std::chrono::steady_clock::now() < deadline) {
            const int64_t n = client->ProcessMessages();
            if (counter.count > 0) {
                ++frames;
                largest = std::max(largest, n);
            }
            std::this_thread::sleep_for(frame);
        }
        delivered += counter.count;
        client.reset();
        peer.RequestStop();
        peer.WaitDone(10000);
        plat::GetSettings().Erase("net.caFile");
        if (counter.count < kFloodMessages) {
            state.SkipWithError("the flood did not arrive in time");
            return;
        }
    }
    state.counters["msg_per_frame"] = frames ? static_cast<double>(delivered) / static_cast<double>(frames) : 0.0;
    state.counters["largest_frame"] = static_cast<double>(largest);
    state.counters["msg_per_s"] = benchmark::Counter(static_cast<double>(delivered), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NetFloodPerFrame)->Arg(1)->Arg(10)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_net
