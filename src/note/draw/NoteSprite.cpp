// Every note picture of a 2D panel goes through DrawNoteSprite: the view flip, blink, drum turn,
// grey, tilted fade parts, visibility windows, side-piece stretch and new-lean squeeze.
#include <cmath>

#include "2DControl/batch/2DElement.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteStretch.h"
#include "platform/math/Matrix.h"
#include "system/render/TextureMgr.h"

using Ctl2D::SRectI;
using plat::math::Matrix;

namespace note {
namespace {
// Shared by all panels, not kept per player. It stays 0 until SetStretchLevel is called, and
// BuildStretch treats 0 as no stretch.
uint8_t g_stretchLevel = 0;
}
uint8_t GetStretchLevel() { return g_stretchLevel; }
// Larger values are cut to 5, so 9 becomes 5.
void SetStretchLevel(uint8_t level) { g_stretchLevel = level > 5 ? 5 : level; }
} // namespace note

namespace {

constexpr int kSpriteScreenHeight = 600;
// In the tilted view, sprites fade in over this many rows from the top of the screen.
constexpr int kFadeRows = 200;

// Replaces the alpha and keeps red, green and blue; alpha must lie within 0 to 255, since higher
// bits are shifted out.
uint32_t WithAlpha(uint32_t colour, int alpha) { return (colour & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24); }
// Row 100 gives 127 and row 200 would give 255, so the fade meets the full colour without a step.
int SpriteFadeAlpha(int row) { return row * 255 / kFadeRows; }

// Both sizes are 0 without a texture manager, which gives callers an empty rectangle and not stale
// numbers.
void TextureSize(uint32_t texture, uint32_t& w, uint32_t& h)
{
    w = h = 0;
    if (CTextureMgr* mgr = CTextureMgr::Get()) {
        w = mgr->GetWidth(texture);
        h = mgr->GetHeight(texture);
    }
}

// Scale (sx, sy) about (cx, cy): row vectors, so the first translation acts first.
Matrix ScaleAbout(float sx, float sy, float cx, float cy)
{
    Matrix a, b, c;
    // With sx 0.5 and cx 100, a point at x 140 first moves to 40, shrinks to 20 and comes back to
    // 120, while the centre itself stays in place.
    plat::math::MatrixTranslation(&a, -cx, -cy, 0);
    plat::math::MatrixScaling(&b, sx, sy, 1);
    plat::math::MatrixTranslation(&c, cx, cy, 0);
    return a * b * c;
}

// The visibility window of an item by note view: rows strictly inside stay visible.
bool WindowRows(uint32_t item, int view, int judgeLineY, int& a, int& b)
{
    static const int kRows[3][3][2] = {
        {{250, 600}, {0, 300}, {200, 450}}, // up
        {{0, 425}, {275, 600}, {225, 425}}, // tilted
        {{0, 350}, {250, 0}, {150, 350}},   // down (0x100000 ends at the judge line)
    };
    const int v = view == 1 ? 1 : view == 2 ? 2 : 0;
    // The value must equal one of the three exactly. For anything else the function returns false
    // and leaves a and b unset, so DrawWindowed must not read them and draws nothing.
    const int i = item == 0x1 ? 0 : item == 0x10 ? 1 : item == 0x100 ? 2 : -1;
    if (i < 0)
        return false;
    a = kRows[v][i][0];
    b = kRows[v][i][1];
    if (v == 2 && i == 1)
        b = judgeLineY;
    return true;
}

} // namespace

// A number outside the list yields texture 0 and no read past the vector, so callers may pass
// computed numbers.
uint32_t CNewNote::NoteTexture(int image) const
{
    const std::vector<uint32_t>& table = m_currentLists[LIST_NOTES];
    return image >= 0 && static_cast<size_t>(image) < table.size() ? table[static_cast<size_t>(image)] : 0;
}

// The rectangle covers the whole picture and is empty when its size is unknown; DrawLongNotes
// relies on a bottom of 0 to leave out the body. The offset is a constant 11, which lifts the side
// pieces there.
void CNewNote::GetImageRect(int image, SRectI& rect, int& offset) const
{
    uint32_t w, h;
    TextureSize(NoteTexture(image), w, h);
    rect = {0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h)};
    offset = 11;
}

// Returns false and leaves out untouched unless a side piece is being drawn at a level above 0, so
// callers must pass a null matrix in that case.
bool CNewNote::BuildStretch(float y, uint32_t texture, Matrix& out) const
{
    // Level 0 (the start value) would flatten the piece to nothing: it draws unstretched.
    const uint8_t level = note::GetStretchLevel();
    if (!m_sidePiece || level == 0)
        return false;
    uint32_t w, h;
    TextureSize(texture, w, h);
    // Stretching about the middle makes the piece grow equally up and down: at y 100, height 20
    // and level 3, it covers 80 to 140. The horizontal scale is 1, so the two moves by 300 cancel
    // out.
    const float mid = y + static_cast<float>(h) / 2;
    Matrix a, b, c;
    plat::math::MatrixTranslation(&a, -300, -mid, 0);
    plat::math::MatrixScaling(&b, 1, static_cast<float>(level), 1);
    plat::math::MatrixTranslation(&c, 300, mid, 0);
    out = a * b * c;
    return true;
}

