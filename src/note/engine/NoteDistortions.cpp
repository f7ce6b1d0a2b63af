// The item battle's distortions of note sprites: swings, shakes, pulses, waves, fades and zooms,
// all computed from the effect's kind, its start time and the clock at the moment of drawing.
#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "note/engine/NewNote.h"
#include "platform/math/Matrix.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;
using plat::math::Matrix;
using SSpritePiece = CNewNote::SSpritePiece;

namespace {

constexpr float kPi = 3.1415927f;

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


// Body retiling: the new top and bottom give L rows that end on a full tile of the (wrapping)
// picture; the rows are written into the caller's rectangle. False when the picture has no rows.
bool RetileBody(float top, float bottom, uint32_t H, SRectI& caller)
{
    if (H == 0)
        return false; // a picture of height 0 has no tile to repeat
    const int L = static_cast<int>(bottom - top);
    const int h = static_cast<int>(H);
    int r = L % h;
    if (r < 0)
        r += h;
    caller.top = h - r;
    caller.bottom = caller.top + (static_cast<int>(bottom) - static_cast<int>(top));
    return true;
}

// Kind 11: the x offset that brings lane column k toward lane 0 far from the judge line (0 where
// the rule gives none). False where the kind does not apply: the up view above row 27.
bool ConvergeOffset(const SSpritePiece& p, float y, float h, float& dx)
{
    dx = 0;
    if (p.view == 0 && y < 27)
        return false;
    const int k = p.column;
    if (k <= 0)
        return true; // lane 0 never moves
    const float f = static_cast<float>(k) / 7;
    if (p.view == 0) {
        float d;
        if (p.body)
            d = y - 106;
        else if (p.endCap)
            d = p.refY == -10000 ? 0 : static_cast<float>(493 - p.refY);
        else
            d = y - 27;
        if (d > 0)
            dx = -f * d;
        return true;
    }
    // Lanes past the fourth keep the fourth lane's constant.
    const float q = k == 1 ? 10.0f : k == 2 ? 13.0f : 15.0f;
    const float D = 600 - h - y;
    if (p.body) {
        const float v = f * D - q;
        if (v > 0)
            dx = -v;
    } else if (p.endCap) {
        const float d = p.refY == -10000 ? 0 : static_cast<float>(493 - p.refY);
        if (d > 0)
            dx = -(f * (600 - h - d) - q);
    } else {
        dx = -f * D;
    }
    return true;
}

} // namespace

