#pragma once
// The window a control shows after the mouse rests on it: a caption label and twelve text
// labels (hidden until a tip file or the owner fills them) over a static background.
#include <array>

#include "2DControl/CtlStatic.h"

namespace Ctl2D {

class CCtlLabel;

class CCtlTipWindow : public CCtlStatic {
public:
    static constexpr int kTextLabelCount = 12;

    CCtlTipWindow();
    ~CCtlTipWindow() override = default;

    // The static's create with every frame of the picture, repeating for ever.
    bool Create(const char* picName, const SRectI* rect, CCtlBase* parent);

    CCtlLabel* GetCaption() const { return m_caption; }
    CCtlLabel* GetTextLabel(int index) const;

private:
    // Children of the window, which owns them.
    CCtlLabel* m_caption = nullptr;
    std::array<CCtlLabel*, kTextLabelCount> m_labels{};
};

} // namespace Ctl2D
