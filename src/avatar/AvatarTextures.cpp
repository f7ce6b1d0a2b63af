// Skin colour, face expression and blink of an avatar model: texture swaps on the parts whose
// materials use the bare body's default texture names.
#include <algorithm>
#include <strings.h>

#include "avatar/AvatarModel.h"
#include "avatar/AvatarTextureNames.h"
#include "avatar/DressTable.h"
#include "system/render/TextureMgr.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshMaterial.h"

namespace {
// Loads with a reference of our own, at once.
uint32_t Load(const std::string& name)
{
    CTextureMgr* textures = CTextureMgr::Get();
    return textures ? textures->LoadTexture(name.c_str(), 1, true, false) : 0;
}

void Release(uint32_t handle)
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (textures && handle)
        textures->ReleaseTexture(handle);
}

constexpr int kLastSkinSlot = 16;
constexpr int kExpressionSlot = 6;
constexpr int32_t kBlinkDurations[] = {4000, 1000, 100, 50};
} // namespace

void CAvatarModel::LoadSkinTextures(int skin, int male)
{
    skin = avatar_tex::ValidSkin(skin);
    if (skin == 0)
        return;
    for (const std::string& name : avatar_tex::SkinSet(skin, male != 0))
        m_vecTextures.push_back(Load(name));
}

void CAvatarModel::ApplySkinTextures(CMeshInstance* part, int male)
{
    if (!part || !part->GetMesh())
        return;
    const std::vector<std::string> defaults = avatar_tex::SkinSet(0, male != 0);
    CMesh* mesh = part->GetMesh();
    for (uint32_t i = 0; i < mesh->GetMaterialCount(); ++i) {
        const std::string& name = mesh->GetMaterial(i)->name;
        for (size_t j = 0; j < defaults.size(); ++j) {
            if (strcasecmp(name.c_str(), defaults[j].c_str()) != 0)
                continue;
            if (j < m_vecTextures.size())
                part->SetSubsetTexture(i, m_vecTextures[j]);
            break;
        }
    }
}

void CAvatarModel::ApplySkinTexturesTo(int lastSlot, int male)
{
    for (int slot = 0; slot <= lastSlot; ++slot)
        ApplySkinTextures(m_pParts[slot], male);
}

void CAvatarModel::ClearSkinTextures()
{
    for (uint32_t handle : m_vecTextures)
        Release(handle);
    m_vecTextures.clear();
    for (CMeshInstance* part : m_pParts)
        if (part)
            part->ClearTextureOverrides();
}

void CAvatarModel::SetSkinColor(int skin, int male)
{
    ClearSkinTextures();
    skin = avatar_tex::ValidSkin(skin);
    if (skin == 0)
        return;
    LoadSkinTextures(skin, male);
    ApplySkinTexturesTo(kLastSkinSlot, male);
}

void CAvatarModel::LoadFaceTextures(int skin, int expression, int male)
{
    if (expression < 0 || expression >= avatar_tex::kExpressionCount)
        return;
    const bool isMale = male != 0;
    skin = avatar_tex::ValidSkin(skin);
    // The neutral face warms every expression of the colour, so that later changes find them
    // loaded; the model keeps one reference to each.
    if (expression == 0)
        for (int e = 0; e < avatar_tex::kExpressionCount; ++e)
            HoldTexture(Load(avatar_tex::ExpressionFace(skin, e, isMale)));
    m_vecTextures.push_back(Load(avatar_tex::ExpressionFace(skin, expression, isMale)));
    const std::vector<std::string> set = avatar_tex::SkinSet(skin, isMale);
    for (size_t j = 1; j < set.size(); ++j)
        m_vecTextures.push_back(Load(set[j]));
}

void CAvatarModel::SetFaceExpression(int skin, int expression, int male)
{
    ClearSkinTextures();
    LoadFaceTextures(skin, expression, male);
    ApplySkinTexturesTo(kPartCount - 1, male);
}

void CAvatarModel::ShowExpression(int skin, uint8_t sex, int32_t expressionItemId, int expression)
{
    if (expression == 0 || !m_pParts[kExpressionSlot])
        return;
    LoadFaceTextures(skin, expression, sex);
    if (expression < 0 || expression >= avatar_tex::kExpressionCount)
        return;
    DetachTextures();
    AddTexture(avatar_tex::ExpressionFace(skin, expression, sex != 0).c_str());
    CMeshInstance* part = m_pParts[kExpressionSlot];
    part->ClearTextureOverrides();
    if (GetDressTable().FindOrEmpty(expressionItemId).m_bSkinTextured)
        part->SetSubsetTexture(0, m_vecTextures.back());
}

void CAvatarModel::AddTexture(const char* name)
{
    m_vecTextures.push_back(name ? Load(name) : 0);
}

void CAvatarModel::SetPartTexture(int slot, const std::string& name)
{
    if (name.empty())
        return;
    DetachTextures();
    AddTexture(name.c_str());
    if (CMeshInstance* part = GetPart(slot)) {
        part->ClearTextureOverrides();
        part->SetSubsetTexture(0, m_vecTextures.back());
    }
}

void CAvatarModel::InitEyeBlink(int skin, int male)
{
    m_vecBlinkDurations.assign(std::begin(kBlinkDurations), std::end(kBlinkDurations));
    const bool isMale = male != 0;
    for (int step : {0, 1, 2, 0})
        m_vecBlinkTextures.push_back(Load(avatar_tex::BlinkFace(skin, step, isMale)));
}

// The face may still show a blink texture; the model keeps one reference to each until it is
// cleared, so that the face never shows a texture that was freed.
void CAvatarModel::ClearBlinkTextures()
{
    for (uint32_t handle : m_vecBlinkTextures)
        HoldTexture(handle);
    m_vecBlinkTextures.clear();
}

// Parts may still show the list's textures: the references move to the held list instead of
// going back to the texture manager.
void CAvatarModel::DetachTextures()
{
    for (uint32_t handle : m_vecTextures)
        HoldTexture(handle);
    m_vecTextures.clear();
}

// Takes over one reference; a texture held already gives the extra one back at once.
void CAvatarModel::HoldTexture(uint32_t handle)
{
    if (!handle)
        return;
    if (std::find(m_vecHeldTextures.begin(), m_vecHeldTextures.end(), handle) != m_vecHeldTextures.end())
        Release(handle);
    else
        m_vecHeldTextures.push_back(handle);
}

void CAvatarModel::ReleaseHeldTextures()
{
    for (uint32_t handle : m_vecHeldTextures)
        Release(handle);
    m_vecHeldTextures.clear();
}
