/*
 * Keeps the posts in a vector without duplicate ids and publishes the list through a global
 * pointer. The constructor sets that pointer, so Get gives null until a list exists, and the
 * latest one built wins.
 */
#include "data/room/RoommatePostList.h"

#include <algorithm>

namespace {
CRoommatePostList* g_roommatePosts = nullptr;
}

CRoommatePostList::CRoommatePostList()
{
    g_roommatePosts = this;
}

CRoommatePostList::~CRoommatePostList()
{
    // A list that is no longer the published one must leave the pointer to its successor alone.
    if (g_roommatePosts == this)
        g_roommatePosts = nullptr;
}

CRoommatePostList* CRoommatePostList::Get()
{
    return g_roommatePosts;
}

// The pointer goes into the vector, so a later Add, Remove or Clear can invalidate it.
const CRoommatePost* CRoommatePostList::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &m_posts[static_cast<size_t>(index)];
}

const CRoommatePost* CRoommatePostList::Find(const CRoommatePost& post) const
{
    auto it = std::find_if(m_posts.begin(), m_posts.end(), [&](const CRoommatePost& p) { return p.id == post.id; });
    return it == m_posts.end() ? nullptr : &*it;
}

void CRoommatePostList::Add(const CRoommatePost& post)
{
    if (!Find(post))
        m_posts.push_back(post);
}

void CRoommatePostList::Remove(const CRoommatePost& post)
{
    auto it = std::find_if(m_posts.begin(), m_posts.end(), [&](const CRoommatePost& p) { return p.id == post.id; });
    if (it != m_posts.end())
        m_posts.erase(it);
}

void CRoommatePostList::Clear()
{
    ownPostFlag = 0;
    m_posts.clear();
    ownPost.id = -1;
}
