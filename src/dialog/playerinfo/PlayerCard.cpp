/*
 * Turns a player card message into a filled SPlayerCard and then writes that card into a player
 * record. ReadPlayerCard walks the body in wire order and touches nothing but the card, so a body
 * that turns out to be short leaves the record as it was. ApplyCardToRecord runs second: it copies
 * fields, places worn items through the dress table and replaces pets and baby. It also writes
 * back into the card, filling the total of games and the effect flags, so a caller that keeps the
 * card must copy it after applying.
 */
#include "dialog/playerinfo/PlayerCard.h"

#include <algorithm>
#include <cstring>

#include "avatar/DressTable.h"
#include "data/BodyReader.h"
#include "data/items/PetBlocks.h"
#include "system/base/TextCopy.h"

namespace {

// Smallest pet entry: id, the shared block and the tail (byte and two values).
constexpr size_t kPetEntryMin = 4 + kPetBlockCoreMin + 1 + 4 + 4;
// A special title on the wire is a four-byte value followed by a one-byte slot, five bytes in all.
constexpr size_t kTitleEntrySize = 4 + 1;

// Both ends are inclusive: a single item is written with first equal to last, as in {25348, 25348,
// 4}.
struct SEffectRange {
    int32_t first, last;
    uint8_t flag;
};

// The worn items that switch on an effect display, in the order they are tested.
constexpr SEffectRange kEffectItems[] = {
    {17697, 17698, 1}, {21141, 21142, 1}, {27683, 27684, 1},
    {17379, 17380, 2}, {17537, 17538, 2}, {21743, 21744, 2},
    {22434, 22435, 3}, {22964, 22965, 3},
    {23877, 23878, 4}, {25348, 25348, 4}, {26394, 26394, 4}, {26844, 26844, 4}, {27031, 27031, 4},
    {27910, 27911, 4}, {28198, 28199, 4}, {28349, 28354, 4}, {28463, 28466, 4}, {28479, 28480, 4},
    {28932, 28945, 4}, {29630, 29633, 4}, {30253, 30258, 4}, {30576, 30579, 4}, {30815, 30818, 4},
    {31135, 31140, 4}, {31349, 31352, 4},
    {28355, 28358, 5}, {28473, 28474, 5}, {28948, 28949, 5},
    {28196, 28197, 6}, {28946, 28947, 6},
    {29156, 29157, 7},
    {29973, 29974, 8},
    {27737, 27738, 9},
    {28345, 28346, 10},
    {28475, 28476, 11},
    {28477, 28478, 12},
    {23982, 23983, 13},
    {26393, 26393, 14},
    {25247, 25248, 15},
    {25249, 25250, 16},
    {25347, 25347, 17}, {26843, 26843, 17}, {27030, 27030, 17},
    {910100, 910101, 18},
    {26207, 26208, 19},
    {23268, 23269, 20},
    {23314, 23315, 21},
};

// The pet block sits between the id and the tail, so these three reads must keep this order.
void ReadPetEntry(CBodyReader& r, CPetInfo& pet)
{
    r >> pet.m_id;
    ReadPetBlock(r, pet);
    r >> pet.m_byte2 >> pet.m_value3 >> pet.m_value4;
}

// True for the part codes that WornSlotOfPartCode moves to another slot number (50, 51 and 57 to
// 66). The two functions must name the same codes, since ApplyCardToRecord uses this one to deny
// such items an effect flag.
bool IsMappedPartCode(int32_t code)
{
    const int rest = int(code % 100);
    return rest == 50 || rest == 51 || (rest >= 57 && rest <= 66);
}

} // namespace

// Only the last two decimal digits count: 1250 gives 50 and goes to slot 2, 3764 gives 64 and goes
// to slot 17. A negative code leaves a negative remainder and ends at -1.
int WornSlotOfPartCode(int32_t partCode)
{
    const int rest = int(partCode % 100);
    if (rest == 50)
        return 2;
    if (rest == 51)
        return 1;
    if (rest == 57)
        return 7;
    // The run 58 to 66 lands on slots 11 to 19.
    if (rest >= 58 && rest <= 66)
        return rest - 47;
    if (rest >= 0 && rest < CPlayerInfo::kWornSlots)
        return rest;
    return -1;
}

// Linear search; the first range that holds the id decides. Item 27910 lies in 27910 to 27911 and
// gives 4.
int EffectFlagOfItem(int32_t itemId)
{
    for (const SEffectRange& range : kEffectItems)
        if (itemId >= range.first && itemId <= range.last)
            return range.flag;
    return 0;
}

