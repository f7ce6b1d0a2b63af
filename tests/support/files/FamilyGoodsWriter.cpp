#include "support/files/FamilyGoodsWriter.h"

#include <cstdio>
#include <iterator>

#include "support/files/ByteWriter.h"

namespace testsupport {

std::vector<uint8_t> FamilyGoodsBytes(const FamilyGoodsSections& sections)
{
    CByteWriter w;
    w.U32(100);
    for (size_t s = 0; s < sections.size(); ++s) {
        w.U32(uint32_t(s + 1)).U32(uint32_t(sections[s].size()));
        for (const SFamilyGoodsRecord& g : sections[s])
            w.Fixed(g.name, 32).U32(uint32_t(g.popularity)).U32(uint32_t(g.price)).Fixed(g.description, 128);
    }
    return w.bytes;
}

FamilyGoodsSections StarterFamilyGoods()
{
    // Names per section as the shop's pages call them; popularity and price rise with the index.
    // The furnishings are numbered; the family items (601 on), which the hall lists by name when
    // the family has them, each name their item.
    const char* const kinds[] = {"签到板", "留言板", "公告板", "挂钟", "保险箱"};
    const int counts[] = {4, 4, 2, 2, 2};
    const char* const items[] = {"家族喇叭", "家族经验卡", "家族烟花", "家族鲜花篮", "家族蛋糕", "家族香槟塔",
                                 "家族气球",  "家族礼炮",   "家族彩带", "家族徽章",   "家族彩虹门"};
    FamilyGoodsSections sections(6);
    for (int s = 0; s < 5; ++s)
        for (int i = 0; i < counts[s]; ++i) {
            const std::string n = std::to_string(i + 1);
            sections[size_t(s)].push_back(
                {kinds[s] + n, 100 * (i + 1), 1000 * (s + 1) + 10 * i, std::string(kinds[s]) + " " + n + " 号"});
        }
    for (int i = 0; i < int(std::size(items)); ++i)
        sections[5].push_back({items[i], 100 * (i + 1), 6000 + 10 * i, std::string("全家族可用的") + items[i]});
    return sections;
}

bool WriteFamilyGoodsFile(const std::string& folder, const FamilyGoodsSections& sections)
{
    const std::vector<uint8_t> bytes = FamilyGoodsBytes(sections);
    std::FILE* f = std::fopen((folder + "/FamilyShop.dat").c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace testsupport
