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
    Remove(header.id);
    m_headers.push_back(header);
}

CMailHeader* CMailBox::Find(int32_t id)
{
    for (CMailHeader& h : m_headers)
        if (h.id == id)
            return &h;
    return nullptr;
}

void CMailBox::Remove(int32_t id)
{
    for (auto it = m_headers.begin(); it != m_headers.end(); ++it)
        if (it->id == id) {
            m_headers.erase(it);
            return;
        }
}

CMailHeader* CMailBox::First(Iterator& it)
{
    it = m_headers.begin();
    return it == m_headers.end() ? nullptr : &*it;
}

CMailHeader* CMailBox::Next(Iterator& it)
{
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
