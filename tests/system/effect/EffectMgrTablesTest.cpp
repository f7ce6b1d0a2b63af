// The mesh and texture tables of the effect package, loaded through the resource and texture
// managers over the recording device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "system/RenderSysFixture.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/EftWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/effect/EffectMgr.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"
#include "system/render/TextureMgr.h"

namespace {
// Loads the package's mesh and texture lists with real resource and texture managers, then checks
// the table entries and the references they hold. A test adds model or image files and the two
// lists to `archive`, and Start writes it, opens it and makes the package current before
// LoadMeshLists runs. The base fixture's set-up comes first, as the texture manager comes from
// there. The effect manager must go before the resource manager, because its mesh table holds
// references to that manager's resources.
struct EffectMgrTablesTest : RenderSysFixture {
    void SetUp() override
    {
        RenderSysFixture::SetUp();
        temp = std::make_unique<TempFolder>("effect_tables");
        resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        mgr = std::make_unique<CEffectMgr>();
    }
    void TearDown() override
    {
        // Destroying the effect manager first lets it give back its references while the resources
        // still exist, before ReleaseAll runs.
        mgr.reset();
        resources->ReleaseAll();
        resources.reset();
        CArcFile::StopArc();
        // The current package is global state, so it is reset here lest the next test start with
        // this one's choice.
        ResetCurrentPackage();
        RenderSysFixture::TearDown();
    }
    void Start()
    {
        ASSERT_TRUE(archive.Write(temp->String()));
        CArcFile::StartArc("Datas", (temp->String() + "/").c_str());
        SetCurrentPackage("Datas\\3DEft.bin");
    }

    std::unique_ptr<TempFolder> temp;
    std::unique_ptr<CResourceMgr> resources;
    std::unique_ptr<CEffectMgr> mgr;
    ArchiveWriter archive;
};

TEST_F(EffectMgrTablesTest, MeshEntriesMakeModelNodesWithoutDepthWrites)
{
    // Three levels of completeness: box has mesh, skeleton and motion, lone has only a mesh, and
    // missing has no file at all.
    archive.Add("Datas\\3DEft\\box.msh", fixture::WriteMsh({fixture::RigidQuadPart()}));
    archive.Add("Datas\\3DEft\\box.hrc", fixture::WriteHrc(fixture::ThreeBoneFrames()));
    archive.Add("Datas\\3DEft\\box.mot", fixture::WriteMot({}, 3.0f));
    archive.Add("Datas\\3DEft\\lone.msh", fixture::WriteMsh({fixture::RigidQuadPart()}));
    EftWriter::AddLists(archive, {"box", "lone", "missing"}, {});
    Start();
    ASSERT_EQ(mgr->LoadMeshLists(nullptr), CEffectMgr::kOk);

    const CEffectMgr::MeshEntry* box = mgr->GetMeshEntry(0);
    ASSERT_NE(box->model, nullptr);
    EXPECT_EQ(box->model->GetMeshInstance()->m_zWrite, 0);
    EXPECT_NE(box->motion, nullptr);
    const CEffectMgr::MeshEntry* lone = mgr->GetMeshEntry(1);
    EXPECT_EQ(lone->model, nullptr); // no skeleton: no model node
    // The mesh is kept even though no model node could be made from it, so the entry still holds a
    // reference that Shutdown must release.
    EXPECT_NE(lone->mesh, nullptr);
    EXPECT_EQ(mgr->GetMeshEntry(2)->mesh, nullptr);

    // Shutdown runs while the resource manager is alive, so the loads below can show whether the
    // table still holds anything.
    mgr->Shutdown();
    EXPECT_EQ(mgr->GetMeshEntry(0)->model, nullptr);
    EXPECT_EQ(mgr->GetMeshEntry(0)->mesh, nullptr);
    EXPECT_EQ(mgr->GetMeshEntry(1)->mesh, nullptr);
    // Every reference of the table went back: the files load afresh, with one user each.
    for (const char* path : {"Datas\\3DEft\\box.msh", "Datas\\3DEft\\box.hrc", "Datas\\3DEft\\lone.msh"}) {
        IResource* again = std::string(path).ends_with(".hrc") ? resources->LoadHierarchy(path)
                                                                : resources->LoadMesh(path);
        ASSERT_NE(again, nullptr) << path;
        // A reference still held by the table would make this load share the old resource and
        // count 2.
        EXPECT_EQ(again->GetRefCount(), 1) << path;
        // Balances the load above, so the loop leaves no reference of its own behind.
        again->Release();
    }
}

TEST_F(EffectMgrTablesTest, TexturesTryTheirExtensionsInOrder)
{
    // The two spark images differ in width, 2 for the .dds and 1 for the .png, so the width tells
    // which one was loaded.
    archive.Add("Datas\\3DEft\\spark.dds", testsupport::DdsArgb(2, 2, {1, 2, 3, 4}));
    archive.Add("Datas\\3DEft\\spark.png", testsupport::PngBytes(1, 1, {0xFFFFFFFFu}));
    archive.Add("Datas\\3DEft\\glow.png", testsupport::PngBytes(4, 1, {1, 2, 3, 4}));
    EftWriter::AddLists(archive, {}, {"spark", "glow", "none"});
    Start();
    ASSERT_EQ(mgr->LoadMeshLists(nullptr), CEffectMgr::kOk);
    CTextureMgr* textures = CTextureMgr::Get();
    ASSERT_NE(textures, nullptr);
    ASSERT_NE(mgr->GetTexture(0), 0u);
    EXPECT_EQ(textures->GetWidth(mgr->GetTexture(0)), 2u); // the .dds comes first
    ASSERT_NE(mgr->GetTexture(1), 0u);
    // glow has no .dds, so the search goes on to the .png, which is 4 wide.
    EXPECT_EQ(textures->GetWidth(mgr->GetTexture(1)), 4u);
    EXPECT_EQ(mgr->GetTexture(2), 0u);
    EXPECT_STREQ(mgr->GetTextureName(0), "spark");
    // A name for which no file is found is replaced by "empty" in the table, and its handle stays
    // 0.
    EXPECT_STREQ(mgr->GetTextureName(2), "empty");
}
} // namespace
