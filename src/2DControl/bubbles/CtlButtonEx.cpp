/*
 * Builds one draggable text bubble from a button and an inner label, and moves it in timed steps.
 * The label setters do nothing until Create has made the label. Mouse events come in through
 * OnMouse, which moves the bubble while it is pushed; UpdateInput moves it the rest of the time. A
 * bubble at index 0 or without a newer neighbour eases to its rest position or drifts from it, and
 * any other eases to a spot below its newer neighbour, so the chain links and indices must be
 * right before updating.
 */
#include "2DControl/bubbles/CtlButtonEx.h"

#include <cmath>
#include <string>

#include "2DControl/bubbles/BubbleClock.h"
#include "system/base/LogMgr.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

const SRectI CCtlButtonEx::kTextRects[kSizeClassCount] = {
    {63, 48, 109, 64}, {59, 48, 114, 64}, {54, 48, 118, 64}, {50, 48, 122, 64},
    {45, 48, 127, 64}, {42, 48, 132, 64}, {37, 48, 137, 64}, {32, 46, 141, 62},
    {39, 41, 134, 73}, {29, 40, 144, 72}, {19, 40, 156, 72},
};

namespace {

// A third of the way per 50 ms step.
constexpr float kFollowFactor = 0.006666667f * 50.0f;
// Share of the drift covered per follow step: a drift of -10 moves the bubble 0.625 pixel a step,
// about 16 steps in all.
constexpr float kDriftStep = 0.0625f;

// Each half goes through int16_t to keep its sign: a low half of 0xFFFF gives x = -1, not 65535.
SPointF EventPoint(const SInputEvent& event) {
    return {static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
            static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
}

int32_t ClampClass(int32_t k) { return k < 0 ? 0 : (k >= CCtlButtonEx::kSizeClassCount ? CCtlButtonEx::kSizeClassCount - 1 : k); }

} // namespace

CCtlButtonEx::CCtlButtonEx() { m_className = "CCtlButtonEx"; }
CCtlButtonEx::~CCtlButtonEx() = default;

bool CCtlButtonEx::Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgFocus,
                          const SRectI* rect, const char* maskFile, CCtlBase* parent) {
    if (!CCtlButton::Create(bgNormal, bgHover, bgPushed, bgHover, bgFocus, rect, maskFile, parent, 1))
        return false;
    auto* label = new CCtlLabel();
    label->EnableExpressions(true);
    label->m_fontFace = m_fontFace;
    label->m_fontHeight = m_fontHeight;
    label->m_weight = m_weight;
    label->m_italic = m_italic;
    const std::string empty = m_folder + "empty.an";
    if (!label->Create(empty.c_str(), &kTextRects[ClampClass(m_sizeClass)], this, -1)) {
        delete label;
        return false;
    }
    // The zero turns single-line layout off, so the text can wrap within its rectangle.
    label->SetFormat(label->m_hFormat, label->m_vFormat, 0);
    // Stored only after it was created, so a failed create leaves no pointer to the deleted label.
    m_label = label;
    return true;
}

bool CCtlButtonEx::CreateForSizeClass(const SRectI* rect, CCtlBase* parent) {
    if (m_sizeClass < 0 || m_sizeClass >= kSizeClassCount) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, ".\\2DControl\\CtlButtonEx", __LINE__, "Ctl2D::CCtlButtonEx::CreateForSizeClass",
                       ("no bubble of size class " + std::to_string(m_sizeClass)).c_str());
        return false;
    }
    // Classes count from 0 and the files from 1: class 0 loads N1.an, 1.an and 1.msk, class 10
    // loads N11.an, 11.an and 11.msk.
    const std::string n = std::to_string(m_sizeClass + 1);
    const std::string normal = m_folder + "N" + n + ".an";
    const std::string look = m_folder + n + ".an";
    const std::string mask = m_folder + n + ".msk";
    return Create(normal.c_str(), look.c_str(), look.c_str(), normal.c_str(), rect, mask.c_str(), parent);
}

void CCtlButtonEx::AddExpressionAnimation() {
    if (m_label)
        m_label->AddExpressionAnimation();
}

void CCtlButtonEx::SetFontHandle(uint32_t font) {
    if (m_label) {
        m_label->m_font = font;
        m_label->m_fontDirty = 0;
    }
}

void CCtlButtonEx::SetBackFrames(const std::vector<STexRect>& frames) {
    if (m_label)
        m_label->SetFrameList(frames);
}

void CCtlButtonEx::SetBackPicture(const char* name) {
    if (m_label && name)
        m_label->SetAnimationName(name);
}

void CCtlButtonEx::SetText(const std::string& text) {
    if (m_label)
        m_label->SetText(text);
}

void CCtlButtonEx::SetTextInt(int32_t value) {
    if (m_label)
        m_label->SetTextInt(value);
}

void CCtlButtonEx::SetTextColor(uint32_t argb) {
    if (m_label)
        m_label->SetTextColor(argb);
}

bool CCtlButtonEx::IsTextEmpty() const { return !m_label || m_label->GetText().empty(); }

void CCtlButtonEx::SetFontName(const std::string& face) {
    if (m_label)
        m_label->SetFontName(face);
}

void CCtlButtonEx::SetFontHeight(int32_t height) {
    if (m_label)
        m_label->SetFontHeight(height);
}

