// The start of a song from the room: the host's start and the others' ready, the angel flower
// question both ask first, and the start request of the room's mode with its local checks
// (teams, companions, the PK draw and seat order, the partner pairs).
#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/chart/SongRecord.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomStartRules.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/base/RuntimeRand.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"


namespace roomstartrequest {

constexpr uint16_t kMsgScrollSpeed = 4130;
constexpr uint16_t kMsgReady = 4008;
constexpr uint16_t kMsgStartGame = 4010;
constexpr uint16_t kMsgStartPk = 4012;
constexpr uint16_t kMsgStartPartner = 4037;
// Added to every song id in the 4012 body and taken off again by ApplyPkAnswer, which uses its own
// constant of the same value. The two must change together.
constexpr int32_t kSongOffset = 0xFFFFFF;
constexpr uint32_t kPkLongestSong = 150;
constexpr int kAngelFlowerEntryValue = 3;

void Refuse(const char* text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text);
    }
}

void LogStart(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Pet and baby each count only when both the pointer is set and the id is not -1. One of them is
// enough, and a pointer left beside an id of -1 does not count.
bool HasCompanion(const CPlayerInfo& p)
{
    return (p.m_pCurrentPet && p.m_currentPetId != -1) || (p.m_pBaby && p.m_babyId != -1);
}

// The local player's balance of a currency 0 G, 1 M, 2 P (false: no such currency).
bool BalanceOf(const CPlayerInfo& own, int32_t currency, int32_t* balance)
{
    // The output is written only on success, so the caller's initial value stays in place for an
    // unknown currency. Currency 3 has no case here, and PassAngelFlowerGate skips the balance
    // check for it.
    switch (currency) {
    case 0: *balance = own.m_gCoins; return true;
    case 1: *balance = own.m_mCoins; return true;
    case 2: *balance = own.m_moneyValues[0]; return true;
    default: return false;
    }
}

} // namespace roomstartrequest


// Asked twice for one question: before it is shown and again when its answer arrives, because the
// room's settings may have changed in between. A missing option object or session counts as no
// question.
bool CStateRoom::AngelFlowerGateHolds() const
{
    const CGameOption* options = CGameOption::Get();
    const CRoomSession* room = CRoomSession::Get();
    if (!options || !room || options->GetWebPage() != roomstartrequest::kAngelFlowerEntryValue)
        return false;
    // Partner mode skips these five conditions, but not the option check above. Any other mode
    // must be a plain normal or free room.
    const bool plain = room->keyStyle == 0 && (room->gameMode == GAME_NORMAL || room->gameMode == GAME_FREE) &&
                       room->showTime == 0 && room->specialMode == 0 && room->familyFlag == 0;
    return plain || room->gameMode == GAME_PARTNER;
}

// Works across two presses. The first shows the question and returns false; OnAngelFlowerAnswer
// stores the reply; the repeated press uses it up here and returns whether it was accepted. True
// means the caller may send its message now.
bool CStateRoom::PassAngelFlowerGate(bool ready)
{
    CPlayerInfo* own = roomstartrequest::OwnRecord();
    // A ready press is asked about only while the own record says not ready, so a player who is
    // already ready goes straight through, as does one without a record. The host's start does not
    // look at the record at this point.
    const bool applies = AngelFlowerGateHolds() && (!ready || (own && own->m_roomReady == 0));
    if (!applies) {
        // An answer whose question no longer applies is dropped: the frame would press the
        // action again every frame while it waits.
        if (m_angelFlowerAnswered) {
            roomstartrequest::LogStart("CStateRoom::OnStartButtonClick", "the angel flower answer no longer applies: dropped");
            m_angelFlowerAnswered = 0;
            m_angelFlowerAccepted = 0;
        }
        return true;
    }
    // Both flags are cleared before returning, so one answer serves exactly one press. After a
    // decline this press ends with false, and a later press asks again.
    if (m_angelFlowerAnswered == 1) {
        const bool accepted = m_angelFlowerAccepted == 1;
        m_angelFlowerAnswered = 0;
        m_angelFlowerAccepted = 0;
        return accepted;
    }
    // No flower was chosen, so there is nothing to ask or pay for and the action goes ahead.
    if (m_angelFlowerKind <= 0)
        return true;
    // Currency 3 goes to the question without a balance check. For the others, a missing own
    // record or an unknown currency is refused in the same way as too small a balance.
    if (m_angelFlowerCurrency != 3) {
        // The balance is compared with the price rather than reduced by it (no overflow).
        int32_t balance = 0;
        if (!own || !roomstartrequest::BalanceOf(*own, m_angelFlowerCurrency, &balance) ||
            balance < roomstart::AngelFlowerPrice(m_angelFlowerKind, m_angelFlowerCurrency)) {
            roomstartrequest::Refuse(roomstart::kNoMoney);
            return false;
        }
    }
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Without the UI the question cannot be put, so the action is held back rather than sent
    // unconfirmed.
    if (!ui)
        return false;
    ui->ShowNotice(3, 0, 0, 0);
    ui->SetNoticeText(roomstart::AngelFlowerQuestion(m_angelFlowerKind, m_angelFlowerCurrency).c_str());
    // The question may outlive the room: its answer reaches the room only while it lives.
    lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int answer) {
        if (!alive.expired())
            OnAngelFlowerAnswer(answer);
    });
    return false;
}

