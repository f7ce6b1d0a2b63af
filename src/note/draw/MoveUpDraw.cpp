// The move-up room's notes and key panel: the chart marks the measures that are shown, and the
// notes of a marked pair stand still on the panel (one pixel a tick) while the player plays them,
// with a countdown bar in the second half; under the panel the six keys, the direction keys and
// the blinking level picture.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "note/engine/NewNote.h"
#include "note/draw/PictureRect.h"
#include "system/render/RenderSysD3D.h"

using Ctl2D::SRectI;


namespace {
constexpr int kMeasureTicks = 192;
} // namespace

// The mark is the event three quarters into channel 8 of the measure: row 3 of 4 or row 6 of 8,
// which is tick 144 both times. DrawMoveUpNotes leaves out that same tick of lane 6, so the mark
// is never drawn as a note.
bool CNewNote::IsMoveUpMarked(int measure) const
{
    const SNotePackage* p = GetPackage(measure, 8);
    if (!p || p->count == 0)
        return false;
    const size_t row = static_cast<size_t>(3 * p->count / 4);
    return row < p->events.size() && p->events[row] != 0;
}

// Maps a pair of measures to fixed rows, where the marked measure is the second of the pair. It
// also decides whether DrawMoveUpPanel shows anything, so it must run earlier in the frame.
void CNewNote::DrawMoveUpNotes(int pass)
{
    const uint32_t now = ReadClock();
    if (now - m_phaseTimer >= 200u) {
        m_phaseTimer = now;
        // The mask keeps the phase within 0 to 3, four pictures for each animation.
        m_animPhase = (m_animPhase + 1) & 3;
    }
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SetTextureAddress(0, 0);
    const int p = static_cast<int>(std::trunc(m_position));
    const int measure = p / kMeasureTicks;
    int s = measure * kMeasureTicks;
    // The end is exclusive: two measures and one tick.
    int top = s + 385;
    if (top < 0 || s >= static_cast<int>(m_endTick))
        return;
    m_shownMeasure = measure;
    // Cleared before the mark test, so that returning for an unmarked pair also hides the key
    // panel.
    m_moveUpShowing = 0;
    SetMoveUpJudgeLine(false, m_moveUpLineY);
    const bool marked = IsMoveUpMarked(measure);
    const int lastMeasure = static_cast<int>(m_measureCount) + 1;
    const bool nextMarked = measure + 1 <= lastMeasure && IsMoveUpMarked(measure + 1);
    if (!marked && !nextMarked)
        return;
    m_moveUpShowing = 1;
    const int levelLast = static_cast<int>(m_header.MeasureCount(0)) + 1;
    // In the measure before a marked one the panel shows at once, but the notes wait until half
    // the measure, 96 ticks, has passed.
    if (measure + 1 <= levelLast && nextMarked && p - s < 96)
        return;
    // Keeps the rows still across the bar line. With measure 5 marked, s is 768 during measure 4;
    // in measure 5 it would become 960, and the step back returns it to 768.
    if (marked) { // the pair began one measure earlier
        s -= kMeasureTicks;
        top -= kMeasureTicks;
    }
    // Counted from the start of the pair, the line moves one pixel a tick: 145 ticks in, it stands
    // at 508, and at 355 ticks at 298.
    if (p - s > 144 && p - s < 356)
        SetMoveUpJudgeLine(true, static_cast<float>(s - p + kMeasureTicks) + 461.0f);
    if (top < 0 || s >= static_cast<int>(m_endTick))
        return;
    top = std::min(top, static_cast<int>(m_endTick));
    // Goes from late ticks to early ones, so earlier notes are drawn over later ones where they
    // overlap, and m_laneY is left with the earliest note drawn.
    for (int t = top - 1; t >= s; --t) {
        if (t < 0)
            continue;
        const int y = 628 - (t - s);
        const int m = t / kMeasureTicks, r = t % kMeasureTicks;
        for (int c = 2; c <= m_lastLaneChannel; ++c) {
            const SNotePackage* pk = GetPackage(m, c);
            // Also rejects packages with fewer events than rows, and those of more than 192 rows,
            // whose step of 0 would break the remainder below.
            if (!pk || !pk->count || pk->events.size() < pk->count || kMeasureTicks / pk->count == 0)
                continue;
            const int step = kMeasureTicks / pk->count;
            // Only ticks that fall on a row carry an event: with 8 rows the step is 24, so tick 48
            // is row 2 and tick 50 is skipped.
            if (r % step)
                continue;
            const int i = r / step;
            const uint32_t code = pk->events[static_cast<size_t>(i)];
            if (!code)
                continue;
            const int lane = c - 2;
            int result = 0;
            if (const SResultPackage* res = GetResult(m, lane))
                if (static_cast<size_t>(i) < res->rows.size())
                    result = res->rows[static_cast<size_t>(i)];
            // Results of 3 and above remove the note; 1 and 2 keep it but turn it grey in the call
            // below.
            if (result >= 3 || (lane == 6 && r == 144))
                continue;
            // Lanes 1 and 4 animate through pictures 4 to 7, the others through 0 to 3.
            const int image = lane == 1 || lane == 4 ? m_animPhase + 4 : m_animPhase;
            const int laneY = m_judgeLineOffset - y;
            m_laneY[lane] = laneY;
            SRectI rect;
            if (!GetNoteImageRect(lane, false, rect, image))
                continue;
            DrawNote(pass, image, GetLaneX(lane), laneY, rect, c, code, result == 1 || result == 2 ? 0 : 1,
                     0xFFFFFFFFu, -10000);
        }
    }
}

void CNewNote::DrawMoveUpPanel()
{
    if (!m_moveUpShowing)
        return;
    static const float kKeyX[6] = {276, 313, 348, 383, 418, 453};
    char name[48];
    auto draw = [this](float x, float y, uint32_t texture) {
        const SRectI r = note::WholePictureRect(texture);
        m_drawElement->DrawPic(x, y, texture, &r, 0xFFFFFFFFu);
    };
    for (int k = 0; k < 6; ++k) {
        std::snprintf(name, sizeof(name), "MoveUp_1\\Key_%d_%d.png", k, m_pressed[k] ? 1 : 0);
        draw(kKeyX[k], 557, GetPicture(name));
    }
    static const struct {
        // The columns mirror each other around 378, where the single picture 2 stands.
        int picture;
        float x;
    } kDirections[5] = {{0, 308}, {0, 448}, {1, 343}, {1, 413}, {2, 378}};
    for (const auto& d : kDirections) {
        std::snprintf(name, sizeof(name), "MoveUp_1\\Key%d.png", d.picture);
        draw(d.x, 557, GetPicture(name));
    }
    if (m_moveUpLevel >= 1 && m_moveUpLevel <= 3) {
        // Alternates between the two pictures of a level every 250 clock units.
        std::snprintf(name, sizeof(name), "MoveUp_1\\level%d%d.png", m_moveUpLevel, ReadClock() % 500 < 250 ? 1 : 0);
        draw(488, 335, GetPicture(name));
    }
}
