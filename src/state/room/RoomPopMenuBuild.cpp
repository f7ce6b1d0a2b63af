/*
 * Builds pop menus from layouts and sets up the player menu for one target. OpenPlayerMenu builds
 * the layout through BuildPopMenu, collects and binds the items, chooses which to show from the
 * target's record, places the window at the mouse and finally stacks the visible items. The order
 * matters: the placement uses the item offsets from the layout, and the stacking overwrites them.
 */
#include "state/room/RoomPopMenuBuild.h"

#include <string>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/input/InputMgr.h"
#include "ui/QelUIMgr.h"

namespace roompopmenus {

bool BuildPopMenu(const char* layout, const char* function)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !layout)
        return false;
    // The package is a global setting. It is reset on the failure path as well as after success,
    // so later file reads do not stay on UI.bin.
    SetCurrentPackage("Datas\\UI.bin");
    try {
        ui->CreatePopMenu(layout);
    } catch (const CQelException&) {
        ResetCurrentPackage();
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\state\\StateRoom", __LINE__, function,
                       ("the pop menu " + std::string(layout) + " cannot be built").c_str());
        return false;
    }
    ResetCurrentPackage();
    return true;
}

namespace {

constexpr const char* kPlayerMenuWindow = "Pop_SPMenu";
constexpr float kScreenW = 800.0f, kScreenH = 600.0f;

// One row per EPlayerItem value in the same order, because the row index is used for both the
// menu's items and the bind callback.
struct SPlayerItem {
    const char* name;
    bool hidden; // hidden at first; the others keep the layout's visibility
};
const SPlayerItem kPlayerItemTable[kPlayerItems] = {
    {"PopBtn_Info", false},        {"Pop_BabyInfo", true},        {"PopBtn_PrivateChat", false},
    {"PopBtn_AddFriend", true},    {"PopBtn_DelFriend", true},    {"PopBtn_SendMail", false},
    {"PopBtn_AddBlacklist", true}, {"PopBtn_DelBlacklist", true}, {"PopBtn_InterMotion", true},
    {"PopBtn_Certificate", true},
};

} // namespace

void PlacePlayerMenu(Ctl2D::CCtlBase* window, float maxX, float maxY, float width, float height, float cursorX,
                     float cursorY)
{
    if (!window)
        return;
    float x = cursorX, y = cursorY;
    // With a farthest offset of 0, a width of 100 and the cursor at 750, the menu would reach 850,
    // so it moves left by 50 to 700. The vertical case works alike.
    if (maxX + width + cursorX > kScreenW)
        x -= maxX + width + cursorX - kScreenW;
    if (maxY + height + cursorY > kScreenH)
        y -= maxY + height + cursorY - kScreenH;
    window->m_x = x;
    window->m_y = y;
}

bool OpenPlayerMenu(const char* layout, const char* function, const std::string& target,
                    const std::function<void(int, Ctl2D::CCtlBase*)>& bind, SPlayerMenu& menu)
{
    using lobbyui::Show;
    // Cleared first, so a failed build leaves no pointers from an earlier menu in the caller's
    // struct.
    menu = SPlayerMenu();
    if (!BuildPopMenu(layout, function))
        return false;
    menu.window = lobbyui::Find(kPlayerMenuWindow);
    float maxX = 0, maxY = 0;
    bool placed = false;
    for (int i = 0; i < kPlayerItems; ++i) {
        Ctl2D::CCtlBase* item = lobbyui::Find(kPlayerItemTable[i].name);
        menu.items[size_t(i)] = item;
        if (!item)
            continue;
        if (bind)
            bind(i, item);
        // The first item found sets the maximum whatever its sign; starting from 0 alone would
        // hide offsets that are all negative.
        maxX = !placed || item->m_x > maxX ? item->m_x : maxX;
        maxY = !placed || item->m_y > maxY ? item->m_y : maxY;
        placed = true;
        if (kPlayerItemTable[i].hidden)
            item->SetVisible(false);
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* record = players ? players->FindPlayer(target.c_str()) : nullptr;
    if (players) {
        players->SetViewedPlayerName(target);
        players->m_viewedSex = record ? record->m_gender : 1;
    }
    int cursorX = 0, cursorY = 0;
    if (IInputMgr* input = IInputMgr::Get())
        input->GetMousePos(cursorX, cursorY);
    auto& items = menu.items;
    // Items marked hidden in the table start out hidden, so showing one half of the friend and
    // blacklist pairs leaves the other half hidden.
    Show(items[ITEM_CERTIFICATE], true);
    const bool blacklisted = record && record->m_blacklisted;
    const bool isFriend = record && record->m_isFriend;
    Show(items[blacklisted ? ITEM_DEL_BLACKLIST : ITEM_ADD_BLACKLIST], true);
    Show(items[isFriend ? ITEM_DEL_FRIEND : ITEM_ADD_FRIEND], true);
    Show(items[ITEM_INTER_MOTION], true);
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // The player's own menu comes after the general choices because it must hide the friend and
    // blacklist items just shown. This test needs the own record; without it the target is treated
    // as another player.
    if (own && target == own->m_name) {
        Show(items[ITEM_INFO], true);
        Show(items[ITEM_BABY], true);
        for (EPlayerItem hidden : {ITEM_WHISPER, ITEM_ADD_FRIEND, ITEM_DEL_FRIEND, ITEM_MAIL, ITEM_ADD_BLACKLIST, ITEM_DEL_BLACKLIST})
            Show(items[hidden], false);
    } else {
        Show(items[ITEM_WHISPER], true);
        Show(items[ITEM_BABY], false);
    }
    if (menu.window) {
        menu.window->MoveToCursor();
        // One item's size stands for all of them; if this item is missing, the size counts as 0
        // and only the offsets keep the menu on the screen.
        const Ctl2D::CCtlBase* size = items[ITEM_DEL_BLACKLIST];
        const float w = size ? float(size->m_localRect.right - size->m_localRect.left) : 0.0f;
        const float h = size ? float(size->m_localRect.bottom - size->m_localRect.top) : 0.0f;
        // Sets the window position again after MoveToCursor, this time kept inside the right and
        // bottom edges.
        PlacePlayerMenu(menu.window, maxX, maxY, w, h, float(cursorX), float(cursorY));
        menu.window->SetVisible(true);
    }
    // Hidden items take no row, so this must follow the last visibility change. With all items
    // found, the player's own menu puts info at 0, baby at 27, inter motion at 54 and certificate
    // at 81.
    float y = 0;
    for (Ctl2D::CCtlBase* item : items)
        if (item && item->IsVisible()) {
            item->m_y = y;
            y += float(kPlayerItemStep);
        }
    return true;
}

} // namespace roompopmenus
