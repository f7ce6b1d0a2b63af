#pragma once
// The full-screen glow filter: two square render targets of the back buffer's format, the
// horizontal and vertical tap offsets of a blur, a pass and a restore state block, and a
// vertex buffer for its quad. The game manager makes it at start-up and gives it its per-frame
// step, which draws nothing in this version; the options switch it on and off. Single instance
// behind a process-wide pointer.
#include <cstdint>
#include <utility>
#include <vector>

#include "system/render/RenderStateBatchMgrD3D.h"

class CHwVtxBufferD3D;

class CGaussianGlow final : public IStateBlockRecorder {
public:
    static constexpr uint32_t kTint = 0x60808080;
    static constexpr uint32_t kMaxTaps = 7;
    // One vertex of the full-screen quad: x, y, z, rhw, u, v.
    static constexpr uint32_t kVertexSize = 24;
    static constexpr uint32_t kVertexCount = 4;

    // Builds the targets, blocks and buffer when the render system can give them; without them
    // the filter stays not ready. `reserved` is kept and not used.
    CGaussianGlow(uint32_t targetSize, uint32_t taps, void* reserved);
    ~CGaussianGlow();
    CGaussianGlow(const CGaussianGlow&) = delete;
    CGaussianGlow& operator=(const CGaussianGlow&) = delete;

    static CGaussianGlow* Get();

    // The per-frame step (draws nothing).
    void Apply();
    // The options' glow switch.
    void SetEnabled(bool on) { m_flags[0] = on ? 1 : 0; }
    bool IsEnabled() const { return m_flags[0] != 0; }
    bool IsReady() const { return m_flags[2] != 0; }

    // Records the pass block (additive blending, clamped addressing on stages 0 and 1) or the
    // restore block (no blending, wrapped addressing); also after a device reset.
    void RecordStateBlock(IRenderStateBlock* block) override;

    uint32_t GetTarget(int index) const { return index == 0 || index == 1 ? m_targets[index] : 0; }
    uint32_t GetTargetSize() const { return m_targetSize; }
    uint32_t GetTapCount() const { return m_taps; }
    uint32_t GetTint() const { return m_tint; }
    uint32_t GetBackBufferWidth() const { return m_backWidth; }
    uint32_t GetBackBufferHeight() const { return m_backHeight; }
    CRenderStateBlockD3D* GetPassBlock() const { return m_passBlock; }
    CRenderStateBlockD3D* GetRestoreBlock() const { return m_restoreBlock; }
    const std::vector<std::pair<float, float>>& GetHorizontalTaps() const { return m_hTaps; }
    const std::vector<std::pair<float, float>>& GetVerticalTaps() const { return m_vTaps; }
    CHwVtxBufferD3D* GetVertexBuffer() const { return m_vb; }

private:
    void Build();

    uint8_t m_flags[3] = {}; // [0] switched on, [1] unused, [2] ready
    uint32_t m_targets[2] = {};
    uint32_t m_targetSize;
    uint32_t m_taps;
    void* m_reserved;
    uint32_t m_tint = kTint;
    uint32_t m_backWidth = 0;
    uint32_t m_backHeight = 0;
    CRenderStateBlockD3D* m_passBlock = nullptr;
    CRenderStateBlockD3D* m_restoreBlock = nullptr;
    std::vector<std::pair<float, float>> m_hTaps;
    std::vector<std::pair<float, float>> m_vTaps;
    CHwVtxBufferD3D* m_vb = nullptr;
    bool m_standIn = false; // the substitute back buffer was acquired
};
