#pragma once
// A network client for fuzz targets: always connected, and it swallows what is sent.
#include <string>

#include "net/Msg.h"
#include "net/NetHandler.h"

class CFuzzQuietNet : public INetHandler {
public:
    bool Connect(const char*, int) override { return true; }
    void Close() override {}
    bool IsConnected() const override { return true; }
    bool IsReady() const override { return true; }
    bool IsConnecting() const override { return false; }
    void SetLoginPending(int) override {}
    bool IsLoginPending() const override { return false; }
    bool Send(const CMsg&, int, int) override { return true; }
    int ProcessMessages() override { return 0; }
    ENetClose GetCloseReason() const override { return ENetClose::None; }
    std::string GetLastErrorText() const override { return {}; }
};

// The same, but a message sent with a broken body stops the run.
class CFuzzCheckingNet : public CFuzzQuietNet {
public:
    bool Send(const CMsg& msg, int, int) override
    {
        if (msg.HasError())
            __builtin_trap();
        return true;
    }
};
