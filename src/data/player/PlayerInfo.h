#pragma once
// The player record: one value type for the own player and every other player a list, room,
// hall or house shows. It owns up to sixteen pet records and one baby record; copies are deep.
// Text fields are fixed GBK arrays with their terminator; "none" for an item id is kNoItem.
#include <climits>
#include <cstdint>

constexpr int32_t kNoItem = INT_MAX;

// One pet (owned by a player record, or by the pet and mail dialogs).
class CPetInfo {
public:
    CPetInfo() { Reset(); }
    void Reset();

    int32_t m_id;
    char m_name[16];
    uint32_t m_value1;
    char m_text2[32];
    uint8_t m_isOut; // 1: the pet that goes with the player
    int32_t m_kind;  // species, from 1000120 upward
    uint8_t m_level;
    uint32_t m_exp;
    int16_t m_hunger;
    int16_t m_mood;
    int16_t m_value2;
    uint8_t m_byte1, m_byte2;
    int32_t m_dress[13];
    int32_t m_dress2[13];
    // The bag slot whose item each equipment place takes (the place's own index until the
    // pet data say otherwise).
    uint16_t m_slotKinds[13];
    uint8_t m_stage; // growth stage 1 to 3
    int32_t m_value3, m_value4;
    uint8_t m_byte3;
    int32_t m_value5;
    int32_t m_value6;
    uint8_t m_itemFlag6; // the pet's copy of its owner's worn-item flag 6 (4099)
};

// The couple's baby (owned by a player record or by the baby manager).
class CBabyInfo {
public:
    CBabyInfo() { Reset(); }
    void Reset();

    // Sixteen bytes of name (eight double-byte characters) and the terminator, as the replay
    // file and the messages carry it.
    char m_name[17];
    int32_t m_id;
    uint32_t m_value1; // 1100000 boy, 1100001 girl
    uint8_t m_byte1, m_byte2;
    int16_t m_value2;
    uint8_t m_bytes[6];
    int32_t m_dress[13];
    int32_t m_dress2[13];
};

struct SItemSlot {
    int16_t slot;
    int32_t item;
};

// Where a room player stands: walk direction, walking flag (0 walking, 1 standing), position.
struct SSeatValues {
    uint8_t walkDirection = 0;
    uint8_t walking = 0;
    float x = 0, y = 0, z = 0;
};

// The player values the room messages carry beyond the ones other messages fill.
struct SRoomPlayerValues {
    uint8_t visible = 0;
    uint8_t value1 = 0;            // B1
    uint8_t value3 = 0, value4 = 0; // B3, B4
    uint8_t presetOutfit = 255;    // 255 none
    SSeatValues seat;
    uint8_t familyEmblemEffect = 0;
    int32_t headSticker = INT_MAX;
    int32_t value2 = 0;            // V2
    int32_t extraItem = 0;
    uint8_t title = 0;             // key of the title tables
    int32_t value4i = 0, value5i = 0; // V4, V5
    int32_t bodySize = 0;
    // The worn interaction cards, one slot each (INT_MAX none): card slots A, B and C, the six
    // dance card slots, the sweet card, the snowball, the tease and the praise slot.
    int32_t interactionCards[13] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX,
                                    INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    uint8_t aura = 0;
    uint8_t value8 = 0;            // B8
    int32_t values6to9[4] = {};    // V6..V9
    uint8_t value9 = 0;            // B9
    uint8_t values10to12[3] = {};  // B10..B12
    int32_t value10i = 0;          // V10
    int32_t levelHidden = 0;       // V11
    int32_t value12i = 0;          // V12
    int32_t shrink = 0;            // V13
    int32_t ringValue = 0;         // the value of the ring answer
    int32_t value3059 = 0;
    int32_t dressValue3 = 0;       // the third value of a seat's dress change (3024)
    uint8_t titleHidden = 0;       // 1: the plates keep the title label as it is
    uint8_t plantMarks[4] = {};    // the house waiting room's plant marks over the head
    uint8_t furniturePlace = 255;  // the house furniture place 0..7 the player sits on, 255 none
    // The item modes' choices and the room item: the attack item (0 none, 1..12), the defence
    // item (0 none, 1..3), the item role (0 attacker, else defender), the one usable room item
    // (INT_MAX none) and how many of it are left.
    uint8_t attackItem = 0;
    uint8_t defenseItem = 0;
    uint8_t itemRole = 0;
    int32_t roomItemId = INT_MAX;
    uint32_t roomItemCount = 0;
    // The item the player holds up over the head (14006): whether one is held, and which.
    uint8_t heldItemFlag = 0;
    int32_t heldItem = 0;
};

