/*
 * Builds the developer menu's layout as one XML screen in a string: a title, one label per entry
 * of a small table, and the arrow. Positions come from the header's constants, so code that uses
 * those constants agrees with the layout.
 */
#include "support/starter/StarterDebugMenu.h"

#include "support/files/LayoutWriter.h"

namespace testsupport {

std::string StarterDebugMenuLayout()
{
    // Each pair is the label's name, then its shown text; the order here sets the row.
    static const char* const kEntries[][2] = {
        {"game", "game: log in"}, {"avatar", "avatar preview"}, {"scene", "scene test"},
        {"sound", "chart test"},  {"effect", "scene viewer"},
    };
    LayoutWriter screen("Screen", {{"name", "dbgmenu"}});
    screen.Leaf("Label", {{"name", "title"}, {"x", std::to_string(kDebugMenuLeft)}, {"y", std::to_string(kDebugMenuTop - 50)},
                          {"w", "200"}, {"h", "30"}, {"labeltext", "developer menu"}, {"color", "0xffffff00"},
                          {"fontheight", "16"}});
    int i = 0;
    for (const auto& entry : kEntries) {
        // The fifth entry, i = 4, lands at y = 200 + 4 * 40 = 360.
        screen.Leaf("Label", {{"name", entry[0]}, {"x", std::to_string(kDebugMenuLeft)},
                              {"y", std::to_string(kDebugMenuTop + i * kDebugMenuStep)}, {"w", "160"}, {"h", "30"},
                              {"labeltext", entry[1]}, {"color", "0xffffffff"}, {"fontheight", "16"}});
        ++i;
    }
    screen.Leaf("Label", {{"name", "arrow"}, {"x", std::to_string(kDebugMenuArrowX)}, {"y", "0"}, {"w", "20"}, {"h", "30"},
                          {"labeltext", ">"}, {"color", "0xff00ff00"}, {"fontheight", "16"}});
    return screen.Str();
}

} // namespace testsupport
