/*
 * Declares one state object that is driven from three sides: the overrides of IState, the
 * delegates attached to the screen's controls, and net messages, which reach the private handlers
 * as a CMsg. These paths meet in shared members: the room store with its page and selection, the
 * dialog slots, the last clicked player, and the flags for leaving and entering. The player lists
 * are not members; the code that needs one looks it up by name. Rows of those lists are filled
 * from player records and from the frame lists kept at the end of the class.
 */
#pragma once
// Game state 3, the channel lobby: the channel's rooms six at a time, the user, friend, family
// and black lists, the chat, the own character panel with the avatar or the pet, the notices,
// and the ways into rooms, the shop, the houses and the web pages. The state is split by
// concern: StateLobby.cpp (life, step, exits, dispatch), StateLobbyScreen.cpp (controls and
// own panel), StateLobbyRooms.cpp, StateLobbyLists.cpp, StateLobbyMail.cpp,
// StateLobbyRelations.cpp, StateLobbyPet.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/StateBase.h"
#include "state/lobby/LobbyRooms.h"
#include "state/lobby/PetTalk.h"
#include "system/render/TextureMgr.h"

// Only pointers and references to these types appear below, so declarations are enough. The room
// store, the quick join criteria and the pet talk are held by value, which is why their headers
// are included above.
class CMsg;
class CPlayerInfo;
class ILobbyDialog;
namespace Ctl2D {
class CCtlBase;
class CCtlReportList;
class CCtlScrollBar;
class CEftBase;
class ICtlInput;
} // namespace Ctl2D

class CStateLobby : public IState {
public:
    // State numbers are zero or more, so m_nextState can start at -1 without matching one of them.
    static constexpr int kStateId = 3;
    static constexpr int kStateRoom = 6;
    static constexpr int kStateShop = 14;
    static constexpr int kStateMyHouse = 15;
    static constexpr int kStateCommunityHall = 16;
    static constexpr int kStateWeb = 17;
    static constexpr int kStateCommunity = 22;
    static constexpr int kState3DHouse = 21;
    // In milliseconds: 300000 is five minutes, and the fade below is one second.
    static constexpr uint32_t kPollMs = 300000;
    static constexpr uint32_t kFadeMs = 1000;
    static constexpr const char* kLayout = "Lobby\\QelLobby.xml";

    // Dialog slots in the order Escape closes them.
    enum ESlot {
        // The values index m_dialogs directly, starting at 0. Moving an entry therefore changes
        // the closing order as well as the index.
        SLOT_ROOM_CREATE,
        SLOT_ROOM_PASSWORD,
        SLOT_PLAYER_INFO,
        SLOT_PET_INFO,
        SLOT_RISK_RESULT,
        SLOT_OPTION,
        SLOT_QUICK_ENTER,
        SLOT_MAIL,
        SLOT_SPARE, // never filled by the lobby
        SLOT_FRIEND_NOTICE,
        SLOT_ADD_FRIEND,
        SLOT_ITEM_BAG,
        SLOT_ROOM_INFO,
        SLOT_ACTIVITY,
        // Must stay last. It sizes m_dialogs and is the upper bound in GetDialog: with the entries
        // above it is 14, so slots 0 to 13 are valid and any other number yields null.
        SLOT_COUNT
    };

    CStateLobby();
    ~CStateLobby() override;

    void LoadPicFolders() override;
    void Load2DInterface() override;
    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override;
    // Forwards to the public GoBack, so a direct call of GoBack and the callback of the base class
    // take the same way out.
    void OnBack() override { GoBack(); }
    void OnNetMsg(CMsg* msg) override;
    // The empty bodies satisfy the base class; the state adds no drawing of its own in either
    // pass.
    void Render() override {}
    void RenderOverlay() override {}

    void GoBack();

    // Button handlers of the screen.
    void OnExitButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCreateRoomButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnQuickJoinButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPetButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSettingButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAddFriendButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnItemsButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNotesButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDetailButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnActivityButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRadioOpenButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRadioCloseButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAvtShowButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnListShowButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWindowHover(Ctl2D::ICtlInput* sender);
    void OnShortcutKey(int code, Ctl2D::ICtlInput* sender, int value);
    void OnLeaveEffectEnd(Ctl2D::CEftBase* effect);

    // Room list.
    void OnRoomSlotClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRoomSlotActivate(Ctl2D::ICtlInput* sender, int value);
    void OnRoomSlotRightClick(Ctl2D::ICtlInput* sender, int value);
    void OnRoomScroll(Ctl2D::CCtlScrollBar* bar, int32_t position);
    void OnShowWaitRoomButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnShowAllRoomButton(int code, Ctl2D::ICtlInput* sender, int value);
    void ShowRoomPage(int first);
    void RebuildRoomViews();
    void QuickJoin();
    void EnterSelectedRoom();