// Returns true in two cases besides a plain success: when the result is not 0, with the rest of
// the card left at its defaults, and when there were too many pets, with a note in `why`. The
// caller therefore has to look at both `result` and `why` after a true return.
bool ReadPlayerCard(CMsg& msg, const char* ownName, SPlayerCard& c, std::string& why)
{
    CBodyReader r(msg);
    r >> c.result;
    if (!r.Ok()) {
        why = "the body ends before its result";
        return false;
    }
    if (c.result != 0)
        return true;
    r.Text(c.name);
    r >> c.sex;
    r.Text(c.coupleName);
    r >> c.coupleBackKind;
    r.Text(c.text6);
    r >> c.value7 >> c.byte8;
    r.Text(c.secondPartner);
    r >> c.intimacy >> c.byte11 >> c.titleId >> c.famePoints >> c.experience >> c.gMoney >> c.mMoney >> c.charmValue >>
        c.charmLevel >> c.mvpPoints >> c.mvpLevel >> c.twtHidden;
    r >> c.normalWins >> c.normalLosses >> c.vzWins >> c.vzLosses >> c.pairWins >> c.pairLosses;
    r >> c.perfect >> c.good >> c.bad >> c.miss >> c.weightKind >> c.byte33 >> c.backgroundItem >> c.gradePoints >>
        c.weeklyScore >> c.medalBits;
    for (int32_t& v : c.values38)
        r >> v;
    // The count is checked against the body before the resize, so a bad number cannot ask for a
    // huge vector. The same test also catches any short read in the header above, and `why` tells
    // the two cases apart.
    const int32_t worn = r.Get<int32_t>();
    if (!r.Ok() || !r.CanHold(worn, 4)) {
        why = r.Ok() ? "worn item count " + std::to_string(worn) + " does not fit the body" : "the body ends in its header";
        return false;
    }
    c.worn.resize(size_t(worn));
    for (int32_t& id : c.worn)
        r >> id;
    r.Text(c.familyName);
    // The family fields are on the wire only after a name that is not empty. Reading them without
    // one would shift every later field.
    if (c.familyName[0]) {
        r >> c.familyValue >> c.familyByte >> c.familyContribution >> c.inFamily;
        c.familyText = r.Text();
    }
    r >> c.openBill >> c.openInvite >> c.openInfo;
    // The profile texts are present if the player opened them or if the card is the reader's own.
    // Without an own name only the open info byte decides.
    const bool own = ownName && std::strcmp(ownName, c.name) == 0;
    c.hasProfileTexts = c.openInfo != 0 || own;
    if (c.hasProfileTexts) {
        r >> c.age;
        r.Text(c.city).Text(c.im).Text(c.constellation);
    }
    r >> c.value46;
    for (int16_t& mask : c.puzzleMasks)
        r >> mask;
    r >> c.miniDancerMinutes >> c.luck >> c.bytes50[0] >> c.bytes50[1] >> c.sendCount;
    for (int32_t& v : c.values52)
        r >> v;
    // The raw count drives the loop below, while the vector stops at the record's limit. Entries
    // past the limit must still be read, because the baby id comes straight after the last pet.
    const uint8_t pets = r.Get<uint8_t>();
    c.petCountRead = pets;
    if (!r.Ok() || !r.CanHold(pets, kPetEntryMin)) {
        why = r.Ok() ? "pet count " + std::to_string(pets) + " does not fit the body" : "the body ends before its pets";
        return false;
    }
    for (int i = 0; i < pets; ++i) {
        CPetInfo pet;
        ReadPetEntry(r, pet);
        if (c.pets.size() < size_t(CPlayerInfo::kMaxPets))
            c.pets.push_back(pet);
    }
    r >> c.babyId;
    // An id of -1 means no baby, and then no baby block follows. The id is copied by hand because
    // it was read ahead of the block.
    if (c.babyId != -1) {
        c.baby.m_id = c.babyId;
        ReadBabyBlock(r, c.baby);
    }
    r >> c.zodiac >> c.value56 >> c.angelValue >> c.angelLevel;
    for (int32_t& v : c.values59)
        r >> v;
    r >> c.performanceHidden >> c.value61;
    const int32_t titles = r.Get<int32_t>();
    if (!r.Ok() || !r.CanHold(titles, kTitleEntrySize)) {
        why = r.Ok() ? "special title count " + std::to_string(titles) + " does not fit the body" : "the body ends before its titles";
        return false;
    }
    c.hasSpecialTitles = titles > 0;
    for (int32_t i = 0; i < titles; ++i) {
        const int32_t value = r.Get<int32_t>();
        const uint8_t slot = r.Get<uint8_t>();
        // Slots outside 1..6 name no title place: skipped.
        if (slot >= 1 && slot <= SPlayerCard::kMaxTitles)
            c.specialTitles[slot] = value;
    }
    // Covers everything read since the title count, including the title entries themselves.
    if (!r.Ok()) {
        why = "the body ends early";
        return false;
    }
    // Not a failure: the card is complete except for the pets that were dropped, and the text is
    // there for the log.
    if (pets > CPlayerInfo::kMaxPets)
        why = std::to_string(pets) + " pets, the record keeps 16";
    return true;
}

