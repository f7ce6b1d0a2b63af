/*
 * Loads a scrambled index into one process-wide state and answers path look-ups and whole-member
 * reads from it. StartArc drops any earlier state, then Load reads header, entries, names and
 * patch records in file order, opens the archives and sorts the entries by hash. FindEntry depends
 * on that sort; ReadMember takes an entry, picks its archive, checks the range and undoes the
 * scrambling of marked members. Entry, name and archive pointers refer into the shared state, so
 * they end with the next StartArc or StopArc.
 */
#include "system/files/ArcFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "system/files/DataSettings.h"
#include "system/files/Descramble.h"
#include "system/files/FileWin32.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/RuntimeRand.h"

namespace {
const char* const kSource = "system\\ArcFile";

struct ArcState {
    bool started = false;
    uint32_t header[6] = {};
    std::vector<SArcEntry> entries;
    std::vector<char> names; // the name block plus one NUL, so that every name ends inside it
    std::map<uint32_t, std::unique_ptr<CFileWin32>> archives;
};
ArcState g_arc;

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// Upper-cases ASCII letters, leaving both bytes of a double-byte GBK character alone, and turns
// '/' into '\'.
void NormalisePath(char* text)
{
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
        // The second byte of a GBK pair can have the value of a lower-case letter, so the pair is
        // skipped whole. Testing p[1] keeps a lone lead byte at the end from carrying the loop
        // past the terminator.
        if (*p >= 0x81 && *p <= 0xFE && p[1]) {
            ++p;
            continue;
        }
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<unsigned char>(*p - 'a' + 'A');
        else if (*p == '/')
            *p = '\\';
    }
}

void Raise(int line, const char* format, const std::string& arg)
{
    ThrowQelException(kSource, line, "CArcFile::StartArc", format, arg.c_str());
}

void OpenArchive(uint32_t number, const std::string& path, const char* format, int line)
{
    auto file = std::make_unique<CFileWin32>();
    CFileWin32* raw = file.get();
    // The file enters the map before it is opened; when opening fails, Raise throws and the
    // StopArc in StartArc's handler removes it again.
    g_arc.archives[number] = std::move(file);
    if (!raw->OpenRead(path.c_str()))
        Raise(line, format, path);
}

void Load(const char* name, const char* folder)
{
    std::string base = folder ? folder : "";
    std::string indexPath = base + (name ? name : "") + ".sai";
    CFileWin32 index;
    if (!index.OpenRead(indexPath.c_str()))
        Raise(__LINE__, "Can't open arc index file [%s]", indexPath);

    const uint64_t fileSize = index.GetDiskSize();
    uint8_t head[CArcFile::kHeaderSize];
    if (index.Read(head, sizeof(head)) != sizeof(head))
        Raise(__LINE__, "Arc index file [%s] is too short", indexPath);
    for (int i = 0; i < 6; ++i)
        g_arc.header[i] = Le32(head + 4 * i);
    // Header words 1, 2, 4 and 5 hold the entry count, the name block's size in bytes, the archive
    // count and the patch record count. They are widened to 64 bits so that the size sum below
    // cannot wrap.
    const uint64_t n = g_arc.header[1], b = g_arc.header[2], a = g_arc.header[4], p = g_arc.header[5];
    // Every count is checked against the file before anything is allocated.
    if (CArcFile::kHeaderSize + n * CArcFile::kEntrySize + b + p * CArcFile::kPatchRecordSize > fileSize)
        Raise(__LINE__, "Arc index file [%s] is corrupt: its counts exceed its size", indexPath);
    // Archives take no bytes in the index, so the file size cannot bound their count; a configured
    // limit does.
    if (a > datasettings::ArcMaxArchives())
        Raise(__LINE__, "Arc index file [%s] is corrupt: too many archives", indexPath);

    std::vector<uint8_t> raw(n * CArcFile::kEntrySize);
    if (index.Read(raw.data(), uint32_t(raw.size())) != raw.size())
        Raise(__LINE__, "Arc index file [%s] is too short", indexPath);
    const uint32_t seed = datasettings::ArcIndexSeed();
    DescrambleBytes(seed, raw.data(), raw.data() + raw.size());
    g_arc.entries.resize(n);
    for (uint64_t i = 0; i < n; ++i) {
        const uint8_t* e = raw.data() + i * CArcFile::kEntrySize;
        g_arc.entries[i] = SArcEntry{Le32(e), Le32(e + 4), Le32(e + 8), Le32(e + 12), Le32(e + 16), Le32(e + 20)};
    }

    // The extra zero byte stays outside the descrambled range. With the offset check below, it
    // makes strcmp in FindEntry stop inside the block even when the last name has no terminator.
    g_arc.names.assign(b + 1, 0);
    if (index.Read(g_arc.names.data(), uint32_t(b)) != b)
        Raise(__LINE__, "Arc index file [%s] is too short", indexPath);
    DescrambleBytes(seed, reinterpret_cast<uint8_t*>(g_arc.names.data()), reinterpret_cast<uint8_t*>(g_arc.names.data()) + b);
    for (const SArcEntry& e : g_arc.entries)
        if (e.nameOffset >= b)
            Raise(__LINE__, "Arc index file [%s] is corrupt: a name lies outside the name block", indexPath);

    std::vector<uint32_t> patches;
    if (p > 0) {
        std::vector<uint8_t> records(p * CArcFile::kPatchRecordSize);
        if (index.Read(records.data(), uint32_t(records.size())) != records.size())
            Raise(__LINE__, "Arc index file [%s] is too short", indexPath);
        DescrambleBytes(seed, records.data(), records.data() + records.size());
        for (uint64_t i = 0; i < p; ++i)
            patches.push_back(Le32(records.data() + i * CArcFile::kPatchRecordSize));
    }

    char path[64];
    for (uint32_t i = 0; i < a; ++i) {
        std::snprintf(path, sizeof(path), "Data\\Datas%u.sac", i);
        OpenArchive(i, base + path, "Can't open arc file [%s]", __LINE__);
    }
    for (uint32_t number : patches) {
        std::snprintf(path, sizeof(path), "Data\\Datas_p%u.sac", number);
        OpenArchive(number, base + path, "Can't open patcharc file [%s]", __LINE__);
    }

    std::sort(g_arc.entries.begin(), g_arc.entries.end(),
              [](const SArcEntry& x, const SArcEntry& y) { return x.hash < y.hash; });
    g_arc.started = true;
}
} // namespace