// Draws the sprite in full and returns true, so a caller drawing in parts stops after it. It has
// two modes: moving, used once for each m_movingDrawn the caller sets, and resting, drawn at
// reduced size.
bool CNewNote::DrawNewLeanSprite(float x, float y, uint32_t texture, const SRectI& source, uint32_t colour)
{
    uint32_t w, h;
    TextureSize(texture, w, h);
    const uint32_t corners[4] = {colour, colour, colour, colour};
    auto centre = [&](float px) { return std::pair<float, float>(px + static_cast<float>(w) / 2, y + static_cast<float>(h) / 2); };
    if (m_movingDrawn == 1) {
        if (m_panel.shrinkDone && m_panel.stage == 1) {
            const int ix = static_cast<int>(x);
            // These are the x positions of the four lanes; the left pair moves right by 60 and the
            // right pair left by 40, drawing them together. The shift comes before the centre is
            // taken, or the scaling would pull the sprite aside.
            if (ix == -1 || ix == 68)
                x += 60;
            else if (ix == 137 || ix == 206)
                x -= 40;
            // A k of 0 keeps the size, and -0.25 would draw the sprite at three quarters.
            const float s = 1 + m_panel.k;
            const auto [cx, cy] = centre(x);
            const Matrix m = ScaleAbout(s, s, cx, cy);
            Ctl2D::DrawPicStrips(texture, source, x, y, 1, corners, &m);
        } else {
            m_drawElement->DrawPic(x, y, texture, &source, colour);
        }
        m_movingDrawn = 0;
        return true;
    }
    const auto [cx, cy] = centre(x);
    // At rest a sprite shrinks to half size about its centre. A long note's body keeps its full
    // height, so that it still reaches both end pieces.
    const Matrix m = ScaleAbout(0.5f, m_fullHeight ? 1.0f : 0.5f, cx, cy);
    Ctl2D::DrawPicStrips(texture, source, x, y, 1, corners, &m);
    return true;
}

// The window's item sits in the upper 16 bits of m_noteModFlags. Rows outside the window are left
// out, and a side piece passes its stretch along.
bool CNewNote::DrawWindowed(float x, float y, uint32_t texture, const SRectI& source, uint32_t colour, int view,
                            const Matrix* stretch)
{
    int a, b;
    if (WindowRows(m_noteModFlags >> 16, view, m_judgeLineOffset, a, b))
        Ctl2D::DrawPicBandStrips(texture, source, x, y, 0, colour, a, b, stretch);
    return true;
}

// The default drawing of the up view and of each tilted part. True when the whole sprite was
// drawn at once (new-lean, windows in the tilted view), so no further part follows.
bool CNewNote::DrawSpritePart(float x, float y, uint32_t texture, SRectI& part, const uint32_t corners[4],
                              SRectI& whole, float wholeY, uint32_t colour, bool tilted)
{
    // Uses the whole sprite and its own y, because new-lean scaling needs the centre of the full
    // picture and not that of one fade part.
    if (IsNewLean())
        return DrawNewLeanSprite(x, wholeY, texture, whole, colour);
    Matrix stretch;
    const bool stretched = BuildStretch(wholeY, texture, stretch);
    const uint32_t window = m_noteModFlags >> 16;
    if (window == 0) {
        // The tilted view needs a colour for each corner to carry the fade; the up view has a
        // single colour.
        if (tilted)
            m_drawElement->DrawPicEx(x, y, texture, &part, corners);
        else
            m_drawElement->DrawPic(x, y, texture, &part, colour);
        return false;
    }
    DrawWindowed(x, wholeY, texture, whole, colour, tilted ? 1 : 0, stretched ? &stretch : nullptr);
    return tilted;
}

