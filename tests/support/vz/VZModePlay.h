#pragma once
// Playing the group modes (synchronised, family, crazy, companion) in tests: a mode started on
// the environment's song, a bar judged directly (the first offer typed and hit on the downbeat,
// or nothing), what was sent, and a whole song played with a frame step.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "note/script/JudgeScript.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZSequencer.h"
#include "support/vz/VZModeEnv.h"

namespace testsupport {

inline void StartMode(CVZModeEnv& env, CVZMode& mode, uint8_t modeByte)
{
    mode.SetTimeSource(&env.stamps);
    ASSERT_TRUE(mode.Init(modeByte, 4242));
    ASSERT_TRUE(mode.LoadSong(CVZModeEnv::kSongId));
}

// A judgement of the first offer typed and hit on the downbeat (perfect), or of nothing (miss).
inline void JudgeBar(CVZMode& mode, bool perfect)
{
    if (perfect) {
        const auto& c = mode.GetSequencer()->GetCandidates();
        ASSERT_FALSE(c.empty());
        mode.GetSequencer()->OnKeys(VZTypedKeys(c[0], 100));
    }
    mode.GetJudgeScript()->UpdatePanjung(perfect ? 0.0f : 0.5f);
    mode.Judge(0);
}

// The ids of what the mode sent, in order.
inline std::vector<uint16_t> SentIds(const CVZModeEnv& env)
{
    std::vector<uint16_t> ids;
    for (const CMsg& m : env.net->m_sent)
        ids.push_back(m.GetID());
    return ids;
}

// A song played with the hit key in bars 3 to `lastTypedBar` (the first offer typed before it):
// what was sent (id in two bytes, then the body) and the levels of the level-changed events.
struct SPlayedSong {
    std::vector<std::vector<uint8_t>> sent;
    std::vector<int> levels;
};

inline SPlayedSong PlayModeSong(uint8_t modeByte, int lastTypedBar, uint32_t end,
                                const std::function<uint32_t()>& frameStep,
                                const std::function<void(CVZModeEnv&)>& setUp = {})
{
    CVZModeEnv env;
    if (setUp)
        setUp(env);
    std::unique_ptr<CVZMode> mode(CreateVZMode(modeByte));
    SPlayedSong played;
    StartMode(env, *mode, modeByte);
    mode->AddListener(VZEV_LEVEL_CHANGED, new CVZModeListener([&](const void* a, const void*, const void*) {
        played.levels.push_back(*static_cast<const uint8_t*>(a));
    }));
    env.PlayTypedSong(*mode, lastTypedBar, end, frameStep);
    for (const CMsg& m : env.net->m_sent) {
        std::vector<uint8_t> bytes{uint8_t(m.GetID()), uint8_t(m.GetID() >> 8)};
        bytes.insert(bytes.end(), m.GetBody(), m.GetBody() + m.GetBodySize());
        played.sent.push_back(bytes);
    }
    return played;
}

// Plays the song at frame steps of 1, 16, 33 and 100 ms and jittered ones: every step sends the
// same bytes and shows the same levels as the 1 ms one, which it returns.
inline SPlayedSong ExpectSameAtEveryFrameStep(uint8_t modeByte, int lastTypedBar, uint32_t end,
                                              const std::function<void(CVZModeEnv&)>& setUp = {})
{
    const SPlayedSong reference = PlayModeSong(modeByte, lastTypedBar, end, [] { return 1u; }, setUp);
    for (uint32_t step : {16u, 33u, 100u}) {
        const SPlayedSong p = PlayModeSong(modeByte, lastTypedBar, end, [step] { return step; }, setUp);
        EXPECT_EQ(p.sent, reference.sent) << int(modeByte) << " " << step;
        EXPECT_EQ(p.levels, reference.levels) << int(modeByte) << " " << step;
    }
    std::mt19937 jitter(modeByte);
    const SPlayedSong p = PlayModeSong(modeByte, lastTypedBar, end, [&] { return 1u + jitter() % 60; }, setUp);
    EXPECT_EQ(p.sent, reference.sent) << int(modeByte) << " jittered";
    return reference;
}

// Two players seated (the local one at seat 0), so that missed bars are judged.
inline void SeatTwo(CVZModeEnv& env)
{
    env.room.seatStates[0] = env.room.seatStates[1] = SEAT_OCCUPIED;
}

} // namespace testsupport
