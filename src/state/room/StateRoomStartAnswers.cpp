// The server's answers to a song's start: each answer is read whole first and applied only when
// its body holds every field (a short body changes nothing and gives the start button back);
// the song records, start values, seat order, team layout and mode blocks go into the room
// session for gameplay, and the room hands itself over to the gameplay state of its style.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"
#include "net/Msg.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomStartRules.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"


namespace roomstartanswers {

constexpr int kSoundStart = 239;
constexpr int kSoundHuntStart = 297;
constexpr int32_t kSongOffset = 0xFFFFFF;
constexpr int kMaxRecords = CRoomSession::kStartBuffers;
constexpr size_t kRecordSize = CRoomSession::kSongRecordSize;

using Record = std::array<uint8_t, kRecordSize>;

// One start answer as read, before anything of it is applied.
struct SStartAnswer {
    int32_t result = 0;
    // The has flags say which fields this answer's body should carry. They are set from the room's
    // mode before or while reading, so the values beside them count only once the whole body has
    // been read without error.
    bool hasDrop = false;
    uint8_t drop = 0;
    bool hasA = false, hasB = false;
    Record a{}, b{};
    // The PK answers' rounds: first records, and (4103) their partner records.
    std::vector<Record> first, second;
    // Kept as they came, with the song offset still included; ApplyPkAnswer takes it off.
    int32_t startValues[5] = {};
    // Indexed by new seat; each byte names the old seat its player comes from, or 255 for none.
    uint8_t seatBytes[kPlayingSeats] = {};
    uint8_t difficulty = 0;
    bool hasBattle = false;
    uint8_t battleRows = 0, battleColumns = 0;
    std::vector<uint8_t> battle;
    bool hasPetDance = false;
    int32_t petDanceValue = 0;
    uint8_t petDanceByte = 0;
    bool hasGem = false;
    uint8_t gem[6] = {};
    bool hasVzValue = false;
    int32_t vzValue = 0;
    bool hasHunt = false;
    int32_t huntEntry = 0, huntArgument = 0;
    bool hasVzTeams = false;
    uint8_t vzTeams[6] = {};
};

void LogAnswer(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

void PlayEffect(int id)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(id, 1, false);
}

// Callers either stop on false or go on reading into the answer and test the reader once at the
// end. In both cases the session must not be touched before that test.
bool ReadRecord(CMsg& msg, Record& record)
{
    msg.ReadData(record.data(), int(record.size()));
    return !msg.HasError();
}

// When the body has no drop byte nothing is read, and the flag makes ApplyDrop leave the session's
// mark alone.
bool ReadDrop(CMsg& msg, SStartAnswer& answer, bool present)
{
    answer.hasDrop = present;
    if (present)
        msg.Read(answer.drop);
    return !msg.HasError();
}

// The rounds of a PK answer: a count, then that many records (pairs with `pairs`); records
// past the five buffers are read and dropped.
bool ReadRounds(CMsg& msg, SStartAnswer& answer, bool pairs, const char* function)
{
    CBodyReader r(msg);
    const int32_t count = r.Get<int32_t>();
    const size_t perRound = kRecordSize * (pairs ? 2 : 1);
    // The count comes from the body, so it is checked against the bytes left before the loop
    // trusts it. With pairs a round takes two records.
    if (!r.Ok() || !r.CanHold(count, perRound)) {
        LogAnswer(function, "record count " + std::to_string(count) + " does not fit the body");
        return false;
    }
    if (count > kMaxRecords)
        LogAnswer(function, "record count " + std::to_string(count) + ": the records past five are dropped");
    for (int32_t i = 0; i < count; ++i) {
        Record first{}, second{};
        if (!ReadRecord(msg, first) || (pairs && !ReadRecord(msg, second)))
            return false;
        // Rounds past the limit still have to be read, because the start values follow them. With
        // a count of 7, rounds 0 to 4 are kept and 5 and 6 only move the read position.
        if (i < kMaxRecords) {
            answer.first.push_back(first);
            if (pairs)
                answer.second.push_back(second);
        }
    }
    for (int32_t& value : answer.startValues)
        r >> value;
    for (uint8_t& seat : answer.seatBytes)
        r >> seat;
    r >> answer.difficulty;
    return r.Ok();
}

CPlayerInfo* LocalRecord(const CRoomSession& room)
{
    // The record in the local seat is preferred; the player manager's own record stands in when
    // that seat is empty. The result can still be null.
    if (CPlayerInfo* seated = room.SeatPlayer(room.localSeat))
        return seated;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// Decides between record A (mat) and record B. Without a local record the answer is false, which
// selects B.
bool LocalPlaysMat(const CRoomSession& room)
{
    const CPlayerInfo* own = LocalRecord(room);
    return own && own->m_playSide == 0;
}

bool LocalHasBaby(const CRoomSession& room)
{
    const CPlayerInfo* own = LocalRecord(room);
    return own && own->m_pBaby && own->m_babyId != -1;
}

// The answer's drop byte: one marked note while the player's angel flower drop is active (none
// in a family badge battle).
void ApplyDrop(CRoomSession& room, const SStartAnswer& answer)
{
    // An answer without the byte keeps the mark as it was. With one, any non-zero value counts as
    // a single note, so a drop of 7 gives 1.
    if (!answer.hasDrop)
        return;
    room.markedNotes1 = answer.drop != 0 ? 1 : 0;
    if (room.gameMode == GAME_FAMILY_BADGE)
        room.markedNotes1 = 0;
}

void KeepRecord(CRoomSession& room, int set, const Record* record)
{
    room.SetStartBuffer(set, 0, record ? record->data() : nullptr);
}

// The record the player dances: A or B as asked; one the answer lacks gives way to the one it
// carried (neither: the slot is left empty).
const Record* ChooseRecord(const SStartAnswer& answer, bool wantA)
{
    // The result points into the answer, so the answer must outlive its use. When specialMode is 2
    // the body has no A, so even a mat player gets B.
    const Record* a = answer.hasA ? &answer.a : nullptr;
    const Record* b = answer.hasB ? &answer.b : nullptr;
    return wantA ? (a ? a : b) : (b ? b : a);
}

// Returns false each time so that ReadResult can return it directly. The start button is given
// back because no hand-over will follow.
bool ShortBody(const char* function, uint16_t id)
{
    LogAnswer(function, std::to_string(id) + " ends before its last field: nothing applied");
    lobbyui::Enable(lobbyui::Find("start"), true);
    return false;
}

// Reads the result; false (after the refusal or the log) when the rest is not to be read.
bool ReadResult(CStateRoom& state, CMsg* msg, SStartAnswer& answer, const char* function)
{
    if (!msg)
        return false;
    msg->Read(answer.result);
    if (msg->HasError())
        return ShortBody(function, msg->GetID());
    // Zero means the start was granted. Any other value is a refusal code, and the rest of its
    // body is not read.
    if (answer.result != 0) {
        state.ShowStartRefusal(answer.result);
        return false;
    }
    return true;
}

} // namespace roomstartanswers


void CStateRoom::ShowStartRefusal(int32_t code)
{
    lobbyui::Enable(lobbyui::Find("start"), true);
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        // The notice opens even for a code without a text of its own; only the text is then left
        // unset.
        if (const char* text = roomstart::StartRefusalText(code))
            ui->SetNoticeText(text);
    }
}

