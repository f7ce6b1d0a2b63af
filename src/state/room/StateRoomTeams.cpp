// Teams and the seat buttons: the local team's buttons (4004 out, 4005 in), the ready answer
// 4009, and the rule by which the room's buttons, seat marks, names, team frames and head
// stickers follow the seats the room session holds (`RefreshSeatButtons`).
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomOverheadPlate.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace roomteams {

using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::FindF;
using lobbyui::Show;

// The four team buttons by team: 0 the free team, 1..3 the teams A to C.
constexpr const char* kTeamButton[4] = {"teamFreedom", "teamA", "teamB", "teamC"};
constexpr uint16_t kMsgTeam = 4004;
constexpr int kSoundReady = 240;
constexpr int32_t kNoSticker = 0x7FFFFFFF;

void LogTeams(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// The team frame of `Room\Team.an` behind a seat label; a team past the frames keeps the label's.
void ShowTeamFrame(CCtlBase* c, const std::vector<STexRect>& frames, uint8_t team)
{
    auto* label = dynamic_cast<CCtlStatic*>(c);
    if (!label)
        return;
    if (team < frames.size())
        label->SetPicture(frames[team]);
    else if (!frames.empty())
        LogTeams("CStateRoom::ShowTeamFrame", "team " + std::to_string(team) + " lies past the team frames");
}

bool Present(const CRoomSession& room, int seat)
{
    const CPlayerInfo* p = room.seatPlayers[seat];
    return room.seatStates[seat] == 1 && p && p->m_seat == room.roomNumber;
}

} // namespace roomteams

void CStateRoom::ClearTeamButtons()
{
    CCtlBase* buttons[4];
    for (int team = 0; team < 4; ++team)
        if (!(buttons[team] = roomteams::Find(roomteams::kTeamButton[team])))
            return;
    for (CCtlBase* button : buttons)
        lobbyui::Check(button, false);
}

void CStateRoom::OnTeamButton(int code, ICtlInput* sender, int value)
{
    ClearTeamButtons();
    int32_t team = -1;
    for (int t = 0; t < 4; ++t) {
        CCtlBase* button = roomteams::Find(roomteams::kTeamButton[t]);
        if (button && sender == static_cast<ICtlInput*>(button))
            team = t;
    }
    if (team < 0)
        ThrowQelException(kSource, __LINE__, "CStateRoom::OnTeamButton", "%s", "OnTeamButton Error: wrong team button!");
    CMsg msg(roomteams::kMsgTeam);
    msg.Write(team);
    SetTeam(team);
    StateNetSend(msg, 1);
}

void CStateRoom::OnTeamChanged(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    uint8_t seat = 255, team = 0;
    msg->Read(seat);
    msg->Read(team);
    if (!room || seat >= kSeats) {
        roomteams::LogTeams("CStateRoom::OnTeamChanged", "seat " + std::to_string(seat) + " lies past the seats");
        return;
    }
    if (seat == room->localSeat) {
        ClearTeamButtons();
        SetTeam(team);
    }
    if (seat >= kPlayingSeats)
        return;
    roomteams::ShowTeamFrame(roomteams::FindF("AvatarName%d", seat), m_teamPics, team);
    roomteams::ShowTeamFrame(roomteams::FindF("AvatarAngel%d", seat), m_teamPics, team);
    const uint32_t colour = roomseats::TeamColour(team);
    for (CCtlLabel* label : {m_plates[seat].name, m_plates[seat].level}) {
        if (!label)
            continue;
        label->SetTextColor(colour);
        label->SetShadowMode(3);
    }
}

void CStateRoom::OnReadyChanged(CMsg* msg)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(roomteams::kSoundReady, 1, false);
    RefreshRoomItemSlot();
    RefreshSeatButtons();
}

