// The play mode of the second play style: the bar clock, arming and judging by the hit key's
// stamp, onlookers, the level ladder and its chances, the finishing move, the free mode's gauge,
// the judgement report's bytes, and the same reports whatever the frame rate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <map>
#include <random>
#include <vector>

#include "dialog/chat/ChatSysMgr.h"
#include "note/script/JudgeScript.h"
#include "note/script/ScriptEngine.h"
#include "system/input/InputEvent.h"
#include "state/vz/mode/VZModeFree.h"
#include "state/vz/mode/VZModeNormal.h"
#include "state/vz/mode/VZSequencer.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/TempFolder.h"
#include "support/vz/VZModeEnv.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"

namespace vz_mode_test {

using testsupport::CVZModeEnv;

constexpr uint32_t kSpace = 0x39;

class CTestNormal : public CVZModeNormal {
public:
    using CVZMode::chanceActive;
    using CVZMode::finishReady;
    using CVZMode::lastGrade;
    using CVZMode::pauseBars;
};

// Types the first offered sequence straight into the sequencer.
void TypeFirstCandidate(CVZMode& mode)
{
    const auto& c = mode.GetSequencer()->GetCandidates();
    ASSERT_FALSE(c.empty());
    mode.GetSequencer()->OnKeys(testsupport::VZDigitKeys(c[0].ToDigits(), 100));
}

void Start(CVZModeEnv& env, CVZMode& mode, uint8_t modeByte)
{
    mode.SetTimeSource(&env.stamps);
    ASSERT_TRUE(mode.Init(modeByte, 4242));
    ASSERT_TRUE(mode.LoadSong(CVZModeEnv::kSongId));
}

void Frame(CVZModeEnv& env, CVZMode& mode, uint32_t t)
{
    env.stamps.now = t;
    env.clock->now = t;
    mode.Update();
}

TEST(VZModeClock, BarsWithFirstBeatOffsets)
{
    struct SCase {
        float offset;
        uint32_t position;
        int32_t bar;
    };
    const SCase cases[] = {{0, 1, 1}, {0, 1999, 1}, {0, 2000, 2}, {0, 9999, 5},
                           {0.25f, 499, 0}, {0.25f, 500, 1}, {0.25f, 2500, 2}};
    for (const SCase& c : cases) {
        CVZModeEnv env(c.offset);
        CVZModeNormal mode;
        Start(env, mode, 0);
        EXPECT_EQ(mode.ComputeBar(1000 + c.position, c.position, 120, 1000, c.offset), c.bar)
            << c.offset << " " << c.position;
    }
    CVZModeEnv env;
    CVZModeNormal mode;
    Start(env, mode, 0);
    EXPECT_EQ(mode.ComputeBar(999, 5000, 120, 1000, 0), 1) << "before the start";
    EXPECT_EQ(mode.ComputeBar(5000, 0, 120, 1000, 0), 3) << "position 0: the local clock";
    EXPECT_FLOAT_EQ(mode.GetBarLength(), 2000);
}

TEST(VZModeClock, AStillPositionAdvancesAndNeverRunsBack)
{
    CVZModeEnv env;
    CVZModeNormal mode;
    Start(env, mode, 0);
    mode.ComputeBarPhase(6000, 5000, 120, 1000, 0);
    EXPECT_EQ(mode.GetSmoothedPosition(), 5000u);
    mode.ComputeBarPhase(6016, 5000, 120, 1000, 0);
    EXPECT_EQ(mode.GetSmoothedPosition(), 5016u);
    mode.ComputeBarPhase(6032, 4990, 120, 1000, 0);
    EXPECT_EQ(mode.GetSmoothedPosition(), 5017u) << "never backwards, at least 1 ms a call";
    EXPECT_NEAR(mode.ComputeBarPhase(6048, 5040, 120, 1000, 0), 0.52f, 1e-4);
}

TEST(VZModeSong, BadSongsAreRefused)
{
    for (float tempo : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        CVZModeEnv env(0, tempo);
        CVZModeNormal mode;
        mode.Init(0, 1);
        EXPECT_FALSE(mode.LoadSong(CVZModeEnv::kSongId)) << tempo;
        EXPECT_EQ(mode.GetMusicStart(), 0u);
        mode.Update(); // no song: nothing happens
    }
    CVZModeEnv env(std::numeric_limits<float>::quiet_NaN());
    CVZModeNormal mode;
    mode.Init(0, 1);
    EXPECT_FALSE(mode.LoadSong(CVZModeEnv::kSongId));
    EXPECT_FALSE(mode.LoadSong(12345)) << "not in the list";
    CVZModeEnv fine;
    CVZModeNormal playing;
    Start(fine, playing, 0);
    EXPECT_FALSE(playing.IsMusicOpen()) << "no such file: the local clock plays";
}

TEST(VZModeJudging, ArmedAfterTheMiddleOnceABar)
{
    CVZModeEnv env;
    CVZModeNormal mode;
    Start(env, mode, 0);
    for (uint32_t t = 1000; t < 5500; t += 16)
        Frame(env, mode, t);
    // Bar 3 runs from 5000 to 7000: a hit before its middle does not judge.
    env.Press(kSpace, 5500);
    Frame(env, mode, 5510);
    EXPECT_TRUE(env.Reports().empty()) << "the bar before is the start bar";
    for (uint32_t t = 5510; t < 6900; t += 16)
        Frame(env, mode, t);
    EXPECT_TRUE(mode.IsArmed());
    // Two hits in one frame: the first judges, the second finds the bar judged.
    env.Press(kSpace, 6980);
    env.Press(kSpace, 6990);
    Frame(env, mode, 6995);
    ASSERT_EQ(env.Reports().size(), 1u);
    EXPECT_EQ(env.Reports()[0][25] & 0x80, 0x80) << "before the downbeat: the timing negated";
    EXPECT_TRUE(mode.IsJudged());
}

TEST(VZModeJudging, OnlookersNeverArm)
{
    CVZModeEnv env;
    env.room.localSeat = 7;
    CVZModeNormal mode;
    Start(env, mode, 0);
    for (uint32_t t = 1000; t < 12000; t += 16) {
        if (t % 2000 == 984)
            env.Press(kSpace, t);
        Frame(env, mode, t);
        ASSERT_FALSE(mode.IsArmed());
    }
    EXPECT_TRUE(env.net->m_sent.empty());
}

TEST(VZModeLadder, ChancesAndFallBacks)
{
    CVZModeEnv env;
    CTestNormal mode;
    Start(env, mode, 0);
    CJudgeScript& script = *mode.GetJudgeScript();
    std::vector<int> chanceEvents;
    mode.AddListener(VZEV_CHANCE_STARTED, new CVZModeListener([&](const void* a, const void*, const void*) {
        chanceEvents.push_back(*static_cast<const uint8_t*>(a));
    }));
    // Level 7 -> 8 opens the first chance, held at 7.
    mode.SetLevel(7);
    int32_t r = 5;
    mode.LevelUp(r);
    mode.UpdateChance(r);
    EXPECT_EQ(mode.GetLevel(), 7);
    EXPECT_TRUE(mode.IsChanceActive());
    EXPECT_EQ(chanceEvents, std::vector<int>{1});
    // A bad with an empty gauge leaves it empty.
    script.UpdatePanjung(0.15f);
    mode.UpdateChance(r);
    EXPECT_EQ(mode.GetChanceGauge(), 0);
    // 18 and a great: 20 ends the chance at level 8.
    mode.SetChanceGauge(18);
    script.UpdatePanjung(0.05f);
    mode.UpdateChance(r);
    EXPECT_FALSE(mode.IsChanceActive());
    EXPECT_EQ(mode.GetLevel(), 8);
    // Failing level 7 in the first chance: back to 4, showing the result of level 3.
    mode.SetLevel(7);
    mode.chanceActive = true;
    mode.SetLevelResult(3, 33);
    mode.SetLevelResult(4, 44);
    script.UpdatePanjung(0.5f);
    int32_t result = -1, seat = -1;
    mode.OnFailed(result, seat, false);
    EXPECT_EQ(mode.GetLevel(), 4);
    EXPECT_EQ(result, 33);
    EXPECT_EQ(seat, 44);
    EXPECT_FALSE(mode.IsChanceActive());
}

TEST(VZModeLadder, AReadyFinishWithoutAHitFails)
{
    CVZModeEnv env;
    CTestNormal mode;
    Start(env, mode, 0);
    mode.SetLevel(9);
    mode.finishReady = true;
    mode.lastGrade = 0;
    mode.GetJudgeScript()->UpdatePanjung(0.5f); // the miss zone
    CVZMode::ArrowQueue queue;
    mode.OnPlayBar(queue);
    EXPECT_EQ(env.Reports().size(), 1u);
    EXPECT_FALSE(mode.IsFinishReady());
    EXPECT_EQ(mode.GetLevel(), 6);
}

TEST(VZModeReport, BodyBytesAndTheCappedLevel)
{
    CVZModeEnv env;
    CVZModeNormal mode;
    Start(env, mode, 0);
    mode.GetSequencer()->Advance(CVZSequencer::kAdvanceFirst, 1);
    mode.GetSequencer()->SetMaxKeys(1);
    const int32_t id = mode.GetSequencer()->GetCandidates()[0].stepId;
    TypeFirstCandidate(mode);
    mode.SetLevel(12);
    mode.GetJudgeScript()->UpdatePanjung(0.99f);
    mode.Judge(0);
    const auto reports = env.Reports();
    ASSERT_EQ(reports.size(), 1u);
    // Nothing has run the clock: bars 0 and 0, so the timing value is negated (-0.0).
    const std::vector<uint8_t> expected = {
        0, 0, 0, 0, 0, 0, 11,                                            // seat, 0, chance, finish, active, gauge, level
        uint8_t(id), uint8_t(id >> 8), uint8_t(id), uint8_t(id >> 8),  // shown result, seat result
        0, 0, 0, 0,                                                      // 0
        12, 0, 0, 0, 1, 0, 0,                                            // level before, grade, nearest bar, streak, layout, reverse
        0x00, 0x00, 0x00, 0x80};                                         // -0.0f
    EXPECT_EQ(reports[0], expected);
}

TEST(VZModeFree, GaugeClimbsTheLevels)
{
    CVZModeEnv env;
    CVZModeFree mode;
    Start(env, mode, 1);
    EXPECT_EQ(mode.GetLevel(), 6);
    const VZStepInfo* six = nullptr;
    for (const VZStepInfo* info : g_VZStepList)
        if (info->keyCount == 6 && info->IsFourKey()) {
            six = info;
            break;
        }
    ASSERT_NE(six, nullptr);
    mode.SetChanceGauge(14);
    mode.GetSequencer()->OnKeys(testsupport::VZDigitKeys(six->keys, 100));
    mode.GetJudgeScript()->UpdatePanjung(0.0f);
    mode.Judge(0);
    EXPECT_EQ(mode.GetLevel(), 7);
    EXPECT_EQ(mode.GetChanceGauge(), 0);
    ASSERT_EQ(env.Reports().size(), 1u);
    EXPECT_EQ(env.Reports()[0][6], 6) << "the free mode reports the level before";
    // A bad with an empty gauge leaves it empty; a miss drops to 6.
    mode.GetJudgeScript()->UpdatePanjung(0.15f);
    mode.Judge(0); // nothing typed: an invalid index, a miss
    EXPECT_EQ(mode.GetLevel(), 6);
    EXPECT_EQ(mode.GetChanceGauge(), 0);
}

// One song played with the keys of the first offer in every bar and the hit 20 ms before the
// next downbeat; the reports and level changes, whatever the frame steps.
struct SPlayed {
    std::vector<std::vector<uint8_t>> reports;
    std::vector<int> levels;
};

SPlayed PlaySong(const std::function<uint32_t()>& frameStep)
{
    CVZModeEnv env;
    CVZModeNormal mode;
    mode.SetTimeSource(&env.stamps);
    mode.Init(0, 4242);
    mode.LoadSong(CVZModeEnv::kSongId);
    SPlayed played;
    mode.AddListener(VZEV_LEVEL_CHANGED, new CVZModeListener([&](const void* a, const void*, const void*) {
        played.levels.push_back(*static_cast<const uint8_t*>(a));
    }));
    env.PlayTypedSong(mode, 14, 1000 + 14 * 2000 + 300, frameStep);
    played.reports = env.Reports();
    return played;
}

TEST(VZModeStamps, TheSameReportsAtEveryFrameRate)
{
    const SPlayed reference = PlaySong([] { return 1u; });
    ASSERT_GE(reference.reports.size(), 8u);
    for (size_t i = 0; i < reference.reports.size(); ++i) {
        const auto& r = reference.reports[i];
        float timing;
        std::memcpy(&timing, r.data() + 22, 4);
        EXPECT_TRUE(std::signbit(timing)) << "20 ms before the downbeat: negated";
        if (i < 6)
            EXPECT_EQ(r[16], 0) << "graded at the stamp: perfect";
    }
    EXPECT_GT(reference.levels.back(), 1);
    for (uint32_t step : {16u, 33u, 100u}) {
        const SPlayed p = PlaySong([step] { return step; });
        EXPECT_EQ(p.reports, reference.reports) << step;
        EXPECT_EQ(p.levels, reference.levels) << step;
    }
    std::mt19937 jitter(7);
    const SPlayed p = PlaySong([&] { return 1u + jitter() % 60; });
    EXPECT_EQ(p.reports, reference.reports) << "jittered";
    EXPECT_EQ(p.levels, reference.levels) << "jittered";
}

TEST(VZModeHistory, AnEntryIsTheReplaysStepRecord)
{
    VZStep step;
    step.Clear();
    step.count = 2;
    step.keys[0] = 8;
    step.keys[1] = 0x1F2; // the low byte is kept
    step.times[0] = 0x01020304;
    step.times[21] = 7;
    step.spare = -2;
    step.reverseMask = 0x11;
    step.matched = 1;
    step.hardPetMask = 0x22;
    step.petMask = 0x33;
    const SReplayStepRecord r = SVZSequenceSummary::From(step, 0xA0B0C0D0).ToRecord();
    std::vector<uint8_t> expected(136, 0);
    const uint8_t head[] = {0xD0, 0xC0, 0xB0, 0xA0, 2, 8, 0xF2};
    std::memcpy(expected.data(), head, sizeof head);
    const uint8_t time0[] = {4, 3, 2, 1};
    std::memcpy(expected.data() + 28, time0, 4); // keys 5..26, padding 27, times from 28
    expected[28 + 21 * 4] = 7;
    const uint8_t tail[] = {0xFE, 0xFF, 0xFF, 0xFF, 0x11, 0, 0, 0, 1, 0, 0, 0, 0x22, 0, 0, 0, 0x33, 0, 0, 0};
    std::memcpy(expected.data() + 116, tail, sizeof tail);
    EXPECT_EQ(std::vector<uint8_t>(r.bytes, r.bytes + 136), expected);
}

TEST(VZModeHistory, ChangesOfOffersAndInputAreKept)
{
    CVZModeEnv env;
    CVZModeNormal mode;
    mode.SetTimeSource(&env.stamps);
    mode.Init(0, 4242);
    mode.LoadSong(CVZModeEnv::kSongId);
    env.PlayTypedSong(mode, 5, 1000 + 5 * 2000 + 300, [] { return 16u; });
    EXPECT_GE(mode.GetSequenceHistory().size(), 3u);
    EXPECT_GE(mode.GetInputHistory().size(), 3u);
}

// The script test play: a script that asks for automatic play presses up (8) through
// InputTestMode0 in every frame of a play bar; it is asked only while the debug flag (the
// developer's test switch) is on, and its keys reach the engine through the key map.
TEST(VZModeScriptTest, OnlyUnderTheDebugFlag)
{
    for (bool debug : {false, true}) {
        CVZModeEnv env;
        const char kAutoPlay[] = R"(
function IsAutoPlay() return true end
function SetTestMode0(t, ...) InputTestMode0(t, 8) return true end
function SetTestMode1(...) end
)";
        env.songs.AppendScript(kAutoPlay, std::strlen(kAutoPlay));
        CChatSysMgr chat;
        if (debug)
            chat.ToggleDebugFlag();
        int pressed = 0;
        CScriptEngine::SetKeyEventSink([&env, &pressed](int type, int code, int, uint32_t time) {
            ++pressed;
            SInputEvent e;
            e.nType = uint32_t(type);
            e.nParam = uint32_t(code);
            e.nTime = time;
            env.keys.GetEvents().push_back(e);
        });
        CVZModeNormal mode;
        Start(env, mode, 0);
        EXPECT_TRUE(mode.GetJudgeScript()->IsAutoPlay());
        for (uint32_t t = 1000; t <= 5700; t += 16)
            Frame(env, mode, t);
        CScriptEngine::SetKeyEventSink(nullptr);
        EXPECT_EQ(pressed > 0, debug) << debug;
        EXPECT_TRUE(env.keys.GetEvents().empty()) << "read by the engine";
    }
}

