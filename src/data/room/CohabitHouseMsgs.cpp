// The shared house's messages: the house information, leaving, a resident leaving, the house
// style, and the into-house answer and broadcast with their resident records.
#include <string>
#include <utility>
#include <vector>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/items/WornSlots.h"
#include "data/player/ItemFlagMask.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/PlayerNames.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomSessionBlocks.h"
#include "net/Msg.h"

namespace {
constexpr const char* kHouseMsgLog = ".\\data\\CohabitHouseMsgs";

void LogHouseMsg(const char* function, const std::string& text)
{
    DataLogWarning(kHouseMsgLog, function, text);
}

// N is deduced from the array, so the size given to the copy cannot differ from the field's real
// one.
template <size_t N>
void ReadHouseText(CBodyReader& r, char (&field)[N], const char* function)
{
    CopyGbkFieldLogged(field, N, r.Text(), kHouseMsgLog, function);
}

// One resident as the into-house messages carry it is read whole (into the room's player block
// shape, the badges as its kind values) before it is applied. The values of the block without a
// named member of their own are kept in the record's room values and room fields, in block
// order.
bool ReadResidentBlock(CBodyReader& r, SRoomPlayerBlock& b, const char* function, std::string& why)
{
    // Fills only `b`; no stored record is touched. The callers can therefore drop a broken block
    // without having to undo anything.
    CPlayerInfo& f = b.fields;
    SRoomPlayerValues& v = f.m_room;
    ReadHouseText(r, f.m_name, function);
    r >> f.m_level >> v.value1;
    r >> f.m_gender >> v.value3 >> f.m_bodyShape >> f.m_bodyVariant >> v.value4 >> f.m_roomFlag1 >> f.m_roomFlag2;
    for (int32_t& value : f.m_roomValues)
        r >> value;
    // The shared reader takes over the part that other room messages have in common and supplies
    // its own reason when it fails.
    if (!ReadPlayerBlockCommon(r, b, function, why))
        return false;
    if (!r.Ok()) {
        why = "the body ends inside a resident block";
        return false;
    }
    // `why` may come back empty when the body simply ended, so a default text is put in its place
    // for the log.
    if (!ReadKindValues(r, b.kinds, why)) {
        why = "badges: " + (why.empty() ? std::string("the body ends inside them") : why);
        return false;
    }
    return true;
}

// The block's values from the sex byte to the aura pair (13006 copies the level and the byte
// after it too).
void ApplyResidentHeader(CPlayerInfo& d, const CPlayerInfo& f)
{
    // Copies value by value, so members of the record that the block does not carry keep their
    // contents.
    SRoomPlayerValues& v = d.m_room;
    const SRoomPlayerValues& fv = f.m_room;
    d.m_level = f.m_level;
    v.value1 = fv.value1;
    d.m_gender = f.m_gender;
    v.value3 = fv.value3;
    d.m_bodyShape = f.m_bodyShape;
    d.m_bodyVariant = f.m_bodyVariant;
    v.value4 = fv.value4;
    d.m_roomFlag1 = f.m_roomFlag1;
    d.m_roomFlag2 = f.m_roomFlag2;
    for (int i = 0; i < 3; ++i)
        d.m_roomValues[i] = f.m_roomValues[i];
    d.m_familyByte = f.m_familyByte;
    CopyGbkField(d.m_familyName, sizeof d.m_familyName, f.m_familyName);
    d.m_familyEmblem = f.m_familyEmblem;
    v.familyEmblemEffect = fv.familyEmblemEffect;
    v.headSticker = fv.headSticker;
    v.value2 = fv.value2;
    v.extraItem = fv.extraItem;
    v.title = fv.title;
    d.m_famePoints = f.m_famePoints;
    // Called right after the fame points it depends on are copied.
    d.UpdateFameLevel();
    v.value4i = fv.value4i;
    v.value5i = fv.value5i;
    v.bodySize = fv.bodySize;
    v.aura = fv.aura;
    v.value8 = fv.value8;
}

// Whether a house dress message counts `id` in the set of item flag `entry`, `flags` being the
// item's own flags (`ItemFlagMask`): the record's sets,
// but the answer (13006) adds 21768 and 21770 to flag 0, all three drop 15279 and 15283 from
// flag 5, the broadcast (13007) has 17358 and 17362 as flag 8, and the re-dress (13057) adds
// 17592 and 17594 to flag 8, has 27738 alone as flag 17 and adds 27693 to flag 25.
bool InHouseFlagSet(int entry, int32_t id, uint32_t flags, EHouseDress mode)
{
    // Tests one bit of the item's mask: for flags 0x21, `inSet(0)` and `inSet(5)` are true and the
    // others false.
    const auto inSet = [flags](int flag) { return ((flags >> flag) & 1) != 0; };
    switch (entry) {
    case 0:
        return inSet(0) || (mode == EHouseDress::kAnswer && (id == 21768 || id == 21770));
    case 5:
        // The two ids are ruled out first, so they do not count even when the record's own set
        // holds them.
        return id != 15279 && id != 15283 && inSet(5);
    case 8:
        // The two ids replace the record's set here instead of adding to it, so an item with bit 8
        // in its mask does not count in the broadcast unless it is one of them.
        if (mode == EHouseDress::kBroadcast)
            return id == 17358 || id == 17362;
        return inSet(8) || (mode == EHouseDress::kRedress && (id == 17592 || id == 17594));
    case 17:
        return mode == EHouseDress::kRedress ? id == 27738 : inSet(17);
    case 25:
        return inSet(25) || (mode == EHouseDress::kRedress && id == 27693);
    default:
        return inSet(entry);
    }
}

// The part kinds that place a worn item of a resident.
bool PlacesWornItem(int kind)
{
    return (kind >= 0 && kind <= 9) || kind == 50 || kind == 51 || (kind >= 57 && kind <= 66);
}

} // namespace

