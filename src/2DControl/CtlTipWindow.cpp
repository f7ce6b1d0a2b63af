/*
 * Builds a tip window with one caption and a fixed set of text labels. The constructor makes them
 * all as children, before Create gives the window its own picture and place; callers then fill and
 * show the labels they need.
 */
#include "2DControl/CtlTipWindow.h"

#include "2DControl/CtlLabel.h"

namespace Ctl2D {

namespace {

constexpr SRectI kCaptionRect{0, 0, 59, 14};

// Left, top, right, bottom inside the window; the first is 92 wide and 10 high. The row number is
// the index for GetTextLabel.
constexpr SRectI kTextRects[CCtlTipWindow::kTextLabelCount] = {
    {38, 8, 130, 18},  {38, 24, 130, 34}, {110, 39, 130, 49}, {3, 56, 130, 66},
    {14, 70, 28, 92},  {30, 70, 60, 92},  {80, 70, 94, 92},   {96, 70, 126, 92},
    {10, 93, 34, 117}, {33, 93, 73, 117}, {76, 94, 106, 118}, {100, 94, 130, 118},
};

// The fourth label stands out: light text with a dark shadow.
constexpr int kHighlightLabel = 3;

CCtlLabel* MakeLabel(CCtlBase* parent, const SRectI& rect) {
    auto* label = new CCtlLabel;
    label->SetTextColor(0xff000000);
    label->SetFormat(0, 4, 0);
    if (!label->Create(nullptr, &rect, parent, -1)) {
        // A failed Create has not linked the label to the parent, so it must be deleted here.
        delete label;
        return nullptr;
    }
    return label;
}

} // namespace

CCtlTipWindow::CCtlTipWindow() {
    m_caption = MakeLabel(this, kCaptionRect);
    for (int i = 0; i < kTextLabelCount; ++i) {
        CCtlLabel* label = MakeLabel(this, kTextRects[i]);
        m_labels[i] = label;
        if (!label)
            continue;
        // Text labels start hidden, unlike the caption.
        label->SetVisible(false);
        if (i == kHighlightLabel) {
            label->SetShadowMode(2);
            label->SetShadowColor(0xff030019);
            label->SetTextColor(0xff55ffed);
        }
    }
}

bool CCtlTipWindow::Create(const char* picName, const SRectI* rect, CCtlBase* parent) {
    return CCtlStatic::Create(picName, rect, parent, -1);
}

CCtlLabel* CCtlTipWindow::GetTextLabel(int index) const {
    // Null for a bad index and also for a label that could not be made.
    return index >= 0 && index < kTextLabelCount ? m_labels[index] : nullptr;
}

} // namespace Ctl2D
