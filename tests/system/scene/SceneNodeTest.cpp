/*
 * Builds small node trees by hand and checks child order and ownership, the world transforms that
 * UpdateWorld carries from parent to child, and the quaternion and matrix helpers on their own.
 * Probe nodes of one tree can share a log: Submit appends the node's id and destruction its
 * negated id, so comparing one vector proves both which nodes were reached and in what order. The
 * log has to outlive the nodes, since their destructors still write to it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/math/Math.h"
#include "system/scene/SceneMath.h"
#include "system/scene/SceneNode.h"

namespace scene_node_test {

using namespace plat::math;

namespace {

// Counts updates and submissions, and records destruction.
class CProbeNode : public CSceneNode {
public:
    explicit CProbeNode(std::vector<int>* log = nullptr, int id = 0) : m_log(log), m_id(id) {}
    ~CProbeNode() override
    {
        // A node made without a log only counts its updates. Logged nodes use ids from 1, because
        // 0 would look the same submitted and destroyed.
        if (m_log)
            m_log->push_back(-m_id);
    }
    void Update() override { ++updates; }
    void Submit() override
    {
        if (m_log)
            m_log->push_back(m_id);
    }
    int updates = 0;

private:
    std::vector<int>* m_log;
    int m_id;
};

void ExpectNear(const Vector3& a, const Vector3& b)
{
    // The tolerance absorbs the rounding of sine and cosine: a quarter turn built from kPi leaves
    // tiny residues where the exact result is 0.
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

} // namespace

TEST(SceneNode, ChildrenNewestFirstAddedOnceRemovedAndOwned)
{
    std::vector<int> log;
    auto* root = new CProbeNode(&log, 1);
    // Children come from new because a parent deletes those still attached to it when it is
    // destroyed.
    auto* a = new CProbeNode(&log, 2);
    auto* b = new CProbeNode(&log, 3);
    auto* c = new CProbeNode(&log, 4);
    // AddChild returns null for a node it has just linked, and the node itself when it was a child
    // already.
    EXPECT_EQ(root->AddChild(a), nullptr);
    EXPECT_EQ(root->AddChild(b), nullptr);
    EXPECT_EQ(root->AddChild(a), a); // already there: unchanged
    EXPECT_EQ(root->AddChildCurrent(c), nullptr);
    EXPECT_EQ(root->GetCurrentChild(), c);
    EXPECT_EQ(root->GetFirstChild(), c);
    EXPECT_EQ(c->GetNextSibling(), b);
    EXPECT_EQ(b->GetNextSibling(), a);
    EXPECT_EQ(a->GetParent(), root);
    root->Collect();
    EXPECT_EQ(log, (std::vector<int>{1, 4, 3, 2}));

    // The list is c, b, a here. RemoveChild returns the node before the removed one, the new first
    // child when the head goes, and null when the node is not in the list.
    EXPECT_EQ(root->RemoveChild(b), c);     // c now precedes a
    EXPECT_EQ(root->RemoveChild(c), a);     // a is the new first child
    EXPECT_EQ(root->RemoveChild(c), nullptr);
    EXPECT_EQ(root->GetFirstChild(), a);
    log.clear();
    delete b; // b still names root as parent; removing it again changes nothing
    // Once removed, b and c are no longer deleted by root, so the test frees them.
    delete c;
    auto* grand = new CProbeNode(&log, 5);
    a->AddChild(grand);
    delete root; // deletes a and its child
    // A derived destructor body runs before the base destructor, so root logs -1 before its child
    // a logs -2, and a logs before its own child 5.
    EXPECT_EQ(log, (std::vector<int>{-3, -4, -1, -2, -5}));
}

TEST(SceneNode, WorldTransformsComposeScaleRotationAndPosition)
{
    CSceneNode root;
    auto* child = new CSceneNode;
    root.AddChild(child);
    root.localScale = Vector3(2, 2, 2);
    root.localPosition = Vector3(10, 0, 0);
    root.SetRotation(0, kPi / 2, 0); // 90 degrees about y
    child->localPosition = Vector3(1, 0, 0);
    child->localScale = Vector3(1, 3, 1);
    root.UpdateWorld(0);
    EXPECT_EQ(child->worldScale, Vector3(2, 6, 2));
    // (1, 0, 0) scaled by 2 and turned 90 degrees about y (left-handed): (0, 0, -2).
    ExpectNear(child->worldPosition, Vector3(10, 0, -2));
    Matrix world;
    child->BuildWorldMatrix(&world);
    Vector3 p;
    Vector3 x(1, 0, 0);
    Vec3TransformCoord(&p, &x, &world);
    // The point becomes (2, 0, 0) by scale, (0, 0, -2) by rotation, and (10, 0, -4) after adding
    // the child's world position (10, 0, -2).
    ExpectNear(p, Vector3(10, 0, -4)); // x axis scaled by 2, turned to -z
    // A null target has to be accepted; only a crash could fail this call.
    child->BuildWorldMatrix(nullptr);
    EXPECT_EQ(root.dirty, 0u);
    EXPECT_EQ(child->dirty, 0u);
}

TEST(SceneNode, LockedNodeKeepsItsWorldWhileChildrenFollowAndAbsoluteIgnoresParent)
{
    CSceneNode root;
    auto* locked = new CProbeNode;
    auto* child = new CSceneNode;
    auto* absolute = new CSceneNode;
    root.AddChild(locked);
    locked->AddChild(child);
    root.AddChild(absolute);
    locked->localPosition = Vector3(1, 0, 0);
    child->localPosition = Vector3(0, 1, 0);
    absolute->absolute = 1;
    absolute->localPosition = Vector3(0, 0, 7);
    root.UpdateWorld(0);
    EXPECT_EQ(child->worldPosition, Vector3(1, 1, 0));
    locked->transformLock = 1;
    root.localPosition = Vector3(100, 0, 0);
    root.dirty = 1; // dirty on the parent recomputes the whole subtree in the same update
    child->localPosition = Vector3(0, 2, 0);
    root.UpdateWorld(0);
    EXPECT_EQ(locked->worldPosition, Vector3(1, 0, 0)); // kept
    // The kept (1, 0, 0) plus the local (0, 2, 0). Had the lock let root's move through, x would
    // be 101.
    EXPECT_EQ(child->worldPosition, Vector3(1, 2, 0));  // recomputed from the kept values
    EXPECT_EQ(absolute->worldPosition, Vector3(0, 0, 7));
    EXPECT_EQ(locked->updates, 2); // updated also when nothing was recomputed
    root.UpdateWorld(0);
    EXPECT_EQ(locked->updates, 3);
}

TEST(SceneMath, QuaternionRotationMatchesTheMatrixAndHelpers)
{
    // No rotation, 90 degrees about y, and 120 degrees about the (1, 1, 1) diagonal, all of unit
    // length.
    const Quaternion cases[] = {{0, 0, 0, 1}, {0, 0.70710678f, 0, 0.70710678f}, {0.5f, 0.5f, 0.5f, 0.5f}};
    const Vector3 v(1, 2, 3);
    for (const Quaternion& q : cases) {
        Vector3 a, b;
        QuatRotateVec3(&a, &v, &q);
        Matrix m;
        MatrixRotationQuaternion(&m, &q);
        Vec3TransformNormal(&b, &v, &m);
        ExpectNear(a, b);
    }
    Vector3 out;
    Vector3 a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(*Vec3Modulate(&out, &a, &b), Vector3(4, 10, 18));
    Matrix m;
    // A zero x scale wipes out the x axis, so no rotation can be recovered; scale and translation
    // still can.
    MatrixScaling(&m, 0, 1, 1);
    m._41 = 5;
    Vector3 s, t;
    Quaternion q(1, 2, 3, 4);
    DecomposeMatrixScale(&s, &q, &t, &m);
    EXPECT_EQ(s, Vector3(0, 1, 1));
    EXPECT_EQ(t, Vector3(5, 0, 0));
    EXPECT_EQ(q, Quaternion(1, 2, 3, 4)); // not computed for a zero scale
}

} // namespace scene_node_test
