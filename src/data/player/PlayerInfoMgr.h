#pragma once
// The player information manager: every player record the client knows (the own record and
// those of lists, rooms, halls and houses), the per-player honour lists, the own daily and
// love-house tasks, and the honour, rainbow-task and 3D-effect tables. Single instance; its
// constructor stores it in the process-wide slot and connects it to the message router.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/room/CohabitTask.h"

class CMsg;
struct SUserInfoBody;

struct SDailyTask {
    int32_t taskId = -1;
    char text[260] = {};
    uint8_t received = 0;
    uint8_t state = 0;
};

struct SHonourEntry {
    int32_t id = 0;
    int32_t value = 0;
    uint8_t kind = 0;
};

// The three honour lists of one player: full (every honour, value = percentage), equipped and
// completed.
struct SPlayerHonours {
    std::vector<SHonourEntry> full;
    std::vector<SHonourEntry> equipped;
    std::vector<SHonourEntry> completed;
};

struct SHonourText {
    std::string name;
    std::string description;
};

// The rainbow task's state as 63301 gives it, and when it arrived. The colour, the transform kind
// and the extra bonus live in the manager's `m_rainbowLevel`, `m_rainbowPayKind` and
// `m_rainbowBonus`, which the colour table's readers key on (docs/data.md).
struct SRainbowState {
    uint8_t accepted = 0;    // the task of the colour is accepted
    uint8_t ring = 0;        // rings done, 0..20
    int32_t taskState = 0;   // 0 task A, 1 task B, 2 completed
    int32_t redCount = 0;
    int32_t waitMinutes = 0; // cool-down after a transform
    uint32_t timerStart = 0; // local millisecond clock when 63301 arrived
};

class CBodyReader;

struct SRainbowReward {
    static constexpr size_t kTextSize = 50; // at most 49 bytes of text
    int32_t values[10] = {};                // single file: the first four are used
    char maleText[kTextSize] = {};
    char femaleText[kTextSize] = {};
};

struct SBossEvent {
    static constexpr int32_t kHourSeconds = 3600;
    int32_t a = 0, b = 0;
    int32_t secondsBeyond = 0, secondsWithin = 0;
    uint32_t startTime = 0;
    // The event's start (2168): the two values and the remaining seconds split at one hour
    // (5000 gives 1400 beyond it and 3600 within it), arrived at `now`.
    void Start(int32_t first, int32_t second, int32_t seconds, uint32_t now)
    {
        a = first;
        b = second;
        secondsBeyond = seconds > kHourSeconds ? seconds - kHourSeconds : 0;
        secondsWithin = seconds > kHourSeconds ? kHourSeconds : seconds;
        startTime = now;
    }
};

class CPlayerInfoMgr {
public:
    using PlayerList = std::list<CPlayerInfo>;
    using Iterator = PlayerList::iterator;

    static constexpr int kDailyTaskGroups = 5;

    CPlayerInfoMgr();
    ~CPlayerInfoMgr(); // Destroy
    CPlayerInfoMgr(const CPlayerInfoMgr&) = delete;
    CPlayerInfoMgr& operator=(const CPlayerInfoMgr&) = delete;

    static CPlayerInfoMgr* Get();
    // Releases every record, table and task and clears the slot.
    void Destroy();

    // Player list.
    CPlayerInfo* FindPlayer(const char* name);
    CPlayerInfo* FirstPlayer(Iterator& it);
    CPlayerInfo* NextPlayer(Iterator& it);
    void AddOrUpdatePlayer(const CPlayerInfo& record, bool own, bool full);
    void RemovePlayer(const char* name);
    void ClearPlayers();
    void SortPlayers();
    void UseConsumable();
    void RequestPlayerExtra(const char* name);
    size_t GetPlayerCount() const { return m_players.size(); }
    CPlayerInfo* GetOwnInfo() const { return m_pOwnInfo; }

    // Server messages.
    void OnNetMsg(CMsg* msg);
    void OnUserInfo(CMsg* msg);
    void OnUserList(CMsg* msg);
    void OnFriendList(CMsg* msg);
    void OnAddFriendAck(CMsg* msg);
    void OnRemoveFriendAck(CMsg* msg);
    void OnBlackList(CMsg* msg);
    void OnAddBlacklistAck(CMsg* msg);
    void OnRemoveBlacklistAck(CMsg* msg);
    void OnDailyTaskStates(CMsg* msg);
    void OnDailyTaskDone(CMsg* msg);
    // Empties the five daily-task slots (id -1, no text, both bytes 0), the changed byte and the
    // day's task byte (255).
    void ResetSlotTable();
    void OnHouseTasks(CMsg* msg);
    void OnHouseTaskStates(CMsg* msg);
    void OnHouseTaskDone(CMsg* msg);
    void OnPlayerExtraAck(CMsg* msg);
    void OnPlayerItemList(CMsg* msg);
    void OnZodiacAck(CMsg* msg);
    void OnStarList(CMsg* msg);

