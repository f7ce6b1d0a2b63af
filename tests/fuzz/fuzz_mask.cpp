// The walk-mask reader on arbitrary bytes: a mask file whose counts do not fit its bytes is
// refused; an accepted mask answers every bit test inside its own words.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "system/base/BitArray.h"
#include "system/files/Package.h"

namespace fuzz_mask_target {

namespace {
const std::string& Folder()
{
    static const std::string folder = "/tmp/fuzz_mask_" + std::to_string(::getpid());
    static const int made = ::mkdir(folder.c_str(), 0700) + ::mkdir((folder + "/Datas").c_str(), 0700);
    (void)made;
    return folder;
}
} // namespace

} // namespace fuzz_mask_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_mask_target;
    const std::string path = Folder() + "/Datas/mask.msk";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SetCurrentPackage((Folder() + "/Datas.bin").c_str());
    CBitArray mask;
    // Twice: the second load replaces what the first allocated.
    for (int round = 0; round < 2; ++round) {
        if (mask.LoadFromFile("mask.msk")) {
            volatile uint32_t lit = 0;
            const uint32_t bits = mask.GetBitCount();
            for (uint32_t b = 0; b < bits && b < 4096; ++b)
                lit = lit + (mask.Test(b) ? 1u : 0u);
            lit = lit + (mask.Test(bits) ? 1u : 0u);
        }
    }
    ResetCurrentPackage();
    return 0;
}
