#pragma once
// Game state 8, the waiting room of a stage match: the players of a stage-match channel dance
// against a computer dancer, whose record sits on playing seat 0. The room is the match room with
// the differences of its kind (SMatchRoomKind); it adds the two stage notices of the countdown
// (2048), reads the stage data of the match start answer 4041 into the room session for state 12,
// and counts the stage items of the own item list.
#include <cstdint>

#include "state/matchroom/StateMatchRoom.h"

class CStateMatchRoom_Stage : public CStateMatchRoom {
public:
    static constexpr int kStateId = 8;
    static constexpr int kStateGameplayMatchStage = 12;
    static constexpr const char* kSource = ".\\state\\StateMatchRoomStage";
    // The notices: the first in the sixth second after the build, the second with 20 s left.
    static constexpr uint32_t kFirstNoticeSecond = 5;
    static constexpr uint32_t kSecondNoticeRemaining = 20;
    static constexpr uint8_t kNoticeSeat = 1;
    static constexpr int kStages = 5;
    // result, then three arrays of five stage values.
    static constexpr size_t kStartAnswerBytes = 4 + 3 * kStages * 4;

    CStateMatchRoom_Stage();

    void UpdateCountdown() override;

    uint32_t GetEntryTime() const { return m_entryTime; }
    uint8_t GetNoticeProgress() const { return m_noticeProgress; }
    // The stage item counters of the last own item list, in the order of StageItemCounter.
    static constexpr int kStageItemCounters = 16;
    const int32_t* GetStageItemCounts() const { return m_stageItemCounts; }
    // The counter of a stage item id, -1 for other ids.
    static int StageItemCounter(int32_t item);

protected:
    void BeforeChatAttached() override;
    // 4041 {i32 result; 0: 3 x 5 x i32}: the stage data into the room session, then state 12.
    void OnStartMatchAck(CMsg* msg) override;
    // 7018: the match room's reading, then the stage items counted.
    void OnItemListAck(CMsg* msg) override;

private:
    void SendNotice(uint8_t which);

    uint32_t m_entryTime = 0;
    uint8_t m_noticeProgress = 0;
    int32_t m_stageItemCounts[kStageItemCounters] = {};
};