    // Honours.
    void ClearHonourTable();
    void AddHonour(int32_t id, const std::string& name, const std::string& description);
    void AddHonourLink(int32_t firstId, int32_t secondId);
    bool GetHonourTexts(int32_t id, std::string& name, std::string& description) const;
    bool GetHonourSlotCount(const std::string& player, int32_t& count) const;
    void SetHonourSlotCount(const std::string& player, int32_t count);
    bool GetItemListSize(const std::string& player, int32_t& count) const;
    bool GetItemListSizes(const std::string& player, int32_t& equipped, int32_t& total) const;
    bool GetCompletedHonourCount(const std::string& player, int32_t& count) const;
    bool GetItemListEntry(const std::string& player, int list, int index, int32_t& id, int32_t& value) const;
    bool FindHonourValue(const std::string& player, int list, int32_t id, int32_t& value) const;
    void ClearPlayerHonours(const std::string& player);
    void AddPlayerHonour(const std::string& player, int32_t id, int32_t value, uint8_t kind);
    void ResetPlayerHonours(const std::string& player);
    void UpdateHonourProgress(const std::string& player, int32_t reportedId, int32_t listId, int32_t percent,
                              uint8_t kind);
    bool SetHonourEquipped(const std::string& player, int32_t id, uint8_t equipped);
    static bool IsSpecialItem(int32_t id);
    static bool IsListedItemKind(int32_t id);

    // Rainbow tasks.
    // 63301 after its result 0: colour, accepted, ring, task state (bytes), extra bonus, red
    // count, wait minutes; `now` is the arrival. A body that ends early keeps nothing (false).
    bool StoreRainbowState(CBodyReader& reader, uint32_t now);
    // The M-coin prices the rainbow dialog asks: keeping or resetting the progress, skipping the
    // cool-down, finishing the rings at once.
    int32_t RainbowSavePrice() const { return m_rainbowCost; }
    int32_t RainbowSkipPrice() const { return m_rainbowSettings[0]; }
    int32_t RainbowFastPrice() const { return m_rainbowSettings[1]; }
    std::string GetRainbowMission(int32_t index) const;
    bool GetColorRates(int32_t& base, int32_t& bonus) const;
    bool GetColorCost(int32_t& cost) const;
    std::string GetSingleRewardText(uint8_t level) const;
    std::string GetColorRewardText(uint8_t level) const;

    // Certificates.
    void RequestCertificate();
    void RequestCoupleCertificate(const char* name1, const char* name2);

    // Tables read from the data package (each leaves its table as it was when the file is
    // missing).
    void LoadHonourInfo();
    void LoadRainbowMissions();
    void LoadRainbowRewardSingle();
    void LoadRainbowRewardColor();
    void Load3DEffectTable();
    // The same from a file image already in memory (the loaders and the fuzz targets).
    void ParseHonourInfo(const char* data, size_t size);
    void ParseRainbowMissions(const char* data, size_t size);
    void ParseRainbowRewardSingle(const char* data, size_t size);
    void ParseRainbowRewardColor(const char* data, size_t size);
    void Parse3DEffectTable(const char* data, size_t size);

    // Love-house task of a built-in table id with the star kind of the last 13032; false for an
    // id outside kinds 5 to 7 or their rows.
    bool BuildHouseTask(int32_t taskId, CCohabitTask& task) const;

