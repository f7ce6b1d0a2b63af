// Goods records, item kinds, offers and the catalogue's look-ups.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "2DControl/Delegate.h"
#include "data/catalog/CatalogTables.h"
#include "data/player/PlayerInfo.h"
#include "data/catalog/CatalogFixture.h"

namespace item_catalog_test {
using catalog_test::CatalogFixture;
using catalog_test::SGoods;

// The record's own offer has defaults that differ from the record's: its price starts at -1 and
// its regular price at 0xFFFFFFFF, until SetOwnOffer fills them.
TEST(ItemRecord, DefaultsOfTheRecordAndItsOwnOffer)
{
    const CItemInfo r;
    EXPECT_EQ(r.goodsId, 0xFFFFFFFFu);
    EXPECT_EQ(r.itemId, 0xFFFFFFFFu);
    EXPECT_EQ(r.voucherByte, 100);
    EXPECT_EQ(r.listed, 1);
    EXPECT_EQ(r.genderSlot, 2);
    EXPECT_STREQ(r.name, "");
    EXPECT_EQ(r.hot + r.onSale + r.newest + r.upgrade + r.oneYuan + r.festive + r.brandA + r.brandB + r.dollar, 0);
    EXPECT_EQ(r.ownOffer.days, 0);
    EXPECT_EQ(r.ownOffer.packCount, -1);
    EXPECT_EQ(r.ownOffer.regularPrice, 0xFFFFFFFFu);
    EXPECT_EQ(r.ownOffer.price, -1);
    EXPECT_EQ(r.ownOffer.currency, 1);
    EXPECT_EQ(r.ownOffer.spare, 100);
    EXPECT_TRUE(r.gOffers.empty() && r.mOffers.empty() && r.spareList.empty());
}

TEST(ItemRecord, TextsAreCutAtAWholeCharacter)
{
    CItemInfo r;
    r.SetName(std::string(60, 'a').c_str());
    // The field keeps 49 bytes of text, and a longer name is cut without an error.
    EXPECT_EQ(std::strlen(r.name), 49u);
    // 48 bytes, then a double-byte character that would end past byte 49.
    r.SetName((std::string(48, 'b') + "\xC7\xE5").c_str());
    // The two-byte character would need bytes 49 and 50, so it is dropped whole and 48 bytes
    // remain; half a character would garble the text.
    EXPECT_EQ(std::string(r.name), std::string(48, 'b'));
    // With 47 bytes in front, the same character ends exactly at byte 49 and is kept.
    r.SetSubCategory((std::string(47, 'c') + "\xC7\xE5").c_str());
    EXPECT_EQ(std::strlen(r.subCategory), 49u);
    r.SetRegularPriceText("123456789012");
    EXPECT_STREQ(r.regularPriceText, "123456789");
    // A null text empties the field, so the former name does not stay.
    r.SetName(nullptr);
    EXPECT_STREQ(r.name, "");
}

TEST(ItemRecord, OwnOfferTakesTheLeadingNumberOfTheRegularPriceText)
{
    struct SCase {
        const char* text;
        uint32_t regular;
    };
    // Digits are read until the first other character, so 12ab gives 12, while x12 and an empty
    // text give 0 and not the offer's default of 0xFFFFFFFF.
    const SCase cases[] = {{"1200", 1200}, {"", 0}, {"12ab", 12}, {"x12", 0}, {"999999999", 999999999}};
    for (const SCase& c : cases) {
        CItemInfo r;
        r.goodsId = 5;
        r.days = 30;
        r.packCount = 2;
        r.kind = 21000;
        r.currency = 0;
        r.price = 77;
        r.SetRegularPriceText(c.text);
        // The offer is a copy made at this moment, so the fields must be set before the call, and
        // a later change needs another call, as the cases below make.
        r.SetOwnOffer();
        EXPECT_EQ(r.ownOffer.regularPrice, c.regular) << c.text;
        EXPECT_EQ(r.ownOffer.goodsId, 5u);
        EXPECT_EQ(r.ownOffer.days, 30);
        EXPECT_EQ(r.ownOffer.packCount, 2);
        EXPECT_EQ(r.ownOffer.kind, 21000u);
        EXPECT_EQ(r.ownOffer.currency, 0);
        EXPECT_EQ(r.ownOffer.price, 77);
    }
    // A field filled to its end without a terminator (a cache file may do so) is read within the
    // field, and ten nines saturate.
    CItemInfo full;
    std::memset(full.regularPriceText, '9', sizeof(full.regularPriceText));
    full.SetOwnOffer();
    EXPECT_EQ(full.ownOffer.regularPrice, 0xFFFFFFFFu);
    // The largest 32-bit value still fits and is read exactly. The next one, 4294967296, would
    // wrap to 0, which would look like a free item, so it has to stop at the maximum.
    std::memcpy(full.regularPriceText, "4294967295", sizeof(full.regularPriceText));
    full.SetOwnOffer();
    EXPECT_EQ(full.ownOffer.regularPrice, 4294967295u);
    std::memcpy(full.regularPriceText, "4294967296", sizeof(full.regularPriceText));
    full.SetOwnOffer();
    EXPECT_EQ(full.ownOffer.regularPrice, 0xFFFFFFFFu);
}

TEST(ItemRecord, OffersGoBeforeTheFirstNotCheaperOne)
{
    // Fills the own offer after id, currency and price are set, since the offer takes its values
    // from them.
    auto goods = [](uint32_t id, uint8_t currency, int32_t price) {
        CItemInfo r;
        r.goodsId = id;
        r.currency = currency;
        r.price = price;
        r.SetOwnOffer();
        return r;
    };
    // 300, 100, 300 in this order: 100, 300 (the third), 300 (the head's own).
    CItemInfo head = goods(1, 0, 300);
    head.AppendOwnOffer();
    head.InsertOffer(goods(2, 0, 100));
    head.InsertOffer(goods(3, 0, 300));
    // Signed: a price of -1 goes first; other currencies add nothing.
    head.InsertOffer(goods(4, 0, -1));
    head.InsertOffer(goods(5, 4, 1));
    head.InsertOffer(goods(6, 1, 50));
    std::vector<uint32_t> ids;
    for (const CItemOffer& o : head.gOffers)
        ids.push_back(o.goodsId);
    // Goods 4 at -1 stands first; compared as unsigned it would be 4294967295 and stand last.
    // Goods 5 has currency 4 and appears in neither list, and goods 6 goes to the M list although
    // the head itself is sold in G.
    EXPECT_EQ(ids, (std::vector<uint32_t>{4, 2, 3, 1}));
    ASSERT_EQ(head.mOffers.size(), 1u);
    EXPECT_EQ(head.mOffers[0].goodsId, 6u);

    // Goods for gold leaves, currency 6, have no offer list, so even their own offer is not added.
    CItemInfo gold = goods(7, 6, 10);
    gold.AppendOwnOffer();
    EXPECT_TRUE(gold.gOffers.empty() && gold.mOffers.empty());
}

TEST(ItemRecord, ASetTakesEveryFieldButTheVoucherByteAndCopiesItsPieces)
{
    CItemInfo r;
    r.goodsId = 9;
    r.itemId = 645001;
    r.voucherByte = 3;
    r.SetName("set");
    const CSetItemInfo set(r);
    EXPECT_EQ(set.goodsId, 9u);
    EXPECT_STREQ(set.name, "set");
    // The source held 3, but the set has the default of 100: this one field does not come along
    // when a set is made from a record.
    EXPECT_EQ(set.voucherByte, 100);

    CSetItemInfo from;
    for (int i = 0; i < CSetItemInfo::kComponents; ++i) {
        from.components[i].itemId = 100 + i;
        from.components[i].packCount = static_cast<int16_t>(i);
        from.components[i].days = static_cast<int16_t>(7 * i);
        // Given a value only to show below that the price is not among the copied fields, which
        // are item id, pack count, days and name.
        from.components[i].price = 5;
        from.components[i].SetName(("piece" + std::to_string(i)).c_str());
    }
    CSetItemInfo to(set);
    to.CopyComponents(from);
    for (int i = 0; i < CSetItemInfo::kComponents; ++i) {
        EXPECT_EQ(to.components[i].itemId, 100u + i);
        EXPECT_EQ(to.components[i].packCount, i);
        EXPECT_EQ(to.components[i].days, 7 * i);
        EXPECT_EQ(to.components[i].price, 0) << "only four fields are copied";
        EXPECT_EQ(std::string(to.components[i].name), "piece" + std::to_string(i));
    }
    for (uint32_t kind : {200u, 201u, 203u, 14000u})
        EXPECT_TRUE(IsSetKind(kind)) << kind;
    // The set kinds are not one range: 202 lies between two of them and is no set, so a comparison
    // of bounds would be wrong.
    EXPECT_FALSE(IsSetKind(202));
}

using ItemKinds = CatalogFixture;

TEST_F(ItemKinds, KindsOfItemIds)
{
    // Get makes the entry if it is missing, so these three lines give the table exactly the three
    // entries that are counted below.
    GetDressTable().Get(99999).m_nPartCode = 3;
    GetDressTable().Get(1010000).m_nPartCode = 7;
    GetDressTable().Get(8365).m_nPartCode = 5;
    GetPetDressTable().GetPetEntry(1052500).m_nPartCode = 0;
    struct SCase {
        uint32_t itemId, kind;
    };
    // Most rows stand on either side of a border: 589999 gives 200 and 590000 gives 203. Below
    // 100000 and from 1010000 the dress table's part code is the kind, so 99999 gives 3. Item 8365
    // gives 206 in spite of its part code 5, so that id is decided before the table is asked.
    const SCase cases[] = {
        {1000000, 41000}, {1009999, 41000}, {1010000, 7}, {1120000, 21000}, {1129999, 21000},
        {999999, 14000},  {600000, 14000},  {599999, 203}, {590000, 203},   {589999, 200},
        {550000, 200},    {549999, 203},    {540000, 203}, {539999, 201},   {300000, 201},
        {299999, 24000},  {200000, 24000},  {199999, 21000}, {100000, 21000}, {99999, 3},
        {8365, 206},      {8366, 206},      {1030000, 42000}, {1049999, 43000}, {1095000, 44000},
        {1052500, 42000}, {1053999, 43000}, // no pet entry: not the head slot
        {1130000, 0xFFFFFFFF}, {5, 0xFFFFFFFF}, // no dress entry: the empty entry's part code
        {0x80000000u, 0xFFFFFFFF},
    };
    for (const SCase& c : cases) {
        CItemInfo r;
        r.itemId = c.itemId;
        EXPECT_EQ(m_catalog->ClassifyItem(r), c.kind) << c.itemId;
    }
    // Several ids above have no entry. ClassifyItem must look them up without creating one, or
    // each unknown item would make the table grow.
    EXPECT_EQ(GetDressTable().Size(), 3u) << "a look-up adds no entry";
    // For this pet item the entry's slot decides: with part code 0 it was a head item, 42000, and
    // with 3 it becomes 43000.
    GetPetDressTable().GetPetEntry(1052500).m_nPartCode = 3;
    CItemInfo pet;
    pet.itemId = 1052500;
    EXPECT_EQ(m_catalog->ClassifyItem(pet), 43000u) << "slot 3 is clothes";
}

TEST(ItemKindsGender, SlotsOfKinds)
{
    struct SCase {
        uint32_t kind;
        uint8_t slot;
    };
    // Kinds below 100 are slot 1 and 100 to 199 are slot 0. The set kinds 201 and 200 are named
    // apart as 1 and 0, and the other kinds here get slot 2, which suits both.
    const SCase cases[] = {{201, 1}, {200, 0}, {203, 2}, {0, 1}, {100, 0}, {99, 1},
                           {199, 0}, {21000, 2}, {14000, 2}, {0xFFFFFFFF, 2}};
    for (const SCase& c : cases)
        EXPECT_EQ(CItemCatalog::GenderSlotOf(c.kind), c.slot) << c.kind;
}

using ItemLookups = CatalogFixture;

TEST_F(ItemLookups, TheSlotHoldsTheLatestCatalogue)
{
    EXPECT_EQ(CItemCatalog::Get(), m_catalog.get());
    m_catalog.reset();
    // The destructor clears the global slot, so code that runs after the catalogue has gone finds
    // null and not a dangling pointer.
    EXPECT_EQ(CItemCatalog::Get(), nullptr);
}

TEST_F(ItemLookups, PillsAndPreviewMotions)
{
    EXPECT_EQ(catalog::kPillIdCount, 37u);
    EXPECT_EQ(catalog::kMotionItemCount, 32u);
    for (uint32_t id : {100002u, 100007u, 100025u, 100039u, 100041u, 100089u, 100751u})
        EXPECT_TRUE(m_catalog->IsKind22000Item(id)) << id;
    // These ids lie between or right beside pills, such as 100040 between 100039 and 100041, so
    // the ids must be matched one by one and not as a range.
    for (uint32_t id : {100008u, 100040u, 100090u, 100750u})
        EXPECT_FALSE(m_catalog->IsKind22000Item(id)) << id;
    // Ids can be added while the program runs, and they count like the built-in ones.
    m_catalog->AddKind22000Item(150000);
    EXPECT_TRUE(m_catalog->IsKind22000Item(150000));

    // Motion 0 is a valid number, so the return value tells whether the item was found and not the
    // motion. On a miss the caller's variable keeps its value, here -5.
    EXPECT_TRUE(m_catalog->IsKind25000Item(100895)) << "motion 0 still counts";
    struct SCase {
        uint32_t itemId;
        int32_t motion;
    };
    for (const SCase& c : {SCase{100895, 0}, SCase{100931, 13}, SCase{101181, 86}, SCase{101292, 129}}) {
        int32_t motion = -5;
        EXPECT_TRUE(m_catalog->GetSpecialPetOrdinal(c.itemId, motion));
        EXPECT_EQ(motion, c.motion) << c.itemId;
    }
    int32_t motion = -5;
    EXPECT_FALSE(m_catalog->GetSpecialPetOrdinal(100897, motion));
    EXPECT_EQ(motion, -5);
    EXPECT_FALSE(m_catalog->IsKind25000Item(100897));
}

TEST_F(ItemLookups, NamesByItemIdComeFromTheFirstGoodsAndAreData)
{
    // The percent signs must come back unchanged, as the name is data and must never be used as a
    // format string. The first goods added for item 500 answers with its price of 250, although
    // the second is cheaper, and no filing is needed before the look-up.
    Add({11, 500, 3, 1, 250}, [](CItemInfo& r) { r.SetName("%s%n coat"); });
    Add({12, 500, 3, 0, 90}, [](CItemInfo& r) { r.SetName("second"); });
    SStarCatalogItem item;
    ASSERT_TRUE(m_catalog->GetItemNameById(500, item));
    EXPECT_EQ(item.name, "%s%n coat");
    EXPECT_EQ(item.value, 250u);
    EXPECT_EQ(item.goodsId, 11);

    // A miss returns false and leaves the caller's item as it was.
    SStarCatalogItem untouched{"keep", 1, 2};
    EXPECT_FALSE(m_catalog->GetItemNameById(501, untouched));
    EXPECT_EQ(untouched.name, "keep");
    EXPECT_EQ(untouched.goodsId, 2);

    CDressTable& stars = GetStarDressTable();
    stars.Clear();
    stars.MenStarKinds()[500] = 1;
    // No goods sells item 501, so its pair stays 0, while item 500 gets goods id 11.
    stars.MenStarKinds()[501] = 2;
    BuildStarItemPairs(m_catalog->StarLookup());
    EXPECT_EQ(GetStarPairOfItem(500), 11);
    EXPECT_EQ(GetStarPairOfItem(501), 0);
    // The star table is global and would carry these entries into later tests.
    stars.Clear();
    BuildStarItemPairs(nullptr);
}

TEST_F(ItemLookups, DescriptionsAndGoodsIds)
{
    EXPECT_EQ(m_catalog->GetDescription(7), "");
    m_catalog->SetDescription(7, "warm");
    EXPECT_EQ(m_catalog->GetDescription(7), "warm");

    CItemInfo* a = Add({1, 10, 21000, 0, 5});
    CItemInfo* b = Add({2, 11, 21000, 0, 5});
    // Held by reference, since FindByGoodsId returns an iterator into this list and a miss must be
    // compared with the end of the same list.
    const CItemCatalog::CItemList& listed = m_catalog->GetListedGoods();
    EXPECT_EQ(*CItemCatalog::FindByGoodsId(listed, 2), b);
    EXPECT_EQ(*CItemCatalog::FindByGoodsId(listed, 1), a);
    EXPECT_EQ(CItemCatalog::FindByGoodsId(listed, 3), listed.end());
}

TEST_F(ItemLookups, GoldLeafListByWearerAndGroup)
{
    // Before the first selection there is no current list, so callers must expect null.
    EXPECT_EQ(m_catalog->GetCurrentGoldLeafList(), nullptr);
    struct SCase {
        uint8_t female, props;
        CItemCatalog::EGoldLeafList list;
    };
    // Only the value 1 counts as female or as props: a wearer of 2 gets the male lists, and a
    // group of 3 gets the other list.
    const SCase cases[] = {{1, 1, CItemCatalog::kFemaleProps}, {1, 0, CItemCatalog::kFemaleOther},
                           {0, 1, CItemCatalog::kMaleProps},   {2, 1, CItemCatalog::kMaleProps},
                           {0, 0, CItemCatalog::kMaleOther},   {0, 3, CItemCatalog::kMaleOther}};
    for (const SCase& c : cases) {
        m_catalog->SelectCurrency6List(c.female, c.props);
        EXPECT_EQ(m_catalog->GetCurrentGoldLeafList(), &m_catalog->GetGoldLeafList(c.list));
    }
}

TEST_F(ItemLookups, SearchWalksTheListedHeadsOfOneCurrency)
{
    CItemInfo* coat = Add({1, 600, 2, 0, 10}, [](CItemInfo& r) { r.SetName("Red coat"); });   // slot 1
    CItemInfo* pet = Add({2, 1000006, 41000, 0, 10}, [](CItemInfo& r) { r.SetName("Red cat"); });
    CItemInfo* skirt = Add({3, 601, 103, 0, 10}, [](CItemInfo& r) { r.SetName("Red skirt"); }); // slot 0
    Add({4, 645001, 14000, 0, 10}, [](CItemInfo& r) { r.SetName("Red set"); });
    CItemInfo* mCoat = Add({5, 602, 2, 1, 10}, [](CItemInfo& r) { r.SetName("Red M coat"); });
    Add({6, 603, 2, 0, 10}, [](CItemInfo& r) {
        r.SetName("Red hidden");
        r.listed = 0;
    });
    // The search walks the heads, which exist only after a filing; without this call it would find
    // nothing.
    m_catalog->BuildCategories();

    // Also checks that the return value agrees with the result list. The set drops the order,
    // which is not tested here.
    auto found = [&](const std::string& text, uint8_t gender, uint8_t mode) {
        const bool any = m_catalog->SearchItems(text, gender, mode);
        const CItemCatalog::CItemList& r = m_catalog->GetSearchResults();
        EXPECT_EQ(any, !r.empty());
        return std::set<const CItemInfo*>(r.begin(), r.end());
    };
    using Found = std::set<const CItemInfo*>;
    // Gender 0 finds slots 0 and 2, gender 1 finds slots 1 and 2. Mode 0 searches G and 255
    // searches M.
    EXPECT_EQ(found("Red", 0, 0), (Found{pet, skirt})) << "a male coat is not for gender 0; never a set";
    EXPECT_EQ(found("Red", 1, 0), (Found{pet, coat}));
    EXPECT_EQ(found("Red", 1, 255), (Found{mCoat}));
    EXPECT_EQ(found("red", 1, 0), Found{}) << "case-sensitive";
    EXPECT_EQ(found("cat", 0, 0), Found{pet});
    EXPECT_EQ(found("Red", 1, 1), Found{}) << "mode 1 walks nothing";
}

TEST_F(ItemLookups, PetItemsForAPet)
{
    struct SPetItem {
        uint32_t itemId;
        int32_t species;
        uint32_t kind;
    };
    const SPetItem items[] = {
        {1020001, 1, 43000}, {1020002, 100, 43000}, {1020003, 2, 43000}, {1050999, 1, 43000},
        {1020004, 1, 42000}, {1051500, 21, 43000},  {1052500, 21, 43000}, {1053500, 21, 43000},
        {1051600, 100, 43000}, {1095000, 1, 43000},
    };
    uint32_t goods = 1;
    for (const SPetItem& p : items) {
        GetPetDressTable().GetPetEntry(static_cast<int32_t>(p.itemId)).m_nPetKind = p.species;
        // Each item is added once in M and once in G under its own goods id, because a repeated id
        // would replace the earlier record. The same items can then be compared in both modes.
        Add({goods++, p.itemId, p.kind, 1, 10});
        Add({goods++, p.itemId, p.kind, 0, 10});
    }
    m_catalog->BuildCategories();
    auto ids = [](const CItemCatalog::CItemList& list) {
        std::set<uint32_t> out;
        for (const CItemInfo* r : list)
            out.insert(r->itemId);
        return out;
    };
    using Ids = std::set<uint32_t>;
    CPetInfo oldPet;
    oldPet.m_kind = 1000006;
    m_catalog->CollectPetKind43000(1, 255, &oldPet);
    // The pet of species 1 gets the clothes of its own species and those of species 100, which fit
    // all. Item 1020003 of species 2 is left out.
    EXPECT_EQ(ids(m_catalog->GetPetClothes()), (Ids{1020001, 1020002, 1050999}));
    m_catalog->CollectPetKind42000(1, 255, &oldPet);
    EXPECT_EQ(ids(m_catalog->GetPetHeads()), (Ids{1020004}));

    CPetInfo growth;
    growth.m_kind = 1000122;
    // Each stage opens a further block of ids and keeps the earlier ones: stage 1 gives 1051500,
    // stage 2 adds 1052500 and stage 3 adds 1053500.
    const Ids byStage[] = {{}, {1051500}, {1051500, 1052500}, {1051500, 1052500, 1053500}};
    for (uint8_t stage = 0; stage <= 3; ++stage) {
        growth.m_stage = stage;
        m_catalog->CollectPetKind43000(21, 255, &growth);
        EXPECT_EQ(ids(m_catalog->GetPetClothes()), byStage[stage]) << "stage " << int(stage) << ": all species do not count";
    }
    CPetInfo otherNew;
    otherNew.m_kind = 1000124;
    m_catalog->CollectPetKind43000(21, 255, &otherNew);
    EXPECT_TRUE(m_catalog->GetPetClothes().empty());
    // In M the pet decides what fits, so without one the list is empty; what an earlier call
    // collected must not remain.
    m_catalog->CollectPetKind43000(1, 255, nullptr);
    EXPECT_TRUE(m_catalog->GetPetClothes().empty());

    // In G no pet is needed and only the species counts, so 1051600 and 1095000 appear too, which
    // the M list for the old pet left out.
    m_catalog->CollectPetKind43000(1, 0, nullptr);
    EXPECT_EQ(ids(m_catalog->GetPetClothes()), (Ids{1020001, 1020002, 1050999, 1051600, 1095000}));
    // An unknown mode collects nothing but still clears the five items of the call before.
    m_catalog->CollectPetKind43000(1, 7, &oldPet);
    EXPECT_TRUE(m_catalog->GetPetClothes().empty());
}

} // namespace item_catalog_test
