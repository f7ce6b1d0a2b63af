#pragma once
// One player's card as the answer 2038 carries it: the values that the player record has no
// field for (kept beside the record, in wire order and width), and the reader that takes the
// whole body before anything is changed. Fields the record does hold (name, sex, experience,
// charm, family, privacy, profile texts, luck, fame, angel, worn items, pets, baby) go into the
// record by ApplyCardToRecord.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/player/PlayerInfo.h"

class CMsg;

struct SPlayerCard {
    static constexpr int kMaxTitles = 6;
    static constexpr int kEffectFlags = 21;

    int32_t result = 0;
    char name[17] = {};
    uint8_t sex = 1;
    char coupleName[17] = {};
    uint8_t coupleBackKind = 0;
    char text6[17] = {};
    int32_t value7 = 0;
    uint8_t byte8 = 0;
    char secondPartner[17] = {};
    int32_t intimacy = 0;
    uint8_t byte11 = 0;
    uint8_t titleId = 0;
    int32_t famePoints = 0;
    int32_t experience = 0;
    int32_t gMoney = 0, mMoney = 0;
    int32_t charmValue = 0;
    uint8_t charmLevel = 0;
    int32_t mvpPoints = 0;
    uint8_t mvpLevel = 0;
    uint8_t twtHidden = 0;
    int32_t normalWins = 0, normalLosses = 0, vzWins = 0, vzLosses = 0;
    int32_t pairWins = 0, pairLosses = 0;
    int32_t perfect = 0, good = 0, bad = 0, miss = 0;
    uint8_t weightKind = 0;
    uint8_t byte33 = 0;
    int32_t backgroundItem = 0;
    int32_t gradePoints = 0;
    int32_t weeklyScore = 0;
    uint16_t medalBits = 0;
    int32_t values38[4] = {};
    std::vector<int32_t> worn;
    char familyName[13] = {};
    int16_t familyValue = 0;
    uint8_t familyByte = 0;
    int32_t familyContribution = 0;
    uint8_t inFamily = 0;
    std::string familyText;
    uint8_t openBill = 0, openInvite = 0, openInfo = 0;
    bool hasProfileTexts = false; // row 45 was in the body
    uint8_t age = 0;
    char city[13] = {}, im[13] = {}, constellation[6] = {};
    int32_t value46 = 0;
    int16_t puzzleMasks[8] = {};
    int32_t miniDancerMinutes = 0;
    int16_t luck = 0;
    uint8_t bytes50[2] = {};
    int32_t sendCount = 0;
    int32_t values52[3] = {};
    int32_t petCountRead = 0;        // as the body gave it; pets past 16 are read and dropped
    std::vector<CPetInfo> pets;      // at most 16
    int32_t babyId = -1;
    CBabyInfo baby;
    uint8_t zodiac = 0;
    int32_t value56 = 0;
    int32_t angelValue = 0;
    uint8_t angelLevel = 0;
    int32_t values59[4] = {};
    int32_t performanceHidden = 0;
    int32_t value61 = 0;
    bool hasSpecialTitles = false;
    int32_t specialTitles[kMaxTitles + 1] = {}; // slots 1..6
    // Derived while applying: total games, levels, effect-display flags, worn slots.
    int32_t totalGames = 0;
    uint8_t effectFlags[kEffectFlags + 1] = {}; // 1..21
    int32_t loveHouseId = 0; // not on the wire of 2038: 0 until a message brings it
};

// Reads a whole 2038 body. `ownName` decides whether row 45 is present when open info is 0.
// False (with the reason) when the body ends early or a count does not fit it; the card may
// then hold part of the body and must not be used.
bool ReadPlayerCard(CMsg& msg, const char* ownName, SPlayerCard& card, std::string& why);

// Which worn-part slot an item of this part code goes to (the code taken modulo 100), -1 for none.
int WornSlotOfPartCode(int32_t partCode);
// The effect-display flag (1..21) an item id sets, 0 for none.
int EffectFlagOfItem(int32_t itemId);

// The card's record fields into the record; worn items by the dress table; pets and baby
// replaced. Levels and the total of games are derived here.
void ApplyCardToRecord(SPlayerCard& card, CPlayerInfo& record);
