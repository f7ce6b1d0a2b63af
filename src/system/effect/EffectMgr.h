#pragma once
// The single owner of the 3D particle effects: the effect templates (one per effect id), the
// mesh and texture tables they use, a fixed pool of emitter nodes, and the instance slots that
// playing effects occupy. Nodes advance on a fixed 20 ms tick and are drawn in numbered passes
// that the scene, the game frame and the 2D batch call at their own points of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "system/effect/EftTypes.h"

class CModelNode;
class IResource;

class CEffectMgr {
public:
    using Vector3 = plat::math::Vector3;
    using Matrix = plat::math::Matrix;

    static constexpr int kEffectCount = 837;     // effect ids 0..836
    static constexpr int kNodeCount = 2048;
    static constexpr int kSlotCount = 256;
    static constexpr int kMeshCount = 200;
    static constexpr int kTextureCount = 331;
    static constexpr int kTextureNameSize = 260;
    static constexpr uint32_t kTickMs = 20;
    static constexpr int32_t kOk = 0;
    static constexpr int32_t kFail = static_cast<int32_t>(0x80004005);

    // One row of the mesh table.
    struct MeshEntry {
        CModelNode* model = nullptr;
        IResource* mesh = nullptr;
        IResource* hierarchy = nullptr;
        IResource* motion = nullptr;
    };

    // Zeroes everything and takes the global slot; Initialize does the loading.
    CEffectMgr();
    // Frees the vertex arrays nodes still hold and clears the global slot.
    ~CEffectMgr();
    CEffectMgr(const CEffectMgr&) = delete;
    CEffectMgr& operator=(const CEffectMgr&) = delete;

    static CEffectMgr* Get();

    // Loading and tear-down.
    void Initialize();
    int32_t LoadMeshLists(plat::gfx::Device* device);
    bool LoadEft(const char* name, int effectId);
    void Shutdown();

    // Instances.
    int CreateInstance(int effectId, const Vector3& position, const Vector3& rotation, const Vector3& scale,
                       int tag, const CEffectInstance* owner, uint8_t pass, bool hasCamera, const Matrix* view,
                       const Matrix* projection, int key);
    void RemoveInstance(const CEffectInstance* owner);
    bool SetInstanceTransform(int slot, const CEffectInstance* owner, const Vector3& position,
                              const Vector3& rotation, const Vector3& scale);
    bool SetInstanceViewport(int slot, const CEffectInstance* owner, const plat::gfx::Rect& rect);
    bool IsInstanceFinished(const CEffectInstance* owner) const;
    void ResetAll();
    // Plays effect 1 with the preview transform; the instance's slot, or -1.
    int PlayPreviewEffect();

    // Spawning (links rebuilt, roots spawned; nodes of one element for a record).
    void Instantiate(EftInstanceRecord* record, EftTemplate* effect, int tag);
    void SpawnEmitters(EftInstanceRecord* record, CEftEmitter* element, int startDelay, CEftEmitter* parentNode);

    // Per frame.
    void Update();
    void TickAll(plat::gfx::Device* device);
    void Render(int pass, int key);
    void DrawPass(plat::gfx::Device* device, int pass, int key);
    void SetRenderAddressMode(int stage, int mode);
    // Whether DrawPass (pass, key) draws the nodes of `record`: pass 3 only the instances of pass
    // 3 with this key, pass 5 every instance of pass 5 with a non-zero key, others their own pass.
    static bool IsInPass(const EftInstanceRecord& record, int pass, int key);
    // The key under which effects drawn with an interface object are played (its address cut to
    // 32 bits, as the key is stored); 0 for no object.
    static int KeyOf(const void* object);

    // Node pool. TakeFreeNode gives null when 2,048 nodes are live or none is free; the node is
    // not linked yet. AppendLive links it at the tail of the live list; RemoveNode unlinks it,
    // frees its vertex array and returns it to the free list (live count - 1).
    CEftEmitter* TakeFreeNode();
    void AppendLive(CEftEmitter* node);
    void RemoveNode(CEftEmitter* node);
    // Puts all 2,048 nodes on the free list (dropping live ones); Initialize does it once the
    // lists loaded.
    void BuildFreeList();
    CEftEmitter* GetFirstLive() const { return m_liveHead; }
    int GetLiveCount() const { return m_liveCount; }

