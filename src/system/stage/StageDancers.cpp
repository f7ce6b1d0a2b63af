// The stage dancers of scenes 17 and 18: avatar models under the scene manager's root that start
// dancing in three waves one second apart (the disc jockey dances from the start).
#include <cstdio>

#include "avatar/AvatarModel.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/scene/Mesh.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageScene.h"

using plat::math::Vector3;

namespace {

constexpr const char* kAvatarPackage = "Datas\\Avatar.bin";
constexpr const char* kMotionPackage = "Datas\\motion.bin";
// Radians in one degree: 180 * 0.017453292 is about 3.14159.
constexpr float kDegrees = 0.017453292f;
constexpr uint32_t kWavePeriod = 1000;
// The index of the last wave, not the number of waves: they run 0, 1, 2.
constexpr uint8_t kLastWave = 2;

struct SDancerKind {
    const char* skeleton;
    const char* mesh;
    const char* motion;
};

// Indexed by the kind numbers below. Kinds 0 and 1 differ only in mesh, as do 2 and 3; kind 4 has
// the skeleton of 0 and 1 but its own motion.
constexpr SDancerKind kKinds[5] = {
    {"mdance0001_changjing.hrc", "changjingnan1.msh", "mdance0002_changjing.mot"},
    {"mdance0001_changjing.hrc", "changjingnan2.msh", "mdance0002_changjing.mot"},
    {"wdance0001_changjing.hrc", "changjingnv1.msh", "wdance0001_changjing.mot"},
    {"wdance0001_changjing.hrc", "changjingnv2.msh", "wdance0001_changjing.mot"},
    {"mdance0001_changjing.hrc", "changjingdj.msh", "mdance0001_changjing.mot"},
};
// Also the highest valid kind, so the checks against it keep indexes inside kKinds. A row added
// after it would be refused by them.
constexpr uint8_t kDiscJockey = 4;

} // namespace

// Kinds, positions and y angles of the dancers of scenes 17 and 18.
namespace stagedancers {

// Entry i of the kinds, places and angles of a scene describes one dancer. The lengths 10 and 9
// are repeated as plain numbers in the methods below and have to change with these arrays.
const uint8_t kKinds17[10] = {0, 2, 1, 3, 0, 1, 2, 1, 3, 4};
const uint8_t kKinds18[9] = {2, 1, 1, 0, 0, 3, 1, 0, 1};
const Vector3 kPlaces17[10] = {{-110.5f, -2, 176}, {-140, -2, 30},  {-123, -2, 140}, {-81, -2, 160},
                               {71, -2, 178},      {100, -2, 181},  {132, -2, 132},  {141, -2, 95},
                               {150, -2, 45},      {-164.8f, -2, 107}};
const float kAngles17[10] = {-20, -80, -30, -25, 25, 30, 30, 50, 35, -57};
const Vector3 kPlaces18[9] = {{-175, -15, 148}, {-182, -15, 227}, {175, -15, 120}, {172, -15, 230}, {44, 120, 345},
                              {-38, 120, 341},  {-112, 120, 335}, {-5, 115, 392},  {88, 115, 388}};
const float kAngles18[9] = {-60, -30, 0, 30, 0, 0, 0, 0, 0};

} // namespace stagedancers

// The scene keeps one reference per dance clip it plays and gives them back at unload, so the
// motion cache holds no clip longer than the dancers that play it.
void CStageScene::PlayDancerMotion(CAvatarModel* dancer, uint8_t kind)
{
    CResourceMgr* mgr = CResourceMgr::Get();
    if (!dancer || kind > kDiscJockey || !mgr)
        return;
    // The file name is looked up in the current package, so the package is set just for the load
    // and reset before the null test; a failed load then leaves no wrong package behind.
    SetCurrentPackage(kMotionPackage);
    IResource* clip = mgr->LoadMotion(kKinds[kind].motion);
    ResetCurrentPackage();
    if (!clip)
        return;
    dancer->PlayMotion(static_cast<CMotion*>(clip), 1, true, 0.0f, 0.0f, -1, -1);
    // One entry per successful call, even when dancers share a clip, so that each load is matched
    // by one Release in DeleteStageDancers.
    dancerMotions.push_back(clip);
}

