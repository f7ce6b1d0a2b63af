/*
 * Draws a bar by cutting a foreground picture to the share of the range that the position has
 * reached, with a text label on top. SetPos and MoveTo only record what is wanted; UpdateInput
 * then takes one step per call, plain or animated, and refreshes the label. The plain step cuts
 * the frames' own edges when they have rectangles and otherwise crops the source rectangle, as the
 * animated step does. The edge lists keep the uncut frames, so they must be rebuilt whenever the
 * foreground's frames change. An effect can be placed at the bar's current end.
 */
#include "2DControl/bars/CtlProgressBar.h"

#include <cstdio>
#include <memory>

#include "2DControl/CtlLabel.h"
#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"
#include "system/input/InputEvent.h"

namespace Ctl2D {

CCtlProgressBar::~CCtlProgressBar() { m_effect.Stop(); }

bool CCtlProgressBar::Create(const char* forePic, const char* backPic, const SRectI* rect, CCtlBase* parent) {
    // The base element comes first because the sizes of the foreground and label are read from
    // m_localRect. Joining the parent waits until both children exist, so a failed Create never
    // attaches the bar.
    if (!C2DElement::Create(backPic, rect))
        return false;
    const int32_t W = m_localRect.right, H = m_localRect.bottom;
    const SRectI whole{0, 0, W, H};
    // The unique_ptr deletes the child if its own Create fails; it is released to the member only
    // after success.
    auto fore = std::make_unique<CCtlStatic>();
    if (!fore->Create(forePic, &whole, this, -1))
        return false;
    m_foreground = fore.release();
    std::vector<STexRect> frames;
    m_foreground->GetFrames(frames);
    for (const STexRect& f : frames) {
        m_hasRect.push_back(f.rectFlag);
        m_left.push_back(f.rectFlag ? f.left : 0);
        m_right.push_back(f.rectFlag ? f.right : 0);
        m_top.push_back(f.rectFlag ? f.top : 0);
        m_bottom.push_back(f.rectFlag ? f.bottom : 0);
    }
    auto label = std::make_unique<CCtlLabel>();
    if (!label->Create(nullptr, &whole, m_foreground, -1))
        return false;
    label->m_clipRect = whole;
    m_label = label.release();
    return Attach(backPic, parent);
}

void CCtlProgressBar::SetBarAnimation(const char* name) {
    if (!m_foreground || !name)
        return;
    m_foreground->SetAnimationName(name);
    m_foreground->GetFrames(m_barFrames);
    RebuildFrameEdges();
    // The bar takes the width of the first frame: edges 10 and 130 make it 120 wide. Later steps
    // scale by this width.
    if (!m_barFrames.empty() && m_barFrames[0].rectFlag)
        m_localRect.right = m_localRect.left + (m_barFrames[0].right - m_barFrames[0].left);
}

void CCtlProgressBar::SetForeFrames(const std::vector<STexRect>& frames) {
    if (!m_foreground)
        return;
    m_foreground->SetFrameList(frames);
    m_foreground->GetFrames(m_barFrames);
    RebuildFrameEdges();
}

void CCtlProgressBar::RebuildFrameEdges() {
    m_hasRect.clear();
    m_left.clear();
    m_right.clear();
    m_top.clear();
    m_bottom.clear();
    for (const STexRect& f : m_barFrames) {
        m_hasRect.push_back(f.rectFlag);
        m_left.push_back(f.rectFlag ? f.left : 0);
        m_right.push_back(f.rectFlag ? f.right : 0);
        m_top.push_back(f.rectFlag ? f.top : 0);
        m_bottom.push_back(f.rectFlag ? f.bottom : 0);
    }
    m_shown = m_position == INT32_MIN ? 0 : INT32_MIN; // the next step draws the new frames
}

void CCtlProgressBar::SetPos(int32_t value) {
    // The minimum is tested last: with a minimum above the maximum the minimum wins.
    int32_t position = value;
    if (position > m_maximum)
        position = m_maximum;
    if (position < m_minimum)
        position = m_minimum;
    // Only the number changes here. The picture follows at the next step, and a move begun by
    // MoveTo is cancelled. Clearing m_customText lets the percentage replace a text set by
    // SetText.
    m_position = position;
    m_animated = 0;
    m_customText = 0;
}

void CCtlProgressBar::MoveTo(int32_t target) {
    // The target is stored as given, without the clamping of SetPos.
    m_target = target;
    m_animated = 1;
    m_done = 0;
}

void CCtlProgressBar::GetText(std::string& out) {
    if (m_minimum != m_maximum) {
        // Doubles keep the differences from overflowing, and the cast cuts the fraction: position
        // 1 in 0 to 3 shows 33%. An empty range would divide by zero, so it returns the previous
        // text.
        const double percent = (static_cast<double>(m_position) - m_minimum) * 100.0 / (static_cast<double>(m_maximum) - m_minimum);
        char buffer[32];
        std::snprintf(buffer, sizeof(buffer), "%d%%", static_cast<int32_t>(percent));
        m_percentText = buffer;
    }
    out = m_percentText;
}

void CCtlProgressBar::SetText(const std::string& text) {
    if (m_label)
        m_label->SetText(text);
    // Keeps UpdateInput from overwriting the text with the percentage until the next SetPos. A
    // non-empty m_staticText still comes first.
    m_customText = 1;
}

bool CCtlProgressBar::OnInput(const SInputEvent& event) {
    // The point is packed as two signed 16-bit halves, x in the low one. The casts restore
    // negative coordinates: a low half of 0xFFF6 is -10, not 65526.
    const SPointF p{static_cast<float>(static_cast<int16_t>(event.nData & 0xFFFF)),
                    static_cast<float>(static_cast<int16_t>(event.nData >> 16))};
    const bool inside = HitTest(p);
    TrackHover(event, inside);
    return inside;
}

void CCtlProgressBar::CopyClip() {
    if (m_clip && m_foreground) {
        m_foreground->m_clip = 1;
        m_foreground->m_clipRect = m_clipRect;
    }
}

void CCtlProgressBar::CropSource(int32_t mode) {
    const int64_t W = m_localRect.right, H = m_localRect.bottom;
    const int64_t r = static_cast<int64_t>(m_maximum) - m_minimum;
    if (r == 0 || !m_foreground)
        return;
    // The products are formed in 64 bits, since position times width can exceed 32. With a width
    // of 200, a range of 0 to 100 and position 25, dW is 50 (the filled part) and eW is 150 (the
    // rest).
    const auto dW = static_cast<int32_t>((static_cast<int64_t>(m_position) - m_minimum) * W / r);
    const auto eW = static_cast<int32_t>((static_cast<int64_t>(m_maximum) - m_position) * W / r);
    const auto dH = static_cast<int32_t>((static_cast<int64_t>(m_position) - m_minimum) * H / r);
    const auto eH = static_cast<int32_t>((static_cast<int64_t>(m_maximum) - m_position) * H / r);
    const auto w = static_cast<int32_t>(W), h = static_cast<int32_t>(H);
    SRectI s{0, 0, w, h};
    switch (mode) {
    case kFromLeft: s = {0, 0, dW, h}; break;
    case kFromRight: s = {eW, 0, w, h}; break;
    // The source window keeps its full width and is shifted instead: with eW at 150 and a width of
    // 200 it runs from -150 to 50.
    case kSliding: s = {-eW, 0, w - eW, h}; break;
    case kFromBottom: s = {0, dH, w, h}; break;
    case kTopPart: s = {0, 0, w, eH}; break;
    default: return;
    }
    m_foreground->SetSourceRect(s.left, s.top, s.right, s.bottom);
    m_foreground->m_fullSrcRect = s;
}

void CCtlProgressBar::PlainStep() {
    m_position += m_step;
    // Nothing is redrawn while the position equals the one last drawn; RebuildFrameEdges changes
    // m_shown to get past this test.
    if (m_position == m_shown)
        return;
    if (m_position > m_maximum)
        m_position = m_maximum;
    if (m_minimum == m_maximum)
        return;
    const int64_t W = m_localRect.right, H = m_localRect.bottom;
    const int64_t r = static_cast<int64_t>(m_maximum) - m_minimum;
    const auto dW = static_cast<int32_t>((static_cast<int64_t>(m_position) - m_minimum) * W / r);
    const auto eW = static_cast<int32_t>((static_cast<int64_t>(m_maximum) - m_position) * W / r);
    const auto eH = static_cast<int32_t>((static_cast<int64_t>(m_maximum) - m_position) * H / r);
    bool anyRect = false;
    for (uint8_t has : m_hasRect)
        anyRect = anyRect || has;
    if (anyRect && m_fillMode >= kFromLeft && m_fillMode <= kFromBottom) {
        std::vector<STexRect> frames;
        m_foreground->GetFrames(frames);
        // The frames read back still carry the previous step's cut. Each new edge is therefore
        // computed from the saved uncut edges, so cuts do not add up from step to step.
        for (size_t i = 0; i < frames.size() && i < m_hasRect.size(); ++i) {
            if (!m_hasRect[i])
                continue;
            STexRect& f = frames[i];
            switch (m_fillMode) {
            case kFromLeft: f.right = m_left[i] + dW; break;
            case kFromRight: f.left = m_left[i] + eW; break;
            case kSliding: f.right = m_right[i] - eW; break;
            case kFromBottom: f.top = m_top[i] + eH; break;
            default: break;
            }
        }
        if (!frames.empty()) {
            if (m_fillMode == kSliding)
                m_foreground->m_x = static_cast<float>(m_right[0] - frames[0].right);
            else if (m_fillMode == kFromBottom)
                m_foreground->m_y = static_cast<float>(frames[0].top - m_top[0]);
        }
        m_foreground->SetFrameList(frames);
    } else {
        CropSource(m_fillMode);
    }
    m_shown = m_position;
    CopyClip();
}

void CCtlProgressBar::AnimatedStep() {
    // Arrival is reported by the call after the one that reached the target, so the last position
    // is drawn first.
    if (m_position == m_target) {
        m_done = 1;
        return;
    }
    m_done = 0;
    // kTopPart moves towards smaller positions, the other modes towards larger ones. A target on
    // the wrong side is taken at once instead of being approached.
    const bool rising = m_fillMode != kTopPart;
    if ((rising && m_target < m_position) || (!rising && m_target > m_position))
        m_position = m_target;
    // The move stops on its target rather than stepping past it.
    const int64_t next = static_cast<int64_t>(m_position) + m_step;
    // From 90 with step 15 and target 100, next would be 105, so the position becomes 100. The sum
    // is 64-bit so that it cannot wrap.
    if ((m_step > 0 && next > m_target && m_position <= m_target) || (m_step < 0 && next < m_target && m_position >= m_target))
        m_position = m_target;
    else
        m_position = static_cast<int32_t>(next);
    CropSource(m_fillMode);
    if (m_fillMode == kFromBottom && m_foreground && !m_top.empty()) {
        const int64_t r = static_cast<int64_t>(m_maximum) - m_minimum;
        if (r != 0)
            m_foreground->m_y = static_cast<float>((static_cast<int64_t>(m_position) - m_minimum) * m_localRect.bottom / r);
    }
    m_shown = m_position;
    CopyClip();
}

void CCtlProgressBar::UpdateInput() {
    UpdateTip();
    // The step runs before the label is filled, so the percentage belongs to the position just
    // drawn.
    if (m_animated)
        AnimatedStep();
    else
        PlainStep();
    if (!m_label)
        return;
    if (!m_staticText.empty()) {
        m_label->SetText(m_staticText);
    } else if (!m_customText && m_minimum != m_maximum) {
        std::string text;
        GetText(text);
        m_label->SetText(text);
    }
}

bool CCtlProgressBar::EffectPlacement(float* x, SRectI* clip) const {
    const int32_t W = m_localRect.right, H = m_localRect.bottom;
    const int32_t r = m_maximum - m_minimum;
    // A range of 1 would make r / 2 zero in the division below. On false neither output is
    // written.
    if (r < 2)
        return false;
    // The offset is measured from the bar's centre. For 0 to 100 and a width of 200, position 50
    // gives 0, less 2 for the inner case; position 0 gives -100 plus 12, so -88, with the clip
    // widened by 8 on each side.
    float v = static_cast<float>((m_position - m_maximum / 2) * (W / 2)) / static_cast<float>(r / 2);
    int32_t widen = 0;
    if (m_position == m_minimum) {
        v += static_cast<float>(6 * W / r);
        widen = 4 * W / r;
    } else if (m_position == m_maximum) {
        v -= static_cast<float>(9 * W / r);
        widen = 4 * W / r;
    } else {
        v -= static_cast<float>(W / r);
    }
    SRectI screen{0, 0, W, H};
    LocalToScreen(&screen);
    screen.left -= widen;
    screen.right += widen;
    if (x)
        *x = v;
    if (clip)
        *clip = screen;
    return true;
}

bool CCtlProgressBar::PlaceEffect(int32_t effectId, uint8_t pass) {
    float x = 0;
    SRectI clip;
    if (!EffectPlacement(&x, &clip))
        return false;
    using plat::math::Matrix;
    using plat::math::Vector3;
    const Vector3 eye{0.0f, 0.0f, -1000.0f}, at{0.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};
    Matrix view, projection;
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    // The projection spans exactly the bar's width and height around the origin, which is why x
    // counts from the centre. The effect lies 1000 from the eye, inside the far plane at 1200.
    plat::math::MatrixOrthoLH(&projection, static_cast<float>(m_localRect.right), static_cast<float>(m_localRect.bottom),
                              0.0f, 1200.0f);
    m_effect.SetTransform(Vector3{x, 0.0f, 0.0f}, Vector3{0.0f, 0.0f, 0.0f}, Vector3{1.0f, 1.0f, 1.0f});
    m_effect.SetViewportRect(plat::gfx::Rect{clip.left, clip.top, clip.right, clip.bottom});
    m_effect.Play(effectId, CEffectInstance::kSceneEffect, pass, 1, &view, &projection);
    return true;
}

} // namespace Ctl2D
