// The room messages the session reads before the current state sees them: the dispatch, the
// guard while a song's results are shown, and the small handlers.
#include <algorithm>
#include <string>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/items/PetBlocks.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomSessionBlocks.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace {
constexpr const char* kRoomSessionMsgLog = ".\\data\\RoomSessionMsg";
constexpr uint16_t kMsgRings = 3050;
constexpr uint16_t kMsgIntimacyRequest = 58003;
constexpr int32_t kMaxIntimacy = 3000;

// Seats from kPlayingSeats up to the last room seat. Players who move into or out of them lose
// their team and ready state.
bool Onlooker(int seat)
{
    return seat >= kPlayingSeats && seat < kRoomSeats;
}
} // namespace

// The block readers log through here too, so their warnings appear under this log name.
void LogRoomMsg(const char* function, const std::string& text)
{
    DataLogWarning(kRoomSessionMsgLog, function, text);
}

// Three groups: messages handled whatever roomMessagesOn says, 3006 and 3010 with a reduced path
// while it is 0, and the rest, which HandleGuarded runs only while it is set. For most ids the
// result is simply whether roomMessagesOn is set.
bool CRoomSession::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return true;
    CMsg& m = *msg;
    const uint16_t id = m.GetID();
    switch (id) {
    case 3006:
        if (roomMessagesOn) {
            OnLeaveRoomAck(m);
            return true;
        }
        {
            // While room messages are off, the seats are left alone, but the owner's flag is still
            // recorded and roomKept is cleared. The inner braces give the reader its own scope,
            // since a later case label may not jump past its initialisation.
            CBodyReader r(m);
            // Ok() is tested with the value, so a missing result isn't taken for a success.
            if (r.Get<int32_t>() == 0 && r.Ok())
                ownerLeftClosed = r.Get<uint8_t>() != 0 ? 1 : 0;
        }
        roomKept = 0;
        return false;
    case 3010:
        if (roomMessagesOn) {
            OnRemovedFromRoom();
            return true;
        }
        roomKept = 0;
        return false;
    case 3037: OnValues3037(m); return roomMessagesOn != 0;
    case 3049: notice3049 = 1; return roomMessagesOn != 0;
    case 3052: OnNoteModifiers(m); return roomMessagesOn != 0;
    case 3059: OnPlayerValue3059(m); return roomMessagesOn != 0;
    case 4018: resultsArrived = 1; return true;
    case 9100: OnIdleChallenge(m); return roomMessagesOn != 0;
    case 9102: OnIdleResult(m); return roomMessagesOn != 0;
    case 14005:
        // The callback is optional and may be empty.
        if (missionInfo)
            missionInfo(&m);
        return roomMessagesOn != 0;
    case 58004: OnIntimacyList(m); return roomMessagesOn != 0;
    default: break;
    }
    return HandleGuarded(id, m);
}

// Looks the id up in a fixed table of member function pointers. With roomMessagesOn at 0, a listed
// message such as 3007 is dropped unread and gives false; an id not in the table gives true
// whatever the flag. A new guarded message needs only a row here.
bool CRoomSession::HandleGuarded(uint16_t id, CMsg& m)
{
    using Handler = void (CRoomSession::*)(CMsg&);
    struct SEntry {
        uint16_t id;
        Handler handler;
    };
    static const SEntry kGuarded[] = {
        {2005, &CRoomSession::OnCreateRoomAck}, {3001, &CRoomSession::OnRoomSettingsAck},
        {3003, &CRoomSession::OnIntoRoomAck},   {3004, &CRoomSession::OnIntoRoomBCAck},
        {3007, &CRoomSession::OnPlayerLeft},    {3009, &CRoomSession::OnSeatStateChanged},
        {3014, &CRoomSession::OnRoomRefresh},   {3022, &CRoomSession::OnSeatMoved},
        {3026, &CRoomSession::OnStageLayout},   {3032, &CRoomSession::OnPetChanged},
        {3056, &CRoomSession::OnSeatsSwapped},  {4001, &CRoomSession::OnSongChosen},
        {4003, &CRoomSession::OnSceneChanged},  {4005, &CRoomSession::OnTeamChanged},
        {4007, &CRoomSession::OnModeChanged},   {4009, &CRoomSession::OnReadyChanged},
        {7522, &CRoomSession::OnFamilyFlag},
    };
    for (const SEntry& e : kGuarded) {
        if (e.id != id)
            continue;
        if (roomMessagesOn)
            (this->*e.handler)(m);
        return roomMessagesOn != 0;
    }
    return true;
}

