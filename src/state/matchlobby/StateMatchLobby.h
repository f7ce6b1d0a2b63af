#pragma once
// Game state 4, the lobby of a match channel (kind 5), a stage-match channel (6) or a partner
// channel (7): the player waits here until the server places them in a room. It keeps the
// channel's room records up to date, counts down to the next match, shows the bonus, the
// stage announcement and the music title, runs the common dialogs and leaves for the room, the
// server selection or the web page. Split by concern: StateMatchLobby.cpp (life, step,
// dialogs, leaving), StateMatchLobbyScreen.cpp (layout, controls, buttons, music title),
// StateMatchLobbyNet.cpp (the message handlers).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/items/BagItem.h"
#include "state/StateBase.h"
#include "state/matchlobby/MatchCountdown.h"
#include "state/matchlobby/MatchLobbyRooms.h"
#include "system/render/TextureMgr.h"

class CMsg;
class CPlayerInfo;
class IUIDialog;
class ILobbyDialog;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

class CStateMatchLobby : public IState {
public:
    static constexpr int kStateId = 4;
    static constexpr int kStateLobbySel = 2;
    static constexpr int kStateRoom = 6;
    static constexpr int kStateMatchRoom = 7;
    static constexpr int kStateMatchRoomStage = 8;
    static constexpr int kStateWeb = 17;
    enum EChannelKind { CHANNEL_MATCH = 5, CHANNEL_STAGE = 6, CHANNEL_PARTNER = 7 };
    static constexpr uint32_t kMailPollMs = 300000;
    static constexpr uint32_t kStageLineMs = 30000;
    static constexpr uint32_t kTitleMs = 10000;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr uint32_t kPartnerWaitMs = 100;
    static constexpr int kFirstWarningSecond = 9;
    static constexpr const char* kLayout = "MatchLobby\\QelLobby.xml";
    static constexpr const char* kStageLine =
        "即将举行NPC闯关大赛，战胜他们即可领取丰富奖品，连过五关还能获得精美大奖，请舞者们做好准备~！";
    static constexpr uint32_t kStageLineColour = 0xffffff00;
    // The grey of an absent player's name: in the friend list, and in the black and family lists.
    // The colour of the name of a player of level 196 or more.
    static constexpr uint32_t kHighLevelName = 0xffff7600;
    static constexpr uint32_t kFriendAbsent = 0xff515151;
    static constexpr uint32_t kOtherAbsent = 0xff656565;
    // A selected name is kept in this many bytes with its terminator.
    static constexpr size_t kSelectedNameSize = 50;

    // Dialog slots, in the order the step runs them.
    enum ESlot {
        SLOT_PLAYER_INFO,
        SLOT_VISITED_HOUSE,
        SLOT_OPTION,
        SLOT_ADD_FRIEND,
        SLOT_REFINE,
        SLOT_COMPOSE,
        SLOT_MAIL,
        SLOT_FRIEND_NOTICE,
        SLOT_ITEMS,
        SLOT_EVENT_INQUIRIES,
        SLOT_PARTNER_INFO,
        SLOT_ADVENTURE_RESULT,
        SLOT_COUNT
    };
    // The order Escape asks the open dialogs to close, and the order messages reach them.
    static const ESlot kEscapeOrder[10];
    static const ESlot kForwardOrder[9];

    CStateMatchLobby();
    ~CStateMatchLobby() override;

    void LoadPicFolders() override;
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override;
    void OnBack() override { GoBack(); }
    void OnNetMsg(CMsg* msg) override;
    void Render() override {}
    void RenderOverlay() override {}

    void GoBack();

