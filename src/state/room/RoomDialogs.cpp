/*
 * Keeps two things for the room's dialogs: a constant table giving each kind its class name and
 * the room end that deletes it, and the one shared set of dialog makers. The table is read by
 * position, so its rows must stay in the enum's order; a new kind needs its row at the same place
 * in both. A row left out at the end would still compile, as a zero-filled entry with a null class
 * name.
 */
#include "state/room/RoomDialogs.h"

namespace {
// In kind order; a kind that UnloadPics deletes when it is still open says so.
const SRoomDialogRow kRows[RDLG_COUNT] = {
    {RDLG_MAIL, "CMailDlg", RDLG_END_DESTRUCTOR},
    {RDLG_WARDROBE, "CHouseCabinetDlg", RDLG_END_DESTRUCTOR},
    {RDLG_ITEM_SPLIT, "CAvtDepartDlg", RDLG_END_DESTRUCTOR},
    {RDLG_REFINE, "CRefineDlg", RDLG_END_DESTRUCTOR},
    {RDLG_COMPOSE, "CRefineExDlg", RDLG_END_DESTRUCTOR},
    {RDLG_TREASURE_HOUSE, "CTreasureHouseDlg", RDLG_END_DESTRUCTOR},
    {RDLG_RIGHTS_GAME, "CRightsGameDlg", RDLG_END_DESTRUCTOR},
    {RDLG_LOVE_TREE, "CLoveTreeSystemDlg", RDLG_END_DESTRUCTOR},
    {RDLG_RAINBOW, "CRainbowDlg", RDLG_END_DESTRUCTOR},
    {RDLG_MUSIC_SELECT, "CMusicSelDlg", RDLG_END_DESTRUCTOR},
    {RDLG_ROOM_NAME, "CRoomNameEditDlg", RDLG_END_DESTRUCTOR},
    {RDLG_PLAYER_INFO, "CPlayerInformationDlg", RDLG_END_DESTRUCTOR},
    {RDLG_INVITE, "CInviteDlg", RDLG_END_DESTRUCTOR},
    {RDLG_CERTIFICATE, "CCertificateDlg", RDLG_END_DESTRUCTOR},
    {RDLG_BANGLE_SHOW, "CBangleSystemShowDlg", RDLG_END_DESTRUCTOR},
    {RDLG_VIP, "CVipSystemDlg", RDLG_END_DESTRUCTOR},
    {RDLG_INTER_MOTION, "CInterMotionDlg", RDLG_END_DESTRUCTOR},
    {RDLG_EXCHANGE_AWARD, "CExchangeAwardDlg", RDLG_END_DESTRUCTOR},
    {RDLG_COHABIT_INFO, "CMyCohabitHouseInfoDlg", RDLG_END_DESTRUCTOR},
    {RDLG_COHABIT_TASK, "CCohabitTaskDlg", RDLG_END_UNLOAD},
    {RDLG_MOVEUP_HELP, "CMoveUpHelpDlg", RDLG_END_DESTRUCTOR},
    {RDLG_PLANT_REWARD, "CLingquDlg", RDLG_END_DESTRUCTOR},
    {RDLG_PLANT, "CPlantDlg", RDLG_END_DESTRUCTOR},
    {RDLG_PLANT_DO, "CPlantDoDlg", RDLG_END_DESTRUCTOR},
    {RDLG_WORM_GAME, "CWormGameDlg", RDLG_END_DESTRUCTOR},
    {RDLG_PLANT_GAME, "CPlantGameDlg", RDLG_END_DESTRUCTOR},
    {RDLG_MY_CHECKOUT, "CMyCheckoutDlg", RDLG_END_DESTRUCTOR},
    {RDLG_OTHER_CHECKOUT, "COtherCheckoutDlg", RDLG_END_DESTRUCTOR},
    {RDLG_GET_PLANT, "CGetPlantDlg", RDLG_END_DESTRUCTOR},
    {RDLG_EVENT_INQUIRIES, "CEventInquiresDlg", RDLG_END_UNLOAD},
    {RDLG_PET_INFO, "CPetInfoDlg", RDLG_END_DESTRUCTOR},
    {RDLG_RISK_RESULT, "CRiskResultDlg", RDLG_END_DESTRUCTOR},
    {RDLG_BABY, "CBabyInfoDlg", RDLG_END_DESTRUCTOR},
    {RDLG_CHEER, "CCheerbandDlg", RDLG_END_DESTRUCTOR},
    {RDLG_OPTION, "COptionDlg", RDLG_END_DESTRUCTOR},
    {RDLG_ITEM_BAG, "CItemDlg", RDLG_END_DESTRUCTOR},
    {RDLG_ANGEL_ENTRY, "CCarnieDlg", RDLG_END_UNLOAD},
    {RDLG_ANGEL_GIFT, "CAngelGiftDlg", RDLG_END_UNLOAD},
    {RDLG_WISH, "CWishDlg", RDLG_END_UNLOAD},
    {RDLG_ANGEL, "CAngelDlg", RDLG_END_UNLOAD},
    {RDLG_WISH_LIST, "CWishListDlg", RDLG_END_UNLOAD},
    {RDLG_WISH_GIFT_LIST, "CWishGiftListDlg", RDLG_END_UNLOAD},
    {RDLG_PIECES, "CPiecesDlg", RDLG_END_UNLOAD},
    {RDLG_BOSS, "CTheBossDlg", RDLG_END_UNLOAD},
    {RDLG_WINGS, "CChibangDlg", RDLG_END_DESTRUCTOR},
    {RDLG_BANGLE, "CBangleSystemDlg", RDLG_END_DESTRUCTOR},
};
} // namespace

// Indexes straight by kind and doesn't compare it with the row's own `kind`: RDLG_REFINE is 3 and
// gives the fourth row, "CRefineDlg". A value outside the table, RDLG_COUNT included, gives the
// mail row, so the result is a valid reference but doesn't tell the caller that the kind was bad.
const SRoomDialogRow& RoomDialogRow(ERoomDialog kind)
{
    return kRows[kind >= 0 && kind < RDLG_COUNT ? kind : 0];
}

// Returns a mutable reference to the same object on each call, so a maker set through it is seen
// by later callers. The makers start as empty functions, and calling an empty std::function
// throws, so test one before use.
SRoomLinks& RoomLinks()
{
    // Built on the first call, so it's ready even for code that runs during static initialisation.
    static SRoomLinks links;
    return links;
}
