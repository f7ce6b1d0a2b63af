#pragma once
// The network client: one connection to a game server that carries numbered messages (CMsg).
// A network thread connects, reads and writes; the main thread sends with Send and receives
// in ProcessMessages, which hands each message, in arrival order, to every registered
// listener. The whole connection runs over TLS 1.3.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class CMsg;
class INormalTimer;

// A listener of received messages: a target object and one of its member functions (or, for
// tests and tools, any callable with a tag that identifies it). Two listeners are the same
// when both their target and their method are the same.
class INetListener {
public:
    virtual ~INetListener() = default;
    virtual void Invoke(CMsg* msg) = 0;
    virtual const void* GetTarget() const = 0;
    virtual bool IsSameAs(const INetListener& other) const = 0;
};

template <class T, class R>
class CNetDelegate final : public INetListener {
public:
    using Method = R (T::*)(CMsg*);
    CNetDelegate(T* target, Method method) : m_target(target), m_method(method) {}
    void Invoke(CMsg* msg) override { (m_target->*m_method)(msg); }
    const void* GetTarget() const override { return m_target; }
    bool IsSameAs(const INetListener& other) const override {
        const auto* o = dynamic_cast<const CNetDelegate*>(&other);
        return o && o->m_target == m_target && o->m_method == m_method;
    }

private:
    T* m_target;
    Method m_method;
};

// A listener around a callable; `tag` identifies it for removal.
class CNetFunctionListener final : public INetListener {
public:
    CNetFunctionListener(const void* tag, std::function<void(CMsg*)> fn) : m_tag(tag), m_fn(std::move(fn)) {}
    void Invoke(CMsg* msg) override { if (m_fn) m_fn(msg); }
    const void* GetTarget() const override { return m_tag; }
    bool IsSameAs(const INetListener& other) const override {
        const auto* o = dynamic_cast<const CNetFunctionListener*>(&other);
        return o && o->m_tag == m_tag;
    }

private:
    const void* m_tag;
    std::function<void(CMsg*)> m_fn;
};

// Makes a heap listener that calls `method` on `target`; the caller appends it to a handler's
// listener vector, which then owns it.
template <class T, class R>
INetListener* MakeNetDelegate(T* target, R (T::*method)(CMsg*)) {
    return new CNetDelegate<T, R>(target, method);
}

// Why the last connection ended (or never came up).
enum class ENetClose {
    None = 0,          // not closed (idle before the first connect, or connected)
    ByClient,          // Close() was called
    ConnectFailed,     // the server could not be resolved or reached
    HandshakeFailed,   // TLS could not be set up (certificate refused, no TLS 1.3, ...)
    PeerClosed,        // the server ended the connection
    NetworkError,      // the connection broke
    FrameTooLarge,     // the server announced a frame over the size limit
    BadFrame,          // a frame too short to hold a message id
    NoAnswer,          // after a request the server sent nothing at all for "net.answerTimeoutMs"
    SendBlocked,       // the server read nothing while "net.sendLimit" bytes waited to be sent
};
const char* NetCloseName(ENetClose reason);

// What waits for the main thread on the current (or last) connection, and the most that ever
// waited on it: the received messages the network thread holds until ProcessMessages takes them.
struct SNetQueueStats {
    uint64_t messages = 0;
    uint64_t bytes = 0;        // memory they take: each message's record and its body
    uint64_t peakMessages = 0;
    uint64_t peakBytes = 0;
    // The other way: frame bytes the client queued that the server has not yet taken off the
    // socket (those the network thread is writing included), and the most that ever waited.
    uint64_t sendBytes = 0;
    uint64_t peakSendBytes = 0;
};

class INetHandler {
public:
    INetHandler() = default;
    INetHandler(const INetHandler&) = delete;
    INetHandler& operator=(const INetHandler&) = delete;
    // Closes the connection and deletes the listeners still registered.
    virtual ~INetHandler();

