#include "net/NetClient.h"

#include <algorithm>
#include <deque>

#include "net/Frame.h"
#include "net/Msg.h"
#include "net/NetConnection.h"
#include "platform/Settings.h"
#include "net/NetLog.h"

namespace {

void LogClient(int type, int line, const char* function, const std::string& text) {
    NetLog(type, ".\\net\\NetClient", line, function, text);
}

// Memory and count of the received messages waiting for the main thread before the network
// thread stops reading; the count is also the most one ProcessMessages delivers.
constexpr int64_t kDefaultQueueLimit = 64ll * 1024 * 1024;
constexpr int64_t kDefaultQueueCount = 1024;
// Frame bytes the server has not taken off the socket yet: a server that reads nothing while this
// much waits ends the connection (a real one takes what a player sends in a blink).
constexpr int64_t kDefaultSendLimit = 16ll * 1024 * 1024;
constexpr int64_t kDefaultRetryMs = 1000;
constexpr int64_t kDefaultFrameTimeoutMs = 30000;
// Three keep-alive periods: a server that answers a request with nothing at all for this long is
// taken as gone.
constexpr int64_t kDefaultAnswerTimeoutMs = 180000;
// Refused messages logged on one connection; a server that sends nothing else would otherwise
// grow the run's log without end.
constexpr int kRefusedLogLimit = 100;

} // namespace

INetHandler* CreateQN() { return new CNetClient(); }

CNetClient::CNetClient() = default;

CNetClient::~CNetClient() { m_connection.reset(); }

bool CNetClient::Connect(const char* host, int port) {
    if (m_connection)
        CloseConnection(ENetClose::ByClient, "closed for a new connection");
    ++m_generation;
    if (!host || !*host || port <= 0 || port > 0xFFFF) {
        m_closeReason = ENetClose::ConnectFailed;
        m_errorText = "no server address or port out of range";
        LogClient(NET_LOG_ERROR, __LINE__, "CNetClient::Connect", m_errorText);
        return false;
    }
    const plat::Settings& settings = plat::GetSettings();
    SNetConnectionOptions options;
    options.host = host;
    options.port = static_cast<uint16_t>(port);
    options.caFile = settings.GetString("net.caFile");
    options.frameLimit = GetFrameLimit();
    options.retryMs = static_cast<uint32_t>(std::clamp<int64_t>(settings.GetInt("net.retryMs", kDefaultRetryMs), 10, 60000));
    options.queueLimit = static_cast<uint64_t>(
        std::clamp<int64_t>(settings.GetInt("net.queueLimit", kDefaultQueueLimit), options.frameLimit, 1ll << 40));
    options.queueCount = static_cast<uint32_t>(std::clamp<int64_t>(settings.GetInt("net.queueCount", kDefaultQueueCount), 1, 1 << 20));
    options.frameTimeoutMs = static_cast<uint32_t>(
        std::clamp<int64_t>(settings.GetInt("net.frameTimeoutMs", kDefaultFrameTimeoutMs), 10, 600000));
    options.answerTimeoutMs = static_cast<uint32_t>(
        std::clamp<int64_t>(settings.GetInt("net.answerTimeoutMs", kDefaultAnswerTimeoutMs), 100, 3600000));
    options.sendLimit = static_cast<uint64_t>(std::clamp<int64_t>(
        settings.GetInt("net.sendLimit", kDefaultSendLimit), int64_t(options.frameLimit) + int64_t(kFrameHeaderSize), 1ll << 32));
    m_deliverLimit = options.queueCount;
    m_refusedLogged = 0;
    m_closeReason = ENetClose::None;
    m_errorText.clear();
    m_connection = std::make_unique<CNetConnection>(std::move(options));
    m_connection->SetRetry(m_loginPending);
    m_connection->Start();
    return true;
}

void CNetClient::CloseConnection(ENetClose reason, const std::string& text) {
    if (!m_connection)
        return;
    // A connection that ended by itself keeps its own reason.
    if (m_connection->GetState() == CNetConnection::kClosed) {
        m_closeReason = m_connection->GetCloseReason();
        m_errorText = m_connection->GetErrorText();
    } else {
        m_closeReason = reason;
        m_errorText = text;
        // The end of a connection is an event a reader of the run's log needs, whoever ended it.
        LogClient(NET_LOG_ERROR, __LINE__, "CNetClient::Close", std::string(NetCloseName(reason)) + ": " + text);
    }
    m_lastStats = m_connection->GetQueueStats();
    m_connection.reset();
}

void CNetClient::Close() {
    if (!m_connection)
        return;
    ++m_generation;
    CloseConnection(ENetClose::ByClient, "closed by the client");
}

bool CNetClient::IsConnected() const {
    return m_connection && m_connection->GetState() == CNetConnection::kConnected;
}

bool CNetClient::IsReady() const { return IsConnected(); }

bool CNetClient::IsConnecting() const {
    return m_connection && m_connection->GetState() == CNetConnection::kConnecting;
}

void CNetClient::SetLoginPending(int pending) {
    m_loginPending = pending != 0;
    if (m_connection)
        m_connection->SetRetry(m_loginPending);
}

bool CNetClient::Send(const CMsg& msg, int flag, int reserved) {
    if (!m_connection || m_connection->GetState() != CNetConnection::kConnected)
        return false;
    if (msg.GetBodySize() + 2 > GetFrameLimit()) {
        LogClient(NET_LOG_ERROR, __LINE__, "CNetClient::Send",
                  "message " + std::to_string(msg.GetID()) + " of " + std::to_string(msg.GetBodySize()) +
                  " bytes is over the frame limit; not sent");
        return false;
    }
    if (!MaySendMsg(msg.GetID(), m_connection->IsSecured())) {
        LogClient(NET_LOG_ERROR, __LINE__, "CNetClient::Send",
                  "message " + std::to_string(msg.GetID()) + " may not leave on an unprotected connection; not sent");
        return false;
    }
    return m_connection->QueueFrame(msg);
}

int CNetClient::ProcessMessages() {
    if (!m_connection)
        return 0;
    std::deque<CMsg> messages;
    m_connection->TakeMessages(messages, m_deliverLimit);
    const uint64_t generation = m_generation;
    int delivered = 0;
    for (CMsg& msg : messages) {
        Deliver(msg);
        ++delivered;
        if (msg.WasReadPastEnd())
            LogRefused(msg);
        // A listener closed or replaced the connection: the rest belonged to the old one.
        if (m_generation != generation)
            break;
    }
    return delivered;
}

void CNetClient::LogRefused(const CMsg& msg) {
    if (m_refusedLogged > kRefusedLogLimit)
        return;
    ++m_refusedLogged;
    const std::string text =
        m_refusedLogged > kRefusedLogLimit
            ? "more messages shorter than their fields came; no more are logged on this connection"
            : "message " + std::to_string(msg.GetID()) + " of " + std::to_string(msg.GetBodySize()) +
                  " bytes is shorter than its fields; what it lacks was read as zeros or empty";
    LogClient(NET_LOG_ERROR, __LINE__, "CNetClient::ProcessMessages", text);
}

ENetClose CNetClient::GetCloseReason() const {
    if (m_connection)
        return m_connection->GetCloseReason();
    return m_closeReason;
}

SNetQueueStats CNetClient::GetQueueStats() const {
    if (m_connection)
        return m_connection->GetQueueStats();
    return m_lastStats;
}

std::string CNetClient::GetLastErrorText() const {
    if (m_connection)
        return m_connection->GetErrorText();
    return m_errorText;
}
