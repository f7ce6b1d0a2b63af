// The second style's replay's recorded events on the song state's fake client, written to the
// controls of the replay's own screen: the own judgement's combo and sparkles, the crazy
// gauge of four and five perfects with its full move and reset, scores by mode, the family
// teams' totals and comparison, a move that waits for its phase, sequence records widened, and
// a whole Crazy4 replay and a hostile one played to their end on a fake clock.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>

#include "2DControl/CtlBase.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "VZReplayFixture.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/mode/VZModePet.h"
#include "state/vz/mode/VZStep.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "support/files/SceneFiles.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"
#include "ui/QelUIMgr.h"

namespace vzreplayeventstest {

using namespace vzreplayfixture;
using namespace vzplay;

int32_t Bits(float f) { return std::bit_cast<int32_t>(f); }

SReplayEvent Code(int32_t kind, uint8_t b32, uint8_t b33 = 0, uint8_t b34 = 0, uint8_t seat = 0)
{
    SReplayEvent e = Event(seat, kind);
    e.SetByte(32, b32);
    e.SetByte(33, b33);
    e.SetByte(34, b34);
    return e;
}

class VZReplayEvents : public ::testing::Test {
protected:
    // A replay of `mode` (the song state of that mode entered first, as the client does) with
    // the controls its own screen found.
    CProbe* Open(uint8_t mode, const testsupport::CReplayWriter& w)
    {
        m_fx.Screen(mode);
        return m_fx.Load(w);
    }
    // One frame of the replay's step as the screen's frame runs it.
    void Frame(CProbe* st, uint32_t ms = 20)
    {
        m_fx.m_vz.m_fx.clock->now += ms;
        st->Update();
        if (st->GetMode())
            st->GetMode()->Update();
        st->DispatchDueEvents();
        st->ApplyDueSequences();
        if (st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_STARTING)
            st->SetPlayPhase(CStateGamePlay_VZ::PLAY_PLAYING);
        else if (st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_PLAYING)
            st->PlayDueMoves();
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->RenderFade();
    }
    uint32_t Now() const { return m_fx.m_vz.m_fx.clock->now; }
    CEventsFixture m_fx;
};

TEST_F(VZReplayEvents, TheOwnJudgementsComboSoundsAndSparkles)
{
    CProbe* st = Open(0, Song(0, {0}, 0));
    const SJudgeWords& w = st->Screen().words;
    ASSERT_TRUE(w.combo && w.digits[0] && w.digits[1] && w.digits[2] && w.word[0].window);
    struct SCase {
        uint8_t combo;
        bool shown;
        int32_t first, tens, units; // -1: hidden
        std::vector<int> sounds;
    };
    const SCase cases[] = {
        {1, false, -1, -1, -1, {220}},
        {2, true, 1, -1, -1, {223, 222}},
        {12, true, -1, 1, 1, {223, 222}},
        {101, true, -1, 1, 1, {223, 222}}, // above 100 the digits stay
    };
    for (const SCase& c : cases) {
        st->ApplyEvent(OwnJudgement(34, kGradePerfect, c.combo, 4, 1));
        EXPECT_TRUE(w.word[0].window->IsVisible());
        EXPECT_TRUE(w.word[0].scaleIn->IsRunning());
        EXPECT_EQ(w.combo->IsVisible(), c.shown) << int(c.combo);
        const int32_t digits[3] = {c.first, c.tens, c.units};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w.digits[i]->IsVisible(), digits[i] >= 0) << int(c.combo) << " " << i;
            if (digits[i] >= 0)
                EXPECT_EQ(w.digits[i]->GetShownValue(), digits[i]) << int(c.combo) << " " << i;
        }
        EXPECT_EQ(JudgeSounds(kGradePerfect, c.combo), c.sounds);
    }
    // A miss: one sparkle at (-128, -162).
    st->ApplyEvent(OwnJudgement(34, kGradeMiss, 0, 5, 2));
    EXPECT_TRUE(w.word[4].window->IsVisible());
    EXPECT_FALSE(w.word[0].window->IsVisible());
    EXPECT_EQ(st->GetEffect(0).GetEffectId(), 64);
    EXPECT_EQ(st->GetEffect(0).GetPosition().x, -128);
    EXPECT_EQ(st->GetEffect(0).GetPosition().y, -162);
    EXPECT_EQ(st->GetEffect(1).GetEffectId(), -1);
    // A great of three arrows in row 1.
    st->ApplyEvent(OwnJudgement(34, kGradeGreat, 0, 3, 1));
    const float xs[3] = {-30, 4, 38};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(st->GetEffect(i).GetEffectId(), 64) << i;
        EXPECT_EQ(st->GetEffect(i).GetPosition().x, xs[i]) << i;
        EXPECT_EQ(st->GetEffect(i).GetPosition().y, -214) << i;
        EXPECT_EQ(st->GetEffect(i).GetScale().x, 60) << i;
    }
    EXPECT_EQ(st->GetEffect(3).GetEffectId(), -1);
    // A count of 255 plays on the eleven instances there are; a kind outside 0..4 shows nothing.
    st->ApplyEvent(OwnJudgement(34, kGradeCool, 0, 255, 0));
    for (int i = 0; i < CStateGamePlay_VZ::kEffects; ++i)
        EXPECT_EQ(st->GetEffect(i).GetEffectId(), 64) << i;
    st->ApplyEvent(OwnJudgement(34, 9, 0, 3, 0));
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(w.word[k].window->IsVisible()) << k;
    EXPECT_EQ(st->GetEffect(0).GetEffectId(), -1);
}

