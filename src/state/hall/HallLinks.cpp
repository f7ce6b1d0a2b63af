/*
 * Turns a dialog slot number into a dialog object. MakeHallDialog first looks for a maker
 * registered in HallLinks().dialogs, then lets Fallback try the lobby's makers and the classes
 * built right here. When neither path yields a dialog, a warning goes to the log once per slot and
 * the caller gets null. The makers and the set of reported slots are process-wide statics without
 * a lock, so a maker has to be registered before its slot is first asked for.
 */
#include "state/hall/HallLinks.h"

#include <set>

#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "state/lobby/LobbyHooks.h"
#include "system/base/LogMgr.h"

namespace {

// Indexed by EHallSlot, so the order must follow the enum exactly: HALL_MAIL is 2 and finds
// CMailDlg at position 2. A slot added to the enum needs its name at the same position; with too
// few names the array still compiles and ends in null pointers.
const char* const kClassNames[HALL_SLOT_COUNT] = {
    "CMerryDlg",          "CIntimateFriendDlg",   "CMailDlg",           "CRoomPasswordDlg",     "CPartnerDlg",
    "CPartnerInfoDlg",    "CDailyTaskDlg",        "CExchangeAwardDlg",  "CBabyInfoDlg",         "CRefineDlg",
    "CRefineExDlg",       "CCertificateDlg",      "CBangleSystemShowDlg", "CVipSystemDlg",      "CTreasureHouseDlg",
    "CRightsGameDlg",     "CLoveTreeSystemDlg",   "CHallBossDlg",       "CRiskResultDlg",       "CPlutocratSystemDlg",
    "CRoomCreateDlg",     "CPlayerInformationDlg", "CMyCohabitHouseInfoDlg", "CEventInquiresDlg", "COptionDlg",
    "CPetInfoDlg",        "CActDlg",              "CQuickEnterDlg",     "CFriendNoticeDlg",     "CAddFriendDlg",
    "CItemDlg",           "CRoomInformationDlg",  "CCohabitCreateDlg",  "CCohabitInviteDlg",    "CSearchRoommateDlg",
    "CTheBossDlg",        "CRainbowDlg",          "CCarnieDlg",         "CAngelGiftDlg",        "CWishDlg",
    "CAngelDlg",          "CWishListDlg",         "CWishGiftListDlg",   "CPiecesDlg",
};

std::set<int>& Logged()
{
    static std::set<int> logged;
    return logged;
}

// The lobby's makers for the dialogs both screens open, and the dialogs that exist here.
IUIDialog* Fallback(int slot, const SHallDialogArgs& a)
{
    const SLobbyDialogMakers& lobby = LobbyLinks().dialogs;
    switch (slot) {
    case HALL_MAIL: return lobby.mail ? lobby.mail() : nullptr;
    case HALL_ROOM_PASSWORD: return lobby.roomPassword ? lobby.roomPassword() : nullptr;
    case HALL_PARTNER_INFO: return lobby.partnerInfo ? lobby.partnerInfo() : nullptr;
    // The slot arguments carry no result, so the lobby's maker gets zero and five zeros.
    case HALL_RISK_RESULT: {
        const int32_t none[5] = {};
        return lobby.riskResult ? lobby.riskResult(0, none) : nullptr;
    }
    case HALL_ROOM_CREATE: return lobby.roomCreate ? lobby.roomCreate() : nullptr;
    case HALL_PLAYER_INFO: return lobby.playerInformation ? lobby.playerInformation(a.name.c_str(), a.value) : nullptr;
    case HALL_OPTIONS: return lobby.option ? lobby.option() : nullptr;
    case HALL_PET_INFO: return lobby.petInfo ? lobby.petInfo() : nullptr;
    case HALL_ACTIVITY: return lobby.activity ? lobby.activity() : nullptr;
    case HALL_QUICK_ENTER: return lobby.quickEnter ? lobby.quickEnter() : nullptr;
    case HALL_FRIEND_NOTICE: return lobby.friendNotice ? lobby.friendNotice() : nullptr;
    case HALL_ADD_FRIEND: return lobby.addFriend ? lobby.addFriend() : nullptr;
    case HALL_ITEM_BAG: return lobby.itemBag ? lobby.itemBag() : nullptr;
    case HALL_ROOM_INFO: return lobby.roomInformation ? lobby.roomInformation(a.value) : nullptr;
    // For this slot and the next two a lobby maker takes precedence; the class built here serves
    // when that maker is empty.
    case HALL_REFINE: return lobby.refine ? lobby.refine() : new CRefineDlg;
    case HALL_COMPOSE: return lobby.compose ? lobby.compose() : new CRefineExDlg;
    case HALL_EVENT_INQUIRIES: return lobby.eventInquiries ? lobby.eventInquiries() : new CEventInquiresDlg;
    case HALL_PLAY_ZONE: return new CCarnieDlg;
    case HALL_ANGEL_GIFT: return new CAngelGiftDlg;
    case HALL_WISH: return new CWishDlg;
    case HALL_ANGEL: return new CAngelDlg;
    case HALL_WISH_LIST: return new CWishListDlg;
    case HALL_WISH_GIFT_LIST: return new CWishGiftListDlg;
    default: return nullptr;
    }
}

} // namespace

SHallLinks& HallLinks()
{
    static SHallLinks links;
    return links;
}

const char* HallDialogClass(int slot)
{
    // A slot out of range gives an empty string, not null, so the result can be used as text
    // without a test.
    return slot >= 0 && slot < HALL_SLOT_COUNT ? kClassNames[slot] : "";
}

IUIDialog* MakeHallDialog(int slot, const SHallDialogArgs& args)
{
    if (slot < 0 || slot >= HALL_SLOT_COUNT)
        return nullptr;
    // The answer of a registered maker is final: if it returns null, neither the fallback nor the
    // warning follows.
    if (const auto& maker = HallLinks().dialogs[slot])
        return maker(args);
    if (IUIDialog* dialog = Fallback(slot, args))
        return dialog;
    // The slot is remembered before the log is looked up, so a first failure without a log manager
    // uses up the warning as well.
    if (Logged().insert(slot).second)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\state\\hall\\StateCommunityHall", __LINE__, "CStateCommunityHall::OpenDialog",
                       (std::string("no maker for ") + kClassNames[slot] + ": the dialog is not opened").c_str());
    return nullptr;
}

void ResetHallDialogLog()
{
    Logged().clear();
}