// Onlooker seats are not touched. The seats only point at records that CPlayerInfoMgr hands out,
// so clearing a pointer frees nothing.
void CRoomSession::EmptyPlayingSeats()
{
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        seatPlayers[seat] = nullptr;
        seatStates[seat] = SEAT_OPEN;
    }
}

void CRoomSession::SendRings() const
{
    CMsg msg(kMsgRings);
    // The session keeps ring effects as flags while the message carries item ids; OnNoteModifiers
    // converts the other way.
    msg.Write(NoteModFlagToItem(ringEffect1));
    msg.Write(NoteModFlagToItem(ringEffect2));
    DataNetSend(msg, 1);
}

void CRoomSession::OnLeaveRoomAck(CMsg& m)
{
    CBodyReader r(m);
    const int32_t result = r.Get<int32_t>();
    const uint8_t closed = r.Get<uint8_t>();
    // A refused leave, with a result other than 0, changes neither the seats nor the owner flag.
    if (!r.Ok() || result != 0)
        return;
    ownerLeftClosed = closed != 0 ? 1 : 0;
    EmptyPlayingSeats();
}

void CRoomSession::OnRemovedFromRoom()
{
    // Must come before the local seat is marked, or it would turn SEAT_REMOVED back into SEAT_OPEN
    // for a playing seat.
    EmptyPlayingSeats();
    if (localSeat < kRoomSeats)
        seatStates[localSeat] = SEAT_REMOVED;
}

void CRoomSession::OnPlayerLeft(CMsg& m)
{
    CBodyReader r(m);
    uint8_t seat = 0, host = 0, style = 0;
    r >> seat >> host >> style;
    // The seat is used as an index below, so it is checked before anything is stored, the new host
    // and style included.
    if (!r.Ok() || seat >= kRoomSeats) {
        LogRoomMsg("CRoomSession::OnPlayerLeft", "player-left 3007 with seat " + std::to_string(seat) + " refused");
        return;
    }
    hostSeat = host;
    roomStyle = style;
    seatStates[seat] = SEAT_OPEN;
    seatPlayers[seat] = nullptr;
}

void CRoomSession::OnSeatStateChanged(CMsg& m)
{
    CBodyReader r(m);
    uint8_t seat = 0, state = 0;
    r >> seat >> state;
    if (!r.Ok() || seat >= kRoomSeats) {
        LogRoomMsg("CRoomSession::OnSeatStateChanged", "seat state 3009 with seat " + std::to_string(seat) + " refused");
        return;
    }
    // Opening or closing changes only the state; a removal also lets go of the player. Any other
    // state value is ignored.
    if (state == SEAT_OPEN || state == SEAT_CLOSED) {
        seatStates[seat] = state;
    } else if (state == SEAT_REMOVED) {
        seatStates[seat] = SEAT_REMOVED;
        seatPlayers[seat] = nullptr;
    }
}

