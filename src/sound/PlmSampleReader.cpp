/*
 * Walks a sample container and turns its entries into PCM. Open finds the version and reads the
 * header; BeginOldLayout then moves to the first entry, and each NextSample fills the one shared
 * descriptor, whose data DecodeSample may read, unscramble and pass to a codec. m_bConsumed links
 * the two: NextSample clears it, DecodeSample sets it once the data is read, and a sample left
 * undecoded is skipped by the following NextSample. Block orders, byte table and XOR key are
 * fetched from the settings when a sample needs them.
 */
#include "sound/PlmSampleReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "platform/Settings.h"
#include "sound/OggVorbisCodec.h"
#include "sound/PcmCodec.h"
#include "system/base/LogMgr.h"

namespace {

constexpr const char* kSource = "sound\\PlmSampleReader";

uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void LogError(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kSource, 0, function, text);
}

// The container's block orders and byte tables belong to its format; they come from the
// settings ("plm.blockOrder16", "plm.blockOrder17", "plm.substitution": numbers separated by
// blanks or commas; "plm.wordXor": a 32-bit value). Missing or malformed tables are identity.
std::vector<uint32_t> ReadTable(const char* key, size_t count, uint32_t limit)
{
    std::string text = plat::GetSettings().GetString(key);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream in(text);
    std::vector<uint32_t> v;
    std::string tok;
    // One number beyond count may still be read, so a table that is too long fails the size check
    // below instead of being cut to fit.
    while (in >> tok && v.size() <= count) {
        char* end = nullptr;
        unsigned long x = std::strtoul(tok.c_str(), &end, 0);
        // Base 0 accepts decimal, 0x hexadecimal and leading-zero octal, so 010 means 8. A
        // trailing character or a value at or above limit voids the whole table, which lets
        // OrderRow use the entries as indexes.
        if (!end || *end || x >= limit) {
            v.clear();
            break;
        }
        v.push_back(uint32_t(x));
    }
    if (v.size() != count)
        return {};
    return v;
}

// Row `row` of an n x n order table, checked to be a permutation; identity otherwise.
std::vector<uint32_t> OrderRow(const char* key, uint32_t n, uint32_t row)
{
    std::vector<uint32_t> table = ReadTable(key, size_t(n) * n, n);
    std::vector<uint32_t> r(n);
    for (uint32_t i = 0; i < n; ++i)
        r[i] = table.empty() ? i : table[size_t(row) * n + i];
    std::vector<bool> seen(n, false);
    for (uint32_t x : r) {
        // A target that occurs twice would leave another block of the output unwritten, so the
        // whole row falls back to identity.
        if (seen[x]) {
            for (uint32_t i = 0; i < n; ++i)
                r[i] = i;
            break;
        }
        seen[x] = true;
    }
    return r;
}

} // namespace

uint32_t PlmSampleReader::MaxSampleBytes()
{
    return uint32_t(std::clamp<int64_t>(plat::GetSettings().GetInt("plm.maxSampleBytes", 64 << 20), 1, INT32_MAX));
}

PlmSampleReader::PlmSampleReader() { ResetState(); }
PlmSampleReader::~PlmSampleReader() { Reset(); }

// Clears the parse state but leaves the file or memory block attached, which lets Open call it on
// a block set by AttachMemory.
void PlmSampleReader::ResetState()
{
    std::memset(m_aTag, 0, sizeof m_aTag);
    m_nVersion = m_nScramble = m_nSampleCount = m_nFirstHeader = 0;
    m_aNewestExtra[0] = m_aNewestExtra[1] = 0;
    std::memset(&m_desc, 0, sizeof m_desc);
    m_nSection = SECTION_NONE;
    m_nIndex = -1;
    m_bConsumed = 1;
    m_aScrambleState[0] = m_aScrambleState[1] = 0;
    m_nWaveCount = m_nOggCount = 0;
    m_nWaveOffset = m_nOggOffset = m_nFileSize = 0;
    m_lastWave = plat::audio::WaveFormat{};
}

