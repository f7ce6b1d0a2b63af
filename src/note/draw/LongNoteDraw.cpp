// Long notes drawn from their records each frame, whatever state the judging gave them, and the
// records dropped once finished or off the screen.
#include <cmath>

#include "2DControl/batch/2DBatch.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"

using Ctl2D::SRectI;

namespace {

// An end piece whose y has passed this height has left the screen, and its record can go.
constexpr int kLongNoteScreenHeight = 600;

// Picture numbers of one long note in the note picture list, already including the animation
// phase.
struct SLongImages {
    int body, start, end, side; // side -1: none
};

// Each kind of piece has four animation frames per lane, or per drum kind in key style 4, and p
// selects the frame. In the default layout, lane 2 at phase 1 gives body 25, start 41 and end 57.
// Only key style 6 has side pieces.
SLongImages LongImages(uint8_t keyStyle, int p, int lane, int drumKind)
{
    if (keyStyle == 4)
        return {p + 4 * drumKind + 20, p + 4 * drumKind + 12, p + 4 * drumKind + 28, -1};
    if (keyStyle == 5)
        return {p + 4 * lane + 24, p + 4 * lane, p + 4 * lane + 72, -1};
    if (keyStyle == 6)
        return {p + 4 * lane + 28, p + 4 * lane, p + 4 * lane + 84, p + 4 * lane + 340};
    return {p + 4 * lane + 16, p + 4 * lane + 32, p + 4 * lane + 48, -1};
}

int PlimoLaneWidth(int lane)
{
    if (lane == 3)
        return 32;
    return lane == 1 || lane == 5 ? 22 : 28;
}

} // namespace

// Walks the channel from the head until a type 3 row ends the note. out[0] becomes the ticks
// between the head and a second type 2 row of the same code, or 0 without one, and out[1] the
// ticks from there to the end. With four rows a measure, a head at tick 96 and an end at the next
// measure's tick 0 give 0 and 96. Both stay 0 if no end is found.
void CNewNote::GetLongNoteTicks(int out[2], int measure, int channel, int r, uint32_t code) const
{
    out[0] = out[1] = 0;
    const int last = static_cast<int>(m_measureCount);
    if (measure > last || measure < 0 || r < 0)
        return;
    int total = 0, saved = 0;
    bool shortMark = false;
    float f = 0;
    for (int m = measure; m <= last; ++m, r = 0) {
        if (const SNotePackage* fp = GetPackage(m, 0); fp && fp->count && !fp->events.empty())
            f = chart::EventFloat(fp->events[0]);
        const SNotePackage* p = GetPackage(m, channel);
        if (!p || !p->count) {
            // An empty measure still takes time; in the first measure only the ticks after the
            // head count.
            total += 192 - r;
            continue;
        }
        // A package of more than 192 rows gives a step of 0, which would break the remainder and
        // the loop below.
        const int s = 192 / p->count;
        if (s <= 0)
            continue;
        if (m == measure) {
            // Aligns a head that lies between rows and takes the difference off the total. For
            // tick 100 and a step of 48, the walk starts at 96 with a total of -4, so the sum of
            // both parts still counts from 100.
            total -= r % s;
            r -= r % s;
        }
        for (; r < 192; r += s, total += s) {
            // Channel 0 can end a measure early, at a fraction of its length. With 0.75 the walk
            // leaves at tick 144 and the remaining 48 ticks are not counted; the mark later adds
            // one tick to the second part.
            if (f != 0 && f * 192 <= static_cast<float>(r)) {
                shortMark = true;
                f = 0;
                break;
            }
            const size_t row = static_cast<size_t>(r / s);
            const uint32_t e = row < p->events.size() ? p->events[row] : 0;
            const uint32_t type = chart::NoteType(e);
            if (e && type == 3) {
                out[0] = saved;
                out[1] = total + (shortMark ? 1 : 0);
                return;
            }
            if (e && type == 2) {
                if (e != code)
                    break;
                saved = total;
                total = 0;
            }
        }
    }
}

