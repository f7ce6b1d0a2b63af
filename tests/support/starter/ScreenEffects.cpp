/*
 * Sorts effect names into two groups by one name test and writes a window for each group that has
 * names, the caller's window before the title's. The returned list follows that same order.
 */
#include "support/starter/ScreenEffects.h"

#include "support/files/LayoutAttrs.h"

namespace testsupport {

namespace {

bool IsMusicTitleEffect(const std::string& name)
{
    return name == "AlphaTran" || name == "tranwin52";
}

std::string BoxName(const LayoutAttrs& box)
{
    for (const auto& [key, value] : box)
        if (key == "name")
            return value;
    return {};
}

} // namespace

std::vector<std::string> WriteScreenEffects(LayoutWriter& w, const LayoutAttrs& box, const std::vector<std::string>& names)
{
    std::vector<std::string> windows;
    for (const bool title : {false, true}) {
        bool any = false;
        // An empty group gets no window, so an empty `names` writes nothing and returns an empty
        // list.
        for (const std::string& n : names)
            any = any || IsMusicTitleEffect(n) == title;
        if (!any)
            continue;
        const LayoutAttrs window = title ? layout::Box("MusicTitleWin", 798, 598, 2, 2) : box;
        windows.push_back(BoxName(window));
        w.Open("Window", window).Open("Effects");
        // Names keep their order within the group, and a name given twice is written twice.
        for (const std::string& n : names)
            if (IsMusicTitleEffect(n) == title)
                w.Leaf("AlphaBlend", {{"name", n}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "0.5"}, {"elapse", "50"},
                                      {"period", "300"}, {"repeat_times", "1"}});
        w.Close().Close();
    }
    return windows;
}

} // namespace testsupport
