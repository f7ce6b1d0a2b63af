/*
 * Gives the graphics classes their shared vocabulary: result codes, formats, state numbers, flag
 * sets and plain records passed by pointer or value. Many enum values do double duty as array
 * indices or bit fields, so the counts and masks declared beside them must stay in step with them.
 * The helpers declared here turn format codes into byte sizes and vertex offsets, which the
 * surface code uses to allocate and address pixels. The records own nothing, and their defaults
 * are meant to be usable starting values.
 */
#pragma once
// Values and records of the graphics device. The numeric values follow the fixed-function
// device model the engine was written for, so that numbers stored in data files and tables
// (blend factors, formats, vertex formats, materials) keep their meaning.
#include <cstdint>

#include "platform/math/Matrix.h"
#include "platform/math/Vector.h"

// Declared only by name because PresentParameters needs just a pointer, which keeps the SDL
// headers out of this one.
struct SDL_Window;

namespace plat::gfx {

using math::ColorValue;
using math::Matrix;
using math::Vector3;

// Result codes: 0 is success, failures are negative 32-bit values.
using Result = int32_t;
constexpr Result OK = 0;
// The codes are written unsigned and cast, which turns bit 31 into the sign: 0x8876086A becomes
// -2005530518. Failed and Succeeded rely on that sign alone, so a new failure code needs bit 31
// set.
constexpr Result ERR_WRONGTEXTUREFORMAT = int32_t(0x88760818u);
constexpr Result ERR_DRIVERINTERNALERROR = int32_t(0x88760827u);
constexpr Result ERR_OUTOFVIDEOMEMORY = int32_t(0x8876017Cu);
constexpr Result ERR_WASSTILLDRAWING = int32_t(0x8876021Cu);
constexpr Result ERR_DEVICELOST = int32_t(0x88760868u);
constexpr Result ERR_DEVICENOTRESET = int32_t(0x88760869u);
constexpr Result ERR_NOTAVAILABLE = int32_t(0x8876086Au);
constexpr Result ERR_INVALIDCALL = int32_t(0x8876086Cu);
constexpr Result ERR_OUTOFMEMORY = int32_t(0x8007000Eu);
constexpr Result ERR_FAIL = int32_t(0x80004005u);
inline bool Failed(Result r) { return r < 0; }
inline bool Succeeded(Result r) { return r >= 0; }
// A short description of a result code ("Device lost", ...), for fatal messages.
const char* ErrorDescription(Result r);

// Colour as 0xAARRGGBB (bytes B, G, R, A in memory).
using Color = uint32_t;
// Each channel is cut to its low 8 bits, not clamped, so 256 becomes 0 rather than 255.
// ColorArgb(255, 16, 32, 48) gives 0xFF102030.
constexpr Color ColorArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
// The first character lands in the lowest byte, so 'D', 'X', 'T', '1' gives 0x31545844. The
// uint8_t casts stop a negative char from spreading its sign over the higher bytes.
constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) | (uint32_t(uint8_t(b)) << 8) | (uint32_t(uint8_t(c)) << 16) |
           (uint32_t(uint8_t(d)) << 24);
}