void CCtlButtonEx::SetHAlign(uint32_t align) {
    if (m_label)
        m_label->SetFormat(align, m_label->m_vFormat, m_label->m_singleLine);
}

void CCtlButtonEx::SetVAlign(uint32_t align) {
    if (m_label)
        m_label->SetFormat(m_label->m_hFormat, align, m_label->m_singleLine);
}

void CCtlButtonEx::SetSingleLine(bool single) {
    if (m_label)
        m_label->SetFormat(m_label->m_hFormat, m_label->m_vFormat, single ? 32u : 0u);
}

void CCtlButtonEx::SetBold() {
    if (m_label)
        m_label->SetBold();
}

void CCtlButtonEx::SetItalic(bool italic) {
    if (m_label && m_label->m_italic != (italic ? 1 : 0)) {
        m_label->m_italic = italic ? 1 : 0;
        // Another slant needs another font, so the label must make it again; SetFontHandle clears
        // this mark to keep the font it was given.
        m_label->m_fontDirty = 1;
    }
}

// For a height of 100, class 7 gives 35, class 8 gives 35 + 10 = 45 and class 10 gives 35 + 30 =
// 65.
float CCtlButtonEx::Gap() const {
    const float height = static_cast<float>(m_localRect.bottom - m_localRect.top);
    float gap = 0.35f * height;
    if (m_sizeClass >= 8)
        gap += static_cast<float>(10 * m_sizeClass - 70);
    return gap;
}

bool CCtlButtonEx::OnMouse(const SInputEvent& event) {
    bool inside = false;
    if (!TakeEvent(event, &inside, false))
        return false;
    const SPointF mouse = EventPoint(event);
    switch (event.nType) {
    case INPUT_LBUTTON_DOWN:
        if (!inside)
            break;
        // A press ends the drift, and clearing m_arrived holds back the next one until the
        // released bubble has settled again.
        m_drifting = 0;
        m_arrived = 0;
        Raise(kOnPress, Self(), 0);
        m_pushed = 1;
        SetCaptured(true);
        // The offset keeps the grabbed point under the mouse: pressed at (110, 60) with the bubble
        // at (100, 50), a move to (150, 90) puts the bubble at (140, 80).
        m_dragOffset[0] = mouse.x - m_x;
        m_dragOffset[1] = mouse.y - m_y;
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->SetPressFlag(1);
        break;
    case INPUT_RBUTTON_DOWN:
        if (inside && m_hoverLook)
            Raise(kOnRightPress, Self(), 1);
        break;
    case INPUT_LBUTTON_UP:
        EndPush(inside, event.nData);
        if (inside) {
            if (!m_hoverLook)
                RaiseHover(0);
            m_hoverLook = 1;
        } else {
            RaiseHover(1);
            m_hoverLook = 0;
        }
        break;
    case INPUT_MOUSE_MOVE:
        if (m_pushed) {
            m_x = mouse.x - m_dragOffset[0];
            m_y = mouse.y - m_dragOffset[1];
        } else {
            // Hover is raised once on entry; later moves find m_hoverLook already set.
            if (!m_hoverLook)
                RaiseHover(0);
            m_hoverLook = 1;
        }
        break;
    default:
        break;
    }
    return true;
}

void CCtlButtonEx::FollowStep() {
    if (m_chainIndex == 0 || !m_newer) {
        if (!m_drifting) {
            m_x += (m_rest[0] - m_x) * kFollowFactor;
            m_y += (m_rest[1] - m_y) * kFollowFactor;
            // Easing by thirds only nears the rest position (90 pixels away, then 60, then 40), so
            // within one pixel counts as arrived. Only y is tested.
            m_arrived = std::fabs(m_y - m_rest[1]) <= 1.0f ? 1 : 0;
            return;
        }
        const float target = m_rest[1] + m_drift[1];
        m_y += m_drift[1] * kDriftStep;
        // The drift ends near its target or once past it: a bubble that set off a little away
        // from its rest (back from a drag) never comes within 0.1 pixel of the target.
        const bool past = m_drift[1] < 0.0f ? m_y <= target : m_y >= target;
        if (past || std::fabs(target - m_y) < 0.1f) {
            // The height reached becomes the new rest; otherwise the next step would ease the
            // bubble back down.
            m_rest[1] = m_y;
            m_drifting = 0;
        }
        return;
    }
    // The target is the neighbour's present position, not its rest, so a drag or drift passes down
    // the chain with a growing lag.
    const float tx = m_newer->m_x;
    const float ty = m_newer->m_y + Gap();
    m_x += (tx - m_x) * kFollowFactor;
    m_y += (ty - m_y) * kFollowFactor;
}

void CCtlButtonEx::UpdateInput() {
    // The timer is tested last, so it restarts only when a drift really begins.
    if (m_chainIndex == 0 && !m_pushed && m_arrived && !m_drifting && LocalElapsed(&m_lastDrift, kDriftMs)) {
        m_drifting = 1;
        m_drift[1] = kDriftY;
    }
    // Here the timer is tested first, so it keeps restarting during a drag and no overdue step
    // falls due at release.
    if (LocalElapsed(&m_lastFollow, kFollowStepMs) && !m_pushed)
        FollowStep();
    CCtlButton::UpdateInput();
}

} // namespace Ctl2D
