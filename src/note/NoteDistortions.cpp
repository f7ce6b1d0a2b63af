// The item battle's distortions of note sprites: swings, shakes, pulses, waves, fades and zooms,
// all computed from the effect's kind, its start time and the clock at the moment of drawing.
#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "note/NewNote.h"
#include "platform/math/Matrix.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;
using plat::math::Matrix;

namespace {

constexpr float kPi = 3.1415927f;

// Moves the point (cx, cy) to the origin, applies `op` and moves back. The leftmost matrix acts
// first, so swapping the outer two would turn or scale about the wrong point.
Matrix About(float cx, float cy, const Matrix& op)
{
    Matrix a, c;
    plat::math::MatrixTranslation(&a, -cx, -cy, 0);
    plat::math::MatrixTranslation(&c, cx, cy, 0);
    return a * op * c;
}

Matrix Offset(float dx, float dy)
{
    Matrix m;
    plat::math::MatrixTranslation(&m, dx, dy, 0);
    return m;
}

// Triangle wave between -45 and +45 degrees, two full swings a second, with the pieces meeting at
// each boundary. At t = 125 the angle is pi/4, at 250 it is 0, at 375 it is -pi/4.
float SwingAngle(uint32_t t)
{
    const float p = static_cast<float>(t % 1000) * 2 * kPi / 1000;
    if (p < kPi / 4)
        return p;
    if (p < 3 * kPi / 4)
        return kPi / 2 - p;
    if (p < 5 * kPi / 4)
        return p - kPi;
    if (p < 7 * kPi / 4)
        return 3 * kPi / 2 - p;
    return p - 2 * kPi;
}

// Two dips from full to half size, then 1 for good: unlike the swing it does not repeat. For
// example e = 500 gives 0.75, 1500 gives 0.5, 2500 gives 0.75 and 3500 gives 1.
float ZoomScale(uint32_t e)
{
    if (e < 1000)
        return 1 - static_cast<float>(e) / 2000;
    if (e < 2000)
        return 0.5f;
    if (e < 3000)
        return static_cast<float>(e - 1000) / 2000;
    if (e < 4000)
        return 1;
    if (e < 5000)
        return 1 - static_cast<float>(e - 4000) / 2000;
    if (e < 6000)
        return 0.5f;
    if (e < 7000)
        return static_cast<float>(e - 5000) / 2000;
    return 1;
}

} // namespace

// Returns true when a distortion drew the sprite, and false when nothing was drawn here. Group 0
// tries only the first set of kinds, group 1 only the second, and other values try the first and
// then the second.
bool CNewNote::DrawDistorted(int group, float x, float y, uint32_t texture, const SRectI& source,
                             const uint32_t corners[4], uint32_t colour, bool anyPiece, bool body)
{
    const uint8_t kind = m_itemKind;
    const bool startSet = m_itemStart != 0;
    // Without a start time this is just the raw clock, so each branch that depends on it also
    // tests `startSet`.
    const uint32_t t = ReadClock() - m_itemStart;
    const bool first = group != 1, second = group != 0;
    uint32_t w = 0, H = 0;
    if (CTextureMgr* mgr = CTextureMgr::Get()) {
        w = mgr->GetWidth(texture);
        H = mgr->GetHeight(texture);
    }
    const float cx = x + static_cast<float>(w) / 2, cy = y + static_cast<float>(H) / 2;
    // Four shakes a second. At t = 0 the sine is -0.5, giving -10; the added 10 makes an uncentred
    // shake begin at offset 0 and range from -10 to 30, while a centred one ranges from -20 to 20.
    const float shake = 20 * std::sin(2 * kPi * static_cast<float>(t) / 250 - kPi / 6) + (m_centred ? 0 : 10);
    auto strips = [&](const Matrix& m, const uint32_t* c) {
        Ctl2D::DrawPicStrips(texture, source, x, y, 1, c, &m);
        return true;
    };
    if (first) {
        if (kind == 2 && startSet && !anyPiece) {
            Matrix r;
            plat::math::MatrixRotationZ(&r, SwingAngle(t));
            return strips(About(cx, cy, r), corners);
        }
        if (kind == 3 && startSet)
            return strips(Offset(shake, 0), corners);
        if (kind == 5 && startSet) {
            // Rises from 0 to 255 and falls back once a second: t = 250 gives 127, t = 500 gives
            // 255, t = 750 gives 382 and so 128. The mask leaves the low 24 colour bits alone.
            uint32_t a = ((t % 1000) * 510) / 1000;
            if (a > 255)
                a = 510 - a;
            m_drawElement->DrawPic(x, y, texture, &source, colour & ((a << 24) | 0xFFFFFFu));
            return true;
        }
        // The one kind that needs no start time, since its offset depends on position. A piece
        // that is no body shifts whole by its own y: at y = 127 the sine is 1 and the shift is 30.
        if (kind == 7) {
            if (body) {
                Ctl2D::DrawPicWaveStrips(texture, source, x, y, 0, colour, 30.0f, -67.0f, 200.0f);
                return true;
            }
            return strips(Offset(30 * std::sin(kPi * (y - 27) / 200), 0), corners);
        }
        if ((kind == 8 || kind == 9) && startSet) {
            Ctl2D::DrawPicFadeStrips(texture, source, x, y, 0, colour, 300, kind == 8 ? 200 : 400);
            return true;
        }
    }
    if (second && startSet) {
        if (kind == 101)
            return strips(Offset(shake, 0), corners);
        if (kind == 105) {
            Matrix s;
            const float z = ZoomScale(t);
            plat::math::MatrixScaling(&s, z, z, z);
            // The pivot is the sprite's middle in x but the fixed height 300 in y, so shrinking
            // also pulls the sprite towards that height: at scale 0.5 a point at y = 100 lands at
            // 200.
            return strips(About(x + static_cast<float>(w) / 2, 300, s), corners);
        }
        if (kind == 106 && !anyPiece) {
            Matrix s;
            // The height grows from nothing to full at t = 500 and shrinks again each second,
            // while the width stays.
            plat::math::MatrixScaling(&s, 1, std::sin(kPi * static_cast<float>(t % 1000) / 1000), 1);
            return strips(About(cx, cy, s), corners);
        }
        if (kind == 107)
            return strips(Offset(shake, shake), corners);
    }
    return false;
}
