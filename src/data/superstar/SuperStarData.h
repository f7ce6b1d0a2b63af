#pragma once
// The star-agency client data: the stars of the player and of the visited friends, their items,
// the two rank lists, the agency's friend list, the default star dress and the text tables of
// star levels, study costs and customer names. It also exchanges the own stars' messages: the
// stars and their items after log-in, putting items on and off, buying or renewing an item.
// Single instance, process-wide slot; it draws nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/superstar/StarSet.h"
#include "data/superstar/SuperStarInfo.h"

class CMsg;
class CPlayerInfo;
namespace Ctl2D {
class CCtlAvtShow;
}

struct DianPuExpRow {
    int32_t columns[5] = {};
};

struct StarRankEntry {
    int32_t value = 0;
    std::string rank;   // for a stored list entry: position + 1
    std::string name;
    std::string figure; // the ranked figure as text
};

class CSuperStarData {
public:
    CSuperStarData();
    ~CSuperStarData();
    CSuperStarData(const CSuperStarData&) = delete;
    CSuperStarData& operator=(const CSuperStarData&) = delete;

    static CSuperStarData* Get();

    // ---- stars of any owner ----
    StarSet& GetStarSet(const std::string& owner);
    void AddStar(const std::string& owner, std::unique_ptr<SuperStarInfo> star);
    void RemoveStar(const std::string& owner, const std::string& name);
    void RemoveStarById(const std::string& owner, int32_t id);
    int GetStarCount(const std::string& owner) const;
    SuperStarInfo* GetStarAt(const std::string& owner, int n);
    SuperStarInfo* FindStar(const std::string& owner, const std::string& name) const;
    SuperStarInfo* FindStarOfOwnerById(const std::string& owner, int32_t id) const;
    SuperStarInfo* FindStarById(int32_t id) const;
    int GetStarIndexById(int32_t id) const;
    int CountStarsInState(const std::string& owner, int32_t state) const;
    SuperStarInfo* GetStarInStateAt(const std::string& owner, int32_t state, int n);
    SuperStarInfo* GetStateCursorStar(const std::string& owner) const;
    SuperStarInfo* NextStarInState(const std::string& owner);
    SuperStarInfo* PrevStarInState(const std::string& owner);
    bool NextStarOfState(const std::string& owner, int32_t state, SuperStarInfo*& out);
    // A name or id the set lacks changes nothing.
    void SetStarState(const std::string& owner, const std::string& name, int32_t state);
    void SetStarStateById(int32_t id, int32_t state);
    void ClearStars();
    size_t GetStarOwnerCount() const { return m_sets.size(); }

    // ---- own stars (position: 0-based in the own set's name order) ----
    bool GetMyStarItems(int position, int32_t kind, std::vector<StarItem>& out);
    bool GetMyStarItemsWorn(int position, int32_t kind, int32_t worn, std::vector<StarItem>& out);
    bool CanStarLevelUp(int position);
    bool AnyStarCanLevelUp();
    bool GetStarNextLevel(int position, int32_t& exp, int32_t& needed);
    void ClearMyStarItems();
    void AddMyStarItem(const std::string& name, int32_t kind, int32_t itemId, int32_t worn, int32_t remainingDays);
    void SetDefaultDress(int32_t sex, const int32_t (&items)[4]);
    int32_t GetDefaultDress(int32_t sex, int slot) const;
    void SetMyStarItemWorn(int32_t itemId, int32_t worn);
    void TakeOffMyStarKind();
    // The dressing request: the own star's position, the item and its kind.
    void SetDressPosition(int32_t position) { m_dressPosition = position; }
    int32_t GetDressItemId() const { return m_dressItemId; }
    int32_t GetDressKind() const { return m_dressKind; }
    // Shows the star on an avatar control; false when its model cannot be built.
    static bool BuildStarAvatar(Ctl2D::CCtlAvtShow* show, const SuperStarInfo& star);
    // The player record the avatar is built from.
    static void StarAvatarRecord(const SuperStarInfo& star, CPlayerInfo& record);

