/*
 * Builds the avatar preview's layout text: the show on the left, three one-column lists stacked to
 * its right.
 */
#include "support/starter/StarterAvatarView.h"

#include "support/files/LayoutWriter.h"

namespace testsupport {

std::string StarterAvatarViewLayout()
{
    LayoutWriter screen("Screen", {{"name", "avatar"}});
    screen.Leaf("AvtShow", {{"name", "AvatarShow"}, {"x", "40"}, {"y", "60"}, {"w", "360"}, {"h", "480"}});
    int y = 60;
    for (const char* name : {"Gender", "PartType", "PartModel"}) {
        screen.Open("ReportList", {{"name", name}, {"x", "460"}, {"y", std::to_string(y)}, {"w", "200"},
                                   {"h", name == std::string("PartModel") ? "240" : "120"}, {"height", "20"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", "200"}, {"color", "ffffffff"}})
            .Close()
            .Close();
        // The lists start at y 60, 200 and 340; the first two, 120 high, leave gaps of 20, and the
        // last ends at 580.
        y += 140;
    }
    return screen.Str();
}

} // namespace testsupport