TEST_F(VZReplayEvents, FourAndFivePerfectsOfACrazyRound)
{
    CProbe* st = Open(5, Song(5, {0}, 0));
    const SScreenRefs& t = st->Screen();
    ASSERT_TRUE(t.gaugeLine && t.crazyMain && t.crazy.letters[4] && t.bonusSmall);
    // Outside the crazy rounds the gauge stays.
    st->ApplyEvent(OwnJudgement(30, kGradePerfect, 1, 1, 0));
    EXPECT_EQ(st->Gauge(), 0);
    st->ApplyEvent(Code(31, 10));
    EXPECT_EQ(st->GetMode()->GetLevel(), 10);
    for (int i = 0; i < 4; ++i)
        st->ApplyEvent(OwnJudgement(30, kGradePerfect, uint8_t(i + 1), 1, 0));
    EXPECT_EQ(st->Gauge(), 18000);
    EXPECT_EQ(st->GaugeLevel(), 2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t.crazy.letters[i]->IsVisible(), i < 4) << "Y Z A R, " << i;
    EXPECT_EQ(t.gaugeLine->m_target, 81);
    EXPECT_TRUE(t.crazyMain->IsVisible());
    EXPECT_FALSE(st->GaugeFull());
    st->ApplyEvent(OwnJudgement(30, kGradePerfect, 5, 1, 0));
    EXPECT_EQ(st->Gauge(), 22500);
    EXPECT_TRUE(st->GaugeFull());
    EXPECT_EQ(st->GaugeLevel(), 3);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(t.crazy.letters[i]->IsVisible()) << i;
    EXPECT_EQ(t.gaugeLine->m_target, 99);
    // 5500 is exactly 25 whole 220ths.
    st->ApplyEvent(Code(28, 10));
    st->ApplyEvent(OwnJudgement(30, kGradePerfect, 1, 1, 0));
    st->ApplyEvent(OwnJudgement(30, kGradeBad, 0, 1, 0));
    st->ApplyEvent(OwnJudgement(30, kGradeBad, 0, 1, 0));
    EXPECT_EQ(t.gaugeLine->m_target, 25);
    // The full-gauge move drains the bar; the value 4 is the reset.
    st->ApplyEvent(Code(28, 5, 1));
    EXPECT_TRUE(st->GaugeResetPending());
    EXPECT_TRUE(t.crazy.winCrazyIn && t.crazy.winCrazyIn->IsVisible());
    EXPECT_EQ(t.gaugeLine->m_target, -1);
    EXPECT_EQ(t.gaugeLine->m_step, 4);
    st->ApplyEvent(Code(28, 5, 4));
    EXPECT_EQ(st->Gauge(), 0);
    EXPECT_FALSE(t.crazyMain->IsVisible());
    for (Ctl2D::CCtlBase* letter : t.crazy.letters)
        EXPECT_FALSE(letter->IsVisible());
}

