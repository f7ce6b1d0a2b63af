/*
 * Groups a constant list of bone attachments by item id when the table is constructed, then
 * publishes the table through a process-wide pointer. Find hands out pointers into the map, so
 * they last no longer than the table.
 */
#include "system/files/ItemEffectAttachTable.h"

namespace {
CItemEffectAttachTable* g_itemEffects = nullptr;

struct Record {
    int32_t effectId;
    const char* bone;
    float ox, oy, oz, rx, ry, rz, scale;
};

// Two groups, each ended by a separator (effect -1); the first belongs to item 300000, the
// second to item 300001.
const Record kRecords[12] = {
    {21, "Bip01_R_UpperArm", -1, 1, 0, 0, 0, 45, 10},
    {21, "Bip01_L_Hand", 0, 0, 0, 0, 0, 0, 5},
    {21, "Bip01_R_Hand", 0, 0, 0, 0, 0, 0, 5},
    {21, "Bip01_L_Calf", 0, 0, 0, 0, 0, 0, 10},
    {-1, "", 0, 0, 0, 0, 0, 0, 1},
    {7, "Bip01_L_Hand", 0, 0, 0, 0, 0, 0, 5},
    {6, "Bip01_R_Hand", 0, 0, 0, 0, 0, 0, 5},
    {5, "Bip01", 0, 0, 0, 90, 0, 0, 20},
    {73, "Bip01_L_Hand", 0, 0, 0, 0, 0, 0, 5},
    {74, "Bip01_L_Hand", 0, 0, 0, 0, 0, 0, 5},
    {75, "Bip01_L_Hand", 0, 0, 0, 0, 0, 0, 5},
    {-1, "", 0, 0, 0, 0, 0, 0, 1},
};
const uint32_t kGroupItems[2] = {300000, 300001};
} // namespace

CItemEffectAttachTable::CItemEffectAttachTable()
{
    m_table.reserve(100);
    size_t group = 0;
    std::vector<SItemEffectAttach> effects;
    for (const Record& r : kRecords) {
        // A separator files the effects gathered so far under the next group item: the four
        // records before the first one go to 300000, the next six to 300001.
        if (r.effectId == -1) {
            if (group < 2)
                m_table[kGroupItems[group++]] = std::move(effects);
            // A moved-from vector has unspecified contents, so it is emptied before the next
            // group.
            effects.clear();
            continue;
        }
        // The single scale serves all three axes: 10 becomes {10, 10, 10}.
        effects.push_back(SItemEffectAttach{r.effectId, r.bone, {r.ox, r.oy, r.oz}, {r.rx, r.ry, r.rz}, {r.scale, r.scale, r.scale}});
    }
    g_itemEffects = this;
}

CItemEffectAttachTable::~CItemEffectAttachTable()
{
    // A table built later may have taken the slot, which must then stay.
    if (g_itemEffects == this)
        g_itemEffects = nullptr;
}

CItemEffectAttachTable* CItemEffectAttachTable::Get()
{
    return g_itemEffects;
}

const std::vector<SItemEffectAttach>* CItemEffectAttachTable::Find(uint32_t itemId) const
{
    auto it = m_table.find(itemId);
    return it == m_table.end() ? nullptr : &it->second;
}
