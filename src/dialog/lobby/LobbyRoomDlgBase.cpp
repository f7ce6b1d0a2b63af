#include "dialog/lobby/LobbyRoomDlgBase.h"

#include "dialog/DlgControls.h"

CLobbyRoomDlgBase::CLobbyRoomDlgBase(EEffects effects)
{
    if (effects == EEffects::Turning) {
        SetEffects(1, 1, 1);
        return;
    }
    SetEffects(1, 1, 0);
    m_fadeParam.duration = 140;
    m_scaleParam.duration = 140;
    m_scaleParam.startRatioX = 1.0f;
    m_scaleParam.startRatioY = 0.6f;
}

CLobbyRoomDlgBase::~CLobbyRoomDlgBase()
{
    // A screen that replaced this dialog's (the window's closing question) is not ours to close.
    if (m_bCreated && !m_unshown && !IsScreenReplaced())
        ReleaseDialogLayer();
}

void CLobbyRoomDlgBase::CloseUnshown()
{
    m_unshown = true;
    SetEffects(0, 0, 0);
    m_bMute = 1;
    m_bClosed = 1;
}
