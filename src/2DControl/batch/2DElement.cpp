/*
 * Turns the placement, scale, rotation, colour and picture of an interface element into items for
 * the shared 2D batch. UpdateTransform writes the element's world matrix and packed colour, so it
 * has to run before drawing that relies on them, as Draw does. The picture calls go through
 * BuildQuad, which works out the screen rectangle and texture coordinates, and hand the result to
 * the batch with the element's depth and matrix. The element also owns a list of effects, which
 * Update runs and removes. The strip functions at the end cut a picture into rows and draw each
 * through a temporary sprite.
 */
#include "2DControl/batch/2DElement.h"

#include <cmath>

#include "2DControl/effects/EftBase.h"
#include "platform/clock/LocalTime.h"
#include "platform/math/Matrix.h"
#include "platform/math/Quaternion.h"
#include "ui/PicFolder.h"
#include "system/input/InputMgr.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {

using plat::math::Matrix;

// The matrix comes from the batch's pool when there is a batch, otherwise from the heap.
// m_matrixOwner records which, so that the destructor gives it back the right way.
C2DElement::C2DElement() {
    if (C2DBatch* batch = Get2DBatch()) {
        m_world = batch->GetMatrixPool().Acquire();
        m_matrixOwner = batch;
    } else {
        m_world = new Matrix(Matrix::Identity());
    }
}

// The pooled matrix is released only if the current batch is still the one that lent it. Releasing
// it to another batch's pool would mix up the two.
C2DElement::~C2DElement() {
    ClearEffects();
    if (!m_matrixOwner)
        delete m_world;
    else if (Get2DBatch() == m_matrixOwner)
        m_matrixOwner->GetMatrixPool().Release(m_world);
    // A batch that is gone took its pool (and this matrix) with it.
}

// With no picture to take a size from, this succeeds only if the rectangle's width and height are
// both non-zero.
bool C2DElement::Create(const SRectI* rect) { return Create(nullptr, rect); }

// The size comes from the first source that has one: the given rectangle, the picture's own
// rectangle, or the full picture. The position is taken from the rectangle even when its size is
// zero.
bool C2DElement::Create(const char* picName, const SRectI* rect) {
    int32_t w = 0, h = 0;
    if (rect) {
        m_x = static_cast<float>(rect->left);
        m_y = static_cast<float>(rect->top);
        w = rect->right - rect->left;
        h = rect->bottom - rect->top;
    }
    STexRect pic;
    int32_t picW = 0, picH = 0;
    if (picName)
        if (CUIPicMgr* pics = CUIPicMgr::Get())
            pic = pics->GetPicRect((GetCurPicFolder() + picName).c_str(), &picW, &picH);
    if (rect && w != 0 && h != 0) {
        // The local rectangle starts at the origin because the position is kept apart: (10, 20,
        // 110, 70) gives position 10, 20 and a local size of 100 by 50.
        m_localRect = {0, 0, w, h};
        if (picName && pic.rectFlag)
            SetSourceRect(pic.left, pic.top, pic.right, pic.bottom);
        else
            SetSourceRect(0, 0, w, h);
        return true;
    }
    if (!picName)
        return false;
    // No size of its own: the element takes the picture's.
    if (pic.rectFlag) {
        SetSourceRect(pic.left, pic.top, pic.right, pic.bottom);
        // Here the local rectangle keeps the picture's offset within its texture; the code below
        // uses only its width and height.
        m_localRect = m_srcRect;
    } else {
        SetSourceRect(0, 0, picW, picH);
        m_localRect = {0, 0, picW, picH};
    }
    return true;
}

// Puts the element at the cursor and flips it to the other side where it would cross the edge.
// With a width of 100 and the cursor at 750, the right edge would be 850, so x becomes 650.
void C2DElement::MoveToCursor() {
    int x = 0, y = 0;
    if (IInputMgr* input = IInputMgr::Get())
        input->GetMousePos(x, y);
    const int32_t w = m_localRect.right - m_localRect.left;
    const int32_t h = m_localRect.bottom - m_localRect.top;
    // Compared unsigned, as a negative place counts as beyond the edge too.
    if (static_cast<uint32_t>(x + w) > 799u)
        x -= w;
    if (static_cast<uint32_t>(y + h) > 599u)
        y -= h;
    m_x = static_cast<float>(x);
    m_y = static_cast<float>(y);
}

