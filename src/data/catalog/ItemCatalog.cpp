/*
 * Owns the goods and set records and links them by raw pointer into lists and head maps. A new
 * record first pushes out the older one of its goods id, which is unlinked and then kept in a
 * retired vector, so pointers held elsewhere stay valid. m_goodsIdCount tells whether an id is
 * present at all, so it has to change together with the owning vectors. Listeners are owned too
 * and are reached through handles.
 */
#include "data/catalog/ItemCatalog.h"

#include <algorithm>

#include "2DControl/Delegate.h"
#include "data/catalog/CatalogTables.h"

namespace {
CItemCatalog* g_pItemCatalog = nullptr;
constexpr size_t kBucketHint = 100;

// Unlinks the pointer without freeing the record; the others keep their order, and a record not in
// the list changes nothing.
template <class T>
void Erase(std::vector<T*>& list, const T* record)
{
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}
} // namespace

CItemCatalog::CItemCatalog()
{
    g_pItemCatalog = this;
    for (CHeadMap& heads : m_heads)
        heads.reserve(kBucketHint);
    m_categoryMap.reserve(kBucketHint);
    m_setCategoryMap.reserve(kBucketHint);
    m_descriptions.reserve(kBucketHint);
    m_kind22000Ids.reserve(kBucketHint);
    m_kind25000Motions.reserve(kBucketHint);
    RegisterCategories();
    m_kind22000Ids.insert(catalog::kPillIds, catalog::kPillIds + catalog::kPillIdCount);
    // emplace keeps the first motion if an item id occurs twice.
    for (size_t i = 0; i < catalog::kMotionItemCount; ++i)
        m_kind25000Motions.emplace(catalog::kMotionItems[i].itemId, catalog::kMotionItems[i].motion);
}

CItemCatalog::~CItemCatalog()
{
    ClearInstance();
}

CItemCatalog* CItemCatalog::Get()
{
    return g_pItemCatalog;
}

void CItemCatalog::ClearInstance()
{
    g_pItemCatalog = nullptr;
}

CItemInfo* CItemCatalog::AddGoods(std::unique_ptr<CItemInfo> record)
{
    if (!record)
        return nullptr;
    // Has to run before the new record is stored, or it would find that one too. It also runs for
    // an unlisted set, which thus withdraws its older record and is then dropped itself.
    RemoveGoods(record->goodsId);
    if (IsSetKind(record->kind)) {
        if (!record->listed)
            return nullptr;
        // The set is a new object and the received one is freed on return, so callers must go on
        // with the returned pointer.
        m_setGoods.push_back(std::make_unique<CSetItemInfo>(*record));
        ++m_goodsIdCount[record->goodsId];
        return m_setGoods.back().get();
    }
    // Taken before the move below, which leaves `record` null.
    CItemInfo* stored = record.get();
    ++m_goodsIdCount[stored->goodsId];
    m_allGoods.push_back(std::move(record));
    if (stored->listed)
        m_listedGoods.push_back(stored);
    return stored;
}

bool CItemCatalog::RemoveGoods(uint32_t goodsId)
{
    auto held = m_goodsIdCount.find(goodsId);
    if (held == m_goodsIdCount.end())
        return false;
    m_goodsIdCount.erase(held);
    bool removed = false;
    auto sameId = [&](const auto& r) { return r->goodsId == goodsId; };
    auto goods = std::find_if(m_allGoods.begin(), m_allGoods.end(), sameId);
    if (goods != m_allGoods.end()) {
        // Unlinking comes first, while the vector still owns the record. Moving the unique_ptr
        // keeps the record's address, and the erase then removes only the emptied pointer.
        DropEverywhere(goods->get());
        m_retiredGoods.push_back(std::move(*goods));
        m_allGoods.erase(goods);
        removed = true;
    }
    // The id alone does not tell which vector holds the record, so both are searched.
    auto set = std::find_if(m_setGoods.begin(), m_setGoods.end(), sameId);
    if (set != m_setGoods.end()) {
        DropEverywhere(set->get());
        m_retiredSets.push_back(std::move(*set));
        m_setGoods.erase(set);
        removed = true;
    }
    return removed;
}

void CItemCatalog::DropEverywhere(const CItemInfo* record)
{
    Erase(m_listedGoods, record);
    // erase returns the next position; stepping on from an erased iterator would be undefined.
    for (CHeadMap& heads : m_heads)
        for (auto it = heads.begin(); it != heads.end();)
            it = it->second == record ? heads.erase(it) : std::next(it);
    // m_lists holds each list once, however many keys share it.
    for (const std::unique_ptr<CItemList>& list : m_lists)
        Erase(*list, record);
    for (CItemList& list : m_goldLeaf)
        Erase(list, record);
    Erase(m_searchResults, record);
    Erase(m_petClothes, record);
    Erase(m_petHeads, record);
}

CSetItemInfo* CItemCatalog::AppendSetListEntry(std::unique_ptr<CSetItemInfo> entry)
{
    if (!entry)
        return nullptr;
    m_setList.push_back(std::move(entry));
    return m_setList.back().get();
}

void CItemCatalog::RetireSetList()
{
    for (std::unique_ptr<CSetItemInfo>& entry : m_setList)
        m_retiredSets.push_back(std::move(entry));
    m_setList.clear();
}

CItemCatalog::ListenerHandle CItemCatalog::AppendListener(Ctl2D::CDelegate* listener)
{
    if (!listener)
        return 0;
    // Handles count up from 1, which leaves 0 free to mean that nothing was added.
    const ListenerHandle handle = m_nextListener++;
    m_listeners.push_back({handle, std::unique_ptr<Ctl2D::CDelegate>(listener)});
    return handle;
}

void CItemCatalog::RemoveListener(ListenerHandle handle)
{
    // An unknown handle, 0 included, finds nothing and is ignored.
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [&](const SListener& l) { return l.handle == handle; });
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

void CItemCatalog::CallListeners()
{
    // A listener may remove itself or another one, or append one: only those present at the
    // start and still present at their turn are called.
    std::vector<ListenerHandle> handles;
    handles.reserve(m_listeners.size());
    for (const SListener& l : m_listeners)
        handles.push_back(l.handle);
    for (ListenerHandle handle : handles) {
        // Looked up again by handle, since the previous call may have moved the vector's elements.
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [&](const SListener& l) { return l.handle == handle; });
        if (it != m_listeners.end())
            it->delegate->Invoke();
    }
}
