#pragma once
// Controls a screen shows one at a time in one place (a button and its flashing look, a toggle's
// two sides): each is written in a window of that place of its own, named after it, so that the
// layout says they never show together.
#include <string>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"

namespace testsupport {

// Writes `write(w)` (which writes the control at (0, 0)) inside the window `<name>Place` at the
// given box.
template <class Write>
void InOwnPlace(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, Write write)
{
    w.Open("Window", layout::Box(name + "Place", x, y, width, height));
    write(w);
    w.Close();
}

} // namespace testsupport