void CStateRoom::OnAngelFlowerAnswer(int answer)
{
    if (!AngelFlowerGateHolds())
        return;
    // Answered and accepted are separate so that a decline can be told from no answer yet. Answer
    // 2 leaves accepted at 0, and every other value accepts. An answer that arrives after the gate
    // stopped holding records nothing.
    m_angelFlowerAnswered = 1;
    if (answer != 2)
        m_angelFlowerAccepted = 1;
}

// Resets the choice in both places that hold it, this state and the room session, together with
// any reply not yet used, so that an old acceptance cannot pass for a later choice.
void CStateRoom::ClearAngelFlowerChoice()
{
    m_angelFlowerKind = 0;
    m_angelFlowerCurrency = 0;
    m_angelFlowerAccepted = 0;
    m_angelFlowerAnswered = 0;
    if (CRoomSession* room = CRoomSession::Get()) {
        room->flowerNotesOn = 0;
        room->flowerCurrency = 0;
        room->flowerKind = 0;
    }
    lobbyui::Show(lobbyui::Find("AngleFlowerPanel"), false);
}

void CStateRoom::OnStartButtonClick(int, Ctl2D::ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The scroll speed goes out before the gate, so it is sent even when the question then holds
    // the start back, and once more when the press is repeated.
    CMsg speed(roomstartrequest::kMsgScrollSpeed);
    speed.Write(room->scrollSpeedIndex);
    StateNetSend(speed, 1);
    if (!PassAngelFlowerGate(false))
        return;
    SendStartRequest();
}

void CStateRoom::OnReadyButtonClick(int, Ctl2D::ICtlInput*, int)
{
    CRoomSession* room = CRoomSession::Get();
    // The gate comes before the message is built, so nothing reaches the server while the question
    // is open. Unlike the start, the scroll speed travels inside the ready message itself.
    if (!room || !PassAngelFlowerGate(true))
        return;
    CMsg msg(roomstartrequest::kMsgReady);
    msg.Write(room->scrollSpeedIndex);
    msg.Write(uint8_t(m_angelFlowerKind));
    msg.Write(roomstart::CurrencyCodeA(m_angelFlowerCurrency));
    StateNetSend(msg, 1);
}