void CStateRoom::BeginHandOver(int nextState)
{
    // The state change is set up before the UI is looked at, so the room is left even when there
    // is no UI to fade or to show the notice.
    m_nextState = ReachableState(nextState);
    m_leavePending = 1;
    m_changeBackground = 1;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (ui)
        ui->StartFadeOut(kFadeMs);
    lobbyui::Enable(lobbyui::Find("start"), false);
    if (!ui)
        return;
    // A start answer while the room's own starting notice is still up keeps that notice: the box
    // is built from its layout, which costs far more than reading and applying the answer.
    const IUINoticeDlg* open = ui->GetNoticeDlg();
    // The serial tells the room's own notice from one that another part of the program opened
    // since. It must be taken right after ShowNotice, as is done below, or it would not match this
    // box on the next answer.
    const bool ownNoticeUp = m_startNoticeOpened && open && !open->IsClosed() && ui->NoticeSerial() == m_startNoticeSerial;
    if (!ownNoticeUp) {
        ui->ShowNotice(0, 0, 0, 0);
        m_startNoticeOpened = true;
        m_startNoticeSerial = ui->NoticeSerial();
    }
    ui->SetNoticeText(roomstart::kGameStarting);
}

// Copies name, team and play side by seat into the session. It has to run after any re-seating,
// since it reads the players from where they sit now. Entries of empty seats are not cleared.
void CStateRoom::FinishHandOver()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (const CPlayerInfo* p = room->seatPlayers[seat]) {
            room->seatTexts[seat] = p->m_name;
            room->seatBytesA[seat] = p->m_roomTeam;
            room->seatBytesB[seat] = p->m_playSide;
        }
    // Covers every seat of the array, not just the playing seats as above.
    for (CPlayerInfo* p : room->seatPlayers)
        if (p)
            p->m_room.presetOutfit = 255;
}

