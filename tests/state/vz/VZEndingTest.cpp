// The song's end on the second play style's stage: the rules (couple partner and place, family
// codes, level flag) and the state's phases on the fake clock up to the results dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/vz/stage/VZEndRules.h"
#include "support/starter/StatisLayouts.h"
#include "system/base/QelException.h"
#include "VZPlayFixture.h"

using vzplayfixture::CVZPlayFixture;

namespace {

// A dancing state that records what the song's end asks for instead of playing it. The sound
// overrides do not call the base; a background track is noted as -1, so one vector shows both what
// was heard and how often. MatchGifts is empty so that no gift show comes before the results.
class CEnding : public vzplayfixture::CDancing {
public:
    void EndSound(int number) override { sounds.push_back(number); }
    void BackgroundTrack() override { sounds.push_back(-1); }
    void MatchGifts() override {}
    // The categories each dancer was given, in order (the idle after the pose included).
    void PlayCategory(CDancerVZ& dancer, uint32_t category, uint32_t loop) override
    {
        // The seat is found by comparing pointers; a dancer that sits at no seat is not recorded.
        for (int i = 0; i < kSeats; ++i)
            if (GetDancer(i) == &dancer)
                categories[i].push_back(category);
        // The base still plays the motion, so the phases run on as they would without the
        // recording.
        CStateGamePlay_VZ::PlayCategory(dancer, category, loop);
    }
    std::vector<int> sounds;
    std::vector<uint32_t> categories[kSeats];
};

// The state and whether its results dialog opened within the allowed frames; callers assert on
// dialog before reading the rest.
struct SEndRun {
    CEnding* st = nullptr;
    bool dialog = false;
};

// Enters the state, gives the dancers their scores and ends the song; frames until the dialog.
SEndRun EndSong(CVZPlayFixture& fx, const std::vector<int32_t>& scores, bool couple = false)
{
    SEndRun run;
    // The results dialog's layout files have to be in the working directory before the dialog is
    // made.
    testsupport::WriteStatisFiles(fx.m_fx.cwd.Path());
    run.st = fx.EnterReady<CEnding>();
    // The room sets the couple finish once the state is made (making it clears the flag).
    GameplayRoomValues().pairPose = couple ? 1 : 0;
    // Scores without a dancer are skipped, so three scores given to a one-seat stage use just the
    // first.
    for (size_t i = 0; i < scores.size(); ++i)
        if (CDancerVZ* d = run.st->GetDancer(int(i)))
            d->m_nScore = scores[i];
    // The condition is never true, so these frames all run and the state has stepped with the
    // scores before the song ends.
    fx.Frames(run.st, [] { return false; }, 3);
    run.st->OnSongOver(nullptr, nullptr, nullptr);
    EXPECT_EQ(run.st->GetEndPhase(), 1);
    // An exception from building the dialog becomes a test failure with its message; dialog then
    // stays false and the caller stops at its assert.
    try {
        run.dialog = fx.Frames(run.st, [&] { return run.st->GetResultDialog() != nullptr; }, 100);
    } catch (const CQelException& e) {
        ADD_FAILURE() << e.GetMessage();
    }
    return run;
}

// Called before EndSong, so that the level is known when the end works out its flag.
void SetOwnLevel(CVZPlayFixture& fx, const char* name, uint16_t level)
{
    CPlayerInfo own{};
    std::snprintf(own.m_name, sizeof own.m_name, "%s", name);
    own.m_level = level;
    fx.m_fx.players->AddOrUpdatePlayer(own, true, true);
}

} // namespace

TEST(VZEndRules, CouplePartnerIsTheOnlyLowestBelowTheWinner)
{
    // A partner of -1 means no couple. In {100, 900, 50, 70} dancer 1 wins and dancer 2, with 50,
    // is the single lowest; when 50 appears twice nobody is chosen.
    struct SCase {
        std::vector<int32_t> scores;
        int winner;
        int partner;
    } cases[] = {
        {{900, 300, 500}, 0, 1},
        {{900, 300, 300}, 0, -1},  // tied lowest
        {{900, 900}, 0, -1},       // nobody below the winner
        {{900}, 0, -1},            // one dancer
        {{100, 900, 50, 70}, 1, 2},
        {{100, 900, 50, 50}, 1, -1},
    };
    for (const SCase& c : cases) {
        bool present[6] = {};
        std::fill(present, present + c.scores.size(), true);
        EXPECT_EQ(vzstage::CouplePartner(c.scores.data(), present, int(c.scores.size()), c.winner), c.partner);
    }
}

