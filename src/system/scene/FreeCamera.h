#pragma once
// The developer viewers' free camera: I/K and J/L turn it, W/S and A/D move its eye, and it
// keeps facing its target key.
#include "system/scene/Camera.h"

class CFreeCamera : public CCamera {
public:
    // Looks from (50, 50, -50) at the origin.
    CFreeCamera();
    void Update() override;

    Vector3 forward;
    Vector3 right;
};