void CStateRoom::HandOver(int nextState, bool stopMusic)
{
    BeginHandOver(nextState);
    if (stopMusic)
        if (CSoundMgr* sound = CSoundMgr::Get())
            sound->StopMusic();
    FinishHandOver();
}

void CStateRoom::OnStartGameAck(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    roomstartanswers::SStartAnswer answer;
    if (!room || !roomstartanswers::ReadResult(*this, msg, answer, "CStateRoom::OnStartGameAck"))
        return;
    const bool moveUpOrDrum = room->keyStyle == KEYS_MOVE_UP || room->keyStyle == KEYS_DRUM;
    CBodyReader r(*msg);
    bool whole = true;
    // The results of these reads are ignored here; the single test of the reader below decides
    // over the whole body. The order of the reads is the order of the fields in the body and must
    // not change.
    roomstartanswers::ReadDrop(*msg, answer, !moveUpOrDrum);
    // Which records the body holds depends on the room: A is missing when specialMode is 2, and B
    // for the move-up and drum styles and when specialMode is 4.
    answer.hasA = room->specialMode != 2;
    if (answer.hasA)
        roomstartanswers::ReadRecord(*msg, answer.a);
    answer.hasB = !moveUpOrDrum && room->specialMode != 4;
    if (answer.hasB)
        roomstartanswers::ReadRecord(*msg, answer.b);
    if (room->gameMode == GAME_BATTLE) {
        answer.hasBattle = true;
        r >> answer.battleRows >> answer.battleColumns;
        // Two bytes multiply to at most 65025, so the product fits. It is compared with the bytes
        // left before the buffer is sized, and a size of zero is accepted and reads nothing.
        const size_t size = size_t(answer.battleRows) * answer.battleColumns;
        whole = r.Ok() && size <= msg->GetRemaining();
        if (whole && size) {
            answer.battle.resize(size);
            msg->ReadData(answer.battle.data(), int(size));
        }
    }
    if (room->gameMode == GAME_PET_DANCE) {
        answer.hasPetDance = true;
        r >> answer.petDanceValue >> answer.petDanceByte;
    }
    if (room->gameMode == GAME_GEM_BATTLE) {
        answer.hasGem = answer.hasVzValue = true;
        for (uint8_t& b : answer.gem)
            r >> b;
        r >> answer.vzValue;
    }
    if (room->specialMode == 2) {
        answer.hasHunt = true;
        r >> answer.huntEntry >> answer.huntArgument;
    }
    // Up to here only the local answer has been filled. Everything that changes the session must
    // stay below this check, or a short body would leave it half applied.
    if (!whole || !r.Ok()) {
        roomstartanswers::ShortBody("CStateRoom::OnStartGameAck", msg->GetID());
        return;
    }

    // The song begins only now that the answer is a start (a refusal keeps the room as it was).
    room->BeginSong();
    if (room->specialMode == 0 && room->keyStyle == 0) {
        const uint8_t g = room->gameMode;
        room->markedNotes2 = g == GAME_NORMAL || g == GAME_PARTNER || g == GAME_FREE ? 1 : 0;
        room->markedNotes3 = 0;
    }
    // The start sound is replaced by another one when specialMode is 2, which plays at the end,
    // after HandOver has stopped the music.
    if (room->specialMode != 2)
        roomstartanswers::PlayEffect(roomstartanswers::kSoundStart);
    roomstartanswers::ApplyDrop(*room, answer);
    if (answer.hasBattle)
        room->SetBattleBlock(answer.battleRows, answer.battleColumns, answer.battle.data());
    if (answer.hasPetDance) {
        // A player with a baby gets 0 instead of the value sent; the byte beside it is applied
        // either way.
        room->petDanceValue = roomstartanswers::LocalHasBaby(*room) ? 0 : answer.petDanceValue;
        room->petDanceByte = answer.petDanceByte;
    }
    if (answer.hasGem) {
        // The length is taken from the session's array, so the answer's array must be at least as
        // long.
        std::memcpy(room->gemBytes, answer.gem, sizeof room->gemBytes);
        room->vzValue = answer.vzValue;
    }
    if (answer.hasHunt)
        room->huntLink.Select(answer.huntEntry, answer.huntArgument);
    // The last two conditions name the rooms whose body has no B, so A is asked for there whatever
    // side the player dances on.
    const bool wantA = roomstartanswers::LocalPlaysMat(*room) || moveUpOrDrum || room->specialMode == 4;
    roomstartanswers::KeepRecord(*room, 0, roomstartanswers::ChooseRecord(answer, wantA));
    // Worked out again from the current seats rather than kept from the request, since a player
    // who only pressed ready never ran sendStart.
    room->teamLayout = roomstart::TeamLayoutOf(roomstart::TEAMS_ANSWER_A, roomstart::CountStartTeams(*room));
    HandOver(kStateGameplay, true);
    if (room->specialMode == 2)
        roomstartanswers::PlayEffect(roomstartanswers::kSoundHuntStart);
}

