/*
 * Turns the bodies of room messages into plain structs and copies those structs into player
 * records and the shared-house session. The read functions take fields in wire order from one
 * CBodyReader, whose position and error state carry over from call to call, so their order is the
 * message layout. Counts are checked against the body before a vector is sized. The apply
 * functions run later, on finished structs, and keep the record values that the block doesn't
 * carry. A caller reads the whole message first and applies second, so a refused body leaves the
 * room as it was.
 */
#include "data/room/RoomSessionBlocks.h"

#include <cstring>

#include "data/DataNet.h"
#include "data/items/PetBlocks.h"
#include "data/items/WornSlots.h"
#include "net/Msg.h"

namespace {
// Wire size of one entry: seat, first byte and last byte, a 4-byte value and four condition bytes,
// 11 in total. It must match the reads in ReadHouseSeats, since the count check relies on it: 6
// entries need 66 bytes.
constexpr size_t kHouseSeatEntrySize = 1 + 1 + 1 + 4 + 4;
// A 4-byte value followed by its 1-byte kind, as ReadKindValues reads them.
constexpr size_t kKindEntrySize = 5;
constexpr const char* kRoomSessionBlocksLog = ".\\data\\RoomSessionBlocks";
} // namespace

bool ReadRoomHeader(CBodyReader& r, SRoomSettingsHeader& h, bool withRoomNumber, std::string& why)
{
    if (withRoomNumber)
        r >> h.roomNumber;
    r >> h.localSeat >> h.localTeam;
    r.Text(h.roomName);
    r >> h.roomStyle >> h.songId >> h.vzSongId >> h.hunterSongId >> h.colorfulSongId >> h.sceneId >> h.stageValue;
    r >> h.roomClass >> h.vzMode >> h.gameMode >> h.hunterByte >> h.keyStyle >> h.difficulty >> h.hostSeat >>
        h.levelBand >> h.vzTempoBand >> h.hunterLevelBand;
    // One check after the whole run is enough, because a failed read stays recorded in the reader.
    if (!r.Ok()) {
        why = "the body ends inside the room settings";
        return false;
    }
    return true;
}

bool ReadRoomHouseBlock(CBodyReader& r, CMsg& msg, SRoomHouseBlock& b, bool withHouseId, std::string& why)
{
    r >> b.houseByte;
    // The room-created answer carries no house id and passes false here; its handler takes the id
    // from the shared-house session instead.
    b.hasHouseId = withHouseId;
    if (withHouseId)
        r >> b.houseId;
    r >> b.byteA >> b.byteB >> b.valueA >> b.valueB;
    r.Text(b.password);
    if (!ReadHouseSeats(r, b.seats, why))
        return false;
    // The photo is read from the message itself, not through r, so it must come after every other
    // field of the block.
    if (!ReadHousePhoto(msg, b.photo)) {
        why = "the body ends inside the house block";
        return false;
    }
    return true;
}

bool ReadHouseSeats(CBodyReader& r, std::vector<SHouseSeatEntry>& seats, std::string& why)
{
    const int32_t count = r.Get<int32_t>();
    // The count comes from the body, so it is tested before resize; otherwise a negative or huge
    // number would become an enormous allocation.
    if (!r.Ok() || !r.CanHold(count, kHouseSeatEntrySize)) {
        why = "house seat count " + std::to_string(count) + " does not fit the body";
        return false;
    }
    seats.resize(static_cast<size_t>(count));
    for (SHouseSeatEntry& e : seats) {
        r >> e.seat >> e.firstByte >> e.lastByte >> e.value;
        for (uint8_t& byte : e.bytes)
            r >> byte;
    }
    if (!r.Ok()) {
        why = "the body ends inside the house seats";
        return false;
    }
    return true;
}

// Entries arrive as value, then kind. When the count fits but an entry read fails, this returns
// false and leaves `why` alone, so callers supply their own reason.
bool ReadKindValues(CBodyReader& r, std::vector<std::pair<int32_t, uint8_t>>& kinds, std::string& why)
{
    const int32_t count = r.Get<int32_t>();
    if (!r.Ok() || !r.CanHold(count, kKindEntrySize)) {
        why = "kind value count " + std::to_string(count) + " does not fit the body";
        return false;
    }
    kinds.resize(static_cast<size_t>(count));
    for (auto& [value, kind] : kinds)
        r >> value >> kind;
    return r.Ok();
}

void ReadSeatValues(CBodyReader& r, SSeatValues& seat)
{
    r >> seat.walkDirection >> seat.walking >> seat.x >> seat.y >> seat.z;
}