// What the item bag reads of the items in use, by what the bag list (7018) marks in use: per
// equip category (0 to 37) the bag position and id of the item in use (INT_MAX none; 0 for the
// level-hiding card, 27, and the world magnifier, 29), the 30 motion-card and 4 pre-card slots,
// and the mood card with its flag.
struct SBagInUse {
    static constexpr int kCategories = 38;
    static constexpr int kMotionCards = 30;
    static constexpr int kPreCards = 4;
    SBagInUse() { Clear(); }
    void Clear()
    {
        for (int c = 0; c < kCategories; ++c)
            categories[c] = {-1, c == 27 || c == 29 ? 0 : INT_MAX};
        for (int32_t& id : motionCards)
            id = INT_MAX;
        for (int32_t& id : preCards)
            id = INT_MAX;
    }
    SItemSlot categories[kCategories];
    int32_t motionCards[kMotionCards];
    int32_t preCards[kPreCards];
    int32_t moodCard = 0;
    uint8_t moodFlag = 0;
};

// The fields of the player record in record order. Plain data, so that a copy takes every
// field at once; CPlayerInfo adds ownership of the pets and the baby.
struct SPlayerFields {
    char m_idText[12];
    char m_name[17];
    char m_nameExtra[16];
    uint8_t m_gender; // 0 female, 1 male
    uint8_t m_loverRing;
    uint8_t m_closeFriendRing;
    char m_loverName[17];
    char m_closeFriendName[17];
    int32_t m_profileValue1;
    uint8_t m_loverRingCopy;
    uint8_t m_age;
    uint8_t m_profileByte1;
    uint8_t m_openBill, m_openInvite;
    uint8_t m_openInfo;
    uint8_t m_profileByte2;
    uint8_t m_bodyVariant;
    uint8_t m_roomTeam;
    uint8_t m_roomReady;
    uint8_t m_listFlag; // non-zero: left out of the ordered front of the player list
    uint8_t m_seat; // number of the room the player sits in (room messages)
    uint8_t m_placeholder; // 1: only list data are known
    uint8_t m_profileByte3;
    int32_t m_baseParts[21];
    uint16_t m_level;
    uint16_t m_fameLevel;
    int32_t m_experience;
    int32_t m_profileValue2, m_profileValue3;
    int32_t m_wins;
    int32_t m_draws;
    int32_t m_losses;
    int16_t m_resultShorts[4];
    uint8_t m_resultBytes[2];
    int32_t m_pkWins, m_pkLosses;
    int32_t m_dialogWins, m_dialogLosses;
    uint8_t m_charmLevel;
    int32_t m_charmPoints;
    int32_t m_statValues[11];
    uint8_t m_statBytes[3];
    int32_t m_gCoins;
    int32_t m_mCoins;
    int32_t m_moneyValues[2];
    int32_t m_energyMat;
    int32_t m_energyKeys;
    int32_t m_familyId;
    char m_familyName[13];
    int16_t m_familyEmblem;
    uint8_t m_familyRole;
    int32_t m_familyValue;
    uint8_t m_familyLevel;
    char m_familyText[260];
    uint8_t m_familyByte;
    int32_t m_extraValue1;
    uint16_t m_extraShorts[8];
    char m_signature[260];
    int32_t m_wornItems[22];
    int32_t m_wornExtra;
    uint8_t m_bodyShape;
    float m_hitRate;
    uint8_t m_levelTaskFlag;
    uint8_t m_explosionBytes[5];
    int32_t m_showTimeBonus;
    int16_t m_luckyCount;
    uint8_t m_statusByte;
    int32_t m_smallSpeakerCount;
    uint8_t m_mvpLevel;
    int32_t m_mvpPoints;
    int32_t m_counters[11];
    int32_t m_values2[8];
    char m_city[13], m_imNumber[13];
    uint8_t m_profileByte4;
    char m_constellation[6];
    uint8_t m_profileByte5;
    uint8_t m_isFriend;
    uint8_t m_inUserList;
    uint16_t m_listShort1, m_listShort2;
    int32_t m_listValue;
    int32_t m_bigSpeakerCount;
    int32_t m_consumableCounts[4];
    int32_t m_points1;
    int32_t m_points2;
    int32_t m_points3;
    SItemSlot m_itemSlots[17];
    int32_t m_slotValues[2];
    int32_t m_effectItem;
    SItemSlot m_itemSlots2[7];
    int32_t m_itemIds[3];
    int32_t m_itemIds4[8];
    int32_t m_vipValue;
    uint8_t m_vipByte;
    SItemSlot m_itemSlots4[11];
    int32_t m_itemIds2[4];
    SItemSlot m_itemSlots3[2];
    int32_t m_itemIds3[24];
    uint8_t m_blacklisted;
    uint8_t m_playSide;
    uint16_t m_thirdLevel;
    int32_t m_thirdPoints;
    int32_t m_extraValue2;
    int32_t m_extraValues3[3];
    uint16_t m_extraShort;
    int32_t m_extraValues4[3];
    int16_t m_luck;
    uint8_t m_extraBytes[4];
    uint8_t m_petCount;
    int32_t m_currentPetId;
    CPetInfo* m_pets[16];
    CPetInfo* m_pCurrentPet;
    uint8_t m_maxPetLevel;
    int32_t m_babyId;
    int32_t m_babyValue;
    CBabyInfo* m_pBaby;
    uint8_t m_roomFlag1, m_roomFlag2;
    int32_t m_roomValues[3];
    uint8_t m_onlineTimeHidden;
    int32_t m_onlineMinutes;
    int32_t m_miscValues1[2];
    uint8_t m_miscByte1;
    int32_t m_miscValues2[3];
    uint8_t m_miscByte2;
    uint8_t m_miscByte3;
    int32_t m_miscValues3[2];
    uint8_t m_byte59;
    uint8_t m_hasKindValues;
    int32_t m_kindValues[6];
    int32_t m_famePoints;
    char m_partnerText1[260];
    int32_t m_partnerValue;
    uint8_t m_partnerByte1;
    char m_partnerText2[17];
    uint8_t m_partnerByte2;
    int32_t m_flagsValue;
    uint8_t m_itemFlags[30];
    int32_t m_tailValues[8];
    uint16_t m_tailShort;
    uint8_t m_tailByte1;
    int32_t m_angelPoints;
    uint8_t m_angelLevel;
    int32_t m_tailValue1;
    uint8_t m_tailByte2;
    uint8_t m_listByte1;
    uint8_t m_promoterState;
    uint8_t m_listByte2;
    int32_t m_tailValue2;
    int32_t m_sortKey;
    uint8_t m_starCount;
    uint8_t m_heartCount;
    int32_t m_hunterPoints;
    uint8_t m_tailByte3;
    int32_t m_hunterItem;
    int32_t m_tailValue3;
    uint8_t m_shopByte;
    uint8_t m_slotBytesA[12], m_slotBytesB[12];
    uint8_t m_zodiac;
    int32_t m_zodiacValue;
    uint8_t m_stateBytes[4];
    uint32_t m_tailPointers[3];
    uint8_t m_tailByte4;
    SRoomPlayerValues m_room;
    uint8_t m_form = 255; // the player's form 0..4 in the social scenes; 255 none
    int32_t m_kind60Item = 0; // the item of kind 60 the player shows (0 none); lowers the aura
    uint8_t m_angelKind = 255; // the player's spirit: 0..11 effect spirits, 12 and 13 models
    // One value per social emote code 0..16; kEmoteMissing marks an emote the player lacks.
    int32_t m_emoteValues[17] = {};
    // The chat's items: the loudspeaker slot and the loudspeaker worn (100000 small, 100140
    // large, INT_MAX none), the style item its lines are sent with (INT_MAX none), the four
    // monkey picture sets and the kitty set (INT_MAX, or 0 for the kitty, not owned).
    int16_t m_speakerSlot = -1;
    int32_t m_speakerItem = INT_MAX;
    int32_t m_speakerStyle = INT_MAX;
    int32_t m_monkeySets[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    int32_t m_kittyValue = 0;
    // Song values: the song counter the results raise, the current challenge number.
    uint16_t m_songCounter = 0;
    uint16_t m_challenge = 0;
    // The record byte and value the stage match's final ranking (4063) gives the player.
    uint8_t m_stageRecordByte = 0;
    uint32_t m_stageRecordValue = 0;
    // What a replay file keeps of the player's look beyond the worn items: the hand-trail item
    // (INT_MAX none), the costume flag (idles as a costume), the dancer flag and the long
    // profile text of the player block.
    int32_t m_handTrailItem = INT_MAX;
    uint8_t m_costumeFlag = 0;
    uint8_t m_dancerFlag = 0;
    char m_profileText[401] = {};
    // What the item bag keeps in the record: the bag capacity, the count of item 100876 (7018),
    // one flag field per note-modifier item 100979..100984 (7018, while not expired), the shown
    // title index (4093), the flag and value of the answer 2170, and the character and list
    // backgrounds in use (INT_MAX none; bag positions 1 and 2 of the bag list 7018).
    uint16_t m_bagCapacity = 0;
    int16_t m_item100876Count = 0;
    // The two scene items of the item list (7018): the id when listed, else INT_MAX.
    int32_t m_item100977 = INT_MAX;
    int32_t m_item100978 = INT_MAX;
    // The items in use of the bag positions only the room's item list (7018) keeps: 56 to 59,
    // 67 to 70, 76 and 77 in this order (INT_MAX none; the room starts position 58 at 0).
    static constexpr int kRoomSlotItems = 10;
    int32_t m_roomSlotItems[kRoomSlotItems] = {INT_MAX, INT_MAX, 0, INT_MAX, INT_MAX,
                                               INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX};
    uint32_t m_noteModFlags[6] = {};
    uint8_t m_shownTitle = 0;
    uint8_t m_playerValueFlag = 0;
    int32_t m_playerValue = 0;
    int32_t m_charBackItem = INT_MAX;
    int32_t m_listBackItem = INT_MAX;
    // The wardrobe's capacity (a bought extension's answer 7009 sets it).
    uint16_t m_wardrobeCapacity = 0;
    // The items in use as the item bag sees them, and the lucky coins (福币) the lucky bag costs.
    SBagInUse m_bagInUse;
    int32_t m_luckyCoins = 0;
    // The counts that unlock the titles of the festival title cards and the puzzle card. No
    // message read so far names where the server sends them: they stay 0 (only the first rows
    // of those cards unlock) until a reader fills them.
    int32_t m_flowersReceived = 0; // chocolates and roses received
    int32_t m_redPacketsGiven = 0;
    int32_t m_puzzlesExchanged = 0;
    // What the shop's purchase dialogs read: the gold-leaf balance, the discount coupon of 5027 in
    // percent of the price that is paid (0 none; cleared after a successful purchase) and the
    // discount-card item id.
    int32_t m_goldLeaves = 0;
    uint8_t m_couponByte = 0;
    uint32_t m_discountCardItem = 0;
    // The intimacy between the own player and this friend (the community hall's friend list
    // 2032). The total over the player's friends in the channel is `m_sortKey` (2011).
    int32_t m_friendIntimacy = 0;
    // The special badge level (0 to 5) the badge exchange's special page marks. No message read
    // so far names where the server sends it: it stays 0 (all five not reached) until a reader
    // fills it.
    uint8_t m_specialBadgeLevel = 0;
};

class CPlayerInfo : public SPlayerFields {
public:
    static constexpr int32_t kEmoteMissing = 0x7FFFFFFF;
    static constexpr int kMaxPets = 16;
    static constexpr int kBaseParts = 21;
    static constexpr int kWornSlots = 22;
    static constexpr int kItemFlags = 30;