TEST_F(VZReplayEvents, TheEnginesRecordedStateAndTheBanners)
{
    // Sub-code 3 starts the screen's finish banner, 4 its free-style banner with the label of the
    // recorded kind (mode 0 has both).
    CProbe* normal = m_fx.Load(Song(0, {0}, 0));
    const SScreenRefs& r = normal->Screen();
    const vzreplay::SReplayScreen& own = normal->ReplayScreen();
    ASSERT_TRUE(r.finish.scaleIn && r.freeStyle.window && r.freeStyle.scaleIn);
    ASSERT_TRUE(own.freeStyleLabel[0] && own.freeStyleLabel[1]);
    EXPECT_FALSE(r.finish.scaleIn->IsRunning());
    normal->ApplyEvent(Code(28, 3, 1));
    EXPECT_TRUE(r.finish.scaleIn->IsRunning());
    EXPECT_FALSE(r.freeStyle.window->IsVisible());
    EXPECT_FALSE(r.freeStyle.scaleIn->IsRunning());
    normal->ApplyEvent(Code(28, 4, 2));
    EXPECT_TRUE(r.freeStyle.window->IsVisible());
    EXPECT_TRUE(r.freeStyle.scaleIn->IsRunning());
    EXPECT_FALSE(own.freeStyleLabel[0]->IsVisible());
    EXPECT_TRUE(own.freeStyleLabel[1]->IsVisible());

    CProbe* st = m_fx.Load(Song(7, {0}, 0));
    CVZMode* mode = st->GetMode();
    st->ApplyEvent(Code(28, 0, 1));
    EXPECT_TRUE(mode->IsDisplayFed());
    ASSERT_TRUE(st->Screen().finish.scaleIn);
    st->ApplyEvent(Code(28, 3, 1));
    EXPECT_TRUE(st->Screen().finish.scaleIn->IsRunning());
    // The pet layout has no free-style banner: the sub-code shows nothing.
    st->ApplyEvent(Code(28, 4, 2));
    EXPECT_EQ(st->Screen().freeStyle.window, nullptr);
    st->ApplyEvent(Code(28, 6));
    EXPECT_TRUE(mode->GetStageFlag(0));
    st->ApplyEvent(Code(28, 7));
    EXPECT_FALSE(mode->GetStageFlag(0));
    EXPECT_TRUE(mode->GetStageFlag(1));
    st->ApplyEvent(Code(28, 8));
    EXPECT_FALSE(mode->GetStageFlag(1));
    EXPECT_TRUE(mode->GetStageFlag(2));
    st->ApplyEvent(Code(28, 9));
    EXPECT_FALSE(mode->GetStageFlag(2));
    st->ApplyEvent(Code(28, 77));
    auto* pet = dynamic_cast<CVZModePet*>(mode);
    ASSERT_NE(pet, nullptr);
    st->ApplyEvent(Code(32, 7, 1));
    EXPECT_EQ(mode->GetLevel(), 7);
    EXPECT_TRUE(pet->IsPetRound());
    SReplayEvent round = Code(31, 8, 1, 1);
    round.SetWord(16, Bits(0.75f));
    st->ApplyEvent(round);
    EXPECT_EQ(mode->GetLevel(), 8);
    EXPECT_TRUE(mode->IsChanceActive());
    EXPECT_TRUE(mode->IsFinishReady());
    EXPECT_EQ(mode->replayGauge, 0.75f);
    EXPECT_FALSE(pet->IsPetRound()) << "cleared in the pet modes";
    round.SetWord(16, Bits(std::numeric_limits<float>::quiet_NaN()));
    st->ApplyEvent(round);
    EXPECT_EQ(mode->replayGauge, 0.75f) << "no number is no round value";
}