void C2DElement::MoveToDefaultPos() {
    m_x = 665.0f;
    m_y = 30.0f;
}

// Sets the full source rectangle as well, so any earlier full rectangle is lost.
void C2DElement::SetSourceRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    m_srcRect = {left, top, right, bottom};
    m_fullSrcRect = m_srcRect;
}

// Passing null for source changes the texture but keeps the current source rectangle.
void C2DElement::SetPic(uint32_t texture, const SRectI* source) {
    m_pic = texture;
    if (source)
        SetSourceRect(source->left, source->top, source->right, source->bottom);
}

// Vectors are rows here, so the matrix on the left acts first: scale, then rotation, then
// position. The result is written into the existing matrix, so the pointer passed to the batch
// stays the same.
void C2DElement::UpdateTransform() {
    Matrix m;
    plat::math::MatrixScaling(&m, m_scaleX, m_scaleY, 1.0f);
    if (m_scaleCentreX != 0.0f || m_scaleCentreY != 0.0f) {
        Matrix t;
        // Moves the centre to the origin, scales, and adds the centre back. With centre 50 and
        // scale 2, x = 50 stays at 50 while x = 60 becomes 70.
        plat::math::MatrixTranslation(&t, -m_scaleCentreX, -m_scaleCentreY, 0.0f);
        m = t * m;
        m._41 += m_scaleCentreX;
        m._42 += m_scaleCentreY;
    }
    // The quaternion 0, 0, 0, 1 means no rotation, so the extra matrix work is skipped.
    if (m_rot[0] != 0.0f || m_rot[1] != 0.0f || m_rot[2] != 0.0f || m_rot[3] != 1.0f) {
        plat::math::Quaternion q;
        q.x = m_rot[0];
        q.y = m_rot[1];
        q.z = m_rot[2];
        q.w = m_rot[3];
        Matrix r;
        plat::math::MatrixRotationQuaternion(&r, &q);
        if (m_rotCentreX != 0.0f || m_rotCentreY != 0.0f) {
            Matrix t;
            plat::math::MatrixTranslation(&t, -m_rotCentreX, -m_rotCentreY, 0.0f);
            r = t * r;
            r._41 += m_rotCentreX;
            r._42 += m_rotCentreY;
        }
        // Scaling comes before rotation; the other way round, unequal scales would skew a rotated
        // picture.
        m = m * r;
    }
    // Added last, so the position is neither scaled nor rotated.
    m._41 += m_x;
    m._42 += m_y;
    *m_world = m;
    // The float goes through a signed integer because converting a negative float straight to
    // unsigned is undefined. Fractions are cut off: 0.5 gives 127. Masking red, green and blue
    // keeps a value above 1 from spilling into the next channel.
    const auto byte = [](float f) { return static_cast<uint32_t>(static_cast<int32_t>(f * 255.0f)); };
    m_colour = (byte(m_alpha) << 24) | ((byte(m_red) & 0xFF) << 16) | ((byte(m_green) & 0xFF) << 8) |
               (byte(m_blue) & 0xFF);
}

// Adds the frame time, then runs the effects that are neither removed nor paused.
void C2DElement::Update() {
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (ILocalTime* clock = inst->GetLocalTime())
            m_elapsed += clock->GetFrameTime();
    // Effects that ask to be removed go after the pass; an effect may add another meanwhile.
    std::vector<CEftBase*> removed;
    // Walks by index and reads the size each time, because an effect that adds another may
    // reallocate the list and would invalidate iterators.
    for (size_t i = 0; i < m_effects.size(); ++i) {
        CEftBase* e = m_effects[i];
        if (e->IsRemoved())
            removed.push_back(e);
        else if (!e->IsPaused())
            e->Update();
    }
    for (CEftBase* e : removed) {
        // Detached before deletion, so the list never holds a pointer to a deleted effect.
        DetachEffect(e);
        delete e;
    }
}

