#pragma once
// Display modes of the first display, in place of the Win32 display-settings calls. A mode
// switch only ever applies to a full-screen window of ours (Window::SetFullScreen), so leaving
// full screen gives the desktop back its own mode.
#include <vector>

namespace plat {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0; // Hz, 0 = the driver's default
    bool operator==(const DisplayMode&) const = default;
};

// The desktop's current mode; false without a display.
bool GetDesktopMode(DisplayMode& out);
// Mode number `index` (0 upward) of the display; false past the last one.
bool EnumDisplayMode(int index, DisplayMode& out);
// All modes, in the display's order.
std::vector<DisplayMode> ListDisplayModes();

} // namespace plat
