// The catalogue's item kinds and look-ups: kinds from item ids, names for the super-star pairs,
// pills and preview motions, the shop's search and the pet items for a pet.
#include <algorithm>
#include <string_view>

#include "avatar/DressTable.h"
#include "data/catalog/CatalogTables.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/PlayerInfo.h"

namespace {
using catalog::kKindGeneral;
using catalog::kKindPetClothes;
using catalog::kKindPetHead;
// The pet kind in a dress entry that FitsSpecies accepts for any species.
constexpr int32_t kAllSpecies = 100;

bool InRange(uint32_t id, uint32_t first, uint32_t last) { return id >= first && id <= last; }

// Lookups that never insert: the dress tables are shared with the loading threads, and a server
// id must not grow them. A missing entry answers like the empty entry (-1).
int32_t PartCodeOf(uint32_t itemId)
{
    const CDressEntry* entry = GetDressTable().Find(static_cast<int32_t>(itemId));
    return entry ? entry->m_nPartCode : -1;
}

const CPetDressEntry* PetEntryOf(uint32_t itemId)
{
    return GetPetDressTable().FindPetEntry(static_cast<int32_t>(itemId));
}

int32_t PetKindOf(uint32_t itemId)
{
    const CPetDressEntry* entry = PetEntryOf(itemId);
    return entry ? entry->m_nPetKind : -1;
}

bool FitsSpecies(uint32_t itemId, int32_t species)
{
    // An item without an entry has kind -1, so it fits no species numbered 0 or higher.
    const int32_t kind = PetKindOf(itemId);
    return kind == species || kind == kAllSpecies;
}

// Kinds found for either gender.
bool IsUnisexKind(uint32_t kind)
{
    switch (kind) {
    case 21000: case 22000: case 23000: case 24000:
    case 41000: case 42000: case 43000: case 44000: case 45000:
        return true;
    default:
        return false;
    }
}
} // namespace

// The kind follows from the id range first, and the dress table decides only where no range
// applies. The order of the tests matters: 1000000 also lies within the later 100000 to 1000000
// test, but has already been answered with 41000.
uint32_t CItemCatalog::ClassifyItem(const CItemInfo& record) const
{
    const uint32_t id = record.itemId;
    if (id >= 1000000) {
        if (id < 1010000)
            return 41000;
        if (InRange(id, 1030000, 1039999))
            return kKindPetHead;
        if (InRange(id, 1040000, 1049999))
            return kKindPetClothes;
        if (InRange(id, 1090000, 1099999))
            return 44000;
        if (InRange(id, 1051000, 1053999)) {
            const CPetDressEntry* entry = PetEntryOf(id);
            // In this range the part code separates head items (0) from clothes; an item without
            // an entry counts as clothes.
            return entry && entry->m_nPartCode == 0 ? kKindPetHead : kKindPetClothes;
        }
    }
    const bool general = InRange(id, 1120000, 1129999);
    if (InRange(id, 100000, 1000000) || general) {
        // Each test relies on the ones before it, so only upper bounds are needed: 545000 fails `<
        // 540000`, passes `< 550000` and gets 203.
        if (id < 200000 || general)
            return kKindGeneral;
        if (id < 300000)
            return 24000;
        if (id < 540000)
            return 201;
        if (id < 550000)
            return 203;
        if (id < 590000)
            return 200;
        if (id < 600000)
            return 203;
        return 14000;
    }
    if (id == 8365 || id == 8366)
        return 206;
    // A missing entry gives -1, which becomes kind 4294967295 here.
    return static_cast<uint32_t>(PartCodeOf(id));
}

// The slots are those the filing tests use: 0 female, 1 male, 2 both. Kind 4 gives 1, kind 104
// gives 0 and kind 206 gives 2; 201 is male although it lies above the female range of 100 to 200.
uint8_t CItemCatalog::GenderSlotOf(uint32_t kind)
{
    if (kind < 100 || kind == 201)
        return 1;
    if (kind <= 200)
        return 0;
    return 2;
}

// Scans the goods in stored order and takes the first record of the item, whatever its currency or
// listing; set goods are not searched. `item` is left untouched when nothing is found.
bool CItemCatalog::GetItemNameById(uint32_t itemId, SStarCatalogItem& item) const
{
    for (const std::unique_ptr<CItemInfo>& record : m_allGoods) {
        if (record->itemId != itemId)
            continue;
        item.name = record->name; // a server text: copied as data, never a format
        item.value = static_cast<uint32_t>(record->price);
        item.goodsId = static_cast<int32_t>(record->goodsId);
        return true;
    }
    return false;
}

StarCatalogLookup CItemCatalog::StarLookup() const
{
    // The function holds a plain pointer to this catalogue and must not be called after the
    // catalogue is gone.
    return [this](int32_t itemId, SStarCatalogItem& item) {
        return GetItemNameById(static_cast<uint32_t>(itemId), item);
    };
}

bool CItemCatalog::IsKind22000Item(uint32_t itemId) const
{
    return m_kind22000Ids.count(itemId) != 0;
}

void CItemCatalog::AddKind22000Item(uint32_t itemId)
{
    m_kind22000Ids.insert(itemId);
}

