#include "system/files/DesCipher.h"

#include <cstring>

namespace {
// The standard's tables (bit numbers counted from 1).
const uint8_t kIP[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                         62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                         57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                         61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
const uint8_t kFP[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                         38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                         36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                         34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
const uint8_t kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                        2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
const uint8_t kPC1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                          10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                          63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                          14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
const uint8_t kPC2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                          26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                          51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
const uint8_t kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
const uint8_t kS[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7,  0, 15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5,  3,  8,  4,  1,  14, 8,  13, 6, 2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2,  4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7, 2,  13, 12, 0, 5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9,  11, 5, 0,  14, 7,  11, 10, 4, 13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1,  3,  15, 4,  2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,  13, 7,  0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6,  4,  9,  8,  15, 3,  0,  11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5,  2,  12},
    {7,  13, 14, 3, 0,  6,  9,  10, 1,  2,  8,  5,  11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0,  3,  4,  7, 2,  12, 1,  10, 14, 9,  10, 6,  9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5,  2,  8,  4, 3,  15, 0,  6,  10, 1,  13, 8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0, 14, 9,  14, 11, 2,  12, 4, 7,
     13, 1,  5,  0,  15, 10, 3,  9,  8,  6,  4,  2,  1,  11, 10, 13, 7, 8,  15, 9,  12, 5,
     6,  3,  0,  14, 11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4, 5,  3},
    {12, 1,  10, 15, 9, 2,  6,  8,  0,  13, 3, 4,  14, 7,  5,  11, 10, 15, 4,  2,  7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3,  8,  9, 14, 15, 5,  2,  8,  12, 3,  7,  0,  4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9,  5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9,  7,  5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1,  10, 14, 3,  5,  12, 2,  15, 8,  6,  1,  4,  11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0,  5,  9,  2,  6,  11, 13, 8,  1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4, 6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4,  12, 5, 6,  11, 0,  14, 9,  2,  7,  11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3,  5,  8, 2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11},
};

// Bit n (1-based) of a value of `width` bits, the first bit most significant.
inline uint64_t Bit(uint64_t v, int n, int width)
{
    return (v >> (width - n)) & 1u;
}

uint64_t Permute(uint64_t in, int inWidth, const uint8_t* table, int outWidth)
{
    uint64_t out = 0;
    for (int i = 0; i < outWidth; ++i)
        out = (out << 1) | Bit(in, table[i], inWidth);
    return out;
}

// Byte-indexed tables of a permutation: out = OR over input bytes b of tab[b][byte value].
struct PermTables {
    uint64_t tab[8][256];
    void Build(const uint8_t* table, int inWidth, int outWidth)
    {
        for (int b = 0; b < inWidth / 8; ++b)
            for (int v = 0; v < 256; ++v)
                tab[b][v] = Permute(uint64_t(v) << (inWidth - 8 - 8 * b), inWidth, table, outWidth);
    }
    uint64_t Apply(uint64_t in, int inBytes) const
    {
        uint64_t out = 0;
        for (int b = 0; b < inBytes; ++b)
            out |= tab[b][(in >> (8 * (inBytes - 1 - b))) & 0xFF];
        return out;
    }
};

struct DesTables {
    PermTables ip, fp;
    uint32_t sp[8][64]; // S-box i followed by P, for each 6-bit input
    explicit DesTables(bool lsbFirst)
    {
        ip.Build(kIP, 64, 64);
        fp.Build(kFP, 64, 64);
        for (int i = 0; i < 8; ++i)
            for (int six = 0; six < 64; ++six) {
                const int row = ((six >> 4) & 2) | (six & 1);
                const int col = (six >> 1) & 15;
                const uint32_t v = kS[i][row * 16 + col];
                uint32_t placed = 0; // the standard's bit 4i+1 .. 4i+4, first most significant
                for (int j = 0; j < 4; ++j) {
                    const uint32_t bit = lsbFirst ? (v >> j) & 1 : (v >> (3 - j)) & 1;
                    placed |= bit << (31 - (4 * i + j));
                }
                sp[i][six] = uint32_t(Permute(placed, 32, kP, 32));
            }
    }
    // The expansion E gives S-box i the six bits 4i .. 4i+5 of R (bit 0 being bit 32), which a
    // rotation brings to the bottom; the round key is cut into the same six-bit pieces.
    static uint32_t Rotr(uint32_t v, int n) { return n ? (v >> n) | (v << (32 - n)) : v; }
    uint32_t F(uint32_t r, uint64_t k) const
    {
        uint32_t out = 0;
        for (int i = 0; i < 8; ++i)
            out |= sp[i][(Rotr(r, (27 - 4 * i) & 31) ^ uint32_t(k >> (42 - 6 * i))) & 63];
        return out;
    }
};

const DesTables& Tables(CDesCipher::EForm form)
{
    static const DesTables variant(true);
    static const DesTables standard(false);
    return form == CDesCipher::VARIANT ? variant : standard;
}

uint8_t Reverse(uint8_t b)
{
    b = uint8_t((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = uint8_t((b & 0xCC) >> 2 | (b & 0x33) << 2);
    b = uint8_t((b & 0xAA) >> 1 | (b & 0x55) << 1);
    return b;
}

// Gathers 8 bytes into 64 bits, the standard's bit 1 most significant.
uint64_t Load(const uint8_t* p, bool lsbFirst)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | (lsbFirst ? Reverse(p[i]) : p[i]);
    return v;
}

void Store(uint64_t v, uint8_t* p, bool lsbFirst)
{
    for (int i = 7; i >= 0; --i, v >>= 8)
        p[i] = lsbFirst ? Reverse(uint8_t(v)) : uint8_t(v);
}

void Schedule(const uint8_t key[8], bool lsbFirst, uint64_t out[16])
{
    const uint64_t k = Permute(Load(key, lsbFirst), 64, kPC1, 56);
    uint32_t c = uint32_t(k >> 28) & 0x0FFFFFFF, d = uint32_t(k) & 0x0FFFFFFF;
    for (int i = 0; i < 16; ++i) {
        for (int s = 0; s < kShifts[i]; ++s) {
            c = ((c << 1) | (c >> 27)) & 0x0FFFFFFF;
            d = ((d << 1) | (d >> 27)) & 0x0FFFFFFF;
        }
        out[i] = Permute((uint64_t(c) << 28) | d, 56, kPC2, 48);
    }
}
} // namespace

void CDesCipher::DesSetKey(const void* key, uint32_t keyLength)
{
    uint8_t buffer[16] = {};
    if (key)
        std::memcpy(buffer, key, keyLength < 16 ? keyLength : 16);
    m_triple = keyLength > 8;
    const bool lsb = m_form == VARIANT;
    Schedule(buffer, lsb, m_keys[0]);
    Schedule(buffer + 8, lsb, m_keys[1]);
}

void CDesCipher::DesBlock(const uint64_t roundKeys[16], const uint8_t in[8], uint8_t out[8], int decipher) const
{
    const bool lsb = m_form == VARIANT;
    const DesTables& t = Tables(m_form);
    const uint64_t x = t.ip.Apply(Load(in, lsb), 8);
    uint32_t l = uint32_t(x >> 32), r = uint32_t(x);
    uint64_t pre;
    if (m_form == VARIANT) {
        if (!decipher) {
            for (int i = 0; i < 16; ++i) {
                const uint32_t kept = r;
                r = l ^ t.F(r, roundKeys[i]);
                l = kept;
            }
        } else {
            for (int i = 15; i >= 0; --i) {
                const uint32_t kept = l;
                l = r ^ t.F(l, roundKeys[i]);
                r = kept;
            }
        }
        pre = (uint64_t(l) << 32) | r;
    } else {
        for (int n = 0; n < 16; ++n) {
            const uint32_t kept = r;
            r = l ^ t.F(r, roundKeys[decipher ? 15 - n : n]);
            l = kept;
        }
        pre = (uint64_t(r) << 32) | l;
    }
    Store(t.fp.Apply(pre, 8), out, lsb);
}

bool CDesCipher::DesCrypt(void* output, const void* input, uint32_t length, const void* key, uint32_t keyLength,
                          int decipher)
{
    if (!output || !input || !key || length == 0)
        return false;
    DesSetKey(key, keyLength);
    const uint8_t* in = static_cast<const uint8_t*>(input);
    uint8_t* out = static_cast<uint8_t*>(output);
    const uint64_t blocks = (uint64_t(length) + 7) / 8;
    for (uint64_t b = 0; b < blocks; ++b) {
        uint8_t block[8];
        std::memcpy(block, in + 8 * b, 8); // read whole before writing: output may be input
        uint8_t* o = out + 8 * b;
        DesBlock(m_keys[0], block, o, decipher);
        if (m_triple) {
            DesBlock(m_keys[1], o, o, !decipher);
            DesBlock(m_keys[0], o, o, decipher);
        }
    }
    return true;
}

bool DesCrypt(void* output, const void* input, uint32_t length, const void* key, uint32_t keyLength, int decipher)
{
    CDesCipher cipher;
    return cipher.DesCrypt(output, input, length, key, keyLength, decipher);
}
