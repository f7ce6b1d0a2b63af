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
#include "ui/QelUIMgr.h"

namespace roompopmenu {

constexpr const char* kLayout = "Room\\PopMenu.xml";
constexpr uint16_t kMsgAddBlacklist = 2061;
constexpr uint16_t kMsgDelBlacklist = 2063;
constexpr uint16_t kMsgPickSeat = 3008;
constexpr int kAnswerOk = 1;

// Each item's click, in the shared menu's order.
using Click = void (CStateRoom::*)(int, Ctl2D::ICtlInput*, int);
const Click kClicks[roompopmenus::kPlayerItems] = {
    &CStateRoom::OnPopInfoClick,      &CStateRoom::OpenBabyInfoDlg,      &CStateRoom::OnPopWhisperClick,
    &CStateRoom::OnPopAddFriendClick, &CStateRoom::OnPopDelFriendClick,  &CStateRoom::OnPopSendMailClick,
    &CStateRoom::OnAddBlacklistButton, &CStateRoom::OnDelBlacklistButton, &CStateRoom::OnInterMotionButton,
    &CStateRoom::OnPopCertificateClick,
};
static_assert(CStateRoom::kPopItems == roompopmenus::kPlayerItems, "the room's menu is the shared player menu");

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
    roompopmenus::SPlayerMenu menu;
    const bool built = roompopmenus::OpenPlayerMenu(
        kLayout, "CStateRoom::OpenPlayerMenu", m_popTarget,
        [this](int i, Ctl2D::CCtlBase* item) { item->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, kClicks[i])); },
        menu);
    if (!built)
        return;
    m_popMenu = menu.window;
    for (int i = 0; i < kPopItems; ++i)
        m_popItems[i] = menu.items[size_t(i)];
    // The menu's certificate asks for the target's certificate in his sex.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        const CPlayerInfo* record = Record(m_popTarget);
        players->m_certificateMode = record ? record->m_gender : 1;
    }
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