// A new pixel format also needs a case in BytesPerPixel, or an entry in IsCompressed and a block
// size in RowPitch. Without one its images have size 0, and a surface of that format cannot be
// locked.
enum Format : uint32_t {
    FMT_UNKNOWN = 0,
    FMT_R8G8B8 = 20,
    FMT_A8R8G8B8 = 21,
    FMT_X8R8G8B8 = 22,
    FMT_R5G6B5 = 23,
    FMT_X1R5G5B5 = 24,
    FMT_A1R5G5B5 = 25,
    FMT_A4R4G4B4 = 26,
    FMT_A8 = 28,
    FMT_L8 = 50,
    FMT_A8L8 = 51,
    FMT_D32 = 71,
    FMT_D24S8 = 75,
    FMT_D24X8 = 77,
    FMT_D16 = 80,
    // The index formats share this enum so that IndexBufferDesc can describe its elements with the
    // same type; BytesPerPixel then gives the size of one index, 2 or 4.
    FMT_INDEX16 = 101,
    FMT_INDEX32 = 102,
    // The compressed formats use character codes, far above the small numbers of the others, so
    // the two groups cannot collide. FourCC is constexpr so that it can be used here.
    FMT_DXT1 = FourCC('D', 'X', 'T', '1'),
    FMT_DXT3 = FourCC('D', 'X', 'T', '3'),
    FMT_DXT5 = FourCC('D', 'X', 'T', '5'),
};
// Bytes per pixel (0 for block-compressed and unknown formats).
uint32_t BytesPerPixel(Format f);
// A true result switches sizes and lock offsets from single pixels to 4 x 4 blocks.
bool IsCompressed(Format f);
bool IsDepthFormat(Format f);
// Bytes of one row of pixels (or of 4x4 blocks) and of a whole w x h image.
uint32_t RowPitch(Format f, uint32_t width);
// Rows of blocks for compressed formats, rounded up, and rows of pixels otherwise: height 5 gives
// 2 rows in DXT5 and 5 in FMT_L8.
uint32_t RowCount(Format f, uint32_t height);
// The smallest compressed image still takes one whole block: 1 x 1 is 8 bytes in DXT1 and 16 in
// DXT5.
uint64_t ImageSize(Format f, uint32_t width, uint32_t height);

enum Pool : uint32_t { POOL_DEFAULT = 0, POOL_MANAGED = 1, POOL_SYSTEMMEM = 2, POOL_SCRATCH = 3 };

enum Usage : uint32_t {
    // Texture::IsRenderTarget tests this bit, and Texture::LockRect refuses textures that have it.
    USAGE_RENDERTARGET = 0x1,
    USAGE_DEPTHSTENCIL = 0x2,
    USAGE_WRITEONLY = 0x8,
    USAGE_SOFTWAREPROCESSING = 0x10,
    USAGE_DYNAMIC = 0x200,
    USAGE_AUTOGENMIPMAP = 0x400,
};

enum LockFlags : uint32_t {
    // Surface keeps the flags from lock to unlock and looks at this bit twice. Without it the lock
    // counts as a write: the refill is dropped at once, and UnlockRect calls Touch even if no byte
    // was changed.
    LOCK_READONLY = 0x10,
    LOCK_NOSYSLOCK = 0x800,
    LOCK_NOOVERWRITE = 0x1000,
    LOCK_DISCARD = 0x2000,
    LOCK_DONOTWAIT = 0x4000,
    LOCK_NO_DIRTY_UPDATE = 0x8000,
};

// Lists use separate vertices for each primitive, while strips and fans share them: 4 triangles
// take 12 vertices as a list but 6 as a strip or fan.
enum PrimitiveType : uint32_t {
    PT_POINTLIST = 1,
    PT_LINELIST = 2,
    PT_LINESTRIP = 3,
    PT_TRIANGLELIST = 4,
    PT_TRIANGLESTRIP = 5,
    PT_TRIANGLEFAN = 6,
};
// Vertices needed for `count` primitives of a type (0 for an unknown type).
uint32_t VertexCountFor(PrimitiveType type, uint32_t count);