namespace roomstartanswers {

// Re-seats the playing seats of a PK song: new seat i takes the player of old seat byte[i]
// (255 none); a byte past the sixteen seats, or an old seat named again, leaves it empty.
void ReSeat(CRoomSession& room, const uint8_t (&bytes)[kPlayingSeats], const char* function)
{
    // The old seating is copied whole first, because the playing seats are overwritten from it and
    // a byte may name any of the room's seats.
    CPlayerInfo* old[kRoomSeats];
    std::memcpy(old, room.seatPlayers, sizeof old);
    bool taken[kRoomSeats] = {};
    CPlayerInfo* entries[kPlayingSeats] = {};
    uint8_t valid[kPlayingSeats];
    for (int i = 0; i < kPlayingSeats; ++i) {
        valid[i] = kNoSeat;
        const uint8_t b = bytes[i];
        if (b == kNoSeat)
            continue;
        // The range test must come first, as it guards the index into taken. Bytes 3, 255, 0, 3
        // give new seat 0 old player 3, leave seat 1 empty, give seat 2 old player 0 and leave
        // seat 3 empty as a repeat.
        if (b >= kRoomSeats || taken[b]) {
            LogAnswer(function, "seat byte " + std::to_string(b) + " for seat " + std::to_string(i) + ": left empty");
            continue;
        }
        taken[b] = true;
        entries[i] = old[b];
        valid[i] = b;
    }
    // Both seats are saved before the loop changes them, so each comparison uses the old
    // numbering. If the local player sat in old seat 0 and byte 2 is 0, localSeat becomes 2.
    const uint8_t oldLocal = room.localSeat, oldHost = room.hostSeat;
    bool localSet = false, hostSet = false;
    for (int i = 0; i < kPlayingSeats; ++i) {
        if (valid[i] == kNoSeat)
            continue;
        if (!localSet && valid[i] == oldLocal) {
            room.localSeat = uint8_t(i);
            localSet = true;
        }
        if (!hostSet && valid[i] == oldHost) {
            room.hostSeat = uint8_t(i);
            hostSet = true;
        }
    }
    for (int i = 0; i < kPlayingSeats; ++i)
        room.seatPlayers[i] = entries[i];
}

// 4013 and 4103: a PK song's rounds, their song numbers and the new seat order.
void ApplyPkAnswer(CRoomSession& room, const SStartAnswer& answer, bool pairs, const char* function)
{
    // Every slot is cleared first, so an answer of three rounds leaves no record of an earlier
    // song in the last two. Set 1 is touched only by answers with pairs.
    for (int slot = 0; slot < kMaxRecords; ++slot) {
        room.SetStartBuffer(0, slot, nullptr);
        if (pairs)
            room.SetStartBuffer(1, slot, nullptr);
    }
    // With pairs, ReadRounds fills both lists in step, so one index serves for both.
    for (size_t i = 0; i < answer.first.size(); ++i) {
        room.SetStartBuffer(0, int(i), answer.first[i].data());
        if (pairs)
            room.SetStartBuffer(1, int(i), answer.second[i].data());
    }
    // The subtraction is done unsigned because the raw values come from the server and a signed
    // one could overflow. 16777220 gives 5, and 16777214 gives -1, the mark SendPkStart uses for
    // an unused round.
    for (int i = 0; i < 5; ++i)
        room.startValues[i] = int32_t(uint32_t(answer.startValues[i]) - uint32_t(kSongOffset));
    ReSeat(room, answer.seatBytes, function);
    room.difficulty = answer.difficulty;
}

} // namespace roomstartanswers


