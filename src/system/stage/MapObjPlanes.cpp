// Stage 15: a cloud effect and four effects that follow the planes of the stage's animated
// hierarchies.
#include "system/motion/Hierarchy.h"
#include "system/stage/MapObject.h"
#include "system/stage/StageScene.h"

using plat::math::Vector3;

CMapObjPlanes::CMapObjPlanes(CStageScene* scene)
{
    static const char* const kFrames[4] = {"Plane29", "Plane66", "Plane33", "Plane31"};
    for (uint32_t k = 0; k < 4; ++k) {
        // A hierarchy that did not load leaves that plane unplaced.
        CHierarchy* h = scene ? scene->GetObjectHierarchy(2 + k) : nullptr;
        m_frames[k] = h ? h->FindFrame(kFrames[k]) : nullptr;
        m_planes[k].Play(34, CEffectInstance::kSceneEffect, 1);
    }
    PlaySceneEffect(m_cloud, 35, Vector3(55.15f, 339.825f, 1237.664f), Vector3(), Vector3(100, 100, 100));
}

CMapObjPlanes::~CMapObjPlanes()
{
    m_cloud.Stop();
    for (CEffectInstance& e : m_planes)
        e.Stop();
}

void CMapObjPlanes::Init(CModelNode* sceneRoot)
{
    AddSceneLight(sceneRoot);
}

void CMapObjPlanes::Update()
{
    for (uint32_t k = 0; k < 4; ++k) {
        const SHierarchyFrame* f = m_frames[k];
        if (!f)
            continue;
        m_planes[k].SetTransform(Vector3(f->world._41, f->world._42 - 5.0f, f->world._43), Vector3(),
                                 Vector3(20, 20, 20));
    }
}
