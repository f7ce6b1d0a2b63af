#include "system/files/DomTable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "system/files/DataFile.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

namespace {
const char* const kDomTableSource = "system\\DomTable";

// A bounded little-endian reader over the file's bytes.
struct Cursor {
    const uint8_t* p;
    size_t left;
    bool Take(void* out, size_t n)
    {
        if (n > left)
            return false;
        if (out)
            std::memcpy(out, p, n);
        p += n;
        left -= n;
        return true;
    }
    bool U16(uint16_t& v)
    {
        uint8_t b[2];
        if (!Take(b, 2))
            return false;
        v = uint16_t(b[0] | (b[1] << 8));
        return true;
    }
    bool U32(uint32_t& v)
    {
        uint8_t b[4];
        if (!Take(b, 4))
            return false;
        v = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
        return true;
    }
    // A u16 length and its bytes; `text` may be null to pass over it.
    bool Text(std::string* text)
    {
        uint16_t n;
        if (!U16(n) || n > left)
            return false;
        if (text)
            text->assign(reinterpret_cast<const char*>(p), n);
        p += n;
        left -= n;
        return true;
    }
};

enum EColumn { COL_NONE, COL_INT, COL_FLOAT, COL_STRING };

void LogError(const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kDomTableSource, __LINE__, "CDomTable::Load", message);
}

std::unique_ptr<CDomTable> g_tables[2];
} // namespace

CDomTable::~CDomTable() = default;

void CDomTable::Reset()
{
    m_records.clear();
    m_columnCount = 0;
    m_size = 0;
}

void CDomTable::FillMotionLists()
{
    const char* formats[4] = {"001_2_Game_%3d.mot", "002_2_Game_%3d.mot", "003_2_Game_%3d.mot", "004_2_Game_%3d.mot"};
    for (int l = 0; l < 4; ++l) {
        m_motions[l].clear();
        for (int n = 1; n <= kMotionCount; ++n) {
            char name[32];
            std::snprintf(name, sizeof(name), formats[l], n);
            for (char* c = name; *c; ++c)
                if (*c == ' ')
                    *c = '0';
            m_motions[l].emplace_back(name);
        }
    }
}

bool CDomTable::LoadFromMemory(const uint8_t* data, size_t size, bool rowIndex)
{
    Reset();
    Cursor in{data, data ? size : 0};
    uint16_t unused16;
    uint32_t n = 0, rows = 0;
    if (!in.Take(nullptr, 5) || !in.U16(unused16) || !in.U32(n) || !in.U32(rows) || n == 0) {
        LogError("Typed table header is damaged");
        return false;
    }
    const uint32_t columns = n - 1;
    // Each column name and type is at least a 2-byte length: the counts must fit in the file.
    if (uint64_t(columns) * 4 > in.left) {
        LogError("Typed table column count exceeds the file");
        return false;
    }
    for (uint32_t c = 0; c < columns; ++c)
        in.Text(nullptr);
    std::vector<EColumn> kinds(columns, COL_NONE);
    uint32_t recordSize = 4 + (rowIndex ? 4 : 0);
    for (uint32_t c = 0; c < columns; ++c) {
        std::string type;
        if (!in.Text(&type)) {
            LogError("Typed table column types are damaged");
            return false;
        }
        if (type == "string")
            kinds[c] = COL_STRING, recordSize += kStringField;
        else if (type == "int")
            kinds[c] = COL_INT, recordSize += kNumberField;
        else if (type == "float")
            kinds[c] = COL_FLOAT, recordSize += kNumberField;
        // "enum..." and anything else: no field; the value is passed over.
    }
    // Every value is at least a 2-byte length.
    if (uint64_t(rows) * columns * 2 > in.left || (columns == 0 && rows > in.left)) {
        LogError("Typed table row count exceeds the file");
        return false;
    }
    m_columnCount = columns;
    m_size = recordSize;
    std::string value;
    for (uint32_t r = 0; r < rows; ++r) {
        std::unique_ptr<uint8_t[]> record(new uint8_t[recordSize]());
        uint32_t at = 0;
        if (rowIndex) {
            std::memcpy(record.get(), &r, 4);
            at = 4;
        }
        for (uint32_t c = 0; c < columns; ++c) {
            if (!in.Text(&value)) {
                Reset();
                LogError("Typed table row is damaged");
                return false;
            }
            switch (kinds[c]) {
            case COL_INT: {
                int32_t v = std::atoi(value.c_str());
                std::memcpy(record.get() + at, &v, 4);
                at += 4;
                break;
            }
            case COL_FLOAT: {
                float v = static_cast<float>(std::atof(value.c_str()));
                std::memcpy(record.get() + at, &v, 4);
                at += 4;
                break;
            }
            case COL_STRING: // cut to 399 bytes so that a terminator always follows
                std::memcpy(record.get() + at, value.data(), value.size() < kStringField ? value.size() : kStringField - 1);
                at += kStringField;
                break;
            case COL_NONE: break;
            }
        }
        m_records.push_back(std::move(record));
    }
    return true;
}

bool CDomTable::Load(const char* name, bool rowIndex)
{
    const char* dot = name ? std::strrchr(name, '.') : nullptr;
    if (!dot || ::strcasecmp(dot, ".dom") != 0)
        return false;
    Reset();
    bool ok = false;
    CDataFile file;
    if (file.Open(name)) {
        std::vector<uint8_t> bytes(file.GetSize());
        if (file.Read(bytes.data(), uint32_t(bytes.size())) == bytes.size())
            ok = LoadFromMemory(bytes.data(), bytes.size(), rowIndex);
        file.Close();
    }
    FillMotionLists();
    return ok;
}

void LoadDomTables()
{
    g_tables[0] = std::make_unique<CDomTable>();
    g_tables[1] = std::make_unique<CDomTable>();
    SetCurrentPackage("Datas.bin");
    g_tables[0]->Load("music.dom", true);
    g_tables[1]->Load("Step_Info.dom", true);
}

CDomTable* GetDomTable(int kind)
{
    if (kind == 1 || kind == 2)
        return g_tables[kind - 1].get();
    return nullptr;
}

void SetDomTable(int kind, std::unique_ptr<CDomTable> table)
{
    if (kind == 1 || kind == 2)
        g_tables[kind - 1] = std::move(table);
}

void ReleaseDomTables()
{
    g_tables[1].reset();
    g_tables[0].reset();
}
