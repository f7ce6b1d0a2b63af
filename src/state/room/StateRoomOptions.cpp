// The room's play options: how the notes will look for the local player (the note view chooser,
// the note direction, the scroll speed), the host's seven-lane rings for everybody (3050), the
// item role (3073) and automatic items of the item modes, and the hunt's catch ball (3057).
#include <cstdlib>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPlayOptions.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/options/GameOption.h"
#include "system/services/MonsterHuntMgr.h"

namespace roomplayoptions {

using lobbyui::Find;

constexpr uint16_t kMsgItemRole = 3073;
constexpr uint8_t kScrollSpeedDefault = 3;
constexpr int kRingSlots = 8;

bool Is(Ctl2D::ICtlInput* sender, const char* name)
{
    Ctl2D::CCtlBase* c = Find(name);
    return c && sender == static_cast<Ctl2D::ICtlInput*>(c);
}

CPlayerInfo* OwnPlayer()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// The note modifier of a ring slot of the local player (0 not owned). Slots 0 and 4 are no ring;
// slots 1..3 hold the three rings of the first modifier, 5..7 those of the second, in the order
// of their items 100979..100984 (the record keeps one flag per item the bag list names owned).
uint32_t RingSlotValue(const CPlayerInfo& own, int slot)
{
    if (slot <= 0 || slot == 4 || slot >= kRingSlots)
        return 0;
    return own.m_noteModFlags[slot < 4 ? slot - 1 : slot - 2];
}

void ShowNoteViewName(int view)
{
    lobbyui::SetText(Find("CurChose"), view >= 0 && view < roomoptions::kNoteViewCount ? roomoptions::kNoteViews[view] : "");
}

} // namespace roomplayoptions


void CStateRoom::OnNoteViewButtonClick(int, Ctl2D::ICtlInput*, int)
{
    const bool open = !lobbyui::IsVisible("chose_list");
    lobbyui::Show("chose_list", open);
    // The start and ready buttons lie under the open list.
    lobbyui::Enable("start", !open);
    lobbyui::Enable("ready", !open);
}

void CStateRoom::OnNoteViewSelect(Ctl2D::ICtlInput*, int index)
{
    auto* list = dynamic_cast<Ctl2D::CCtlComboButton*>(roomplayoptions::Find("chose_list"));
    if (!list || !list->GetChild(index))
        return;
    CGameOption* options = CGameOption::Get();
    const CRoomSession* room = CRoomSession::Get();
    if (room && room->specialMode == 2) {
        // The hunt offers up and down: its second entry is the downward view.
        if (index == 1)
            index = 2;
        if (options)
            options->SetNoteDirection(index == 2 ? 1 : 0);
    } else if (options && (index == 0 || index == 1)) {
        options->SetNoteDirection(0);
    } else if (options && index == 2) {
        options->SetNoteDirection(1);
    }
    if (options)
        options->SetNoteView(uint8_t(index));
    roomplayoptions::ShowNoteViewName(index);
    lobbyui::Show(list, false);
    lobbyui::Enable("start", room && room->localSeat == room->hostSeat);
    lobbyui::Enable("ready", room && room->localSeat < kPlayingSeats);
}

void CStateRoom::OnNoteDirectionClick(int, Ctl2D::ICtlInput* sender, int)
{
    CGameOption* options = CGameOption::Get();
    if (roomplayoptions::Is(sender, "Lean")) {
        lobbyui::Check("Lean", true);
        lobbyui::Check("Normal", false);
        if (options)
            options->SetNoteView(1);
    } else if (roomplayoptions::Is(sender, "Normal")) {
        lobbyui::Check("Normal", true);
        lobbyui::Check("Lean", false);
        if (options)
            options->SetNoteView(0);
    }
}

void CStateRoom::OnScrollSpeedClick(int, Ctl2D::ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    uint8_t index = room->scrollSpeedIndex;
    if (index >= roomoptions::kScrollSpeedCount) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateRoom::OnScrollSpeedClick",
                       ("scroll speed index " + std::to_string(index) + " past the speeds: taken as 3").c_str());
        index = roomplayoptions::kScrollSpeedDefault;
    }
    if (roomplayoptions::Is(sender, "songnext"))
        index = uint8_t((index + 1) % roomoptions::kScrollSpeedCount);
    else
        index = index == 0 ? uint8_t(roomoptions::kScrollSpeedCount - 1) : uint8_t(index - 1);
    room->scrollSpeedIndex = index;
    lobbyui::SetText(roomplayoptions::Find("songspeed"), roomoptions::ScrollSpeedText(index));
}

void CStateRoom::OnRingButtonClick(int, Ctl2D::ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room || room->localSeat != room->hostSeat || !roomplayoptions::OwnPlayer() || !sender)
        return;
    // The layout numbers the four arrows 0..3: 0 and 1 step the first ring, 2 and 3 the second.
    const int button = std::atoi(sender->m_tag.c_str());
    const uint32_t value = StepRingChoice(button);
    if (button == 0 || button == 1)
        room->ringEffect1 = value;
    else if (button == 2 || button == 3)
        room->ringEffect2 = value;
    SendRingChoice();
}

uint32_t CStateRoom::StepRingChoice(int button)
{
    const CPlayerInfo* own = roomplayoptions::OwnPlayer();
    if (!own)
        return 0;
    const int group = button < 2 ? 0 : 1;
    const int base = 4 * group;
    const int at = m_ringChoice[group] - base;
    const bool forward = button % 2 != 0;
    for (int step = 1; step <= 3; ++step) {
        const int slot = base + (forward ? (at + step) % 4 : (at + 4 - step) % 4);
        const uint32_t value = roomplayoptions::RingSlotValue(*own, slot);
        if (value != 0 || slot == 0 || slot == 4) {
            m_ringChoice[group] = slot;
            return value;
        }
    }
    return 0;
}

void CStateRoom::OnRoleButtonClick(int, Ctl2D::ICtlInput*, int)
{
    const CRoomSession* room = CRoomSession::Get();
    const CPlayerInfo* player = room ? room->SeatPlayer(room->localSeat) : nullptr;
    if (!player)
        return;
    CMsg msg(roomplayoptions::kMsgItemRole);
    msg.Write(uint8_t(player->m_room.itemRole == 0 ? 1 : 0));
    StateNetSend(msg, 1);
}

void CStateRoom::OnAutoButtonClick(int, Ctl2D::ICtlInput* sender, int)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const bool manual = roomplayoptions::Is(sender, "notAuto");
    if (!manual && !roomplayoptions::Is(sender, "isAuto"))
        return;
    if (players)
        players->m_bAutoItems = manual ? 1 : 0;
    lobbyui::Check("notAuto", manual);
    lobbyui::Check("isAuto", !manual);
}

void CStateRoom::OnCatchBallClick(int, Ctl2D::ICtlInput* sender, int)
{
    CMonsterHuntMgr* hunt = CMonsterHuntMgr::Get();
    if (!hunt)
        return;
    int32_t choice = -1;
    if (hunt->HasAnyBall())
        choice = roomplayoptions::Is(sender, "btn_catchball_next") ? hunt->NextBall() : hunt->PrevBall();
    hunt->SelectBall(&choice);
    hunt->SendEquipBall();
}
