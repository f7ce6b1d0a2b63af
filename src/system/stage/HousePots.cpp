// The pot operations of the house scenes: the house states call them when the server reports a
// plant change. Each rebuilds the pot's model and indicator from the plant record.
#include "system/stage/HousePots.h"

#include <string>

#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysMap.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/stage/PlantModel.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageProgramHelpers.h"
#include "system/stage/StageScene.h"

using namespace housepots;
using plat::math::Vector3;

namespace {

// Lies outside 0..3, so RebuildPot leaves the new indicator at its initial position.
constexpr int32_t kNoOffset = -1;

// Bad plant records and pot numbers from the server go to the run-time log.
void PotWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, "system\\StageScene", 0, function, text.c_str());
}

// The result is a zero-based table index, and without garden or session data it falls back to
// style 0.
int32_t PotStyle(bool myHouse)
{
    if (myHouse) {
        const CGardenData* garden = CGardenData::Get();
        return garden ? garden->potStyle : 0;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house ? house->potStyle : 0;
}

// The plant's mesh; a kind or stage outside the tables shows the style's pot, a style outside
// them shows nothing.
const char* PlantMesh(int32_t style, int32_t kind, int32_t stage, bool myHouse)
{
    if (style < 0 || style > 2) {
        PotWarning("CStageScene::RebuildPlantedPot", "pot style " + std::to_string(style) + " has no models");
        return nullptr;
    }
    if (const char* mesh = plantmodel::ChooseMesh(style, kind, stage, myHouse))
        return mesh;
    PotWarning("CStageScene::RebuildPlantedPot", "plant kind " + std::to_string(kind) + " at stage " + std::to_string(stage) +
                                               " has no model, the pot shows");
    return plantmodel::ChooseMesh(style, 0, 0, myHouse);
}

} // namespace

