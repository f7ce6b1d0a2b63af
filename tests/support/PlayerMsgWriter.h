#pragma once
// Builds the bodies of the player information messages (own player information 2001, user,
// friend and black lists, tasks, honours, constellation) for tests, benchmarks and fuzz seeds.
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/Msg.h"

struct SPetBlock {
    int32_t id = 1;
    std::string name;
    int32_t kind = 1000120;
    std::string text2;
    uint8_t isOut = 0;
    uint8_t level = 1;
    int32_t exp = 0;
    int16_t hunger = 0, mood = 0, value2 = 0;
    uint8_t stage = 1;
    int32_t dressInWireOrder[13] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                                    INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    uint8_t byte2 = 0;
    int32_t value3 = -1, value4 = -1;
};

struct SBabyBlock {
    std::string name;
    int32_t value1 = 1100000;
    uint8_t byte2 = 0;
    int16_t value2 = 0;
    uint8_t byte0 = 0, byte1 = 0;
};

struct STeamBlock {
    int32_t teamId = 0; // 0: nothing more is written
    std::string name;
    uint16_t value1 = 0;
    uint8_t orderFlag = 0;
    uint16_t value2 = 0, value3 = 0;
    int32_t marker = -1; // not -1: the partner name follows
    std::string partner;
};

// Every field of 2001 in body order (numbers are the record positions #1 to #73).
struct SUserInfoSpec {
    int32_t result = 0;
    int32_t ownId = 0;
    std::string name;
    uint8_t gender = 0, loverRing = 0;
    std::string loverName;
    uint8_t closeFriendRing = 0;
    std::string closeFriendName;
    int32_t profileValue1 = 0;
    uint8_t listFlag = 1;
    int32_t experience = 0, wins = 0, losses = 0, pkWins = 0, pkLosses = 0;
    uint8_t charmLevel = 0, mvpLevel = 0;
    int32_t stats[4] = {};
    int32_t gCoins = 0, mCoins = 0;
    uint16_t listShort1 = 0, listShort2 = 0;
    int32_t points2 = 0;
    uint8_t bodyShape = 0, bodyVariant = 0;
    int32_t listValue = 0;
    uint8_t profileByte3 = 0;
    int32_t baseParts[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX}; // entries 1, 2, 3, 5
    std::vector<int32_t> worn;
    std::string familyName; // empty: #33 to #39 are not written
    int32_t familyId = 0;
    int16_t familyEmblem = 0;
    uint8_t familyRole = 0;
    int32_t familyValue = 0;
    uint8_t familyLevel = 0;
    std::string familyText;
    uint8_t familyByte = 0;
    int32_t thirdPoints = 0, extraValue2 = 0;
    uint16_t extraShort = 0;
    int32_t extraValue1 = 0;
    uint16_t extraShorts[8] = {};
    int16_t luck = 0;
    int32_t currentPetId = -1;
    std::vector<SPetBlock> pets;
    int32_t babyId = -1; // not -1: the baby block follows
    SBabyBlock baby;
    uint8_t zodiac = 255, onlineTimeHidden = 0;
    int32_t onlineMinutes = 0;
    uint8_t byte59 = 255;
    int32_t famePoints = 0;
    int32_t values2[3] = {}; // record entries 7, 4, 5
    STeamBlock team;
    uint8_t promoterState = 0, listByte1 = 0, listByte2 = 0, starCount = 0, heartCount = 0;
    int32_t angelPoints = 0;
    uint8_t angelLevel = 0;
    int32_t hunterPoints = 0;
    std::vector<std::pair<int32_t, uint8_t>> typed; // {value, kind}
    int32_t points1 = 0, points3 = 0;
};

struct SUserListEntry {
    std::string name;
    uint16_t level = 1;
    uint8_t gender = 0, listFlag = 1, status = 255;
    int32_t icon = INT_MAX;
    uint8_t listByte2 = 0, listByte1 = 0;
    int32_t value = 0, sortKey = 0;
};

