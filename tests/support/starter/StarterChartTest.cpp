/*
 * Builds the chart test's layout text, two buttons of one size and picture that differ in name,
 * label and x.
 */
#include "support/starter/StarterChartTest.h"

#include "support/files/LayoutWriter.h"

namespace testsupport {

std::string StarterChartTestLayout()
{
    LayoutWriter screen("Screen", {{"name", "QelGamePlay"}});
    int x = kChartTestButtonX;
    for (const char* name : {"LoadButton", "PlayButton"}) {
        // Wrapping the literal in std::string compares the text; two bare pointers would compare
        // addresses.
        screen.Leaf("Button", {{"name", name},
                               {"x", std::to_string(x)},
                               {"y", std::to_string(kChartTestButtonY)},
                               {"w", std::to_string(kChartTestButtonW)},
                               {"h", std::to_string(kChartTestButtonH)},
                               {"bgnormal", "notice_button"},
                               {"labeltext", name == std::string("LoadButton") ? "载入" : "播放"}});
        // Load covers x 20 to 80 and play 100 to 160.
        x += kChartTestButtonStep;
    }
    return screen.Str();
}

} // namespace testsupport