void CRoomSession::OnSeatMoved(CMsg& m)
{
    CBodyReader r(m);
    uint8_t from = 0, to = 0, host = 0, style = 0;
    r >> from >> to >> host >> style;
    if (!r.Ok() || from >= kRoomSeats || to >= kRoomSeats) {
        LogRoomMsg("CRoomSession::OnSeatMoved", "seat move 3022 refused: a seat above 15 or a short body");
        return;
    }
    // Host and style are stored even when the move itself is then skipped, and the ready rules
    // below depend on the new host seat.
    hostSeat = host;
    roomStyle = style;
    CPlayerInfo* player = seatPlayers[from];
    // Needs a player at the start and nobody at the target. This also covers from equal to to,
    // where the target holds the player.
    if (!player || seatPlayers[to])
        return;
    if (from == localSeat)
        localSeat = to;
    seatStates[from] = SEAT_OPEN;
    seatStates[to] = SEAT_OCCUPIED;
    if (to == hostSeat || Onlooker(from))
        player->m_roomReady = 0;
    // After the clearing above, which would otherwise undo it: a player who takes the host seat is
    // first set to 0, then to 1 when hosts count as ready.
    if (hostAlwaysReady && to == hostSeat)
        player->m_roomReady = 1;
    if (Onlooker(to) || Onlooker(from)) {
        player->m_roomTeam = 0;
        player->m_roomReady = 0;
    }
    seatPlayers[to] = player;
    seatPlayers[from] = nullptr;
    // The position goes into a local first. If it is cut short, the move stands and the player
    // keeps the old position.
    SSeatValues seat;
    ReadSeatValues(r, seat);
    if (r.Ok())
        player->m_room.seat = seat;
}

void CRoomSession::OnSeatsSwapped(CMsg& m)
{
    CBodyReader r(m);
    uint8_t a = 0, b = 0, host = 0, style = 0;
    r >> a >> b >> host >> style;
    if (!r.Ok() || a >= kRoomSeats || b >= kRoomSeats) {
        LogRoomMsg("CRoomSession::OnSeatsSwapped", "seat swap 3056 refused: a seat above 15 or a short body");
        return;
    }
    hostSeat = host;
    roomStyle = style;
    CPlayerInfo* pa = seatPlayers[a];
    CPlayerInfo* pb = seatPlayers[b];
    if (!pa || !pb)
        return;
    // The else matters: with localSeat 2, a 2 and b 5 the seat becomes 5, and a second plain if
    // would turn it straight back to 2.
    if (localSeat == a)
        localSeat = b;
    else if (localSeat == b)
        localSeat = a;
    seatStates[a] = seatStates[b] = SEAT_OCCUPIED;
    // pa is on its way to seat b and pb to seat a, so each is tested against the seat it will take
    // and the one it leaves.
    if (b == hostSeat || Onlooker(a))
        pa->m_roomReady = 0;
    else if (a == hostSeat || Onlooker(b))
        pb->m_roomReady = 0;
    if (Onlooker(a) || Onlooker(b)) {
        pa->m_roomTeam = pb->m_roomTeam = 0;
        pa->m_roomReady = pb->m_roomReady = 0;
    }
    seatPlayers[a] = pb;
    seatPlayers[b] = pa;
    SSeatValues first, second;
    ReadSeatValues(r, first);
    ReadSeatValues(r, second);
    // The swap is already done here; a body without both positions costs only the position update.
    if (!r.Ok())
        return;
    // The pointers have been exchanged, so seatPlayers[b] is the player who came from a. The first
    // position is for that player, the second for the other.
    seatPlayers[b]->m_room.seat = first;
    seatPlayers[a]->m_room.seat = second;
}

void CRoomSession::OnStageLayout(CMsg& m)
{
    uint32_t value = 0;
    m.Read(value);
    if (!m.HasError())
        ApplyStageValue(value);
}

