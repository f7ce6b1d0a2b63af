/*
 * Cuts aligned blocks into matrices and recycles them through a last-in, first-out free list;
 * blocks are freed only with the pool, so no matrix may outlive it.
 */
#include "2DControl/batch/MatrixPool.h"

#include <cstdint>
#include <new>

#include "platform/math/Matrix.h"

namespace Ctl2D {

CMatrixPool::CMatrixPool() { AddBlock(); }

CMatrixPool::~CMatrixPool() {
    for (unsigned char* b : m_blocks)
        delete[] b;
}

void CMatrixPool::AddBlock() {
    auto* raw = new unsigned char[kBlockBytes];
    m_blocks.push_back(raw);
    auto addr = reinterpret_cast<uintptr_t>(raw);
    // Pads up to the next 16-byte boundary: an address ending in 4 skips 12 bytes, an aligned one
    // skips none.
    unsigned char* aligned = raw + ((16 - (addr & 15)) & 15);
    for (int i = 0; i < kMatricesPerBlock; ++i) {
        auto* m = new (aligned + i * sizeof(plat::math::Matrix)) plat::math::Matrix();
        m_free.push_back(m);
    }
}

plat::math::Matrix* CMatrixPool::Acquire() {
    if (m_free.empty())
        AddBlock();
    plat::math::Matrix* m = m_free.back();
    m_free.pop_back();
    *m = plat::math::Matrix::Identity();
    return m;
}

void CMatrixPool::Release(plat::math::Matrix* m) {
    if (m)
        m_free.push_back(m);
}

} // namespace Ctl2D
