// The catalogue's category lists: their registration at construction and the two passes that
// file the goods and the sets into them once everything has arrived.
#include <algorithm>
#include <cstring>

#include "data/catalog/CatalogTables.h"
#include "data/catalog/ItemCatalog.h"

namespace {
// Bases of the lists that a tag or an item id selects instead of the record's kind. FileListed
// adds the currency offset to them; for kOneYuan, kHot, kOnSale, kFestive and kBrandA the female
// list sits at the base and the male one at base + 1.
constexpr int32_t kMotionItems = 25000;
constexpr int32_t kOneYuan = 11000;
constexpr int32_t kHot = 12000;
constexpr int32_t kOnSale = 13000;
constexpr int32_t kFestive = 15000;
constexpr int32_t kBrandA = 16000;
constexpr int32_t kDollar = 62000;
constexpr int32_t kPointsFemale = 1020; // slot 0 or 2
constexpr int32_t kPointsMale = 1021;   // slot 1 or 2

// Slot 2 passes both tests, so such a record is filed on both sides; a slot above 2 passes neither
// and reaches no list that depends on the side.
bool ForFemale(const CItemInfo& r) { return r.genderSlot == 0 || r.genderSlot == 2; }
bool ForMale(const CItemInfo& r) { return r.genderSlot == 1 || r.genderSlot == 2; }

// Key of a kind in a currency: computed in unsigned arithmetic so that no kind overflows.
int32_t KeyOf(uint32_t kind, uint8_t currency)
{
    // Kind 201 in currency 1 gives 201 + 255 = 456. Kind 0xFFFFFFFF, which ClassifyItem returns
    // for an item without a dress entry, wraps round: in currency 1 it gives 254.
    return static_cast<int32_t>(kind + 255u * currency);
}

// Newest first, then the higher item id.
bool SortsBefore(const CItemInfo* a, const CItemInfo* b)
{
    // The flags are compared as yes or no because the byte may hold any non-zero value. Ids 5
    // (new), 9 and 7 sort as 5, 9, 7. Records that tie on both tests end up in no particular
    // order, as std::sort is not stable.
    if ((a->newest != 0) != (b->newest != 0))
        return a->newest != 0;
    return a->itemId > b->itemId;
}

void SortAll(const std::vector<CItemCatalog::CItemList*>& lists)
{
    for (CItemCatalog::CItemList* list : lists)
        std::sort(list->begin(), list->end(), SortsBefore);
}

void ClearAll(const std::vector<CItemCatalog::CItemList*>& lists)
{
    for (CItemCatalog::CItemList* list : lists)
        list->clear();
}

void ClearOffers(CItemInfo& record)
{
    record.gOffers.clear();
    record.mOffers.clear();
}
} // namespace

void CItemCatalog::RegisterCategories()
{
    for (const catalog::CKeyGroup& group : catalog::CategoryKeyGroups())
        RegisterGroup(m_categoryMap, m_categoryLists, group);
    for (const catalog::CKeyGroup& group : catalog::SetCategoryKeyGroups())
        RegisterGroup(m_setCategoryMap, m_setCategoryLists, group);
    // The two directions come from separate tables and neither is derived from the other, so a new
    // pair has to be entered in both to be found both ways.
    for (const catalog::SCodeKind& entry : catalog::CodeToKindTable())
        m_codeToKind.emplace(entry.code, entry.kind);
    for (const catalog::SCodeKind& entry : catalog::KindToCodeTable())
        m_kindToCode.emplace(entry.kind, entry.code);
    for (catalog::SStyleTabs& tabs : catalog::StyleTabTable())
        m_styleTabNames.emplace(tabs.code, std::move(tabs.names));
}

// Each tab gets one list for the whole group, and every key of the group leads to it: with keys a
// and b, both reach the tab 0 list, while a + kTabStride and b + kTabStride reach the tab 1 list.
void CItemCatalog::RegisterGroup(CListMap& map, std::vector<CItemList*>& lists, const std::vector<int32_t>& keys)
{
    for (int tab = 0; tab < kTabs; ++tab) {
        // m_lists owns each list on the heap, so the plain pointers in the map and in `lists` stay
        // valid while m_lists grows. `lists` receives a list once however many keys lead to it, so
        // clearing and sorting visit it once.
        m_lists.push_back(std::make_unique<CItemList>());
        CItemList* list = m_lists.back().get();
        lists.push_back(list);
        for (int32_t key : keys)
            map.emplace(key + kTabStride * tab, list);
    }
}

