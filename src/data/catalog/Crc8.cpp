/*
 * Computes an eight-bit CRC, bit by bit for any parameters and through a 256-entry table for the
 * default polynomial with unreflected input. Both ways advance the same register, so Update and
 * UpdateBlock can be mixed within one message. Final only reads the register; Reset has to come
 * before the next message.
 */
#include "data/catalog/Crc8.h"

#include <array>

namespace {
// The register after feeding one byte to a register that held `index` XOR that byte, for the
// catalogue's polynomial: a cache file of 20,000 records is checked a byte, not a bit, at a time.
constexpr std::array<uint8_t, 256> MakeTable(uint8_t polynomial)
{
    std::array<uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        uint8_t r = static_cast<uint8_t>(i);
        // Entry 1 is 0x77: seven shifts bring its bit to 0x80, the eighth pushes it out and XORs
        // the polynomial in.
        for (int bit = 0; bit < 8; ++bit)
            r = static_cast<uint8_t>((r & 0x80) ? (r << 1) ^ polynomial : r << 1);
        table[i] = r;
    }
    return table;
}
constexpr std::array<uint8_t, 256> kTable = MakeTable(CCrc8::kPolynomial);
} // namespace

CCrc8::CCrc8(uint8_t polynomial, uint8_t initial, uint8_t finalXor, bool reflectIn, bool reflectOut)
    : m_register(initial), m_polynomial(polynomial), m_initial(initial), m_finalXor(finalXor),
      m_reflectIn(reflectIn), m_reflectOut(reflectOut)
{
}

void CCrc8::Update(uint8_t byte)
{
    if (m_reflectIn)
        byte = ReflectByte(byte);
    for (int bit = 7; bit >= 0; --bit) {
        const bool top = (m_register & 0x80) != 0;
        const bool data = ((byte >> bit) & 1) != 0;
        m_register = static_cast<uint8_t>(m_register << 1);
        if (top != data)
            m_register ^= m_polynomial;
    }
}

void CCrc8::UpdateBlock(const uint8_t* data, size_t size)
{
    if (!data)
        return;
    // The table fits one polynomial and unreflected input only; output reflection and the final
    // XOR do not matter here, as Final applies them.
    if (m_polynomial != kPolynomial || m_reflectIn) {
        for (size_t i = 0; i < size; ++i)
            Update(data[i]);
        return;
    }
    uint8_t r = m_register;
    for (size_t i = 0; i < size; ++i)
        r = kTable[r ^ data[i]];
    m_register = r;
}

uint8_t CCrc8::Final() const
{
    const uint8_t value = m_reflectOut ? ReflectByte(m_register) : m_register;
    return static_cast<uint8_t>(value ^ m_finalXor);
}

uint8_t CCrc8::Of(const uint8_t* data, size_t size)
{
    CCrc8 crc;
    crc.UpdateBlock(data, size);
    return crc.Final();
}

uint8_t ReflectByte(uint8_t byte)
{
    uint8_t out = 0;
    // Bit 0 moves to 0x80 and bit 7 to 0x01, so 0x13 becomes 0xC8.
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1u << bit))
            out = static_cast<uint8_t>(out | (0x80u >> bit));
    return out;
}
