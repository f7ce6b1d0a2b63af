#pragma once
// One connection attempt and, once it is up, one TLS 1.3 connection, run by its own network
// thread. The owner talks to it from the main thread only through the thread-safe calls below.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "net/NetHandler.h"

class CMsg;

struct SNetConnectionOptions {
    std::string host;
    uint16_t port = 0;
    std::string caFile;            // empty: the system's certificate store
    uint32_t frameLimit = 0;       // largest frame accepted
    uint32_t retryMs = 1000;       // pause before a failed attempt is tried again
    uint64_t queueLimit = 0;       // memory of the messages waiting for the main thread before reading pauses
    uint32_t queueCount = 1024;    // messages waiting for the main thread before reading pauses
    uint32_t frameTimeoutMs = 30000; // a frame cut at a read and not finished within this time closes the connection
    uint32_t answerTimeoutMs = 180000; // after a request, this long without a byte from the server closes it
    uint64_t sendLimit = 16u << 20; // frame bytes the server has not taken yet; one more closes the connection
};


class CNetConnection {
public:
    enum EState { kConnecting, kConnected, kClosed };

    explicit CNetConnection(SNetConnectionOptions options);
    // Stops the network thread at once; nothing queued is sent afterwards.
    ~CNetConnection();
    CNetConnection(const CNetConnection&) = delete;
    CNetConnection& operator=(const CNetConnection&) = delete;

    // Starts the network thread.
    void Start();

    // While set, a failed attempt waits and tries again instead of closing.
    void SetRetry(bool retry);

    EState GetState() const;
    // Whether the connection negotiated TLS 1.3 (false before it is up).
    bool IsSecured() const;
    ENetClose GetCloseReason() const;
    std::string GetErrorText() const;

    // Queues a whole frame (header included) for writing. False when the connection is not up,
    // and when the frame would pass the send limit: the connection then ends as `SendBlocked`.
    bool QueueFrame(const CMsg& msg);
    // Moves at most `maxCount` received messages to `out`, in arrival order; reading resumes
    // once what is left is under the limits.
    void TakeMessages(std::deque<CMsg>& out, size_t maxCount);
    SNetQueueStats GetQueueStats() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