void PlmSampleReader::Reset()
{
    ResetState();
    Close();
    Detach();
    m_bMemorySource = 0;
}

void PlmSampleReader::AttachMemory(const uint8_t* block, uint32_t size)
{
    Attach(block, size);
    m_bMemorySource = 1;
}

bool PlmSampleReader::ReadU32(uint32_t& v)
{
    // A read from memory may be short and still succeed; the zeroed buffer makes missing bytes
    // count as 0.
    uint8_t b[4] = {};
    if (!Read(b, 4))
        return false;
    v = Le32(b);
    return true;
}

bool PlmSampleReader::Open(const char* path, float formatVersion)
{
    ResetState();
    // An attached block is read again from its start, so it can be opened repeatedly. A failed
    // Open detaches it through Reset, and it must then be attached anew.
    if (m_bMemorySource) {
        SeekTo(0);
    } else if (!OpenRead(path)) {
        Reset();
        return false;
    }
    uint8_t tag[4] = {};
    if (!Read(tag, 4)) {
        Reset();
        return false;
    }
    std::memcpy(m_aTag, tag, 4);
    auto is = [&](const char* t) {
        for (int i = 0; i < 3; ++i)
            if (std::toupper(tag[i]) != t[i])
                return false;
        return true;
    };
    if (is("M30")) {
        m_nVersion = 0x30000;
    } else if (formatVersion == 0.0f) {
        if (is("REZ"))
            m_nVersion = 0x20009;
        else if (is("PLM"))
            m_nVersion = 0x20000;
        else if (is("WYX"))
            m_nVersion = 0x20004;
    } else if (formatVersion >= 2.0f && formatVersion <= 2.9f) {
        // The added 0.01 absorbs float error: 2.3f lies just below 2.3, so ten times its fraction
        // is about 2.9999995, yet the floor still gives 3 and the version 0x20003. Values other
        // than 0 outside 2.0 to 2.9 leave the version 0, which fails below.
        float whole = std::floor(formatVersion + 0.01f);
        float frac = formatVersion - std::floor(formatVersion);
        m_nVersion = uint32_t(whole) << 16 | uint32_t(std::floor(10.0f * frac + 0.01f));
    }
    if (m_nVersion == 0 || !ReadHeader()) {
        Reset();
        return false;
    }
    return true;
}

bool PlmSampleReader::ReadHeader()
{
    if (m_nVersion >= 0x30000) {
        uint32_t v[6];
        for (uint32_t& x : v)
            if (!ReadU32(x))
                return false;
        if (v[0] < 0x30000)
            return false;
        m_nVersion = v[0];
        m_nScramble = v[1];
        m_nSampleCount = v[2];
        m_nFirstHeader = v[3];
        m_aNewestExtra[0] = v[4];
        m_aNewestExtra[1] = v[5];
        return true;
    }
    uint8_t h[16] = {};
    if (!Read(h, 16))
        return false;
    m_nWaveCount = Le16(h);
    m_nOggCount = Le16(h + 2);
    m_nWaveOffset = Le32(h + 4);
    m_nOggOffset = Le32(h + 8);
    m_nFileSize = Le32(h + 12);
    m_nSampleCount = uint32_t(m_nWaveCount) + m_nOggCount;
    // Older containers derive the flags from the version: 0x20009 gives 2 | 4 = 6, 0x20006 gives 1
    // | 4 = 5, 0x20005 gives 4 and 0x20004 gives 0.
    m_nScramble = m_nVersion > 0x20007 ? 2 : m_nVersion > 0x20005 ? 1 : 0;
    if (m_nVersion > 0x20004)
        m_nScramble |= 4;
    return true;
}

const PlmSampleReader::SSampleDesc* PlmSampleReader::BeginOldLayout()
{
    if (!IsOpen() || m_nVersion == 0)
        return nullptr;
    if (m_nVersion >= 0x30000) {
        m_nSection = SECTION_NEWEST;
        SeekTo(m_nFirstHeader);
    } else {
        m_nSection = SECTION_WAVE;
        SeekTo(m_nWaveOffset);
        m_aScrambleState[0] = m_aScrambleState[1] = 0;
    }
    m_nIndex = 0;
    m_bConsumed = 1;
    return NextSample();
}

