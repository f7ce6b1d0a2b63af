#pragma once
// The cache of shared resources by resolved data path, and the bind poses of the six avatar and
// pet skeletons with the conversion of motions between skeletons. One instance, reached through
// its process-wide slot. Thread-safe: loading threads and the main thread both load.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/math/Matrix.h"

class IResource;

enum EResourceKind { RESOURCE_HIERARCHY = 0, RESOURCE_MESH = 1, RESOURCE_MOTION = 2, RESOURCE_KIND_COUNT };

class CResourceMgr {
public:
    static constexpr int kSkeletonCount = 6;
    static constexpr uint32_t kConversionSize = 100;
    // Creates an empty resource of one kind; the scene code registers its kinds.
    using Factory = IResource* (*)();

    CResourceMgr();
    ~CResourceMgr();
    CResourceMgr(const CResourceMgr&) = delete;
    CResourceMgr& operator=(const CResourceMgr&) = delete;

    static CResourceMgr* Get();

    void SetFactory(EResourceKind kind, Factory factory);

    // Loads the six skeletons (kept cached until shutdown) and stores their bind poses.
    void Initialize();

    // The resource of a path, or null. The caller owns one reference (a private copy for kinds
    // that share by copying) and gives it back with IResource::Release.
    IResource* LoadHierarchy(const char* path) { return LoadCached(RESOURCE_HIERARCHY, path); }
    IResource* LoadMesh(const char* path) { return LoadCached(RESOURCE_MESH, path); }
    IResource* LoadMotion(const char* path) { return LoadCached(RESOURCE_MOTION, path); }
    // A new long-note mesh, cached under the name as given (replacing what was there).
    IResource* LoadLongNoteMesh(const char* name, float length);

    // Removes a resource from the cache (if an entry holds it) and deletes it.
    void Unload(IResource* resource);
    // Deletes every cached resource whatever its count, and frees the tables.
    void ReleaseAll();

    // One matrix per frame of source skeleton s: bind pose of d times the inverse bind pose of
    // s, frame by frame. Null for a skeleton index outside 0..5 or a skeleton not loaded. The
    // next call overwrites the same buffer.
    const plat::math::Matrix* GetBindPoseConversion(int target, int source);

    // Number of cache entries (null entries included).
    size_t GetCacheSize() const;
    const std::vector<plat::math::Matrix>& GetBindPoses(int skeleton) const { return m_bindPoses[skeleton % kSkeletonCount]; }

private:
    IResource* LoadCached(EResourceKind kind, const char* path);
    IResource* Create(EResourceKind kind) const;

    mutable std::mutex m_lock; // guards the cache
    std::map<std::string, IResource*> m_cache;
    std::vector<plat::math::Matrix> m_bindPoses[kSkeletonCount];
    std::vector<plat::math::Matrix> m_conversion; // kConversionSize matrices
    plat::math::Matrix* m_result = nullptr;
    Factory m_factories[RESOURCE_KIND_COUNT] = {};
};
