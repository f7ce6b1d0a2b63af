/*
 * Runs a client against a scripted peer by polling on the calling thread. The script is loaded
 * before the peer starts, then the client connects over loopback and is pumped until ready; an
 * empty string means success, other text the reason. ResidentBytes separately measures this
 * process.
 */
#include "support/net/Pump.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "net/NetHandler.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"

bool PumpUntil(INetHandler& client, const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        client.ProcessMessages();
        // Tested before the deadline, so even a timeout of 0 gets one round.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::string StartPeerAndConnect(CTestPeer& peer, INetHandler& client, const std::string& script) {
    std::string error;
    if (!LoadPeerScript(script, peer, error))
        return "peer script: " + error;
    peer.TrustInSettings();
    peer.Start();
    if (!client.Connect("127.0.0.1", peer.GetPort()))
        return "no connection to the peer";
    if (!PumpUntil(client, [&] { return client.IsReady(); }))
        return "the session never became ready: " + peer.GetFailure();
    return {};
}

uint64_t ResidentBytes() {
    unsigned long long size = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    const int got = std::fscanf(f, "%llu %llu", &size, &resident);
    std::fclose(f);
    // The second number counts pages: 300 pages of 4096 bytes give 1228800.
    return got == 2 ? resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE)) : 0;
}
