#pragma once
// The shared resource behind every 3D model: a `.msh` file of parts with their buffers,
// materials and subsets; cached by path and reference counted.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Math.h"
#include "system/scene/MeshPart.h"
#include "system/files/Resource.h"

class CHierarchy;

class CMesh : public IResource {
public:
    // A special subset: the part and the subset's index in it.
    using SubsetRef = std::pair<CMeshPart*, uint32_t>;

    CMesh();
    ~CMesh() override;

    // Mode 1 stretches a long note to length `extra`. A damaged file raises the program exception.
    void Load(const uint8_t* data, size_t size, int mode, float extra) override;
    // Builds the special-subset and all-materials lists and lets every part finish loading.
    void OnLoaded() override;

    int Prepare();
    void Draw(const CHierarchy* skeleton);
    // True when the ray under screen point (x, y) hits a part (game-option screen size, camera
    // manager's view and projection; `extra` multiplies world, view and projection).
    bool HitTest(float x, float y, const CHierarchy* skeleton, const plat::math::Matrix* extra) const;

    uint32_t GetPartCount() const { return uint32_t(m_parts.size()); }
    CMeshPart* GetPart(uint32_t i) const { return i < m_parts.size() ? m_parts[i].get() : nullptr; }
    uint32_t GetSpecialSubsetCount() const { return uint32_t(m_special.size()); }
    const SubsetRef& GetSpecialSubset(uint32_t i) const { return m_special[i]; }
    uint32_t GetMaterialCount() const { return uint32_t(m_allMaterials.size()); }
    // Null past the end.
    SMeshMaterial* GetMaterial(uint32_t i) const { return i < m_allMaterials.size() ? m_allMaterials[i] : nullptr; }

private:
    void LoadMaterials(CMeshPart& part, const SMeshFilePart& data);
    void FreeMaterials();

    std::vector<std::unique_ptr<CMeshPart>> m_parts;
    std::vector<SubsetRef> m_special;
    std::vector<SMeshMaterial*> m_allMaterials;
};
