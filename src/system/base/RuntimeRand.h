#pragma once
// The generator of the Windows C runtime's srand/rand, reproduced exactly because stored data
// depends on its sequence: state = state x 214013 + 2531011 (mod 2^32), rand returns bits 16..30.
// One state per thread (seed 1 until the thread seeds it), like the runtime's.
#include <cstdint>

class CRuntimeRand {
public:
    explicit CRuntimeRand(uint32_t seed = 1) : m_state(seed) {}
    void Seed(uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

private:
    uint32_t m_state;
};

// srand/rand on the calling thread's generator.
void RuntimeSrand(uint32_t seed);
int RuntimeRand();
