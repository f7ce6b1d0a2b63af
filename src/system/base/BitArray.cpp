/*
 * Backs a bit array with a single pointer that refers either to the object's own inline word or to
 * a heap block, which the destructor must free.
 */
#include "system/base/BitArray.h"

CBitArray::CBitArray(uint32_t bits, bool clear) : m_wordCount((bits + 31) / 32), m_bitCount(bits)
{
    if (m_wordCount <= 1) {
        m_wordCount = 1;
        m_words = &m_inline;
    } else {
        m_words = clear ? new uint32_t[m_wordCount]() : new uint32_t[m_wordCount];
    }
    if (clear)
        m_words[0] = 0;
    // With 40 bits there are two words and 40 % 32 = 8, so the last word keeps only its low 8
    // bits.
    if (bits % 32 != 0)
        m_words[m_wordCount - 1] &= (1u << (bits % 32)) - 1u;
    else if (bits == 0)
        m_words[0] = 0;
}

CBitArray::CBitArray() : m_words(&m_inline), m_wordCount(1), m_bitCount(1) {}

CBitArray::~CBitArray()
{
    if (m_words != &m_inline)
        delete[] m_words;
}

void CBitArray::Assign(uint32_t bit, bool value)
{
    if (bit >= m_bitCount)
        return;
    if (value)
        m_words[bit / 32] |= 1u << (bit % 32);
    else
        m_words[bit / 32] &= ~(1u << (bit % 32));
}
