// The label's per-frame step and its timed text modes.
#include "2DControl/CtlLabel.h"

#include "2DControl/labels/TextMeasure.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/render/FontMgr.h"

namespace Ctl2D {

namespace {

constexpr uint32_t kBlinkColours[4] = {0xff000000, 0x80000000, 0x00000000, 0x80000000};
constexpr uint32_t kPulseColours[10] = {0xffff12d7, 0xffcc1ade, 0xff9922e4, 0xff6629eb, 0xff3331f1,
                                 0xff0039f8, 0xff3331f1, 0xff6629eb, 0xff9922e4, 0xffcc1ade};
// A blank run never grows past this, even when the font engine measures nothing.
constexpr size_t kMaxBlankRun = 512;

} // namespace

// Runs once per frame. The font is fetched first, and the text mode moves on only when the clock
// reports kModeStepMs elapsed, so without a clock the mode stands still.
void CCtlLabel::UpdateInput() {
    if (m_fontDirty) {
        if (CFontMgr* fonts = CFontMgr::Get())
            m_font = fonts->GetFont(m_fontFace.c_str(), 0, m_fontHeight, m_weight, m_italic != 0);
        m_fontDirty = 0;
    }
    UpdateTip();
    if (m_expressions) {
        // Expression pictures and animations were created without a parent, so they are stepped
        // from here. The qualified call runs C2DElement's own Update, not an override.
        for (auto& e : m_entries)
            e->ctl->C2DElement::Update();
        for (auto& a : m_animations)
            a->C2DElement::Update();
    }
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (ILocalTime* clock = inst->GetLocalTime())
            if (clock->IsElapsed(&m_lastTick, kModeStepMs, true))
                StepTextMode();
}

void CCtlLabel::StepTextMode() {
    switch (m_textMode) {
    case kBlink:
        // Blink and pulse share m_counter and SetTextMode does not clear it, hence the remainder
        // before indexing: a 7 left by the pulse reads blink entry 3.
        m_textColour = kBlinkColours[m_counter % 4];
        m_counter = (m_counter + 1) % 4;
        break;
    case kPulse:
        m_textColour = kPulseColours[m_counter % 10];
        m_counter = (m_counter + 1) % 10;
        break;
    case kMarquee:
        MarqueeStep();
        break;
    case kReset:
        // Set again at every step, so another text colour lasts only until the next step while
        // this mode stands.
        m_textColour = 0xff000000;
        break;
    default:
        break;
    }
}

// For the marquee, m_text must hold the full text at this call: it becomes the source and is then
// replaced by blanks, from which the text scrolls in.
void CCtlLabel::SetTextMode(uint8_t mode) {
    if (mode == kMarquee) {
        m_marqueeSource = m_text;
        m_blankRun.clear();
        const int32_t width = m_localRect.right - m_localRect.left;
        // Adds blanks until they cover the label. At 4 pixels a blank, a width of 100 takes 25. A
        // label without width gets an empty run, and MarqueeStep then does nothing.
        while (m_blankRun.size() < kMaxBlankRun &&
               MeasureWidth(m_font, m_blankRun.c_str(), static_cast<int32_t>(m_blankRun.size())) < width)
            m_blankRun.insert(m_blankRun.begin(), ' ');
        m_text = m_blankRun;
        m_sourcePos = 0;
        m_fillCount = 0;
        m_pendingBlank = 0;
    }
    m_textMode = mode;
}

// Moves the text on by one character: the first character's n bytes leave and as many enter at the
// end, so the byte length stays constant. Where the sizes differ, a filler blank takes the spare
// byte and m_pendingBlank says that the last byte is such a filler.
void CCtlLabel::MarqueeStep() {
    std::string& shown = m_text;
    if (shown.empty() || m_blankRun.empty())
        return;
    const size_t length = shown.size();
    const auto* src = m_marqueeSource.data();
    const auto srcSize = static_cast<int32_t>(m_marqueeSource.size());
    const int32_t n = CharBytes(shown.data(), 0, static_cast<int32_t>(length));
    shown.erase(0, static_cast<size_t>(n));
    const auto dropBlank = [&] {
        if (m_pendingBlank && !shown.empty() && shown.back() == ' ')
            shown.pop_back();
    };
    if (m_sourcePos < srcSize) {
        const int32_t pos = m_sourcePos;
        const int32_t e = CharBytes(src, pos, srcSize);
        if (e == n) {
            const bool pending = m_pendingBlank != 0;
            dropBlank();
            shown.append(src + pos, static_cast<size_t>(e));
            if (pending)
                shown += ' ';
            m_sourcePos += e;
        } else if (n == 2 && e == 1) {
            // Two bytes left and the filler makes a third to fill: either this byte and a whole
            // two-byte character, or two single bytes and a new filler.
            if (m_pendingBlank) {
                dropBlank();
                const bool nextDouble = pos + 2 < srcSize && static_cast<unsigned char>(src[pos + 1]) >= 0x80;
                if (nextDouble) {
                    shown.append(src + pos, 3);
                    m_sourcePos += 3;
                    m_pendingBlank = 0;
                } else {
                    const int32_t take = pos + 1 < srcSize ? 2 : 1;
                    shown.append(src + pos, static_cast<size_t>(take));
                    shown += ' ';
                    m_sourcePos += take;
                }
            } else {
                shown += src[pos];
                shown += ' ';
                m_sourcePos += 1;
                m_pendingBlank = 1;
            }
        } else { // n == 1, e == 2
            if (m_pendingBlank) {
                dropBlank();
                shown.append(src + pos, 2);
                m_sourcePos += 2;
                m_pendingBlank = 0;
            } else {
                // One byte cannot hold the two-byte character, so the source waits. The next step
                // drops this filler and, if one more byte leaves, has room for both.
                shown += ' ';
                m_pendingBlank = 1;
            }
        }
    } else {
        // The source is used up, so blanks follow. Once as many bytes have left as the blank run
        // holds, no source text is shown and the cycle starts again.
        m_fillCount += n;
        if (static_cast<size_t>(m_fillCount) < m_blankRun.size()) {
            shown.append(static_cast<size_t>(n), ' ');
        } else {
            m_fillCount = 0;
            m_sourcePos = 0;
            m_pendingBlank = 0;
            shown = m_blankRun;
        }
    }
    // The shown text keeps its length whatever the source's last bytes were.
    if (shown.size() < length) {
        shown.append(length - shown.size(), ' ');
    } else if (shown.size() > length) {
        shown.resize(length);
    }
}

} // namespace Ctl2D
