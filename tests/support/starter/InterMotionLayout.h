#pragma once
// The interaction-motion dialog of the starter set: its layout (InterMotion\intermotion.xml) and
// the pictures of its folder.
#include <cstdint>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr int kInterMotionX = 220, kInterMotionY = 110, kInterMotionW = 360, kInterMotionH = 380;
constexpr uint32_t kInterMotionPanelColour = 0xFF284868u;
constexpr uint32_t kInterMotionListColour = 0xFF102030u;

std::string InterMotionLayout();
const std::vector<SFrontDoorPicture>& InterMotionPictureList();

} // namespace testsupport