// Expects a card that ReadPlayerCard accepted with result 0. The card is not const because totals,
// effect flags and, for a player outside a family, the family name are changed in it.
void ApplyCardToRecord(SPlayerCard& c, CPlayerInfo& rec)
{
    CopyTextCut(rec.m_name, sizeof(rec.m_name), c.name);
    rec.m_gender = c.sex;
    CopyTextCut(rec.m_loverName, sizeof(rec.m_loverName), c.coupleName);
    rec.m_famePoints = c.famePoints;
    rec.m_experience = c.experience;
    rec.m_gCoins = c.gMoney;
    rec.m_mCoins = c.mMoney;
    rec.m_charmPoints = c.charmValue;
    rec.m_charmLevel = c.charmLevel;
    rec.m_mvpPoints = c.mvpPoints;
    rec.m_mvpLevel = c.mvpLevel;
    rec.m_wins = c.normalWins;
    rec.m_losses = c.normalLosses;
    rec.m_pkWins = c.vzWins;
    rec.m_pkLosses = c.vzLosses;
    rec.m_thirdPoints = c.gradePoints;
    // The levels are derived from the points, so both updates must come after experience and grade
    // points are stored.
    rec.UpdateLevel();
    rec.UpdateThirdLevel();
    // Server values: the sum wraps as the record's 32-bit field does, never overflows.
    c.totalGames = int32_t(uint32_t(c.normalWins) + uint32_t(c.normalLosses) + uint32_t(c.vzWins) + uint32_t(c.vzLosses));

    // Worn items: every slot empty, then each item on the slot its part code names.
    std::fill(std::begin(rec.m_wornItems), std::end(rec.m_wornItems), kNoItem);
    // Flags are only ever switched on in the loop, so they have to start at 0.
    std::fill(std::begin(c.effectFlags), std::end(c.effectFlags), uint8_t(0));
    const CDressTable& dress = GetDressTable();
    for (int32_t id : c.worn) {
        // An id without a dress entry counts as part code 0; looking it up adds nothing to the table.
        const CDressEntry* entry = dress.Find(id);
        // Code 0 leads to slot 0, so an item unknown to the dress table is still placed. If two
        // items name one slot, the later one in the card stays.
        const int32_t code = entry && entry->m_nPartCode > 0 ? entry->m_nPartCode : 0;
        const int slot = WornSlotOfPartCode(code);
        if (slot < 0)
            continue;
        rec.m_wornItems[slot] = id;
        // Only items of the plain slots carry an effect display.
        if (!IsMappedPartCode(code))
            if (const int flag = EffectFlagOfItem(id))
                c.effectFlags[flag] = 1;
    }
    rec.FillDefaultDress();

    CopyTextCut(rec.m_familyName, sizeof(rec.m_familyName), c.familyName);
    if (c.familyName[0]) {
        rec.m_familyEmblem = c.familyValue;
        rec.m_familyLevel = c.familyByte;
        rec.m_familyValue = c.familyContribution;
        rec.m_familyByte = c.inFamily;
        CopyTextCut(rec.m_familyText, sizeof(rec.m_familyText), c.familyText.c_str());
        // A family name can arrive for a player who is not in the family. The name is then cleared
        // in both record and card, so a kept copy of the card agrees with the record.
        if (c.inFamily == 0) {
            rec.m_familyEmblem = -1;
            rec.m_familyName[0] = 0;
            c.familyName[0] = 0;
        }
    } else {
        rec.m_familyByte = 0;
    }
    rec.m_openBill = c.openBill;
    rec.m_openInvite = c.openInvite;
    rec.m_openInfo = c.openInfo;
    if (c.hasProfileTexts) {
        rec.m_age = c.age;
        CopyTextCut(rec.m_city, sizeof(rec.m_city), c.city);
        CopyTextCut(rec.m_imNumber, sizeof(rec.m_imNumber), c.im);
        CopyTextCut(rec.m_constellation, sizeof(rec.m_constellation), c.constellation);
    } else {
        // Old profile texts are wiped, so that a record filled earlier does not go on showing
        // details the player has since closed.
        rec.m_age = 0;
        rec.m_city[0] = rec.m_imNumber[0] = rec.m_constellation[0] = 0;
    }
    rec.m_luck = c.luck;
    rec.m_angelPoints = c.angelValue;
    rec.m_angelLevel = c.angelLevel;
    rec.m_zodiac = c.zodiac;

    // Pets and baby: the answer replaces the record's.
    rec.ReleasePets();
    // The reader caps the vector at kMaxPets, so the count fits the byte and the index stays
    // inside m_pets.
    rec.m_petCount = uint8_t(c.pets.size());
    for (size_t i = 0; i < c.pets.size(); ++i) {
        // The record gets heap copies of its own; the card keeps its pets by value. The first pet
        // marked as out becomes the current one.
        rec.m_pets[i] = new CPetInfo(c.pets[i]);
        if (c.pets[i].m_isOut == 1 && !rec.m_pCurrentPet)
            rec.m_pCurrentPet = rec.m_pets[i];
    }
    rec.m_babyId = c.babyId;
    if (c.babyId != -1)
        rec.m_pBaby = new CBabyInfo(c.baby);
}
