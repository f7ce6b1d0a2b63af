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

void CMailBox::Add(const SMailHeader& header)
{
    for (SMailHeader& h : m_headers)
        if (h.id == header.id) {
            h = header;
            return;
        }
    m_headers.push_back(header);
}

SMailHeader* CMailBox::First(Iterator& it)
{
    it = m_headers.begin();
    return it == m_headers.end() ? nullptr : &*it;
}

SMailHeader* CMailBox::Next(Iterator& it)
{
    if (it == m_headers.end() || ++it == m_headers.end())
        return nullptr;
    return &*it;
}
