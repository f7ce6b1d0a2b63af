#pragma once
// A catalogue of its own in a temporary working folder, with a recording network client inside
// an instance manager and the run-time log: the cache files land in the folder, the requests in
// the client.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "avatar/DressTable.h"
#include "data/catalog/ItemCatalog.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "platform/clock/TimeSource.h"
#include "support/FakeNetHandler.h"
#include "support/TempCwd.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/InstanceMgr.h"

namespace catalog_test {

// The recording client, with a look at the moment of each send.
class CWatchedNet : public CFakeNetHandler {
public:
    bool Send(const CMsg& msg, int flag, int channel) override
    {
        if (onSend)
            onSend(msg);
        return CFakeNetHandler::Send(msg, flag, channel);
    }
    std::function<void(const CMsg&)> onSend;
};

using Bytes = std::vector<uint8_t>;

// The files' record transform as this client defines it (docs/item-catalogue.md), written
// apart from the catalogue's own.
inline Bytes Scrambled(Bytes plain)
{
    for (uint8_t& b : plain)
        b = static_cast<uint8_t>(b * 167 + 90);
    return plain;
}

inline void PutLe(Bytes& at, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

inline void PutText(Bytes& at, size_t offset, const std::string& text)
{
    std::copy(text.begin(), text.end(), at.begin() + static_cast<std::ptrdiff_t>(offset));
}

class CatalogNetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetDressTable().Clear();
        GetPetDressTable().Clear();
        m_log = std::make_unique<CLogMgr>();
        m_net = new CWatchedNet();
        m_net->SetConnected(true);
        m_instance = std::make_unique<CInstanceMgr>(CreateNormalTimer(&m_clock), CreateLocalTime(&m_clock), m_net);
        m_catalog = std::make_unique<CItemCatalog>();
    }
    void TearDown() override
    {
        m_catalog.reset();
        m_instance.reset();
        m_log.reset();
        GetDressTable().Clear();
        GetPetDressTable().Clear();
    }

    unsigned LogCount() const { return m_log->GetDefaultTarget()->GetEventCount(); }
    void Deliver(CMsg msg) { m_catalog->OnNetMsg(&msg); }

    // Sent requests as "id:value" (each carries one u32), in order.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> out;
        for (const CMsg& m : m_net->m_sent) {
            CMsg copy(m);
            copy.Clear();
            uint32_t value = 0;
            copy.Read(value);
            out.push_back(std::to_string(m.GetID()) + ":" + std::to_string(value) +
                          (copy.GetRemaining() == 0 && m.GetBodySize() == 4 ? "" : "?"));
        }
        return out;
    }
    void ClearSent()
    {
        m_net->m_sent.clear();
        m_net->m_flags.clear();
    }

    static Bytes ReadFile(const char* name)
    {
        std::ifstream in(name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteFile(const char* name, const Bytes& bytes)
    {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    CTempCwd m_cwd;
    std::unique_ptr<CLogMgr> m_log;
    plat::clock::FakeTimeSource m_clock;
    CWatchedNet* m_net = nullptr;
    std::unique_ptr<CInstanceMgr> m_instance;
    std::unique_ptr<CItemCatalog> m_catalog;
};

} // namespace catalog_test
