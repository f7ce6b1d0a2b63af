/*
 * Carries out a Direct3D-style fixed-function device with OpenGL 2.1 and shader programs generated
 * on demand. A draw picks the target, applies changed render states, mirrors textures and buffers
 * into OpenGL objects, chooses a program by its key, sends uniforms and attributes, then issues
 * the call. What the context was last told is remembered in the back end's fields, so code that
 * goes around them has to update or invalidate them. The back buffer lives either in a texture or
 * in the window itself, and a presented frame is saved just before the back buffer is next
 * written. Released resources are queued and deleted later with the context current.
 */
#include "platform/gfx/GlBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Settings.h"
#include "platform/gfx/DeviceState.h"
#include "platform/gfx/IndexBuffer.h"
#include "platform/gfx/PixelConvert.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/VertexBuffer.h"

namespace plat::gfx {

// The OpenGL side of one resource. The Ensure functions create it on first use and hang it on the
// resource; Forget takes it off again and DeleteForgotten frees both the OpenGL name and this
// struct. EnsureSurface and EnsureVertexBuffer change the kind, which decides how the name is
// deleted.
struct GlObject {
    enum Kind { TextureObject, BufferObject, RenderbufferObject } kind = TextureObject;
    GLuint name = 0;
    // ApplySampler reads this: a texture with one level gets no mipmap filter, whatever the
    // sampler asks for.
    uint32_t levels = 1;
    // Sampler values last set on a texture object.
    GLint minFilter = -1, magFilter = -1, wrapS = -1, wrapT = -1;
    // Last border colour sent, as 0xAARRGGBB. It starts at 0, transparent black, which is also
    // OpenGL's initial border colour, so a first request for 0 needs no call.
    uint32_t border = 0;
};

// A linked program with its uniform locations. A location of -1 is OpenGL's answer for a uniform
// the program does not use, and uploads to it are skipped or ignored.
struct GlProgram {
    GLuint program = 0;
    GLint world = -1, view = -1, proj = -1, normalMatrix = -1, texMat = -1, vp = -1, pix = -1;
    GLint matDiffuse = -1, matAmbient = -1, matSpecular = -1, matEmissive = -1, matPower = -1, globalAmbient = -1;
    GLint lDiffuse = -1, lSpecular = -1, lAmbient = -1, lPos = -1, lDir = -1, lAtt = -1, lSpot = -1;
    GLint tfactor = -1, alphaRef = -1;
    // The back end's change counters as they stood at this program's last upload. Uniform values
    // belong to the program, so each program needs its own record: a change made while another
    // program was in use still shows as a difference here. ForgetState sets them to 0 to force a
    // new upload.
    uint64_t serialTransforms = 0, serialLights = 0, serialMaterial = 0, serialMisc = 0;
    uint32_t worldUploaded = 0;
};

// The state the context is known to have. The valid flag covers the render states, depth use and
// the colour mask; the framebuffer, viewport, clip planes, vertex format and window flag carry
// their own "not known" values, because they are compared separately.
struct GlBackend::Applied {
    bool valid = false;
    // 0 is the window's framebuffer, so it cannot stand for "not known"; all ones does.
    GLuint fbo = 0xFFFFFFFFu;
    // An X of all ones matches no real viewport, so the next BindTarget sends the viewport again.
    // Voiding X alone is enough, since the whole struct is compared.
    Viewport viewport{0xFFFFFFFFu, 0, 0, 0, -1, -1};
    // The complete render state array as of the last ApplyFixedState, compared group by group
    // there. It means nothing while valid is false.
    uint32_t rs[kRenderStateCount] = {};
    GLuint program = 0;
    // ApplyFixedState keeps six bits at most, so all ones differs from every real mask and forces
    // the planes to be set.
    uint32_t clipPlanes = 0xFFFFFFFFu;
    uint32_t fvf = 0xFFFFFFFFu;
    // Whether the last applied state had a depth surface. Losing or gaining one switches the depth
    // and stencil tests even when no render state changed.
    bool depthAttached = false;
    int32_t window = -1;  // the target is the window (1), another target (0), not known (-1)
    int32_t alphaKept = -1; // the window's alpha is kept at 1 for the target (1), not (0), not known (-1)
};

namespace {

// Factors not listed count as one. The destination alpha factors read 1 in a target stored without
// alpha, which is one reason TargetInternal picks the storage with care.
GLenum BlendFactor(uint32_t b)
{
    switch (b) {
    case BLEND_ZERO: return GL_ZERO;
    case BLEND_ONE: return GL_ONE;
    case BLEND_SRCCOLOR: return GL_SRC_COLOR;
    case BLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
    case BLEND_SRCALPHA: return GL_SRC_ALPHA;
    case BLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    case BLEND_DESTALPHA: return GL_DST_ALPHA;
    case BLEND_INVDESTALPHA: return GL_ONE_MINUS_DST_ALPHA;
    case BLEND_DESTCOLOR: return GL_DST_COLOR;
    case BLEND_INVDESTCOLOR: return GL_ONE_MINUS_DST_COLOR;
    case BLEND_SRCALPHASAT: return GL_SRC_ALPHA_SATURATE;
    default: return GL_ONE;
    }
}

GLenum BlendEquation(uint32_t op)
{
    switch (op) {
    case BLENDOP_SUBTRACT: return GL_FUNC_SUBTRACT;
    case BLENDOP_REVSUBTRACT: return GL_FUNC_REVERSE_SUBTRACT;
    case BLENDOP_MIN: return GL_MIN;
    case BLENDOP_MAX: return GL_MAX;
    default: return GL_FUNC_ADD;
    }
}

// Values not listed, zero included, let everything pass.
GLenum CompareFunc(uint32_t f)
{
    switch (f) {
    case CMP_NEVER: return GL_NEVER;
    case CMP_LESS: return GL_LESS;
    case CMP_EQUAL: return GL_EQUAL;
    case CMP_LESSEQUAL: return GL_LEQUAL;
    case CMP_GREATER: return GL_GREATER;
    case CMP_NOTEQUAL: return GL_NOTEQUAL;
    case CMP_GREATEREQUAL: return GL_GEQUAL;
    default: return GL_ALWAYS;
    }
}

GLenum PrimitiveMode(PrimitiveType t)
{
    switch (t) {
    case PT_POINTLIST: return GL_POINTS;
    case PT_LINELIST: return GL_LINES;
    case PT_LINESTRIP: return GL_LINE_STRIP;
    case PT_TRIANGLESTRIP: return GL_TRIANGLE_STRIP;
    case PT_TRIANGLEFAN: return GL_TRIANGLE_FAN;
    default: return GL_TRIANGLES;
    }
}

// Mirror-once gets edge clamping, and values not listed repeat, which is OpenGL's own default.
GLint AddressMode(uint32_t a)
{
    switch (a) {
    case TADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    case TADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
    case TADDRESS_BORDER: return GL_CLAMP_TO_BORDER;
    case TADDRESS_MIRRORONCE: return GL_CLAMP_TO_EDGE;
    default: return GL_REPEAT;
    }
}

// How a format's pixels are stored by OpenGL and how they lie in memory. For compressed formats
// the format and type stay 0 and are not read, since the upload then takes the internal format and
// a byte count.
struct GlFormat {
    GLint internal = GL_RGBA8;
    GLenum format = GL_BGRA;
    GLenum type = GL_UNSIGNED_BYTE;
    bool compressed = false;
};

// On a little-endian machine a 32-bit 0xAARRGGBB pixel lies in memory as blue, green, red, alpha,
// hence GL_BGRA with bytes. The 16-bit types ending in _REV put the first component, blue, in the
// lowest bits and alpha in the highest, which is the order of the A1R5G5B5 and A4R4G4B4 words.
GlFormat FormatOf(Format f)
{
    switch (f) {
    case FMT_A8R8G8B8: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    // Storage without alpha makes the texture read alpha 1 whatever the unused byte holds. The
    // same holds for the unused top bit of X1R5G5B5.
    case FMT_X8R8G8B8: return {GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE};
    case FMT_R8G8B8: return {GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE};
    case FMT_R5G6B5: return {GL_RGB8, GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case FMT_X1R5G5B5: return {GL_RGB5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    case FMT_A1R5G5B5: return {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV};
    case FMT_A4R4G4B4: return {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV};
    case FMT_A8: return {GL_ALPHA8, GL_ALPHA, GL_UNSIGNED_BYTE};
    case FMT_L8: return {GL_LUMINANCE8, GL_LUMINANCE, GL_UNSIGNED_BYTE};
    case FMT_A8L8: return {GL_LUMINANCE8_ALPHA8, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    case FMT_DXT1: return {GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0, true};
    case FMT_DXT3: return {GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0, true};
    case FMT_DXT5: return {GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0, true};
    default: return {GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE};
    }
}

// Render targets keep an alpha channel only when their format has one.
GLint TargetInternal(Format f)
{
    // Formats not listed get an alpha channel. Callers also compare the result with GL_RGBA8 to
    // learn whether a back buffer's alpha has to be kept.
    return (f == FMT_X8R8G8B8 || f == FMT_R5G6B5 || f == FMT_X1R5G5B5 || f == FMT_R8G8B8) ? GL_RGB8 : GL_RGBA8;
}

// Splits a 0xAARRGGBB colour into red, green, blue, alpha from 0 to 1. For example 0x80FF0040
// gives 1, 0, 0.251 and 0.502.
void ColorOf(Color c, float out[4])
{
    out[0] = float((c >> 16) & 255) / 255.0f;
    out[1] = float((c >> 8) & 255) / 255.0f;
    out[2] = float(c & 255) / 255.0f;
    out[3] = float(c >> 24) / 255.0f;
}

// Returns the shader object even when the source does not compile. The messages go to stderr with
// the source, and linking in ProgramFor then fails and is reported as well.
GLuint Compile(GLenum type, const std::string& src)
{
    GLuint sh = glCreateShader(type);
    const char* text = src.c_str();
    glShaderSource(sh, 1, &text, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(sh, sizeof log - 1, nullptr, log);
        std::fprintf(stderr, "gfx: shader does not compile: %s\n%s\n", log, text);
    }
    return sh;
}

// Renderers that draw on the CPU (Mesa's llvmpipe and softpipe).
bool IsSoftwareRenderer(const char* renderer)
{
    if (!renderer) return false;
    const std::string name(renderer);
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("Software Rasterizer") != std::string::npos;
}

// A software renderer allocates its per-frame scene data (tens of MB at a few thousand draws a
// frame) and its per-draw vertex data (hundreds of KB for a skinned mesh) on the heap and frees
// them again. With the C library's defaults the scene's heap is handed back to the system after
// every frame, and each large vertex block is a mapping of its own: both are faulted in again
// page by page, with TLB flushes across the renderer's threads, which took more than half of
// the frame. Blocks up to 32 MB now come from the heap, and up to 128 MB of free heap stay
// mapped: no more memory than the frame's peak.
void KeepHeapForSoftwareRenderer()
{
    // The allocator's settings belong to the whole process, so they are made once however many
    // devices are created.
    static std::once_flag once;
    std::call_once(once, [] {
        const Settings& settings = GetSettings();
        const int64_t keep = settings.GetInt("gfx.softwareHeapKeep", int64_t(128) << 20);
        const int64_t block = settings.GetInt("gfx.softwareHeapBlock", int64_t(32) << 20);
        // Values of 0 or less, or above 1 GB, leave the C library's own threshold in place; the
        // upper bound also keeps the cast to int from overflowing.
        if (keep > 0 && keep <= (int64_t(1) << 30)) mallopt(M_TRIM_THRESHOLD, int(keep));
        // 32 MB is the largest mapping threshold that 64-bit glibc accepts, so a bigger setting is
        // ignored here instead of being refused by mallopt. Setting a threshold also stops glibc
        // from adjusting it by itself.
        if (block > 0 && block <= (int64_t(32) << 20)) mallopt(M_MMAP_THRESHOLD, int(block));
    });
}

} // namespace

// SDL reads these when it creates a window, so they have to be set before that. CreateContext
// calls this for its own hidden window; a window passed in by the caller keeps the buffers it was
// created with.
void SetWindowBufferAttributes()
{
    // The depth and stencil buffer of the window has the format of the back end's own (24 and 8
    // bits), so that the window can stand in for the back buffer and its depth buffer. Its alpha
    // channel serves back buffers with alpha and lets the presented frame be kept by a plain copy
    // (KeepPresentedFrame); for back buffers without alpha it stays 1.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

GlBackend::GlBackend() : m_applied(std::make_unique<Applied>()) {}

// Deletion needs this device's context current, as OpenGL names mean something else, or nothing,
// in another one. The forgotten objects go first because DeleteForgotten also edits the
// framebuffer table that is emptied next.
GlBackend::~GlBackend()
{
    if (m_context) {
        MakeCurrent();
        DeleteForgotten();
        for (auto& [key, prog] : m_programs) glDeleteProgram(prog->program);
        for (auto& [key, fbo] : m_fbos) glDeleteFramebuffers(1, &fbo);
        if (m_frontTexture) glDeleteTextures(1, &m_frontTexture);
        // The context is released from the thread before it is deleted.
        SDL_GL_MakeCurrent(m_window, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    }
    // A window passed to CreateContext belongs to the caller and is left alone.
    if (m_ownWindow && m_window) SDL_DestroyWindow(m_window);
    // SDL's video stays initialised: shutting it down unloads the GL driver, which other
    // devices of the process (and the window) may still need.
}

// Makes the context, checks that it can do the work and finds out whether the window can serve as
// the back buffer. A null window means a hidden one is made here. On failure the window and
// context made so far stay in the fields, and the destructor clears them up.
Result GlBackend::CreateContext(SDL_Window* window, uint32_t width, uint32_t height, bool vsync)
{
    // The compatibility profile is needed for features the back end uses and the core profile
    // lacks: drawing from client memory, luminance and alpha textures, glClipPlane and the matrix
    // stack. It is a lambda because the second window attempt resets all attributes and has to set
    // these again.
    auto contextAttributes = [] {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    };
    contextAttributes();
    if (!window) {
        // A hidden window of our own is never shown, so a back buffer with alpha may be drawn in
        // it (in a shown window a compositor could show the desktop through pixels whose alpha is
        // below 1; there the window's alpha stays 1).
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "gfx: no video: %s\n", SDL_GetError());
            return ERR_NOTAVAILABLE;
        }
        // (Set once video runs: SDL ignores them before.)
        SetWindowBufferAttributes();
        auto make = [&] {
            // A size of 0 is raised to 1, since SDL does not make a window without area. Resize
            // gives the window its final size later.
            return SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, int(std::max(1u, width)),
                                    int(std::max(1u, height)), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        };
        window = make();
        if (!window) { // no visual with those buffers: the targets are all framebuffer objects then
            // This drops the depth, stencil and alpha requests that may have prevented the first
            // window. It drops the context attributes too, so they are set again before the retry.
            SDL_GL_ResetAttributes();
            contextAttributes();
            window = make();
        }
        if (!window) {
            std::fprintf(stderr, "gfx: no window: %s\n", SDL_GetError());
            return ERR_NOTAVAILABLE;
        }
        m_ownWindow = true;
    }
    m_window = window;
    SDL_GLContext ctx = SDL_GL_CreateContext(window);
    if (!ctx) {
        std::fprintf(stderr, "gfx: no OpenGL context: %s\n", SDL_GetError());
        return ERR_NOTAVAILABLE;
    }
    m_context = ctx;
    SDL_GL_MakeCurrent(window, ctx);
    // epoxy gives the version as ten times the major plus the minor number, so 2.1 is 21.
    // Framebuffer objects are part of OpenGL from 3.0 on; before that the extension must be
    // present, because every target outside the window is one.
    if (epoxy_gl_version() < 21 ||
        (epoxy_gl_version() < 30 && !epoxy_has_gl_extension("GL_ARB_framebuffer_object"))) {
        std::fprintf(stderr, "gfx: OpenGL 2.1 with framebuffer objects is needed\n");
        return ERR_NOTAVAILABLE;
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    m_software = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    GLint windowAlpha = 0;
    // Asked while the new context still has the window's framebuffer bound, so the answer
    // describes the window. Present uses it to decide whether the window's alpha has to be made
    // opaque.
    glGetIntegerv(GL_ALPHA_BITS, &windowAlpha);
    m_windowAlphaBits = windowAlpha;
    if (m_software) KeepHeapForSoftwareRenderer();
    // A software renderer on X keeps the window's back buffer as it was after a swap (it copies
    // the buffer to the window), so the presented frame can still be read from it.
    const char* video = SDL_GetCurrentVideoDriver();
    if (m_software && video && std::strcmp(video, "x11") == 0 && GetSettings().GetInt("gfx.drawIntoWindow", 1) != 0) {
        GLint r = 0, g = 0, b = 0, a = 0, d = 0, st = 0;
        glGetIntegerv(GL_RED_BITS, &r);
        glGetIntegerv(GL_GREEN_BITS, &g);
        glGetIntegerv(GL_BLUE_BITS, &b);
        glGetIntegerv(GL_ALPHA_BITS, &a);
        glGetIntegerv(GL_DEPTH_BITS, &d);
        glGetIntegerv(GL_STENCIL_BITS, &st);
        // The match must be exact: OpenGL refuses to copy depth and stencil between buffers of
        // different formats, and MoveDepthBuffer copies between the window and a 24 and 8 bit
        // renderbuffer. Clip control is what SetWindowTarget uses to turn the rows over.
        m_windowFit = r == 8 && g == 8 && b == 8 && a == 8 && d == 24 && st == 8 &&
                      (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"));
    }
    // Pixel rows are handed over without padding. With the default alignment of 4, a row of three
    // R8G8B8 pixels (9 bytes) would be taken to be 12 bytes long and each later row would start in
    // the wrong place.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // glClipPlane transforms its plane by the modelview matrix current at the call. The identity,
    // set once here, lets ApplyFixedState pass its planes through unchanged.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The choice of cull face in ApplyFixedState relies on counter-clockwise being the front.
    glFrontFace(GL_CCW);
    return OK;
}

// Entry points that talk to OpenGL start here, because another device of the process may have made
// its own context current. After a switch the remembered state is dropped, so the next calls send
// everything again.
void GlBackend::MakeCurrent()
{
    if (SDL_GL_GetCurrentContext() != m_context) {
        SDL_GL_MakeCurrent(m_window, static_cast<SDL_GLContext>(m_context));
        ForgetState();
    }
}

// Marks all remembered bindings and state as not known. The cost is some repeated calls;
// forgetting too little would instead let a needed call be skipped. Nothing is sent to OpenGL
// here, and the objects and programs themselves stay.
void GlBackend::ForgetState()
{
    m_applied->valid = false;
    m_applied->fbo = 0xFFFFFFFFu;
    m_applied->viewport.X = 0xFFFFFFFFu;
    m_applied->program = 0;
    m_applied->clipPlanes = 0xFFFFFFFFu;
    m_applied->fvf = 0xFFFFFFFFu;
    m_applied->window = -1;
    m_enabledArrays = 0xFFFFFFFFu;
    m_activeUnit = kUnknown;
    for (uint32_t& t : m_boundTextures) t = kUnknown;
    m_arrayBuffer = m_elementBuffer = kUnknown;
    m_targetFbo = kUnknown;
    // With no current program the next draw builds its shader key again and looks the program up;
    // compiled programs remain in the table.
    m_program = nullptr;
    m_keyFvf = m_keyTextures = kUnknown;
    // One value that cannot match is enough to make SetupAttributes set all its pointers, so the
    // remembered base and stride need no reset.
    m_attribFvf = m_attribBuffer = kUnknown;
    for (auto& [key, prog] : m_programs) prog->serialTransforms = prog->serialLights = prog->serialMaterial = prog->serialMisc = 0;
}

// Needs a successful CreateContext first, as Resize makes the context current.
Result GlBackend::Open(const PresentParameters& params, Surface* backBuffer, Surface* depthBuffer)
{
    return Resize(params, backBuffer, depthBuffer);
}

// The surfaces are held as plain pointers, so they are just dropped, and with them every claim
// about what the window holds. The context and the programs last until the destructor, so Open can
// follow.
void GlBackend::Close()
{
    m_frontInBackBuffer = false;
    m_useWindow = m_backInWindow = m_depthInWindow = false;
    m_backBuffer = nullptr;
    m_depthBuffer = nullptr;
}

// Takes on new buffers and a new size. The front texture gets fresh storage, the place to draw is
// chosen anew, and whatever the old frame held is given up. The surfaces must stay alive until
// Close or the next Resize.
Result GlBackend::Resize(const PresentParameters& params, Surface* backBuffer, Surface* depthBuffer)
{
    MakeCurrent();
    m_backBuffer = backBuffer;
    m_depthBuffer = depthBuffer;
    m_width = params.BackBufferWidth;
    m_height = params.BackBufferHeight;
    // The hidden window follows the back buffer's size, because ChooseWindowUse draws into a
    // window only when the sizes are equal.
    if (m_ownWindow) SDL_SetWindowSize(m_window, int(m_width), int(m_height));
    ForgetState();
    m_frontInBackBuffer = false;
    if (!m_frontTexture) glGenTextures(1, &m_frontTexture);
    // Made as the back buffer's own texture is (EnsureSurface), so that the two can change places.
    BindTexture2D(m_frontTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    const Format backFormat = backBuffer ? backBuffer->GetFormat() : FMT_A8R8G8B8;
    // A window the device may draw into has an alpha channel: the copy of its frame then goes to a
    // texture of the window's own layout (blue, green, red, alpha bytes), which the software
    // renderer makes as a plain memory copy; into any other format it is a full-screen pass.
    m_frontInternal = m_windowFit ? GL_RGBA : TargetInternal(backFormat);
    // A null pointer allocates the storage without filling it. The texture's name stays the same
    // across resizes unless KeepPresentedFrame has swapped it.
    glTexImage2D(GL_TEXTURE_2D, 0, m_frontInternal, GLsizei(m_width), GLsizei(m_height), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, FrontFramebuffer());
    // Until something has been presented, ReadFrontBuffer finds opaque black instead of undefined
    // pixels.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The binding and clear above went around the remembered state, so it is dropped once more.
    ForgetState();
    // The new buffers hold nothing yet: they start where they will be drawn.
    ChooseWindowUse();
    // The flags are set directly, without the Move functions: there are no contents to carry over.
    m_backInWindow = m_depthInWindow = m_useWindow;
    // Later draws into an opaque window leave its alpha alone, so it has to be 1 from the start.
    if (m_backInWindow) KeepWindowAlpha(0, 0, int32_t(m_width), int32_t(m_height));
    return OK;
}

// Makes no OpenGL call, so a resource can be released while this context is not current, or on
// another thread; the lock guards the list alone. The object is detached first, so the resource
// may go away at once. A resource this back end never used has no object and needs nothing.
void GlBackend::Forget(Resource* resource)
{
    auto* obj = static_cast<GlObject*>(resource->BackendObject());
    resource->SetBackendObject(nullptr);
    if (!obj) return;
    std::lock_guard<std::mutex> guard(m_forgetLock);
    m_forgotten.push_back(obj);
}

// Does the real deletion for Forget and needs the context current. The list is swapped out under
// the lock, so that threads releasing resources do not wait for OpenGL.
void GlBackend::DeleteForgotten()
{
    std::vector<GlObject*> list;
    {
        std::lock_guard<std::mutex> guard(m_forgetLock);
        list.swap(m_forgotten);
    }
    for (GlObject* o : list) {
        if (o->kind == GlObject::TextureObject || o->kind == GlObject::RenderbufferObject) {
            // Framebuffers are keyed by colour texture, level and renderbuffer. One object can be
            // in several of them, for different levels or depth partners, so the whole table is
            // searched. An entry left behind would be found again once OpenGL reuses the name, and
            // would lead to a framebuffer without the new object.
            for (auto it = m_fbos.begin(); it != m_fbos.end();) {
                bool uses = o->kind == GlObject::TextureObject ? std::get<0>(it->first) == o->name
                                                               : std::get<2>(it->first) == o->name;
                if (uses) {
                    // Deleting a bound framebuffer makes OpenGL fall back to the window's, so the
                    // remembered bindings must not go on naming it.
                    if (m_applied->fbo == it->second) m_applied->fbo = 0xFFFFFFFFu;
                    if (m_targetFbo == it->second) m_targetFbo = kUnknown;
                    glDeleteFramebuffers(1, &it->second);
                    it = m_fbos.erase(it);
                } else {
                    ++it;
                }
            }
        }
        if (o->kind == GlObject::TextureObject) glDeleteTextures(1, &o->name);
        else if (o->kind == GlObject::BufferObject) glDeleteBuffers(1, &o->name);
        else glDeleteRenderbuffers(1, &o->name);
        // Renderbuffer bindings are not remembered, so there is nothing to correct for them.
        if (o->kind != GlObject::RenderbufferObject) Unbound(o->name, o->kind == GlObject::TextureObject);
        delete o;
    }
}

// Returns the texture's OpenGL object, created on first use and uploaded again whenever the
// texture's version has moved on. It may bind the texture to whichever unit is active and so
// displace another stage's texture; Draw therefore calls it for all stages before binding any.
GlObject* GlBackend::EnsureTexture(Texture* t)
{
    auto* obj = static_cast<GlObject*>(t->BackendObject());
    const GlFormat gf = FormatOf(t->GetFormat());
    if (!obj) {
        obj = new GlObject;
        obj->levels = t->GetLevelCount();
        glGenTextures(1, &obj->name);
        BindTexture2D(obj->name);
        // OpenGL expects a mipmap chain down to 1 by 1 unless told otherwise. Without this limit a
        // texture with a shorter chain would be incomplete and could not be sampled with a mipmap
        // filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(obj->levels - 1));
        if (t->IsRenderTarget()) {
            for (uint32_t i = 0; i < obj->levels; ++i)
                glTexImage2D(GL_TEXTURE_2D, GLint(i), TargetInternal(t->GetFormat()), GLsizei(t->Level(i)->Width()),
                             GLsizei(t->Level(i)->Height()), 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
            // A render target's contents live in OpenGL alone. It gets storage without data here,
            // and the upload below leaves it out.
            t->SetMirroredVersion(t->Version());
        }
        t->SetBackendObject(obj);
    }
    if (!t->IsRenderTarget() && t->MirroredVersion() != t->Version()) {
        // Read before the copy: if the texture is written while the upload runs, the recorded
        // version is already behind and the next use uploads again. A change to one level sends
        // all of them.
        uint32_t version = t->Version();
        BindTexture2D(obj->name);
        for (uint32_t i = 0; i < obj->levels; ++i) {
            Surface* s = t->Level(i);
            std::lock_guard<std::mutex> guard(s->ContentLock());
            std::vector<uint8_t>& bytes = s->Bytes();
            if (gf.compressed)
                glCompressedTexImage2D(GL_TEXTURE_2D, GLint(i), GLenum(gf.internal), GLsizei(s->Width()),
                                       GLsizei(s->Height()), 0, GLsizei(bytes.size()), bytes.data());
            else
                glTexImage2D(GL_TEXTURE_2D, GLint(i), gf.internal, GLsizei(s->Width()), GLsizei(s->Height()), 0,
                             gf.format, gf.type, bytes.data());
            // OpenGL has taken its own copy of the level by now, and the content lock is still
            // held.
            s->DropRefillableBytes();
        }
        t->SetMirroredVersion(version);
    }
    return obj;
}

// For surfaces that are not a level of a texture. The storage starts undefined and nothing is
// uploaded from the surface's memory; once the object exists, it is returned as it is.
GlObject* GlBackend::EnsureSurface(Surface* s)
{
    auto* obj = static_cast<GlObject*>(s->BackendObject());
    if (obj) return obj;
    obj = new GlObject;
    if (IsDepthFormat(s->GetFormat())) {
        obj->kind = GlObject::RenderbufferObject;
        glGenRenderbuffers(1, &obj->name);
        glBindRenderbuffer(GL_RENDERBUFFER, obj->name);
        // Every depth format gets 24 bits of depth and 8 of stencil. This equals what the window
        // must have to be drawn into, so the two can be copied to one another.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, GLsizei(s->Width()), GLsizei(s->Height()));
    } else {
        // A texture and not a renderbuffer, so that KeepPresentedFrame can swap it with the front
        // texture and UpdateSurface can write to it with glTexSubImage2D.
        glGenTextures(1, &obj->name);
        BindTexture2D(obj->name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, TargetInternal(s->GetFormat()), GLsizei(s->Width()), GLsizei(s->Height()), 0,
                     GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    }
    s->SetBackendObject(obj);
    return obj;
}

// A surface inside a texture is addressed by that texture's name and its level; one standing alone
// has a single level 0.
uint32_t GlBackend::ColorName(Surface* s, int32_t* level)
{
    if (Texture* t = s->GetContainer()) {
        *level = int32_t(s->Level());
        return EnsureTexture(t)->name;
    }
    *level = 0;
    return EnsureSurface(s)->name;
}

// Finds or makes the framebuffer for a pair of surfaces, either of which may be null and then
// counts as name 0 in the key. A new framebuffer is left bound and an existing one is not bound at
// all, so callers bind the result themselves, and look up every framebuffer they need before they
// bind any.
uint32_t GlBackend::FramebufferFor(Surface* color, Surface* depth)
{
    int32_t level = 0;
    GLuint tex = color ? ColorName(color, &level) : 0;
    GLuint rb = depth ? EnsureSurface(depth)->name : 0;
    auto key = std::make_tuple(tex, level, rb);
    auto it = m_fbos.find(key);
    if (it != m_fbos.end()) return it->second;
    GLuint fbo;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (tex) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, level);
    if (rb) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
    // OpenGL 2.1 calls a framebuffer without a colour attachment incomplete unless its draw and
    // read buffers are set to none.
    if (!tex) {
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    m_fbos[key] = fbo;
    m_applied->fbo = fbo;
    return fbo;
}

// Returns the buffer's name and leaves it bound, because the attribute pointers set next refer to
// the bound buffer. The first use uploads everything; later ones send just the range written
// since. Draw comes here for buffers without the dynamic flag.
uint32_t GlBackend::EnsureVertexBuffer(VertexBuffer* vb)
{
    auto* obj = static_cast<GlObject*>(vb->BackendObject());
    if (!obj) {
        obj = new GlObject;
        obj->kind = GlObject::BufferObject;
        glGenBuffers(1, &obj->name);
        BindArrayBuffer(obj->name);
        glBufferData(GL_ARRAY_BUFFER, vb->Size(), vb->Data(),
                     (vb->GetUsage() & USAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        uint32_t b, e;
        // Taken and thrown away: the whole buffer has just been uploaded, so an older range would
        // only be sent twice.
        vb->TakeDirtyRange(&b, &e);
        vb->SetMirroredVersion(vb->Version());
        vb->SetBackendObject(obj);
        return obj->name;
    }
    BindArrayBuffer(obj->name);
    if (vb->MirroredVersion() != vb->Version()) {
        uint32_t version = vb->Version();
        uint32_t b, e;
        vb->TakeDirtyRange(&b, &e);
        // The end is exclusive: a range from 64 to 96 sends 32 bytes. An empty range, or one that
        // runs past the buffer, sends nothing.
        if (e > b && e <= vb->Size()) glBufferSubData(GL_ARRAY_BUFFER, b, e - b, vb->Data() + b);
        vb->SetMirroredVersion(version);
    }
    return obj->name;
}

// Works as EnsureVertexBuffer does. The buffer has to stay bound, since the offset that Draw
// passes counts from its start.
uint32_t GlBackend::EnsureIndexBuffer(IndexBuffer* ib)
{
    auto* obj = static_cast<GlObject*>(ib->BackendObject());
    if (!obj) {
        obj = new GlObject;
        obj->kind = GlObject::BufferObject;
        glGenBuffers(1, &obj->name);
        BindElementBuffer(obj->name);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, ib->Size(), ib->Data(),
                     (ib->GetUsage() & USAGE_DYNAMIC) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        uint32_t b, e;
        ib->TakeDirtyRange(&b, &e);
        ib->SetMirroredVersion(ib->Version());
        ib->SetBackendObject(obj);
        return obj->name;
    }
    BindElementBuffer(obj->name);
    if (ib->MirroredVersion() != ib->Version()) {
        uint32_t version = ib->Version();
        uint32_t b, e;
        ib->TakeDirtyRange(&b, &e);
        if (e > b && e <= ib->Size()) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, b, e - b, ib->Data() + b);
        ib->SetMirroredVersion(version);
    }
    return obj->name;
}

// Returns the program for a key and compiles it on first use, so the first draw with a new
// combination of states takes longer. Programs stay until the back end is destroyed. One that does
// not link is kept as well, so its error is printed once and not at each draw.
GlProgram* GlBackend::ProgramFor(const ShaderKey& key)
{
    auto it = m_programs.find(key);
    if (it != m_programs.end()) return it->second.get();
    auto p = std::make_unique<GlProgram>();
    GLuint vs = Compile(GL_VERTEX_SHADER, VertexShaderSource(key));
    GLuint fs = Compile(GL_FRAGMENT_SHADER, FragmentShaderSource(key));
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Attribute locations take effect at the link, so they have to be bound before it. Fixed
    // numbers shared by all programs let SetupAttributes keep its pointers when the program
    // changes.
    glBindAttribLocation(prog, ATTR_POSITION, "a_pos");
    glBindAttribLocation(prog, ATTR_WEIGHTS, "a_weights");
    glBindAttribLocation(prog, ATTR_INDICES, "a_indices");
    glBindAttribLocation(prog, ATTR_NORMAL, "a_normal");
    glBindAttribLocation(prog, ATTR_DIFFUSE, "a_diffuse");
    glBindAttribLocation(prog, ATTR_SPECULAR, "a_specular");
    for (int i = 0; i < 8; ++i) {
        std::string n = "a_tex" + std::to_string(i);
        glBindAttribLocation(prog, ATTR_TEX0 + i, n.c_str());
    }
    glLinkProgram(prog);
    // An attached shader is merely marked here; OpenGL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(prog, sizeof log - 1, nullptr, log);
        std::fprintf(stderr, "gfx: program does not link: %s\n", log);
    }
    p->program = prog;
    auto loc = [prog](const char* n) { return glGetUniformLocation(prog, n); };
    p->world = loc("u_world");
    p->view = loc("u_view");
    p->proj = loc("u_proj");
    p->normalMatrix = loc("u_normalMatrix");
    p->texMat = loc("u_texMat");
    p->vp = loc("u_vp");
    p->pix = loc("u_pix");
    p->matDiffuse = loc("u_matDiffuse");
    p->matAmbient = loc("u_matAmbient");
    p->matSpecular = loc("u_matSpecular");
    p->matEmissive = loc("u_matEmissive");
    p->matPower = loc("u_matPower");
    p->globalAmbient = loc("u_globalAmbient");
    p->lDiffuse = loc("u_lDiffuse");
    p->lSpecular = loc("u_lSpecular");
    p->lAmbient = loc("u_lAmbient");
    p->lPos = loc("u_lPos");
    p->lDir = loc("u_lDir");
    p->lAtt = loc("u_lAtt");
    p->lSpot = loc("u_lSpot");
    p->tfactor = loc("u_tfactor");
    p->alphaRef = loc("u_alphaRef");
    // glUniform1i writes to the program in use, so it is put in use first. Texture i reads unit i
    // for the program's whole life, which is why these uniforms are set here and not at each draw.
    glUseProgram(prog);
    m_applied->program = prog;
    for (int i = 0; i < 8; ++i) {
        std::string n = "u_tex" + std::to_string(i);
        GLint l = glGetUniformLocation(prog, n.c_str());
        if (l >= 0) glUniform1i(l, i);
    }
    // The table owns the program through a pointer of its own, so the address returned stays good
    // while further programs are added.
    GlProgram* raw = p.get();
    m_programs.emplace(key, std::move(p));
    return raw;
}

// Binds the framebuffer and viewport for the state's targets, moving the back and depth buffers to
// where they will be drawn. It must run before ApplyFixedState and TargetRow are used, as both
// depend on whether the target is the window.
void GlBackend::BindTarget(const DeviceState& st, uint32_t dirty)
{
    // The back buffer may still be the sole copy of the presented frame, so it is saved before
    // anything is drawn over it. How much the coming draw covers is not known, hence the full
    // copy.
    if (m_frontInBackBuffer && st.renderTarget == m_backBuffer) KeepPresentedFrame(false);
    // The targets' framebuffer is looked up again only when the targets changed or something else
    // was bound since.
    if ((dirty & DIRTY_TARGETS) || m_targetFbo == kUnknown || m_applied->fbo != m_targetFbo) {
        const bool window = IsWindowTarget(st);
        // The contents move before the framebuffer is bound, because a move changes the bindings.
        // A buffer that is not part of this target stays where it is.
        if (st.renderTarget == m_backBuffer) MoveBackBuffer(window);
        if (st.depthStencil && st.depthStencil == m_depthBuffer) MoveDepthBuffer(window);
        GLuint fbo = window ? 0 : FramebufferFor(st.renderTarget, st.depthStencil);
        if (m_applied->fbo != fbo) {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            m_applied->fbo = fbo;
        }
        m_targetFbo = fbo;
        SetWindowTarget(window);
    }
    const Viewport& vp = st.viewport;
    // SetWindowTarget voids the remembered viewport when the kind of target changes, so the same
    // viewport is then sent again with its rows counted from the other edge.
    if (!(m_applied->viewport == vp)) {
        glViewport(GLint(vp.X), TargetRow(int32_t(vp.Y), int32_t(vp.Height)), GLsizei(vp.Width), GLsizei(vp.Height));
        glDepthRange(vp.MinZ, vp.MaxZ);
        m_applied->viewport = vp;
    }
}

// The window has a depth buffer of its own that can stand in for the automatic one, but no other
// depth surface can be attached to it. With such a surface the back buffer is drawn in its own
// texture. Having no depth surface is fine, as the tests are then off.
bool GlBackend::IsWindowTarget(const DeviceState& st) const
{
    return m_useWindow && st.renderTarget == m_backBuffer && (!st.depthStencil || st.depthStencil == m_depthBuffer);
}

void GlBackend::SetWindowTarget(bool window)
{
    if (m_applied->window == int32_t(window)) return;
    m_applied->window = int32_t(window);
    // Every target holds its top row first in memory, as the programs draw it; the window's rows
    // run the other way in OpenGL's terms. With the upper-left origin OpenGL turns the window's
    // rows over itself, culling and the rule for pixels on a triangle's edge included, so that a
    // frame comes out in the window exactly as in a target of the back end's own.
    if (m_windowFit) glClipControl(window ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    // The same viewport lies at a different OpenGL row in the window, so it has to be set again.
    m_applied->viewport.X = 0xFFFFFFFFu;
}

// Sets alpha to 1 in a rectangle of the window, given in OpenGL's bottom-up rows, and leaves the
// colours as they are. It is needed after writes that the colour mask does not stop, such as a
// blit. For a back buffer with alpha, or an empty rectangle, it does nothing.
void GlBackend::KeepWindowAlpha(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!m_windowOpaque || width <= 0 || height <= 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_applied->fbo = 0;
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The colour mask set above no longer fits the remembered render states, so the next draw
    // applies them all again.
    m_applied->valid = false;
}

// Turns a top row and height into the row where OpenGL starts counting. In a window 480 rows high,
// a rectangle at row 10 with height 100 starts at 480 - 10 - 100 = 370; in the back end's own
// targets it stays 10. It goes by the target that SetWindowTarget last recorded.
int32_t GlBackend::TargetRow(int32_t top, int32_t height) const
{
    return m_applied->window == 1 ? int32_t(m_height) - top - height : top;
}

// Decides where the back buffer is to be drawn from now on. It moves nothing: the flags that tell
// where the contents are stay as they were, and BindTarget moves the contents when the two
// disagree. Clearing the remembered target framebuffer makes BindTarget look.
void GlBackend::ChooseWindowUse()
{
    m_useWindow = false;
    m_targetFbo = kUnknown;
    if (!m_windowFit || !m_backBuffer || m_backBuffer->GetContainer()) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    m_windowOpaque = TargetInternal(m_backBuffer->GetFormat()) != GL_RGBA8;
    // Sizes must be equal because drawing straight into the window leaves no step that could
    // scale. A back buffer with alpha is drawn only into the hidden window made here, and a depth
    // buffer of another size rules the window out as well.
    m_useWindow = uint32_t(w) == m_width && uint32_t(h) == m_height && m_backBuffer->Width() == m_width &&
                  m_backBuffer->Height() == m_height && (m_windowOpaque || m_ownWindow) &&
                  (!m_depthBuffer || (m_depthBuffer->Width() == m_width && m_depthBuffer->Height() == m_height));
}

// Both copies keep the rows as they lie in memory: top row first in the back end's own objects,
// and (in OpenGL's bottom-up terms) the window's rows run the other way.
void GlBackend::MoveBackBuffer(bool toWindow)
{
    if (!m_backBuffer || m_backInWindow == toWindow) return;
    // Looked up before the bindings below, because making a framebuffer binds it.
    const GLuint own = FramebufferFor(m_backBuffer, nullptr);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, toWindow ? own : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toWindow ? 0 : own);
    // The destination's rows run from the height down to 0, which turns the image over. The same
    // rectangle serves both directions, as turning over twice gives the original.
    glBlitFramebuffer(0, 0, GLint(m_width), GLint(m_height), 0, GLint(m_height), GLint(m_width), 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Sets the read and draw bindings back to one framebuffer, since a single binding is all that
    // is remembered.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_applied->fbo = 0;
    m_targetFbo = kUnknown;
    m_backInWindow = toWindow;
}

// Moved separately from the colours, since a target may use the back buffer without the depth
// buffer. Depth and stencil can be copied only without filtering and between equal formats, which
// CreateContext checked for the window.
void GlBackend::MoveDepthBuffer(bool toWindow)
{
    if (!m_depthBuffer || m_depthInWindow == toWindow) return;
    const GLuint own = FramebufferFor(nullptr, m_depthBuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, toWindow ? own : 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toWindow ? 0 : own);
    glBlitFramebuffer(0, 0, GLint(m_width), GLint(m_height), 0, GLint(m_height), GLint(m_width), 0,
                      GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_applied->fbo = 0;
    m_targetFbo = kUnknown;
    m_depthInWindow = toWindow;
}

// Tells where the surface's colours are at this moment, so it asks whether the back buffer is in
// the window, not whether it will be drawn there next. When the window flag comes back true, the
// caller has to count rows from the bottom.
uint32_t GlBackend::ColorFramebuffer(Surface* surface, bool* window)
{
    *window = surface == m_backBuffer && m_backInWindow;
    return *window ? 0 : FramebufferFor(surface, nullptr);
}

// Sends the render states that differ from the remembered ones, in groups that share OpenGL calls.
// BindTarget must have run, because the colour mask depends on the target being the window.
void GlBackend::ApplyFixedState(const DeviceState& st)
{
    Applied& a = *m_applied;
    const uint32_t* rs = st.renderStates;
    // True when any state of the group differs, or when nothing remembered can be relied on. A
    // group has to list every state its calls read; one left out would not take effect until
    // another of the group changed.
    auto changed = [&](std::initializer_list<RenderState> list) {
        if (!a.valid) return true;
        for (RenderState r : list)
            if (a.rs[r] != rs[r]) return true;
        return false;
    };
    if (changed({RS_ALPHABLENDENABLE, RS_SRCBLEND, RS_DESTBLEND, RS_BLENDOP, RS_SEPARATEALPHABLENDENABLE,
                 RS_SRCBLENDALPHA, RS_DESTBLENDALPHA, RS_BLENDOPALPHA})) {
        // The factors are sent only while blending is on. Switching it on counts as a change of
        // the group, so values altered in the meantime are sent then.
        if (rs[RS_ALPHABLENDENABLE]) {
            glEnable(GL_BLEND);
            if (rs[RS_SEPARATEALPHABLENDENABLE]) {
                glBlendFuncSeparate(BlendFactor(rs[RS_SRCBLEND]), BlendFactor(rs[RS_DESTBLEND]),
                                    BlendFactor(rs[RS_SRCBLENDALPHA]), BlendFactor(rs[RS_DESTBLENDALPHA]));
                glBlendEquationSeparate(BlendEquation(rs[RS_BLENDOP]), BlendEquation(rs[RS_BLENDOPALPHA]));
            } else {
                glBlendFunc(BlendFactor(rs[RS_SRCBLEND]), BlendFactor(rs[RS_DESTBLEND]));
                glBlendEquation(BlendEquation(rs[RS_BLENDOP]));
            }
        } else {
            glDisable(GL_BLEND);
        }
    }
    // Without a depth buffer of the state's the tests are off: the window's own depth buffer may be
    // attached all the same (it may hold the automatic depth buffer's contents).
    const bool depth = st.depthStencil != nullptr;
    const bool depthChanged = !a.valid || a.depthAttached != depth;
    if (depthChanged || changed({RS_ZENABLE, RS_ZFUNC, RS_ZWRITEENABLE})) {
        // With the test off OpenGL writes no depth either, whatever the depth mask says.
        if (rs[RS_ZENABLE] && depth) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
        glDepthFunc(CompareFunc(rs[RS_ZFUNC]));
        glDepthMask(rs[RS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    }
    if (changed({RS_CULLMODE})) {
        // Screen coordinates (y down) equal the framebuffer's rows, so the screen's clockwise is
        // OpenGL's counter-clockwise: front faces are the screen-clockwise ones.
        if (rs[RS_CULLMODE] == CULL_CCW) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        } else if (rs[RS_CULLMODE] == CULL_CW) {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
        } else {
            glDisable(GL_CULL_FACE);
        }
    }
    // A back buffer without alpha in the window: its alpha stays 1, as a target without alpha reads.
    const int32_t alphaKept = m_applied->window == 1 && m_windowOpaque ? 1 : 0;
    if (changed({RS_COLORWRITEENABLE}) || a.alphaKept != alphaKept) {
        // Bits 0 to 3 are red, green, blue and alpha: 7 writes the colours and leaves alpha.
        uint32_t m = rs[RS_COLORWRITEENABLE];
        glColorMask((m & 1) != 0, (m & 2) != 0, (m & 4) != 0, (m & 8) != 0 && !alphaKept);
        a.alphaKept = alphaKept;
    }
    // A bias of 0.00001, for example, becomes about 168 units.
    if (changed({RS_DEPTHBIAS, RS_SLOPESCALEDEPTHBIAS})) {
        float bias = st.RSFloat(RS_DEPTHBIAS), slope = st.RSFloat(RS_SLOPESCALEDEPTHBIAS);
        if (bias != 0.0f || slope != 0.0f) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // The bias is in depth-buffer units of [0, 1]; a 24-bit buffer resolves 2^-24.
            glPolygonOffset(slope, bias * 16777216.0f);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }
    if (changed({RS_FILLMODE})) {
        uint32_t f = rs[RS_FILLMODE];
        glPolygonMode(GL_FRONT_AND_BACK, f == FILL_POINT ? GL_POINT : f == FILL_WIREFRAME ? GL_LINE : GL_FILL);
    }
    if (depthChanged || changed({RS_STENCILENABLE})) {
        if (rs[RS_STENCILENABLE] && depth) glEnable(GL_STENCIL_TEST); else glDisable(GL_STENCIL_TEST);
    }
    // Set whether or not the test is on: the values are remembered as applied either way.
    if (changed({RS_STENCILFUNC, RS_STENCILREF, RS_STENCILMASK, RS_STENCILWRITEMASK})) {
        glStencilFunc(CompareFunc(rs[RS_STENCILFUNC]), GLint(rs[RS_STENCILREF]), rs[RS_STENCILMASK]);
        glStencilMask(rs[RS_STENCILWRITEMASK]);
    }
    // Six planes at most, one bit for each. Vertices already in screen coordinates are not clipped
    // by them, which is why the vertex format is remembered and a change of it brings Draw here.
    uint32_t clip = rs[RS_CLIPPLANEENABLE] & 0x3F;
    if ((st.fvf & FVF_POSITION_MASK) == FVF_XYZRHW) clip = 0;
    // The equations can change while the same planes stay enabled, so the dirty bit is looked at
    // besides the mask.
    if (clip != a.clipPlanes || (clip && (st.dirty & DIRTY_CLIPPLANES))) {
        for (uint32_t i = 0; i < kMaxClipPlanes; ++i) {
            if (clip & (1u << i)) {
                const GLdouble eq[4] = {st.clipPlanes[i][0], st.clipPlanes[i][1], st.clipPlanes[i][2],
                                        st.clipPlanes[i][3]};
                glClipPlane(GL_CLIP_PLANE0 + i, eq);
                glEnable(GL_CLIP_PLANE0 + i);
            } else {
                glDisable(GL_CLIP_PLANE0 + i);
            }
        }
        a.clipPlanes = clip;
    }
    // The whole array is copied, including states no group above looks at, so each group compares
    // with what was current at the last call.
    std::memcpy(a.rs, rs, sizeof a.rs);
    a.fvf = st.fvf;
    a.depthAttached = depth;
    a.valid = true;
}

// Filters and addressing belong to the texture object here, so the last values are kept with it
// and not with the stage. The texture must already be bound to the given unit. When nothing
// differs, the active unit is not touched.
void GlBackend::ApplySampler(GlObject* tex, const uint32_t* samp, uint32_t unit)
{
    uint32_t minf = samp[SAMP_MINFILTER], magf = samp[SAMP_MAGFILTER], mipf = samp[SAMP_MIPFILTER];
    // Filter values above linear are treated as linear.
    bool linearMin = minf >= TEXF_LINEAR;
    GLint minFilter;
    if (tex->levels <= 1 || mipf == TEXF_NONE)
        minFilter = linearMin ? GL_LINEAR : GL_NEAREST;
    else if (mipf == TEXF_POINT)
        minFilter = linearMin ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    else
        minFilter = linearMin ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    GLint magFilter = magf >= TEXF_LINEAR ? GL_LINEAR : GL_NEAREST;
    GLint ws = AddressMode(samp[SAMP_ADDRESSU]), wt = AddressMode(samp[SAMP_ADDRESSV]);
    // The border colour is sent only when an axis uses it, so a change has no cost for textures
    // that repeat or clamp to the edge.
    const bool border = (ws == GL_CLAMP_TO_BORDER || wt == GL_CLAMP_TO_BORDER) && tex->border != samp[SAMP_BORDERCOLOR];
    if (tex->minFilter == minFilter && tex->magFilter == magFilter && tex->wrapS == ws && tex->wrapT == wt && !border)
        return;
    // The texture's parameters are set through its unit.
    SetActiveUnit(unit);
    // Without mipmapping the texture is limited to level 0, and the full range comes back when
    // mipmapping returns. Going from one to the other changes the minification filter too, so
    // testing the filter is enough.
    if (tex->levels > 1 && mipf == TEXF_NONE && tex->minFilter != minFilter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    else if (tex->levels > 1 && mipf != TEXF_NONE && tex->minFilter != minFilter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(tex->levels - 1));
    if (tex->minFilter != minFilter) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, tex->minFilter = minFilter);
    if (tex->magFilter != magFilter) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, tex->magFilter = magFilter);
    if (tex->wrapS != ws) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, tex->wrapS = ws);
    if (tex->wrapT != wt) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, tex->wrapT = wt);
    if (border) {
        float c[4];
        ColorOf(samp[SAMP_BORDERCOLOR], c);
        glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, c);
        tex->border = samp[SAMP_BORDERCOLOR];
    }
}

// Sends the groups of uniforms that changed since this program last got them. The program must be
// in use, as glUniform writes to the current one. For example, a program that last uploaded at
// transform serial 5 uploads once when it is used again at 8, not three times.
void GlBackend::UploadUniforms(GlProgram* p, const ShaderKey& key, const DeviceState& st)
{
    if (p->serialTransforms != m_serialTransforms) {
        p->serialTransforms = m_serialTransforms;
        if (p->world >= 0) {
            // Indexed blending can reach any matrix up to the highest one set: with 3 as the
            // highest, four are sent, up to the limit. Otherwise it is one for each blended
            // matrix, or a single one without blending. They are read in one run from World(0), so
            // the state keeps them side by side.
            uint32_t count = key.indexedBlend ? std::min(st.highestWorldMatrix + 1, kGlMaxBlendMatrices)
                                              : (key.blendCount ? key.blendCount : 1);
            glUniformMatrix4fv(p->world, GLsizei(count), GL_FALSE, &st.World(0).m[0][0]);
        }
        if (p->view >= 0) glUniformMatrix4fv(p->view, 1, GL_FALSE, &st.View().m[0][0]);
        if (p->proj >= 0) glUniformMatrix4fv(p->proj, 1, GL_FALSE, &st.Projection().m[0][0]);
        if (p->normalMatrix >= 0) {
            Matrix wv = st.World(0) * st.View(), inv;
            // A world-view matrix that cannot be inverted, such as one scaling an axis to 0, is
            // used as it is.
            if (!math::MatrixInverse(&inv, nullptr, &wv)) inv = wv;
            // (inverse)^T, upper 3x3, row-major as the shader reads it.
            const float n[9] = {inv._11, inv._21, inv._31, inv._12, inv._22, inv._32, inv._13, inv._23, inv._33};
            glUniformMatrix3fv(p->normalMatrix, 1, GL_FALSE, n);
        }
        if (p->texMat >= 0) glUniformMatrix4fv(p->texMat, 8, GL_FALSE, &st.TextureMatrix(0).m[0][0]);
    }
    if (p->serialMisc != m_serialMisc) {
        p->serialMisc = m_serialMisc;
        const Viewport& vp = st.viewport;
        // The viewport and the size of one pixel, for 800 by 600 about 0.00125 and 0.00167. This
        // is why a viewport change raises the misc serial in Draw.
        if (p->vp >= 0) glUniform4f(p->vp, float(vp.X), float(vp.Y), float(vp.Width), float(vp.Height));
        if (p->pix >= 0) glUniform2f(p->pix, 1.0f / float(vp.Width), 1.0f / float(vp.Height));
        float c[4];
        ColorOf(st.RS(RS_TEXTUREFACTOR), c);
        if (p->tfactor >= 0) glUniform4fv(p->tfactor, 1, c);
        // Sent as 0 to 255, not scaled to 1; bits above the low eight are dropped.
        if (p->alphaRef >= 0) glUniform1f(p->alphaRef, float(st.RS(RS_ALPHAREF) & 0xFF));
        ColorOf(st.RS(RS_AMBIENT), c);
        if (p->globalAmbient >= 0) glUniform4fv(p->globalAmbient, 1, c);
    }
    // Programs without lighting never get the material and light values, and their serials for
    // these stay behind.
    if (!key.lighting) return;
    if (p->serialMaterial != m_serialMaterial) {
        p->serialMaterial = m_serialMaterial;
        const Material& m = st.material;
        // Each colour is passed by the address of its red part and read as four floats in a row.
        // Locations need no test here, since OpenGL ignores a write to -1.
        glUniform4fv(p->matDiffuse, 1, &m.Diffuse.r);
        glUniform4fv(p->matAmbient, 1, &m.Ambient.r);
        glUniform4fv(p->matSpecular, 1, &m.Specular.r);
        glUniform4fv(p->matEmissive, 1, &m.Emissive.r);
        glUniform1f(p->matPower, m.Power);
    }
    if (p->serialLights != m_serialLights) {
        p->serialLights = m_serialLights;
        // Room for eight lights with four or three floats each. All start at zero, so slots
        // without a light contribute no colour.
        float dif[32] = {}, spe[32] = {}, amb[32] = {}, pos[24] = {}, dir[24] = {}, att[32] = {}, spot[24] = {};
        uint32_t n = 0;
        const Matrix& view = st.View();
        for (const LightSlot& s : st.lights) {
            // Enabled lights are packed to the front: if lights 0 and 3 are on, they take slots 0
            // and 1. Those beyond the limit are left out.
            if (!s.enabled || n >= kGlMaxLights) continue;
            const Light& l = s.light;
            std::memcpy(&dif[n * 4], &l.Diffuse, 16);
            std::memcpy(&spe[n * 4], &l.Specular, 16);
            std::memcpy(&amb[n * 4], &l.Ambient, 16);
            Vector3 p3, d3;
            // Positions and directions go to view space here, so the values depend on the view
            // matrix. This is why Draw raises the light serial for transform changes as well.
            math::Vec3TransformCoord(&p3, &l.Position, &view);
            math::Vec3TransformNormal(&d3, &l.Direction, &view);
            math::Vec3Normalize(&d3, &d3);
            std::memcpy(&pos[n * 3], &p3, 12);
            std::memcpy(&dir[n * 3], &d3, 12);
            att[n * 4] = l.Attenuation0;
            att[n * 4 + 1] = l.Attenuation1;
            att[n * 4 + 2] = l.Attenuation2;
            att[n * 4 + 3] = l.Range;
            // The cone angles are full angles in radians. The cosine of the half is sent: a Theta
            // of 1.047 (60 degrees) gives 0.866.
            spot[n * 3] = std::cos(l.Theta * 0.5f);
            spot[n * 3 + 1] = std::cos(l.Phi * 0.5f);
            spot[n * 3 + 2] = l.Falloff;
            ++n;
        }
        if (p->lDiffuse >= 0) glUniform4fv(p->lDiffuse, 8, dif);
        if (p->lSpecular >= 0) glUniform4fv(p->lSpecular, 8, spe);
        if (p->lAmbient >= 0) glUniform4fv(p->lAmbient, 8, amb);
        if (p->lPos >= 0) glUniform3fv(p->lPos, 8, pos);
        if (p->lDir >= 0) glUniform3fv(p->lDir, 8, dir);
        if (p->lAtt >= 0) glUniform4fv(p->lAtt, 8, att);
        if (p->lSpot >= 0) glUniform3fv(p->lSpot, 8, spot);
    }
}

// Points the vertex attributes at the data. With a buffer bound the base is an offset into it;
// with buffer 0 it is a memory address. The caller binds the buffer first, as
// glVertexAttribPointer records the one bound at the call.
void GlBackend::SetupAttributes(const DrawCall& call, uintptr_t base, uint32_t buffer)
{
    const uint32_t fvf = call.state->fvf;
    // Format, base, stride and buffer together determine all the pointers. With client memory an
    // equal address is enough even if the contents changed, because OpenGL reads them at the draw.
    if (fvf == m_attribFvf && base == m_attribBase && call.stride == m_attribStride && buffer == m_attribBuffer) return;
    if (!m_layout.valid || m_layout.fvf != fvf) m_layout = DecodeFvf(fvf);
    const VertexLayout& l = m_layout;
    const GLsizei stride = GLsizei(call.stride);
    uint32_t enable = 0;
    auto ptr = [base](int32_t off) { return reinterpret_cast<const void*>(base + uintptr_t(off)); };
    glVertexAttribPointer(ATTR_POSITION, GLint(l.positionFloats), GL_FLOAT, GL_FALSE, stride, ptr(l.position));
    enable |= 1u << ATTR_POSITION;
    if (l.weights >= 0 && l.blendWeights) {
        glVertexAttribPointer(ATTR_WEIGHTS, GLint(std::min(4u, l.blendWeights)), GL_FLOAT, GL_FALSE, stride, ptr(l.weights));
        enable |= 1u << ATTR_WEIGHTS;
    }
    if (l.indices >= 0) {
        // Not normalised, so byte 3 reaches the shader as 3.0 and can select a matrix.
        glVertexAttribPointer(ATTR_INDICES, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride, ptr(l.indices));
        enable |= 1u << ATTR_INDICES;
    }
    if (l.normal >= 0) {
        glVertexAttribPointer(ATTR_NORMAL, 3, GL_FLOAT, GL_FALSE, stride, ptr(l.normal));
        enable |= 1u << ATTR_NORMAL;
    }
    if (l.diffuse >= 0) {
        // Normalised to 0 to 1 and taken in memory order, which for a 0xAARRGGBB colour on a
        // little-endian machine is blue, green, red, alpha.
        glVertexAttribPointer(ATTR_DIFFUSE, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ptr(l.diffuse));
        enable |= 1u << ATTR_DIFFUSE;
    }
    if (l.specular >= 0) {
        glVertexAttribPointer(ATTR_SPECULAR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ptr(l.specular));
        enable |= 1u << ATTR_SPECULAR;
    }
    for (uint32_t i = 0; i < l.texCount && i < 8; ++i) {
        glVertexAttribPointer(ATTR_TEX0 + i, GLint(l.texSize[i]), GL_FLOAT, GL_FALSE, stride, ptr(l.tex[i]));
        enable |= 1u << (ATTR_TEX0 + i);
    }
    // One bit for each of 14 arrays. Going from position alone to position and one more array
    // switches just that one; after ForgetState all 14 are set either way. An array left enabled
    // by mistake would keep reading through an old pointer.
    uint32_t diff = m_enabledArrays == 0xFFFFFFFFu ? 0x3FFFu : (enable ^ m_enabledArrays);
    for (uint32_t i = 0; i < 14; ++i) {
        if (!(diff & (1u << i))) continue;
        if (enable & (1u << i)) glEnableVertexAttribArray(i); else glDisableVertexAttribArray(i);
    }
    m_enabledArrays = enable;
    m_attribFvf = fvf;
    m_attribBase = base;
    m_attribStride = call.stride;
    m_attribBuffer = buffer;
}

void GlBackend::BeginScene()
{
    MakeCurrent();
    DeleteForgotten();
}

void GlBackend::EndScene() {}

// A draw sends the driver only what differs from the draw before: the device's change bits say
// which groups of state may differ, and the bindings are compared with what was last set.
void GlBackend::Draw(const DrawCall& call)
{
    // The steps below depend on their order: the target decides the colour mask, uploading
    // textures disturbs the unit bindings, the set of textures decides the program, and the
    // program must be in use before its uniforms are sent.
    MakeCurrent();
    const DeviceState& st = *call.state;
    const uint32_t dirty = st.dirty;
    // Raising a serial sends nothing by itself. Every program compares it with its own when it is
    // next used, including programs not in use at this draw.
    if (dirty & DIRTY_TRANSFORMS) ++m_serialTransforms;
    if (dirty & (DIRTY_LIGHTS | DIRTY_TRANSFORMS)) ++m_serialLights;
    if (dirty & DIRTY_MATERIAL) ++m_serialMaterial;
    if (dirty & (DIRTY_RENDERSTATE | DIRTY_VIEWPORT | DIRTY_TARGETS)) ++m_serialMisc;
    BindTarget(st, dirty);
    if (!m_applied->valid || (dirty & (DIRTY_RENDERSTATE | DIRTY_TARGETS | DIRTY_CLIPPLANES)) || st.fvf != m_applied->fvf)
        ApplyFixedState(st);

    uint32_t bound = 0;
    GlObject* textures[kMaxTextureStages] = {};
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) {
        Texture* t = st.textures[s];
        // A texture being drawn into cannot also be read, so its stage is treated as having none,
        // and the shader key is built accordingly.
        if (!t || (st.renderTarget && st.renderTarget->GetContainer() == t)) continue;
        // Creating or uploading a texture can change what the active unit holds. All of this
        // happens before the loop that binds the stages, which then repairs any displaced binding.
        textures[s] = EnsureTexture(t);
        bound |= 1u << s;
    }
    // The program depends on the render, stage and light states, the vertex format and which
    // stages have a texture.
    if (!m_program || (dirty & (DIRTY_RENDERSTATE | DIRTY_STAGES | DIRTY_LIGHTS)) || st.fvf != m_keyFvf ||
        bound != m_keyTextures) {
        m_key = MakeShaderKey(st, bound);
        m_program = ProgramFor(m_key);
        m_keyFvf = st.fvf;
        m_keyTextures = bound;
    }
    GlProgram* prog = m_program;
    const ShaderKey& key = m_key;
    if (m_applied->program != prog->program) {
        glUseProgram(prog->program);
        m_applied->program = prog->program;
    }
    UploadUniforms(prog, key, st);
    for (uint32_t s = 0; s < key.stageCount; ++s) {
        // The key was made for exactly this set of bound stages, so a stage with a texture in the
        // key has an object in the array.
        if (!key.stages[s].hasTexture) continue;
        if (m_boundTextures[s] != textures[s]->name) {
            SetActiveUnit(s);
            BindTexture2D(textures[s]->name);
        }
        ApplySampler(textures[s], st.samplerStates[s], s);
    }

    // Vertex source: dynamic buffers and user memory are read from memory at the draw (the driver
    // copies what it needs), so rewriting them never waits for earlier draws; other buffers live
    // in buffer objects. The attribute pointers start at the buffer's start for plain draws (the
    // first vertex goes to the draw, so consecutive draws from one buffer keep their pointers) and
    // at the base vertex for indexed ones, so indices stay as they are.
    uintptr_t base;
    uint32_t buffer;
    if (call.vertexBuffer && !(call.vertexBuffer->GetUsage() & USAGE_DYNAMIC)) {
        buffer = EnsureVertexBuffer(call.vertexBuffer);
        // With a buffer object bound, the pointers given to OpenGL are read as offsets from its
        // start.
        base = uintptr_t(call.vertexOffset);
    } else {
        // With no buffer bound, OpenGL takes the pointers as addresses, so the memory must stay
        // valid until the draw call returns.
        BindArrayBuffer(0);
        buffer = 0;
        const uint8_t* memory = call.vertexBuffer ? call.vertexBuffer->Data() + call.vertexOffset
                                                  : static_cast<const uint8_t*>(call.userVertices);
        base = reinterpret_cast<uintptr_t>(memory);
    }
    const GLenum mode = PrimitiveMode(call.type);
    if (!call.indexed) {
        SetupAttributes(call, base, buffer);
        glDrawArrays(mode, GLint(call.firstVertex), GLsizei(call.vertexCount));
        return;
    }
    // For a first vertex of 100 and a stride of 32 the base moves on by 3200 bytes, so index 0
    // reads vertex 100. This does without a base vertex draw call, which OpenGL 2.1 does not have.
    SetupAttributes(call, base + uintptr_t(call.firstVertex) * call.stride, buffer);
    const GLenum type = call.indexFormat == FMT_INDEX32 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
    const uint32_t isize = call.indexFormat == FMT_INDEX32 ? 4 : 2;
    uintptr_t offset;
    if (call.indexBuffer && !(call.indexBuffer->GetUsage() & USAGE_DYNAMIC)) {
        EnsureIndexBuffer(call.indexBuffer);
        // In bytes: index 30 of a 16-bit buffer is at 60.
        offset = uintptr_t(call.startIndex) * isize;
    } else {
        BindElementBuffer(0);
        // The start index applies to an index buffer; indices given by the caller are read from
        // their first element.
        const uint8_t* memory = call.indexBuffer ? call.indexBuffer->Data() + size_t(call.startIndex) * isize
                                                 : static_cast<const uint8_t*>(call.userIndices);
        offset = reinterpret_cast<uintptr_t>(memory);
    }
    // For an indexed draw vertexCount holds the number of indices. The smallest and largest index
    // are relative to the moved base, as the indices themselves are.
    glDrawRangeElements(mode, call.minIndex, call.maxIndex, GLsizei(call.vertexCount), type,
                        reinterpret_cast<const void*>(offset));
}

void GlBackend::SetActiveUnit(uint32_t unit)
{
    if (m_activeUnit == unit) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    m_activeUnit = unit;
}

// Binds to whichever unit is active, so a caller who needs a certain stage selects it first.
void GlBackend::BindTexture2D(uint32_t name)
{
    // After ForgetState the active unit is not known and would index outside the array of
    // bindings, so unit 0 is selected.
    if (m_activeUnit >= kMaxTextureStages) SetActiveUnit(0);
    if (m_boundTextures[m_activeUnit] == name) return;
    glBindTexture(GL_TEXTURE_2D, name);
    m_boundTextures[m_activeUnit] = name;
}

void GlBackend::BindArrayBuffer(uint32_t name)
{
    if (m_arrayBuffer == name) return;
    glBindBuffer(GL_ARRAY_BUFFER, name);
    m_arrayBuffer = name;
}

void GlBackend::BindElementBuffer(uint32_t name)
{
    if (m_elementBuffer == name) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
    m_elementBuffer = name;
}

// A deleted texture or buffer is unbound by OpenGL itself; its name may come back for a new one.
void GlBackend::Unbound(uint32_t name, bool texture)
{
    if (texture) {
        for (uint32_t& t : m_boundTextures)
            if (t == name) t = 0;
        return;
    }
    if (m_arrayBuffer == name) m_arrayBuffer = 0;
    if (m_elementBuffer == name) m_elementBuffer = 0;
    // The attribute pointers referred to the deleted buffer. If a new buffer got the same name,
    // SetupAttributes would take them as already set, so they are voided.
    if (m_attribBuffer == name) m_attribFvf = kUnknown;
}

// Uses the same table and key form as FramebufferFor. After KeepPresentedFrame has swapped the
// textures, the framebuffer once made for the back buffer's texture is found here, and the other
// way round, so nothing is built again.
uint32_t GlBackend::FrontFramebuffer()
{
    const auto key = std::make_tuple(m_frontTexture, int32_t(0), uint32_t(0));
    auto it = m_fbos.find(key);
    if (it != m_fbos.end()) return it->second;
    GLuint fbo;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_frontTexture, 0);
    m_fbos[key] = fbo;
    m_applied->fbo = fbo;
    return fbo;
}

// Saves the presented frame to the front texture before the back buffer is first written after a
// Present. Writers of the back buffer call this while m_frontInBackBuffer is set. A true
// overwritesAll promises that no old pixel will be kept, which allows a swap instead of a copy.
void GlBackend::KeepPresentedFrame(bool overwritesAll)
{
    m_frontInBackBuffer = false;
    if (!m_backBuffer || !m_frontTexture) return;
    if (m_backInWindow) {
        // A copy, rows as they lie in memory, into a texture of the window's own pixel layout
        // (Resize): the software renderer makes it as a memory copy, not a full-screen pass.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FrontFramebuffer());
        glBlitFramebuffer(0, 0, GLint(m_width), GLint(m_height), 0, GLint(m_height), GLint(m_width), 0,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        m_applied->fbo = 0;
        return;
    }
    GlObject* back = EnsureSurface(m_backBuffer);
    // The swap needs two textures of equal size and storage, and a back buffer that is not a level
    // of some texture. Otherwise the copy below is made.
    const bool alike = !m_backBuffer->GetContainer() && back->kind == GlObject::TextureObject &&
                       m_backBuffer->Width() == m_width && m_backBuffer->Height() == m_height &&
                       TargetInternal(m_backBuffer->GetFormat()) == m_frontInternal;
    if (overwritesAll && alike) {
        // Nothing of the back buffer survives the write: the textures change places, no copy.
        std::swap(back->name, m_frontTexture);
        // The back buffer's name has changed, so the framebuffer remembered for the target would
        // now draw into the saved frame.
        m_targetFbo = kUnknown;
        return;
    }
    const GLuint from = FramebufferFor(m_backBuffer, nullptr);
    const GLuint to = FrontFramebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, GLint(m_width), GLint(m_height), 0, 0, GLint(m_width), GLint(m_height), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_applied->fbo = 0;
}

// Clears the viewport, or the given rectangles cut to it. It sets the target and the write masks
// itself, because glClear obeys the masks of the last draw, and then has the next draw apply its
// render states anew.
void GlBackend::Clear(const DeviceState& st, uint32_t count, const Rect* rects, uint32_t flags, Color color, float z,
                      uint32_t stencil)
{
    MakeCurrent();
    const Viewport& vp = st.viewport;
    if (m_frontInBackBuffer && m_backBuffer && st.renderTarget == m_backBuffer) {
        // Only a colour clear without rectangles, over a viewport covering the back buffer from
        // its corner, replaces every pixel and permits the swap.
        const bool whole = (flags & CLEAR_TARGET) && count == 0 && vp.X == 0 && vp.Y == 0 &&
                           vp.Width >= m_backBuffer->Width() && vp.Height >= m_backBuffer->Height();
        KeepPresentedFrame(whole);
    }
    // All bits are passed, so the target is looked up whatever the state's own dirty bits say.
    BindTarget(st, DIRTY_ALL);
    GLbitfield mask = 0;
    if (flags & CLEAR_TARGET) {
        float c[4];
        ColorOf(color, c);
        if (m_applied->window == 1 && m_windowOpaque) c[3] = 1.0f;
        glClearColor(c[0], c[1], c[2], c[3]);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (flags & CLEAR_ZBUFFER) {
        glClearDepth(z);
        glDepthMask(GL_TRUE);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (flags & CLEAR_STENCIL) {
        glClearStencil(GLint(stencil & 0xFF));
        glStencilMask(0xFFFFFFFFu);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    // The viewport is cleared; rectangles are cut to it.
    glEnable(GL_SCISSOR_TEST);
    if (count == 0) {
        glScissor(GLint(vp.X), TargetRow(int32_t(vp.Y), int32_t(vp.Height)), GLsizei(vp.Width), GLsizei(vp.Height));
        glClear(mask);
    }
    for (uint32_t i = 0; i < count; ++i) {
        // With a viewport from 100 to 300, a rectangle from 50 to 150 is cut to 100 to 150. One
        // that ends up empty is skipped, as OpenGL rejects a negative scissor size.
        int32_t l = std::max(rects[i].left, int32_t(vp.X)), t = std::max(rects[i].top, int32_t(vp.Y));
        int32_t r = std::min(rects[i].right, int32_t(vp.X + vp.Width));
        int32_t b = std::min(rects[i].bottom, int32_t(vp.Y + vp.Height));
        if (r <= l || b <= t) continue;
        glScissor(l, TargetRow(t, b - t), r - l, b - t);
        glClear(mask);
    }
    glDisable(GL_SCISSOR_TEST);
    // The masks were opened and no longer match the remembered render states.
    m_applied->valid = false;
}

// Shows the back buffer. If it was drawn in the window, only the swap is left to do; otherwise it
// is copied there first, scaled when the sizes differ.
Result GlBackend::Present()
{
    MakeCurrent();
    DeleteForgotten();
    if (!m_backBuffer) return ERR_INVALIDCALL;
    // The presented frame stays in the back buffer (the window or the back buffer's texture) until
    // the back buffer is written next (KeepPresentedFrame).
    if (!m_backInWindow) {
        // A frame that starts with a clear of the whole texture then costs no copy.
        GLuint back = FramebufferFor(m_backBuffer, nullptr);
        // The framebuffer is bound for reading and the window for drawing; the single remembered
        // binding is put right after the swap.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, back);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(m_window, &w, &h);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // The window's rows run bottom up.
        glBlitFramebuffer(0, 0, GLint(m_width), GLint(m_height), 0, h, w, 0, GL_COLOR_BUFFER_BIT,
                          (uint32_t(w) == m_width && uint32_t(h) == m_height) ? GL_NEAREST : GL_LINEAR);
        // A shown window stays opaque to a compositor, whatever alpha the back buffer holds.
        if (m_windowAlphaBits && !m_ownWindow && TargetInternal(m_backBuffer->GetFormat()) == GL_RGBA8) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
            glClearColor(0, 0, 0, 1);
            glDisable(GL_SCISSOR_TEST);
            glClear(GL_COLOR_BUFFER_BIT);
            // The colour mask was changed behind the remembered state.
            m_applied->valid = false;
        }
    }
    SDL_GL_SwapWindow(m_window);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_applied->fbo = 0;
    // From here on ReadFrontBuffer reads the back buffer, and the next write to it saves the frame
    // first.
    m_frontInBackBuffer = true;
    // A window of another size (or back) takes effect from the next frame on.
    ChooseWindowUse();
    return OK;
}

// Copies between two colour surfaces, scaling where the rectangles differ in size. Compressed
// sources are refused, since they cannot be attached to a framebuffer.
Result GlBackend::StretchRect(Surface* src, const Rect& s, Surface* dst, const Rect& d, TextureFilter filter)
{
    MakeCurrent();
    if (IsCompressed(src->GetFormat())) return ERR_INVALIDCALL;
    // The copy may cover just a part of the back buffer, so the presented frame is saved in full.
    // This comes before the lookups below, as saving changes the bindings.
    if (m_frontInBackBuffer && dst == m_backBuffer) KeepPresentedFrame(false);
    bool fromWindow = false, toWindow = false;
    GLuint from = ColorFramebuffer(src, &fromWindow);
    GLuint to = ColorFramebuffer(dst, &toWindow);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // The window's rows run bottom up: its rectangles are turned over.
    const GLint h = GLint(m_height);
    // In a window 480 rows high, rows 10 to 110 become 470 to 370. Swapped ends on one side make
    // OpenGL turn the image over; with both sides in the window, the two turns cancel.
    glBlitFramebuffer(s.left, fromWindow ? h - s.top : s.top, s.right, fromWindow ? h - s.bottom : s.bottom, d.left,
                      toWindow ? h - d.top : d.top, d.right, toWindow ? h - d.bottom : d.bottom, GL_COLOR_BUFFER_BIT,
                      filter == TEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_applied->fbo = 0;
    // A blit ignores the colour mask and may have brought the source's alpha along. The
    // rectangle's lower edge is its first row in OpenGL's terms.
    if (toWindow) KeepWindowAlpha(d.left, h - d.bottom, d.right - d.left, d.bottom - d.top);
    return OK;
}

// Reads the target as 0xAARRGGBB words and converts them row by row into the destination's format.
// The destination must be at least as large as the target, since the target's size governs both
// loops. Its lock is taken after the read, so it is not held while OpenGL finishes drawing.
Result GlBackend::ReadBack(Surface* target, Surface* dest)
{
    MakeCurrent();
    if (!CanConvert(dest->GetFormat())) return ERR_INVALIDCALL;
    bool window = false;
    GLuint fbo = ColorFramebuffer(target, &window);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    m_applied->fbo = fbo;
    const uint32_t w = target->Width(), h = target->Height();
    std::vector<uint32_t> pixels(size_t(w) * h);
    glReadPixels(0, 0, GLsizei(w), GLsizei(h), GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    std::lock_guard<std::mutex> guard(dest->ContentLock());
    std::vector<uint8_t>& bytes = dest->Bytes();
    for (uint32_t y = 0; y < h; ++y)
        ArgbToPixels(dest->GetFormat(), &pixels[size_t(window ? h - 1 - y : y) * w],
                     bytes.data() + size_t(y) * dest->Pitch(), w);
    return OK;
}

// Finds the presented frame wherever it is: in the back buffer while nothing has been written
// there since, otherwise in the front texture. Pixels are copied as four bytes without conversion,
// so the destination has to be a 32-bit format.
Result GlBackend::ReadFrontBuffer(Surface* dest)
{
    MakeCurrent();
    bool window = false;
    const GLuint fbo = m_frontInBackBuffer && m_backBuffer ? ColorFramebuffer(m_backBuffer, &window) : FrontFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    m_applied->fbo = fbo;
    // A destination smaller than the frame gets its top left part; in a larger one the rest stays
    // zero.
    const uint32_t w = std::min(m_width, dest->Width()), h = std::min(m_height, dest->Height());
    std::vector<uint32_t> pixels(size_t(m_width) * m_height);
    glReadPixels(0, 0, GLsizei(m_width), GLsizei(m_height), GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    std::lock_guard<std::mutex> guard(dest->ContentLock());
    std::vector<uint8_t>& bytes = dest->Bytes();
    std::fill(bytes.begin(), bytes.end(), 0);
    // The frame sits at the top left of the display-sized surface.
    for (uint32_t y = 0; y < h; ++y)
        std::memcpy(bytes.data() + size_t(y) * dest->Pitch(), &pixels[size_t(window ? m_height - 1 - y : y) * m_width],
                    size_t(w) * 4);
    return OK;
}

// Writes pixels from a memory surface into a target. They are converted to 32 bits first, so one
// upload format serves all targets. The rectangle must lie inside the source, as it is not cut
// here.
Result GlBackend::UpdateSurface(Surface* src, const Rect& s, Surface* dst, int32_t x, int32_t y)
{
    MakeCurrent();
    if (!CanConvert(src->GetFormat())) return ERR_INVALIDCALL;
    if (m_frontInBackBuffer && dst == m_backBuffer) KeepPresentedFrame(false);
    // glTexSubImage2D reaches textures but not the window, so the back buffer goes back to its own
    // texture. The frame is saved before that, while it can still be taken from the window. The
    // next draw moves the back buffer to the window again if that is still in use.
    if (dst == m_backBuffer) MoveBackBuffer(false);
    const uint32_t w = uint32_t(s.right - s.left), h = uint32_t(s.bottom - s.top);
    std::vector<uint32_t> pixels(size_t(w) * h);
    {
        std::lock_guard<std::mutex> guard(src->ContentLock());
        const uint8_t* bytes = src->Bytes().data();
        // Bytes to skip in each row: a left edge of 10 at four bytes per pixel is 40.
        const size_t column = size_t(s.left) * BytesPerPixel(src->GetFormat());
        for (uint32_t row = 0; row < h; ++row)
            PixelsToArgb(src->GetFormat(), bytes + size_t(s.top + int32_t(row)) * src->Pitch() + column,
                         &pixels[size_t(row) * w], w);
    }
    // Targets hold their rows top first, as memory does (they are drawn upside down), so the
    // rows go in as they are.
    int32_t level = 0;
    const GLuint name = ColorName(dst, &level);
    BindTexture2D(name);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, GLsizei(w), GLsizei(h), GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
    return OK;
}

// Fills a rectangle wherever the surface is at the moment, without moving the back buffer. The
// scissor limits the clear, and the rectangle is used as given, without regard to the viewport.
Result GlBackend::ColorFill(Surface* surface, const Rect& r, Color color)
{
    MakeCurrent();
    if (m_frontInBackBuffer && surface == m_backBuffer) KeepPresentedFrame(false);
    bool window = false;
    GLuint fbo = ColorFramebuffer(surface, &window);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    m_applied->fbo = fbo;
    float c[4];
    ColorOf(color, c);
    // An opaque back buffer's alpha stays 1 in the window, whatever alpha the fill colour has.
    if (window && m_windowOpaque) c[3] = 1.0f;
    glClearColor(c[0], c[1], c[2], c[3]);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.left, window ? GLint(m_height) - r.bottom : r.top, r.right - r.left, r.bottom - r.top);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The colour mask set here may differ from the remembered one, so the next draw sets its
    // states again.
    m_applied->valid = false;
    return OK;
}

} // namespace plat::gfx