// Returns null at the end of the samples or on a failed read. The pointer leads to m_desc, so the
// next call overwrites what an earlier one returned.
const PlmSampleReader::SSampleDesc* PlmSampleReader::NextSample()
{
    if (m_nSection == SECTION_NONE)
        return nullptr;
    if (!m_bConsumed) {
        Seek(m_desc.nDataSize);
        m_bConsumed = 1;
    }
    if (m_nSection == SECTION_NEWEST) {
        if (m_nIndex < 0 || uint32_t(m_nIndex) >= m_nSampleCount)
            return nullptr;
        uint8_t h[52] = {};
        if (!Read(h, 52) || GetMemoryPos() > m_nMemSize)
            return nullptr;
        std::memcpy(m_desc.szName, h, 32);
        m_desc.nDataSize = Le32(h + 32);
        m_desc.nCodec = Le32(h + 36);
        m_desc.nFlags = Le32(h + 40);
        m_desc.nNumber = Le32(h + 44);
        m_desc.nDecodedSize = Le32(h + 48);
        m_aScrambleState[0] = m_aScrambleState[1] = 0;
    } else {
        if (m_nSection == SECTION_WAVE && m_nIndex >= int32_t(m_nWaveCount)) {
            // The index starts again at 0 for the Ogg section, so nNumber is unique only within a
            // section.
            SeekTo(m_nOggOffset);
            m_nSection = SECTION_OGG;
            m_nIndex = 0;
        }
        if (m_nSection == SECTION_WAVE) {
            uint8_t h[56] = {};
            if (!Read(h, 56))
                return nullptr;
            std::memcpy(m_desc.szName, h, 32);
            // Raw PCM carries no header of its own, so its format is kept here for DecodeSample.
            m_lastWave.formatTag = Le16(h + 32);
            m_lastWave.channels = Le16(h + 34);
            m_lastWave.samplesPerSec = Le32(h + 36);
            m_lastWave.avgBytesPerSec = Le32(h + 40);
            m_lastWave.blockAlign = Le16(h + 44);
            m_lastWave.bitsPerSample = Le16(h + 46);
            m_lastWave.extraSize = Le16(h + 48);
            m_desc.nDataSize = m_desc.nDecodedSize = Le32(h + 52);
            m_desc.nCodec = 0x10002;
            m_desc.nFlags = 1;
            m_desc.nNumber = uint32_t(m_nIndex);
        } else {
            if (m_nIndex >= int32_t(m_nOggCount))
                return nullptr;
            uint8_t h[36] = {};
            if (!Read(h, 36))
                return nullptr;
            std::memcpy(m_desc.szName, h, 32);
            m_desc.nDataSize = Le32(h + 32);
            m_desc.nCodec = 0x20000;
            m_desc.nFlags = 0x80000000u;
            // These entries give no decoded size; 0 makes the codec grow its output, and
            // DecodeSample fills in the size afterwards.
            m_desc.nDecodedSize = 0;
            m_desc.nNumber = uint32_t(m_nIndex);
        }
    }
    m_desc.szName[31] = '\0'; // a name that fills its field stays a bounded string
    ++m_nIndex;
    m_bConsumed = 0;
    return &m_desc;
}