    CPlayerInfo() : SPlayerFields{} { Reset(); }
    CPlayerInfo(const CPlayerInfo& other);
    CPlayerInfo& operator=(const CPlayerInfo& other);
    ~CPlayerInfo();

    // Every field to its default. Pets and baby the record owns are released first.
    void Reset();
    // Base part slots 0 to 5 that are still none take the default parts of the record's sex;
    // worn slots 0 to 5 that are none take the base part.
    void FillDefaultDress();
    void UpdateLevel();
    void UpdateFameLevel();
    void UpdateThirdLevel();
    bool HasPlaySide() const { return static_cast<int8_t>(m_playSide) >= 0; }

    // Releases the owned pets and baby and nulls the pointers.
    void ReleasePets();

private:
    void CopyFrom(const CPlayerInfo& other);
};

// Level, fame level and third level of a point count (the record's Update* use them).
uint16_t LevelOfExperience(int32_t experience);
uint16_t FameLevelOfPoints(int32_t points);
uint16_t ThirdLevelOfPoints(int32_t points);
// Threshold of level i (1 to 197), for the progress bars; 0 outside.
int32_t LevelThreshold(int level);
// The fame points that end fame level i (1 to 80); 0 outside.
int32_t FameThreshold(int level);
// Raises the item flags of one worn item id (entries 0 to 29 except 6).
void SetItemFlagsOfItem(uint8_t (&flags)[CPlayerInfo::kItemFlags], int32_t itemId);
// True when the id is in the set of item flag `entry`.
bool IsItemOfFlag(int entry, int32_t itemId);
