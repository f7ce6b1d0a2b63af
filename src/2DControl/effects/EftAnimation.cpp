/*
 * Shows a list of texture rectangles one after another on an element, one per interval. The frames
 * come from the picture manager or straight from a caller, and Update does its own timing instead
 * of using StepByRule. A zero m_lastStep means that the first frame is still to be shown. A pass
 * is counted when the frame index wraps to zero, and that count is held against the repeat limit.
 */
#include "2DControl/effects/EftAnimation.h"

#include "2DControl/batch/2DElement.h"
#include "ui/PicFolder.h"
#include "system/render/UIPicMgr.h"

namespace Ctl2D {

CEftAnimation::CEftAnimation(const SEftAnimationParam& p) : CEftBase(p.target, p.startTime, p.repeatTimes) {
    SetInterval(p.interval);
    try {
        SetAniName(p.picName);
    } catch (...) {
        // The base already attached this effect; an effect that is not made must not stay
        // on the element's list.
        if (m_target)
            m_target->DetachEffect(this);
        throw;
    }
}

void CEftAnimation::Reset() {
    m_repeatCount = 0;
    m_frameIndex = 0;
    m_running = 0;
}

void CEftAnimation::SetFrames(const std::vector<STexRect>& frames) {
    m_frames = frames;
    m_frameIndex = 0;
    m_lastStep = 0;
}

void CEftAnimation::SetFrameRange(std::vector<STexRect> frames) {
    m_frames.clear();
    for (const STexRect& f : frames)
        m_frames.push_back(f);
    m_frameIndex = 0;
    m_lastStep = 0;
}

void CEftAnimation::LoadFrames(const std::string& name, bool alsoFrameLists) {
    m_frames.clear();
    // m_lastStep is left alone, so frames loaded while the animation is playing wait for the next
    // due step.
    m_frameIndex = 0;
    CUIPicMgr* pics = CUIPicMgr::Get();
    // The old frames are already gone here, so an empty name leaves nothing to play and the
    // element keeps its picture.
    if (name.empty() || !pics)
        return;
    const std::string path = GetCurPicFolder() + name;
    if (alsoFrameLists)
        pics->GetAnimPic(path.c_str(), &m_frames);
    else
        pics->GetPic(path.c_str(), &m_frames);
}

void CEftAnimation::SetAniName(const std::string& name) { LoadFrames(name, false); }

void CEftAnimation::SetAniNameAlt(const std::string& name) { LoadFrames(name, true); }

void CEftAnimation::ShowFrame() {
    const STexRect& f = m_frames[m_frameIndex];
    const SRectI rect{f.left, f.top, f.right, f.bottom};
    m_target->SetPic(f.handle, f.rectFlag ? &rect : nullptr);
}

void CEftAnimation::Advance() {
    // The list must not be empty, or the modulo divides by zero; Update checks this first. With
    // three frames, index 2 goes to 0 and one pass is counted.
    m_frameIndex = (m_frameIndex + 1) % m_frames.size();
    if (m_frameIndex == 0)
        ++m_repeatCount;
}

void CEftAnimation::Update() {
    // A picture that was not found leaves nothing to show: the element keeps what it has.
    if (!m_target || m_frames.empty())
        return;
    const uint32_t t = m_target->m_elapsed;
    const uint32_t steps = (t - m_lastStep) / SafeInterval(m_interval);
    if (LimitReached())
        InvokeEffectDelegates(EndList(), this);
    if (t < m_startTime)
        return;
    if (m_lastStep != 0 && t - m_lastStep < m_interval)
        return;
    if (m_lastStep == 0) {
        InvokeEffectDelegates(StartList(), this);
        // A start handler can replace or clear the frames, so the list and the index are checked
        // again before ShowFrame reads from them.
        if (m_frames.empty())
            return;
        if (m_frameIndex >= m_frames.size())
            m_frameIndex = 0;
        ShowFrame();
        Advance();
    } else {
        for (uint32_t i = 0; i < steps; ++i) {
            if (LimitReached()) {
                InvokeEffectDelegates(EndList(), this);
                m_lastStep = t;
                return;
            }
            if (m_frames.empty())
                return;
            if (m_frameIndex >= m_frames.size())
                m_frameIndex = 0;
            ShowFrame();
            Advance();
        }
    }
    // Time left over is dropped: 130 ms at an interval of 50 shows two frames, and the other 30 ms
    // are not carried over.
    m_lastStep = t;
}

} // namespace Ctl2D