    // ---- tables ----
    void SetStarLevelExp(int32_t level, int32_t exp) { m_levelExp[level] = exp; }
    const std::map<int32_t, int32_t>& GetStarLevelTable() const { return m_levelExp; }
    void AddDianPuRow(const DianPuExpRow& row) { m_dianPu.push_back(row); }
    void AddCustomerName(int32_t number, const std::string& name) { m_customers[number] = name; }
    int GetDianPuRowCount() const { return static_cast<int>(m_dianPu.size()); }
    // Row `level` (1-based); a level the table lacks reads 0.
    int32_t GetDianPuColumn2(int level) const;
    int32_t GetDianPuColumn3(int level) const;
    bool GetDianPuRow(int level, int32_t& c2, int32_t& c3, int32_t& c4, int32_t& c5) const;
    bool GetCustomerName(int32_t number, std::string& out) const;
    // MingXingExpLst.txt, DianPuExpLst.txt and CustomerName.txt of "Datas.bin".
    void LoadTables();
    void ParseStarLevels(const char* data, size_t size);
    void ParseDianPu(const char* data, size_t size);
    void ParseCustomerNames(const char* data, size_t size);
    // avtDemo.txt: four numbers of the record dialog's view; an absent file keeps the view.
    void LoadDemoView();
    void ParseDemoView(const char* data, size_t size);
    const float* GetDemoView() const { return m_demoView; }

    // ---- rank lists ----
    void SetRankTotal1(int32_t total) { m_rankTotal1 = total; }
    void SetRankTotal2(int32_t total) { m_rankTotal2 = total; }
    int32_t GetRankTotal1() const { return m_rankTotal1; }
    int32_t GetRankTotal2() const { return m_rankTotal2; }
    int32_t GetRankPages1() const;
    int32_t GetRankPages2() const;
    bool SetRankEntry1(int32_t position, int32_t value, const std::string& name, const std::string& figure);
    void SetRankEntry2(int32_t position, int32_t value, const std::string& name, const std::string& figure);
    void SetOwnRank1(int32_t value, const std::string& rank, const std::string& name, const std::string& figure);
    void SetOwnRank2(int32_t value, const std::string& rank, const std::string& name, const std::string& figure);
    void GetOwnRank(int kind, StarRankEntry& out) const;
    bool GetRankEntry(int kind, int32_t position, StarRankEntry& out) const;
    bool IsOwnRankOutsideList(int kind) const;

    // ---- friends of the agency screen (records the player list owns) ----
    void AddFriend(CPlayerInfo* record);
    void ClearFriends() { m_friends.clear(); }
    const std::vector<CPlayerInfo*>& GetFriends() const { return m_friends; }
    int GetFriendCount() const { return static_cast<int>(m_friends.size()); }
    void SetFriendPage(int32_t page) { m_friendPage = page; }
    int32_t GetFriendPage() const { return m_friendPage; }
    void SetFriendPageRange(int32_t first, int32_t end) { m_friendFirst = first; m_friendEnd = end; }
    void GetFriendPageRange(int32_t& first, int32_t& end) const { first = m_friendFirst; end = m_friendEnd; }

    // ---- messages ----
    void RequestMyStars();     // 63003
    void RequestStarItems();   // 63005
    void OnMyStarsAck(CMsg* msg);    // 63004
    void OnStarItemsAck(CMsg* msg);  // 63006
    void SendPutOn(int32_t itemId, int32_t kind, const std::string& starName);  // 63013
    void OnPutOnAck(CMsg* msg);      // 63014
    void SendTakeOff(int32_t itemId, int32_t kind, const std::string& starName); // 63015
    void OnTakeOffAck(CMsg* msg);    // 63016
    void SendBuy(int32_t goodId, const std::string& starName); // 63019
    void OnBuyAck(CMsg* msg);        // 63020

private:
    // The own player's name; empty without an own record.
    static std::string OwnName();
    SuperStarInfo* MyStarAt(int position);
    SuperStarInfo* MyDressedStar();
    const StarSet* FindSet(const std::string& owner) const;
    StarSet* FindSet(const std::string& owner);
    const DianPuExpRow* DianPuRow(int level) const;

    std::map<int32_t, int32_t> m_levelExp;
    std::vector<DianPuExpRow> m_dianPu;
    std::map<int32_t, StarRankEntry> m_rank2;
    StarRankEntry m_ownRank2;
    std::map<int32_t, StarRankEntry> m_rank1;
    StarRankEntry m_ownRank1;
    int32_t m_rankTotal1 = 0, m_rankTotal2 = 0;
    std::map<std::string, StarSet> m_sets;
    struct StarRef {
        std::string owner, name;
    };
    std::map<int32_t, StarRef> m_byId;
    std::vector<CPlayerInfo*> m_friends;
    float m_demoView[4] = {};
    int32_t m_dressItemId = 0, m_dressKind = 0, m_dressPosition = 0;
    int32_t m_maleDress[4] = {}, m_femaleDress[4] = {};
    int32_t m_friendFirst = 0, m_friendEnd = 0, m_friendPage = 0;
    std::map<int32_t, std::string> m_customers;
};
