// The special builds of some scene numbers: halos, the tile floor, the lamp rings, the wedding
// rooms, the cohabit houses, the own house, the community hall and the room platform.
#include <cmath>
#include <string>

#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysMap.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/stage/HousePots.h"
#include "system/stage/PlantModel.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageProgramHelpers.h"
#include "system/stage/StageSceneLoader.h"
#include "system/stage/StageTables.h"

using plat::math::Vector3;

namespace {


void SetBlend(IRenderable& r, uint32_t src, uint32_t dest)
{
    r.m_srcBlend = src;
    r.m_destBlend = dest;
}

// The instance and every subset drawable.
void SetNodeBlend(CModelNode* node, uint32_t src, uint32_t dest)
{
    // Nodes come straight from GetObjectNode, so one that failed to load is skipped here instead
    // of at every call.
    if (!node)
        return;
    CMeshInstance* inst = node->GetMeshInstance();
    SetBlend(*inst, src, dest);
    for (uint32_t i = 0; i < inst->GetSubsetRenderableCount(); ++i)
        SetBlend(*inst->GetSubsetRenderable(i), src, dest);
}

// Material colour (the modulate tint) on subset 0, switched on.
void TintSubset0(CModelNode* node, uint32_t colour)
{
    CMesh* mesh = node ? node->GetMeshInstance()->GetMesh() : nullptr;
    // A null node gives a null mesh and a null mesh gives a null material, so a failed load ends
    // here with nothing changed. Subsets after the first keep their own colour.
    if (SMeshMaterial* m = mesh ? mesh->GetMaterial(0) : nullptr) {
        m->flags |= MTL_MODULATE_TINT;
        m->modulateTint = colour;
    }
}

// One wedding effect: where it stands and the single factor used for its x, y and z scale.
struct SPlaced {
    Vector3 position;
    float scale;
};

// The lengths of these three tables (6, 7 and 9) are repeated as counts in BuildWedding; change
// both together.
const SPlaced kWedding46[6] = {{{66, 193, 213}, 20},   {{126, 182, 220}, 10},  {{62, 174, 207}, 20},
                               {{-115, 186, 223}, 10}, {{-118, 41, 160}, 20},  {{194, 47, 217}, 20}};
const SPlaced kWedding47[7] = {{{5, 117, -75}, 10},  {{-23, 113, -72}, 10}, {{56, 112, -76}, 10}, {{65, 102, -71}, 10},
                               {{86, 85, -75}, 5},   {{-60, 101, -75}, 5},  {{-75, 81, -76}, 5}};
const SPlaced kWedding48[9] = {{{-5, 130, 40}, 15},    {{-20, 135, 27}, 15},   {{15, 140, 36}, 10},
                               {{100, 126, -133}, 5},  {{75, 120, -133}, 6},   {{-88, 118, -127}, 6},
                               {{-110, 123, -135}, 5}, {{-96, 47, -215}, 5},   {{99, 45, -220}, 5}};

using namespace housepots;

} // namespace

