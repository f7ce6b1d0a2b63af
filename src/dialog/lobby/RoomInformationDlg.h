#pragma once
// One room of the room list before the player joins it: name, state, player and audience
// counts, mode, song, and the players with sex, level and name. A pop menu on a player row adds
// the player as a friend, opens his card, starts a whisper, writes him a mail or blacklists him.
// The owner polls the requests (enter, chat, mail) and deletes the dialog once it has closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/lobby/RoomInfoRecord.h"
#include "system/render/TextureMgr.h"

class CPlayerInformationDlg;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

// The house information dialog a card's house visit opens: its maker is filled by the work that
// builds that dialog; while it is empty a visit is logged and opens nothing.
struct SRoomInfoDlgLinks {
    std::function<IUIDialog*(const char* name)> houseInfo; // CMyCohabitHouseInfoDlg
};
SRoomInfoDlgLinks& RoomInfoDlgLinks();

class CRoomInformationDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "StateCommunityHall\\RoomInFormationDlg.xml";
    static constexpr const char* kPopMenu = "StateCommunityHall\\RoomInFormationPop.xml";
    static constexpr uint16_t kMsgAsk = 2084, kMsgAnswer = 2085, kMsgAddFriend = 2033, kMsgBlacklist = 2061;
    static constexpr uint32_t kHighLevelColour = 0xffff7600;
    static constexpr int kPopButtons = 5;
    static const char* const kPopTexts[kPopButtons];

    explicit CRoomInformationDlg(uint8_t room);
    ~CRoomInformationDlg() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // The owner's queries.
    uint8_t GetRoomNumber() const { return m_room; }
    bool IsEnterRequested() const { return m_enterRequest != 0; }
    // "[name] " of the row chosen for the whisper, once per request.
    bool GetChatRequest(std::string& text);
    bool GetMailRequest(std::string& name) const;

    // Handlers.
    void OnRoomInfo(CMsg* msg);
    void FillPlayerList();
    void SetPlayerLevelIcon(uint16_t level, int row, int column, Ctl2D::CCtlReportList* list);
    void OnPlayerRowMenu(Ctl2D::ICtlInput* list, int row);
    void OnButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopMenuClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBlockAnswer(int answer);

    const SRoomInfoRecord& GetRecord() const { return m_record; }
    const std::string& GetSelectedName() const { return m_selectedName; }
    CPlayerInformationDlg* GetPlayerDialog() const { return m_playerDlg.get(); }
    IUIDialog* GetHouseDialog() const { return m_houseDlg.get(); }
    Ctl2D::CCtlReportList* GetPlayerList() const { return m_list; }

private:
    // Loads the layout and the pop menu, looks up and binds the controls (again after another
    // dialog's layout has replaced them).
    void BuildScreen();
    // The card replaces the dialog layer and the pop menu: the controls go with them.
    void ForgetControls();
    void SetLabel(Ctl2D::CCtlBase* label, const std::string& text);

    uint8_t m_room = 0;
    SRoomInfoRecord m_record;
    bool m_filled = false;
    bool m_controlsLost = false;
    Ctl2D::CCtlBase* m_roomName = nullptr;
    Ctl2D::CCtlBase* m_gameMode = nullptr;
    Ctl2D::CCtlBase* m_gameState = nullptr;
    Ctl2D::CCtlBase* m_playersNum = nullptr;
    Ctl2D::CCtlBase* m_audienceNum = nullptr;
    Ctl2D::CCtlBase* m_musicName = nullptr;
    Ctl2D::CCtlReportList* m_list = nullptr;
    Ctl2D::CCtlBase* m_enter = nullptr;
    Ctl2D::CCtlBase* m_popMenu = nullptr;
    Ctl2D::CCtlBase* m_popButtons[kPopButtons] = {};
    STexRect m_malePic{}, m_femalePic{};
    std::string m_selectedName;
    uint8_t m_chatRequest = 0, m_mailRequest = 0, m_enterRequest = 0;
    std::unique_ptr<CPlayerInformationDlg> m_playerDlg;
    std::unique_ptr<IUIDialog> m_houseDlg;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
