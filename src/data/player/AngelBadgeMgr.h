#pragma once
// The angel badge manager, one instance in its process-wide slot: the player's current angel
// tasks as the angel-pass messages give them, the check of a task's condition against the
// values a song offers, the hall-return mark the song state sets when the results of an angel
// pass close, and the copy of the degree-test pass byte.
#include <cstdint>
#include <vector>

#include "system/render/TextureMgr.h"

struct SAngelTask {
    int32_t kind = 0;
    // The condition: the offered value must reach `target` (or stay at most `target` when
    // `atMost` is set); a second target of -1 asks nothing of the second value.
    int32_t target = 0;
    int32_t target2 = -1;
    uint8_t atMost = 0;
    uint8_t done = 0;
    int32_t position = -1; // place of the task's pass mark on the song's screen

    void MarkDone() { done = 1; }
    void SetPosition(int32_t p) { position = p; }
};

class CAngelBadgeMgr {
public:
    CAngelBadgeMgr();
    ~CAngelBadgeMgr(); // clears the slot
    CAngelBadgeMgr(const CAngelBadgeMgr&) = delete;
    CAngelBadgeMgr& operator=(const CAngelBadgeMgr&) = delete;

    static CAngelBadgeMgr* Get();

    std::vector<SAngelTask>& GetTasks() { return m_tasks; }
    // True when the first open task of this kind is met by the two values.
    bool CheckTask(int32_t kind, int32_t value, int32_t value2) const;

    // Empties and loads the two badge pictures (`AngelBadge\Angel_Badge_Small.an` and
    // `AngelBadge\Angel_Badge_Big.an`, from the UI package); true only when each holds exactly
    // 16 frames.
    bool LoadBadges();
    static constexpr size_t kBadgeFrames = 16;
    // The small badges: a seat shows entry (aura number - 1).
    const std::vector<STexRect>& GetSmallBadges() const { return m_smallBadges; }
    const std::vector<STexRect>& GetBigBadges() const { return m_bigBadges; }

    // Angel points that a rank needs (index 0 to 9).
    static constexpr int32_t kRankPoints[10] = {20, 80, 320, 960, 4800, 7680, 11520, 15360, 20160, 28800};
    // True when the own record's angel points reach the points of the next rank (its rank + 1);
    // ranks past the table take its last entry. False without an own record.
    bool CanRankUp() const;
    // The level the card has just asked to be certified for (12202).
    void SetRequestedLevel(uint8_t level) { m_requestedLevel = level; }
    uint8_t GetRequestedLevel() const { return m_requestedLevel; }

    uint8_t hallReturnMark = 0;
    uint8_t degreePass = 0;
    // The angel gift bytes a song sets; with both set the hall tells of the gift in the mail at
    // the end of its next flight and clears them.
    uint8_t angelGift[2] = {};

private:
    std::vector<SAngelTask> m_tasks;
    std::vector<STexRect> m_smallBadges, m_bigBadges;
    uint8_t m_requestedLevel = 0;
};
