// Runs a test-peer script (docs/test-peer.md) against a client: listens on 127.0.0.1, plays the
// script once and reports the first difference. Exit status 0 when every step passed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>

#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"

namespace {

// Shared between main and the signal handler. It is set before the handlers are installed and
// cleared when Run returns, because the peer is a local of main's try block.
CTestPeer* g_peer = nullptr;

// While g_peer is null the signal is swallowed, since this handler has replaced the default action
// that would end the process.
void OnSignal(int)
{
    if (g_peer)
        g_peer->RequestStop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: testpeer SCRIPT [--port N] [--cert-out FILE]\n"
                 "  --port N        listen on 127.0.0.1:N (default: a free port, printed)\n"
                 "  --cert-out FILE write the peer's certificate there, for the client's net.caFile\n");
    // Status 2 means the script could not be run, as opposed to 1 for a script that ran and
    // failed.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    std::string script = argv[1];
    long port = 0;
    std::string certOut;
    for (int i = 2; i < argc; ++i) {
        // An option given last, without its value, falls through to the usage text.
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character it can't use, so "80x" leaves end at 'x' and is
            // refused; 70000 parses but is out of range. The later cast to uint16_t therefore
            // loses nothing.
            if (!end || *end || port < 0 || port > 65535)
                return Usage();
        } else if (std::strcmp(argv[i], "--cert-out") == 0 && i + 1 < argc) {
            certOut = argv[++i];
        } else {
            return Usage();
        }
    }
    try {
        CTestPeer peer(static_cast<uint16_t>(port));
        std::string error;
        if (!LoadPeerScriptFile(script, peer, error)) {
            std::fprintf(stderr, "testpeer: %s: %s\n", script.c_str(), error.c_str());
            return 2;
        }
        if (!certOut.empty()) {
            std::ofstream out(certOut, std::ios::binary | std::ios::trunc);
            out << peer.GetCert().certPem;
            // A failed open makes the insertion fail too, so this one test covers both.
            if (!out) {
                std::fprintf(stderr, "testpeer: cannot write %s\n", certOut.c_str());
                return 2;
            }
        }
        // The port is asked of the peer because the local variable may still be 0.
        std::printf("testpeer: listening on 127.0.0.1:%u, certificate %s, %zu steps, %zu rules\n", peer.GetPort(),
                    certOut.empty() ? peer.GetCertFile().c_str() : certOut.c_str(), peer.GetStepCount(),
                    peer.GetRuleCount());
        // Piped output is block-buffered, so without the flush a launcher waiting for this line
        // would not see it before the run.
        std::fflush(stdout);
        // Rules answer until the peer is told to stop (SIGTERM or SIGINT).
        g_peer = &peer;
        std::signal(SIGTERM, &OnSignal);
        std::signal(SIGINT, &OnSignal);
        peer.SetLog([](const std::string& text) {
            std::printf("testpeer: %s\n", text.c_str());
            std::fflush(stdout);
        });
        const bool passed = peer.Run();
        g_peer = nullptr;
        if (passed) {
            std::printf("testpeer: PASS\n");
            return 0;
        }
        std::printf("testpeer: FAIL %s\n", peer.GetFailure().c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "testpeer: %s\n", e.what());
        return 2;
    }
}
