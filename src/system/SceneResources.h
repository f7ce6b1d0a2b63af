#pragma once
// Gives the resource manager the kinds the scene reads: skeletons, meshes and motions.
class CResourceMgr;

void RegisterSceneResources(CResourceMgr& mgr);
