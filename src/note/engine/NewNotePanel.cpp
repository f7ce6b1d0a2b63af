// The new-lean mode's three panels: one-panel moves that squeeze the centre panel, slide the
// three panels, commit the step and bounce the centre back.
#include <algorithm>

#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "system/base/RandomMT.h"

namespace {
// Runs a small state machine kept in m_panel. BeginPanelMove starts a step, where direction 7
// lowers the current panel index and 8 raises it, and MovePanelToTarget turns the distance to the
// target into such calls. StepPanelMove then advances the motion a little per call: shrink and
// slide together, slide alone until the time is up, CommitPanelMove once, then the bounce, whose
// end clears running. CommitPanelMove is where the index changes and the lanes, pictures and side
// positions are set to match. Listeners get a code along the way.
struct SSlideOp {
    float add;    // added to the x, or ...
    float kScale; // ... when not 0: x - k x kScale
    bool atLeast; // the clamp compares with >= (else <=)
    float limit, set;
};
// One op per panel, chosen by current panel, direction and view. StepPanelSlide uses the first
// matching row, so a combination should appear once.
struct SSlideRow {
    int current, direction;
    bool tilted;
    SSlideOp left, centre, right;
};
// There is no row for panel 0 with direction 7 or panel 2 with direction 8, as no panel lies
// beyond them. An op that raises x needs a >= clamp, one that lowers it <=.
const SSlideRow kSlides[] = {
    {2, 7, true, {16, 0, true, -276, -276}, {0, 146.66667f, true, 970, 970}, {20, 0, true, 400, 400}},
    {2, 7, false, {16, 0, true, 682, 682}, {0, 146.66667f, true, 2173, 2173}, {20, 0, true, 1300, 1300}},
    {1, 7, true, {27, 0, true, 200, 200}, {0, 80, true, 930, 930}, {12, 0, true, 1570, 1570}},
    {1, 7, false, {12, 0, true, 1600, 1600}, {0, 80, true, 2183, 2183}, {8, 0, true, 2628, 2628}},
    {1, 8, true, {-18, 0, false, -823, -773}, {-18, 0, false, -450, -450}, {-23, 0, false, 0, 0}},
    {1, 8, false, {-20, 0, false, 270, 270}, {13, 0, true, 450, 450}, {-18, 0, false, 1583, 1583}},
    {0, 8, true, {-18, 0, false, 0, 0}, {-14, 0, false, -330, -330}, {-12, 0, false, 1192, 1192}},
    {0, 8, false, {-18, 0, false, 1000, 1000}, {0, 13.333333f, true, 682, 682}, {-12, 0, false, 2176, 2176}},
};

void Slide(float& x, const SSlideOp& op, float k)
{
    // k is negative during the squeeze, so the scaled form moves x up: k = -0.75 with scale 80
    // adds 60.
    x = op.kScale != 0 ? x - k * op.kScale : x + op.add;
    // Tested after the move, so an overshoot lands on the set value: 195 + 27 = 222 becomes 200
    // when the limit is 200.
    if (op.atLeast ? x >= op.limit : x <= op.limit)
        x = op.set;
}

// The three panels' places while the lanes stand on the centre panel.
void RestPanelsAtCentre(CNewNote::SPanelMove& p, bool tilted)
{
    // The tilted places are fixed, while the others follow baseX.
    if (tilted) {
        p.leftX = -276, p.centreX = 0, p.rightX = 1192;
    } else {
        p.centreX = p.baseX, p.rightX = p.baseX + 1930, p.leftX = p.baseX + 439;
    }
}

// Calls the listeners at once and in list order. A listener must not add to or remove from the
// list it is called from, and an empty std::function in it would throw.
void Tell(std::vector<std::function<void(int)>>& list, int code)
{
    for (auto& l : list)
        l(code);
}
} // namespace

void CNewNote::InitPanelMove()
{
    // The reset must come first, because RestPanelsAtCentre reads baseX from the struct and its
    // result would otherwise be wiped.
    m_panel = SPanelMove{};
    RestPanelsAtCentre(m_panel, Context().NoteView() == 1);
}

