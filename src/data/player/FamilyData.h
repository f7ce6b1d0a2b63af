#pragma once
// The family data: one instance in its process-wide slot that keeps what the client knows about
// families between screens. The router hands it the family answers 7528, 7536, 7538, 7540, 7548,
// 7550 and 7586; the family screens, the lobby, the channel selection and the results screens
// read and write its fields directly. The goods table is read once, from the goods file in the
// data folder (never from the archives).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/player/FamilyRecords.h"

class CMsg;

class CFamilyData {
public:
    static constexpr int kGoodsSections = 6;
    static constexpr const char* kGoodsFile = ".\\FamilyShop.dat";
    static constexpr int32_t kGoodsFileVersion = 100;
    static constexpr size_t kGoodsRecordSize = 168;

    CFamilyData(); // fills the slot, then reads the goods file
    ~CFamilyData(); // clears the slot
    CFamilyData(const CFamilyData&) = delete;
    CFamilyData& operator=(const CFamilyData&) = delete;

    static CFamilyData* Get();

    // The answers by id: the seven the router passes, and 7590.
    void OnNetMsg(CMsg* msg);
    void OnSearchResult(CMsg& msg);      // 7528
    void OnPopularityRanking(CMsg& msg); // 7536
    void OnHonourRanking(CMsg& msg);     // 7538
    void OnTopFamily(CMsg& msg);         // 7540
    void OnApplicants(CMsg& msg);        // 7548
    void OnMembers(CMsg& msg);           // 7550
    void OnRoomMembers(CMsg& msg);       // 7586
    void OnOwnedGoods(CMsg& msg);        // 7590

    // Reads the goods file into the six sections. False when it cannot be opened (sections
    // unchanged), has another version or a section tag out of order (sections read so far kept).
    bool LoadGoods(const char* path);
    // The goods of a code, or null when no section holds it.
    CFamilyShopGoods* FindGoods(int32_t code);

    // The own family's member, else applicant, of exactly this name; null when none.
    CFamilyMember* FindMember(const char* name);
    // Back to the start values, except the slogan and the two lists.
    void ClearMyFamily();
    // Takes the fields of a family details answer into m_myFamily when they are the own
    // player's family's; the lists and the notice stay.
    void KeepOwnDetails(const CFamilyInfo& details);

    // The family notice that the notice dialog shows and edits; a longer text is cut at a whole
    // character.
    void SetNotice(const char* text);
    const char* GetNotice() const { return m_myFamily.m_affiche; }

    uint32_t m_lastServerId = 0;
    uint32_t m_lastChannelId = 0;
    uint8_t m_channelChanged = 0;
    int32_t m_topFamilyId = -1;
    char m_topFamilyName[13] = {};
    char m_topFamilyLeader[17] = {};
    uint16_t m_topFamilyHighest = 0;
    std::vector<CFamilyInfo> m_popularityRanking;
    std::vector<CFamilyInfo> m_honourRanking;
    std::vector<CFamilyInfo> m_searchResults;
    std::vector<CFamilyRoomMember> m_roomMembers;
    CFamilyInfo m_myFamily;
    int32_t m_centerPageFromRoom = 1;
    int32_t m_centerPageFromShop = 1;
    int32_t m_visitedFamilyId = -1;
    char m_visitedFamilyName[13] = {};
    uint8_t m_applicantsIncomplete = 0;
    uint8_t m_membersIncomplete = 0;
    uint8_t m_searchIncomplete = 1;
    uint8_t m_roomMembersIncomplete = 0;
    std::vector<CFamilyShopGoods> m_goods[kGoodsSections];
    std::vector<int32_t> m_ownedGoods;

private:
    void OnRanking(CMsg& msg, bool byHonour);
};

// Reads a goods file into six sections, as CFamilyData::LoadGoods does (the family shop keeps a
// copy of its own).
bool ReadFamilyShopGoods(const char* path, std::vector<CFamilyShopGoods> (&sections)[CFamilyData::kGoodsSections]);
// Goods codes: the section's page base (1, 201, 301, 401, 501, 601) plus the 0-based index.
int32_t FamilyGoodsCode(int section, int index);
// The section (1 to 6) and index of a code; false for a code outside every section.
bool FamilyGoodsSlot(int32_t code, int* section, int* index);
