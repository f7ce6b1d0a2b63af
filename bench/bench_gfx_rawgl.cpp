// The floor under bench_gfx's OpenGL figure: the same 2,000 textured, blended 20 x 20 quads a
// frame drawn with plain OpenGL and no device layer (RawGlQuads.h). Whatever this reaches on a
// given driver is what the device's OpenGL back end can reach at best; bench_gfx's
// BM_QuadsOpenGLAgainstRawGl compares the two in one run.
//   kind 0: one draw per quad, texture changed before each (what bench_gfx does)
//   kind 1: one draw per quad, one texture for all
//   kind 2: all quads in one draw, one texture (what batching could give)
// The second argument is 1 when the heap is kept mapped between frames as the device's OpenGL
// back end does on a software renderer (see GlBackend.cpp), 0 for the C library's defaults.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "RawGlQuads.h"

namespace bench_gfx_rawgl {

namespace {

void BM_RawGlQuads(benchmark::State& state)
{
    const int kind = int(state.range(0));
    if (state.range(1)) {
        mallopt(M_TRIM_THRESHOLD, 128 << 20);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    } else {
        mallopt(M_TRIM_THRESHOLD, 128 << 10);
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
    }
    rawglquads::Quads quads;
    if (!quads.Open()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    quads.Frame(kind); // the driver builds its programs
    for (auto _ : state) quads.Frame(kind);
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_RawGlQuads)->Args({0, 0})->Args({0, 1})->Args({1, 1})->Args({2, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace bench_gfx_rawgl