// Makes `count` one-billboard sets that share a single texture, so `sets` and `positions` must
// both hold that many entries. The texture is loaded once and gets one owner for Unload to
// release, however many sets show it.
void CStageSceneLoader::BuildHalos(CStageScene& s, CBillboardSet** sets, uint32_t count, const char* texture,
                                   float size, const Vector3* positions, bool fromScenePackage)
{
    CTextureMgr* textures = CTextureMgr::Get();
    // The scene's package is current just for this one texture load. Without the flag or a package
    // name, the lookup uses whatever package is already current.
    if (fromScenePackage)
        if (const char* package = CStageScene::GetPackageName(s.sceneNumber))
            SetCurrentPackage(package);
    STexRect rect = textures ? textures->LoadTextureInfo(texture, 1, true, false) : STexRect();
    ResetCurrentPackage();
    // The array's address decides the texture's owner: haloSets puts it in haloRect, which holds
    // one texture, while other arrays add a one-handle frame list. Unload releases both kinds.
    if (sets == s.haloSets) {
        s.haloRect = rect;
    } else if (rect.handle && textures) {
        // The extra halo sets hold their texture through the scene's handle list.
        s.frameLists.push_back({rect.handle});
    }
    for (uint32_t i = 0; i < count; ++i) {
        CBillboardSet* set = CBillboardSet::Create();
        sets[i] = set;
        // A failed set leaves a null slot, which Unload accepts, and the remaining halos are still
        // made.
        if (!set)
            continue;
        stageprog::ShowRect(set, rect);
        // A destination factor of one keeps the background and adds the halo on top, so halos
        // brighten and never darken what is behind them.
        SetBlend(*set, kEngineBlendSrcAlpha, kEngineBlendOne);
        set->m_queue = 2;
        // The billboard sits at the set's own origin; the set's position is what places it in the
        // scene. That position is written straight to the field, so `dirty` is raised by hand.
        set->CreateBillboard(Vector3(), size, size);
        set->localPosition = positions[i];
        set->dirty = 1;
        // With a root, the set is freed along with it. Without one it has no parent, and DeleteSet
        // deletes it during Unload.
        if (s.sceneRoot)
            s.sceneRoot->AddChild(set);
    }
}

void CStageSceneLoader::BuildTileFloor(CStageScene& s, const SStageSceneDef& def)
{
    CTextureMgr* textures = CTextureMgr::Get();
    SetCurrentPackage(stagecat::MapObjPackage("box").c_str());
    // Texture numbers 0 to 5 go into the handle slots of the same number, so slot 3 holds
    // box_3.dds.
    for (int i = 0; i < 6 && textures; ++i) {
        const std::string name = "box_" + std::to_string(i) + ".dds";
        s.handles[i] = textures->LoadTexture(name.c_str(), 1, true, false);
    }
    ResetCurrentPackage();
    s.AllocateObjects(def.rowCount);
    StandardPass(s, def);
    // The floor is a 16 by 16 square turned by 45 degrees. One column moves a tile by `step`
    // (about 10.301) in both x and z, which makes neighbours 14.568 apart. Tile 0 lies at x
    // -154.523, tile 1 at about (-144.222, 0, 10.301) and tile 255 at about x 154.51, so the floor
    // is centred near the origin.
    const float step = 14.568f / std::sqrt(2.0f);
    for (uint32_t r = 0; r < 16; ++r)
        for (uint32_t c = 0; c < 16; ++c)
            if (CModelNode* tile = s.GetObjectNode(r * 16 + c))
                tile->SetPosition(-154.523f + float(r + c) * step, 0.0f, (float(c) - float(r)) * step);
}

void CStageSceneLoader::BuildLampRings(CStageScene& s, const SStageSceneDef& def)
{
    CTextureMgr* textures = CTextureMgr::Get();
    SetCurrentPackage(stagecat::MapObjPackage("deng").c_str());
    if (textures) {
        s.handles[0] = textures->LoadTexture("1.dds", 1, true, false);
        s.handles[1] = textures->LoadTexture("2_.dds", 1, true, false);
    }
    ResetCurrentPackage();
    s.AllocateObjects(def.rowCount);
    StandardPass(s, def);
    // This has to follow StandardPass, because LoadObject places each lamp at its catalogue
    // position and the ring position must replace that.
    for (uint32_t i = 0; i < 72; ++i)
        if (CModelNode* lamp = s.GetObjectNode(i))
            lamp->SetPositionV(stagetables::RingLamp(i));
}

void CStageSceneLoader::BuildWedding(CStageScene& s, const SStageSceneDef& def)
{
    s.AllocateObjects(def.rowCount);
    StandardPass(s, def);
    // Build calls this for 46, 47 and 48 alone, so the last branch means 48. The next line must
    // choose in the same way, or the loop would run past the shorter tables.
    const SPlaced* places = s.sceneNumber == 46 ? kWedding46 : s.sceneNumber == 47 ? kWedding47 : kWedding48;
    const uint32_t count = s.sceneNumber == 46 ? 6 : s.sceneNumber == 47 ? 7 : 9;
    CEffectInstance* effects = s.MakeSceneEffects(count);
    for (uint32_t i = 0; i < count; ++i) {
        const float k = places[i].scale;
        effects[i].SetTransform(places[i].position, Vector3(), Vector3(k, k, k));
        effects[i].Play(87, 2, 1);
    }
}

