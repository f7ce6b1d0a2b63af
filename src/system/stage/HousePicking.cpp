// Picking objects under the mouse in the houses and the community hall, and the house operations
// on the scene's objects: taking a node out, the photo frame and the floor.
#include <cstdio>
#include <cstring>

#include "system/motion/Hierarchy.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshPart.h"
#include "system/scene/ModelNode.h"
#include "system/stage/MapObject.h"
#include "system/stage/StageScene.h"

namespace {

struct SPickRange {
    uint32_t first;
    uint32_t last; // inclusive
};

} // namespace

bool CStageScene::PickMapObject(int32_t x, int32_t y, int32_t* index, bool select)
{
    int32_t unused = -1;
    int32_t& out = index ? *index : unused;
    out = -1;
    selectedPot = -1;
    const float fx = float(x), fy = float(y);
    auto hit = [&](uint32_t i) {
        CMesh* mesh = GetObjectMesh(i);
        return mesh && mesh->HitTest(fx, fy, GetObjectHierarchy(i), nullptr);
    };
    // Pots first, then the furniture; the walls (9, 12, 15) are never picked.
    uint32_t pots = 0;
    SPickRange others[2] = {{1, 0}, {1, 0}};
    switch (sceneNumber) {
    case 39:
        pots = 3;
        others[0] = {3, 8};
        break;
    case 40:
        pots = 4;
        others[0] = {4, 11};
        break;
    case 41:
        pots = 6;
        others[0] = {6, 14};
        break;
    case 49:
        // The hall's lights, screen, window, pillars, stars, boards and fireworks never.
        others[0] = {0, 16};
        others[1] = {32, 42};
        break;
    case 50:
        if (hit(0)) {
            out = 0;
            return true;
        }
        if (hit(1)) {
            out = 1;
            if (select)
                selectedPot = 0;
            return true;
        }
        return false;
    default:
        return false;
    }
    for (uint32_t p = 0; p < pots; ++p)
        if (hit(p)) {
            out = int32_t(p);
            if (select)
                selectedPot = int32_t(p);
            return true;
        }
    for (const SPickRange& range : others)
        for (uint32_t i = range.first; i <= range.last; ++i)
            if (hit(i)) {
                out = int32_t(i);
                return true;
            }
    return false;
}

void CStageScene::RemoveMapObjectNode(uint32_t index)
{
    // The node stays in the object array and is deleted at unload.
    CModelNode* node = GetObjectNode(index);
    if (node && sceneRoot)
        sceneRoot->RemoveChild(node);
}

void CStageScene::SetFloor(int32_t itemId)
{
    if (auto* floor = dynamic_cast<CMapObjHouseFloor*>(controller))
        floor->SetFloor(itemId);
    else
        std::fprintf(stderr, "stage: scene %d has no house floor\n", int(sceneNumber));
}

void CStageScene::SetHouseObjectTexture(uint32_t handle)
{
    const uint32_t object = sceneNumber == 39 ? 6 : sceneNumber == 40 ? 10 : sceneNumber == 41 ? 14 : 0;
    CModelNode* node = object ? GetObjectNode(object) : nullptr;
    if (!node)
        return;
    node->GetMeshInstance()->SetTexture(handle);
    // The photo fills the frame: the first four vertices get the corners' texture coordinates,
    // the last two floats of each vertex. Only a buffer that holds them is written.
    CMesh* mesh = GetObjectMesh(object);
    CMeshPart* part = mesh ? mesh->GetPart(0) : nullptr;
    CHwVtxBufferD3D* vb = part ? part->GetVertexBuffer() : nullptr;
    if (!vb || vb->GetVertexCount() < 4 || vb->GetVertexSize() < 2 * sizeof(float)) {
        std::fprintf(stderr, "stage: photo frame of scene %d has no four vertices\n", int(sceneNumber));
        return;
    }
    static const float kCorners[4][2] = {{1, 0}, {0, 1}, {0, 0}, {1, 1}};
    const uint32_t stride = vb->GetVertexSize();
    auto* bytes = static_cast<uint8_t*>(vb->Lock(0, vb->GetSize(), HWLOCK_NORMAL));
    if (!bytes) {
        vb->Unlock();
        return;
    }
    for (uint32_t v = 0; v < 4; ++v)
        std::memcpy(bytes + v * stride + stride - 2 * sizeof(float), kCorners[v], 2 * sizeof(float));
    vb->Unlock();
}
