// The one fuzz program: libFuzzer's own main calls the entry points below, which hand each input
// to the target chosen at start-up. The target is named by `-target=<name>` or else by the name
// the program was started under (build/test/fuzz/fuzz_<name> links to it); libFuzzer ignores the
// flag it does not know.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzTargetTable.h"

namespace {

const QelFuzzTarget* g_target = nullptr;

const QelFuzzTarget* FindTarget(const std::string& name)
{
    for (size_t i = 0; i < kQelFuzzTargetCount; ++i)
        if (name == kQelFuzzTargets[i].name)
            return &kQelFuzzTargets[i];
    return nullptr;
}

std::string ChosenName(int argc, char** argv)
{
    static constexpr const char kFlag[] = "-target=";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFlag, sizeof kFlag - 1) == 0)
            return argv[i] + sizeof kFlag - 1;
    const std::string self = argc > 0 ? argv[0] : "";
    const size_t slash = self.find_last_of('/');
    return slash == std::string::npos ? self : self.substr(slash + 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::string name = ChosenName(*argc, *argv);
    g_target = FindTarget(name);
    if (!g_target) {
        std::fprintf(stderr, "qel_fuzz: no fuzz target named \"%s\"; run it as one of:\n", name.c_str());
        for (size_t i = 0; i < kQelFuzzTargetCount; ++i)
            std::fprintf(stderr, "  %s\n", kQelFuzzTargets[i].name);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_target->run(data, size);
}
