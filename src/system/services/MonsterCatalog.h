#pragma once
// The player's monster catalogue: the 23 monsters by index with the player's taming progress,
// kept by the hunting service for the whole run. It is the data source of the room session's
// hunt link, answers the catalogue message 12310 and announces newly met monsters once.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/room/RoomTypes.h"
#include "system/services/MonsterEntry.h"

class CMsg;

class CMonsterCatalog : public IHuntSource {
public:
    static constexpr uint16_t kMsgCatalogAck = 12310;
    static constexpr const char* kNewMonsterText = "您的怪兽大图鉴中有新的怪兽显示了，请赶快去查看一下吧！";

    CMonsterCatalog() = default;
    ~CMonsterCatalog() override;
    CMonsterCatalog(const CMonsterCatalog&) = delete;
    CMonsterCatalog& operator=(const CMonsterCatalog&) = delete;

    // None for an index without an entry.
    CMonsterInfo* FindInfo(const uint16_t* index) override;
    CMonsterEntry* FindEntry(const uint16_t* index) const;
    // Files a new entry; a null entry or an occupied index (which keeps its entry) refuses it,
    // and a refused entry is deleted.
    bool AddEntry(const uint16_t* index, std::unique_ptr<CMonsterEntry> entry);
    void Clear();
    int32_t GetCount() const { return int32_t(m_entries.size()); }
    // The entries in index order from position `start`, at most `count` of them; with a negative
    // (or no) start or count all of them.
    void ListEntries(std::vector<CMonsterEntry*>* out, const int32_t* start, const int32_t* count) const;
    // 12310: the taming degrees of monsters 1..23 in index order (i16 each).
    void OnCatalogAck(CMsg* msg);
    // The notice of newly met monsters, once: the flag is cleared.
    void ShowNewMonsterNotice();

    bool IsFirstLoad() const { return m_firstLoad != 0; }
    bool HasNewMonster() const { return m_newMonster != 0; }

private:
    std::map<uint16_t, std::unique_ptr<CMonsterEntry>> m_entries; // ascending index
    uint8_t m_firstLoad = 1;  // the first catalogue after start-up never announces
    uint8_t m_newMonster = 0;
};
