/*
 * Runs a tree of controls in which each node links to its first child, next sibling and parent.
 * Updating and drawing go down from a control to its children and stop at a hidden one. Input goes
 * through the siblings from the end of the list and offers the event to every reachable control,
 * even after one has accepted it. State changes are pushed down into separate parent flags, so a
 * control's own flags survive them. Screen positions are not stored but summed along the parent
 * links when needed.
 */
#include "2DControl/CtlBase.h"

#include "ui/QelUIMgr.h"

#include "system/input/InputEvent.h"
#include "platform/math/Matrix.h"
#include "system/render/RenderSysD3D.h"

namespace Ctl2D {

CCtlBase::~CCtlBase() {
    // Deep sibling chains are deleted iteratively so that a long list cannot exhaust the stack.
    CCtlBase* child = m_firstChild;
    m_firstChild = nullptr;
    delete child;
    CCtlBase* next = m_nextSibling;
    m_nextSibling = nullptr;
    while (next) {
        CCtlBase* after = next->m_nextSibling;
        // With its link cut first, the deleted sibling finds no next one in its own destructor, so
        // this loop does not turn into recursion.
        next->m_nextSibling = nullptr;
        delete next;
        next = after;
    }
    CCtlBase* tip = m_tipWnd;
    m_tipWnd = nullptr;
    if (tip && m_tipShown)
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->HideTips(); // the shown tip hangs in the tip layer: it must not stay linked there
    delete tip;
}

// ---- tree ----

CCtlBase* CCtlBase::AddChild(CCtlBase* child) {
    // Linking the current first child again would make it its own sibling and every walk over the
    // list endless.
    if (!child || child == m_firstChild)
        return child;
    // New children go to the front, so the list runs from newest to oldest. Drawing follows that
    // order and puts older children on top. The child must not be in another list, because its
    // sibling link is overwritten here.
    child->m_nextSibling = m_firstChild;
    child->m_parent = this;
    child->m_level = m_level + 1;
    m_firstChild = child;
    return child;
}

void CCtlBase::RemoveFromParent() {
    if (!m_parent)
        return;
    if (m_parent->m_firstChild == this) {
        m_parent->m_firstChild = m_nextSibling;
        return;
    }
    // The list is singly linked, so the predecessor has to be searched for from the front. Nothing
    // is deleted.
    for (CCtlBase* c = m_parent->m_firstChild; c; c = c->m_nextSibling) {
        if (c->m_nextSibling == this) {
            c->m_nextSibling = m_nextSibling;
            return;
        }
    }
}

void CCtlBase::RemoveAllChildren() {
    CCtlBase* c = m_firstChild;
    while (c) {
        CCtlBase* next = c->m_nextSibling;
        // Detached children are not deleted. Cutting each sibling link keeps a later delete of one
        // from taking the others with it, and the next pointer must be read before the cut.
        c->m_nextSibling = nullptr;
        c = next;
    }
    m_firstChild = nullptr;
}

void CCtlBase::DeleteChildren() {
    CCtlBase* child = m_firstChild;
    m_firstChild = nullptr;
    delete child;
    CCtlBase* next = m_nextSibling;
    m_nextSibling = nullptr;
    delete next;
}

void CCtlBase::SetDepth(int32_t depth) {
    m_depth = depth;
    // Each level lies one deeper than its parent: depth 10 here gives 11 to the children and 12 to
    // their children.
    for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        c->SetDepth(depth + 1);
}

namespace {

// Ancestors from the root down to (and including) `ctl`.
template <class Fn>
void FromRoot(const CCtlBase* ctl, Fn fn) {
    if (!ctl)
        return;
    FromRoot(ctl->m_parent, fn);
    fn(ctl);
}

} // namespace

void CCtlBase::LocalToScreenPoint(SPointF* point) const {
    FromRoot(this, [point](const CCtlBase* c) {
        // The control's own position is included, so a point in its coordinates comes out in
        // screen coordinates. ScreenToLocal subtracts the same sums.
        point->x += c->m_x;
        point->y += c->m_y;
    });
}

void CCtlBase::ScreenToLocal(SPointF* point) const {
    FromRoot(this, [point](const CCtlBase* c) {
        point->x -= c->m_x;
        point->y -= c->m_y;
    });
}

void CCtlBase::LocalToScreen(SRectI* rect) const {
    FromRoot(this, [rect](const CCtlBase* c) {
        // Each position is truncated before it is added, so two nested controls at x 0.6 add 0
        // here, while LocalToScreenPoint adds 1.2.
        const auto x = static_cast<int32_t>(c->m_x);
        const auto y = static_cast<int32_t>(c->m_y);
        rect->left += x;
        rect->right += x;
        rect->top += y;
        rect->bottom += y;
    });
}

// ---- state ----

void CCtlBase::SetVisible(bool visible) {
    if (!visible)
        ReleaseCaptureIfHeld();
    // Only the control's own flag changes here. The subtree gets m_parentShown through SetShow, so
    // a child that was hidden by itself stays hidden when its parent is shown again.
    m_prevVisible = m_visible;
    m_visible = visible ? 1 : 0;
    for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        c->SetShow(visible);
}

void CCtlBase::SetShow(bool show) {
    if (!show)
        ReleaseCaptureIfHeld();
    m_parentShown = show ? 1 : 0;
    for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        c->SetShow(show);
}

void CCtlBase::SetEnable(bool enable) {
    if (!enable)
        ReleaseCaptureIfHeld();
    m_prevDisabled = m_disabled;
    m_disabled = enable ? 0 : 1;
    m_hoverStart = -1;
    for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        c->SetParentEnable(enable);
}

void CCtlBase::SetParentEnable(bool enable) {
    if (!enable)
        ReleaseCaptureIfHeld();
    // The child's own m_disabled is left alone. IsDisabled and DispatchInput look at both flags,
    // so enabling the parent does not enable a child that was disabled itself.
    m_parentDisabled = enable ? 0 : 1;
    for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        c->SetParentEnable(enable);
}

// ---- traversal ----

void CCtlBase::Update() {
    if (!m_visible)
        return;
    UpdateInput();
    C2DElement::Update();
    for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        c->Update();
}

bool CCtlBase::Draw(C2DElement* parent) {
    if (!m_visible)
        return false;
    UpdateTransform();
    if (parent) {
        // The parent's matrix and colour are already final here, because a parent finishes its own
        // before it draws its children. The default m_inherit of 5 takes the matrix (1) and the
        // alpha (4).
        if (m_inherit & 1)
            *m_world = *m_world * *parent->m_world;
        const uint32_t pc = parent->m_colour;
        if (m_inherit & 2) {
            const auto mul = [](uint32_t component, float f) {
                return static_cast<uint32_t>(static_cast<int32_t>(static_cast<float>(component) * f)) & 0xFF;
            };
            m_colour = (pc & 0xFF000000) | (mul((pc >> 16) & 0xFF, m_red) << 16) |
                       (mul((pc >> 8) & 0xFF, m_green) << 8) | mul(pc & 0xFF, m_blue);
        }
        if (m_inherit & 4) {
            // The parent's alpha is scaled by this control's factor: 128 with m_alpha 0.5 gives
            // 64. The other three components are copied from the parent.
            const auto a = static_cast<uint32_t>(static_cast<int32_t>(static_cast<float>(pc >> 24) * m_alpha));
            m_colour = ((a & 0xFF) << 24) | (pc & 0x00FFFFFF);
        }
    }
    // 4 and 5 are the resting blend mode. Another pair is set just for this control's picture and
    // put back before the children draw.
    const bool blend = m_blendSrc != 4 || m_blendDst != 5;
    IRenderSys* rs = blend ? IRenderSys::Get() : nullptr;
    if (rs)
        rs->SetBlendMode(m_blendSrc, m_blendDst);
    if (!m_clip)
        DrawPic(0.0f, 0.0f, m_pic, &m_srcRect, m_colour);
    else
        DrawClipped();
    if (rs)
        rs->SetBlendMode(4, 5);
    for (CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        c->Draw(this);
    return true;
}

void CCtlBase::DrawClipped() {
    // The translation row of the world matrix is the picture's screen position, so Draw must have
    // finished the matrix before this call.
    const float X = m_world->_41;
    const float Y = m_world->_42;
    const SRectI& full = m_fullSrcRect;
    const auto W = static_cast<float>(full.right - full.left);
    const auto H = static_cast<float>(full.bottom - full.top);
    const SRectI& clip = m_clipRect;
    if (X > clip.right || Y > clip.bottom || X + W < clip.left || Y + H < clip.top)
        return;
    // Starts again from the full rectangle each time, since the previous draw may have left a cut
    // one in m_srcRect.
    m_srcRect = full;
    float dx = 0.0f, dy = 0.0f;
    // Cuts the source by the part outside the clip and moves the start by the same amount. A
    // picture 100 wide at X 90 with a clip from 100 to 150 loses 10 on the left and 40 on the
    // right, leaving source columns 10 to 60 and dx 10.
    if (X < clip.left) {
        m_srcRect.left = full.left + static_cast<int32_t>(clip.left - X);
        dx = clip.left - X;
    }
    if (X + W > clip.right)
        m_srcRect.right = full.right - static_cast<int32_t>(X + W - clip.right);
    if (Y < clip.top) {
        m_srcRect.top = full.top + static_cast<int32_t>(clip.top - Y);
        dy = clip.top - Y;
    }
    if (Y + H > clip.bottom)
        m_srcRect.bottom = full.bottom - static_cast<int32_t>(Y + H - clip.bottom);
    DrawPic(dx, dy, m_pic, &m_srcRect, m_colour);
}

bool CCtlBase::DispatchInput(const SInputEvent& event) {
    // Later siblings are offered the event first, so the first control of a list comes last.
    bool result = false;
    if (m_nextSibling)
        result = m_nextSibling->DispatchInput(event);
    // Checked after the sibling call, so a hidden or disabled control shuts out just itself and
    // its subtree.
    if (m_parentDisabled || !m_parentShown || m_disabled || !m_visible)
        return result;
    // Level 0 controls get no event themselves and merely pass it to their children.
    if (m_level != 0)
        result |= OnInput(event);
    if (m_firstChild)
        result |= m_firstChild->DispatchInput(event);
    return result;
}

bool CCtlBase::HitTest(const SPointF& point) const {
    SPointF origin{0.0f, 0.0f};
    if (m_parent)
        m_parent->LocalToScreenPoint(&origin);
    origin.x += m_x;
    origin.y += m_y;
    const auto w = static_cast<float>(static_cast<uint32_t>(m_localRect.right - m_localRect.left));
    const auto h = static_cast<float>(static_cast<uint32_t>(m_localRect.bottom - m_localRect.top));
    // Left and top edges count as inside, right and bottom edges do not, so a point on the border
    // of two adjoining controls hits one of them.
    return origin.x <= point.x && point.x < origin.x + w && origin.y <= point.y && point.y < origin.y + h;
}

bool CCtlBase::HitTestTree(const SPointF& point) const {
    if (!m_visible)
        return false;
    if (HitTest(point))
        return true;
    for (const CCtlBase* c = m_firstChild; c; c = c->m_nextSibling)
        if (c->HitTestTree(point))
            return true;
    return false;
}

bool CCtlBase::TakeHover() {
    if (IsCaptured()) {
        ICtlInput* target = GetFocusCtl();
        // During a capture the walk up the parents lets the capturing control and its descendants
        // through and refuses all others.
        for (CCtlBase* c = this; c; c = c->m_parent)
            if (target == static_cast<ICtlInput*>(c))
                return true;
        return false;
    }
    SetFocusCtl(this);
    return true;
}

} // namespace Ctl2D