// Rebuilds the item flags and worn slots from a list of ids, for all three dress messages; `mode`
// selects where their rules differ. The ids are handled in list order and later ones can undo
// earlier ones: in the broadcast, an item of flag 3 takes flag 0 away, and a later item of flag 0
// alone sets it again.
void ApplyResidentWorn(CPlayerInfo& d, const std::vector<int32_t>& ids, EHouseDress mode)
{
    const bool broadcast = mode == EHouseDress::kBroadcast;
    ClearWornItems(d);
    for (int32_t id : ids) {
        const uint32_t flags = ItemFlagMask(id);
        for (int entry = 0; entry < CPlayerInfo::kItemFlags; ++entry) {
            // Entry 6 has no id set of its own, so no item can set it here. Entries run upwards,
            // so in the broadcast an item in the sets of both 0 and 3 first sets flag 0 and then
            // loses it.
            if (entry == 6 || !InHouseFlagSet(entry, id, flags, mode))
                continue;
            d.m_itemFlags[entry] = 1;
            // In the broadcast an item of flags 1-5 or 9-29 takes flag 0 away again.
            if (broadcast && ((entry >= 1 && entry <= 5) || entry >= 9))
                d.m_itemFlags[0] = 0;
        }
        // Applied after the item's own flags are set, once for each id.
        ApplyCoatRule(d, id);
        // In the re-dress the costume of flag 7 takes flag 0 away after each item.
        if (mode == EHouseDress::kRedress && d.m_itemFlags[7])
            d.m_itemFlags[0] = 0;
        // The empty id has no part kind to place, so it leaves the worn slots alone.
        if (id == kNoItem)
            continue;
        const int kind = PartKindOfItem(id);
        if (!PlacesWornItem(kind))
            continue;
        // Two items whose kinds share a slot do not both stay; the later one in the list replaces
        // the earlier.
        d.m_wornItems[WornSlotOfPartKind(kind)] = id;
    }
}

