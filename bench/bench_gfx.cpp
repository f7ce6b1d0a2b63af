// Frame cost of a busy 2D screen: 2,000 textured quads per frame through the device, appended
// to one dynamic vertex buffer in a ring, eight textures in turn. The null back end measures
// the engine-side cost of the device (target: at most 0.5 ms a frame); the OpenGL back end runs
// on the display of `./dev.sh bench` (Mesa's software renderer under Xvfb; target: 60 frames a
// second at 800 x 600).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gfx/NullBackend.h"
#include "support/render/GfxTestDevice.h"

namespace bench_gfx {

using namespace plat::gfx;

namespace {

struct Vtx {
    float x, y, z;
    uint32_t color;
    float u, v;
};

constexpr uint32_t kQuads = 2000;
constexpr uint32_t kRingVertices = 8192;

void DrawFrames(benchmark::State& state, BackendKind kind)
{
    Device* device = testsupport::CreateTestDevice(kind);
    if (!device) {
        state.SkipWithError("no device for this back end");
        return;
    }
    if (kind == BackendKind::Null) static_cast<NullBackend*>(device->GetBackend())->SetRecording(false);
    std::vector<Texture*> textures(8);
    for (uint32_t i = 0; i < textures.size(); ++i) {
        device->CreateTexture(32, 32, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &textures[i]);
        LockedRect lr;
        textures[i]->LockRect(0, &lr, nullptr, 0);
        for (uint32_t p = 0; p < 32 * 32; ++p) static_cast<uint32_t*>(lr.pBits)[p] = 0xFF000000u | (i * 0x1F1F1Fu);
        textures[i]->UnlockRect(0);
    }
    VertexBuffer* ring = nullptr;
    device->CreateVertexBuffer(kRingVertices * sizeof(Vtx), USAGE_DYNAMIC | USAGE_WRITEONLY, 0, POOL_DEFAULT, &ring);
    plat::math::Matrix ortho;
    plat::math::MatrixOrthoOffCenterLH(&ortho, 0, 800, 600, 0, -150, 150);
    device->SetTransform(TS_PROJECTION, &ortho);
    device->SetRenderState(RS_LIGHTING, 0);
    device->SetRenderState(RS_ZENABLE, 0);
    device->SetRenderState(RS_ALPHABLENDENABLE, 1);
    device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device->SetFVF(FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
    device->SetStreamSource(0, ring, 0, sizeof(Vtx));
    uint32_t position = 0;
    auto frame = [&]() {
        device->BeginScene();
        device->Clear(0, nullptr, CLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        for (uint32_t q = 0; q < kQuads; ++q) {
            uint32_t flags = LOCK_NOOVERWRITE;
            if (position + 4 > kRingVertices) {
                position = 0;
                flags = LOCK_DISCARD;
            }
            Vtx* v = nullptr;
            ring->Lock(position * sizeof(Vtx), 4 * sizeof(Vtx), reinterpret_cast<void**>(&v), flags);
            const float x = float((q * 37) % 780), y = float((q * 53) % 580);
            v[0] = {x, y, 0, 0x80FFFFFFu, 0, 0};
            v[1] = {x + 20, y, 0, 0x80FFFFFFu, 1, 0};
            v[2] = {x, y + 20, 0, 0x80FFFFFFu, 0, 1};
            v[3] = {x + 20, y + 20, 0, 0x80FFFFFFu, 1, 1};
            ring->Unlock();
            device->SetTexture(0, textures[q % textures.size()]);
            device->DrawPrimitive(PT_TRIANGLESTRIP, position, 2);
            position += 4;
        }
        device->EndScene();
        device->Present(nullptr, nullptr, nullptr, nullptr);
    };
    // The first frame makes the driver build its programs: not part of the frame cost.
    frame();
    for (auto _ : state) frame();
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["quads"] = kQuads;
    device->SetTexture(0, nullptr);
    device->SetStreamSource(0, nullptr, 0, 0);
    ring->Release();
    for (Texture* t : textures) t->Release();
    device->Release();
}

void BM_QuadsNullBackend(benchmark::State& state) { DrawFrames(state, BackendKind::Null); }
void BM_QuadsOpenGL(benchmark::State& state) { DrawFrames(state, BackendKind::OpenGL); }

} // namespace

BENCHMARK(BM_QuadsNullBackend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuadsOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace bench_gfx
