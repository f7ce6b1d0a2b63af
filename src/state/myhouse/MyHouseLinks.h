#pragma once
// The own house's dialog makers. The dialogs whose class exists in this client are made
// directly; the others (wardrobe, item split, award exchange,
// rights game, pieces) have an entry here that their owner fills when the class
// exists. An entry that is filled overrides the built-in class too (tests record with it). An
// empty entry of a class the client lacks logs once per class and opens nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/myhouse/StateMyHouse.h"

class IUIDialog;
struct SRoomSplitRequest;

// What the house asks of the dialogs that carry requests for it, beside their dialog base (the
// wardrobe's split request is the room's, IRoomDialogRequests).
class IHouseDialogRequests {
public:
    virtual ~IHouseDialogRequests() = default;
    // Television: the replay file chosen as it closed (taken once; false none).
    virtual bool TakeReplayName(std::string* fileName) { return false; }
};

struct SMyHouseLinks {
    // One maker per slot, made without arguments.
    std::function<IUIDialog*()> dialogs[CStateMyHouse::DLG_COUNT];
    // The item split for the wardrobe's chosen item (CAvtDepartDlg).
    std::function<IUIDialog*(const SRoomSplitRequest& request)> itemSplit;
    // The pet outing result (CRiskResultDlg) with its count and five items.
    std::function<IUIDialog*(int32_t count, const int32_t (&items)[5])> outingResult;
    // The garden's dialogs with their arguments, by slot:
    //   DLG_PLANT (pot number, M coins, G coins, gold leaves, price percent, planting value),
    //   DLG_PLANT_DO (pot number), DLG_WORM_GAME and DLG_PLANT_GAME (pot number, 0),
    //   DLG_CHECKOUT (growth gained, own flag, pot index, growth total, result byte),
    //   DLG_GET_PLANT (item or fruit picture, kind, form), DLG_LINGQU (reward value).
    std::function<IUIDialog*(CStateMyHouse::EDialog slot, const std::vector<int32_t>& args)> garden;
};

// The process-wide entries (main thread only).
SMyHouseLinks& MyHouseLinks();

// The class name of a slot's dialog (for the log).
const char* MyHouseDialogClass(int slot);

// Makes the dialog of a slot; null (logged once per class) when neither a maker nor the class
// exists.
IUIDialog* MakeMyHouseDialog(int slot);
IUIDialog* MakeMyHouseItemSplit(const SRoomSplitRequest& request);
IUIDialog* MakeMyHouseOutingResult(int32_t count, const int32_t (&items)[5]);

// Forgets which classes were logged (tests).
void ResetMyHouseDialogLog();
