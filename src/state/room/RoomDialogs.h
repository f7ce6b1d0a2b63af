#pragma once
// The dialogs the room owns: one kind per dialog, in the order of the room's dialog table, with
// the class each kind stands for, and the makers of the kinds whose class is not in this client
// yet. The kinds the channel lobby opens too (player and pet information, pet adventure result,
// options, mail, item bag) share the lobby's makers (LobbyLinks().dialogs); the others have an
// entry in RoomLinks(). An empty maker logs "no maker for <class>" and opens nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/items/BagItem.h"

class IUIDialog;

enum ERoomDialog : int {
    RDLG_MAIL,
    RDLG_WARDROBE,
    RDLG_ITEM_SPLIT,
    RDLG_REFINE,
    RDLG_COMPOSE,
    RDLG_TREASURE_HOUSE,
    RDLG_RIGHTS_GAME,
    RDLG_LOVE_TREE,
    RDLG_RAINBOW,
    RDLG_MUSIC_SELECT,
    RDLG_ROOM_NAME,
    RDLG_PLAYER_INFO,
    RDLG_INVITE,
    RDLG_CERTIFICATE,
    RDLG_BANGLE_SHOW,
    RDLG_VIP,
    RDLG_INTER_MOTION,
    RDLG_EXCHANGE_AWARD,
    RDLG_COHABIT_INFO,
    RDLG_COHABIT_TASK,
    RDLG_MOVEUP_HELP,
    // The eight house plant dialogs.
    RDLG_PLANT_REWARD,
    RDLG_PLANT,
    RDLG_PLANT_DO,
    RDLG_WORM_GAME,
    RDLG_PLANT_GAME,
    RDLG_MY_CHECKOUT,
    RDLG_OTHER_CHECKOUT,
    RDLG_GET_PLANT,
    RDLG_EVENT_INQUIRIES,
    RDLG_PET_INFO,
    RDLG_RISK_RESULT,
    RDLG_BABY,
    RDLG_CHEER,
    RDLG_OPTION,
    RDLG_ITEM_BAG,
    RDLG_ANGEL_ENTRY,
    RDLG_ANGEL_GIFT,
    RDLG_WISH,
    RDLG_ANGEL,
    RDLG_WISH_LIST,
    RDLG_WISH_GIFT_LIST,
    RDLG_PIECES,
    RDLG_BOSS,
    RDLG_WINGS,
    RDLG_BANGLE,
    RDLG_COUNT
};

// Which of the room's ends deletes a dialog still open when the room goes.
enum ERoomDialogEnd : uint8_t { RDLG_END_DESTRUCTOR, RDLG_END_UNLOAD };

struct SRoomDialogRow {
    ERoomDialog kind;
    const char* className;
    ERoomDialogEnd end;
};

// The table in kind order (RDLG_COUNT rows).
const SRoomDialogRow& RoomDialogRow(ERoomDialog kind);

// The item split that a closing wardrobe asks for: the selected item's id, a copy of the
// wardrobe's category list and the selected index in it.
struct SRoomSplitRequest {
    int32_t item = 0;
    std::vector<CBagItem> records;
    int32_t index = -1;
};

// What the room asks of the dialog kinds that carry requests for the room (a dialog implements
// it beside its dialog base; a dialog without it has no requests).
class IRoomDialogRequests {
public:
    virtual ~IRoomDialogRequests() = default;
    // Player information: compose asked for (taken once).
    virtual bool TakeComposeRequest() { return false; }
    // Player information: the text of the cohabit house to show (taken once; false none).
    virtual bool TakeHouseRequest(std::string* text) { return false; }
    // Wardrobe: an item split asked for (taken once).
    virtual bool TakeSplitRequest(SRoomSplitRequest* request) { return false; }
    // Options: new display settings were applied since the last call (the flag is cleared).
    virtual bool TakeDisplayChanged() { return false; }
};

struct SRoomDialogMakers {
    // The kinds made without arguments, by kind (the lobby's kinds and the ones with a class
    // in this client are not looked up here).
    std::function<IUIDialog*()> plain[RDLG_COUNT];
    std::function<IUIDialog*(const std::string& houseText)> cohabitInfo;          // CMyCohabitHouseInfoDlg
    std::function<IUIDialog*(const SRoomSplitRequest& request)> itemSplit;        // CAvtDepartDlg
    // The garden's dialogs with their arguments, by kind:
    //   RDLG_PLANT (pot number, M coins, G coins, gold leaves, growth percent, planting value),
    //   RDLG_PLANT_DO (pot number), RDLG_WORM_GAME and RDLG_PLANT_GAME (pot number, double flag),
    //   RDLG_MY_CHECKOUT (growth gained, charm flag, pot index, growth after the care, double flag),
    //   RDLG_OTHER_CHECKOUT (growth gained), RDLG_GET_PLANT (reward item or fruit, kind, mode),
    //   RDLG_PLANT_REWARD (value).
    std::function<IUIDialog*(ERoomDialog kind, const std::vector<int32_t>& args)> garden;
};

class CStateRoom;

struct SRoomLinks {
    SRoomDialogMakers dialogs;
};

// The process-wide entries (main thread only).
SRoomLinks& RoomLinks();