// Settles position and colour first, then picks the drawing by view. In each view DrawDistorted
// gets the first chance, and a true result means that this part is already drawn. Key style 4
// leaves earlier, before the grey, the windows and the distortion are applied.
void CNewNote::DrawNoteSprite(float x, float y, uint32_t texture, SRectI& source, bool body, bool startCap,
                              bool endCap, int refY, int normalColour, uint32_t colour)
{
    INoteContext& room = Context();
    const int view = room.NoteView();
    SSpritePiece piece;
    piece.body = body;
    piece.startCap = startCap;
    piece.endCap = endCap;
    piece.refY = refY;
    // Recovers the lane column from x, taking off the offset of a centred panel first. Uncentred
    // lanes at -1, 68, 137 and 206 give columns 0 to 3; the added 1.5 keeps each of them past its
    // column's edge.
    piece.column = static_cast<int>((x - (m_centred ? 243.0f : 0.0f) + 1.5f) / 69);
    piece.view = view;
    const int h = source.bottom - source.top;
    if (view != 1 && view != 2)
        y = static_cast<float>(kSpriteScreenHeight) - y - static_cast<float>(h);
    if (m_blink) {
        // A triangle wave between 0 and 255 over 1020 clock units; a raw value of 300 folds back
        // to 210.
        int a = static_cast<int>(ReadClock() % 1020) / 2;
        if (a > 255)
            a = 510 - a;
        // The mask keeps alpha and red, limits the green bits by the wave and clears blue, so a
        // white sprite swings between red and yellow.
        colour &= 0xFFFF0000u + static_cast<uint32_t>(a) * 256;
    }
    if (m_keyStyle == 4) {
        Matrix turn, move;
        plat::math::MatrixRotationZ(&turn, -1.5707964f);
        plat::math::MatrixTranslation(&move, -20, 500, 0);
        const Matrix m = turn * move;
        const uint32_t corners[4] = {colour, colour, colour, colour};
        m_drawElement->DrawPicEx2(x, y, texture, &source, corners, &m);
        return;
    }
    if (normalColour == 0)
        colour = 0xFF808080u;
    const uint32_t plain[4] = {colour, colour, colour, colour};
    if (view == 0) {
        if (!DrawDistorted(2, x, y, texture, source, source, plain, colour, piece))
            DrawSpritePart(x, y, texture, source, plain, source, y, colour, false);
        return;
    }
    if (view == 2) {
        if (DrawDistorted(0, x, y, texture, source, source, plain, colour, piece))
            return;
        Matrix stretch;
        const bool stretched = BuildStretch(y, texture, stretch);
        // An active window ends the drawing here, so the second distortion below is reached only
        // without one.
        if ((m_noteModFlags >> 16) != 0) {
            DrawWindowed(x, y, texture, source, colour, 2, stretched ? &stretch : nullptr);
            return;
        }
        if (DrawDistorted(1, x, y, texture, source, source, plain, colour, piece))
            return;
        // Side pieces go through the strips because these accept the stretch matrix, which the
        // plain picture call does not.
        if (m_sidePiece)
            Ctl2D::DrawPicStrips(texture, source, x, y, 1, plain, stretched ? &stretch : nullptr);
        else if (IsNewLean())
            DrawNewLeanSprite(x, y, texture, source, colour);
        else
            m_drawElement->DrawPic(x, y, texture, &source, colour);
        return;
    }
    if (view != 1)
        return;

    // Tilted view: the top 200 rows fade in; a sprite crossing row 200 is cut in two parts.
    const int top = static_cast<int>(y);
    const int bottom = static_cast<int>(y + static_cast<float>(h));
    // The sprite lies wholly above the screen.
    if (bottom < 0)
        return;
    // The sprite lies wholly below the fade, so one part in full colour is enough.
    if (top >= kFadeRows) {
        if (!DrawDistorted(2, x, y, texture, source, source, plain, colour, piece))
            DrawSpritePart(x, y, texture, source, plain, source, y, colour, true);
        return;
    }
    SRectI first = source, second = source;
    uint32_t c1[4], c2[4] = {colour, colour, colour, colour};
    float y1 = y;
    bool twoParts = false;
    const uint32_t a0 = WithAlpha(colour, 0);
    // The sprite ends inside the fade and needs one part. With its top at 50 and its bottom at
    // 100, the corners get alpha 63 and 127.
    if (bottom < kFadeRows) {
        const uint32_t topColour = y < 0 ? a0 : WithAlpha(colour, SpriteFadeAlpha(top));
        const uint32_t bottomColour = WithAlpha(colour, SpriteFadeAlpha(bottom));
        if (y < 0) {
            // Cuts off the rows above the screen: a top of -30 skips 30 source rows and starts
            // drawing at y 0, where the fade begins with alpha 0.
            first.top = source.top - top;
            y1 = 0;
        }
        c1[0] = c1[1] = topColour;
        c1[2] = c1[3] = bottomColour;
    } else {
        twoParts = true;
        if (y < 0) {
            first.top = source.top - top;
            first.bottom = first.top + kFadeRows;
            second.top = source.top - top + kFadeRows;
            y1 = 0;
            c1[0] = c1[1] = a0;
        } else {
            // Splits the source where it crosses row 200. With the top at 150 and a height of 100,
            // the first 50 rows fade from alpha 191 to full, and the other 50 are drawn from row
            // 200 in full colour.
            first.bottom = source.top + kFadeRows - top;
            second.top = source.top + kFadeRows - top;
            c1[0] = c1[1] = WithAlpha(colour, SpriteFadeAlpha(top));
        }
        // The lower edge of the first part lies on row 200, so it takes the full colour and joins
        // the second part without a seam.
        c1[2] = c1[3] = colour;
    }
    // A true result from DrawSpritePart means that the whole sprite is done, and a second part
    // would draw it twice. A distorted first part covers only itself, so the code goes on.
    if (!DrawDistorted(2, x, y1, texture, first, source, c1, colour, piece) &&
        DrawSpritePart(x, y1, texture, first, c1, source, y, colour, true))
        return;
    if (!twoParts)
        return;
    const float y2 = static_cast<float>(kFadeRows);
    if (!DrawDistorted(2, x, y2, texture, second, source, c2, colour, piece))
        DrawSpritePart(x, y2, texture, second, c2, source, y, colour, true);
}

