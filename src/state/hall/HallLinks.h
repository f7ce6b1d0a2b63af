#pragma once
// The community hall's dialog slots and the makers that fill them. The thirteen dialogs the
// channel lobby opens too come from the lobby's makers (LobbyLinks().dialogs); the dialogs whose
// classes exist here are made directly; every other slot has a maker that its owner fills when
// the dialog class exists. An empty maker logs once per class and opens nothing.
#include <cstdint>
#include <functional>
#include <string>

class CMsg;
class IUIDialog;

enum EHallSlot {
    HALL_MARRIAGE,       // CMerryDlg
    HALL_CLOSE_FRIEND,   // CIntimateFriendDlg
    HALL_MAIL,           // CMailDlg (lobby)
    HALL_ROOM_PASSWORD,  // CRoomPasswordDlg (lobby)
    HALL_PARTNER,        // CPartnerDlg
    HALL_PARTNER_INFO,   // CPartnerInfoDlg
    HALL_DAILY_TASK,     // CDailyTaskDlg (task id, slot)
    HALL_AWARD_EXCHANGE, // CExchangeAwardDlg
    HALL_BABY,           // CBabyInfoDlg
    HALL_REFINE,         // CRefineDlg
    HALL_COMPOSE,        // CRefineExDlg
    HALL_CERTIFICATE,    // CCertificateDlg
    HALL_BRACELET,       // CBangleSystemShowDlg
    HALL_VIP,            // CVipSystemDlg
    HALL_TREASURE_HOUSE, // CTreasureHouseDlg
    HALL_RIGHTS_GAME,    // CRightsGameDlg
    HALL_LOVE_TREE,      // CLoveTreeSystemDlg
    HALL_HALL_BOSS,      // CHallBossDlg
    HALL_RISK_RESULT,    // CRiskResultDlg (lobby)
    HALL_RICH_LIST,      // CPlutocratSystemDlg
    HALL_ROOM_CREATE,    // CRoomCreateDlg (lobby)
    HALL_PLAYER_INFO,    // CPlayerInformationDlg (lobby; name, sex byte)
    HALL_HOUSE_INFO,     // CMyCohabitHouseInfoDlg (name)
    HALL_EVENT_INQUIRIES, // CEventInquiresDlg
    HALL_OPTIONS,        // COptionDlg (lobby)
    HALL_PET_INFO,       // CPetInfoDlg (lobby)
    HALL_ACTIVITY,       // CActDlg (lobby)
    HALL_QUICK_ENTER,    // CQuickEnterDlg (lobby)
    HALL_FRIEND_NOTICE,  // CFriendNoticeDlg (lobby)
    HALL_ADD_FRIEND,     // CAddFriendDlg (lobby)
    HALL_ITEM_BAG,       // CItemDlg (lobby)
    HALL_ROOM_INFO,      // CRoomInformationDlg (lobby; room number)
    HALL_COHABIT_CREATE, // CCohabitCreateDlg
    HALL_COHABIT_INVITE, // CCohabitInviteDlg
    HALL_ROOMMATE_SEARCH, // CSearchRoommateDlg
    HALL_BOSS_EVENT,     // CTheBossDlg
    HALL_RAINBOW,        // CRainbowDlg
    HALL_PLAY_ZONE,      // CCarnieDlg
    HALL_ANGEL_GIFT,     // CAngelGiftDlg
    HALL_WISH,           // CWishDlg
    HALL_ANGEL,          // CAngelDlg
    HALL_WISH_LIST,      // CWishListDlg
    HALL_WISH_GIFT_LIST, // CWishGiftListDlg
    HALL_PIECES,         // CPiecesDlg
    HALL_SLOT_COUNT
};

// What a maker may need: a player's name, a number (sex byte, room number, task id) and a second
// number (the daily task's slot).
struct SHallDialogArgs {
    std::string name;
    int32_t value = 0;
    int32_t value2 = 0;
};

struct SHallLinks {
    // One maker per slot; for the lobby's thirteen and the dialogs built here an empty entry
    // falls back to those.
    std::function<IUIDialog*(const SHallDialogArgs&)> dialogs[HALL_SLOT_COUNT];
    // The partner team module: the player has signed up for automatic matching.
    std::function<bool()> autoMatchSignedUp;
    // The partner team module holds a team record of the own player.
    std::function<bool()> inPartnerTeam;
    // The hall's handlers that belong to features still to come, by their names
    // (`OnRoomListAck`, `OnUserInfo`, ...): the dispatcher calls this entry with the name and
    // the message (rewound) where the handler would read it; empty, the message reaches only
    // the dialogs.
    std::function<void(const char* handler, CMsg* msg)> laterHandlers;
};

// The process-wide entries (main thread only).
SHallLinks& HallLinks();

// The class name of a slot's dialog (for the log).
const char* HallDialogClass(int slot);

// Makes the dialog of a slot; null (logged once per class) when no maker exists.
IUIDialog* MakeHallDialog(int slot, const SHallDialogArgs& args = {});

// Forgets which classes were logged (tests).
void ResetHallDialogLog();
