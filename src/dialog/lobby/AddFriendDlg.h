#pragma once
// The add-friend dialog: the player types a name and OK sends the friend request for it.
#include <string>

#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CAddFriendDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "lobbydlg\\AddFriendDlg\\addfriend.xml";
    static constexpr uint32_t kNameColour = 0xff815105;

    CAddFriendDlg();

    void Create() override;
    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);

    const std::string& GetTypedName() const { return m_name; }

private:
    Ctl2D::CCtlBase* m_edit = nullptr;
    std::string m_name;
};