CItemCatalog::CItemList* CItemCatalog::ListOf(const CListMap& map, int32_t key)
{
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

const CItemCatalog::CItemList* CItemCatalog::FindCategory(int32_t key) const
{
    return ListOf(m_categoryMap, key);
}

const CItemCatalog::CItemList* CItemCatalog::FindSetCategory(int32_t key) const
{
    return ListOf(m_setCategoryMap, key);
}

// When the code is unknown, `kind` keeps the caller's value.
bool CItemCatalog::FindKindOfCode(int32_t code, uint32_t& kind) const
{
    auto it = m_codeToKind.find(code);
    if (it == m_codeToKind.end())
        return false;
    kind = it->second;
    return true;
}

int32_t CItemCatalog::CodeOfKind(uint32_t kind) const
{
    auto it = m_kindToCode.find(kind);
    return it == m_kindToCode.end() ? 0 : it->second;
}

const std::vector<const char*>* CItemCatalog::GetStyleTabNames(int32_t code) const
{
    auto it = m_styleTabNames.find(code);
    return it == m_styleTabNames.end() ? nullptr : &it->second;
}

// A key that was not registered has no list, and the record is then left out without a message.
void CItemCatalog::AppendTo(int32_t key, CItemInfo* record)
{
    if (CItemList* list = ListOf(m_categoryMap, key))
        list->push_back(record);
}

// For kHot, a slot 1 record goes to 12001 + currencyOffset, and a slot 2 record to that list and
// to 12000 + currencyOffset.
void CItemCatalog::FileBothSides(CItemInfo* record, int32_t base, int32_t currencyOffset)
{
    if (ForFemale(*record))
        AppendTo(base + currencyOffset, record);
    if (ForMale(*record))
        AppendTo(base + 1 + currencyOffset, record);
}

// The stored order of m_allGoods decides the heads: the first qualifying record of an item becomes
// its head, and later ones are attached to it as offers. Lists and head maps hold plain pointers
// to records owned by m_allGoods and m_setGoods, so after a record is destroyed they must not be
// used until the next filing.
void CItemCatalog::BuildCategories()
{
    // Every filing starts afresh: a second one (the version answer and the last set page both
    // file) would otherwise list every offer twice and repeat the one-yuan and points goods.
    ClearAll(m_categoryLists);
    for (CItemList& list : m_goldLeaf)
        list.clear();
    for (EHeadMap which : {kListedG, kListedM, kUnlistedG, kUnlistedM})
        m_heads[which].clear();
    for (const std::unique_ptr<CItemInfo>& record : m_allGoods)
        ClearOffers(*record);

    for (const std::unique_ptr<CItemInfo>& owned : m_allGoods) {
        CItemInfo* record = owned.get();
        record->SetOwnOffer();
        const uint8_t currency = record->currency;
        if (!record->listed) {
            if (currency != CItemInfo::kCurrencyG && currency != CItemInfo::kCurrencyM)
                continue;
            CHeadMap& heads = m_heads[currency == CItemInfo::kCurrencyG ? kUnlistedG : kUnlistedM];
            // emplace leaves an existing head in place, so this one call both looks for the head
            // and makes it.
            auto [head, isNew] = heads.emplace(record->itemId, record);
            if (isNew)
                record->AppendOwnOffer();
            else
                head->second->InsertOffer(*record);
        } else if (currency == CItemInfo::kCurrencyPoints) {
            if (ForMale(*record))
                AppendTo(kPointsMale, record);
            if (ForFemale(*record))
                AppendTo(kPointsFemale, record);
        } else if (currency == CItemInfo::kCurrencyGoldLeaves) {
            // General goods count as props on both sides, kind 4 only on the male side and kind
            // 104 only on the female side: a slot 2 record of kind 4 lands in kMaleProps and
            // kFemaleOther.
            const bool props = record->kind == catalog::kKindGeneral;
            if (ForMale(*record))
                m_goldLeaf[props || record->kind == 4 ? kMaleProps : kMaleOther].push_back(record);
            if (ForFemale(*record))
                m_goldLeaf[props || record->kind == 104 ? kFemaleProps : kFemaleOther].push_back(record);
        } else if (currency == CItemInfo::kCurrencyG || currency == CItemInfo::kCurrencyM) {
            FileListed(record);
        }
        // Any other currency: kept in the goods lists, filed nowhere.
    }
    // Sorting has to wait for the end of the pass, because FileListed may set `newest` on a head
    // that is already in its lists. The gold leaf lists are not sorted and keep the order of
    // m_allGoods.
    SortAll(m_categoryLists);
    BuildSetCategories();
}

void CItemCatalog::FileListed(CItemInfo* record)
{
    const uint8_t c = record->currency;
    const int32_t offset = kCurrencyStride * c;
    CHeadMap& heads = m_heads[c == CItemInfo::kCurrencyG ? kListedG : kListedM];
    auto found = heads.find(record->itemId);
    CItemInfo* head = found == heads.end() ? nullptr : found->second;

    // The tests for `head` keep later offers of an item from repeating it in the tag lists.
    // One-yuan goods go without that test, so each such offer is listed by itself.
    if (record->onSale && !head)
        FileBothSides(record, kOnSale, offset);
    if (record->hot && !head)
        FileBothSides(record, kHot, offset);
    if (record->oneYuan)
        FileBothSides(record, kOneYuan, offset);
    if (record->festive && !head)
        FileBothSides(record, kFestive, offset);
    if (record->brandA && !head)
        FileBothSides(record, kBrandA, offset);
    if (record->dollar && !head) {
        // As no head is made here, a later G record of the same item can still become the head.
        if (c == CItemInfo::kCurrencyG)
            return; // a dollar tag in G coins files nothing and makes no head
        if (ForFemale(*record))
            AppendTo(kDollar + offset, record);
    }
    if (head) {
        if (record->oneYuan) {
            record->AppendOwnOffer();
            return;
        }
        // The head represents its offers in the lists, so one new offer is enough to sort the
        // whole item among the new ones.
        if (record->newest)
            head->newest = 1;
        head->InsertOffer(*record);
        return;
    }
    if (record->oneYuan) {
        record->AppendOwnOffer(); // filed only in the one-yuan lists, never a head
        return;
    }

    const int32_t key = KeyOf(record->kind, c);
    if (record->kind == catalog::kKindGeneral) {
        AppendTo(IsKind25000Item(record->itemId) ? kMotionItems + offset : key, record);
    } else if (record->kind == catalog::kKindPills || record->kind == catalog::kKindRange24000) {
        AppendTo(key, record);
    } else if (ListOf(m_categoryMap, key) && !catalog::IsKeptOutOfKindLists(record->itemId)) {
        // Looking up the list first spares the style tab work for kinds that have none. An item
        // kept out of the kind lists still becomes a head below, so SearchItems can find it and
        // later offers attach to it.
        AppendTo(key, record);
        AddToStyleTabs(record, key, CodeOfKind(record->kind), record->subCategory);
    }
    heads.emplace(record->itemId, record);
    record->AppendOwnOffer();
}

void CItemCatalog::AddToStyleTabs(CItemInfo* record, int32_t key, int32_t code, const char* subCategory)
{
    const std::vector<const char*>* names = GetStyleTabNames(code);
    if (!names || !subCategory)
        return;
    const size_t tabs = std::min<size_t>(names->size(), kTabs);
    // Tab 0 is the full list that the caller has already filled, so matching starts at 1. The
    // names are searched as substrings, and a text that contains several of them puts the record
    // in several tabs.
    for (size_t tab = 1; tab < tabs; ++tab)
        if (std::strstr(subCategory, (*names)[tab]))
            AppendTo(key + kTabStride * static_cast<int32_t>(tab), record);
}

void CItemCatalog::BuildSetCategories()
{
    ClearAll(m_setCategoryLists);
    m_heads[kSetG].clear();
    m_heads[kSetM].clear();
    for (const std::unique_ptr<CSetItemInfo>& record : m_setGoods)
        ClearOffers(*record);

    for (const std::unique_ptr<CSetItemInfo>& owned : m_setGoods) {
        CSetItemInfo* record = owned.get();
        record->SetOwnOffer();
        const uint8_t c = record->currency;
        // Only G and M sets are grouped under a head; in any other currency each set record is
        // filed separately, even when the item repeats.
        const bool hasHeads = c == CItemInfo::kCurrencyG || c == CItemInfo::kCurrencyM;
        CHeadMap* heads = hasHeads ? &m_heads[c == CItemInfo::kCurrencyG ? kSetG : kSetM] : nullptr;
        if (heads) {
            auto found = heads->find(record->itemId);
            if (found != heads->end()) {
                if (record->newest)
                    found->second->newest = 1;
                found->second->InsertOffer(*record);
                continue;
            }
        }
        const int32_t key = KeyOf(record->kind, c);
        const uint32_t id = record->itemId;
        auto file = [&](int32_t k) {
            if (CItemList* list = ListOf(m_setCategoryMap, k))
                list->push_back(record);
        };
        // Ids 640001 to 649999 are split by parity: 640001 goes to key + 1 and 640002 to key. The
        // rest of the 600000 range, such as 640000 or 650000, goes to both lists, and ids outside
        // it to key alone.
        if (id >= 600000 && id <= 699999) {
            if (id >= 640001 && id <= 649999) {
                file(id % 2 ? key + 1 : key);
            } else {
                file(key + 1);
                file(key);
            }
        } else {
            file(key);
        }
        if (heads)
            heads->emplace(id, record);
        record->AppendOwnOffer();
    }
    SortAll(m_setCategoryLists);
    // This comes last so that listeners find the goods and set lists complete and sorted. They are
    // called after every filing, not just the first.
    m_ready = 1;
    CallListeners();
}
