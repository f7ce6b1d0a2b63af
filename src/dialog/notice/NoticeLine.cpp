/*
 * Runs one line of text across the screen and measures text for it. SetText stores the text, its
 * width and the start time; Render then derives the position from the clock each frame, so speed
 * does not depend on the frame rate. The line switches itself off once its end has passed the left
 * edge. InitFont has to come before SetText, since the width is measured with that font.
 */
#include "dialog/notice/NoticeLine.h"

#include <cstring>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "dialog/notice/NoticeContext.h"
#include "net/Msg.h"
#include "system/render/FontD3DWin.h"
#include "system/render/FontMgr.h"

namespace {
constexpr uint32_t kMsPerPixel = 20;
constexpr size_t kTextLimit = 1024; // the line's text buffer, terminator included

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Byte length of the character at `i` (a lead byte at the end counts alone).
size_t CharLength(const std::string& text, size_t i)
{
    return IsLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}
} // namespace

int32_t NoticeScrollOffset(uint32_t now, uint32_t start)
{
    // The unsigned difference stays right when the clock wraps past 32 bits. Started at 1000 and
    // read at 1050, the line has moved 50 / 20 = 2 pixels.
    return static_cast<int32_t>((now - start) / kMsPerPixel & 0x7FFFFFFF);
}

int32_t NoticeTextWidth(uint32_t font, const char* text, int32_t length)
{
    CFontMgr* fonts = CFontMgr::Get();
    if (!fonts || !text || length <= 0)
        return 0;
    SFontSize size;
    if (fonts->MeasureText(font, text, length, CNoticeLine::kTextFormat, &size) < 0)
        return 0;
    return size.cx > 0 ? size.cx : 0;
}

size_t NoticeFittingLength(uint32_t font, const std::string& text, int32_t width)
{
    // Widths grow with the prefix: the longest fitting prefix is found by halving over the
    // character boundaries.
    std::vector<size_t> ends;
    ends.reserve(text.size());
    for (size_t i = 0; i < text.size(); i += CharLength(text, i))
        ends.push_back(i + CharLength(text, i));
    // ends[hi] and beyond are too wide. With ends {1, 3, 5} measuring 7, 21 and 35 pixels and a
    // limit of 21, mid 1 fits (lo 2), mid 2 does not (hi 2), and the result is ends[1] = 3 bytes.
    size_t lo = 0, hi = ends.size(); // ends[0..lo) fit
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (NoticeTextWidth(font, text.data(), static_cast<int32_t>(ends[mid])) <= width)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo == 0 ? 0 : ends[lo - 1];
}

CNoticeLine::CNoticeLine(float top, float bottom, int32_t textTop, int32_t textBottom)
    : m_top(top), m_bottom(bottom), m_textTop(textTop), m_textBottom(textBottom)
{
}

void CNoticeLine::InitFont()
{
    if (CFontMgr* fonts = CFontMgr::Get())
        m_font = fonts->GetFont("SimSun", 0, 14, 400, false);
}

bool CNoticeLine::SetText(const char* text)
{
    if (!text)
        return false;
    const size_t length = std::strlen(text);
    m_text.assign(text, GbkCutLength(text, length, kTextLimit - 1));
    const int32_t width = NoticeTextWidth(m_font, m_text.data(), static_cast<int32_t>(m_text.size()));
    if (width == 0)
        return false;
    m_width = width;
    m_startTime = NoticeNow();
    m_offset = 0;
    m_active = 1;
    return true;
}

void CNoticeLine::Render()
{
    if (!m_active)
        return;
    m_offset = NoticeScrollOffset(NoticeNow(), m_startTime);
    if (Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch()) {
        const float strip[6] = {0.0f, m_top, kScreenWidth, m_bottom, 0.0f, 0.0f};
        batch->DrawPrimitive(strip, 0, kStripColour, nullptr, Ctl2D::kPrimFilledRect);
        const int32_t right = static_cast<int32_t>(kScreenWidth);
        // The left edge starts at 800 and moves left with the offset: at offset 300 the text
        // begins at x 500.
        const Ctl2D::SRectI rect{right - m_offset, m_textTop, right, m_textBottom};
        batch->DrawString(rect, 0, m_font, m_text.c_str(), -1, kTextFormat, kTextColour, 0, 0, nullptr);
    }
    // The text's right edge is at 800 - offset + width, so a 200-pixel text ends at offset 1001,
    // about 20 seconds after its start. The sum is taken in 64 bits so that a huge width cannot
    // overflow it.
    if (static_cast<int64_t>(m_offset) > static_cast<int64_t>(m_width) + static_cast<int64_t>(kScreenWidth))
        m_active = 0;
}
