#pragma once
// The owner of every texture: hands out 32-bit handles (generation << 16 | slot) instead of
// pointers, shares one texture per resolved path with a reference count, makes named empty
// textures, reads .an frame lists, and carries textures across a device reset. All tables are
// guarded by one lock held for each whole operation (loading threads and the main thread load).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gfx/Types.h"

namespace plat::gfx {
class Texture;
} // namespace plat::gfx

class ITexture;
class IRenderSys;

// Texture rectangle, also the frame record of UI pictures (24 bytes).
struct STexRect {
    uint32_t handle = 0;
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    uint8_t rectFlag = 0;
};
static_assert(sizeof(STexRect) == 24);

class CTextureMgr {
public:
    CTextureMgr();
    virtual ~CTextureMgr();
    static CTextureMgr* Get();

    // Makes an empty texture object of the implementation.
    virtual ITexture* NewTexture() = 0;

    uint32_t LoadTexture(const char* name, uint32_t mipLevels, bool keep, bool doNotCount);
    STexRect LoadTextureInfo(const char* name, uint32_t mipLevels, bool keep, bool doNotCount);
    uint32_t CreateNamedTexture(const char* name, uint32_t width, uint32_t height, uint32_t kind,
                                plat::gfx::Format format);
    STexRect CreateNamedTextureInfo(const char* name, uint32_t width, uint32_t height, uint32_t kind,
                                    plat::gfx::Format format);
    uint32_t LoadAnimTextures(const char* path, std::vector<uint32_t>* handles, uint32_t mipLevels, bool keep);
    void AddRef(uint32_t handle);
    void ReleaseTexture(uint32_t handle);
    void GetTextureRect(STexRect* rect);
    plat::gfx::Texture* GetD3DTexture(uint32_t handle);
    uint32_t GetWidth(uint32_t handle);
    uint32_t GetHeight(uint32_t handle);
    uint32_t GetSurfaceWidth(uint32_t handle);
    uint32_t GetSurfaceHeight(uint32_t handle);
    void OnLostDevice();
    void OnResetDevice();
    void ReleaseAll();

    // Three comparisons, no lookup: not 0, slot in the table, generation of the slot, filled.
    bool IsValid(uint32_t handle) const;
    // Reference count of the handle's record (0 when there is none).
    uint32_t GetRefCount(uint32_t handle);
    int32_t GetTextureCount() const { return m_textureCount; }
    ITexture* GetTexture(uint32_t handle);
    // The process-wide generation counter (tests start it near its wrap).
    static void SetGenerationCounter(uint32_t value);

    // The hash of a name: h = 5h + c over its bytes (c signed), from 0.
    static uint32_t HashName(const char* name);
    size_t GetBucketCount() const { return m_buckets.size(); }

private:
    struct Record {
        std::string key;
        uint32_t count = 0;
        uint32_t handle = 0;
        std::string name;
    };
    template <typename MakeFn>
    uint32_t LoadOrCreate(const char* name, bool doNotCount, MakeFn make);
    uint32_t TakeHandle(ITexture* texture);
    Record* FindByKey(const std::string& key);
    Record* FindByHandle(uint32_t handle);
    void Insert(Record record);
    void EraseRecord(uint32_t handle);
    void FillRect(STexRect* rect);
    template <typename Fn>
    void ForEachLoaded(Fn fn);

    std::vector<ITexture*> m_slots;
    std::vector<uint32_t> m_generations;
    std::vector<uint32_t> m_freeSlots;
    std::vector<std::vector<Record>> m_buckets;
    size_t m_entries = 0;
    int32_t m_textureCount = 0;
    std::recursive_mutex m_lock;
};

class CTextureMgrD3D : public CTextureMgr {
public:
    explicit CTextureMgrD3D(IRenderSys* renderSys);
    ~CTextureMgrD3D() override;
    ITexture* NewTexture() override;

private:
    IRenderSys* m_renderSys;
};
