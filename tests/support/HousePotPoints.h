#pragma once
// Where a person can press a pot of the house room's scene: the screen points inside the scene's
// mouse area (`shortcut`) where the stage picks the pot's object and no control of the screen or
// of a layer above takes the press, nearest the middle of the pot first.
#include <cstddef>
#include <cstdint>
#include <vector>

class CStageScene;
namespace Ctl2D {
class CCtlBase;
}

namespace testsupport {

struct SPotPoint {
    int x = 0, y = 0;
};

struct SPotPoints {
    std::vector<SPotPoint> clear; // nearest the middle first
    size_t picked = 0;            // points where the stage picks the pot at all
};

SPotPoints HousePotPoints(CStageScene& stage, const Ctl2D::CCtlBase* scene, int32_t object);

} // namespace testsupport