namespace {

// The block's four values and everything after them.
void ApplyResidentRest(CPlayerInfo& d, const SRoomPlayerBlock& b, bool broadcast)
{
    for (int i = 0; i < 4; ++i)
        d.m_room.values6to9[i] = b.fields.m_room.values6to9[i];
    // The into-house answer and the broadcast share this function and differ only in the dress
    // rules chosen here.
    ApplyResidentWorn(d, b.worn, broadcast ? EHouseDress::kBroadcast : EHouseDress::kAnswer);
    CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    if (b.petId == -1) {
        // No pet out: the pets the record owns stay.
        d.m_pCurrentPet = nullptr;
        d.m_currentPetId = -1;
    } else {
        // The last argument is true only when `d` is the own player's record, found by comparing
        // addresses and not names.
        SetRoomPet(d, b.petId, b.pet, mgr && mgr->GetOwnInfo() == &d);
    }
    // With an id of -1 the baby of the record stays. Otherwise the new one is built and hooked in
    // before the old one is deleted, so the record does not point to freed memory in between.
    if (b.babyId != -1) {
        CBabyInfo* old = d.m_pBaby;
        d.m_pBaby = new CBabyInfo(b.baby);
        d.m_babyId = b.babyId;
        delete old;
    }
    d.m_room.value9 = b.fields.m_room.value9;
    ApplyKindValues(d, b.kinds);
    // Comes last, when the worn items and kind values are in place.
    d.FillDefaultDress();
}

// The house has two residents, 0 and 1. An index from a message has to pass this test before it is
// used on `residents`.
constexpr bool IsResidentIndex(uint8_t index)
{
    return index <= 1;
}
} // namespace

// Hands each house message to its handler. It returns true for every input, a null message and
// unknown ids included, so the result does not tell whether anything was handled.
bool CCohabitRoomSession::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return true;
    switch (msg->GetID()) {
    case 13006: OnIntoRoomAck(*msg); break;
    case 13007: OnIntoRoomBCAck(*msg); break;
    case 13021: OnHouseInfo(*msg); break;
    case 13023: OnLeaveHouseAck(*msg); break;
    case 13024: OnResidentLeft(*msg); break;
    case 13042: OnPotStates(*msg); break;
    case 13053: OnHouseStyleAck(*msg); break;
    case 13070: OnHouseStyleBC(*msg); break;
    default: break;
    }
    return true;
}

// Applies the answer in stages: the header, the partner, the own slot, then the pots. Each stage
// is checked before it is applied, and a failure keeps the stages already done; with a broken
// partner block the house style is new while the pots are the old ones.
void CCohabitRoomSession::OnIntoRoomAck(CMsg& msg)
{
    static constexpr const char* kFunction = "CCohabitRoomSession::OnIntoRoomAck";
    CBodyReader r(msg);
    int32_t result = -1;
    r >> result;
    if (!r.Ok() || result != 0)
        return;
    uint8_t style = 0, newDistrict = 0, own = 0, newPotStyle = 0;
    int32_t wallpaper = 0, decoration = 0;
    // The header goes into locals first, so a body ending inside it cannot leave the session with
    // half of a new house.
    char name[sizeof houseName] = {};
    r >> newPotStyle;
    ReadHouseText(r, name, kFunction);
    r >> style >> newDistrict >> wallpaper >> decoration >> own;
    if (!r.Ok()) {
        LogHouseMsg(kFunction, "the body ends inside the house header; nothing changed");
        return;
    }
    potStyle = newPotStyle;
    CopyGbkField(houseName, sizeof houseName, name);
    // The message has one style byte, which serves for the house and the floor alike.
    houseStyle = floorStyle = style;
    district = newDistrict;
    wallpaperItem = wallpaper;
    decorationItem = decoration;
    ownResident = own;

    CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    const uint8_t partnerPresent = r.Get<uint8_t>();
    if (!r.Ok()) {
        LogHouseMsg(kFunction, "the body ends before the partner byte");
        return;
    }
    if (partnerPresent) {
        const uint8_t index = r.Get<uint8_t>();
        SRoomPlayerBlock block;
        std::string why;
        // The block has no length of its own, so when it cannot be read the position of the pots
        // is unknown and the rest must be given up.
        if (!r.Ok() || !ReadResidentBlock(r, block, kFunction, why)) {
            LogHouseMsg(kFunction, "partner: " + (why.empty() ? std::string("the body ends") : why) + "; the rest is not read");
            return;
        }
        partnerResident = index;
        CPlayerInfo* record = mgr ? mgr->FindPlayer(block.fields.m_name) : nullptr;
        // A partner without a record gets one that already holds the header values when it is
        // stored. The lookup is repeated because `residents` needs the stored record, not the
        // local one.
        if (mgr && !record) {
            CPlayerInfo fresh;
            CopyGbkField(fresh.m_name, sizeof fresh.m_name, block.fields.m_name);
            ApplyResidentHeader(fresh, block.fields);
            mgr->AddOrUpdatePlayer(fresh, false, false);
            record = mgr->FindPlayer(block.fields.m_name);
        }
        if (record) {
            ApplyResidentHeader(*record, block.fields);
            ApplyResidentRest(*record, block, false);
        }
        // Tested only after the partner's record was updated: index 5 still refreshes the player's
        // data, but gets no place in `residents`.
        if (!IsResidentIndex(index)) {
            LogHouseMsg(kFunction, "partner index " + std::to_string(index) + " names no resident; the rest is not read");
            return;
        }
        residents[index] = record;
    }
    // An own index above 1 ends the handling, so neither the own slot nor the pots are touched.
    if (!IsResidentIndex(own))
        return;
    // The slots point to records held by the player manager; the session does not own them.
    residents[own] = mgr ? mgr->GetOwnInfo() : nullptr;
    if (const CRoomSession* room = CRoomSession::Get())
        ownerId = room->localPlayerId;
    std::vector<SHouseSeatEntry> entries;
    std::string why;
    // The entries are read whole before they are applied, so a broken list keeps the old pots.
    if (!ReadHouseSeats(r, entries, why)) {
        LogHouseMsg(kFunction, "pots: " + why + "; the pots are kept");
        return;
    }
    ApplyHousePots(*this, entries, kFunction);
}