void CStateRoom::ShowSeatLabelPage(int seat)
{
    if (seat < 0 || seat >= kPlayingSeats)
        return;
    const CRoomSession* room = CRoomSession::Get();
    const bool player = room && room->seatPlayers[seat];
    // The page flag holds the page the next turn shows, so the angel page shows while it is 0.
    const bool angelPage = m_labelPage == 0;
    CCtlBase* name = roomteams::FindF("AvatarName%d", seat);
    CCtlBase* angel[3] = {roomteams::FindF("AvatarAngelValue%d", seat), roomteams::FindF("AvatarAngelXin%d", seat),
                          roomteams::FindF("AvatarAngel%d", seat)};
    roomteams::Show(name, player && !angelPage);
    for (CCtlBase* c : angel)
        roomteams::Show(c, player && angelPage);
}

void CStateRoom::RefreshSeatSlot(int seat, bool closed)
{
    if (seat < 0 || seat >= kPlayingSeats)
        return;
    const CRoomSession* room = CRoomSession::Get();
    roomteams::Show(roomteams::FindF("close%d", seat), closed);
    if (room && room->seatPlayers[seat])
        roomteams::Show(roomteams::FindF("AvatarName%d", seat), true);
    ShowSeatLabelPage(seat);
}

void CStateRoom::RefreshSeatNames()
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room->seatPlayers[seat];
        if (auto* name = dynamic_cast<CCtlLabel*>(roomteams::FindF("AvatarName%d", seat))) {
            char text[sizeof p->m_name + 1] = "";
            if (p)
                std::snprintf(text, sizeof text, "%.*s", int(sizeof p->m_name), p->m_name);
            name->SetText(text);
        }
        roomteams::Show(roomteams::FindF("master%d", seat), false);
    }
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room->seatPlayers[seat];
        if (!p)
            continue;
        roomteams::ShowTeamFrame(roomteams::FindF("AvatarName%d", seat), m_teamPics, p->m_roomTeam);
        roomteams::ShowTeamFrame(roomteams::FindF("AvatarAngel%d", seat), m_teamPics, p->m_roomTeam);
    }
}

void CStateRoom::RefreshHeadStickers()
{
    const CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; room && seat < kPlayingSeats; ++seat) {
        auto* sticker = dynamic_cast<CCtlStatic*>(roomteams::FindF("AvatarDatoutie%d", seat + 1));
        if (!sticker)
            continue;
        const CPlayerInfo* p = room->seatPlayers[seat];
        const int32_t item = p ? p->m_room.headSticker : roomteams::kNoSticker;
        const CDressEntry* entry = item == roomteams::kNoSticker ? nullptr : GetDressTable().Find(item);
        if (!entry) {
            // No sticker, or one the dress table does not know (looked up without inserting).
            sticker->SetVisible(false);
            continue;
        }
        {
            Ctl2D::CPicFolderScope folder("Item2D_Pack\\");
            sticker->SetAnimationName(entry->m_strShowFile.c_str());
        }
        sticker->SetVisible(true);
    }
}

