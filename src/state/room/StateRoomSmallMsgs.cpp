// Small room messages, each doing one thing: the own emote's answer (3035) and another seat's
// emote (3036), the host's ring answer (3051), a seat's new look (3055), the angel flower gift
// packs (3064), a refused mode change (4064), the seats' item flags (4099), a player's promoter
// bytes (4528), the mail list (6001) with the item lists asked for once, and the anti-idle
// reward (9102). Each reads its message from the start; the answer to leaving (3006) is with the
// other ways out (StateRoom.cpp).
#include <string>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/MailBox.h"
#include "data/player/MailMsgReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PromoterStatusAck.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/OwnItemMsgs.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace roomsmallmsgs {

// Tells the player that the mode change failed because someone in the room is below level 10;
// shown for result -1.
constexpr const char* kLowLevelText = "房间内有玩家等级未满10级，修改房间模式失败";
// Says that a player is still in a game, so the mode cannot be switched for now; shown for result
// -2.
constexpr const char* kInGameText = "有玩家在游戏中，暂时不能切换游戏模式";
constexpr const char* kRewardText = "谢谢参与防外挂活动，您已获得100G币";
constexpr uint8_t kNoMarker = 255;
// Indexes into a player's m_itemFlags: the first byte of a 4099 entry goes to flag 0, the second
// to flag 6.
constexpr int kFlagFirst = 0;
constexpr int kFlagSecond = 6;

void LogSmall(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// The notice box and the pop menu go.
void ClosePopups()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->CloseNoticeNow();
        ui->HidePopMenu();
    }
}

} // namespace roomsmallmsgs


void CStateRoom::OnEmoteAck(CMsg* msg)
{
    int32_t result = -1;
    uint8_t emote = 0;
    // The emote byte is read only after a result of 0. The result starts at -1, so nothing counts
    // as success before it has been read.
    if (!msg || msg->Read(result).HasError() || result != 0 || msg->Read(emote).HasError())
        return;
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room ? room->SeatPlayer(room->localSeat) : nullptr;
    CRoomAvatar* actor = room ? GetSeatActor(room->localSeat) : nullptr;
    if (!actor || !player)
        return;
    actor->StartEmote(emote, player->m_gender);
    // The time is stamped only when the emote really starts; a refused or cut answer leaves the
    // last action time as it was.
    actor->m_dwLastActionTime = GameNow();
}

void CStateRoom::OnSeatEmote(CMsg* msg)
{
    uint8_t seat = 255, emote = 0;
    if (!msg || msg->Read(seat).Read(emote).HasError())
        return;
    const CRoomSession* room = CRoomSession::Get();
    // The seat comes from the message and is used as an array index below, so it is checked
    // against the full range, onlookers included.
    if (seat >= kSeats) {
        roomsmallmsgs::LogSmall("CStateRoom::OnSeatEmote", "3036 for seat " + std::to_string(seat) + ": ignored");
        return;
    }
    const CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    if (player && m_seatActors[seat])
        m_seatActors[seat]->StartEmote(emote, player->m_gender);
}

void CStateRoom::OnRingChoiceAck(CMsg* msg)
{
    const CRoomSession* room = CRoomSession::Get();
    // Only the host takes this answer; for anyone else it is dropped before a byte is read.
    if (!msg || !room || room->hostSeat != room->localSeat)
        return;
    int32_t result = -1, value = 0;
    if (msg->Read(result).HasError() || result != 0 || msg->Read(value).HasError())
        return;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    // The value goes into the player's own record from the player manager, and only after a result
    // of 0.
    if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
        own->m_room.ringValue = value;
}

