// The player pop menu of the room (`Room\PopMenu.xml`, window `Pop_SPMenu`): a right press on a
// playing seat's click area, or a right release on a dancer in the scene, opens it on that
// player; its items look at him, whisper, mail, befriend or block him (the blacklist after a
// question). The host's pick of another player's dancer asks the server for his seat (3008).
#include <memory>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPopMenuBuild.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/input/InputMgr.h"
#include "ui/QelUIMgr.h"

using lobbyui::Show;

namespace roompopmenu {

constexpr const char* kLayout = "Room\\PopMenu.xml";
constexpr const char* kWindow = "Pop_SPMenu";
constexpr uint16_t kMsgAddBlacklist = 2061;
constexpr uint16_t kMsgDelBlacklist = 2063;
constexpr uint16_t kMsgPickSeat = 3008;
constexpr int kAnswerOk = 1;
constexpr float kScreenW = 800.0f, kScreenH = 600.0f;

// The items in their order, which is the order they stack in.
enum EItem {
    ITEM_INFO, ITEM_BABY, ITEM_WHISPER, ITEM_ADD_FRIEND, ITEM_DEL_FRIEND,
    ITEM_MAIL, ITEM_ADD_BLACKLIST, ITEM_DEL_BLACKLIST, ITEM_INTER_MOTION, ITEM_CERTIFICATE,
};
struct SItem {
    const char* name;
    void (CStateRoom::*click)(int, Ctl2D::ICtlInput*, int);
    // Hidden at first; the others keep the layout's visibility.
    bool hidden;
};
const SItem kItems[CStateRoom::kPopItems] = {
    {"PopBtn_Info", &CStateRoom::OnPopInfoClick, false},
    {"Pop_BabyInfo", &CStateRoom::OpenBabyInfoDlg, true},
    {"PopBtn_PrivateChat", &CStateRoom::OnPopWhisperClick, false},
    {"PopBtn_AddFriend", &CStateRoom::OnPopAddFriendClick, true},
    {"PopBtn_DelFriend", &CStateRoom::OnPopDelFriendClick, true},
    {"PopBtn_SendMail", &CStateRoom::OnPopSendMailClick, false},
    {"PopBtn_AddBlacklist", &CStateRoom::OnAddBlacklistButton, true},
    {"PopBtn_DelBlacklist", &CStateRoom::OnDelBlacklistButton, true},
    {"PopBtn_InterMotion", &CStateRoom::OnInterMotionButton, true},
    {"PopBtn_Certificate", &CStateRoom::OnPopCertificateClick, true},
};

const CPlayerInfo* Record(const std::string& name)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->FindPlayer(name.c_str()) : nullptr;
}

} // namespace roompopmenu

void CStateRoom::OnSeatRightPress(Ctl2D::ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    Ctl2D::CCtlBase* pressed = sender ? sender->GetCtl() : nullptr;
    if (!room || !pressed)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        if (lobbyui::FindF("AvatarCtl%d", seat + 1) != pressed)
            continue;
        if (const CPlayerInfo* player = room->seatPlayers[seat])
            OpenPlayerMenu(player->m_name);
        return;
    }
}

int CStateRoom::NearestPick(const std::vector<uint8_t>& seats) const
{
    int nearest = -1;
    for (uint8_t seat : seats) {
        const CRoomAvatar* actor = GetSeatActor(seat);
        // A seat outside the table has no actor; an actor that left this frame is skipped.
        if (!actor)
            continue;
        if (nearest < 0 || actor->m_fHeadDepth < m_seatActors[nearest]->m_fHeadDepth)
            nearest = seat;
    }
    return nearest;
}

void CStateRoom::ProcessAvatarPicks()
{
    CRoomSession* room = CRoomSession::Get();
    if (!m_menuPicks.empty()) {
        const int seat = NearestPick(m_menuPicks);
        m_menuPicks.clear();
        if (const CPlayerInfo* player = room && seat >= 0 ? room->seatPlayers[seat] : nullptr)
            OpenPlayerMenu(player->m_name);
    }
    if (!m_hostPicks.empty()) {
        const int seat = room && room->localSeat == room->hostSeat ? NearestPick(m_hostPicks) : -1;
        m_hostPicks.clear();
        // The host frees another player's seat; never his own.
        if (seat >= 0 && seat != room->hostSeat) {
            CMsg msg(roompopmenu::kMsgPickSeat);
            msg.Write(int32_t(seat));
            StateNetSend(msg, 1);
        }
    }
}

