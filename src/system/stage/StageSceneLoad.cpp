// Loading and unloading a stage scene: remaps, package and walk mask, stage model, the scene's
// build from the catalogue, then its controller.
#include <string>

#include "data/room/RoomSession.h"
#include "system/effect/EffectMgr.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/render/TextureMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/stage/MapObject.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageSceneLoader.h"

namespace {

// The cast is unchecked, so T must be the type which that particular manager call returns.
template <typename T>
T* LoadAs(IResource* resource)
{
    return static_cast<T*>(resource);
}

// The name is looked up in the current package, so callers set that first. No manager gives null,
// just as a failed load may.
CMesh* LoadMeshFile(const std::string& name)
{
    CResourceMgr* mgr = CResourceMgr::Get();
    return mgr ? LoadAs<CMesh>(mgr->LoadMesh(name.c_str())) : nullptr;
}

CHierarchy* LoadHierarchyFile(const std::string& name)
{
    CResourceMgr* mgr = CResourceMgr::Get();
    return mgr ? LoadAs<CHierarchy>(mgr->LoadHierarchy(name.c_str())) : nullptr;
}

CMotion* LoadMotionFile(const std::string& name)
{
    CResourceMgr* mgr = CResourceMgr::Get();
    return mgr ? LoadAs<CMotion>(mgr->LoadMotion(name.c_str())) : nullptr;
}

void ReleaseResource(IResource* resource)
{
    if (resource)
        resource->Release();
}

void DeleteSet(CBillboardSet*& set)
{
    // A set still under the scene root goes with the root; one outside it is deleted here.
    if (set && !set->GetParent())
        delete set;
    set = nullptr;
}

} // namespace

// The trailing () sets the slots to null, which lets FreeObjects and the node lookups meet objects
// that never loaded. Earlier arrays are not freed here, so call this once per load, before the
// first LoadObject.
void CStageScene::AllocateObjects(uint32_t count)
{
    objectCount = count;
    objectNodes = new CModelNode*[count]();
    objectMeshes = new CMesh*[count]();
    objectHierarchies = new CHierarchy*[count]();
    objectMotions = new CMotion*[count]();
}

void CStageScene::FreeObjects()
{
    for (uint32_t i = 0; i < objectCount; ++i) {
        ReleaseResource(objectMeshes[i]);
        ReleaseResource(objectHierarchies[i]);
        ReleaseResource(objectMotions[i]);
        CModelNode* node = objectNodes[i];
        if (node) {
            // The node leaves its parent before it is deleted; otherwise the root would still list
            // it when Unload deletes the root.
            if (CSceneNode* parent = node->GetParent())
                parent->RemoveChild(node);
            delete node;
        }
        objectNodes[i] = nullptr;
        objectMeshes[i] = nullptr;
        objectHierarchies[i] = nullptr;
        objectMotions[i] = nullptr;
    }
    delete[] objectNodes;
    delete[] objectMeshes;
    delete[] objectHierarchies;
    delete[] objectMotions;
    objectNodes = nullptr;
    objectMeshes = nullptr;
    objectHierarchies = nullptr;
    objectMotions = nullptr;
    objectCount = 0;
}

// The scene keeps ownership and the caller only fills the returned array. There is one such array
// per scene, so a second call before Unload would lose the first.
CEffectInstance* CStageScene::MakeSceneEffects(uint32_t count)
{
    sceneEffects = new CEffectInstance[count];
    sceneEffectCount = count;
    return sceneEffects;
}

