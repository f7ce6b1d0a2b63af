/*
 * Plays a list of picture rectangles on a billboard set, one after another on the local clock.
 * Load builds the set and hangs it under a node; from then on Update decides when a frame is due
 * and lets Step advance the index and show it. The set is owned and deleted here, while the parent
 * node is a borrowed pointer that Link and SetVisible follow, so it must outlive those calls. Show
 * uses m_set unchecked, so its callers test the set first.
 */
#include "avatar/BillboardAnim.h"

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/render/RenderSysMap.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/BillboardSet.h"
#include "system/scene/SceneMgr.h"

using plat::math::Vector3;

namespace {
constexpr uint32_t kQueue = 2;
} // namespace

CBillboardAnim::~CBillboardAnim()
{
    delete m_set; // unlinks itself from its parent
}

ILocalTime* CBillboardAnim::Clock() const
{
    if (m_clock)
        return m_clock;
    const CInstanceMgr* instances = CInstanceMgr::Get();
    return instances ? instances->GetLocalTime() : nullptr;
}

void CBillboardAnim::Link()
{
    if (m_set && m_parent && !m_parent->HasChild(m_set))
        m_parent->AddChild(m_set);
}

void CBillboardAnim::Show(const STexRect& frame)
{
    m_set->ShowFrame(frame);
}

void CBillboardAnim::Load(const char* picture, float width, float height, float x, float y, float z, float scale,
                          CSceneNode* parent)
{
    // The old set and frames go first, so a picture that yields no frames leaves nothing shown,
    // and the null m_set makes Update and the frame setters return early.
    delete m_set;
    m_set = nullptr;
    m_frames.clear();
    if (CUIPicMgr* pics = CUIPicMgr::Get(); pics && picture)
        pics->GetPic(picture, &m_frames);
    if (m_frames.empty())
        return;
    m_frameIndex = 0;
    m_set = CBillboardSet::Create();
    if (!m_set)
        return;
    if (parent) {
        m_parent = parent;
        // The position goes into the billboard here, so GetPosition and SetPosition work on the
        // set's own offset, (0, 0, -1) at first, and not on x, y, z.
        m_set->CreateBillboard(Vector3(x, y, z), width, height);
        m_set->localPosition = Vector3(0, 0, -1);
        m_set->mode = 1;
    } else {
        CSceneMgr* scene = CSceneMgr::Get();
        m_parent = scene ? scene->GetRoot() : nullptr;
        m_set->CreateBillboard(Vector3(), width, height);
        m_set->localPosition = Vector3(x, y, z);
    }
    Show(m_frames[0]);
    m_set->m_queue = kQueue;
    m_set->m_srcBlend = kEngineBlendSrcAlpha;
    m_set->m_destBlend = kEngineBlendInvSrcAlpha;
    m_set->localScale = Vector3(scale, scale, scale);
    m_set->dirty = 1;
    if (m_visible)
        Link();
}

void CBillboardAnim::Step()
{
    ++m_frameIndex;
    const int32_t count = int32_t(m_frames.size());
    if (m_frameIndex >= count) {
        if (!m_loop) {
            // Resting one past the last frame keeps the index nonzero, so Update does not take it
            // for the start of a new run: with 4 frames it stays at 4 while frame 3 remains shown.
            m_frameIndex = count;
            return;
        }
        m_frameIndex = 0;
    }
    Show(m_frames[size_t(m_frameIndex)]);
}

void CBillboardAnim::Update(uint32_t frameMs, bool startAtOnce, bool stop)
{
    // Nothing to step without frames (a picture that did not load).
    ILocalTime* clock = Clock();
    if (!m_visible || !m_set || m_frames.empty() || !clock)
        return;
    if (m_frameIndex != 0) {
        if (clock->IsElapsed(&m_stamp, frameMs, true))
            Step();
        return;
    }
    if (m_stamp == 0) {
        m_stamp = clock->GetTime();
        Step();
        return;
    }
    if (startAtOnce) {
        Step();
        return;
    }
    if (!clock->IsElapsed(&m_stamp, uint32_t(m_pause) * 1000u, true))
        return;
    m_pause = 0;
    if (stop && !m_randomPause)
        return;
    // Drawn now but waited out at the next rest on frame 0: a 5 here starts this run at once and
    // holds the one after it back for 5000 ms, unless startAtOnce is set.
    m_pause = RuntimeRand() % 8;
    Step();
}

void CBillboardAnim::SetVisible(bool visible)
{
    if (uint8_t(visible) == m_visible)
        return;
    // The flag is kept even without a set, because Load reads it to decide whether to link the new
    // one.
    m_visible = visible ? 1 : 0;
    if (!m_set || !m_parent)
        return;
    if (visible)
        Link();
    else if (m_parent->HasChild(m_set))
        m_parent->RemoveChild(m_set);
}

void CBillboardAnim::SetRewind(bool loop)
{
    m_loop = loop ? 1 : 0;
    if (loop)
        m_frameIndex = 0;
}

void CBillboardAnim::SetPosition(const Vector3& p)
{
    if (!m_set)
        return;
    m_set->localPosition = p;
    m_set->dirty = 1;
}

Vector3 CBillboardAnim::GetPosition() const
{
    return m_set ? m_set->localPosition : Vector3();
}

void CBillboardAnim::SetFrames(const STexRect& frame)
{
    if (!m_set)
        return;
    m_frames.assign(1, frame);
    m_frameIndex = 0;
    Show(frame);
}

void CBillboardAnim::SetFrameList(const std::vector<STexRect>& frames)
{
    if (!m_set || frames.empty())
        return;
    m_frames = frames;
    m_frameIndex = 0;
    Show(m_frames[0]);
}

void CBillboardAnim::ShowFrame(int32_t index)
{
    if (!m_set || index < 0 || size_t(index) >= m_frames.size())
        return;
    m_frameIndex = index;
    Show(m_frames[size_t(index)]);
}
