#include "2DControl/CtlString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"

namespace Ctl2D {

namespace {

// The length of `text` cut to at most `limit` bytes without splitting a GBK pair.
size_t GbkCut(const char* text, size_t limit) {
    size_t i = 0;
    while (text[i] && i < limit) {
        const bool lead = static_cast<unsigned char>(text[i]) >= 0x81 && text[i + 1];
        if (lead && i + 1 >= limit)
            break;
        i += lead ? 2 : 1;
    }
    return i;
}

} // namespace

void SetCtlStringF(CCtlBase* control, const char* format, ...) {
    auto* label = dynamic_cast<CCtlLabel*>(control);
    auto* bar = label ? nullptr : dynamic_cast<CCtlProgressBar*>(control);
    if ((!label && !bar) || !format)
        return;
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    const std::string text(buffer, GbkCut(buffer, 255));
    if (bar)
        bar->SetText(text); // the bar keeps it instead of its percentage
    else
        label->m_text = text;
}

} // namespace Ctl2D
