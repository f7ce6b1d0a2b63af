/*
 * Checks a DES variant against a second, slower implementation kept in this file, and checks the
 * cipher's STANDARD mode against fixed vectors. ReferenceDes spreads key and block into lists of
 * single bits, derives sixteen round keys, runs the rounds and gathers the bits back into bytes.
 * The tests feed the same bytes to it and to DesCrypt and compare the results, so the two must
 * share no code. Later tests cover key length, block rounding, in-place work and refused
 * arguments.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "system/files/DesCipher.h"

namespace {
// Turns hex text into bytes, two digits at a time, so "A1B2C3" gives three bytes. Writing the
// bound as i + 1 < s.size() avoids subtracting from an unsigned size, which would wrap for an
// empty string, and it drops an odd last digit.
std::vector<uint8_t> Hex(const std::string& s)
{
    std::vector<uint8_t> v;
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        v.push_back(uint8_t(std::stoi(s.substr(i, 2), nullptr, 16)));
    return v;
}

// A literal, bit-by-bit reading of the variant, written apart from the cipher's code: bit lists
// indexed from 1, tables built by formula or read from text.
class ReferenceDes {
public:
    // Table entries count bits from 1, while the arrays holding them count from 0. Row 0 of ip
    // comes out as 58, 50, 42 down to 2, and row 4 as 57, 49 down to 1.
    ReferenceDes()
    {
        for (int r = 0; r < 8; ++r) // IP: rows start at 58, 60, 62, 64, 57, 59, 61, 63, falling by 8
            for (int c = 0; c < 8; ++c)
                ip[r * 8 + c] = (r < 4 ? 58 + 2 * r : 57 + 2 * (r - 4)) - 8 * c;
        // fp is the inverse of ip: ip[0] is 58, so fp[57] becomes 1 and bit 58 returns to place 1.
        for (int i = 0; i < 64; ++i)
            fp[ip[i] - 1] = i + 1;
        // Each group of six takes four bits plus a neighbour on either side, wrapping at the ends.
        // Group 0 is 32, 1, 2, 3, 4, 5 and group 7 is 28 to 32, then 1. Adding 32 before the
        // remainder keeps the first entry from going negative.
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 6; ++k)
                e[6 * j + k] = (4 * j + k - 1 + 32) % 32 + 1;
    }

    using Bits = std::vector<int>; // bits[1..n]

    // Runs one 8-byte block through the cipher. All round keys are made first because deciphering
    // uses them from last to first.
    void Block(const uint8_t* key, const uint8_t* in, uint8_t* out, bool decipher) const
    {
        Bits k = Spread(key), x = Spread(in);
        Bits kp = Pick(k, pc1, 56);
        // Unlike the other lists, c and d have no unused slot at index 0: they hold exactly 28
        // bits each, so moving the front element to the back is a true rotation.
        Bits c(kp.begin() + 1, kp.begin() + 29), d(kp.begin() + 29, kp.end());
        std::vector<Bits> keys;
        const int shifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
        for (int s : shifts) {
            for (int n = 0; n < s; ++n) {
                c.push_back(c.front());
                c.erase(c.begin());
                d.push_back(d.front());
                d.erase(d.begin());
            }
            // The leading zero restores counting from 1, which the entries of pc2 expect.
            Bits cd(1, 0);
            cd.insert(cd.end(), c.begin(), c.end());
            cd.insert(cd.end(), d.begin(), d.end());
            keys.push_back(Pick(cd, pc2, 48));
        }
        Bits y = Pick(x, ip.data(), 64);
        // l inherits the unused slot 0 of y, and r is given one of its own, so both halves can be
        // indexed from 1 to 32.
        Bits l(y.begin(), y.begin() + 33), r(1, 0);
        r.insert(r.end(), y.begin() + 33, y.end());
        // Enciphering sets l' = r and r' = l ^ F(r, k). Deciphering undoes exactly that: r is l',
        // and l is r' ^ F(l', k). As the halves are not exchanged at the end, the inverse has to
        // work with l and r in swapped roles; reversing the key order alone would not do.
        for (int n = 0; n < 16; ++n) {
            if (!decipher) {
                Bits f = F(r, keys[n]);
                Bits nr(33, 0);
                for (int i = 1; i <= 32; ++i)
                    nr[i] = l[i] ^ f[i];
                l = r;
                r = nr;
            } else {
                Bits f = F(l, keys[15 - n]);
                Bits nl(33, 0);
                for (int i = 1; i <= 32; ++i)
                    nl[i] = r[i] ^ f[i];
                r = l;
                l = nl;
            }
        }
        Bits lr = l; // no exchange of the halves
        lr.insert(lr.end(), r.begin() + 1, r.end());
        Gather(Pick(lr, fp.data(), 64), out);
    }

private:
    // Bit 1 is the least significant bit of byte 0 and bit 64 the most significant of byte 7. The
    // byte 0x13 therefore sets bits 1, 2 and 5. Gather must use the same numbering.
    static Bits Spread(const uint8_t* b)
    {
        Bits v(65, 0);
        for (int n = 1; n <= 64; ++n)
            v[n] = (b[(n - 1) / 8] >> ((n - 1) % 8)) & 1;
        return v;
    }
    static void Gather(const Bits& v, uint8_t* b)
    {
        // The bits are merged with |=, so whatever the output held before has to be cleared.
        std::memset(b, 0, 8);
        for (int n = 1; n <= 64; ++n)
            b[(n - 1) / 8] |= uint8_t(v[n] << ((n - 1) % 8));
    }
    // Builds a list of n bits, taking bit i + 1 of the result from the place named by table[i].
    // Slot 0 stays unused in the input and the output, which lets calls be chained.
    static Bits Pick(const Bits& in, const int* table, int n)
    {
        Bits out(n + 1, 0);
        for (int i = 0; i < n; ++i)
            out[i + 1] = in[table[i]];
        return out;
    }
    // The round function: widen the half to 48 bits, mix in the round key, replace each six bits
    // by four through sbox, then permute with p.
    Bits F(const Bits& r, const Bits& k) const
    {
        Bits x = Pick(r, e.data(), 48);
        for (int i = 1; i <= 48; ++i)
            x[i] ^= k[i];
        Bits s(33, 0);
        for (int i = 0; i < 8; ++i) {
            // Starting one element early makes b[1] to b[6] the six bits of group i; for the last
            // group b[6] is x[48], the end of the list.
            const int* b = &x[6 * i];
            // The outer two bits choose the row and the inner four the column. In group 0 the bits
            // 0 1 1 0 1 1 give row 1, column 13, the digit 5, stored as 1, 0, 1, 0.
            const int row = b[1] * 2 + b[6];
            const int col = b[2] * 8 + b[3] * 4 + b[4] * 2 + b[5];
            const int v = std::stoi(std::string(1, sbox[i][row][col]), nullptr, 16);
            for (int j = 0; j < 4; ++j)
                s[4 * i + 1 + j] = (v >> j) & 1; // least significant bit first
        }
        return Pick(s, p, 32);
    }

    std::array<int, 64> ip{}, fp{};
    std::array<int, 48> e{};
    // Multiples of 8 are absent, so with this bit numbering the top bit of each key byte has no
    // effect on the result.
    static constexpr int pc1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                    35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                    46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
    static constexpr int pc2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                    26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                    51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
    static constexpr int p[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1, 15, 23, 26, 5, 18, 31, 10,
                                  2, 8, 24, 14, 32, 27, 3, 9, 19, 13, 30, 6, 22, 11, 4, 25};
    // One hex digit per column, indexed as group, row, column.
    static constexpr const char* sbox[8][4] = {
        {"E4D12FB83A6C5907", "0F74E2D1A6CB9538", "41E8D62BFC973A50", "FC8249175B3EA06D"},
        {"F18E6B34972DC05A", "3D47F28EC01A69B5", "0E7BA4D158C6932F", "D8A13F42B67C05E9"},
        {"A09E63F51DC7B428", "D709346A285ECBF1", "D6498F30B12C5AE7", "1AD069874FE3B52C"},
        {"7DE3069A1285BC4F", "D8B56F03472C1AE9", "A690CB7DF13E5284", "3F06A1D8945BC72E"},
        {"2C417AB6853FD0E9", "EB2C47D150FA3986", "421BAD78F9C5630E", "B8C71E2D6F09A453"},
        {"C1AF92680D34E75B", "AF427C9561DE0B38", "9EF528C3704A1DB6", "432C95FABE17608D"},
        {"4B2EF08D3C975A61", "D0B7491AE35C2F86", "14BDC37EAF680592", "6BD814A7950FE23C"},
        {"D2846FB1A93E50C7", "1FD8A374C56B0E92", "7B419CE206ADF358", "21E74A8DFC90356B"},
    };
};

// The output has the size of the input, so callers pass whole blocks. EXPECT_TRUE is used since
// the ASSERT macros return without a value and cannot stand in a function that returns one.
std::vector<uint8_t> Variant(const std::vector<uint8_t>& key, const std::vector<uint8_t>& in, bool decipher)
{
    std::vector<uint8_t> out(in.size());
    EXPECT_TRUE(DesCrypt(out.data(), in.data(), uint32_t(in.size()), key.data(), uint32_t(key.size()), decipher));
    return out;
}

// Mirrors the bits of a byte: 0x13 becomes 0xC8.
uint8_t Reverse(uint8_t b)
{
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        r |= uint8_t(((b >> i) & 1) << (7 - i));
    return r;
}
} // namespace

TEST(DesCipher, StandardTablesGivePublishedVectors)
{
    struct Case { const char* key; const char* plain; const char* cipher; };
    const Case cases[] = {
        {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
        {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
        {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
    };
    for (const Case& c : cases) {
        CDesCipher des(CDesCipher::STANDARD);
        std::vector<uint8_t> key = Hex(c.key), in = Hex(c.plain), out(8), back(8);
        ASSERT_TRUE(des.DesCrypt(out.data(), in.data(), 8, key.data(), 8, 0));
        EXPECT_EQ(out, Hex(c.cipher)) << c.key;
        ASSERT_TRUE(des.DesCrypt(back.data(), out.data(), 8, key.data(), 8, 1));
        EXPECT_EQ(back, in);
    }
}

TEST(DesCipher, VariantKeyScheduleAgreesWithTheStandardOnReversedBytes)
{
    // The published round keys of key 13 34 57 79 9B BC DF F1; the variant numbers bits from the
    // least significant, so the same key reads with each byte's bits reversed.
    std::vector<uint8_t> key = Hex("133457799BBCDFF1");
    for (uint8_t& b : key)
        b = Reverse(b);
    // Constructed without STANDARD, this object uses the variant's bit numbering, hence the
    // mirrored key.
    CDesCipher des;
    des.DesSetKey(key.data(), 8);
    EXPECT_FALSE(des.IsTriple());
    // Rounds count from 0, so index 15 is the last of the sixteen keys.
    EXPECT_EQ(des.GetRoundKey(0, 0), 0x1B02EFFC7072ull);
    EXPECT_EQ(des.GetRoundKey(0, 1), 0x79AED9DBC9E5ull);
    EXPECT_EQ(des.GetRoundKey(0, 15), 0xCB3D8B0E17F5ull);
}

TEST(DesCipher, VariantMatchesAnIndependentReading)
{
    ReferenceDes ref;
    const char* keys[] = {"133457799BBCDFF1", "0000000000000000", "FFFFFFFFFFFFFFFF", "5A3C9E0147B2D86F"};
    const char* blocks[] = {"0123456789ABCDEF", "0000000000000000", "FEDCBA9876543210"};
    for (const char* k : keys)
        for (const char* b : blocks) {
            // Both directions start from the same input. Comparing each with the reference catches
            // a mistake that a round trip would cancel out.
            std::vector<uint8_t> key = Hex(k), in = Hex(b), expect(8);
            ref.Block(key.data(), in.data(), expect.data(), false);
            EXPECT_EQ(Variant(key, in, false), expect) << k << " " << b;
            ref.Block(key.data(), in.data(), expect.data(), true);
            EXPECT_EQ(Variant(key, in, true), expect) << k << " " << b;
        }
    // Triple: encipher with key 1, decipher with key 2, encipher with key 1.
    std::vector<uint8_t> k1 = Hex("133457799BBCDFF1"), k2 = Hex("0E329232EA6D0D73"), in = Hex("0123456789ABCDEF");
    std::vector<uint8_t> a(8), b(8), c(8);
    ref.Block(k1.data(), in.data(), a.data(), false);
    ref.Block(k2.data(), a.data(), b.data(), true);
    ref.Block(k1.data(), b.data(), c.data(), false);
    std::vector<uint8_t> both = k1;
    both.insert(both.end(), k2.begin(), k2.end());
    EXPECT_EQ(Variant(both, in, false), c);
    // The variant is not the standard cipher.
    EXPECT_NE(Variant(k1, in, false), Hex("85E813540F0AB405"));
}

TEST(DesCipher, RoundTripsLengthsAndModes)
{
    // 37 is odd, so the 64 values, taken modulo 256, are all different and the eight blocks differ
    // too.
    std::vector<uint8_t> data(64);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 37 + 1);
    // The keys are 8, 16 and 3 bytes long: single, triple, and one shorter than a block.
    for (const char* k : {"0123456789ABCDEF", "0123456789ABCDEFFEDCBA9876543210", "A1B2C3"}) {
        std::vector<uint8_t> key = Hex(k);
        std::vector<uint8_t> enc = Variant(key, data, false);
        EXPECT_NE(enc, data);
        EXPECT_EQ(Variant(key, enc, true), data) << k;
        // In place.
        std::vector<uint8_t> inPlace = data;
        ASSERT_TRUE(DesCrypt(inPlace.data(), inPlace.data(), 64, key.data(), uint32_t(key.size()), 0));
        EXPECT_EQ(inPlace, enc);
    }
    // A 13-byte length works on two whole blocks.
    std::vector<uint8_t> key = Hex("0123456789ABCDEF");
    // The call reads and writes 16 bytes for a length of 13, so both buffers must reach the next
    // multiple of 8. The 0xEE filling would show up if the second block were left unwritten.
    std::vector<uint8_t> out(16, 0xEE);
    ASSERT_TRUE(DesCrypt(out.data(), data.data(), 13, key.data(), 8, 0));
    EXPECT_EQ(out, Variant(key, std::vector<uint8_t>(data.begin(), data.begin() + 16), false));
    // Eight key bytes and the same followed by eight zero bytes: single versus triple.
    std::vector<uint8_t> padded = key;
    // The length of the key, not its content, selects triple operation, so zero padding changes
    // the result.
    padded.resize(16, 0);
    EXPECT_NE(Variant(key, data, false), Variant(padded, data, false));
    // Bytes past 16 are ignored.
    std::vector<uint8_t> longer = padded;
    longer.push_back(0x55);
    EXPECT_EQ(Variant(longer, data, false), Variant(padded, data, false));
    // Missing arguments.
    uint8_t b[8] = {};
    // Each call spoils a single argument of an otherwise usable one; a length of zero is refused
    // as well.
    EXPECT_FALSE(DesCrypt(nullptr, b, 8, key.data(), 8, 0));
    EXPECT_FALSE(DesCrypt(b, nullptr, 8, key.data(), 8, 0));
    EXPECT_FALSE(DesCrypt(b, b, 8, nullptr, 8, 0));
    EXPECT_FALSE(DesCrypt(b, b, 0, key.data(), 8, 0));
}