// Watch-only (the replay's mode): no keys are read and nothing is judged; past the end bar + 3
// the song-over event fires every frame.
TEST(VZModeWatchOnly, ReadsNoKeysAndEndsTheSong)
{
    CVZModeEnv env;
    CVZModeNormal mode;
    mode.watchOnly = true;
    Start(env, mode, 0);
    int over = 0;
    mode.AddListener(VZEV_SONG_OVER, new CVZModeListener([&](const void* a, const void*, const void*) {
        EXPECT_FALSE(*static_cast<const bool*>(a));
        ++over;
    }));
    for (uint32_t t = 1000; t < 1000 + 23 * 2000; t += 16) {
        if (t % 2000 == 984)
            env.Press(0x39, t);
        Frame(env, mode, t);
    }
    EXPECT_TRUE(env.Reports().empty());
    EXPECT_FALSE(env.keys.GetEvents().empty()) << "the key map is not read";
    EXPECT_EQ(over, 0);
    for (uint32_t t = 1000 + 23 * 2000; t < 1000 + 24 * 2000 + 100; t += 16)
        Frame(env, mode, t);
    EXPECT_GT(over, 0) << "bar 24 is past the end bar (20) + 3";
}

// Until the state binds the event lists, the first event of each list is logged once.
TEST(VZModeEvents, AnUnboundListIsLoggedOnce)
{
    TempFolder dir("vz-mode-events");
    CLogMgr log((dir.String() + "/log.xml").c_str());
    CVZModeEnv env;
    CVZModeNormal mode;
    Start(env, mode, 0);
    int judged = 0;
    mode.AddListener(VZEV_JUDGED, new CVZModeListener([&](const void*, const void*, const void*) { ++judged; }));
    const unsigned before = log.GetDefaultTarget()->GetEventCount();
    for (int i = 0; i < 3; ++i) {
        mode.GetJudgeScript()->UpdatePanjung(0.5f);
        mode.Judge(0);
    }
    EXPECT_EQ(judged, 3);
    // The level-changed list had no listener: logged at its first event only.
    EXPECT_EQ(log.GetDefaultTarget()->GetEventCount(), before + 1);
}

TEST(VZModeClasses, ModeBytes)
{
    CVZModeEnv env;
    for (int byte : {0, 10, 100, 255}) {
        std::unique_ptr<CVZMode> m(CreateVZMode(uint8_t(byte)));
        EXPECT_NE(dynamic_cast<CVZModeNormal*>(m.get()), nullptr) << byte;
    }
    std::unique_ptr<CVZMode> free(CreateVZMode(1));
    EXPECT_NE(dynamic_cast<CVZModeFree*>(free.get()), nullptr);
}

} // namespace vz_mode_test
