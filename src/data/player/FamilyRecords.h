#pragma once
// The records of the family data: one family, one member or applicant of the own family, one
// player present in a family room and one goods of the family shop. Texts are zero-terminated
// GBK in buffers one byte longer than the longest text the field holds.
#include <climits>
#include <cstdint>
#include <vector>

class CMsg;

// One member or applicant of the own family.
struct CFamilyMember {
    char m_name[17] = {};
    int32_t m_level = 0;
    int32_t m_memberValue = -1; // the number the centre's member list shows per member
    uint8_t m_sex = 255;        // picture number
    uint8_t m_duty = 255;       // 0 member, 1 manager, 2 vice head, 255 head
    char m_title[13] = {};
};

// One family. Copying it copies every field, both lists included.
struct CFamilyInfo {
    char m_name[13] = {};
    char m_leaderName[17] = {};
    char m_slogan[31] = {};
    char m_affiche[101] = {};    // the family notice of the family room
    char m_intro[151] = {};      // public to other families only with m_infoOpen
    int16_t m_emblem = -1;       // picture Emblem\big%d.an
    uint16_t m_memberCount = 0;
    uint16_t m_memberLimit = 0;
    int32_t m_familyId = -1;
    uint8_t m_level = 0;
    uint32_t m_popularity = 0;
    uint32_t m_honour = 0;
    uint8_t m_rank = 255;        // 0-based; 255 is outside the ranking
    int32_t m_bankMoney = -1;
    uint8_t m_infoOpen = 1;
    std::vector<CFamilyMember> m_members;    // the own family's record only
    std::vector<CFamilyMember> m_applicants; // the same
};

// One player present in a family room.
struct CFamilyRoomMember {
    int32_t m_familyId = -1;
    uint8_t m_duty = 255;
    char m_name[17] = {};
    uint16_t m_level = 0;
    uint8_t m_sex = 255;
    uint8_t m_ownFamily = 0; // belongs to the family whose room is shown

    // The room list's order: players of the shown family first, by duty and then level, both
    // descending; the visitors after them in no defined order.
    static bool Less(const CFamilyRoomMember& a, const CFamilyRoomMember& b);
};

// One goods of the family shop.
struct CFamilyShopGoods {
    char m_name[32] = {};
    int32_t m_popularity = 0;     // popularity needed
    int32_t m_price = 0;          // M coins
    char m_description[128] = {};
    uint8_t m_state = 255;        // 255: the family does not own it
    int32_t m_slot = 0;           // the family room's display number; not in the goods file
};

// The family details answer (7546) in its field order, for every family screen that reads it.
// Reads the result into `result` and, on 0, the fields into `info` (other fields and the lists
// stay). False when the result is not 0 or the body ends early (then `info` is unchanged and a
// body without a result gives kFamilyDetailsCut).
constexpr int32_t kFamilyDetailsCut = INT32_MIN;
bool ReadFamilyDetails(CMsg& msg, int32_t* result, CFamilyInfo& info);
// Copies the fields that the family details answer carries (not the notice, not the lists).
void CopyFamilyDetails(const CFamilyInfo& from, CFamilyInfo& to);
