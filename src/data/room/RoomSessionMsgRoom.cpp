// The room messages that carry the whole room or a whole player: room created (2005), room
// settings (3001), into-room answer (3003), a player entered (3004) and the room refresh
// (3014). Each is read whole before anything changes, so a short body changes nothing.
#include <cstring>
#include <memory>
#include <string>

#include "data/BodyReader.h"
#include "data/room/CohabitRoomSession.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerNames.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomSessionBlocks.h"
#include "net/Msg.h"
#include "system/base/RuntimeRand.h"

struct SSeatEntry {
    uint8_t seat = 0;
    int32_t state = 0;
    // Set only for an occupied seat; null means the entry carried no player block.
    std::unique_ptr<SRoomPlayerBlock> player;
};

// Holds a whole room between reading and applying. Both 3003 and 3014 fill it, but only 3003
// carries the ring values, so ApplyRoomBody ignores those on a refresh. The handlers allocate it
// on the heap.
struct SRoomBody {
    SRoomSettingsHeader header;
    uint8_t sceneByte = 0;
    int32_t ringItems[2] = {};
    int32_t ringValue = 0;
    uint8_t houseRoom = 0;
    SRoomHouseBlock house;
    SSeatEntry seats[kRoomSeats];
};

namespace {
// Sixteen seat entries in seat order; a seat byte unlike its position refuses the message.
bool ReadSeatEntries(CBodyReader& r, SRoomBody& body, bool withValue10, std::string& why)
{
    for (int p = 0; p < kRoomSeats; ++p) {
        SSeatEntry& e = body.seats[p];
        r >> e.seat >> e.state;
        if (!r.Ok()) {
            why = "the body ends inside the seat entries";
            return false;
        }
        // Player blocks vary in length, so this also catches a reader that has lost its place: a 5
        // read at position 3 refuses the message with "seat entry 3 names seat 5".
        if (e.seat != p) {
            why = "seat entry " + std::to_string(p) + " names seat " + std::to_string(e.seat);
            return false;
        }
        // A seat without a player is just its number and state, 5 bytes, and the next entry
        // follows directly.
        if (e.state != SEAT_OCCUPIED)
            continue;
        e.player = std::make_unique<SRoomPlayerBlock>();
        if (!ReadRoomPlayerBlock(r, *e.player, withValue10, why))
            return false;
    }
    return true;
}

bool SameName(const CPlayerInfo* a, const char* name)
{
    return a && std::strcmp(a->m_name, name) == 0;
}
} // namespace

// Copies the settings as they came. The stage value is not copied; callers hand it to
// ApplyStageValue, and they must also run the normalising steps afterwards.
void CRoomSession::ApplyHeader(const SRoomSettingsHeader& h, bool withRoomNumber)
{
    if (withRoomNumber)
        roomNumber = h.roomNumber;
    localSeat = h.localSeat;
    localTeam = h.localTeam;
    std::memcpy(roomName, h.roomName, sizeof(roomName));
    roomStyle = h.roomStyle;
    songId = h.songId;
    vzSongId = h.vzSongId;
    hunterSongId = h.hunterSongId;
    colorfulSongId = h.colorfulSongId;
    sceneId = h.sceneId;
    roomClass = h.roomClass;
    vzMode = h.vzMode;
    gameMode = h.gameMode;
    hunterByte = h.hunterByte;
    keyStyle = h.keyStyle;
    difficulty = h.difficulty;
    hostSeat = h.hostSeat;
    levelBand = h.levelBand;
    vzTempoBand = h.vzTempoBand;
    hunterLevelBand = h.hunterLevelBand;
}

