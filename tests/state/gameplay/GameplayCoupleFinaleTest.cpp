// The couple game's greeting and finale on the fake clock, with the process generator's next
// numbers foreseen from a copy: the greeting order of four and six seated players and the key
// commands after it, the score poses by ratio and chart size (0.75 posed and not photographed,
// 0.8 photographed, just under 0.7 passed over, class 2 at 0.98 the big pose with the looping
// heart), partner B keeping partner A's pose position and the pose places, the item poses, the
// screenshot only for the local couple, the photo frame from its maker (or none) and the
// results at the end.
#include "GameplayCoupleFixture.h"
#include "GameplayFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialog/results/StatisticDlg.h"
#include "state/StateDialog.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/couple/CoupleFinaleRules.h"
#include "support/starter/CoupleStarter.h"
#include "support/starter/StatisLayouts.h"
#include "system/GameMgr.h"
#include "system/base/RandomMT.h"
#include "system/effect/EffectInstance.h"
#include "system/motion/MotionLib.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

namespace gameplaycouplefinale {

using gameplaycouple::CCoupleProbe;

class CFinaleProbe : public CCoupleProbe {
public:
    using CStateGameplay::m_nPlayerCount;
    using CStateGameplay::m_pMyDancer;
};

// The game side's screenshot, counted.
class CShotCounter : public IGameMgr {
public:
    void Initialize() override {}
    void Shutdown() override {}
    void Frame() override {}
    void SaveScreenshot(const std::string& folder, const std::string& extension) override
    {
        shots.push_back(folder + "*" + extension);
    }
    void SetRecording(bool) override {}
    std::vector<std::string> shots;
};

// A photo frame that counts its runs.
class CFakeFrame : public IStateDialog {
public:
    explicit CFakeFrame(int* runs) : m_runs(runs) {}
    void Run() override { ++*m_runs; }
    bool IsClosed() const override { return false; }
    void OnNetMsg(CMsg*) override {}
    int* m_runs;
};

TEST(CoupleFinaleRules, ScorePosesByRatioAndChartSize)
{
    struct SCase {
        float r;
        uint8_t cls;
        int category;
        bool byRule, burst;
    } cases[] = {
        {std::nextafter(0.7f, 0.0f), 0, -1, false, false}, {0.7f, 2, 13, false, false},  {0.75f, 1, 13, false, false},
        {0.8f, 0, 13, false, false},        {0.8f, 2, 14, true, false},    {0.89f, 1, 13, false, false},
        {0.9f, 0, 14, true, false},         {0.9f, 1, 14, true, false},    {0.9f, 2, 15, true, false},
        {0.98f, 0, 14, true, false},        {0.98f, 1, 15, true, false},   {0.98f, 2, 16, true, true},
        {1.0f, 255, 14, true, false}, // no class yet: counted as the smallest chart
    };
    for (const SCase& c : cases) {
        const gameplay::SCouplePose p = gameplay::ScorePose(c.r, c.cls);
        EXPECT_EQ(p.category, c.category) << c.r << " class " << int(c.cls);
        if (p.category >= 0) {
            EXPECT_EQ(p.byRule, c.byRule) << c.r << " class " << int(c.cls);
            EXPECT_EQ(p.burst, c.burst) << c.r << " class " << int(c.cls);
        }
    }
    EXPECT_EQ(gameplay::ItemPoseCategory(100892), 38);
    EXPECT_EQ(gameplay::ItemPoseCategory(100893), 39);
    EXPECT_EQ(gameplay::ItemPoseCategory(100894), 40);
    EXPECT_EQ(gameplay::ItemPoseCategory(100895), -1);
    EXPECT_EQ(gameplay::ItemPoseCategory(0), -1);
}

TEST(CoupleFinaleRules, PosePlacesFromTheCentre)
{
    struct SCase {
        int category;
        uint32_t position;
        bool partnerA;
        float x, z, heading; // from (20, 0, 0) heading 0
    } cases[] = {
        {14, 0, true, 5, 0, 0},          {14, 0, false, 5, 0, 0},          {14, 1, true, 20, 0, 0},
        {14, 1, false, -20, 0, 0},       {15, 0, true, 13.551f, -1.137f, 0}, {15, 0, false, -11.868f, -0.972f, 0},
        {15, 2, true, 23.5f, 0, 0},      {15, 2, false, 16.5f, 0, 0},      {16, 1, true, -12.651f, 1.307f, -90},
        {16, 1, false, 13.604f, -1.298f, 90}, {16, 2, false, 20, 0, 0},   {16, 3, false, -15, 0, 0},
        {38, 5, true, -29.958f, -20, -90}, {39, 0, false, 12.196f, 30, 90}, {40, 2, false, 10.663f, -10, 90},
        {13, 0, true, 20, 0, 0},         {15, 3, true, 20, 0, 0},
    };
    for (const SCase& c : cases) {
        plat::math::Vector3 at(20, 0, 0);
        float heading = 0;
        gameplay::PlaceForPose(at, heading, c.category, c.position, c.partnerA);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.category << "/" << c.position << (c.partnerA ? " A" : " B");
        EXPECT_FLOAT_EQ(at.z, c.z) << c.category << "/" << c.position << (c.partnerA ? " A" : " B");
        EXPECT_FLOAT_EQ(heading, c.heading) << c.category << "/" << c.position << (c.partnerA ? " A" : " B");
    }
}

class GameplayCoupleFinale : public gameplaycouple::GameplayCouple {
protected:
    GameplayCoupleFinale()
    {
        testsupport::WriteStatisFiles(m_fx.cwd.Path());
        GetStateServices().playEffect = [this](int effect, int, int) { m_sounds.push_back(effect); };
        m_motions.Load(); // the categories' sizes come from the clip lists
    }
    ~GameplayCoupleFinale() override
    {
        GetStateServices().playEffect = nullptr;
        GameplayLinks().photoFrame = nullptr;
        delete m_fx.current; // its cameras go before the camera manager
        m_fx.current = nullptr;
    }
    CFinaleProbe* Two(uint32_t perfect)
    {
        CFinaleProbe* st = Build<CFinaleProbe>({{1, 0}, {1, 1}});
        st->GetDancer(0)->m_nJudgeCount[0] = perfect;
        st->GetDancer(1)->m_nJudgeCount[0] = perfect;
        m_fx.room->roomKind = 0; // a song's room: the marked notes are reported
        return st;
    }
    // Steps of 100 ms until the finale is idle again (at most `limit`); the phases it went through.
    std::vector<int> RunFinale(CFinaleProbe* st, int limit = 400)
    {
        std::vector<int> phases{st->Couples().endingPhase};
        for (int i = 0; i < limit && st->Couples().endingPhase != 0; ++i) {
            m_fx.clock->now += 100;
            // The poses end at once: the dancers are back at their idles.
            for (int s = 0; s < 6; ++s)
                if (CDancer* d = st->GetDancer(s))
                    d->m_bIdle = 1;
            st->StepCoupleFinale();
            if (st->Couples().endingPhase != phases.back())
                phases.push_back(st->Couples().endingPhase);
        }
        return phases;
    }
    void StartFinale(CFinaleProbe* st) { st->m_couple.endingPhase = 1; }
    std::vector<int> Kinds(const CStateGameplay& st, std::initializer_list<int> wanted) const
    {
        std::vector<int> out;
        for (const SReplayEvent& e : st.GetReplayRecorder()->GetEvents())
            for (int k : wanted)
                if (e.kind == k)
                    out.push_back(e.kind);
        return out;
    }
    int Count(int sound) const { return int(std::count(m_sounds.begin(), m_sounds.end(), sound)); }

