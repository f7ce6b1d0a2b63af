#pragma once
// What the pet dialog's files share over its controls: lookup by name, texts, tips, bars,
// pictures and the clock. A control missing from the layout is skipped.
#include <cstdint>
#include <string>
#include <vector>

#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
class CDelegate;
} // namespace Ctl2D

namespace petdlg {

// Takes the names of the dialog layer's controls (the dialog's layout, just loaded) and the
// window that shows the layout is still there (its fallback when the layout lacks it). Lookups
// find only these controls: the UI manager's registry may still hold names of a layout that has
// gone. Another dialog's layout can replace the layer and delete every control of this one:
// lookups then find nothing.
void TakeLayout(const char* windowName, const char* fallbackName);
void DropLayout();
// The window TakeLayout found (null none): a dialog compares it with its own before dropping.
Ctl2D::CCtlBase* LayoutWindow();
// False (logged once) when the window is no longer in the dialog layer; lookups give null then.
bool LayoutAlive();

Ctl2D::CCtlBase* Ctl(const char* name);
Ctl2D::CCtlBase* Ctl(const char* format, int number);
// Binds the click handler to the named control of the layout; deletes it when there is none.
Ctl2D::CCtlBase* Bind(const char* name, Ctl2D::CDelegate* handler);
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
