#pragma once
// The room's invitation: the channel's lobby players (asked with 2010, listed by 2011, possibly
// in parts), highest total intimacy first, on three tabs (all, friends, family); Invite sends
// 2057 for the selected player, and the server may answer that the player does not qualify.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CCtlTab;
class ICtlInput;
} // namespace Ctl2D

class CInviteDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "InviteDlg\\InviteDlg.xml";
    static constexpr const char* kManLabel = "InviteDlg\\LabMan.an";
    static constexpr const char* kWomanLabel = "InviteDlg\\LabWoman.an";
    static constexpr uint16_t kMsgAskUsers = 2010, kMsgUsers = 2011, kMsgFriends = 2032, kMsgInvite = 2057,
                              kMsgRefused = 2119;
    static constexpr uint8_t kInLobby = 255;
    static constexpr uint16_t kNoLevel = 65535;
    static constexpr uint32_t kHighLevelColour = 0xFFFF7600;
    static constexpr size_t kInviteNameBytes = 16;
    static constexpr size_t kFriendNameBytes = 19;
    enum ETab { TAB_ALL, TAB_FRIEND, TAB_FAMILY, TAB_COUNT };

    // A lobby player as the dialog keeps it.
    struct SRecord {
        std::string name;
        uint16_t level = 0;
        uint8_t sex = 0;
        uint8_t display = 0;
        uint8_t room = 0;
        uint32_t badge = 0;
        uint8_t relation1 = 0, relation2 = 0;
        uint32_t further = 0;
        int32_t intimacy = 0;
        bool online = false;
        bool isFriend = false;
    };

    CInviteDlg();
    ~CInviteDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    void OnInvite(int code, Ctl2D::ICtlInput* sender, int value);

    const std::vector<SRecord>& GetRecords() const { return m_records; }
    // The first record whose name equals the key ignoring ASCII case, or the end.
    static std::vector<SRecord>::iterator FindPlayerInfoByName(std::vector<SRecord>& records, const std::string& name);

private:
    void OnUserListAck(CMsg* msg);
    void OnFriendListAck(CMsg* msg);
    void OnInviteRefused(CMsg* msg);
    void FillUserList();
    void AddRow(Ctl2D::CCtlReportList* list, const std::string& name, uint8_t sex, uint16_t level);
    void EnableClose();

    std::vector<SRecord> m_records;
    STexRect m_manLabel{};
    STexRect m_womanLabel{};
    Ctl2D::CCtlTab* m_tab = nullptr;
    Ctl2D::CCtlBase* m_close = nullptr;
    Ctl2D::CCtlBase* m_close1 = nullptr;
    Ctl2D::CCtlBase* m_invite = nullptr;
    Ctl2D::CCtlReportList* m_lists[TAB_COUNT] = {};
};
