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
        uint32_t iconStamp[2] = {};
        uint8_t idle = 1;
        uint8_t request[3] = {};
        uint32_t requestCount[3] = {};
        uint8_t indicatorFlag[4] = {};
    };
    SPot pots[kPots];
    SPot myHousePot;
    uint8_t myHousePotDone = 0;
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
    CEffectInstance effects[10];
    uint32_t effectCount = 0;
    CEffectInstance* sceneEffects = nullptr;
    uint32_t sceneEffectCount = 0;
    CEffectInstance singleEffect;
    CEffectInstance spareEffect;
    CBillboardSet* extraHalos[4] = {};
};