// The two flags are independent: pick draws the next target and commit carries out a step. With
// pick alone, the new panel waits in p.next.
void CNewNote::CommitPanelMove(uint8_t direction, int pick, int commit)
{
    SPanelMove& p = m_panel;
    if (pick) {
        int r;
        // Redraws until the panel is neither target nor current. At least one of the three is
        // left, so the loop can end: target 0 and current 1 leave 2.
        do
            r = static_cast<int>(CRandomMT::Get().Next() % 3);
        while (r == p.target || r == p.current);
        p.next = r;
    }
    if (!commit)
        return;
    const bool tilted = Context().NoteView() == 1;
    for (int k = 0; k < chart::kLanes; ++k)
        m_laneX[k] = (tilted ? -1 : 242) + 69 * k;
    p.target = p.next;
    p.laneShift = 0;
    const float base = p.baseX;
    if (direction == 7) {
        // A step past the end is undone and returns before the listeners are told, though the lane
        // places and target are already renewed.
        if (--p.current < 0) {
            p.current = 0;
            return;
        }
        if (p.current == 1) {
            RestPanelsAtCentre(p, tilted);
            Tell(panelListeners, 4);
            // The blink passes between the two panels of this step. The one that was blinking is
            // shown again first, or it could stay hidden after losing the blink.
            if (p.blinking == 2)
                p.hidden[2] = 0, p.blinking = 1;
            else if (p.blinking == 1)
                p.hidden[1] = 0, p.blinking = 2;
            // Pictures are 18 plus the panel index, and the centre one shows the current panel;
            // the side slots hold the other two.
            p.leftPic = 18, p.centrePic = 19;
        } else {
            if (tilted)
                p.leftX = 1200, p.centreX = 0, p.rightX = 1570;
            else
                p.centreX = base, p.rightX = base + 2285, p.leftX = base + 1940;
            Tell(panelListeners, 1);
            if (p.blinking == 0)
                p.hidden[0] = 0, p.blinking = 1;
            else if (p.blinking == 1)
                p.hidden[1] = 0, p.blinking = 0;
            p.leftPic = 19, p.centrePic = 18;
        }
        p.rightPic = 20;
    } else if (direction == 8) {
        if (++p.current > 2) {
            p.current = 2;
            return;
        }
        if (p.current == 1) {
            RestPanelsAtCentre(p, tilted);
            Tell(panelListeners, 2);
            if (p.blinking == 0)
                p.hidden[0] = 0, p.blinking = 1;
            else if (p.blinking == 1)
                p.hidden[1] = 0, p.blinking = 0;
            p.centrePic = 19, p.rightPic = 20;
        } else {
            if (tilted)
                p.leftX = -773, p.centreX = 0, p.rightX = -360;
            else
                p.centreX = base, p.rightX = base + 360, p.leftX = base + 27;
            Tell(panelListeners, 3);
            if (p.blinking == 2)
                p.hidden[2] = 0, p.blinking = 1;
            else if (p.blinking == 1)
                p.hidden[1] = 0, p.blinking = 2;
            p.centrePic = 20, p.rightPic = 19;
        }
        p.leftPic = 18;
    } else {
        // Another direction moves no panel and just refreshes atTarget.
        p.atTarget = p.current == p.target ? 1 : 0;
        return;
    }
    static const int kA1[7] = {-100, -175, -210, -275, -240, -195, -190}, kB1[7] = {270, 195, 140, 100, 110, 45, 20};
    static const int kA2[7] = {-205, -265, -310, -375, -330, -285, -280}, kB2[7] = {-125, -175, -260, -285, -230, -185, -180};
    static const int kA2t[7] = {-225, -285, -330, -405, -370, -325, -320}, kB2t[7] = {-125, -175, -240, -295, -250, -205, -200};
    static const int kA0[7] = {270, 205, 160, 100, 40, 45, 20}, kB0[7] = {370, 285, 230, 200, 190, 125, 100};
    static const int kB0t[7] = {370, 305, 250, 200, 210, 145, 120};
    // The side offsets depend on the panel just reached. On panel 1 with lane 0 at 242, the sides
    // are 242 - 100 = 142 and 242 + 270 = 512.
    const int* a = p.current == 1 ? kA1 : p.current == 2 ? (tilted ? kA2t : kA2) : kA0;
    const int* b = p.current == 1 ? kB1 : p.current == 2 ? (tilted ? kB2t : kB2) : (tilted ? kB0t : kB0);
    for (int k = 0; k < 7; ++k) {
        p.sideLeft[k] = m_laneX[k] + a[k];
        p.sideRight[k] = m_laneX[k] + b[k];
    }
    if (p.current == p.target) {
        p.atTarget = 1;
        p.shadowLeft = p.shadowRight = 0;
        p.shadowArmed = 0;
        p.movePending = 0;
    } else {
        p.atTarget = 0;
    }
    // Told last, so listeners see the finished step.
    Tell(commitListeners, 1);
}

