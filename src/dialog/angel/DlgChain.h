#pragma once
// The chain of the wish pool and the carnival hub. A chained dialog stores a next-dialog code in
// CDlgNav and closes; its host state deletes it, empties its slot and, in the same frame, calls
// FollowDlgChain, which opens the next dialog through the host and rewrites the code (the way
// back). Every host of the family (hall, room, houses) runs the same rule through this function.
#include <cstdint>
#include <functional>

// The chained dialogs a host keeps a slot for.
enum EChainDlg {
    CHAIN_HUB,            // CCarnieDlg
    CHAIN_ANGEL_GIFT,     // CAngelGiftDlg
    CHAIN_WISH,           // CWishDlg
    CHAIN_ANGEL,          // CAngelDlg
    CHAIN_WISH_LIST,      // CWishListDlg
    CHAIN_WISH_GIFT_LIST, // CWishGiftListDlg
};

// Next-dialog codes.
enum ENavCode : int32_t {
    NAV_NONE = 0,
    NAV_WISH = 1,
    NAV_ANGEL = 2,
    NAV_ANGEL_GIFT = 3,
    NAV_WISH_LIST = 4,
    NAV_WISH_GIFT_LIST = 5,
    NAV_COMPOSE = 6,
    NAV_PIECES = 7,
    NAV_TREASURE_HOUSE = 8,
    NAV_RIGHTS_GAME = 9,
    NAV_RAINBOW = 10,
    NAV_CERTIFICATE = 11,
    NAV_BRACELET = 12,
    NAV_LOVE_TREE = 13,
    NAV_VIP = 14,
};

// Opens the dialog of a next-dialog code (1-14) in the host's slot; false when the host does not
// offer that dialog (nothing opened).
using DlgChainOpener = std::function<bool(int32_t code)>;

// Follows the chain after `closed` has been deleted: opens the next dialog through `open` and
// updates CDlgNav. Returns the code of the dialog opened, NAV_NONE when none. Without a CDlgNav
// only the gift dialog's way to the wish dialog is taken.
int32_t FollowDlgChain(EChainDlg closed, const DlgChainOpener& open);
