/*
 * Reduces fixed-function device state to a small key and writes GLSL 1.20 vertex and fragment
 * shaders from that key. MakeShaderKey is the one step that looks at the device; both generators
 * read nothing but the key, so equal keys give identical text and can share one program. Both
 * shaders of a program have to come from the same key, because the varyings are declared per
 * textured stage on each side. Values that change without changing the code, such as matrices,
 * light colours and the alpha reference, stay uniforms that the caller sets.
 */
#include "platform/gfx/GlShaderGen.h"

#include <cstring>
#include <sstream>

#include "platform/gfx/DeviceState.h"

namespace plat::gfx {

// Compares raw bytes, which works because the members are all uint8_t and leave no padding. A
// wider member could add padding bytes, and an ignored state left non-zero would make equal
// programs look different.
bool ShaderKey::operator==(const ShaderKey& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }

// Covers the same bytes as operator==, so equal keys hash equally.
size_t ShaderKeyHash::operator()(const ShaderKey& k) const
{
    // FNV-1a over the bytes of the key (the key is plain bytes, zero-initialised).
    const auto* p = reinterpret_cast<const uint8_t*>(&k);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < sizeof k; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return size_t(h);
}

namespace {

// The mask removes the modifier bits, so a complemented or alpha-replicated texture argument still
// counts as a texture read.
bool UsesTexture(uint32_t arg) { return (arg & TA_SELECTMASK) == TA_TEXTURE; }

bool OpUsesArg1(uint32_t op) { return op != TOP_DISABLE && op != TOP_SELECTARG2; }
bool OpUsesArg2(uint32_t op) { return op != TOP_DISABLE && op != TOP_SELECTARG1; }

} // namespace

// States that cannot affect the result are left at zero instead of copied, so that draws differing
// only in ignored states get the same key. A new field needs the same care, or the number of
// programs grows for nothing.
ShaderKey MakeShaderKey(const DeviceState& st, uint32_t textureBound)
{
    ShaderKey k;
    std::memset(static_cast<void*>(&k), 0, sizeof k);
    const VertexLayout l = DecodeFvf(st.fvf);
    // Pre-transformed vertices skip the whole block below, so blending, lighting and clip planes
    // stay zero for them.
    k.rhw = (st.fvf & FVF_POSITION_MASK) == FVF_XYZRHW;
    k.hasNormal = l.normal >= 0;
    k.hasDiffuse = l.diffuse >= 0;
    k.hasSpecular = l.specular >= 0;
    for (uint32_t i = 0; i < l.texCount && i < 8; ++i) k.texSetSize[i] = uint8_t(l.texSize[i]);
    if (!k.rhw) {
        k.weights = uint8_t(l.blendWeights + (l.indices >= 0 ? 1 : 0));
        uint32_t vb = st.RS(RS_VERTEXBLEND);
        // A vertex with n weights blends n + 1 matrices, since the shader derives the last weight
        // from the others: two weights give blendCount 3.
        if (vb >= VBF_1WEIGHTS && vb <= VBF_3WEIGHTS) k.blendCount = uint8_t(vb + 1);
        else if (vb == VBF_0WEIGHTS) k.blendCount = 1;
        // Without indices in the vertex the draw falls back to plain blending with matrices 0, 1,
        // 2 and so on.
        k.indexedBlend = k.blendCount && st.RS(RS_INDEXEDVERTEXBLENDENABLE) && l.indices >= 0;
        if (k.blendCount && !k.indexedBlend && k.blendCount > 4) k.blendCount = 4;
        k.lighting = st.RS(RS_LIGHTING) != 0;
        // Keeps the bits of six planes.
        k.clipPlanes = uint8_t(st.RS(RS_CLIPPLANEENABLE) & 0x3F);
    }
    // Read outside the lighting block because the fragment shader adds the specular colour for
    // unlit and pre-transformed vertices too.
    k.specularEnable = st.RS(RS_SPECULARENABLE) != 0;
    if (k.lighting) {
        k.normalize = st.RS(RS_NORMALIZENORMALS) != 0;
        k.localViewer = st.RS(RS_LOCALVIEWER) != 0;
        k.colorVertex = st.RS(RS_COLORVERTEX) != 0;
        k.diffuseSource = uint8_t(st.RS(RS_DIFFUSEMATERIALSOURCE) & 3);
        k.ambientSource = uint8_t(st.RS(RS_AMBIENTMATERIALSOURCE) & 3);
        k.specularSource = uint8_t(st.RS(RS_SPECULARMATERIALSOURCE) & 3);
        k.emissiveSource = uint8_t(st.RS(RS_EMISSIVEMATERIALSOURCE) & 3);
        // Enabled lights are packed to the front: with slots 0 and 5 enabled they become entries 0
        // and 1. The u_l uniform arrays have to be filled in this same order, and enabled lights
        // beyond kGlMaxLights are dropped.
        uint32_t n = 0;
        for (const LightSlot& s : st.lights)
            if (s.enabled && n < kGlMaxLights) k.lightTypes[n++] = uint8_t(s.light.Type);
    }
    for (uint32_t s = 0; s < kMaxTextureStages; ++s) {
        const uint32_t* t = st.stageStates[s];
        uint32_t cop = t[TSS_COLOROP];
        // The first stage whose colour operation is disabled, zero or out of range ends the
        // cascade. With stages 0, 1 and 3 set and 2 disabled, stageCount is 2 and stage 3 is
        // ignored.
        if (cop == TOP_DISABLE || cop == 0 || cop > TOP_BLENDCURRENTALPHA) break;
        ShaderKey::Stage& g = k.stages[s];
        g.colorOp = uint8_t(cop);
        g.colorArg1 = uint8_t(t[TSS_COLORARG1]);
        g.colorArg2 = uint8_t(t[TSS_COLORARG2]);
        uint32_t aop = t[TSS_ALPHAOP];
        // An alpha operation out of range becomes TOP_DISABLE, which passes the current alpha
        // through.
        g.alphaOp = uint8_t(aop > TOP_BLENDCURRENTALPHA ? TOP_DISABLE : aop);
        g.alphaArg1 = uint8_t(t[TSS_ALPHAARG1]);
        g.alphaArg2 = uint8_t(t[TSS_ALPHAARG2]);
        // A texture counts as sampled only when an operation really reads it: a texture in
        // argument 2 of TOP_SELECTARG1 does not. The blend by texture alpha reads it whatever the
        // arguments are.
        bool sample = (OpUsesArg1(cop) && UsesTexture(g.colorArg1)) || (OpUsesArg2(cop) && UsesTexture(g.colorArg2)) ||
                      (OpUsesArg1(aop) && UsesTexture(g.alphaArg1)) || (OpUsesArg2(aop) && UsesTexture(g.alphaArg2)) ||
                      cop == TOP_BLENDTEXTUREALPHA || aop == TOP_BLENDTEXTUREALPHA;
        // A stage that wants a texture but has none bound keeps 0 here, and the fragment shader
        // then uses opaque white.
        g.hasTexture = sample && (textureBound & (1u << s)) ? 1 : 0;
        if (g.hasTexture) {
            g.texCoordIndex = uint8_t(t[TSS_TEXCOORDINDEX] & 7);
            uint32_t ttf = t[TSS_TEXTURETRANSFORMFLAGS];
            // Zero means the coordinates pass through untransformed, as they do for
            // pre-transformed vertices. Counts of 5 to 7 are cut to 4, which keeps the component
            // lookup in the vertex shader within xyzw.
            g.transformCount = uint8_t(k.rhw ? 0 : (ttf & 7) > 4 ? 4 : (ttf & 7));
            g.projected = g.transformCount && (ttf & TTFF_PROJECTED) ? 1 : 0;
        }
        k.stageCount = uint8_t(s + 1);
    }
    uint32_t af = st.RS(RS_ALPHAFUNC);
    // CMP_ALWAYS rejects nothing, so it shares the key of a disabled alpha test and no discard is
    // generated.
    if (st.RS(RS_ALPHATESTENABLE) && af >= CMP_NEVER && af <= CMP_ALWAYS && af != CMP_ALWAYS) k.alphaFunc = uint8_t(af);
    return k;
}

namespace {

// Returns the GLSL name to read a material colour from. A vertex colour is used only if
// colorVertex is on and the vertex has that colour; a source of MCS_COLOR2 without a specular
// element falls back to the material uniform.
std::string MaterialColor(const ShaderKey& k, uint8_t source, const char* material)
{
    if (k.colorVertex && source == MCS_COLOR1 && k.hasDiffuse) return "diffuseIn";
    if (k.colorVertex && source == MCS_COLOR2 && k.hasSpecular) return "specularIn";
    return material;
}

} // namespace

// Emits one of two position paths, pre-transformed or world-view-projection with optional blending
// and lighting, followed by the texture coordinates common to both. Key decisions are made here in
// C++, so the shader text contains only the branches that depend on vertex or uniform values.
std::string VertexShaderSource(const ShaderKey& k)
{
    std::ostringstream s;
    s << "#version 120\n";
    s << "attribute vec4 a_pos;\nattribute vec4 a_weights;\nattribute vec4 a_indices;\nattribute vec3 a_normal;\n"
         "attribute vec4 a_diffuse;\nattribute vec4 a_specular;\n";
    for (int i = 0; i < 8; ++i) s << "attribute vec4 a_tex" << i << ";\n";
    // The array is only as large as the key needs, because 256 matrices take a large share of the
    // uniform space. Plain blending indexes it with constants below blendCount.
    uint32_t worldCount = k.indexedBlend ? kGlMaxBlendMatrices : (k.blendCount ? k.blendCount : 1);
    s << "uniform mat4 u_world[" << worldCount << "];\nuniform mat4 u_view;\nuniform mat4 u_proj;\n"
         "uniform mat3 u_normalMatrix;\nuniform mat4 u_texMat[8];\nuniform vec4 u_vp;\nuniform vec2 u_pix;\n";
    s << "uniform vec4 u_matDiffuse;\nuniform vec4 u_matAmbient;\nuniform vec4 u_matSpecular;\n"
         "uniform vec4 u_matEmissive;\nuniform float u_matPower;\nuniform vec4 u_globalAmbient;\n";
    s << "uniform vec4 u_lDiffuse[8];\nuniform vec4 u_lSpecular[8];\nuniform vec4 u_lAmbient[8];\n"
         "uniform vec3 u_lPos[8];\nuniform vec3 u_lDir[8];\nuniform vec4 u_lAtt[8];\nuniform vec3 u_lSpot[8];\n";
    s << "varying vec4 v_diffuse;\nvarying vec4 v_specular;\n";
    // The fragment shader declares the same varyings under the same condition; the two loops must
    // stay in step or linking fails.
    for (int i = 0; i < k.stageCount; ++i)
        if (k.stages[i].hasTexture) s << "varying vec4 v_tc" << i << ";\n";
    s << "void main() {\n";
    // The swizzle exchanges red and blue, as the colours arrive with blue first. A missing diffuse
    // is opaque white and a missing specular is zero, so neither alters the result.
    s << "  vec4 diffuseIn = " << (k.hasDiffuse ? "a_diffuse.bgra" : "vec4(1.0)") << ";\n";
    s << "  vec4 specularIn = " << (k.hasSpecular ? "a_specular.bgra" : "vec4(0.0)") << ";\n";
    if (k.rhw) {
        // Here a_pos.w holds the reciprocal of w. Pixels are mapped to -1..1 through the viewport:
        // with its origin at 0 and width 640, x = 319.5 gives 320 / 640 * 2 - 1 = 0. Multiplying
        // by w again cancels the divide done by GL while keeping interpolation
        // perspective-correct. Depth goes from 0..1 to -1..1.
        s << "  float w = a_pos.w == 0.0 ? 1.0 : 1.0 / a_pos.w;\n"
             "  vec2 ndc = vec2((a_pos.x + 0.5 - u_vp.x) / u_vp.z * 2.0 - 1.0, (a_pos.y + 0.5 - u_vp.y) / u_vp.w * 2.0 - 1.0);\n"
             "  gl_Position = vec4(ndc * w, (2.0 * a_pos.z - 1.0) * w, w);\n"
             "  v_diffuse = diffuseIn;\n  v_specular = specularIn;\n";
    } else {
        s << "  vec4 p = vec4(a_pos.xyz, 1.0);\n  vec3 n = " << (k.hasNormal ? "a_normal" : "vec3(0.0)") << ";\n";
        // Without blending the normal goes straight to view space by u_normalMatrix. The blended
        // path sums world-space normals first and applies the view rotation afterwards.
        if (k.blendCount == 0) {
            s << "  vec4 wp = u_world[0] * p;\n";
            s << "  vec3 vn = u_normalMatrix * n;\n";
        } else {
            // The last weight starts at 1 and loses each stored one: weights 0.5 and 0.3 leave 0.2
            // for the third matrix. With blendCount 1 nothing is subtracted and u_world[0] applies
            // in full.
            s << "  vec4 wp = vec4(0.0);\n  vec3 wn = vec3(0.0);\n  float last = 1.0;\n";
            for (int i = 0; i < k.blendCount; ++i) {
                std::string weight;
                if (i < k.blendCount - 1) {
                    const char* comp = "xyzw";
                    weight = std::string("a_weights.") + comp[i];
                    s << "  last -= " << weight << ";\n";
                } else {
                    weight = "last";
                }
                // The index arrives as a float, so 0.5 is added before truncation; 2.9999 still
                // selects matrix 3.
                std::string m = k.indexedBlend ? "u_world[int(a_indices." + std::string(1, "xyzw"[i]) + " + 0.5)]"
                                               : "u_world[" + std::to_string(i) + "]";
                s << "  wp += " << weight << " * (" << m << " * p);\n";
                s << "  wn += " << weight << " * (mat3(" << m << ") * n);\n";
            }
            s << "  wp = vec4(wp.xyz, 1.0);\n  vec3 vn = mat3(u_view) * wn;\n";
        }
        s << "  vec4 vpos = u_view * wp;\n  vec4 clip = u_proj * vpos;\n";
        // Converts to GL clip space: z of 0..w becomes -w..w, and y is negated so that the top of
        // the picture lands at -1, as in the pre-transformed path. The u_pix offset is scaled by w
        // to remain a constant shift after the divide.
        s << "  gl_Position = vec4(clip.x + clip.w * u_pix.x, -clip.y + clip.w * u_pix.y, 2.0 * clip.z - clip.w, clip.w);\n";
        // Clipping uses the world-space position, so the planes must be expressed in world space.
        if (k.clipPlanes) s << "  gl_ClipVertex = wp;\n";
        // Lighting is computed in view space against vpos and vn, so the light positions and
        // directions in the uniforms have to be in view space as well.
        if (k.lighting) {
            // The guard matters for vertices without a normal, where vn is zero and normalize
            // would be undefined.
            if (k.normalize) s << "  if (dot(vn, vn) > 0.0) vn = normalize(vn);\n";
            std::string md = MaterialColor(k, k.diffuseSource, "u_matDiffuse");
            std::string ma = MaterialColor(k, k.ambientSource, "u_matAmbient");
            std::string ms = MaterialColor(k, k.specularSource, "u_matSpecular");
            std::string me = MaterialColor(k, k.emissiveSource, "u_matEmissive");
            s << "  vec3 dsum = vec3(0.0);\n  vec3 ssum = vec3(0.0);\n  vec3 asum = u_globalAmbient.rgb;\n";
            // The loop is unrolled into one braced block per light, which lets each block declare
            // its own L and att.
            for (uint32_t i = 0; i < kGlMaxLights; ++i) {
                if (!k.lightTypes[i]) continue;
                std::string I = std::to_string(i);
                s << "  {\n    vec3 L;\n    float att = 1.0;\n";
                if (k.lightTypes[i] == LIGHT_DIRECTIONAL) {
                    s << "    L = -u_lDir[" << I << "];\n";
                } else {
                    // Attenuation is 1 / (x + y * d + z * d * d), and zero beyond the range in w.
                    // With factors 1, 0.5, 0 and a distance of 2, q is 2 and att is 0.5.
                    s << "    vec3 d = u_lPos[" << I << "] - vpos.xyz;\n    float dist = length(d);\n"
                      << "    L = dist > 0.0 ? d / dist : vec3(0.0);\n"
                      << "    if (dist > u_lAtt[" << I << "].w) att = 0.0;\n"
                      << "    else { float q = u_lAtt[" << I << "].x + u_lAtt[" << I << "].y * dist + u_lAtt[" << I
                      << "].z * dist * dist; att = q > 0.0 ? 1.0 / q : 1.0; }\n";
                    if (k.lightTypes[i] == LIGHT_SPOT) {
                        // The x and y of u_lSpot are the cosines of the inner and outer cone, z is
                        // the falloff exponent. With x 0.9, y 0.5, z 1 and rho 0.7 the factor is
                        // 0.2 / 0.4 = 0.5. The 1e-6 prevents a division by zero when both cones
                        // are equal.
                        s << "    float rho = dot(-L, u_lDir[" << I << "]);\n"
                          << "    if (rho <= u_lSpot[" << I << "].y) att = 0.0;\n"
                          << "    else if (rho < u_lSpot[" << I << "].x) att *= pow(max((rho - u_lSpot[" << I
                          << "].y) / max(u_lSpot[" << I << "].x - u_lSpot[" << I << "].y, 1e-6), 0.0), u_lSpot[" << I
                          << "].z);\n";
                    }
                }
                // Ambient light counts even on surfaces facing away; diffuse and specular need a
                // positive nl.
                s << "    float nl = dot(vn, L);\n"
                  << "    asum += u_lAmbient[" << I << "].rgb * att;\n"
                  << "    if (nl > 0.0) {\n      dsum += u_lDiffuse[" << I << "].rgb * (nl * att);\n";
                if (k.specularEnable) {
                    // The half vector uses the direction to the eye, or a fixed one along -z when
                    // localViewer is off. The test on nh keeps pow away from a zero base, which is
                    // undefined for an exponent of zero.
                    s << "      vec3 h = normalize(" << (k.localViewer ? "normalize(-vpos.xyz)" : "vec3(0.0, 0.0, -1.0)")
                      << " + L);\n"
                      << "      float nh = max(dot(vn, h), 0.0);\n"
                      << "      if (nh > 0.0) ssum += u_lSpecular[" << I << "].rgb * (pow(nh, u_matPower) * att);\n";
                }
                s << "    }\n  }\n";
            }
            s << "  vec4 md = " << md << ";\n";
            // Alpha comes from the diffuse source alone; lights do not change it.
            s << "  v_diffuse = vec4(clamp(" << me << ".rgb + " << ma << ".rgb * asum + md.rgb * dsum, 0.0, 1.0), md.a);\n";
            if (k.specularEnable)
                s << "  v_specular = vec4(clamp(" << ms << ".rgb * ssum, 0.0, 1.0), " << ms << ".a);\n";
            else
                s << "  v_specular = vec4(0.0);\n";
        } else {
            s << "  v_diffuse = diffuseIn;\n  v_specular = specularIn;\n";
        }
    }
    for (int i = 0; i < k.stageCount; ++i) {
        const ShaderKey::Stage& g = k.stages[i];
        if (!g.hasTexture) continue;
        uint32_t set = g.texCoordIndex;
        uint32_t size = k.texSetSize[set];
        std::string in = "a_tex" + std::to_string(set);
        std::string tc;
        // The coordinate is padded with a 1 right after its last component, so a matrix can
        // translate it: for two floats the third column of u_texMat is the translation. A set the
        // vertex lacks reads as 0, 0, 0, 1.
        switch (size) {
        case 1: tc = "vec4(" + in + ".x, 1.0, 0.0, 0.0)"; break;
        case 2: tc = "vec4(" + in + ".xy, 1.0, 0.0)"; break;
        case 3: tc = "vec4(" + in + ".xyz, 1.0)"; break;
        case 4: tc = in; break;
        default: tc = "vec4(0.0, 0.0, 0.0, 1.0)"; break;
        }
        std::string I = std::to_string(i);
        if (g.transformCount) {
            s << "  v_tc" << I << " = u_texMat[" << I << "] * " << tc << ";\n";
            if (g.projected) {
                const char* comp = "xyzw";
                // Divides by the last component the transform produces, so a count of 3 divides by
                // z and 4 by w. A zero divisor is replaced by 1.
                s << "  v_tc" << I << ".xy /= (v_tc" << I << "." << comp[g.transformCount - 1] << " == 0.0 ? 1.0 : v_tc"
                  << I << "." << comp[g.transformCount - 1] << ");\n";
            }
        } else {
            s << "  v_tc" << I << " = " << tc << ";\n";
        }
    }
    s << "}\n";
    return s.str();
}

namespace {

// Builds the expression for one stage argument. Replication is applied before the complement, so a
// texture with both in stage 0 gives (vec4(1.0) - vec4(tex0.a)). Unknown selectors read the
// current colour.
std::string Arg(uint8_t code, int stage, bool alpha)
{
    std::string base;
    switch (code & TA_SELECTMASK) {
    case TA_DIFFUSE: base = "v_diffuse"; break;
    case TA_CURRENT: base = "cur"; break;
    case TA_TEXTURE: base = "tex" + std::to_string(stage); break;
    case TA_TFACTOR: base = "u_tfactor"; break;
    case TA_SPECULAR: base = "v_specular"; break;
    case TA_TEMP: base = "tmp"; break;
    default: base = "cur"; break;
    }
    if (code & TA_ALPHAREPLICATE) base = "vec4(" + base + ".a)";
    if (code & TA_COMPLEMENT) base = "(vec4(1.0) - " + base + ")";
    return base + (alpha ? ".a" : ".rgb");
}

// The arguments already end in .rgb or .a, so the same formulas serve colour and alpha. They are
// names, calls or parenthesised terms, which is why they can be joined without more brackets.
std::string Op(uint8_t op, const std::string& a1, const std::string& a2, int stage, bool alpha)
{
    std::string sel = alpha ? ".a" : "";
    std::string tex = "tex" + std::to_string(stage);
    switch (op) {
    case TOP_SELECTARG1: return a1;
    case TOP_SELECTARG2: return a2;
    case TOP_MODULATE: return a1 + " * " + a2;
    case TOP_MODULATE2X: return "2.0 * " + a1 + " * " + a2;
    case TOP_MODULATE4X: return "4.0 * " + a1 + " * " + a2;
    case TOP_ADD: return a1 + " + " + a2;
    case TOP_ADDSIGNED: return a1 + " + " + a2 + " - 0.5";
    case TOP_ADDSIGNED2X: return "2.0 * (" + a1 + " + " + a2 + " - 0.5)";
    case TOP_SUBTRACT: return a1 + " - " + a2;
    // Adds without exceeding 1 for inputs within 0..1: 0.5 and 0.5 give 0.75.
    case TOP_ADDSMOOTH: return a1 + " + " + a2 + " - " + a1 + " * " + a2;
    // In this blend group the first argument is weighted by the alpha and the second by its
    // remainder, hence a2 comes first in mix.
    case TOP_BLENDDIFFUSEALPHA: return "mix(" + a2 + ", " + a1 + ", v_diffuse.a)";
    case TOP_BLENDTEXTUREALPHA: return "mix(" + a2 + ", " + a1 + ", " + tex + ".a)";
    case TOP_BLENDFACTORALPHA: return "mix(" + a2 + ", " + a1 + ", u_tfactor.a)";
    case TOP_BLENDCURRENTALPHA: return "mix(" + a2 + ", " + a1 + ", cur.a)";
    default: return alpha ? "cur.a" : "cur.rgb";
    }
}

// The expressions refer to the local a that FragmentShaderSource declares just before the test, so
// the two names must match.
const char* Compare(uint8_t f)
{
    switch (f) {
    case CMP_NEVER: return "false";
    case CMP_LESS: return "a < u_alphaRef";
    case CMP_EQUAL: return "a == u_alphaRef";
    case CMP_LESSEQUAL: return "a <= u_alphaRef";
    case CMP_GREATER: return "a > u_alphaRef";
    case CMP_NOTEQUAL: return "a != u_alphaRef";
    case CMP_GREATEREQUAL: return "a >= u_alphaRef";
    default: return "true";
    }
}

} // namespace

// Runs the stages in order over cur, then adds specular and applies the alpha test. With no active
// stage the result is the interpolated diffuse colour.
std::string FragmentShaderSource(const ShaderKey& k)
{
    std::ostringstream s;
    s << "#version 120\n";
    s << "uniform vec4 u_tfactor;\nuniform float u_alphaRef;\n";
    for (int i = 0; i < k.stageCount; ++i)
        if (k.stages[i].hasTexture) s << "uniform sampler2D u_tex" << i << ";\nvarying vec4 v_tc" << i << ";\n";
    s << "varying vec4 v_diffuse;\nvarying vec4 v_specular;\n";
    s << "void main() {\n  vec4 cur = v_diffuse;\n  vec4 tmp = vec4(0.0);\n";
    for (int i = 0; i < k.stageCount; ++i) {
        const ShaderKey::Stage& g = k.stages[i];
        std::string I = std::to_string(i);
        // Opaque white stands in for a texture that is not sampled, so modulating with it leaves
        // the other argument unchanged.
        if (g.hasTexture)
            s << "  vec4 tex" << I << " = texture2D(u_tex" << I << ", v_tc" << I << ".xy);\n";
        else
            s << "  vec4 tex" << I << " = vec4(1.0);\n";
        // The block limits c and a to this stage; the alpha test later declares another a in the
        // outer scope.
        s << "  {\n";
        // Colour and alpha are both computed from the old cur, which is replaced only after both
        // are known.
        s << "    vec3 c = " << Op(g.colorOp, Arg(g.colorArg1, i, false), Arg(g.colorArg2, i, false), i, false) << ";\n";
        if (g.alphaOp == TOP_DISABLE || g.alphaOp == 0)
            s << "    float a = cur.a;\n";
        else
            s << "    float a = " << Op(g.alphaOp, Arg(g.alphaArg1, i, true), Arg(g.alphaArg2, i, true), i, true) << ";\n";
        // Each stage is clamped before the next reads it, so a doubled 0.75 enters the following
        // stage as 1.0, not 1.5.
        s << "    cur = clamp(vec4(c, a), 0.0, 1.0);\n  }\n";
    }
    if (k.specularEnable) s << "  cur.rgb = clamp(cur.rgb + v_specular.rgb, 0.0, 1.0);\n";
    if (k.alphaFunc) {
        // Alpha is rounded to a whole number from 0 to 255, so 0.5 becomes 128. This makes
        // equality tests meaningful, and u_alphaRef must use the same scale.
        s << "  float a = floor(cur.a * 255.0 + 0.5);\n";
        s << "  if (!(" << Compare(k.alphaFunc) << ")) discard;\n";
    }
    s << "  gl_FragColor = cur;\n}\n";
    return s.str();
}

} // namespace plat::gfx
