#pragma once
// What the photo tests of the house room and the shared house share: the house block of the
// starter set's two residents, the pixels of a colour in one half of the kept photo, and a photo
// target read back through system memory.
#include <climits>
#include <cstring>
#include <vector>

#include "data/room/CohabitRoomSession.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Surface.h"
#include "state/CohabitPhoto.h"
#include "support/render/NearColour.h"

namespace testsupport {

// The host (a man, sex 1) on the left, the partner (a woman) on the right, both in the starter
// set's default dress at six tenths of their size, background 1.
inline void FillStarterPhoto(SHousePhoto& photo)
{
    photo.present = 1;
    const float x[2] = {-30.0f, 30.0f};
    for (int who = 0; who < 2; ++who) {
        photo.positions[who][0] = x[who];
        photo.directions[who][2] = 0.6f;
        photo.poseMotion[who] = -1;
        photo.sex[who] = who == 0 ? 1 : 0;
        for (int32_t& item : photo.dress[who])
            item = INT_MAX;
        for (int slot = 0; slot < 6; ++slot)
            photo.dress[who][slot] = (who == 0 ? 900001 : 900007) + slot;
    }
    photo.background = 1;
}

// Pixels of the kept photo near a colour, in its left or its right half.
inline int CountPhotoColour(const SCohabitPhoto& photo, uint32_t colour, bool left)
{
    const uint32_t words = photo.pitch / 4;
    int n = 0;
    for (uint32_t y = 0; y < kCohabitPhotoHeight; ++y)
        for (uint32_t x = left ? 0 : kCohabitPhotoWidth / 2; x < (left ? kCohabitPhotoWidth / 2 : kCohabitPhotoWidth); ++x)
            n += NearColour(photo.pixels[size_t(y) * words + x], colour, 8) ? 1 : 0;
    return n;
}

// A target's 408 x 280 pixels, read back through system memory, rows of the photo's width.
inline std::vector<uint32_t> ReadPhotoTarget(plat::gfx::Device& device, plat::gfx::Surface* target)
{
    std::vector<uint32_t> px;
    plat::gfx::Surface* mem = nullptr;
    if (!target || plat::gfx::Failed(device.CreateOffscreenPlainSurface(kCohabitPhotoWidth, kCohabitPhotoHeight,
                                                                       plat::gfx::FMT_A8R8G8B8,
                                                                       plat::gfx::POOL_SYSTEMMEM, &mem)))
        return px;
    plat::gfx::LockedRect locked{};
    if (plat::gfx::Succeeded(device.GetRenderTargetData(target, mem)) &&
        plat::gfx::Succeeded(mem->LockRect(&locked, nullptr, plat::gfx::LOCK_READONLY))) {
        px.resize(size_t(kCohabitPhotoWidth) * kCohabitPhotoHeight);
        for (uint32_t y = 0; y < kCohabitPhotoHeight; ++y)
            std::memcpy(&px[size_t(y) * kCohabitPhotoWidth],
                        static_cast<const uint8_t*>(locked.pBits) + size_t(y) * uint32_t(locked.Pitch),
                        kCohabitPhotoWidth * 4);
        mem->UnlockRect();
    }
    mem->Release();
    return px;
}

} // namespace testsupport