// Nothing from an earlier scene is released here, so a loaded scene must go through Unload first.
// The steps build on each other: the root must exist before Build hangs objects on it, and the
// controller comes last.
void CStageScene::Load(int32_t number)
{
    // The remapped number is the one stored, so the package, the build and the controller all see
    // the same scene.
    number = RemapSceneNumber(number);
    sceneNumber = number;

    const char* package = GetPackageName(number);
    if (package) {
        SetCurrentPackage(package);
        if (LoadsWalkMask(number)) {
            const CRoomSession* room = CRoomSession::Get();
            // Room mode 6, the mode in which BuildRoomPlatform keeps the platform, has its own
            // walk mask.
            walkMask.LoadFromFile(room && room->modeValue == 6 ? "mask3.msk" : "mask.msk");
        }
        stageMesh = LoadMeshFile("scene.msh");
        stageHierarchy = LoadHierarchyFile("scene.hrc");
    }
    // A number without a package still gets an (empty) root, so owners can hang it anywhere.
    sceneRoot = CModelNode::Create(stageMesh, stageHierarchy);
    if (sceneRoot)
        sceneRoot->GetMeshInstance()->SetLighting(0);
    ResetCurrentPackage();

    // Without a package the definition is null, so Build can do no more than its catalogue-free
    // scenes.
    CStageSceneLoader::Build(*this, package ? stagecat::FindScene(number) : nullptr);

    // Created after Build, so the objects, halos and effects are in place when Init runs.
    controller = CreateMapObject(package ? number : kNoPackageScene, this);
    if (controller) {
        if (package)
            SetCurrentPackage(package);
        controller->Init(sceneRoot);
        ResetCurrentPackage();
    }
}

// The order matters: objects and billboard sets are handled while the root is alive, because both
// look at their parents. The controller, which was given the root, goes before it. Pointers and
// counts are cleared on the way, so the scene can be loaded again.
void CStageScene::Unload()
{
    FreeObjects();
    CTextureMgr* textures = CTextureMgr::Get();
    for (auto& list : frameLists)
        for (uint32_t handle : list)
            if (handle && textures)
                textures->ReleaseTexture(handle);
    frameLists.clear();
    DeleteStageDancers();
    for (IResource*& clip : plantMotions) {
        ReleaseResource(clip);
        clip = nullptr;
    }
    for (uint32_t& handle : handles) {
        if (handle && textures)
            textures->ReleaseTexture(handle);
        handle = 0;
    }
    for (STexRect& rect : lanhuoRects)
        if (rect.handle && textures)
            textures->ReleaseTexture(rect.handle);
    lanhuoRects.clear();
    if (haloRect.handle && textures)
        textures->ReleaseTexture(haloRect.handle);
    haloRect = STexRect();
    if (wallpaper && textures)
        textures->ReleaseTexture(wallpaper);
    wallpaper = 0;
    // This must come before the root is deleted: DeleteSet asks each set for its parent, and sets
    // under the root are gone once the root is.
    for (CBillboardSet*& set : haloSets)
        DeleteSet(set);
    for (CBillboardSet*& set : extraHalos)
        DeleteSet(set);
    for (CEffectInstance& effect : effects)
        effect.Stop();
    singleEffect.Stop();
    spareEffect.Stop();
    if (sceneEffects) {
        // Each effect is stopped before the array that holds it is deleted.
        for (uint32_t i = 0; i < sceneEffectCount; ++i)
            sceneEffects[i].Stop();
        delete[] sceneEffects;
        sceneEffects = nullptr;
        sceneEffectCount = 0;
    }
    // The indicators are children of their pot nodes and went with them.
    for (SPot& pot : pots) {
        pot.indicator = nullptr;
        pot.billboard = nullptr;
    }
    myHousePot.indicator = nullptr;
    myHousePot.billboard = nullptr;
    delete controller;
    controller = nullptr;
    delete sceneRoot;
    sceneRoot = nullptr;
    ReleaseResource(stageMesh);
    ReleaseResource(stageHierarchy);
    stageMesh = nullptr;
    stageHierarchy = nullptr;
    if (CEffectMgr* mgr = CEffectMgr::Get())
        mgr->ResetAll();
}