bool CItemCatalog::IsKind25000Item(uint32_t itemId) const
{
    return m_kind25000Motions.count(itemId) != 0;
}

// `motion` is written only when the item is found.
bool CItemCatalog::GetSpecialPetOrdinal(uint32_t itemId, int32_t& motion) const
{
    auto it = m_kind25000Motions.find(itemId);
    if (it == m_kind25000Motions.end())
        return false;
    motion = it->second;
    return true;
}

bool CItemCatalog::SearchItems(const std::string& text, uint8_t gender, uint8_t mode)
{
    m_searchResults.clear();
    // Searching the heads gives one result per item and currency, and leaves out unlisted goods.
    // Mode 255 selects M coins and mode 0 G coins; any other mode ends with an empty result.
    const CHeadMap* heads = mode == 255 ? &m_heads[kListedM] : mode == 0 ? &m_heads[kListedG] : nullptr;
    if (!heads)
        return false;
    for (const auto& [itemId, record] : *heads) {
        if (IsSetKind(record->kind))
            continue;
        // The comparison is byte for byte and case-sensitive; an empty text matches every name.
        if (std::string_view(record->name).find(text) == std::string_view::npos)
            continue;
        if (record->genderSlot == gender || IsUnisexKind(record->kind))
            m_searchResults.push_back(record);
    }
    return !m_searchResults.empty();
}

void CItemCatalog::CollectPetKind43000(int32_t species, uint32_t mode, const CPetInfo* pet)
{
    CollectPetItems(kKindPetClothes, species, mode, pet, m_petClothes);
}

void CItemCatalog::CollectPetKind42000(int32_t species, uint32_t mode, const CPetInfo* pet)
{
    CollectPetItems(kKindPetHead, species, mode, pet, m_petHeads);
}

// Mode 0 collects G goods from the species alone, and `pet` may be null. Mode 255 collects M goods
// and needs the pet; without it, or in any other mode, `out` stays empty.
void CItemCatalog::CollectPetItems(uint32_t wantedKind, int32_t species, uint32_t mode, const CPetInfo* pet,
                                   CItemList& out)
{
    out.clear();
    if (mode == 0) {
        for (const auto& [itemId, record] : m_heads[kListedG])
            if (InRange(record->itemId, 1020000, 1099999) && FitsSpecies(record->itemId, species) &&
                record->kind == wantedKind)
                out.push_back(record);
        return;
    }
    if (mode != 255 || !pet)
        return;
    // The growth pets take the items of their stage and older stages.
    uint32_t lastOfStage = 0;
    const bool growthPet = pet->m_kind == 1000122 || pet->m_kind == 1000123;
    // Stage 1 gives 1051999, stage 2 1052999 and stage 3 1053999, so the range from 1051000 grows
    // with the stage. For another stage or another pet the value stays 0, which the loop below
    // reads as no items.
    if (growthPet && pet->m_stage >= 1 && pet->m_stage <= 3)
        lastOfStage = 1050999 + 1000u * pet->m_stage;
    for (const auto& [itemId, record] : m_heads[kListedM]) {
        const uint32_t id = record->itemId;
        if (record->kind != wantedKind)
            continue;
        if (pet->m_kind < 1000120) {
            // Pets below 1000120 also take items made for all species, whereas the growth pets
            // need an exact species match.
            if (InRange(id, 1020000, 1050999) && FitsSpecies(id, species))
                out.push_back(record);
        } else if (lastOfStage && InRange(id, 1051000, lastOfStage) && PetKindOf(id) == species) {
            out.push_back(record);
        }
    }
}

// The pointer refers to the member list itself, so a later filing changes what it shows. Any
// `female` value other than 1 selects the male side.
void CItemCatalog::SelectCurrency6List(uint8_t female, uint8_t propGroup)
{
    if (female == 1)
        m_currentGoldLeaf = &m_goldLeaf[propGroup == 1 ? kFemaleProps : kFemaleOther];
    else
        m_currentGoldLeaf = &m_goldLeaf[propGroup == 1 ? kMaleProps : kMaleOther];
}

// Returns the end of the given list when the id is absent, so the result must be compared with
// that same list's end.
CItemCatalog::CItemList::const_iterator CItemCatalog::FindByGoodsId(const CItemList& list, uint32_t goodsId)
{
    return std::find_if(list.begin(), list.end(), [&](const CItemInfo* r) { return r->goodsId == goodsId; });
}

// Ordinary goods are searched before sets and win if both hold the id. The catalogue keeps
// ownership of the record returned.
const CItemInfo* CItemCatalog::FindGoods(uint32_t goodsId) const
{
    for (const std::unique_ptr<CItemInfo>& record : m_allGoods)
        if (record->goodsId == goodsId)
            return record.get();
    for (const std::unique_ptr<CSetItemInfo>& record : m_setGoods)
        if (record->goodsId == goodsId)
            return record.get();
    return nullptr;
}

const std::string& CItemCatalog::GetDescription(uint32_t itemId) const
{
    // The static empty string gives the returned reference something lasting to refer to when the
    // item has no description.
    static const std::string kNone;
    auto it = m_descriptions.find(itemId);
    return it == m_descriptions.end() ? kNone : it->second;
}
