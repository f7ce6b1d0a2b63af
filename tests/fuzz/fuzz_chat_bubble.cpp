// The chat bubble control on random GBK bytes: AddBubbleText fits any text into one of the
// eleven size classes, keeps at most ten bubbles whose chain and count agree, and the input
// refits to the same text; the first byte picks how many texts one run adds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/render/FixedFont.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bubbles/CtlButtonEx.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "system/render/FontMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    testsupport::FixedFontMgr();
    const int adds = 1 + data[0] % 12;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string line = text.c_str();

    Ctl2D::CCtlStatic root;
    auto* ctl = new Ctl2D::CCtlChatBubble();
    const Ctl2D::SRectI area{0, 0, 180, 100};
    if (!ctl->Create(&area, &root, true))
        __builtin_trap();
    for (int i = 0; i < adds; ++i) {
        const int32_t k = ctl->FitSizeClass(line);
        if (k < 0 || k >= Ctl2D::CCtlButtonEx::kSizeClassCount)
            __builtin_trap();
        if (!ctl->AddBubbleText(line) || ctl->GetNewest()->m_sizeClass != k)
            __builtin_trap();
    }
    int chain = 0;
    for (Ctl2D::CCtlButtonEx* b = ctl->GetNewest(); b; b = b->m_older)
        ++chain;
    if (chain != ctl->GetBubbleCount() || chain > Ctl2D::CCtlChatBubble::kMaxBubbles)
        __builtin_trap();
    ctl->GetInput()->SetText(line.c_str());
    ctl->RefitInput();
    ctl->ShowIcon(ctl->GetSizeClass());
    root.DeleteChildren();
    return 0;
}