void CStageSceneLoader::LoadObject(CStageScene& s, uint32_t index, const SMapObjRow& row,
                                   const SObjectOptions& options)
{
    // Keeps a catalogue with more rows than allocated objects from writing past the arrays; the
    // extra rows are dropped.
    if (index >= s.objectCount)
        return;
    const std::string package = stagecat::MapObjPackage(row.package);
    SetCurrentPackage(package.c_str());
    const std::string base(row.mesh);
    // Mesh and hierarchy share one base name, while the motion has its own and may be absent. All
    // three are stored even if the node fails, so FreeObjects can release them.
    s.objectMeshes[index] = LoadMeshFile(base + ".msh");
    s.objectHierarchies[index] = LoadHierarchyFile(base + ".hrc");
    s.objectMotions[index] = row.motion ? LoadMotionFile(std::string(row.motion) + ".mot") : nullptr;
    CModelNode* node = CModelNode::Create(s.objectMeshes[index], s.objectHierarchies[index]);
    s.objectNodes[index] = node;
    if (node) {
        if (!options.lighting)
            node->GetMeshInstance()->SetLighting(0);
        // This is the catalogue position; builds that compute their own layout overwrite it after
        // the pass.
        node->SetPosition(row.position[0], row.position[1], row.position[2]);
        if (s.objectMotions[index])
            node->PlayMotion(s.objectMotions[index], true, options.blendMotion, 0.0f, 0.0f);
        // A node left out here has no parent but stays in objectNodes, so FreeObjects still
        // deletes it.
        if (options.addToRoot && s.sceneRoot)
            s.sceneRoot->AddChild(node);
    }
    ResetCurrentPackage();
}

void CStageSceneLoader::StandardPass(CStageScene& s, const SStageSceneDef& def, uint32_t first,
                                     const SObjectOptions& options)
{
    // Row i becomes object first + i: with `first` at 4, row 8 is object 12.
    for (uint32_t i = 0; i < def.rowCount; ++i)
        LoadObject(s, first + i, def.rows[i], options);
}

void CStageSceneLoader::LoadFrameLists(CStageScene& s, const SStageSceneDef& def)
{
    CTextureMgr* textures = CTextureMgr::Get();
    for (uint32_t l = 0; l < def.listCount; ++l) {
        const SFrameListDef& list = def.lists[l];
        // The list gets its full length with zeros up front, so entry i always stands for frame
        // first + i, even when a texture or the manager is missing. A list with first 5 and count
        // 3 holds frames 5, 6 and 7.
        std::vector<uint32_t> handles(list.count, 0);
        const std::string package = stagecat::MapObjPackage(list.package);
        SetCurrentPackage(package.c_str());
        for (uint32_t i = 0; i < list.count && textures; ++i)
            handles[i] = textures->LoadTexture(stagecat::FrameName(list.first + i), 1, true, false);
        ResetCurrentPackage();
        s.frameLists.push_back(std::move(handles));
    }
}

