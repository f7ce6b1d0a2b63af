#include "system/SceneResources.h"

#include "system/Hierarchy.h"
#include "system/Mesh.h"
#include "system/Motion.h"
#include "system/ResourceMgr.h"

void RegisterSceneResources(CResourceMgr& mgr)
{
    mgr.SetFactory(RESOURCE_HIERARCHY, []() -> IResource* { return new CHierarchy; });
    mgr.SetFactory(RESOURCE_MESH, []() -> IResource* { return new CMesh; });
    mgr.SetFactory(RESOURCE_MOTION, []() -> IResource* { return new CMotion; });
}
