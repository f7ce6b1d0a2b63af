#pragma once
// The check byte of the catalogue's cache files: a CRC-8 of every byte before it. Polynomial
// 0x77, register starting at 0xFF, bits fed from the top, no reflection, nothing XORed at the
// end ("123456789" gives 0x13).
#include <cstddef>
#include <cstdint>

class CCrc8 {
public:
    static constexpr uint8_t kPolynomial = 0x77;
    static constexpr uint8_t kInitial = 0xFF;

    CCrc8() = default;
    CCrc8(uint8_t polynomial, uint8_t initial, uint8_t finalXor, bool reflectIn, bool reflectOut);

    // Feeds one byte, most significant bit first (reflected first when reflect-in is on).
    void Update(uint8_t byte);
    void UpdateBlock(const uint8_t* data, size_t size);
    // The register (reflected when reflect-out is on) XOR the final value.
    uint8_t Final() const;
    // Starts again from the initial value.
    void Reset() { m_register = m_initial; }

    // The CRC of a byte range with the catalogue's parameters.
    static uint8_t Of(const uint8_t* data, size_t size);

private:
    uint8_t m_register = kInitial;
    uint8_t m_polynomial = kPolynomial;
    uint8_t m_initial = kInitial;
    uint8_t m_finalXor = 0;
    bool m_reflectIn = false;
    bool m_reflectOut = false;
};

// The byte with its bit order reversed.
uint8_t ReflectByte(uint8_t byte);