// From an outer panel just the inward direction is accepted. A call during a running move commits
// a step at once and goes on animating from the panel reached.
void CNewNote::BeginPanelMove(int direction)
{
    SPanelMove& p = m_panel;
    if (p.current == 0 || p.current == 2) {
        if ((p.current == 0 && direction != 8) || (p.current == 2 && direction != 7))
            return;
        Tell(panelListeners, 8);
        if (p.running) {
            p.v = 0;
            p.stage = 1;
            p.o = 0;
            // With the squeeze already done, k returns to just under its -0.75 limit, so the
            // bounce grows back from the full squeeze.
            if (p.shrinkDone)
                p.o = 0, p.k = -0.76f, p.v = 0;
            CommitPanelMove(static_cast<uint8_t>(direction), 0, 1);
        }
        p.running = 1;
        p.direction = direction;
    } else if (p.current == 1) {
        if (p.running) {
            p.v = 0;
            if (p.stage >= 1 && p.shrinkDone)
                p.k = -0.76f, p.v = 0, p.o = 0;
            p.stage = 1;
            p.o = 0;
            // queued holds the direction of a move begun at rest on the centre, and 1 when none
            // waits. With 7 queued and 8 asked for, 7 is committed first and the motion goes on
            // with 8.
            if (direction == p.queued || p.queued == 1) {
                CommitPanelMove(static_cast<uint8_t>(direction), 0, 1);
            } else {
                CommitPanelMove(static_cast<uint8_t>(p.queued), 0, 1);
                p.queued = 0;
            }
        } else {
            p.queued = direction;
        }
        p.running = 1;
        p.direction = direction;
        Tell(panelListeners, 8);
    }
}

void CNewNote::MovePanelToTarget()
{
    SPanelMove& p = m_panel;
    if (p.current == 2) {
        // For a target two panels away the first call starts a move, and the second finds it
        // running and commits it, leaving one step to animate.
        if (p.target != 1) {
            BeginPanelMove(7);
            Tell(panelListeners, 8);
        }
        BeginPanelMove(7);
    } else if (p.current == 1) {
        BeginPanelMove(p.target == 0 ? 7 : 8);
    } else if (p.current == 0) {
        if (p.target != 1) {
            BeginPanelMove(8);
            Tell(panelListeners, 8);
        }
        BeginPanelMove(8);
    }
}

void CNewNote::StepPanelShrink()
{
    SPanelMove& p = m_panel;
    const bool tilted = Context().NoteView() == 1;
    // v builds up from call to call, so the squeeze speeds up. From k = 0 and v = 0 at 0.004, the
    // limit is reached on the 19th call, as 0.004 x 190 = 0.76.
    p.v -= tilted ? (p.direction == 7 ? 0.005f : 0.01f) : 0.004f;
    p.k += p.v;
    p.o = p.k * -100 * p.f;
    if (p.k <= -0.75f) {
        p.running = 1;
        p.k = -0.75f;
        p.v = 0;
        p.stage = 1;
        p.commitPending = 1;
        p.shrinkDone = 1;
        // StepPanelMove subtracts this from its gameTime argument, so both must come from the same
        // clock.
        p.slideStart = m_gameTime ? m_gameTime() : ReadClock();
    }
}

void CNewNote::StepPanelSlide(int direction)
{
    SPanelMove& p = m_panel;
    const bool tilted = Context().NoteView() == 1;
    if (p.current == 2 && direction == 8) {
        StepLaneShift(direction);
        return;
    }
    for (const SSlideRow& row : kSlides) {
        if (row.current != p.current || row.direction != direction || row.tilted != tilted)
            continue;
        Slide(p.leftX, row.left, p.k);
        Slide(p.centreX, row.centre, p.k);
        Slide(p.rightX, row.right, p.k);
        StepLaneShift(direction);
        return;
    }
}

