#pragma once
// A model's skeleton: a flat array of frames (bones) linked into a tree by child and sibling
// indices, read from a `.hrc` file. Every user poses a private copy (Share), which animation
// writes through the frames' pose fields.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "system/files/Resource.h"

class CAnimController;

struct SHierarchyFrame {
    using Matrix = plat::math::Matrix;
    using Vector3 = plat::math::Vector3;
    using Quaternion = plat::math::Quaternion;

    Matrix local = Matrix::Identity();
    Matrix world = Matrix::Identity();
    Matrix extra = Matrix::Identity(); // the mirror matrix while the controller mirrors

    // Base pose and its previous and output (blended) values.
    Vector3 baseScale{1, 1, 1}, prevBaseScale{1, 1, 1}, outBaseScale{1, 1, 1};
    Quaternion baseRotation, prevBaseRotation, outBaseRotation;
    Vector3 baseTranslation, prevBaseTranslation, outBaseTranslation;
    Matrix baseSource = Matrix::Identity();

    // Key pose: sampled, previous and output values.
    Quaternion keyRotation, prevKeyRotation, outKeyRotation;
    Vector3 keyTranslation, prevKeyTranslation, outKeyTranslation;
    Vector3 keyScale{1, 1, 1}, prevKeyScale{1, 1, 1}, outKeyScale{1, 1, 1};

    // Scale of this frame alone (its children do not inherit it).
    Vector3 boneScale{1, 1, 1};
    uint32_t firstChild = 0;  // 0 = none (frame 0 is the root and never a child)
    uint32_t nextSibling = 0; // 0 = none
    char name[36] = {};
};

class CHierarchy : public IResource, public IBindPoseSource {
public:
    CHierarchy();
    ~CHierarchy() override;
    CHierarchy(const CHierarchy&) = delete;
    CHierarchy& operator=(const CHierarchy&) = delete;

    // Reads a whole `.hrc` image (previous frames and the controller are dropped first). The
    // frame tree is checked: indices inside the array, every frame reached at most once from
    // the root; a damaged file raises the program exception.
    void Load(const void* data, size_t size);
    void Load(const uint8_t* data, size_t size, int mode, float extra) override { Load(data, size); }
    // A private copy with the same frames and animated value, without a controller, count 1.
    CHierarchy* Share() override { return Clone(); }
    CHierarchy* Clone() const;

    // The stored matrices of the frames (the local matrices as read).
    uint32_t GetBindPoseCount() const override { return uint32_t(m_bindPoses.size()); }
    const plat::math::Matrix& GetBindPose(uint32_t index) const override { return m_bindPoses[index]; }

    uint32_t GetFrameCount() const { return uint32_t(m_frames.size()); }
    SHierarchyFrame* GetFrame(uint32_t index) { return index < m_frames.size() ? &m_frames[index] : nullptr; }
    const SHierarchyFrame* GetFrame(uint32_t index) const
    {
        return index < m_frames.size() ? &m_frames[index] : nullptr;
    }
    // The first frame whose name equals `name` exactly (case-sensitive), or null.
    SHierarchyFrame* FindFrame(const char* name);
    // The world matrix of a frame; identity for an index past the array.
    const plat::math::Matrix& GetWorldMatrix(uint32_t index) const;

    CAnimController* GetAnimController();
    bool HasAnimController() const { return m_controller != nullptr; }
    uint32_t IsAnimated() const { return m_animated; }
    void SetAnimated(uint32_t animated) { m_animated = animated; }

    // Recomputes every world matrix from the root matrix: world = local x parent for the tree,
    // then each frame's own bone scale in front and its extra matrix behind.
    void UpdateFrameMatrices(const plat::math::Matrix& root);
    void SavePose();
    // Null resets every base pose; otherwise one matrix per frame is decomposed into the base
    // scale, rotation and translation.
    void SetBasePose(const plat::math::Matrix* matrices);

private:
    bool BuildOrder();

    std::vector<SHierarchyFrame> m_frames;
    std::vector<plat::math::Matrix> m_bindPoses;
    std::unique_ptr<CAnimController> m_controller;
    uint32_t m_animated = 0;
    // Frames reachable from the root in depth-first order, with each one's parent (-1 = root).
    std::vector<uint32_t> m_order;
    std::vector<int32_t> m_parent;
};
