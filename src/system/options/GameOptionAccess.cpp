/*
 * Passes the main window's settings to and from the one CGameOption object; without that object,
 * reads give the struct's defaults and writes do nothing.
 */
#include "system/options/GameOptionAccess.h"

#include "system/options/GameOption.h"

SWindowOptions GetWindowOptions()
{
    SWindowOptions o;
    if (CGameOption* opt = CGameOption::Get()) {
        o.fullScreen = opt->GetFullScreen();
        // Both sizes must be positive, or neither replaces the defaults.
        if (opt->GetWindowWidth() > 0 && opt->GetWindowHeight() > 0) {
            o.width = opt->GetWindowWidth();
            o.height = opt->GetWindowHeight();
        }
    }
    return o;
}

void SetFullScreenOption(bool on)
{
    if (CGameOption* opt = CGameOption::Get())
        opt->SetFullScreen(on);
}

void SaveWindowOptions()
{
    if (CGameOption* opt = CGameOption::Get())
        opt->SaveLocal();
}
