// The manager's per-frame side: creating instances, the fixed-step update and the draw passes.
#include "system/effect/EffectMgr.h"

#include <exception>

#include "system/effect/EffectLog.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/render/RenderStateBatchMgrD3D.h"
#include "system/render/RenderSysD3D.h"

namespace {
// Hands out effect instances from a pool of slots, advances the live emitter nodes in fixed ticks
// and draws them pass by pass. CreateInstance fills a slot's record and lets the template spawn
// nodes into one live list shared by the instances. Update and DrawPass both walk that list from
// m_liveHead, and each node finds its camera, owner and pass through its record. Slots are
// collected at the end of a tick, once the walk is over.
plat::gfx::Device* CurrentDevice()
{
    CRenderSysD3D* render = CRenderSysD3D::Get();
    return render ? render->GetDevice() : nullptr;
}
} // namespace

int CEffectMgr::CreateInstance(int effectId, const Vector3& position, const Vector3& rotation, const Vector3& scale,
                               int tag, const CEffectInstance* owner, uint8_t pass, bool hasCamera,
                               const Matrix* view, const Matrix* projection, int key)
{
    // With no free slot nothing is created and the caller gets 0.
    if (m_freeSlots.empty())
        return 0;
    const int slot = m_freeSlots.back();
    m_freeSlots.pop_back();
    m_usedSlots.push_back(slot);

    EftInstanceRecord& record = m_records[slot];
    record.slot = slot;
    record.pass = pass;
    record.owner = owner;
    record.hasCamera = hasCamera ? 1 : 0;
    if (hasCamera) {
        if (view)
            record.view = *view;
        if (projection)
            record.projection = *projection;
    }
    record.key = key;
    record.tag = tag;
    record.fullViewport = 1;
    record.liveNodes = 0;
    // An id without a template spawns nothing; its slot is collected by the next tick.
    if (EftTemplate* effect = FindTemplate(effectId))
        Instantiate(&record, effect, tag);
    // Written after the spawn, so nodes must read the transform through their record; Init starts
    // each with an identity world matrix.
    record.SetTransform(position, rotation, scale);
    return slot;
}

bool CEffectMgr::SetInstanceTransform(int slot, const CEffectInstance* owner, const Vector3& position,
                                      const Vector3& rotation, const Vector3& scale)
{
    EftInstanceRecord* record = GetRecord(slot);
    // Slot numbers are reused, so a caller holding an old number must also match the owner of the
    // record, or it would move another owner's effect.
    if (!record || record->owner != owner)
        return false;
    record->SetTransform(position, rotation, scale);
    return true;
}

int CEffectMgr::PlayPreviewEffect()
{
    // Plays effect id 1 without an owner, in pass 0, at the transform left by the last effect file
    // that LoadEft accepted.
    return CreateInstance(1, m_previewPosition, m_previewRotation, m_previewScale, 1, nullptr, 0, false, nullptr,
                   nullptr, 0);
}

void CEffectMgr::Update()
{
    const uint32_t now = Now();
    const uint32_t ticks = (now - m_lastUpdate) / kTickMs;
    if (ticks == 0)
        return; // the fraction accumulates until a whole tick has passed
    plat::gfx::Device* device = CurrentDevice();
    // A long frame is caught up tick by tick: with kTickMs at 10, a gap of 35 ms would run 3
    // ticks.
    for (uint32_t i = 0; i < ticks; ++i)
        TickAll(device);
    m_lastUpdate = now;
}

void CEffectMgr::TickAll(plat::gfx::Device* device)
{
    // Children spawned by a tick are appended at the tail and get their first tick in this walk.
    for (CEftEmitter* node = m_liveHead; node;) {
        node->Tick(device);
        // Read after Tick, so that children appended behind the last node are seen, and before
        // RemoveNode, which unlinks the node.
        CEftEmitter* next = node->next;
        // The dead mark makes the live count drop once per node. A node already marked dead is
        // removed without being counted again here.
        if (node->life == 0 && !node->dead) {
            node->dead = 1;
            if (node->instance)
                --node->instance->liveNodes;
        }
        if (node->dead)
            RemoveNode(node);
        node = next;
    }
    CollectSlots();
}

void CEffectMgr::Render(int pass, int key)
{
    CRenderSysD3D* render = CRenderSysD3D::Get();
    if (!render)
        return;
    render->SetTextureAddress(static_cast<uint32_t>(m_addressStage), static_cast<uint32_t>(m_addressMode));
    render->SetDepthState(true, true);
    DrawPass(render->GetDevice(), pass, key);
    // The default block is applied last so that the states set by the nodes do not stay for
    // whatever is drawn next.
    if (CRenderStateBatchMgrD3D* blocks = CRenderStateBatchMgrD3D::Get())
        if (CRenderStateBlockD3D* block = blocks->GetDefaultBlock())
            block->Apply();
}

void CEffectMgr::DrawPass(plat::gfx::Device* device, int pass, int key)
{
    for (CEftEmitter* node = m_liveHead; node; node = node->next) {
        if (!node->instance || !IsInPass(*node->instance, pass, key))
            continue;
        // One node that fails to draw does not end the pass.
        try {
            node->Render(device);
        } catch (const CQelException& e) {
            EffectLog(LOG_ERROR, __LINE__, "CEffectMgr::DrawPass", e.GetMessage());
        } catch (const std::exception& e) {
            EffectLog(LOG_ERROR, __LINE__, "CEffectMgr::DrawPass", e.what());
        } catch (...) {
            EffectLog(LOG_ERROR, __LINE__, "CEffectMgr::DrawPass", "a node failed to draw");
        }
    }
}