    // Player lists.
    void OnListTabButton(int code, Ctl2D::ICtlInput* sender, int value);
    void OnUserListRightClick(Ctl2D::ICtlInput* sender, int row);
    void OnUserListActivate(Ctl2D::ICtlInput* sender, int row);
    void OnChatListClick(Ctl2D::ICtlInput* sender, int row);
    void RefreshFamilyList();

    // Inspection (tests and tools).
    ILobbyDialog* GetDialog(int slot) const { return slot >= 0 && slot < SLOT_COUNT ? m_dialogs[slot] : nullptr; }
    // Hands out the store itself, not a copy. A change made through the reference reaches the room
    // data at once, but this accessor does not redraw the room slots.
    CLobbyRoomStore& Rooms() { return m_rooms; }
    int GetPageStart() const { return m_pageStart; }
    bool IsWaitingView() const { return m_showWaiting; }
    bool IsEntering() const { return m_entering; }
    bool IsCreateRoomAllowed() const { return m_createRoomAllowed; }
    int GetNextState() const { return m_nextState; }
    bool IsLeaving() const { return m_leaving; }
    int GetLevelPrize() const { return m_levelPrize; }
    int GetOnlinePrize() const { return m_onlinePrize; }
    bool HasPendingRisk() const { return m_riskPending; }
    // Points into the member array, so it is valid only as long as the state lives. It carries no
    // length; pair it with GetRiskCount, which is -1 at the start and must not be turned into an
    // unsigned size unchecked.
    const int32_t* GetRiskItems() const { return m_riskItems; }
    int GetRiskCount() const { return m_riskCount; }
    bool IsActivityOpen() const { return m_activityOpen; }
    const SQuickJoinCriteria& GetQuickJoinCriteria() const { return m_quickCriteria; }
    // The ring names as the relation messages last filled them (27 entries).
    const std::string& GetRingName(int number) const;
    // Stores a dialog in a slot (tests; the slot's old dialog is deleted).
    void SetDialog(int slot, ILobbyDialog* dialog);

private:
    // StateLobby.cpp
    void Leave(int nextState, const char* notice, bool showWindow, int sound);
    void DeleteDialogs();
    void RunDialogs();
    void OpenDialog(int slot, ILobbyDialog* dialog);
    void CloseSlot(int slot);
    bool AnyDialogOpen(bool exceptActivity) const;
    uint32_t LocalNow() const;
    uint32_t RealNow() const;

    // StateLobbyScreen.cpp
    void BindScreen();
    void OnUserInfo();
    void OnMoneyAck(CMsg* msg);
    void SetLabel(const char* name, const std::string& text);
    void ShowFameGreeting(const CPlayerInfo& own);

    // StateLobbyRooms.cpp
    void BindRoomSlots();
    void OnRoomListAck(CMsg* msg);
    void OnRoomAddAck(CMsg* msg);
    void OnRoomChangeAck(CMsg* msg);
    void OnRoomRemoveAck(CMsg* msg);
    void OnRoomCountAck(CMsg* msg);
    void OnRoomSongAck(CMsg* msg);
    void OnRoomSettingAck(CMsg* msg);
    void OnRoomModeAck(CMsg* msg);
    void OnRoomKindAck(CMsg* msg);
    void OnCreateRoomAck(CMsg* msg);
    void OnEnterRoomAck(CMsg* msg);
    void OnRoomInvite(CMsg* msg);
    void DrawRoomSlot(int slot, const SLobbyRoom* room);
    void DrawEmptySlot(int slot, bool disable);
    void SetRoomSeatIcons(int slot, int females, int players);
    void SetRoomScrollRange();
    void SwitchRoomView(bool waiting);
    int SlotOf(Ctl2D::ICtlInput* sender) const;
    void RequestRoom(uint8_t number);
    void GoToRoom();

    // StateLobbyLists.cpp
    void BindLists();
    void OnUserListAck(CMsg* msg);
    void OnUserEnterChannel(CMsg* msg);
    void OnChannelLeaveAck(CMsg* msg);
    void OnUserStatusAck(CMsg* msg);
    void OnFriendListAck(CMsg* msg);
    void OnAddFriendAck(CMsg* msg);
    void OnDeleteFriendAck(CMsg* msg);
    void OnBlacklistAck(CMsg* msg);
    void OnAddBlacklistAck(CMsg* msg);
    void OnDeleteBlacklistAck(CMsg* msg);
    void FillPlayerRow(Ctl2D::CCtlReportList* list, int row, const CPlayerInfo& p, bool userListMark);
    // With userListMark set, the item in slot 1 of the record can choose the mark; without it only
    // the list flag decides.
    void SetNameMark(Ctl2D::CCtlReportList* list, int row, const CPlayerInfo& p, bool userListMark);
    void SetLocation(Ctl2D::CCtlReportList* list, int row, uint8_t location);
    void AddNameRow(Ctl2D::CCtlReportList* list, const char* name, int position);
    // count is written only when the message reports result 0, so the caller must initialise it.
    // It receives the number announced by the message, which can be larger than the number of rows
    // added.
    bool RefillNameList(CMsg* msg, const char* listName, bool onlineFirst, int32_t* count);
    Ctl2D::CCtlReportList* CheckedList() const;
    void Whisper(const std::string& name);

