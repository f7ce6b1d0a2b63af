#pragma once
// The 3D place the dancers and avatars stand in: a scene number's stage model with its map
// objects, frame lists, billboards, effects and controller. A state makes one with a scene
// number, hangs the scene root under the scene manager's root, calls Update once per frame and
// deletes it when it leaves. Loading is StageSceneLoad.cpp, the special builds of some numbers
// StageSceneBuilds.cpp, the per-frame programs StagePrograms*.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "system/base/BitArray.h"
#include "system/effect/EffectInstance.h"
#include "system/render/TextureMgr.h"

class CAvatarModel;
class IResource;
class CBillboardSet;
class CHierarchy;
class CMapObject;
class CMesh;
class CModelNode;
class CMotion;
struct SBillboard;

class CStageScene {
public:
    static constexpr int kPots = 6;
    static constexpr int kHallBuildings = 9;
    static constexpr uint32_t kHallFadeLength = 400;
    static constexpr int32_t kNoPackageScene = 0xFFFFFF;

    // Clears every effect (CEffectMgr::ResetAll), then loads the scene number.
    explicit CStageScene(int32_t sceneNumber);
    ~CStageScene();
    CStageScene(const CStageScene&) = delete;
    CStageScene& operator=(const CStageScene&) = delete;

    // The controller's Update, then the program of the scene number.
    void Update();
    void SetObjectTexture(uint32_t index, uint32_t handle);
    void FadeInBuilding(int building);
    void FadeOutBuilding(int building);
    void PlaceScene36Effects();
    // The wallpaper of the house scenes at load, from the room or cohabit session.
    void ApplyWallpaper();
    // The same for a wallpaper item chosen later (style from the session of the current state).
    void SetWallpaper(uint32_t itemId);
    void RenderMapObjectOverlay();

    // Stage dancers (scenes 17 and 18). Makes `count` avatar models of the kinds 0..4 under the
    // scene manager's root at the positions, turned by the y angles (degrees); a kind above 4
    // leaves its entry null. Kind 4, the disc jockey, dances at once.
    void CreateStageDancers(CAvatarModel** dancers, uint32_t count, const uint8_t* kinds,
                            const plat::math::Vector3* positions, const float* yDegrees);
    // Every 1000 ms on the scene's wave timer: the dancers wave, wave + 3, ... of kinds 0..3
    // start their dance, then the wave counter rises.
    void PlayDancerWave(CAvatarModel** dancers, uint32_t count, const uint8_t* kinds);
    // The waves of the scene's own dancers while the counter is at most 2.
    void RunDancerWaves();
    // House pots: scenes 39..41 (pot p is object p) and 50 (its one pot is object 1). Pot
    // numbers, kinds, stages and styles come from the server and are checked here.
    uint32_t GetPotCount() const;
    void PlantFlower(int32_t pot);
    // Only 1 -> 2 (growing) and 2 -> 3 (blooming) change anything.
    void SetPlantStage(int32_t pot, int32_t previous, int32_t next);
    void SetPotModel(int32_t pot);
    // Rebuilds every pot from its record; style 1..3 for pot styles 0..2.
    void ResetAllPots(int32_t style);
    void PlantFlowerMyHouse(int32_t pot);
    void SetPlantStageMyHouse(int32_t pot, int32_t previous, int32_t next);
    void SetPotModelMyHouse(int32_t pot);
    // Starts the one-shot icon of kind 1 bugs, 2 other, 3 fertilise, 4 water.
    void SetPotIndicator(int32_t kind, int32_t pot);
    void SetPotIndicatorMyHouse(int32_t kind, int32_t pot);
    // Reactions: A after a care action, C after stopping; the pot returns to idle afterwards.
    void ClearPotState(uint8_t pot);
    void StopPotAnimation(uint8_t pot);
    void StopPotAnimationMyHouse(uint8_t pot);
    // Per frame: the cohabit pots' motions, selection and icons; the own house's pot.
    void UpdatePlants();
    void UpdateMyHousePot();
    void UpdateMyHousePotIcons();
    void UpdateMyHouseRequestIcons();

    // Picking and house operations.
    bool PickMapObject(int32_t x, int32_t y, int32_t* index, bool select);
    void RemoveMapObjectNode(uint32_t index);
    void SetHouseObjectTexture(uint32_t handle);
    void SetFloor(int32_t itemId);

    // The scene's own dancer i (scene 17: 10, scene 18: 9; null past them or in other scenes).
    CAvatarModel* GetDancer(uint32_t i) const;

    // The package of a scene number under Datas\Scene\ (null for numbers without one).
    static const char* GetPackageName(int32_t sceneNumber);
    // True for the numbers that load a walk mask.
    static bool LoadsWalkMask(int32_t sceneNumber);
    // The number after the two session remaps (12 -> 13, 52 -> 53).
    static int32_t RemapSceneNumber(int32_t sceneNumber);

