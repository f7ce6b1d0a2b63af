// Frame cost of a busy 2D screen: 2,000 textured quads per frame through the device, appended
// to one dynamic vertex buffer in a ring, eight textures in turn. The null back end measures
// the engine-side cost of the device (target: at most 0.5 ms a frame); the OpenGL back end runs
// on the display of `./dev.sh bench` (Mesa's software renderer under Xvfb; target: 60 frames a
// second at 800 x 600, and at least 95 % of plain OpenGL's frame rate on the same quads in the
// same run: BM_QuadsOpenGLAgainstRawGl).
#include <benchmark/benchmark.h>

#include <vector>

#include "RawGlQuads.h"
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

// The device, its eight textures and the vertex ring of one run.
class DeviceQuads {
public:
    DeviceQuads() = default;
    DeviceQuads(const DeviceQuads&) = delete;
    DeviceQuads& operator=(const DeviceQuads&) = delete;
    ~DeviceQuads() { Close(); }

    bool Open(BackendKind kind)
    {
        m_device = testsupport::CreateTestDevice(kind);
        if (!m_device) return false;
        if (kind == BackendKind::Null) static_cast<NullBackend*>(m_device->GetBackend())->SetRecording(false);
        for (uint32_t i = 0; i < m_textures.size(); ++i) {
            m_device->CreateTexture(32, 32, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &m_textures[i]);
            LockedRect lr;
            m_textures[i]->LockRect(0, &lr, nullptr, 0);
            for (uint32_t p = 0; p < 32 * 32; ++p) static_cast<uint32_t*>(lr.pBits)[p] = 0xFF000000u | (i * 0x1F1F1Fu);
            m_textures[i]->UnlockRect(0);
        }
        m_device->CreateVertexBuffer(kRingVertices * sizeof(Vtx), USAGE_DYNAMIC | USAGE_WRITEONLY, 0, POOL_DEFAULT, &m_ring);
        plat::math::Matrix ortho;
        plat::math::MatrixOrthoOffCenterLH(&ortho, 0, 800, 600, 0, -150, 150);
        m_device->SetTransform(TS_PROJECTION, &ortho);
        m_device->SetRenderState(RS_LIGHTING, 0);
        m_device->SetRenderState(RS_ZENABLE, 0);
        m_device->SetRenderState(RS_ALPHABLENDENABLE, 1);
        m_device->SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
        m_device->SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
        m_device->SetFVF(FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
        m_device->SetStreamSource(0, m_ring, 0, sizeof(Vtx));
        return true;
    }

    void Frame()
    {
        m_device->BeginScene();
        m_device->Clear(0, nullptr, CLEAR_TARGET, 0xFF000000u, 1.0f, 0);
        for (uint32_t q = 0; q < kQuads; ++q) {
            uint32_t flags = LOCK_NOOVERWRITE;
            if (m_position + 4 > kRingVertices) {
                m_position = 0;
                flags = LOCK_DISCARD;
            }
            Vtx* v = nullptr;
            m_ring->Lock(m_position * sizeof(Vtx), 4 * sizeof(Vtx), reinterpret_cast<void**>(&v), flags);
            const float x = float((q * 37) % 780), y = float((q * 53) % 580);
            v[0] = {x, y, 0, 0x80FFFFFFu, 0, 0};
            v[1] = {x + 20, y, 0, 0x80FFFFFFu, 1, 0};
            v[2] = {x, y + 20, 0, 0x80FFFFFFu, 0, 1};
            v[3] = {x + 20, y + 20, 0, 0x80FFFFFFu, 1, 1};
            m_ring->Unlock();
            m_device->SetTexture(0, m_textures[q % m_textures.size()]);
            m_device->DrawPrimitive(PT_TRIANGLESTRIP, m_position, 2);
            m_position += 4;
        }
        m_device->EndScene();
        m_device->Present(nullptr, nullptr, nullptr, nullptr);
    }

    void Close()
    {
        if (!m_device) return;
        m_device->SetTexture(0, nullptr);
        m_device->SetStreamSource(0, nullptr, 0, 0);
        if (m_ring) m_ring->Release();
        for (Texture* t : m_textures)
            if (t) t->Release();
        m_device->Release();
        m_device = nullptr;
    }

private:
    Device* m_device = nullptr;
    std::vector<Texture*> m_textures = std::vector<Texture*>(8, nullptr);
    VertexBuffer* m_ring = nullptr;
    uint32_t m_position = 0;
};

void DrawFrames(benchmark::State& state, BackendKind kind)
{
    DeviceQuads quads;
    if (!quads.Open(kind)) {
        state.SkipWithError("no device for this back end");
        return;
    }
    // The first frame makes the driver build its programs: not part of the frame cost.
    quads.Frame();
    for (auto _ : state) quads.Frame();
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["quads"] = kQuads;
}

// The device on OpenGL against the same quads in plain OpenGL (kind 0 of bench_gfx_rawgl: a
// texture change before each draw), in turns of a few frames each within one run, so that both
// see the same load of a shared machine. `device_per_rawgl` is the device's frame rate as a share
// of plain OpenGL's (target: at least 0.95).
void BM_QuadsOpenGLAgainstRawGl(benchmark::State& state)
{
    DeviceQuads device;
    rawglquads::Quads raw;
    if (!device.Open(BackendKind::OpenGL) || !raw.Open()) {
        state.SkipWithError("no OpenGL display (run under xvfb-run)");
        return;
    }
    constexpr int kTurn = 4;
    uint64_t deviceTime = 0, rawTime = 0;
    device.Frame();
    raw.MakeCurrent();
    raw.Frame(0);
    for (auto _ : state) {
        const uint64_t a = SDL_GetPerformanceCounter();
        for (int i = 0; i < kTurn; ++i) device.Frame();
        const uint64_t b = SDL_GetPerformanceCounter();
        raw.MakeCurrent();
        for (int i = 0; i < kTurn; ++i) raw.Frame(0);
        const uint64_t c = SDL_GetPerformanceCounter();
        deviceTime += b - a;
        rawTime += c - b;
    }
    const double frames = double(state.iterations()) * kTurn;
    const double ticks = double(SDL_GetPerformanceFrequency());
    const double deviceSeconds = double(deviceTime) / ticks;
    const double rawSeconds = double(rawTime) / ticks;
    if (deviceSeconds > 0 && rawSeconds > 0) {
        state.counters["device_fps"] = frames / deviceSeconds;
        state.counters["rawgl_fps"] = frames / rawSeconds;
        state.counters["device_per_rawgl"] = rawSeconds / deviceSeconds;
    }
    state.SetLabel("device frame rate / plain OpenGL's, target >= 0.95");
}

void BM_QuadsNullBackend(benchmark::State& state) { DrawFrames(state, BackendKind::Null); }
void BM_QuadsOpenGL(benchmark::State& state) { DrawFrames(state, BackendKind::OpenGL); }

} // namespace

BENCHMARK(BM_QuadsNullBackend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuadsOpenGL)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_QuadsOpenGLAgainstRawGl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6.0);

} // namespace bench_gfx
