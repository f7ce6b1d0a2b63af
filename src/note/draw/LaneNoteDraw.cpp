// The lane notes of one panel: the visible tick rows from the top of the panel down to just
// below the judge line, every lane note of them handed to the sprite drawer, then the long-note
// list drawn from its records.
#include <algorithm>
#include <cmath>

#include "2DControl/batch/2DBatch.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "system/render/RenderSysD3D.h"

using Ctl2D::SRectI;

namespace {

// Offsets of the note pictures by key style: [0] other styles, [1] style 5, [2] style 6.
int ByStyle(uint8_t keyStyle, int other, int style5, int style6)
{
    // The offsets grow with the lane count because each lane has four animation pictures: 16, 24
    // and 28 are one block of 4, 6 or 7 lanes, and 48, 72 and 84 are three such blocks.
    return keyStyle == 5 ? style5 : keyStyle == 6 ? style6 : other;
}

} // namespace

// Called after each flashing note is drawn. When the counter reaches 100 the effect ends, so notes
// later in the same pass are already drawn plainly, and the counter is ready for the next time.
void CNewNote::EndHiddenNotes()
{
    if (m_hiddenCounter >= 100) {
        m_hiddenNotes = 0;
        m_hiddenCounter = 0;
    }
}

// Gives the lane's x while the panel leans or moves. On false, x is left untouched and the caller
// skips the note.
bool CNewNote::NewLeanLaneX(int lane, int& x) const
{
    const SPanelMove& p = m_panel;
    if (p.current < 0 || p.current > 2)
        return false;
    if (p.atTarget) {
        x = GetLaneX(lane) + p.laneShift;
        return true;
    }
    // Picks the side table by the direction of the move. From panel 1 or 2 only target 0 counts as
    // left; from panel 0 only target 1 does, so 0 to 2 uses the right table.
    const bool left = p.current >= 1 ? p.target == 0 : p.target == 1;
    x = (left ? p.sideLeft[lane] : p.sideRight[lane]) + p.laneShift;
    return true;
}

// Draws the body first, then the start and end pieces. The caller must have filled in lengthPx,
// bottomY, topY and endY for the current scroll position.
void CNewNote::DrawLaneLongNote(int pass, int lane, int channel, int kind, uint32_t code, int x, const LongNoteEntry& e)
{
    const int p = m_animPhase;
    // Pictures come in groups of four phases. Style 4 picks the group by drum kind, the other
    // styles by lane.
    const int b = m_keyStyle == 4 ? p + 4 * kind : p + 4 * lane;
    const int body = m_keyStyle == 4 ? b + 20 : b + ByStyle(m_keyStyle, 16, 24, 28);
    const int start = m_keyStyle == 4 ? b + 12 : b + ByStyle(m_keyStyle, 32, 48, 56);
    const int end = m_keyStyle == 4 ? b + 28 : b + ByStyle(m_keyStyle, 48, 72, 84);
    int offset;
    SRectI size;
    GetImageRect(16 + lane, size, offset);
    const int w = size.right, h = size.bottom;
    const int length = e.lengthPx;
    const bool plimo = Context().PlimoValue() == 2;
    if (h > 0) { // a body picture without rows has nothing to tile
        // The rows run past the picture's height so that it repeats, which needs the texture
        // address mode set in DrawLaneNotes. They are laid out so that the cut falls at the top:
        // with h = 40 and length = 100 they go from 19 to 121, where 120 is a whole number of
        // pictures, plus one spare row at each end.
        SRectI rows{0, h - length % h - 1, w, h - length % h + length + 1};
        if (plimo)
            rows.right = lane == 3 ? 32 : lane == 1 || lane == 5 ? 22 : 28;
        DrawNote(pass, body, x, (plimo ? e.topY - 32 : e.topY) - 1, rows, channel, code, 1, 0xFFFFFFFFu, -10000);
    }
    SRectI startRect, endRect;
    GetImageRect(start, startRect, offset);
    GetImageRect(end, endRect, offset);
    DrawNote(pass, start, x, e.bottomY, startRect, channel, code, 1, 0xFFFFFFFFu, -10000);
    DrawNote(pass, end, x, e.endY, endRect, channel, code, 1, 0xFFFFFFFFu, e.bottomY);
    if (m_keyStyle == 6) {
        SRectI side;
        GetImageRect(340 + p + 4 * lane, side, offset);
        // The flag is a member that stays set between calls, so it must be up for just these two
        // draws and cleared before the next note.
        m_sidePiece = 1;
        SRectI a = side, c = side;
        DrawNote(pass, 340 + p + 4 * lane, x, e.bottomY - offset, a, channel, code, 1, 0xFFFFFFFFu, -10000);
        DrawNote(pass, 340 + p + 4 * lane, x + endRect.right - 1, e.bottomY - offset, c, channel, code, 1, 0xFFFFFFFFu,
                 -10000);
        m_sidePiece = 0;
    }
}