bool C2DElement::Draw(C2DElement*) {
    // Must come first: DrawPic uses the matrix and colour it produces. The picture is drawn at 0,
    // 0 because the matrix already holds the position.
    UpdateTransform();
    DrawPic(0.0f, 0.0f, m_pic, &m_srcRect, m_colour);
    return true;
}

namespace {

// Width and height are the image's size, while texture coordinates are divided by the surface
// size. An image 100 wide on a surface of 128 ends at 0.78125, not at 1.
struct STexSize {
    uint32_t width = 0, height = 0, surfaceWidth = 0, surfaceHeight = 0;
};

STexSize TextureSize(uint32_t texture) {
    STexSize s;
    if (CTextureMgr* mgr = CTextureMgr::Get()) {
        s.width = mgr->GetWidth(texture);
        s.height = mgr->GetHeight(texture);
        s.surfaceWidth = mgr->GetSurfaceWidth(texture);
        s.surfaceHeight = mgr->GetSurfaceHeight(texture);
    }
    return s;
}

// A texture whose surface size is unknown (stale handle) maps every coordinate to 0 rather
// than to infinity.
float Reciprocal(uint32_t v) { return v ? 1.0f / static_cast<float>(v) : 0.0f; }

} // namespace

// Without a source the whole image is drawn at its own size. With a source and m_stretch set, the
// flag decides what is stretched. Take a source of 50 by 20 and a local size of 100 by 40: DrawPic
// shows the source part at 100 by 40, while the other callers show the whole image at 50 by 20. On
// false, dest and uv are left untouched.
bool C2DElement::BuildQuad(float x, float y, uint32_t texture, const SRectI* source, bool wholeImageOnStretch,
                           SRectF* dest, SRectF* uv) const {
    if (texture == 0)
        return false;
    const STexSize size = TextureSize(texture);
    const float su = Reciprocal(size.surfaceWidth);
    const float sv = Reciprocal(size.surfaceHeight);
    // Direct3D 9 places pixel centres on whole coordinates, so the half-pixel shift lines texels
    // up with pixels and avoids blurring.
    const float x0 = x - 0.5f;
    const float y0 = y - 0.5f;
    float w, h;
    if (source) {
        *uv = {source->left * su, source->top * sv, source->right * su, source->bottom * sv};
        w = static_cast<float>(source->right - source->left);
        h = static_cast<float>(source->bottom - source->top);
        if (m_stretch) {
            if (wholeImageOnStretch) {
                *uv = {0.0f, 0.0f, size.width * su, size.height * sv};
            } else {
                w = static_cast<float>(m_localRect.right - m_localRect.left);
                h = static_cast<float>(m_localRect.bottom - m_localRect.top);
            }
        }
    } else {
        *uv = {0.0f, 0.0f, size.width * su, size.height * sv};
        w = static_cast<float>(size.width);
        h = static_cast<float>(size.height);
    }
    *dest = {x0, y0, x0 + w, y0 + h};
    return true;
}

void C2DElement::DrawPic(float x, float y, uint32_t texture, const SRectI* source, uint32_t colour) {
    C2DBatch* batch = Get2DBatch();
    SRectF dest, uv;
    if (!batch || !BuildQuad(x, y, texture, source, false, &dest, &uv))
        return;
    batch->DrawPic(dest, static_cast<uint32_t>(m_depth), uv, texture, colour, m_world);
}

// The four colours belong to top left, top right, bottom left and bottom right, in that order.
void C2DElement::DrawPicEx(float x, float y, uint32_t texture, const SRectI* source, const uint32_t colours[4]) {
    C2DBatch* batch = Get2DBatch();
    SRectF dest, uv;
    if (!batch || !BuildQuad(x, y, texture, source, true, &dest, &uv))
        return;
    batch->DrawPicEx(dest, static_cast<uint32_t>(m_depth), uv, texture, colours, m_world);
}

