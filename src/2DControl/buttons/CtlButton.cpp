/*
 * Runs a push button: mouse events change a few flags and raise handler lists, and once a frame
 * those flags choose the one picture that plays. Create builds the state looks on top of the label
 * and binds the button's own notifications, which play the sounds. OnInput passes each event
 * through TakeEvent, which does the hit test and hover tracking, before it acts on the event type.
 * UpdateInput then reads m_pushed, m_hoverLook and m_disabled, so a flag changed by an event shows
 * at the next update. In hover events the value 0 means entering and 1 leaving.
 */
#include "2DControl/buttons/CtlButton.h"

#include <exception>

#include "2DControl/effects/EftAnimation.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/input/InputEvent.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

namespace {

constexpr const char* kSource = ".\\2DControl\\CtlButton";

void LogButtonError(const char* function, const char* text) {
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kSource, __LINE__, function, text);
}

// The low 16 bits hold x and the next 16 bits y, both signed, so that positions left of or above
// the origin survive while the mouse is captured: 0xFFF60014 gives x = 20, y = -10.
SPointF EventPoint(const SInputEvent& event) {
    return {static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
            static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
}

void SetPressFlag() {
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->SetPressFlag(1);
}

} // namespace

void PlayEffectIndex(int32_t index) {
    // Indexes outside the effect table play nothing.
    if (index < 0 || index >= CCtlButton::kEffectCount)
        return;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(index, 0, false);
}

CCtlButton::CCtlButton() = default;
CCtlButton::~CCtlButton() = default;

// Builds one look and stores it only when its constructor succeeds; an exception is logged and
// becomes false, so Create can undo its work. A null picture name is passed on as an empty one.
bool CCtlButton::MakeStateAni(int index, const char* picName, int32_t repeat) {
    SEftAnimationParam p;
    p.target = this;
    p.interval = kFrameMs;
    p.picName = picName ? picName : "";
    p.repeatTimes = repeat;
    try {
        m_states[index] = new CEftAnimation(p);
    } catch (const CQelException& e) {
        LogButtonError("Ctl2D::CCtlButton::Create", e.GetMessage());
        return false;
    } catch (const std::exception& e) {
        LogButtonError("Ctl2D::CCtlButton::Create", e.what());
        return false;
    }
    m_states[index]->SetPause(index != kHoverLook);
    return true;
}

// The label part must come first: it links the button to its parent and sets the rectangle that
// SetHitMask measures the mask against.
bool CCtlButton::Create(const char* bgNormal, const char* bgHover, const char* bgPushed, const char* bgDisabled,
                        const char* bgFocus, const SRectI* rect, const char* maskFile, CCtlBase* parent,
                        int32_t repeat) {
    if (!CCtlLabel::Create(bgNormal, rect, parent, repeat))
        return false;
    // The order must match EState, because the array position becomes the index in m_states.
    const char* names[4] = {bgHover, bgPushed, bgDisabled, bgFocus};
    for (int i = 0; i < 4; ++i) {
        if (!MakeStateAni(i, names[i], repeat)) {
            // The label's Create has already linked the button, so a failed look has to take it
            // out of the parent again.
            RemoveFromParent();
            m_parent = nullptr;
            m_nextSibling = nullptr;
            return false;
        }
    }
    if (maskFile) {
        // SetHitMask puts this back to 1 when it rejects the file, so a bad mask does not make
        // Create fail.
        m_rectOnly = 0;
        SetHitMask(maskFile);
    }
    // The click and hover notifications ride on the button's own lists, so a check button's
    // toggle and every sound keep the order of the handlers bound before and after.
    AddHandler(kOnClick, MakeDelegate(this, &CCtlButton::ClickNotify));
    // HoverNotify calls the virtual OnHoverNotify, so a derived button changes the reaction by
    // overriding that, without binding again.
    AddHandler(kOnHover, MakeDelegate(this, &CCtlButton::HoverNotify));
    return true;
}

