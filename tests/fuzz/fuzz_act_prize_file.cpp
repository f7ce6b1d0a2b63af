// The activity catalogue file on arbitrary bytes, through the table's own loader: a file that ends
// early or carries counts it cannot hold must keep the activities read whole and never read
// outside its bytes nor reserve for counts the file cannot hold. The first byte chooses: bit 0
// clear, the rest is the file as it is; set, the rest changes a valid file of two activities
// (three tiers, pairs) in place, each three bytes (place low, place high, value), so that the
// fuzzer reaches the tiers and pairs behind the headers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "data/ActivityPrizeTable.h"

namespace fuzz_act_prize_file_target {

namespace {
void I32(std::vector<uint8_t>& b, int32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back(uint8_t(uint32_t(v) >> (8 * k)));
}

void Text(std::vector<uint8_t>& b, const char* text, size_t width)
{
    const std::string s(text);
    for (size_t i = 0; i < width; ++i)
        b.push_back(i < s.size() ? uint8_t(s[i]) : 0);
}

void Tier(std::vector<uint8_t>& b, int32_t pairs)
{
    I32(b, pairs);
    for (int32_t v = 0; v < 10; ++v)
        I32(b, 100 + v);
    b.push_back(1);
    for (int32_t p = 0; p < pairs; ++p) {
        I32(b, p);
        I32(b, -p);
    }
}

void Entry(std::vector<uint8_t>& b, const char* title, int32_t tiers)
{
    I32(b, 1);
    I32(b, 2);
    I32(b, tiers);
    Text(b, title, kActPrizeTitleWidth);
    Text(b, "20261201", kActPrizeDateWidth);
    Text(b, "20261231", kActPrizeDateWidth);
    I32(b, 5);
    I32(b, 21);
    b.push_back(0);
    I32(b, 8);
    I32(b, 22);
    Text(b, "desc", kActPrizeDescriptionWidth);
    for (int32_t t = 0; t < tiers; ++t)
        Tier(b, t + 1);
}

const std::vector<uint8_t>& Base()
{
    static const std::vector<uint8_t> base = [] {
        std::vector<uint8_t> b;
        Text(b, "2026121701", kActPrizeVersionWidth);
        I32(b, 2);
        Entry(b, "first", 2);
        Entry(b, "second", 1);
        return b;
    }();
    return base;
}

const std::string& Path()
{
    static const std::string path = "/tmp/fuzz_act_prize_file_" + std::to_string(::getpid()) + ".dat";
    return path;
}
} // namespace

} // namespace fuzz_act_prize_file_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_act_prize_file_target;
    if (size < 1)
        return 0;
    const bool change = (data[0] & 1) != 0;
    ++data;
    --size;
    std::vector<uint8_t> file(data, data + size);
    if (change) {
        file = Base();
        for (size_t i = 0; i + 2 < size; i += 3)
            file[(size_t(data[i]) | size_t(data[i + 1]) << 8) % file.size()] = data[i + 2];
    }
    if (FILE* out = std::fopen(Path().c_str(), "wb")) {
        if (!file.empty())
            std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
    }
    CActivityPrizeTable table;
    table.LoadActAddPrizeFile(Path());
    std::remove(Path().c_str());
    // Every activity kept was read whole: its header at least, and its tiers' headers and pairs.
    size_t least = 0;
    for (const ActivityPrizeEntry& e : table.GetEntries()) {
        least += kActPrizeEntryHeader;
        if (e.title.size() > kActPrizeTitleWidth || e.description.size() > kActPrizeDescriptionWidth)
            __builtin_trap();
        for (const ActivityPrizeTier& t : e.tiers) {
            least += kActPrizeTierHeader + t.listA.size() * kActPrizePairSize;
            if (t.listA.size() != t.listB.size())
                __builtin_trap();
        }
    }
    if (table.GetVersion().size() > kActPrizeVersionWidth || least > file.size() ||
        table.GetActivities().size() != table.GetEntries().size())
        __builtin_trap();
    return 0;
}
