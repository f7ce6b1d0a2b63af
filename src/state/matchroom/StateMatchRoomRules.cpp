// The match room's rules on its screen: the scene and hit-effect pictures, speed, the team
// buttons, readiness, the room refresh, the host's start with its check by game mode, the
// start refusals and the countdown.
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "dialog/DlgControls.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "state/lobby/LobbyUi.h"
#include "state/matchroom/MatchRoomRules.h"
#include "state/matchroom/StateMatchRoom.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/base/RuntimeRand.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;
using namespace lobbyui;

namespace {
// The position is the team number used by SetTeam and sent in 4004, so this order must stay in
// step with the server's numbers.
const char* const kTeamButtons[4] = {"teamFreedom", "teamA", "teamB", "teamC"};

// The source defaults to this room's own. Operations that other room kinds share pass the kind's
// source instead.
void WarnRules(const char* function, const std::string& text, const char* source = CStateMatchRoom::kSource)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, source, __LINE__, function, text.c_str());
}

// The operation as the room's kind names it in its log lines ("CStateMatchRoom_Stage::SetTeam").
std::string Named(const SMatchRoomKind& kind, const char* operation)
{
    return std::string(kind.name) + "::" + operation;
}

// The songs of at most 150 seconds at the room's difficulty, in list order, of the keyboard
// or the dance-mat list.
std::vector<int32_t> SongPool(const CRoomSession& room)
{
    // Stays empty when there is no song manager or no song is short enough. A song of exactly the
    // limit is kept, and null entries are skipped.
    std::vector<int32_t> pool;
    CSongListMgr* songs = CSongListMgr::Get();
    if (!songs)
        return pool;
    for (const SSongRecord* song : songs->m_availableByKind[room.keyboardPlay == 1 ? 0 : 1])
        if (song && song->PlayTime(room.difficulty) <= matchroom::kPoolSeconds)
            pool.push_back(song->Id());
    return pool;
}
} // namespace

void CStateMatchRoom::SetScene(uint8_t scene, bool random)
{
    // All pictures are hidden before one is chosen, so at most one is visible however often the
    // scene changes.
    for (int n = 0; n < matchroom::kSceneCount; ++n)
        Show(FindF("scene%d", n), false);
    Show("randomscene", random);
    // With a random scene the number is not looked at, so a value out of range brings no warning.
    if (random)
        return;
    if (scene >= matchroom::kSceneCount) {
        // A scene past the pictures: the view stays without one, the room goes on.
        WarnRules("CStateMatchRoom::SetScene", "SetScene Error: wrong Scene number!");
        return;
    }
    Show(FindF("scene%d", scene), true);
}

void CStateMatchRoom::ShowHitEffect(int32_t index)
{
    // The controls count from 1 and the index from 0: index 0 shows hiteft1. An index out of range
    // leaves all of them hidden.
    for (int n = 1; n <= 12; ++n)
        Show(FindF("hiteft%d", n), false);
    if (index >= 0 && index < matchroom::kHitEffectCount)
        Show(FindF("hiteft%d", index + 1), true);
}

void CStateMatchRoom::OnHitEffectButton(int, ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    CCtlBase* clicked = CtlFromInput(sender);
    if (!room || !clicked)
        return;
    // Any sender other than eftnext counts as a step back. The session keeps the result, and the
    // picture is then drawn from that stored value.
    room->noteImageSet = matchroom::StepHitEffect(room->noteImageSet, clicked == Find("eftnext") ? 1 : -1);
    ShowHitEffect(room->noteImageSet);
}

void CStateMatchRoom::OnSpeedButton(int, ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    CCtlBase* clicked = CtlFromInput(sender);
    if (!room || !clicked)
        return;
    // The stored index is used at once to read the speed table, so StepSpeed has to return a
    // position inside that table.
    room->scrollSpeedIndex = matchroom::StepSpeed(room->scrollSpeedIndex, clicked == Find("songnext") ? 1 : -1);
    SetText("songspeed", Format("%.1f", double(matchroom::kSpeedValues[room->scrollSpeedIndex])));
}

