/*
 * Assembles sample containers in byte vectors, with little-endian numbers and names in fixed
 * 32-byte fields. The newest layout is a 28-byte header followed by the samples one after another.
 * The older one builds its body first, because its 20-byte header holds positions that depend on
 * the body's size.
 */
#include "support/files/PlmWriter.h"

#include <cstring>

namespace fixture {

namespace {
void P32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
void P16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Short names are padded with zeros; longer ones are cut at 32 bytes, and a name that fills the
// field has no terminator.
void Name(std::vector<uint8_t>& b, const std::string& n)
{
    uint8_t f[32] = {};
    std::memcpy(f, n.data(), std::min<size_t>(n.size(), 32));
    b.insert(b.end(), f, f + 32);
}
} // namespace

std::vector<uint8_t> NewestPlm(uint32_t version, uint32_t scramble, const std::vector<PlmSample>& samples)
{
    std::vector<uint8_t> b = {'M', '3', '0', 0};
    P32(b, version);
    P32(b, scramble);
    P32(b, uint32_t(samples.size()));
    // The header's own size: four tag bytes and six 32-bit words.
    P32(b, 28);
    P32(b, 0);
    P32(b, 0);
    for (const PlmSample& s : samples) {
        Name(b, s.name);
        P32(b, uint32_t(s.data.size()));
        P32(b, s.codec);
        P32(b, s.flags);
        P32(b, s.number);
        P32(b, s.decodedSize);
        b.insert(b.end(), s.data.begin(), s.data.end());
    }
    return b;
}

std::vector<uint8_t> OlderPlm(const char* tag, const std::vector<PlmWave>& waves, const std::vector<PlmOgg>& oggs)
{
    std::vector<uint8_t> body;
    for (const PlmWave& w : waves) {
        Name(body, w.name);
        P16(body, w.formatTag);
        P16(body, w.channels);
        P32(body, w.rate);
        // Bytes per second, then bytes per sample frame: 44100 Hz, mono, 16 bits gives 88200 and
        // 2.
        P32(body, w.rate * w.channels * w.bits / 8);
        P16(body, uint16_t(w.channels * w.bits / 8));
        P16(body, w.bits);
        P32(body, 0);
        P32(body, uint32_t(w.pcm.size()));
        body.insert(body.end(), w.pcm.begin(), w.pcm.end());
    }
    // Must be taken before the Ogg entries are appended. It counts from the start of the file: one
    // wave with 100 bytes of data takes 56 + 100, so the offset is 176.
    uint32_t oggOffset = 20 + uint32_t(body.size());
    for (const PlmOgg& o : oggs) {
        Name(body, o.name);
        P32(body, uint32_t(o.data.size()));
        body.insert(body.end(), o.data.begin(), o.data.end());
    }
    // Exactly four bytes are read from tag, without looking for a terminator.
    std::vector<uint8_t> b(tag, tag + 4);
    P16(b, uint16_t(waves.size()));
    P16(b, uint16_t(oggs.size()));
    P32(b, 20);
    P32(b, oggOffset);
    P32(b, 20 + uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// The format is fixed at 16-bit PCM, so a frame is channels * 2 bytes; the last header word is
// zero because no extra format bytes follow.
std::vector<uint8_t> PcmWithHeader(uint16_t channels, uint32_t rate, const std::vector<uint8_t>& pcm)
{
    std::vector<uint8_t> b;
    P16(b, 1);
    P16(b, channels);
    P32(b, rate);
    P32(b, rate * channels * 2);
    P16(b, uint16_t(channels * 2));
    P16(b, 16);
    P16(b, 0);
    b.insert(b.end(), pcm.begin(), pcm.end());
    return b;
}

} // namespace fixture