void CRoomSession::OnPetChanged(CMsg& m)
{
    CBodyReader r(m);
    const uint8_t seat = r.Get<uint8_t>();
    CPlayerInfo* player = r.Ok() ? SeatPlayer(seat) : nullptr;
    if (!player)
        return;
    const int32_t petId = r.Get<int32_t>();
    CPetInfo pet;
    // The id is set by hand before the block is read, just as ReadPetAndBaby does.
    pet.m_id = petId;
    if (petId != -1)
        ReadPetBlock(r, pet);
    // The whole pet is read into a local before the record is touched, so a short body keeps the
    // old pet.
    if (!r.Ok()) {
        LogRoomMsg("CRoomSession::OnPetChanged", "pet change 3032 ends early; refused");
        return;
    }
    // Clears only the pet being shown; the record's stored pets remain.
    if (petId == -1) {
        player->m_pCurrentPet = nullptr;
        player->m_currentPetId = -1;
        return;
    }
    const CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    // Pointer equality tells whether this is the local player's record, whose other pets must
    // survive. Without a manager, the record is treated as another player's.
    SetRoomPet(*player, petId, pet, mgr && mgr->GetOwnInfo() == player);
}

void CRoomSession::OnValues3037(CMsg& m)
{
    // Gathered locally so that either all three values change or none does.
    int32_t values[3] = {};
    for (int32_t& v : values)
        m.Read(v);
    if (!m.HasError())
        std::copy(std::begin(values), std::end(values), values3037);
}

void CRoomSession::OnNoteModifiers(CMsg& m)
{
    int32_t a = 0, b = 0, value = 0;
    m.Read(a).Read(b).Read(value);
    CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    CPlayerInfo* own = mgr ? mgr->GetOwnInfo() : nullptr;
    // Without the local player's record the ring flags stay unchanged too, so value and flags move
    // together.
    if (m.HasError() || !own)
        return;
    own->m_room.ringValue = value;
    ringEffect1 = NoteModItemToFlag(a);
    ringEffect2 = NoteModItemToFlag(b);
}

void CRoomSession::OnPlayerValue3059(CMsg& m)
{
    uint8_t seat = 0;
    int32_t value = 0;
    m.Read(seat).Read(value);
    CPlayerInfo* player = m.HasError() ? nullptr : SeatPlayer(seat);
    if (player)
        player->m_room.value3059 = value;
}

void CRoomSession::OnSongChosen(CMsg& m)
{
    int32_t song = 0;
    uint8_t diff = 0, band = 0;
    m.Read(song).Read(diff).Read(band);
    if (m.HasError())
        return;
    // Stored before the mode test, because the remembered difficulty and level band are copied
    // from these members.
    difficulty = diff;
    levelBand = band;
    if (gameMode == GAME_NORMAL || gameMode == GAME_PARTNER || gameMode == GAME_ANGEL) {
        // The remembered id is the number as it came, while songId and colorfulSongId get the
        // result of ReceivedSong.
        lastSongId = song;
        if (specialMode == PLAY_COLORFUL)
            colorfulSongId = ReceivedSong(song);
        lastDifficulty = difficulty;
        lastLevelBand = levelBand;
    } else if (gameMode == GAME_SEX_PK || gameMode == GAME_FAMILY_BADGE) {
        lastPairLevelBand = levelBand;
    }
    songId = ReceivedSong(song);
}

void CRoomSession::OnSceneChanged(CMsg& m)
{
    int32_t scene = 0;
    uint8_t byte = 0;
    m.Read(scene).Read(byte);
    if (m.HasError())
        return;
    sceneId = scene;
    sceneByte = byte;
    // Runs last, once both the scene and its byte hold the new values.
    NormaliseScene();
}

void CRoomSession::OnTeamChanged(CMsg& m)
{
    uint8_t seat = 0, team = 0;
    m.Read(seat).Read(team);
    CPlayerInfo* player = m.HasError() ? nullptr : SeatPlayer(seat);
    if (player)
        player->m_roomTeam = team;
}

void CRoomSession::OnReadyChanged(CMsg& m)
{
    uint8_t seat = 0, ready = 0;
    m.Read(seat).Read(ready);
    CPlayerInfo* player = m.HasError() ? nullptr : SeatPlayer(seat);
    if (player)
        player->m_roomReady = ready;
}

