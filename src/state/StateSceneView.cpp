/*
 * Runs a small viewer state. Initialize loads one model, hangs it under the scene root and makes a
 * free camera active; MainStep then updates the effects on a timer and turns key input into
 * changes of the shared viewer values. These sit in one static SViewer, so angle, scale and
 * offsets outlive the state object, while the camera is deleted with it. Managers are fetched at
 * each use and tested for null, so a missing one just drops its part of the work.
 */
#include "state/StateSceneView.h"

#include "2DControl/batch/2DElement.h"
#include "platform/clock/LocalTime.h"
#include "state/StateServices.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectMgr.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/input/InputMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/FreeCamera.h"
#include "system/scene/Mesh.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"

namespace {

ILocalTime* LocalClock()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    return instance ? instance->GetLocalTime() : nullptr;
}

void PlaySound(int effect)
{
    CStateServices& services = GetStateServices();
    // An empty std::function throws when called, so no sound is played until the entry has been
    // filled.
    if (services.playEffect)
        services.playEffect(effect, 0, 0);
}

} // namespace

CStateSceneView::SViewer& CStateSceneView::Viewer()
{
    static SViewer viewer;
    return viewer;
}

CStateSceneView::CStateSceneView() : m_element(std::make_unique<Ctl2D::C2DElement>()) {}

CStateSceneView::~CStateSceneView()
{
    WaitForLoadingThread();
    SViewer& viewer = Viewer();
    if (viewer.camera) {
        // The camera manager must not keep a camera that is gone: it falls back to its own.
        CCameraMgr* cameras = CCameraMgr::Get();
        if (cameras && cameras->GetActiveCamera() == viewer.camera)
            cameras->ChangeCamera(cameras->GetDefaultCamera());
        delete viewer.camera;
        // The pointer is static and outlives this object; left set, the next Initialize would
        // delete the same camera a second time.
        viewer.camera = nullptr;
    }
    // A node unlinks itself from the scene root when it goes.
    delete m_model;
}

void CStateSceneView::Initialize()
{
    LoadScene();
    if (CEffectMgr* effects = CEffectMgr::Get())
        effects->Initialize();
    SViewer& viewer = Viewer();
    delete viewer.camera;
    viewer.camera = new CFreeCamera();
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ChangeCamera(viewer.camera);
    if (ILocalTime* clock = LocalClock())
        m_lastEffectUpdate = clock->GetTime();
}

void CStateSceneView::LoadScene()
{
    // Both loads must stay between this call and ResetCurrentPackage.
    SetCurrentPackage(kPackage);
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* hierarchy = resources ? resources->LoadHierarchy(kHierarchy) : nullptr;
    IResource* mesh = resources ? resources->LoadMesh(kMesh) : nullptr;
    ResetCurrentPackage();
    // The node shares what it shows; the load's own references go back at once.
    m_model = CModelNode::Create(dynamic_cast<CMesh*>(mesh), dynamic_cast<CHierarchy*>(hierarchy));
    if (mesh)
        mesh->Release();
    if (hierarchy)
        hierarchy->Release();
    if (!m_model)
        return;
    // Without a scene root the node stays unattached, but m_model still owns it and the destructor
    // deletes it.
    if (CSceneMgr* scene = CSceneMgr::Get())
        if (CSceneNode* root = scene->GetRoot())
            root->AddChild(m_model);
}

void CStateSceneView::MainStep()
{
    ILocalTime* clock = LocalClock();
    if (clock && clock->IsElapsed(&m_lastEffectUpdate, kEffectUpdateMs, true))
        if (CEffectMgr* effects = CEffectMgr::Get())
            effects->Update();
    ReadKeys();
}

void CStateSceneView::ReadKeys()
{
    IInputMgr* input = IInputMgr::Get();
    if (!input)
        return;
    SViewer& viewer = Viewer();
    if (input->IsKeyPressed(kKeyE))
        if (CEffectMgr* effects = CEffectMgr::Get())
            viewer.previewHandle = effects->PlayPreviewEffect();
    // X is read and has no use.
    (void)input->IsKeyPressed(kKeyX);
    if (input->IsMouseButtonDown(0)) {
        // Adds one degree per call: 359 goes to 360, which is kept, and the next step gives 361
        // and wraps to 0.
        viewer.angle += 1.0f;
        if (viewer.angle > 360.0f)
            viewer.angle = 0.0f;
    }
    if (input->IsKeyPressed(kKeyM))
        viewer.scale *= 2.0f;
    if (input->IsKeyPressed(kKeyQ)) {
        // The angle and previewHandle keep their values here.
        viewer.scale = 1.0f;
        viewer.x = 0.0f;
        viewer.y = 0.0f;
    }
    const struct {
        uint32_t key;
        int sound;
        float dx, dy;
    } kMoves[] = {{kKeyUp, 0, 0.0f, 0.1f}, {kKeyDown, 0, 0.0f, -0.1f}, {kKeyLeft, 1, -0.1f, 0.0f}, {kKeyRight, 2, 0.1f, 0.0f}};
    // Each key is tested by itself: with up and right held, one call adds 0.1 to both x and y and
    // plays sounds 0 and 2.
    for (const auto& move : kMoves) {
        if (!input->IsKeyDown(move.key))
            continue;
        PlaySound(move.sound);
        viewer.x += move.dx;
        viewer.y += move.dy;
    }
}

void CStateSceneView::Render()
{
    if (CEffectMgr* effects = CEffectMgr::Get())
        effects->Render(0, 0);
}
