// The player pop menu of the lobby view's four lists: a right press on a row opens the menu of
// actions on that player (information, the own baby, whisper, friend, mail, black list,
// trainee, the servant game's two actions) at the mouse; each entry acts on the name chosen
// when the menu opened.
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyHooks.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/UserListCells.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

constexpr const char* kSpreadPopMenu = "StateCommunityHall\\SpreadPopMenu.xml";
// A whispered name is taken up to this many bytes.
constexpr size_t kWhisperName = 49;

void SendName(uint16_t id, const std::string& name, int flag)
{
    CMsg msg(id);
    msg.WriteString(name);
    StateNetSend(msg, flag);
}

CPlayerInfo* Record(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->FindPlayer(name.c_str()) : nullptr;
}

void ShowEntry(const char* name, bool visible)
{
    lobbyui::Show(name, visible);
}

} // namespace

CCtlBase* CStateCommunityHall::PlayerMenuWindow()
{
    // The menu's layer is shared with the other pop menus: a menu built since holds other
    // controls, and the window kept here is then gone.
    if (playerPopMenuWindow && lobbyui::Find("Pop_SPMenu") != playerPopMenuWindow)
        playerPopMenuWindow = nullptr;
    return playerPopMenuWindow;
}

void CStateCommunityHall::OnUserListClick(ICtlInput*, int row)
{
    // 1. The list of the pressed tab and the clicked row's name.
    CCtlReportList* list = userlists::CheckedList();
    std::string name;
    if (!list || !list->GetItemText(row, 0, name))
        return;
    char kept[sizeof(CPlayerInfo::m_name)] = {};
    CopyTextCut(kept, sizeof(kept), name.c_str());
    viewedPlayerName = kept;
    selectedUserRow = row;
    const bool allPlayersTab = lobbyui::IsChecked(lobbyui::Find("AllUserButton"));
    // 2. The menu and its entries.
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu(kSpreadPopMenu);
    struct SEntry {
        const char* name;
        void (CStateCommunityHall::*handler)(int, ICtlInput*, int);
    };
    const SEntry entries[] = {
        {"PopBtn_Info", &CStateCommunityHall::OnPopInfo},
        {"Pop_BabyInfo", &CStateCommunityHall::OnPopBabyInfo},
        {"PopBtn_join", &CStateCommunityHall::OnPopJoin},
        {"PopBtn_invite", &CStateCommunityHall::OnPopInvite},
        {"PopBtn_PrivateChat", &CStateCommunityHall::OnPopPrivateChat},
        {"PopBtn_AddFriend", &CStateCommunityHall::OnPopAddFriend},
        {"PopBtn_DelFriend", &CStateCommunityHall::OnPopDelFriend},
        {"PopBtn_SendMail", &CStateCommunityHall::OnPopSendMail},
        {"PopBtn_AddBlacklist", &CStateCommunityHall::OnPopAddBlacklist},
        {"PopBtn_DelBlacklist", &CStateCommunityHall::OnPopDelBlacklist},
        {"PopBtn_Confuse", &CStateCommunityHall::OnPopConfuse},
        {"PopBtn_Rescue", &CStateCommunityHall::OnPopRescue},
    };
    for (const SEntry& e : entries)
        if (CCtlBase* c = lobbyui::Find(e.name))
            c->AddHandler(kOnClick, MakeDelegate(this, e.handler));
    playerPopMenuWindow = lobbyui::Find("Pop_SPMenu");
    // 3. The start state.
    for (const char* hidden : {"Pop_BabyInfo", "PopBtn_join", "PopBtn_invite", "PopBtn_AddFriend", "PopBtn_DelFriend",
                               "PopBtn_AddBlacklist", "PopBtn_DelBlacklist"})
        ShowEntry(hidden, false);
    for (const char* servant : {"PopBtn_Confuse", "PopBtn_Rescue"}) {
        ShowEntry(servant, false);
        lobbyui::Enable(servant, false);
    }
    for (const char* shown : {"PopBtn_Info", "PopBtn_PrivateChat", "PopBtn_SendMail"})
        ShowEntry(shown, true);
    // 4. The rules by the player's record.
    const CPlayerInfo* own = OwnRecord();
    if (const CPlayerInfo* p = Record(viewedPlayerName)) {
        if (p->m_promoterState && own && own->m_listByte2 && !own->m_listByte1 && !own->m_promoterState)
            ShowEntry("PopBtn_join", true);
        else if (p->m_listByte2 && !p->m_listByte1 && own && own->m_promoterState)
            ShowEntry("PopBtn_invite", true);
        ShowEntry(p->m_blacklisted ? "PopBtn_DelBlacklist" : "PopBtn_AddBlacklist", true);
        ShowEntry(p->m_isFriend ? "PopBtn_DelFriend" : "PopBtn_AddFriend", true);
    }
    // 5. and 6. The own name offers only the information and the baby.
    const bool ownName = own && viewedPlayerName == own->m_name;
    if (!ownName) {
        if (allPlayersTab)
            for (const char* servant : {"PopBtn_Confuse", "PopBtn_Rescue"})
                ShowEntry(servant, true);
        ShowEntry("PopBtn_PrivateChat", true);
        ShowEntry("Pop_BabyInfo", false);
    } else {
        ShowEntry("PopBtn_Info", true);
        ShowEntry("Pop_BabyInfo", true);
        for (const char* hidden : {"PopBtn_join", "PopBtn_invite", "PopBtn_PrivateChat", "PopBtn_AddFriend",
                                   "PopBtn_DelFriend", "PopBtn_SendMail", "PopBtn_AddBlacklist", "PopBtn_DelBlacklist",
                                   "PopBtn_Confuse", "PopBtn_Rescue"})
            ShowEntry(hidden, false);
    }
    // 7.
    if (playerPopMenuWindow) {
        playerPopMenuWindow->MoveToCursor();
        playerPopMenuWindow->SetVisible(true);
    }
}

