/*
 * Pairs each request with its reply and keeps the listed controls disabled in between. Sending
 * records the awaited id and locks; an incoming message runs its handler and then strikes its id
 * off; the last one struck off unlocks. Each run also checks the time since the last send, so a
 * lost reply cannot hold the lock while a time-out is set.
 */
#include "dialog/NetDlgBase.h"

#include <algorithm>
#include <string>

#include "2DControl/CtlBase.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

namespace {
ILocalTime* LocalClock()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    return inst ? inst->GetLocalTime() : nullptr;
}

Ctl2D::CCtlBase* FindLockCtl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui && name ? ui->FindCtl(name) : nullptr;
}
} // namespace

CNetDlgBase::CNetDlgBase() = default;

CNetDlgBase::~CNetDlgBase()
{
    // A screen that took the dialog layer since is not the dialog's to close.
    if (IsScreenReplaced())
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseDialogScreen();
}

void CNetDlgBase::Create()
{
    // The handlers and lock names must be in place before the controls are built, since building
    // them may already send a request.
    InitNet();
    CreateControls();
}

void CNetDlgBase::Run()
{
    CheckTimeout();
    CDlgBase::Run();
}

void CNetDlgBase::SetHandler(uint16_t id, Handler handler)
{
    m_handlers[id] = std::move(handler);
}

void CNetDlgBase::AddLockName(const char* name)
{
    if (name)
        m_lockNames.push_back(name);
}

bool CNetDlgBase::SendRequest(CMsg* msg, int flag, int reserved)
{
    if (!msg)
        return false;
    // Request 100 waits for reply 101.
    m_awaited.push_back(uint16_t(msg->GetID() + 1));
    if (ILocalTime* clock = LocalClock())
        m_lastSend = clock->GetTime();
    LockControls();
    CInstanceMgr* inst = CInstanceMgr::Get();
    INetHandler* net = inst ? inst->GetNetHandler() : nullptr;
    return net ? net->Send(*msg, flag, reserved) : false;
}

void CNetDlgBase::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    uint16_t id = msg->GetID();
    auto it = m_handlers.find(id);
    // A reply without a handler leaves here before it is struck off, so each request sent needs a
    // handler for its reply id.
    if (it == m_handlers.end() || !it->second)
        return;
    // Copied: a handler may register handlers of its own.
    Handler handler = it->second;
    handler(msg);
    // Counted after the handler ran, so a follow-up request it sent keeps the list filled and the
    // controls locked. The size check also stops a message nobody awaited from unlocking anything.
    size_t before = m_awaited.size();
    // One reply strikes off every entry with its id, even if the request was sent twice.
    m_awaited.erase(std::remove(m_awaited.begin(), m_awaited.end(), id), m_awaited.end());
    if (m_awaited.size() != before && m_awaited.empty())
        UnlockControls();
}

void CNetDlgBase::LockControls()
{
    for (const char* name : m_lockNames) {
        Ctl2D::CCtlBase* ctl = FindLockCtl(name);
        if (ctl && ctl->IsVisible())
            ctl->SetEnable(false);
    }
}

void CNetDlgBase::UnlockControls()
{
    // Visibility is not asked here, so a control that was locked and then hidden is enabled again
    // too.
    for (const char* name : m_lockNames) {
        if (Ctl2D::CCtlBase* ctl = FindLockCtl(name))
            ctl->SetEnable(true);
    }
}

void CNetDlgBase::CheckTimeout()
{
    if (m_awaited.empty())
        return;
    int64_t timeout = plat::GetSettings().GetInt(kTimeoutSetting, kDefaultTimeoutMs);
    ILocalTime* clock = LocalClock();
    if (timeout <= 0 || !clock)
        return;
    // The unsigned difference survives a wrap of the clock: sent at 4294967290 and read at 10
    // gives 16. It counts from the newest request, not the oldest.
    uint32_t waited = clock->GetTime() - m_lastSend;
    if (waited < uint64_t(timeout))
        return;
    if (CLogMgr* log = CLogMgr::Get()) {
        std::string text = "no reply " + std::to_string(m_awaited.front()) + " after " + std::to_string(waited) +
                           " ms: controls unlocked";
        log->Write(1, ".\\dialog\\NetDlgBase", __LINE__, "CNetDlgBase::Run", text.c_str());
    }
    m_awaited.clear();
    UnlockControls();
}

bool ReadResultOk(CMsg* msg)
{
    if (!msg)
        return false;
    // A reply too short to hold its result code would read as zero bytes: that is no success.
    bool complete = msg->GetRemaining() >= 4;
    uint32_t result = 1;
    msg->ReadData(&result, 4);
    return complete && result == 0;
}
