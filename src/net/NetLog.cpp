/*
 * Keeps the sink in one process-wide atomic pointer, so installing it and reporting events can
 * happen on different threads without a lock.
 */
#include "net/NetLog.h"

#include <atomic>

namespace {
std::atomic<NetLogSink> g_sink{nullptr};
} // namespace

void SetNetLogSink(NetLogSink sink) {
    g_sink.store(sink, std::memory_order_release);
}

void NetLog(int type, const char* file, int line, const char* function, const std::string& message) {
    // The pointer is loaded once into a local, so a sink removed between test and call cannot turn
    // into a null call.
    if (NetLogSink sink = g_sink.load(std::memory_order_acquire))
        sink(type, file, line, function, message.c_str());
}
