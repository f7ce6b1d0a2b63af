#pragma once
// A pool of small integer ids (0 .. 10,239): allocation hands out the lowest free id.
#include <cstdint>

#include "system/base/BitArray.h"

class CIdPool {
public:
    static constexpr uint32_t kCapacity = 10240;
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    CIdPool();
    virtual ~CIdPool() = default;

    // The first clear bit below the used count, else the used count.
    virtual uint32_t FirstFree() const;
    // The first set bit below the used count, else the used count.
    virtual uint32_t FirstUsed() const;
    // No set bit below the used count.
    virtual bool IsEmpty() const;

    // The first free id (the used count grows when it is the next new one), or kNone when all
    // 10,240 ids are taken.
    uint32_t Allocate();
    void Release(uint32_t id);

    uint32_t GetUsedCount() const { return m_used; }
    uint32_t GetLastId() const { return m_last; }

private:
    uint32_t m_used = 0;
    uint32_t m_last = 0;
    CBitArray m_bits;
};
