#pragma once
// The item catalogue: the client's copy of every goods record the shop sells and of the item
// sets, one instance in its process-wide slot. The shop reads one category list at a time; the
// shop dialogs, the item bag, the pet and player dialogs and the avatar code look goods, kinds
// and names up by id. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "avatar/StarItemPairs.h"
#include "data/catalog/ItemInfo.h"

class CMsg;
class CPetInfo;
namespace Ctl2D {
class CDelegate;
}

class CItemCatalog {
public:
    using CItemList = std::vector<CItemInfo*>;
    using CHeadMap = std::unordered_map<uint32_t, CItemInfo*>;
    using ListenerHandle = uint32_t;

    // The six maps from item id to head record.
    enum EHeadMap { kListedG, kListedM, kUnlistedG, kUnlistedM, kSetG, kSetM, kHeadMapCount };
    // The four gold-leaf lists.
    enum EGoldLeafList { kMaleProps, kMaleOther, kFemaleProps, kFemaleOther, kGoldLeafListCount };

    static constexpr int kTabs = 8;            // tab 0 "全部" and style tabs 1 to 7
    static constexpr int32_t kTabStride = 11111;
    static constexpr int32_t kCurrencyStride = 255;

    // Stores the instance in the slot, registers the category lists, codes and tab names and
    // fills the pill ids and the motion table.
    CItemCatalog();
    // Frees every record (retired ones too) and listener, and clears the slot.
    ~CItemCatalog();
    CItemCatalog(const CItemCatalog&) = delete;
    CItemCatalog& operator=(const CItemCatalog&) = delete;

    static CItemCatalog* Get();
    static void ClearInstance();

    // --- Records -------------------------------------------------------------------------------
    // Files a received record: one of the same goods id is removed first (RemoveGoods). Set kinds
    // become a CSetItemInfo kept in set goods when listed and dropped otherwise; other records go
    // to all goods and, when listed, to listed goods. Returns the stored record, null if dropped.
    CItemInfo* AddGoods(std::unique_ptr<CItemInfo> record);
    // Removes the goods of this id from every list and map of the catalogue. The record itself
    // stays readable until the catalogue is destroyed: the shop, its dialogs or the bag may still
    // hold it. False when no record has the id.
    bool RemoveGoods(uint32_t goodsId);
    // Appends a set composition to the set list.
    CSetItemInfo* AppendSetListEntry(std::unique_ptr<CSetItemInfo> entry);
    // Empties the set list; its entries stay readable until the catalogue is destroyed.
    void RetireSetList();

    // --- Cache files (ItemCatalogCache.cpp) ---------------------------------------------------
    // iteminfo.dat {u32 format 2, u32 version, u32 count, count goods records, check byte} and
    // setinfo.dat {u32 count, count set records, check byte} in the working folder.
    static constexpr const char* kItemCacheFile = "iteminfo.dat";
    static constexpr const char* kSetCacheFile = "setinfo.dat";
    static constexpr uint32_t kCacheFormat = 2;
    static constexpr size_t kGoodsRecordSize = 156;
    static constexpr size_t kSetRecordSize = 364;
    static constexpr size_t kSetComponentSize = 60;

    // The folder of the cache files ("" the working folder, else ending in '/').
    void SetCacheFolder(std::string folder) { m_cacheFolder = std::move(folder); }
    // Reads the goods cache (and through it the set cache) when it is sound, then asks the
    // server for the version (5012). Once per catalogue.
    void LoadItemInfo();
    // The records of a checked iteminfo.dat (its bytes without the check byte), then the set
    // cache: read when sound, else the set list is asked for from page 0 (5010).
    void ReadItemRecords(const std::vector<uint8_t>& file);
    // The set list from a checked setinfo.dat (its bytes without the check byte).
    void ReadSetInfo(const std::vector<uint8_t>& file);
    // Rewrite the cache files from memory; SaveSetInfo then files the categories.
    void SaveItemInfo();
    void SaveSetInfo();
    // The files' own byte transform of every record (one fixed bijection on byte values).
    static void ScrambleItemRecord(uint8_t* record);
    static void UnscrambleItemRecord(uint8_t* record);
    static void ScrambleSetRecord(uint8_t* record);
    static void UnscrambleSetRecord(uint8_t* record);

