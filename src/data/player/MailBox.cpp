/*
 * Keeps mail headers in a list for order and an index by id for lookup; Add and Remove change both
 * together.
 */
#include "data/player/MailBox.h"

namespace {
CMailBox* g_mailBox = nullptr;
}

CMailBox::CMailBox()
{
    g_mailBox = this;
}

CMailBox::~CMailBox()
{
    if (g_mailBox == this)
        g_mailBox = nullptr;
}

CMailBox* CMailBox::Get()
{
    return g_mailBox;
}

void CMailBox::Add(const CMailHeader& header)
{
    // `header` must not refer to a header stored in this box under that id, since it would be
    // destroyed before being copied.
    Remove(header.id);
    m_byId[header.id] = m_headers.insert(m_headers.end(), header);
}

CMailHeader* CMailBox::Find(int32_t id)
{
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : &*found->second;
}

void CMailBox::Remove(int32_t id)
{
    const auto found = m_byId.find(id);
    if (found == m_byId.end())
        return;
    // The list goes first, because `found` holds the place to erase.
    m_headers.erase(found->second);
    m_byId.erase(found);
}

CMailHeader* CMailBox::First(Iterator& it)
{
    it = m_headers.begin();
    return it == m_headers.end() ? nullptr : &*it;
}

CMailHeader* CMailBox::Next(Iterator& it)
{
    // Testing the end first keeps repeated calls from stepping past it.
    if (it == m_headers.end() || ++it == m_headers.end())
        return nullptr;
    return &*it;
}

bool CMailBox::AnyUnread() const
{
    for (const CMailHeader& h : m_headers)
        if (h.read == 0)
            return true;
    return false;
}