void C2DElement::DrawPicEx2(float x, float y, uint32_t texture, const SRectI* source, const uint32_t colours[4],
                            const Matrix* transform) {
    C2DBatch* batch = Get2DBatch();
    SRectF dest, uv;
    if (!batch || !BuildQuad(x, y, texture, source, true, &dest, &uv))
        return;
    SPoint3 corners[4] = {{dest.left, dest.top, 0}, {dest.right, dest.top, 0},
                          {dest.left, dest.bottom, 0}, {dest.right, dest.bottom, 0}};
    // The extra transform is applied to the corners here, before the element's world matrix. The
    // corners have z = 0, so the third row of the matrix plays no part.
    if (transform) {
        for (SPoint3& p : corners) {
            const float px = p.x, py = p.y;
            p.x = px * transform->_11 + py * transform->_21 + transform->_41;
            p.y = px * transform->_12 + py * transform->_22 + transform->_42;
            p.z = px * transform->_13 + py * transform->_23 + transform->_43;
        }
    }
    batch->DrawQuadCorners(corners, uv, texture, colours, m_world);
}

void C2DElement::DrawPicWave(float x, float y, uint32_t texture, const SRectI* source, uint32_t colour,
                             float amplitude, float phase, float period) {
    C2DBatch* batch = Get2DBatch();
    SRectF dest, uv;
    if (!batch || !BuildQuad(x, y, texture, source, true, &dest, &uv))
        return;
    SPoint3 corners[4] = {{dest.left, dest.top, 0}, {dest.right, dest.top, 0},
                          {dest.left, dest.bottom, 0}, {dest.right, dest.bottom, 0}};
    const float pi = 3.1415927f;
    // Each corner moves sideways by a sine of its own y; a period of 0 would divide by zero and
    // leaves the picture straight. With amplitude 4, phase 0 and period 100, a corner at y = 50
    // moves by 4 and one at y = 100 by about 0. Only corners move, so a visible curve needs many
    // strips, as in DrawPicWaveStrips.
    if (period != 0.0f)
        for (SPoint3& p : corners)
            p.x += std::sin((phase + p.y) / period * pi) * amplitude;
    const uint32_t colours[4] = {colour, colour, colour, colour};
    batch->DrawQuadCorners(corners, uv, texture, colours, m_world);
}

void C2DElement::FillRect(const SRectI* rect, uint32_t colour) {
    C2DBatch* batch = Get2DBatch();
    if (!rect || !batch)
        return;
    // Uses the same half-pixel shift as BuildQuad, so fills and pictures share their edges. A
    // filled rectangle reads only the first four values, hence the two zeros.
    const float points[6] = {rect->left - 0.5f, rect->top - 0.5f, rect->right - 0.5f, rect->bottom - 0.5f, 0, 0};
    batch->DrawPrimitive(points, static_cast<uint32_t>(m_depth), colour, m_world, kPrimFilledRect);
}

namespace {

// Multiplies the two alphas and keeps the text's own red, green and blue. Dividing by 256 means
// that two opaque values give 254.
uint32_t TextColour(uint32_t colour, uint32_t packed) {
    const uint32_t alpha = ((colour >> 24) * (packed >> 24)) / 256;
    return (alpha << 24) | (colour & 0x00FFFFFF);
}

} // namespace

// The text fades with the element, because the alpha in m_colour is mixed in; its tint is not
// applied. m_colour is as fresh as the last UpdateTransform. Empty text is not queued.
void C2DElement::DrawText(uint32_t font, const char* text, int32_t count, const SRectI* rect, uint32_t format,
                          uint32_t colour) {
    C2DBatch* batch = Get2DBatch();
    if (!batch || !text || !*text || !rect)
        return;
    batch->DrawString(*rect, static_cast<uint32_t>(m_depth), font, text, count, format, TextColour(colour, m_colour),
                      m_shadowMode, m_shadowColour, m_world);
}

void C2DElement::DrawTextNoShadow(uint32_t font, const char* text, int32_t count, const SRectI* rect,
                                  uint32_t format, uint32_t colour) {
    C2DBatch* batch = Get2DBatch();
    if (!batch || !text || !*text || !rect)
        return;
    batch->DrawString(*rect, static_cast<uint32_t>(m_depth), font, text, count, format, TextColour(colour, m_colour),
                      0, m_shadowColour, m_world);
}