    // --- Update messages (ItemCatalogMsgs.cpp) -------------------------------------------------
    static constexpr uint16_t kMsgSetListRequest = 5010;
    static constexpr uint16_t kMsgSetList = 5011;
    static constexpr uint16_t kMsgVersionQuery = 5012;
    static constexpr uint16_t kMsgVersionAck = 5013;
    static constexpr uint16_t kMsgGoodsRequest = 5014;
    static constexpr uint16_t kMsgGoodsList = 5015;

    // 5011, 5013 and 5015 from the router; every other id (5001 too) is ignored.
    void OnNetMsg(CMsg* msg);
    void OnSetList(CMsg& msg);
    void OnVersionAck(CMsg& msg);
    void OnItemList(CMsg& msg);
    // Reads the tags in front of a received name into the record and leaves the plain name
    // (`name` is the raw name on entry).
    static void DecodeNameTags(std::string& name, CItemInfo& record);
    // The pets' group texts, over any "@" text, for kinds 41000, 42000 and 43000.
    static void SetPetSubCategory(CItemInfo& record);

    // --- Kinds ---------------------------------------------------------------------------------
    // The item kind of a record from its item id (pet, dress and set ranges, then the dress table).
    uint32_t ClassifyItem(const CItemInfo& record) const;
    // 1 male (kinds below 100 and 201), 0 female (100 to 200), 2 for every other kind.
    static uint8_t GenderSlotOf(uint32_t kind);

    // --- Look-ups ------------------------------------------------------------------------------
    // The first record of all goods with this item id: its name, price and goods id go to `item`;
    // false, and `item` untouched, when none holds it.
    bool GetItemNameById(uint32_t itemId, SStarCatalogItem& item) const;
    // GetItemNameById as the super-star pairs read the catalogue.
    StarCatalogLookup StarLookup() const;
    bool IsKind22000Item(uint32_t itemId) const;
    void AddKind22000Item(uint32_t itemId);
    bool IsKind25000Item(uint32_t itemId) const;
    // True and the preview-motion number for an item of the motion table; `motion` untouched
    // otherwise.
    bool GetSpecialPetOrdinal(uint32_t itemId, int32_t& motion) const;
    // Fills the search results: mode 255 over the listed M heads, 0 over the listed G heads.
    bool SearchItems(const std::string& text, uint8_t gender, uint8_t mode);
    // Fill the pet clothes list and the pet head list for a species and (mode 255) a pet.
    void CollectPetKind43000(int32_t species, uint32_t mode, const CPetInfo* pet);
    void CollectPetKind42000(int32_t species, uint32_t mode, const CPetInfo* pet);
    void SelectCurrency6List(uint8_t female, uint8_t propGroup);
    static CItemList::const_iterator FindByGoodsId(const CItemList& list, uint32_t goodsId);
    // The goods record of a goods id among all goods, then the set goods; null when none.
    const CItemInfo* FindGoods(uint32_t goodsId) const;
    // The description of an item; "" when there is none.
    const std::string& GetDescription(uint32_t itemId) const;
    void SetDescription(uint32_t itemId, std::string text) { m_descriptions[itemId] = std::move(text); }

    // --- Categories ----------------------------------------------------------------------------
    // The list of a key; null when the key has none (never created by asking).
    const CItemList* FindCategory(int32_t key) const;
    const CItemList* FindSetCategory(int32_t key) const;
    // The same lists for a reader that reorders them (the shop's recently viewed goods and sets).
    CItemList* FindCategoryForEdit(int32_t key) { return ListOf(m_categoryMap, key); }
    CItemList* FindSetCategoryForEdit(int32_t key) { return ListOf(m_setCategoryMap, key); }
    // The kind of a shop category code; false when the code has none.
    bool FindKindOfCode(int32_t code, uint32_t& kind) const;
    // The style-tab code of a kind; 0 when the kind has none.
    int32_t CodeOfKind(uint32_t kind) const;
    // The tab names of a code (tab 0 first); null when the code has none.
    const std::vector<const char*>* GetStyleTabNames(int32_t code) const;

    // Files all goods, then the sets; every filing starts from empty lists, heads and offers.
    void BuildCategories();
    // Files the set goods, sets the ready flag and calls the listeners.
    void BuildSetCategories();
    // Adds a record to the style tabs of `code` whose names occur in `subCategory`.
    void AddToStyleTabs(CItemInfo* record, int32_t key, int32_t code, const char* subCategory);

    // --- Listeners -----------------------------------------------------------------------------
    // Takes ownership of a delegate called (without arguments) after every filing; the handle
    // removes it again (0 for a null delegate).
    ListenerHandle AppendListener(Ctl2D::CDelegate* listener);
    void RemoveListener(ListenerHandle handle);
    size_t ListenerCount() const { return m_listeners.size(); }