// Draws event i of a package. A mark in the note's state replaces the picture; without one the
// note flashes while notes are hidden, or is drawn plainly, with a mirror picture queued before it
// where the tick map asks for one.
void CNewNote::DrawPlainLaneNote(int pass, const SNotePackage& pk, int i, int measure, int lane, int channel, int x,
                                 int y, bool resultTest)
{
    const uint32_t code = pk.events[static_cast<size_t>(i)];
    // Stays -1 when the package has no rows or too few serials; the note then has no state and is
    // drawn without marks.
    const int serial = pk.HasRows() && static_cast<size_t>(i) < pk.serial.size() ? pk.serial[static_cast<size_t>(i)] : -1;
    const int kind = m_keyStyle == 4 && static_cast<size_t>(i) < pk.drumKind.size() ? pk.drumKind[static_cast<size_t>(i)] : 0;
    if (const SResultPackage* res = resultTest ? GetResult(measure, lane) : nullptr)
        if (static_cast<size_t>(i) < res->rows.size() && res->rows[static_cast<size_t>(i)] == 4)
            return;
    // The scan runs from the top down, so the last value written in a pass belongs to the lane's
    // lowest drawn note.
    m_laneY[lane] = y;
    const int p = m_animPhase;
    const int b = m_keyStyle == 4 ? p + 4 * kind : p + 4 * lane;
    // Finds the event's row in the measure and chooses the picture by its place in the beat. With
    // count 16, event 3 is at row 3 * 12 = 36, and 36 / 6 % 4 = 2 takes the second set. Multiples
    // of 24 keep the base set, and odd quarters take the third.
    const int r = (pk.count ? i * (192 / pk.count) : 0);
    const int q = (r / 6) % 4;
    int v = b;
    if (m_keyStyle != 4 && q == 2)
        v = b + ByStyle(m_keyStyle, 64, 96, 112);
    else if (m_keyStyle != 4 && q % 2 == 1)
        v = b + ByStyle(m_keyStyle, 80, 120, 140);

    INoteContext& room = Context();
    const bool show = m_showTime != 0;
    const bool sideView = room.NoteView() == 1 || room.NoteView() == 2;
    const SNoteState* st = serial >= 0 && serial < static_cast<int>(m_states.size()) ? &m_states[static_cast<size_t>(serial)] : nullptr;
    const uint8_t* s = st ? st->b : nullptr;
    int image = -1;
    // The first matching mark decides, in this order: marked, 2, 3, 4, 5, 7, 6, 8, bubble.
    if (s) {
        const int showA = b + (sideView ? 112 : 160); // bytes 3, 4, 6 and 7 in show time
        if (s[0] && !s[1])
            image = b + ByStyle(m_keyStyle, 96, 144, 168);
        else if (s[2])
            image = room.GameMode() == 6 ? (room.PlimoValue() == 2 ? b + (lane == 1 || lane == 4 ? 288 : 240) : b + 160)
                                         : b + ByStyle(m_keyStyle, 144, 216, 252);
        else if (s[3])
            image = show ? showA : b + ByStyle(m_keyStyle, 176, 264, 308);
        else if (s[4])
            image = show ? showA : b + ByStyle(m_keyStyle, 304, 264, 308);
        else if (s[5])
            image = show ? b + (sideView ? 160 : 112) : b + ByStyle(m_keyStyle, 320, 264, 324);
        else if (s[7])
            image = show ? showA : m_keyStyle == 5 ? b + 288 : m_keyStyle == 6 ? b + 308 : v;
        else if (s[6])
            image = show ? showA : b + ByStyle(m_keyStyle, 208, 288, 308);
        else if (s[8] == 1)
            image = b + (m_keyStyle == 5 ? 336 : 240);
        else if (s[9])
            image = p + 4 * s[9] + 188;
    }
    SRectI rect;
    int offset;
    // A marked note ends here even if its picture equals the plain one, so it gets no flashing,
    // mirror or side pieces.
    if (image >= 0) {
        GetImageRect(image, rect, offset);
        DrawNote(pass, image, x, y, rect, channel, code, 1, 0xFFFFFFFFu, -10000);
        return;
    }
    GetImageRect(v, rect, offset);
    if (m_hiddenNotes) {
        DrawFlashingNote(pass, v, x, y, rect, channel, code);
        EndHiddenNotes();
        return;
    }
    if (m_mirrorReady) {
        // The map is keyed by absolute tick, so measure 2, row 36 is looked up as 420.
        const auto it = m_tickMap.find(measure * 192 + r);
        if (it != m_tickMap.end() && (it->second[static_cast<size_t>(channel + 8)] & 0xFFFF) == 16) {
            const int e = m_phase8;
            const int mirror = m_keyStyle == 5 ? e + 4 * lane + 168 : m_keyStyle == 6 ? e + 3 * lane + 196 : e + 4 * lane + 112;
            SRectI mr;
            GetImageRect(mirror, mr, offset);
            DrawNote(pass, mirror, x, y, mr, channel, code, 1, 0xFFFFFFFFu, -10000);
        }
    }
    DrawNote(pass, v, x, y, rect, channel, code, 1, 0xFFFFFFFFu, -10000);
    if (m_keyStyle == 6) {
        SRectI side;
        GetImageRect(340 + p + 4 * lane, side, offset);
        m_sidePiece = 1;
        SRectI a = side, c = side;
        DrawNote(pass, 340 + p + 4 * lane, x - 1, y - offset, a, channel, code, 1, 0xFFFFFFFFu, -10000);
        DrawNote(pass, 340 + p + 4 * lane, x + rect.right, y - offset, c, channel, code, 1, 0xFFFFFFFFu, -10000);
        m_sidePiece = 0;
    }
}

