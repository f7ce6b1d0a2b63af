#include "system/render/RenderStateBatchMgrD3D.h"

#include <algorithm>

#include "platform/gfx/Device.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"

using namespace plat::gfx;

namespace {
const char kRenderStateBatchMgrD3DSource[] = ".\\system\\RenderStateBatchMgrD3D";
IRenderStateBatchMgr* g_batchMgr = nullptr;
} // namespace

IRenderStateBlock::~IRenderStateBlock()
{
    if (IRenderStateBatchMgr* mgr = IRenderStateBatchMgr::Get()) mgr->RemoveBlock(this);
}

CRenderStateBlockD3D::CRenderStateBlockD3D(IStateBlockRecorder* recorder, Device* device)
    : m_recorder(recorder), m_device(device)
{
}

CRenderStateBlockD3D::~CRenderStateBlockD3D() { ReleaseD3DBlock(); }

void CRenderStateBlockD3D::ReleaseD3DBlock() { SafeRelease(m_block); }

void CRenderStateBlockD3D::BeginBlock()
{
    Result r = m_device ? m_device->BeginStateBlock() : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kRenderStateBatchMgrD3DSource, __LINE__, "CRenderStateBlockD3D::BeginBlock", "Can't begin state block\n%s",
                          ErrorDescription(r));
}

void CRenderStateBlockD3D::EndBlock()
{
    StateBlock* block = nullptr;
    Result r = m_device ? m_device->EndStateBlock(&block) : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kRenderStateBatchMgrD3DSource, __LINE__, "CRenderStateBlockD3D::EndBlock", "Can't end state block\n%s",
                          ErrorDescription(r));
    SafeRelease(m_block);
    m_block = block;
}

void CRenderStateBlockD3D::Capture()
{
    Result r = m_block ? m_block->Capture() : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kRenderStateBatchMgrD3DSource, __LINE__, "CRenderStateBlockD3D::Capture", "Can't Capture state block\n%s",
                          ErrorDescription(r));
}

void CRenderStateBlockD3D::Apply()
{
    Result r = m_block ? m_block->Apply() : ERR_INVALIDCALL;
    if (Failed(r))
        ThrowQelException(kRenderStateBatchMgrD3DSource, __LINE__, "CRenderStateBlockD3D::Apply", "Can't apply state block\n%s",
                          ErrorDescription(r));
}

IRenderStateBatchMgr::IRenderStateBatchMgr() { g_batchMgr = this; }

IRenderStateBatchMgr::~IRenderStateBatchMgr()
{
    // Each deletion removes the block from the list, so the list is copied first.
    std::list<IRenderStateBlock*> copy = m_blocks;
    for (IRenderStateBlock* b : copy) delete b;
    m_blocks.clear();
    if (g_batchMgr == this) g_batchMgr = nullptr;
}

IRenderStateBatchMgr* IRenderStateBatchMgr::Get() { return g_batchMgr; }

bool IRenderStateBatchMgr::HasBlock(const IRenderStateBlock* block) const
{
    return block && std::find(m_blocks.begin(), m_blocks.end(), block) != m_blocks.end();
}

CRenderStateBatchMgrD3D::CRenderStateBatchMgrD3D() = default;

CRenderStateBatchMgrD3D::~CRenderStateBatchMgrD3D() = default;

CRenderStateBatchMgrD3D* CRenderStateBatchMgrD3D::Get()
{
    return dynamic_cast<CRenderStateBatchMgrD3D*>(IRenderStateBatchMgr::Get());
}

CRenderStateBlockD3D* CRenderStateBatchMgrD3D::NewBlock(IStateBlockRecorder* recorder)
{
    return new CRenderStateBlockD3D(recorder, m_device);
}

CRenderStateBlockD3D* CRenderStateBatchMgrD3D::CreateBlock(IStateBlockRecorder* recorder)
{
    CRenderStateBlockD3D* b = NewBlock(recorder);
    m_blocks.push_back(b);
    return b;
}

void CRenderStateBatchMgrD3D::RemoveBlock(IRenderStateBlock* block) { IRenderStateBatchMgr::RemoveBlock(block); }

void IRenderStateBatchMgr::RemoveBlock(IRenderStateBlock* block)
{
    for (auto it = m_blocks.begin(); it != m_blocks.end(); ++it)
        if (*it == block) {
            m_blocks.erase(it);
            return;
        }
}

void CRenderStateBatchMgrD3D::Initialize()
{
    IRenderSys* rs = IRenderSys::Get();
    m_device = rs ? rs->GetDevice() : nullptr;
    m_defaultBlock = CreateBlock(this);
}

void CRenderStateBatchMgrD3D::DeleteDefaultBlock()
{
    delete m_defaultBlock;
    m_defaultBlock = nullptr;
}

CRenderStateBlockD3D* CRenderStateBatchMgrD3D::GetDefaultBlock() { return m_defaultBlock; }

void CRenderStateBatchMgrD3D::RecordStateBlock(IRenderStateBlock*)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get()) rs->SetDefaultStates();
}

void CRenderStateBatchMgrD3D::OnLostDevice()
{
    for (IRenderStateBlock* b : m_blocks) static_cast<CRenderStateBlockD3D*>(b)->ReleaseD3DBlock();
}

void CRenderStateBatchMgrD3D::OnResetDevice()
{
    // Copied: a recorder may create or delete blocks while it records.
    std::list<IRenderStateBlock*> copy = m_blocks;
    for (IRenderStateBlock* b : copy) {
        auto* block = static_cast<CRenderStateBlockD3D*>(b);
        if (block->GetRecorder()) block->GetRecorder()->RecordStateBlock(block);
    }
}