void CStateRoom::OnStartPkAck(CMsg* msg)
{
    OnPkAnswer(msg, false, "CStateRoom::OnStartPkAck");
}

void CStateRoom::OnStartGame3Ack(CMsg* msg)
{
    OnPkAnswer(msg, true, "CStateRoom::OnStartGame3Ack");
}

// 4013 (rounds of one record, the song begins) and 4103 (rounds of record pairs).
void CStateRoom::OnPkAnswer(CMsg* msg, bool pairs, const char* function)
{
    CRoomSession* room = CRoomSession::Get();
    roomstartanswers::SStartAnswer answer;
    if (!room || !roomstartanswers::ReadResult(*this, msg, answer, function))
        return;
    const bool moveUpOrDrum = room->keyStyle == KEYS_MOVE_UP || room->keyStyle == KEYS_DRUM;
    // ReadRounds also fails on a count the body cannot hold, so that case gives the start button
    // back here too.
    if (!roomstartanswers::ReadDrop(*msg, answer, !moveUpOrDrum) ||
        !roomstartanswers::ReadRounds(*msg, answer, pairs, function)) {
        roomstartanswers::ShortBody(function, msg->GetID());
        return;
    }
    if (!pairs)
        room->BeginSong();
    roomstartanswers::ApplyDrop(*room, answer);
    // HandOver is split here so that the re-seating falls between its halves: FinishHandOver must
    // copy names and teams in the new seat order. Unlike HandOver, this path does not stop the
    // music.
    BeginHandOver(kStateGameplay);
    roomstartanswers::ApplyPkAnswer(*room, answer, pairs, function);
    FinishHandOver();
    // Comes last because the flag is derived from the session, which by now has its new seats and
    // difficulty.
    room->startFlag = roomstart::StartFlagOf(*room);
}

void CStateRoom::OnStartPartnerAck(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    roomstartanswers::SStartAnswer answer;
    if (!room || !roomstartanswers::ReadResult(*this, msg, answer, "CStateRoom::OnStartPartnerAck"))
        return;
    const bool moveUpOrDrum = room->keyStyle == KEYS_MOVE_UP || room->keyStyle == KEYS_DRUM;
    answer.hasA = answer.hasB = true;
    // Both records are in the body whatever the key style; only the drop byte depends on it. The
    // chain stops at the first read that fails.
    if (!roomstartanswers::ReadDrop(*msg, answer, !moveUpOrDrum) || !roomstartanswers::ReadRecord(*msg, answer.a) || !roomstartanswers::ReadRecord(*msg, answer.b)) {
        roomstartanswers::ShortBody("CStateRoom::OnStartPartnerAck", msg->GetID());
        return;
    }
    roomstartanswers::ApplyDrop(*room, answer);
    // The mat player gets A and everyone else B, with no need for a fallback since both were read.
    roomstartanswers::KeepRecord(*room, 0, roomstartanswers::LocalPlaysMat(*room) ? &answer.a : &answer.b);
    HandOver(kStateGameplay, true);
}

