#include "system/base/IdPool.h"

// Only bits below the used count are ever read, so the words need no clearing.
CIdPool::CIdPool() : m_bits(kCapacity, false) {}

uint32_t CIdPool::FirstFree() const
{
    for (uint32_t i = 0; i < m_used; ++i)
        if (!m_bits.Test(i))
            return i;
    return m_used;
}

uint32_t CIdPool::FirstUsed() const
{
    for (uint32_t i = 0; i < m_used; ++i)
        if (m_bits.Test(i))
            return i;
    return m_used;
}

bool CIdPool::IsEmpty() const
{
    return FirstUsed() == m_used;
}

uint32_t CIdPool::Allocate()
{
    const uint32_t id = FirstFree();
    if (id >= kCapacity)
        return kNone;
    if (id == m_used)
        ++m_used;
    m_bits[id] = true;
    m_last = id;
    return id;
}

void CIdPool::Release(uint32_t id)
{
    if (id < m_used)
        m_bits[id] = false;
}
