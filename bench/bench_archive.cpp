// Archive speed: opening an index of 100,000 members (target <= 30 ms), look-ups per second
// (target >= 2 million) and reading a 10 MB member (target >= 1 GB/s).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "support/files/ArchiveWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/files/DataFile.h"
#include "system/files/DesCipher.h"
#include "system/files/Package.h"

namespace bench_archive {

namespace {
constexpr int kMembers = 100000;

// The remainder spreads the members over 97 folders while the full index keeps each name unique:
// 100 gives folder scn3 and file Model100.msh.
std::string MemberName(int i)
{
    return "Scene\\scn" + std::to_string(i % 97) + "\\Model" + std::to_string(i) + ".msh";
}

// One archive for all benchmarks: 100,000 small members and one of 10 MB.
const TempFolder& Fixture()
{
    static TempFolder folder("bench_archive");
    // A static initialised once, so the first caller pays for writing the archive and later calls
    // just return the folder. It must follow the folder, whose path the lambda uses.
    static const bool written = [] {
        ArchiveWriter w;
        for (int i = 0; i < kMembers; ++i)
            w.Add(MemberName(i), std::vector<uint8_t>(16, uint8_t(i)));
        w.Add("Music\\big.bin", std::vector<uint8_t>(10u << 20, 0x5A));
        return w.Write(folder.String());
    }();
    (void)written;
    return folder;
}

// Lets the look-up and read benchmarks share one open index. BM_OpenIndex leaves the archive
// stopped, so a benchmark that runs after it opens the index again here.
void StartFixture()
{
    if (!CArcFile::IsStarted())
        CArcFile::StartArc("Datas", (Fixture().String() + "/").c_str());
}

void BM_OpenIndex(benchmark::State& state)
{
    // Fetched before the loop, so that writing the archive is never timed.
    const std::string folder = Fixture().String() + "/";
    for (auto _ : state) {
        CArcFile::StartArc("Datas", folder.c_str());
        // Each pass needs a stopped archive to open, but the closing is kept out of the time.
        state.PauseTiming();
        CArcFile::StopArc();
        state.ResumeTiming();
    }
    state.counters["members"] = kMembers;
}
BENCHMARK(BM_OpenIndex)->Unit(benchmark::kMillisecond);

void BM_FindEntry(benchmark::State& state)
{
    StartFixture();
    std::vector<std::string> names;
    // 7919 shares no factor with 100,000, so the 4,096 names all differ and jump about the index:
    // 0, 7919, 15838, and at i = 13, 102,947 wraps to 2947.
    for (int i = 0; i < 4096; ++i)
        names.push_back(MemberName((i * 7919) % kMembers));
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index only because 4,096 is a power of two; change both together.
        benchmark::DoNotOptimize(CArcFile::FindEntry(names[i++ & 4095].c_str()));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_FindEntry);

void BM_ReadBigMember(benchmark::State& state)
{
    StartFixture();
    SetCurrentPackage("Datas.bin");
    // Exactly the member's size and allocated once, so the loop times the open and the read but
    // not the allocation.
    std::vector<uint8_t> buffer(10u << 20);
    for (auto _ : state) {
        CDataFile f;
        f.Open("Music\\big.bin");
        benchmark::DoNotOptimize(f.Read(buffer.data(), uint32_t(buffer.size())));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}
BENCHMARK(BM_ReadBigMember)->Unit(benchmark::kMillisecond);
} // namespace

namespace {
// Deciphering music files: the variant cipher over 4 MB with a single key.
void BM_DesDecipher(benchmark::State& state)
{
    std::vector<uint8_t> data(4u << 20, 0x33);
    const uint8_t key[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Source and destination are the same buffer, so each pass works on the last one's output and
    // only the first sees the 0x33 fill.
    for (auto _ : state)
        DesCrypt(data.data(), data.data(), uint32_t(data.size()), key, 8, 1);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_DesDecipher)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_archive
