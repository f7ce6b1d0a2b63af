/*
 * Runs the frame over the node tree. Update refreshes world values; Render then empties the light
 * list and queues, lets the nodes refill them through AddLight and Enqueue, sets the lights and
 * draws the queues in index order. The lists hold plain pointers and own nothing, while the root
 * and its subtree belong to the manager.
 */
#include "system/scene/SceneMgr.h"

#include <algorithm>

#include "system/scene/LightNode.h"
#include "system/render/RenderSysD3D.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"
#include "system/scene/Renderable.h"
#include "system/scene/SceneNode.h"

namespace {
CSceneMgr* g_sceneMgr = nullptr;
constexpr uint32_t kWrap = 0; // engine texture address: wrap
} // namespace

CSceneMgr::CSceneMgr() : m_root(new CSceneNode)
{
    g_sceneMgr = this;
    // The scene's resource kinds, when the resource manager was made first.
    if (CResourceMgr* resources = CResourceMgr::Get())
        RegisterSceneResources(*resources);
}

CSceneMgr::~CSceneMgr()
{
    delete m_root;
    // A newer manager may have taken the global pointer, which must then stay.
    if (g_sceneMgr == this)
        g_sceneMgr = nullptr;
}

CSceneMgr* CSceneMgr::Get()
{
    return g_sceneMgr;
}

void CSceneMgr::Initialize()
{
    // Queue 3 gets no reserve and grows on demand.
    for (int i = 0; i < 3; ++i)
        m_queues[i].reserve(512);
}

void CSceneMgr::Update()
{
    m_root->UpdateWorld(0);
}

void CSceneMgr::ClearScene()
{
    m_root->DeleteChildren();
}

void CSceneMgr::AddLight(CLightNode* light)
{
    m_lights.push_back(light);
}

void CSceneMgr::Enqueue(IRenderable* drawable)
{
    // Null drawables and queue numbers of 4 or more are dropped silently. The queue is read now,
    // so changing m_queue later has no effect this frame.
    if (drawable && drawable->m_queue < kQueues)
        m_queues[drawable->m_queue].push_back(drawable);
}

void CSceneMgr::Render()
{
    if (!enabled)
        return;
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (rs)
        rs->SetTextureAddress(0, kWrap);
    m_lights.clear();
    for (auto& q : m_queues)
        q.clear();
    // Must follow the clearing above, or last frame's entries would be drawn again.
    m_root->Collect();
    if (rs) {
        uint32_t i = 0;
        for (; i < m_lights.size(); ++i) {
            const SRenderLight light = m_lights[i]->ToRenderLight();
            rs->SetLight(i, &light);
        }
        // Passes null for the rest of the 8 slots: with 2 lights, slots 2 to 7.
        for (; i < 8; ++i)
            rs->SetLight(i, nullptr);
    }
    for (int i = 0; i < kQueues; ++i) {
        auto& q = m_queues[i];
        if (i == 1)
            std::sort(q.begin(), q.end(), [](const IRenderable* a, const IRenderable* b) { return a->m_sortKey < b->m_sortKey; });
        if (i == 2) {
            // Larger keys first, the reverse of queue 1: keys 5, 20, 10 draw as 20, 10, 5. Equal
            // keys have no fixed order.
            std::sort(q.begin(), q.end(), [](const IRenderable* a, const IRenderable* b) { return a->m_sortKey > b->m_sortKey; });
            if (rs) {
                rs->SetBlendMode(4, 5);
                rs->SetAlphaTest(1, 0);
            }
            if (effectPass)
                effectPass(1);
            // Set again so that this queue starts with wrap whatever the effect pass left.
            if (rs)
                rs->SetTextureAddress(0, kWrap);
        }
        for (IRenderable* r : q)
            r->Render();
        if (i == 2 && effectPass)
            effectPass(4);
    }
}