    // --- Direct reads --------------------------------------------------------------------------
    const std::vector<std::unique_ptr<CItemInfo>>& GetAllGoods() const { return m_allGoods; }
    const CItemList& GetListedGoods() const { return m_listedGoods; }
    const std::vector<std::unique_ptr<CSetItemInfo>>& GetSetGoods() const { return m_setGoods; }
    const std::vector<std::unique_ptr<CSetItemInfo>>& GetSetList() const { return m_setList; }
    const CHeadMap& GetHeadMap(EHeadMap which) const { return m_heads[which]; }
    const CItemList& GetSearchResults() const { return m_searchResults; }
    const CItemList& GetPetClothes() const { return m_petClothes; }
    const CItemList& GetPetHeads() const { return m_petHeads; }
    const CItemList& GetGoldLeafList(EGoldLeafList which) const { return m_goldLeaf[which]; }
    // Null until SelectCurrency6List.
    const CItemList* GetCurrentGoldLeafList() const { return m_currentGoldLeaf; }

    uint32_t m_version = 0;      // catalogue version, 0 until known
    uint32_t m_cacheVersion = 0; // format version of the cache files
    uint32_t m_setListPage = 0;
    uint8_t m_requested = 0; // LoadItemInfo has started
    uint8_t m_ready = 0;     // the categories have been filed
    uint8_t m_goodsRequested = 0; // a 5014 waits for its 5015
    uint32_t m_lastGoodsId = 0;   // of the last goods record received

private:
    struct SListener {
        ListenerHandle handle;
        std::unique_ptr<Ctl2D::CDelegate> delegate;
    };
    using CListMap = std::unordered_map<int32_t, CItemList*>;

    void RegisterCategories();
    void RegisterGroup(CListMap& map, std::vector<CItemList*>& lists, const std::vector<int32_t>& keys);
    static CItemList* ListOf(const CListMap& map, int32_t key);
    void AppendTo(int32_t key, CItemInfo* record);
    void FileListed(CItemInfo* record);
    void FileBothSides(CItemInfo* record, int32_t base, int32_t currencyOffset);
    void CollectPetItems(uint32_t wantedKind, int32_t species, uint32_t mode, const CPetInfo* pet, CItemList& out);
    void DropEverywhere(const CItemInfo* record);
    void CallListeners();
    void SendRequest(uint16_t id, uint32_t value);
    void CopyToSetGoods(const CSetItemInfo& entry, bool withDays);

    // How many records of all goods and set goods have each goods id: a received record looks
    // for an older one of its id only when there is one.
    std::unordered_map<uint32_t, uint32_t> m_goodsIdCount;
    std::vector<std::unique_ptr<CItemInfo>> m_allGoods;
    CItemList m_listedGoods;
    std::vector<std::unique_ptr<CSetItemInfo>> m_setGoods;
    std::vector<std::unique_ptr<CSetItemInfo>> m_setList;
    // Replaced records: out of every list, alive until the catalogue goes.
    std::vector<std::unique_ptr<CItemInfo>> m_retiredGoods;
    std::vector<std::unique_ptr<CSetItemInfo>> m_retiredSets;

    CHeadMap m_heads[kHeadMapCount];
    std::vector<std::unique_ptr<CItemList>> m_lists; // every category and set category list
    CListMap m_categoryMap;
    CListMap m_setCategoryMap;
    std::vector<CItemList*> m_categoryLists; // the lists of each map, once each
    std::vector<CItemList*> m_setCategoryLists;
    std::unordered_map<int32_t, uint32_t> m_codeToKind;
    std::unordered_map<uint32_t, int32_t> m_kindToCode;
    std::unordered_map<int32_t, std::vector<const char*>> m_styleTabNames;
    CItemList m_goldLeaf[kGoldLeafListCount];
    const CItemList* m_currentGoldLeaf = nullptr;

    CItemList m_searchResults;
    CItemList m_petClothes;
    CItemList m_petHeads;
    std::unordered_map<uint32_t, std::string> m_descriptions;
    std::unordered_set<uint32_t> m_kind22000Ids;
    std::unordered_map<uint32_t, int32_t> m_kind25000Motions;

    std::string m_cacheFolder;
    std::vector<SListener> m_listeners;
    ListenerHandle m_nextListener = 1;
};
