#include "system/effect/EffectMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "system/scene/ModelNode.h"
#include "system/files/Resource.h"
#include "system/scene/SceneClock.h"

namespace {
CEffectMgr* g_effectMgr = nullptr;

} // namespace

CEffectMgr::CEffectMgr()
{
    // The pool stays in untouched pages until nodes are taken (see BuildFreeList).
    m_nodes = static_cast<CEftEmitter*>(std::calloc(kNodeCount, sizeof(CEftEmitter)));
    if (!m_nodes)
        throw std::bad_alloc();
    m_ready = true;
    g_effectMgr = this;
}

CEffectMgr::~CEffectMgr()
{
    for (int i = 0; i < m_nodesTaken; ++i)
        m_nodes[i].ReleaseVertices();
    ClearMeshTable();
    std::free(m_nodes);
    if (g_effectMgr == this)
        g_effectMgr = nullptr;
}

CEffectMgr* CEffectMgr::Get()
{
    return g_effectMgr;
}

void CEffectMgr::SetClock(std::function<uint32_t()> clock)
{
    m_clock = std::move(clock);
}

uint32_t CEffectMgr::Now() const
{
    return m_clock ? m_clock() : SceneTimeNow();
}

void CEffectMgr::BuildFreeList()
{
    // Nodes still live from an earlier run are dropped first, so no node is on both lists.
    while (m_liveHead)
        RemoveNode(m_liveHead);
    // The list is nodes 0, 1, 2 ... in order; those never taken yet are not linked but given by
    // index, so the pool (4.6 MB) stays in untouched zero pages until effects play.
    m_freeHead = nullptr;
    m_nextUnlinked = 0;
}

void CEffectMgr::RefillFreeSlots()
{
    m_freeSlots.clear();
    m_usedSlots.clear();
    for (int slot = kSlotCount - 1; slot >= 0; --slot)
        m_freeSlots.push_back(slot); // 0 ends on top
}

CEftEmitter* CEffectMgr::TakeFreeNode()
{
    if (m_liveCount >= kNodeCount)
        return nullptr;
    CEftEmitter* node = m_freeHead;
    if (node)
        m_freeHead = node->next;
    else if (m_nextUnlinked < kNodeCount) {
        node = &m_nodes[m_nextUnlinked++];
        m_nodesTaken = std::max(m_nodesTaken, m_nextUnlinked);
    } else
        return nullptr;
    node->next = nullptr;
    node->prev = nullptr;
    return node;
}

void CEffectMgr::AppendLive(CEftEmitter* node)
{
    node->prev = m_liveTail;
    node->next = nullptr;
    if (m_liveTail)
        m_liveTail->next = node;
    else
        m_liveHead = node;
    m_liveTail = node;
    ++m_liveCount;
}

void CEffectMgr::RemoveNode(CEftEmitter* node)
{
    --m_liveCount;
    node->ReleaseVertices();
    if (node->prev)
        node->prev->next = node->next;
    else
        m_liveHead = node->next;
    if (node->next)
        node->next->prev = node->prev;
    else
        m_liveTail = node->prev;
    node->prev = nullptr;
    node->next = m_freeHead;
    m_freeHead = node;
}

void CEffectMgr::EraseUsedSlot(int slot)
{
    auto it = std::find(m_usedSlots.begin(), m_usedSlots.end(), slot);
    if (it != m_usedSlots.end())
        m_usedSlots.erase(it);
}

