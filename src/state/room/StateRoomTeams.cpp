// Teams and the seat buttons: the local team's buttons (4004 out, 4005 in), the ready answer
// 4009, and the rule by which the room's buttons, seat marks, names, team frames and head
// stickers follow the seats the room session holds (`RefreshSeatButtons`).
#include <cstdio>
#include <cstring>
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
// Stands for wearing no sticker; RefreshHeadStickers also uses it for an empty seat, so both cases
// take the same path.
constexpr int32_t kNoSticker = 0x7FFFFFFF;

void LogTeams(const char* function, const std::string& text)
{
    // __LINE__ gives this line for every caller, so only the function name passed in tells the log
    // entries apart.
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// The team frame of `Room\Team.an` behind a seat label; a team past the frames keeps the label's.
void ShowTeamFrame(CCtlBase* c, const std::vector<STexRect>& frames, uint8_t team)
{
    // A null control or one that is no CCtlStatic is passed over. With four frames, team 3 gets
    // the last one and team 4 is logged; with no frames loaded nothing is logged, since every team
    // would then be reported.
    auto* label = dynamic_cast<CCtlStatic*>(c);
    if (!label)
        return;
    if (team < frames.size())
        label->SetPicture(frames[team]);
    else if (!frames.empty())
        LogTeams("CStateRoom::ShowTeamFrame", "team " + std::to_string(team) + " lies past the team frames");
}

// A record alone is not enough: the seat state must be 1 and the record must name this room.
// m_seat is compared with the room number, not with a seat index.
bool Present(const CRoomSession& room, int seat)
{
    const CPlayerInfo* p = room.seatPlayers[seat];
    return room.seatStates[seat] == 1 && p && p->m_seat == room.roomNumber;
}

} // namespace roomteams

// Seat numbers bounded by kPlayingSeats index seats directly, so unequal counts would read past
// the array or leave seats without controls.
static_assert(SRoomSeatControls::kSeatCount == CStateRoom::kPlayingSeats);

// Fetches the controls by name once, so that refreshes need no lookups. A control the screen lacks
// may stay null, and the pointers are borrowed: they hold only as long as the screen's controls
// live.
void SRoomSeatControls::Take()
{
    using roomteams::Find;
    using roomteams::FindF;
    winItem = Find("winItem");
    itemBG = Find("ItemBG");
    ziyouBG = Find("ziyouBG");
    look = Find("look");
    play = Find("play");
    ready = Find("ready");
    cancelReady = Find("cancel_ready");
    start = Find("start");
    songSelect = Find("songselect");
    changeRoomName = Find("changeroomname");
    songPre = Find("songpre");
    songNext = Find("songnext");
    for (int team = 0; team < 4; ++team)
        teams[team] = Find(roomteams::kTeamButton[team]);
    for (int n = 0; n < kSeatCount; ++n) {
        SSeat& seat = seats[n];
        seat.close = FindF("close%d", n);
        seat.name = FindF("AvatarName%d", n);
        seat.angelValue = FindF("AvatarAngelValue%d", n);
        seat.angelXin = FindF("AvatarAngelXin%d", n);
        seat.angel = FindF("AvatarAngel%d", n);
        seat.pad = FindF("paduser%d", n);
        seat.pet = FindF("havepet%d", n);
        seat.charReady = FindF("charready%d", n);
        seat.master = FindF("master%d", n);
        // The sticker controls count from 1, all others from 0: seat 0 owns AvatarDatoutie1.
        seat.sticker = FindF("AvatarDatoutie%d", n + 1);
    }
    taken = true;
}

const SRoomSeatControls& CStateRoom::SeatCtls()
{
    // The lookup happens at the first use, so the room's screen has to be loaded by then; whatever
    // was not found stays null while taken is set.
    if (!m_seatCtls.taken)
        m_seatCtls.Take();
    return m_seatCtls;
}

void CStateRoom::ClearTeamButtons()
{
    // The first pass only checks: if one of the four buttons is missing, none is changed.
    for (CCtlBase* button : SeatCtls().teams)
        if (!button)
            return;
    for (CCtlBase* button : SeatCtls().teams)
        lobbyui::Check(button, false);
}

void CStateRoom::OnTeamButton(int code, ICtlInput* sender, int value)
{
    ClearTeamButtons();
    int32_t team = -1;
    for (int t = 0; t < 4; ++t) {
        CCtlBase* button = SeatCtls().teams[t];
        // The cast brings both pointers to the same base before they are compared. The null test
        // matters because a null sender would otherwise match a missing button.
        if (button && sender == static_cast<ICtlInput*>(button))
            team = t;
    }
    if (team < 0)
        ThrowQelException(kSource, __LINE__, "CStateRoom::OnTeamButton", "%s", "OnTeamButton Error: wrong team button!");
    CMsg msg(roomteams::kMsgTeam);
    // The team goes out as a 32-bit value, while the answer read in OnTeamChanged carries it in
    // one byte. Changing the type of either breaks the message layout.
    msg.Write(team);
    // The own team is set at once, without waiting for the answer; OnTeamChanged sets it again
    // from the server's value.
    SetTeam(team);
    StateNetSend(msg, 1);
}

