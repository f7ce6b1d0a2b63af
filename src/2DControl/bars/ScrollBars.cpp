/*
 * Builds the vertical bar, the horizontal bar and the slider from layout nodes and drives them
 * once per update. Each Create sizes the bar first, because the parts are centred and placed by
 * its rectangle, then makes the parts, sets the track limits, puts the thumb at the track start
 * and finally connects the handlers and attaches the bar. MakeArrow and MakeThumb do the work for
 * both directions and leave an existing part alone. UpdateInput turns a pending m_changed into a
 * new thumb place; the slider first snaps the position to its page size.
 */
#include "2DControl/bars/ScrollBars.h"

#include <memory>
#include <pugixml.hpp>

#include "2DControl/CtlDragStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "system/base/QelException.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {

// This name and the line numbers passed to MakeArrow and MakeThumb are fixed text for the
// exceptions; they do not follow edits to the code.
constexpr const char* kSource = ".\\2DControl\\CtlScrollBar";


// The size of a picture of the current picture folder (0 x 0 for an empty or unknown name).
void PicSize(const std::string& name, int32_t* w, int32_t* h) {
    *w = *h = 0;
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (name.empty() || !pics)
        return;
    // The call reports a size through w and h, but a picture with a rectangle of its own takes the
    // size of that rectangle instead.
    const STexRect pic = pics->GetPicRect((GetCurPicFolder() + name).c_str(), w, h);
    if (pic.rectFlag) {
        *w = pic.right - pic.left;
        *h = pic.bottom - pic.top;
    }
}

struct SArrowLooks {
    std::string normal, hover, pushed, grey;
};

// The looks of an arrow button node; bgnormal is required.
SArrowLooks ReadLooks(const pugi::xml_node* node, int line, const char* function) {
    // Without a node the four names stay empty, which leads MakeArrow to a button without size.
    SArrowLooks looks;
    if (!node)
        return looks;
    const CXmlAttrSet attrs(*node);
    const char* normal = attrs.Find("bgnormal");
    if (!normal)
        ThrowQelException(kSource, line, function, "xml error: bgnormal must be specified");
    looks.normal = normal;
    const char* hover = attrs.Find("bghover");
    const char* pushed = attrs.Find("bgpushed");
    const char* grey = attrs.Find("bggray");
    // A look missing from the node falls back to the normal picture, so only bgnormal has to be
    // given.
    looks.hover = hover ? hover : normal;
    looks.pushed = pushed ? pushed : normal;
    looks.grey = grey ? grey : normal;
    return looks;
}

// An arrow button at its place outside the bar (see the table of places in the docs): a button
// with auto-repeat, so a held arrow clicks again every 100 ms.
bool MakeArrow(CCtlScrollBar* bar, CCtlButton** slot, const pugi::xml_node* node, int line, const char* function,
               bool vertical, bool first) {
    // A filled slot counts as success. This lets CreateParts ask again without a node, and makes a
    // repeated node in the layout have no effect.
    if (*slot)
        return true;
    const SArrowLooks looks = ReadLooks(node, line, function);
    int32_t w = 0, h = 0;
    PicSize(looks.normal, &w, &h);
    const auto W = static_cast<uint32_t>(bar->m_localRect.right);
    const auto H = static_cast<uint32_t>(bar->m_localRect.bottom);
    SRectI r;
    // The first arrow ends where the bar begins and the second starts where it ends. In a bar 20
    // wide and 200 high, a 12 x 16 picture gives left 4 and the spans -16 to 0 and 200 to 216.
    if (vertical) {
        const auto left = static_cast<int32_t>((W - static_cast<uint32_t>(w)) >> 1);
        r = first ? SRectI{left, -h, left + w, 0} : SRectI{left, static_cast<int32_t>(H), left + w, static_cast<int32_t>(H) + h};
    } else {
        const auto top = static_cast<int32_t>((H - static_cast<uint32_t>(h)) >> 1);
        r = first ? SRectI{-w, top, 0, top + h} : SRectI{static_cast<int32_t>(W), top, static_cast<int32_t>(W) + w, top + h};
    }
    // The unique_ptr owns the button until it is stored in the slot, so a failed Create deletes it
    // and leaves the slot null.
    auto arrow = std::make_unique<CCtlButton>();
    arrow->SetAutoRepeat(true);
    if (w <= 0 || h <= 0) {
        // A part made without its node, or whose picture the picture manager does not know, has
        // no size: it keeps its place and can never be pressed.
        arrow->m_x = static_cast<float>(r.left);
        arrow->m_y = static_cast<float>(r.top);
        arrow->m_localRect = {0, 0, r.right - r.left, r.bottom - r.top};
        bar->AddChild(arrow.get());
    } else if (!arrow->Create(looks.normal.c_str(), looks.hover.c_str(), looks.pushed.c_str(), looks.grey.c_str(),
                              nullptr, &r, nullptr, bar, -1)) {
        return false;
    }
    *slot = arrow.release();
    return true;
}