// Flexible vertex format bits.
enum Fvf : uint32_t {
    // The position codes are values of one field, not separate flags: FVF_XYZB1 (0x006) contains
    // the bits of both FVF_XYZ and FVF_XYZRHW. Mask first, then compare for equality.
    FVF_POSITION_MASK = 0x400E,
    FVF_XYZ = 0x002,
    FVF_XYZRHW = 0x004,
    FVF_XYZB1 = 0x006,
    FVF_XYZB2 = 0x008,
    FVF_XYZB3 = 0x00A,
    FVF_XYZB4 = 0x00C,
    FVF_XYZB5 = 0x00E,
    // Shares bit 0x002 with FVF_XYZ and differs only in 0x4000, which is why the position mask has
    // to include that high bit.
    FVF_XYZW = 0x4002,
    FVF_NORMAL = 0x010,
    FVF_PSIZE = 0x020,
    FVF_DIFFUSE = 0x040,
    FVF_SPECULAR = 0x080,
    // A number from 0 to 15 in bits 8 to 11, so FVF_TEX3 is the count 3 and not a set of flags.
    // DecodeFvf accepts at most 8.
    FVF_TEXCOUNT_MASK = 0xF00,
    FVF_TEXCOUNT_SHIFT = 8,
    FVF_TEX0 = 0x000,
    FVF_TEX1 = 0x100,
    FVF_TEX2 = 0x200,
    FVF_TEX3 = 0x300,
    FVF_TEX4 = 0x400,
    FVF_TEX5 = 0x500,
    FVF_TEX6 = 0x600,
    FVF_TEX7 = 0x700,
    FVF_TEX8 = 0x800,
    // Either LASTBETA bit makes DecodeFvf treat the last blend value as 4 bytes of indices. They
    // matter only with the XYZB position codes.
    FVF_LASTBETA_UBYTE4 = 0x1000,
    FVF_LASTBETA_COLOR = 0x8000,
};
// Texture coordinate set sizes (two bits per set from bit 16): 0 two floats, 1 three, 2 four, 3 one.
constexpr uint32_t FvfTexCoordSize1(uint32_t set) { return 3u << (set * 2 + 16); }
// Two floats is code 0, so there are no bits to set; the argument exists only to match its
// siblings.
constexpr uint32_t FvfTexCoordSize2(uint32_t) { return 0u; }
// For set 1 the shift is 18, giving 0x40000, which DecodeFvf reads back as code 1, three floats.
constexpr uint32_t FvfTexCoordSize3(uint32_t set) { return 1u << (set * 2 + 16); }
constexpr uint32_t FvfTexCoordSize4(uint32_t set) { return 2u << (set * 2 + 16); }

