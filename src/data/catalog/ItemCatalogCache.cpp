// The catalogue's cache files: iteminfo.dat (format, version, every goods record) and
// setinfo.dat (the set list). Each record passes through a byte transform of this client's own,
// so the files belong to this client; each file ends in a CRC-8 of everything before it, and a
// file whose check byte does not match is not read at all (the server then sends the data).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/DataNet.h"
#include "data/catalog/Crc8.h"
#include "data/catalog/CatalogTables.h"
#include "data/catalog/ItemCatalog.h"
#include "net/Msg.h"

// File-local names live in a namespace named after the file: the folder compiles in batches.
namespace item_catalog_cache {
constexpr const char* kFile = ".\\data\\catalog\\ItemCatalogCache";
constexpr size_t kItemHeaderSize = 12;
constexpr size_t kSetHeaderSize = 4;
constexpr size_t kComponentNameSize = 52;

// The transform: b -> 167 b + 90 (mod 256), a bijection because 167 is odd; 23 is 167's inverse.
constexpr uint8_t kScrambleFactor = 167;
constexpr uint8_t kScrambleOffset = 90;
constexpr uint8_t kUnscrambleFactor = 23;
static_assert(static_cast<uint8_t>(kScrambleFactor * kUnscrambleFactor) == 1);

void Scramble(uint8_t* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(bytes[i] * kScrambleFactor + kScrambleOffset);
}

void Unscramble(uint8_t* bytes, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((bytes[i] - kScrambleOffset) * kUnscrambleFactor);
}

void LogCache(const char* function, const std::string& text)
{
    DataLogWarning(kFile, function, text);
}

// The whole file; false when it is missing, empty or unreadable.
bool ReadWhole(const char* name, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    std::FILE* f = std::fopen(name, "rb");
    if (!f)
        return false;
    uint8_t chunk[64 * 1024];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    return !failed && !bytes.empty();
}

// The file's bytes without its check byte, when the check byte matches them.
bool ReadChecked(const char* name, std::vector<uint8_t>& bytes, const char* function)
{
    if (!ReadWhole(name, bytes))
        return false;
    const uint8_t check = bytes.back();
    bytes.pop_back();
    if (CCrc8::Of(bytes.data(), bytes.size()) == check)
        return true;
    LogCache(function, std::string(name) + ": the check byte does not match; the file is not read");
    return false;
}

// Writes the bytes and their check byte beside the file, then puts them in its place: a write
// that fails leaves the old file as it was.
bool WriteChecked(const char* name, std::vector<uint8_t>& bytes, const char* function)
{
    bytes.push_back(CCrc8::Of(bytes.data(), bytes.size()));
    const std::string temp = std::string(name) + ".new";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (f)
        ok = std::fclose(f) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), name) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        LogCache(function, std::string(name) + " could not be written");
    }
    return ok;
}

void PutU32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32(const uint8_t* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void AppendU32(std::vector<uint8_t>& bytes, uint32_t value)
{
    uint8_t le[4];
    PutU32(le, value);
    bytes.insert(bytes.end(), le, le + 4);
}

// A text field of a record: up to its terminator, or the whole field (logged) when it has none;
// cut on a character boundary to fit `size` bytes with the terminator.
void GetText(char* out, size_t size, const uint8_t* field, size_t fieldSize, const char* function)
{
    const void* end = std::memchr(field, 0, fieldSize);
    const size_t length = end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - field) : fieldSize;
    if (!end)
        LogCache(function, "a text of a record has no terminator in its " + std::to_string(fieldSize) + "-byte field");
    const size_t n = GbkCutLength(reinterpret_cast<const char*>(field), length, size - 1);
    std::memcpy(out, field, n);
    out[n] = '\0';
}

template <size_t N>
void PutText(uint8_t* field, const char (&text)[N])
{
    std::memcpy(field, text, N);
    field[N - 1] = 0;
}

void EncodeGoods(const CItemInfo& r, uint8_t* out)
{
    std::memset(out, 0, CItemCatalog::kGoodsRecordSize);
    PutU32(out + 0, r.goodsId);
    PutU32(out + 4, r.itemId);
    PutU32(out + 8, r.kind);
    out[12] = r.currency;
    PutU32(out + 16, static_cast<uint32_t>(r.price));
    PutText(out + 20, r.name);
    PutText(out + 70, r.subCategory);
    PutU32(out + 120, r.levelLimit);
    PutU32(out + 124, static_cast<uint32_t>(int32_t(r.days)));
    PutU32(out + 128, static_cast<uint32_t>(int32_t(r.packCount)));
    const uint8_t flags[] = {r.hot, r.upgrade, r.onSale, r.newest, r.oneYuan, r.festive, r.brandA, r.brandB, r.genderSlot};
    std::memcpy(out + 132, flags, sizeof flags);
    PutText(out + 141, r.regularPriceText);
    out[151] = r.listed;
    out[152] = r.dollar;
}