void CRoomSession::OnCreateRoomAck(CMsg& m)
{
    if (lineKind < 5)
        freeMode.active = 0;
    CBodyReader r(m);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    SRoomSettingsHeader h;
    std::string why;
    if (!ReadRoomHeader(r, h, true, why)) {
        LogRoomMsg("CRoomSession::OnCreateRoomAck", "room created 2005 refused: " + why);
        return;
    }
    // The rest is read before the settings change, so that a short body changes nothing.
    CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    CPlayerInfo* own = mgr ? mgr->GetOwnInfo() : nullptr;
    SSeatValues seat;
    uint8_t house = 0;
    SRoomHouseBlock houseBlock;
    std::vector<std::pair<int32_t, uint8_t>> kinds;
    int32_t v11 = 0, v12 = 0, v13 = 0, v4 = 0;
    uint8_t b10 = 0, b11 = 0, b12 = 0;
    // Without a local record there is nobody to seat, so the rest of the body isn't read and only
    // the settings are applied.
    if (own) {
        ReadSeatValues(r, seat);
        r >> house;
        if (r.Ok() && house != 0 && !ReadRoomHouseBlock(r, m, houseBlock, false, why)) {
            LogRoomMsg("CRoomSession::OnCreateRoomAck", "room created 2005 refused: " + why);
            return;
        }
        if (!r.Ok() || !ReadKindValues(r, kinds, why)) {
            LogRoomMsg("CRoomSession::OnCreateRoomAck", "room created 2005 refused: the body ends early");
            return;
        }
        r >> v11 >> v12 >> v13 >> v4 >> b10 >> b11 >> b12;
        if (!r.Ok()) {
            LogRoomMsg("CRoomSession::OnCreateRoomAck", "room created 2005 refused: the body ends early");
            return;
        }
    }

    // Nothing below can refuse the message any more. The same chain runs in ApplyRoomBody: class,
    // stage, game mode, saving, then song and scene. Keep the two in step.
    ApplyHeader(h, true);
    NormaliseRoomClass();
    ApplyStageValue(h.stageValue);
    NormaliseGameMode();
    SaveModes();
    roomLimit = 255;
    RememberSong();
    // Tested after the new settings are in, so it is the new room's key style that decides.
    if (keyStyle == KEYS_NORMAL)
        SendRings();
    NormaliseSongNumbers();
    NormaliseScene();
    if (!own)
        return;

    own->m_roomTeam = localTeam;
    // The || binds tighter than ?:, so either condition alone makes the creator ready.
    own->m_roomReady = hostAlwaysReady || specialMode == PLAY_ANGEL ? 1 : 0;
    // Despite its name, m_seat gets the room number here, as it does for entered and refreshed
    // players.
    own->m_seat = roomNumber;
    // The creator takes seat 0.
    seatPlayers[0] = own;
    own->m_room.seat = seat;
    houseRoom = house;
    if (houseRoom) {
        CCohabitRoomSession* cohabit = CCohabitRoomSession::Get();
        // The house block was read without an id, so the id comes from the shared-house session,
        // or is -1 when there is none.
        houseId = cohabit ? cohabit->houseId : -1;
        houseByteA = houseBlock.byteA;
        houseByteB = houseBlock.byteB;
        houseValueA = houseBlock.valueA;
        houseValueB = houseBlock.valueB;
        std::memcpy(roomPassword, houseBlock.password, sizeof(roomPassword));
        ApplyHouseSeats(houseBlock);
    }
    seatStates[0] = SEAT_OCCUPIED;
    for (int s = 1; s < kPlayingSeats; ++s)
        seatStates[s] = SEAT_OPEN;
    sceneByte = specialMode == PLAY_ANGEL ? 0 : 1;
    ApplyKindValues(*own, kinds);
    // This message has no full player block, so the few values it carries go straight into the
    // local record.
    own->m_room.levelHidden = v11;
    own->m_room.value12i = v12;
    own->m_room.shrink = v13;
    own->m_room.value4i = v4;
    own->m_room.values10to12[0] = b10;
    own->m_room.values10to12[1] = b11;
    own->m_room.values10to12[2] = b12;
}

void CRoomSession::OnRoomSettingsAck(CMsg& m)
{
    CBodyReader r(m);
    const std::string name = r.Text();
    const uint8_t cls = r.Get<uint8_t>();
    const std::string password = r.Text();
    if (!r.Ok()) {
        LogRoomMsg("CRoomSession::OnRoomSettingsAck", "room settings 3001 ends early; refused");
        return;
    }
    // Keeps the class as it was sent, because the special classes below move into specialMode and
    // set roomClass to 0.
    roomClassAsCreated = cls;
    switch (cls) {
    case ROOM_CLASS_SKY_DANCE:
        specialMode = PLAY_SKY_DANCE;
        roomClass = 0;
        gameMode = keyStyle = showTime = 0;
        savedGameMode = savedKeyStyle = savedShowTime = 0;
        break;
    case ROOM_CLASS_HUNT:
        specialMode = PLAY_HUNT;
        roomClass = 0;
        sceneId = 38;
        break;
    case ROOM_CLASS_COLORFUL:
        specialMode = PLAY_COLORFUL;
        roomClass = 0;
        savedKeyStyle = 0;
        break;
    default:
        specialMode = PLAY_NONE;
        break;
    }
    // After the switch, so that it works from the new special mode.
    DerivePlayStyle();
    chatFilter.FilterText(filteredRoomName, name.c_str());
    // The name buffer holds 24 bytes and its terminator; the password is kept as typed, since
    // a masked password would no longer open the room.
    CopyGbkField(roomName, sizeof(roomName), filteredRoomName.c_str());
    CopyGbkField(roomPassword, sizeof(roomPassword), password.c_str());
}

