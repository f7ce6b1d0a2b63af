/*
 * Turns each 2D call into one SBatchCall appended to `calls`, setting the fields that call has
 * values for and leaving the others at their defaults. Nothing is drawn, so a test can compare the
 * list as soon as the code under test returns. The constructor puts the object into the batch slot
 * and keeps what was there, and the destructor puts that back. Recorders that overlap must
 * therefore end in the reverse order of their making.
 */
#include "support/render/Recording2DBatch.h"

namespace testsupport {

CRecording2DBatch::CRecording2DBatch() { m_previous = Ctl2D::Set2DBatch(this); }
CRecording2DBatch::~CRecording2DBatch() { Ctl2D::Set2DBatch(m_previous); }

void CRecording2DBatch::DrawPicEx(const Ctl2D::SRectF& dest, uint32_t depth, const Ctl2D::SRectF& uv,
                                  uint32_t texture, const uint32_t colours[4], const plat::math::Matrix* world) {
    SBatchCall c;
    c.kind = SBatchCall::kPicEx;
    c.dest = dest;
    c.depth = depth;
    c.uv = uv;
    c.texture = texture;
    for (int i = 0; i < 4; ++i)
        c.colours[i] = colours[i];
    c.world = world;
    // The matrix is copied because the caller may change or drop its own after the call; a null
    // `world` leaves worldValue at identity.
    if (world)
        c.worldValue = *world;
    calls.push_back(c);
}

void CRecording2DBatch::DrawPic(const Ctl2D::SRectF& dest, uint32_t depth, const Ctl2D::SRectF& uv,
                                uint32_t texture, uint32_t colour, const plat::math::Matrix* world) {
    // One colour becomes four equal corner colours, so DrawPicEx does the recording. It appends
    // exactly one entry, which makes calls.back() the one to relabel as kPic.
    const uint32_t colours[4] = {colour, colour, colour, colour};
    DrawPicEx(dest, depth, uv, texture, colours, world);
    calls.back().kind = SBatchCall::kPic;
}

void CRecording2DBatch::DrawPrimitive(const float points[6], uint32_t depth, uint32_t colour,
                                      const plat::math::Matrix* world, uint32_t kind) {
    SBatchCall c;
    c.kind = SBatchCall::kPrimitive;
    for (int i = 0; i < 6; ++i)
        c.points[i] = points[i];
    c.depth = depth;
    c.colours[0] = colour;
    c.world = world;
    c.primKind = kind;
    calls.push_back(c);
}

void CRecording2DBatch::Draw3D(const Ctl2D::SRectI& rect, uint32_t depth, Ctl2D::I2DObject3D* object,
                               int lightChoice) {
    SBatchCall c;
    c.kind = SBatchCall::k3D;
    c.object = object;
    c.lightChoice = lightChoice;
    c.rect = rect;
    c.depth = depth;
    calls.push_back(c);
}

void CRecording2DBatch::DrawString(const Ctl2D::SRectI& rect, uint32_t depth, uint32_t font, const char* text,
                                   int32_t count, uint32_t, uint32_t colour, int32_t shadowMode, uint32_t shadowColour,
                                   const plat::math::Matrix* world) {
    SBatchCall c;
    c.kind = SBatchCall::kString;
    c.rect = rect;
    c.depth = depth;
    c.font = font;
    // A count of zero or more takes exactly that many bytes, so the buffer must hold them:
    // "abcdef" with 3 gives "abc". A negative count reads up to the terminator, and null text
    // becomes an empty string.
    c.text = !text ? "" : (count >= 0 ? std::string(text, static_cast<size_t>(count)) : std::string(text));
    c.colours[0] = colour;
    c.shadowMode = shadowMode;
    c.shadowColour = shadowColour;
    c.world = world;
    if (world)
        c.worldValue = *world;
    calls.push_back(c);
}

void CRecording2DBatch::DrawQuadCorners(const Ctl2D::SPoint3 corners[4], const Ctl2D::SRectF& uv,
                                        uint32_t texture, const uint32_t colours[4], const plat::math::Matrix* world) {
    SBatchCall c;
    c.kind = SBatchCall::kQuadCorners;
    for (int i = 0; i < 4; ++i) {
        c.corners[i] = corners[i];
        c.colours[i] = colours[i];
    }
    c.uv = uv;
    c.texture = texture;
    c.world = world;
    if (world)
        c.worldValue = *world;
    calls.push_back(c);
}

} // namespace testsupport
