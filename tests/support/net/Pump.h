#pragma once
// Drives a network client from a test's main thread: delivers received messages until a
// condition holds or a generous time limit passes (a safety net, not a measurement).
#include <functional>

class INetHandler;

bool PumpUntil(INetHandler& client, const std::function<bool()>& done, int timeoutMs = 10000);
