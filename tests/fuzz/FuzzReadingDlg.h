#pragma once
// A dialog for fuzz targets: every message must reach it read from its start; it reads the body
// in 32-bit steps.
#include <cstdint>

#include "net/Msg.h"
#include "ui/UIDialog.h"

class CFuzzReadingDlg final : public IUIDialog {
public:
    void Run() override {}
    bool IsClosed() const override { return false; }
    void Close() override {}
    void OnNetMsg(CMsg* msg) override
    {
        if (msg->GetReadPos() != 0)
            __builtin_trap();
        int32_t v = 0;
        while (msg->GetRemaining() >= 4)
            msg->Read(v);
    }
};
