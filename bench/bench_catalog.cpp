// The item catalogue: filing a full catalogue into its category lists (what a player waits for
// before the shop opens) and the shop's name search over it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/catalog/ItemCatalog.h"

namespace {
constexpr int kGoods = 20000;
constexpr int kSets = 1500;

// Kinds in the proportions of a shop: avatar parts of both sexes, general items, pills, pets.
constexpr uint32_t kKinds[] = {1, 2, 3, 5, 7, 50, 57, 101, 102, 103, 105, 150, 157, 21000, 21000, 22000, 24000, 41000, 43000, 9};
constexpr const char* kStyles[] = {"清纯", "酷炫", "性感", "时尚休闲", "", "梦幻"};

// A catalogue of kGoods goods (about 2.5 goods per item: terms, packs and both coins) and kSets
// sets, with the tags spread over them.
std::unique_ptr<CItemCatalog> FullCatalogue()
{
    auto catalog = std::make_unique<CItemCatalog>();
    for (int i = 0; i < kGoods; ++i) {
        auto r = std::make_unique<CItemInfo>();
        const int item = i * 2 / 5;
        r->goodsId = static_cast<uint32_t>(i + 1);
        r->itemId = static_cast<uint32_t>(10000 + item);
        r->kind = kKinds[item % (sizeof(kKinds) / sizeof(kKinds[0]))];
        r->genderSlot = CItemCatalog::GenderSlotOf(r->kind);
        r->currency = i % 17 == 0 ? 4 : i % 19 == 0 ? 6 : static_cast<uint8_t>(i % 2);
        r->price = 100 + (i * 7919) % 5000;
        r->days = static_cast<int16_t>(i % 3 == 0 ? -1 : 30);
        r->listed = i % 23 != 0;
        r->hot = i % 11 == 0;
        r->newest = i % 13 == 0;
        r->oneYuan = i % 97 == 0;
        r->onSale = i % 29 == 0;
        r->dollar = i % 101 == 0;
        r->SetName(("舞衣 " + std::to_string(item)).c_str());
        r->SetSubCategory(kStyles[item % (sizeof(kStyles) / sizeof(kStyles[0]))]);
        catalog->AddGoods(std::move(r));
    }
    for (int i = 0; i < kSets; ++i) {
        auto r = std::make_unique<CItemInfo>();
        r->goodsId = static_cast<uint32_t>(kGoods + i + 1);
        r->itemId = static_cast<uint32_t>(i % 2 ? 500000 + i : 640000 + i);
        r->kind = i % 2 ? 201 : 14000;
        r->currency = static_cast<uint8_t>(i % 3 == 0 ? 0 : 1);
        r->price = 1000 + i;
        catalog->AddGoods(std::move(r));
    }
    return catalog;
}

void BM_FileTwentyThousandGoodsAndFifteenHundredSets(benchmark::State& state)
{
    std::unique_ptr<CItemCatalog> catalog = FullCatalogue();
    for (auto _ : state) {
        catalog->BuildCategories();
        benchmark::DoNotOptimize(catalog->FindCategory(2)->size());
    }
}
BENCHMARK(BM_FileTwentyThousandGoodsAndFifteenHundredSets)->Unit(benchmark::kMillisecond);

void BM_SearchTheListedHeads(benchmark::State& state)
{
    std::unique_ptr<CItemCatalog> catalog = FullCatalogue();
    catalog->BuildCategories();
    const std::string text = "衣 12";
    for (auto _ : state) {
        for (uint8_t mode : {uint8_t{0}, uint8_t{255}})
            benchmark::DoNotOptimize(catalog->SearchItems(text, 1, mode));
    }
}
BENCHMARK(BM_SearchTheListedHeads)->Unit(benchmark::kMicrosecond);
} // namespace