bool PlmSampleReader::ReadScrambled(std::vector<uint8_t>& data)
{
    const uint32_t n = uint32_t(data.size());
    std::vector<uint8_t> raw(n);
    if (!Read(raw.data(), n))
        return false;
    // Ogg section data is taken as stored. Elsewhere flag 1 wins over flag 2, and data shorter
    // than its block count is not reordered.
    uint32_t flags = m_nSection == SECTION_OGG ? 0 : m_nScramble;
    uint32_t blocks = 0;
    if ((flags & 1) && n >= 16)
        blocks = 16;
    else if (!(flags & 1) && (flags & 2) && n >= 17)
        blocks = 17;
    if (blocks) {
        const uint32_t size = n / blocks;
        // The remainder selects the row and stays in place at the end. For n = 100 and 16 blocks,
        // size is 6, row 4 is used, and bytes 96 to 99 are copied as they are; with row[0] = 2,
        // raw bytes 0 to 5 land at 12 to 17.
        std::vector<uint32_t> row = OrderRow(blocks == 16 ? "plm.blockOrder16" : "plm.blockOrder17", blocks, n % blocks);
        for (uint32_t k = 0; k < blocks; ++k)
            std::memcpy(data.data() + size_t(row[k]) * size, raw.data() + size_t(k) * size, size);
        std::memcpy(data.data() + size_t(blocks) * size, raw.data() + size_t(blocks) * size, n % blocks);
    } else {
        data = std::move(raw);
    }
    if (flags & 4) {
        // The running-state complement of these containers is not available to this client.
        LogError("PlmSampleReader::DecodeSample", "scramble form 4 is not supported");
        return false;
    }
    if (flags & 8) {
        std::vector<uint32_t> sub = ReadTable("plm.substitution", 256, 256);
        if (!sub.empty())
            for (uint8_t& b : data)
                b = uint8_t(sub[b]);
    }
    if (flags & 16) {
        // The key is applied low byte first to each whole group of four, so 10 bytes have their
        // last two unchanged. This runs after the substitution; swapping the two steps would give
        // other bytes.
        uint32_t key = uint32_t(plat::GetSettings().GetInt("plm.wordXor", 0));
        for (size_t i = 0; i + 4 <= data.size(); i += 4)
            for (int j = 0; j < 4; ++j)
                data[i + j] ^= uint8_t(key >> (8 * j));
    }
    return true;
}

bool PlmSampleReader::DecodeSample(std::vector<uint8_t>& pcm, plat::audio::WaveFormat& format)
{
    pcm.clear();
    if (!IsOpen() || m_nSection == SECTION_NONE || m_bConsumed || m_nIndex <= 0)
        return false;
    if (m_desc.nDataSize == 0) {
        m_bConsumed = 1;
        return true;
    }
    // The sizes come from the container, so they are checked before memory is allocated for them.
    // A seek can leave m_nMemPos beyond the block; the min keeps the subtraction from wrapping to
    // a huge remainder.
    if (m_desc.nDataSize > MaxSampleBytes() || m_desc.nDecodedSize > MaxSampleBytes() ||
        (m_bMemory && m_desc.nDataSize > m_nMemSize - std::min(m_nMemPos, m_nMemSize))) {
        LogError("PlmSampleReader::DecodeSample", "sample larger than its container");
        return false;
    }
    std::vector<uint8_t> data(m_desc.nDataSize);
    if (!ReadScrambled(data))
        return false;
    m_bConsumed = 1; // the data was read: the next sample starts after it
    uint32_t got = 0;
    if (m_desc.nCodec == 0x10002) {
        if (m_desc.nDecodedSize && m_desc.nDecodedSize != data.size())
            return false;
        pcm = std::move(data);
        format = m_lastWave;
        return true;
    }
    std::unique_ptr<IAudioCodec> codec;
    if (m_desc.nCodec == 0x10001)
        codec = std::make_unique<CPcmCodec>();
    else if (m_desc.nCodec >= 0x20000 && m_desc.nCodec <= 0x2FFFF)
        codec = std::make_unique<COggVorbisCodec>();
    else
        return false;
    got = codec->Decode(data.data(), uint32_t(data.size()), pcm, m_desc.nDecodedSize, format);
    // Given an expected size, neither codec returns more than that, so a difference means that too
    // little was decoded.
    if (got == 0 || (m_desc.nDecodedSize && got != m_desc.nDecodedSize)) {
        pcm.clear();
        return false;
    }
    if (!m_desc.nDecodedSize)
        m_desc.nDecodedSize = got;
    pcm.resize(got);
    return true;
}