    CMotionLib m_motions;
    CCameraMgr m_cameras;
    std::vector<int> m_sounds;
};

} // namespace gameplaycouplefinale

namespace gameplaycouplefinale {

TEST_F(GameplayCoupleFinale, RatiosPoseSkipAndPhotograph)
{
    struct SCase {
        uint32_t perfect; // of 100 notes, both partners
        std::vector<int> phases;
        int category;      // the pose (-1 none)
        bool photo;
    } cases[] = {
        {69, {1, 2, 9, 0}, -1, false}, // 0.69: passed over at once, no pose
        {75, {1, 2, 3, 2, 9, 0}, 13, false},
        {80, {1, 2, 3, 4, 6, 7, 8, 2, 9, 0}, 13, true}, // no photo track here: the frame at once
    };
    for (const SCase& c : cases) {
        m_sounds.clear();
        CFinaleProbe* st = Two(c.perfect);
        CShotCounter game;
        st->m_pMyDancer = st->GetDancer(0);
        StartFinale(st);
        std::vector<int> phases{1};
        // The skipped couple never poses: its dancers are not locked.
        for (int i = 0; i < 3; ++i) {
            m_fx.clock->now += 100;
            st->StepCoupleFinale();
            phases.push_back(st->Couples().endingPhase);
        }
        if (c.category >= 0) {
            EXPECT_EQ(st->GetDancer(0)->m_bIdleLocked, 1) << c.perfect;
            EXPECT_EQ(st->GetDancer(1)->m_bIdleLocked, 1) << c.perfect;
            // Centred by sex: the woman left, the man right, both facing the front.
            EXPECT_FLOAT_EQ(st->GetDancer(0)->m_vBasePos.x, -20.0f);
            EXPECT_FLOAT_EQ(st->GetDancer(1)->m_vBasePos.x, 20.0f);
            EXPECT_FLOAT_EQ(st->GetDancer(1)->m_fHeading, 0.0f);
        } else {
            EXPECT_EQ(st->GetDancer(0)->m_bIdleLocked, 0) << c.perfect;
        }
        for (int v : RunFinale(st))
            if (v != phases.back())
                phases.push_back(v);
        phases.erase(std::unique(phases.begin(), phases.end()), phases.end());
        EXPECT_EQ(phases, c.phases) << c.perfect;
        EXPECT_EQ(Count(18), c.photo ? 1 : 0) << c.perfect;
        EXPECT_EQ(game.shots.size(), c.photo ? 1u : 0u) << c.perfect;
        const std::vector<int> kinds = Kinds(*st, {14, 15, 16, 17, 7});
        const std::vector<int> expected =
            c.photo ? std::vector<int>{14, 15, 16, 17, 15, 7} : std::vector<int>{14, 15, 15, 7};
        EXPECT_EQ(kinds, expected) << c.perfect;
        // The results: the dialog open, the screen back, the marked notes sent.
        EXPECT_NE(st->GetStatisticDlg(), nullptr) << c.perfect;
        EXPECT_EQ(Sent(4129).size(), 1u) << c.perfect;
        EXPECT_EQ(m_fx.room->roomMessagesOn, 0);
        DropState();
        ClearSent();
    }
}

TEST_F(GameplayCoupleFinale, APoseWithoutItsClipHoldsNobody)
{
    // The motion library here names the pose categories' clips but holds none of them: the
    // dancers go on with what they played, so no idle flag would ever come back. Nothing is set
    // by hand: 0.75 poses (13) and moves on to the next couple, 0.85 to the photo.
    for (uint32_t perfect : {75u, 85u}) {
        CFinaleProbe* st = Two(perfect);
        ASSERT_NE(st->GetDancer(0)->GetAvatar(), nullptr);
        ASSERT_EQ(m_motions.GetMotion(13, 0, st->GetDancer(0)->m_bMale), nullptr);
        StartFinale(st);
        st->StepCoupleFinale(); // 1 -> 2
        st->StepCoupleFinale(); // presents couple 0 with its pose
        ASSERT_EQ(st->Couples().endingPhase, 3) << perfect;
        EXPECT_EQ(st->GetDancer(0)->m_bIdleLocked, 1);
        EXPECT_EQ(st->GetDancer(0)->GetIdleFlag(), 0);
        EXPECT_EQ(st->Couples().finale.posing[0] + st->Couples().finale.posing[1], 0);
        m_fx.clock->now += 100;
        st->StepCoupleFinale();
        EXPECT_EQ(st->Couples().endingPhase, perfect == 75u ? 2 : 4) << perfect;
        DropState();
    }
}

TEST_F(GameplayCoupleFinale, ThePhotoTrackTheFrameAndTheLocalScreenshot)
{
    // The starter set's photo track.
    std::filesystem::create_directories(m_fx.cwd.Path() + "/Datas/Camera/Couple");
    gameplayfixture::WriteFile(m_fx.cwd.Path() + "/Datas/Camera/Couple/TakePhoto.cv", testsupport::CouplePhotoTrack(0));
    int runs = 0;
    std::vector<int32_t> made;
    GameplayLinks().photoFrame = [&](int32_t index) -> std::unique_ptr<IStateDialog> {
        made.push_back(index);
        return std::make_unique<CFakeFrame>(&runs);
    };
    for (bool local : {true, false}) {
        CFinaleProbe* st = Two(85);
        CShotCounter game;
        st->m_pMyDancer = local ? st->GetDancer(1) : nullptr; // an onlooker has no dancer
        CRandomMT foreseen = CRandomMT::Get();
        const int32_t frame = int32_t((foreseen.Next() >> 17) % 3);
        StartFinale(st);
        for (int i = 0; i < 4 && st->Couples().endingPhase != 5; ++i) {
            m_fx.clock->now += 100;
            for (int s = 0; s < 2; ++s)
                st->GetDancer(s)->m_bIdle = 1;
            st->StepCoupleFinale();
        }
        ASSERT_EQ(st->Couples().endingPhase, 5);
        CCamera* flying = m_cameras.GetActiveCamera();
        ASSERT_NE(flying, nullptr);
        EXPECT_EQ(flying, st->Couples().finale.photoTrack[0].get());
        EXPECT_EQ(flying->GetDelegateCount(), 1u);
        // The track waits for its end.
        m_fx.clock->now += 500;
        st->StepCoupleFinale();
        EXPECT_EQ(st->Couples().endingPhase, 5);
        made.clear();
        st->OnPhotoCameraEnd(0); // what the track's end calls
        EXPECT_EQ(st->Couples().endingPhase, 6);
        EXPECT_EQ(made, std::vector<int32_t>{frame});
        EXPECT_EQ(st->Couples().finale.frameIndex, frame);
        EXPECT_EQ(runs > 0, true);
        st->StepCoupleFinale();
        EXPECT_EQ(flying->GetDelegateCount(), 0u) << "the listener is taken off the track";
        EXPECT_EQ(st->Couples().endingPhase, 7);
        // The shutter a second later; the screen saved only with the local player in the photo.
        m_fx.clock->now += 999;
        st->StepCoupleFinale();
        EXPECT_EQ(st->Couples().endingPhase, 7);
        m_fx.clock->now += 1;
        st->StepCoupleFinale();
        EXPECT_EQ(st->Couples().endingPhase, 8);
        EXPECT_EQ(game.shots, local ? std::vector<std::string>{"screensave/*.bmp"} : std::vector<std::string>{});
        // The frame stays five seconds, then the next couple's presentation takes it away.
        m_fx.clock->now += 5000;
        st->StepCoupleFinale();
        st->StepCoupleFinale();
        EXPECT_EQ(st->Couples().finale.photoFrame, nullptr);
        DropState();
    }
}

TEST_F(GameplayCoupleFinale, WithoutAFrameMakerTheFinaleStillReachesTheResults)
{
    CFinaleProbe* st = Two(90);
    m_fx.room->roomKind = 3;
    StartFinale(st);
    const std::vector<int> phases = RunFinale(st);
    EXPECT_EQ(phases.back(), 0);
    EXPECT_EQ(st->Couples().finale.photoFrame, nullptr);
    EXPECT_NE(st->GetStatisticDlg(), nullptr);
    const std::vector<int> frames = Kinds(*st, {17});
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_TRUE(Sent(4129).empty()) << "room kind 3 reports no marked notes";
}

TEST_F(GameplayCoupleFinale, TheBigPoseOfALargeChartAndItsLoopingHeart)
{
    CFinaleProbe* st = Two(98);
    st->m_couple.noteClass = 2;
    StartFinale(st);
    st->StepCoupleFinale(); // 1 -> 2
    CRandomMT foreseen = CRandomMT::Get();
    const uint32_t n = m_motions.GetCategorySize(16, st->GetDancer(0)->m_bMale);
    ASSERT_GT(n, 0u);
    const uint32_t position = (foreseen.Next() >> 17) % n;
    st->StepCoupleFinale(); // presents couple 0
    EXPECT_EQ(st->Couples().endingPhase, 3);
    ASSERT_NE(st->Couples().finale.bigHeart, nullptr);
    EXPECT_EQ(Count(19), 1);
    // One draw for the couple: partner B took partner A's position.
    CRandomMT after = CRandomMT::Get();
    EXPECT_EQ(after.Next(), foreseen.Next());
    EXPECT_EQ(st->Couples().finale.poseCouple, 0);
    // The places of pose 16 at that position (partner A is the woman, centred at x -20).
    plat::math::Vector3 a(-20, 0, 0), b(20, 0, 0);
    float ha = 0, hb = 0;
    gameplay::PlaceForPose(a, ha, 16, position, true);
    gameplay::PlaceForPose(b, hb, 16, position, false);
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos, a) << "position " << position;
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos, b) << "position " << position;
    // The burst plays on while the couple is shown and goes with the next presentation.
    for (int i = 0; i < 5; ++i) {
        m_fx.clock->now += 100;
        st->StepCoupleFinale();
        EXPECT_NE(st->Couples().finale.bigHeart, nullptr);
    }
    EXPECT_EQ(Count(19), 1) << "the loop makes no new sound";
    st->GetDancer(0)->m_bIdle = st->GetDancer(1)->m_bIdle = 1;
    st->StepCoupleFinale(); // to the photo
    st->OnPhotoCameraEnd(0);
    for (int i = 0; i < 10 && st->Couples().endingPhase != 2; ++i) {
        m_fx.clock->now += 1000;
        st->StepCoupleFinale();
        EXPECT_NE(st->Couples().finale.bigHeart, nullptr);
    }
    ASSERT_EQ(st->Couples().endingPhase, 2);
    st->StepCoupleFinale();
    EXPECT_EQ(st->Couples().finale.bigHeart, nullptr);
}