void CStateMatchRoom::ClearTeamButtons()
{
    // Checked in a pass of its own, so a layout that lacks one of the four buttons keeps all of
    // them unchanged.
    for (const char* name : kTeamButtons)
        if (!Find(name))
            return;
    for (const char* name : kTeamButtons)
        Check(name, false);
}

// Checks one button and does not uncheck the rest; OnTeamButton calls ClearTeamButtons first for
// that.
void CStateMatchRoom::SetTeam(uint8_t team)
{
    if (team > 3) {
        // A team past the four buttons: none is checked.
        WarnRules(Named(m_kind, "SetTeam").c_str(), "SetTeam Error: wrong team number!", m_kind.source);
        return;
    }
    Check(kTeamButtons[team], true);
}

void CStateMatchRoom::OnTeamButton(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    ClearTeamButtons();
    // The clicked control is compared with each named button to get its team number. The button is
    // checked right away, without waiting for an answer to 4004.
    for (int team : {1, 2, 3, 0})
        if (clicked && clicked == Find(kTeamButtons[team])) {
            CMsg msg(4004);
            msg.Write(int32_t(team));
            SetTeam(uint8_t(team));
            StateNetSend(msg, 1);
            return;
        }
    // Reached when the sender is none of the four buttons or not a control at all. By then the
    // buttons are already unchecked.
    const std::string function = Named(m_kind, "OnTeamButton");
    ThrowQelException(m_kind.source, __LINE__, function.c_str(), "%s", "OnTeamButton Error: wrong team button!");
}

void CStateMatchRoom::OnReadyButton(int, ICtlInput*, int)
{
    // The message has no body, and nothing on the screen changes here.
    StateNetSend(CMsg(4008), 1);
}

// A seat without a close picture is skipped whole, its name included. The name depends on there
// being a player, not on the closed flag.
void CStateMatchRoom::ShowSeatClosed(uint8_t seat, bool closed)
{
    CCtlBase* picture = FindF("close%d", seat);
    if (!picture)
        return;
    Show(picture, closed);
    CRoomSession* room = CRoomSession::Get();
    Show(FindF("AvatarName%d", seat), room && room->seatPlayers[seat] != nullptr);
}

void CStateMatchRoom::RefreshRoom()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // Names are cut to the buffer and always end in a zero. A seat that is now empty keeps its
    // last name in the buffer.
    for (int seat = 0; seat < kSeats; ++seat)
        if (const CPlayerInfo* p = room->seatPlayers[seat])
            std::snprintf(m_seatNames[seat], sizeof m_seatNames[seat], "%s", p->m_name);
    // 1. and 2.
    int present = 0;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        ShowSeatClosed(uint8_t(seat), room->seatStates[seat] == 2);
        Show(FindF("havepet%d", seat), false);
        const CPlayerInfo* p = room->seatPlayers[seat];
        // A player record alone is not enough: the seat must be in state 1 and the record must
        // carry this room's number. Otherwise the seat counts as empty here.
        const bool here = p && room->seatStates[seat] == 1 && p->m_seat == room->roomNumber;
        CCtlBase* ready = FindF("charready%d", seat);
        // The computer dancer's seat shows its host mark in place of the ready mark, and keeps
        // the mark once shown.
        const bool npc = m_kind.npcSeat && seat == 0;
        if (!here || !npc)
            Show(ready, here);
        if (here && npc) {
            ++present;
            CCtlBase* master = FindF("master%d", 0);
            SetFrames(master, m_picMaster);
            Show(master, true);
            Show(FindF("havepet%d", seat), p->m_pCurrentPet != nullptr);
        } else if (here) {
            ++present;
            SetFrames(ready, m_picReady);
            Show(FindF("havepet%d", seat), p->m_pCurrentPet != nullptr);
        }
    }
    // 3. and 4.
    int onlookers = 0;
    for (int seat = kPlayingSeats; seat < kSeats; ++seat)
        onlookers += room->seatPlayers[seat] ? 1 : 0;
    // A local seat past the last one means that the own player has no seat, which keeps the leave,
    // play, look and team buttons from being enabled.
    const bool own = room->localSeat < kSeats;
    // The order of these steps matters, since later ones overrule earlier ones: the song arrows
    // enabled here are disabled again below for an onlooker.
    if (present > 0 || onlookers > 0) {
        for (const char* n : {"start", "ready"}) {
            Show(n, false);
            Enable(n, false);
        }
        for (const char* n : {"songpre", "songnext"})
            Enable(n, true);
        for (const char* n : {"songselect", "changeroomname"})
            Enable(n, false);
        Enable("leaveroom", own);
    }
    // 5.
    if (room->localSeat >= kPlayingSeats && own) {
        // An onlooker may change to playing only while fewer players are present than there are
        // playing seats.
        Enable("play", present < kPlayingSeats);
        for (const char* n : {"songpre", "songnext", "ready", "songselect", "changeroomname"})
            Enable(n, false);
    } else if (own) {
        Enable("look", true);
    }
    // 6. A match room's kind keeps the song and the teams from the players.
    if (room->lineKind == 5) {
        Enable("songselect", false);
        for (const char* n : kTeamButtons)
            Enable(n, false);
    } else {
        // Team choice is open to a player on a playing seat; onlookers get the buttons disabled.
        for (const char* n : kTeamButtons)
            Enable(n, own && room->localSeat < kPlayingSeats);
    }
    // 7. The seats' name plates and badges.
    RefreshSeatNames();
    RefreshSeatBadges();
}