TEST_F(VZReplayEvents, ScoresByMode)
{
    // Mode 3 scores only a record of 255 and 255: the bonus, stage effect and expression.
    CProbe* sync = m_fx.Load(Song(3, {1}, 0));
    CDancerVZ* d = sync->PutDancer(1);
    sync->ApplyEvent(SeatJudgement(1, kGradeGreat, 500));
    EXPECT_EQ(d->m_nScore, 0);
    SReplayEvent bonus = SeatJudgement(1, 1, 2, 255, 700, 255, 255.0f, 255);
    sync->ApplyEvent(bonus);
    EXPECT_EQ(d->m_nScore, 700);
    EXPECT_EQ(d->m_strExpression, "PlayingExp\\laugh.an");
    EXPECT_EQ(sync->Effect75Seats(), std::vector<uint8_t>{1});
    SReplayEvent half = SeatJudgement(1, 1, 2, 255, 700, 254, 255.0f, 255);
    sync->ApplyEvent(half);
    EXPECT_EQ(d->m_nScore, 700);
    // The normal mode: score and shown score; the own seat's label rolls.
    CProbe* normal = Open(0, Song(0, {0, 1}, 0));
    CDancerVZ* own = normal->PutDancer(0);
    normal->ApplyEvent(SeatJudgement(0, kGradePerfect, 300, 2));
    normal->ApplyEvent(SeatJudgement(0, kGradeCool, 200));
    EXPECT_EQ(own->m_nScore, 500);
    EXPECT_EQ(own->m_nScoreSumA, 500);
    ASSERT_TRUE(normal->Screen().myScore);
    EXPECT_EQ(normal->Screen().myScore->m_target, 500);
    EXPECT_EQ(normal->ReplayMoves().size(), 2u);
    // Another seat's window shows its judgement; the own seat's does not.
    normal->PutDancer(1);
    normal->ApplyEvent(SeatJudgement(1, kGradeBad, 0));
    const SJudgeWords& seat1 = normal->Screen().seat[1].words;
    ASSERT_TRUE(seat1.word[3].window);
    EXPECT_TRUE(seat1.word[3].window->IsVisible());
    EXPECT_FALSE(normal->Screen().seat[0].words.word[2].window->IsVisible());
    // A miss adds no move; a seat without a dancer changes nothing.
    normal->ApplyEvent(SeatJudgement(1, kGradeMiss, 10));
    normal->ApplyEvent(SeatJudgement(2, kGradePerfect, 10));
    EXPECT_EQ(normal->ReplayMoves().size(), 3u);
}

