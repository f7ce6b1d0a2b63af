// The floor under bench_gfx's OpenGL figure: the same 2,000 textured, blended 20 x 20 quads a
// frame, eight 32 x 32 textures in turn, drawn with plain OpenGL and no device layer (one small
// program, client-memory vertices, straight into the window). Whatever this reaches on a given
// driver is what the device's OpenGL back end can reach at best.
//   kind 0: one draw per quad, texture changed before each (what bench_gfx does)
//   kind 1: one draw per quad, one texture for all
//   kind 2: all quads in one draw, one texture (what batching could give)
// The second argument is 1 when the heap is kept mapped between frames as the device's OpenGL
// back end does on a software renderer (see GlBackend.cpp), 0 for the C library's defaults.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <cstdint>
#include <vector>

namespace bench_gfx_rawgl {

namespace {

struct Vtx {
    float x, y;
    uint32_t color;
    float u, v;
};

constexpr uint32_t kQuads = 2000;
constexpr int kWidth = 800, kHeight = 600;

const char* kVertex = R"(#version 120
attribute vec2 a_pos; attribute vec4 a_color; attribute vec2 a_uv;
varying vec4 v_color; varying vec2 v_uv;
void main() {
    gl_Position = vec4(a_pos.x / 400.0 - 1.0, 1.0 - a_pos.y / 300.0, 0.0, 1.0);
    v_color = a_color.bgra; v_uv = a_uv;
})";
const char* kFragment = R"(#version 120
uniform sampler2D u_tex; varying vec4 v_color; varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_tex, v_uv) * v_color; })";

GLuint Program()
{
    GLuint prog = glCreateProgram();
    for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
        GLuint sh = glCreateShader(type);
        glShaderSource(sh, 1, &src, nullptr);
        glCompileShader(sh);
        glAttachShader(prog, sh);
        glDeleteShader(sh);
    }
    glBindAttribLocation(prog, 0, "a_pos");
    glBindAttribLocation(prog, 1, "a_color");
    glBindAttribLocation(prog, 2, "a_uv");
    glLinkProgram(prog);
    return prog;
}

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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext ctx = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!ctx) {
        if (window) SDL_DestroyWindow(window);
        state.SkipWithError("no OpenGL context");
        return;
    }
    SDL_GL_MakeCurrent(window, ctx);
    SDL_GL_SetSwapInterval(0);
    GLuint prog = Program();
    glUseProgram(prog);
    glUniform1i(glGetUniformLocation(prog, "u_tex"), 0);
    GLuint textures[8];
    glGenTextures(8, textures);
    std::vector<uint32_t> texels(32 * 32);
    for (uint32_t i = 0; i < 8; ++i) {
        for (uint32_t& t : texels) t = 0xFF000000u | (i * 0x1F1F1Fu);
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);
    // Six vertices a quad (two triangles), so that kind 2 draws every quad in one call.
    std::vector<Vtx> vertices(size_t(kQuads) * 6);
    for (uint32_t q = 0; q < kQuads; ++q) {
        const float x = float((q * 37) % 780), y = float((q * 53) % 580);
        const Vtx a{x, y, 0x80FFFFFFu, 0, 0}, b{x + 20, y, 0x80FFFFFFu, 1, 0};
        const Vtx c{x, y + 20, 0x80FFFFFFu, 0, 1}, d{x + 20, y + 20, 0x80FFFFFFu, 1, 1};
        Vtx* v = &vertices[size_t(q) * 6];
        v[0] = a, v[1] = b, v[2] = c, v[3] = b, v[4] = d, v[5] = c;
    }
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    auto frame = [&]() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const uint32_t draws = kind == 2 ? 1 : kQuads;
        const GLsizei count = kind == 2 ? GLsizei(kQuads * 6) : 6;
        if (kind != 0) glBindTexture(GL_TEXTURE_2D, textures[0]);
        for (uint32_t q = 0; q < draws; ++q) {
            const Vtx* v = &vertices[size_t(q) * 6];
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vtx), &v->x);
            glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vtx), &v->color);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vtx), &v->u);
            if (kind == 0) glBindTexture(GL_TEXTURE_2D, textures[q % 8]);
            glDrawArrays(GL_TRIANGLES, 0, count);
        }
        SDL_GL_SwapWindow(window);
    };
    frame(); // the driver builds its programs
    for (auto _ : state) frame();
    glFinish();
    state.counters["frames_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    glDeleteTextures(8, textures);
    glDeleteProgram(prog);
    SDL_GL_MakeCurrent(window, nullptr);
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(window);
}

} // namespace

BENCHMARK(BM_RawGlQuads)->Args({0, 0})->Args({0, 1})->Args({1, 1})->Args({2, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace bench_gfx_rawgl
