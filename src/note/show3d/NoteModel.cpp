/*
 * Runs the per-vertex and texture changes of one display model. CutAt, ScrollBoard and FadeByDepth
 * each hand a small edit to EditVertices, which asks LayoutOf where colour and texture coordinates
 * lie, unpacks each vertex, lets the edit change the values, packs them back and uploads the part.
 * The edits write into the mesh itself, so they build on what earlier calls left there.
 * StepTexture and SetLongTextures leave the vertices alone and pick from the list that
 * SetTextureList stored, doing nothing until there is one.
 */
#include "note/show3d/NoteModel.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/Types.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/SceneMath.h"

namespace {

constexpr uint32_t kFrameMs = 200;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Where a vertex keeps its colour and first texture coordinates (-1: not at all).
struct SVertexLayout {
    int colour = -1;
    int texture = -1;
};

// Adds up the field sizes in the order the vertex stores them. Position, normal, diffuse and one
// texture set give 12 + 12 = 24 for the colour and 28 for the texture, which needs a stride of at
// least 36.
SVertexLayout LayoutOf(uint32_t fvf, uint32_t stride)
{
    using namespace plat::gfx;
    uint32_t offset = 0;
    switch (fvf & FVF_POSITION_MASK) {
    case FVF_XYZ: offset = 12; break;
    case FVF_XYZRHW: offset = 16; break;
    case FVF_XYZB1: offset = 16; break;
    case FVF_XYZB2: offset = 20; break;
    case FVF_XYZB3: offset = 24; break;
    case FVF_XYZB4: offset = 28; break;
    case FVF_XYZB5: offset = 32; break;
    case FVF_XYZW: offset = 16; break;
    default: return {};
    }
    if (fvf & FVF_NORMAL)
        offset += 12;
    if (fvf & FVF_PSIZE)
        offset += 4;
    SVertexLayout layout;
    if (fvf & FVF_DIFFUSE) {
        layout.colour = int(offset);
        offset += 4;
    }
    if (fvf & FVF_SPECULAR)
        offset += 4;
    if ((fvf & FVF_TEXCOUNT_MASK) != 0)
        layout.texture = int(offset);
    // A layout that does not fit the stride is not edited at all.
    if (layout.colour >= 0 && uint32_t(layout.colour) + 4 > stride)
        layout.colour = -1;
    if (layout.texture >= 0 && uint32_t(layout.texture) + 8 > stride)
        layout.texture = -1;
    return layout;
}

} // namespace

CNoteModel::CNoteModel(CMesh* mesh, CHierarchy* skeleton) : CModelNode(mesh, skeleton) {}

template <class Edit>
void CNoteModel::EditVertices(Edit edit)
{
    CMesh* mesh = GetMeshInstance()->GetMesh();
    if (!mesh)
        return;
    for (uint32_t p = 0; p < mesh->GetPartCount(); ++p) {
        CMeshPart* part = mesh->GetPart(p);
        const uint32_t stride = part->GetData().stride;
        // A smaller stride cannot hold the three position floats, and a stride of 0 would divide
        // by zero below.
        if (stride < 12)
            continue;
        const SVertexLayout layout = LayoutOf(part->GetData().fvf, stride);
        std::vector<uint8_t>& bytes = part->EditVertices();
        const size_t count = bytes.size() / stride;
        for (size_t v = 0; v < count; ++v) {
            uint8_t* vertex = bytes.data() + v * stride;
            float pos[3], uv[2] = {};
            uint32_t colour = 0;
            std::memcpy(pos, vertex, sizeof(pos));
            if (layout.colour >= 0)
                std::memcpy(&colour, vertex + layout.colour, 4);
            if (layout.texture >= 0)
                std::memcpy(uv, vertex + layout.texture, sizeof(uv));
            edit(pos, layout.colour >= 0 ? &colour : nullptr, layout.texture >= 0 ? uv : nullptr);
            std::memcpy(vertex, pos, sizeof(pos));
            if (layout.colour >= 0)
                std::memcpy(vertex + layout.colour, &colour, 4);
            if (layout.texture >= 0)
                std::memcpy(vertex + layout.texture, uv, sizeof(uv));
        }
        part->UploadVertices();
    }
}

void CNoteModel::CutAt(float length)
{
    if (!(length > 0.0f))
        return;
    // A length of 31.2 gives v = 0, and shorter lengths move v towards 1.
    const float v = 1.0f - length * kCutTexturePerUnit;
    EditVertices([&](float* pos, uint32_t*, float* uv) {
        // Vertices are only pulled in, so a later call with a greater length does not bring the
        // old shape back.
        if (pos[2] > length) {
            pos[2] = length;
            if (uv)
                uv[1] = v;
        }
    });
    cutLength = length;
}

void CNoteModel::ScrollBoard(float step)
{
    float nearest = INFINITY;
    // A pass of its own, because the smallest z has to be known over all parts before any vertex
    // is coloured.
    EditVertices([&](float* pos, uint32_t*, float*) { nearest = std::min(nearest, pos[2]); });
    EditVertices([&](float* pos, uint32_t* colour, float* uv) {
        if (colour)
            *colour = pos[2] - nearest <= 2.0f ? 0u : kWhite;
        if (uv)
            uv[1] += step;
    });
}

void CNoteModel::FadeByDepth(float offset)
{
    const plat::math::Quaternion rotation = localRotation;
    const plat::math::Vector3 size = localScale;
    const float modelY = localPosition.y;
    EditVertices([&](float* pos, uint32_t* colour, float*) {
        if (!colour)
            return;
        plat::math::Vector3 p(pos[0], pos[1], pos[2]), turned;
        QuatRotateVec3(&turned, &p, &rotation);
        const float y = turned.y * size.y;
        // A sum of 50 gives 19.69 - 40 = -20.31 and an alpha of 215. Sums up to about 40.6 stay at
        // 255, and from about 101.6 on the alpha is 0.
        const float o = std::clamp((offset + modelY + y) * 0.39375f - 40.0f, -24.0f, 0.0f);
        const uint32_t alpha = uint32_t(int(-o * 10.625f));
        *colour = (std::min<uint32_t>(alpha, 255u) << 24) | 0x00FFFFFFu;
    });
}

// Keeps the pointer, not a copy: the vector must outlive its use by the model.
void CNoteModel::SetTextureList(const std::vector<uint32_t>* list)
{
    m_textures = list;
    m_frame = 0;
    if (list && !list->empty())
        GetMeshInstance()->SetTexture((*list)[0]);
}

void CNoteModel::StepTexture(uint32_t now)
{
    if (!m_textures || m_textures->empty())
        return;
    // The first call only starts the clock, so the first texture also gets its full time.
    if (!m_frameTimeSet) {
        m_frameTime = now;
        m_frameTimeSet = true;
        return;
    }
    // The unsigned difference stays right when the millisecond clock wraps past zero.
    if (now - m_frameTime < kFrameMs)
        return;
    m_frameTime = now;
    m_frame = (m_frame + 1) % int(m_textures->size());
    GetMeshInstance()->SetTexture((*m_textures)[size_t(m_frame)]);
}

void CNoteModel::SetLongTextures()
{
    if (m_longTextures || !m_textures)
        return;
    m_longTextures = 1;
    for (uint32_t i = 0; i < 2 && i < m_textures->size(); ++i)
        GetMeshInstance()->SetSubsetTexture(i, (*m_textures)[i]);
}
