#pragma once
// The controller every stage scene owns: it decorates the scene with its light, its fixed
// particle effects and small timed shows. The base does nothing in any slot; the scene number
// chooses the class (CreateMapObject).
#include <cstdint>

#include "system/effect/EffectInstance.h"

class CLampShow;
class CLensFlareNode;
class CModelNode;
class CStageScene;
struct SHierarchyFrame;

class CMapObject {
public:
    CMapObject() = default;
    virtual ~CMapObject() = default;
    CMapObject(const CMapObject&) = delete;
    CMapObject& operator=(const CMapObject&) = delete;

    // Once after loading, with the scene package current.
    virtual void Init(CModelNode* sceneRoot) { (void)sceneRoot; }
    virtual void Release() {}
    // Every frame, before the scene's own program.
    virtual void Update() {}
    virtual void RenderOverlay() {}
};

// The controller of a scene number (the plain base for numbers without a class of their own).
CMapObject* CreateMapObject(int32_t sceneNumber, CStageScene* scene);

// Links the scene light (directional, (-1, -1, 1) or the given direction, grey 0.7) as the first
// child of the root; nothing when the root is null.
void AddSceneLight(CModelNode* sceneRoot, float dx = -1.0f, float dy = -1.0f, float dz = 1.0f);

// Plays a scene effect (category 1, pass 1) at a place; rotation in degrees.
void PlaySceneEffect(CEffectInstance& effect, int32_t id, const plat::math::Vector3& position,
                     const plat::math::Vector3& rotation, const plat::math::Vector3& scale);

class CMapObjLight : public CMapObject {
public:
    void Init(CModelNode* sceneRoot) override;
};

// Controllers that only light the scene and show fixed effects: their effects are placed by
// their constructors and stopped by their destructors.
class CMapObjEffects : public CMapObject {
public:
    ~CMapObjEffects() override;
    void Init(CModelNode* sceneRoot) override;

protected:
    explicit CMapObjEffects(uint32_t count);
    CEffectInstance* m_effects;
    uint32_t m_count;
};

class CMapObjSky : public CMapObjEffects {
public:
    CMapObjSky();
};
class CMapObjPyramid : public CMapObjEffects {
public:
    CMapObjPyramid();
};
class CMapObjTown : public CMapObjEffects {
public:
    CMapObjTown();
};
class CMapObjConcert : public CMapObjEffects {
public:
    CMapObjConcert(); // 4 effects, then the array of 4
};
class CMapObjSeabed : public CMapObjEffects {
public:
    CMapObjSeabed();
};
class CMapObjBar : public CMapObjEffects {
public:
    CMapObjBar();
};

class CMapObjLampBoards : public CMapObject {
public:
    ~CMapObjLampBoards() override;
    void Init(CModelNode* sceneRoot) override;
    void Release() override;
    void Update() override;
    CLampShow* GetShow(int i) const { return m_shows[i]; }

private:
    CLampShow* m_shows[2] = {};
};

class CMapObjStageLights : public CMapObject {
public:
    static const plat::math::Vector3 kRows[4][6];
    CMapObjStageLights();
    ~CMapObjStageLights() override;
    void Init(CModelNode* sceneRoot) override;
    void Update() override;

    uint32_t GetRowCount() const { return m_rows; }
    float GetAngle() const { return m_angle; }
    const CEffectInstance& GetRowEffect(uint32_t i) const { return m_rowEffects[i]; }

private:
    CEffectInstance m_baseEffects[6];
    CEffectInstance m_rowEffects[18];
    CEffectInstance m_spareEffects[18];
    uint32_t m_rows = 1;
    uint32_t m_rowTimer = 0;
    uint32_t m_wobbleTimer = 0;
    float m_angle = 0.0f;
    float m_step = 0.5f;
};

class CMapObjSeaFlare : public CMapObject {
public:
    ~CMapObjSeaFlare() override;
    void Init(CModelNode* sceneRoot) override;
    void RenderOverlay() override;
    CLensFlareNode* GetFlare() const { return m_flare; }

private:
    CLensFlareNode* m_flare = nullptr;
};

class CMapObjTriple : public CMapObject {
public:
    CMapObjTriple();
    ~CMapObjTriple() override;
    void Init(CModelNode* sceneRoot) override;
    void Release() override;
    void Update() override;
    const CEffectInstance& GetEffect(uint32_t i) const { return m_array[i]; }
    uint32_t GetStepCount() const { return m_steps; }

private:
    CEffectInstance m_first;
    CEffectInstance m_array[5];
    CEffectInstance m_last;
    uint32_t m_steps = 0;
    uint8_t m_done = 0;
    uint32_t m_timer = 0;
};

class CMapObjPlanes : public CMapObject {
public:
    explicit CMapObjPlanes(CStageScene* scene);
    ~CMapObjPlanes() override;
    void Init(CModelNode* sceneRoot) override;
    void Update() override;
    const CEffectInstance& GetPlaneEffect(uint32_t i) const { return m_planes[i]; }
    bool HasFrame(uint32_t i) const { return m_frames[i] != nullptr; }

private:
    CEffectInstance m_cloud;
    CEffectInstance m_planes[4];
    SHierarchyFrame* m_frames[4] = {};
};

class CMapObjRoomTaizi : public CMapObject {
public:
    ~CMapObjRoomTaizi() override;
    // Played by the scene loader.
    CEffectInstance effect;
};

class CMapObjHouseFloor : public CMapObject {
public:
    static constexpr int32_t kFirstFloorItem = 400201;
    static const int32_t kFloorEffects[5];
    ~CMapObjHouseFloor() override;
    void Init(CModelNode* sceneRoot) override;
    void Release() override;
    void SetFloor(int32_t value);
    const CEffectInstance& GetEffect(int i) const { return m_effects[i]; }

private:
    void Show(int32_t index, int32_t style);
    CEffectInstance m_effects[2];
};

class CMapObjPlain : public CMapObject {};