bool CCtlButton::SetHitMask(const char* fileName) {
    if (!fileName)
        return false;
    // The file is tried in a temporary first; m_mask is filled only once the size has been
    // accepted.
    CBitArray mask;
    const std::string path = GetCurPicFolder() + fileName;
    if (!mask.LoadFromFile(path.c_str())) {
        LogButtonError("Ctl2D::CCtlButton::SetHitMask", ("hit mask not loaded, the rectangle is used: " + path).c_str());
        m_rectOnly = 1;
        return false;
    }
    // One bit per pixel: a file with more words than the control has pixels for is not its mask.
    const uint64_t pixels = uint64_t(static_cast<uint32_t>(m_localRect.right - m_localRect.left)) *
                            static_cast<uint32_t>(m_localRect.bottom - m_localRect.top);
    // Rounded up to whole 32-bit words: a 40 x 20 control has 800 pixels and needs 25 words. A
    // smaller mask is accepted, and an empty control still allows one word.
    const uint64_t needed = (pixels + 31) / 32;
    if (mask.GetWordCount() > (needed > 1 ? needed : 1)) {
        LogButtonError("Ctl2D::CCtlButton::SetHitMask", ("hit mask larger than the control: " + path).c_str());
        m_rectOnly = 1;
        return false;
    }
    m_mask.LoadFromFile(path.c_str());
    m_rectOnly = 0;
    return true;
}

// The rectangle test comes first as the cheap way out; only points inside it are converted to
// local pixels and looked up in the mask.
bool CCtlButton::HitTestMasked(const SPointF& point) const {
    if (!HitTest(point))
        return false;
    if (m_rectOnly)
        return true;
    SPointF local = point;
    ScreenToLocal(&local);
    const auto x = static_cast<int64_t>(local.x);
    const auto y = static_cast<int64_t>(local.y);
    const int64_t w = m_localRect.right - m_localRect.left;
    if (x < 0 || y < 0 || x >= w)
        return false;
    // The bits run row by row without padding: with a width of 40, pixel (5, 2) is bit 85. This is
    // why x must be checked against the width, or it would read a bit of the next row.
    const int64_t bit = y * w + x;
    // Pixels beyond the mask's bits are outside.
    return bit <= 0xFFFFFFFFll && m_mask.Test(static_cast<uint32_t>(bit));
}

void CCtlButton::SetStateAni(const char* picName, int index) {
    if (CEftAnimation* a = GetStateAni(index)) {
        try {
            a->SetAniName(picName ? picName : "");
        } catch (const std::exception& e) {
            LogButtonError("Ctl2D::CCtlButton::SetStateAni", e.what());
        }
    }
}

void CCtlButton::SetStateAniName(const std::string& picName, int index) { SetStateAni(picName.c_str(), index); }

void CCtlButton::SetStateFrames(const std::vector<STexRect>& frames, int index) {
    if (CEftAnimation* a = GetStateAni(index))
        a->SetFrames(frames);
}

// The effect list owns the looks, so a stored pointer counts only while HasEffect still finds it
// there. Callers must expect null.
CEftAnimation* CCtlButton::GetStateAni(int index) const {
    if (index < 0 || index > 3 || !m_states[index] || !HasEffect(m_states[index]))
        return nullptr;
    return m_states[index];
}

// Does not set m_pushed, so the release that follows finds no push to end and raises no second
// click.
void CCtlButton::DoubleClickInside(uintptr_t pos) {
    ReleaseCaptureIfHeld();
    Raise(kOnDoubleClick, Self(), pos);
    m_hoverLook = 1;
}

// A click needs both a press that began on this button and a release inside it. The push and the
// capture are ended before the click handlers run, so they see the button released.
void CCtlButton::EndPush(bool inside, uintptr_t pos) {
    if (!m_pushed)
        return;
    m_pushed = 0;
    ReleaseCaptureIfHeld();
    if (inside)
        Raise(kOnClick, 1, Self(), pos);
}

void CCtlButton::RaiseHover(int32_t value) { Raise(kOnHover, Self(), static_cast<uintptr_t>(value)); }

bool CCtlButton::TakeEvent(const SInputEvent& event, bool* inside, bool clearInputHover) {
    *inside = HitTestMasked(EventPoint(event));
    TrackHover(event, *inside);
    // A captured button keeps receiving events from outside its area; without that it would miss
    // the release after the mouse was dragged off.
    if (TakeHover() && (IsCaptured() || *inside))
        return true;
    if (!clearInputHover && event.nType == INPUT_KEY_UP)
        Raise(kOnKeyUp, event.nParam, event.nData, Self());
    // The leave is raised only if the hover look was on, so further events elsewhere do not repeat
    // it.
    if (m_hoverLook)
        RaiseHover(1);
    m_hoverLook = 0;
    // A check box keeps its pushed (checked) look.
    if (clearInputHover)
        m_hover = 0;
    else
        m_pushed = 0;
    return false;
}