bool ReadWornList(CBodyReader& r, std::vector<int32_t>& worn, std::string& why)
{
    const int32_t count = r.Get<int32_t>();
    if (!r.Ok() || !r.CanHold(count, 4)) {
        why = "worn-item count " + std::to_string(count) + " does not fit the body";
        return false;
    }
    worn.resize(static_cast<size_t>(count));
    for (int32_t& id : worn)
        r >> id;
    return r.Ok();
}

void ReadPetAndBaby(CBodyReader& r, int32_t& petId, CPetInfo& pet, int32_t& babyId, CBabyInfo& baby)
{
    r >> petId;
    // A failed id read must not start a pet block, hence Ok() before the -1 test. The function
    // returns nothing; callers learn of a short body from r.Ok().
    if (r.Ok() && petId != -1) {
        pet.m_id = petId;
        ReadPetBlock(r, pet);
    }
    r >> babyId;
    if (r.Ok() && babyId != -1) {
        baby.m_id = babyId;
        ReadBabyBlock(r, baby);
    }
}

// True means only that the worn list was read: the pet, the baby and the last value may still have
// run past the end, so the caller has to test r.Ok() before using the block.
bool ReadPlayerBlockCommon(CBodyReader& r, SRoomPlayerBlock& b, const char* function, std::string& why)
{
    CPlayerInfo& f = b.fields;
    SRoomPlayerValues& v = f.m_room;
    r >> f.m_familyByte;
    CopyGbkFieldLogged(f.m_familyName, sizeof f.m_familyName, r.Text(), kRoomSessionBlocksLog, function);
    r >> f.m_familyEmblem >> v.familyEmblemEffect >> v.headSticker >> v.value2 >> v.extraItem >> v.title >>
        f.m_famePoints >> v.value4i >> v.value5i >> v.bodySize >> v.aura >> v.value8;
    for (int32_t& value : v.values6to9)
        r >> value;
    if (!ReadWornList(r, b.worn, why))
        return false;
    ReadPetAndBaby(r, b.petId, b.pet, b.babyId, b.baby);
    r >> v.value9;
    return true;
}

bool ReadRoomPlayerBlock(CBodyReader& r, SRoomPlayerBlock& b, bool withValue10, std::string& why)
{
    CPlayerInfo& f = b.fields;
    SRoomPlayerValues& v = f.m_room;
    r.Text(f.m_name);
    r >> f.m_level >> v.value1 >> f.m_gender >> f.m_playSide >> f.m_roomTeam >> f.m_roomReady >> v.value3 >>
        v.value4 >> v.presetOutfit;
    ReadSeatValues(r, v.seat);
    if (!ReadPlayerBlockCommon(r, b, "ReadRoomPlayerBlock", why))
        return false;
    for (uint8_t& value : v.values10to12)
        r >> value;
    if (!r.Ok() || !ReadKindValues(r, b.kinds, why)) {
        // ReadKindValues sets a reason for a bad count only; the other failures that reach this
        // point get the general one.
        if (why.empty())
            why = "the body ends inside a player block";
        return false;
    }
    if (withValue10)
        r >> v.value10i;
    r >> v.levelHidden >> v.value12i >> v.shrink;
    if (!r.Ok()) {
        why = "the body ends inside a player block";
        return false;
    }
    return true;
}

void ApplyKindValues(CPlayerInfo& d, const std::vector<std::pair<int32_t, uint8_t>>& kinds)
{
    if (!kinds.empty())
        d.m_hasKindValues = 1;
    // Kinds absent from the new list must read -1 and not keep an earlier value.
    for (int32_t& value : d.m_kindValues)
        value = -1;
    // Kinds 1 to 6 map to indexes 0 to 5, so the pair (70, 2) stores 70 in m_kindValues[1]. Other
    // kinds are skipped, and for a repeated kind the last entry wins.
    for (const auto& [value, kind] : kinds)
        if (kind >= 1 && kind <= 6)
            d.m_kindValues[kind - 1] = value;
}