void CStateMatchRoom::OnStartButtonClick(int, ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    if (!m_kind.modeFive && room->gameMode == 5) {
        // The stage room has no start without teams: refused like any unknown mode.
        WarnRules(Named(m_kind, "OnStartButtonClick").c_str(), "OnStartButtonClick Error: Wrong TeamMode!", m_kind.source);
        return;
    }
    // CheckStart works on this copy of the seats and not on the session. An empty seat gets team 0
    // and sex 0, so its player flag is what tells it from a real player with those values.
    matchroom::SStartInputs in;
    in.gameMode = room->gameMode;
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room->seatPlayers[seat];
        in.seats[seat].player = p != nullptr;
        in.seats[seat].seated = room->seatStates[seat] == 1;
        in.seats[seat].team = p ? p->m_roomTeam : 0;
        in.seats[seat].sex = p ? p->m_gender : 0;
    }
    // The song pool takes a walk through the whole list, so it is built for mode 1 only. The
    // random source is passed as a function, to be called when a draw is needed.
    if (in.gameMode == 1) {
        in.songPool = SongPool(*room);
        in.randomPick = room->levelBand;
        in.draw = [] { return RuntimeRand(); };
    }
    const matchroom::SStartRequest request = matchroom::CheckStart(in);
    // Stored before the error and refusal checks, so the new layout stays even when the start is
    // turned down. A negative value means no change.
    if (request.teamLayout >= 0)
        room->teamLayout = request.teamLayout;
    // An error goes to the log and a refusal to the player as a notice. Either one ends the start
    // before a message is made.
    if (!request.error.empty()) {
        WarnRules(Named(m_kind, "OnStartButtonClick").c_str(), request.error, m_kind.source);
        return;
    }
    if (!request.refusal.empty()) {
        Notice(1, request.refusal);
        return;
    }
    CMsg msg(request.id);
    if (!request.body.empty())
        msg.WriteData(request.body.data(), int(request.body.size()));
    StateNetSend(msg, 1);
}

// The number is passed on without a range check, so StartRefusalText has to cope with an unknown
// kind.
void CStateMatchRoom::ShowStartRefusal(int32_t kind)
{
    Check("start", true);
    Notice(1, matchroom::StartRefusalText(kind));
}

void CStateMatchRoom::UpdateCountdown()
{
    m_countdown.Step(GameNow());
}