void CStageSceneLoader::Build(CStageScene& s, const SStageSceneDef* def)
{
    s.animationStamp = StageNow();
    const int32_t n = s.sceneNumber;
    // Scenes 1 and 36 use no catalogue rows, so they are handled before the null check on the
    // definition.
    if (n == 1) {
        static const plat::math::Vector3 kHalos[2] = {{77, 147.475f, 336.24f}, {-626.482f, 147.475f, 336.349f}};
        BuildHalos(s, s.haloSets, 2, "guangxiao_.tga", 100, kHalos, true);
        return;
    }
    if (n == 36) {
        static const int32_t kIds[3] = {341, 342, 343};
        // The three effects go into slots 4 to 6, in the order of their ids.
        for (int i = 0; i < 3; ++i)
            s.effects[4 + i].Play(kIds[i], 2, 1);
        s.PlaceScene36Effects();
        return;
    }
    if (!def)
        return;
    // Each of these builds allocates its own objects and returns, skipping the common path below.
    // One that needs frame lists has to call LoadFrameLists itself, as BuildHall and BuildMyHouse
    // do.
    switch (n) {
    case 3:
        BuildTileFloor(s, *def);
        return;
    case 6:
        BuildLampRings(s, *def);
        return;
    case 39:
    case 40:
    case 41:
        BuildCohabitHouse(s, *def);
        return;
    case 46:
    case 47:
    case 48:
        BuildWedding(s, *def);
        return;
    case 49:
        BuildHall(s, *def);
        return;
    case 50:
        BuildMyHouse(s, *def);
        return;
    case 52:
    case 53:
        BuildRoomPlatform(s, *def);
        return;
    default:
        break;
    }
    s.AllocateObjects(def->rowCount);
    SObjectOptions options;
    // Scene 38 is the one common scene whose objects keep their lighting.
    options.lighting = n == 38;
    StandardPass(s, *def, 0, options);
    LoadFrameLists(s, *def);
    if (n == 17 || n == 18)
        s.BuildStageDancers();
    if (n == 9) {
        // Objects 2 and 3 are shrunk to 65 percent, after the pass has created them.
        for (uint32_t i = 2; i < 4; ++i)
            if (CModelNode* node = s.GetObjectNode(i))
                node->SetScale(0.65f, 0.65f, 0.65f);
    }
    if (n == 38) {
        for (uint32_t i = 0; i < 2; ++i)
            if (CModelNode* node = s.GetObjectNode(i)) {
                // Additive fire: the instance and every subset drawable.
                CMeshInstance* inst = node->GetMeshInstance();
                inst->m_srcBlend = inst->m_destBlend = 1;
                for (uint32_t k = 0; k < inst->GetSubsetRenderableCount(); ++k)
                    inst->GetSubsetRenderable(k)->m_srcBlend = inst->GetSubsetRenderable(k)->m_destBlend = 1;
            }
    }
    if (n == 5) {
        static const plat::math::Vector3 kHalo[1] = {{-97.7f, 115, 222.4f}};
        BuildHalos(s, s.haloSets, 1, "guangxiao_.tga", 100, kHalo, true);
    } else if (n == 22) {
        static const plat::math::Vector3 kHalos[3] = {{-163.43f, 40, 135.51f}, {-11.6f, 30, 200.11f}, {182.96f, 28, 21.6f}};
        // With extraHalos the texture is appended to frameLists. LoadFrameLists has already run,
        // so the catalogue's lists keep their indices from 0 and the halo's list comes after them;
        // scenes 24 and 28 rely on the same order.
        BuildHalos(s, s.extraHalos, 3, "03_.tga", 100, kHalos, true);
        CTextureMgr* textures = CTextureMgr::Get();
        SetCurrentPackage(stagecat::MapObjPackage("fenmu\\lanhuo").c_str());
        for (const char* name : {"FenMuobj_lanhuo_01_.tga", "FenMuobj_lanhuo_02_.tga", "FenMuobj_lanhuo_03_.tga"})
            s.lanhuoRects.push_back(textures ? textures->LoadTextureInfo(name, 1, true, false) : STexRect());
        ResetCurrentPackage();
    } else if (n == 24) {
        static const plat::math::Vector3 kHalos[3] = {
            {432.109f, 210.371f, -3.208f}, {-498.497f, 212.36f, 192.66f}, {75.41f, 213.7f, 314.22f}};
        BuildHalos(s, s.extraHalos, 3, "guang_.tga", 200, kHalos, true);
    } else if (n == 28) {
        static const plat::math::Vector3 kHalos[4] = {{468.834f, 137.709f, 467.449f},
                                                      {-185.057f, 131.23f, 463.951f},
                                                      {-269.018f, 163.505f, -180.453f},
                                                      {243.408f, 125.984f, -48.953f}};
        BuildHalos(s, s.extraHalos, 4, "guang_.tga", 100, kHalos, true);
        s.effects[0].Play(71, 2, 1);
        // Slot 0 plays one effect and slots 4 to 9 play six copies of another; slots 1 to 3 are
        // not started here.
        for (int i = 4; i < 10; ++i)
            s.effects[i].Play(72, 2, 1);
        s.effectCount = 1;
    } else if (n == 29) {
        CEffectInstance* bar = s.MakeSceneEffects(10);
        for (uint32_t i = 0; i < 10; ++i)
            bar[i].Play(80, 1, 1);
    }
}
