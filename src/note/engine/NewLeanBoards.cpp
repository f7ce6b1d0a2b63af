// The new-lean mode's three boards side by side: the centre board squeezed and moved while a
// panel move runs, the side boards shown at a quarter of their width, and the shadows that mark
// the boards the lanes are not on. The lane panel renderers draw them with their own rows and
// colours in place of the single board.
#include "2DControl/batch/2DElement.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "platform/math/Matrix.h"

using Ctl2D::SRectI;

namespace {

const char* BoardName(int index)
{
    switch (index) {
    case 18:
        return "notes_board_newleanL.png";
    case 19:
        return "notes_board_newleanC.png";
    case 20:
        return "notes_board_newleanR.png";
    default:
        return "";
    }
}

} // namespace

void CNewNote::StepNewLeanPanels()
{
    const uint32_t now = m_gameTime ? m_gameTime() : ReadClock();
    StepPanelMove(now);
}

void CNewNote::StepNewLeanMarkers(uint32_t code)
{
    SPanelMove& p = m_panel;
    const uint32_t now = m_gameTime ? m_gameTime() : ReadClock();
    auto tell = [](std::vector<std::function<void(int)>>& list, int value) {
        for (auto& l : list)
            l(value);
    };
    if (p.movePending && p.movePendingMeasure < m_shownMeasure) {
        p.movePendingMeasure = m_shownMeasure;
        p.armed = 0;
        tell(panelListeners, 8);
        MovePanelToTarget();
        p.movePending = 0;
    }
    // The panel the lanes leave blinks every 300 ms from the blink start to the end marker.
    if (p.blinkOn && now - p.toggleTime > 300) {
        const int i = p.blinking >= 0 && p.blinking < 3 ? p.blinking : 0;
        p.hidden[i] = p.hidden[i] ? 0 : 1;
        p.toggleTime = now;
    }
    if (p.blinkStart) {
        p.blinkStartTime = now;
        p.blinkStart = 0;
        p.blinking = p.current;
        p.blinkOn = 1;
    }
    if (code == 501 && now - p.pickTime > 6000) {
        CommitPanelMove(0, 1, 0);
        tell(hintListeners, GetNewLeanHintId());
        p.pickTime = now;
    } else if (code == 502) {
        p.blinkOn = 0;
        p.hidden[0] = p.hidden[1] = p.hidden[2] = 0;
        tell(endMarkerListeners, 1);
        if (!p.atTarget && !p.armed) {
            p.movePending = 1;
            p.movePendingMeasure = m_shownMeasure;
            p.armed = 1;
        }
    }
}

void CNewNote::DrawNewLeanBoards(float y, const SRectI& source, const uint32_t corners[4], bool tilted)
{
    const SPanelMove& p = m_panel;
    const uint32_t shadow = GetPicture("notes_board_shadow.png");
    auto plain = [&](uint32_t pic, float x, float py) {
        if (tilted)
            m_drawElement->DrawPicEx(x, py, pic, &source, corners);
        else
            m_drawElement->DrawPic(x, py, pic, &source, corners[0]);
    };
    // Scalings act about the screen origin: a side board given at x shows at x / 4.
    auto scaled = [&](uint32_t pic, float x, float py, float sx) {
        plat::math::Matrix m;
        plat::math::MatrixScaling(&m, sx, 1, 1);
        Ctl2D::DrawPicStrips(pic, source, x, py, 1, corners, &m);
    };
    if (!p.hidden[1]) {
        const uint32_t centre = GetPicture(BoardName(p.centrePic));
        if (p.running) {
            scaled(centre, p.centreX + p.o, y, 1 + p.k);
        } else {
            const float x = tilted ? p.centreX : static_cast<float>(m_panelX);
            plain(centre, x, y);
            if (!p.atTarget)
                plain(shadow, x, y);
        }
    }
    if (!p.hidden[0]) {
        scaled(GetPicture(BoardName(p.leftPic)), p.leftX, y, 0.25f);
        const bool moving = (p.current == 0 && p.target == 1) || ((p.current == 1 || p.current == 2) && p.target == 0);
        scaled(shadow, p.leftX, moving ? y + p.shadowLeft : y, 0.25f);
    }
    if (!p.hidden[2]) {
        scaled(GetPicture(BoardName(p.rightPic)), p.rightX, y, 0.25f);
        const bool moving = ((p.current == 0 || p.current == 1) && p.target == 2) || (p.current == 2 && p.target == 1);
        scaled(shadow, p.rightX, moving ? y + p.shadowRight : y, 0.25f);
    }
}
