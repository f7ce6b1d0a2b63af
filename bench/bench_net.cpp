// Messages per second and round-trip time of a 64-byte message between the client and the test
// peer over TLS on loopback. The peer echoes every message; the client's main thread sends and
// delivers as the game's frame would, without sleeping. The flood: the peer sends empty frames as
// fast as the client takes them while the client delivers once per frame of a few milliseconds;
// messages per frame near the queue's count means the network thread keeps the queue full. The
// backlog: how old a message that comes behind a flood is when the game gets it, how long one
// delivery pass takes, and what the flood costs in memory; the unread sends: what a server that
// reads nothing costs the client before its connection ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "support/net/Pump.h"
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

// Starts `peer`, trusts its certificate and connects a new client to it (with `listener`, when
// given); null when the connection did not come up. `EndPeerSession` closes both again.
std::unique_ptr<INetHandler> ConnectToPeer(CTestPeer& peer, INetListener* listener = nullptr) {
    peer.TrustInSettings();
    peer.Start();
    std::unique_ptr<INetHandler> client(CreateQN());
    if (listener)
        client->AddListener(listener);
    if (!client->Connect("127.0.0.1", peer.GetPort()))
        return nullptr;
    const auto connectBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!client->IsConnected() && client->IsConnecting() && std::chrono::steady_clock::now() < connectBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return client->IsConnected() ? std::move(client) : nullptr;
}

void EndPeerSession(std::unique_ptr<INetHandler>& client, CTestPeer& peer) {
    client.reset();
    peer.RequestStop();
    peer.WaitDone(10000);
    plat::GetSettings().Erase("net.caFile");
}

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
        Counter counter;
        std::unique_ptr<INetHandler> client = ConnectToPeer(peer, MakeNetDelegate(&counter, &Counter::OnNetMsg));
        if (!client) {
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
        EndPeerSession(client, peer);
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

double Percentile(std::vector<double>& values, int percent) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * static_cast<size_t>(percent) / 100)];
}

