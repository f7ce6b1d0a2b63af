// Text layout of the controls on random GBK bytes and widths: the text list's AddString, the
// label's SetText with and without expressions, the marquee, and the expression code search.
// Every wrap must move on and every index must stay inside the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlTextList.h"
#include "../support/render/FixedFont.h"
#include "system/render/FontMgr.h"
#include "ui/chat/ChatHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    testsupport::FixedFontMgr();
    const int32_t width = data[0];
    const uint8_t flags = data[1];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string line = text.c_str(); // texts reach the controls zero-terminated

    ExpressionList found;
    CChatHelper::FindExpressionCodes(text, &found);
    for (const auto& e : found)
        if (e->start < 0 || e->end < e->start || static_cast<size_t>(e->end) >= text.size())
            __builtin_trap();

    Ctl2D::CCtlTextList list;
    list.SetColumnCount(1);
    list.SetColumnWidth(0, width);
    list.EnableExpressions(flags & 1);
    if (list.AddString(line.c_str(), nullptr, (flags & 2) != 0) < 0)
        __builtin_trap();
    size_t total = 0;
    for (int32_t i = 0; i < list.GetRowCount(); ++i) {
        std::string row;
        list.GetItemText(i, 0, row);
        total += row.size();
    }
    std::string stripped;
    for (char c : line)
        if (c != '\n' && c != '\r')
            stripped += c;
    if (total != stripped.size())
        __builtin_trap();

    Ctl2D::CCtlLabel label;
    const Ctl2D::SRectI r{0, 0, width ? width : 1, 20};
    label.Create(nullptr, &r, nullptr, -1);
    label.EnableExpressions(flags & 4);
    label.SetText(line);
    label.SetTextMode(Ctl2D::CCtlLabel::kMarquee);
    const size_t shown = label.GetText().size();
    for (int i = 0; i < 64; ++i) {
        label.MarqueeStep();
        if (label.GetText().size() != shown)
            __builtin_trap();
    }
    return 0;
}
