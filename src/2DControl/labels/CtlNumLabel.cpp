/*
 * Shows a number by giving each position, a child label, one frame of a shared strip. Create
 * measures the strip, builds the positions and paints the first value; later values pass through
 * ShowDigits, which splits them into digits, and ShowFrame, which sets or hides one position.
 * m_shownFrames records what each position shows, and the minus sign is placed from it. RollTo
 * only prepares a count and starts the pulses, so UpdateRoll must be called each frame to move the
 * number.
 */
#include "2DControl/labels/CtlNumLabel.h"

#include <memory>

#include "2DControl/CtlLabel.h"
#include "2DControl/effects/EftScale.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {


constexpr int32_t kMinusFrame = 10;

} // namespace

// Spacing and zero hiding must be set before this call, because the positions are placed and
// painted here.
bool CCtlNumLabel::Create(const SRectI* rect, uint32_t value, const char* digitName, uint16_t count, CCtlBase* parent) {
    m_shown = m_target = static_cast<int32_t>(value);
    m_count = count;
    int32_t w = 0, h = 0;
    CUIPicMgr* pics = digitName && *digitName ? CUIPicMgr::Get() : nullptr;
    if (pics) {
        const std::string path = GetCurPicFolder() + (digitName ? digitName : "");
        const STexRect first = pics->GetPicRect(path.c_str(), &w, &h);
        if (first.rectFlag) {
            w = first.right - first.left;
            h = first.bottom - first.top;
        }
        pics->GetPic(path.c_str(), &m_frames);
    }
    // Without a picture of that name the strip given before (if any) sizes the digits.
    if ((w <= 0 || h <= 0) && !m_frames.empty()) {
        w = m_frames[0].right - m_frames[0].left;
        h = m_frames[0].bottom - m_frames[0].top;
    }
    // Without any strip the digits still take a pixel each, showing no frame: a screen that names
    // a strip its pictures lack still loads.
    if (w <= 0 || h <= 0)
        w = h = 1;
    int32_t x = 0;
    for (uint16_t i = 0; i < count; ++i) {
        auto digit = std::make_unique<CCtlLabel>();
        const SRectI r{x, 0, x + w, h};
        if (!digit->Create(nullptr, &r, this, -1))
            return false;
        m_digits.push_back(digit.release());
        m_effects.push_back(nullptr);
        x += w + m_spacing;
    }
    // The record must have its full size before ShowDigits, which writes it by index.
    m_shownFrames.assign(count, -1);
    ShowDigits(value);
    // A layout that gives no size gets the digits' extent.
    SRectI own = rect ? *rect : SRectI{0, 0, 0, 0};
    // x still includes the spacing after the last digit: three digits 10 wide with spacing 2 give
    // an extent of 36.
    if (own.right == own.left || own.bottom == own.top) {
        own.right = own.left + (x > 0 ? x : 1);
        own.bottom = own.top + (h > 0 ? h : 1);
    }
    return CCtlStatic::Create(nullptr, &own, parent, -1);
}

void CCtlNumLabel::ShowFrame(size_t position, int32_t frame) {
    CCtlLabel* digit = m_digits[position];
    // A frame the strip lacks shows nothing.
    if (frame < 0 || static_cast<size_t>(frame) >= m_frames.size()) {
        digit->SetVisible(false);
        m_shownFrames[position] = -1;
        return;
    }
    digit->SetPicture(m_frames[static_cast<size_t>(frame)]);
    digit->SetVisible(true);
    m_shownFrames[position] = frame;
}

void CCtlNumLabel::ShowDigits(uint64_t value) {
    if (m_digits.empty())
        return;
    // limit is ten to the number of positions, held below overflow of 64 bits. With three
    // positions it is 1000, so 1234 becomes 999, while 45 gives the digits 0, 4, 5.
    uint64_t limit = 1;
    for (size_t i = 0; i < m_digits.size() && limit <= UINT64_MAX / 10; ++i)
        limit *= 10;
    if (value >= limit)
        value = limit - 1;
    uint64_t weight = limit / 10;
    bool leading = true;
    for (size_t i = 0; i < m_digits.size(); ++i, weight /= 10) {
        const auto d = static_cast<int32_t>(weight ? value / weight % 10 : 0);
        const bool last = i + 1 == m_digits.size();
        if (d != 0)
            leading = false;
        // The last position is exempt, so the value 0 still shows one digit.
        if (m_hideZero && leading && !last) {
            m_digits[i]->SetVisible(false);
            m_shownFrames[i] = -1;
            continue;
        }
        ShowFrame(i, d);
    }
}

