// A button's hit mask from arbitrary bytes: a mask that does not fit the file or the control is
// refused and the button stays rectangle-tested; an accepted one answers every pixel.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "2DControl/buttons/CtlButton.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

namespace fuzz_hitmask_target {

namespace {
const std::string& Folder()
{
    static const std::string folder = "/tmp/fuzz_hitmask_" + std::to_string(::getpid());
    static const int made = ::mkdir(folder.c_str(), 0700) + ::mkdir((folder + "/Datas").c_str(), 0700);
    (void)made;
    return folder;
}
} // namespace

} // namespace fuzz_hitmask_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_hitmask_target;
    if (FILE* f = std::fopen((Folder() + "/Datas/b.msk").c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SetCurrentPackage((Folder() + "/Datas.bin").c_str());
    Ctl2D::SetCurPicFolder("");
    {
        Ctl2D::CCtlButton button;
        const Ctl2D::SRectI r{0, 0, 40, 32};
        button.Create(nullptr, nullptr, nullptr, nullptr, nullptr, &r, "b.msk", nullptr, -1);
        volatile uint32_t lit = 0;
        for (int y = -1; y <= 32; ++y)
            for (int x = -1; x <= 40; ++x)
                lit = lit + (button.HitTestMasked({static_cast<float>(x), static_cast<float>(y)}) ? 1u : 0u);
    }
    ResetCurrentPackage();
    return 0;
}
