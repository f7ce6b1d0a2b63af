#pragma once
// The angel badge manager, one instance in its process-wide slot: the current angel-rank
// challenge (AngelChallenge.h) with the check of its conditions against a song's values, the
// rank-up test, the small and big badge pictures; the player's current angel tasks as the
// angel-pass messages give them with their check, the hall-return mark the song state sets when
// the results of an angel pass close, and the copy of the degree-test pass byte.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/player/AngelChallenge.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlStatic;
}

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
    // The last LoadBadges' answer (false before the first).
    bool BadgesLoaded() const { return m_badgesLoaded; }
    static constexpr size_t kBadgeFrames = 16;
    // The small badges: a seat shows entry (aura number - 1).
    const std::vector<STexRect>& GetSmallBadges() const { return m_smallBadges; }
    const std::vector<STexRect>& GetBigBadges() const { return m_bigBadges; }

    // Shows small badge rank - 1 (ranks 1-10) in the picture control; false when the badges do
    // not load, for another rank or without a control.
    bool ShowSmallBadge(int rank, Ctl2D::CCtlStatic* picture);

    // Angel points that a rank needs (index 0 to 9).
    static constexpr int32_t kRankPoints[10] = {20, 80, 320, 960, 4800, 7680, 11520, 15360, 20160, 28800};
    // True when the own record's angel points reach the points of the next rank (its rank + 1).
    // False without an own record, and from rank 9 on, which the table has no points for (logged).
    bool CanRankUp() const;

    // The current challenge: a new one replaces (and frees) the former; the id is kept.
    CAngelChallenge& CreateChallenge(uint8_t id);
    void DeleteChallenge() { m_challenge.reset(); }
    CAngelChallenge* GetChallenge() const { return m_challenge.get(); }
    uint8_t GetChallengeId() const { return m_challengeId; }
    // A song's values against the current challenge id's row: 9 combo (a is the combo, 999 for
    // ALL COMBO), 1 score, 5 COOL (a COOL, b BAD), 7 MISS (exactly), 8 hit rate; every other kind,
    // and an id without a row, false.
    bool CheckCondition(uint8_t kind, int32_t a, int32_t b) const;
    // The screens' two flags: the song state sets them, the room and the hall clear them.
    uint8_t challengeTaken = 0;
    uint8_t challengePassed = 0;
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
    std::unique_ptr<CAngelChallenge> m_challenge;
    uint8_t m_challengeId = 0;
    bool m_badgesLoaded = false;
    std::vector<STexRect> m_smallBadges, m_bigBadges;
    uint8_t m_requestedLevel = 0;
};
