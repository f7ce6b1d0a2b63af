/*
 * Makes the own house's dialogs from a slot number. A slot is tried in a fixed order: its entry in
 * the shared SMyHouseLinks, then the built-in class, and last a warning and a null pointer. The
 * item split and the outing result have entries of their own because they need arguments; the
 * split has no built-in class to fall back on, the outing result has. The slots already warned
 * about are remembered for the whole process, until ResetMyHouseDialogLog forgets them.
 */
#include "state/myhouse/MyHouseLinks.h"

#include <set>
#include <string>

#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "dialog/events/RightsGameDlg.h"
#include "dialog/bracelet/BangleSystemShowDlg.h"
#include "dialog/events/TreasureHouseDlg.h"
#include "dialog/house/HousePlayerDlg.h"
#include "dialog/house/HouseTvDlg.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/lobby/RainbowDlg.h"
#include "dialog/lovers/CertificateDlg.h"
#include "dialog/lovetree/LoveTreeSystemDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/pet/ChibangDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/RiskResultDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "state/room/RoomDialogs.h"
#include "system/base/LogMgr.h"

namespace {

using H = CStateMyHouse;

// Indexed by slot, so the order must follow EDialog. A slot added to the enum without a name here
// would leave a null pointer, which LogMissing would append to a string.
const char* const kClassNames[H::DLG_COUNT] = {
    "CMailDlg",          "CHouseCabinetDlg",   "CItemDlg",          "CHousePlayerDlg",    "CHouseTvDlg",
    "CPetInfoDlg",       "CChibangDlg",        "CBangleSystemDlg",  "CEventInquiresDlg",  "CExchangeAwardDlg",
    "CCarnieDlg",        "CAvtDepartDlg",      "CCertificateDlg",   "CBangleSystemShowDlg", "CTreasureHouseDlg",
    "CRightsGameDlg",    "CLoveTreeSystemDlg", "CPiecesDlg",        "CAngelGiftDlg",      "CWishDlg",
    "CAngelDlg",         "CWishListDlg",       "CWishGiftListDlg",  "CRiskResultDlg",     "CRainbowDlg",
    "CPlantDlg",         "CPlantDoDlg",        "CGetPlantDlg",      "CLingquDlg",         "CWormGameDlg",
    "CPlantGameDlg",     "CMyCheckoutDlg",
};

std::set<int>& Logged()
{
    static std::set<int> logged;
    return logged;
}

// The dialogs whose class exists here (two of them are lobby dialogs too: the base is named so
// that the pointer is the dialog base's).
IUIDialog* BuiltIn(int slot)
{
    switch (slot) {
    case H::DLG_MAIL: return new CMailDlg;
    case H::DLG_ITEM: return static_cast<CDlgBase*>(new CItemDlg);
    case H::DLG_PET: return static_cast<CDlgBase*>(new CPetInfoDlg);
    case H::DLG_WINGS: return new CChibangDlg;
    case H::DLG_BANGLE: return new CBangleSystemDlg;
    case H::DLG_EVENT_INQUIRIES: return new CEventInquiresDlg;
    case H::DLG_CARNIE: return new CCarnieDlg;
    case H::DLG_CERTIFICATE: return new CCertificateDlg;
    case H::DLG_BANGLE_SHOW: return new CBangleSystemShowDlg;
    case H::DLG_TREASURE_HOUSE: return new CTreasureHouseDlg;
    case H::DLG_LOVE_TREE: return new CLoveTreeSystemDlg;
    case H::DLG_ANGEL_GIFT: return new CAngelGiftDlg;
    case H::DLG_WISH: return new CWishDlg;
    case H::DLG_ANGEL: return new CAngelDlg;
    case H::DLG_WISH_LIST: return new CWishListDlg;
    case H::DLG_WISH_GIFT_LIST: return new CWishGiftListDlg;
    case H::DLG_RAINBOW: return new CRainbowDlg;
    case H::DLG_RIGHTS_GAME: return new CRightsGameDlg;
    case H::DLG_RECORD_PLAYER: return new CHousePlayerDlg;
    case H::DLG_TV: return static_cast<CDlgBase*>(new CHouseTvDlg);
    // DLG_RISK_RESULT lands here as well: its class needs a count and five items, so
    // MakeMyHouseOutingResult makes it instead.
    default: return nullptr;
    }
}

// The slot must already be in range, since it indexes kClassNames unchecked; MakeMyHouseDialog
// tests it first and MakeMyHouseItemSplit passes a constant.
void LogMissing(int slot)
{
    // insert gives false in second for a slot already in the set, so asking twice for the same
    // missing dialog logs one warning.
    if (!Logged().insert(slot).second)
        return;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, H::kSource, __LINE__, "CStateMyHouse::OpenDialog",
                   (std::string("no maker for ") + kClassNames[slot] + ": the dialog is not opened").c_str());
}

} // namespace

SMyHouseLinks& MyHouseLinks()
{
    static SMyHouseLinks links;
    return links;
}

const char* MyHouseDialogClass(int slot)
{
    return slot >= 0 && slot < H::DLG_COUNT ? kClassNames[slot] : "";
}

IUIDialog* MakeMyHouseDialog(int slot)
{
    if (slot < 0 || slot >= H::DLG_COUNT)
        return nullptr;
    // A filled entry decides alone: a null from it is passed on, without trying the built-in class
    // or logging.
    if (const auto& maker = MyHouseLinks().dialogs[slot])
        return maker();
    if (IUIDialog* dialog = BuiltIn(slot))
        return dialog;
    LogMissing(slot);
    return nullptr;
}

IUIDialog* MakeMyHouseItemSplit(const SRoomSplitRequest& request)
{
    if (const auto& maker = MyHouseLinks().itemSplit)
        return maker(request);
    // An entry in dialogs[DLG_ITEM_SPLIT] does not serve this call; the slot is used here just for
    // the class name and the once-only mark.
    LogMissing(H::DLG_ITEM_SPLIT);
    return nullptr;
}

IUIDialog* MakeMyHouseOutingResult(int32_t count, const int32_t (&items)[5])
{
    if (const auto& maker = MyHouseLinks().outingResult)
        return maker(count, items);
    return new CRiskResultDlg(int(count), items[0], items[1], items[2], items[3], items[4]);
}

void ResetMyHouseDialogLog()
{
    Logged().clear();
}