void CStateRoom::OnStartVZGameAck(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    roomstartanswers::SStartAnswer answer;
    if (!room || !roomstartanswers::ReadResult(*this, msg, answer, "CStateRoom::OnStartVZGameAck"))
        return;
    CBodyReader r(*msg);
    r >> answer.vzValue;
    // The layout is needed before the body is finished, because it decides whether six team bytes
    // follow. It stays in a local variable until the body has proved whole.
    const int layout = roomstart::TeamLayoutOf(roomstart::TEAMS_ANSWER_B, roomstart::CountStartTeams(*room));
    answer.hasVzTeams = layout == 2 && room->vzMode == 9;
    if (answer.hasVzTeams)
        for (uint8_t& b : answer.vzTeams)
            r >> b;
    if (!r.Ok()) {
        roomstartanswers::ShortBody("CStateRoom::OnStartVZGameAck", msg->GetID());
        return;
    }
    room->vzValue = answer.vzValue;
    room->teamLayout = layout;
    if (answer.hasVzTeams) {
        // The first three bytes belong to team array A and the last three to B.
        std::memcpy(room->vzTeamBytesA, answer.vzTeams, 3);
        std::memcpy(room->vzTeamBytesB, answer.vzTeams + 3, 3);
    }
    HandOver(kStateGameplayVZ, true);
    room->inGame = 1;
}

void CStateRoom::OnStartGame2Ack(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    roomstartanswers::SStartAnswer answer;
    if (!room || !roomstartanswers::ReadResult(*this, msg, answer, "CStateRoom::OnStartGame2Ack"))
        return;
    const bool moveUpOrDrum = room->keyStyle == KEYS_MOVE_UP || room->keyStyle == KEYS_DRUM;
    CBodyReader r(*msg);
    // The drop byte is read for every key style here, while the other answers leave it out for
    // move-up and drum.
    roomstartanswers::ReadDrop(*msg, answer, true);
    answer.hasA = true;
    roomstartanswers::ReadRecord(*msg, answer.a);
    answer.hasB = !moveUpOrDrum;
    if (answer.hasB)
        roomstartanswers::ReadRecord(*msg, answer.b);
    // The pet dance fields depend on hunterByte in this answer, not on the game mode as in
    // OnStartGameAck.
    answer.hasPetDance = room->hunterByte == 3;
    if (answer.hasPetDance)
        r >> answer.petDanceValue >> answer.petDanceByte;
    if (!r.Ok()) {
        roomstartanswers::ShortBody("CStateRoom::OnStartGame2Ack", msg->GetID());
        return;
    }
    roomstartanswers::PlayEffect(roomstartanswers::kSoundStart);
    roomstartanswers::ApplyDrop(*room, answer);
    if (answer.hasPetDance) {
        room->petDanceValue = roomstartanswers::LocalHasBaby(*room) ? 0 : answer.petDanceValue;
        room->petDanceByte = answer.petDanceByte;
    }
    // Both records are kept, A in set 0 and B in set 1, instead of choosing one by the player's
    // side. Set 1 is given null when the body has no B.
    roomstartanswers::KeepRecord(*room, 0, &answer.a);
    roomstartanswers::KeepRecord(*room, 1, answer.hasB ? &answer.b : nullptr);
    room->teamLayout = roomstart::TeamLayoutOf(roomstart::TEAMS_ANSWER_B, roomstart::CountStartTeams(*room));
    HandOver(kStateGameplay, true);
}

void CStateRoom::OnStartGame4Ack(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    roomstartanswers::SStartAnswer answer;
    if (!room || !roomstartanswers::ReadResult(*this, msg, answer, "CStateRoom::OnStartGame4Ack"))
        return;
    const bool moveUpOrDrum = room->keyStyle == KEYS_MOVE_UP || room->keyStyle == KEYS_DRUM;
    // Unlike OnStartGame2Ack, this answer needs both records for every key style, and it changes
    // neither the team layout nor the pet dance values.
    if (!roomstartanswers::ReadDrop(*msg, answer, !moveUpOrDrum) || !roomstartanswers::ReadRecord(*msg, answer.a) || !roomstartanswers::ReadRecord(*msg, answer.b)) {
        roomstartanswers::ShortBody("CStateRoom::OnStartGame4Ack", msg->GetID());
        return;
    }
    roomstartanswers::ApplyDrop(*room, answer);
    roomstartanswers::KeepRecord(*room, 0, &answer.a);
    roomstartanswers::KeepRecord(*room, 1, &answer.b);
    HandOver(kStateGameplay, true);
}
