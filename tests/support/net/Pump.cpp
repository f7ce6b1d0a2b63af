#include "support/net/Pump.h"

#include <chrono>
#include <thread>

#include "net/NetHandler.h"

bool PumpUntil(INetHandler& client, const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        client.ProcessMessages();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
