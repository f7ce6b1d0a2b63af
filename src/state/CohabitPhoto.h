#pragma once
// The photo of a shared house's two residents, as the house room and the shared house both show
// it: the two posed residents' shows, the 408 x 280 render target the photo is drawn into once
// over the booth's background, and a copy of its pixels, which goes back into the target when a
// device reset has made it anew. Each place keeps its own target name (the room "cohabitphoto1",
// the house "cohabitphoto"). The drawing needs the device inside its scene.
#include <cstdint>
#include <vector>

#include "system/render/TextureMgr.h"

class CStageScene;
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
constexpr const char* kHousePhotoTexture = "cohabitphoto";

struct SCohabitPhoto {
    const char* textureName = kCohabitPhotoTexture;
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

namespace cohabitphoto {

// Finds the shows and the label of the screen; when the shared-house session holds a photo, makes
// the target and poses both residents of the photo block in the shows (view mode 10, the pose of
// category 79 when the clip exists). False when there is no photo.
bool Build(SCohabitPhoto& photo);
// A new target of the photo's name (an earlier one let go first) and its level-0 surface.
void CreateTarget(SCohabitPhoto& photo);
// The surfaces let go (the target stays: a reset makes it anew).
void ReleaseSurfaces(SCohabitPhoto& photo);
// The surfaces and the target let go.
void Release(SCohabitPhoto& photo);
// The booth's background `PhotoSticker\PS_BG_<n>.png` drawn over the whole current target.
void DrawBackground(int32_t background);
// Draws the background and both residents (the partner first) into the target, puts it on the
// stage's photo object and keeps the pixels; the frame's target comes back after.
void Render(SCohabitPhoto& photo, CStageScene* stage);
// The target read back into `pixels`.
void Capture(SCohabitPhoto& photo);
// After a reset: the target's surface taken again and the kept pixels put back into it, row by
// row within both the kept rows and the copy's rows.
void Restore(SCohabitPhoto& photo);
// The posed residents taken out of the shows.
void ClearAvatars(SCohabitPhoto& photo);

} // namespace cohabitphoto
