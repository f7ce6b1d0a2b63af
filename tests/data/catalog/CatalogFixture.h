#pragma once
// A catalogue of its own per test, goods records made field by field, and the lists that hold a
// record, named by the smallest key that reaches each list.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "avatar/DressTable.h"
#include "data/catalog/ItemCatalog.h"

namespace catalog_test {

// A goods record with the fields the filing reads; the gender slot follows the kind.
struct SGoods {
    uint32_t goodsId, itemId, kind;
    uint8_t currency;
    int32_t price;

    std::unique_ptr<CItemInfo> Make() const
    {
        auto r = std::make_unique<CItemInfo>();
        r->goodsId = goodsId;
        r->itemId = itemId;
        r->kind = kind;
        r->currency = currency;
        r->price = price;
        r->genderSlot = CItemCatalog::GenderSlotOf(kind);
        return r;
    }
};

class CatalogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetDressTable().Clear();
        GetPetDressTable().Clear();
        m_catalog = std::make_unique<CItemCatalog>();
    }
    void TearDown() override
    {
        m_catalog.reset();
        GetDressTable().Clear();
        GetPetDressTable().Clear();
    }

    CItemInfo* Add(const SGoods& goods) { return m_catalog->AddGoods(goods.Make()); }
    template <class Edit>
    CItemInfo* Add(const SGoods& goods, Edit edit)
    {
        std::unique_ptr<CItemInfo> r = goods.Make();
        edit(*r);
        return m_catalog->AddGoods(std::move(r));
    }

    // The smallest key of every category (or set category) list holding the record.
    std::set<int32_t> ListsHolding(const CItemInfo* record, bool sets = false) const
    {
        std::set<const CItemCatalog::CItemList*> seen;
        std::set<int32_t> keys;
        for (int32_t key = 0; key < 160000; ++key) {
            const CItemCatalog::CItemList* list = sets ? m_catalog->FindSetCategory(key) : m_catalog->FindCategory(key);
            if (!list || !seen.insert(list).second)
                continue;
            for (const CItemInfo* r : *list)
                if (r == record)
                    keys.insert(key);
        }
        return keys;
    }

    std::unique_ptr<CItemCatalog> m_catalog;
};

} // namespace catalog_test
