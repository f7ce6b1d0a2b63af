// The family shop's goods file: a version, then six sections in order, each a tag (its number),
// a count and that many 168-byte records. It is read raw from the data folder, never from the
// archives, and never written by the client.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/DataNet.h"
#include "data/player/FamilyData.h"
#include "platform/DiskPath.h"

namespace {
constexpr const char* kFamilyGoodsLog = ".\\data\\player\\FamilyData";

int32_t GoodsInt(const uint8_t* p)
{
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// A zero-padded text field of the record into a buffer of the goods, cut at a whole character
// (the file's field may fill all its bytes, one more than the buffer holds with its terminator).
template <size_t N>
void GoodsText(char (&to)[N], const uint8_t* from, size_t width)
{
    const char* text = reinterpret_cast<const char*>(from);
    CopyGbkFieldLogged(to, N, std::string(text, strnlen(text, width)), kFamilyGoodsLog, "LoadGoods");
}

bool ReadGoodsFile(const char* path, std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::fopen(plat::ToDiskPath(path).c_str(), "rb");
    if (!f)
        return false;
    uint8_t chunk[4096];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return true;
}
} // namespace

bool CFamilyData::LoadGoods(const char* path)
{
    return ReadFamilyShopGoods(path, m_goods);
}

bool ReadFamilyShopGoods(const char* path, std::vector<CFamilyShopGoods> (&sections)[CFamilyData::kGoodsSections])
{
    constexpr int kGoodsSections = CFamilyData::kGoodsSections;
    constexpr int32_t kGoodsFileVersion = CFamilyData::kGoodsFileVersion;
    constexpr size_t kGoodsRecordSize = CFamilyData::kGoodsRecordSize;
    std::vector<uint8_t> file;
    if (!path || !ReadGoodsFile(path, file))
        return false;
    for (auto& section : sections)
        section.clear();
    size_t pos = 0;
    auto next = [&](int32_t* value) {
        if (file.size() - pos < 4)
            return false;
        *value = GoodsInt(&file[pos]);
        pos += 4;
        return true;
    };
    int32_t version = 0;
    if (!next(&version) || version != kGoodsFileVersion) {
        DataLogWarning(kFamilyGoodsLog, "LoadGoods", "the goods file is not of version 100");
        return false;
    }
    for (int s = 1; s <= kGoodsSections; ++s) {
        int32_t tag = 0, count = 0;
        if (!next(&tag) || tag != s) {
            DataLogWarning(kFamilyGoodsLog, "LoadGoods", "section " + std::to_string(s) + " of the goods file is missing or out of order");
            return false;
        }
        if (!next(&count)) {
            DataLogWarning(kFamilyGoodsLog, "LoadGoods", "the goods file ends before the count of section " + std::to_string(s));
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            if (file.size() - pos < kGoodsRecordSize) {
                DataLogWarning(kFamilyGoodsLog, "LoadGoods", "section " + std::to_string(s) + " announces " + std::to_string(count) +
                                                         " goods; the file ends after " + std::to_string(i));
                return false;
            }
            const uint8_t* record = &file[pos];
            CFamilyShopGoods goods;
            GoodsText(goods.m_name, record, 32);
            goods.m_popularity = GoodsInt(record + 32);
            goods.m_price = GoodsInt(record + 36);
            GoodsText(goods.m_description, record + 40, 128);
            sections[s - 1].push_back(goods);
            pos += kGoodsRecordSize;
        }
    }
    return true;
}