    // Starts connecting to `host` (name or address) and `port`; any earlier connection is
    // closed first. False when the arguments cannot name a server (the attempt did not
    // start); true when the attempt runs. Success or failure shows later in IsConnected /
    // IsConnecting / GetCloseReason.
    virtual bool Connect(const char* host, int port) = 0;
    // Ends the connection at once; messages received but not yet delivered are dropped.
    virtual void Close() = 0;
    // The connection is up and secured: messages can be sent.
    virtual bool IsConnected() const = 0;
    // The connection is up and secured and nothing stands in the way of a request. Same as
    // IsConnected with this transport.
    virtual bool IsReady() const = 0;
    // An attempt runs (resolving, connecting, TLS handshake, or waiting to retry).
    virtual bool IsConnecting() const = 0;
    // While a log-in waits for its connection, a failed attempt is retried instead of ending
    // (the log-in gives up on its own clock and clears the flag).
    virtual void SetLoginPending(int pending) = 0;
    virtual bool IsLoginPending() const = 0;

    // Queues one message for the network thread. `flag` and `reserved` are accepted for the
    // callers' convention; every message is protected the same way. False when there is no
    // connection, the message is too large for a frame, or it may not leave unprotected. A
    // server that reads nothing while "net.sendLimit" bytes wait to be sent is broken: the send
    // that would pass the limit is refused and the connection ends as `SendBlocked`.
    virtual bool Send(const CMsg& msg, int flag, int reserved) = 0;
    bool Send(const CMsg* msg, int flag, int reserved) { return msg && Send(*msg, flag, reserved); }

    // Main thread, once per frame: delivers the received messages to the listeners in arrival
    // order (each listener sees the message from its first field), at most one receive queue's
    // worth ("net.queueCount") per call, so that a server that floods the client slows its
    // frames by a bounded amount; the rest comes in the next calls. Returns how many messages
    // were delivered.
    virtual int ProcessMessages() = 0;

    // Why the last connection ended, and a readable detail for the log or a tool.
    virtual ENetClose GetCloseReason() const = 0;
    virtual std::string GetLastErrorText() const = 0;
    // The receive and send queues' sizes and high-water marks (zeros for a handler without them).
    virtual SNetQueueStats GetQueueStats() const { return {}; }

    // The listener vector. The handler owns the listeners in it.
    std::vector<INetListener*>& GetListeners() { return m_listeners; }
    void AddListener(INetListener* listener);
    // Removes the first listener that is the same as `like` and deletes it; `like` itself is
    // deleted too. Returns whether one was found.
    bool RemoveListener(INetListener* like);

protected:
    // Hands one message to every listener, rewinding it before each.
    void Deliver(CMsg& msg);

private:
    std::vector<INetListener*> m_listeners;
};

// Creates the network client of the process (the caller owns it).
INetHandler* CreateQN();

// The ids whose bodies must never leave the process unprotected, kept in the given order.
// Bounded: at most kMaxEncMsgIds are kept; a negative or excess count is cut.
constexpr int kMaxEncMsgIds = 256;
void SetEncMsgId(const uint16_t* ids, int count);
void SetEncMsgId(const int* ids, int count);
void SetEncMsgId(const unsigned int* ids, int count);
std::vector<uint16_t> GetEncMsgIds();
bool IsEncMsgId(uint16_t id);
// The ids the server answers nothing to (a keep-alive, the answer to the server's own probe):
// sending one starts no wait for an answer. Every other message sent does: when the server then
// sends nothing at all for "net.answerTimeoutMs", the connection ends as `NoAnswer`.
void SetUnansweredMsgIds(std::vector<uint16_t> ids);
bool IsUnansweredMsgId(uint16_t id);
// Whether a message with this id may go out on a connection of this kind.
bool MaySendMsg(uint16_t id, bool secured);

// The game timer the library may stamp with; kept, not owned.
void SetNormalTime(INormalTimer* timer);
INormalTimer* GetNormalTime();
