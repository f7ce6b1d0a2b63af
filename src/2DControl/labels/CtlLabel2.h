#pragma once
// The second label (layout node Label2, kind 14): a label whose owner fills two item lists and
// draws what it needs as children; it shows its background and children, never a text.
#include <cstdint>
#include <vector>

#include "2DControl/CtlLabel.h"

namespace Ctl2D {

class CCtlLabel2 : public CCtlLabel {
public:
    CCtlLabel2() = default;
    ~CCtlLabel2() override = default;

    int32_t GetKind() const override { return kCtlLabel2; }
    // The static's create without picture; no font is made.
    bool Create(const SRectI* rect, CCtlBase* parent) { return CCtlStatic::Create(nullptr, rect, parent, -1); }
    bool Draw(C2DElement* parent) override { return CCtlStatic::Draw(parent); }

    std::vector<uintptr_t> m_items1;
    std::vector<uintptr_t> m_items2;
};

} // namespace Ctl2D
