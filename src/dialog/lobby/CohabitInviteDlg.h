#pragma once
// The shared-house invitation: the player picks someone in the hall's lobby (all, friends, the
// family or the partner), chooses one of three house types and, once confirmed, invites them
// (13000). The players come from the hall's user list (2010 asked, 2011 answered, possibly in
// several parts); friend marks from the friend list (2032).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/lobby/LobbyRoomDlgBase.h"
#include "system/render/TextureMgr.h"

class CMsg;

namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

class CCohabitInviteDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "CohabitDlg\\CohabitInvitDlg\\CohabitInvitDlg.xml";
    static constexpr const char* kMalePicture = "CohabitDlg\\CohabitInvitDlg\\InviteDlg27.an";
    static constexpr const char* kFemalePicture = "CohabitDlg\\CohabitInvitDlg\\InviteDlg28.an";
    static constexpr uint16_t kMsgAskUsers = 2010, kMsgUsers = 2011, kMsgFriends = 2032, kMsgInvite = 13000;
    static constexpr uint8_t kInLobby = 255;
    static constexpr uint16_t kUnknownLevel = 65535;
    static constexpr uint32_t kHighLevelColour = 0xFFFF7600;
    static constexpr size_t kNameField = 20; // a player name and its terminating zero

    // A player of the user list as the dialog keeps it.
    struct SCandidate {
        std::string name;
        uint16_t level = 0;
        uint8_t sex = 0;
        uint8_t location = 0;
        bool collected = false;
        bool isFriend = false;
    };

    enum ETab { TAB_ALL, TAB_FRIEND, TAB_FAMILY, TAB_LOVER, TAB_COUNT };

    CCohabitInviteDlg();

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnUserList(CMsg* msg);
    void OnFriendMarks(CMsg* msg);
    void FillLists();
    void OnSelectTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRowClicked(Ctl2D::ICtlInput* list, int row);
    void OnRowSelected(Ctl2D::ICtlInput* list, int row);
    void OnSelectHouseType(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnInviteConfirm(int answer);

    const std::string& GetChosenName() const { return m_chosenName; }
    uint8_t GetHouseType() const { return m_houseType; }
    const std::vector<SCandidate>& GetCandidates() const { return m_candidates; }
    // The tab ticked last (TAB_ALL until a tab is clicked or the partner is there).
    int GetTab() const { return m_tab; }

private:
    Ctl2D::CCtlReportList* List(int tab) const { return m_lists[tab]; }
    SCandidate* FindCandidate(const std::string& name);
    // Collected, in the lobby and not the local player.
    bool Offerable(const SCandidate& candidate) const;
    void AddRow(Ctl2D::CCtlReportList* list, const SCandidate& candidate);
    void TickTab(int tab);

    std::string m_chosenName;
    uint8_t m_nameChosen = 0;
    uint8_t m_houseType = 1;
    int m_tab = TAB_ALL;
    std::vector<SCandidate> m_candidates;
    STexRect m_malePic{};
    STexRect m_femalePic{};
    Ctl2D::CCtlBase* m_close = nullptr;
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlReportList* m_lists[TAB_COUNT] = {};
    Ctl2D::CCtlBase* m_tabs[TAB_COUNT] = {};
    Ctl2D::CCtlBase* m_houseTypes[3] = {};
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
