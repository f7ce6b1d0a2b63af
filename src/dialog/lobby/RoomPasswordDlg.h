#pragma once
// The password of a locked room: OK keeps the typed text and closes; the owner reads it once the
// dialog has closed and sends the room entry with it (Cancel leaves it empty: nothing is sent).
#include <string>

#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CRoomPasswordDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "StateCommunityHall\\PasswordDlg.xml";

    CRoomPasswordDlg();

    void Create() override;
    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);
    const std::string& GetPassword() const { return m_password; }

private:
    Ctl2D::CCtlBase* m_edit = nullptr;
    std::string m_password;
};