namespace {

// First picture number of each kind of piece, with one shared count for all three ranges.
struct SPieceRanges {
    int body0, start0, end0, count;
};

// Sorts picture numbers into body, start and end for the flags given to DrawNoteSprite. By default
// 16 to 31 are bodies, 32 to 47 starts and 48 to 63 ends, so picture 41 is a start. Other numbers
// set no flag.
SPieceRanges PieceRanges(uint8_t keyStyle)
{
    if (keyStyle == 4)
        return {12, 20, 28, 8};
    if (keyStyle == 5 || keyStyle == 6)
        return {24, 48, 72, 24};
    return {16, 32, 48, 16};
}

// The upper end is excluded: with first 16 and count 16, 31 is inside and 32 is not.
bool In(int v, int first, int count) { return v >= first && v < first + count; }

} // namespace

void CNewNote::DrawNote(int pass, int image, int x, int y, SRectI& source, int channel, uint32_t code,
                        int normalColour, uint32_t colour, int refY)
{
    (void)pass;
    (void)channel;
    (void)code;
    const SPieceRanges r = PieceRanges(m_keyStyle);
    uint32_t texture;
    if (IsNewLean() && image != m_newLeanBase) {
        // The new-lean list begins right after the base number: with a base of 10, picture 11 is
        // entry 0. The base itself comes from the normal note list, and a number outside the
        // new-lean list gives texture 0.
        const int i = image - m_newLeanBase - 1;
        texture = i >= 0 && static_cast<size_t>(i) < m_newLeanList.size() ? m_newLeanList[static_cast<size_t>(i)] : 0;
    } else {
        texture = NoteTexture(image);
    }
    DrawNoteSprite(static_cast<float>(x), static_cast<float>(y), texture, source, In(image, r.body0, r.count),
                   In(image, r.start0, r.count), In(image, r.end0, r.count), refY, normalColour, colour);
}

// Works like DrawNote but with fixed white as the colour, and numbers below 16 come from the
// normal list even in new-lean mode.
void CNewNote::DrawLongNotePiece(int pass, int image, int x, int y, SRectI& source, int channel, int normalColour,
                                 int refY)
{
    (void)pass;
    (void)channel;
    const SPieceRanges r = PieceRanges(m_keyStyle);
    uint32_t texture;
    if (IsNewLean() && image >= 16 && image != m_newLeanBase) {
        const int i = image - m_newLeanBase - 1;
        texture = i >= 0 && static_cast<size_t>(i) < m_newLeanList.size() ? m_newLeanList[static_cast<size_t>(i)] : 0;
    } else {
        texture = NoteTexture(image);
    }
    DrawNoteSprite(static_cast<float>(x), static_cast<float>(y), texture, source, In(image, r.body0, r.count),
                   In(image, r.start0, r.count), In(image, r.end0, r.count), refY, normalColour, 0xFFFFFFFFu);
}

// Draws first and steps afterwards, so a new brightness shows from the next call on. The step and
// its timer are members, so notes flashing together share one rhythm. Returns true only on the
// call that advances the step.
bool CNewNote::DrawFlashingNote(int pass, int image, int x, int y, SRectI& source, int channel, uint32_t code)
{
    // Full, about half and no opacity, each held for at least 200 clock units.
    static const uint32_t kFlash[3] = {0xFFFFFFFFu, 0x82FFFFFFu, 0x00FFFFFFu};
    DrawNote(pass, image, x, y, source, channel, code, 1, kFlash[m_flashStep % 3], -10000);
    const uint32_t now = ReadClock();
    if (now - m_flashTimer < 200)
        return false;
    m_flashTimer = now;
    m_flashStep = m_flashStep + 1 == 3 ? 0 : m_flashStep + 1;
    ++m_hiddenCounter;
    return true;
}