    // StateLobbyMail.cpp
    void OnMailListAck(CMsg* msg);
    void OnItemListAck(CMsg* msg);
    void OnItemBagAck(CMsg* msg);
    void OnPartnerInfoAck(CMsg* msg);
    void ShowOwnAvatar();
    void ShowBagNotices();
    void ShowMailButtons(bool flash);
    void OpenMailTo(const std::string& recipient);

    // StateLobbyRelations.cpp
    void OnRelationRequest(CMsg* msg);
    void OnRelationApplyResult(CMsg* msg);
    void OnRingChangeRequest(CMsg* msg);
    void OnRingChangeResult(CMsg* msg);
    void FillRingNames(int half); // 0 lovers, 1 close friends, 2 both

    // StateLobbyPet.cpp
    void OnPetInfoAck();
    void OnPetStageAck(CMsg* msg);
    void OnPetAdventureResult(CMsg* msg);
    void ShowPetAvatar(CPlayerInfo& own);
    void SetPetAvatarScale(const CPlayerInfo& own);
    void StepPetTalk();
    void OpenPendingRisk();

    // Raw pointers, null for an empty slot; the braces clear the whole array before a dialog
    // exists. Overwriting an occupied slot by plain assignment would lose its dialog, whereas
    // SetDialog deletes the old one.
    ILobbyDialog* m_dialogs[SLOT_COUNT] = {};

    // Leaving.
    int m_nextState = -1;
    bool m_leaving = false;
    bool m_leaveEffectDone = false;
    bool m_openingPlayed = false;

    // Entry flags.
    bool m_firstOwnInfo = false;
    bool m_openOptions = false;
    bool m_firstMailList = true;
    bool m_unreadMail = false;
    // Both prizes start at -1, which keeps the initial state distinct from a prize value of 0.
    int32_t m_levelPrize = -1;
    int32_t m_onlinePrize = -1;
    bool m_activityOpen = false;

    // Rooms.
    CLobbyRoomStore m_rooms;
    bool m_showWaiting = true;
    int m_pageStart = 0;
    uint8_t m_selectedRoom = 0;
    bool m_entering = false;
    bool m_quickJoined = false;
    SQuickJoinCriteria m_quickCriteria;
    std::vector<uint8_t> m_quickRefused; // rooms that refused the current quick join
    // This and m_inviteRoom start at 255, while m_selectedRoom starts at 0, so one comparison
    // cannot detect the initial value of all three.
    uint8_t m_quickLastRoom = 255;
    uint8_t m_inviteRoom = 255;
    uint8_t m_inviteByte = 0;
    bool m_listComplete = false;
    bool m_createRoomAllowed = false;

    // Player lists.
    char m_clickedName[50] = {};
    // The row index at the moment of the click, -1 before the first one. Later messages delete and
    // insert rows, so the index can come to mean another player; m_clickedName is the stable key.
    int m_clickedRow = -1;
    bool m_userListOff = false;

    // Pet.
    bool m_riskPending = false;
    int m_riskCount = -1;
    // Room for five entries, so m_riskCount must never be set above 5.
    int32_t m_riskItems[5] = {};
    int32_t m_riskBonus = 0;
    // The initialisers follow the field order of SPetTalk: a zero, six true flags, then an empty
    // last field. Reordering the fields there means changing this line too.
    SPetTalk m_petTalk{0, {true, true, true, true, true, true}, {}};
    bool m_petShown = false;

    // Mail poll.
    uint32_t m_mailPollTime = 0;

    // Relations.
    struct SRelationRequest {
        // Both texts start zero-filled, hence as valid empty strings. Each holds at most 99 bytes
        // and the terminator.
        char name[100] = {};
        char vow[100] = {};
        uint8_t kind = 0;
        uint8_t ring = 0;
        bool coupleViewPending = false;
    };
    // Null until a request is stored, so test it before reading the name, the kind or the ring.
    std::unique_ptr<SRelationRequest> m_relation;
    uint8_t m_ringChange = 0;
    // Starts empty and has its 27 entries only after filling, so an index must be checked against
    // the size first.
    std::vector<std::string> m_ringNames;

    // Frame lists.
    std::vector<STexRect> m_picMale, m_picFemale, m_picEmptySeat, m_picNameMark, m_picSeatMale, m_picSeatFemale,
        m_picLevelEmpty, m_picLevel[3];
};
