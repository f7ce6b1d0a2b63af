#pragma once
// The first step towards a shared house: a chooser between inviting a housemate and searching
// for one. It sends nothing; its owner reads the choice once it has closed and opens the next
// dialog.
#include <cstdint>

#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CCohabitCreateDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "CohabitDlg\\CohabitCreateDlg\\createcohabition.xml";

    CCohabitCreateDlg();

    void Create() override;
    void OnBtnInvite(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnSearch(int code, Ctl2D::ICtlInput* sender, int value);

    bool IsInviteChosen() const { return m_invite != 0; }
    bool IsSearchChosen() const { return m_search != 0; }

private:
    Ctl2D::CCtlBase* m_inviteButton = nullptr;
    Ctl2D::CCtlBase* m_closeButton = nullptr;
    Ctl2D::CCtlBase* m_searchButton = nullptr;
    uint8_t m_invite = 0;
    uint8_t m_search = 0;
};
