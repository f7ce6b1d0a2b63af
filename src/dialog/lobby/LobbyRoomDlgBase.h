#pragma once
// The base of the small room dialogs (room creation, password, quick enter): the dialog base
// with the opening effects they use, and the dialog layer given back when they go.
#include "dialog/DlgBase.h"

class CLobbyRoomDlgBase : public CDlgBase {
public:
    enum class EEffects {
        Short,  // alpha and scale, 140 ms, the scale from 1.0 x 0.6
        Turning // alpha, rotation and scale as the dialog base sets them
    };
    explicit CLobbyRoomDlgBase(EEffects effects);
    ~CLobbyRoomDlgBase() override;

protected:
    // Closes a dialog whose Create found nothing to show: no layout was loaded, so the dialog
    // layer is not this dialog's to give back, and no effect or sound plays.
    void CloseUnshown();

private:
    bool m_unshown = false;
};