void CStateRoom::SendStartRequest()
{
    // The session is used without a check because OnStartButtonClick has already made one. A new
    // caller must do the same.
    CRoomSession& room = *CRoomSession::Get();
    const uint8_t kind = uint8_t(m_angelFlowerKind);
    // The layout is stored in the session just before the request is sent. A refused start never
    // gets here and leaves the previous layout in place.
    auto sendStart = [&](uint8_t code, int layout) {
        room.teamLayout = layout;
        CMsg msg(roomstartrequest::kMsgStartGame);
        msg.Write(kind);
        msg.Write(code);
        StateNetSend(msg, 1);
    };
    const uint8_t codeB = roomstart::CurrencyCodeB(m_angelFlowerCurrency);
    const roomstart::STeamCounts teams = roomstart::CountStartTeams(room);
    // Looks the team counts up in the mode's table and either shows the mode's own refusal or
    // sends the layout found. The counts were taken once above, so the whole request judges the
    // same seating.
    auto byTable = [&](roomstart::ETeamTable table, const char* refusal) {
        const int layout = roomstart::TeamLayoutOf(table, teams);
        if (layout == roomstart::kRefused)
            roomstartrequest::Refuse(refusal);
        else
            sendStart(codeB, layout);
    };
    // Special modes are settled before the game mode is looked at. This one starts without any
    // team check and is the one start that uses currency code A instead of B.
    if (room.specialMode == 2) {
        sendStart(roomstart::CurrencyCodeA(m_angelFlowerCurrency), 0);
        return;
    }
    if (room.roomClass == 0 && room.specialMode == 1) {
        byTable(roomstart::TEAMS_COMMON, roomstart::kTeamsWrong);
        return;
    }
    if (room.roomClass == 0 && room.specialMode == 3) {
        // A certification room of another game mode is refused rather than ending the program.
        if (room.gameMode != GAME_ANGEL) {
            roomstartrequest::LogStart("CStateRoom::OnStartButtonClick", "OnStartButtonClick Error: Wrong TeamMode on DegreeMode!");
            roomstartrequest::Refuse(roomstart::kTeamsWrong);
            return;
        }
        sendStart(codeB, 0);
        return;
    }
    switch (room.gameMode) {
    case GAME_NORMAL:
    case GAME_FREE:
        if (room.showTime) {
            // Only slot 0 may be filled. Counts of {3,0,0,0} start with layout 0, {2,1,0,0} gets
            // the show time refusal, and all zeros gets the general one.
            if (teams.t[1] + teams.t[2] + teams.t[3] > 0)
                roomstartrequest::Refuse(roomstart::kShowTimeTeams);
            else if (teams.t[0] == 0)
                roomstartrequest::Refuse(roomstart::kTeamsWrong);
            else
                sendStart(codeB, 0);
            return;
        }
        byTable(roomstart::TEAMS_COMMON, roomstart::kTeamsWrong);
        return;
    case GAME_SEX_PK:
    case GAME_FAMILY_BADGE:
        SendPkStart();
        return;
    case GAME_PARTNER:
        if (!PartnerTeamsFit()) {
            roomstartrequest::Refuse(roomstart::kPartnerTeams);
            return;
        }
        {
            // Carries the same two bytes as the 4010 request under its own message id, and leaves
            // the session's team layout untouched.
            CMsg msg(roomstartrequest::kMsgStartPartner);
            msg.Write(kind);
            msg.Write(codeB);
            StateNetSend(msg, 1);
        }
        return;
    case GAME_BATTLE:
        byTable(roomstart::TEAMS_BATTLE, roomstart::kBattleTeams);
        return;
    case GAME_PET_DANCE:
        // Empty seats are skipped. The first player without a companion ends the start, before the
        // teams are looked at.
        for (int seat = 0; seat < kPlayingSeats; ++seat)
            if (const CPlayerInfo* p = room.seatPlayers[seat]; p && !roomstartrequest::HasCompanion(*p)) {
                roomstartrequest::Refuse(roomstart::kPetDanceNoCompanion);
                return;
            }
        byTable(roomstart::TEAMS_COMMON, roomstart::kPetDanceTeams);
        return;
    case GAME_GEM_BATTLE:
        byTable(roomstart::TEAMS_GEM, roomstart::kTeamsWrong);
        return;
    default:
        // A game mode no start takes is refused rather than ending the program.
        roomstartrequest::LogStart("CStateRoom::OnStartButtonClick",
                 "OnStartButtonClick Error: Wrong TeamMode! (game mode " + std::to_string(room.gameMode) + ")");
        roomstartrequest::Refuse(roomstart::kTeamsWrong);
        return;
    }
}

