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
};