void CRoomSession::OnIntoRoomAck(CMsg& m)
{
    CBodyReader r(m);
    const int32_t result = r.Get<int32_t>();
    if (r.Ok() && result == 0) {
        auto body = std::make_unique<SRoomBody>();
        std::string why;
        // Each step runs only while ok holds, so `why` keeps the reason of the first failure and
        // the seats aren't read from a reader that has already failed.
        bool ok = ReadRoomHeader(r, body->header, true, why);
        if (ok) {
            r >> body->sceneByte >> body->ringItems[0] >> body->ringItems[1] >> body->ringValue >> body->houseRoom;
            ok = r.Ok();
            if (!ok)
                why = "the body ends after the room settings";
        }
        if (ok && body->houseRoom)
            ok = ReadRoomHouseBlock(r, m, body->house, true, why);
        if (ok)
            ok = ReadSeatEntries(r, *body, false, why);
        if (ok)
            ApplyRoomBody(*body, false);
        else
            LogRoomMsg("CRoomSession::OnIntoRoomAck", "into-room answer 3003 refused: " + why);
    }
    // Sent whatever the answer was, even after a failed or refused entry.
    SendIntimacyRequest();
}

void CRoomSession::OnRoomRefresh(CMsg& m)
{
    CBodyReader r(m);
    const uint8_t number = r.Get<uint8_t>();
    if (!r.Ok())
        return;
    // This room number means there is no room. Only the number changes; the other settings and the
    // seats stay as they are.
    if (number == kNoRoom) {
        roomNumber = kNoRoom;
        return;
    }
    auto body = std::make_unique<SRoomBody>();
    body->header.roomNumber = number;
    std::string why;
    // The room number was already taken from the body above, so the header is read without it.
    bool ok = ReadRoomHeader(r, body->header, false, why);
    if (ok) {
        r >> body->sceneByte >> body->houseRoom;
        ok = r.Ok();
        if (!ok)
            why = "the body ends after the room settings";
    }
    if (ok && body->houseRoom)
        ok = ReadRoomHouseBlock(r, m, body->house, true, why);
    if (ok)
        ok = ReadSeatEntries(r, *body, true, why);
    // Starts from the current option: the body carries a new one only when x is 0, and otherwise
    // the assignment at the end changes nothing.
    uint8_t x = 0, option = roomOption, trailer = 0;
    if (ok) {
        r >> x;
        if (x == 0)
            r >> option;
        r >> trailer;
        ok = r.Ok();
        if (!ok)
            why = "the body ends after the seat entries";
    }
    if (!ok) {
        LogRoomMsg("CRoomSession::OnRoomRefresh", "room refresh 3014 refused: " + why);
        return;
    }
    ApplyRoomBody(*body, true);
    roomOption = option;
    roomTrailerByte = trailer;
    familyFlag = 0;
}

