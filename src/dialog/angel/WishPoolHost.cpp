#include "dialog/angel/WishPoolHost.h"

#include <string>

#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"

namespace {
constexpr const char* kSource = ".\\dialog\\angel\\WishPoolHost";
} // namespace

CWishPoolHost::CWishPoolHost() = default;

CWishPoolHost::~CWishPoolHost()
{
    CloseAll();
}

void CWishPoolHost::OpenHub()
{
    if (!IsAnyOpen())
        m_slots[CHAIN_HUB] = std::make_unique<CCarnieDlg>();
}

bool CWishPoolHost::Open(int32_t code)
{
    switch (code) {
    case NAV_WISH: m_slots[CHAIN_WISH] = std::make_unique<CWishDlg>(); return true;
    case NAV_ANGEL: m_slots[CHAIN_ANGEL] = std::make_unique<CAngelDlg>(); return true;
    case NAV_ANGEL_GIFT: m_slots[CHAIN_ANGEL_GIFT] = std::make_unique<CAngelGiftDlg>(); return true;
    case NAV_WISH_LIST: m_slots[CHAIN_WISH_LIST] = std::make_unique<CWishListDlg>(); return true;
    case NAV_WISH_GIFT_LIST: m_slots[CHAIN_WISH_GIFT_LIST] = std::make_unique<CWishGiftListDlg>(); return true;
    default: break;
    }
    if (code < NAV_COMPOSE || code > NAV_VIP)
        return false;
    if (m_feature)
        return m_feature(code);
    if (m_missed++ == 0) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CWishPoolHost::Open",
                       ("the hub's entry of code " + std::to_string(code) +
                        " has no dialog in this host yet: nothing opens (logged once)")
                           .c_str());
    }
    return false;
}

void CWishPoolHost::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    for (auto& dialog : m_slots) {
        if (dialog) {
            msg->Clear();
            dialog->OnNetMsg(msg);
        }
    }
}

int32_t CWishPoolHost::Run()
{
    int32_t opened = NAV_NONE;
    for (int slot = 0; slot < kSlots; ++slot) {
        std::unique_ptr<CDlgBase>& dialog = m_slots[slot];
        if (!dialog)
            continue;
        dialog->Run();
        if (!dialog->IsClosed())
            continue;
        dialog.reset();
        const int32_t next = FollowDlgChain(EChainDlg(slot), [this](int32_t code) { return Open(code); });
        if (next != NAV_NONE)
            opened = next;
    }
    return opened;
}

void CWishPoolHost::CloseAll()
{
    for (auto& dialog : m_slots)
        dialog.reset();
}

CDlgBase* CWishPoolHost::GetDialog(EChainDlg slot) const
{
    return slot >= 0 && slot < kSlots ? m_slots[slot].get() : nullptr;
}

bool CWishPoolHost::IsAnyOpen() const
{
    for (const auto& dialog : m_slots)
        if (dialog)
            return true;
    return false;
}
