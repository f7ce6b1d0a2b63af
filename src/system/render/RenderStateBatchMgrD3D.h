#pragma once
// Render-state blocks: a recorded set of render, texture-stage and sampler states applied in one
// call. The manager creates and tracks every block, keeps the engine's default block, and
// carries the blocks across a device reset (a block lives in the device: it is released when the
// device is lost and recorded again by its recorder once the device is back).
#include <cstddef>
#include <list>

namespace plat::gfx {
class Device;
class StateBlock;
} // namespace plat::gfx

class IRenderStateBlock;

// Implemented by whoever owns a block: begins it, sets its states, ends it, may apply it.
class IStateBlockRecorder {
public:
    virtual void RecordStateBlock(IRenderStateBlock* block) = 0;

protected:
    ~IStateBlockRecorder() = default;
};

class IRenderStateBlock {
public:
    virtual ~IRenderStateBlock();
    virtual void BeginBlock() = 0;
    virtual void EndBlock() = 0;
    virtual void Capture() = 0;
    virtual void Apply() = 0;
};

class CRenderStateBlockD3D : public IRenderStateBlock {
public:
    CRenderStateBlockD3D(IStateBlockRecorder* recorder, plat::gfx::Device* device);
    ~CRenderStateBlockD3D() override;
    void BeginBlock() override;
    void EndBlock() override;
    void Capture() override;
    void Apply() override;

    IStateBlockRecorder* GetRecorder() const { return m_recorder; }
    plat::gfx::StateBlock* GetD3DBlock() const { return m_block; }
    // Device lost: the device's block goes; the block stays listed without one.
    void ReleaseD3DBlock();

private:
    IStateBlockRecorder* m_recorder;
    plat::gfx::Device* m_device;
    plat::gfx::StateBlock* m_block = nullptr;
};

class IRenderStateBatchMgr {
public:
    IRenderStateBatchMgr();
    virtual ~IRenderStateBatchMgr();
    static IRenderStateBatchMgr* Get();
    // Unlinks the first list node that holds the block (also while the manager is destroyed).
    virtual void RemoveBlock(IRenderStateBlock* block);
    // Whether the block is listed (still alive and owned by this manager).
    bool HasBlock(const IRenderStateBlock* block) const;

protected:
    std::list<IRenderStateBlock*> m_blocks;
};

class CRenderStateBatchMgrD3D : public IRenderStateBatchMgr, public IStateBlockRecorder {
public:
    CRenderStateBatchMgrD3D();
    ~CRenderStateBatchMgrD3D() override;
    static CRenderStateBatchMgrD3D* Get();

    // Makes a block bound to the manager's device and `recorder`, not listed.
    virtual CRenderStateBlockD3D* NewBlock(IStateBlockRecorder* recorder);
    virtual void Initialize();
    virtual void DeleteDefaultBlock();
    // Makes a listed block owned by the manager.
    virtual CRenderStateBlockD3D* CreateBlock(IStateBlockRecorder* recorder);
    void RemoveBlock(IRenderStateBlock* block) override;
    virtual CRenderStateBlockD3D* GetDefaultBlock();

    void RecordStateBlock(IRenderStateBlock* block) override;
    void OnLostDevice();
    void OnResetDevice();
    size_t GetBlockCount() const { return m_blocks.size(); }

private:
    plat::gfx::Device* m_device = nullptr;
    CRenderStateBlockD3D* m_defaultBlock = nullptr;
};
