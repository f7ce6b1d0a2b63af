#pragma once
// A fixed-length array of bits. An array of one word keeps it inline; longer arrays allocate.
// Walk masks are read from files into it (BitArrayFile.cpp).
#include <cstdint>

class CBitArray {
public:
    // A reference to one bit: tests it, sets or clears it.
    class BitRef {
    public:
        BitRef(CBitArray& array, uint32_t bit) : m_array(array), m_bit(bit) {}
        operator bool() const { return m_array.Test(m_bit); }
        BitRef& operator=(bool value)
        {
            m_array.Assign(m_bit, value);
            return *this;
        }

    private:
        CBitArray& m_array;
        uint32_t m_bit;
    };

    // Makes an array of `bits` bits, all clear when `clear` (the id pool leaves its words as they
    // come); bits of the last word beyond the count are always cleared.
    explicit CBitArray(uint32_t bits, bool clear = true);
    // An empty mask: the inline word only (word count 1, bit count 1), clear.
    CBitArray();
    virtual ~CBitArray();
    CBitArray(const CBitArray&) = delete;
    CBitArray& operator=(const CBitArray&) = delete;

    // Bits outside the array test false and are never written.
    bool Test(uint32_t bit) const { return bit < m_bitCount && ((m_words[bit / 32] >> (bit % 32)) & 1u); }
    void Assign(uint32_t bit, bool value);
    BitRef operator[](uint32_t bit) { return BitRef(*this, bit); }

    // Reads a mask file through the data files: u32 bit count, u32 word count N, one u32 for the
    // inline word, then N words. False (the array unchanged, the reason logged) when the file
    // does not open, is shorter than its words, or counts more bits than its words hold.
    bool LoadFromFile(const char* path);

    uint32_t GetBitCount() const { return m_bitCount; }
    uint32_t GetWordCount() const { return m_wordCount; }
    bool IsInline() const { return m_words == &m_inline; }

private:
    uint32_t* m_words;
    uint32_t m_inline = 0;
    uint32_t m_wordCount;
    uint32_t m_bitCount;
};
