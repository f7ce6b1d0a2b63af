#pragma once
// The particle effects attached to worn items: item id to a list of effects, each at a bone with
// an offset, a rotation (degrees) and a scale.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SItemEffectAttach {
    int32_t effectId;
    std::string bone;
    float offset[3];
    float rotation[3];
    float scale[3];
};

class CItemEffectAttachTable {
public:
    // Builds the table from its constant records and stores itself in the process-wide slot.
    CItemEffectAttachTable();
    ~CItemEffectAttachTable();
    CItemEffectAttachTable(const CItemEffectAttachTable&) = delete;
    CItemEffectAttachTable& operator=(const CItemEffectAttachTable&) = delete;

    static CItemEffectAttachTable* Get();

    // The effects of an item (without the separator that ends each group), or null.
    const std::vector<SItemEffectAttach>* Find(uint32_t itemId) const;
    size_t GetItemCount() const { return m_table.size(); }

private:
    std::unordered_map<uint32_t, std::vector<SItemEffectAttach>> m_table;
};
