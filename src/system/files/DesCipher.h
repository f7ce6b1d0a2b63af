#pragma once
// DES in electronic-codebook mode over 8-byte blocks, single key (up to 8 bytes) or two-key
// triple (9 to 16 bytes, encipher-decipher-encipher with keys 1, 2, 1). The enciphered data of
// this system (server configuration, music) uses a variant of the standard cipher:
//  - bit n of a block or key (n = 1..64) is bit (n - 1) mod 8, counted from the least
//    significant, of byte (n - 1) / 8;
//  - the 4-bit output v of S-box i fills bits 4i-3 .. 4i least significant bit first;
//  - the halves are not exchanged after round 16.
// The tables themselves are the standard's. Each object keeps its own schedule, so concurrent
// calls on different objects never disturb one another.
#include <cstdint>

class CDesCipher {
public:
    enum EForm { VARIANT = 0, STANDARD = 1 };

    explicit CDesCipher(EForm form = VARIANT) : m_form(form) {}

    // Builds the round keys of key 1 (bytes 0..7) and, for keys longer than 8 bytes, key 2
    // (bytes 8..15, missing bytes zero); bytes past 16 are ignored.
    void DesSetKey(const void* key, uint32_t keyLength);
    // One block with round keys 1..16 of one key.
    void DesBlock(const uint64_t roundKeys[16], const uint8_t in[8], uint8_t out[8], int decipher) const;
    // Enciphers (decipher 0) or deciphers the input rounded up to whole blocks (both buffers
    // must hold that many bytes; they may be the same). False, doing nothing, for a missing
    // buffer or key or a zero length.
    bool DesCrypt(void* output, const void* input, uint32_t length, const void* key, uint32_t keyLength, int decipher);

    bool IsTriple() const { return m_triple; }
    // Round key i (0..15) of key k (0 or 1): 48 bits, the standard's bit 1 most significant.
    uint64_t GetRoundKey(int k, int i) const { return m_keys[k & 1][i & 15]; }

private:
    EForm m_form;
    bool m_triple = false;
    uint64_t m_keys[2][16] = {};
};

// The system's cipher (the variant) on a schedule of the call's own.
bool DesCrypt(void* output, const void* input, uint32_t length, const void* key, uint32_t keyLength, int decipher);
