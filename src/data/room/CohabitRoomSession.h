#pragma once
// The shared (cohabit) house the player lives in or visits: one process-wide instance. This
// holds the fields the house scenes read; the house messages that fill them arrive with the
// house states.
#include <climits>
#include <cstdint>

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

// Reads a house photo block into `photo` (present 1) when its presence byte is 1; `photo`
// is left alone otherwise. False when the body ends inside the block.
bool ReadHousePhoto(CMsg& msg, SHousePhoto& photo);

class CCohabitRoomSession {
public:
    static constexpr int kPots = 6;

    CCohabitRoomSession();
    ~CCohabitRoomSession();
    CCohabitRoomSession(const CCohabitRoomSession&) = delete;
    CCohabitRoomSession& operator=(const CCohabitRoomSession&) = delete;

    static CCohabitRoomSession* Get();

    // Reads the house photo block; a presence byte other than 1 keeps the earlier photo. False
    // when the body ends inside the block (the photo is then left as it was).
    bool ReadHouseData(CMsg& msg);

    CPlayerInfo* residents[2] = {};
    uint8_t ownResident = 255;
    CohabitPotState* pots[kPots] = {};
    uint8_t potStyle = 255;          // 0 plain, 1 and 2 the better pot models
    uint8_t partnerResident = 255;
    uint8_t movingResident = 255;    // the resident whose walk was reported last
    uint8_t floorStyle = 0;          // 3 is the two-part style (floor effect shown twice)
    uint8_t houseStyle = 255;        // 1..3, chooses the wallpaper table
    int32_t wallpaperItem = INT_MAX; // 400101.. (0 none)
    int32_t decorationItem = INT_MAX; // floor item 400201.. (0 none)
    int32_t ownerId = -1;            // player id of the house owner
    int32_t houseId = -1;            // house number; -1 until the house information arrives
    uint8_t houseState = 255;        // the house information's state byte (0: the house can be used)
    uint8_t entry = 0;               // set with every 13005 sent; the hall tests and clears it
    SHousePhoto photo;
};