namespace housepots {

// A known player without a cohabit session counts as a visitor, because ownership can't be
// matched.
int32_t CohabitViewer()
{
    const CRoomSession* room = CRoomSession::Get();
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const int32_t viewer = room ? room->localPlayerId : -1;
    if (viewer == -1)
        return -1;
    return house && house->ownerId == viewer ? 1 : 0;
}

const CohabitPotState* PotRecord(int32_t pot, bool myHouse)
{
    if (myHouse) {
        const CGardenData* garden = CGardenData::Get();
        // The own house has a single pot, so a number other than 0 gives null, as does missing
        // garden data.
        return garden && pot == 0 ? garden->pot : nullptr;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && pot >= 0 && pot < CCohabitRoomSession::kPots ? house->pots[pot] : nullptr;
}

} // namespace housepots

uint32_t CStageScene::GetPotCount() const
{
    return PotCount(sceneNumber);
}

// Checks a pot number against the current scene and translates it to an object index: pot 3 in
// scene 40 is object 3, pot 0 in scene 50 is object 1. Callers must test for null before using the
// object index. A wrong scene or number is logged; a scene with too few objects returns null
// silently.
CStageScene::SPot* CStageScene::PotAt(int32_t pot, bool myHouse, uint32_t* object)
{
    const bool isMyHouse = sceneNumber == 50;
    if (myHouse != isMyHouse || pot < 0 || uint32_t(pot) >= GetPotCount()) {
        PotWarning("CStageScene::PotAt", "scene " + std::to_string(sceneNumber) + " has no pot " + std::to_string(pot));
        return nullptr;
    }
    *object = myHouse ? 1 : uint32_t(pot);
    if (*object >= objectCount)
        return nullptr;
    return myHouse ? &myHousePot : &pots[pot];
}

// Replaces the pot's node, mesh, skeleton and indicator. The object index must come from PotAt,
// which also ensures that the scene has a position table. Animation requests and icon frame
// counters in the pot state are left as they are.
void CStageScene::RebuildPot(uint32_t object, SPot& pot, const char* meshName, int32_t offset, bool attach)
{
    // The old node takes its indicator with it.
    if (CModelNode* old = objectNodes[object]) {
        // Detached before deletion, so the root keeps no pointer to a dead child.
        if (sceneRoot)
            sceneRoot->RemoveChild(old);
        delete old;
    }
    objectNodes[object] = nullptr;
    // Both pointers led into the deleted node's indicator. They stay null if the new node can't be
    // created, and ShowPotIcon then skips the pot.
    pot.indicator = nullptr;
    pot.billboard = nullptr;
    const bool myHouse = sceneNumber == 50;
    // Mesh and skeleton names are looked up in the current package, so it must stay set until both
    // loads are done.
    SetCurrentPackage(myHouse ? plantmodel::kMyHousePackage : plantmodel::kCohabitPackage);
    CResourceMgr* mgr = CResourceMgr::Get();
    if (meshName && mgr) {
        CMesh* mesh = static_cast<CMesh*>(mgr->LoadMesh(meshName));
        // The old mesh is released after the new one is loaded, so rebuilding with the same mesh
        // keeps it referenced throughout. A failed load stores null and the node is created
        // without a mesh.
        if (objectMeshes[object])
            objectMeshes[object]->Release();
        objectMeshes[object] = mesh;
    } else if (!meshName && objectMeshes[object]) {
        // A null name means no model is wanted. When a name is given but there is no resource
        // manager, neither branch runs and the old mesh stays.
        objectMeshes[object]->Release();
        objectMeshes[object] = nullptr;
    }
    CHierarchy* skeleton = mgr ? static_cast<CHierarchy*>(mgr->LoadHierarchy(plantmodel::kSkeleton)) : nullptr;
    if (objectHierarchies[object])
        objectHierarchies[object]->Release();
    objectHierarchies[object] = skeleton;
    ResetCurrentPackage();
    CModelNode* node = CModelNode::Create(objectMeshes[object], skeleton);
    objectNodes[object] = node;
    if (!node)
        return;
    node->GetMeshInstance()->SetLighting(1);
    // The own house has one position, so its object 1 must read entry 0; the cohabit tables are
    // indexed by object.
    node->SetPositionV(PotPositions(sceneNumber)[myHouse ? 0 : object]);
    if (sceneRoot)
        sceneRoot->AddChild(node);

    CBillboardSet* set = CBillboardSet::Create();
    if (set) {
        pot.billboard = set->CreateBillboard(Vector3(), 30, 30);
        set->m_srcBlend = kEngineBlendSrcAlpha;
        set->m_destBlend = kEngineBlendInvSrcAlpha;
        set->m_queue = 2;
        // The offset is normally the growth stage, so stage 2 hangs the indicator at {2, 60, -14}.
        // Other values leave the position alone.
        if (offset >= 0 && offset < 4) {
            set->localPosition = kIndicatorOffsets[offset];
            set->dirty = 1;
        }
        if (attach) {
            // From here the set goes away with the node, which is why the next rebuild only clears
            // the pointers.
            node->AddChild(set);
            pot.indicator = set;
        } else {
            // A pot in an unknown state shows no indicator.
            delete set;
            // The billboard was made by the set just deleted, so its pointer must not outlive it.
            pot.billboard = nullptr;
        }
    }
    const uint32_t now = StageNow();
    // Only the clocks of the two looping icons restart. The frame counters keep their values, so
    // the animation goes on from the frame it had reached, and running request icons keep their
    // timing.
    pot.iconStamp[ICON_EXPR100] = pot.iconStamp[ICON_HARVEST] = now;
}

void CStageScene::ShowPotIcon(SPot& pot, uint32_t list, uint32_t frame)
{
    const std::vector<STexRect>& frames = plantIcons[list];
    if (frames.empty() || !pot.indicator)
        return;
    // The remainder keeps a stored counter within the list: frame 7 of five frames shows frame 2.
    stageprog::ShowRect(pot.indicator, frames[frame % frames.size()]);
}

void CStageScene::ShowPotIconLast(SPot& pot, uint32_t list)
{
    // The empty test must come first, since size() - 1 would wrap on an empty list.
    if (!plantIcons[list].empty())
        ShowPotIcon(pot, list, uint32_t(plantIcons[list].size() - 1));
}

// Rebuilds a planted (stage 1..3) or empty (stage 0) pot with its indicator picture.
void CStageScene::RebuildPlantedPot(int32_t potNumber, bool myHouse, int32_t stage)
{
    uint32_t object = 0;
    SPot* pot = PotAt(potNumber, myHouse, &object);
    if (!pot)
        return;
    // The kind comes from the record but the stage from the caller, so the record must already
    // hold the plant's kind when this runs. Without a record, kind 0 is used for the mesh lookup.
    const CohabitPotState* record = PotRecord(potNumber, myHouse);
    const int32_t kind = record ? record->kind : 0;
    const int32_t style = PotStyle(myHouse);
    // The own house always belongs to the player. In a cohabit house an unknown viewer, -1, gets
    // neither the empty-pot nor the harvest picture.
    const int32_t viewer = myHouse ? 1 : CohabitViewer();
    if (stage == 0) {
        RebuildPot(object, *pot, PlantMesh(style, 0, 0, myHouse), myHouse ? 1 : 0, true);
        if (viewer == 1)
            ShowPotIcon(*pot, ICON_EXPR100, pot->iconFrame[ICON_EXPR100]);
        else if (viewer == 0)
            ShowPotIconLast(*pot, ICON_EXPR100);
        return;
    }
    // A blooming plant in the own house hangs its indicator at entry 1, height 35, instead of
    // entry 3, height 80.
    const int32_t offset = myHouse && stage == 3 ? 1 : stage;
    RebuildPot(object, *pot, PlantMesh(style, kind, stage, myHouse), offset, true);
    // Stages 1 and 2 show the water picture to every viewer; only the harvest picture depends on
    // who is looking.
    if (stage < 3) {
        ShowPotIcon(*pot, ICON_WATER, pot->iconFrame[ICON_WATER]);
    } else if (viewer == 1) {
        ShowPotIcon(*pot, ICON_HARVEST, pot->iconFrame[ICON_HARVEST]);
    } else if (viewer == 0) {
        ShowPotIconLast(*pot, ICON_HARVEST);
    }
}

void CStageScene::PlantFlower(int32_t pot)
{
    // plantsReady is down while the pot's node is being replaced. It is raised again even when the
    // pot number was refused.
    plantsReady = 0;
    RebuildPlantedPot(pot, false, 1);
    plantsReady = 1;
}

void CStageScene::PlantFlowerMyHouse(int32_t pot)
{
    plantsReady = 0;
    RebuildPlantedPot(pot, true, 1);
    plantsReady = 1;
}

void CStageScene::SetPlantStage(int32_t pot, int32_t previous, int32_t next)
{
    // Only single steps of growth rebuild the pot, so 1 to 3 or 2 to 2 changes nothing. Stage 1 is
    // set up by PlantFlower and stage 0 by SetPotModel.
    if ((previous == 1 && next == 2) || (previous == 2 && next == 3))
        RebuildPlantedPot(pot, false, next);
}

void CStageScene::SetPlantStageMyHouse(int32_t pot, int32_t previous, int32_t next)
{
    if ((previous == 1 && next == 2) || (previous == 2 && next == 3))
        RebuildPlantedPot(pot, true, next);
}

void CStageScene::SetPotModel(int32_t pot)
{
    RebuildPlantedPot(pot, false, 0);
}

void CStageScene::SetPotModelMyHouse(int32_t pot)
{
    RebuildPlantedPot(pot, true, 0);
}

// Rebuilds every pot of the scene from its record, for example after a change of style. The style
// argument counts from 1, unlike the potStyle fields that RebuildPlantedPot uses directly.
void CStageScene::ResetAllPots(int32_t style)
{
    const bool myHouse = sceneNumber == 50;
    const int32_t viewer = myHouse ? 1 : CohabitViewer();
    for (uint32_t p = 0; p < GetPotCount(); ++p) {
        uint32_t object = 0;
        SPot* pot = PotAt(int32_t(p), myHouse, &object);
        if (!pot)
            continue;
        const CohabitPotState* record = PotRecord(int32_t(p), myHouse);
        const int32_t kind = record ? record->kind : 0;
        const int32_t stage = kind && record ? record->stage : 0;
        // A planted pot with a stage outside 0..3, say 7, falls back to the empty pot's mesh and
        // is built without an indicator.
        const bool known = stage >= 0 && stage <= 3;
        const char* mesh = PlantMesh(style - 1, kind ? kind : 0, kind ? stage : 0, myHouse);
        if (!kind) {
            RebuildPot(object, *pot, mesh, kNoOffset, true);
            if (viewer == 1)
                ShowPotIcon(*pot, ICON_EXPR100, pot->iconFrame[ICON_EXPR100]);
            else if (viewer == 0)
                ShowPotIconLast(*pot, ICON_EXPR100);
            continue;
        }
        RebuildPot(object, *pot, mesh, known ? stage : kNoOffset, known);
        if (stage == 1 || stage == 2)
            ShowPotIcon(*pot, ICON_WATER, pot->iconFrame[ICON_WATER]);
        else if (stage == 3 && viewer == 1)
            ShowPotIcon(*pot, ICON_HARVEST, pot->iconFrame[ICON_HARVEST]);
        else if (stage == 3 && viewer == 0)
            ShowPotIconLast(*pot, ICON_HARVEST);
    }
}

namespace {

// Kind 1 bugs, 2 other, 3 fertilise, 4 water -> request flag (water, fertilise, bugs, other).
int32_t RequestFlag(int32_t kind)
{
    switch (kind) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 1;
    case 4:
        return 0;
    default:
        return -1;
    }
}

} // namespace

