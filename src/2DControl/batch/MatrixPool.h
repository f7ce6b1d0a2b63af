#pragma once
// World matrices for every 2D element, handed out from blocks of 64 so that making and deleting
// elements costs no allocation per element.
#include <cstddef>
#include <vector>

namespace plat::math {
struct Matrix;
}

namespace Ctl2D {

class CMatrixPool {
public:
    static constexpr int kMatricesPerBlock = 64;
    static constexpr int kBlockBytes = 4112; // 64 matrices plus room to align to 16 bytes

    CMatrixPool(); // starts with one block
    ~CMatrixPool();
    CMatrixPool(const CMatrixPool&) = delete;
    CMatrixPool& operator=(const CMatrixPool&) = delete;

    // Pops a free matrix; an empty free list first gets a new block whose matrices are pushed in
    // address order (so the block's last matrix is handed out first).
    plat::math::Matrix* Acquire();
    // Pushes a matrix back; null is ignored.
    void Release(plat::math::Matrix* m);

    size_t GetBlockCount() const { return m_blocks.size(); }
    size_t GetFreeCount() const { return m_free.size(); }

private:
    void AddBlock();

    std::vector<unsigned char*> m_blocks;
    std::vector<plat::math::Matrix*> m_free;
};

} // namespace Ctl2D
