/*
 * Turns the engine's small state numbers into device constants, mostly by using them as indices
 * into fixed tables. The order of each table is therefore the engine's numbering, and moving an
 * entry changes what every number behind it means. Blend operations go through a switch and cull
 * modes through plain arithmetic instead.
 */
#include "system/render/RenderSysMap.h"

#include <iterator>

#include "platform/gfx/Types.h"

using namespace plat::gfx;

namespace {
constexpr uint32_t kInvalid = 0x7FFFFFFF;

const uint32_t kBlend[] = {BLEND_ZERO,         BLEND_ONE,         BLEND_SRCCOLOR,    BLEND_INVSRCCOLOR,
                           BLEND_SRCALPHA,     BLEND_INVSRCALPHA, BLEND_DESTALPHA,   BLEND_INVDESTALPHA,
                           BLEND_DESTCOLOR,    BLEND_INVDESTCOLOR};
const uint32_t kCompare[] = {CMP_NEVER, CMP_ALWAYS, CMP_LESS, CMP_LESSEQUAL, CMP_EQUAL, CMP_NOTEQUAL, CMP_GREATEREQUAL,
                             CMP_GREATER};
const uint32_t kFilter[] = {TEXF_NONE, TEXF_POINT, TEXF_LINEAR, TEXF_ANISOTROPIC};
const uint32_t kAddress[] = {TADDRESS_WRAP, TADDRESS_MIRROR, TADDRESS_CLAMP};
const uint32_t kSampler[] = {SAMP_MINFILTER, SAMP_MAGFILTER, SAMP_MIPFILTER};

// N is deduced from the array, so the bound follows the table when entries are added. kAddress has
// three entries: engine 2 gives TADDRESS_CLAMP, while 3 gives the fallback passed in otherwise.
template <size_t N>
uint32_t Lookup(const uint32_t (&table)[N], uint32_t engine, uint32_t otherwise)
{
    return engine < N ? table[engine] : otherwise;
}
} // namespace

uint32_t MapBlendFactor(uint32_t engine) { return Lookup(kBlend, engine, kInvalid); }
uint32_t MapCompareFunc(uint32_t engine) { return Lookup(kCompare, engine, 0); }
uint32_t MapTextureFilter(uint32_t engine) { return Lookup(kFilter, engine, kInvalid); }
uint32_t MapTextureAddress(uint32_t engine) { return Lookup(kAddress, engine, kInvalid); }
uint32_t MapSamplerType(uint32_t engine) { return Lookup(kSampler, engine, kInvalid); }
uint32_t MapCullMode(uint32_t engine) { return engine + 1; }

uint32_t MapBlendOp(uint32_t engine)
{
    switch (engine) {
    case 1: return BLENDOP_SUBTRACT;
    case 2: return BLENDOP_REVSUBTRACT;
    case 3: return BLENDOP_MIN;
    case 4: return BLENDOP_MAX;
    case 5: return kInvalid;
    default: return BLENDOP_ADD;
    }
}