    // Button handlers of the screen (event code, control, value).
    void OnBackButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWebButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDetailButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSettingButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNotesButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnItemsButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddFriendButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSignUpButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPartnerButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnHistoryKey(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWheelWindow(Ctl2D::ICtlInput* sender, int value);
    void OnExitEffectEnd(Ctl2D::CEftBase* effect);

    // The user lists: tabs, rows and the pop menu of a row.
    void OnListTabButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUserListRightClick(Ctl2D::ICtlInput* sender, int row);
    void OnUserListActivate(Ctl2D::ICtlInput* sender, int row);
    void OnChatListClick(Ctl2D::ICtlInput* sender, int row);
    void OnPopInfo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopWhisper(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopAddFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopDelFriend(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopSendMail(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopAddBlacklist(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPopDelBlacklist(int code, Ctl2D::ICtlInput* sender, int value);
    void RefreshFamilyList();

    // A waiting pet adventure result (its owner fills it; the step opens the dialog).
    void SetPendingAdventure(int count, const int32_t (&items)[5], int32_t money);

    // Inspection (tests and tools).
    int GetChannelKind() const { return m_channelKind; }
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving; }
    bool IsPartnerSignedUp() const { return m_partnerSignUp; }
    bool IsCountdownActive() const { return m_countdown.IsActive(); }
    uint32_t GetDeadline() const { return m_countdown.GetDeadline(); }
    int GetWarningSecond() const { return m_countdown.GetBeepSecond(); }
    int32_t GetLevelReward() const { return m_levelReward; }
    int32_t GetOnlineReward() const { return m_onlineReward; }
    const CMatchRoomList& Rooms() const { return m_rooms; }
    bool IsWaitingForUserList() const { return m_waitingUserList; }
    const std::string& GetSelectedName() const { return m_selectedName; }
    bool HasUnreadMail() const { return m_unreadMail; }
    bool HasPendingAdventure() const { return m_adventurePending; }
    const std::vector<CBagItem>& PetItems() const { return m_petItems; }
    IUIDialog* GetDialog(int slot) const;
    // Stores a dialog in a slot (the slot's old dialog is deleted).
    void SetDialog(int slot, IUIDialog* dialog);

private:
    // StateMatchLobby.cpp
    void RunDialogs();
    void RunPlayerInfo();
    void RunMail();
    void RunSimple(int slot);
    void OpenDialog(int slot, IUIDialog* dialog);
    void CloseSlot(int slot);
    void ClosePartnerInfo();
    bool AnyDialogOpen() const;
    void OpenMailTo(const std::string& recipient);
    void OpenCompose();
    void OpenRefine();
    void StartExitEffects();
    void Leave(int nextState);
    void StepCountdown();
    void StepLeaving();
    void StepStageLine();
    void SendMailPoll();
    uint32_t LocalNow() const;
    uint32_t GameNow() const;
    bool FadeOver() const;

    // StateMatchLobbyScreen.cpp
    void SetUpControls();
    void BindControls();
    void StepMusicTitle();

    // StateMatchLobbyNet.cpp
    void OnPlacementAck(CMsg* msg, bool entryAnswer);
    void OnForcedLeave();
    void OnCancelSignUpAck(CMsg* msg);
    void OnPartnerLeft();
    void OnRefineRequested();
    void OnDanGrade(CMsg* msg);
    void OnCountdown(CMsg* msg);
    void OnBonus(CMsg* msg);

    // StateMatchLobbyLists.cpp
    void BindLists();
    void OnUserListAck(CMsg* msg);
    void OnUserEnterChannel(CMsg* msg);
    void OnChannelLeaveAck(CMsg* msg);
    void OnUserStatusAck(CMsg* msg);
    void OnFriendListAck(CMsg* msg);
    void OnBlackListAck(CMsg* msg);
    void OnAddFriendAck(CMsg* msg);
    void OnDeleteFriendAck(CMsg* msg);
    void OnAddBlacklistAck(CMsg* msg);
    void OnDeleteBlacklistAck(CMsg* msg);
    bool RefillList(CMsg* msg, const char* listName, bool friendEntries, uint32_t absentColour, int32_t* count);
    void FillUserRow(Ctl2D::CCtlReportList* list, int row, const CPlayerInfo& p, bool plate, uint8_t lobby);
    void SetLocation(Ctl2D::CCtlReportList* list, int row, uint8_t location, uint8_t lobby);
    void SetNameColumn(Ctl2D::CCtlReportList* list, int row, const CPlayerInfo& p, bool plate);
    void AddListedRow(Ctl2D::CCtlReportList* list, const std::string& name, uint32_t absentColour);
    void MarkAbsent(Ctl2D::CCtlReportList* list, int row);
    bool SelectRow(int row);

    // StateMatchLobbyPlayer.cpp
    void OnOwnInfo();
    void OnSessionTexts(CMsg* msg);
    void OnMailListAck(CMsg* msg);
    void OnItemBagAck(CMsg* msg);
    void Announce();
    void OnPetAdventure(CMsg* msg);
    void OnPetItems(CMsg* msg);

    std::unique_ptr<IUIDialog> m_dialogs[SLOT_COUNT];

    int m_channelKind = 0;
    uint8_t m_gameModeIndex = 0;

    // Leave request.
    int m_nextState = -1;
    bool m_leaving = false;
    bool m_exitEffectDone = false;
    bool m_partnerSignUp = false;

    // Countdown.
    CMatchCountdown m_countdown;

    // Rewards waiting to be announced.
    int32_t m_levelReward = -1;
    int32_t m_onlineReward = -1;

    // Mail.
    bool m_unreadMail = false;
    uint32_t m_mailPollTime = 0;
    bool m_askItemsAfterMail = true;
    bool m_openOptions = false;

    uint32_t m_stageLineTime = 0;
    int m_lastMusicTrack = -1;
    bool m_firstStep = true;

    CMatchRoomList m_rooms;
    // The user lists wait for the server's list (2011) before they take entering players.
    bool m_waitingUserList = true;
    std::string m_selectedName;
    int m_selectedRow = -1;
    // The pet's item list (11015).
    std::vector<CBagItem> m_petItems;

    // A pet adventure result waiting for its dialog.
    bool m_adventurePending = false;
    int m_adventureCount = 0;
    int32_t m_adventureItems[5] = {};
    int32_t m_adventureMoney = 0;

    std::vector<STexRect> m_picMale, m_picFemale, m_picPlayerMale, m_picPlayerFemale, m_picMat, m_picEmpty;
};