void CStageScene::CreateStageDancers(CAvatarModel** dancers, uint32_t count, const uint8_t* kinds,
                                     const Vector3* positions, const float* yDegrees)
{
    CResourceMgr* mgr = CResourceMgr::Get();
    CSceneMgr* scene = CSceneMgr::Get();
    for (uint32_t i = 0; i < count; ++i) {
        // Cleared first, so that a dancer skipped for any reason below leaves a null slot, which
        // the wave and delete loops test for.
        dancers[i] = nullptr;
        const uint8_t kind = kinds[i];
        if (kind > kDiscJockey) {
            std::fprintf(stderr, "stage: dancer %u has kind %u, none made\n", unsigned(i), unsigned(kind));
            continue;
        }
        if (!mgr)
            continue;
        SetCurrentPackage(kAvatarPackage);
        IResource* skeleton = mgr->LoadHierarchy(kKinds[kind].skeleton);
        IResource* mesh = mgr->LoadMesh(kKinds[kind].mesh);
        ResetCurrentPackage();
        CAvatarModel* model = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
        // The model and its part took their own references.
        if (model)
            model->SetPart(0, static_cast<CMesh*>(mesh), false, 0);
        if (mesh)
            mesh->Release();
        if (skeleton)
            skeleton->Release();
        // Tested only after the mesh and skeleton are released, so a model that could not be made
        // does not leak them.
        if (!model)
            continue;
        dancers[i] = model;
        // The other kinds stand still until PlayDancerWave reaches them.
        if (kind == kDiscJockey)
            PlayDancerMotion(model, kind);
        // Without a root the model stays unlinked but keeps its slot, and DeleteStageDancers still
        // frees it.
        if (scene && scene->GetRoot())
            scene->GetRoot()->AddChild(model);
        model->SetPositionV(positions[i]);
        model->dirty = 1;
        model->SetRotation(0.0f, yDegrees[i] * kDegrees, 0.0f);
    }
}

void CStageScene::PlayDancerWave(CAvatarModel** dancers, uint32_t count, const uint8_t* kinds)
{
    // Until the period is over the wave number stays as it is, and the same wave is tried again on
    // the next call.
    if (!StageElapsed(&dancerWaveTimer, kWavePeriod))
        return;
    // Wave w takes every third dancer from w on. With ten dancers wave 0 is 0, 3, 6 and 9, wave 1
    // is 1, 4 and 7, wave 2 is 2, 5 and 8. In scene 17 dancer 9 is the disc jockey, who is already
    // dancing and is passed over.
    for (uint32_t i = dancerWave; i < count; i += 3)
        if (kinds[i] < kDiscJockey && dancers[i])
            PlayDancerMotion(dancers[i], kinds[i]);
    ++dancerWave;
}

void CStageScene::RunDancerWaves()
{
    // After the third wave the number is 3, and the clock is no longer asked.
    if (dancerWave > kLastWave)
        return;
    if (sceneNumber == 17)
        PlayDancerWave(dancers17, 10, stagedancers::kKinds17);
    else if (sceneNumber == 18)
        PlayDancerWave(dancers18, 9, stagedancers::kKinds18);
}

void CStageScene::BuildStageDancers()
{
    if (sceneNumber == 17)
        CreateStageDancers(dancers17, 10, stagedancers::kKinds17, stagedancers::kPlaces17, stagedancers::kAngles17);
    else if (sceneNumber == 18)
        CreateStageDancers(dancers18, 9, stagedancers::kKinds18, stagedancers::kPlaces18, stagedancers::kAngles18);
}

void CStageScene::DeleteStageDancers()
{
    // Both lists are walked whatever the scene number is, so the slots of a list that was not
    // built have to be null.
    for (CAvatarModel** list : {dancers17, dancers18}) {
        const uint32_t count = list == dancers17 ? 10 : 9;
        for (uint32_t i = 0; i < count; ++i) {
            if (!list[i])
                continue;
            // Unlinked before the delete, so the parent keeps no pointer to a freed child.
            if (CSceneNode* parent = list[i]->GetParent())
                parent->RemoveChild(list[i]);
            delete list[i];
            list[i] = nullptr;
        }
    }
    // The clips go after the dancers that were playing them. Clearing the list makes a second call
    // harmless.
    for (IResource* clip : dancerMotions)
        clip->Release();
    dancerMotions.clear();
}

CAvatarModel* CStageScene::GetDancer(uint32_t i) const
{
    if (sceneNumber == 17)
        return i < 10 ? dancers17[i] : nullptr;
    // The bound differs per scene; an index past it, or any other scene, gives null.
    if (sceneNumber == 18)
        return i < 9 ? dancers18[i] : nullptr;
    return nullptr;
}