// The first entry must not be null, and the camera mode is stored in that object alone. Later null
// entries are skipped.
void C2DElement::Draw3DObjects(const SRectI* rect, I2DObject3D* const* objects, int32_t count, uint8_t cameraMode,
                               int lightChoice) {
    if (!rect || !objects || count <= 0 || !objects[0])
        return;
    objects[0]->cameraMode = cameraMode;
    if (cameraMode == 0) {
        int32_t width, height;
        GetScreenSize(&width, &height);
        // In mode 0 a rectangle that is even partly off the screen draws nothing. Right and bottom
        // edges may equal the screen size.
        if (rect->left < 0 || rect->top < 0 || rect->right > width || rect->bottom > height)
            return;
    }
    C2DBatch* batch = Get2DBatch();
    if (!batch)
        return;
    for (int32_t i = 0; i < count; ++i)
        if (objects[i])
            batch->Draw3D(*rect, static_cast<uint32_t>(m_depth), objects[i], lightChoice);
}

uint32_t C2DElement::GetPicWidth() const { return m_pic ? TextureSize(m_pic).width : 0; }
uint32_t C2DElement::GetPicHeight() const { return m_pic ? TextureSize(m_pic).height : 0; }

// The element takes ownership: ClearEffects and Update delete what is in the list. The same effect
// must not be added twice, or it would be deleted twice.
void C2DElement::AddEffect(CEftBase* effect) {
    if (effect)
        m_effects.push_back(effect);
}

// Takes the effect off the list without deleting it, so the caller becomes responsible for it. An
// effect that is not listed is ignored.
void C2DElement::DetachEffect(CEftBase* effect) {
    for (auto it = m_effects.begin(); it != m_effects.end(); ++it)
        if (*it == effect) {
            m_effects.erase(it);
            return;
        }
}

bool C2DElement::HasEffect(const CEftBase* effect) const {
    for (const CEftBase* e : m_effects)
        if (e == effect)
            return true;
    return false;
}

// Deletes while walking the list, so the destructor of an effect must not add or detach effects of
// this element.
void C2DElement::ClearEffects() {
    for (CEftBase* e : m_effects)
        delete e;
    m_effects.clear();
}

// ---- strip drawers ----

int StripCount(int height, int count, int divisor) { return count > 0 ? count : height / divisor + 1; }

namespace {

// The factor runs from 0 to 255: an alpha of 128 with a factor of 127 gives 16256 / 255, which is
// 63.
uint32_t WithAlphaScaled(uint32_t colour, int factor) {
    // The fade scales the colour's own alpha by the row's share; an opaque colour gets the
    // share itself, a half-transparent one never becomes more opaque than it was.
    const uint32_t alpha = ((colour >> 24) * static_cast<uint32_t>(factor)) / 255;
    return (alpha << 24) | (colour & 0x00FFFFFF);
}

// Cuts are computed from the total height, so rounding leaves no gaps: height 10 in 3 strips gives
// 0 to 3, 3 to 6 and 6 to 10. The screen offset rounds the same way, so the strips also meet on
// screen.
template <class DrawStrip>
void ForEachStrip(const SRectI& source, float y, int n, DrawStrip draw) {
    const int h = source.bottom - source.top;
    if (n <= 0 || h <= 0)
        return;
    for (int i = 0; i < n; ++i) {
        SRectI strip = source;
        strip.top = source.top + (i * h) / n;
        strip.bottom = (i == n - 1) ? source.bottom : source.top + ((i + 1) * h) / n;
        draw(strip, y + static_cast<float>((i * h) / n));
    }
}

// Strip coordinates are already screen coordinates. The picture calls do not run UpdateTransform,
// so the identity stays in place.
void IdentitySprite(C2DSprite& s) { *s.m_world = Matrix::Identity(); }

} // namespace

