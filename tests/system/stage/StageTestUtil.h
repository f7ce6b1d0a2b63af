/*
 * Small helpers that turn an object index into a texture, material or position, or look for a node
 * among another's children. A missing node or mesh gives a neutral value, not a crash.
 */
#pragma once
// Reading back what the stage programs wrote into objects.
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshOverride.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageScene.h"

namespace stagetest {

// The texture the object shows through its subset-0 override (0 when none).
inline uint32_t ObjectTexture(const CStageScene& s, uint32_t i)
{
    CModelNode* node = s.GetObjectNode(i);
    if (!node || !node->GetMeshInstance()->GetMesh())
        return 0;
    CMeshInstance* inst = node->GetMeshInstance();
    // The static cast relies on the search asking for the texture swap kind, so the two must be
    // changed together.
    auto* o = static_cast<CTextureSwapOverride*>(
        inst->FindOverride(inst->GetMesh()->GetMaterial(0), OVERRIDE_TEXTURE_SWAP));
    return o ? o->texture : 0;
}

inline SMeshMaterial* ObjectMaterial(const CStageScene& s, uint32_t i, uint32_t subset = 0)
{
    CMesh* mesh = s.GetObjectMesh(i);
    return mesh ? mesh->GetMaterial(subset) : nullptr;
}

inline plat::math::Vector3 ObjectPosition(const CStageScene& s, uint32_t i)
{
    CModelNode* node = s.GetObjectNode(i);
    return node ? node->localPosition : plat::math::Vector3();
}

inline bool IsChild(const CSceneNode* parent, const CSceneNode* child)
{
    // Looks at direct children, not at deeper descendants. A null parent has none and gives false.
    for (const CSceneNode* c = parent ? parent->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
        if (c == child)
            return true;
    return false;
}

} // namespace stagetest