// Recomputes each record's geometry, then draws its pieces. DrawLongNotePiece reads members set
// here just before each call, so the assignments and the calls must keep their order.
int CNewNote::DrawLongNotes(int pass, int, int)
{
    INoteContext& room = Context();
    const int ppt = m_pixelsPerTick > 0 ? m_pixelsPerTick : 1;
    const int bottomTick = static_cast<int>(std::ceil(m_position - 48 / ppt - 0.5));
    // Holds the part of a tick that bottomTick rounded away, in pixels, plus 6. At position
    // 1000.25 with 4 pixels a tick, bottomTick is 988 and yBase -43, so a head at tick 1000 gets d
    // = 48 - 43 = 5.
    const int yBase = static_cast<int>(std::ceil((bottomTick - m_position) * ppt - 0.5)) + 6;
    const int view = room.NoteView();
    const bool up = view != 1 && view != 2;
    const bool plimo = room.PlimoValue() == 2;
    const bool newLean = IsNewLean();
    const int judgeY = m_judgeLineOffset;

    // The index moves on only for a kept record, because an erase brings the next one to the same
    // place.
    for (size_t i = 0; i < m_longNotes.size();) {
        LongNoteEntry& e = m_longNotes[i];
        const int lane = e.lane < 0 || e.lane >= chart::kLanes ? 0 : e.lane;
        const int headTick = e.measure * 192 + e.startTick;
        const int d = (headTick - bottomTick) * ppt + yBase;
        int ticks[2];
        GetLongNoteTicks(ticks, e.measure, lane + 2, e.startTick, e.event);
        const int len = (ticks[0] + ticks[1]) * ppt;
        const SLongImages img = LongImages(m_keyStyle, m_animPhase, lane, e.rollSide);

        int normal = 1;
        bool held = false;
        // Runs before endY is updated, so it tests the position from the previous frame. States 1
        // and 5 go at once; the others named here stay until they have left the screen.
        if (e.state == 1 || e.state == 5 || ((e.state == 0 || e.state == 3 || e.state == 4) && e.endY > kLongNoteScreenHeight)) {
            m_longNotes.erase(m_longNotes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (e.state == 2) {
            held = true;
            if (up) {
                // While held, the lower end is pinned near the judge line and the length shrinks
                // as d falls. With an offset of 490 the constants cancel: a len of 200 and a d of
                // -50 leave 150 pixels, so topY is 386 and endY 346.
                e.lengthPx = kLongNoteScreenHeight - judgeY + len + d - 110;
                e.bottomY = judgeY + 6;
            } else {
                e.lengthPx = kLongNoteScreenHeight - judgeY + len + d - 104;
                e.bottomY = m_keyStyle == 6 ? judgeY - 1 : judgeY + 12;
            }
            e.topY = e.bottomY - e.lengthPx + 40;
            e.endY = e.topY - 40;
            if (m_keyStyle == 4 && e.roll && e.endY > kLongNoteScreenHeight) {
                m_longNotes.erase(m_longNotes.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // Nothing is left to draw, but the record stays; skipping it also keeps a negative
            // length out of the tiling below.
            if (e.lengthPx <= 0) {
                ++i;
                continue;
            }
        } else {
            e.topY = judgeY - len - d + 40;
            e.bottomY = e.topY + e.lengthPx - 40;
            e.endY = e.topY - 40;
            // A zero makes DrawNoteSprite paint the pieces grey, so a note that is neither held
            // nor in state 0 loses its colour.
            normal = e.state == 0 ? 1 : 0;
        }

        SRectI bodyRect, startRect, endRect;
        int offset;
        GetImageRect(img.body, bodyRect, offset);
        GetImageRect(img.start, startRect, offset);
        GetImageRect(img.end, endRect, offset);
        const int H = bodyRect.bottom;
        // A body picture of height 0 has no rows to tile: the body is left out.
        bool drawBody = H > 0;
        if (drawBody) {
            // The source runs past the picture's height so that it repeats, with the cut tile at
            // the top. A height of 64 and a length of 150 give rows 42 to 192, ending on a full
            // tile. A held body takes one more row at each end.
            const int r = e.lengthPx % H;
            bodyRect.top = held ? H - r - 1 : H - r;
            bodyRect.bottom = held ? H - r + e.lengthPx + 1 : H - r + e.lengthPx;
            if (plimo)
                bodyRect.right = PlimoLaneWidth(lane);
        }
        const int bodyY = (plimo ? e.topY - 32 : e.topY) - 1;
        const int channel = lane + 2;

        int x = GetLaneX(lane);
        bool draw = true;
        if (newLean) {
            // While the panels move, notes follow the lane position plus the shift, and only for
            // targets 0 to 2. At rest they use the stored side columns, left or right by current
            // and target panel.
            if (m_panel.running) {
                draw = m_panel.target >= 0 && m_panel.target <= 2;
                x = GetLaneX(lane) + m_panel.laneShift;
            } else {
                const bool left = (m_panel.current >= 1 && m_panel.target == 0) || (m_panel.current == 0 && m_panel.target == 1);
                x = (left ? m_panel.sideLeft[lane] : m_panel.sideRight[lane]) + m_panel.laneShift;
            }
        }
        // Setting the base to the piece's own number makes DrawLongNotePiece take the picture from
        // the normal note list. m_movingDrawn must be set for each piece, since DrawNewLeanSprite
        // clears it after one sprite.
        auto piece = [&](int image, int y, SRectI& rect, bool isBody) {
            if (newLean) {
                m_newLeanBase = image;
                m_fullHeight = isBody ? 1 : 0;
                if (m_panel.running)
                    m_movingDrawn = 1;
            }
            DrawLongNotePiece(pass, image, x, y, rect, channel, normal, -10000);
        };
        if (draw) {
            // The body goes first, so that the start and end pieces cover its edges.
            if (drawBody)
                piece(img.body, bodyY, bodyRect, true);
            piece(img.start, e.bottomY, startRect, false);
            piece(img.end, e.endY, endRect, false);
            if (newLean)
                m_fullHeight = 0;
        }
        if (img.side >= 0) {
            // BuildStretch stretches sprites only while this flag is set, so it must be cleared
            // before the next record.
            m_sidePiece = 1;
            SRectI side;
            GetImageRect(img.side, side, offset);
            const int w3 = endRect.right;
            const int ys[2] = {e.endY - offset, e.bottomY - offset};
            for (int yy : ys) {
                SRectI a = side, b = side;
                // Each end gets one piece at the left edge and one at the right edge of the end
                // picture. They pass 1 as their colour flag, so they stay coloured even where the
                // note is grey.
                DrawLongNotePiece(pass, img.side, x, yy, a, channel, 1, -10000);
                DrawLongNotePiece(pass, img.side, x + w3 - 1, yy, b, channel, 1, -10000);
            }
            m_sidePiece = 0;
        }
        ++i;
    }
    return 1;
}
