#include "data/ChatSysMgr.h"

namespace {
CChatSysMgr* g_pChatSysMgr = nullptr;
}

CChatSysMgr::CChatSysMgr()
{
    g_pChatSysMgr = this;
}

CChatSysMgr::~CChatSysMgr()
{
    if (g_pChatSysMgr == this)
        g_pChatSysMgr = nullptr;
}

CChatSysMgr* CChatSysMgr::Get()
{
    return g_pChatSysMgr;
}