void CStateRoom::SendPkStart()
{
    CRoomSession& room = *CRoomSession::Get();
    const int players = room.CountSeatedPlayers();
    if (players != 4 && players != 6) {
        roomstartrequest::Refuse(roomstart::kPkPlayerCount);
        return;
    }
    // Four players give 3 songs and teams of two; six players give 5 songs and teams of three.
    const int draws = players == 6 ? 5 : 3;
    const int perTeam = players / 2;
    // The candidates: the device's normal songs of at most 150 s at the room's difficulty.
    std::vector<int32_t> candidates;
    // Without a song list the candidates stay empty, and the count check below turns that into a
    // refusal.
    if (CSongListMgr* songs = CSongListMgr::Get())
        for (const SSongRecord* song : songs->m_availableByKind[room.keyboardPlay == 1 ? 0 : 1])
            if (song && song->PlayTime(room.difficulty) <= roomstartrequest::kPkLongestSong)
                candidates.push_back(song->Id());
    if (int(candidates.size()) < draws) {
        // Too few songs to draw from without repetition.
        roomstartrequest::LogStart("CStateRoom::SendPkStart", "PK start with " + std::to_string(candidates.size()) + " candidate songs");
        roomstartrequest::Refuse(roomstart::kPkSongs);
        return;
    }
    int32_t drawn[5] = {-1, -1, -1, -1, -1};
    size_t left = candidates.size();
    // Draws without repetition: the song taken is overwritten by the last undrawn one and the
    // range shrinks. With 10 candidates and at = 3, entry 9 moves into slot 3 and the next draw
    // covers 0 to 8. The check above ensures that left never reaches zero before a draw.
    for (int d = 0; d < draws; ++d) {
        const size_t at = size_t(RuntimeRand()) % left;
        drawn[d] = candidates[at];
        candidates[at] = candidates[left - 1];
        --left;
    }
    // The two teams in seat order.
    int teamValue[2] = {-1, -1};
    std::vector<uint8_t> team[2];
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room.seatPlayers[seat];
        if (!p)
            continue;
        int which = p->m_roomTeam == teamValue[0] ? 0 : p->m_roomTeam == teamValue[1] ? 1 : -1;
        if (which < 0 && teamValue[0] < 0)
            teamValue[which = 0] = p->m_roomTeam;
        else if (which < 0 && teamValue[1] < 0)
            teamValue[which = 1] = p->m_roomTeam;
        // Refuses a third distinct team, a player without a team (0) and a team that is already
        // full.
        if (which < 0 || p->m_roomTeam == 0 || int(team[which].size()) >= perTeam) {
            roomstartrequest::Refuse(roomstart::kPkTeams);
            return;
        }
        team[which].push_back(uint8_t(seat));
    }
    // The loop only caps the teams, so one that is too short is caught here. The swap below needs
    // both lists to be non-empty.
    if (int(team[0].size()) != perTeam || int(team[1].size()) != perTeam) {
        roomstartrequest::Refuse(roomstart::kPkTeams);
        return;
    }
    // Puts a random member at the head of each team by exchanging two seats. {1, 3, 5} with pick 2
    // becomes {5, 3, 1}.
    for (std::vector<uint8_t>& t : team)
        std::swap(t[0], t[size_t(RuntimeRand()) % t.size()]);
    CMsg msg(roomstartrequest::kMsgStartPk);
    msg.Write(uint8_t(m_angelFlowerKind));
    msg.Write(roomstart::CurrencyCodeB(m_angelFlowerCurrency));
    // All five slots are sent whatever the number of draws. A game of four leaves the last two at
    // -1, which go out as 16777214.
    for (int32_t song : drawn)
        msg.Write(int32_t(song + roomstartrequest::kSongOffset));
    // Team A's seats, team B's, and 255 for the seats a game of four leaves empty.
    for (const std::vector<uint8_t>& t : team)
        for (uint8_t seat : t)
            msg.Write(seat);
    for (int i = 2 * perTeam; i < kPlayingSeats; ++i)
        msg.Write(uint8_t(255));
    msg.Write(room.levelBand);
    StateNetSend(msg, 1);
}

bool CStateRoom::PartnerTeamsFit() const
{
    const CRoomSession& room = *CRoomSession::Get();
    // With m_server7 set, an odd number of players and unpaired teams are accepted, but the demand
    // below that each player be in team 1 to 3 still holds.
    if (room.CountSeatedPlayers() % 2 != 0 && !m_server7)
        return false;
    int men[4] = {}, women[4] = {};
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room.seatPlayers[seat];
        if (!p)
            continue;
        if (p->m_roomTeam == 0 || p->m_roomTeam > 3)
            return false;
        ++(p->m_gender == 1 ? men : women)[p->m_roomTeam];
    }
    if (m_server7)
        return true;
    // Each team must be empty or hold exactly one man and one woman. A team of two men fails, and
    // so does one player alone. Index 0 is never filled, as team 0 was refused above.
    for (int team = 1; team <= 3; ++team)
        if (men[team] > 1 || women[team] > 1 || men[team] != women[team])
            return false;
    return true;
}