// Full colour on the rowA side, zero alpha on the rowB side, and a linear fade between. The order
// of the two rows gives the direction; equal rows mean no fade.
uint32_t FadeRowColour(uint32_t colour, int row, int rowA, int rowB, uint32_t previous) {
    if (rowA == rowB)
        return colour;
    // Exactly on a limit the row repeats the colour passed in, which is what the same edge of the
    // strip before it had.
    if (row == rowA || row == rowB)
        return previous;
    if (rowA > rowB) {
        if (row > rowA)
            return colour;
        if (row < rowB)
            return colour & 0x00FFFFFF;
        // With rowA 200 and rowB 100, row 125 gives 25 * 255 / 100 = 63, about a quarter of the
        // colour's alpha.
        return WithAlphaScaled(colour, (row - rowB) * 255 / (rowA - rowB));
    }
    if (row > rowB)
        return colour & 0x00FFFFFF;
    if (row < rowA)
        return colour;
    return WithAlphaScaled(colour, (rowB - row) * 255 / (rowB - rowA));
}

// Shows the colour strictly between the two rows and sets alpha to 0 outside. This needs rowA
// below rowB in value; otherwise no row lies between them.
uint32_t BandRowColour(uint32_t colour, int row, int rowA, int rowB, uint32_t previous) {
    if (row == rowA || row == rowB)
        return previous;
    if (row > rowA && row < rowB)
        return colour;
    return colour & 0x00FFFFFF;
}

void DrawPicStrips(uint32_t texture, const SRectI& source, float x, float y, int count, const uint32_t colours[4],
                   const Matrix* transform) {
    // With no count given, a strip is about two rows high: a height of 50 gives 26 strips.
    const int n = StripCount(source.bottom - source.top, count, 2);
    ForEachStrip(source, y, n, [&](const SRectI& strip, float sy) {
        C2DSprite s;
        IdentitySprite(s);
        s.DrawPicEx2(x, sy, texture, &strip, colours, transform);
    });
}

// One strip's bottom edge and the next one's top edge have the same y and so the same sideways
// shift, which keeps the picture joined.
void DrawPicWaveStrips(uint32_t texture, const SRectI& source, float x, float y, int count, uint32_t colour,
                       float amplitude, float phase, float period) {
    const int n = StripCount(source.bottom - source.top, count, 2);
    ForEachStrip(source, y, n, [&](const SRectI& strip, float sy) {
        C2DSprite s;
        IdentitySprite(s);
        s.DrawPicWave(x, sy, texture, &strip, colour, amplitude, phase, period);
    });
}

namespace {

// Strips whose top and bottom corners take the colour of their screen row.
template <class RowColour>
void DrawRowColouredStrips(uint32_t texture, const SRectI& source, float x, float y, int count, uint32_t colour,
                           RowColour rowColour, const Matrix* transform) {
    const int n = StripCount(source.bottom - source.top, count, 10);
    // Kept outside the strip callback, so each edge remembers its colour from the previous strip;
    // the row functions return that value on their limits.
    uint32_t top = colour, bottom = colour;
    ForEachStrip(source, y, n, [&](const SRectI& strip, float sy) {
        // Rows are counted on the screen from y, not within the source picture, so rowA and rowB
        // are screen rows too.
        const int topRow = static_cast<int>(sy);
        const int bottomRow = topRow + (strip.bottom - strip.top);
        top = rowColour(topRow, top);
        bottom = rowColour(bottomRow, bottom);
        const uint32_t colours[4] = {top, top, bottom, bottom};
        C2DSprite s;
        IdentitySprite(s);
        if (transform)
            s.DrawPicEx2(x, sy, texture, &strip, colours, transform);
        else
            s.DrawPicEx(x, sy, texture, &strip, colours);
    });
}

} // namespace

void DrawPicFadeStrips(uint32_t texture, const SRectI& source, float x, float y, int count, uint32_t colour,
                       int rowA, int rowB) {
    DrawRowColouredStrips(
        texture, source, x, y, count, colour,
        [&](int row, uint32_t previous) { return FadeRowColour(colour, row, rowA, rowB, previous); }, nullptr);
}

// The band is chosen from the rows before the transform, so a transform moves the coloured band
// along with the picture.
void DrawPicBandStrips(uint32_t texture, const SRectI& source, float x, float y, int count, uint32_t colour,
                       int rowA, int rowB, const Matrix* transform) {
    DrawRowColouredStrips(
        texture, source, x, y, count, colour,
        [&](int row, uint32_t previous) { return BandRowColour(colour, row, rowA, rowB, previous); }, transform);
}

} // namespace Ctl2D