// Applies a fully read room, for an entry or a refresh. Settings and house come first, then the
// normalising chain, then the seats, which use the roomNumber and localSeat set by the header.
void CRoomSession::ApplyRoomBody(const SRoomBody& body, bool refresh)
{
    ApplyHeader(body.header, true);
    sceneByte = body.sceneByte;
    houseRoom = body.houseRoom;
    if (!refresh) {
        // Must be taken before NormaliseRoomClass, which may change roomClass.
        roomClassAsCreated = roomClass;
        ringEffect1 = NoteModItemToFlag(body.ringItems[0]);
        ringEffect2 = NoteModItemToFlag(body.ringItems[1]);
    }
    CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    if (!refresh && mgr && mgr->GetOwnInfo())
        mgr->GetOwnInfo()->m_room.ringValue = body.ringValue;
    if (houseRoom) {
        const SRoomHouseBlock& h = body.house;
        houseId = h.houseId;
        houseByteA = h.byteA;
        houseByteB = h.byteB;
        houseValueA = h.valueA;
        houseValueB = h.valueB;
        std::memcpy(roomPassword, h.password, sizeof(roomPassword));
        ApplyHouseSeats(h);
    }
    NormaliseRoomClass();
    // On a refresh, an odd stage value means the layout is drawn here: 5 & 1 is 1, so stageLayout
    // becomes a random 0, 1 or 2. Even values, and an entry's value of either kind, go through
    // ApplyStageValue.
    if (refresh && (body.header.stageValue & 1)) {
        stageLayoutRandom = 1;
        stageLayout = static_cast<uint32_t>(RuntimeRand() % 3);
    } else {
        ApplyStageValue(body.header.stageValue);
    }
    NormaliseGameMode();
    SaveModes();
    RememberSong();
    NormaliseSongNumbers();
    NormaliseScene();

    for (int p = 0; p < kRoomSeats; ++p) {
        const SSeatEntry& e = body.seats[p];
        seatStates[p] = e.state;
        if (e.state == SEAT_OPEN || e.state == SEAT_CLOSED)
            seatPlayers[p] = nullptr;
        if (e.state != SEAT_OCCUPIED || !e.player)
            continue;
        // Cleared first, so that a seat whose record can't be found or made below doesn't keep an
        // earlier player.
        seatPlayers[p] = nullptr;
        if (!mgr)
            continue;
        const SRoomPlayerBlock& b = *e.player;
        // On entry a known player's record is reused as it stands, and only a missing one is
        // added. A refresh always passes the block's fields to the manager.
        CPlayerInfo* record = refresh ? nullptr : mgr->FindPlayer(b.fields.m_name);
        if (!record) {
            mgr->AddOrUpdatePlayer(b.fields, false, false);
            record = mgr->FindPlayer(b.fields.m_name);
        }
        if (!record)
            continue;
        const CPlayerInfo* own = mgr->GetOwnInfo();
        // An entry answer identifies the local player by the seat in its header, a refresh by
        // name.
        const bool local = refresh ? SameName(own, b.fields.m_name) : p == localSeat;
        if (local && b.petId == -1 && own)
            mgr->GetOwnInfo()->m_pCurrentPet = nullptr;
        // For the local player the pets are kept, so the room's single-pet rule doesn't delete the
        // player's own. Only a refresh has value10i to apply.
        ApplyRoomPlayerBlock(*record, b, refresh, local);
        record->m_seat = roomNumber;
        seatPlayers[p] = record;
    }
}

void CRoomSession::OnIntoRoomBCAck(CMsg& m)
{
    CBodyReader r(m);
    uint8_t host = 0, seat = 0;
    r >> host >> seat;
    auto block = std::make_unique<SRoomPlayerBlock>();
    std::string why;
    // The whole block is read before the seat is judged or the host seat changes, so a refused
    // message leaves the room untouched.
    if (!r.Ok() || !ReadRoomPlayerBlock(r, *block, false, why)) {
        LogRoomMsg("CRoomSession::OnIntoRoomBCAck", "player entered 3004 refused: " + why);
        return;
    }
    if (seat >= kRoomSeats) {
        LogRoomMsg("CRoomSession::OnIntoRoomBCAck", "player entered 3004 names seat " + std::to_string(seat));
        return;
    }
    hostSeat = host;
    CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    if (!mgr)
        return;
    // The manager first gets a small record: name, level, value1 and visible. The rest follows
    // from ApplyRoomPlayerBlock, which keeps the stored visible value because the block has none.
    CPlayerInfo entered;
    std::memcpy(entered.m_name, block->fields.m_name, sizeof(entered.m_name));
    entered.m_level = block->fields.m_level;
    entered.m_room.value1 = block->fields.m_room.value1;
    entered.m_room.visible = 1;
    mgr->AddOrUpdatePlayer(entered, false, false);
    // Looked up again by name, since the seat must point at the manager's record and not at the
    // local `entered`.
    CPlayerInfo* record = mgr->FindPlayer(entered.m_name);
    if (!record)
        return;
    seatPlayers[seat] = record;
    mgr->RequestPlayerExtra(entered.m_name);
    ApplyRoomPlayerBlock(*record, *block, false, SameName(mgr->GetOwnInfo(), record->m_name));
    seatStates[seat] = SEAT_OCCUPIED;
    record->m_seat = roomNumber;
}
