#pragma once
// The local couple's two baby records (11501) and the baby's item lists with the two breeding
// item counts (11513), read by the baby dialogs and the community hall. One instance, reached
// through its slot.
//
// A 11501 record fills the player record's baby (`CBabyInfo`): id -> m_id, kind item id ->
// m_value1, carried -> m_byte1, level -> m_byte2, experience -> m_value2, stamina -> m_bytes[0],
// charm -> m_bytes[1] (the order of the player messages' baby block), state -> m_bytes[2],
// father's and mother's care points -> m_bytes[3] and m_bytes[4].
#include <cstdint>
#include <vector>

#include "data/items/BagItem.h"
#include "data/player/PlayerInfo.h"

class CMsg;

class CBabyInfoMgr {
public:
    static constexpr int kBabyCount = 2;
    static constexpr uint16_t kMsgBabyList = 11501;
    static constexpr uint16_t kMsgBabyItems = 11513;
    static constexpr uint32_t kMaleBreedingItem = 1120001;
    static constexpr uint32_t kFemaleBreedingItem = 1120002;
    static constexpr uint32_t kFirstAvatarItem = 1110000;
    static constexpr uint32_t kLastAvatarItem = 1119999;
    static constexpr uint32_t kFirstBabyItem = 1120000;
    // Where a baby's values sit in its record (see above).
    enum EBabyByte { kStamina = 0, kCharm = 1, kState = 2, kFatherCare = 3, kMotherCare = 4 };

    CBabyInfoMgr();
    ~CBabyInfoMgr(); // clears the slot
    CBabyInfoMgr(const CBabyInfoMgr&) = delete;
    CBabyInfoMgr& operator=(const CBabyInfoMgr&) = delete;
    static CBabyInfoMgr* Get();

    // 11501 and 11513; other ids are ignored.
    void OnNetMsg(CMsg* msg);
    void OnBabyList(CMsg* msg);
    void OnBabyItems(CMsg* msg);

    const CBabyInfo& GetBaby(int index) const { return m_babies[index & 1]; }
    // The baby the local player carries (2 until the first 11501, then 0 unless one is carried).
    int32_t GetCurrentIndex() const { return m_current; }
    const std::vector<CBagItem>& GetItems() const { return m_items; }
    const std::vector<CBagItem>& GetAvatarItems() const { return m_avatarItems; }
    uint16_t GetMaleBreedingCount() const { return m_maleBreeding; }
    uint16_t GetFemaleBreedingCount() const { return m_femaleBreeding; }

    static uint8_t Carried(const CBabyInfo& baby) { return baby.m_byte1; }
    static uint8_t Level(const CBabyInfo& baby) { return baby.m_byte2; }
    static uint16_t Experience(const CBabyInfo& baby) { return static_cast<uint16_t>(baby.m_value2); }

private:
    CBabyInfo m_babies[kBabyCount];
    int32_t m_current = 2;
    std::vector<CBagItem> m_items;
    std::vector<CBagItem> m_avatarItems;
    uint16_t m_maleBreeding = 0;
    uint16_t m_femaleBreeding = 0;
};