bool CCtlButton::OnInput(const SInputEvent& event) {
    bool inside = false;
    if (!TakeEvent(event, &inside, false))
        return false;
    const uintptr_t pos = event.nData;
    switch (event.nType) {
    case INPUT_LBUTTON_DOWN:
        if (!inside)
            break;
        // Starts the auto-repeat clock, so the first repeated click comes more than kRepeatMs
        // after the press.
        m_lastRepeat = LocalNow();
        m_hoverLook = 0;
        m_pushed = 1;
        SetCaptured(true);
        Raise(kOnPress, Self(), 0);
        SetPressFlag();
        break;
    case INPUT_RBUTTON_DOWN:
        if (inside && m_hoverLook)
            Raise(kOnRightPress, Self(), 1);
        break;
    case INPUT_LBUTTON_UP:
        // The order is fixed: kOnClick is raised in here, then kOnReleaseInside follows.
        EndPush(inside, pos);
        if (inside) {
            Raise(kOnReleaseInside, Self(), 0);
            m_hoverLook = 1;
        } else {
            // The press cleared m_hoverLook, so TakeEvent would not report this leave later; it
            // has to be raised here.
            RaiseHover(1);
        }
        break;
    case INPUT_MOUSE_MOVE:
        // While the button is held, moves change nothing, so the pushed look stays even when the
        // mouse is dragged outside.
        if (m_pushed)
            break;
        if (!m_hoverLook)
            RaiseHover(0);
        m_hoverLook = 1;
        break;
    case INPUT_LBUTTON_DBLCLK:
        if (inside)
            DoubleClickInside(pos);
        break;
    default:
        break;
    }
    return true;
}

void CCtlButton::UpdateInput() {
    if (m_autoRepeat && m_pushed && IsCaptured() && GetFocusCtl() == this) {
        const uint32_t now = LocalNow();
        // The unsigned difference stays right when the clock wraps round. At exactly 100 ms
        // nothing happens yet; at 101 ms a click is raised and the clock restarts.
        if (now - m_lastRepeat > kRepeatMs) {
            m_lastRepeat = now;
            Raise(kOnClick, 1, Self(), 0);
        }
    }
    // One look at a time: disabled beats pushed, pushed beats hover, hover beats normal. Only
    // the button's own disabled flag shows the disabled look.
    CEftAnimation* background = GetAnimation();
    // Everything is paused first and one look resumed below, so no earlier look can keep playing
    // beside the new one.
    for (CEftAnimation* a : m_states)
        if (a && HasEffect(a))
            a->SetPause(true);
    if (background)
        background->SetPause(true);
    int32_t look = -1;
    if (m_disabled) {
        look = kDisabledLook;
        // A button disabled under the mouse raises its leave here; clearing the flag keeps that to
        // one time.
        if (m_hoverLook) {
            RaiseHover(1);
            m_hoverLook = 0;
        }
    } else if (m_pushed) {
        look = kPushedLook;
    } else if (m_hoverLook) {
        look = kHoverLook;
    }
    m_shownLook = look;
    if (look < 0) {
        if (background)
            background->SetPause(false);
    } else if (CEftAnimation* a = GetStateAni(look)) {
        a->SetPause(false);
    }
    // The font re-creation, the tip and the text modes of the label.
    CCtlLabel::UpdateInput();
}

void CCtlButton::OnChildNotify(int32_t code, ICtlInput*, int32_t) { PlayClickSound(code); }
void CCtlButton::OnHoverNotify(ICtlInput*, int32_t value) { PlayHoverSound(value); }

void CCtlButton::PlayClickSound(int32_t) {
    if (m_clickSoundOn)
        PlayEffectIndex(m_clickSound);
}

void CCtlButton::PlayHoverSound(int32_t value) {
    // Only entering (0) makes a sound. m_hoverSoundOn starts at 0, so hovering is silent until it
    // is switched on.
    if (m_hoverSoundOn && value == 0)
        PlayEffectIndex(m_hoverSound);
}

} // namespace Ctl2D