void CArcFile::StartArc(const char* name, const char* folder)
{
    StopArc();
    try {
        Load(name, folder);
    } catch (const CQelException& e) {
        // A failure can leave entries or open archives behind, so everything is dropped before the
        // error is logged and passed on.
        StopArc();
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, kSource, __LINE__, "CArcFile::StartArc", e.GetMessage());
        throw;
    }
}

void CArcFile::StopArc()
{
    g_arc.entries.clear();
    g_arc.entries.shrink_to_fit();
    g_arc.names.clear();
    g_arc.names.shrink_to_fit();
    g_arc.archives.clear();
    std::memset(g_arc.header, 0, sizeof(g_arc.header));
    g_arc.started = false;
}

bool CArcFile::IsStarted()
{
    return g_arc.started;
}

uint32_t CArcFile::HashPath(const char* text)
{
    uint32_t sum = 0;
    uint32_t shift = 0;
    if (text)
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
            // Each byte less 32 is added at shift 0, 5, 10, 15 or 20, then from 0 again: "AB"
            // gives 33 + (34 << 5) = 1121. The text is not normalised here; FindEntry does that
            // first.
            sum += static_cast<uint32_t>(static_cast<uint8_t>(*p - 32)) << shift;
            shift += 5;
            if (shift == 25)
                shift = 0;
        }
    return sum % 65521u;
}

const SArcEntry* CArcFile::FindEntry(const char* path)
{
    if (!path || g_arc.entries.empty())
        return nullptr;
    const size_t len = std::strlen(path);
    if (len >= kPathMax)
        return nullptr; // longer than any name the index can hold
    char buffer[kPathMax];
    std::memcpy(buffer, path, len + 1);
    NormalisePath(buffer);
    const char* text = buffer;
    if (std::strncmp(text, "DATAS\\", 6) == 0)
        text += 6;
    const uint32_t hash = HashPath(text);

    const std::vector<SArcEntry>& e = g_arc.entries;
    const size_t n = e.size();
    size_t i = 0;
    // i moves only onto entries with a smaller hash, so the first match is never passed. The
    // halving can stop short: with 7 entries the steps are 3 and 1, and i reaches 4 at most. The
    // loop below walks the rest and tells apart names that share a hash.
    for (size_t step = n / 2; step != 0; step /= 2)
        if (e[i + step].hash < hash)
            i += step;
    for (; i < n; ++i) {
        if (e[i].hash > hash)
            break;
        if (e[i].hash == hash && std::strcmp(g_arc.names.data() + e[i].nameOffset, text) == 0)
            return &e[i];
    }
    return nullptr;
}

