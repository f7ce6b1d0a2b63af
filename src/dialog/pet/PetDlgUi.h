#pragma once
// What the pet dialog's files share over its controls: lookup by name, texts, tips, bars,
// pictures and the clock. A control missing from the layout is skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
} // namespace Ctl2D

namespace petdlg {

// The dialog's own window in the dialog layer. Another dialog's layout can replace the layer and
// delete the window with every control in it: lookups then find nothing (the registry's names
// would point at deleted controls).
void SetLayoutWindow(Ctl2D::CCtlBase* window);
// False (logged once) when the window is no longer in the dialog layer; lookups give null then.
bool LayoutAlive();

Ctl2D::CCtlBase* Ctl(const char* name);
Ctl2D::CCtlBase* Ctl(const char* format, int number);
void SetShown(const char* name, bool visible);
void SetEnabled(const char* name, bool enable);
void Text(const char* name, const std::string& text);
void Tip(const char* name, const std::string& text);
// A bar's position clamped to its range 0..100.
void Bar(const char* name, int32_t value);
void Picture(const char* name, const std::vector<STexRect>& frames);
// Moves a control to the y position inside its parent.
void PlaceY(const char* name, float y);
// The frames of a picture of the UI package (named with its folder).
std::vector<STexRect> Frames(const char* name);
// A picture file of the current package as one frame (empty when it does not load).
std::vector<STexRect> LoadPicture(const char* file);
// The local clock (ms).
uint32_t Now();
void Log(int type, const char* function, const std::string& text);

} // namespace petdlg
