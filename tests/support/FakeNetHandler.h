#pragma once
// A network client without a network: records what is sent, reports the connection state a
// test chooses, and delivers messages a test queues to the registered listeners.
#include <deque>
#include <vector>

#include "net/Msg.h"
#include "net/NetHandler.h"

class CFakeNetHandler : public INetHandler {
public:
    bool Connect(const char*, int) override { m_connected = true; return true; }
    void Close() override { m_connected = false; }
    bool IsConnected() const override { return m_connected; }
    bool IsReady() const override { return m_connected; }
    bool IsConnecting() const override { return false; }
    void SetLoginPending(int pending) override { m_loginPending = pending; }
    bool IsLoginPending() const override { return m_loginPending != 0; }
    bool Send(const CMsg& msg, int flag, int) override
    {
        m_sent.push_back(msg);
        m_flags.push_back(flag);
        return true;
    }
    int ProcessMessages() override;
    ENetClose GetCloseReason() const override { return ENetClose::None; }
    std::string GetLastErrorText() const override { return std::string(); }

    void SetConnected(bool connected) { m_connected = connected; }
    void Queue(const CMsg& msg) { m_incoming.push_back(msg); }
    // Delivers one message now, as ProcessMessages would.
    void DeliverNow(CMsg& msg) { Deliver(msg); }

    // The bodies of the sent messages of one id, in order.
    std::vector<std::vector<uint8_t>> SentBodies(uint16_t id) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const CMsg& m : m_sent)
            if (m.GetID() == id)
                out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
        return out;
    }

    std::vector<CMsg> m_sent;
    std::vector<int> m_flags;

private:
    bool m_connected = false;
    int m_loginPending = 0;
    std::deque<CMsg> m_incoming;
};