void CCtlNumLabel::SetNumber(uint32_t value) {
    m_shown = static_cast<int32_t>(value);
    ShowDigits(value);
}

void CCtlNumLabel::SetSignedNumber(int32_t value) {
    // Widened first, because the magnitude of INT32_MIN does not fit in 32 bits. m_shown keeps the
    // magnitude without the sign: -5 leaves 5.
    const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    m_shown = static_cast<int32_t>(magnitude > INT32_MAX ? INT32_MAX : magnitude);
    ShowDigits(static_cast<uint64_t>(magnitude));
    if (value >= 0 || !m_hideZero)
        return;
    // The minus takes the hidden position before the first digit. For -45 in four positions the
    // frames are -1, -1, 4, 5, so it goes to position 1; when no position is free it is left out.
    size_t firstShown = 0;
    while (firstShown < m_shownFrames.size() && m_shownFrames[firstShown] < 0)
        ++firstShown;
    if (firstShown == 0 || firstShown >= m_shownFrames.size())
        return;
    ShowFrame(firstShown - 1, kMinusFrame);
}

void CCtlNumLabel::RollTo(int32_t value) {
    if (!m_rollEnabled || value == m_shown)
        return;
    m_running = m_shown;
    m_target = value;
    m_rollStart = LocalNow();
    m_rollState = kRollStarted;
    // Twenty steps of kRollStepMs fill kRollMs. From 0 to 100 the step is 5; from 0 to 15 it is 0,
    // and the number changes only when the time is up. The 64-bit difference cannot overflow.
    m_step = static_cast<int32_t>((static_cast<int64_t>(m_target) - m_shown) / 20);
    for (size_t i = 0; i < m_digits.size(); ++i) {
        CCtlLabel* digit = m_digits[i];
        // A digit keeps one pulse: a roll that starts again replays it.
        if (m_effects[i] && digit->HasEffect(m_effects[i]) && !m_effects[i]->IsRemoved()) {
            m_effects[i]->Play();
            continue;
        }
        SEftScaleParam p;
        p.target = digit;
        p.interval = 50;
        p.centreX = static_cast<float>(digit->m_localRect.right) / 2;
        p.centreY = static_cast<float>(digit->m_localRect.bottom) / 2;
        p.startRatioX = p.startRatioY = 1.0f;
        p.endRatioX = p.endRatioY = 1.3f;
        p.duration = 500;
        p.backward = true;
        p.repeatTimes = 1;
        auto* effect = new CEftScale(p);
        effect->Play();
        m_effects[i] = effect;
    }
}

void CCtlNumLabel::UpdateRoll() {
    // A label at 0 is painted again at every update, so a strip or zero hiding set later shows at
    // the next one.
    if (m_shown == 0)
        SetSignedNumber(0);
    if (!m_rollEnabled || m_rollState == kRollDone)
        return;
    const uint32_t now = LocalNow();
    // Tested before the step pacing, so the end of the roll never waits for a step and the target
    // is shown whatever the division by 20 left over. The unsigned difference stays right when the
    // clock wraps.
    if (now - m_rollStart >= kRollMs) {
        SetNumber(static_cast<uint32_t>(m_target));
        m_shown = m_target;
        m_rollState = kRollDone;
        return;
    }
    if (now - m_lastStep < kRollStepMs)
        return;
    if (m_running == m_target) {
        m_rollState = kRollDone;
        m_shown = m_target;
        return;
    }
    m_running += m_step;
    SetNumber(static_cast<uint32_t>(m_running));
    m_lastStep = now;
}

std::vector<int32_t> CCtlNumLabel::ShownFrames() const { return m_shownFrames; }

} // namespace Ctl2D
