#pragma once
// The render side of the state machine: the sizes of a loading picture's texture, the quad
// that shows it at once, and the release of the handle, all on the texture manager and the
// render system of the running client. The system root installs it with the render system.
#include "state/StateServices.h"

class CStateRenderHooks : public IStateRenderHooks {
public:
    bool GetPictureSize(uint32_t texture, int* width, int* height, int* texWidth, int* texHeight) override;
    void DrawScreenQuad(uint32_t texture, const float corners[4][4]) override;
    void ReleaseTexture(uint32_t texture) override;
};
