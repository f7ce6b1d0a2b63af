/*
 * Gives player, pet and baby records their defaults and makes copies of a player record deep. A
 * player reset works in two layers: the whole field struct is cleared, then the fields whose
 * neutral value is not zero are set. Both copy paths go through CopyFrom, which clones the pets
 * and the baby and leaves m_pCurrentPet null for the caller to choose. ReleasePets has to run
 * before the owning pointers of a filled record are overwritten.
 */
#include "data/player/PlayerInfo.h"

#include <algorithm>
#include <iterator>

namespace {
// T is deduced from the array and from the value, so both must agree exactly: a byte array needs
// uint8_t(255), as a plain 255 would not compile.
template <class T, size_t N>
void Fill(T (&array)[N], T value)
{
    std::fill(std::begin(array), std::end(array), value);
}

void FillSlots(SItemSlot* slots, size_t count, int16_t slot, int32_t item)
{
    for (size_t i = 0; i < count; ++i)
        slots[i] = {slot, item};
}
} // namespace

// The constructor relies on this for its initial values, since the members have no initializers; a
// new field must be set here too.
void CPetInfo::Reset()
{
    m_id = -1;
    Fill(m_name, '\0');
    m_value1 = 0;
    Fill(m_text2, '\0');
    m_isOut = 255;
    m_kind = 0;
    m_level = 0;
    m_exp = 0;
    m_hunger = m_mood = m_value2 = 0;
    m_byte1 = m_byte2 = 0;
    Fill(m_dress, kNoItem);
    Fill(m_dress2, kNoItem);
    for (uint16_t i = 0; i < 13; ++i)
        m_slotKinds[i] = i;
    m_stage = 255;
    m_value3 = m_value4 = -1;
    m_byte3 = 0;
    m_value5 = 0;
    m_value6 = -1;
    m_itemFlag6 = 0;
}

void CBabyInfo::Reset()
{
    Fill(m_name, '\0');
    m_id = -1;
    m_value1 = 0;
    m_byte1 = m_byte2 = 0;
    m_value2 = 0;
    Fill(m_bytes, uint8_t(0));
    Fill(m_dress, kNoItem);
    Fill(m_dress2, kNoItem);
}

void CPlayerInfo::Reset()
{
    // A record that owns pets releases them: dropping the pointers would lose them.
    ReleasePets();
    static_cast<SPlayerFields&>(*this) = SPlayerFields{};
    m_openBill = m_openInvite = 1;
    m_listFlag = 1;
    m_placeholder = 1;
    Fill(m_baseParts, kNoItem);
    Fill(m_resultBytes, uint8_t(255));
    m_familyEmblem = -1;
    m_familyRole = 255;
    Fill(m_wornItems, kNoItem);
    m_wornItems[kWornSlots - 1] = 0;
    m_statusByte = 255;
    FillSlots(m_itemSlots, std::size(m_itemSlots), -1, kNoItem);
    m_effectItem = kNoItem;
    FillSlots(m_itemSlots2, std::size(m_itemSlots2), -1, kNoItem);
    Fill(m_itemIds, kNoItem);
    FillSlots(m_itemSlots4, std::size(m_itemSlots4), 0, 0);
    Fill(m_itemIds2, kNoItem);
    FillSlots(m_itemSlots3, std::size(m_itemSlots3), -1, kNoItem);
    Fill(m_itemIds3, kNoItem);
    // These places start at 0 instead of kNoItem, so the loop must follow the Fill.
    for (int zero : {1, 3, 7, 10, 14, 20})
        m_itemIds3[zero] = 0;
    // HasPlaySide reads this byte as signed, so 255 becomes -1 and means no side.
    m_playSide = 255;
    m_currentPetId = -1;
    m_babyId = -1;
    m_roomFlag1 = m_roomFlag2 = 1;
    m_miscByte3 = 255;
    m_byte59 = 255;
    Fill(m_kindValues, -1);
    m_tailByte2 = 255;
    m_hunterItem = kNoItem;
    Fill(m_slotBytesA, uint8_t(255));
    Fill(m_slotBytesB, uint8_t(255));
    m_zodiac = 255;
}

void CPlayerInfo::ReleasePets()
{
    for (CPetInfo*& pet : m_pets) {
        delete pet;
        pet = nullptr;
    }
    // Points at one of the pets deleted above and owns nothing itself, so it is only nulled.
    m_pCurrentPet = nullptr;
    delete m_pBaby;
    m_pBaby = nullptr;
}

CPlayerInfo::CPlayerInfo(const CPlayerInfo& other) : SPlayerFields{}
{
    CopyFrom(other);
    // A new copy goes with the copy of the source's current pet.
    for (int i = 0; i < kMaxPets; ++i)
        if (other.m_pCurrentPet && other.m_pCurrentPet == other.m_pets[i])
            m_pCurrentPet = m_pets[i];
}

CPlayerInfo& CPlayerInfo::operator=(const CPlayerInfo& other)
{
    // Assigning a record to itself would release the very pets it is about to copy.
    if (this == &other)
        return *this;
    ReleasePets();
    CopyFrom(other);
    // An assigned record goes with its first copied pet that is out.
    for (CPetInfo* pet : m_pets)
        if (pet && pet->m_isOut == 1) {
            m_pCurrentPet = pet;
            break;
        }
    return *this;
}

CPlayerInfo::~CPlayerInfo()
{
    ReleasePets();
}

void CPlayerInfo::CopyFrom(const CPlayerInfo& other)
{
    // This also copies the source's pointers. Each one that is not null is replaced by a clone
    // below; otherwise both records would delete the same pet.
    static_cast<SPlayerFields&>(*this) = other;
    m_pCurrentPet = nullptr;
    for (int i = 0; i < kMaxPets; ++i) {
        if (!other.m_pets[i])
            continue;
        m_pets[i] = new CPetInfo(*other.m_pets[i]);
    }
    if (other.m_pBaby)
        m_pBaby = new CBabyInfo(*other.m_pBaby);
}

void CPlayerInfo::FillDefaultDress()
{
    // Gender 1 takes 900001 to 900006 and gender 0 takes 900007 to 900012, so slot 2 of a female
    // record gets 900009. The gender must be set before the call.
    const int32_t first = m_gender ? 900001 : 900007;
    for (int i = 0; i < 6; ++i) {
        if (m_baseParts[i] == kNoItem)
            m_baseParts[i] = first + i;
        if (m_wornItems[i] == kNoItem)
            m_wornItems[i] = m_baseParts[i];
    }
}

// The level does not follow m_experience by itself; call this after changing the points.
void CPlayerInfo::UpdateLevel()
{
    m_level = LevelOfExperience(m_experience);
}

void CPlayerInfo::UpdateFameLevel()
{
    m_fameLevel = FameLevelOfPoints(m_famePoints);
}

void CPlayerInfo::UpdateThirdLevel()
{
    m_thirdLevel = ThirdLevelOfPoints(m_thirdPoints);
}
