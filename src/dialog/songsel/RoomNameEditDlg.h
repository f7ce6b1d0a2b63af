#pragma once
// The room host's small dialog that renames the room, sets or clears its password and switches
// its mode (normal, sky dance, monster hunting, colourful). OK sends one request (3000) and, when
// the new mode leaves the stage scene bound to the old one, moves the room to a random normal
// scene (4002); the server's answer is the room session's.
#include <cstdint>
#include <string>

#include "data/ChatFilter.h"
#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CRoomNameEditDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "RoomDlg\\RoomNameEditDlg.xml";
    static constexpr uint16_t kMsgRoomSettings = 3000, kMsgScene = 4002;
    static constexpr int kModes = 4;
    // The room name travels cut to this many bytes (on a character boundary).
    static constexpr size_t kNameLimit = 24;

    CRoomNameEditDlg();

    void Create() override;
    void OnEscape() override { Close(); }

    void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnModeButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnModePick(Ctl2D::ICtlInput* list, int row);

    uint8_t GetRoomMode() const { return m_roomMode; }
    const std::string& GetRoomName() const { return m_roomName; }

private:
    void ShowList(bool open);

    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_cancel = nullptr;
    Ctl2D::CCtlBase* m_nameEdit = nullptr;
    Ctl2D::CCtlBase* m_passwordEdit = nullptr;
    Ctl2D::CCtlBase* m_modeList = nullptr;
    Ctl2D::CCtlBase* m_currentMode = nullptr;
    Ctl2D::CCtlBase* m_modeButton = nullptr;
    Ctl2D::CCtlBase* m_newSigns[3] = {};
    CChatFilter m_filter;
    std::string m_roomName;
    uint8_t m_roomMode = 0;
};
