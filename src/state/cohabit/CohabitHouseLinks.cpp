#include "state/cohabit/CohabitHouseLinks.h"

#include <set>
#include <string>

#include "dialog/angel/AngelDlg.h"
#include "dialog/angel/AngelGiftDlg.h"
#include "dialog/angel/CarnieDlg.h"
#include "dialog/angel/WishDlg.h"
#include "dialog/angel/WishListDlg.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/bracelet/BangleSystemShowDlg.h"
#include "dialog/events/RightsGameDlg.h"
#include "dialog/events/TreasureHouseDlg.h"
#include "dialog/events/VipSystemDlg.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/house/CohabitationDlg.h"
#include "dialog/house/HousePlayerDlg.h"
#include "dialog/house/HouseTvDlg.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/lobby/RainbowDlg.h"
#include "dialog/lovers/CertificateDlg.h"
#include "dialog/lovetree/LoveTreeSystemDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/RiskResultDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/popups/EventInquiresDlg.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/room/RoomDialogs.h"
#include "system/base/LogMgr.h"

namespace {

using H = CStateCohabitHouse;
using M = CStateMyHouse;

const char* const kClassNames[H::DLG_COUNT] = {
    "CEventInquiresDlg", "CPhotoStickerDlg",  "CInterMotionDlg",   "CWormGameDlg",         "CMyCheckoutDlg",
    "CPlantDlg",         "CLingquDlg",        "CPlantDoDlg",       "CGetPlantDlg",         "CMailDlg",
    "CHouseCabinetDlg",  "CAvtDepartDlg",     "CBabyInfoDlg",      "CItemDlg",             "CHousePlayerDlg",
    "CExchangeAwardDlg", "CCohabitTaskDlg",   "CHouseTvDlg",       "CPetInfoDlg",          "CMyCohabitHouseInfoDlg",
    "CCohabitationDlg",  "CRiskResultDlg",    "CPlayerInformationDlg", "CTreasureHouseDlg", "CRightsGameDlg",
    "CLoveTreeSystemDlg", "CRainbowDlg",      "CMailDlg",          "CCarnieDlg",           "CAngelGiftDlg",
    "CWishDlg",          "CAngelDlg",         "CCertificateDlg",   "CBangleSystemShowDlg", "CVipSystemDlg",
    "CWishListDlg",      "CWishGiftListDlg",  "CPiecesDlg",
};

std::set<int>& Logged()
{
    static std::set<int> logged;
    return logged;
}

void LogMissing(int slot)
{
    if (!Logged().insert(slot).second)
        return;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, H::kSource, __LINE__, "CStateCohabitHouse::OpenDialog",
                   (std::string("no maker for ") + kClassNames[slot] + ": the dialog is not opened").c_str());
}

IUIDialog* BuiltIn(int slot)
{
    switch (slot) {
    case H::DLG_MAIL:
    case H::DLG_SECOND_MAIL: return new CMailDlg;
    case H::DLG_ITEM: return static_cast<CDlgBase*>(new CItemDlg);
    case H::DLG_PET: return static_cast<CDlgBase*>(new CPetInfoDlg);
    case H::DLG_BABY: return new CBabyInfoDlg;
    case H::DLG_EVENT_INQUIRIES: return new CEventInquiresDlg;
    case H::DLG_CARNIE: return new CCarnieDlg;
    case H::DLG_CERTIFICATE: return new CCertificateDlg;
    case H::DLG_BANGLE_SHOW: return new CBangleSystemShowDlg;
    case H::DLG_VIP: return new CVipSystemDlg;
    case H::DLG_TREASURE_HOUSE: return new CTreasureHouseDlg;
    case H::DLG_RIGHTS_GAME: return new CRightsGameDlg;
    case H::DLG_RECORD_PLAYER: return new CHousePlayerDlg;
    case H::DLG_TV: return static_cast<CDlgBase*>(new CHouseTvDlg);
    case H::DLG_LOVE_TREE: return new CLoveTreeSystemDlg;
    case H::DLG_ANGEL_GIFT: return new CAngelGiftDlg;
    case H::DLG_WISH: return new CWishDlg;
    case H::DLG_ANGEL: return new CAngelDlg;
    case H::DLG_WISH_LIST: return new CWishListDlg;
    case H::DLG_WISH_GIFT_LIST: return new CWishGiftListDlg;
    case H::DLG_RAINBOW: return new CRainbowDlg;
    case H::DLG_HOUSE_INFO: return new CMyCohabitHouseInfoDlg;
    case H::DLG_HOUSE_STYLE: return new CCohabitationDlg;
    default: return nullptr;
    }
}

// The kinds both houses show: the own house's slot of the same class.
int OwnHouseSlot(int slot)
{
    switch (slot) {
    case H::DLG_CABINET: return M::DLG_CABINET;
    case H::DLG_RECORD_PLAYER: return M::DLG_RECORD_PLAYER;
    case H::DLG_TV: return M::DLG_TV;
    case H::DLG_EXCHANGE_AWARD: return M::DLG_EXCHANGE_AWARD;
    case H::DLG_TREASURE_HOUSE: return M::DLG_TREASURE_HOUSE;
    case H::DLG_RIGHTS_GAME: return M::DLG_RIGHTS_GAME;
    case H::DLG_PIECES: return M::DLG_PIECES;
    default: return -1;
    }
}

} // namespace

SCohabitHouseLinks& CohabitHouseLinks()
{
    static SCohabitHouseLinks links;
    return links;
}

const char* CohabitHouseDialogClass(int slot)
{
    return slot >= 0 && slot < H::DLG_COUNT ? kClassNames[slot] : "";
}

IUIDialog* MakeCohabitHouseDialog(int slot)
{
    if (slot < 0 || slot >= H::DLG_COUNT)
        return nullptr;
    if (const auto& maker = CohabitHouseLinks().dialogs[slot])
        return maker();
    if (IUIDialog* dialog = BuiltIn(slot))
        return dialog;
    const int own = OwnHouseSlot(slot);
    if (own >= 0 && MyHouseLinks().dialogs[own])
        return MyHouseLinks().dialogs[own]();
    LogMissing(slot);
    return nullptr;
}

IUIDialog* MakeCohabitPlayerInfo(const std::string& name, int32_t sex)
{
    if (const auto& maker = CohabitHouseLinks().playerInfo)
        return maker(name, sex);
    return new CPlayerInformationDlg(name, sex);
}

IUIDialog* MakeCohabitHouseVisit(const std::string& name)
{
    if (const auto& maker = CohabitHouseLinks().houseVisit)
        return maker(name);
    return new CMyCohabitHouseInfoDlg(name);
}

IUIDialog* MakeCohabitItemSplit(const SRoomSplitRequest& request)
{
    if (MyHouseLinks().itemSplit)
        return MyHouseLinks().itemSplit(request);
    LogMissing(H::DLG_ITEM_SPLIT);
    return nullptr;
}

IUIDialog* MakeCohabitOutingResult(const int32_t (&values)[6])
{
    if (const auto& maker = CohabitHouseLinks().outingResult)
        return maker(values);
    return new CRiskResultDlg(int(values[0]), values[1], values[2], values[3], values[4], values[5]);
}

void ResetCohabitHouseDialogLog()
{
    Logged().clear();
}