// Another resident came in: the block is read whole, the player is stored or updated, and the
// record is put in the resident's slot.
void CCohabitRoomSession::OnIntoRoomBCAck(CMsg& msg)
{
    static constexpr const char* kFunction = "CCohabitRoomSession::OnIntoRoomBCAck";
    CBodyReader r(msg);
    const uint8_t index = r.Get<uint8_t>();
    if (!r.Ok()) {
        LogHouseMsg(kFunction, "an empty body");
        return;
    }
    partnerResident = index;
    if (!IsResidentIndex(index)) {
        LogHouseMsg(kFunction, "resident index " + std::to_string(index) + " names no resident");
        return;
    }
    SRoomPlayerBlock block;
    std::string why;
    if (!ReadResidentBlock(r, block, kFunction, why)) {
        LogHouseMsg(kFunction, why + "; the resident is not changed");
        return;
    }
    CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get();
    if (!mgr)
        return;
    // Carries only the name, level, `value1` and the user-list mark; the remaining values are
    // applied to the stored record below.
    CPlayerInfo fresh;
    CopyGbkField(fresh.m_name, sizeof fresh.m_name, block.fields.m_name);
    fresh.m_level = block.fields.m_level;
    fresh.m_room.value1 = block.fields.m_room.value1;
    fresh.m_inUserList = 1;
    mgr->AddOrUpdatePlayer(fresh, false, false);
    CPlayerInfo* record = mgr->FindPlayer(fresh.m_name);
    // Set even when the lookup found nothing, so the slot does not keep pointing to an earlier
    // resident.
    residents[index] = record;
    if (!record)
        return;
    ApplyResidentHeader(*record, block.fields);
    ApplyResidentRest(*record, block, true);
}

// Does not test for the end of the body; the caller has to check the reader before it uses the
// entry.
void ReadCohabitPotEntry(CBodyReader& r, SCohabitPotEntry& entry)
{
    r >> entry.pot >> entry.kind >> entry.stage >> entry.value;
    for (uint8_t& care : entry.care)
        r >> care;
}

