/*
 * Loads a skeleton, checks its links and turns the frames' local matrices into world matrices.
 * Load stores the frames and has BuildOrder compute the parent-first order that
 * UpdateFrameMatrices depends on. For animation, SetBasePose and SavePose prepare the base and
 * previous values, a motion then writes the local matrices, and UpdateFrameMatrices must run after
 * that for the world matrices to follow. Frames refer to each other by index, which lets Clone
 * copy the arrays as they are.
 */
#include "system/motion/Hierarchy.h"

#include <cstring>

#include "system/motion/AnimController.h"
#include "system/files/BinReader.h"

using namespace plat::math;

namespace {
constexpr const char* kHierarchySource = "system\\Hierarchy";
// One record is a 64-byte matrix, two 4-byte links, 12 skipped bytes and a 28-byte name.
constexpr size_t kRecordSize = 112;
} // namespace

CHierarchy::CHierarchy() = default;
CHierarchy::~CHierarchy() = default;

void CHierarchy::Load(const void* data, size_t size)
{
    m_frames.clear();
    m_bindPoses.clear();
    m_order.clear();
    m_parent.clear();
    m_controller.reset();
    CBinReader in(data, size, "skeleton", kHierarchySource, "CHierarchy::Load");
    in.Skip(12, "tag");
    uint32_t count = in.Count(in.U32("frame count"), kRecordSize, "frame count");
    // Read into a local array, so an error part way through leaves the skeleton empty rather than
    // half filled.
    std::vector<SHierarchyFrame> frames(count);
    for (SHierarchyFrame& f : frames) {
        in.Floats(&f.local.m[0][0], 16, "local matrix");
        f.firstChild = in.U32("first child");
        f.nextSibling = in.U32("next sibling");
        in.Skip(12, "frame record");
        std::string name = in.FixedString(28, "frame name");
        // The 28-byte field fits the zeroed 36-byte array, which keeps the name terminated.
        std::memcpy(f.name, name.data(), name.size());
        if (f.firstChild >= count || f.nextSibling >= count)
            in.Fail("frame link", "names a missing frame");
    }
    m_frames = std::move(frames);
    m_bindPoses.clear();
    for (const SHierarchyFrame& f : m_frames)
        m_bindPoses.push_back(f.local);
    // Frames that no link reaches are allowed (they keep their matrices); a frame reached twice
    // would turn the tree into a graph that the matrix update would walk forever.
    if (!BuildOrder()) {
        m_frames.clear();
        m_bindPoses.clear();
        in.Fail("frame tree", "reaches a frame twice");
    }
}

// Example: frame 0 has first child 1, frame 1 has sibling 2 and first child 3. The order becomes
// 0, 1, 3, 2 and the parents of frames 0 to 3 become -1, 0, 0, 1.
bool CHierarchy::BuildOrder()
{
    m_order.clear();
    m_parent.assign(m_frames.size(), -1);
    if (m_frames.empty())
        return true;
    std::vector<uint8_t> seen(m_frames.size(), 0);
    // Depth-first from the root: a frame's children follow it, each child's subtree before the
    // next sibling.
    std::vector<uint32_t> stack = {0};
    seen[0] = 1;
    while (!stack.empty()) {
        uint32_t f = stack.back();
        stack.pop_back();
        m_order.push_back(f);
        std::vector<uint32_t> children;
        for (uint32_t c = m_frames[f].firstChild; c != 0; c = m_frames[c].nextSibling) {
            // Also stops a sibling chain that loops back on itself, which would otherwise never
            // reach 0.
            if (seen[c]) {
                m_order.clear();
                m_parent.clear();
                return false;
            }
            seen[c] = 1;
            m_parent[c] = int32_t(f);
            children.push_back(c);
        }
        // Pushed in reverse so that the first child is popped first.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    return true;
}

// The caller owns the copy. The controller is left out because it points at the skeleton it was
// made for; the copy gets its own on the first GetAnimController call.
CHierarchy* CHierarchy::Clone() const
{
    CHierarchy* copy = new CHierarchy;
    copy->m_frames = m_frames;
    copy->m_bindPoses = m_bindPoses;
    copy->m_animated = m_animated;
    copy->m_order = m_order;
    copy->m_parent = m_parent;
    return copy;
}

SHierarchyFrame* CHierarchy::FindFrame(const char* name)
{
    if (!name)
        return nullptr;
    for (SHierarchyFrame& f : m_frames)
        if (std::strcmp(f.name, name) == 0)
            return &f;
    return nullptr;
}

const Matrix& CHierarchy::GetWorldMatrix(uint32_t index) const
{
    static const Matrix kIdentity = Matrix::Identity();
    return index < m_frames.size() ? m_frames[index].world : kIdentity;
}

CAnimController* CHierarchy::GetAnimController()
{
    if (!m_controller)
        m_controller = std::make_unique<CAnimController>(this);
    return m_controller.get();
}

void CHierarchy::UpdateFrameMatrices(const Matrix& root)
{
    // Parents come before their children in the order, so each parent's world matrix is final
    // (without its own bone scale and extra matrix, which children do not inherit) when its
    // children read it.
    for (uint32_t f : m_order) {
        const Matrix& parent = m_parent[f] < 0 ? root : m_frames[m_parent[f]].world;
        MatrixMultiply(&m_frames[f].world, &m_frames[f].local, &parent);
    }
    // A separate pass, since a child must read its parent's world matrix before the parent's scale
    // and extra matrix go in. The scale acts in the frame's own axes, while the extra matrix acts
    // last, so a mirror flips the finished world x.
    for (uint32_t f : m_order) {
        SHierarchyFrame& fr = m_frames[f];
        Matrix scale;
        MatrixScaling(&scale, fr.boneScale.x, fr.boneScale.y, fr.boneScale.z);
        MatrixMultiply(&fr.world, &scale, &fr.world);
        MatrixMultiply(&fr.world, &fr.world, &fr.extra);
    }
}

// Saves the output values, not the sampled ones, so a fade started during another fade begins from
// the mix currently shown.
void CHierarchy::SavePose()
{
    for (SHierarchyFrame& f : m_frames) {
        f.prevBaseScale = f.outBaseScale;
        f.prevBaseRotation = f.outBaseRotation;
        f.prevBaseTranslation = f.outBaseTranslation;
        f.prevKeyRotation = f.outKeyRotation;
        f.prevKeyTranslation = f.outKeyTranslation;
        f.prevKeyScale = f.outKeyScale;
    }
}

// The array's length isn't passed: a non-null pointer must hold at least GetFrameCount() matrices,
// in frame order.
void CHierarchy::SetBasePose(const Matrix* matrices)
{
    for (size_t i = 0; i < m_frames.size(); ++i) {
        SHierarchyFrame& f = m_frames[i];
        if (!matrices) {
            f.baseScale = Vector3(1, 1, 1);
            f.baseRotation = Quaternion();
            f.baseTranslation = Vector3();
            f.baseSource = Matrix::Identity();
            continue;
        }
        f.baseSource = matrices[i];
        MatrixDecompose(&f.baseScale, &f.baseRotation, &f.baseTranslation, &matrices[i]);
    }
}