TEST_F(GameplayCoupleFinale, PartnerBKeepsPartnerAsPositionInTheSameCouple)
{
    CFinaleProbe* st = Build<CFinaleProbe>({{1, 0}, {1, 1}, {2, 0}, {2, 1}});
    CDancer* a = st->GetDancer(0);
    CDancer* b = st->GetDancer(1);
    const uint32_t n = m_motions.GetCategorySize(15, a->m_bMale);
    const uint32_t nb = m_motions.GetCategorySize(15, b->m_bMale);
    ASSERT_GT(n, 1u);
    for (int round = 0; round < 4; ++round) {
        CRandomMT foreseen = CRandomMT::Get();
        const uint32_t drawn = (foreseen.Next() >> 17) % n;
        uint32_t position = 99;
        st->PickCouplePose(a, 15, &position, true, 1);
        EXPECT_EQ(position, drawn);
        st->PickCouplePose(b, 15, &position, false, 1);
        EXPECT_EQ(position, drawn) << "the same couple: no new draw";
        CRandomMT now = CRandomMT::Get();
        EXPECT_EQ(now.Next(), foreseen.Next());
    }
    // Partner B of another couple than the last partner A draws its own.
    uint32_t position = 99;
    st->PickCouplePose(a, 15, &position, true, 0);
    CRandomMT foreseen = CRandomMT::Get();
    const uint32_t own = (foreseen.Next() >> 17) % nb;
    st->PickCouplePose(b, 15, &position, false, 1);
    EXPECT_EQ(position, own);
    EXPECT_EQ(st->Couples().finale.poseCouple, 1);
}