// The entries replace the whole state: all pots are cleared first, so one that is not listed ends
// up empty. Returns the pot numbers that could not be placed, for the caller to deal with.
std::vector<uint8_t> CCohabitRoomSession::StorePotEntries(const std::vector<SCohabitPotEntry>& entries)
{
    for (CohabitPotState* pot : pots)
        if (pot)
            ClearPotRecord(*pot);
    std::vector<uint8_t> skipped;
    for (const SCohabitPotEntry& e : entries) {
        // Pot numbers count from 1: pot 1 is `pots[0]`. 0, a number above `kPots` and a slot
        // without a pot object all count as skipped.
        CohabitPotState* pot = e.pot >= 1 && e.pot <= kPots ? pots[e.pot - 1] : nullptr;
        if (!pot) {
            skipped.push_back(e.pot);
            continue;
        }
        pot->kind = e.kind;
        pot->stage = e.stage;
        pot->value = uint32_t(e.value);
        // The four care bytes have a fixed order: bugs, unhappy, fertiliser, water.
        pot->bugs = e.care[0];
        pot->unhappy = e.care[1];
        pot->needsFertiliser = e.care[2];
        pot->needsWater = e.care[3];
        // Must follow the assignments, because the health is worked out from the pot's new state.
        RecomputePotHealth(*pot);
    }
    return skipped;
}

void CCohabitRoomSession::OnHouseInfo(CMsg& msg)
{
    static constexpr const char* kFunction = "CCohabitRoomSession::OnHouseInfo";
    CBodyReader r(msg);
    const uint32_t id = r.Get<uint32_t>();
    if (!r.Ok()) {
        LogHouseMsg(kFunction, "an empty body");
        return;
    }
    // With id 0 the house fields are not read and the photo part is next. The other members of
    // `info` keep their values; only its flag becomes 0.
    if (id != 0) {
        CohabitHouseInfo read;
        r >> read.address >> read.level;
        ReadHouseText(r, read.date, kFunction);
        ReadHouseText(r, read.text, kFunction);
        ReadHouseText(r, read.partnerName, kFunction);
        r >> read.disbandPending >> read.disbandRequester;
        if (!r.Ok()) {
            LogHouseMsg(kFunction, "the body ends inside the house information; nothing changed");
            return;
        }
        info = read;
    }
    // Set after `info = read`, which would otherwise overwrite the flag with the default of the
    // fresh structure.
    info.houseFlag = static_cast<int32_t>(id);
    houseId = static_cast<int32_t>(id);
    if (CPlayerInfoMgr* mgr = CPlayerInfoMgr::Get())
        mgr->m_houseTasksBlocked = 0;
    // Goes on in the same message where `r` stopped, so every field above must have been consumed.
    // If the photo is broken, the house information already applied stays.
    if (!ReadHouseData(msg))
        LogHouseMsg(kFunction, "the body ends inside the house photo; the photo is kept");
}

void CCohabitRoomSession::OnLeaveHouseAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    // Only the pointers are dropped; the players' records live on in the manager. The house's
    // style and pots are not touched either.
    residents[0] = residents[1] = nullptr;
    ownResident = partnerResident = kNoResident;
    ownerId = -1;
}

// Empties the slot of the resident who left; the record behind it is not deleted.
void CCohabitRoomSession::OnResidentLeft(CMsg& msg)
{
    CBodyReader r(msg);
    const uint8_t index = r.Get<uint8_t>();
    if (!r.Ok())
        return;
    partnerResident = index;
    if (IsResidentIndex(index))
        residents[index] = nullptr;
    else
        LogHouseMsg("CCohabitRoomSession::OnResidentLeft", "resident index " + std::to_string(index) + " names no resident");
}

void CCohabitRoomSession::OnPotStates(CMsg&)
{
    // Each house state reads its own pot answer in the result layout; the session keeps its
    // pots from the into-house answer and the room messages.
}

void CCohabitRoomSession::OnHouseStyleAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok() || result != 0)
        return;
    // After the result the answer has the same layout as the broadcast, so the broadcast's handler
    // reads the rest, starting behind the four bytes already taken here.
    OnHouseStyleBC(msg);
}

void CCohabitRoomSession::OnHouseStyleBC(CMsg& msg)
{
    CBodyReader r(msg);
    uint8_t style = 0;
    int32_t wallpaper = 0, decoration = 0;
    // All three values are read before any is stored, so a short body cannot mix an old wallpaper
    // with a new style.
    r >> style >> wallpaper >> decoration;
    if (!r.Ok()) {
        LogHouseMsg("CCohabitRoomSession::OnHouseStyleBC", "the body ends inside the house style; nothing changed");
        return;
    }
    houseStyle = floorStyle = style;
    wallpaperItem = wallpaper;
    decorationItem = decoration;
}
