#pragma once
// Attribute lists of our own layouts: a control's name and box, more attributes appended, a
// background or button picture, a label text.
#include <string>
#include <utility>

#include "support/files/LayoutWriter.h"

namespace testsupport::layout {

inline LayoutAttrs Box(const std::string& name, int x, int y, int w, int h)
{
    return LayoutBox(name, x, y, w, h);
}

inline LayoutAttrs With(LayoutAttrs attrs, const LayoutAttrs& more)
{
    return LayoutWith(std::move(attrs), more);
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
