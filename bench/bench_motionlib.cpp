// The motion library: filling it at start-up from archives that hold every clip it names (one
// small clip each), and what a frame pays to pick a clip or build an on-demand name.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/files/ArchiveWriter.h"
#include "support/files/MotionFixtures.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/motion/MotionLib.h"
#include "system/files/ResourceMgr.h"
#include "system/scene/SceneResources.h"

namespace bench_motionlib {

namespace {
// The archives hold a clip at every category position under our own naming pattern, and the
// clips the pet blocks share; the rest of the names stay missing (a failed look-up each).
std::vector<std::string> CategoryNames(CMotionLib& lib, char sex)
{
    std::vector<std::string> names;
    for (uint32_t c = 0; c < CMotionLib::kCategoryCount; ++c)
        for (uint32_t k = 0; k < lib.GetCategorySize(c, sex == 'm'); ++k) {
            char name[32];
            std::snprintf(name, sizeof(name), "%ccat%03u_%02u.mot", sex, c, k + 1);
            names.push_back(name);
        }
    return names;
}

const TempFolder& Fixture()
{
    static TempFolder folder("bench_motionlib");
    static const bool written = [] {
        CMotionLib counting;
        counting.Load();
        ArchiveWriter w;
        fixture::AddMotionClips(w, "Motion", CategoryNames(counting, 'm'), 1.0f);
        fixture::AddMotionClips(w, "Motion", CategoryNames(counting, 'w'), 1.0f);
        std::vector<std::string> pets;
        for (const char* base : {"pwait001_all", "pwait002_all", "pwalk001_all", "prun001_all", "plose001_all",
                                 "plose002_all", "plose003_all", "pwin001_all", "pwin002_all", "pwin003_all"})
            pets.push_back(std::string(base) + ".mot");
        fixture::AddMotionClips(w, "petmotion", pets, 1.0f);
        w.SetArchiveCount(1);
        return w.Write(folder.String());
    }();
    (void)written;
    return folder;
}

void BM_MotionLibLoad(benchmark::State& state)
{
    const TempFolder& folder = Fixture();
    CArcFile::StartArc("Datas", (folder.String() + "/").c_str());
    CResourceMgr res;
    RegisterSceneResources(res);
    for (auto _ : state) {
        CMotionLib lib;
        lib.Load();
        benchmark::DoNotOptimize(lib.GetMotion(37, 0, 1));
        lib.ReleaseAll();
        state.PauseTiming();
        res.ReleaseAll(); // the next start-up reads the files again
        state.ResumeTiming();
    }
    CArcFile::StopArc();
}
BENCHMARK(BM_MotionLibLoad)->Unit(benchmark::kMillisecond);

void BM_MotionLibPickClip(benchmark::State& state)
{
    CMotionLib lib;
    lib.Load();
    uint32_t c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lib.GetRandomMotion(c, c & 1));
        benchmark::DoNotOptimize(lib.GetRandomPetMotion(c & 7, 1000000 + (c & 15)));
        c = (c + 1) % CMotionLib::kCategoryCount;
    }
    lib.ReleaseAll();
}
BENCHMARK(BM_MotionLibPickClip);

void BM_MotionLibCompanionName(benchmark::State& state)
{
    CMotionLib lib;
    uint8_t k = 0;
    const uint32_t species[] = {1000120, 1000123, 1000150, 1000200, 1000238, 1000310, 1000005};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lib.GetPetMotionName(k, species[i], 2, 1));
        k = uint8_t((k + 1) % 23);
        i = (i + 1) % (sizeof(species) / sizeof(species[0]));
    }
}
BENCHMARK(BM_MotionLibCompanionName);
} // namespace

} // namespace bench_motionlib
