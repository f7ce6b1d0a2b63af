// A label's text with chat expression codes: laid out in lines with 24 x 24 pictures.
#include <set>

#include "2DControl/CtlLabel.h"
#include "2DControl/labels/TextMeasure.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {

constexpr int32_t kPictureSize = 24;

} // namespace

// Splits the text greedily into m_lines in one forward pass, which needs m_entries sorted by
// start, and notes in each entry the line it falls on. The lines keep the text's bytes unchanged,
// codes included, so their sizes add up to byte offsets into the text; DrawExpressionLines relies
// on that. Empty text gives no lines.
void CCtlLabel::LayOutExpressions(const std::string& text) {
    CPicFolderScope folder("Expressions\\");
    m_entries.clear();
    m_lines.clear();
    CChatHelper::FindExpressionCodes(text, &m_entries);
    const int32_t width = m_localRect.right - m_localRect.left;
    const auto total = static_cast<int32_t>(text.size());
    int32_t lineStart = 0, line = 0;
    size_t next = 0; // first entry not yet laid out
    while (lineStart < total) {
        int32_t i = lineStart, w = 0, lastStart = lineStart;
        size_t code = next, lastCode = next;
        bool lastWasCode = false, overflow = false;
        while (i < total) {
            // Passes over a code that starts inside the one just laid out, since i already stands
            // behind its first byte.
            while (code < m_entries.size() && m_entries[code]->start < i)
                ++code;
            lastStart = i;
            if (code < m_entries.size() && m_entries[code]->start == i) {
                ExpressionOccurrence& e = *m_entries[code];
                // A right edge of 0 marks a control that is not created yet. A code met again
                // after it moved to the next line skips this and only has its line rewritten. The
                // control gets no parent, so UpdateInput steps it and DrawExpressionLines draws
                // it.
                if (e.ctl->m_localRect.right == 0) {
                    const SRectI r{0, 0, kPictureSize, kPictureSize};
                    e.ctl->SetAniInterval(static_cast<int32_t>(e.period));
                    e.ctl->Create(e.picture.c_str(), &r, nullptr, -1);
                }
                e.line = line;
                w += kPictureSize;
                lastCode = code;
                lastWasCode = true;
                i = e.end + 1;
                ++code;
            } else {
                const int32_t bytes = CharBytes(text.data(), i, total);
                w += CharWidth(m_font, text.data() + i, bytes);
                lastWasCode = false;
                i += bytes;
            }
            // An exact fit stays on the line. With a width of 100, four pictures take 96 and a
            // fifth makes 120, so the fifth starts the next line.
            if (w > width) {
                overflow = true;
                break;
            }
        }
        int32_t cut = overflow ? lastStart : total;
        // Every line takes at least one item, so a narrow label still ends.
        if (cut <= lineStart)
            cut = i;
        // The test on cut leaves out the forced case. In a label 10 wide, a picture at the line's
        // start overflows at once, cut becomes i and the picture stays here, so code must not be
        // set back.
        if (overflow && lastWasCode && cut == lastStart)
            code = lastCode; // the code moves to the next line
        m_lines.push_back(text.substr(static_cast<size_t>(lineStart), static_cast<size_t>(cut - lineStart)));
        next = code;
        lineStart = cut;
        ++line;
    }
}

// Adds the large animation that DrawExpressionLines then shows in place of the text. It does
// nothing while expressions are off.
void CCtlLabel::AddExpressionAnimation() {
    if (!m_expressions)
        return;
    CPicFolderScope folder("Expressions\\");
    auto picture = std::make_unique<CCtlStatic>();
    picture->SetAniInterval(200);
    const SRectI r{0, 0, 50, 50};
    picture->Create("S_Expression2.an", &r, nullptr, -1);
    m_animations.push_back(std::move(picture));
    m_bigExpression = 1;
}

// Draws by byte offset into m_text, so m_text must still hold the very text that LayOutExpressions
// split.
void CCtlLabel::DrawExpressionLines() {
    if (m_bigExpression) {
        if (!m_animations.empty()) {
            CCtlStatic& big = *m_animations.front();
            big.m_x = 0;
            big.m_y = 0;
            big.Draw(this);
        }
        return;
    }
    std::set<int32_t> lineIndexes;
    for (const auto& e : m_entries)
        lineIndexes.insert(e->line);
    const int32_t k = static_cast<int32_t>(lineIndexes.size());
    const int32_t textHeight = FontHeight(m_font);
    const int32_t width = m_localRect.right - m_localRect.left;
    // Lifts the block by half the height that the picture lines after the first add. With a text
    // height of 12 and three picture lines, y starts at -(24 - 12) * 2 / 2 = -12.
    int32_t y = k > 1 ? -(kPictureSize - textHeight) * (k - 1) / 2 : 0;
    int32_t offset = 0;
    for (size_t l = 0; l < m_lines.size(); ++l) {
        const std::string& line = m_lines[l];
        if (line.empty())
            break;
        const auto end = offset + static_cast<int32_t>(line.size());
        bool hasPicture = false;
        int32_t x = 0, from = offset;
        for (const auto& e : m_entries) {
            // An entry without a created control is passed over and leaves from where it is, so
            // its code is drawn as ordinary text.
            if (e->line != static_cast<int32_t>(l) || e->start < offset || e->start >= end || e->ctl->m_localRect.right == 0)
                continue;
            hasPicture = true;
            if (e->start > from) {
                const int32_t w = MeasureWidth(m_font, m_text.data() + from, e->start - from);
                const SRectI r{x, y, x + w, y + kPictureSize};
                DrawText(m_font, m_text.data() + from, e->start - from, &r, 32 | 4, m_textColour);
                x += w;
            }
            e->ctl->m_x = static_cast<float>(x);
            e->ctl->m_y = static_cast<float>(y);
            e->ctl->Draw(this);
            x += kPictureSize;
            from = e->end + 1;
        }
        if (hasPicture) {
            if (from < end) {
                const SRectI r{x, y, width + kPictureSize, y + kPictureSize};
                DrawText(m_font, m_text.data() + from, end - from, &r, 32 | 4, m_textColour);
            }
            y += kPictureSize;
        } else {
            // The label's horizontal format applies only here; a line with pictures is set from x
            // = 0, run by run.
            const SRectI r{0, y, width, y + textHeight};
            DrawText(m_font, line.c_str(), -1, &r, 32 | m_hFormat, m_textColour);
            y += textHeight;
        }
        offset = end;
    }
}

} // namespace Ctl2D
