// Filing the goods and sets into the category lists; the mends of a second filing, a replaced
// record and a removed listener.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "2DControl/Delegate.h"
#include "data/catalog/CatalogFixture.h"

namespace category_filing_test {
using catalog_test::CatalogFixture;
using catalog_test::SGoods;
using Keys = std::set<int32_t>;

// Keeps the order of the offers, so a comparison checks the sorting by price as well as which
// goods joined.
std::vector<uint32_t> GoodsIds(const std::vector<CItemOffer>& offers)
{
    std::vector<uint32_t> out;
    for (const CItemOffer& o : offers)
        out.push_back(o.goodsId);
    return out;
}

using CategoryFiling = CatalogFixture;

TEST_F(CategoryFiling, ListsAreRegisteredAtConstructionAndNeverCreatedByAsking)
{
    // Keys of one group share each tab's list.
    EXPECT_EQ(m_catalog->FindCategory(2), m_catalog->FindCategory(50));
    // A tab's key is the kind's key plus 11111 for each tab, with tabs 0 to 7. Tab 7 of kind 2 is
    // 2 + 77777 = 77779 and that of kind 50 is 77827, and both lead to one list because the two
    // kinds share a group.
    EXPECT_EQ(m_catalog->FindCategory(2 + 11111 * 7), m_catalog->FindCategory(50 + 11111 * 7));
    EXPECT_NE(m_catalog->FindCategory(2), m_catalog->FindCategory(2 + 11111));
    EXPECT_EQ(m_catalog->FindCategory(21255), m_catalog->FindCategory(21256));
    EXPECT_NE(m_catalog->FindCategory(11000), m_catalog->FindCategory(11001));
    EXPECT_EQ(m_catalog->FindCategory(62255), m_catalog->FindCategory(62256));
    for (int32_t key : {1, 65, 101, 165, 256, 420, 11000, 16256, 34256, 45256, 63256, 1020, 1021, 72531, 72531 + 77777})
        EXPECT_NE(m_catalog->FindCategory(key), nullptr) << key;
    // Keys that must stay unregistered, among them 2 + 11111 * 8 = 88890, which would be a ninth
    // tab.
    for (int32_t key : {0, 66, 100, 166, 255, 14000, 62000, 1530, 2 + 11111 * 8, -1})
        EXPECT_EQ(m_catalog->FindCategory(key), nullptr) << key;
    for (int32_t key : {200, 201, 455, 456, 458, 14000, 14001, 14255, 14256, 31000, 31256})
        EXPECT_NE(m_catalog->FindSetCategory(key), nullptr) << key;
    for (int32_t key : {203, 457, 2})
        EXPECT_EQ(m_catalog->FindSetCategory(key), nullptr) << key;
    EXPECT_EQ(m_catalog->FindCategory(123456), nullptr);
    // The same unknown key is asked twice because a look-up that inserts on a miss would return
    // null the first time and could return a new list the second.
    EXPECT_EQ(m_catalog->FindCategory(123456), nullptr) << "asking created nothing";

    // 136 groups and 13 set groups of eight lists, each reachable (no two keys collide).
    std::set<const CItemCatalog::CItemList*> lists, setLists;
    // The range reaches past the highest key used here, 72531 + 77777 = 150308. The sets fold keys
    // that share a list into one pointer, so 136 groups of eight give 1088 lists, plus one null
    // for the unregistered keys. If two groups claimed the same key, one list could not be reached
    // and the count would fall short.
    for (int32_t key = 0; key < 160000; ++key) {
        lists.insert(m_catalog->FindCategory(key));
        setLists.insert(m_catalog->FindSetCategory(key));
    }
    EXPECT_EQ(lists.size(), 136u * 8 + 1) << "and null";
    EXPECT_EQ(setLists.size(), 13u * 8 + 1);
}

TEST_F(CategoryFiling, CodesKindsAndTabNames)
{
    struct SCase {
        int32_t code;
        uint32_t kind;
    };
    // The last digit of a code tells two kinds of one category apart: 1001 gives kind 1 and 1000
    // gives kind 101. Not every code follows that pattern, as 87000 gives 165, so the kind cannot
    // be computed from the code.
    const SCase cases[] = {{1001, 1}, {1000, 101}, {8001, 57}, {8000, 157}, {10001, 201}, {10000, 200},
                           {87000, 165}, {14001, 14001}, {45000, 45000}, {61001, 203}, {62000, 206}, {63001, 207}};
    for (const SCase& c : cases) {
        uint32_t kind = 0;
        EXPECT_TRUE(m_catalog->FindKindOfCode(c.code, kind)) << c.code;
        EXPECT_EQ(kind, c.kind) << c.code;
    }
    // A code without a kind returns false and leaves the caller's variable as it was, here 9.
    uint32_t kind = 9;
    EXPECT_FALSE(m_catalog->FindKindOfCode(20000, kind));
    EXPECT_EQ(kind, 9u);

    // The way back is not an exact inverse: kinds 2 and 150 both give 2000, and kind 201 gives
    // 10000 although code 10001 leads to it. Kinds without a code, such as 0, 8 and 206, give 0.
    const SCase codes[] = {{2000, 150}, {2000, 2}, {8000, 157}, {17000, 109}, {10000, 201}, {61000, 203},
                           {25000, 25001}, {0, 8}, {0, 0}, {0, 206}};
    for (const SCase& c : codes)
        EXPECT_EQ(m_catalog->CodeOfKind(c.kind), c.code) << c.kind;

    ASSERT_NE(m_catalog->GetStyleTabNames(2000), nullptr);
    EXPECT_EQ(m_catalog->GetStyleTabNames(2000)->size(), 8u);
    EXPECT_STREQ((*m_catalog->GetStyleTabNames(2000))[1], "清纯");
    // A known code without style tabs gives an empty list, while an unknown one gives null, so
    // callers must test the pointer before they ask for the size.
    EXPECT_TRUE(m_catalog->GetStyleTabNames(4000)->empty());
    EXPECT_EQ(m_catalog->GetStyleTabNames(6000), nullptr);
}

TEST_F(CategoryFiling, GoodsLandInTheirLists)
{
    // The numbers are goods id, item id, kind, currency and price; currency 0 files in G and 1 in
    // M. The function after them sets further fields of the record.
    CItemInfo* maleCoat = Add({1, 700, 2, 0, 10});
    // The sub-category text holds the names of two tabs, so the goods are filed in the main list
    // and in both tab lists. Kind 150 shows up under 102 because the two share one list.
    CItemInfo* onePiece = Add({2, 701, 150, 0, 10}, [](CItemInfo& r) { r.SetSubCategory("清纯休闲"); });
    CItemInfo* unisex = Add({3, 150001, 21000, 1, 10});
    // The item id decides here and not the kind: the record says 21000, but an item of the motion
    // table is filed under 25000 instead, which in M is 25255.
    CItemInfo* motion = Add({4, 100895, 21000, 1, 10});
    CItemInfo* keptOut = Add({5, 1421, 2, 0, 10});
    CItemInfo* pill = Add({6, 100002, 22000, 0, 10});
    CItemInfo* face = Add({7, 702, 0, 0, 10});
    // Currency 4 has lists by gender. Kind 21000 suits both genders, so the goods appear in 1020
    // and in 1021.
    CItemInfo* points = Add({8, 703, 21000, 4, 10});
    CItemInfo* goldProps = Add({9, 704, 21000, 6, 10});
    CItemInfo* goldSkirt = Add({10, 705, 103, 6, 10});
    CItemInfo* other = Add({11, 706, 21000, 3, 10});
    CItemInfo* dollarG = Add({12, 707, 21000, 0, 10}, [](CItemInfo& r) { r.dollar = 1; });
    CItemInfo* dollarM = Add({13, 708, 21000, 1, 10}, [](CItemInfo& r) { r.dollar = 1; });
    CItemInfo* dollarMale = Add({14, 709, 5, 1, 10}, [](CItemInfo& r) { r.dollar = 1; });
    CItemInfo* tags = Add({15, 710, 5, 1, 10}, [](CItemInfo& r) { r.onSale = r.festive = r.brandA = 1; });
    CItemInfo* hidden = Add({16, 711, 2, 0, 10}, [](CItemInfo& r) { r.listed = 0; });
    m_catalog->BuildCategories();

    struct SCase {
        const char* what;
        const CItemInfo* record;
        Keys keys;
    };
    // In M a kind's key is the kind plus 255: 21000 gives 21255 and male kind 5 gives 260. The tag
    // lists follow the gender as well, which is why the male shoes land in 13256, 15256 and 16256.
    // A shared list is expected under one key only.
    const SCase cases[] = {
        {"male coat: list 2 only", maleCoat, {2}},
        {"one-piece: the group of 102 and 150 and its tabs 1 and 7", onePiece, {102, 102 + 11111, 102 + 77777}},
        {"unisex general item in M", unisex, {21255}},
        {"in the motion table", motion, {25255}},
        {"kept out of kind lists", keptOut, {}},
        {"pill", pill, {22000}},
        {"face: no list", face, {}},
        {"points of slot 2", points, {1020, 1021}},
        {"gold leaves: outside the maps", goldProps, {}},
        {"other currency", other, {}},
        {"dollar in G, no other tags", dollarG, {}},
        {"dollar in M", dollarM, {62255, 21255}},
        {"dollar in M, male: only its kind", dollarMale, {260}},
        {"on sale, festive, brand A, male shoes in M", tags, {13256, 15256, 16256, 260}},
        {"unlisted", hidden, {}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ListsHolding(c.record), c.keys) << c.what;

    // A head is the record that stands for an item id and collects the offers of its other goods.
    // There is one map for each pairing of listed or unlisted with G or M, keyed by item id.
    const auto& heads = m_catalog->GetHeadMap(CItemCatalog::kListedG);
    EXPECT_EQ(heads.at(1421), keptOut) << "kept-out goods still become heads";
    EXPECT_EQ(heads.count(707), 0u) << "a dollar tag in G makes no head";
    EXPECT_EQ(m_catalog->GetHeadMap(CItemCatalog::kListedM).at(708), dollarM);
    EXPECT_EQ(m_catalog->GetHeadMap(CItemCatalog::kUnlistedG).at(711), hidden);
    EXPECT_EQ(heads.count(703) + heads.count(704), 0u) << "points and gold leaves make no heads";

    using List = CItemCatalog::CItemList;
    // Kind 21000 has gender slot 2 and therefore goes to the male and the female props, while the
    // skirt of kind 103 has slot 0 and goes to the female list only.
    EXPECT_EQ(m_catalog->GetGoldLeafList(CItemCatalog::kMaleProps), List{goldProps});
    EXPECT_EQ(m_catalog->GetGoldLeafList(CItemCatalog::kFemaleProps), List{goldProps});
    EXPECT_EQ(m_catalog->GetGoldLeafList(CItemCatalog::kFemaleOther), List{goldSkirt});
    EXPECT_TRUE(m_catalog->GetGoldLeafList(CItemCatalog::kMaleOther).empty());
    EXPECT_EQ(m_catalog->GetAllGoods().size(), 16u) << "every currency stays in the goods lists";
}

TEST_F(CategoryFiling, HotAndNewestSortFirst)
{
    // The goods are added so that neither the order of adding nor the item id alone gives the
    // expected result. Item 500 has the lowest id but is hot and newest and comes first, then 901,
    // which is only hot, then the plain ones from the higher id to the lower, 900 before 800.
    Add({1, 800, 103, 0, 10});
    Add({2, 900, 103, 0, 10});
    CItemInfo* hotNew = Add({3, 500, 103, 0, 10}, [](CItemInfo& r) { r.hot = r.newest = 1; });
    Add({4, 901, 103, 0, 10}, [](CItemInfo& r) { r.hot = 1; });
    m_catalog->BuildCategories();
    // Hot goods get list 12000 on top of their kind's list; the newest flag adds no list.
    EXPECT_EQ(ListsHolding(hotNew), (Keys{103, 12000}));
    std::vector<uint32_t> order;
    for (const CItemInfo* r : *m_catalog->FindCategory(103))
        order.push_back(r->itemId);
    EXPECT_EQ(order, (std::vector<uint32_t>{500, 901, 900, 800}));
    ASSERT_EQ(m_catalog->FindCategory(12000)->size(), 2u);
    EXPECT_EQ(m_catalog->FindCategory(12000)->front(), hotNew);
}

TEST_F(CategoryFiling, LaterGoodsOfAnItemJoinTheHead)
{
    // The first goods of an item becomes the head, whatever its price. Goods 2 at 100 goes in
    // front of the head's own 300, and goods 3, also at 300, goes before the equal offer, which
    // gives 2, 3, 1.
    CItemInfo* head = Add({1, 300, 21000, 0, 300});
    CItemInfo* cheaper = Add({2, 300, 21000, 0, 100}, [](CItemInfo& r) { r.hot = 1; });
    CItemInfo* newer = Add({3, 300, 21000, 0, 300}, [](CItemInfo& r) { r.newest = 1; });
    // G and M have separate heads, so this goods does not join the one above but starts its own
    // offer list.
    CItemInfo* inM = Add({4, 300, 21000, 1, 50});
    m_catalog->BuildCategories();
    EXPECT_EQ(GoodsIds(head->gOffers), (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_TRUE(head->mOffers.empty());
    EXPECT_EQ(GoodsIds(inM->mOffers), (std::vector<uint32_t>{4}));
    EXPECT_EQ(ListsHolding(cheaper), Keys{}) << "a hot goods with a head is filed nowhere";
    EXPECT_EQ(ListsHolding(newer), Keys{});
    EXPECT_EQ(head->newest, 1) << "copied to the head";
    EXPECT_TRUE(cheaper->gOffers.empty());
}

TEST_F(CategoryFiling, OneYuanGoodsAreNeverHeads)
{
    // Goods 1 comes before goods 2 but must not become the head, and goods 3 comes after it but
    // must not join its offers, though its price of 1 would sort it first. Each one-yuan goods
    // keeps only its own offer and is filed in 11000 and 11001, as its kind suits both genders.
    CItemInfo* first = Add({1, 400, 21000, 0, 1}, [](CItemInfo& r) { r.oneYuan = 1; });
    CItemInfo* head = Add({2, 400, 21000, 0, 80});
    CItemInfo* second = Add({3, 400, 21000, 0, 1}, [](CItemInfo& r) { r.oneYuan = 1; });
    m_catalog->BuildCategories();
    EXPECT_EQ(ListsHolding(first), (Keys{11000, 11001}));
    EXPECT_EQ(ListsHolding(second), (Keys{11000, 11001}));
    EXPECT_EQ(ListsHolding(head), (Keys{21000}));
    EXPECT_EQ(m_catalog->GetHeadMap(CItemCatalog::kListedG).at(400), head);
    EXPECT_EQ(GoodsIds(first->gOffers), (std::vector<uint32_t>{1}));
    EXPECT_EQ(GoodsIds(second->gOffers), (std::vector<uint32_t>{3}));
    EXPECT_EQ(GoodsIds(head->gOffers), (std::vector<uint32_t>{2}));
}

TEST_F(CategoryFiling, SetsByTheirIdRange)
{
    // For sets of kind 14000 in M the item id chooses the list: the odd 645001 goes to 14256, the
    // even 645002 to 14255, and 620000 to both.
    CItemInfo* odd = Add({1, 645001, 14000, 1, 10});
    CItemInfo* even = Add({2, 645002, 14000, 1, 10});
    CItemInfo* both = Add({3, 620000, 14000, 1, 10});
    CItemInfo* male = Add({4, 500000, 201, 0, 10});
    CItemInfo* inG203 = Add({5, 545000, 203, 0, 10});
    // A second goods of set 645001 joins the first one's offers and is filed nowhere itself. At
    // price 5 it goes before the 10, and its newest flag passes to the head.
    CItemInfo* again = Add({6, 645001, 14000, 1, 5}, [](CItemInfo& r) { r.newest = 1; });
    // An unlisted set is refused when it is added, so only six of the seven are held.
    EXPECT_EQ(Add({7, 500001, 201, 0, 10}, [](CItemInfo& r) { r.listed = 0; }), nullptr) << "unlisted sets are dropped";
    m_catalog->BuildCategories();
    EXPECT_EQ(ListsHolding(odd, true), (Keys{14256}));
    EXPECT_EQ(ListsHolding(even, true), (Keys{14255}));
    EXPECT_EQ(ListsHolding(both, true), (Keys{14255, 14256}));
    EXPECT_EQ(ListsHolding(male, true), (Keys{201}));
    EXPECT_EQ(ListsHolding(inG203, true), Keys{}) << "kind 203 in G has no set list";
    EXPECT_EQ(ListsHolding(again, true), Keys{});
    EXPECT_EQ(GoodsIds(odd->mOffers), (std::vector<uint32_t>{6, 1}));
    EXPECT_EQ(odd->newest, 1);
    EXPECT_EQ(m_catalog->GetSetGoods().size(), 6u);
    EXPECT_TRUE(m_catalog->GetAllGoods().empty()) << "sets are held apart";
}

// Notes each call as its id, or as the negative id if the ready flag was not yet set, so one
// comparison checks both the order and the flag. A removeOnCall of 0 removes nothing, since 0 is
// never a real handle: AppendListener returns it for a null listener.
struct SListenerProbe {
    CItemCatalog* catalog = nullptr;
    std::vector<int>* calls = nullptr;
    int id = 0;
    CItemCatalog::ListenerHandle removeOnCall = 0;
    void OnReady()
    {
        calls->push_back(catalog->m_ready ? id : -id);
        if (removeOnCall)
            catalog->RemoveListener(removeOnCall);
    }
};

TEST_F(CategoryFiling, ListenersAfterTheReadyFlagAndRemovedOnesNeverCalled)
{
    std::vector<int> calls;
    SListenerProbe a{m_catalog.get(), &calls, 1}, b{m_catalog.get(), &calls, 2}, c{m_catalog.get(), &calls, 3};
    const auto ha = m_catalog->AppendListener(Ctl2D::MakeDelegate(&a, &SListenerProbe::OnReady));
    const auto hb = m_catalog->AppendListener(Ctl2D::MakeDelegate(&b, &SListenerProbe::OnReady));
    const auto hc = m_catalog->AppendListener(Ctl2D::MakeDelegate(&c, &SListenerProbe::OnReady));
    EXPECT_EQ(m_catalog->AppendListener(nullptr), 0u);
    EXPECT_EQ(m_catalog->m_ready, 0);
    m_catalog->BuildCategories();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

    calls.clear();
    m_catalog->RemoveListener(hb); // its owner has gone
    // The third listener is still registered when the calls begin. The result holds only 1, so a
    // removal made during the calls must take effect at once, or the catalogue would call an owner
    // that may already be gone.
    a.removeOnCall = hc;           // a listener removes a later one while they are called
    m_catalog->BuildCategories();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    EXPECT_EQ(m_catalog->ListenerCount(), 1u);
    m_catalog->RemoveListener(ha);
    // Removing a handle twice has no effect, so an owner need not remember whether it has already
    // done so.
    m_catalog->RemoveListener(ha);
    EXPECT_EQ(m_catalog->ListenerCount(), 0u);
}

// Everything a filing produces, by goods id, to compare two filings.
std::map<int32_t, std::vector<uint32_t>> Snapshot(const CItemCatalog& catalog)
{
    // One map holds all results in separate key ranges: category lists under their key, set lists
    // under key plus 1000000, offers under the negative goods id, and gold leaf lists from
    // -1000000 downwards. This works while goods ids stay below 1000000, as they do here.
    std::map<int32_t, std::vector<uint32_t>> out;
    std::set<const CItemCatalog::CItemList*> seen;
    for (int32_t key = 0; key < 160000; ++key) {
        for (const CItemCatalog::CItemList* list : {catalog.FindCategory(key), catalog.FindSetCategory(key)}) {
            // A list shared by several keys is recorded once, under its lowest key.
            if (!list || !seen.insert(list).second)
                continue;
            // The entry is made before the loop, so an empty list is part of the comparison too.
            std::vector<uint32_t>& ids = out[key + (list == catalog.FindSetCategory(key) ? 1000000 : 0)];
            for (const CItemInfo* r : *list)
                ids.push_back(r->goodsId);
        }
    }
    auto offers = [&](const CItemInfo& r) {
        std::vector<uint32_t>& ids = out[-static_cast<int32_t>(r.goodsId)];
        for (const auto* list : {&r.gOffers, &r.mOffers})
            for (const CItemOffer& o : *list)
                ids.push_back(o.goodsId);
    };
    for (const auto& r : catalog.GetAllGoods())
        offers(*r);
    for (const auto& r : catalog.GetSetGoods())
        offers(*r);
    for (int g = 0; g < CItemCatalog::kGoldLeafListCount; ++g)
        for (const CItemInfo* r : catalog.GetGoldLeafList(static_cast<CItemCatalog::EGoldLeafList>(g)))
            out[-1000000 - g].push_back(r->goodsId);
    return out;
}

TEST_F(CategoryFiling, ASecondFilingGivesWhatTheFirstGave)
{
    // The mix reaches each place where a second filing could add something twice: offers of
    // listed, unlisted and set heads, one-yuan goods with their own offer, points, and gold
    // leaves.
    Add({1, 300, 21000, 0, 300});
    Add({2, 300, 21000, 0, 100});
    Add({3, 301, 21000, 0, 1}, [](CItemInfo& r) { r.oneYuan = 1; });
    Add({4, 302, 21000, 4, 9});
    Add({5, 303, 2, 0, 10}, [](CItemInfo& r) { r.listed = 0; });
    Add({6, 303, 2, 0, 20}, [](CItemInfo& r) { r.listed = 0; });
    Add({7, 304, 21000, 6, 10});
    Add({8, 645001, 14000, 1, 10});
    Add({9, 645001, 14000, 1, 20});
    m_catalog->BuildCategories();
    const auto first = Snapshot(*m_catalog);
    m_catalog->BuildCategories();
    EXPECT_EQ(Snapshot(*m_catalog), first);
    // Goods 1 is the head with the offers 2 at 100 and 1 at 300. These fixed values keep the
    // comparison above from passing on two equally empty snapshots.
    EXPECT_EQ(first.at(-1), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(first.at(11000), (std::vector<uint32_t>{3}));
    EXPECT_EQ(first.at(1020), (std::vector<uint32_t>{4}));
}

TEST_F(CategoryFiling, AReplacedRecordLeavesEveryListButStaysReadable)
{
    CItemInfo* old = Add({7, 300, 21000, 0, 300}, [](CItemInfo& r) { r.SetName("old"); });
    CItemInfo* other = Add({8, 300, 21000, 0, 100});
    m_catalog->BuildCategories();
    ASSERT_EQ(m_catalog->FindCategory(21000)->front(), old);
    // Fills the search results with a pointer to the old record, which the replacement must take
    // out as well.
    m_catalog->SearchItems("old", 2, 0);
    ASSERT_EQ(m_catalog->GetSearchResults().size(), 1u);

    // Adding a goods id that is already held replaces the record. The old one leaves the lists,
    // the heads and the search results at once, without a new filing, but its memory must live on
    // because others may still hold the pointer.
    CItemInfo* fresh = Add({7, 300, 21000, 0, 250}, [](CItemInfo& r) { r.SetName("new"); });
    EXPECT_STREQ(old->name, "old") << "still readable by whoever kept it";
    // Empty, because goods 8 was only an offer of the old head and had no place in the list.
    EXPECT_TRUE(m_catalog->FindCategory(21000)->empty());
    EXPECT_TRUE(m_catalog->GetSearchResults().empty());
    EXPECT_EQ(m_catalog->GetHeadMap(CItemCatalog::kListedG).count(300), 0u);
    ASSERT_EQ(m_catalog->GetAllGoods().size(), 2u);
    // The new record goes to the end and does not take the old one's place, which is why goods 8
    // comes first and becomes the head at the next filing.
    EXPECT_EQ(m_catalog->GetAllGoods()[1].get(), fresh);
    EXPECT_EQ(m_catalog->GetListedGoods(), (CItemCatalog::CItemList{other, fresh}));

    m_catalog->BuildCategories();
    EXPECT_EQ(ListsHolding(fresh), Keys{}) << "the older goods of the item is the head now";
    EXPECT_EQ(GoodsIds(other->gOffers), (std::vector<uint32_t>{8, 7}));

    // Sets follow the same rule: the repeated id replaces the set, so one is held, and the first
    // record can still be read.
    CItemInfo* set = Add({20, 645001, 14000, 1, 10});
    Add({20, 645001, 14000, 1, 10});
    EXPECT_EQ(set->itemId, 645001u);
    EXPECT_EQ(m_catalog->GetSetGoods().size(), 1u);
    EXPECT_FALSE(m_catalog->RemoveGoods(99));
}

} // namespace category_filing_test