TEST_F(GameplayCoupleFinale, ItemPosesOfTheTeamsItem)
{
    struct SCase {
        int32_t item;
        uint8_t lifeLock; // partner B's move state
        bool posed;
        uint8_t itemFlag;
    } cases[] = {{100892, 0, true, 0}, {100893, 0, true, 1}, {100894, 0, true, 0}, {100893, 3, false, 1},
                 {100900, 0, true, 0}}; // an unknown item: the score's pose (0.75: 13)
    for (const SCase& c : cases) {
        CFinaleProbe* st = Two(75);
        GameplayRoomValues().coupleItems[1] = c.item;
        st->GetDancer(1)->m_bLifeLocked = c.lifeLock;
        StartFinale(st);
        st->StepCoupleFinale();
        st->StepCoupleFinale();
        EXPECT_EQ(st->Couples().endingPhase, 3) << c.item;
        EXPECT_EQ(st->Couples().finale.itemFlag, c.itemFlag) << c.item;
        EXPECT_EQ(st->GetDancer(0)->m_bIdleLocked, c.posed ? 1 : 0) << c.item;
        const int category = gameplay::ItemPoseCategory(c.item);
        if (category >= 0 && c.posed) {
            plat::math::Vector3 at(-20, 0, 0);
            float heading = 0;
            gameplay::PlaceForPose(at, heading, category, 0, true);
            EXPECT_EQ(st->GetDancer(0)->m_vBasePos, at) << c.item;
            EXPECT_FLOAT_EQ(st->GetDancer(0)->m_fHeading, -90.0f) << c.item;
        }
        GameplayRoomValues().coupleItems[1] = 0;
        DropState();
    }
}