void CStageScene::StartPotRequest(int32_t kind, int32_t pot, bool myHouse)
{
    uint32_t object = 0;
    // An unknown kind gives -1 and is dropped before PotAt, so it must not reach the array index
    // below and logs no pot warning.
    const int32_t flag = RequestFlag(kind);
    SPot* p = flag < 0 ? nullptr : PotAt(pot, myHouse, &object);
    if (!p)
        return;
    p->indicatorFlag[flag] = 1;
    // The flag number is also the distance from ICON_WATER: kind 1 gives flag 2 and list 1 + 2 =
    // 3, ICON_BUGS. Restarting the clock keeps the current frame up for a full period. The frame
    // counter isn't touched, since RunRequestIcons zeroes it when a run ends.
    p->iconStamp[ICON_WATER + flag] = StageNow();
}

void CStageScene::SetPotIndicator(int32_t kind, int32_t pot)
{
    StartPotRequest(kind, pot, false);
}

void CStageScene::SetPotIndicatorMyHouse(int32_t kind, int32_t pot)
{
    StartPotRequest(kind, pot, true);
}

// Null until the object has a node, so callers test the result before asking for the controller.
CHierarchy* CStageScene::PotSkeleton(uint32_t object) const
{
    CModelNode* node = GetObjectNode(object);
    return node ? node->GetMeshInstance()->GetSkeleton() : nullptr;
}

