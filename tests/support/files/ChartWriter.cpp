/*
 * Body lays out a plain chart from the public fields and the packages queued by Add. Wrap
 * enciphers a copy of any body and fills the key block that describes it, and Build chains the
 * two. BuildTeaching rearranges Build's result into a single buffer. The order inside Wrap
 * matters, because both checksums cover bytes that are already enciphered.
 */
#include "support/files/ChartWriter.h"

#include <algorithm>
#include <cstring>

#include "note/chart/ByteWriter.h"
#include "system/base/Crc32.h"
#include "system/files/Descramble.h"

namespace testsupport {

uint32_t NoteEvent(uint32_t sample, uint32_t type, bool secondBank, uint32_t pan, uint32_t volume)
{
    // Values too large for their field are masked, so they cannot spill into the next one. Sample
    // 5, type 2, second bank, pan 8 and volume 15 give 0x06F80005.
    return (sample & 0xFFF) | (pan & 0xF) << 16 | (volume & 0xF) << 20 | (type & 3) << 24 | (secondBank ? 1u << 26 : 0);
}

uint32_t FloatEvent(float value)
{
    uint32_t v;
    std::memcpy(&v, &value, 4);
    return v;
}

CChartWriter& CChartWriter::Add(int level, int32_t measure, uint16_t channel, std::vector<uint32_t> events)
{
    levels[level].push_back({measure, channel, std::move(events)});
    // A negative measure leaves the count alone: cast to unsigned, -1 would become 0xFFFFFFFF and
    // win the max.
    if (measure >= 0)
        measureCount[level] = std::max<uint32_t>(measureCount[level], static_cast<uint32_t>(measure));
    return *this;
}

std::vector<uint8_t> CChartWriter::Body() const
{
    CFileByteWriter out;
    // Reserves the header, which is filled in last because the level offsets are known only once
    // the packages are written.
    out.Zeros(chart::kChartHeaderSize);
    uint32_t offsets[3] = {};
    for (int l = 0; l < 3; ++l) {
        offsets[l] = static_cast<uint32_t>(out.Size());
        for (const SChartPackageSpec& p : levels[l]) {
            out.U32(static_cast<uint32_t>(p.measure));
            out.U16(p.channel);
            out.U16(static_cast<uint16_t>(p.events.size()));
            for (uint32_t e : p.events)
                out.U32(e);
        }
    }
    std::vector<uint8_t>& b = out.Data();
    auto put = [&b](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    std::memcpy(&b[4], tag, 4);
    put(8, plimoValueBits);
    put(16, FloatEvent(tempo));
    for (int l = 0; l < 3; ++l) {
        put(40 + 4 * l, noteCount[l]);
        put(52 + 4 * l, measureCount[l]);
        put(64 + 4 * l, static_cast<uint32_t>(levels[l].size()));
        put(272 + 4 * l, playTime[l]);
        put(284 + 4 * l, offsets[l]);
    }
    return out.Take();
}

CChartWriter::SContainer CChartWriter::Wrap(const std::vector<uint8_t>& plain, uint32_t blockKey, uint32_t bodyKey)
{
    SContainer c;
    std::vector<uint8_t> body = plain;
    // Must come before the Crc32 of the body below, which is taken over the enciphered bytes.
    ScrambleBytes(bodyKey, body.data(), body.data() + body.size());
    uint8_t* k = c.key.bytes;
    auto put = [k](size_t at, uint32_t v) { std::memcpy(k + at, &v, 4); };
    std::memcpy(k, "qelm", 4);
    put(4, 1);
    put(8, static_cast<uint32_t>(body.size() + chart::kKeyBlockSize));
    put(12, blockKey);
    put(36, bodyKey);
    put(40, Crc32(body.data(), body.size()));
    // Enciphers only from byte 32 on, so bodyKey and the body's checksum must already be in place,
    // while blockKey at 12 stays readable.
    ScrambleBytes(blockKey, k + 32, k + chart::kKeyBlockSize);
    put(16, Crc32(k + 32, 32));
    c.file.assign(chart::kFileHeaderSize, 0x5A);
    c.file.insert(c.file.end(), body.begin(), body.end());
    return c;
}

CChartWriter::SContainer CChartWriter::Build(uint32_t blockKey, uint32_t bodyKey) const
{
    return Wrap(Body(), blockKey, bodyKey);
}

std::vector<uint8_t> CChartWriter::BuildTeaching(uint32_t blockKey, uint32_t bodyKey) const
{
    SContainer c = Build(blockKey, bodyKey);
    std::vector<uint8_t> file(c.key.bytes, c.key.bytes + chart::kKeyBlockSize);
    file.insert(file.end(), c.file.begin() + chart::kFileHeaderSize, c.file.end());
    return file;
}

} // namespace testsupport
