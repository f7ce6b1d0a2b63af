// The one benchmark program's main. Started as qel_bench it runs every benchmark (or those its
// --benchmark_filter names); started under a source's name (build/<folder>/bench/bench_<name> links
// to it) it runs that source's benchmarks only, as the source's own program did, and a
// --benchmark_filter given then narrows them: "^BM_Frame" matches "bench_frame/BM_Frame...". A name
// that is no source lists the sources and exits with 2.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BenchNames.h"

namespace {

constexpr const char kWholeProgram[] = "qel_bench";
constexpr const char kFilterFlag[] = "--benchmark_filter=";

std::string StartedAs(const char* argv0)
{
    const std::string self = argv0 ? argv0 : "";
    const size_t slash = self.find_last_of('/');
    return slash == std::string::npos ? self : self.substr(slash + 1);
}

bool IsSource(const std::string& name)
{
    for (size_t i = 0; i < kQelBenchSourceCount; ++i)
        if (name == kQelBenchSources[i])
            return true;
    return false;
}

// The benchmarks of one source, narrowed by the filter given on the command line, if any.
std::string SourceFilter(const std::string& source, const std::string& given)
{
    if (given.empty())
        return "^" + source + "/";
    if (given[0] == '^')
        return "^" + source + "/(" + given.substr(1) + ")";
    return "^" + source + "/.*(" + given + ")";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string self = StartedAs(argc > 0 ? argv[0] : nullptr);
    std::vector<char*> args(argv, argv + argc);
    std::string filter;
    if (self != kWholeProgram) {
        if (!IsSource(self)) {
            std::fprintf(stderr, "qel_bench: no benchmark source named \"%s\"; run it as %s or one of:\n",
                         self.c_str(), kWholeProgram);
            for (size_t i = 0; i < kQelBenchSourceCount; ++i)
                std::fprintf(stderr, "  %s\n", kQelBenchSources[i]);
            return 2;
        }
        std::string given;
        args.assign(argv, argv + (argc > 0 ? 1 : 0));
        for (int i = 1; i < argc; ++i) {
            if (std::strncmp(argv[i], kFilterFlag, sizeof kFilterFlag - 1) == 0)
                given = argv[i] + sizeof kFilterFlag - 1;
            else
                args.push_back(argv[i]);
        }
        filter = kFilterFlag + SourceFilter(self, given);
        args.push_back(filter.data());
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
