#pragma once
// The effects of the starter screens that change pages or leave at an effect's end: each fades a
// small window of its own to half in 300 ms, once (a pass from a value to the same value would
// never end, nor would what waits for it).
#include <string>
#include <vector>

#include "support/files/LayoutWriter.h"

namespace testsupport {

// Writes the window `box` with those of `names` that are not the music title's effects, and, when
// `names` holds them, the title's `AlphaTran` and `tranwin52` on a window of their own,
// `MusicTitleWin` (2 x 2 at the screen's lower right). The title restarts its two whenever a
// background track is announced, which is every frame while no track can play (the starter set
// has no background music); on the other effects' window each restart would set the fade back and
// hold the page changes and leaves that wait for their effects. Returns the names of the windows
// written, in order.
std::vector<std::string> WriteScreenEffects(LayoutWriter& w, const LayoutAttrs& box, const std::vector<std::string>& names);

} // namespace testsupport
