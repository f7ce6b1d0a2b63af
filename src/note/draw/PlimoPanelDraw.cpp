// The plimo room's panel: the back picture (pulsing during the first 3 s of show time), the two
// alternating pictures switched every 200 ms, the notes, the front picture, a beam over every
// lane whose key is down, and the guard tokens the judging has given.
#include "2DControl/batch/2DElement.h"
#include "note/engine/NewNote.h"
#include "note/draw/PictureRect.h"

using Ctl2D::SRectI;

namespace {
constexpr uint32_t kPlimoWhite = 0xFFFFFFFFu, kBeamColour = 0xB2FFFFFFu;
constexpr uint32_t kPulseMs = 3000, kAlternateMs = 200;
// Key picture of each lane: "06.png" for 0, 2, 4, 6; "07.png" for 1, 5; "08.png" for 3.
constexpr int kBeamPicture[7] = {0, 1, 0, 2, 0, 1, 0};
constexpr int kBeamWidth[3] = {28, 22, 32};
const char* const kBeamNames[3] = {"06.png", "07.png", "08.png"};
} // namespace

void CNewNote::LoadPlimoPanelPictures(const std::function<uint32_t(const char*)>& load)
{
    for (int i = 0; i < 3; ++i)
        m_plimo.beams[i] = load ? load(kBeamNames[i]) : 0;
    m_plimo.token = load ? load("Medicine.png") : 0;
}

void CNewNote::SetPlimoPanelPictures(int panelX, uint32_t back, uint32_t front, uint32_t alternate0, uint32_t alternate1)
{
    m_plimo.panelX = panelX;
    m_plimo.back = back;
    m_plimo.front = front;
    m_plimo.alternate[0] = alternate0;
    m_plimo.alternate[1] = alternate1;
}

void CNewNote::DrawPlimoPanel()
{
    const uint32_t now = ReadClock();
    uint32_t pulse = kPlimoWhite;
    if (m_showTime && now - m_showTimeStart <= kPulseMs) {
        uint32_t a = 2 * ((now - m_showTimeStart) % 256);
        if (a >= 256)
            a = 510 - a;
        pulse = a << 24 | 0xFFFFFFu;
    }
    Ctl2D::C2DElement& e = *m_drawElement;
    const SRectI board{0, 0, 236, 600};
    const float x = static_cast<float>(m_plimo.panelX);
    e.DrawPic(x, 0, m_plimo.back, &board, pulse);
    if (now - m_plimo.switchTime >= kAlternateMs) {
        m_plimo.switchTime = now;
        m_plimo.shown ^= 1;
    }
    const SRectI alternate{0, 0, 192, 64};
    e.DrawPic(7, 427, m_plimo.alternate[m_plimo.shown], &alternate, kPlimoWhite);
    DrawLaneNotes(0);
    e.DrawPic(x, 0, m_plimo.front, &board, pulse);
    ExpireHitFlashes();
    for (int lane = 0; lane < chart::kLanes; ++lane) {
        if (!m_pressed[lane])
            continue;
        const int pic = kBeamPicture[lane];
        const SRectI beam{0, 0, kBeamWidth[pic], 492};
        e.DrawPic(static_cast<float>(m_laneX[lane]), 0, m_plimo.beams[pic], &beam, kBeamColour);
    }
    DrawGuardTokens();
}

void CNewNote::DrawGuardTokens()
{
    const SRectI token{0, 0, 28, 28};
    const int count = m_charges > 5 ? 5 : m_charges;
    for (int i = 0; i < count; ++i)
        m_drawElement->DrawPic(203, static_cast<float>(3 + 31 * i), m_plimo.token, &token, kPlimoWhite);
}
