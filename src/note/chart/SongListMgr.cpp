/*
 * Turns two raw inputs, the song list images and the server configuration, into the lists of songs
 * on offer. ParseSongList and ParseServerConfig only fill the raw stores (m_songs, m_entries,
 * m_pairs); BuildLists then matches one against the other and sorts the matches by catalogue, flag
 * and tempo. The sorted lists hold bare pointers to records owned by m_songs and m_matchSongs, so
 * FreeAllSongs empties them together. BuildLists appends, which is why FreeAllSongs has to come
 * before a rebuild. The transfer buffer and the script text are separate state that none of this
 * reads.
 */
#include "note/chart/SongListMgr.h"

#include <cstring>

#include "system/base/LogMgr.h"

namespace {
CSongListMgr* g_pSongListMgr = nullptr;
constexpr char kSongListMgrLog[] = ".\\note\\SongListMgr";

// Bounded little-endian reader over the deciphered configuration.
class CConfigReader {
public:
    CConfigReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Bytes(void* out, size_t n)
    {
        // m_pos never passes m_size, so the subtraction cannot wrap, whereas testing m_pos + n
        // could overflow for a huge n.
        if (n > m_size - m_pos)
            return false;
        // An empty vector may hand in a null pointer, which memcpy does not allow even for zero
        // bytes.
        if (n == 0)
            return true;
        std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    bool I32(int32_t& v) { return Bytes(&v, 4); }
    // A count that the remaining bytes can hold at `itemSize` bytes each.
    bool Count(int32_t& n, size_t itemSize)
    {
        // Checked before the caller resizes, so a corrupt count cannot cause a huge allocation.
        // With 16 bytes left and 4-byte items, 4 is accepted and 5 refused; dividing avoids the
        // overflow that n * itemSize could have.
        return I32(n) && n >= 0 && static_cast<size_t>(n) <= (m_size - m_pos) / itemSize;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void WarnSongListMgr(const char* function, const char* text)
{
    // Without a log manager the warning is dropped. __LINE__ is the line of this helper, so
    // callers are told apart by the function name and text.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSongListMgrLog, __LINE__, function, text);
}

// Overwrites the local marks with the server's. BuildLists must do this before it fills the
// category lists, which read the marks back through Flag().
void CopyFlags(SSongRecord* r, const SServerSongEntry& e)
{
    r->FlagA() = e.flagA;
    r->FlagB() = e.flagB;
    r->FlagC() = e.flagC;
    r->FlagD() = e.flagD;
}

int KindIndex(const SSongRecord* r)
{
    return r->Catalogue() == 1 ? 0 : 1;
}

// Both ends of the middle list are inclusive: 109.9 gives 0, 110 and 140 give 1, 140.1 gives 2.
// IndexInBpmList relies on the same split as BuildLists.
int TempoList(float tempo)
{
    return tempo < 110.0f ? 0 : tempo <= 140.0f ? 1 : 2;
}

// The lowest limit is exclusive and the others inclusive: 100 and 120 both give band 1, 140 gives
// 2, 160 gives 3.
int TempoBand(float tempo)
{
    if (tempo < 100.0f)
        return 0;
    if (tempo <= 120.0f)
        return 1;
    if (tempo <= 140.0f)
        return 2;
    if (tempo <= 160.0f)
        return 3;
    return 4;
}
} // namespace

const char* const CSongListMgr::kSongListFiles[MODE_COUNT] = {
    "music\\Songlist.dat",      "music\\MoveUp\\Songlist.dat", "music\\Drum\\Songlist.dat",
    "music\\Sixkey\\Songlist.dat", "music\\Plimo\\Songlist.dat",  "music\\NewLean\\Songlist.dat",
};

CSongListMgr::CSongListMgr()
{
    g_pSongListMgr = this;
}

CSongListMgr::~CSongListMgr()
{
    FreeAllSongs();
    // Only the registered instance unregisters itself, so destroying an older one leaves a newer
    // registration in place.
    if (g_pSongListMgr == this)
        g_pSongListMgr = nullptr;
}

CSongListMgr* CSongListMgr::Get()
{
    return g_pSongListMgr;
}

// Appends without a look at the announced total; AddServerConfigChunk keeps that bound before it
// calls here.
void CSongListMgr::AppendServerConfig(const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    if (p && size)
        m_configBuffer.insert(m_configBuffer.end(), p, p + size);
}

bool CSongListMgr::BeginServerConfig(int32_t total)
{
    // Runs before the total is checked, so even a refused total ends the transfer that was in
    // progress.
    DropServerConfig();
    if (total <= 0 || total > kMaxServerConfigSize)
        return false;
    m_configBuffer.reserve(size_t(total));
    m_configTotal = total;
    m_configTransfer = true;
    return true;
}

bool CSongListMgr::AddServerConfigChunk(const uint8_t* data, int32_t length)
{
    // A negative length is refused before the cast to size_t would make it huge. With 1000 bytes
    // announced and 900 received, a chunk of 100 fits and one of 101 is refused; a refusal leaves
    // the transfer and its bytes as they were.
    if (!m_configTransfer || length < 0 || (length > 0 && !data) || length > m_configTotal - GetServerConfigReceived())
        return false;
    AppendServerConfig(data, size_t(length));
    return true;
}

void CSongListMgr::DropServerConfig()
{
    m_configBuffer.clear();
    // clear() alone keeps the capacity, which may be up to kMaxServerConfigSize.
    m_configBuffer.shrink_to_fit();
    m_configTotal = 0;
    m_configTransfer = false;
}

// Resets only the parsed values; the lists BuildLists made and the transfer buffer stay.
void CSongListMgr::ClearServerConfig()
{
    std::memset(m_tag, 0, sizeof(m_tag));
    m_value = -1;
    for (auto& list : m_idLists)
        list.clear();
    m_sceneIds.clear();
    for (bool& on : m_switches)
        on = false;
    for (auto& list : m_entries)
        list.clear();
    m_pairs.clear();
}

void CSongListMgr::AppendScript(const char* data, size_t size)
{
    if (data && size)
        m_script.append(data, size);
}

void CSongListMgr::ClearScript()
{
    m_script.clear();
    m_scriptReady = false;
}

const char* CSongListMgr::GetScriptText() const
{
    // The pointer goes into m_script, so it holds only until the script is appended to or cleared.
    return m_scriptReady && !m_script.empty() ? m_script.c_str() : nullptr;
}

// Reads everything into locals and moves them into the members only after the last read succeeded.
// A wrong tag clears m_tag but keeps the other values; a cut or bad body changes no member at all.
bool CSongListMgr::ParseServerConfig(const uint8_t* data, size_t size)
{
    CConfigReader in(data, size);
    char tag[17] = {};
    // The comparison covers 17 bytes, the 16 characters and their end zero, so m_tag is always a
    // proper C string.
    if (!in.Bytes(tag, sizeof(tag)) || std::memcmp(tag, kConfigTag, sizeof(tag)) != 0) {
        std::memset(m_tag, 0, sizeof(m_tag));
        WarnSongListMgr("CSongListMgr::LoadServerConfig", "serverconfig.dat has a wrong tag");
        return false;
    }
    int32_t value = 0;
    std::vector<int32_t> idLists[kIdListCount];
    bool switches[kSwitchCount] = {};
    std::vector<SServerSongEntry> entries[ENTRY_COUNT];
    std::vector<std::pair<int32_t, int32_t>> pairs;
    bool ok = in.I32(value);
    for (auto& list : idLists) {
        int32_t n = 0;
        // Once ok is false the && skips all further reads, so the loops run to their end without
        // touching the input.
        ok = ok && in.Count(n, 4);
        if (ok) {
            list.resize(static_cast<size_t>(n));
            ok = in.Bytes(list.data(), list.size() * 4);
        }
    }
    for (bool& s : switches) {
        uint16_t v = 0;
        ok = ok && in.Bytes(&v, 2);
        // Stored as 16 bits each; only the exact value 1 switches on.
        s = v == 1;
    }
    for (auto& list : entries) {
        int32_t n = 0;
        ok = ok && in.Count(n, sizeof(SServerSongEntry));
        if (ok) {
            list.resize(static_cast<size_t>(n));
            ok = in.Bytes(list.data(), list.size() * sizeof(SServerSongEntry));
        }
    }
    int32_t n = 0;
    ok = ok && in.Count(n, 8);
    for (int32_t i = 0; ok && i < n; ++i) {
        int32_t a = 0, b = 0;
        ok = in.I32(a) && in.I32(b);
        pairs.emplace_back(a, b);
    }
    if (!ok) {
        WarnSongListMgr("CSongListMgr::LoadServerConfig", "serverconfig.dat is cut short or holds a bad count");
        return false;
    }
    std::memcpy(m_tag, tag, sizeof(m_tag));
    m_value = value;
    for (int i = 0; i < kIdListCount; ++i)
        m_idLists[i] = std::move(idLists[i]);
    std::memcpy(m_switches, switches, sizeof(m_switches));
    for (int i = 0; i < ENTRY_COUNT; ++i)
        m_entries[i] = std::move(entries[i]);
    m_pairs = std::move(pairs);
    return true;
}

// The image is a 16-bit count followed by 756-byte records. The records are appended to what the
// mode already holds.
bool CSongListMgr::ParseSongList(EMode mode, const uint8_t* data, size_t size)
{
    if (mode < 0 || mode >= MODE_COUNT || !data || size < 2)
        return false;
    uint16_t count = 0;
    std::memcpy(&count, data, 2);
    const uint16_t declared = count;
    size_t whole = (size - 2) / SSongRecord::kSize;
    // A short image still yields its whole records. With 1600 bytes and a count of 3, (1600 - 2) /
    // 756 = 2 records are kept and the result is false.
    if (count > whole) {
        WarnSongListMgr("CSongListMgr::LoadSongLists", "song list is shorter than its record count");
        count = static_cast<uint16_t>(whole);
    }
    for (uint16_t i = 0; i < count; ++i) {
        auto* r = new SSongRecord;
        std::memcpy(r->bytes, data + 2 + i * SSongRecord::kSize, SSongRecord::kSize);
        m_songs[mode].push_back(r);
    }
    return declared == count;
}

void CSongListMgr::FreeAllSongs()
{
    for (auto& list : m_songs) {
        for (SSongRecord* r : list)
            delete r;
        list.clear();
    }
    // The match records are owned as well; every list cleared below only points at records deleted
    // by now.
    for (SMatchSongRecord* r : m_matchSongs)
        delete r;
    m_matchSongs.clear();
    for (auto& l : m_available)
        l.clear();
    for (auto& l : m_availableByKind)
        l.clear();
    m_hidden.clear();
    for (auto& l : m_hiddenByKind)
        l.clear();
    m_moveUpHidden.clear();
    for (auto& l : m_sixKeyByKind)
        l.clear();
    for (auto& c : m_categories) {
        for (auto& l : c.flag)
            l.clear();
        for (auto& k : c.flagByKind)
            for (auto& l : k)
                l.clear();
    }
    m_matchAvailable.clear();
    for (auto& l : m_matchByTempo)
        l.clear();
    for (auto& t : m_matchTempoFlag)
        for (auto& l : t)
            l.clear();
    for (auto& l : m_matchBands)
        l.clear();
    m_pairsZero.clear();
    m_pairsNonZero.clear();
}

void CSongListMgr::BuildLists()
{
    // Server entries against the local records of each mode.
    for (const SServerSongEntry& e : m_entries[ENTRY_NORMAL]) {
        for (SSongRecord* r : m_songs[MODE_NORMAL]) {
            // The local id matches by its last four digits: 20123 matches server entry 123 and is
            // renumbered to 123. There is no break, so several local records may match one entry.
            if (r->Id() % 10000 != e.id)
                continue;
            r->SetId(e.id);
            if (!e.hidden) {
                CopyFlags(r, e);
                m_available[MODE_NORMAL].push_back(r);
                m_availableByKind[KindIndex(r)].push_back(r);
            } else {
                m_hidden.push_back(r);
                m_hiddenByKind[KindIndex(r)].push_back(r);
            }
        }
    }
    for (const SServerSongEntry& e : m_entries[ENTRY_MATCH]) {
        if (e.hidden)
            continue;
        for (SMatchSongRecord* m : m_matchSongs) {
            if (m->Id() != e.id)
                continue;
            m->Flag(0) = e.flagA;
            m->Flag(1) = e.flagB;
            m->Flag(2) = e.flagC;
            m_matchAvailable.push_back(m);
        }
    }
    for (const SServerSongEntry& e : m_entries[ENTRY_MOVEUP]) {
        for (SSongRecord* r : m_songs[MODE_MOVEUP]) {
            if (r->Id() % 10000 != e.id)
                continue;
            // Tested before SetId, so a hidden record here keeps its local id, unlike a hidden one
            // of the normal mode.
            if (e.hidden) {
                m_moveUpHidden.push_back(r);
                continue;
            }
            r->SetId(e.id);
            CopyFlags(r, e);
            m_available[MODE_MOVEUP].push_back(r);
        }
    }
    const std::pair<EEntryList, EMode> plainModes[] = {
        {ENTRY_DRUM, MODE_DRUM}, {ENTRY_SIXKEY, MODE_SIXKEY}, {ENTRY_PLIMO, MODE_PLIMO}, {ENTRY_NEWLEAN, MODE_NEWLEAN}};
    for (auto [list, mode] : plainModes) {
        for (const SServerSongEntry& e : m_entries[list]) {
            if (e.hidden)
                continue;
            for (SSongRecord* r : m_songs[mode]) {
                if (r->Id() % 10000 != e.id)
                    continue;
                r->SetId(e.id);
                CopyFlags(r, e);
                m_available[mode].push_back(r);
                if (mode == MODE_SIXKEY)
                    m_sixKeyByKind[KindIndex(r)].push_back(r);
            }
        }
    }
    for (const auto& p : m_pairs)
        (p.second != 0 ? m_pairsNonZero : m_pairsZero).push_back(p);

    // Category lists by flag.
    for (EMode mode : {MODE_NORMAL, MODE_MOVEUP, MODE_DRUM, MODE_SIXKEY, MODE_PLIMO, MODE_NEWLEAN}) {
        // Only available records are sorted in, so hidden songs never reach a category. A record
        // with several marks is in several lists.
        SCategoryLists& c = m_categories[mode];
        for (SSongRecord* r : m_available[mode]) {
            for (int f = 0; f < 4; ++f) {
                if (!r->Flag(f))
                    continue;
                c.flag[f].push_back(r);
                c.flagByKind[f][KindIndex(r)].push_back(r);
            }
        }
    }
    for (SMatchSongRecord* m : m_matchAvailable) {
        int t = TempoList(m->Tempo());
        m_matchByTempo[t].push_back(m);
        for (int f = 0; f < 3; ++f)
            if (m->Flag(f))
                m_matchTempoFlag[t][f].push_back(m);
        m_matchBands[TempoBand(m->Tempo())].push_back(m);
    }
}

// The modulo lets this work both before and after BuildLists has renumbered the records. The first
// match wins, and an id of 10000 or more finds nothing.
SSongRecord* CSongListMgr::FindSongById(int id, const std::vector<SSongRecord*>& list)
{
    for (SSongRecord* r : list)
        if (r->Id() % 10000 == id)
            return r;
    return nullptr;
}

SSongRecord* CSongListMgr::FindSongByIdAndKind(int id, const std::vector<SSongRecord*>& list, int catalogue)
{
    for (SSongRecord* r : list)
        if (r->Id() % 10000 == id && r->Catalogue() == catalogue)
            return r;
    return nullptr;
}

SMatchSongRecord* CSongListMgr::FindEntryById(int id, const std::vector<SMatchSongRecord*>& list)
{
    for (SMatchSongRecord* r : list)
        if (r->Id() == id)
            return r;
    return nullptr;
}

// Finds the record by pointer, not by id, so a copy gives -1, as does a record that BuildLists did
// not make available. A tempo of 125 is looked up in list 1.
int CSongListMgr::IndexInBpmList(const SMatchSongRecord* record) const
{
    if (!record)
        return -1;
    return IndexOfSong(record, m_matchByTempo[TempoList(record->Tempo())]);
}