struct SFriendEntry {
    std::string name;
    uint8_t listByte2 = 0, listByte1 = 0;
    int32_t sortKey = 0;
};

struct SHonourProgress {
    int32_t id = 0, progress = 0;
    uint8_t kind = 0;
    int32_t goal = 0;
};

// Every field of the player card 2038 in body order (rows 1 to 62).
struct SPlayerCardSpec {
    int32_t result = 0;
    std::string name;
    uint8_t sex = 1;
    std::string coupleName;
    uint8_t coupleBackKind = 0;
    std::string text6;
    int32_t value7 = 0;
    uint8_t byte8 = 0;
    std::string secondPartner;
    int32_t intimacy = 0;
    uint8_t byte11 = 0, titleId = 0;
    int32_t famePoints = 0, experience = 0, gMoney = 0, mMoney = 0, charmValue = 0;
    uint8_t charmLevel = 0;
    int32_t mvpPoints = 0;
    uint8_t mvpLevel = 0, twtHidden = 0;
    int32_t results[6] = {}; // normal wins, losses, second-style wins, losses, second pair
    int32_t judged[4] = {};  // perfect, good, bad, miss
    uint8_t weightKind = 0, byte33 = 0;
    int32_t backgroundItem = 0, gradePoints = 0, weeklyScore = 0;
    uint16_t medalBits = 0;
    int32_t values38[4] = {};
    std::vector<int32_t> worn;
    std::string familyName; // empty: the family fields are not written
    int16_t familyValue = 0;
    uint8_t familyByte = 0;
    int32_t familyContribution = 0;
    uint8_t inFamily = 1;
    std::string familyText;
    uint8_t openBill = 0, openInvite = 0, openInfo = 1;
    bool writeProfile = true; // row 45 (the reader expects it when open info is set or the card is one's own)
    uint8_t age = 0;
    std::string city, im, constellation;
    int32_t value46 = 0;
    int16_t puzzleMasks[8] = {};
    int32_t miniDancerMinutes = 0;
    int16_t luck = 0;
    uint8_t bytes50[2] = {};
    int32_t sendCount = 0;
    int32_t values52[3] = {};
    std::vector<SPetBlock> pets;
    int32_t babyId = -1;
    SBabyBlock baby;
    uint8_t zodiac = 0;
    int32_t value56 = 0, angelValue = 0;
    uint8_t angelLevel = 0;
    int32_t values59[4] = {};
    int32_t performanceHidden = 0, value61 = 0;
    std::vector<std::pair<int32_t, uint8_t>> titles; // {value, slot}
};
CMsg MakePlayerCard(const SPlayerCardSpec& spec);

CMsg MakeUserInfo(const SUserInfoSpec& spec);
// 2011; `more` non-zero says that a later part of the list follows.
CMsg MakeUserList(const std::vector<SUserListEntry>& entries, uint8_t more = 0);
CMsg MakeFriendList(int32_t result, const std::vector<SFriendEntry>& entries);
// 2034, 2036, 2064: name, then result.
CMsg MakeNameThenResult(uint16_t id, const std::string& name, int32_t result);
CMsg MakeBlackList(int32_t result, const std::vector<std::string>& names);
CMsg MakeAddBlacklistAck(int32_t result, const std::string& name);
// 12103, 13034: u8 count of {task id, state}.
CMsg MakeTaskStates(uint16_t id, const std::vector<std::pair<int32_t, uint8_t>>& states);
// 12110, 13060, 13061.
CMsg MakeTaskId(uint16_t id, int32_t taskId);
CMsg MakeHouseTasks(int32_t first, int32_t second, int32_t third);
CMsg MakePlayerExtraAck(int32_t result, const std::string& player, uint8_t slots,
                        const std::vector<SHonourProgress>& entries);
CMsg MakePlayerItemList(const std::string& player, const std::vector<std::pair<int32_t, uint8_t>>& equipped);
CMsg MakeZodiacAck(int32_t result, uint8_t index);
