#pragma once
// The shared house's dialog makers. A filled entry here wins (tests record with it); else the
// classes this client has are made directly; else the kinds the own house shows too (wardrobe,
// record player, television, award exchange, treasure house, rights game, pieces, item split)
// come from the own house's entries, which their owners fill once for both houses. A kind with
// none of these logs once and opens nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "state/cohabit/StateCohabitHouse.h"

class CPlayerInfo;
class IUIDialog;
struct SRoomSplitRequest;

struct SCohabitHouseLinks {
    std::function<IUIDialog*()> dialogs[CStateCohabitHouse::DLG_COUNT];
    // The player information for a name and sex byte.
    std::function<IUIDialog*(const std::string& name, int32_t sex)> playerInfo;
    // The house information of another house (a visit by name).
    std::function<IUIDialog*(const std::string& name)> houseVisit;
    // The pet outing result with its six values.
    std::function<IUIDialog*(const int32_t (&values)[6])> outingResult;
    // The garden dialogs by the house room's kind (`ERoomDialog`) with their arguments; empty,
    // the house room's garden maker makes them.
    std::function<IUIDialog*(int kind, const std::vector<int32_t>& args)> garden;
    // The photo-sticker booth: mode 1 for the inviter, 0 for the invited resident, the own and the
    // other resident's records; empty, the house makes `CPhotoStickerDlg`.
    std::function<IUIDialog*(uint8_t mode, const CPlayerInfo* own, const CPlayerInfo* other)> photoBooth;
};

// The process-wide entries (main thread only).
SCohabitHouseLinks& CohabitHouseLinks();

const char* CohabitHouseDialogClass(int slot);
IUIDialog* MakeCohabitHouseDialog(int slot);
IUIDialog* MakeCohabitPlayerInfo(const std::string& name, int32_t sex);
IUIDialog* MakeCohabitHouseVisit(const std::string& name);
IUIDialog* MakeCohabitItemSplit(const SRoomSplitRequest& request);
IUIDialog* MakeCohabitOutingResult(const int32_t (&values)[6]);
void ResetCohabitHouseDialogLog();

// What the shared house asks of its house information dialog beside its dialog base.
class ICohabitHouseInfoRequests {
public:
    virtual ~ICohabitHouseInfoRequests() = default;
    // The disband button was pressed (taken once).
    virtual bool TakeDisbandRequest() { return false; }
    // The cancel-disband button was pressed (taken once).
    virtual bool TakeCancelDisbandRequest() { return false; }
};