void CStateRoom::RefreshSeatButtons()
{
    using roomteams::Enable;
    using roomteams::Find;
    using roomteams::Show;
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    const uint8_t local = room->localSeat;
    const bool hasLocal = local < kSeats;
    const bool localPlays = local < kPlayingSeats;
    const CPlayerInfo* own = hasLocal ? room->seatPlayers[local] : nullptr;
    const bool ownReady = own && own->m_roomReady != 0;
    const bool host = hasLocal && local == room->hostSeat;
    // 1: the item panel of the item and free-mode rooms, shown to a playing seat.
    Show(Find("winItem"), false);
    Enable(Find("winItem"), false);
    const bool itemRoom = (room->keyStyle == 0 && room->gameMode == 5) ||
                          (room->gameMode == 11 && !room->showTime && !room->specialMode && !room->familyFlag);
    if (itemRoom) {
        if (hasLocal && localPlays) {
            Show(Find("winItem"), true);
            Enable(Find("winItem"), true);
            Show(Find("ItemBG"), room->gameMode == 5);
            Show(Find("ziyouBG"), room->gameMode != 5);
        }
        RefreshItemPanel();
    }
    // 2: the angel flower panel waits for the options' entry value (2118).
    // 3: a special-mode-3 room keeps its seat buttons.
    if (room->specialMode == 3)
        return;
    // 4, 5: look or play; the playing seats' slots.
    Show(Find("look"), localPlays);
    Show(Find("play"), hasLocal && !localPlays);
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        RefreshSeatSlot(seat, room->seatStates[seat] == 2);
    // 6: the own ready buttons; the marks of the present playing seats.
    bool anyPlaying = false;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CCtlBase* pad = lobbyui::FindF("paduser%d", seat);
        CCtlBase* pet = lobbyui::FindF("havepet%d", seat);
        Show(pad, false);
        Show(pet, false);
        if (seat == local && own && own->m_seat == room->roomNumber && room->lineKind != 7) {
            Show(Find("ready"), !ownReady);
            Enable(Find("ready"), !ownReady);
            Show(Find("cancel_ready"), ownReady);
            if (ownReady)
                Enable(Find("cancel_ready"), true);
        }
        if (roomteams::Present(*room, seat)) {
            const CPlayerInfo* p = room->seatPlayers[seat];
            Show(lobbyui::FindF("charready%d", seat), p->m_roomReady != 0);
            Show(pet, p->m_pCurrentPet != nullptr);
            Show(pad, p->m_playSide == 0); // the keyboard byte: 0 the dance mat
            anyPlaying = true;
        }
    }
    // 7: nobody present: the whole screen is disabled.
    int onlookers = 0;
    for (int seat = kPlayingSeats; seat < kSeats; ++seat)
        onlookers += room->seatPlayers[seat] ? 1 : 0;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!anyPlaying && onlookers == 0) {
        if (ui)
            ui->EnableScreen(false);
    } else {
        if (ui)
            ui->EnableScreen(true);
        // 8: the host's buttons.
        if (host) {
            Show(Find("start"), true);
            Enable(Find("start"), true);
            for (const char* n : {"ready", "cancel_ready"}) {
                Show(Find(n), false);
                Enable(Find(n), false);
            }
            Enable(Find("songselect"), true);
            Enable(Find("changeroomname"), room->lineKind != 8);
        } else {
            Show(Find("start"), false);
            Enable(Find("songselect"), false);
            Enable(Find("changeroomname"), false);
        }
        Enable(Find("songpre"), room->keyStyle != 3);
        Enable(Find("songnext"), room->keyStyle != 3);
    }
    // 9: an onlooker's buttons.
    if (hasLocal && !localPlays) {
        int playing = 0;
        for (int seat = 0; seat < kPlayingSeats; ++seat)
            playing += roomteams::Present(*room, seat) ? 1 : 0;
        Enable(Find("play"), playing < kPlayingSeats);
        for (const char* n : {"songpre", "songnext", "songselect", "changeroomname"})
            Enable(Find(n), false);
        if (Find("ready")) {
            Show(Find("ready"), false);
            Show(Find("cancel_ready"), true);
            Enable(Find("cancel_ready"), false);
        }
    } else if (localPlays) {
        Enable(Find("look"), true);
    }
    // 10: the team buttons.
    for (const char* n : roomteams::kTeamButton)
        Enable(Find(n), !(room->showTime == 1 || room->gameMode == 11) && localPlays);
    if (room->lineKind == 5) {
        Enable(Find("songselect"), false);
        for (const char* n : roomteams::kTeamButton)
            Enable(Find(n), false);
    }
    // 11: names, team frames, stickers, the room item slot.
    RefreshSeatNames();
    RefreshHeadStickers();
    RefreshRoomItemSlot();
    // 12: a server-7 room.
    if (m_server7) {
        Enable(Find("songselect"), false);
        Enable(Find("changeroomname"), false);
        for (const char* n : {"ready", "start", "look", "play"})
            Show(Find(n), false);
        for (const char* n : roomteams::kTeamButton)
            Enable(Find(n), false);
    }
}
