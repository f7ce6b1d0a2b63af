#pragma once
// What the room keeps of a house's cohabit photo: the two posed residents' shows, the 408 x 280
// render target the photo is drawn into once, and a copy of its pixels, which goes back into the
// target when a device reset has made it anew.
#include <cstdint>
#include <vector>

#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlAvtShow;
class CCtlBase;
} // namespace Ctl2D
namespace plat::gfx {
class Surface;
} // namespace plat::gfx

constexpr uint32_t kCohabitPhotoWidth = 408;
constexpr uint32_t kCohabitPhotoHeight = 280;
constexpr const char* kCohabitPhotoTexture = "cohabitphoto1";

struct SCohabitPhoto {
    // `Avt_Host`, `Avt_Partner` and `lbl_Avt_photo` of the screen (not owned).
    Ctl2D::CCtlAvtShow* shows[2] = {};
    Ctl2D::CCtlBase* label = nullptr;
    STexRect texture;                      // the render target texture (handle 0 none)
    plat::gfx::Surface* surface = nullptr; // its level 0
    plat::gfx::Surface* copy = nullptr;    // the system-memory copy the pixels were read through
    std::vector<uint32_t> pixels;          // pitch x height bytes of the drawn photo
    uint32_t pitch = 0;                    // bytes a row of `pixels`
    uint8_t taken = 0;
};
