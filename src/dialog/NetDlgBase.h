#pragma once
// The base of dialogs that talk to the server request by request. Every request goes out
// through SendRequest, which remembers the awaited reply (the request's id plus one) and locks
// the dialog's listed controls; the replies are handed to the handlers registered by id, and
// once the last awaited reply has been handled the controls are unlocked, so the player cannot
// send a second request before the first is answered. A reply that never comes releases the
// locks after the reply time-out (settings value NetDlgReplyTimeoutMs, 0 = wait for ever).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "dialog/DlgBase.h"

class CNetDlgBase : public CDlgBase {
public:
    static constexpr const char* kTimeoutSetting = "NetDlgReplyTimeoutMs";
    static constexpr int64_t kDefaultTimeoutMs = 30000;

    using Handler = std::function<void(CMsg*)>;

    CNetDlgBase();
    ~CNetDlgBase() override;

    // Fills the handler table and the lock list and chooses the effects.
    virtual void InitNet() = 0;
    // Loads the layout and binds the control handlers.
    virtual void CreateControls() = 0;

    void Create() override;
    void Run() override;
    void OnNetMsg(CMsg* msg) override;

    // Remembers the reply (id + 1), locks the listed controls, then sends; returns what the
    // network client returns (false without a client).
    bool SendRequest(CMsg* msg, int flag, int reserved);

    // Registers the handler of a reply id (replacing an earlier one).
    void SetHandler(uint16_t id, Handler handler);
    template <class T>
    void SetHandler(uint16_t id, void (T::*method)(CMsg*)) {
        T* self = static_cast<T*>(this);
        SetHandler(id, [self, method](CMsg* m) { (self->*method)(m); });
    }
    // Appends a control name to the lock list (the text is not copied: it must outlive the
    // dialog, as a literal does).
    void AddLockName(const char* name);

    const std::vector<uint16_t>& GetAwaited() const { return m_awaited; }
    bool IsWaiting() const { return !m_awaited.empty(); }

protected:
    void LockControls();
    void UnlockControls();

private:
    void CheckTimeout();

    std::map<uint16_t, Handler> m_handlers;
    std::vector<const char*> m_lockNames;
    std::vector<uint16_t> m_awaited;
    uint32_t m_lastSend = 0;
};

// Reads a 32-bit result code; true when it is 0.
bool ReadResultOk(CMsg* msg);