void SetRoomPet(CPlayerInfo& d, int32_t petId, const CPetInfo& pet, bool ownRecord)
{
    d.m_currentPetId = petId;
    if (!ownRecord) {
        // Another player's record holds the one pet the room shows: the old one goes once.
        for (int i = 1; i < CPlayerInfo::kMaxPets; ++i) {
            delete d.m_pets[i];
            d.m_pets[i] = nullptr;
        }
        // The record owns its pets, so the old one is freed before its pointer is replaced.
        // m_pCurrentPet may still point at a freed pet until it is set below.
        delete d.m_pets[0];
        d.m_pets[0] = new CPetInfo(pet);
        d.m_petCount = 1;
        d.m_pCurrentPet = d.m_pets[0];
        return;
    }
    int place = -1;
    // Two passes, so that a pet already stored is found even when a free place comes before it; a
    // single pass could store the same id twice.
    for (int i = 0; i < CPlayerInfo::kMaxPets && place < 0; ++i)
        if (d.m_pets[i] && d.m_pets[i]->m_id == petId)
            place = i;
    for (int i = 0; i < CPlayerInfo::kMaxPets && place < 0; ++i)
        if (!d.m_pets[i])
            place = i;
    // With no matching id and no free place, no stored pet is thrown out; the record just has no
    // current pet object.
    if (place < 0) {
        d.m_pCurrentPet = nullptr;
        return;
    }
    // Overwriting in place keeps the object's address and the pet count; only a newly filled place
    // raises the count.
    if (d.m_pets[place]) {
        *d.m_pets[place] = pet;
    } else {
        d.m_pets[place] = new CPetInfo(pet);
        d.m_petCount = static_cast<uint8_t>(d.m_petCount + 1);
    }
    d.m_pCurrentPet = d.m_pets[place];
}

void ApplyRoomPlayerBlock(CPlayerInfo& d, const SRoomPlayerBlock& b, bool withValue10, bool keepPets)
{
    const CPlayerInfo& f = b.fields;
    // The block doesn't carry the six values copied back below, so they are taken from the stored
    // record first. Without that, the assignment to m_room would reset them to the block's
    // defaults.
    SRoomPlayerValues room = f.m_room;
    room.visible = d.m_room.visible;
    room.ringValue = d.m_room.ringValue;
    room.value3059 = d.m_room.value3059;
    room.titleHidden = d.m_room.titleHidden;
    std::memcpy(room.plantMarks, d.m_room.plantMarks, sizeof room.plantMarks);
    room.furniturePlace = d.m_room.furniturePlace;
    if (!withValue10)
        room.value10i = d.m_room.value10i;
    d.m_room = room;
    d.m_level = f.m_level;
    d.m_gender = f.m_gender;
    d.m_playSide = f.m_playSide;
    d.m_roomTeam = f.m_roomTeam;
    d.m_roomReady = f.m_roomReady;
    d.m_familyByte = f.m_familyByte;
    std::memcpy(d.m_familyName, f.m_familyName, sizeof(d.m_familyName));
    d.m_familyEmblem = f.m_familyEmblem;
    d.m_famePoints = f.m_famePoints;
    // Runs after the new fame points are stored, so that it works from them.
    d.UpdateFameLevel();
    ApplyWornItems(d, b.worn);
    // Only the shown pet is cleared; the pets stored in the record stay.
    if (b.petId == -1) {
        d.m_pCurrentPet = nullptr;
        d.m_currentPetId = -1;
    } else if (!keepPets) {
        SetRoomPet(d, b.petId, b.pet, false);
    }
    if (b.babyId != -1) {
        delete d.m_pBaby;
        d.m_pBaby = new CBabyInfo(b.baby);
        d.m_babyId = b.babyId;
    }
    ApplyKindValues(d, b.kinds);
    d.FillDefaultDress();
}

void ApplyHouseSeats(const SRoomHouseBlock& b)
{
    CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (!house)
        return;
    house->potStyle = b.houseByte;
    ApplyHousePots(*house, b.seats, "ApplyHouseSeats");
    // A block without a photo leaves the session's earlier photo in place.
    if (b.photo.present == 1)
        house->photo = b.photo;
}

void ApplyHousePots(CCohabitRoomSession& house, const std::vector<SHouseSeatEntry>& seats, const char* function)
{
    house.ResetPots();
    for (const SHouseSeatEntry& e : seats) {
        // The range is tested before the pointer, since seat 0 would index pots[-1]. A pot may
        // also be null, and such an entry is skipped too.
        if (e.seat < 1 || e.seat > CCohabitRoomSession::kPots || !house.pots[e.seat - 1]) {
            LogRoomMsg(function, "pot number " + std::to_string(e.seat) + " names no pot; skipped");
            continue;
        }
        CohabitPotState& pot = *house.pots[e.seat - 1];
        pot.kind = e.firstByte;
        pot.value = static_cast<uint32_t>(e.value);
        pot.stage = e.lastByte;
        pot.bugs = e.bytes[0];
        pot.unhappy = e.bytes[1];
        pot.needsFertiliser = e.bytes[2];
        pot.needsWater = e.bytes[3];
        // Healthy only when all four condition bytes are 0: {0, 1, 0, 0} gives unhappy 1 and
        // healthy 0.
        pot.healthy = e.bytes[0] == 0 && e.bytes[1] == 0 && e.bytes[2] == 0 && e.bytes[3] == 0 ? 1 : 0;
    }
}