bool CNewNote::DrawDistorted(int group, float x, float y, uint32_t texture, SRectI& part, SRectI& caller,
                             const uint32_t corners[4], uint32_t colour, const SSpritePiece& piece)
{
    const uint8_t kind = m_itemKind;
    const bool startSet = m_itemStart != 0;
    const uint32_t t = ReadClock() - m_itemStart;
    const bool first = group != 1, second = group != 0;
    const bool anyPiece = piece.body || piece.startCap || piece.endCap;
    uint32_t w = 0, H = 0;
    if (CTextureMgr* mgr = CTextureMgr::Get()) {
        w = mgr->GetWidth(texture);
        H = mgr->GetHeight(texture);
    }
    const float h = static_cast<float>(part.bottom - part.top);
    const float cx = x + static_cast<float>(w) / 2, cy = y + static_cast<float>(H) / 2;
    const float shake = 20 * std::sin(2 * kPi * static_cast<float>(t) / 250 - kPi / 6) + (m_centred ? 0 : 10);
    auto strips = [&](const Matrix& m, const uint32_t* c) {
        Ctl2D::DrawPicStrips(texture, part, x, y, 1, c, &m);
        return true;
    };
    // Kinds 4 and 102: the sine bend along the panel; bodies are stretched between their ends.
    auto bend = [](float at) { return 20 * std::sin(kPi * (at - 27) / 100); };
    auto bodyBend = [](float at) { return 20 * std::sin(kPi * (at - 67) / 100); };
    if (first) {
        if (kind == 2 && startSet && !anyPiece) {
            Matrix r;
            plat::math::MatrixRotationZ(&r, SwingAngle(t));
            return strips(About(cx, cy, r), corners);
        }
        if (kind == 3 && startSet)
            return strips(Offset(shake, 0), corners);
        if (kind == 4 && startSet) {
            if (!piece.body)
                return strips(Offset(0, bend(y)), corners);
            const float v = bodyBend(y);
            if (!RetileBody(y + v, y + h + bodyBend(y + h), H, caller))
                return true;
            return strips(Offset(0, v), corners);
        }
        if (kind == 5 && startSet) {
            uint32_t a = ((t % 1000) * 510) / 1000;
            if (a > 255)
                a = 510 - a;
            m_drawElement->DrawPic(x, y, texture, &part, colour & ((a << 24) | 0xFFFFFFu));
            return true;
        }
        if (kind == 7) {
            if (piece.body) {
                Ctl2D::DrawPicWaveStrips(texture, part, x, y, 0, colour, 30.0f, -67.0f, 200.0f);
                return true;
            }
            return strips(Offset(30 * std::sin(kPi * (y - 27) / 200), 0), corners);
        }
        if ((kind == 8 || kind == 9) && startSet) {
            Ctl2D::DrawPicFadeStrips(texture, part, x, y, 0, colour, 300, kind == 8 ? 200 : 400);
            return true;
        }
        if (kind == 10 && startSet)
            return DrawLaneSpeeds(x, y, h, H, texture, part, caller, corners, piece);
        if (kind == 11) {
            float dx = 0;
            if (!ConvergeOffset(piece, y, h, dx))
                return false;
            return strips(Offset(dx, 0), corners);
        }
    }
    if (second && startSet) {
        if (kind == 101)
            return strips(Offset(shake, 0), corners);
        if (kind == 102) {
            const float s = std::sin(kPi * static_cast<float>(t % 1000) / 1000);
            Matrix scale;
            if (!piece.body) {
                plat::math::MatrixScaling(&scale, s, s, 1);
                return strips(About(cx, cy, scale) * Offset(0, bend(y)), corners);
            }
            const float v = bodyBend(y);
            if (!RetileBody(y + v, y + h + bodyBend(y + h), H, caller))
                return true;
            plat::math::MatrixScaling(&scale, s, 1, 1);
            return strips(About(cx, cy, scale) * Offset(0, v), corners);
        }
        if (kind == 104)
            return DrawLaneSpeeds(x, y, h, H, texture, part, caller, corners, piece);
        if (kind == 105) {
            Matrix s;
            const float z = ZoomScale(t);
            plat::math::MatrixScaling(&s, z, z, z);
            return strips(About(x + static_cast<float>(w) / 2, 300, s), corners);
        }
        if (kind == 106 && !anyPiece) {
            Matrix s;
            plat::math::MatrixScaling(&s, 1, std::sin(kPi * static_cast<float>(t % 1000) / 1000), 1);
            return strips(About(cx, cy, s), corners);
        }
        if (kind == 107)
            return strips(Offset(shake, shake), corners);
    }
    return false;
}

// Kinds 10 and 104: below row 100 each lane runs at its own speed (1.5, 1, 1.3 and 2 times),
// meeting the normal position at row 100; bodies stretch between their moved ends.
bool CNewNote::DrawLaneSpeeds(float x, float y, float h, uint32_t H, uint32_t texture, SRectI& part, SRectI& caller,
                              const uint32_t corners[4], const SSpritePiece& piece)
{
    static const float kNear[4] = {0.5f, 0, 0.3f, 1}, kFar[4] = {1.5f, 1, 1.3f, 2};
    const int k = piece.column;
    const float m = k >= 0 && k < 4 ? kNear[k] : 1.0f;
    const float f = k >= 0 && k < 4 ? kFar[k] : 1.0f;
    if (!piece.body) {
        const float d = y - 100;
        const Matrix off = Offset(0, d > 0 ? m * d : 0);
        Ctl2D::DrawPicStrips(texture, part, x, y, 1, corners, &off);
        return true;
    }
    const float d2 = y - 140;
    const float top = d2 > 0 ? y + m * d2 : y;
    const float e = y + h - 139;
    const float bottom = e > 0 ? f * e + 139 : y + h;
    if (!RetileBody(top, bottom, H, caller))
        return true;
    const Matrix off = Offset(0, top - y);
    Ctl2D::DrawPicStrips(texture, part, x, y, 1, corners, &off);
    return true;
}
