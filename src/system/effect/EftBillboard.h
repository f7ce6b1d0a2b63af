#pragma once
// The world matrix of a camera-facing node: the camera's turn without its position, scaled to
// the node's width, rolled about the view direction and placed at the node's world position
// (moved along the view direction by the node's billboard distance).
#include "platform/math/Matrix.h"

struct CEftEmitter;

plat::math::Matrix EftBillboardWorld(const CEftEmitter& node, const plat::math::Matrix& inverseView,
                                     const plat::math::Vector3& viewDirection);