void CStateRoom::OpenPlayerMenu(const char* name)
{
    using namespace roompopmenu;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui || !name)
        return;
    m_popTarget = name;
    m_popMenu = nullptr;
    for (Ctl2D::CCtlBase*& item : m_popItems)
        item = nullptr;
    if (!roompopmenus::BuildPopMenu(kLayout, "CStateRoom::OpenPlayerMenu"))
        return;
    m_popMenu = lobbyui::Find(kWindow);
    float maxX = 0, maxY = 0;
    bool placed = false;
    for (int i = 0; i < kPopItems; ++i) {
        Ctl2D::CCtlBase* item = lobbyui::Find(kItems[i].name);
        m_popItems[i] = item;
        if (!item)
            continue;
        if (kItems[i].click)
            item->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, kItems[i].click));
        maxX = !placed || item->m_x > maxX ? item->m_x : maxX;
        maxY = !placed || item->m_y > maxY ? item->m_y : maxY;
        placed = true;
        if (kItems[i].hidden)
            item->SetVisible(false);
    }
    // Without a record the target is neither friend nor blacklisted, and of sex 1.
    const CPlayerInfo* record = Record(m_popTarget);
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        players->SetViewedPlayerName(m_popTarget);
        players->m_viewedSex = record ? record->m_gender : 1;
        // The menu's certificate asks for the target's certificate in his sex.
        players->m_certificateMode = record ? record->m_gender : 1;
    }
    int cursorX = 0, cursorY = 0;
    if (IInputMgr* input = IInputMgr::Get())
        input->GetMousePos(cursorX, cursorY);
    Show(m_popItems[ITEM_CERTIFICATE], true);
    const bool blacklisted = record && record->m_blacklisted;
    const bool isFriend = record && record->m_isFriend;
    Show(m_popItems[blacklisted ? ITEM_DEL_BLACKLIST : ITEM_ADD_BLACKLIST], true);
    Show(m_popItems[isFriend ? ITEM_DEL_FRIEND : ITEM_ADD_FRIEND], true);
    Show(m_popItems[ITEM_INTER_MOTION], true);
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (own && m_popTarget == own->m_name) {
        Show(m_popItems[ITEM_INFO], true);
        Show(m_popItems[ITEM_BABY], true);
        for (EItem hidden : {ITEM_WHISPER, ITEM_ADD_FRIEND, ITEM_DEL_FRIEND, ITEM_MAIL, ITEM_ADD_BLACKLIST, ITEM_DEL_BLACKLIST})
            Show(m_popItems[hidden], false);
    } else {
        Show(m_popItems[ITEM_WHISPER], true);
        Show(m_popItems[ITEM_BABY], false);
    }
    if (m_popMenu) {
        m_popMenu->MoveToCursor();
        const Ctl2D::CCtlBase* size = m_popItems[ITEM_DEL_BLACKLIST];
        const float w = size ? float(size->m_localRect.right - size->m_localRect.left) : 0.0f;
        const float h = size ? float(size->m_localRect.bottom - size->m_localRect.top) : 0.0f;
        PlacePopMenu(maxX, maxY, w, h, float(cursorX), float(cursorY));
        m_popMenu->SetVisible(true);
    }
    float y = 0;
    for (Ctl2D::CCtlBase* item : m_popItems)
        if (item && item->IsVisible()) {
            item->m_y = y;
            y += kPopItemStep;
        }
}

void CStateRoom::PlacePopMenu(float maxX, float maxY, float width, float height, float cursorX, float cursorY)
{
    if (!m_popMenu)
        return;
    float x = cursorX, y = cursorY;
    if (maxX + width + cursorX > roompopmenu::kScreenW)
        x -= maxX + width + cursorX - roompopmenu::kScreenW;
    if (maxY + height + cursorY > roompopmenu::kScreenH)
        y -= maxY + height + cursorY - roompopmenu::kScreenH;
    m_popMenu->m_x = x;
    m_popMenu->m_y = y;
}

void CStateRoom::OnAddBlacklistButton(int, Ctl2D::ICtlInput*, int)
{
    const CPlayerInfo* record = roompopmenu::Record(m_popTarget);
    Ask(3, record && record->m_isFriend ? "确定要将该好友放入黑名单吗？" : "确定要将该玩家加入黑名单吗？",
        &CStateRoom::OnAddBlacklistConfirm);
}

void CStateRoom::OnDelBlacklistButton(int, Ctl2D::ICtlInput*, int)
{
    Ask(3, "确定要将该玩家从黑名单中删除吗？", &CStateRoom::OnDelBlacklistConfirm);
}

void CStateRoom::OnAddBlacklistConfirm(int answer)
{
    if (answer == roompopmenu::kAnswerOk)
        SendToPopTarget(roompopmenu::kMsgAddBlacklist);
}

void CStateRoom::OnDelBlacklistConfirm(int answer)
{
    if (answer == roompopmenu::kAnswerOk)
        SendToPopTarget(roompopmenu::kMsgDelBlacklist);
}