// Byte offsets of the parts of one vertex of a format; -1 for parts it does not have.
struct VertexLayout {
    uint32_t fvf = 0;
    // Bytes from one vertex to the next. It stays 0 when decoding stops early, but is filled in
    // for a format that merely lacks a position.
    uint32_t stride = 0;
    int32_t position = -1;   // 3 floats, or 4 with XYZRHW / XYZW
    uint32_t positionFloats = 0;
    // Excludes the last beta when that holds indices, so it can be one less than the number in the
    // XYZB name.
    uint32_t blendWeights = 0;  // floats of blend weights after the position
    // Stays -1 when the only beta is used for indices, even though the format has an XYZB code.
    int32_t weights = -1;
    int32_t indices = -1;    // 4 bytes of matrix indices (last beta as UBYTE4 or colour)
    int32_t normal = -1;
    int32_t psize = -1;
    int32_t diffuse = -1;
    int32_t specular = -1;
    uint32_t texCount = 0;
    // Only the first texCount entries are filled, and only when texCount is at most 8, so check
    // valid before looping up to texCount.
    int32_t tex[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    uint32_t texSize[8] = {};  // floats per coordinate set
    // Set only at the end of a complete decode that found a position.
    bool valid = false;
};
// Decodes a format; an invalid combination gives a layout with valid false.
VertexLayout DecodeFvf(uint32_t fvf);
// Runs a full decode and returns just the stride. A nonzero result does not prove the format
// valid: FVF_DIFFUSE alone gives 4.
uint32_t FvfVertexSize(uint32_t fvf);

// The values index the device state's renderStates array and the matching mask in a state block,
// gaps included.
enum RenderState : uint32_t {
    RS_ZENABLE = 7,
    RS_FILLMODE = 8,
    RS_SHADEMODE = 9,
    RS_ZWRITEENABLE = 14,
    RS_ALPHATESTENABLE = 15,
    RS_LASTPIXEL = 16,
    RS_SRCBLEND = 19,
    RS_DESTBLEND = 20,
    RS_CULLMODE = 22,
    RS_ZFUNC = 23,
    RS_ALPHAREF = 24,
    RS_ALPHAFUNC = 25,
    RS_DITHERENABLE = 26,
    RS_ALPHABLENDENABLE = 27,
    RS_FOGENABLE = 28,
    RS_SPECULARENABLE = 29,
    RS_FOGCOLOR = 34,
    RS_FOGTABLEMODE = 35,
    RS_FOGSTART = 36,
    RS_FOGEND = 37,
    RS_FOGDENSITY = 38,
    RS_RANGEFOGENABLE = 48,
    RS_STENCILENABLE = 52,
    RS_STENCILFAIL = 53,
    RS_STENCILZFAIL = 54,
    RS_STENCILPASS = 55,
    RS_STENCILFUNC = 56,
    RS_STENCILREF = 57,
    RS_STENCILMASK = 58,
    RS_STENCILWRITEMASK = 59,
    RS_TEXTUREFACTOR = 60,
    RS_CLIPPING = 136,
    RS_LIGHTING = 137,
    RS_AMBIENT = 139,
    RS_FOGVERTEXMODE = 140,
    RS_COLORVERTEX = 141,
    RS_LOCALVIEWER = 142,
    RS_NORMALIZENORMALS = 143,
    RS_DIFFUSEMATERIALSOURCE = 145,
    RS_SPECULARMATERIALSOURCE = 146,
    RS_AMBIENTMATERIALSOURCE = 147,
    RS_EMISSIVEMATERIALSOURCE = 148,
    RS_VERTEXBLEND = 151,
    RS_CLIPPLANEENABLE = 152,
    RS_POINTSIZE = 154,
    RS_INDEXEDVERTEXBLENDENABLE = 167,
    RS_COLORWRITEENABLE = 168,
    RS_BLENDOP = 171,
    RS_SCISSORTESTENABLE = 174,
    RS_SLOPESCALEDEPTHBIAS = 175,
    RS_DEPTHBIAS = 195,
    RS_SEPARATEALPHABLENDENABLE = 206,
    RS_SRCBLENDALPHA = 207,
    RS_DESTBLENDALPHA = 208,
    RS_BLENDOPALPHA = 209,
};
// One more than the highest state, 209. A state with a larger number needs this raised, or the
// loops in StateBlock would miss it.
constexpr uint32_t kRenderStateCount = 210;

enum TextureStageState : uint32_t {
    TSS_COLOROP = 1,
    TSS_COLORARG1 = 2,
    TSS_COLORARG2 = 3,
    TSS_ALPHAOP = 4,
    TSS_ALPHAARG1 = 5,
    TSS_ALPHAARG2 = 6,
    TSS_TEXCOORDINDEX = 11,
    TSS_TEXTURETRANSFORMFLAGS = 24,
    TSS_COLORARG0 = 26,
    TSS_ALPHAARG0 = 27,
    TSS_RESULTARG = 28,
    TSS_CONSTANT = 32,
};
// One past TSS_CONSTANT, so each of the states above is a valid index.
constexpr uint32_t kTextureStageStateCount = 33;

enum SamplerState : uint32_t {
    SAMP_ADDRESSU = 1,
    SAMP_ADDRESSV = 2,
    SAMP_ADDRESSW = 3,
    SAMP_BORDERCOLOR = 4,
    SAMP_MAGFILTER = 5,
    SAMP_MINFILTER = 6,
    SAMP_MIPFILTER = 7,
    SAMP_MIPMAPLODBIAS = 8,
    SAMP_MAXMIPLEVEL = 9,
    SAMP_MAXANISOTROPY = 10,
};
// Larger than the names above need, which end at 10; Capture and Apply test the mask of the extra
// indices too.
constexpr uint32_t kSamplerStateCount = 14;
// Matches the eight TS_TEXTURE transforms and the eight coordinate sets in VertexLayout.
constexpr uint32_t kMaxTextureStages = 8;

// The numbers are widely spread, with world matrices starting at 256, so a state block stores
// transforms by slot and converts back with TransformOfSlot.
enum TransformState : uint32_t {
    TS_VIEW = 2,
    TS_PROJECTION = 3,
    TS_TEXTURE0 = 16,
    TS_TEXTURE1 = 17,
    TS_TEXTURE2 = 18,
    TS_TEXTURE3 = 19,
    TS_TEXTURE4 = 20,
    TS_TEXTURE5 = 21,
    TS_TEXTURE6 = 22,
    TS_TEXTURE7 = 23,
    TS_WORLD = 256,
};
// Index 0 is TS_WORLD and index 255 gives 511. The fixed underlying type makes values without a
// name legal in the enum; the index itself is not checked against kMaxWorldMatrices.
constexpr TransformState TS_WORLDMATRIX(uint32_t index) { return TransformState(256 + index); }
constexpr uint32_t kMaxWorldMatrices = 256;

enum Blend : uint32_t {
    BLEND_ZERO = 1,
    BLEND_ONE = 2,
    BLEND_SRCCOLOR = 3,
    BLEND_INVSRCCOLOR = 4,
    BLEND_SRCALPHA = 5,
    BLEND_INVSRCALPHA = 6,
    BLEND_DESTALPHA = 7,
    BLEND_INVDESTALPHA = 8,
    BLEND_DESTCOLOR = 9,
    BLEND_INVDESTCOLOR = 10,
    BLEND_SRCALPHASAT = 11,
};

enum BlendOp : uint32_t {
    BLENDOP_ADD = 1,
    // Source minus destination, while BLENDOP_REVSUBTRACT is destination minus source.
    BLENDOP_SUBTRACT = 2,
    BLENDOP_REVSUBTRACT = 3,
    BLENDOP_MIN = 4,
    BLENDOP_MAX = 5,
};

// Value minus 1 is a set of accepted outcomes: 1 for less, 2 for equal, 4 for greater.
// CMP_LESSEQUAL is 4, and 3 is less plus equal; CMP_ALWAYS is 8, and 7 is all three.
enum CmpFunc : uint32_t {
    CMP_NEVER = 1,
    CMP_LESS = 2,
    CMP_EQUAL = 3,
    CMP_LESSEQUAL = 4,
    CMP_GREATER = 5,
    CMP_NOTEQUAL = 6,
    CMP_GREATEREQUAL = 7,
    CMP_ALWAYS = 8,
};

// Which winding is removed: CW or CCW as seen on the screen (y down).
enum Cull : uint32_t { CULL_NONE = 1, CULL_CW = 2, CULL_CCW = 3 };

enum FillMode : uint32_t { FILL_POINT = 1, FILL_WIREFRAME = 2, FILL_SOLID = 3 };
enum ShadeMode : uint32_t { SHADE_FLAT = 1, SHADE_GOURAUD = 2 };

// The numbering is not continuous: 15 has no name here, so a table indexed by operation needs 17
// entries.
enum TextureOp : uint32_t {
    TOP_DISABLE = 1,
    TOP_SELECTARG1 = 2,
    TOP_SELECTARG2 = 3,
    TOP_MODULATE = 4,
    TOP_MODULATE2X = 5,
    TOP_MODULATE4X = 6,
    TOP_ADD = 7,
    TOP_ADDSIGNED = 8,
    TOP_ADDSIGNED2X = 9,
    TOP_SUBTRACT = 10,
    TOP_ADDSMOOTH = 11,
    TOP_BLENDDIFFUSEALPHA = 12,
    TOP_BLENDTEXTUREALPHA = 13,
    TOP_BLENDFACTORALPHA = 14,
    TOP_BLENDCURRENTALPHA = 16,
};

// Texture stage arguments; the modifiers may be or-ed in.
enum TextureArg : uint32_t {
    TA_DIFFUSE = 0,
    TA_CURRENT = 1,
    TA_TEXTURE = 2,
    TA_TFACTOR = 3,
    TA_SPECULAR = 4,
    TA_TEMP = 5,
    // Separates the source from the modifiers: TA_TEXTURE | TA_COMPLEMENT is 0x12, and masking
    // gives 2, TA_TEXTURE again.
    TA_SELECTMASK = 0x0F,
    TA_COMPLEMENT = 0x10,
    TA_ALPHAREPLICATE = 0x20,
};

enum TextureFilter : uint32_t { TEXF_NONE = 0, TEXF_POINT = 1, TEXF_LINEAR = 2, TEXF_ANISOTROPIC = 3 };

enum TextureAddress : uint32_t {
    TADDRESS_WRAP = 1,
    TADDRESS_MIRROR = 2,
    TADDRESS_CLAMP = 3,
    TADDRESS_BORDER = 4,
    TADDRESS_MIRRORONCE = 5,
};

enum TextureTransformFlags : uint32_t {
    TTFF_DISABLE = 0,
    TTFF_COUNT1 = 1,
    TTFF_COUNT2 = 2,
    TTFF_COUNT3 = 3,
    TTFF_COUNT4 = 4,
    // A flag added to one of the counts, so TTFF_COUNT3 | TTFF_PROJECTED is 259; comparing the
    // whole value with a count would then fail.
    TTFF_PROJECTED = 256,
};

enum MaterialColorSource : uint32_t { MCS_MATERIAL = 0, MCS_COLOR1 = 1, MCS_COLOR2 = 2 };

enum VertexBlendFlags : uint32_t {
    VBF_DISABLE = 0,
    VBF_1WEIGHTS = 1,
    VBF_2WEIGHTS = 2,
    VBF_3WEIGHTS = 3,
    VBF_TWEENING = 255,
    // Cannot be 0, because that value already means that blending is disabled.
    VBF_0WEIGHTS = 256,
};

// Bits to be combined: 7 asks for colour, depth and stencil together.
enum ClearFlags : uint32_t { CLEAR_TARGET = 1, CLEAR_ZBUFFER = 2, CLEAR_STENCIL = 4 };

enum LightType : uint32_t { LIGHT_POINT = 1, LIGHT_SPOT = 2, LIGHT_DIRECTIONAL = 3 };

struct Light {
    LightType Type = LIGHT_DIRECTIONAL;
    ColorValue Diffuse;
    ColorValue Specular;
    ColorValue Ambient;
    Vector3 Position;
    Vector3 Direction;
    float Range = 0;
    float Falloff = 0;
    float Attenuation0 = 0;
    float Attenuation1 = 0;
    float Attenuation2 = 0;
    float Theta = 0;
    float Phi = 0;
};
// 4 bytes of type, three colours of 16, two vectors of 12 and seven floats make 4 + 48 + 24 + 28 =
// 104. A changed field or added padding stops the build.
static_assert(sizeof(Light) == 104);

// 68 bytes, the layout that model files store.
struct Material {
    ColorValue Diffuse;
    ColorValue Ambient;
    ColorValue Specular;
    ColorValue Emissive;
    float Power = 0;
};
// Four colours of 16 bytes and one float: 64 + 4. It guards the stored layout against a new or
// widened field.
static_assert(sizeof(Material) == 68);

struct Viewport {
    uint32_t X = 0;
    uint32_t Y = 0;
    uint32_t Width = 0;
    uint32_t Height = 0;
    float MinZ = 0;
    float MaxZ = 1;
    // Compares member by member, with exact float comparison for MinZ and MaxZ.
    bool operator==(const Viewport& o) const = default;
};

// Right and bottom lie just outside the area: 0, 0, 4, 4 covers columns and rows 0 to 3.
// Surface::LockRect refuses rectangles that are empty or turned around.
struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct Point {
    int32_t x = 0, y = 0;
};

struct LockedRect {
    // Bytes from one row to the next in the whole image, not in the locked part; for compressed
    // formats a row is a row of blocks.
    int32_t Pitch = 0;
    // Points at the top left of the locked rectangle, inside memory the surface owns. Do not use
    // it after UnlockRect, as the pixels may then be freed.
    void* pBits = nullptr;
};

enum ResourceType : uint32_t {
    RTYPE_SURFACE = 1,
    RTYPE_TEXTURE = 3,
    RTYPE_VERTEXBUFFER = 6,
    RTYPE_INDEXBUFFER = 7,
    RTYPE_STATEBLOCK = 100,
};

struct SurfaceDesc {
    // The gfx:: prefix is needed because the member has the same name as its type; the other
    // records here do the same.
    gfx::Format Format = FMT_UNKNOWN;
    // The Surface constructor sets this itself, whatever the caller passed.
    ResourceType Type = RTYPE_SURFACE;
    uint32_t Usage = 0;
    gfx::Pool Pool = POOL_DEFAULT;
    uint32_t Width = 0;
    uint32_t Height = 0;
};

struct VertexBufferDesc {
    uint32_t Usage = 0;
    gfx::Pool Pool = POOL_DEFAULT;
    uint32_t Size = 0;
    uint32_t FVF = 0;
};

struct IndexBufferDesc {
    gfx::Format Format = FMT_INDEX16;
    uint32_t Usage = 0;
    gfx::Pool Pool = POOL_DEFAULT;
    uint32_t Size = 0;
};

// Capability bits the engine reads.
enum CapsBits : uint32_t {
    PTEXTURECAPS_POW2 = 0x2,
    PTEXTURECAPS_NONPOW2CONDITIONAL = 0x100,
    DEVCAPS_HWTRANSFORMANDLIGHT = 0x10000,
    DEVCAPS_PUREDEVICE = 0x100000,
    DEVCAPS2_CAN_STRETCHRECT_FROM_TEXTURES = 0x10,
};

struct Caps {
    // The same value as DEVTYPE_HAL, written as a number because that enum is declared further
    // down.
    uint32_t DeviceType = 1;
    uint32_t AdapterOrdinal = 0;
    uint32_t DevCaps = 0;
    uint32_t DevCaps2 = 0;
    uint32_t TextureCaps = 0;
    uint32_t MaxTextureWidth = 0;
    uint32_t MaxTextureHeight = 0;
    uint32_t MaxSimultaneousTextures = 0;
    uint32_t MaxTextureBlendStages = 0;
    uint32_t MaxActiveLights = 0;
    uint32_t MaxUserClipPlanes = 0;
    uint32_t MaxVertexBlendMatrices = 0;
    uint32_t MaxVertexBlendMatrixIndex = 0;
    uint32_t MaxPrimitiveCount = 0;
    uint32_t MaxVertexIndex = 0;
    uint32_t MaxStreams = 0;
    float MaxPointSize = 0;
};

enum DeviceType : uint32_t { DEVTYPE_HAL = 1, DEVTYPE_REF = 2 };

enum CreateFlags : uint32_t {
    CREATE_MULTITHREADED = 0x4,
    CREATE_SOFTWARE_VERTEXPROCESSING = 0x20,
    CREATE_HARDWARE_VERTEXPROCESSING = 0x40,
    CREATE_MIXED_VERTEXPROCESSING = 0x80,
};

enum SwapEffect : uint32_t { SWAPEFFECT_DISCARD = 1, SWAPEFFECT_FLIP = 2, SWAPEFFECT_COPY = 3 };
// The top bit needs an unsigned 32-bit type, so the fixed underlying type matters here.
enum PresentInterval : uint32_t { PRESENT_INTERVAL_DEFAULT = 0, PRESENT_INTERVAL_ONE = 1, PRESENT_INTERVAL_IMMEDIATE = 0x80000000u };

struct PresentParameters {
    uint32_t BackBufferWidth = 0;
    uint32_t BackBufferHeight = 0;
    Format BackBufferFormat = FMT_UNKNOWN;
    uint32_t BackBufferCount = 1;
    uint32_t MultiSampleType = 0;
    uint32_t MultiSampleQuality = 0;
    gfx::SwapEffect SwapEffect = SWAPEFFECT_DISCARD;
    // A plain pointer that this record neither creates nor destroys.
    SDL_Window* hDeviceWindow = nullptr;
    bool Windowed = true;
    bool EnableAutoDepthStencil = true;
    Format AutoDepthStencilFormat = FMT_D16;
    uint32_t Flags = 0;
    uint32_t FullScreen_RefreshRateInHz = 0;
    // Starts as immediate, not PRESENT_INTERVAL_DEFAULT, so code that wants to wait for the
    // display has to ask for it.
    uint32_t PresentationInterval = PRESENT_INTERVAL_IMMEDIATE;
};

struct DisplayMode {
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t RefreshRate = 0;
    gfx::Format Format = FMT_X8R8G8B8;
};

struct AdapterIdentifier {
    // Zeroed, so both texts start out empty; there is room for 511 characters and the terminator.
    char Driver[512] = {};
    char Description[512] = {};
    uint32_t VendorId = 0;
    uint32_t DeviceId = 0;
};

enum StateBlockType : uint32_t { SBT_ALL = 1, SBT_PIXELSTATE = 2, SBT_VERTEXSTATE = 3 };

// Which implementation draws.
enum class BackendKind { Null, OpenGL };

} // namespace plat::gfx