void CEffectMgr::CollectSlots()
{
    // One walk over the live nodes marks the slots that still have one; this runs after every
    // tick, so a walk per slot in use would cost slots x nodes each time.
    bool live[kSlotCount] = {};
    for (const CEftEmitter* n = m_liveHead; n; n = n->next)
        if (n->instance && n->instance->slot >= 0 && n->instance->slot < kSlotCount)
            live[n->instance->slot] = true;
    for (size_t i = 0; i < m_usedSlots.size();) {
        const int slot = m_usedSlots[i];
        if (slot >= 0 && slot < kSlotCount && live[slot]) {
            ++i;
            continue;
        }
        m_freeSlots.push_back(slot);
        m_usedSlots.erase(m_usedSlots.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CEffectMgr::RemoveInstance(const CEffectInstance* owner)
{
    int lastSlot = -1;
    for (CEftEmitter* n = m_liveHead; n;) {
        CEftEmitter* next = n->next;
        if (n->instance && n->instance->owner == owner) {
            lastSlot = n->instance->slot;
            RemoveNode(n);
        }
        n = next;
    }
    // Only a slot that is still in use goes back, so the free stack never holds a slot twice.
    if (lastSlot < 0)
        return;
    auto it = std::find(m_usedSlots.begin(), m_usedSlots.end(), lastSlot);
    if (it == m_usedSlots.end())
        return;
    m_usedSlots.erase(it);
    m_freeSlots.push_back(lastSlot);
}

void CEffectMgr::ResetAll()
{
    while (m_liveHead)
        RemoveNode(m_liveHead);
    RefillFreeSlots();
}

bool CEffectMgr::IsInstanceFinished(const CEffectInstance* owner) const
{
    for (const CEftEmitter* n = m_liveHead; n; n = n->next)
        if (n->instance && n->instance->owner == owner)
            return false;
    return true;
}

bool CEffectMgr::SetInstanceViewport(int slot, const CEffectInstance* owner, const plat::gfx::Rect& rect)
{
    EftInstanceRecord* record = GetRecord(slot);
    if (!record || record->owner != owner)
        return false;
    record->viewport = rect;
    record->fullViewport = 0;
    return true;
}

bool CEffectMgr::IsInPass(const EftInstanceRecord& record, int pass, int key)
{
    if (pass == 3)
        return record.pass == 3 && record.key == key;
    if (pass == 5)
        return record.pass == 5 && record.key != 0;
    return record.pass == pass;
}

int CEffectMgr::KeyOf(const void* object)
{
    return static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(object)));
}

void CEffectMgr::SetRenderAddressMode(int stage, int mode)
{
    m_addressStage = stage;
    m_addressMode = mode;
}

EftTemplate* CEffectMgr::GetTemplate(int effectId)
{
    if (effectId < 0 || effectId >= kEffectCount)
        return nullptr;
    std::unique_ptr<EftTemplate>& effect = m_templates[size_t(effectId)];
    if (!effect)
        effect = std::make_unique<EftTemplate>();
    return effect.get();
}

EftTemplate* CEffectMgr::FindTemplate(int effectId)
{
    if (effectId < 0 || effectId >= kEffectCount)
        return nullptr;
    return m_templates[size_t(effectId)].get();
}

EftInstanceRecord* CEffectMgr::GetRecord(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return nullptr;
    return &m_records[slot];
}

const CEffectMgr::MeshEntry* CEffectMgr::GetMeshEntry(int index) const
{
    if (index < 0 || index >= kMeshCount)
        return nullptr;
    return &m_meshes[index];
}

uint32_t CEffectMgr::GetTexture(int index) const
{
    if (index < 0 || index >= kTextureCount)
        return 0;
    return m_textures[index];
}

const char* CEffectMgr::GetTextureName(int index) const
{
    if (index < 0 || index >= kTextureCount)
        return "";
    return m_textureNames[index];
}

void CEffectMgr::SetPreviewTransform(const Vector3& position, const Vector3& rotation, const Vector3& scale)
{
    m_previewPosition = position;
    m_previewRotation = rotation;
    m_previewScale = scale;
}

void CEffectMgr::ClearMeshTable()
{
    // Every reference the table took goes back, whether or not the entry made a model node.
    for (MeshEntry& entry : m_meshes) {
        delete entry.model;
        if (entry.mesh)
            entry.mesh->Release();
        if (entry.hierarchy)
            entry.hierarchy->Release();
        if (entry.motion)
            entry.motion->Release();
        entry = MeshEntry{};
    }
}
