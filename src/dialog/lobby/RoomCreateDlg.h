#pragma once
// The room creation dialog of the lobby and the hall: a room name (the player's name followed by
// 的舞蹈室 to begin with), an optional password, the room kind from a list of four and, when the
// player has a usable shared house, the choice of holding the room there. It asks for the house
// data (13020) as it opens and sends the creation request 2004 on OK; the answer 2005 is the
// room session's.
#include <cstdint>
#include <string>

#include "data/ChatFilter.h"
#include "dialog/lobby/LobbyRoomDlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CRoomCreateDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "lobbydlg\\RoomCreateDlg\\RoomCreateDlg.xml";
    static constexpr uint16_t kMsgHouseAsk = 13020, kMsgHouseInfo = 13021, kMsgCreate = 2004;
    static constexpr int kKinds = 4;
    // The room name travels cut to this many bytes.
    static constexpr size_t kNameLimit = 24;
    static const char* const kKindNames[kKinds];

    CRoomCreateDlg();

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    // Handlers.
    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);
    void OnKindChosen(Ctl2D::ICtlInput* list, int index);
    void OnModeButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHouseCheck(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHouseData();

    // The player may hold the room in his shared house: the house session knows a house and its
    // state byte is 0.
    static bool IsSharedHouseUsable();
    // The title room name "Velquin的舞蹈室" that replaces an empty or filtered name.
    static std::string TitleRoomName();

    uint8_t GetRoomKind() const { return m_roomKind; }
    uint8_t GetUseSharedHouse() const { return m_useSharedHouse; }
    bool IsListOpen() const { return m_listOpen != 0; }
    const std::string& GetRoomName() const { return m_roomName; }
    const std::string& GetPassword() const { return m_password; }

private:
    void ShowNewSigns(bool show);
    void EnableButtons(bool enable);
    // The house boxes after the kind list closes.
    void ApplyHouseBoxes();

    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_cancel = nullptr;
    Ctl2D::CCtlBase* m_nameEdit = nullptr;
    Ctl2D::CCtlBase* m_passwordEdit = nullptr;
    Ctl2D::CCtlBase* m_kindList = nullptr;
    Ctl2D::CCtlBase* m_currentKind = nullptr;
    Ctl2D::CCtlBase* m_modeButton = nullptr;
    Ctl2D::CCtlBase* m_newSigns[3] = {};
    Ctl2D::CCtlBase* m_norHouse = nullptr;
    Ctl2D::CCtlBase* m_cohHouse = nullptr;
    uint8_t m_listOpen = 0;
    CChatFilter m_nameFilter;
    std::string m_roomName;
    std::string m_password;
    uint8_t m_roomKind = 0;
    uint8_t m_useSharedHouse = 0;
};
