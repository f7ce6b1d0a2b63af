/*
 * Owns the parts of a model and the texture references of their materials. Load parses the file
 * into plain data, wraps each part in the class for its kind and loads its textures; OnLoaded then
 * builds flat lists that point into those parts. Mesh instances draw through these lists and
 * address materials by their index in them, so the lists must be rebuilt whenever the parts
 * change.
 */
#include "system/scene/Mesh.h"

#include <cstring>
#include <strings.h>

#include "system/scene/CameraMgr.h"
#include "system/options/GameOption.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/MeshPick.h"
#include "system/render/TextureMgr.h"

using namespace plat::math;

CMesh::CMesh() = default;

CMesh::~CMesh()
{
    FreeMaterials();
}

// Gives back one reference for `texture` and one for each animation frame, matching what
// LoadMaterials took. Handles are zeroed and frame lists emptied, so a second call releases
// nothing twice.
void CMesh::FreeMaterials()
{
    CTextureMgr* tm = CTextureMgr::Get();
    for (auto& part : m_parts) {
        for (SMeshMaterial& m : part->Materials()) {
            if (tm && m.texture)
                tm->ReleaseTexture(m.texture);
            if (tm)
                for (auto& anim : m.texAnims)
                    for (uint32_t frame : anim->frames)
                        tm->ReleaseTexture(frame);
            m.texture = 0;
            for (auto& anim : m.texAnims)
                anim->frames.clear();
        }
    }
}

void CMesh::LoadMaterials(CMeshPart& part, const SMeshFilePart& data)
{
    CTextureMgr* tm = CTextureMgr::Get();
    const std::string& folder = GetResourceFolder();
    auto& materials = part.Materials();
    materials.resize(data.materials.size());
    for (size_t i = 0; i < data.materials.size(); ++i) {
        const SMeshFileMaterial& src = data.materials[i];
        SMeshMaterial& m = materials[i];
        // Copies the file's 17 floats, 68 bytes, straight over the device material, so the two
        // layouts must agree.
        std::memcpy(&m.d3d, src.d3d.data(), sizeof(m.d3d));
        m.flags = src.flags;
        m.name = src.name;
        if (!tm || src.name.empty())
            continue;
        if (src.name[0] != '_') {
            m.texture = tm->LoadTexture((folder + src.name).c_str(), 1, true, false);
            continue;
        }
        // A leading underscore marks a texture animation whose name carries the frame list,
        // duration and loop setting. If the name does not parse or no frame loads, the material
        // stays without a texture.
        std::string list;
        uint32_t duration = 0, loop = 0;
        if (!ParseTexAnimName(src.name, &list, &duration, &loop))
            continue;
        auto anim = std::make_unique<CTextureAnim>();
        anim->duration = duration;
        anim->loop = loop == 1;
        tm->LoadAnimTextures((folder + list + ".an").c_str(), &anim->frames, 1, true);
        if (anim->frames.empty())
            continue;
        m.texture = anim->frames[0];
        // The first frame is now held both as `texture` and in the frame list. FreeMaterials
        // releases both, so it needs a second reference.
        tm->AddRef(m.texture);
        m.texAnims.push_back(std::move(anim));
    }
}

void CMesh::Load(const uint8_t* data, size_t size, int mode, float extra)
{
    // Textures must go first, while the materials that hold their handles still exist. The two
    // lists hold raw pointers into the parts, so they are emptied with them. Instances keep such
    // pointers as well, so a mesh must not be loaded again while one uses it.
    FreeMaterials();
    m_parts.clear();
    m_special.clear();
    m_allMaterials.clear();
    CMeshFile file;
    // Parsing finishes before a part is made, so a damaged file leaves the mesh empty, not half
    // built.
    file.Parse(data, size, mode == 1, extra);
    for (SMeshFilePart& p : file.parts) {
        std::unique_ptr<CMeshPart> part;
        switch (p.kind) {
        case MESHPART_SKINNED: part = std::make_unique<CSkinnedMeshPart>(std::move(p)); break;
        case MESHPART_CULLED: part = std::make_unique<CCulledMeshPart>(std::move(p)); break;
        default: part = std::make_unique<CMeshPart>(std::move(p)); break;
        }
        // The parsed data was moved into the part above, so it is read back from there and not
        // from `p`.
        LoadMaterials(*part, part->GetData());
        part->CreateBuffers();
        m_parts.push_back(std::move(part));
    }
}

void CMesh::OnLoaded()
{
    m_special.clear();
    m_allMaterials.clear();
    for (auto& part : m_parts)
        for (uint32_t s = 0; s < part->GetSubsetCount(); ++s)
            if (part->GetSubsetMaterial(s).flags & MTL_SPECIAL)
                m_special.emplace_back(part.get(), s);
    // The order is part by part, then material by material. With parts of 2 and 3 materials, index
    // 2 is the first material of the second part.
    for (auto& part : m_parts)
        for (SMeshMaterial& m : part->Materials())
            m_allMaterials.push_back(&m);
    for (auto& part : m_parts)
        part->OnLoaded();
}

int CMesh::Prepare()
{
    int any = 0;
    // `|=` does not short-circuit, so each part gets its Prepare call even after one has reported
    // nonzero.
    for (auto& part : m_parts)
        any |= part->Prepare();
    return any;
}

void CMesh::Draw(const CHierarchy* skeleton)
{
    for (auto& part : m_parts)
        part->DrawAll(skeleton);
}

bool CMesh::HitTest(float x, float y, const CHierarchy* skeleton, const Matrix* extra) const
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return false;
    float width = 800.0f, height = 600.0f;
    if (CGameOption* options = CGameOption::Get()) {
        width = float(options->GetWindowWidth());
        height = float(options->GetWindowHeight());
    }
    const Matrix view = cameras->GetViewMatrix();
    const Matrix projection = cameras->GetProjectionMatrix();
    for (const auto& part : m_parts) {
        const SMeshFilePart& data = part->GetData();
        const auto& subsets = part->GetFileSubsets();
        Matrix world = Matrix::Identity();
        if (part->GetKind() == MESHPART_SKINNED) {
            // A skinned part is tested as one rigid body, using the last frame id in its subsets
            // that is not -1; ids {3, 7, -1} give 7.
            int32_t last = -1;
            for (const SMeshFileSubset& s : subsets)
                for (int32_t id : s.frameIds)
                    if (id != -1)
                        last = id;
            world = static_cast<const CSkinnedMeshPart*>(part.get())->BlendMatrix(skeleton, last);
        } else if (!subsets.empty() && !subsets[0].frameIds.empty()) {
            // Other parts use the first frame of their first subset for the whole part, or the
            // identity matrix when there is none.
            world = CMeshPart::FrameMatrix(skeleton, subsets[0].frameIds[0]);
        }
        Vector3 origin, direction;
        // The search ends at the first part hit in list order, which need not be the nearest one.
        if (BuildPickRay(x, y, width, height, world, view, projection, extra, &origin, &direction) &&
            IntersectPart(data, subsets, origin, direction))
            return true;
    }
    return false;
}