TEST(VZEndRules, CoupleOffsetsFamilyCodesAndLevelFlag)
{
    EXPECT_FLOAT_EQ(vzstage::CoupleOffset(true, true).dx, 19.567f);
    EXPECT_FLOAT_EQ(vzstage::CoupleOffset(true, false).dz, 11.525f);
    EXPECT_FLOAT_EQ(vzstage::CoupleOffset(false, true).dx, 22.693f);
    EXPECT_FLOAT_EQ(vzstage::CoupleOffset(false, false).dz, 20.783f);
    // The result is 2 when a is ahead, 1 for a tie and 0 when b is ahead. The second code repeats
    // it once a total reaches 10000, as with 8000 to 10000, and is 255 below that, as with 9999 on
    // both sides.
    struct SFamily {
        int32_t a, b;
        uint8_t result, bigWin;
    } family[] = {{12000, 12000, 1, 1}, {9000, 8000, 2, 255}, {8000, 10000, 0, 0}, {9999, 9999, 1, 255}};
    for (const SFamily& f : family) {
        EXPECT_EQ(vzstage::FamilyCodes(f.a, f.b).result, f.result);
        EXPECT_EQ(vzstage::FamilyCodes(f.a, f.b).bigWin, f.bigWin);
    }
    // High totals alone are not enough: the same 12000 tie is shown with a last argument of 3 and
    // not with 7, and 12000 to 11000 is shown for side 0 but not for side 1. At 9000 to 8000 even
    // the leading side gets nothing.
    EXPECT_TRUE(vzstage::FamilyWinShown(12000, 12000, -1, 3));
    EXPECT_FALSE(vzstage::FamilyWinShown(12000, 12000, -1, 7));
    EXPECT_TRUE(vzstage::FamilyWinShown(12000, 11000, 0, 0));
    EXPECT_FALSE(vzstage::FamilyWinShown(12000, 11000, 1, 3));
    EXPECT_FALSE(vzstage::FamilyWinShown(9000, 8000, 0, 0));
    // Levels 3, 22 and 98 give 0 while their neighbours 4, 21 and 99 give 1, which pins the edges.
    // With the first argument false the flag is 0 even for level 4.
    for (uint32_t level : {3u, 22u, 98u})
        EXPECT_EQ(vzstage::EndLevelFlag(true, level), 0) << level;
    for (uint32_t level : {4u, 21u, 99u, 1u})
        EXPECT_EQ(vzstage::EndLevelFlag(true, level), 1) << level;
    EXPECT_EQ(vzstage::EndLevelFlag(false, 4), 0);
}

TEST(VZEnding, WinnerPosesThenTheDialogOpensOnce)
{
    CVZPlayFixture fx(0, {0, 1}, 0);
    SetOwnLevel(fx, "P0", 4);
    // Set beforehand so that the 0 checked below proves the song's end cleared it.
    GameplayRoomValues().endOfGame = 1;
    SEndRun run = EndSong(fx, {900, 100});
    ASSERT_TRUE(run.dialog);
    EXPECT_EQ(run.st->GetEndWinner(), 0);
    // Comparing the whole vector also catches a sound played twice or a second one after it.
    EXPECT_EQ(run.st->sounds, std::vector<int>{13});
    EXPECT_EQ(run.st->GetLevelFlag(), 1);
    EXPECT_EQ(run.st->GetEndPhase(), 0);
    EXPECT_EQ(GameplayRoomValues().endOfGame, 0);
    // A second song-over changes nothing while the results are open.
    run.st->OnSongOver(nullptr, nullptr, nullptr);
    EXPECT_EQ(run.st->GetEndPhase(), 0);
}

TEST(VZEnding, LoserHearsDefeatAndLevelFlagThreeIsZero)
{
    CVZPlayFixture fx(0, {0, 1}, 0);
    SetOwnLevel(fx, "P0", 3);
    // Seat 0 is the local player and has the lower score, hence the defeat sound 14; level 3 is
    // one of those whose flag is 0.
    SEndRun run = EndSong(fx, {100, 900});
    ASSERT_TRUE(run.dialog);
    EXPECT_EQ(run.st->GetEndWinner(), 1);
    EXPECT_EQ(run.st->sounds, std::vector<int>{14});
    EXPECT_EQ(run.st->GetLevelFlag(), 0);
}

TEST(VZEnding, OnlookerHearsTheBackgroundTrack)
{
    // Local seat 7 is not among the dancers' seats 0 and 1, so there is neither a victory nor a
    // defeat to play.
    CVZPlayFixture fx(0, {0, 1}, 7);
    SEndRun run = EndSong(fx, {900, 100});
    ASSERT_TRUE(run.dialog);
    EXPECT_EQ(run.st->sounds, std::vector<int>{-1});
    EXPECT_EQ(run.st->GetLevelFlag(), 0);
}

TEST(VZEnding, CoupleFinishBringsTheOnlyLowestScorerAfterOneSecond)
{
    CVZPlayFixture fx(0, {0, 1, 2}, 0);
    // The steps of EndSong are written out here because that helper runs on to the dialog, past
    // phase 4, which this test has to look at.
    testsupport::WriteStatisFiles(fx.m_fx.cwd.Path());
    CEnding* st = fx.EnterReady<CEnding>();
    GameplayRoomValues().pairPose = 1;
    const int32_t scores[] = {900, 100, 500};
    for (int i = 0; i < 3; ++i)
        st->GetDancer(i)->m_nScore = scores[i];
    fx.Frames(st, [] { return false; }, 3);
    st->OnSongOver(nullptr, nullptr, nullptr);
    // Two frames of 50 ms are 100 ms, well inside the wait, so the partner is already chosen (100
    // is the single lowest) but the phase has not moved on.
    fx.Frames(st, [] { return false; }, 2, 50);
    EXPECT_EQ(st->GetEndPhase(), 4);
    EXPECT_EQ(st->GetCouplePartner(), 1);
    // Up to 40 more frames of 50 ms, 2000 ms in all, are allowed for the wait to end.
    ASSERT_TRUE(fx.Frames(st, [&] { return st->GetEndPhase() != 4; }, 40, 50));
    EXPECT_EQ(GameplayRoomValues().fullSize, 1); // the couple pose was played
    EXPECT_FLOAT_EQ(st->GetDancer(1)->m_vBasePos.y, 0.0f);
    ASSERT_TRUE(fx.Frames(st, [&] { return st->GetResultDialog() != nullptr; }, 100));
}

