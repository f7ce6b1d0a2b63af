#include "dialog/superstar/StarAgencyDlgUi.h"

#include <cstdio>
#include <cstring>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"

namespace staragencydlg {

std::string Format(const char* format, long long value)
{
    char text[200];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string FormatF(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", double(value));
    return text;
}

Ctl2D::CCtlBase* Ctl(const char* name) { return FindDlgCtl(name); }

Ctl2D::CCtlBase* Ctl(const char* format, int number) { return FindDlgCtl(Format(format, number).c_str()); }

CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

std::string OwnName()
{
    const CPlayerInfo* own = OwnPlayer();
    return own ? std::string(own->m_name, strnlen(own->m_name, sizeof own->m_name)) : std::string();
}

std::string StarName(const SuperStarInfo& star) { return std::string(star.name, strnlen(star.name, sizeof star.name)); }

void Tell(const std::string& text) { coupledlg::Notice(1, text); }

} // namespace staragencydlg
