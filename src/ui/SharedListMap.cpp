/*
 * Publishes the table made last through Get; destroying an older table leaves the newer pointer
 * alone.
 */
#include "ui/SharedListMap.h"

namespace {
CSharedListMap* g_map = nullptr;
}

CSharedListMap::CSharedListMap()
{
    m_lists.rehash(kBucketCount);
    g_map = this;
}

CSharedListMap::~CSharedListMap()
{
    m_lists.clear();
    if (g_map == this)
        g_map = nullptr;
}

CSharedListMap* CSharedListMap::Get()
{
    return g_map;
}

size_t CSharedListMap::Count(uint32_t key) const
{
    // Uses find because operator[] would insert an empty list.
    auto it = m_lists.find(key);
    return it == m_lists.end() ? 0 : it->second.size();
}
