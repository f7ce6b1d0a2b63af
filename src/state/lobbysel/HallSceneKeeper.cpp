/*
 * Puts the hall's stage scene behind the server selection and takes it away again. The state
 * manager holds the one CStageScene between calls, while the scene manager's root only borrows its
 * node, so both entry points go through Detach before the root is cleared or the scene is given
 * up. ShowBehindServerSelection runs on entry with the previous state, KeepOrRelease on leaving
 * with the next one.
 */
#include "state/lobbysel/HallSceneKeeper.h"

#include "state/StateMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/LightNode.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/stage/StageScene.h"

namespace hallscene {
namespace {
constexpr int kHallSceneNumber = 49;
constexpr int kStateHall = 16;
// 42 degrees.
constexpr float kFov = 0.7330383f;

void Detach(CStageScene* hall)
{
    // Does nothing when the root or the hall scene is null or the node is not attached, so callers
    // need not check first.
    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    if (root && hall && root->HasChild(hall->GetSceneRoot()))
        root->RemoveChild(hall->GetSceneRoot());
}
} // namespace

void ShowBehindServerSelection(int previous)
{
    if (previous == kStateHall || (previous >= 23 && previous <= 25))
        return;
    CStateMgr* mgr = CStateMgr::Get();
    CSceneMgr* scene = CSceneMgr::Get();
    if (!mgr || !scene)
        return;
    // The kept scene belongs to the manager and must not go with the cleared nodes.
    Detach(mgr->GetHallScene());
    scene->ClearScene();
    if (!mgr->GetHallScene())
        mgr->SetHallScene(new CStageScene(kHallSceneNumber));
    if (CCameraMgr* cameras = CCameraMgr::Get()) {
        cameras->ClearCameraLists();
        CCamera* camera = cameras->GetDefaultCamera();
        camera->SetEyeTarget({-193, 508, -674}, {-84, 274, -184});
        cameras->ChangeCamera(camera);
        // The field is written directly, so the projection has to be marked dirty by hand.
        cameras->fov = kFov;
        cameras->projectionDirty = 1;
        cameras->InvalidateScreenProjections();
    }
    CSceneNode* root = scene->GetRoot();
    if (CStageScene* hall = mgr->GetHallScene(); hall && hall->GetSceneRoot())
        root->AddChild(hall->GetSceneRoot());
    auto* light = new CLightNode();
    light->SetDirection(-1, -1, 1);
    light->directionChanged = 1;
    light->diffuse = plat::math::ColorValue{1, 1, 1, 1};
    if (root->AddChild(light))
        delete light;
}

void KeepOrRelease(int next)
{
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return;
    if (next == kStateHall)
        return;
    // Detached before the manager lets go of the scene, or the root would keep a pointer to a
    // released node.
    Detach(mgr->GetHallScene());
    mgr->SetHallScene(nullptr);
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
}

} // namespace hallscene