void CStateRoom::OnTeamChanged(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    uint8_t seat = 255, team = 0;
    // The read order is the message layout: seat first, then team.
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
    // An onlooker's seat has no label or plate here, so only the local team above can change for
    // it.
    if (seat >= kPlayingSeats)
        return;
    roomteams::ShowTeamFrame(SeatCtls().seats[seat].name, m_teamPics, team);
    roomteams::ShowTeamFrame(SeatCtls().seats[seat].angel, m_teamPics, team);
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
    // The message is not read: both calls draw from the session, which must already hold the new
    // ready state. This call is needed because RefreshSeatButtons returns in a special-mode-3 room
    // before it reaches its own slot refresh.
    RefreshRoomItemSlot();
    RefreshSeatButtons();
}

// Puts a seat's labels on the page currently in view, so a refresh between two turns of
// UpdateSeatLabels does not switch pages. An empty seat shows neither page.
void CStateRoom::ShowSeatLabelPage(int seat)
{
    if (seat < 0 || seat >= kPlayingSeats)
        return;
    const CRoomSession* room = CRoomSession::Get();
    const bool player = room && room->seatPlayers[seat];
    // The page flag holds the page the next turn shows, so the angel page shows while it is 0.
    const bool angelPage = m_labelPage == 0;
    const SRoomSeatControls::SSeat& c = SeatCtls().seats[seat];
    CCtlBase* angel[3] = {c.angelValue, c.angelXin, c.angel};
    roomteams::Show(c.name, player && !angelPage);
    for (CCtlBase* c : angel)
        roomteams::Show(c, player && angelPage);
}

void CStateRoom::RefreshSeatSlot(int seat, bool closed)
{
    if (seat < 0 || seat >= kPlayingSeats)
        return;
    const CRoomSession* room = CRoomSession::Get();
    roomteams::Show(SeatCtls().seats[seat].close, closed);
    if (room && room->seatPlayers[seat])
        roomteams::Show(SeatCtls().seats[seat].name, true);
    // This comes last because it has the final say: on the angel page it hides the name that was
    // just shown.
    ShowSeatLabelPage(seat);
}

void CStateRoom::RefreshSeatNames()
{
    const CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The first pass covers empty seats too, so a player who left leaves no name. The second sets
    // frames only for seats with a player; an empty seat keeps its last frame.
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room->seatPlayers[seat];
        const SRoomSeatControls::SSeat& c = SeatCtls().seats[seat];
        if (auto* name = dynamic_cast<CCtlLabel*>(c.name)) {
            // The record's name may fill its field with no end mark.
            name->SetText(p ? std::string(p->m_name, strnlen(p->m_name, sizeof p->m_name)) : std::string());
        }
        roomteams::Show(c.master, false);
    }
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room->seatPlayers[seat];
        if (!p)
            continue;
        roomteams::ShowTeamFrame(SeatCtls().seats[seat].name, m_teamPics, p->m_roomTeam);
        roomteams::ShowTeamFrame(SeatCtls().seats[seat].angel, m_teamPics, p->m_roomTeam);
    }
}

void CStateRoom::RefreshHeadStickers()
{
    const CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; room && seat < kPlayingSeats; ++seat) {
        auto* sticker = dynamic_cast<CCtlStatic*>(SeatCtls().seats[seat].sticker);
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
            // The folder applies only inside these braces, so later picture loads are not
            // redirected.
            Ctl2D::CPicFolderScope folder("Item2D_Pack\\");
            sticker->SetAnimationName(entry->m_strShowFile.c_str());
        }
        sticker->SetVisible(true);
    }
}

