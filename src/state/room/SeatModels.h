#pragma once
// What the room and the match rooms share of a seat's dancer: the model of a preset outfit,
// and the portrait pass that draws a playing seat's dancer from its head into a 99 x 80 target.
#include <cstdint>

#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"

class CAvatarModel;
class CPlayerInfo;
class CRenderSysD3D;
namespace plat::gfx {
class Surface;
} // namespace plat::gfx

namespace roomseats {

constexpr uint32_t kPortraitW = 99, kPortraitH = 80;

// Gives back the surface held and takes level 0 of the portrait texture again (null when the
// texture has none).
void TakePortraitSurface(uint32_t texture, plat::gfx::Surface*& surface);

// A model in preset outfit 0..4: the outfit's skeleton by sex, its pieces, size 1, the record's
// body item ids. Null without a skeleton.
CAvatarModel* BuildPresetModel(const CPlayerInfo& player, uint8_t preset);

// One portrait pass inside the frame's scene: keeps the frame's target, viewport and matrices
// and gives them back when it ends.
class CPortraitPass {
public:
    explicit CPortraitPass(CRenderSysD3D& rs);
    ~CPortraitPass();
    CPortraitPass(const CPortraitPass&) = delete;
    CPortraitPass& operator=(const CPortraitPass&) = delete;
    // Draws the model with its head bone at the origin, seen from (0, 5, -25) towards
    // (0, 3, 0) (45 degrees, aspect 1.2375, 5 to 75000) into the surface; the model's place is
    // given back.
    void Draw(CAvatarModel& model, plat::gfx::Surface* surface);

private:
    CRenderSysD3D& m_rs;
    plat::gfx::Surface* m_target = nullptr;
    plat::math::Matrix m_view, m_projection;
    plat::gfx::Viewport m_viewport;
};

} // namespace roomseats