TEST_F(VZReplayEvents, FamilyTeamsGreatAgainstBad)
{
    testsupport::CReplayWriter w = Song(9, {0, 1, 2, 3, 4, 5}, 0);
    const uint8_t teams[6] = {0, 1, 2, 3, 4, 5};
    std::memcpy(w.block + 180, teams, 6);
    CProbe* st = Open(9, w);
    for (int s = 0; s < 6; ++s)
        st->PutDancer(s, uint8_t(s % 3 + 1));
    // The replay's screen found the six team labels the events roll.
    for (int team = 0; team < 2; ++team)
        for (int n = 0; n < 3; ++n)
            ASSERT_EQ(st->ReplayScreen().teamScore[team][n],
                      gameplay::screen::As<Ctl2D::CCtlNumLabel>(
                          gameplay::screen::FindF(team == 0 ? "PKscore1_team%d" : "PKscore2_team%d", n + 1)))
                << team << " " << n;
    st->ApplyEvent(SeatJudgement(1, kGradeGreat, 100, 0, 7, 3, 0.25f));
    st->ApplyEvent(SeatJudgement(4, kGradeBad, 40, 0, 7, 3, 0.25f));
    EXPECT_EQ(st->GetTeamTotal(0), 100);
    EXPECT_EQ(st->GetTeamTotal(1), 40);
    Ctl2D::CCtlNumLabel* const(&second)[3] = st->ReplayScreen().teamScore[1];
    ASSERT_TRUE(second[0] && second[1] && second[2]);
    EXPECT_TRUE(second[1]->IsVisible()) << "seat 4's colour is 2";
    EXPECT_FALSE(second[0]->IsVisible());
    EXPECT_FALSE(second[2]->IsVisible());
    EXPECT_EQ(second[1]->m_target, 40);
    EXPECT_EQ(st->ReplayScreen().teamScore[0][1]->m_target, 100) << "seat 1's colour is 2";
    EXPECT_EQ(st->SyncEntryCount(), 2u);
    // Both moves of beat 3 dance; the pair is then compared and the lists emptied.
    st->StartSongPlayback();
    st->SetPlayPhase(CStateGamePlay_VZ::PLAY_PLAYING);
    for (int i = 0; i < 400 && st->ReplayMoves().back().done == 0; ++i)
        Frame(st);
    EXPECT_TRUE(st->ReplayMoves()[0].done && st->ReplayMoves()[1].done);
    EXPECT_EQ(st->SyncEntryCount(), 0u);
}

