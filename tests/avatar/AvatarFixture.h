#pragma once
// An avatar model's world for tests: a render system (recording back end unless a test asks for
// OpenGL), a scene, a resource manager with the scene kinds, a disk data folder "Avatar" set as
// the current package with small textures, a named Bip01 skeleton and quad or strip parts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "avatar/AvatarModel.h"
#include "platform/gfx/Direct3D.h"
#include "support/render/GlDisplay.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/TempFolder.h"
#include "support/render/TestRenderSystem.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshMaterial.h"
#include "system/scene/MeshOverride.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneResources.h"

namespace avatar_test {

// Root "Bip01", a spine chain up to the head 28 units above the root, a thigh and a hand.
inline std::vector<fixture::HrcFrame> BipedFrames()
{
    std::vector<fixture::HrcFrame> f(8);
    const char* names[] = {"Bip01",      "Bip01_Pelvis", "Bip01_Spine",   "Bip01_Spine1",
                           "Bip01_Neck", "Bip01_Head",   "Bip01_L_Thigh", "Bip01_R_Hand"};
    const float up[] = {0, 10, 5, 5, 5, 3, -2, 0};
    for (size_t i = 0; i < f.size(); ++i) {
        f[i].name = names[i];
        f[i].local = fixture::Translation(i == 6 ? 2.0f : (i == 7 ? 5.0f : 0.0f), up[i], 0);
    }
    f[0].child = 1;
    f[1].child = 2;
    f[2].child = 3;
    f[2].sibling = 6;
    f[3].child = 4;
    f[3].sibling = 7;
    f[4].child = 5;
    return f;
}

// A 4 x 4 quad of one subset at one bone, drawn as it is (no special subset).
inline SMeshFilePart BoneQuad(int32_t frame, const std::string& texture)
{
    SMeshFilePart p = fixture::RigidQuadPart(0x00, texture);
    float* v = reinterpret_cast<float*>(p.vertexData.data());
    for (int i = 0; i < 4; ++i) {
        v[i * 5 + 0] *= 4;
        v[i * 5 + 1] *= 4;
    }
    p.materials.resize(1);
    p.subsets.resize(1);
    p.subsets[0].frameIds = {frame};
    p.centres.resize(1);
    return p;
}

class AvatarFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(plat::gfx::BackendKind::Null); }
    void Start(plat::gfx::BackendKind kind)
    {
        rs = testsupport::StartTestRenderSystem(kind, driver);
        if (!rs)
            return;
        folder = std::make_unique<TempFolder>("avatar");
        std::filesystem::create_directories(folder->Path() / "Avatar");
        SetCurrentPackage((folder->String() + "/Avatar.bin").c_str());
        SetResourceFolder("");
        resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        scene.Initialize();
    }
    void TearDown() override
    {
        scene.ClearScene();
        resources.reset();
        ResetCurrentPackage();
        testsupport::StopTestRenderSystem(rs);
        driver.Restore();
    }
    CTextureMgr* Textures() const { return rs->GetTextureMgr(); }

    // A 2 x 2 texture of one colour in the data folder.
    void AddTexture(const std::string& name, uint32_t argb)
    {
        testsupport::WriteBytes((folder->Path() / "Avatar" / name).string(),
                                testsupport::DdsArgb(2, 2, {argb, argb, argb, argb}));
    }
    void AddFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        testsupport::WriteBytes((folder->Path() / "Avatar" / name).string(), bytes);
    }

    static CHierarchy* Skeleton()
    {
        auto* h = new CHierarchy;
        const std::vector<uint8_t> bytes = fixture::WriteHrc(BipedFrames());
        h->Load(bytes.data(), bytes.size());
        return h;
    }
    // A mesh of quads whose materials use the given texture names (two materials per quad).
    static CMesh* Quads(const std::vector<std::string>& textures)
    {
        std::vector<SMeshFilePart> parts;
        for (size_t i = 0; i < textures.size(); i += 2) {
            SMeshFilePart p = fixture::RigidQuadPart(0x01, textures[i]);
            p.materials[1].name = i + 1 < textures.size() ? textures[i + 1] : textures[i];
            parts.push_back(p);
        }
        auto* mesh = new CMesh;
        const std::vector<uint8_t> bytes = fixture::WriteMsh(parts);
        mesh->Load(bytes.data(), bytes.size(), 0, 0);
        mesh->OnLoaded();
        return mesh;
    }
    CAvatarModel* NewModel()
    {
        CHierarchy* h = Skeleton();
        CAvatarModel* m = CAvatarModel::Create(h);
        h->Release();
        scene.GetRoot()->AddChild(m);
        return m;
    }
    // Puts a quad mesh on a slot and gives back the caller's reference.
    static void Dress(CAvatarModel* m, int slot, const std::vector<std::string>& textures)
    {
        CMesh* mesh = Quads(textures);
        m->SetPart(slot, mesh, false, 0);
        mesh->Release();
    }
    // Puts one mesh part on a slot, drawn unlit from both sides (what the pixel tests look for).
    static void PutUnlit(CAvatarModel* m, int slot, const SMeshFilePart& part)
    {
        auto* mesh = new CMesh;
        const std::vector<uint8_t> bytes = fixture::WriteMsh({part});
        mesh->Load(bytes.data(), bytes.size(), 0, 0);
        mesh->OnLoaded();
        m->SetPart(slot, mesh, false, 0);
        mesh->Release();
        m->GetPart(slot)->SetLighting(0);
        m->GetPart(slot)->DisableCulling();
    }
    // The texture that material `index` of a part shows through an override (0: none).
    static uint32_t Shown(const CMeshInstance* part, uint32_t index)
    {
        const SMeshMaterial* material = part->GetMesh()->GetMaterial(index);
        auto* o = static_cast<CTextureSwapOverride*>(part->FindOverride(material, OVERRIDE_TEXTURE_SWAP));
        return o ? o->texture : 0;
    }
    // The handle the texture manager has for a loaded name (the count is left as it was).
    uint32_t Handle(const std::string& name) const
    {
        const uint32_t h = Textures()->LoadTexture(name.c_str(), 1, true, false);
        Textures()->ReleaseTexture(h);
        return h;
    }

    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs;
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<CResourceMgr> resources;
    CSceneMgr scene;
};

} // namespace avatar_test