int CNewNote::VisibleTopTick() const
{
    // Both scales are raised to at least 1 because they are divisors below.
    const int ppt = m_pixelsPerTick > 0 ? m_pixelsPerTick : 1;
    const int ppm = m_pixelsPerMeasure > 0 ? m_pixelsPerMeasure : 1;
    // Starts 48 pixels below the judge line and rounds to the nearest tick. At position 1000 with
    // 2 pixels per tick and 384 per measure, bottom is 976; a judge line at 400 adds 200 ticks and
    // the 48 pixels add 24, so top is 1200.
    const int bottom = static_cast<int>(std::ceil(m_position - 48 / ppt - 0.5));
    int top = static_cast<int>(bottom + static_cast<double>(m_judgeLineOffset) * 192 / ppm + 48 / ppt);
    return m_keyStyle == 4 ? top + 50 : top;
}

// Walks the visible ticks from the top down and looks in every lane channel for an event on each.
// Long notes are entered in m_longNotes or refreshed there on the way, and other notes are drawn
// at once.
void CNewNote::DrawLaneNotes(int pass)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SetTextureAddress(0, 0); // long-note bodies repeat their picture
    const int ppt = m_pixelsPerTick > 0 ? m_pixelsPerTick : 1;
    const int judgeY = m_judgeLineOffset;
    // Must stay the same formula as in VisibleTopTick, or the two ends of the scan no longer
    // belong to one position.
    const int bottom = static_cast<int>(std::ceil(m_position - 48 / ppt - 0.5));
    int top = VisibleTopTick();
    // y counts pixels upwards from the judge line, and screen rows are judgeY - y. With bottom
    // 976, position 1000 and 2 pixels per tick, the lowest row has y = -48 + 6 = -42, which is 42
    // pixels below the line.
    const int yBase = static_cast<int>(std::ceil((bottom - m_position) * ppt - 0.5)) + 6;
    m_shownMeasure = bottom / 192;
    // Nothing is drawn before the first tick or past the end, and the animation phases below stand
    // still too.
    if (top < 0 || bottom >= static_cast<int>(m_endTick))
        return;
    top = std::min(top, static_cast<int>(m_endTick));
    const uint32_t now = ReadClock();
    if (now - m_phaseTimer >= (m_keyStyle == 6 ? 100u : 200u)) {
        m_phaseTimer = now;
        m_animPhase = (m_animPhase + 1) & 3;
    }
    if (m_mirrorReady && now - m_phase8Timer >= 100) {
        m_phase8Timer = now;
        m_phase8 = (m_phase8 + 1) & 7;
    }

    const bool newLean = IsNewLean();
    float f = m_factor;
    int jumpedMeasure = -1; // one short-measure jump per measure keeps the scan finite
    int y = (top - 1 - bottom) * ppt + yBase;
    for (int t = top - 1; t >= bottom; --t, y -= ppt) {
        if (t < 0)
            continue;
        StepItemTimers(top);
        const int m = t / 192, r = t % 192;
        if (r == 0 && y >= 3)
            m_laneY[0] = judgeY - y + 3;
        if (const SNotePackage* fp = GetPackage(m, 0); fp && fp->count && !fp->events.empty()) {
            if (r == 0) {
                f = chart::EventFloat(fp->events[0]);
            } else if (f != 0 && f * 192 <= static_cast<float>(r) && y >= 0 && jumpedMeasure != m) {
                jumpedMeasure = m;
                t -= static_cast<int>(1 - (1 - f) * 192);
                f = 0;
                continue;
            }
        }
        for (int c = 2; c <= m_lastLaneChannel; ++c) {
            const SNotePackage* pk = GetPackage(m, c);
            // A count that does not divide 192 leaves grid rows past the measure's last event
            // (count 5: row 190 would be event 5): those rows hold no note.
            const bool onGrid = pk && pk->count && pk->events.size() >= pk->count && 192 / pk->count > 0 &&
                                r % (192 / pk->count) == 0 && static_cast<uint32_t>(r / (192 / pk->count)) < pk->count;
            // Runs for every channel on every row, with 0 where there is no event, so it has to
            // come before the skip below.
            if (newLean)
                StepNewLeanMarkers(onGrid ? pk->events[static_cast<size_t>(r / (192 / pk->count))] : 0);
            if (!onGrid)
                continue;
            // onGrid has ruled out a zero step and an index past the count. With count 16 the step
            // is 12, and row 36 is event 3.
            const int step = 192 / pk->count;
            const int i = r / step;
            const int lane = c - 2;
            const uint32_t code = pk->events[static_cast<size_t>(i)];
            const int kind = m_keyStyle == 4 && static_cast<size_t>(i) < pk->drumKind.size() ? pk->drumKind[static_cast<size_t>(i)] : 0;
            const int drumLong = m_keyStyle == 4 && static_cast<size_t>(i) < pk->drumLong.size() ? pk->drumLong[static_cast<size_t>(i)] : 0;
            // Comes before the empty-event test, so the mark also appears when the first event is
            // empty. Each draw moves on to the next picture, from 336 to 339 and round again.
            if (m_keyStyle == 6 && i == 0) {
                SRectI mark;
                int offset;
                GetImageRect(336, mark, offset);
                DrawNote(pass, m_pliMarker, 9, judgeY - y + 7, mark, c, code, 1, 0xFFFFFFFFu, -10000);
                m_pliMarker = m_pliMarker >= 339 ? 336 : m_pliMarker + 1;
            }
            if (!code)
                continue;
            int x = GetLaneX(lane);
            if (newLean && !NewLeanLaneX(lane, x))
                continue;
            const uint32_t type = chart::NoteType(code);
            if (type == 2) {
                int ticks[2];
                GetLongNoteTicks(ticks, m, c, r, code);
                const int len = ticks[0] + ticks[1];
                if (len > 0) {
                    const int px = len * ppt;
                    // Lane, measure and start row identify a long note, so later passes find its
                    // record again instead of adding a second one.
                    LongNoteEntry* found = nullptr;
                    for (LongNoteEntry& e : m_longNotes)
                        if (e.lane == lane && e.measure == m && e.startTick == r) {
                            found = &e;
                            break;
                        }
                    if (!found) {
                        LongNoteEntry e;
                        e.lane = static_cast<int8_t>(lane);
                        e.event = code;
                        e.measure = m;
                        e.startTick = r;
                        // The end is an absolute tick, while startTick is the row within its
                        // measure.
                        e.endTick = t + len;
                        e.lengthPx = px;
                        e.rollSide = kind;
                        e.maxHits = drumLong ? 50 : 0;
                        e.roll = drumLong;
                        m_longNotes.push_back(e);
                        // The pointer is taken after push_back, which may move the vector's
                        // storage.
                        found = &m_longNotes.back();
                    }
                    // The screen rows are renewed in every pass because the note scrolls. With
                    // judgeY 400, y 100 and a length of 80 pixels, bottomY is 300, topY 260 and
                    // endY 220.
                    found->bottomY = judgeY - y;
                    found->topY = found->bottomY - px + 40;
                    found->endY = found->topY - 40;
                    if (found->state == 0) {
                        // A copy takes the length at the present scale, while the record keeps the
                        // length it was created with.
                        LongNoteEntry drawn = *found;
                        drawn.lengthPx = px;
                        DrawLaneLongNote(pass, lane, c, kind, code, x, drawn);
                    }
                }
                if (y <= ppt)
                    m_judgeLong[lane] = code;
            }
            // Types 2 and 3 stop here, so neither reaches the plain drawer. Clearing byte 0 takes
            // off the mark that is tested first there.
            if (type == 2 || type == 3) {
                m_laneY[lane] = judgeY - y;
                const int serial = pk->HasRows() && static_cast<size_t>(i) < pk->serial.size() ? pk->serial[static_cast<size_t>(i)] : -1;
                if (serial >= 0 && serial < static_cast<int>(m_states.size()))
                    m_states[static_cast<size_t>(serial)].b[0] = 0;
                continue;
            }
            DrawPlainLaneNote(pass, *pk, i, m, lane, c, x, judgeY - y, type != 1);
        }
    }
    // Comes after the scan, which has just added and refreshed the records, and gets the same
    // bottom and yBase so that both share one origin.
    DrawLongNotes(pass, bottom, yBase);
}