TEST(VZEnding, TiedLowestAndSinglePlayerHaveNoCouple)
{
    // Two ways to have no partner: with three seats the two scores of 100 tie, and with one seat
    // only the 900 is used and nobody is below the winner.
    for (const std::vector<int>& seats : {std::vector<int>{0, 1, 2}, std::vector<int>{0}}) {
        CVZPlayFixture fx(0, seats, 0);
        SEndRun run = EndSong(fx, {900, 100, 100}, true);
        ASSERT_TRUE(run.dialog);
        EXPECT_EQ(run.st->GetCouplePartner(), -1);
        // EndSong had set this to 1, so 0 shows that the end dropped the couple finish; fullSize
        // staying 0 shows that its pose was not played.
        EXPECT_EQ(GameplayRoomValues().pairPose, 0);
        EXPECT_EQ(GameplayRoomValues().fullSize, 0);
        EXPECT_EQ(run.st->GetEndWinner(), 0);
    }
}

TEST(VZEnding, FamilyTotalsGiveTheDialogItsCodes)
{
    struct SCase {
        int32_t a, b;
        bool effect;
        uint8_t result, bigWin;
    } cases[] = {{12000, 12000, true, 1, 1}, {9000, 8000, false, 2, 255}};
    for (const SCase& c : cases) {
        CVZPlayFixture fx(9, {0, 1}, 0);
        // Seat 0 goes on side 0 and seat 1 on side 1, so the local dancer belongs to the side
        // whose total is a.
        fx.m_fx.room->vzTeamBytesA[0] = 0;
        fx.m_fx.room->vzTeamBytesB[0] = 1;
        testsupport::WriteStatisFiles(fx.m_fx.cwd.Path());
        CEnding* st = fx.EnterReady<CEnding>();
        fx.Frames(st, [] { return false; }, 3);
        // The totals are written after the frames and right before the song's end, so no frame
        // runs in between that could change them.
        st->m_nTeamScore[0] = c.a;
        st->m_nTeamScore[1] = c.b;
        st->OnSongOver(nullptr, nullptr, nullptr);
        ASSERT_TRUE(fx.Frames(st, [&] { return st->GetResultDialog() != nullptr; }, 100));
        EXPECT_EQ(st->FamilyWinStarted(), c.effect);
        EXPECT_EQ(st->GetFamilyResult(), c.result);
        EXPECT_EQ(st->GetFamilyBigWin(), c.bigWin);
        EXPECT_EQ(st->sounds, std::vector<int>{13}); // the local dancer is on a side
    }
}

// In the pet modes a grown pet (a kind byte) has its owner play the pet's event motions; a pet of
// kind 0 leaves the ordinary victory and defeat poses (5 and 4), then the idle (21).
TEST(VZEnding, PetOfKindZeroPosesTheOrdinaryCategories)
{
    // The expected categories by pet stage, in the order played. At stage 0 the pose is followed
    // by the idle; at stage 2 just the idle 21 passes through PlayCategory, for winner and loser
    // alike.
    struct SCase {
        uint8_t stage;
        std::vector<uint32_t> winner, loser;
    } cases[] = {{0, {5, 21}, {4, 21}}, {2, {21}, {21}}};
    for (const SCase& c : cases) {
        CVZPlayFixture fx(7, {0, 1}, 0);
        for (auto& player : fx.players) {
            // Every player needs a pet of its own, since one shared between two records would be
            // deleted twice. The current pet below points at the same object and is not a second
            // owner.
            auto* pet = new CPetInfo; // the record deletes its pets
            pet->m_id = 3;
            pet->m_kind = 1000120;
            pet->m_stage = c.stage;
            player->m_pets[0] = pet;
            player->m_pCurrentPet = pet;
        }
        // Seat 1 wins and the local seat 0 loses, so categories[1] holds the winner's motions and
        // the one sound is the defeat, 14.
        SEndRun run = EndSong(fx, {100, 900});
        ASSERT_TRUE(run.dialog) << int(c.stage);
        EXPECT_EQ(run.st->GetEndWinner(), 1);
        EXPECT_EQ(run.st->categories[1], c.winner) << "pet stage " << int(c.stage);
        EXPECT_EQ(run.st->categories[0], c.loser) << "pet stage " << int(c.stage);
        EXPECT_EQ(run.st->sounds, std::vector<int>{14}) << "no pet sound 142 in the pet modes";
    }
}