void DecodeGoods(const uint8_t* in, CItemInfo& r)
{
    static const char* const kFunction = "CItemCatalog::ReadItemRecords";
    r.goodsId = GetU32(in + 0);
    r.itemId = GetU32(in + 4);
    r.kind = GetU32(in + 8);
    r.currency = in[12];
    r.price = static_cast<int32_t>(GetU32(in + 16));
    GetText(r.name, sizeof r.name, in + 20, 50, kFunction);
    GetText(r.subCategory, sizeof r.subCategory, in + 70, 50, kFunction);
    r.levelLimit = static_cast<uint16_t>(GetU32(in + 120));
    r.days = static_cast<int16_t>(GetU32(in + 124) & 0xFFFF);
    r.packCount = static_cast<int16_t>(GetU32(in + 128) & 0xFFFF);
    uint8_t* flags[] = {&r.hot, &r.upgrade, &r.onSale, &r.newest, &r.oneYuan, &r.festive, &r.brandA, &r.brandB, &r.genderSlot};
    for (size_t i = 0; i < sizeof flags / sizeof flags[0]; ++i)
        *flags[i] = in[132 + i];
    GetText(r.regularPriceText, sizeof r.regularPriceText, in + 141, 10, kFunction);
    r.listed = in[151];
    r.dollar = in[152];
}

void EncodeSet(const CSetItemInfo& set, uint8_t* out)
{
    std::memset(out, 0, CItemCatalog::kSetRecordSize);
    PutU32(out, set.itemId);
    for (int i = 0; i < CSetItemInfo::kComponents; ++i) {
        uint8_t* piece = out + 4 + i * CItemCatalog::kSetComponentSize;
        const CItemInfo& c = set.components[i];
        PutU32(piece, c.itemId);
        PutU32(piece + 4, static_cast<uint32_t>(int32_t(c.packCount)));
        PutText(piece + 8, c.name); // 50 bytes of the 52-byte field; the rest stays 0
    }
}

void DecodeSet(const uint8_t* in, CSetItemInfo& set)
{
    set.itemId = GetU32(in);
    for (int i = 0; i < CSetItemInfo::kComponents; ++i) {
        const uint8_t* piece = in + 4 + i * CItemCatalog::kSetComponentSize;
        CItemInfo& c = set.components[i];
        c.itemId = GetU32(piece);
        c.packCount = static_cast<int16_t>(GetU32(piece + 4) & 0xFFFF);
        GetText(c.name, sizeof c.name, piece + 8, kComponentNameSize, "CItemCatalog::ReadSetInfo");
    }
}

// How many records of `recordSize` a file holds after its header, and the count its header
// claims; a claim beyond the file is logged and only what is there is read.
uint32_t RecordsToRead(uint32_t claimed, size_t bytes, size_t header, size_t recordSize, const char* function)
{
    const size_t present = bytes > header ? (bytes - header) / recordSize : 0;
    if (claimed <= present)
        return claimed;
    LogCache(function, "the header counts " + std::to_string(claimed) + " records, the file holds " +
                           std::to_string(present) + "; those are read");
    return static_cast<uint32_t>(present);
}
} // namespace item_catalog_cache
using namespace item_catalog_cache;

void CItemCatalog::ScrambleItemRecord(uint8_t* record) { Scramble(record, kGoodsRecordSize); }
void CItemCatalog::UnscrambleItemRecord(uint8_t* record) { Unscramble(record, kGoodsRecordSize); }
void CItemCatalog::ScrambleSetRecord(uint8_t* record) { Scramble(record, kSetRecordSize); }
void CItemCatalog::UnscrambleSetRecord(uint8_t* record) { Unscramble(record, kSetRecordSize); }

void CItemCatalog::SendRequest(uint16_t id, uint32_t value)
{
    CMsg msg(id);
    msg.Write(value);
    DataNetSend(msg, 1);
}

void CItemCatalog::LoadItemInfo()
{
    m_requested = 1;
    std::vector<uint8_t> file;
    if (ReadChecked((m_cacheFolder + kItemCacheFile).c_str(), file, "CItemCatalog::LoadItemInfo")) {
        if (file.size() < kItemHeaderSize || GetU32(file.data()) != kCacheFormat) {
            LogCache("CItemCatalog::LoadItemInfo", std::string(kItemCacheFile) + " is of another format; not read");
        } else {
            m_cacheVersion = kCacheFormat;
            m_version = GetU32(file.data() + 4);
            ReadItemRecords(file);
        }
    }
    SendRequest(kMsgVersionQuery, m_version);
}

