// The scene light, the scene effects and the choice of controller by scene number.
#include "system/stage/MapObject.h"

#include <new>

#include "system/scene/LightNode.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageScene.h"

using plat::math::Vector3;

void AddSceneLight(CModelNode* sceneRoot, float dx, float dy, float dz)
{
    if (!sceneRoot)
        return;
    // The root owns the light only when AddChild returns zero; any other result means it was not
    // taken, and it is deleted below.
    auto* light = new CLightNode();
    light->SetDirection(dx, dy, dz);
    light->directionChanged = 1;
    light->diffuse = plat::math::ColorValue{0.7f, 0.7f, 0.7f, 1.0f};
    // Owned by the root from here (deleted with it).
    if (sceneRoot->AddChild(light))
        delete light;
}

void PlaySceneEffect(CEffectInstance& effect, int32_t id, const Vector3& position, const Vector3& rotation,
                     const Vector3& scale)
{
    // The transform goes in before Play, so the effect starts in its place.
    effect.SetTransform(position, rotation, scale);
    effect.Play(id, CEffectInstance::kSceneEffect, 1);
}

void CMapObjLight::Init(CModelNode* sceneRoot)
{
    AddSceneLight(sceneRoot);
}

// Returns a new object that the caller has to delete, or null when memory runs out. Only scene 15
// uses the scene argument, from which its controller takes the frames its effects follow.
CMapObject* CreateMapObject(int32_t n, CStageScene* scene)
{
    switch (n) {
    case 1:
        return new (std::nothrow) CMapObjLampBoards();
    case 3:
        return new (std::nothrow) CMapObjStageLights();
    case 4:
        return new (std::nothrow) CMapObjSeaFlare();
    case 5:
    case 24:
        return new (std::nothrow) CMapObjTriple();
    case 7:
        return new (std::nothrow) CMapObjSky();
    case 8:
        return new (std::nothrow) CMapObjPyramid();
    case 10:
        return new (std::nothrow) CMapObjTown();
    case 11:
        return new (std::nothrow) CMapObjConcert();
    case 14:
        return new (std::nothrow) CMapObjSeabed();
    case 15:
        return new (std::nothrow) CMapObjPlanes(scene);
    case 29:
        return new (std::nothrow) CMapObjBar();
    case 52:
    case 53:
        return new (std::nothrow) CMapObjRoomTaizi();
    case 39:
    // This controller takes its floor from the session of the current game state, not from the
    // scene number, so the three scenes can share it.
    case 40:
    case 41:
        return new (std::nothrow) CMapObjHouseFloor();
    // CMapObjPlain overrides nothing, so these scenes get no light or effects from their
    // controller.
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
        return new (std::nothrow) CMapObjPlain();
    default:
        break;
    }
    // These scenes get the light and nothing else. A number in neither the switch nor this list,
    // such as 42 or 51, falls through to the base class, whose methods are empty. A new scene that
    // needs light has to be added here or get a case above.
    const bool light = n == 0 || n == 2 || n == 6 || n == 9 || n == 12 || n == 13 || (n >= 16 && n <= 23) ||
                       (n >= 25 && n <= 28) || (n >= 30 && n <= 38) || n == 49 || n == 50 || (n >= 54 && n <= 59) ||
                       n == 62 || n == 256 || n == 257;
    if (light)
        return new (std::nothrow) CMapObjLight();
    return new (std::nothrow) CMapObject();
}