void CStageSceneLoader::LoadPlantIcons(CStageScene& s)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    SetCurrentPackage("Datas\\UI.bin");
    for (int i = 0; i < 6; ++i) {
        // Cleared even when there is no picture manager: an empty list is what the house builds
        // test before they take a picture from it.
        s.plantIcons[i].clear();
        if (pics)
            pics->GetPic(kPlantIconNames[i], &s.plantIcons[i]);
    }
    ResetCurrentPackage();
}

namespace {

// Where a pot's indicator hangs: by growth stage, the own house's empty pot as a sprout.
int IndicatorPlace(int stage, bool myHouse)
{
    // Stage 0 gives place 1 in the own house and 0 elsewhere; stages 1 to 3 give their own number,
    // and a stage such as 5 falls back to 0.
    return myHouse && stage == 0 ? 1 : (stage >= 0 && stage <= 3 ? stage : 0);
}

} // namespace

void CStageSceneLoader::BuildCohabitHouse(CStageScene& s, const SStageSceneDef& def)
{
    LoadPlantIcons(s);
    const int n = s.sceneNumber;
    const uint32_t potCount = n == 39 ? 3 : n == 40 ? 4 : 6;
    // Pots take the first object slots and the catalogue rows follow. In scene 39 the pots are
    // objects 0 to 2 and row 6 becomes object 9, the index SetWallpaper uses for that scene's
    // wall, so changing a pot count also moves the wall.
    s.AllocateObjects(potCount + def.rowCount);
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const CRoomSession* room = CRoomSession::Get();
    const int32_t viewer = room ? room->localPlayerId : -1;
    // The -1 test keeps a viewer without a room session from matching an owner id that is also -1.
    const bool owner = house && viewer != -1 && house->ownerId == viewer;
    for (uint32_t i = 0; i < potCount; ++i) {
        const CohabitPotState* record = house ? house->pots[i] : nullptr;
        const int kind = record ? record->kind : 0;
        // The stage counts only when something is planted; a kind of 0 reads as stage 0 whatever
        // the record says.
        const int stage = kind ? (record ? record->stage : 0) : 0;
        const int style = house ? house->potStyle : 0;
        const char* mesh = plantmodel::ChooseMesh(style, kind, stage, false);
        if (!mesh) // a style or stage outside the tables shows the plain pot
            mesh = plantmodel::ChooseMesh(0, 0, 0, false);
        CStageScene::SPot& pot = s.pots[i];
        s.RebuildPot(i, pot, mesh, IndicatorPlace(kind ? stage : 0, false), true);
        const uint32_t now = StageNow();
        for (uint32_t& stamp : pot.iconStamp)
            stamp = now;
        for (uint32_t& f : pot.iconFrame)
            f = 0;
        const std::vector<STexRect>* list = nullptr;
        bool last = false;
        // An empty pot shows ICON_EXPR100, a pot at stage 3 ICON_HARVEST and the others
        // ICON_WATER. For the first two, the owner gets the list's first picture, another player
        // the last, and an unknown viewer none. The water icon is always the first picture, for
        // everyone.
        if (kind == 0 || stage == 3) {
            list = &s.plantIcons[kind == 0 ? ICON_EXPR100 : ICON_HARVEST];
            if (viewer == -1)
                list = nullptr;
            last = !owner;
        } else {
            list = &s.plantIcons[ICON_WATER];
        }
        if (list && !list->empty())
            stageprog::ShowRect(pot.indicator, last ? list->back() : list->front());
    }
    StandardPass(s, def, potCount);
    // The wall is one of the catalogue objects, so its texture can be set only after StandardPass
    // has loaded them.
    s.ApplyWallpaper();
    if (n == 41) {
        s.singleEffect.SetTransform(Vector3(277, 126, -43), Vector3(), Vector3(10, 10, 10));
        s.singleEffect.Play(127, 1, 1);
    }
}

