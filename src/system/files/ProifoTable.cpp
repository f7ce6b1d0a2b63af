/*
 * Joins two parallel files, one of ids and one of fixed-size texts, into a map from id to text.
 * Load reads both files whole and passes them to LoadFromMemory, which checks the sizes before it
 * touches a record. Lookups and copies then work on the map alone.
 */
#include "system/files/ProifoTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "system/files/DataFile.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

namespace {
CProifoTable* g_proifo = nullptr;

bool ReadWhole(const char* name, std::vector<uint8_t>& out)
{
    CDataFile f;
    if (!f.Open(name))
        return false;
    out.resize(f.GetSize());
    return f.Read(out.data(), uint32_t(out.size())) == out.size();
}
} // namespace

CProifoTable::CProifoTable()
{
    m_texts.reserve(100);
    // Just the first live instance takes the slot; a further one works as a private table and
    // leaves it alone on destruction.
    if (!g_proifo) {
        g_proifo = this;
        m_slot = true;
    }
}

CProifoTable::~CProifoTable()
{
    if (m_slot && g_proifo == this)
        g_proifo = nullptr;
}

CProifoTable* CProifoTable::Get()
{
    return g_proifo;
}

void CProifoTable::Load()
{
    // The package stays set for the calling thread after the load.
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> idx, dat;
    // Both files must be read in full before the map is touched, so a failure keeps the earlier
    // entries.
    if (!ReadWhole("proifo.idx", idx) || !ReadWhole("proifo.dat", dat))
        return;
    LoadFromMemory(idx.data(), idx.size(), dat.data(), dat.size());
}

void CProifoTable::LoadFromMemory(const uint8_t* idx, size_t idxSize, const uint8_t* dat, size_t datSize)
{
    if (!idx || !dat || idxSize < 4)
        return;
    uint32_t count;
    std::memcpy(&count, idx, 4);
    // The count is bounded by both files: 4 bytes per id, 128 bytes per text.
    const uint64_t fit = std::min<uint64_t>((idxSize - 4) / 4, datSize / kTextSize);
    if (count > fit) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, "system\\ProifoTable", __LINE__, "CProifoTable::Load",
                       "proifo count exceeds its files; the entries that fit are read");
        count = static_cast<uint32_t>(fit);
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t id;
        std::memcpy(&id, idx + 4 + 4 * size_t(i), 4);
        const char* text = reinterpret_cast<const char*>(dat + kTextSize * size_t(i));
        // Entries are added to those already present, and a repeated id takes the later text.
        m_texts[id] = std::string(text, strnlen(text, kTextSize - 1)); // a full record is cut to 127
    }
}

void CProifoTable::Clear()
{
    m_texts.clear();
}

bool CProifoTable::GetText(uint32_t id, char* buffer) const
{
    if (!buffer)
        return false;
    auto it = m_texts.find(id);
    if (it == m_texts.end())
        return false;
    std::memcpy(buffer, it->second.c_str(), it->second.size() + 1);
    return true;
}

bool CProifoTable::Find(uint32_t id, std::string& text) const
{
    auto it = m_texts.find(id);
    if (it == m_texts.end())
        return false;
    text = it->second;
    return true;
}

void CProifoTable::CopyTo(CProifoTable& other) const
{
    // An empty source leaves the target's entries as they are.
    if (m_texts.empty() || &other == this)
        return;
    other.m_texts = m_texts;
}

void CProifoTable::CopyTo(std::unordered_map<uint32_t, std::string>& texts) const
{
    if (!m_texts.empty())
        texts = m_texts;
}
