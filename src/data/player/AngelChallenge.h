#pragma once
// The angel-rank challenges: a challenge is one song whose result must meet up to three
// conditions (a combo on a random song of the rank's level, a score, and a count of COOL, BAD
// or MISS judgements or a hit rate). The table of the eleven challenges (ids 0-10), their rank
// titles and the angel points each rank needs live here; the badge manager keeps the current
// challenge.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/effect/EffectInstance.h"

namespace angel {

// Condition kinds.
enum EConditionKind : uint8_t {
    kScore = 1,
    kCool = 5, // COOL, with the BAD count as second value
    kBad = 6,
    kMiss = 7,
    kHitRate = 8,
    kCombo = 9,
};

// A row of the challenge table; -1 asks nothing. A combo of 999 means ALL COMBO.
struct SChallengeRow {
    uint8_t level; // of the random song
    int32_t combo, score, cool, bad, miss, hitRate;
};
constexpr int kChallenges = 11;
constexpr int32_t kAllCombo = 999;
extern const SChallengeRow kChallengeRows[kChallenges];
// The rank titles by challenge id.
extern const char* const kTitles[kChallenges];
// The row of an id; null past the table (ids from 11 have none).
const SChallengeRow* ChallengeRow(uint8_t id);

} // namespace angel

class CAngelCondition {
public:
    static constexpr size_t kTextBytes = 64; // the text's buffer, terminator included
    CAngelCondition() = default;
    ~CAngelCondition() { m_effect.Stop(); }
    CAngelCondition(const CAngelCondition&) = delete;
    CAngelCondition& operator=(const CAngelCondition&) = delete;

    void SetKind(uint8_t kind) { m_kind = kind; }
    uint8_t GetKind() const { return m_kind; }
    void SetTarget(int32_t target) { m_target = target; }
    int32_t GetTarget() const { return m_target; }
    void SetSecond(int32_t value) { m_second = value; }
    int32_t GetSecond() const { return m_second; }
    void SetFlag(uint8_t flag) { m_flag = flag; }
    uint8_t GetFlag() const { return m_flag; }
    // Set for BAD, MISS, hit-rate and ALL COMBO conditions.
    void SetMarked(uint8_t marked) { m_marked = marked; }
    uint8_t GetMarked() const { return m_marked; }
    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }
    // Effect 124 over the interface at the placement's place: 0 (430, 108, 0), 1 (430, 50, 0),
    // any other (430, 20, 0); the screen camera, scale 100.
    void PlayEffect(int placement);
    const CEffectInstance& Effect() const { return m_effect; }

private:
    uint8_t m_kind = 0;
    int32_t m_target = 0;
    int32_t m_second = 0;
    uint8_t m_marked = 0;
    uint8_t m_flag = 0;
    std::string m_text;
    CEffectInstance m_effect;
};

class CAngelChallenge {
public:
    uint8_t GetId() const { return m_id; }
    // Stores the id, the rank's title and the random song's level, and builds the id's
    // conditions (ids without a table row get none, logged).
    void SetId(uint8_t id);
    void SetLevel(uint8_t level) { m_level = level; }
    uint8_t GetLevel() const { return m_level; }
    const std::string& GetName() const { return m_name; }
    const std::vector<std::unique_ptr<CAngelCondition>>& GetConditions() const { return m_conditions; }
    // A condition of the kind filled from the challenge's row; null for kind 0, a kind outside
    // the list, or a challenge without a row.
    std::unique_ptr<CAngelCondition> CreateCondition(uint8_t kind) const;

private:
    std::vector<std::unique_ptr<CAngelCondition>> m_conditions;
    uint8_t m_id = 0;
    std::string m_name;
    uint8_t m_level = 0;
};