void CStageSceneLoader::BuildMyHouse(CStageScene& s, const SStageSceneDef& def)
{
    LoadPlantIcons(s);
    // The catalogue rows start at object 0 and the pot is object 1. LoadObject ignores rows that
    // would land beyond these two slots.
    s.AllocateObjects(2);
    StandardPass(s, def);
    const CGardenData* garden = CGardenData::Get();
    const CohabitPotState* record = garden ? garden->pot : nullptr;
    const int kind = record ? record->kind : 0;
    const int stage = kind && record ? record->stage : 0;
    const char* mesh = plantmodel::ChooseMesh(garden ? garden->potStyle : 0, kind, stage, true);
    if (!mesh)
        mesh = plantmodel::ChooseMesh(0, 0, 0, true);
    s.RebuildPot(1, s.myHousePot, mesh, IndicatorPlace(stage, true), true);
    // The own house's pot waits for its first request before it idles.
    s.myHousePot.idle = 0;
    const std::vector<STexRect>& list =
        s.plantIcons[kind == 0 ? ICON_EXPR100 : stage == 3 ? ICON_HARVEST : ICON_WATER];
    if (!list.empty())
        stageprog::ShowRect(s.myHousePot.indicator, list.front());
    CEffectInstance* effects = s.MakeSceneEffects(17);
    for (uint32_t i = 0; i < 17; ++i)
        effects[i].Play(76, 2, 1);
    LoadFrameLists(s, def);
}

void CStageSceneLoader::BuildHall(CStageScene& s, const SStageSceneDef& def)
{
    LoadFrameLists(s, def);
    s.AllocateObjects(def.rowCount);
    // StandardPass gives all rows the same options, but here root membership depends on the index,
    // so the rows are loaded one by one.
    for (uint32_t i = 0; i < def.rowCount; ++i) {
        SObjectOptions options;
        options.blendMotion = true;
        // Light pillars, stars and fireworks are added by the hall program.
        options.addToRoot = !((i >= 20 && i <= 25) || (i >= 29 && i <= 31));
        LoadObject(s, i, def.rows[i], options);
    }
    // With one/one blending a tint of 0 adds nothing to the picture, so subset 0 of objects 8 to
    // 16 starts out invisible.
    for (uint32_t b = 8; b <= 16; ++b) {
        SetNodeBlend(s.GetObjectNode(b), kEngineBlendOne, kEngineBlendOne);
        TintSubset0(s.GetObjectNode(b), 0);
    }
    // Here the tint of 0 also hides the subset: the source adds 0 and the background is kept at 1
    // - 0, its full value.
    SetNodeBlend(s.GetObjectNode(19), kEngineBlendSrcColor, kEngineBlendInvSrcColor);
    TintSubset0(s.GetObjectNode(19), 0);
    for (uint32_t i : {17u, 18u, 20u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u, 29u, 30u, 31u})
        SetNodeBlend(s.GetObjectNode(i), kEngineBlendOne, kEngineBlendOne);
    for (int b = 0; b < CStageScene::kHallBuildings; ++b) {
        s.buildingFade[b] = 0;
        s.buildingFadeStart[b] = 0;
    }
    s.hallPhase = 0;
    s.hallHovered = -1;
    s.fadeShown = 1;
    s.fadeLength = CStageScene::kHallFadeLength;
    CEffectInstance* effects = s.MakeSceneEffects(5);
    for (uint32_t i = 0; i < 5; ++i)
        effects[i].Play(80, 2, 1);
}

void CStageSceneLoader::BuildRoomPlatform(CStageScene& s, const SStageSceneDef& def)
{
    s.AllocateObjects(def.rowCount);
    StandardPass(s, def);
    const CRoomSession* room = CRoomSession::Get();
    // The platform stays under the root in room mode 6 alone; no session counts as another mode.
    // Removing it only detaches it, and FreeObjects still deletes the node. Load picks the walk
    // mask by the same test, so keep the two in step.
    if (!(room && room->modeValue == 6) && s.sceneRoot)
        if (CModelNode* platform = s.GetObjectNode(0))
            s.sceneRoot->RemoveChild(platform);
}