// Rounds of a flood of empty frames, each followed by a message stamped with the peer's clock as
// it is sent (the peer's send waits while the client's reading is paused, so its age counts the
// whole way through the client's queue). The client delivers once per frame of `range(0)` ms;
// each round floods `range(1)` frames. On loopback the kernel's socket buffers take a whole round,
// so the age is the time the round takes to deliver; of the frames ahead of the stamp, the
// client's own queue holds at most one queue and one read (pass_us says what a frame pays for
// them). Before the queue was bounded, a message behind 5,000,000 frames waited 5.6 s.
void BM_NetFloodBacklog(benchmark::State& state) {
    constexpr int kRounds = 10;
    const int perRound = static_cast<int>(state.range(1));
    constexpr uint16_t kStampId = 65001;
    const auto frame = std::chrono::milliseconds(state.range(0));
    std::vector<double> ageMs, passUs;
    uint64_t rssGrowth = 0, peakMessages = 0, peakBytes = 0;
    for (auto _ : state) {
        CTestPeer peer;
        peer.ExpectId(1);
        for (int r = 0; r < kRounds; ++r) {
            peer.Flood(CMsg(65000), perRound, 60000);
            SPeerStep stamp;
            stamp.kind = SPeerStep::kSend;
            stamp.id = kStampId;
            stamp.bytes.assign(4, 0);
            stamp.gameTimes.push_back({0, 0});
            peer.AddStep(std::move(stamp));
        }
        struct Listener {
            CTestPeer* peer = nullptr;
            std::vector<double>* ages = nullptr;
            int stamps = 0;
            void OnNetMsg(CMsg* m) {
                if (m->GetID() != kStampId)
                    return;
                uint32_t sentAt = 0;
                m->Read(sentAt);
                ages->push_back(static_cast<double>(peer->GameTime() - sentAt));
                ++stamps;
            }
        } listener{&peer, &ageMs};
        std::unique_ptr<INetHandler> client = ConnectToPeer(peer, MakeNetDelegate(&listener, &Listener::OnNetMsg));
        if (!client) {
            state.SkipWithError("no connection to the test peer");
            return;
        }
        const uint64_t rssAtStart = ResidentBytes();
        uint64_t rssPeak = rssAtStart;
        client->Send(CMsg(1), 0, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (listener.stamps < kRounds && client->IsConnected() && std::chrono::steady_clock::now() < deadline) {
            const auto t0 = std::chrono::steady_clock::now();
            client->ProcessMessages();
            passUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
            rssPeak = std::max(rssPeak, ResidentBytes());
            std::this_thread::sleep_for(frame);
        }
        const SNetQueueStats stats = client->GetQueueStats();
        peakMessages = std::max(peakMessages, stats.peakMessages);
        peakBytes = std::max(peakBytes, stats.peakBytes);
        rssGrowth = std::max(rssGrowth, rssPeak - rssAtStart);
        const bool complete = listener.stamps == kRounds;
        EndPeerSession(client, peer);
        if (!complete) {
            state.SkipWithError("the flood did not arrive in time");
            return;
        }
    }
    state.counters["age_ms_median"] = Percentile(ageMs, 50);
    state.counters["age_ms_max"] = Percentile(ageMs, 100);
    state.counters["pass_us_median"] = Percentile(passUs, 50);
    state.counters["pass_us_max"] = Percentile(passUs, 100);
    state.counters["queue_peak_msgs"] = static_cast<double>(peakMessages);
    state.counters["queue_peak_KiB"] = static_cast<double>(peakBytes) / 1024.0;
    state.counters["rss_growth_MiB"] = static_cast<double>(rssGrowth) / (1024.0 * 1024.0);
}
BENCHMARK(BM_NetFloodBacklog)->Args({1, 10000})->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A server that takes the connection and reads nothing: the client sends 1,000-byte messages
// until the default send limit (16 MiB) refuses one and the connection ends. Reports how much was taken
// (the kernel's socket buffers and the client's queue) and what the process grew by.
void BM_NetUnreadSends(benchmark::State& state) {
    constexpr int kMostSends = 1000000; // 1 GB, were nothing bounded
    int64_t taken = 0;
    uint64_t rssGrowth = 0, peakSend = 0;
    for (auto _ : state) {
        CTestPeer peer;
        peer.Accept().Wait(120000);
        std::unique_ptr<INetHandler> client = ConnectToPeer(peer);
        if (!client) {
            state.SkipWithError("no connection to the test peer");
            return;
        }
        CMsg msg(4000);
        const std::vector<uint8_t> body(1000, 0x5A);
        msg.WriteData(body.data(), static_cast<int>(body.size()));
        const uint64_t rssAtStart = ResidentBytes();
        // Rounds of 256 KiB, each given up to 20 ms to leave the client's queue, as a game's
        // frames would send: only a server that takes nothing lets the queue grow to the limit.
        int sent = 0;
        for (bool refused = false; sent < kMostSends && !refused;) {
            for (int i = 0; i < 256 && sent < kMostSends; ++i, ++sent)
                if (!client->Send(msg, 0, 0)) {
                    refused = true;
                    break;
                }
            const auto roundEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
            while (client->GetQueueStats().sendBytes > 0 && std::chrono::steady_clock::now() < roundEnd)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const uint64_t rssAtEnd = ResidentBytes();
        const auto closeBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (client->IsConnected() && std::chrono::steady_clock::now() < closeBy)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool ended = client->GetCloseReason() == ENetClose::SendBlocked;
        peakSend = std::max(peakSend, client->GetQueueStats().peakSendBytes);
        taken += sent;
        rssGrowth = std::max(rssGrowth, rssAtEnd > rssAtStart ? rssAtEnd - rssAtStart : 0);
        EndPeerSession(client, peer);
        if (!ended) {
            state.SkipWithError("the connection did not end at the send limit");
            return;
        }
    }
    state.counters["sends_taken"] = static_cast<double>(taken) / static_cast<double>(state.iterations());
    state.counters["send_queue_peak_MiB"] = static_cast<double>(peakSend) / (1024.0 * 1024.0);
    state.counters["rss_growth_MiB"] = static_cast<double>(rssGrowth) / (1024.0 * 1024.0);
}
BENCHMARK(BM_NetUnreadSends)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_net
