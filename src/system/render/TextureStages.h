#pragma once
// The first texture stage set to colour the texture by the vertex colour and to take the
// texture's alpha (by the vertex alpha too with `alphaFromDiffuse`): what a textured quad or
// billboard draws with. Each renderer of such quads sets it itself, since the draw before it
// (a tinted or faded mesh, an effect) may have left the stage set otherwise.
namespace plat::gfx {
class Device;
}

void SetStage0Modulate(plat::gfx::Device* device, bool alphaFromDiffuse);