void CItemCatalog::ReadItemRecords(const std::vector<uint8_t>& file)
{
    const char* function = "CItemCatalog::ReadItemRecords";
    if (file.size() >= kItemHeaderSize) {
        const uint32_t count = RecordsToRead(GetU32(file.data() + 8), file.size(), kItemHeaderSize, kGoodsRecordSize, function);
        uint8_t raw[kGoodsRecordSize];
        for (uint32_t i = 0; i < count; ++i) {
            std::memcpy(raw, file.data() + kItemHeaderSize + size_t(i) * kGoodsRecordSize, kGoodsRecordSize);
            UnscrambleItemRecord(raw);
            auto record = std::make_unique<CItemInfo>();
            DecodeGoods(raw, *record);
            // Kind 22000 comes only from a "药丸" tag, whose item joined the pill ids when it was
            // received: a log-in that reads it from the cache knows it as a pill too.
            if (record->kind == catalog::kKindPills)
                AddKind22000Item(record->itemId);
            AddGoods(std::move(record));
        }
    }
    std::vector<uint8_t> sets;
    if (ReadChecked((m_cacheFolder + kSetCacheFile).c_str(), sets, function) && sets.size() >= kSetHeaderSize)
        ReadSetInfo(sets);
    else
        SendRequest(kMsgSetListRequest, 0);
}

void CItemCatalog::ReadSetInfo(const std::vector<uint8_t>& file)
{
    if (file.size() < kSetHeaderSize)
        return;
    const uint32_t count = RecordsToRead(GetU32(file.data()), file.size(), kSetHeaderSize, kSetRecordSize, "CItemCatalog::ReadSetInfo");
    uint8_t raw[kSetRecordSize];
    for (uint32_t i = 0; i < count; ++i) {
        std::memcpy(raw, file.data() + kSetHeaderSize + size_t(i) * kSetRecordSize, kSetRecordSize);
        UnscrambleSetRecord(raw);
        auto entry = std::make_unique<CSetItemInfo>();
        DecodeSet(raw, *entry);
        // The file keeps no days: the set goods keep theirs.
        CopyToSetGoods(*AppendSetListEntry(std::move(entry)), false);
    }
}

void CItemCatalog::CopyToSetGoods(const CSetItemInfo& entry, bool withDays)
{
    for (const std::unique_ptr<CSetItemInfo>& goods : m_setGoods) {
        if (goods->itemId != entry.itemId)
            continue;
        if (withDays) {
            goods->CopyComponents(entry);
            continue;
        }
        for (int i = 0; i < CSetItemInfo::kComponents; ++i) {
            goods->components[i].itemId = entry.components[i].itemId;
            goods->components[i].packCount = entry.components[i].packCount;
            std::memcpy(goods->components[i].name, entry.components[i].name, sizeof entry.components[i].name);
        }
    }
}

void CItemCatalog::SaveItemInfo()
{
    m_cacheVersion = kCacheFormat;
    const size_t count = m_allGoods.size() + m_setGoods.size();
    std::vector<uint8_t> bytes;
    bytes.reserve(kItemHeaderSize + count * kGoodsRecordSize + 1);
    AppendU32(bytes, kCacheFormat);
    AppendU32(bytes, m_version);
    AppendU32(bytes, static_cast<uint32_t>(count));
    uint8_t raw[kGoodsRecordSize];
    auto append = [&](const CItemInfo& record) {
        EncodeGoods(record, raw);
        ScrambleItemRecord(raw);
        bytes.insert(bytes.end(), raw, raw + kGoodsRecordSize);
    };
    for (const std::unique_ptr<CItemInfo>& record : m_allGoods)
        append(*record);
    for (const std::unique_ptr<CSetItemInfo>& record : m_setGoods)
        append(*record);
    WriteChecked((m_cacheFolder + kItemCacheFile).c_str(), bytes, "CItemCatalog::SaveItemInfo");
}

void CItemCatalog::SaveSetInfo()
{
    std::vector<uint8_t> bytes;
    bytes.reserve(kSetHeaderSize + m_setList.size() * kSetRecordSize + 1);
    AppendU32(bytes, static_cast<uint32_t>(m_setList.size()));
    uint8_t raw[kSetRecordSize];
    for (const std::unique_ptr<CSetItemInfo>& entry : m_setList) {
        EncodeSet(*entry, raw);
        ScrambleSetRecord(raw);
        bytes.insert(bytes.end(), raw, raw + kSetRecordSize);
    }
    WriteChecked((m_cacheFolder + kSetCacheFile).c_str(), bytes, "CItemCatalog::SaveSetInfo");
    BuildCategories();
}
