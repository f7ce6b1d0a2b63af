#pragma once
// Attribute lists of our own layouts: a control's name and box, more attributes appended, a
// background or button picture, a label text.
#include <string>

#include "support/LayoutWriter.h"

namespace testsupport::layout {

inline LayoutAttrs Box(const std::string& name, int x, int y, int w, int h)
{
    return {{"name", name}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"w", std::to_string(w)},
            {"h", std::to_string(h)}};
}

inline LayoutAttrs With(LayoutAttrs attrs, const LayoutAttrs& more)
{
    attrs.insert(attrs.end(), more.begin(), more.end());
    return attrs;
}

// Buttons name their picture; our pictures are plain colour blocks of the screen's folder.
inline LayoutAttrs Btn(const LayoutAttrs& attrs, const char* picture)
{
    return With(attrs, {{"bgnormal", picture}});
}

inline LayoutAttrs Bg(const LayoutAttrs& attrs, const char* picture)
{
    return With(attrs, {{"background", picture}});
}

inline LayoutAttrs Text(const LayoutAttrs& attrs, const std::string& text)
{
    return With(attrs, {{"labeltext", text}});
}

} // namespace testsupport::layout