TEST_F(GameplayCoupleFinale, GreetingOrderAndTheKeyCommands)
{
    struct SCase {
        std::vector<gameplaycouple::SSeat> seats;
        std::vector<int> greeted; // couples, in order
        int keysAt;               // the greeting step that enables the keys
    } cases[] = {
        {{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}, {1, 0}, 2},
        {{{1, 0}, {1, 1}, {2, 0}, {2, 1}}, {0}, 1},
    };
    for (const SCase& c : cases) {
        CFinaleProbe* st = Build<CFinaleProbe>(c.seats);
        st->SetKeysEnabled(false);
        std::vector<int> greetedSeats;
        for (int g = 0; g < 5; ++g) {
            const size_t before = st->GetReplayRecorder()->GetEvents().size();
            // The greeting listener rides on the camera manager's list steps.
            for (auto& call : std::vector<std::function<void(uint32_t)>>(m_cameras.listeners))
                call(uint32_t(g));
            const auto& events = st->GetReplayRecorder()->GetEvents();
            for (size_t i = before; i < events.size(); ++i)
                if (events[i].kind == 13) {
                    EXPECT_EQ(events[i].Byte(33), 12);
                    greetedSeats.push_back(events[i].seat);
                }
            EXPECT_EQ(st->KeysEnabled(), g >= c.keysAt) << c.seats.size() << " seated, step " << g;
        }
        std::vector<int> expected;
        for (int couple : c.greeted)
            expected.push_back(st->Couples().list[couple][0]); // slots are seats here
        EXPECT_EQ(greetedSeats, expected) << c.seats.size();
        EXPECT_EQ(st->Couples().finale.greetingStep, 999);
        DropState();
    }
}

} // namespace gameplaycouplefinale