void CStateCommunityHall::OnPopInfo(int, ICtlInput*, int)
{
    const CPlayerInfo* p = Record(viewedPlayerName);
    OpenDialog(HALL_PLAYER_INFO, {viewedPlayerName, p ? int(p->m_gender) : 1, 0});
}

void CStateCommunityHall::OnPopBabyInfo(int, ICtlInput*, int)
{
    OpenDialog(HALL_BABY);
}

void CStateCommunityHall::OnPopPrivateChat(int, ICtlInput*, int)
{
    userlists::WhisperTo(viewedPlayerName.substr(0, kWhisperName));
}

void CStateCommunityHall::OnPopSendMail(int, ICtlInput*, int)
{
    if (auto* mail = dynamic_cast<ILobbyDialog*>(OpenDialog(HALL_MAIL)))
        mail->SetRecipient(viewedPlayerName.c_str());
}

void CStateCommunityHall::OnPopJoin(int, ICtlInput*, int)
{
    SendName(4512, viewedPlayerName, 1);
}

void CStateCommunityHall::OnPopInvite(int, ICtlInput*, int)
{
    SendName(4502, viewedPlayerName, 0);
}

void CStateCommunityHall::OnPopAddFriend(int, ICtlInput*, int)
{
    SendName(2033, viewedPlayerName, 1);
}

void CStateCommunityHall::OnPopDelFriend(int, ICtlInput*, int)
{
    SendName(2035, viewedPlayerName, 1);
}

void CStateCommunityHall::OnPopAddBlacklist(int, ICtlInput*, int)
{
    // The record may have gone since the menu opened: then the question for any player.
    const CPlayerInfo* p = Record(viewedPlayerName);
    lobbyui::Notice(3, p && p->m_isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？");
    const std::string name = viewedPlayerName;
    lobbyui::OnNoticeResult([name](int answer) {
        if (answer == 1)
            SendName(2061, name, 1);
    });
}

void CStateCommunityHall::OnPopDelBlacklist(int, ICtlInput*, int)
{
    lobbyui::Notice(3, "确定要将该玩家从黑名单中删除吗？");
    const std::string name = viewedPlayerName;
    lobbyui::OnNoticeResult([name](int answer) {
        if (answer == 1)
            SendName(2063, name, 1);
    });
}

void CStateCommunityHall::OnPopConfuse(int, ICtlInput*, int)
{
    SendName(63407, viewedPlayerName, 0);
}

void CStateCommunityHall::OnPopRescue(int, ICtlInput*, int)
{
    SendName(63409, viewedPlayerName, 0);
}
