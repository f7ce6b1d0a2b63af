// The item catalogue: filing a full catalogue into its category lists (what a player waits for
// before the shop opens), the shop's name search over it, and the first lobby entry of a log-in:
// reading and filing the cache files, or the whole download with both files written.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/catalog/ItemCatalog.h"
#include "net/Msg.h"

namespace bench_catalog {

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

// A folder of its own for the cache files, made once.
const std::string& CacheFolder()
{
    static const std::string folder = [] {
        char name[] = "/tmp/bench_catalog_XXXXXX";
        const char* made = mkdtemp(name);
        return std::string(made ? made : "/tmp") + "/";
    }();
    return folder;
}

// The full catalogue with its set list, written to both cache files at version 7.
void WriteFullCache()
{
    std::unique_ptr<CItemCatalog> catalog = FullCatalogue();
    catalog->SetCacheFolder(CacheFolder());
    catalog->m_version = 7;
    for (int i = 0; i < kSets; ++i) {
        auto entry = std::make_unique<CSetItemInfo>();
        entry->itemId = static_cast<uint32_t>(i % 2 ? 500000 + i : 640000 + i);
        for (int p = 0; p < CSetItemInfo::kComponents; ++p) {
            entry->components[p].itemId = static_cast<uint32_t>(10000 + (i * 6 + p) % 8000);
            entry->components[p].SetName("舞衣");
        }
        catalog->AppendSetListEntry(std::move(entry));
    }
    catalog->SaveItemInfo();
    catalog->SaveSetInfo();
}

CMsg VersionAck(uint32_t version, uint32_t changed)
{
    CMsg m(CItemCatalog::kMsgVersionAck);
    m.Write(version).Write(uint32_t(0)).Write(changed).Write(uint32_t(0));
    return m;
}

void BM_LoadAndFileTheCache(benchmark::State& state)
{
    WriteFullCache();
    for (auto _ : state) {
        CItemCatalog catalog;
        catalog.SetCacheFolder(CacheFolder());
        catalog.LoadItemInfo();
        CMsg same = VersionAck(7, 0);
        catalog.OnNetMsg(&same);
        benchmark::DoNotOptimize(catalog.m_ready);
    }
}
BENCHMARK(BM_LoadAndFileTheCache)->Unit(benchmark::kMillisecond);

// The download as the server sends it: 40 goods chunks of 537 or 538 records (the last says no
// more follows) and three set pages of 500.
std::vector<CMsg> DownloadMessages()
{
    constexpr int kChunks = 40;
    constexpr int kPages = 3;
    std::vector<CMsg> messages;
    messages.push_back(VersionAck(8, 1));
    const int total = kGoods + kSets;
    for (int c = 0; c < kChunks; ++c) {
        const int first = total * c / kChunks, last = total * (c + 1) / kChunks;
        CMsg m(CItemCatalog::kMsgGoodsList);
        m.Write(static_cast<uint32_t>(last - first)).Write(uint8_t(c + 1 < kChunks));
        for (int i = first; i < last; ++i) {
            const bool set = i >= kGoods;
            const int item = set ? i - kGoods : i * 2 / 5;
            const uint32_t itemId = set ? static_cast<uint32_t>(item % 2 ? 500000 + item : 640000 + item)
                                        : static_cast<uint32_t>(10000 + item);
            m.Write(static_cast<uint32_t>(i + 1)).Write(uint8_t(i % 23 != 0)).Write(itemId);
            m.Write(static_cast<uint8_t>(i % 2)).Write(static_cast<uint32_t>(100 + i % 5000));
            const std::string name = std::string(i % 29 == 0 ? "1200#" : "") + (i % 13 == 0 ? "最新%" : "") +
                                     kStyles[item % (sizeof(kStyles) / sizeof(kStyles[0]))] + "@舞衣 " + std::to_string(item);
            m << name;
            m.Write(uint16_t(0xFFFF)).Write(static_cast<uint16_t>(i % 3 == 0 ? 0xFFFF : 30)).Write(uint16_t(1)).Write(uint8_t(100));
        }
        messages.push_back(std::move(m));
    }
    for (int p = 0; p < kPages; ++p) {
        const int first = kSets * p / kPages, last = kSets * (p + 1) / kPages;
        CMsg m(CItemCatalog::kMsgSetList);
        m.Write(static_cast<uint32_t>(p)).Write(static_cast<uint32_t>(last - first)).Write(uint8_t(p + 1 < kPages));
        for (int i = first; i < last; ++i) {
            m.Write(static_cast<uint32_t>(i % 2 ? 500000 + i : 640000 + i));
            for (int piece = 0; piece < CSetItemInfo::kComponents; ++piece)
                m.Write(static_cast<uint32_t>(10000 + (i * 6 + piece) % 8000)).Write(uint16_t(0xFFFF)).Write(uint16_t(30));
        }
        messages.push_back(std::move(m));
    }
    return messages;
}

void BM_DownloadInFortyChunksAndWriteBothFiles(benchmark::State& state)
{
    const std::vector<CMsg> messages = DownloadMessages();
    for (auto _ : state) {
        CItemCatalog catalog;
        catalog.SetCacheFolder(CacheFolder());
        catalog.m_version = 7;
        for (const CMsg& message : messages) {
            CMsg copy(message);
            catalog.OnNetMsg(&copy);
        }
        benchmark::DoNotOptimize(catalog.m_ready);
    }
}
BENCHMARK(BM_DownloadInFortyChunksAndWriteBothFiles)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_catalog
