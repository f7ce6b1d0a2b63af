#pragma once
// Whether the 3D scene of a state (a room's dancers, their companions) may take the mouse.
#include "ui/QelUIMgr.h"

namespace scenehover {

// A dialog, a notice or one of the top screens (super call and above) is open over the state's
// screen: the mouse belongs to it, and the scene under it takes no picks. The scene reads the raw
// mouse events itself, after the layers have had them, so without this a press on a dialog's
// control also picked the dancer standing behind it.
inline bool Held()
{
    const CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return false;
    constexpr int kFirstTopScreen = 12;
    return ui->IsDialogOpen() || ui->GetTopModalLayer() >= kFirstTopScreen;
}

} // namespace scenehover
