#pragma once
// The base of every control: an element part (drawing) and an input part (state and handlers),
// linked into trees. A control owns its first child and its next sibling, so deleting a control
// deletes its subtree and the siblings after it.
#include <cstdint>

#include "2DControl/batch/2DElement.h"
#include "2DControl/CtlInput.h"

namespace Ctl2D {

struct SPointF {
    float x, y;
};

class CCtlBase : public C2DElement, public ICtlInput {
public:
    CCtlBase() = default;
    ~CCtlBase() override;

    // Element part.
    void Update() override;
    bool Draw(C2DElement* parent) override;
    virtual void SetShow(bool show);
    virtual void SetParentEnable(bool enable);

    // Input part (the base answers kind 0).
    int32_t GetKind() const override { return kCtlBase; }
    void SetVisible(bool visible) override;
    void SetEnable(bool enable) override;
    bool IsDisabled() const override { return m_disabled || m_parentDisabled; }
    bool IsVisible() const override { return m_visible != 0; }
    CCtlBase* GetCtl() override { return this; }

    // Tree.
    CCtlBase* AddChild(CCtlBase* child);
    void RemoveFromParent();
    void RemoveAllChildren();
    void DeleteChildren();
    void SetDepth(int32_t depth);

    void LocalToScreenPoint(SPointF* point) const;
    void ScreenToLocal(SPointF* point) const;
    void LocalToScreen(SRectI* rect) const;

    bool DispatchInput(const SInputEvent& event);
    bool HitTest(const SPointF& point) const;
    bool HitTestTree(const SPointF& point) const;
    // Called by controls in OnInput after their hit test: whether this control may hold the
    // hover (taking the target when nothing is captured).
    bool TakeHover();

    CCtlBase* m_firstChild = nullptr;
    CCtlBase* m_nextSibling = nullptr;
    CCtlBase* m_parent = nullptr;
    uint32_t m_inherit = 5;
    int32_t m_level = 0;
    uint32_t m_blendSrc = 4;
    uint32_t m_blendDst = 5;

private:
    void DrawClipped();
};

// The control of an input part (null for null).
inline CCtlBase* CtlFromInput(ICtlInput* input) { return input ? input->GetCtl() : nullptr; }

} // namespace Ctl2D