    // Tables. Out-of-range ids and indices give null / 0. GetTemplate makes an id's template
    // (all zeros) on first use; FindTemplate gives null for an id whose file held no fields.
    EftTemplate* GetTemplate(int effectId);
    EftTemplate* FindTemplate(int effectId);
    EftInstanceRecord* GetRecord(int slot);
    const MeshEntry* GetMeshEntry(int index) const;
    uint32_t GetTexture(int index) const;
    // Puts a texture into the table without a list file (tests and tools); out-of-range indices
    // change nothing.
    void SetTextureEntry(int index, uint32_t handle)
    {
        if (index >= 0 && index < kTextureCount)
            m_textures[index] = handle;
    }
    // Puts a model (and the references it holds) into the mesh table without a list file (tests
    // and tools); the table owns it from then on. Out-of-range indices change nothing.
    void SetMeshEntry(int index, const MeshEntry& entry)
    {
        if (index >= 0 && index < kMeshCount)
            m_meshes[index] = entry;
    }
    const char* GetTextureName(int index) const;

    const Vector3& GetPreviewPosition() const { return m_previewPosition; }
    const Vector3& GetPreviewRotation() const { return m_previewRotation; }
    const Vector3& GetPreviewScale() const { return m_previewScale; }
    void SetPreviewTransform(const Vector3& position, const Vector3& rotation, const Vector3& scale);
    void SetTextureNameCount(int32_t count) { m_textureNameCount = count; }
    int32_t GetTextureNameCount() const { return m_textureNameCount; }

    // Slot bookkeeping, visible for the tests: the free stack (top = back) and the in-use list.
    const std::vector<int>& GetFreeSlots() const { return m_freeSlots; }
    const std::vector<int>& GetUsedSlots() const { return m_usedSlots; }
    uint32_t GetLastUpdate() const { return m_lastUpdate; }
    int GetAddressStage() const { return m_addressStage; }
    int GetAddressMode() const { return m_addressMode; }

    // The millisecond clock Update reads (the instance manager's local clock by default).
    void SetClock(std::function<uint32_t()> clock);

private:
    void RefillFreeSlots();
    void CollectSlots();
    void EraseUsedSlot(int slot);
    void ClearMeshTable();
    bool ReadMeshList();
    bool ReadTextureList();
    uint32_t Now() const;

    // One template of ~72 KB per effect id, made when a file with fields or a caller writes it:
    // most ids of a data set have an empty file, and the whole table would cost 60 MB.
    std::unique_ptr<EftTemplate> m_templates[kEffectCount];
    CEftEmitter* m_nodes = nullptr;       // kNodeCount
    CEftEmitter* m_freeHead = nullptr;
    int m_nextUnlinked = kNodeCount;      // free nodes from here on are not on the list yet
    int m_nodesTaken = 0;                 // nodes below this were ever handed out
    CEftEmitter* m_liveHead = nullptr;
    CEftEmitter* m_liveTail = nullptr;
    int m_liveCount = 0;
    EftInstanceRecord m_records[kSlotCount];
    std::vector<int> m_freeSlots;
    std::vector<int> m_usedSlots;
    MeshEntry m_meshes[kMeshCount];
    uint32_t m_textures[kTextureCount] = {};
    char m_textureNames[kTextureCount][kTextureNameSize] = {};
    Vector3 m_previewPosition;
    Vector3 m_previewRotation;
    Vector3 m_previewScale{1.0f, 1.0f, 1.0f};
    int32_t m_textureNameCount = 0;
    uint32_t m_lastUpdate = 0;
    int m_addressStage = 0;
    int m_addressMode = 0;
    bool m_ready = false;
    std::function<uint32_t()> m_clock;
};