void CStateRoom::OnSeatLookChanged(CMsg* msg)
{
    uint8_t seat = 255;
    int32_t item = 0;
    if (!msg || msg->Read(seat).Read(item).HasError())
        return;
    if (seat >= kSeats) {
        roomsmallmsgs::LogSmall("CStateRoom::OnSeatLookChanged", "3055 for seat " + std::to_string(seat) + ": ignored");
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr;
    if (!player)
        return;
    // The item is stored before the model is looked for, so a seat without an actor or model still
    // keeps its new value in the record.
    player->m_effectItem = item;
    CAvatarModel* model = m_seatActors[seat] ? m_seatActors[seat]->GetModel() : nullptr;
    if (!model)
        return;
    // The re-dress deletes the child models the old look attached (wings, tail and the others)
    // before it dresses the record again.
    model->ClearParts();
    SetCurrentPackage("Datas\\Avatar.bin");
    RedressPlayerAvatar(*player, model, true, true, false);
}

void CStateRoom::OnAngelBouquetValue(CMsg* msg)
{
    int32_t count = 0;
    CRoomSession* room = CRoomSession::Get();
    // The count replaces the old one, it is not added; a message too short to read leaves the old
    // count.
    if (msg && room && !msg->Read(count).HasError())
        room->flowerGiftPacks = count;
}

void CStateRoom::OnModeChangeAck(CMsg* msg)
{
    int32_t result = 0;
    if (!msg || msg->Read(result).HasError())
        return;
    // Every readable answer closes the open popups, success included. This must come before the
    // notices below, because closing afterwards would take away the notice just opened.
    roomsmallmsgs::ClosePopups();
    if (result == -1)
        lobbyui::Notice(1, roomsmallmsgs::kLowLevelText);
    else if (result == -2)
        lobbyui::Notice(1, roomsmallmsgs::kInGameText);
}

void CStateRoom::OnSeatItemFlags(CMsg* msg)
{
    if (!msg)
        return;
    // All entries are read into this local array first, so that a message cut short changes no
    // seat instead of the first few.
    struct SEntry {
        uint8_t marker = roomsmallmsgs::kNoMarker, first = 0, second = 0;
    } entries[kPlayingSeats];
    // Each playing seat takes three bytes, empty seats too, which keeps entry and seat number in
    // step. The error is checked once after the loop.
    for (SEntry& e : entries)
        msg->Read(e.marker).Read(e.first).Read(e.second);
    if (msg->HasError()) {
        roomsmallmsgs::LogSmall("CStateRoom::OnSeatItemFlags", "4099 is cut short: no seat changed");
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; seat < kPlayingSeats && room; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        // 255 means no news for the seat; any other marker lets the entry through, and its value
        // is not used further.
        if (entries[seat].marker == roomsmallmsgs::kNoMarker || !player)
            continue;
        // An entry with first 5 and second 7 sets m_itemFlags[0] to 5 and m_itemFlags[6] to 7, and
        // the current pet gets 7 as well. The actor is not touched; PlaySeatIdleMotions reads the
        // flags from the record when it next picks an idle for a seat without a preset look.
        player->m_itemFlags[roomsmallmsgs::kFlagFirst] = entries[seat].first;
        player->m_itemFlags[roomsmallmsgs::kFlagSecond] = entries[seat].second;
        if (player->m_pCurrentPet)
            player->m_pCurrentPet->m_itemFlag6 = entries[seat].second;
    }
}

void CStateRoom::OnMentorBytes(CMsg* msg)
{
    if (msg)
        ReadPromoterStatusAck(*msg);
}

void CStateRoom::OnMailList(CMsg* msg)
{
    if (!msg)
        return;
    const SMailListRead list = ReadMailList(*msg, CMailBox::Get());
    // The mark is only set here: a later list without unread mail does not clear it.
    if (!m_unreadMail && list.anyUnread)
        m_unreadMail = 1;
    // Only the room's first mail list asks for the item lists.
    if (m_itemListRequest) {
        // The request flag is cleared right after asking, so later mail lists skip this block
        // until something sets it again.
        ownitems::RequestOwnItemLists();
        m_itemListRequest = 0;
    }
}

void CStateRoom::OnAntiCheatReward(CMsg* msg)
{
    uint8_t result = 0;
    // Only result 1 brings the notice; any other value or an empty message ends here without a
    // word.
    if (!msg || msg->Read(result).HasError() || result != 1)
        return;
    lobbyui::Notice(1, roomsmallmsgs::kRewardText);
    // The notice can be answered after the room state is gone, so the handler holds a weak
    // reference to m_alive and touches the state only while that still exists.
    lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int answer) {
        if (!alive.expired())
            OnRewardNoticeClosed(answer);
    });
}

void CStateRoom::OnRewardNoticeClosed(int)
{
    const CRoomSession* room = CRoomSession::Get();
    // The answer itself does not matter: closing the notice brings up NoticeDlg if m_antiIdle is
    // set and the room's option is not 255. The session is fetched anew, since it may have changed
    // while the notice was open.
    if (m_antiIdle && room && room->roomOption != 255)
        lobbyui::Show("NoticeDlg", true);
}
