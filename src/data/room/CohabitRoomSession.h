#pragma once
// The shared (cohabit) house the player lives in or visits: one process-wide instance. The
// router offers it every message after the room session (the system root links it); it reads
// the house messages and leaves the others unread. The house scenes, dialogs and chat read its
// fields; the room session's house-room readers also write the pots and the photo.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/house/CohabitHouseInfo.h"

class CBodyReader;
class CMsg;
class CPlayerInfo;

// The house photo: both residents' poses and dress as the photo booth shows them.
struct SHousePhoto {
    uint8_t present = 0;
    float positions[2][3] = {};
    float directions[2][3] = {};
    uint8_t animate[2] = {};
    int32_t poseMotion[2] = {};
    int32_t background = 0;
    int32_t dress[2][21] = {};
    uint8_t sex[2] = {}, bodySize[2] = {}, skinTone[2] = {};
};

// One garden pot as the server reports it.
struct CohabitPotState {
    uint8_t kind = 0;        // plant kind, 0 = empty pot
    uint32_t value = 0;      // growth value
    uint8_t bugs = 255;      // the four condition bytes, 255 = not reported yet
    uint8_t unhappy = 255;
    uint8_t needsFertiliser = 255;
    uint8_t needsWater = 255;
    uint8_t healthy = 0;     // 1 when all four condition bytes are 0
    uint8_t stage = 0;       // 1 sprout, 2 growing, 3 blooming
};

// healthy = 1 when the four condition bytes are all 0, else 0.
inline void RecomputePotHealth(CohabitPotState& pot)
{
    pot.healthy = pot.bugs == 0 && pot.unhappy == 0 && pot.needsFertiliser == 0 && pot.needsWater == 0 ? 1 : 0;
}

// An empty pot: kind, value and stage 0, the condition bytes not reported (255).
inline void ClearPotRecord(CohabitPotState& pot)
{
    pot.kind = 0;
    pot.value = 0;
    pot.stage = 0;
    pot.bugs = pot.unhappy = pot.needsFertiliser = pot.needsWater = 255;
}

// One pot entry of the garden answers (a house room's 13042, the house information's 2081): pot
// number 1..6, kind, stage, value and the four care bytes.
struct SCohabitPotEntry {
    static constexpr size_t kBytes = 11;
    uint8_t pot = 0, kind = 0, stage = 0;
    int32_t value = 0;
    uint8_t care[4] = {};
};
void ReadCohabitPotEntry(CBodyReader& r, SCohabitPotEntry& entry);

// Reads a house photo block into `photo` (present 1) when its presence byte is 1; `photo`
// is left alone otherwise. False when the body ends inside the block.
bool ReadHousePhoto(CMsg& msg, SHousePhoto& photo);

// Which house message dresses a resident: each has its own item-flag sets.
enum class EHouseDress { kAnswer, kBroadcast, kRedress };
// A resident's worn items of a house message: the worn slots and item flags (but 6) cleared,
// then each id sets its flags and takes its part's slot.
void ApplyResidentWorn(CPlayerInfo& record, const std::vector<int32_t>& ids, EHouseDress mode);

class CCohabitRoomSession {
public:
    static constexpr int kPots = 6;
    static constexpr uint8_t kNoResident = 255;

    CCohabitRoomSession();
    ~CCohabitRoomSession();
    CCohabitRoomSession(const CCohabitRoomSession&) = delete;
    CCohabitRoomSession& operator=(const CCohabitRoomSession&) = delete;

    static CCohabitRoomSession* Get();

    // Reads the house photo block; a presence byte other than 1 keeps the earlier photo. False
    // when the body ends inside the block (the photo is then left as it was).
    bool ReadHouseData(CMsg& msg);

    // The house messages: 13006, 13007, 13021, 13023, 13024, 13042, 13053 and 13070 are read,
    // every other id is left unread. Always true (the router rewinds for the next reader).
    bool OnNetMsg(CMsg* msg);
    void OnIntoRoomAck(CMsg& msg);   // 13006
    void OnIntoRoomBCAck(CMsg& msg); // 13007
    void OnHouseInfo(CMsg& msg);     // 13021
    void OnLeaveHouseAck(CMsg& msg); // 13023
    void OnResidentLeft(CMsg& msg);  // 13024
    void OnPotStates(CMsg& msg);     // 13042
    void OnHouseStyleAck(CMsg& msg); // 13053
    void OnHouseStyleBC(CMsg& msg);  // 13070

    // The player manager moved (`now`) or freed (null) a record: a resident slot follows it.
    void OnRecordMoved(const CPlayerInfo* gone, CPlayerInfo* now);
    // Every pot empty, its condition bytes not reported.
    void ResetPots();
    // Every pot emptied (care bytes not reported), then each entry stored in the pot of its
    // number with its health recomputed; the numbers that name no pot are returned.
    std::vector<uint8_t> StorePotEntries(const std::vector<SCohabitPotEntry>& entries);

    char houseName[25] = {};         // the owner's house name
    CPlayerInfo* residents[2] = {};  // the player manager's records, never deleted here
    uint8_t ownResident = 255;
    CohabitPotState* pots[kPots] = {};
    uint8_t potStyle = 255;          // 0 plain, 1 and 2 the better pot models
    uint8_t partnerResident = 255;
    uint8_t movingResident = 0;      // the resident whose walk was reported last (0 until one is)
    uint8_t floorStyle = 0;          // the house style as the floor reads it (3: floor effect shown twice)
    uint8_t houseStyle = 255;        // 1..3, chooses the wallpaper table
    uint8_t district = 0;            // 1..4 once the house is entered
    int32_t wallpaperItem = INT_MAX; // 400101.. (0 none)
    int32_t decorationItem = INT_MAX; // floor item 400201.. (0 none)
    // The player id the house scenes take for the owner: the room session's own player id once
    // 13006 names an own resident, -1 again after leaving the house.
    int32_t ownerId = -1;
    int32_t houseId = -1;            // house number; -1 until the house information arrives
    // The house information (13021) beyond the id: address, level, date, text, partner and the
    // disband in waiting (its house flag follows the id).
    CohabitHouseInfo info;
    uint8_t entry = 0;               // set with every 13005 sent; the hall tests and clears it
    SHousePhoto photo;
};