// Works out the buttons from the session alone, so it can be called after any change. Later blocks
// override earlier ones, which makes their order the priority: ready buttons shown in block 6 are
// hidden for the host in block 8, and line kind 5 and server 7 take back what came before.
void CStateRoom::RefreshSeatButtons()
{
    using roomteams::Enable;
    using roomteams::Show;
    const SRoomSeatControls& c = SeatCtls();
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    const uint8_t local = room->localSeat;
    // localSeat may be 255 for no seat; hasLocal guards the array access below, and own may still
    // be null for a valid seat.
    const bool hasLocal = local < kSeats;
    const bool localPlays = local < kPlayingSeats;
    const CPlayerInfo* own = hasLocal ? room->seatPlayers[local] : nullptr;
    const bool ownReady = own && own->m_roomReady != 0;
    const bool host = hasLocal && local == room->hostSeat;
    // 1: the item panel of the item and free-mode rooms, shown to a playing seat.
    Show(c.winItem, false);
    Enable(c.winItem, false);
    const bool itemRoom = (room->keyStyle == 0 && room->gameMode == 5) ||
                          (room->gameMode == 11 && !room->showTime && !room->specialMode && !room->familyFlag);
    if (itemRoom) {
        if (hasLocal && localPlays) {
            Show(c.winItem, true);
            Enable(c.winItem, true);
            // One panel carries two backgrounds: ItemBG for game mode 5 and ziyouBG for game mode
            // 11.
            Show(c.itemBG, room->gameMode == 5);
            Show(c.ziyouBG, room->gameMode != 5);
        }
        RefreshItemPanel();
    }
    // 2: the angel flower panel waits for the options' entry value (2118).
    // 3: a special-mode-3 room keeps its seat buttons.
    if (room->specialMode == 3)
        return;
    // 4, 5: look or play; the playing seats' slots.
    Show(c.look, localPlays);
    // A client without a seat gets neither look nor play.
    Show(c.play, hasLocal && !localPlays);
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        RefreshSeatSlot(seat, room->seatStates[seat] == 2);
    // 6: the own ready buttons; the marks of the present playing seats.
    bool anyPlaying = false;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        CCtlBase* pad = c.seats[seat].pad;
        CCtlBase* pet = c.seats[seat].pet;
        Show(pad, false);
        Show(pet, false);
        if (seat == local && own && own->m_seat == room->roomNumber && room->lineKind != 7) {
            Show(c.ready, !ownReady);
            Enable(c.ready, !ownReady);
            Show(c.cancelReady, ownReady);
            if (ownReady)
                Enable(c.cancelReady, true);
        }
        if (roomteams::Present(*room, seat)) {
            const CPlayerInfo* p = room->seatPlayers[seat];
            Show(c.seats[seat].charReady, p->m_roomReady != 0);
            Show(pet, p->m_pCurrentPet != nullptr);
            Show(pad, p->m_playSide == 0); // the keyboard byte: 0 the dance mat
            anyPlaying = true;
        }
    }
    // 7: nobody present: the whole screen is disabled.
    int onlookers = 0;
    for (int seat = kPlayingSeats; seat < kSeats; ++seat)
        onlookers += room->seatPlayers[seat] ? 1 : 0;
    // The screen is enabled only when it changes: each enable walks every control of the screen.
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Onlookers count by their record alone, while playing seats must pass Present. One onlooker
    // is enough to keep the screen enabled.
    const bool screenOn = anyPlaying || onlookers != 0;
    if (ui && !ui->ScreenAlready(screenOn))
        ui->EnableScreen(screenOn);
    if (screenOn) {
        // 8: the host's buttons.
        if (host) {
            Show(c.start, true);
            Enable(c.start, true);
            // The host starts the game and does not report ready, so both buttons that block 6 may
            // have shown go away again.
            for (CCtlBase* b : {c.ready, c.cancelReady}) {
                Show(b, false);
                Enable(b, false);
            }
            Enable(c.songSelect, true);
            Enable(c.changeRoomName, room->lineKind != 8);
        } else {
            Show(c.start, false);
            Enable(c.songSelect, false);
            Enable(c.changeRoomName, false);
        }
        Enable(c.songPre, room->keyStyle != 3);
        Enable(c.songNext, room->keyStyle != 3);
    }
    // 9: an onlooker's buttons.
    if (hasLocal && !localPlays) {
        int playing = 0;
        for (int seat = 0; seat < kPlayingSeats; ++seat)
            playing += roomteams::Present(*room, seat) ? 1 : 0;
        // Play stays enabled until every playing seat holds a present player.
        Enable(c.play, playing < kPlayingSeats);
        for (CCtlBase* b : {c.songPre, c.songNext, c.songSelect, c.changeRoomName})
            Enable(b, false);
        if (c.ready) {
            // An onlooker sees the cancel button in place of ready, but disabled.
            Show(c.ready, false);
            Show(c.cancelReady, true);
            Enable(c.cancelReady, false);
        }
    } else if (localPlays) {
        Enable(c.look, true);
    }
    // 10: the team buttons.
    for (CCtlBase* b : c.teams)
        Enable(b, !(room->showTime == 1 || room->gameMode == 11) && localPlays);
    // This follows the host and team blocks because it takes back what they enable.
    if (room->lineKind == 5) {
        Enable(c.songSelect, false);
        for (CCtlBase* b : c.teams)
            Enable(b, false);
    }
    // 11: names, team frames, stickers, the room item slot.
    RefreshSeatNames();
    RefreshHeadStickers();
    RefreshRoomItemSlot();
    // 12: a server-7 room.
    if (m_server7) {
        Enable(c.songSelect, false);
        Enable(c.changeRoomName, false);
        // The start button is hidden here, yet the game can still start: UpdateStartCountdown
        // calls OnStartButtonClick itself when the time is up.
        for (CCtlBase* b : {c.ready, c.start, c.look, c.play})
            Show(b, false);
        for (CCtlBase* b : c.teams)
            Enable(b, false);
    }
}