// The thumb: a drag static of its picture's size, centred across the bar at the track start.
bool MakeThumb(CCtlScrollBar* bar, const pugi::xml_node* node, int line, const char* function, bool vertical) {
    // As with the arrows, the first thumb stays and later requests succeed without reading their
    // node.
    if (bar->m_thumb)
        return true;
    std::string picture;
    if (node) {
        const char* bg = CXmlAttrSet(*node).Find("background");
        if (!bg)
            ThrowQelException(kSource, line, function, "xml error: background must be specified");
        picture = bg;
    }
    int32_t w = 0, h = 0;
    PicSize(picture, &w, &h);
    const auto W = static_cast<uint32_t>(bar->m_localRect.right);
    const auto H = static_cast<uint32_t>(bar->m_localRect.bottom);
    // Only the place across the bar is settled here. Along the bar the thumb starts at 0, since
    // the track limits are not known until the parts exist.
    SRectI r = vertical ? SRectI{static_cast<int32_t>((W - static_cast<uint32_t>(w)) >> 1), 0, 0, 0}
                        : SRectI{0, static_cast<int32_t>((H - static_cast<uint32_t>(h)) >> 1), 0, 0};
    r.right = r.left + w;
    r.bottom = r.top + h;
    auto thumb = std::make_unique<CCtlDragStatic>();
    // A thumb without picture or size still exists; it only has nothing to show.
    if (!thumb->CCtlStatic::Create(picture.empty() ? nullptr : picture.c_str(), &r, bar, -1)) {
        thumb->m_x = static_cast<float>(r.left);
        thumb->m_y = static_cast<float>(r.top);
        thumb->m_localRect = {0, 0, w, h};
        bar->AddChild(thumb.get());
    }
    // Every path that returns true leaves m_thumb set, and the Create methods use it without a
    // test.
    bar->m_thumb = thumb.release();
    return true;
}

} // namespace

// ---- vertical ----

bool CCtlScrollBarV::CreateULButton(const pugi::xml_node* node) {
    // The two flags mean vertical and first, which puts this button above the bar at negative y.
    return MakeArrow(this, &m_upButton, node, 633, "Ctl2D::CCtlScrollBarV::CreateULButton", true, true);
}
bool CCtlScrollBarV::CreateDRButton(const pugi::xml_node* node) {
    return MakeArrow(this, &m_downButton, node, 709, "Ctl2D::CCtlScrollBarV::CreateDRButton", true, false);
}
bool CCtlScrollBarV::CreateHandle(const pugi::xml_node* node) {
    return MakeThumb(this, node, 784, "Ctl2D::CCtlScrollBarV::CreateHandle", true);
}

bool CCtlScrollBarV::Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node,
                            bool withButtons) {
    // The rectangle must be set before the parts are made, because they read m_localRect to find
    // their places.
    if (!C2DElement::Create(picName, rect))
        return false;
    m_withButtons = withButtons ? 1 : 0;
    if (withButtons) {
        if (!CreateParts(node))
            return false;
    } else {
        // Without buttons only the thumb is made.
        if (node)
            for (pugi::xml_node child = node->first_child(); child; child = child.next_sibling())
                if (std::string(child.name()) == "Handle" && !CreateHandle(&child))
                    return false;
        // Makes a thumb without picture when the node had no Handle; otherwise it changes nothing.
        if (!CreateHandle(nullptr))
            return false;
    }
    m_trackStartX = 0;
    m_trackEndX = m_localRect.right;
    if (withButtons && m_upButton) {
        // The height of the upper button insets both ends: with 16 in a bar 200 high the track
        // runs from 17 to 183.
        m_trackStartY = m_upButton->m_localRect.bottom + 1;
        m_trackEndY = m_localRect.bottom - (m_upButton->m_localRect.bottom + 1);
    } else {
        m_trackStartY = 0;
        m_trackEndY = m_localRect.bottom;
    }
    m_thumb->m_y = static_cast<float>(m_trackStartY);
    return ConnectParts(picName, parent);
}

void CCtlScrollBarV::UpdateInput() {
    UpdateTip();
    if (!m_changed)
        return;
    // Cleared before PlaceThumb, so that a new position set while the scroll event is raised stays
    // pending for the next update.
    m_changed = 0;
    PlaceThumb(true);
}

// ---- horizontal ----

bool CCtlScrollBarH::CreateULButton(const pugi::xml_node* node) {
    return MakeArrow(this, &m_upButton, node, 256, "Ctl2D::CCtlScrollBarH::CreateULButton", false, true);
}
bool CCtlScrollBarH::CreateDRButton(const pugi::xml_node* node) {
    return MakeArrow(this, &m_downButton, node, 332, "Ctl2D::CCtlScrollBarH::CreateDRButton", false, false);
}
bool CCtlScrollBarH::CreateHandle(const pugi::xml_node* node) {
    return MakeThumb(this, node, 404, "Ctl2D::CCtlScrollBarH::CreateHandle", false);
}

