/*
 * Keeps one process-wide pointer to the manager constructed last.
 */
#include "ui/UIMgr.h"

namespace {
IUIMgr* g_uiMgr = nullptr;
}

IUIMgr::IUIMgr()
{
    g_uiMgr = this;
}

IUIMgr::~IUIMgr()
{
    if (g_uiMgr == this)
        g_uiMgr = nullptr;
}

IUIMgr* IUIMgr::Get()
{
    return g_uiMgr;
}
