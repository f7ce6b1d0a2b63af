#pragma once
// The scene manager: the one tree of scene nodes, the lights of the frame and the four render
// queues. Update computes world transforms and animation; Render collects the tree into the
// queues, sorts the two blended queues by distance to the camera and draws them in order, with
// the particle-effect passes between them.
#include <cstdint>
#include <functional>
#include <vector>

class CSceneNode;
class CLightNode;
class IRenderable;

class CSceneMgr {
public:
    static constexpr int kQueues = 4;

    CSceneMgr();
    ~CSceneMgr();
    CSceneMgr(const CSceneMgr&) = delete;
    CSceneMgr& operator=(const CSceneMgr&) = delete;

    static CSceneMgr* Get();

    // Room for 512 entries in queues 0, 1 and 2.
    void Initialize();
    void Update();
    void Render();
    void ClearScene();
    void AddLight(CLightNode* light);
    void Enqueue(IRenderable* drawable);

    CSceneNode* GetRoot() const { return m_root; }
    const std::vector<IRenderable*>& GetQueue(int i) const { return m_queues[i]; }
    const std::vector<CLightNode*>& GetLights() const { return m_lights; }

    uint8_t enabled = 1;
    // The particle-effect passes drawn inside the queues (pass 1 after the blended queue is set
    // up, pass 4 after it is drawn); installed by the effect system.
    std::function<void(int pass)> effectPass;

private:
    CSceneNode* m_root;
    std::vector<CLightNode*> m_lights;
    std::vector<IRenderable*> m_queues[kQueues];
};