void CNewNote::StepLaneShift(int direction)
{
    SPanelMove& p = m_panel;
    // A target outside 0..2 uses the middle column, which keeps the table lookups in range.
    const int t = p.target < 0 || p.target > 2 ? 1 : p.target;
    int& s = p.laneShift;
    if (p.current == 2) {
        static const int kAdd[3] = {16, 10, 10}, kMax[3] = {90, 210, 90};
        // The cap absorbs an uneven last step: with target 0, 80 + 16 = 96 becomes 90.
        s = std::min(s + kAdd[t], kMax[t]);
    } else if (p.current == 1 && direction == 7) {
        static const int kAdd[3] = {27, 10, 7}, kMax[3] = {90, 130, 120};
        s = std::min(s + kAdd[t], kMax[t]);
    } else if (p.current == 1) {
        static const int kSub[3] = {9, 18, 13}, kMin[3] = {-100, -200, -100};
        s = std::max(s - kSub[t], kMin[t]);
    } else if (p.current == 0) {
        static const int kSub[3] = {5, 14, 6}, kMin[3] = {-90, -180, -100};
        s = std::max(s - kSub[t], kMin[t]);
    }
}

// k climbs from the squeeze to 0 in stage 1, to 0.1 in stage 2, falls to -0.1 in stage 3 and
// climbs to 0.1 again in stage 4, which ends the move.
void CNewNote::StepPanelBounce()
{
    SPanelMove& p = m_panel;
    const bool tilted = Context().NoteView() == 1;
    auto wave = [&] { p.o = tilted ? p.k * -100 * p.f : p.k * -200 * p.f; };
    switch (p.stage) {
    case 1:
        p.k += 0.01f;
        p.o = tilted ? p.k * -100 * p.f : p.k * p.k * 150 * (p.f + 8.5f);
        if (p.k >= 0)
            p.stage = 2, p.k = 0, p.v = 0;
        break;
    case 2:
    case 4:
        p.laneShift = 0;
        p.k += tilted ? 0.03f : 0.01f;
        wave();
        if (p.k >= 0.1f) {
            if (p.stage == 2) {
                p.stage = 3;
                p.k = 0.1f;
            } else {
                // Clears what BeginPanelMove and StepPanelShrink test, so the next move starts
                // with a fresh squeeze. Arrival is announced just when the committed panel is the
                // target.
                p.running = 0;
                p.k = 0;
                p.v = 0;
                p.stage = 2;
                p.direction = 0;
                p.shrinkDone = 0;
                p.queued = 1;
                if (p.atTarget) {
                    Tell(panelListeners, p.current + 1);
                    Tell(arrivalListeners, 1);
                }
            }
        }
        break;
    case 3:
        p.k -= tilted ? 0.015f : 0.01f;
        wave();
        if (p.k <= -0.1f)
            p.stage = 4, p.k = -0.1f;
        break;
    default:
        break;
    }
}

void CNewNote::StepPanelMove(uint32_t gameTime)
{
    SPanelMove& p = m_panel;
    if (p.running) {
        if (!p.shrinkDone) {
            StepPanelShrink();
            StepPanelSlide(p.direction);
        } else if (gameTime - p.slideStart <= 200) {
            StepPanelSlide(p.direction);
        } else {
            if (p.commitPending) {
                // Cleared before the commit so that the step is taken once, although this branch
                // runs on each later call of the bounce.
                p.commitPending = 0;
                CommitPanelMove(static_cast<uint8_t>(p.direction), 0, 1);
                p.queued = 1;
            }
            StepPanelBounce();
        }
    }
    // Moves away the shadow of the side slot holding the target panel. On panel 0 the left slot
    // shows panel 1 and the right slot panel 2; on panel 2 the left shows 0 and the right 1.
    if (!p.atTarget && p.shadowArmed) {
        if ((p.current == 0 && p.target == 1) || ((p.current == 1 || p.current == 2) && p.target == 0))
            p.shadowLeft = -10000;
        if (((p.current == 0 || p.current == 1) && p.target == 2) || (p.current == 2 && p.target == 1))
            p.shadowRight = -10000;
    }
}