    // What the song state reads and writes of the local player: the life-restore count (4071,
    // lowered by the life-restore key), the item flag that lets Space ask for an item, and the
    // item battle's protection kind (2 dodge, 3 reflect).
    int32_t m_lifeRestoreCount = 0;
    uint8_t m_itemFlag = 0;
    uint8_t m_protectionKind = 0;
    int32_t m_friendCount = 0;
    int32_t m_itemListCount = 0;
    uint32_t m_createTime = 0;
    CPlayerInfo* m_pOwnInfo = nullptr;
    uint8_t m_lobbyFlag1 = 1;
    uint8_t m_lobbyFlag2 = 0;
    uint8_t m_loginFlag = 0; // set by the log-in answer, cleared when the shop opens
    uint8_t m_greetingAllowed = 0;
    uint32_t m_greetingTime = 0;
    int32_t m_ownId = 0;
    uint8_t m_dailyTasksChanged = 0;
    SDailyTask m_dailyTasks[kDailyTaskGroups];
    // What the community hall asks for on entry: the day's tasks (cleared by their answer 12101)
    // and the cohabit tasks, both due once a run; and the hall boss notice to show there.
    uint8_t m_dailyTaskQuery = 1;
    // The day's task byte of 12101 (255 after a reset).
    uint8_t m_dailyTaskByte = 255;
    uint8_t m_cohabitQuery = 1;
    uint8_t m_hallBossPending = 0;
    // Set when the hall's lobby view is built.
    uint8_t m_lobbyShown = 0;
    // The boss event's values (2164 to 2168): two values, the seconds beyond the first hour, the
    // seconds within it (at most 3600) and the local start time (ms).
    SBossEvent m_bossEvent;
    uint8_t m_houseTaskDay = 255;
    uint8_t m_houseTasksPending = 1;
    uint8_t m_houseTasksBlocked = 0;
    std::map<int32_t, std::unique_ptr<CCohabitTask>> m_houseTasks;
    uint8_t m_honoursChanged = 0;
    std::map<std::string, SPlayerHonours> m_playerHonours;
    std::map<std::string, int32_t> m_honourSlotCounts;
    std::vector<int32_t> m_miscVector;
    std::map<int32_t, SHonourText> m_honourTexts;
    std::vector<int32_t> m_honourIds;
    // The local player's play values: the field 4075 refreshes,
    // the item-battle role (1 pill holder, 2 and 3 pill askers), the auto flag and item count of
    // the item requests, and the revival slot (item id, count).
    int32_t m_nRecordValue = 0;
    uint8_t m_nItemBattleRole = 0;
    uint8_t m_bAutoItems = 0;
    int32_t m_nItemCount = 0;
    int32_t m_nRevivalItem = 0x7FFFFFFF;
    int32_t m_nRevivalCount = 0;
    std::map<int32_t, int32_t> m_honourLinks;
    uint8_t m_textsByte = 0;
    std::vector<std::string> m_texts;
    SRainbowState m_rainbow;
    int32_t m_rainbowCooldown = 1800000;
    uint8_t m_rainbowLevel = 0;
    int32_t m_rainbowValue1 = 0;
    uint8_t m_rainbowByte = 0;
    int32_t m_rainbowValue2 = 0;
    int32_t m_rainbowPayKind = 0; // 0 free, 1 G coins, 2 M coins
    int32_t m_rainbowBonus = 0;
    int32_t m_rainbowValue3 = 0;
    std::map<int32_t, std::string> m_rainbowMissions;
    std::map<int32_t, int32_t> m_miscMap;
    std::map<uint8_t, SRainbowReward> m_rainbowSingle;
    std::map<uint8_t, SRainbowReward> m_rainbowColor;
    int32_t m_rainbowCost = 1500;
    int32_t m_rainbowSettings[3] = {500, 500, 500};
    uint8_t m_stateFlag1 = 1;
    int32_t m_itemState[4] = {};
    uint8_t m_stateFlag2 = 1;
    uint8_t m_stateByte1 = 0, m_stateByte2 = 0;
    std::string m_viewedName;
    // The sex byte of the player whose card is open (1 when the opener did not know it).
    int32_t m_viewedSex = 1;
    void SetViewedPlayerName(std::string name) { m_viewedName = std::move(name); }
    int32_t m_certificateMode = 0;
    // Set by the card's certificate button: the certificate dialog is opened for the viewed player.
    uint8_t m_certificateFlag = 0;
    int32_t m_currentValue = 0;
    std::map<int32_t, uint8_t> m_effectIds1;
    std::map<int32_t, uint8_t> m_effectIds2;

private:
    // The records in display order. Names are unique in the list (every insertion first removes
    // the stored record of that name) and are not changed in place: `m_index` finds a record by
    // its name key without walking the list.
    PlayerList m_players;
    std::unordered_map<std::string, Iterator> m_index;

    // Records removed during one list change, with their names; the room session's seats then
    // follow the stored copy of the name or empty.
    std::vector<std::pair<const CPlayerInfo*, std::string>> m_removed;
    void NotifyRemoved();

    Iterator FindNode(const char* name);
    Iterator FrontPosition();
    void RemoveNode(Iterator it);
    // Inserts a copy before `pos`; returns the stored record.
    CPlayerInfo* InsertCopy(Iterator pos, const CPlayerInfo& record);
    void ApplyUserInfo(const SUserInfoBody& body);
    void MarkListed(const std::string& name, bool friendList, bool blacklisted, uint8_t listByte2, uint8_t listByte1,
                    int32_t sortKey, bool withListFields);
    std::string RewardText(const std::map<uint8_t, SRainbowReward>& rewards, uint8_t level) const;
};
