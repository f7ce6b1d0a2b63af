#pragma once
// The texture names of the bare body by sex and skin colour: the skin sets (whose colour-0 names
// are the default names the body meshes use), the sixteen expression faces and the three blink
// faces. Skin colours run from 0 to 4; any other colour (server data) counts as 0.
#include <string>
#include <vector>

namespace avatar_tex {
constexpr int kSkinColors = 5;
constexpr int kExpressionCount = 16;
constexpr int kBlinkFaceCount = 3; // open, half closed, closed

int ValidSkin(int skin);
// Three names for a man, five for a woman.
std::vector<std::string> SkinSet(int skin, bool male);
// Empty for an expression outside 0..15.
std::string ExpressionFace(int skin, int expression, bool male);
// Step 0 open, 1 half closed, 2 closed.
std::string BlinkFace(int skin, int step, bool male);
} // namespace avatar_tex
