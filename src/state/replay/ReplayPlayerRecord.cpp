// The player block's fields are the record's: one list of pairs serves both directions, so a
// field recorded is a field read back.
#include "state/replay/ReplayPlayerRecord.h"

#include <cstring>
#include <type_traits>

#include "data/player/PlayerInfo.h"
#include "net/Msg.h"

namespace replayplayer {

namespace {

// Copies a zero-terminated text between fields of any widths, cut on a GBK character boundary
// and always terminated.
template <size_t N, size_t M>
void CopyText(char (&to)[N], const char (&from)[M])
{
    const size_t length = strnlen(from, M);
    const size_t n = GbkCutLength(from, length, N - 1);
    std::memcpy(to, from, n);
    std::memset(to + n, 0, N - n);
}

// Field pairs in block order. `Pair` is called with (block field, record field).
template <class Block, class Record, class Pair>
void VisitFields(Block& p, Record& r, Pair&& pair)
{
    pair(p.name, r.m_name);
    pair(p.gender, r.m_gender);
    pair(p.bytes1[0], r.m_loverRing);
    pair(p.bytes1[1], r.m_closeFriendRing);
    pair(p.bytes2[0], r.m_age);
    pair(p.bytes2[1], r.m_profileByte1);
    pair(p.bytes2[2], r.m_profileByte2);
    pair(p.bytes2[3], r.m_roomTeam); // the name colour index
    pair(p.bytes2[4], r.m_bodyVariant);
    pair(p.bytes2[5], r.m_profileByte3); // the dancer style
    pair(p.bytes2[6], r.m_bodyShape);
    pair(p.bytes2[7], r.m_mvpLevel);
    pair(p.level, r.m_level);
    pair(p.experience, r.m_experience);
    pair(p.values1[0], r.m_wins);
    pair(p.values1[1], r.m_draws);
    pair(p.values1[2], r.m_losses);
    pair(p.values1[3], r.m_famePoints);
    pair(p.byte3, r.m_charmLevel);
    for (int i = 0; i < 7; ++i)
        pair(p.values2[i], r.m_statValues[i]);
    for (int i = 0; i < 4; ++i)
        pair(p.values3[i], r.m_statValues[7 + i]);
    pair(p.values3[4], r.m_pkWins);
    pair(p.values3[5], r.m_pkLosses);
    pair(p.values3[6], r.m_charmPoints);
    pair(p.text1, r.m_familyText);
    pair(p.text2, r.m_signature);
    for (int i = 0; i < 21; ++i)
        pair(p.items[i], r.m_wornItems[i]);
    pair(p.petIndex, r.m_currentPetId);
    pair(p.babyIndex, r.m_babyId);
    pair(p.values4[0], r.m_miscValues1[0]);
    pair(p.values4[1], r.m_miscValues1[1]);
    pair(p.byte4, r.m_miscByte1);
    pair(p.values5[0], r.m_miscValues3[0]);
    pair(p.values5[1], r.m_miscValues3[1]);
    pair(p.byte5, r.m_miscByte2);
    pair(p.value6, r.m_tailValue1);
    pair(p.byte6, r.m_miscByte3);
    pair(p.shortName1, r.m_city);
    pair(p.shortName2, r.m_imNumber);
    pair(p.text3, r.m_profileText);
    for (int i = 0; i < 6; ++i)
        pair(p.bytes7[i], r.m_constellation[i]);
    pair(p.bytes7[6], r.m_profileByte4);
    pair(p.bytes8[0], r.m_roomFlag1);
    pair(p.bytes8[1], r.m_roomFlag2);
    pair(p.words9[0], r.m_listShort1);
    pair(p.words9[1], r.m_listShort2);
    pair(p.values10[0], r.m_handTrailItem);
    pair(p.values10[1], r.m_extraValue1);
    pair(p.word11, r.m_extraShort);
    pair(p.values12[0], r.m_tailValue2);
    pair(p.values12[1], r.m_tailValue3);
    pair(p.bytes13[0], r.m_costumeFlag);
    pair(p.bytes13[1], r.m_dancerFlag);
}

template <class Block, class Pet>
void VisitPet(Block& p, Pet& pet, auto&& pair)
{
    pair(p.petId, pet.m_kind);
    pair(p.petName, pet.m_name);
    pair(p.petByte, pet.m_stage);
    for (int i = 0; i < 13; ++i)
        pair(p.petValues[i], pet.m_dress[i]);
}

template <class Block, class Baby>
void VisitBaby(Block& p, Baby& baby, auto&& pair)
{
    pair(p.babyValue, baby.m_value1);
    pair(p.babyName, baby.m_name);
    for (int i = 0; i < 13; ++i)
        pair(p.babyValues[i], baby.m_dress[i]);
}

// Assigns the right field of each pair from the left (texts cut to fit, numbers by their bits).
struct SAssign {
    template <size_t N, size_t M>
    void operator()(char (&to)[N], const char (&from)[M]) const
    {
        CopyText(to, from);
    }
    template <class To, class From>
        requires std::is_arithmetic_v<To> && std::is_arithmetic_v<From>
    void operator()(To& to, const From& from) const
    {
        to = static_cast<To>(from);
    }
};

// The same pairs the other way round.
struct SAssignBack {
    template <class A, class B>
    void operator()(A& block, B& record) const
    {
        SAssign{}(block, record);
    }
};

struct SAssignForth {
    template <class A, class B>
    void operator()(A& block, B& record) const
    {
        SAssign{}(record, block);
    }
};

} // namespace

SReplayPlayer FromRecord(const CPlayerInfo& record)
{
    SReplayPlayer p;
    VisitFields(p, record, SAssignBack{});
    // The block holds a pet or a baby exactly when the record has its record; fields of none
    // keep the defaults of a fresh one.
    const CPetInfo freshPet;
    const CBabyInfo freshBaby;
    const CPetInfo* pet = record.m_pCurrentPet;
    const CBabyInfo* baby = record.m_pBaby;
    p.petIndex = !pet ? -1 : p.petIndex != -1 ? p.petIndex : pet->m_id;
    p.babyIndex = !baby ? -1 : p.babyIndex != -1 ? p.babyIndex : baby->m_id;
    VisitPet(p, p.petIndex != -1 ? *pet : freshPet, SAssignBack{});
    VisitBaby(p, p.babyIndex != -1 ? *baby : freshBaby, SAssignBack{});
    return p;
}

void ToRecord(const SReplayPlayer& player, CPlayerInfo& record, const SRecordOptions& options)
{
    record.Reset();
    VisitFields(player, record, SAssignForth{});
    if (player.petIndex != -1) {
        auto* pet = new CPetInfo;
        pet->m_id = player.petIndex;
        VisitPet(player, *pet, SAssignForth{});
        if (options.petOut)
            pet->m_isOut = 1;
        record.m_pets[0] = pet;
        record.m_petCount = 1;
        record.m_pCurrentPet = pet;
    }
    if (player.babyIndex != -1) {
        auto* baby = new CBabyInfo;
        VisitBaby(player, *baby, SAssignForth{});
        baby->m_id = player.babyIndex;
        baby->m_byte1 = 1;
        record.m_pBaby = baby;
    }
}

} // namespace replayplayer