// The two moves of one key compared once both have danced (the frame's moves then call the
// comparison): the better judgement's team stays, the other team idles (a seat in costume on
// the special idle) apart from its worse seat; equal judgements idle nobody.
TEST_F(VZReplayEvents, TheWorseTeamOfAPairIdles)
{
    // Idle clips of length 21 and special idle clips of length 45, read from "Datas\Motion.bin".
    const std::string folder = m_fx.Root() + "/Datas/Motion";
    std::filesystem::create_directories(folder);
    for (uint32_t category : {21u, 45u})
        for (const std::string& name : CMotionLib::CategoryClipNames(category, 0)) {
            fixture::MotTrack track;
            track.matrixKeys.push_back({fixture::Translation(0, 0, 0), 0.0f});
            gameplayfixture::WriteFile(folder + "/" + name, fixture::WriteMot({track}, float(category)));
        }
    struct SCase {
        uint8_t seatA, judgeA, seatB, judgeB;
        float idle[6]; // the length of each seat's clip afterwards (0: none played)
    };
    const SCase cases[] = {
        // A great of the first team against a bad of the second: seats 3 and 5 idle, 4 not.
        {1, kGradeGreat, 4, kGradeBad, {0, 0, 0, 21, 0, 45}},
        // A perfect of the second team against a cool of the first: seats 0 and 2 idle, 1 not.
        {1, kGradeCool, 5, kGradePerfect, {21, 0, 21, 0, 0, 0}},
        {1, kGradeBad, 4, kGradeBad, {0, 0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(int(c.seatA) * 10 + int(c.seatB));
        testsupport::CReplayWriter w = Song(9, {0, 1, 2, 3, 4, 5}, 0);
        const uint8_t teams[6] = {0, 1, 2, 3, 4, 5};
        std::memcpy(w.block + 180, teams, 6);
        CProbe* st = m_fx.Load(w);
        CMotionLib lib;
        lib.Load();
        ASSERT_NE(lib.GetRandomMotion(21, 0), nullptr);
        for (int s = 0; s < 6; ++s) {
            CDancerVZ* d = st->PutDancer(s, uint8_t(s % 3 + 1));
            auto* skeleton = new CHierarchy;
            const std::vector<uint8_t> bytes = fixture::WriteHrc({fixture::HrcFrame{}});
            skeleton->Load(bytes.data(), bytes.size());
            d->ReplaceAvatar(CAvatarModel::Create(skeleton));
            skeleton->Release(); // the model holds its own reference
            st->Record(s).m_costumeFlag = s == 5 ? 1 : 0;
        }
        auto played = [st](int s) {
            const CMotion* clip = st->Dancer(s)->GetAvatar()->GetSkeleton()->GetAnimController()->GetMotion();
            return clip ? clip->GetLength() : 0.0f;
        };
        st->ApplyEvent(SeatJudgement(c.seatA, c.judgeA, 100, 0, 7, 3, 0.25f));
        st->ApplyEvent(SeatJudgement(c.seatB, c.judgeB, 40, 0, 7, 3, 0.25f));
        ASSERT_EQ(st->ReplayMoves().size(), 2u);
        // Not before both moves have danced.
        st->FinishMove(0);
        st->CheckTeamSync();
        EXPECT_EQ(st->SyncEntryCount(), 2u);
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(played(s), 0.0f) << "seat " << s;
        st->FinishMove(1);
        st->CheckTeamSync();
        EXPECT_EQ(st->SyncEntryCount(), 0u);
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(played(s), c.idle[s]) << "seat " << s;
        // The dancers go before the clips they hold.
        for (int s = 0; s < 6; ++s)
            st->Dancer(s)->ReplaceAvatar(CAvatarModel::Create(nullptr));
        lib.ReleaseAll();
    }
}

// A move waits until the beat is reached and the phase is 0.1 past the recorded one.
TEST_F(VZReplayEvents, AMoveWaitsForItsPhase)
{
    CProbe* st = m_fx.Load(Song(0, {1}, 0));
    st->PutDancer(1);
    st->StartSongPlayback();
    st->SetPlayPhase(CStateGamePlay_VZ::PLAY_PLAYING);
    CVZMode* mode = st->GetMode();
    auto lateness = [mode](float recorded) {
        const float p = mode->GetCurrentBar() == mode->GetNearestBar() ? 1 - mode->GetPhase() : mode->GetPhase();
        return p - recorded - 0.1f;
    };
    // The move of beat 2 and phase 0.3 is recorded when beat 2 has come but its phase has not.
    for (int i = 0; i < 1000 && !(mode->GetNearestBar() >= 2 && lateness(0.3f) < -0.05f); ++i)
        Frame(st, 10);
    ASSERT_GE(mode->GetNearestBar(), 2);
    st->ApplyEvent(SeatJudgement(1, kGradeGreat, 0, 0, 1, 2, 0.3f, 1));
    int waited = 0;
    for (int i = 0; i < 1000 && !st->ReplayMoves()[0].done; ++i) {
        Frame(st, 10);
        EXPECT_EQ(st->ReplayMoves()[0].done != 0, lateness(0.3f) >= 0) << i;
        waited += !st->ReplayMoves()[0].done;
    }
    EXPECT_TRUE(st->ReplayMoves()[0].done);
    EXPECT_GT(waited, 0) << "the beat came before the phase";
}

TEST(VZReplaySequences, ARecordWidensFieldByFieldAndItsCountIsCut)
{
    SReplayStepRecord r;
    for (size_t i = 0; i < sizeof r.bytes; ++i)
        r.bytes[i] = uint8_t(i);
    r.bytes[4] = 5;
    VZStep s;
    CStateReplay_VZ::WidenSequenceRecord(r, s);
    EXPECT_EQ(s.count, 5u);
    EXPECT_EQ(s.keys[0], 5);
    EXPECT_EQ(s.keys[21], 26);
    EXPECT_EQ(s.times[0], 0x1F1E1D1Cu);
    EXPECT_EQ(s.times[21], 0x73727170u);
    EXPECT_EQ(uint32_t(s.spare), 0x77767574u);
    EXPECT_EQ(s.reverseMask, 0x7B7A7978u);
    EXPECT_EQ(s.matched, 0x7C);
    EXPECT_EQ(s.hardPetMask, 0x83828180u);
    EXPECT_EQ(s.petMask, 0x87868584u);
    EXPECT_EQ(s.motionName[0], 0);
    r.bytes[4] = 255;
    CStateReplay_VZ::WidenSequenceRecord(r, s);
    EXPECT_EQ(s.count, 22u);
}

SReplayStepRecord Sequence(uint32_t time, uint8_t count)
{
    SReplayStepRecord r;
    std::memcpy(r.bytes, &time, 4);
    r.bytes[4] = count;
    for (int k = 0; k < 22; ++k)
        r.bytes[5 + k] = uint8_t(k % 8 + 1);
    return r;
}

// The writer's Crazy4 replay: two players, sequence lists, the announcement, logo and song start,
// the engine's kinds 28, 30, 31, 32 and 34, the other seat's 29, 33, 36, 2, 13, 1, and the end.
testsupport::CReplayWriter Crazy4()
{
    testsupport::CReplayWriter w = Song(5, {0, 3}, 0);
    w.stepLists = {{Sequence(100, 4), Sequence(100, 6)}, {Sequence(2500, 3)}};
    w.stepList = {Sequence(50, 2), Sequence(3000, 5)};
    auto add = [&w](uint8_t seat, int32_t kind, uint32_t time) -> SReplayEvent& { return w.Event(seat, kind, time); };
    add(0, 25, 0).SetByte(32, 1);
    add(0, 25, 200).SetByte(32, 0);
    add(0, 26, 300).SetByte(32, 1);
    add(0, 26, 1000).SetByte(32, 0);
    add(0, 31, 100).SetByte(32, 10);
    for (uint32_t t : {200u, 300u, 400u}) {
        SReplayEvent& e = add(0, 30, t);
        e.SetWord(28, 0);
        e.SetByte(32, 2);
        e.SetByte(33, 3);
    }
    SReplayEvent& great = add(0, 34, 600);
    great.SetWord(28, 1);
    great.SetByte(33, 2);
    for (uint8_t code : {0, 1, 2, 6, 7, 8, 9}) {
        SReplayEvent& e = add(0, 28, 700);
        e.SetByte(32, code);
        e.SetByte(33, 1);
    }
    SReplayEvent& full = add(0, 28, 800);
    full.SetByte(32, 5);
    full.SetByte(33, 1);
    add(0, 28, 900).SetByte(32, 10);
    add(0, 32, 950).SetByte(32, 6);
    SReplayEvent& judge = add(3, 29, 1500);
    judge = SeatJudgement(3, kGradeGreat, 300, 0, 1, 2, 0.1f, 1);
    judge.time = 1500;
    SReplayEvent& miss = add(3, 29, 1600);
    miss = SeatJudgement(3, kGradeMiss, 0, 0, 1, 2, 0.1f, 0);
    miss.time = 1600;
    add(3, 33, 1700).SetByte(32, 0);
    add(3, 35, 1800);
    add(3, 36, 1900);
    SReplayEvent& move = add(3, 2, 2000);
    move.SetWord(16, 40);
    move.SetWord(24, -30);
    SReplayEvent& pose = add(3, 13, 2100);
    pose.SetByte(33, 5);
    add(3, 1, 5000);
    add(255, 7, 6000);
    return w;
}

// Plays frames until the exit fade has led back (or `limit` frames).
bool PlayToTheEnd(const std::function<void()>& frame, CProbe* st, int limit = 2000)
{
    for (int i = 0; i < limit && !st->IsReturnRequested(); ++i)
        frame();
    return st->IsReturnRequested();
}

TEST_F(VZReplayEvents, AWholeCrazyFourReplayPlaysToItsEnd)
{
    CProbe* st = Open(5, Crazy4());
    ASSERT_EQ(st->GetReadResult(), vzreplayfile::READ_OK);
    st->SetStartTime(Now());
    Frame(st);
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_READY);
    bool playing = false;
    ASSERT_TRUE(PlayToTheEnd(
        [&] {
            Frame(st);
            playing |= st->GetPlayPhase() == CStateGamePlay_VZ::PLAY_PLAYING;
        },
        st));
    EXPECT_TRUE(playing);
    CVZMode* mode = st->GetMode();
    EXPECT_TRUE(mode->ReplaySequenceLists().empty());
    EXPECT_TRUE(mode->ReplaySingleList().empty());
    ASSERT_EQ(mode->ShownSequences().size(), 1u);
    EXPECT_EQ(mode->ShownSequences()[0].count, 3u);
    EXPECT_EQ(mode->ShownInput().count, 5u);
    EXPECT_EQ(mode->GetLevel(), 6);
    EXPECT_EQ(st->Gauge(), 0) << "reset by sub-code 10";
    EXPECT_EQ(st->GetRecorder()->GetState(), CReplayRecorder::STATE_PLAYING);
    for (const SReplayEvent& e : st->GetRecorder()->GetEvents())
        EXPECT_NE(e.status, REPLAY_PENDING) << "kind " << e.kind << " at " << e.time;
    // The other seat's great and its companion's perfect.
    ASSERT_EQ(st->ReplayMoves().size(), 2u);
    EXPECT_EQ(st->ReplayMoves()[1].companion, 1);
    for (const auto& m : st->ReplayMoves())
        EXPECT_TRUE(m.done);
}

TEST_F(VZReplayEvents, AHostileReplayIsLoggedAndPlaysToItsEnd)
{
    testsupport::CReplayWriter w = Crazy4();
    w.stepLists.push_back({Sequence(200, 255)});
    // Before the song's end (the recorder keeps nothing after it).
    auto add = [&w](uint8_t seat, int32_t kind, uint32_t time, SReplayEvent e) {
        e.seat = seat;
        e.kind = kind;
        e.time = time;
        w.events.insert(w.events.end() - 1, e);
    };
    add(200, 29, 1200, SeatJudgement(200, kGradePerfect, 5, 0, 1, 2));
    add(3, 29, 1300, SeatJudgement(3, 9, 5, 0, 1, -1, std::numeric_limits<float>::quiet_NaN(), 200));
    add(3, 29, 1400, SeatJudgement(3, kGradeCool, 5, 0, 32767, 1, -1e30f, 0));
    add(0, 30, 500, Code(30, 0, 255, 3));
    add(0, 99, 500, Event(0, 99));
    add(7, 36, 1900, Event(7, 36));
    add(200, 1, 1900, Event(200, 1));
    add(9, 13, 1900, Code(13, 0, 5));
    SReplayEvent nan = Code(31, 10);
    nan.SetWord(16, Bits(std::numeric_limits<float>::infinity()));
    add(0, 31, 120, nan);
    CProbe* st = Open(5, w);
    ASSERT_EQ(st->GetReadResult(), vzreplayfile::READ_OK);
    st->SetStartTime(Now());
    ASSERT_TRUE(PlayToTheEnd([&] { Frame(st); }, st));
    for (const SReplayEvent& e : st->GetRecorder()->GetEvents())
        EXPECT_NE(e.status, REPLAY_PENDING) << "kind " << e.kind << " at " << e.time;
    // A move a whole bar late starts at its beginning; the hostile judgements added none.
    EXPECT_EQ(st->ReplayMoves().size(), 3u);
    EXPECT_EQ(st->GetMode()->ShownSequences().size(), 1u);
    for (const auto& m : st->ReplayMoves())
        EXPECT_TRUE(m.done);
}

} // namespace vzreplayeventstest
