#pragma once
// Base of every device resource: a reference count (the creator holds the first reference),
// its memory pool, and the link to the back end that mirrors it on the graphics card.
// Resources live in memory first, so they may be created, filled and released on any thread;
// the back end makes or refreshes its own object on the render thread when the resource is
// first used after a change.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/gfx/Types.h"

namespace plat::gfx {

class Backend;
class Device;

class Resource {
public:
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    virtual uint32_t AddRef();
    // Drops one reference; the resource is deleted when none is left. Returns the new count.
    virtual uint32_t Release();
    ResourceType GetType() const { return m_type; }
    Pool GetPool() const { return m_pool; }
    uint32_t GetUsage() const { return m_usage; }

    // Back-end mirror: an object of the back end and the content version it was made from.
    void* BackendObject() const { return m_backendObject; }
    void SetBackendObject(void* object) { m_backendObject = object; }
    uint32_t Version() const { return m_version.load(std::memory_order_acquire); }
    uint32_t MirroredVersion() const { return m_mirroredVersion; }
    void SetMirroredVersion(uint32_t v) { m_mirroredVersion = v; }
    // Marks the content changed, so that the back end refreshes its mirror at the next use.
    void Touch() { m_version.fetch_add(1, std::memory_order_acq_rel); }
    std::mutex& ContentLock() const { return m_contentLock; }

protected:
    Resource(std::shared_ptr<Backend> backend, ResourceType type, Pool pool, uint32_t usage);
    virtual ~Resource();
    // A resource of the default pool must be released before the device can be reset; the
    // device counts the ones alive.
    void CountForReset();

    std::shared_ptr<Backend> m_backend;

private:
    std::atomic<uint32_t> m_refs{1};
    std::atomic<uint32_t> m_version{1};
    ResourceType m_type;
    Pool m_pool;
    uint32_t m_usage;
    void* m_backendObject = nullptr;
    uint32_t m_mirroredVersion = 0;
    bool m_countedForReset = false;
    mutable std::mutex m_contentLock;
};

// Releases a resource pointer and clears it (null is allowed).
template <typename T>
void SafeRelease(T*& p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

} // namespace plat::gfx
