#pragma once
// Drives a network client from a test's main thread: delivers received messages until a
// condition holds or a generous time limit passes (a safety net, not a measurement).
#include <cstdint>
#include <functional>
#include <string>

class CTestPeer;
class INetHandler;

bool PumpUntil(INetHandler& client, const std::function<bool()>& done, int timeoutMs = 10000);

// Loads `script` into the scripted peer, trusts its certificate through the settings, starts it
// and connects `client` to it over TLS until the session is ready. Gives "" or what failed.
std::string StartPeerAndConnect(CTestPeer& peer, INetHandler& client, const std::string& script);

// The process's resident memory in bytes (0 when it cannot be read): what a flood test bounds.
uint64_t ResidentBytes();