const char* CArcFile::GetEntryName(const SArcEntry* entry)
{
    if (!entry || g_arc.entries.empty() || entry < g_arc.entries.data() || entry >= g_arc.entries.data() + g_arc.entries.size())
        return "";
    return g_arc.names.data() + entry->nameOffset;
}

const CFileWin32* CArcFile::GetEntryArchive(const SArcEntry* entry)
{
    if (!entry)
        return nullptr;
    auto it = g_arc.archives.find(entry->patch != 0 ? entry->patch : entry->archive);
    return it == g_arc.archives.end() ? nullptr : it->second.get();
}

const SArcEntry* CArcFile::GetEntries(uint32_t* count)
{
    if (count)
        *count = static_cast<uint32_t>(g_arc.entries.size());
    return g_arc.entries.data();
}

bool CArcFile::ReadMember(const SArcEntry* entry, std::vector<uint8_t>& out)
{
    out.clear();
    const CFileWin32* archive = GetEntryArchive(entry);
    if (!archive)
        return false;
    // The sum is taken in 64 bits, as two 32-bit values can wrap. Checking before the buffer is
    // allocated keeps a bad size from asking for more than the archive holds.
    if (uint64_t(entry->offset) + entry->size > archive->GetDiskSize())
        return false;
    std::vector<uint8_t> data(entry->size);
    if (archive->ReadAt(entry->offset, data.data(), entry->size) != entry->size)
        return false;
    const uint32_t size = entry->size;
    // A scrambled member carries a marker in its first and last four bytes; below 8 bytes the two
    // would overlap. Both are removed, so 108 bytes yield a body of 100. Without both markers the
    // data is returned as stored.
    if (size >= 8) {
        const uint8_t* d = data.data();
        const uint32_t seed = datasettings::ArcMemberSeed();
        if (Le32(d) == (seed ^ datasettings::ArcMarkerMask1()) &&
            Le32(d + size - 4) == (seed ^ datasettings::ArcMarkerMask2())) {
            out.assign(size - 8, 0);
            UnscrambleArcMember(d + 4, out.data(), size - 8, seed);
            return true;
        }
    }
    out = std::move(data);
    return true;
}

namespace {
// The order in which the nine segments (1..9 units long) lie in a scrambled body.
void SegmentOrder(uint32_t seed, int order[9])
{
    for (int k = 0; k < 9; ++k)
        order[k] = k + 1;
    // Restarting the generator makes the order depend on the seed alone. Reader and writer agree
    // only while the number of draws and the sequence of swaps stay the same.
    RuntimeSrand(seed);
    for (int n = 8; n >= 1; --n) {
        int r = RuntimeRand();
        std::swap(order[n], order[r % n]);
    }
}

void Reorder(const uint8_t* in, uint8_t* out, uint32_t length, uint32_t seed, bool scramble)
{
    if (length == 0 || !in || !out)
        return;
    if (length < 45) {
        std::memcpy(out, in, length);
        return;
    }
    // The nine segments take 1 + 2 + ... + 9 = 45 units. For 100 bytes a unit is 2 bytes, the
    // segments cover 90 and the last 10 are copied in place.
    const uint32_t u = length / 45;
    int order[9];
    SegmentOrder(seed, order);
    uint32_t packed = 0; // offset inside the scrambled body
    for (int i = 0; i < 9; ++i) {
        const uint32_t k = uint32_t(order[i]);
        // Segments 1 to k - 1 lie before segment k: for k = 4 and u = 2 the offset is 12 and the
        // length 8.
        const uint32_t plain = (k - 1) * k / 2 * u; // offset inside the plain body
        if (scramble)
            std::memcpy(out + packed, in + plain, k * u);
        else
            std::memcpy(out + plain, in + packed, k * u);
        packed += k * u;
    }
    std::memcpy(out + 45 * u, in + 45 * u, length - 45 * u);
}
} // namespace

void UnscrambleArcMember(const uint8_t* in, uint8_t* out, uint32_t length, uint32_t seed)
{
    Reorder(in, out, length, seed, false);
}

void ScrambleArcMember(const uint8_t* in, uint8_t* out, uint32_t length, uint32_t seed)
{
    Reorder(in, out, length, seed, true);
}