namespace {

// Cuts the current clip and leaves exactly one request set, because RunPotReactions ignores a pot
// with none or several. Clearing idle keeps the idle clip from starting first.
void StopAndRequest(CHierarchy* skeleton, CStageScene::SPot& pot, uint32_t request)
{
    if (skeleton)
        skeleton->GetAnimController()->Stop();
    pot.idle = 0;
    for (uint32_t r = 0; r < 3; ++r)
        pot.request[r] = r == request ? 1 : 0;
}

} // namespace

// Ends in request 0, so the pot plays reaction A before it returns to idle.
void CStageScene::ClearPotState(uint8_t pot)
{
    uint32_t object = 0;
    if (SPot* p = PotAt(pot, false, &object))
        StopAndRequest(PotSkeleton(object), *p, 0);
}

// Stops the current clip but doesn't leave the pot still: request 2 makes RunPotReactions play
// reaction C next.
void CStageScene::StopPotAnimation(uint8_t pot)
{
    uint32_t object = 0;
    if (SPot* p = PotAt(pot, false, &object))
        StopAndRequest(PotSkeleton(object), *p, 2);
}

// The own house's pot gets request 0 here, reaction A, where the cohabit version asks for reaction
// C.
void CStageScene::StopPotAnimationMyHouse(uint8_t pot)
{
    uint32_t object = 0;
    if (SPot* p = PotAt(pot, true, &object))
        StopAndRequest(PotSkeleton(object), *p, 0);
}
