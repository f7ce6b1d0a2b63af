// Controllers with fixed effects placed once: sky, pyramid, town, concert, seabed, bar.
#include "system/stage/MapObject.h"

using plat::math::Vector3;

namespace {
Vector3 Uniform(float k)
{
    return Vector3(k, k, k);
}
} // namespace

// The array is owned here and its size is fixed by the derived constructor, whose slot numbers
// must stay below the count it passes.
CMapObjEffects::CMapObjEffects(uint32_t count) : m_effects(new CEffectInstance[count]), m_count(count) {}

CMapObjEffects::~CMapObjEffects()
{
    // Each effect is stopped while its instance still exists; the array is deleted only
    // afterwards.
    for (uint32_t i = 0; i < m_count; ++i)
        m_effects[i].Stop();
    delete[] m_effects;
}

// Only the light needs the scene root. The derived constructors have already started their effects
// by the time this can be called.
void CMapObjEffects::Init(CModelNode* sceneRoot)
{
    AddSceneLight(sceneRoot);
}

CMapObjSky::CMapObjSky() : CMapObjEffects(2)
{
    PlaySceneEffect(m_effects[0], 17, Vector3(-380, 200, 380), Vector3(0, 90, 30), Uniform(500));
    PlaySceneEffect(m_effects[1], 18, Vector3(0, 50, 0), Vector3(), Uniform(10));
}

CMapObjPyramid::CMapObjPyramid() : CMapObjEffects(1)
{
    PlaySceneEffect(m_effects[0], 22, Vector3(), Vector3(0, 180, 0), Uniform(40));
}

CMapObjTown::CMapObjTown() : CMapObjEffects(4)
{
    PlaySceneEffect(m_effects[0], 26, Vector3(0, 50, 0), Vector3(), Uniform(10));
    PlaySceneEffect(m_effects[1], 27, Vector3(0, 50, 0), Vector3(), Uniform(10));
    PlaySceneEffect(m_effects[2], 28, Vector3(0, 50, 0), Vector3(), Uniform(10));
    // The only effect here whose last vector differs per axis, so Uniform can't be used.
    PlaySceneEffect(m_effects[3], 36, Vector3(-174, 160, 191), Vector3(), Vector3(44, 30, 50));
}

CMapObjConcert::CMapObjConcert() : CMapObjEffects(8)
{
    PlaySceneEffect(m_effects[0], 29, Vector3(90, 0, 350), Vector3(0, 0, -80), Uniform(30));
    PlaySceneEffect(m_effects[1], 29, Vector3(-82, 0, 350), Vector3(0, 0, 60), Uniform(30));
    PlaySceneEffect(m_effects[2], 30, Vector3(-250, 0, 167), Vector3(), Uniform(80));
    PlaySceneEffect(m_effects[3], 31, Vector3(250, 0, 167), Vector3(), Uniform(80));
    // The same effect at four places, each in its own slot, 4 to 7, after the four single effects.
    const Vector3 lamps[4] = {{112, 197, 63}, {0, 197, 180}, {-120, 197, 65}, {0, 197, -58}};
    for (int i = 0; i < 4; ++i)
        PlaySceneEffect(m_effects[4 + i], 32, lamps[i], Vector3(), Uniform(15));
}

CMapObjSeabed::CMapObjSeabed() : CMapObjEffects(5)
{
    PlaySceneEffect(m_effects[0], 33, Vector3(90, 300, 150), Vector3(), Uniform(800));
    // Slot 0 is taken by the effect above, so the four placements fill slots 1 to 4.
    const Vector3 bubbles[4] = {{171, -58, 205}, {-171, -124, 498}, {-555, -90, 200}, {54, -41, 1548}};
    for (int i = 0; i < 4; ++i)
        PlaySceneEffect(m_effects[1 + i], 41, bubbles[i], Vector3(), Uniform(40));
}

CMapObjBar::CMapObjBar() : CMapObjEffects(4)
{
    // Slots 1 and 2 repeat the effects that the town keeps in the same slots, with the same
    // placement.
    PlaySceneEffect(m_effects[1], 27, Vector3(0, 50, 0), Vector3(), Uniform(10));
    PlaySceneEffect(m_effects[2], 28, Vector3(0, 50, 0), Vector3(), Uniform(10));
}

// This effect is a member of its own and not a slot of m_effects, so the loop in the
// CMapObjEffects destructor doesn't reach it.
CMapObjRoomTaizi::~CMapObjRoomTaizi()
{
    effect.Stop();
}
