#pragma once
// A back end that draws nothing and records what it was asked to do, for tests and for
// measuring the cost of the engine's own work per frame.
#include <mutex>
#include <string>
#include <vector>

#include "platform/gfx/Backend.h"

namespace plat::gfx {

struct RecordedCall {
    enum Op : uint32_t {
        BeginScene, EndScene, Present, Clear, Draw, StretchRect, ReadBack, ReadFront, ColorFill, UpdateSurface
    };
    Op op = Draw;
    // Draw: primitive type, primitive count, vertices or indices read, first vertex, indexed,
    // start index, texture of stage 0 (pointer), fvf. Clear: flags, colour, rect count.
    // UpdateSurface: the source rectangle (left, top, right, bottom) and the target's x, y; the
    // object is the target.
    uint32_t args[6] = {};
    const void* object = nullptr;
    uint32_t fvf = 0;
};

class NullBackend : public Backend {
public:
    BackendKind Kind() const override { return BackendKind::Null; }
    Result Open(const PresentParameters&, Surface*, Surface*) override { return OK; }
    void Close() override {}
    Result Resize(const PresentParameters&, Surface*, Surface*) override { return OK; }
    void BeginScene() override;
    void EndScene() override;
    Result Present() override;
    void Clear(const DeviceState& state, uint32_t count, const Rect* rects, uint32_t flags, Color color, float z,
               uint32_t stencil) override;
    void Draw(const DrawCall& call) override;
    Result StretchRect(Surface* src, const Rect& srcRect, Surface* dst, const Rect& dstRect,
                       TextureFilter filter) override;
    Result ReadBack(Surface* target, Surface* dest) override;
    Result ReadFrontBuffer(Surface* dest) override;
    Result UpdateSurface(Surface* src, const Rect& srcRect, Surface* dst, int32_t x, int32_t y) override;
    Result ColorFill(Surface* surface, const Rect& rect, Color color) override;
    void Forget(Resource*) override {}

    // The calls since the last ClearCalls (recording can be switched off for benchmarks).
    const std::vector<RecordedCall>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    void SetRecording(bool on) { m_recording = on; }
    uint32_t CountOf(RecordedCall::Op op) const;
    uint64_t DrawCount() const { return m_draws; }
    uint64_t PresentCount() const { return m_presents; }

private:
    void Record(const RecordedCall& c);
    std::vector<RecordedCall> m_calls;
    bool m_recording = true;
    uint64_t m_draws = 0;
    uint64_t m_presents = 0;
};

} // namespace plat::gfx
