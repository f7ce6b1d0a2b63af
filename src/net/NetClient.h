#pragma once
// The network client that CreateQN hands out: one connection at a time, delivered on the main
// thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "net/NetHandler.h"

class CNetConnection;

class CNetClient final : public INetHandler {
public:
    CNetClient();
    ~CNetClient() override;

    bool Connect(const char* host, int port) override;
    void Close() override;
    bool IsConnected() const override;
    bool IsReady() const override;
    bool IsConnecting() const override;
    void SetLoginPending(int pending) override;
    bool IsLoginPending() const override { return m_loginPending; }
    bool Send(const CMsg& msg, int flag, int reserved) override;
    int ProcessMessages() override;
    ENetClose GetCloseReason() const override;
    std::string GetLastErrorText() const override;
    SNetQueueStats GetQueueStats() const override;

private:
    void CloseConnection(ENetClose reason, const std::string& text);
    // Logs a delivered message that some reader found shorter than its fields (at most
    // kRefusedLogLimit a connection, then one line that says so).
    void LogRefused(const CMsg& msg);

    std::unique_ptr<CNetConnection> m_connection;
    // Counts connections, so that a delivery pass stops when a listener closes or reconnects.
    uint64_t m_generation = 0;
    bool m_loginPending = false;
    // Most messages one ProcessMessages delivers (the connection's queue count).
    size_t m_deliverLimit = 1024;
    int m_refusedLogged = 0; // on the current connection
    SNetQueueStats m_lastStats; // of the connection that ended
    ENetClose m_closeReason = ENetClose::None;
    std::string m_errorText;
};
