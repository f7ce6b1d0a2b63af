/*
 * Registers one factory for each of three resource kinds; every call of a factory returns a new
 * object as a bare IResource pointer.
 */
#include "system/scene/SceneResources.h"

#include "system/motion/Hierarchy.h"
#include "system/scene/Mesh.h"
#include "system/motion/Motion.h"
#include "system/files/ResourceMgr.h"

void RegisterSceneResources(CResourceMgr& mgr)
{
    mgr.SetFactory(RESOURCE_HIERARCHY, []() -> IResource* { return new CHierarchy; });
    mgr.SetFactory(RESOURCE_MESH, []() -> IResource* { return new CMesh; });
    mgr.SetFactory(RESOURCE_MOTION, []() -> IResource* { return new CMotion; });
}
