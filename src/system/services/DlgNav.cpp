/*
 * Keeps the most recently constructed holder reachable through one slot until that holder is
 * destroyed.
 */
#include "system/services/DlgNav.h"

namespace {
CDlgNav* g_pDlgNav = nullptr;
}

CDlgNav::CDlgNav()
{
    g_pDlgNav = this;
}

CDlgNav::~CDlgNav()
{
    if (g_pDlgNav == this)
        g_pDlgNav = nullptr;
}

CDlgNav* CDlgNav::Get()
{
    return g_pDlgNav;
}
