// Effect simulation on any template: the input becomes an effect file image (header first, then
// element records), which is instantiated, ticked and drawn on the recording back end. Every
// count, index and real of the file reaches the node code.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "system/effect/EffectMgr.h"
#include "system/effect/EftFile.h"

namespace fuzz_effect_sim_target {

namespace {

plat::gfx::Device* RecordingDevice()
{
    using namespace plat::gfx;
    Direct3D::OverrideBackend(BackendKind::Null);
    Direct3D* d3d = Direct3D::Create(Direct3D::kSdkVersion);
    Direct3D::OverrideBackend(std::nullopt);
    if (!d3d)
        return nullptr;
    PresentParameters pp;
    pp.BackBufferWidth = 64;
    pp.BackBufferHeight = 64;
    pp.BackBufferFormat = FMT_A8R8G8B8;
    Device* device = nullptr;
    d3d->CreateDevice(0, DEVTYPE_HAL, nullptr, CREATE_HARDWARE_VERTEXPROCESSING, &pp, &device);
    d3d->Release();
    if (!device)
        return nullptr;
    static_cast<NullBackend*>(device->GetBackend())->SetRecording(false); // draws are counted only
    device->BeginScene();
    return device;
}

} // namespace

} // namespace fuzz_effect_sim_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_effect_sim_target;
    static CEffectMgr* mgr = [] {
        auto* m = new CEffectMgr;
        m->BuildFreeList();
        return m;
    }();
    static plat::gfx::Device* device = RecordingDevice();
    if (size == 0)
        return 0;

    // Byte 0 steers: with bit 7 the header comes raw from the input; otherwise the input is all
    // element records under a small tree (1 to 4 roots, a chain of up to 7 links).
    const uint8_t control = data[0];
    const uint8_t* rest = data + 1;
    size_t left = size - 1;
    // One image for every input: a fresh 100 KB buffer each time cost more than the simulation
    // under the sanitizers (page faults and leak scans of the new block).
    static std::vector<uint8_t> image(kEftNameCountOffset, 0);
    std::fill(image.begin(), image.end(), uint8_t(0));
    if (control & 0x80) {
        const size_t header = std::min(left, sizeof(EftHeader));
        std::memcpy(image.data() + kEftHeaderOffset, rest, header);
        rest += header;
        left -= header;
    } else {
        EftHeader h{};
        h.rootCount = 1 + (control & 3);
        for (int k = 0; k < h.rootCount; ++k)
            h.rootElement[k] = k;
        h.linkCount = (control >> 2) & 7;
        for (int k = 0; k < h.linkCount; ++k) {
            h.linkParent[k] = k;
            h.linkChild[k] = k + 1;
        }
        std::memcpy(image.data() + kEftHeaderOffset, &h, sizeof(h));
    }
    const size_t elements = std::min(left, size_t(kEftHeaderOffset - kEftElementsOffset));
    std::memcpy(image.data() + kEftElementsOffset, rest, elements);

    mgr->ResetAll();
    EftTemplate* effect = mgr->GetTemplate(0);
    std::memset(static_cast<void*>(effect), 0, sizeof(EftTemplate));
    EftFileExtras extras;
    ReadEftImage(image.data(), image.size(), "fuzz.eft", *effect, extras);

    const plat::math::Vector3 zero, one(1.0f, 1.0f, 1.0f);
    const uint8_t pass = control % 6;
    mgr->CreateInstance(0, zero, zero, one, 1, nullptr, pass, (control & 0x40) != 0, nullptr, nullptr, 1);
    const int ticks = 1 + (data[size - 1] & 15);
    for (int i = 0; i < ticks; ++i) {
        mgr->TickAll(device);
        if (device && (i & 7) == 0)
            mgr->DrawPass(device, pass, 1);
    }
    if (mgr->GetLiveCount() > CEffectMgr::kNodeCount)
        __builtin_trap();
    return 0;
}
