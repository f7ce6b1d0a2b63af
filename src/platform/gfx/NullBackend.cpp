/*
 * Answers drawing requests by noting their arguments in a list instead of rendering. The methods
 * fill a RecordedCall and pass it to Record, which drops it when recording is off or the list is
 * full. Draws and presents are also counted separately, so those totals go on where the list
 * stops. Read-backs give zeroed pixels, which keeps their results repeatable.
 */
#include "platform/gfx/NullBackend.h"

#include <cstring>

#include "platform/gfx/DeviceState.h"
#include "platform/gfx/Surface.h"

namespace plat::gfx {

void NullBackend::Record(const RecordedCall& c)
{
    // Bounded so that a long run without ClearCalls cannot grow without limit.
    if (m_recording && m_calls.size() < (1u << 20)) m_calls.push_back(c);
}

uint32_t NullBackend::CountOf(RecordedCall::Op op) const
{
    // Counts only what the list holds, so for draws it can be lower than DrawCount.
    uint32_t n = 0;
    for (const RecordedCall& c : m_calls) n += c.op == op;
    return n;
}

void NullBackend::BeginScene() { Record({RecordedCall::BeginScene}); }

void NullBackend::EndScene() { Record({RecordedCall::EndScene}); }

Result NullBackend::Present()
{
    ++m_presents;
    Record({RecordedCall::Present});
    return OK;
}

void NullBackend::Clear(const DeviceState&, uint32_t count, const Rect*, uint32_t flags, Color color, float,
                        uint32_t)
{
    // Only flags, colour and rectangle count are kept; the rectangles, depth and stencil values
    // are dropped.
    RecordedCall c{RecordedCall::Clear};
    c.args[0] = flags;
    c.args[1] = color;
    c.args[2] = count;
    Record(c);
}

void NullBackend::Draw(const DrawCall& call)
{
    ++m_draws;
    // Leaves before the call is built, so that with recording off a draw costs little more than
    // the counter.
    if (!m_recording) return;
    RecordedCall c{RecordedCall::Draw};
    c.args[0] = call.type;
    c.args[1] = call.primitiveCount;
    c.args[2] = call.vertexCount;
    c.args[3] = call.firstVertex;
    c.args[4] = call.indexed;
    c.args[5] = call.startIndex;
    // The pointer is kept without a reference, so it serves to compare identity and may outlive
    // the texture.
    c.object = call.state->textures[0];
    c.fvf = call.state->fvf;
    Record(c);
}

Result NullBackend::StretchRect(Surface* src, const Rect&, Surface* dst, const Rect&, TextureFilter filter)
{
    RecordedCall c{RecordedCall::StretchRect};
    c.args[0] = filter;
    c.object = dst;
    Record(c);
    return OK;
}

Result NullBackend::ReadBack(Surface* target, Surface* dest)
{
    RecordedCall c{RecordedCall::ReadBack};
    c.object = target;
    Record(c);
    // The destination's bytes are shared with other threads' access, so they are cleared under its
    // content lock.
    std::lock_guard<std::mutex> guard(dest->ContentLock());
    std::vector<uint8_t>& b = dest->Bytes();
    std::memset(b.data(), 0, b.size());
    return OK;
}

Result NullBackend::ReadFrontBuffer(Surface* dest)
{
    Record({RecordedCall::ReadFront});
    std::lock_guard<std::mutex> guard(dest->ContentLock());
    std::vector<uint8_t>& b = dest->Bytes();
    std::memset(b.data(), 0, b.size());
    return OK;
}

Result NullBackend::UpdateSurface(Surface*, const Rect& srcRect, Surface* dst, int32_t x, int32_t y)
{
    RecordedCall c{RecordedCall::UpdateSurface};
    // Signed coordinates are stored as unsigned: -1 reads back as 0xFFFFFFFF until cast to
    // int32_t.
    c.args[0] = uint32_t(srcRect.left);
    c.args[1] = uint32_t(srcRect.top);
    c.args[2] = uint32_t(srcRect.right);
    c.args[3] = uint32_t(srcRect.bottom);
    c.args[4] = uint32_t(x);
    c.args[5] = uint32_t(y);
    c.object = dst;
    Record(c);
    return OK;
}

Result NullBackend::ColorFill(Surface* surface, const Rect&, Color color)
{
    RecordedCall c{RecordedCall::ColorFill};
    c.args[0] = color;
    c.object = surface;
    Record(c);
    return OK;
}

} // namespace plat::gfx
