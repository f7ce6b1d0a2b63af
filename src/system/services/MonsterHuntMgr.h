#pragma once
// The client-wide monster-hunting service as far as the catch balls go: the three balls the
// player owns and the one selected for the hunt, the ball count the server grants, the three
// battle-card slots, the ball selector's cursor, and the ball's equip request (3057) and answer
// (3058). One instance, made with the managers and reached through its slot; the router hands
// it the hunting messages.
#include <cstdint>

class CMsg;

class CMonsterHuntMgr {
public:
    static constexpr uint16_t kMsgEquipBall = 3057;
    static constexpr uint16_t kMsgEquipBallAck = 3058;
    static constexpr uint16_t kMsgTameAck = 12308;
    static constexpr uint16_t kMsgCatalogAck = 12310;
    static constexpr uint16_t kMsgDelayCard = 12311;
    static constexpr uint16_t kMsgMonsterList = 12309;
    static constexpr int32_t kNoCard = 0x7FFFFFFF;
    static constexpr int32_t kUnlimitedBalls = -1;

    CMonsterHuntMgr();
    ~CMonsterHuntMgr();
    CMonsterHuntMgr(const CMonsterHuntMgr&) = delete;
    CMonsterHuntMgr& operator=(const CMonsterHuntMgr&) = delete;

    static CMonsterHuntMgr* Get();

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
    // A monster-hunt room's entry opens the room's hunt data: the monster list is asked for
    // (12309, no body).
    void OpenRoomHunt() const;

    // New monsters in the monster catalogue: the catalogue sets the flag; the room's 12310
    // announces them once (the flag cleared, a notice with one close button).
    void SetNewMonster(bool on) { m_newMonster = on ? 1 : 0; }
    bool HasNewMonster() const { return m_newMonster != 0; }
    void AnnounceNewMonsters();

    // 3058, 12308 and 12311 (the catalogue's 12310 belongs to the monster catalogue).
    void OnNetMsg(CMsg* msg);
    void OnEquipBallAck(CMsg* msg);
    void OnTameAck(CMsg* msg);
    void OnDelayCardNotice(CMsg* msg);
    void ShowResultText(const uint16_t* messageId) const;

private:
    int32_t m_lastResult = 0;
    uint8_t m_owned[6] = {};
    int32_t m_selected = -1;
    int32_t m_ballCount = 0;
    int32_t m_cards[3] = {kNoCard, kNoCard, kNoCard};
    int32_t m_cursor = -1;
    uint8_t m_newMonster = 0;
};
