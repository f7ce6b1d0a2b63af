/*
 * Prepares and owns what a blur with a glow needs: two square render targets in the back buffer's
 * format, tap offsets for a horizontal and a vertical pass, two render state blocks and a vertex
 * buffer. The constructor settles the tap count and then calls Build, which stops early if the
 * device, the texture manager or a target is lacking. The destructor gives back whatever was
 * obtained, checking first that each manager still exists.
 */
#include "system/render/GaussianGlow.h"

#include "platform/gfx/Device.h"
#include "platform/gfx/Surface.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/Texture.h"
#include "system/render/TextureMgr.h"

using namespace plat::gfx;

namespace {
CGaussianGlow* g_pGlow = nullptr;
} // namespace

CGaussianGlow* CGaussianGlow::Get() { return g_pGlow; }

CGaussianGlow::CGaussianGlow(uint32_t targetSize, uint32_t taps, void* reserved)
    : m_targetSize(targetSize), m_taps(taps), m_reserved(reserved)
{
    g_pGlow = this;
    // A blur is centred on its texel: an odd count of taps, at most seven.
    if (m_taps % 2 == 0)
        ++m_taps;
    // Clamping after the rounding keeps the limit: 8 taps become 9 and then 7, while 4 become 5
    // and 0 becomes 1.
    if (m_taps > kMaxTaps)
        m_taps = kMaxTaps;
    Build();
}

void CGaussianGlow::Build()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    Device* device = rs ? rs->GetDevice() : nullptr;
    CTextureMgr* textures = CTextureMgr::Get();
    if (!device || !textures || m_targetSize == 0)
        return;
    Surface* back = nullptr;
    if (Failed(device->GetBackBuffer(0, 0, 0, &back)) || !back)
        return;
    SurfaceDesc desc;
    back->GetDesc(&desc);
    back->Release();
    m_backWidth = desc.Width;
    m_backHeight = desc.Height;
    m_targets[0] = textures->CreateNamedTexture("GuassianA", m_targetSize, m_targetSize, TEXKIND_RENDERTARGET, desc.Format);
    m_targets[1] = textures->CreateNamedTexture("GuassianB", m_targetSize, m_targetSize, TEXKIND_RENDERTARGET, desc.Format);
    if (!m_targets[0] || !m_targets[1])
        return;
    rs->AcquireStandInBackbuffer();
    m_standIn = true;
    // Offsets step one target texel at a time around zero: 5 taps on a 256 target give half = 2
    // and run from -2/256 to 2/256.
    const int half = int(m_taps / 2);
    for (int i = -half; i <= half; ++i) {
        const float offset = float(i) / float(m_targetSize);
        m_hTaps.emplace_back(offset, 0.0f);
        m_vTaps.emplace_back(0.0f, offset);
    }
    if (CRenderStateBatchMgrD3D* blocks = rs->GetBatchMgr()) {
        // The member has to be assigned before recording, because RecordStateBlock returns at once
        // for a block that is neither of the two.
        m_passBlock = blocks->CreateBlock(this);
        RecordStateBlock(m_passBlock);
        m_restoreBlock = blocks->CreateBlock(this);
        RecordStateBlock(m_restoreBlock);
    }
    if (CHwBufferMgrD3D* buffers = rs->GetHwBufferMgr())
        m_vb = buffers->CreateVertexBuffer(kVertexSize, kVertexCount, HWBUF_WRITEONLY, true, false);
    m_flags[2] = 1;
}

CGaussianGlow::~CGaussianGlow()
{
    // The buffer and the blocks belong to their managers as well: a manager that is gone (the
    // render system shut down first) has deleted them already.
    IHwBufferMgr* buffers = IHwBufferMgr::Get();
    if (buffers && buffers->HasVertexBuffer(m_vb))
        delete m_vb;
    m_vb = nullptr;
    IRenderStateBatchMgr* blocks = IRenderStateBatchMgr::Get();
    for (CRenderStateBlockD3D* block : {m_passBlock, m_restoreBlock})
        if (blocks && blocks->HasBlock(block))
            delete block; // takes it off the manager's list
    m_passBlock = m_restoreBlock = nullptr;
    if (m_standIn)
        if (CRenderSysD3D* rs = CRenderSysD3D::Get())
            rs->ReleaseStandInBackbuffer();
    if (CTextureMgr* textures = CTextureMgr::Get())
        for (uint32_t& t : m_targets)
            if (t)
                textures->ReleaseTexture(t);
    // A glow constructed later may have taken over the global pointer, and that registration must
    // survive this destructor.
    if (g_pGlow == this)
        g_pGlow = nullptr;
}

void CGaussianGlow::Apply() {}

// Fills either block, telling them apart by pointer. The restore block holds fixed values,
// blending off and wrapped addressing, not the states found before the pass.
void CGaussianGlow::RecordStateBlock(IRenderStateBlock* block)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    Device* device = rs ? rs->GetDevice() : nullptr;
    if (!block || !device || (block != m_passBlock && block != m_restoreBlock))
        return;
    const bool pass = block == m_passBlock;
    block->BeginBlock();
    device->SetRenderState(RS_ALPHABLENDENABLE, pass ? 1 : 0);
    if (pass) {
        // One plus one makes the blend additive, so successive draws sum up in the target instead
        // of replacing each other.
        device->SetRenderState(RS_SRCBLEND, BLEND_ONE);
        device->SetRenderState(RS_DESTBLEND, BLEND_ONE);
    }
    // With clamping, taps that fall outside the texture repeat its edge texels; wrapping would
    // bring in colour from the opposite side.
    const uint32_t address = pass ? TADDRESS_CLAMP : TADDRESS_WRAP;
    for (uint32_t stage = 0; stage < 2; ++stage) {
        device->SetSamplerState(stage, SAMP_ADDRESSU, address);
        device->SetSamplerState(stage, SAMP_ADDRESSV, address);
    }
    block->EndBlock();
}
