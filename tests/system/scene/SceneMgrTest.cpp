/*
 * Checks how a scene gathers, orders and draws its content, without a graphics device. Nodes hand
 * renderables to the current CSceneMgr from Submit, each with a queue number and a sort key;
 * Render then walks the queues and runs the effect passes around the blended one. For mesh
 * instances, material flags choose the queue and states of special subsets, and overrides alter
 * materials that several instances share. Model nodes add bone lookup and the posing of a
 * skeleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "support/files/SceneFiles.h"
#include "system/motion/AnimController.h"
#include "system/scene/CameraMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/LightNode.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshMaterial.h"
#include "system/scene/ModelNode.h"
#include "system/motion/Motion.h"
#include "system/scene/Renderable.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneMgr.h"

using namespace plat::math;

namespace {

// A drawable that records its name when drawn.
class CProbe : public IRenderable {
public:
    CProbe(std::vector<std::string>* log, std::string name, uint32_t queue, float key)
        : m_log(log), m_name(std::move(name))
    {
        m_queue = queue;
        m_sortKey = key;
    }
    void Render() override { m_log->push_back(m_name); }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

// A node that queues its probes when collected.
class CProbeNode : public CSceneNode {
public:
    // The manager is found through Get(), so the CSceneMgr a test makes on its stack has to be the
    // current one. The queue is given bare pointers; the node keeps the probes alive.
    void Submit() override
    {
        for (auto& p : probes)
            CSceneMgr::Get()->Enqueue(p.get());
    }
    std::vector<std::unique_ptr<CProbe>> probes;
};

// The unique_ptr deletes the mesh directly instead of releasing a reference, so whatever holds the
// mesh must be gone first. Instances are therefore declared after their mesh.
std::unique_ptr<CMesh> MeshOf(const std::vector<SMeshFilePart>& parts)
{
    auto mesh = std::make_unique<CMesh>();
    std::vector<uint8_t> bytes = fixture::WriteMsh(parts);
    mesh->Load(bytes.data(), bytes.size(), 0, 0);
    mesh->OnLoaded();
    return mesh;
}

} // namespace

TEST(SceneMgr, QueuesDrawInOrderWithBlendedOnesSortedByDistance)
{
    CSceneMgr scene;
    scene.Initialize();
    std::vector<std::string> log;
    std::vector<int> passes;
    scene.effectPass = [&](int pass) { passes.push_back(pass); log.push_back("effect" + std::to_string(pass)); };
    auto* node = new CProbeNode;
    scene.GetRoot()->AddChild(node);
    const struct {
        const char* name;
        uint32_t queue;
        float key;
    } probes[] = {{"overlay", 3, 0},  {"blendNear", 2, 1},  {"opaqueA", 0, 9}, {"testedFar", 1, 50},
                  {"blendFar", 2, 90}, {"testedNear", 1, 2}, {"opaqueB", 0, 1}, {"additiveMid", 2, 30}};
    for (const auto& p : probes)
        node->probes.push_back(std::make_unique<CProbe>(&log, p.name, p.queue, p.key));
    scene.Render();
    // Queue 0 keeps the order of submission and ignores keys (9 before 1). Queue 1 goes near to
    // far (2, 50), queue 2 far to near (90, 30, 1) so that nearer blends lie over farther ones,
    // and queue 3 comes last. Effect passes 1 and 4 enclose queue 2.
    EXPECT_EQ(log, (std::vector<std::string>{"opaqueA", "opaqueB", "testedNear", "testedFar", "effect1", "blendFar",
                                             "additiveMid", "blendNear", "effect4", "overlay"}));
    // Disabled: nothing drawn, no effect pass.
    log.clear();
    scene.enabled = 0;
    scene.Render();
    EXPECT_TRUE(log.empty());
    // An empty blended queue still runs both effect passes.
    scene.enabled = 1;
    // Render collects afresh, so with the probes gone nothing from earlier frames may turn up.
    node->probes.clear();
    scene.Render();
    EXPECT_EQ(log, (std::vector<std::string>{"effect1", "effect4"}));
}

TEST(SceneMgr, LightsAreCollectedWithoutACap)
{
    CSceneMgr scene;
    for (int i = 0; i < 9; ++i)
        scene.GetRoot()->AddChild(new CLightNode);
    auto* off = new CLightNode;
    // A hidden light is not collected: ten children give nine lights.
    off->m_visible = 0;
    scene.GetRoot()->AddChild(off);
    scene.Render();
    EXPECT_EQ(scene.GetLights().size(), 9u);
    scene.ClearScene();
    // Clearing removes the children but keeps the root usable.
    EXPECT_EQ(scene.GetRoot()->GetFirstChild(), nullptr);
}

TEST(SceneMgr, LightDirectionFollowsTheNode)
{
    CSceneMgr scene;
    auto* light = new CLightNode;
    scene.GetRoot()->AddChild(light);
    light->SetDirection(1, 0, 0);
    // A quarter turn about y takes +x to -z: (1, 0, 0) becomes (cos 90, 0, -sin 90). Update has to
    // run before the world direction is read.
    light->SetRotation(0, kPi / 2, 0);
    scene.Update();
    EXPECT_NEAR(light->worldDirection.z, -1.0f, 1e-5f);
    const SRenderLight l = light->ToRenderLight();
    EXPECT_EQ(l.kind, 1u);
    EXPECT_EQ(l.range, 500.0f);
    EXPECT_EQ(l.diffuse.a, 1.0f);
}

TEST(MeshInstance, SpecialSubsetsGetTheirQueuesFromMaterialFlags)
{
    // Flags combine: 0x03 takes its blend factors from 0x01 and its queue and alpha test from
    // 0x02, while 0x21 keeps the factors of 0x01 but moves to queue 3. 0x04 and 0x10 stay in queue
    // 0 and change just the depth bias or the culling.
    const struct {
        uint32_t flags;
        uint32_t queue, src, dest, alphaFunc, cull, bias;
    } cases[] = {
        {0x01, 2, 4, 5, 1, 2, 0}, {0x08, 2, 4, 1, 1, 2, 0}, {0x02, 1, 1, 0, 7, 2, 0}, {0x03, 1, 4, 5, 7, 2, 0},
        {0x04, 0, 1, 0, 1, 2, 1}, {0x10, 0, 1, 0, 1, 0, 0}, {0x21, 3, 4, 5, 1, 2, 0},
    };
    for (const auto& c : cases) {
        auto mesh = MeshOf({fixture::RigidQuadPart(c.flags)});
        ASSERT_EQ(mesh->GetSpecialSubsetCount(), 1u);
        CMeshInstance inst(mesh.get(), nullptr);
        ASSERT_EQ(inst.GetSubsetRenderableCount(), 1u);
        const CSubsetRenderable* s = inst.GetSubsetRenderable(0);
        EXPECT_EQ(s->m_queue, c.queue) << c.flags;
        EXPECT_EQ(s->m_srcBlend, c.src) << c.flags;
        EXPECT_EQ(s->m_destBlend, c.dest) << c.flags;
        EXPECT_EQ(s->m_alphaFunc, c.alphaFunc) << c.flags;
        EXPECT_EQ(s->m_alphaRef, c.alphaFunc == 7 ? 160u : 0u) << c.flags;
        EXPECT_EQ(s->m_cullMode, c.cull) << c.flags;
        EXPECT_EQ(s->m_depthBias, c.bias) << c.flags;
        // One reference comes from the mesh's creation, the other is held by the instance.
        EXPECT_EQ(mesh->GetRefCount(), 2);
    }
}

TEST(MeshInstance, SubmitQueuesTheInstanceAndItsSubsetsWithDistanceKeys)
{
    CSceneMgr scene;
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 0, -10), Vector3(0, 0, 0)));
    cameras.ChangeCamera(cam.get());
    auto mesh = MeshOf({fixture::RigidQuadPart(0x08)});
    CMeshInstance inst(mesh.get(), nullptr);
    // A null is ignored: queue 0 has a single entry once the instance is added.
    scene.Enqueue(nullptr);
    inst.Submit();
    EXPECT_EQ(scene.GetQueue(0).size(), 1u);
    // The key is the squared distance, 20 x 20 = 400, which sorts the same without a square root.
    ASSERT_EQ(scene.GetQueue(2).size(), 1u);
    // The additive quad's centre (0, 0, 10) is 20 units from the eye.
    EXPECT_FLOAT_EQ(scene.GetQueue(2)[0]->m_sortKey, 400.0f);
    inst.m_visible = 0;
    inst.Submit();
    // Still one: the hidden instance added nothing to the entry left by the first Submit.
    EXPECT_EQ(scene.GetQueue(0).size(), 1u);
}

TEST(MeshInstance, OverridesChangeSharedMaterialsOnlyAroundEachDraw)
{
    auto mesh = MeshOf({fixture::RigidQuadPart()});
    mesh->GetMaterial(0)->texture = 11;
    CMeshInstance a(mesh.get(), nullptr), b(mesh.get(), nullptr);
    a.SetTexture(21);
    a.SetTexture(22); // the existing swap takes the new handle
    b.SetTexture(31);
    EXPECT_EQ(a.GetOverrideCount(), 1u);
    // Both instances share material 0, so their apply and restore pairs may not overlap. Were b
    // applied before a is restored, b would find 22 in the material instead of 11.
    a.ApplyOverrides();
    EXPECT_EQ(mesh->GetMaterial(0)->texture, 22u);
    a.RestoreOverrides();
    b.ApplyOverrides();
    EXPECT_EQ(mesh->GetMaterial(0)->texture, 31u);
    b.RestoreOverrides();
    EXPECT_EQ(mesh->GetMaterial(0)->texture, 11u);
    a.Render(); // without a device the draw does nothing, but the bracket holds
    EXPECT_EQ(mesh->GetMaterial(0)->texture, 11u);
    a.ClearTextureOverrides();
    EXPECT_EQ(a.GetOverrideCount(), 0u);

    a.SetSubsetUVScroll(1, 20, 0);
    EXPECT_EQ(mesh->GetMaterial(1)->flags & MTL_UV_SCROLL, uint32_t(MTL_UV_SCROLL));
    a.SetTintAllSubsets(0x80FF0000);
    // One scroll plus a tint for each of the two materials.
    EXPECT_EQ(a.GetOverrideCount(), 3u);
    EXPECT_EQ(mesh->GetMaterial(0)->flags & MTL_SMOOTH_ADD_TINT, uint32_t(MTL_SMOOTH_ADD_TINT));
    a.RemoveTints();
    // Removing the tints also clears their flag from the shared material, and the scroll stays.
    EXPECT_EQ(a.GetOverrideCount(), 1u);
    EXPECT_EQ(mesh->GetMaterial(0)->flags & MTL_SMOOTH_ADD_TINT, 0u);
    a.SetSubsetTexture(99, 5); // past the material list: nothing
    EXPECT_EQ(a.GetOverrideCount(), 1u);
}

// Bones by name: the first frame of that exact name; a name of no frame, a different case and a
// node whose instance has no skeleton find nothing.
TEST(ModelNode, FindBoneByExactNameAndNothingWithoutSkeleton)
{
    auto* skeleton = new CHierarchy;
    std::vector<uint8_t> hrc = fixture::WriteHrc(fixture::ThreeBoneFrames());
    skeleton->Load(hrc.data(), hrc.size());
    std::unique_ptr<CModelNode> node(CModelNode::Create(nullptr, skeleton));
    skeleton->Release();
    // The search runs in the skeleton of the node's own instance, so the result is a pointer into
    // that skeleton.
    EXPECT_EQ(node->FindBone("Bip01 Head"), node->GetMeshInstance()->GetSkeleton()->GetFrame(2));
    EXPECT_EQ(node->FindBone("bip01 head"), nullptr);
    EXPECT_EQ(node->FindBone("Bip01_Pelvis"), nullptr);
    EXPECT_EQ(node->FindBone(nullptr), nullptr);
    std::unique_ptr<CModelNode> bare(CModelNode::Create(nullptr, nullptr));
    EXPECT_EQ(bare->FindBone("Bip01"), nullptr);
}

TEST(ModelNode, AdvancesAnimationAndPosesTheSkeletonFromItsWorldMatrix)
{
    CSceneMgr scene;
    auto mesh = MeshOf({fixture::SkinnedStripPart(8, 3)});
    auto* skeleton = new CHierarchy;
    std::vector<uint8_t> hrc = fixture::WriteHrc(fixture::ThreeBoneFrames());
    skeleton->Load(hrc.data(), hrc.size());
    fixture::MotTrack t;
    t.frame = 1;
    t.translationKeys = {{{0, 10, 0}, 0.0f}, {{0, 20, 0}, 30.0f}};
    CMotion motion;
    std::vector<uint8_t> mot = fixture::WriteMot({t}, 30.0f);
    motion.Load(mot.data(), mot.size());
    CModelNode* node = CModelNode::Create(mesh.get(), skeleton);
    skeleton->Release(); // the instance holds its own reference
    scene.GetRoot()->AddChild(node);
    node->SetPosition(100, 0, 0);
    // The motion starts at time 0 and the test moves no clock, so Update leaves frame 1 at its
    // first key, height 10.
    node->PlayMotion(&motion, false, false, 0, 0);
    scene.Update();
    EXPECT_EQ(node->GetWorldMatrix()._41, 100.0f);
    const CHierarchy* h = node->GetMeshInstance()->GetSkeleton();
    // The node's move of 100 shows up in the bone's matrix: bone matrices are in world space, so
    // the node's own matrix must be worked out before the skeleton is posed.
    EXPECT_EQ(h->GetWorldMatrix(1)._41, 100.0f);
    EXPECT_EQ(h->GetWorldMatrix(1)._42, 10.0f);
    EXPECT_TRUE(node->GetAnimController()->IsPlaying());
    // The mesh and the motion are destroyed before the scene, which was declared first. Clearing
    // here lets the node go while both still exist.
    scene.ClearScene();
}