    // Object access (null or 0 past the arrays).
    uint32_t GetObjectCount() const { return objectCount; }
    CModelNode* GetObjectNode(uint32_t i) const { return i < objectCount ? objectNodes[i] : nullptr; }
    CMesh* GetObjectMesh(uint32_t i) const { return i < objectCount ? objectMeshes[i] : nullptr; }
    CHierarchy* GetObjectHierarchy(uint32_t i) const { return i < objectCount ? objectHierarchies[i] : nullptr; }
    CMotion* GetObjectMotion(uint32_t i) const { return i < objectCount ? objectMotions[i] : nullptr; }
    CModelNode* GetSceneRoot() const { return sceneRoot; }
    CMapObject* GetController() const { return controller; }
    int32_t GetSceneNumber() const { return sceneNumber; }
    const CBitArray& GetWalkMask() const { return walkMask; }
    // The block of ten effect instances and the scene's own effect array.
    const CEffectInstance& GetEffect(uint32_t i) const { return effects[i % 10]; }
    uint32_t GetEffectCount() const { return effectCount; }
    const CEffectInstance* GetSceneEffect(uint32_t i) const { return i < sceneEffectCount ? &sceneEffects[i] : nullptr; }
    uint32_t GetSceneEffectCount() const { return sceneEffectCount; }
    // A frame list of the scene (its catalogue order); empty past the lists.
    const std::vector<uint32_t>& GetFrameList(uint32_t i) const;

    int32_t selectedPot = -1;
    int32_t previousSelectedPot = -1;
    uint32_t animationStamp = 0;
    uint8_t dancerWave = 0;
    uint32_t dancerWaveTimer = 0;

    // Community hall (scene 49): written by the hall state.
    int32_t hallHovered = -1;
    int32_t hallPhase = 0;
    uint8_t buildingFade[kHallBuildings] = {};
    uint32_t buildingFadeStart[kHallBuildings] = {};
    uint32_t fadeLength = kHallFadeLength;
    uint8_t fadeShown = 0;

    // Per-pot plant state (scenes 39..41 and the my-house pot of 50).
    struct SPot {
        CBillboardSet* indicator = nullptr;
        SBillboard* billboard = nullptr;
        uint32_t iconFrame[6] = {};
        uint32_t iconStamp[6] = {};
        uint8_t idle = 1;
        uint8_t request[3] = {};
        uint32_t requestCount[3] = {};
        uint8_t indicatorFlag[4] = {};
    };
    SPot pots[kPots];
    SPot myHousePot;
    uint8_t myHousePotDone = 0;
    uint8_t plantsReady = 1;
    // expr100, water, fertilise, bugs, other, harvest.
    std::vector<STexRect> plantIcons[6];
    uint32_t wallpaper = 0;

private:
    friend class CStageSceneLoader;
    friend class CStagePrograms;
    void Load(int32_t number);
    void Unload();
    void AllocateObjects(uint32_t count);
    void FreeObjects();
    CEffectInstance* MakeSceneEffects(uint32_t count);
    void BuildStageDancers();
    void DeleteStageDancers();
    void PlayDancerMotion(CAvatarModel* dancer, uint8_t kind);
    SPot* PotAt(int32_t pot, bool myHouse, uint32_t* object);
    void RebuildPot(uint32_t object, SPot& pot, const char* meshName, int32_t offset, bool attach);
    void ShowPotIcon(SPot& pot, uint32_t list, uint32_t frame);
    void StartPotRequest(int32_t kind, int32_t pot, bool myHouse);
    void ShowPotIconLast(SPot& pot, uint32_t list);
    void RebuildPlantedPot(int32_t pot, bool myHouse, int32_t stage);
    CHierarchy* PotSkeleton(uint32_t object) const;
    const CMotion* PlantMotion(uint32_t which, bool myHouse);
    void RunPotReactions(uint32_t object, SPot& pot, bool myHouse);
    void RunPotSelection(bool myHouse);
    void RunLoopingIcon(SPot& pot, uint32_t list, int32_t viewer);
    void RunRequestIcons(SPot& pot, int32_t viewer);

    CModelNode* sceneRoot = nullptr;
    CBitArray walkMask;
    CMesh* stageMesh = nullptr;
    CHierarchy* stageHierarchy = nullptr;
    CMapObject* controller = nullptr;
    uint32_t objectCount = 0;
    CModelNode** objectNodes = nullptr;
    CMesh** objectMeshes = nullptr;
    CHierarchy** objectHierarchies = nullptr;
    CMotion** objectMotions = nullptr;
    int32_t sceneNumber = 0;
    CBillboardSet* haloSets[2] = {};
    STexRect haloRect;
    uint32_t handles[6] = {};
    std::vector<std::vector<uint32_t>> frameLists;
    std::vector<STexRect> lanhuoRects;
    CAvatarModel* dancers17[10] = {};
    CAvatarModel* dancers18[9] = {};
    std::vector<IResource*> dancerMotions;
    IResource* plantMotions[5] = {};
    CEffectInstance effects[10];
    uint32_t effectCount = 0;
    CEffectInstance* sceneEffects = nullptr;
    uint32_t sceneEffectCount = 0;
    CEffectInstance singleEffect;
    CEffectInstance spareEffect;
    CBillboardSet* extraHalos[4] = {};
};
