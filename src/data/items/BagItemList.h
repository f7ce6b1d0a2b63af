#pragma once
// The client's copy of the player's items: every record of the item lists 7001 and 7018 since the
// list was last emptied, and the ids of the permanent ones. One instance, made by the system root
// with the other managers and reached through its slot; the router hands it 7001 and 7018 before
// the current state sees them. Readers walk the lists; only the two messages change them.
#include <cstdint>
#include <vector>

#include "data/items/BagItem.h"

class CMsg;

class CBagItemList {
public:
    static constexpr uint16_t kMsgItemListRequest = 7000;
    static constexpr uint16_t kMsgItemList = 7001;
    static constexpr uint16_t kMsgBagListRequest = 7017;
    static constexpr uint16_t kMsgBagList = 7018;
    static constexpr uint32_t kCountedItem = 100876;
    static constexpr uint32_t kFirstNoteModItem = 100979;
    static constexpr uint32_t kLastNoteModItem = 100984;

    CBagItemList();
    ~CBagItemList(); // clears the slot
    CBagItemList(const CBagItemList&) = delete;
    CBagItemList& operator=(const CBagItemList&) = delete;
    static CBagItemList* Get();

    // 7001 and 7018 are read from a copy (result 0); any other id is not read and gives the id
    // minus 7018.
    int OnMsg(CMsg* msg);
    void OnItemList(CMsg msg);
    void OnItemList2(CMsg msg);

    std::vector<uint32_t> m_permanentIds;
    std::vector<CBagItem> m_items;
};
