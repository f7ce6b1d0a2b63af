#pragma once
// The client-wide monster-hunting service: the monster catalogue (filled at start-up, the room
// session's hunt link bound to it), the hunter titles of the own hunting points, the taming and
// catalogue requests (12307, 12309) and answers (12308, 12310); the three balls the player owns
// and the one selected for the hunt, the ball count the server grants, the three battle-card
// slots, the ball selector's cursor, and the ball's equip request (3057) and answer (3058); the
// monster pets' look and motion names. One instance, made with the managers and reached through
// its slot; the router hands it the hunting messages.
#include <cstddef>
#include <cstdint>
#include <string>

#include "system/services/MonsterCatalog.h"

class CMsg;
class CPetInfo;

class CMonsterHuntMgr {
public:
    static constexpr uint16_t kMsgTame = 12307;
    static constexpr uint16_t kMsgEquipBall = 3057;
    static constexpr uint16_t kMsgEquipBallAck = 3058;
    static constexpr uint16_t kMsgTameAck = 12308;
    static constexpr uint16_t kMsgCatalogAck = 12310;
    static constexpr uint16_t kMsgDelayCard = 12311;
    static constexpr uint16_t kMsgCatalogRequest = 12309;
    static constexpr int32_t kNoCard = 0x7FFFFFFF;
    static constexpr int32_t kUnlimitedBalls = -1;

    CMonsterHuntMgr();
    ~CMonsterHuntMgr();
    CMonsterHuntMgr(const CMonsterHuntMgr&) = delete;
    CMonsterHuntMgr& operator=(const CMonsterHuntMgr&) = delete;

    static CMonsterHuntMgr* Get();

    // ---- the catalogue ----
    CMonsterCatalog& GetCatalog() { return m_catalog; }
    // Binds the room session's hunt link to the catalogue, then files the 23 monsters.
    void BuildCatalog();
    void ClearCatalog();
    // 12307 {u8 index} and 12307 {u8 index, string nickname}, both with send flag 1.
    void SendTame(const uint8_t* index) const;
    void SendTameWithName(const uint8_t* index, const std::string* nickname) const;
    // 12309 (no body, send flag 1): the catalogue again. A monster-hunt room asks on entry.
    void RequestCatalog() const;
    void OnCatalogAck(CMsg* msg);
    // The room's current hunt again, when the room's settings (3001) change in a monster-hunt
    // room: the room session's link takes a new gauge of the monster it hunts for the room's
    // last song and its seated players, and with it the monster's record and life. Nothing
    // before a hunt was selected or while the link is bound to another source.
    void ReselectCurrentHunt();

    // ---- hunter titles ----
    // "" below 240 points, then the five titles from 240, 960, 3600, 11400 and 32400.
    static const char* HunterTitleOf(int32_t points);
    std::string* GetHunterTitle(std::string* out, const int32_t* points) const;
    std::string* GetOwnHunterTitle(std::string* out) const;
    // The own title into `buf` of `size` bytes (cut on a character boundary); nothing for a null
    // buffer.
    char* CopyOwnHunterTitle(char* buf, size_t size) const;
    // The band of the own points: [0, 240), [240, 960), ... [11400, 32400); from 32400 on the
    // outputs keep what the caller put in.
    void GetOwnRankRange(int32_t* low, int32_t* high) const;
    // The same band for any points; false (outputs untouched) from 32400 on.
    static bool RankRangeOf(int32_t points, int32_t* low, int32_t* high);
    static std::string* MakeString(std::string* out, const char* s);

    // ---- the monster pets' look and motions ----
    // Body items of a monster pet record (CMonsterHuntHandler::SetMonsterBodyParts).
    static void ApplyMonsterLook(CPetInfo* pet);
    // "<species>_" and the motion kind's word (CMonsterHuntHandler::GetMonsterMotionName); a kind
    // outside 0..255 has no word.
    static std::string* GetMotionFileName(std::string* out, const int32_t* kind, const int32_t* species);

    // Kinds 0..2: the selected ball is that kind; 3..5: a card of that kind is equipped.
    bool IsEquipped(const int32_t* kind) const;
    uint8_t* GetOwnedFlags() { return m_owned; }
    int32_t* GetEquippedCards() { return m_cards; }
    void ClearEquippedCards();
    // Kept when at most 2 (-1: none).
    void SelectBall(const int32_t* ball);
    int32_t GetSelectedBall() const { return m_selected; }
    // The ball selector's cursor: the next, previous or first owned ball (-1 none).
    int32_t NextBall();
    int32_t PrevBall();
    int32_t FirstBall();
    // The hunter item of the selected ball for the own sex (0 without a selection).
    int32_t GetSelectedBallItem() const;
    int32_t GetBallCount() const { return m_ballCount; }
    void SetBallCount(const int32_t* n);
    bool HasAnyBall() const;
    // 3057 {i32 item id of the selected ball, or 0x7FFFFFFF}.
    void SendEquipBall() const;
    int32_t GetLastResult() const { return m_lastResult; }
    // 3058, 12308, 12310 and 12311.
    void OnNetMsg(CMsg* msg);
    void OnEquipBallAck(CMsg* msg);
    void OnTameAck(CMsg* msg);
    void OnDelayCardNotice(CMsg* msg);
    void ShowResultText(const uint16_t* messageId) const;

private:
    int32_t m_lastResult = 0;
    CMonsterCatalog m_catalog;
    uint8_t m_owned[6] = {};
    int32_t m_selected = -1;
    int32_t m_ballCount = 0;
    int32_t m_cards[3] = {kNoCard, kNoCard, kNoCard};
    int32_t m_cursor = -1;
};