void CRoomSession::OnModeChanged(CMsg& m)
{
    CBodyReader r(m);
    const uint8_t cls = r.Get<uint8_t>();
    uint8_t a = 0, b = 0, c = 0;
    // The class byte decides the length: sky dance and hunt carry one more byte, every other class
    // three. Reading three for those two would run past their end and refuse a good message.
    if (cls == ROOM_CLASS_SKY_DANCE || cls == ROOM_CLASS_HUNT)
        r >> a;
    else
        r >> a >> b >> c;
    if (!r.Ok()) {
        LogRoomMsg("CRoomSession::OnModeChanged", "mode change 4007 ends early; refused");
        return;
    }
    roomClass = cls;
    if (cls == ROOM_CLASS_SKY_DANCE) {
        vzMode = a;
    } else if (cls == ROOM_CLASS_HUNT) {
        hunterByte = a;
    } else {
        // The saved copies change together with the live values; the sky dance and hunt branches
        // leave both alone.
        gameMode = savedGameMode = a;
        keyStyle = savedKeyStyle = b;
        showTime = savedShowTime = c;
    }
    // Room class first, then game mode, the same order as when a room is created or entered.
    NormaliseRoomClass();
    NormaliseGameMode();
}

void CRoomSession::OnFamilyFlag(CMsg& m)
{
    uint8_t flag = 0;
    m.Read(flag);
    if (!m.HasError())
        familyFlag = flag;
}

void CRoomSession::OnIdleChallenge(CMsg& m)
{
    uint8_t targets[4] = {}, sources[16] = {};
    for (uint8_t& t : targets)
        m.Read(t);
    for (uint8_t& s : sources)
        m.Read(s);
    if (m.HasError()) {
        LogRoomMsg("CRoomSession::OnIdleChallenge", "anti-idle challenge 9100 ends early; refused");
        return;
    }
    const CInstanceMgr* instance = CInstanceMgr::Get();
    const ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    // 0 when there is no instance manager or clock; the challenge is stored all the same.
    idleChallengeTime = clock ? clock->GetTime() : 0;
    std::copy(std::begin(targets), std::end(targets), idleTargets);
    std::copy(std::begin(sources), std::end(sources), idleSources);
}

void CRoomSession::OnIdleResult(CMsg& m)
{
    uint8_t result = 0;
    m.Read(result);
    // A result of 1 changes nothing; this handler sets the flag but does not clear it.
    if (!m.HasError() && result != 1)
        idleCheckFailed = 1;
}

void CRoomSession::OnIntimacyList(CMsg& m)
{
    // The new list replaces the old one completely, so seats beyond its end read as empty.
    for (int i = 0; i < kRoomSeats; ++i) {
        intimacyValues[i] = 0;
        intimacyNames[i][0] = '\0';
    }
    CBodyReader r(m);
    const uint8_t count = r.Get<uint8_t>();
    // Bounded by the room's seats as well as by the count, so a count of 20 fills 16 places and
    // leaves the rest unread.
    for (int i = 0; i < count && i < kRoomSeats; ++i) {
        char name[kIntimacyNameSize] = {};
        r.Text(name);
        const int32_t value = r.Get<int32_t>();
        // Entries already stored stay; only the broken one and those after it are missing.
        if (!r.Ok()) {
            LogRoomMsg("CRoomSession::OnIntimacyList", "intimacy list 58004 ends after " + std::to_string(i) + " entries");
            return;
        }
        std::copy(std::begin(name), std::end(name), intimacyNames[i]);
        // Limited to 0..3000: 4200 is stored as 3000 and -5 as 0.
        intimacyValues[i] = std::clamp(value, 0, kMaxIntimacy);
    }
}

void SendIntimacyRequest()
{
    DataNetSend(CMsg(kMsgIntimacyRequest), 1);
}
