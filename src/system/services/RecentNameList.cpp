#include "system/services/RecentNameList.h"

#include <algorithm>

#include "net/Msg.h"
#include "system/base/LogMgr.h"

namespace {
CRecentNameList* g_pNameList = nullptr;
// A name entry is at least its 2-byte length, two bytes and a 32-bit value.
constexpr size_t kMinEntry = 2 + 2 + 4;
} // namespace

CRecentNameList::CRecentNameList() { g_pNameList = this; }

CRecentNameList::~CRecentNameList()
{
    if (g_pNameList == this)
        g_pNameList = nullptr;
}

CRecentNameList* CRecentNameList::Get() { return g_pNameList; }

void CRecentNameList::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case 2032: {
        int32_t result = 0;
        msg->Read(result);
        if (result != 0 || msg->HasError())
            return;
        m_vNames.clear();
        int32_t count = 0;
        msg->Read(count);
        // The count is the server's; only the entries the message really holds are taken, and
        // the stored count is the number taken, so that walking the first m_nCount names never
        // leaves the list.
        size_t limit = msg->GetRemaining() / kMinEntry;
        size_t want = count > 0 ? std::min(size_t(count), limit) : 0;
        for (size_t i = 0; i < want; ++i) {
            std::string name;
            uint8_t b1 = 0, b2 = 0;
            uint32_t extra = 0;
            msg->ReadString(name).Read(b1).Read(b2).Read(extra);
            if (msg->HasError())
                break;
            m_vNames.push_back(std::move(name));
        }
        if (size_t(std::max(count, 0)) != m_vNames.size())
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, "system\\RecentNameList", __LINE__, "CRecentNameList::OnNetMsg",
                           "name list shorter than its count");
        m_nCount = int32_t(m_vNames.size());
        return;
    }
    case 2034: {
        std::string name;
        int32_t result = -1;
        msg->ReadString(name).Read(result);
        if (result != 0 || msg->HasError())
            return;
        m_vNames.push_back(std::move(name));
        ++m_nCount;
        return;
    }
    case 2036: {
        std::string name;
        int32_t result = -1;
        msg->ReadString(name).Read(result);
        if (result != 0 || msg->HasError())
            return;
        auto it = std::find(m_vNames.begin(), m_vNames.end(), name);
        if (it != m_vNames.end())
            m_vNames.erase(it);
        --m_nCount;
        return;
    }
    default:
        return;
    }
}
