/*
 * Works out sizes and offsets from format codes: bytes of pixels, rows and images, vertices for a
 * run of primitives, and the layout of a vertex described by FVF bits; it also names result codes.
 * The image sizes build on each other, from BytesPerPixel through RowPitch to ImageSize, so a new
 * format must be known to the lowest step first. An unknown format gives size 0 and a bad vertex
 * format a layout marked invalid, so callers have to check for these.
 */
#include "platform/gfx/Types.h"

namespace plat::gfx {

const char* ErrorDescription(Result r)
{
    switch (r) {
    case OK: return "No error";
    case ERR_WRONGTEXTUREFORMAT: return "Wrong texture format";
    case ERR_DRIVERINTERNALERROR: return "Driver internal error";
    case ERR_OUTOFVIDEOMEMORY: return "Out of video memory";
    case ERR_WASSTILLDRAWING: return "Was still drawing";
    case ERR_DEVICELOST: return "Device lost";
    case ERR_DEVICENOTRESET: return "Device not reset";
    case ERR_NOTAVAILABLE: return "Not available";
    case ERR_INVALIDCALL: return "Invalid call";
    case ERR_OUTOFMEMORY: return "Out of memory";
    case ERR_FAIL: return "Unspecified error";
    default: return "Unknown error";
    }
}

uint32_t BytesPerPixel(Format f)
{
    switch (f) {
    case FMT_A8R8G8B8:
    case FMT_X8R8G8B8:
    case FMT_D32:
    case FMT_D24S8:
    case FMT_D24X8: return 4;
    case FMT_R8G8B8: return 3;
    case FMT_R5G6B5:
    case FMT_X1R5G5B5:
    case FMT_A1R5G5B5:
    case FMT_A4R4G4B4:
    case FMT_A8L8:
    case FMT_D16:
    case FMT_INDEX16: return 2;
    case FMT_A8:
    case FMT_L8: return 1;
    case FMT_INDEX32: return 4;
    default: return 0;
    }
}

bool IsCompressed(Format f) { return f == FMT_DXT1 || f == FMT_DXT3 || f == FMT_DXT5; }

bool IsDepthFormat(Format f) { return f == FMT_D16 || f == FMT_D24S8 || f == FMT_D24X8 || f == FMT_D32; }

uint32_t RowPitch(Format f, uint32_t width)
{
    // Rounds up to whole blocks, 8 bytes each for DXT1 and 16 otherwise: DXT1 at width 10 has 3
    // blocks, 24 bytes.
    if (IsCompressed(f)) return ((width + 3) / 4) * (f == FMT_DXT1 ? 8u : 16u);
    return width * BytesPerPixel(f);
}

uint32_t RowCount(Format f, uint32_t height) { return IsCompressed(f) ? (height + 3) / 4 : height; }

uint64_t ImageSize(Format f, uint32_t width, uint32_t height)
{
    // Widened before multiplying, so the product of the two 32-bit values cannot overflow.
    return uint64_t(RowPitch(f, width)) * RowCount(f, height);
}

uint32_t VertexCountFor(PrimitiveType type, uint32_t count)
{
    // Needed because strips and fans add a constant: zero triangles would otherwise ask for 2
    // vertices.
    if (count == 0) return 0;
    switch (type) {
    case PT_POINTLIST: return count;
    case PT_LINELIST: return count * 2;
    case PT_LINESTRIP: return count + 1;
    case PT_TRIANGLELIST: return count * 3;
    case PT_TRIANGLESTRIP:
    case PT_TRIANGLEFAN: return count + 2;
    default: return 0;
    }
}

VertexLayout DecodeFvf(uint32_t fvf)
{
    // Walks the parts in their order in memory, with off as the next free byte. 0x152 (XYZ,
    // normal, diffuse, one texture set) gives position 0, normal 12, diffuse 24, tex[0] 28 and
    // stride 36.
    VertexLayout l;
    l.fvf = fvf;
    uint32_t off = 0;
    uint32_t pos = fvf & FVF_POSITION_MASK;
    switch (pos) {
    case 0: break;
    case FVF_XYZ: l.positionFloats = 3; break;
    case FVF_XYZRHW:
    case FVF_XYZW: l.positionFloats = 4; break;
    case FVF_XYZB1: l.positionFloats = 3; l.blendWeights = 1; break;
    case FVF_XYZB2: l.positionFloats = 3; l.blendWeights = 2; break;
    case FVF_XYZB3: l.positionFloats = 3; l.blendWeights = 3; break;
    case FVF_XYZB4: l.positionFloats = 3; l.blendWeights = 4; break;
    case FVF_XYZB5: l.positionFloats = 3; l.blendWeights = 5; break;
    // An unlisted position code ends the decoding with stride 0 and valid false.
    default: return l;
    }
    if (l.positionFloats) {
        l.position = 0;
        off = l.positionFloats * 4;
    }
    if (l.blendWeights) {
        bool lastBetaIndices = (fvf & (FVF_LASTBETA_UBYTE4 | FVF_LASTBETA_COLOR)) != 0;
        // The last beta may hold packed indices instead of a weight. XYZB4 with
        // FVF_LASTBETA_UBYTE4 keeps 3 weights at offset 12 and puts the indices at 24; XYZB1 keeps
        // none, so weights stays -1.
        uint32_t realWeights = l.blendWeights - (lastBetaIndices ? 1 : 0);
        if (realWeights) l.weights = int32_t(off);
        off += realWeights * 4;
        l.blendWeights = realWeights;
        if (lastBetaIndices) {
            l.indices = int32_t(off);
            off += 4;
        }
    }
    if (fvf & FVF_NORMAL) { l.normal = int32_t(off); off += 12; }
    if (fvf & FVF_PSIZE) { l.psize = int32_t(off); off += 4; }
    if (fvf & FVF_DIFFUSE) { l.diffuse = int32_t(off); off += 4; }
    if (fvf & FVF_SPECULAR) { l.specular = int32_t(off); off += 4; }
    l.texCount = (fvf & FVF_TEXCOUNT_MASK) >> FVF_TEXCOUNT_SHIFT;
    // The field can hold up to 15 but tex and texSize have 8 entries; stopping here keeps the loop
    // in bounds and leaves stride 0 and valid false.
    if (l.texCount > 8) return l;
    for (uint32_t i = 0; i < l.texCount; ++i) {
        static const uint32_t sizes[4] = {2, 3, 4, 1};
        l.texSize[i] = sizes[(fvf >> (16 + i * 2)) & 3];
        l.tex[i] = int32_t(off);
        off += l.texSize[i] * 4;
    }
    l.stride = off;
    // Without a position the stride is still filled in, but the layout does not count as valid.
    l.valid = l.position >= 0;
    return l;
}

uint32_t FvfVertexSize(uint32_t fvf) { return DecodeFvf(fvf).stride; }

} // namespace plat::gfx
