/*
 * Caches resources by path, creates them through one factory per kind, and converts bind poses
 * between skeletons. Initialize needs the hierarchy factory registered first, since it loads the
 * skeletons and copies out their matrices. GetBindPoseConversion then works from those copies and
 * not from the cached objects. The lock guards the cache map, while parsing and deletion run
 * outside it.
 */
#include "system/files/ResourceMgr.h"

#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/Resource.h"

namespace {
CResourceMgr* g_resourceMgr = nullptr;

struct Skeleton {
    const char* file;
    const char* package;
};
// The position in this list is the skeleton index that GetBindPoseConversion takes: 0 is
// female.hrc, 1 is male.hrc.
const Skeleton kSkeletons[CResourceMgr::kSkeletonCount] = {
    {"female.hrc", "Datas\\Avatar.bin"},
    {"male.hrc", "Datas\\Avatar.bin"},
    {"xiongmao_bone_3.hrc", "Datas\\petavatar.bin"},
    {"tianshixiong_bone_3.hrc", "Datas\\petavatar.bin"},
    {"maonv_bone_3.hrc", "Datas\\petavatar.bin"},
    {"girl_bone_3.hrc", "Datas\\petavatar.bin"},
};
} // namespace

CResourceMgr::CResourceMgr()
{
    g_resourceMgr = this;
}

CResourceMgr::~CResourceMgr()
{
    // Runs while the slot is still set, so a Release made by a resource's destructor still finds
    // this manager.
    ReleaseAll();
    if (g_resourceMgr == this)
        g_resourceMgr = nullptr;
}

CResourceMgr* CResourceMgr::Get()
{
    return g_resourceMgr;
}

void CResourceMgr::SetFactory(EResourceKind kind, Factory factory)
{
    if (kind >= 0 && kind < RESOURCE_KIND_COUNT)
        m_factories[kind] = factory;
}

IResource* CResourceMgr::Create(EResourceKind kind) const
{
    Factory f = (kind >= 0 && kind < RESOURCE_KIND_COUNT) ? m_factories[kind] : nullptr;
    return f ? f() : nullptr;
}

IResource* CResourceMgr::LoadCached(EResourceKind kind, const char* path)
{
    if (!path)
        return nullptr;
    // The key includes the thread's package folder, so one name used under two packages gives two
    // entries.
    const std::string key = ResolveDataPath(path);
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Looking up a new key creates a null slot, so null means not loaded yet.
        IResource*& slot = m_cache[key];
        if (slot)
            return slot->Share();
    }
    // The lock is not held while loading, so other threads can use the cache meanwhile; the slot
    // must therefore be checked again afterwards.
    IResource* resource = Create(kind);
    if (!resource)
        return nullptr;
    if (!resource->LoadFromFile(path)) {
        delete resource;
        return nullptr;
    }
    std::lock_guard<std::mutex> g(m_lock);
    IResource*& slot = m_cache[key];
    if (slot) {
        // Another thread loaded the same file meanwhile: keep the first, share it.
        delete resource;
        return slot->Share();
    }
    // The cache takes no count of its own: the initial count of 1 belongs to the caller, and the
    // last Release removes the entry.
    slot = resource;
    return resource;
}

IResource* CResourceMgr::LoadLongNoteMesh(const char* name, float length)
{
    if (!name)
        return nullptr;
    // The cache is not consulted, because the parsed mesh depends on the length as well as the
    // name.
    IResource* mesh = Create(RESOURCE_MESH);
    if (!mesh)
        return nullptr;
    if (!mesh->LoadLongNote(name, length)) {
        delete mesh;
        return nullptr;
    }
    std::lock_guard<std::mutex> g(m_lock);
    m_cache[name] = mesh;
    return mesh;
}

void CResourceMgr::Unload(IResource* resource)
{
    if (!resource)
        return;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Searches by pointer because the resource does not know its key; a private copy matches
        // nothing and is just deleted.
        for (auto it = m_cache.begin(); it != m_cache.end(); ++it)
            if (it->second == resource) {
                m_cache.erase(it);
                break;
            }
    }
    delete resource;
}

void CResourceMgr::ReleaseAll()
{
    std::map<std::string, IResource*> cache;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Emptying the map under the lock first lets destructors that call Unload take the lock
        // themselves.
        cache.swap(m_cache);
    }
    // Reference counts are ignored, so pointers still held by users end here.
    for (auto& [key, resource] : cache)
        delete resource;
    for (auto& poses : m_bindPoses)
        poses.clear();
    m_conversion.clear();
    m_result = nullptr;
}

size_t CResourceMgr::GetCacheSize() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_cache.size();
}

void CResourceMgr::Initialize()
{
    for (int i = 0; i < kSkeletonCount; ++i) {
        // The bare file name resolves against this package, so it must be set before the load.
        SetCurrentPackage(kSkeletons[i].package);
        m_bindPoses[i].clear();
        IResource* skeleton = LoadHierarchy(kSkeletons[i].file);
        if (!skeleton) {
            if (CLogMgr* log = CLogMgr::Get())
                log->Write(LOG_WARNING, "system\\ResourceMgr", __LINE__, "CResourceMgr::Initialize", kSkeletons[i].file);
            // The pose list stays empty, so conversions from this skeleton return null.
            continue;
        }
        if (const auto* poses = dynamic_cast<const IBindPoseSource*>(skeleton))
            for (uint32_t j = 0; j < poses->GetBindPoseCount(); ++j)
                m_bindPoses[i].push_back(poses->GetBindPose(j));
        // The cached skeleton stays; a kind that shares by copying handed out a copy.
        bool cached = false;
        {
            std::lock_guard<std::mutex> g(m_lock);
            for (auto& [key, r] : m_cache)
                cached = cached || r == skeleton;
        }
        if (!cached)
            delete skeleton;
    }
    ResetCurrentPackage();
    m_conversion.assign(kConversionSize, plat::math::Matrix::Identity());
    m_result = m_conversion.data();
}

const plat::math::Matrix* CResourceMgr::GetBindPoseConversion(int target, int source)
{
    if (target < 0 || target >= kSkeletonCount || source < 0 || source >= kSkeletonCount)
        return nullptr;
    if (m_conversion.size() != kConversionSize)
        m_conversion.assign(kConversionSize, plat::math::Matrix::Identity());
    const std::vector<plat::math::Matrix>& d = m_bindPoses[target];
    const std::vector<plat::math::Matrix>& s = m_bindPoses[source];
    if (s.empty())
        return nullptr;
    // At most 100 frames fit the buffer; frames that the target lacks convert to identity.
    const uint32_t n = s.size() < kConversionSize ? uint32_t(s.size()) : kConversionSize;
    // The result is right-aligned in the buffer: with 30 source frames, frame 0 sits in slot 70
    // and frame 29 in slot 99. The next call overwrites the same buffer, so callers must use or
    // copy the matrices before then.
    m_result = m_conversion.data() + (kConversionSize - n);
    for (uint32_t c = 0; c < n; ++c) {
        plat::math::Matrix inverse;
        // A matrix without an inverse counts as identity, which leaves the target's own matrix as
        // the result.
        if (!plat::math::MatrixInverse(&inverse, nullptr, &s[c]))
            inverse = plat::math::Matrix::Identity();
        m_result[c] = c < d.size() ? d[c] * inverse : plat::math::Matrix::Identity();
    }
    return m_result;
}
