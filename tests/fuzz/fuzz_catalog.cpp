// The item catalogue's update messages and cache files on arbitrary bytes: any body as the
// version answer (5013), a goods chunk (5015) or a set page (5011), and any bytes as either cache
// file (given a matching check byte, so that the reader gets past it), each followed by a
// filing of the categories and a rewrite of both files.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "data/catalog/Crc8.h"
#include "data/catalog/ItemCatalog.h"
#include "net/Msg.h"

namespace fuzz_catalog_target {

namespace {
const std::string& Folder()
{
    static const std::string folder = "/tmp/fuzz_catalog_" + std::to_string(::getpid()) + "/";
    static const int made = ::mkdir(folder.c_str(), 0700);
    (void)made;
    return folder;
}

void WriteChecked(const char* name, const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    bytes.push_back(CCrc8::Of(bytes.data(), bytes.size()));
    if (FILE* f = std::fopen((Folder() + name).c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

// A chunk of two goods and a page of one set, so that received records replace held ones and set
// pieces find names.
void Seed(CItemCatalog& catalog)
{
    CMsg goods(CItemCatalog::kMsgGoodsList);
    goods.Write(uint32_t(2)).Write(uint8_t(0));
    const uint32_t items[] = {12000, 500001};
    for (uint32_t i = 0; i < 2; ++i) {
        goods.Write(i + 1).Write(uint8_t(1)).Write(items[i]).Write(uint8_t(1)).Write(uint32_t(100));
        goods << "1200#最新%清纯@Coat";
        goods.Write(uint16_t(1)).Write(uint16_t(30)).Write(uint16_t(1)).Write(uint8_t(100));
    }
    catalog.m_goodsRequested = 1;
    catalog.OnNetMsg(&goods);
    CMsg sets(CItemCatalog::kMsgSetList);
    sets.Write(uint32_t(0)).Write(uint32_t(1)).Write(uint8_t(0)).Write(uint32_t(500001));
    for (int i = 0; i < 6; ++i)
        sets.Write(uint32_t(12000)).Write(uint16_t(1)).Write(uint16_t(7));
    catalog.OnNetMsg(&sets);
}
} // namespace

} // namespace fuzz_catalog_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_catalog_target;
    if (size < 1)
        return 0;
    const uint8_t kind = data[0] % 5;
    ++data;
    --size;
    std::remove((Folder() + CItemCatalog::kItemCacheFile).c_str());
    std::remove((Folder() + CItemCatalog::kSetCacheFile).c_str());
    CItemCatalog catalog;
    catalog.SetCacheFolder(Folder());
    switch (kind) {
    case 0:
        WriteChecked(CItemCatalog::kItemCacheFile, data, size);
        catalog.LoadItemInfo();
        break;
    case 1: {
        const uint8_t goods[] = {2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0};
        WriteChecked(CItemCatalog::kItemCacheFile, goods, sizeof goods);
        WriteChecked(CItemCatalog::kSetCacheFile, data, size);
        catalog.LoadItemInfo();
        break;
    }
    default: {
        Seed(catalog);
        static const uint16_t kIds[] = {CItemCatalog::kMsgVersionAck, CItemCatalog::kMsgGoodsList, CItemCatalog::kMsgSetList};
        CMsg msg(kIds[kind - 2], data, size);
        catalog.m_ready = 0;
        catalog.m_goodsRequested = 1;
        catalog.OnNetMsg(&msg);
        break;
    }
    }
    catalog.BuildCategories();
    catalog.SaveItemInfo();
    catalog.SaveSetInfo();
    return 0;
}
