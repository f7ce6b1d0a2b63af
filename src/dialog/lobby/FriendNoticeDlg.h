#pragma once
// The friend notice: goes through the names of the players who added the local player as a
// friend, one at a time, and lets the player add each of them back (2033). `Next` walks the
// queue; `Confirm` and Close take the shown name off it. Names that arrive while it is open join
// the back of the queue and make `Next` available in the next frame.
#include <cstdint>
#include <string>

#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CFriendNoticeDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "lobbydlg\\FriendNoticeDlg.xml";
    static constexpr uint16_t kMsgAddFriend = 2033;

    CFriendNoticeDlg();

    void Create() override;
    void Update() override;
    void Close() override;

    void OnAddFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNext(int code, Ctl2D::ICtlInput* sender, int value);
    void OnConfirm(int code, Ctl2D::ICtlInput* sender, int value);

    const std::string& GetShownName() const { return m_name; }

private:
    // One name or none queued: nothing to walk to.
    void UpdateNext();
    // The shown name is a friend already: nothing to add.
    void UpdateAddFriend();
    void ShowName(const char* text);

    Ctl2D::CCtlBase* m_addFriend = nullptr;
    Ctl2D::CCtlBase* m_next = nullptr;
    Ctl2D::CCtlBase* m_confirm = nullptr;
    Ctl2D::CCtlBase* m_text = nullptr;
    std::string m_name;
    bool m_closing = false;
};

// Sends the friend request 2033 for a name (send flag 1), cut to the 19 bytes of a player name.
void SendFriendRequest(const std::string& name);