bool CCtlScrollBarH::Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node) {
    if (!C2DElement::Create(picName, rect))
        return false;
    if (!CreateParts(node))
        return false;
    // The width of the left button is used for both ends of the track, with one pixel of space
    // beside it.
    const int32_t buttonW = m_upButton ? m_upButton->m_localRect.right : 0;
    m_trackStartX = buttonW + 1;
    m_trackEndX = m_localRect.right - (buttonW + 1);
    m_trackStartY = 0;
    m_trackEndY = m_localRect.bottom;
    m_thumb->m_x = static_cast<float>(m_trackStartX);
    return ConnectParts(picName, parent);
}

void CCtlScrollBarH::UpdateInput() {
    UpdateTip();
    if (!m_changed)
        return;
    m_changed = 0;
    PlaceThumb(false);
}

// ---- slider ----

CCtlSlider::CCtlSlider() {
    m_maximum = 0;
    m_minimum = 0;
    m_position = 0;
    // The page size is the snap step here, so by default the slider stops at every whole number.
    m_pageSize = 1;
}

bool CCtlSlider::CreateHandle(const pugi::xml_node* node) {
    return MakeThumb(this, node, 404, "Ctl2D::CCtlScrollBarH::CreateHandle", false);
}

bool CCtlSlider::Create(const char* picName, const SRectI* rect, CCtlBase* parent, const pugi::xml_node* node) {
    if (!C2DElement::Create(picName, rect))
        return false;
    // The first element child describes the thumb, whatever its name is. CreateParts is not used,
    // because the slider's button creators return false and would make it fail.
    pugi::xml_node first;
    if (node)
        for (first = node->first_child(); first && first.type() != pugi::node_element; first = first.next_sibling()) {
        }
    if (!CreateHandle(first ? &first : nullptr) || !CreateHandle(nullptr))
        return false;
    m_trackStartX = 0;
    m_trackStartY = 0;
    m_trackEndX = m_localRect.right;
    m_trackEndY = m_localRect.bottom;
    m_thumb->m_x = 0;
    return ConnectParts(picName, parent);
}

int32_t CCtlSlider::Snap(int32_t position, int32_t minimum, int32_t maximum, int32_t step) {
    // A step of 0 or less would break the division below, so it counts as 1.
    const int64_t s = step > 0 ? step : 1;
    const int64_t p = position;
    if (p <= minimum)
        return minimum;
    // The first multiple at or above the position; none within the range leaves the position.
    int64_t v = minimum + (p - minimum + s - 1) / s * s;
    // With a range of 0 to 25 and a step of 10, position 23 rounds up to 30, which is outside, so
    // 23 itself is kept.
    if (v > maximum)
        return position;
    // With a minimum of 0 and a step of 10, 14 lies 4 above 10 and 6 below 20 and becomes 10; 15
    // is a tie and stays at 20.
    if (p - (v - s) < v - p)
        v -= s;
    return static_cast<int32_t>(v);
}

bool CCtlSlider::OnInput(const SInputEvent& event) {
    const SPointF point{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                        static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
    const bool onThumb = m_thumb && m_thumb->HitTest(point);
    const bool onBar = HitTest(point);
    TrackHover(event, onBar);
    // The thumb handles its own drag, so only a press beside it makes the slider jump.
    if (!onBar || onThumb || !TakeHover())
        return false;
    if (event.nType == INPUT_LBUTTON_DOWN) {
        SPointF local = point;
        ScreenToLocal(&local);
        const int32_t thumbW = m_thumb ? m_thumb->m_localRect.right : 0;
        const double length = static_cast<double>(m_trackEndX) - m_trackStartX - thumbW;
        // The thumb's left edge goes toward the pointer. With a track of 110, a thumb of 10 and a
        // range of 0 to 10, a press at 57 gives 5.7, cut to 5, and UpdateInput snaps the result.
        const double v = length > 0 ? (local.x - m_trackStartX) / length * (static_cast<double>(m_maximum) - m_minimum) + m_minimum
                                    : m_minimum;
        m_position = Clamp(static_cast<int32_t>(v));
        m_changed = 1;
    }
    return true;
}

void CCtlSlider::UpdateInput() {
    UpdateTip();
    if (!m_changed)
        return;
    m_changed = 0;
    if (m_minimum == m_maximum) {
        if (m_thumb)
            m_thumb->m_x = static_cast<float>(m_trackStartX);
        return;
    }
    // While dragging, DragThumb reports positions that are not snapped; the end of the drag sets
    // m_changed, so the snapped value follows from here.
    m_position = Snap(m_position, m_minimum, m_maximum, m_pageSize);
    PlaceThumb(false);
}

} // namespace Ctl2D
