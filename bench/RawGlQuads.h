#pragma once
// The same 2,000 textured, blended 20 x 20 quads a frame that bench_gfx draws through the device,
// eight 32 x 32 textures in turn, drawn with plain OpenGL and no device layer (one small program,
// client-memory vertices, straight into a window of its own). Shared by bench_gfx_rawgl and by
// bench_gfx's comparison of the two in one run.
//   kind 0: one draw per quad, texture changed before each (what bench_gfx does)
//   kind 1: one draw per quad, one texture for all
//   kind 2: all quads in one draw, one texture (what batching could give)
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace rawglquads {

struct Vtx {
    float x, y;
    uint32_t color;
    float u, v;
};

constexpr uint32_t kQuads = 2000;
constexpr int kWidth = 800, kHeight = 600;

inline const char* const kVertex = R"(#version 120
attribute vec2 a_pos; attribute vec4 a_color; attribute vec2 a_uv;
varying vec4 v_color; varying vec2 v_uv;
void main() {
    gl_Position = vec4(a_pos.x / 400.0 - 1.0, 1.0 - a_pos.y / 300.0, 0.0, 1.0);
    v_color = a_color.bgra; v_uv = a_uv;
})";
inline const char* const kFragment = R"(#version 120
uniform sampler2D u_tex; varying vec4 v_color; varying vec2 v_uv;
void main() { gl_FragColor = texture2D(u_tex, v_uv) * v_color; })";

class Quads {
public:
    Quads() = default;
    Quads(const Quads&) = delete;
    Quads& operator=(const Quads&) = delete;
    ~Quads() { Close(); }

    // A hidden window and its context; false when there is no display.
    bool Open()
    {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        m_window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
        if (!m_context) {
            Close();
            return false;
        }
        MakeCurrent();
        SDL_GL_SetSwapInterval(0);
        m_program = glCreateProgram();
        for (auto [type, src] : {std::pair{GL_VERTEX_SHADER, kVertex}, std::pair{GL_FRAGMENT_SHADER, kFragment}}) {
            GLuint sh = glCreateShader(type);
            glShaderSource(sh, 1, &src, nullptr);
            glCompileShader(sh);
            glAttachShader(m_program, sh);
            glDeleteShader(sh);
        }
        glBindAttribLocation(m_program, 0, "a_pos");
        glBindAttribLocation(m_program, 1, "a_color");
        glBindAttribLocation(m_program, 2, "a_uv");
        glLinkProgram(m_program);
        glUseProgram(m_program);
        glUniform1i(glGetUniformLocation(m_program, "u_tex"), 0);
        glGenTextures(8, m_textures);
        std::vector<uint32_t> texels(32 * 32);
        for (uint32_t i = 0; i < 8; ++i) {
            for (uint32_t& t : texels) t = 0xFF000000u | (i * 0x1F1F1Fu);
            glBindTexture(GL_TEXTURE_2D, m_textures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 32, 32, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels.data());
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glViewport(0, 0, kWidth, kHeight);
        // Six vertices a quad (two triangles), so that kind 2 draws every quad in one call.
        m_vertices.resize(size_t(kQuads) * 6);
        for (uint32_t q = 0; q < kQuads; ++q) {
            const float x = float((q * 37) % 780), y = float((q * 53) % 580);
            const Vtx a{x, y, 0x80FFFFFFu, 0, 0}, b{x + 20, y, 0x80FFFFFFu, 1, 0};
            const Vtx c{x, y + 20, 0x80FFFFFFu, 0, 1}, d{x + 20, y + 20, 0x80FFFFFFu, 1, 1};
            Vtx* v = &m_vertices[size_t(q) * 6];
            v[0] = a, v[1] = b, v[2] = c, v[3] = b, v[4] = d, v[5] = c;
        }
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        return true;
    }

    // Makes this window's context the current one (before frames that follow another context's).
    void MakeCurrent() { SDL_GL_MakeCurrent(m_window, m_context); }

    void Frame(int kind)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const uint32_t draws = kind == 2 ? 1 : kQuads;
        const GLsizei count = kind == 2 ? GLsizei(kQuads * 6) : 6;
        if (kind != 0) glBindTexture(GL_TEXTURE_2D, m_textures[0]);
        for (uint32_t q = 0; q < draws; ++q) {
            const Vtx* v = &m_vertices[size_t(q) * 6];
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vtx), &v->x);
            glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vtx), &v->color);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vtx), &v->u);
            if (kind == 0) glBindTexture(GL_TEXTURE_2D, m_textures[q % 8]);
            glDrawArrays(GL_TRIANGLES, 0, count);
        }
        SDL_GL_SwapWindow(m_window);
    }

    void Close()
    {
        if (m_context) {
            MakeCurrent();
            glFinish();
            glDeleteTextures(8, m_textures);
            glDeleteProgram(m_program);
            SDL_GL_MakeCurrent(m_window, nullptr);
            SDL_GL_DeleteContext(m_context);
        }
        if (m_window) SDL_DestroyWindow(m_window);
        m_context = nullptr;
        m_window = nullptr;
    }

private:
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    GLuint m_program = 0;
    GLuint m_textures[8] = {};
    std::vector<Vtx> m_vertices;
};

} // namespace rawglquads
