#pragma once
// Gives the resource manager the kinds the scene reads: skeletons, meshes and motions. The scene
// manager's constructor does it when the resource manager exists already; whoever makes the
// resource manager later calls it before the first load.
class CResourceMgr;

void RegisterSceneResources(CResourceMgr& mgr);
