/*
 * Counts references and tells the back end when a resource goes away.
 */
#include "platform/gfx/Resource.h"

#include "platform/gfx/Backend.h"

namespace plat::gfx {

Resource::Resource(std::shared_ptr<Backend> backend, ResourceType type, Pool pool, uint32_t usage)
    : m_backend(std::move(backend)), m_type(type), m_pool(pool), m_usage(usage)
{
}

Resource::~Resource()
{
    if (m_backend) {
        // The derived parts are already destroyed here, so Forget can rely only on the Resource
        // base.
        if (m_backendObject) m_backend->Forget(this);
        if (m_countedForReset) m_backend->defaultPoolResources.fetch_sub(1);
    }
}

void Resource::CountForReset()
{
    // The flag keeps the shared count balanced: one increment, and one decrement in the
    // destructor.
    if (m_backend && m_pool == POOL_DEFAULT && !m_countedForReset) {
        m_countedForReset = true;
        m_backend->defaultPoolResources.fetch_add(1);
    }
}

uint32_t Resource::AddRef() { return m_refs.fetch_add(1) + 1; }

uint32_t Resource::Release()
{
    uint32_t left = m_refs.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
}

} // namespace plat::gfx
