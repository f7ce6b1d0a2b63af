/*
 * Gives a control its picture through a frame animation and turns input events into handler calls.
 * The animation is owned by the element's effect list, so the methods reach it through
 * GetAnimation, which checks that it still exists, or through Animation, which makes an empty one
 * when needed. Create and Attach load the picture first and link the control into its parent last.
 * OnInput raises key and wheel handlers before the hit test, and press handlers only for a press
 * inside.
 */
#include "2DControl/CtlStatic.h"

#include <exception>
#include <string>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/effects/EftAnimation.h"
#include "system/input/InputEvent.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

namespace {

constexpr const char* kSource = ".\\2DControl\\CtlStatic";

// The UI manager blocks static presses while a drag holds the mouse.
bool PressBlocked() {
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui && ui->GetPressFlag();
}

void LogError(const char* function, const char* text) {
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kSource, __LINE__, function, text);
}

} // namespace

CCtlStatic::~CCtlStatic() {
    // The animation belongs to the element's effect list, which deletes it.
    m_wheelList.clear();
}

CEftAnimation* CCtlStatic::GetAnimation() const {
    // The order matters: the element may have deleted the effect already, so the list is asked
    // before the pointer is followed. An effect marked as removed but not yet deleted counts as
    // none.
    if (!m_animation || !HasEffect(m_animation) || m_animation->IsRemoved())
        return nullptr;
    return m_animation;
}

bool CCtlStatic::MakeAnimation(const char* picName, int32_t repeatTimes, const char* function) {
    if (CEftAnimation* old = GetAnimation()) {
        // The element deletes the old animation at its next update; it does not run again.
        old->Remove();
    }
    // Cleared before loading, so a failed load leaves the control without an animation, not with
    // the removed one.
    m_animation = nullptr;
    SEftAnimationParam p;
    p.target = this;
    // An interval of 0 selects the default of 50 ms. The value is read here, so a later
    // SetAniInterval does not touch a running animation.
    p.interval = m_frameInterval ? static_cast<uint32_t>(m_frameInterval) : kDefaultFrameInterval;
    p.picName = picName ? picName : "";
    p.repeatTimes = repeatTimes;
    try {
        m_animation = new CEftAnimation(p);
    } catch (const CQelException& e) {
        LogError(function, e.GetMessage());
        return false;
    } catch (const std::exception& e) {
        LogError(function, e.what());
        return false;
    }
    return true;
}

CEftAnimation* CCtlStatic::Animation() {
    // A failed creation is logged and shows up as null from the second GetAnimation.
    if (!GetAnimation())
        MakeAnimation(nullptr, -1, "Ctl2D::CCtlStatic::Animation");
    return GetAnimation();
}

bool CCtlStatic::Create(const char* picName, const SRectI* rect, CCtlBase* parent, int32_t frameValue) {
    if (!C2DElement::Create(picName, rect))
        return false;
    if (picName && !MakeAnimation(picName, frameValue, "Ctl2D::CCtlStatic::Create"))
        return false;
    // Linked last, so after a failure no parent refers to the control and the caller can delete
    // it.
    if (parent)
        parent->AddChild(this);
    return true;
}

bool CCtlStatic::Attach(const char* picName, CCtlBase* parent) {
    if (picName && !MakeAnimation(picName, -1, "Ctl2D::CCtlStatic::Attach"))
        return false;
    if (parent)
        parent->AddChild(this);
    return true;
}

void CCtlStatic::SetPicture(const STexRect& frame) {
    if (CEftAnimation* animation = Animation())
        animation->SetFrames(std::vector<STexRect>{frame});
}

void CCtlStatic::GetFrames(std::vector<STexRect>& frames) const {
    // Reading uses GetAnimation and not Animation, so a query never creates an animation; without
    // one the caller's list is emptied.
    if (CEftAnimation* animation = GetAnimation())
        frames = animation->GetFrames();
    else
        frames.clear();
}

void CCtlStatic::SetAnimationName(const char* name) {
    if (CEftAnimation* animation = Animation())
        animation->SetAniName(name ? name : "");
}

void CCtlStatic::SetFrameList(const std::vector<STexRect>& frames) {
    if (CEftAnimation* animation = Animation())
        animation->SetFrameRange(frames);
}

void CCtlStatic::RestartAnimation() {
    CEftAnimation* animation = GetAnimation();
    if (!animation)
        return;
    animation->Reset();
    animation->Start();
}

void CCtlStatic::EnableScrollWheel(bool on) {
    if (!m_needScrollWheel)
        return;
    // The list may hold null entries, which are skipped.
    for (CCtlScrollBar* bar : m_wheelList)
        if (bar)
            bar->EnableWheel(on);
}

void CCtlStatic::SetAniPeriod(uint32_t period) {
    if (CEftAnimation* animation = GetAnimation())
        animation->SetInterval(period);
}

bool CCtlStatic::OnInput(const SInputEvent& event) {
    // The sender travels as an integer holding the address of its ICtlInput part. That can differ
    // from the address of the whole object, so a receiver must cast back to ICtlInput first.
    const auto source = reinterpret_cast<uintptr_t>(static_cast<ICtlInput*>(this));
    switch (event.nType) {
    case INPUT_KEY_DOWN:
        Raise(kOnKeyDown, event.nParam & 0xFF, event.nData, source);
        // Key events leave early because their data is no mouse position to hit-test.
        return false;
    case INPUT_KEY_UP:
        Raise(kOnKeyUp, event.nParam & 0xFF, event.nData, source);
        return false;
    case INPUT_WHEEL:
        // Whole notches with sign: 240 gives 2, -120 gives -1 and 60 gives 0.
        Raise(kOnWheel, source, static_cast<uintptr_t>(static_cast<intptr_t>(static_cast<int32_t>(event.nData) / 120)));
        break;
    default:
        break;
    }
    const auto x = static_cast<int16_t>(event.nData & 0xFFFF);
    const auto y = static_cast<int16_t>(event.nData >> 16);
    // Widened with sign, so a handler that narrows the value to 32 bits gets -2 back for -2.
    const auto wx = static_cast<uintptr_t>(static_cast<intptr_t>(x));
    const auto wy = static_cast<uintptr_t>(static_cast<intptr_t>(y));
    if (event.nType == INPUT_MOUSE_MOVE)
        Raise(kOnMove, source, wx, wy);
    const bool inside = HitTest({static_cast<float>(x), static_cast<float>(y)});
    // Must come before the return for outside positions, or the hover tracking would not learn
    // that the mouse has left.
    TrackHover(event, inside);
    if (!inside)
        return false;
    if (event.nType == INPUT_MOUSE_MOVE) {
        Raise(kOnMove, source, wx, wy);
    } else if (event.nType == INPUT_LBUTTON_DOWN) {
        // A blocked press silences the press handlers, but the press effect below is still raised.
        if (!PressBlocked())
            Raise(kOnStaticPress, source, wx, wy);
        if (m_needScrollWheel && !m_wheelList.empty())
            Raise(kOnPressEffect, source);
    }
    return TakeHover();
}

} // namespace Ctl2D
