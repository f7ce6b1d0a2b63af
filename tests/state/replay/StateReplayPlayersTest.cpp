// The recorded players on a fake clock, from files of the replay writer: the dancers as built
// (clothes, colours, trails, places, headings), their recorded dance steps, one event a frame,
// leavers, glides, PK rounds, couple hearts, the special motions of kind 13, body changes, the
// pet game's companion wrap, the hunt's monster and prelude, and hostile files played to the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ReplayStateFixture.h"
#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/AvatarModel.h"
#include "avatar/BillboardAnim.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/replay/StateReplay.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/photoframe/PhotoFrameDlg.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "support/files/SceneFiles.h"
#include "support/starter/GameplayPictures.h"
#include "support/starter/ReplayLayouts.h"
#include "system/base/QelException.h"
#include "system/files/Package.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace statereplayplayerstest {

using replaystatefixture::CReplayWriter;
using replaystatefixture::kSongId;
// Start() advances by exactly this after the first running frame, so a recorded event's time in
// these tests counts from the end of the intro and not from entering the state.
constexpr uint32_t kIntroMs = 2000; // segment 0 of the song's dance: four beats of 500 ms
// A frame this long makes exactly one more recorded step due, and one millisecond less makes none,
// so tests use it to walk the steps one by one.
constexpr uint32_t kStepMs = 2000;  // every segment of it is as long

// Derives from the state to reach its protected members. Its setters replace things the state
// builds on entry, so call them after Enter() and before Start(), which already dances the first
// steps.
class CPlayersProbe : public CStateReplay {
public:
    // A dancer with a companion model (no skeleton: it plays nothing), in place of the built one.
    void GiveCompanion(int seat)
    {
        // Assigning destroys the built dancer, and its name, place and life go with it. A pointer
        // taken from GetDancer() before this call must not be used after it.
        m_pDancer[seat] = std::make_unique<CDancer>(0, nullptr, CAvatarModel::Create(nullptr));
    }
    // Ownership moves to the state; the caller's pointer is empty afterwards.
    void SetPetSeq(int seat, std::unique_ptr<CDanceSeq> seq) { m_pPetSeq[seat] = std::move(seq); }
    // The hunt's monster with a model that plays nothing (so it steps every frame) and its dance;
    // the one player's prelude is over.
    void HuntWith(std::unique_ptr<CDanceSeq> dance)
    {
        // Replaces the monster the state built for the hunt, so fetch GetMonster() only after
        // this.
        m_pMonster = std::make_unique<CDancer>(0, nullptr, CAvatarModel::Create(nullptr));
        m_pMonsterSeq = std::move(dance);
        // Two finished camera lists end the prelude of a single player, while four players need
        // three. Without these calls the state would stay at LOADING_BUILT and Start() would fail
        // its assertion.
        OnCameraListDone();
        OnCameraListDone();
    }
    // Tells the end of the prelude apart from its earlier lists, which can be finished while this
    // is still false.
    bool PreludeDone() const { return m_bPreludeDone; }
    bool TrailsOn() const { return m_bTrailsEnabled; }
};

// Common ground of the player tests: Enter() builds the state from a written file, the probe's
// setters may then swap parts, and Start() runs it up to the moment from which event times count.
class StateReplayPlayers : public replaystatefixture::CReplayPlayTest {
protected:
    CPlayersProbe* Enter(const CReplayWriter& w, int tag = 12) { return EnterAs<CPlayersProbe>(w, tag); }
    // The first running frame, then the intro: playback runs and the first steps are danced.
    void Start(CStateReplay* st)
    {
        // This frame starts the music and the intro, and the intro is counted from here, so the 16
        // ms are not part of it. Merging it with the next frame would leave the intro still to
        // run.
        Frame(st, 16);
        Frame(st, kIntroMs);
        // ASSERT_TRUE needs a function that returns void. On failure it leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(st->IsPlaybackStarted());
    }
    // A dance of `count` segments of four beats in the folder of `package` ("Dance", "PetDance").
    std::unique_ptr<CDanceSeq> Dance(const char* folder, const char* file, uint32_t count)
    {
        // The dance is written as a loose file in a folder that bears the package's name,
        // "Datas/PetDance" for "Datas\PetDance.bin", and the load below finds it there through the
        // current package.
        std::filesystem::create_directories(Root() + "/Datas/" + folder);
        gameplayfixture::WriteFile(Root() + "/Datas/" + folder + "/" + file, fixture::WriteDps(3, 4, fixture::EvenDance(count)));
        auto seq = std::make_unique<CDanceSeq>();
        // The load takes a bare file name, so the package has to be current before it. It is set
        // for the whole program, which is why it is reset before returning; otherwise later loads
        // would start from this package.
        SetCurrentPackage(("Datas\\" + std::string(folder) + ".bin").c_str());
        EXPECT_TRUE(seq->LoadFromFile(file));
        ResetCurrentPackage();
        return seq;
    }
};

// Seats 0 and 1 get records of their own and seat 2 keeps what Song() gave it, so own values,
// fallbacks and common values are checked on one stage.
TEST_F(StateReplayPlayers, DancersWearTheirRecordAndStandInPlace)
{
    CReplayWriter w = Song({0, 1, 2});
    SReplayPlayer p = replaystatefixture::Named("Ann");
    p.gender = 1;
    p.items[4] = 16569; // the costume hand item goes back to the plain one
    p.bytes2[3] = 3;    // name colour
    p.values10[0] = 101224; // hand trail
    // The record is stored by value, so each change to p has to come before this line.
    w.filePlayers[0].player = p;
    SReplayPlayer q = replaystatefixture::Named("Bob");
    q.bytes2[3] = 99; // no such colour: colour 0
    w.filePlayers[1].player = q;
    const float places[3][3] = {{-30, 0, 40}, {0, 0, 20}, {30, 0, 40}};
    // The places start at byte 236 of the room block, three floats or 12 bytes a seat: seat 0 at
    // 236, seat 1 at 248, seat 2 at 260.
    std::memcpy(w.block + 236, places, sizeof places);
    w.block[28] = 1; // the recording seat
    CPlayersProbe* st = Enter(w);
    for (int seat = 0; seat < 3; ++seat) {
        CDancer* d = st->GetDancer(seat);
        ASSERT_NE(d, nullptr) << seat;
        EXPECT_EQ(d->m_vBasePos.x, places[seat][0]);
        EXPECT_EQ(d->m_vBasePos.z, places[seat][2]);
        EXPECT_EQ(d->m_nLife, 1000);
        EXPECT_EQ(d->m_nLifeMax, 1000);
        EXPECT_EQ(d->m_nGaugeMax, 400);
        EXPECT_TRUE(st->GetHeadFrame(seat)->IsVisible());
    }
    // An empty seat has no dancer at all, so code that walks the seats must expect null.
    EXPECT_EQ(st->GetDancer(3), nullptr);
    EXPECT_STREQ(st->GetDancer(0)->m_szName, "Ann");
    EXPECT_EQ(st->GetDancer(0)->m_bMale, 1);
    EXPECT_EQ(st->GetDancer(0)->m_nTeam, 3);
    EXPECT_EQ(st->GetNameLabel(0)->GetTextColor(), 0xFF53C8FFu);
    // The recorded colour 99 is replaced before it reaches the dancer's team as well as the label,
    // so neither sees the bad index.
    EXPECT_EQ(st->GetDancer(1)->m_nTeam, 0);
    EXPECT_EQ(st->GetNameLabel(1)->GetTextColor(), 0xFFFFFECFu) << "colour 99 takes colour 0";
    // Read from the state's loaded data and not from the dancer: the item is exchanged in the
    // player record itself.
    EXPECT_NE(st->GetData().players[0]->m_wornItems[4], 16569);
    EXPECT_EQ(st->GetDancer(0)->GetTrail(false).GetSegmentCount() > 0, true) << "item 101224 has a trail";
    EXPECT_EQ(st->GetDancer(1)->GetTrail(false).GetSegmentCount(), 0u) << "no trail item, the plain trail";
}

// The headings depend on how many play, and so does the opposing seat: with six players the second
// side starts at seat 3, with four or five at seat 2. A fifth player belongs to no side and faces
// 0.
TEST_F(StateReplayPlayers, PkHeadingsByPlayerCount)
{
    struct Case {
        int players;
        std::vector<float> headings;
    };
    const Case cases[] = {{6, {270, 305, 330, 90, 30, 55}}, {4, {270, 305, 90, 30}}, {5, {270, 305, 90, 30, 0}}};
    for (const Case& c : cases) {
        CReplayWriter w = c.players == 6 ? Song({0, 1, 2, 3, 4, 5}, 1) : c.players == 4 ? Song({0, 1, 2, 3}, 1) : Song({0, 1, 2, 3, 4}, 1);
        CPlayersProbe* st = Enter(w);
        for (int seat = 0; seat < c.players; ++seat)
            EXPECT_EQ(st->GetDancer(seat)->m_fHeading, c.headings[size_t(seat)]) << c.players << " seat " << seat;
        // The first round pairs the first seat of each side: 0 against 3 with six players, 0
        // against 2 with four or five.
        EXPECT_EQ(st->GetPkSeat(0), 0);
        EXPECT_EQ(st->GetPkSeat(1), c.players == 6 ? 3 : 2);
    }
}

TEST_F(StateReplayPlayers, HuntPlacesAndFacings)
{
    CReplayWriter w = Song({0, 1, 2, 3});
    // The value 2 at byte 145 of the room block makes the round a hunt; the other hunt tests set
    // it the same way.
    w.block[145] = 2;
    CPlayersProbe* st = Enter(w);
    // Pairs of x and z. Even seats stand at negative x and odd seats mirror them at positive x, in
    // two rows at z 165 and 115.
    const float places[4][2] = {{-45, 165}, {45, 165}, {-75, 115}, {75, 115}};
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(st->GetDancer(seat)->m_vBasePos.x, places[seat][0]);
        EXPECT_EQ(st->GetDancer(seat)->m_vBasePos.z, places[seat][1]);
        // A direction counts quarter turns: 3 * 90 = 270 for the even seats and 1 * 90 = 90 for
        // the odd ones.
        EXPECT_EQ(st->GetDancer(seat)->m_fHeading, seat % 2 == 0 ? 270.0f : 90.0f) << "directions 3 and 1";
    }
    // Assert before the places are read: the monster exists only in a hunt.
    ASSERT_NE(st->GetMonster(), nullptr);
    EXPECT_EQ(st->GetMonster()->m_vBasePos.x, 30.0f);
    EXPECT_EQ(st->GetMonster()->m_vBasePos.z, 100.0f);
}

TEST_F(StateReplayPlayers, RecordedStepsAreDancedOnTime)
{
    CReplayWriter w = Song({0, 1});
    // Seat 0 has three steps and seat 1 two. The lists differ in length on purpose, since the
    // shared step index has to run to the end of the longest.
    w.Segment(0, 0, 1, 2.0f).Segment(0, 0, 2, 2.0f).Segment(0, 0, 3, 2.0f);
    w.Segment(0, 1, 3, 2.0f).Segment(0, 1, 2, 2.0f);
    w.SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    Start(st);
    EXPECT_EQ(st->GetDancePhase(), CStateReplay::DANCE_DANCING);
    // The index counts steps already begun, so it is 1 as soon as playback starts. The next ones
    // fall due at 2000 and 4000 ms after that.
    EXPECT_EQ(st->GetStepIndex(), 1) << "the first step at once";
    EXPECT_EQ(st->GetSteppingState(), CStateReplay::STEP_RUNNING);
    Frame(st, kStepMs - 1);
    EXPECT_EQ(st->GetStepIndex(), 1);
    Frame(st, 1);
    EXPECT_EQ(st->GetStepIndex(), 2);
    Frame(st, kStepMs);
    EXPECT_EQ(st->GetStepIndex(), 3);
    // The state is done when the last step begins, not when its motion is over; the further frame
    // below shows that the index then stays at 3.
    EXPECT_EQ(st->GetSteppingState(), CStateReplay::STEP_DONE) << "the longest list is through";
    Frame(st, kStepMs);
    EXPECT_EQ(st->GetStepIndex(), 3);
}

TEST_F(StateReplayPlayers, TwoEventsOfOneFrameTakeTwoFrames)
{
    CReplayWriter w = Song({0, 1});
    // Both events are due at 100 ms. A frame takes one event at most, so the second waits for the
    // next frame, however short that is. Tests with several events therefore need at least as many
    // frames.
    w.Judge(0, 100, 2).Judge(1, 100, 1).SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    Start(st);
    Frame(st, 100);
    EXPECT_EQ(Taken(st), 1);
    Frame(st, 1);
    EXPECT_EQ(Taken(st), 2);
}

TEST_F(StateReplayPlayers, ALeaverDancesNoMore)
{
    struct Case {
        uint8_t mode;
        int leaver, partner;
    };
    // Mode 0: seat 1 leaves; PK modes: the first pair's seat 0 leaves and seat 2 dances alone.
    const Case cases[] = {{0, 1, 0}, {1, 0, 2}, {7, 0, 2}};
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1, 2, 3}, c.mode);
        w.RoundSong(0, kSongId);
        for (int seat = 0; seat < 4; ++seat)
            for (int i = 0; i < 4; ++i)
                w.Segment(0, uint8_t(seat), i, 2.0f);
        // Round modes start their song on this event, so it must precede the leave at 10 ms.
        // Without it the PK cases would never dance.
        if (c.mode != 0)
            w.NextRound(0);
        w.Leave(uint8_t(c.leaver), 10).SongEnd(60000);
        CPlayersProbe* st = Enter(w);
        Start(st);
        if (c.mode != 0)
            Frame(st, 1); // kind 4
        // In the PK modes dancing starts only an intro after the song event, so up to three more
        // intros are run. Mode 0 is dancing already and skips the loop.
        for (int i = 0; i < 3 && st->GetDancePhase() != CStateReplay::DANCE_DANCING; ++i)
            Frame(st, kIntroMs);
        // For mode 0 this is the frame that passes the 10 ms of the leave, so the leaver's step is
        // read only after the leave has been taken.
        Frame(st, 20); // kind 1
        ASSERT_EQ(st->GetRecorder()->GetSeatPlayState(c.leaver), 2) << int(c.mode);
        CDancer* leaver = st->GetDancer(c.leaver);
        CDancer* partner = st->GetDancer(c.partner);
        // Noted after the leave. A full step length then passes, in which a dancer still taking
        // part would go on to another step.
        const uint32_t leaverStep = leaver->m_nStep;
        const void* partnerSeg = partner->m_pDanceSeq;
        Frame(st, kStepMs);
        EXPECT_EQ(leaver->m_nStep, leaverStep) << int(c.mode);
        if (c.mode == 0)
            EXPECT_FALSE(st->GetHeadFrame(c.leaver)->IsVisible()) << "a dancer that left loses its frame";
        EXPECT_NE(partner->m_pDanceSeq, nullptr) << int(c.mode);
        (void)partnerSeg;
        if (c.mode != 0) {
            // The leaver's side of the pair becomes -1 while the partner keeps its own. The pair
            // is not closed up or moved on to the next seats.
            EXPECT_EQ(st->GetPkSeat(0), -1) << int(c.mode);
            EXPECT_EQ(st->GetPkSeat(1), c.partner) << int(c.mode);
            ASSERT_EQ(st->GetLeftSeats().size(), 1u);
        }
    }
}

// A glide has two parts: each frame covers a tenth of the remaining way, and once a second has
// passed the dancer is put on the target exactly.
TEST_F(StateReplayPlayers, GlidesEndOnTheirTargetAfterASecond)
{
    CReplayWriter w = Song({0, 1});
    w.Move(1, 0, 100, 0, 50).SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    Start(st);
    Frame(st, 1);
    CDancer* d = st->GetDancer(1);
    ASSERT_EQ(st->GetSeatMove(1).active, 1);
    const float x0 = d->m_vBasePos.x;
    Frame(st, 16);
    // With the target at x 100 one frame gives x0 + (100 - x0) / 10, which is x0 * 0.9 + 10.
    EXPECT_NEAR(d->m_vBasePos.x, x0 * 0.9f + 10.0f, 1e-3f) << "a tenth of the way a frame";
    // 16 + 10 * 90 = 916 ms, still inside the second. After these eleven frames about 0.9^11, or
    // 31 percent, of the way is left.
    for (int i = 0; i < 10; ++i)
        Frame(st, 90);
    EXPECT_NE(d->m_vBasePos.x, 100.0f) << "still short of it before the second";
    Frame(st, 100);
    // Compared for equality on purpose. Steps of a tenth alone would only come near 100, so an
    // exact value proves that the last frame set the target itself.
    EXPECT_EQ(d->m_vBasePos.x, 100.0f);
    EXPECT_EQ(d->m_vBasePos.z, 50.0f);
    EXPECT_EQ(st->GetSeatMove(1).active, 0);
}

TEST_F(StateReplayPlayers, SixPlayerPkRoundTwo)
{
    CReplayWriter w = Song({0, 1, 2, 3, 4, 5}, 1);
    w.RoundSong(1, kSongId).RoundSong(2, kSongId);
    // One event a frame: the three frames of 100 ms below take the song start, the round change
    // and the second song start in that order.
    w.NextRound(0).RoundChange(100).NextRound(200).SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    Start(st);
    for (int i = 0; i < 3; ++i)
        Frame(st, 100);
    EXPECT_EQ(st->GetRound(), 1);
    EXPECT_EQ(st->GetPkSeat(0), 1);
    EXPECT_EQ(st->GetPkSeat(1), 4);
    // Against round one, seats 0 and 1 have exchanged 270 and 305, and seats 3 and 4 have
    // exchanged 90 and 30. The pair now dancing, 1 and 4, thus takes the facing headings 270 and
    // 90.
    const float want[6] = {305, 270, 330, 30, 90, 55};
    for (int seat = 0; seat < 6; ++seat)
        EXPECT_EQ(st->GetDancer(seat)->m_fHeading, want[seat]) << seat;
}

TEST_F(StateReplayPlayers, TheRoundNeverPassesTheLast)
{
    CReplayWriter w = Song({0, 1, 2, 3}, 1);
    w.RoundSong(1, kSongId);
    // Four players make two pairs, so the last round is 1. The first change reaches it; the two
    // later ones must leave the round and its pair, seats 1 and 3, as they are and log a warning.
    w.NextRound(0).RoundChange(100).NextRound(200).RoundChange(300).RoundChange(400).NextRound(500).SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    Start(st);
    const unsigned before = Warnings();
    // Six events need six frames. The last event is due at 500 ms and the last frame stands at
    // 600.
    for (int i = 0; i < 6; ++i)
        Frame(st, 100);
    EXPECT_EQ(st->GetRound(), 1);
    EXPECT_EQ(st->GetPkSeat(0), 1);
    EXPECT_EQ(st->GetPkSeat(1), 3);
    EXPECT_GT(Warnings(), before);
}

TEST_F(StateReplayPlayers, HeartCountersStopAtTwentyAndOnlyForCouples)
{
    CReplayWriter w = Song({0, 1, 2, 3}, 2);
    // Two couples from four players. A small heart's code is couple * 2 + side: code 0 is the
    // first side of couple 0, code 3 the second side of couple 1.
    w.Pair(0, 0, 1).Pair(1, 2, 3);
    // Five more than the counter holds; the extra ones are taken as events but no longer counted.
    for (int i = 0; i < 25; ++i)
        w.Hearts(0, uint32_t(i));
    // Code 3 counts for couple 1, 241 is 240 + 1 and lights that couple's tip, and 224 is the
    // middle heart of couple 0. Codes 5 and 242 mean couple 2, which does not exist here, and must
    // be ignored.
    w.Hearts(3, 30).Hearts(241, 31).Hearts(224, 32).Hearts(5, 33).Hearts(242, 34).SongEnd(60000);
    CPlayersProbe* st = Enter(w, 12);
    ASSERT_TRUE(st->GetPairHearts(0).exists);
    ASSERT_TRUE(st->GetPairHearts(1).exists);
    EXPECT_FALSE(st->GetPairHearts(2).exists) << "four players, two couples";
    Start(st);
    // Thirty heart events at one a frame need at least thirty frames; forty leave room to spare.
    for (int i = 0; i < 40; ++i)
        Frame(st, 5);
    EXPECT_EQ(st->GetPairHearts(0).count[0], 20);
    EXPECT_EQ(st->GetPairHearts(1).count[1], 1);
    EXPECT_EQ(st->GetPairHearts(0).lit[1], 1) << "224: the middle heart";
    EXPECT_EQ(st->GetPairHearts(1).lit[0], 1) << "241: the tip";
    EXPECT_EQ(st->GetPairHearts(2).count[1], 0) << "no third couple";
    // The shown hearts follow the counters.
    const auto& h = st->GetPairHearts(0);
    // Small heart 0 is the tip, so the counted hearts start at 1 and a count of 20 shows numbers 1
    // to 20.
    for (int i = 1; i <= 20; ++i)
        EXPECT_TRUE(h.small[i]->IsVisible()) << i;
    EXPECT_FALSE(h.small[21]->IsVisible());
    EXPECT_FALSE(h.small[0]->IsVisible()) << "pair 0 has no tip lit";
    EXPECT_TRUE(st->GetPairHearts(1).small[0]->IsVisible());
    EXPECT_TRUE(st->GetPairHearts(0).middle->IsVisible());
}

TEST_F(StateReplayPlayers, CoupleSwapsAndLeavers)
{
    CReplayWriter w = Song({0, 1, 2, 3}, 2);
    w.Pair(0, 0, 1).Pair(1, 2, 3);
    // The events lie a millisecond apart and the frames are as long, so each group of four frames
    // below takes only a part of the list and the state between can be checked.
    w.Hearts(0, 0).Move(240, 1, 10, 0, 0).Move(240, 2, 20, 0, 0).Move(240, 3, 30, 0, 0).Move(241, 4, 30, 0, 0);
    // Seats 2 and 3 have become couple 0 by the time they leave, so it is index 0 that loses its
    // hearts.
    w.Leave(2, 5).Leave(3, 6).Hearts(4, 7).Move(240, 8, 0, 0, 0).SongEnd(60000);
    CPlayersProbe* st = Enter(w, 12);
    Start(st);
    for (int i = 0; i < 4; ++i)
        Frame(st, 1);
    // The same pair twice swaps nothing; then 240 and 241 swap the couples.
    EXPECT_EQ(st->GetPairSeat(0, 0), 2);
    EXPECT_EQ(st->GetPairSeat(1, 0), 0);
    // The heart was counted while seats 0 and 1 were couple 0. Finding it at index 1 shows that
    // the counters move along with the seats.
    EXPECT_EQ(st->GetPairHearts(1).count[0], 1) << "the counters went with the couple";
    for (int i = 0; i < 4; ++i)
        Frame(st, 1);
    // Seats 2 and 3 left: their couple's hearts are gone, and later codes for it change nothing.
    EXPECT_FALSE(st->GetPairHearts(0).exists);
    EXPECT_TRUE(st->GetPairHearts(1).exists);
    EXPECT_EQ(st->GetPairSeat(1, 0), 0);
}

// The shift depends on the motion, its parameter and which of the pair performs it. Kind 14 with
// parameter 0 moves the performer by -15, whichever it is; with parameter 1 only a performing
// second dancer moves, by -40. Kind 20 moves neither.
TEST_F(StateReplayPlayers, SpecialMotionPlacesThePair)
{
    struct Case {
        uint8_t kind, param;
        int seat; // 0 first of the pair, 1 second
        float firstDx, secondDx;
    };
    const Case cases[] = {
        {14, 0, 0, -15, 0},  {14, 0, 1, 0, -15},  {14, 1, 1, 0, -40},  {14, 1, 0, 0, 0},
        {15, 0, 0, 3.5f, 0}, {15, 0, 1, 0, -3.5f}, {15, 1, 1, 0, -40}, {16, 0, 0, 5, 0},
        {16, 1, 1, 0, -35},  {16, 1, 0, 5, 0},    {16, 0, 1, 0, 0},    {20, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1}, 2);
        w.Pair(0, 0, 1).Pose(uint8_t(c.seat), 0, c.kind, c.param).SongEnd(60000);
        CPlayersProbe* st = Enter(w);
        // Read before playback starts, because the expected values are shifts from the built
        // places and not places themselves.
        const float x0 = st->GetDancer(0)->m_vBasePos.x, x1 = st->GetDancer(1)->m_vBasePos.x;
        Start(st);
        Frame(st, 1);
        EXPECT_FLOAT_EQ(st->GetDancer(0)->m_vBasePos.x - x0, c.firstDx) << int(c.kind) << "/" << int(c.param);
        EXPECT_FLOAT_EQ(st->GetDancer(1)->m_vBasePos.x - x1, c.secondDx) << int(c.kind) << "/" << int(c.param);
    }
}

// One event of seat 0 places both dancers. Unlike the shifts of the kinds above, these are fixed
// places, so the starting positions do not matter, and only kind 39 switches the test camera on.
TEST_F(StateReplayPlayers, TheCoupleTestPlacesBothSeats)
{
    struct Case {
        uint8_t kind;
        float secondX, firstX, z;
        bool camera;
    };
    const Case cases[] = {{38, 4.5f, -29.958f, -20, false}, {39, 12.196f, -28.406f, 30, true}, {40, 10.663f, -23.87f, -10, false}};
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1}, 2);
        w.Pair(0, 0, 1).Pose(0, 0, c.kind, 255).SongEnd(60000);
        CPlayersProbe* st = Enter(w);
        Start(st);
        Frame(st, 1);
        CDancer* first = st->GetDancer(0);
        CDancer* second = st->GetDancer(1);
        EXPECT_FLOAT_EQ(second->m_vBasePos.x, c.secondX);
        EXPECT_FLOAT_EQ(first->m_vBasePos.x, c.firstX);
        EXPECT_FLOAT_EQ(first->m_vBasePos.z, c.z);
        EXPECT_EQ(second->m_fHeading, 90.0f);
        EXPECT_EQ(first->m_fHeading, -90.0f);
        EXPECT_EQ(st->IsCoupleTestCamera(), c.camera) << int(c.kind);
    }
}

TEST_F(StateReplayPlayers, TheEndOfTheDancingTakesTheTrails)
{
    CReplayWriter w = Song({0, 1});
    // Seat 0 alone records the motion, yet the checks below expect the dancing to end for seat 1
    // too: it stops for the whole stage.
    w.Pose(0, 1, 10, 255).SongEnd(60000); // (kind 13 at the start offset itself would never fall due)
    CPlayersProbe* st = Enter(w);
    Start(st);
    EXPECT_TRUE(st->IsDancing(1));
    Frame(st, 1);
    EXPECT_FALSE(st->IsDancing(0));
    EXPECT_FALSE(st->IsDancing(1));
    EXPECT_FALSE(st->TrailsOn());
}

TEST_F(StateReplayPlayers, ThePhotoFrameShowsTheRecordedFrameAlone)
{
    // Written before a state is entered, so the dialog finds its layout and the window checks
    // below have windows to look at.
    testsupport::WriteUIFiles(Root(), testsupport::ReplayFiles());
    struct Case {
        int32_t index;
        std::vector<bool> shown;
    };
    // Index 9 lies past the last window and hides them all. Each list needs kFrames entries,
    // because the loop below indexes it without a check.
    const Case cases[] = {{0, {true, false, false}}, {2, {false, false, true}}, {9, {false, false, false}}};
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1}, 2);
        // The frame is due at 1 ms and the photo at 2, so the single frame of 1 ms below shows the
        // dialog before the photo takes it away.
        w.Pair(0, 0, 1).PhotoFrame(1, c.index).Photo(0, 2).SongEnd(60000);
        CPlayersProbe* st = Enter(w);
        Start(st);
        Frame(st, 1);
        CPhotoFrameDlg* dlg = st->GetPhotoFrame();
        ASSERT_NE(dlg, nullptr);
        for (int i = 0; i < CPhotoFrameDlg::kFrames; ++i) {
            ASSERT_NE(dlg->GetFrameWindow(i), nullptr) << i;
            EXPECT_EQ(dlg->GetFrameWindow(i)->IsVisible(), c.shown[size_t(i)]) << c.index << " window " << i;
        }
        // The photo (kind 15) takes the frame away and poses the pair at x 20 / -20, the others away.
        Frame(st, 1);
        EXPECT_EQ(st->GetPhotoFrame(), nullptr);
        // The side follows the sex and not the order in the pair: the female dancer takes -20 even
        // as the first seat.
        EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, -20.0f) << "seat 0 is female here";
        EXPECT_EQ(st->GetDancer(0)->m_fHeading, 0.0f);
    }
}

TEST_F(StateReplayPlayers, TheCameraFollowsTheRecordingSeat)
{
    struct Case {
        uint8_t mode;
        bool out;
        float want[3];
    };
    // The recording seat 1 stands at (30, 0, 40); out (kind 3) the camera looks at the origin; in
    // couple mode at the couple's big heart lowered by 60; PK rounds leave the camera alone.
    const Case cases[] = {{0, false, {30, 0, 40}}, {0, true, {0, 0, 0}}, {2, false, {0, 0, 10}}, {1, false, {7, 7, 7}}};
    // The hearts' pictures: the big heart needs its frames to stand anywhere.
    testsupport::WriteUIFiles(Root(), testsupport::ReplayFiles());
    // The pictures go to disk before the picture manager is made and before a state asks for them.
    testsupport::WriteGameplayPictures(Root()); // "arrow\"
    CUIPicMgr pics;
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1}, c.mode);
        const float places[2][3] = {{-30, 0, 40}, {30, 0, 40}};
        std::memcpy(w.block + 236, places, sizeof places);
        w.block[28] = 1;
        w.Pair(0, 0, 1);
        if (c.out)
            w.MoveOut(1, 1, 30, 0, 40);
        w.SongEnd(60000);
        CPlayersProbe* st = Enter(w);
        // A value no other case expects. If (7, 7, 7) is still there at the end, nothing wrote the
        // offset, which is what the PK case has to show. It is set after Enter(), so that entering
        // cannot disturb it.
        m_cameras.offset = plat::math::Vector3(7, 7, 7);
        Start(st);
        // Two milliseconds, to pass the move out at 1 ms.
        Frame(st, 2);
        EXPECT_FLOAT_EQ(m_cameras.offset.x, c.want[0]) << int(c.mode) << c.out;
        EXPECT_FLOAT_EQ(m_cameras.offset.y, c.want[1]) << int(c.mode) << c.out;
        EXPECT_FLOAT_EQ(m_cameras.offset.z, c.want[2]) << int(c.mode) << c.out;
    }
}

TEST_F(StateReplayPlayers, LeavingResetsTheNotice)
{
    CPlayersProbe* st = Enter(Song({0}));
    // A notice is put up first, so that kind 0 and the empty text are the work of OnExit() and not
    // just the starting state.
    m_fx.ui->ShowNotice(3, 1, 0, 0);
    st->OnExit();
    // The cast gives null if the dialog is of another type; the assertion stops the test before it
    // is used.
    auto* notice = dynamic_cast<CNoticeDlg*>(m_fx.ui->GetNoticeDlg());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetKind(), 0);
    EXPECT_EQ(notice->GetText(), "");
}

TEST_F(StateReplayPlayers, ADefeatedMonsterStillBlinksRed)
{
    CReplayWriter w = Song({0});
    w.block[145] = 2;
    // The defeat comes before the hit on purpose. This monster steps every frame and a dance step
    // clears the red, so only one that has stopped dancing keeps blinking long enough to measure.
    w.Monster(39, 10).Monster(38, 20).SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    st->HuntWith(Dance("PetDance", "monster.dps", 60));
    Start(st);
    Frame(st, 10);
    ASSERT_TRUE(st->IsMonsterDefeated());
    Frame(st, 10);
    ASSERT_TRUE(st->IsMonsterBlinking());
    // Kind 38 keeps the blink's clock: the first switch sets the pace.
    bool last = st->IsMonsterTinted();
    Frame(st, 100);
    EXPECT_NE(st->IsMonsterTinted(), last);
    last = st->IsMonsterTinted();
    // 99 ms change nothing and one more switches the tint. Four rounds in a row show that the pace
    // stays at 100 ms and does not drift.
    for (int i = 0; i < 4; ++i) {
        Frame(st, 99);
        EXPECT_EQ(st->IsMonsterTinted(), last) << i;
        Frame(st, 1);
        EXPECT_NE(st->IsMonsterTinted(), last) << "every 100 ms " << i;
        last = st->IsMonsterTinted();
    }
}

TEST_F(StateReplayPlayers, BodiesBySex)
{
    EXPECT_STREQ(CStateReplay::BodySkeleton(0, true), "male.hrc");
    EXPECT_STREQ(CStateReplay::BodySkeleton(1, true), "manbone.hrc");
    EXPECT_STREQ(CStateReplay::BodySkeleton(3, false), "female.hrc");
    EXPECT_STREQ(CStateReplay::BodySkeleton(4, false), "womanbone.hrc");
    // An index past the known bodies gives null and no default, so callers have to check it.
    EXPECT_EQ(CStateReplay::BodySkeleton(5, true), nullptr);
    CReplayWriter w = Song({0});
    w.Event(0, 21, 1).SetWord(28, 2);
    w.Event(0, 21, 2).SetWord(28, 7);
    w.Event(0, 21, 3).SetWord(28, 0x1FF); // low byte 255: no change
    w.SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    Start(st);
    Frame(st, 1);
    EXPECT_EQ(st->GetData().players[0]->m_bodyVariant, 2);
    // Taken after the valid change, so the count covers only the two events that follow.
    const unsigned before = Warnings();
    Frame(st, 1);
    Frame(st, 1);
    EXPECT_EQ(st->GetData().players[0]->m_bodyVariant, 2);
    EXPECT_EQ(Warnings(), before + 1) << "index 7 is logged, 255 is no change";
}

TEST_F(StateReplayPlayers, ThePetGameWrapsTheCompanion)
{
    struct Case {
        uint32_t petSegments;
        std::vector<int> recorded;
        std::vector<int> companion;
    };
    // Five pet segments wrap at 3: the first step to segment mod 3, later ones to mod 3 + 3.
    const Case cases[] = {{5, {3, 0, 4, 2}, {0, 0, 4, 2}},
                          {5, {1, 3, 5}, {1, 3, 5}},
                          {2, {3, 0, 4}, {3, 0, 4}}, // two segments or fewer: no wrap
                          {1, {2, 0}, {2, 0}}};
    // The song's dance bounds the recorded segments to 0..3, so the wrap is seen on a six
    // segment song dance.
    std::filesystem::create_directories(Root() + "/Datas/Dance");
    // Written before Enter(), as the state loads the song's dance when it is built. The recorded
    // segments 4 and 5 need a dance longer than the usual one.
    gameplayfixture::WriteFile(Root() + "/Datas/Dance/song01.dps", fixture::WriteDps(3, 4, fixture::EvenDance(8)));
    for (const Case& c : cases) {
        CReplayWriter w = Song({0}, 6);
        for (int s : c.recorded)
            w.Segment(0, 0, s, 2.0f);
        w.SongEnd(60000);
        CPlayersProbe* st = Enter(w);
        st->GiveCompanion(0);
        st->SetPetSeq(0, Dance("PetDance", "pet.dps", c.petSegments));
        Start(st);
        // The first step is danced by Start() itself, so each pass checks first and advances
        // afterwards.
        for (size_t i = 0; i < c.recorded.size(); ++i) {
            EXPECT_EQ(st->GetCompanionStep(0), c.companion[i]) << c.petSegments << " step " << i;
            Frame(st, kStepMs);
        }
    }
}

TEST_F(StateReplayPlayers, TheMonsterDancesAndBlinks)
{
    CReplayWriter w = Song({0});
    w.block[145] = 2;
    // The defeat is set far behind the hit, so that the dance and its wrap can be watched before
    // it ends them.
    w.Monster(37, 10).Monster(39, 5000).SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    // Sixty segments, more than the wrap point of 50, so it is the wrap and not the dance's length
    // that turns the counter back.
    st->HuntWith(Dance("PetDance", "monster.dps", 60));
    Start(st);
    // The monster takes its next segment whenever its motion has ended (here: every frame).
    const int first = st->GetMonsterStep();
    Frame(st, 1);
    EXPECT_EQ(st->GetMonsterStep(), first + 1);
    // Frames of 0 ms: the monster steps because its motion has ended, not because time passes. The
    // clock stays at 1 ms, so the hit at 10 ms is not reached while sixty steps carry the counter
    // past 50.
    for (int i = 0; i < 60; ++i)
        Frame(st, 0);
    EXPECT_LE(st->GetMonsterStep(), 50);
    EXPECT_GE(st->GetMonsterStep(), 5) << "50 is followed by 5";
    // Hit at 10 ms: blinking red every 100 ms until the next dance step clears it.
    Frame(st, 9);
    // The dance step of the same frame may already have cleared the blink, so either outcome is
    // accepted as long as no tint is left without a blink.
    EXPECT_TRUE(st->IsMonsterBlinking() || !st->IsMonsterTinted());
    Frame(st, 5000);
    Frame(st, 1);
    EXPECT_TRUE(st->IsMonsterDefeated());
    const int last = st->GetMonsterStep();
    Frame(st, 1);
    EXPECT_EQ(st->GetMonsterStep(), last) << "a defeated monster dances no more";
}

TEST_F(StateReplayPlayers, TheMonsterCounterStaysInsideItsDance)
{
    CReplayWriter w = Song({0});
    w.block[145] = 2;
    w.SongEnd(60000);
    CPlayersProbe* st = Enter(w);
    // With three segments the usual wrap at 50 is never reached; the counter has to be bounded by
    // the dance itself. Ten frames would otherwise take it well past 3.
    st->HuntWith(Dance("PetDance", "short.dps", 3));
    Start(st);
    for (int i = 0; i < 10; ++i) {
        Frame(st, 1);
        EXPECT_LE(st->GetMonsterStep(), 3);
    }
}

TEST_F(StateReplayPlayers, ThePreludeByPlayerCount)
{
    {
        CReplayWriter w = Song({0});
        w.block[145] = 2;
        CPlayersProbe* st = Enter(w);
        Frame(st, 16);
        EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_BUILT) << "the prelude runs first";
        // One player has two camera lists and four have three. Only the last one ends the prelude,
        // and the music starts in the first running frame after it.
        st->OnCameraListDone();
        EXPECT_FALSE(st->PreludeDone());
        st->OnCameraListDone();
        EXPECT_TRUE(st->PreludeDone());
        Frame(st, 16);
        EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_STARTED);
    }
    CReplayWriter w = Song({0, 1, 2, 3});
    w.block[145] = 2;
    CPlayersProbe* st = Enter(w);
    Frame(st, 16);
    st->OnCameraListDone();
    // With four players the first finished list leaves the frames of seats 1 and 3, the second
    // brings all four back, and the third ends the prelude.
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(st->GetHeadFrame(seat)->IsVisible(), seat % 2 == 1) << "odd seats alone, seat " << seat;
    st->OnCameraListDone();
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(st->GetHeadFrame(seat)->IsVisible()) << seat;
    EXPECT_FALSE(st->PreludeDone());
    st->OnCameraListDone();
    EXPECT_TRUE(st->PreludeDone());
}

TEST_F(StateReplayPlayers, EveryKindPlaysInEveryMode)
{
    // Each kind from 1 to 40 once (the song's end last), for the seats in turn, with values a
    // recording could hold; in every game mode and in the hunt the file plays to its end.
    struct Case {
        uint8_t mode, special;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}, {7, 0}, {0, 2}};
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1, 2, 3}, c.mode);
        w.RoundSong(1, kSongId).Pair(0, 0, 1).Pair(1, 2, 3);
        w.block[145] = c.special;
        for (int seat = 0; seat < 4; ++seat)
            for (int i = 0; i < 3; ++i)
                w.Segment(0, uint8_t(seat), i, 2.0f);
        for (int32_t kind = 1; kind <= 40; ++kind) {
            // Kind 7 is the song's end and would cut the run short, so it is left out here and
            // added once at 1000 ms, after kind 40 at 400 ms.
            if (kind == 7)
                continue;
            SReplayEvent& e = w.Event(uint8_t(kind % 4), kind, uint32_t(kind) * 10);
            e.SetWord(16, 10);
            e.SetWord(20, 0);
            e.SetWord(24, 20);
            e.SetWord(28, kind % 3);
            e.SetByte(32, uint8_t(kind % 4));
            e.SetByte(33, uint8_t(kind == 13 ? 14 : 1));
            e.SetByte(34, 0);
        }
        w.SongEnd(1000);
        CPlayersProbe* st = Enter(w);
        // The hunt with four players has three camera lists to finish; until then playback does
        // not start and no event is taken.
        if (c.special == 2)
            for (int i = 0; i < 3; ++i)
                st->OnCameraListDone();
        // At most 400 * 20 = 8000 ms, enough for the intros and the song's end. The bound keeps a
        // replay that never ends from hanging the test.
        for (int i = 0; i < 400 && !m_fx.ui->IsFading(); ++i)
            Frame(st, 20);
        EXPECT_TRUE(m_fx.ui->IsFading()) << "mode " << int(c.mode) << " special " << int(c.special);
        // Thirty-nine kinds from the loop and the song's end make 40, so none may be left behind.
        EXPECT_GE(Taken(st), 40) << int(c.mode);
    }
}

// Seats, segments, colours, codes and numbers out of range are put in one file per mode. Each must
// be passed over with the replay still reaching its end, and at least one warning must be logged
// during play.
TEST_F(StateReplayPlayers, HostileFilesPlayToTheirEnd)
{
    for (uint8_t mode : {0, 1, 2, 3, 4, 6, 7}) {
        CReplayWriter w = Song({0, 1, 2, 3}, mode);
        w.Pair(0, 0, 1).Pair(1, 2, 200);
        w.block[145] = mode == 0 ? 2 : 0;
        SReplayPlayer p = replaystatefixture::Named("Hostile");
        p.bytes2[3] = 99;
        w.filePlayers[0].player = p;
        w.Segment(0, 0, 999, 2.0f).Segment(0, 1, -4, NAN).Segment(0, 0, 1, -1.0f);
        w.NextRound(0).Judge(200, 1, 1).Move(255, 2, 1, 1, 1).Photo(9, 3).Hearts(255, 4).Hearts(9, 5);
        // Six more round changes for a game of two pairs at most, each followed by a song start.
        for (uint32_t t = 6; t < 12; ++t)
            w.RoundChange(t).NextRound(t);
        w.Event(0, 21, 13).SetWord(28, 7);
        w.Break(0, 14, 9, 9, -5).Break(1, 15, 0, 200, 1000).MoveUpSegment(0, 16, 999, 0, 0).MoveUpSegment(0, 17, 1, -1, 5);
        w.Motion(200, 18, 3).Pose(5, 19, 12, 255).Pose(0, 20, 12, 255).Monster(37, 21).PhotoFrame(22, 9);
        w.SongEnd(3000);
        CPlayersProbe* st = Enter(w);
        // A pet dance of a single segment, the shortest case, for which the companion's wrap must
        // not apply.
        if (mode == 6)
            st->SetPetSeq(0, Dance("PetDance", "one.dps", 1));
        // Counted from here, so warnings given while the file was loaded do not satisfy the check
        // at the end.
        const unsigned before = Warnings();
        if (mode == 0) {
            st->OnCameraListDone();
            st->OnCameraListDone();
            st->OnCameraListDone();
        }
        // Catching here reports the mode that threw and lets the remaining modes run; an exception
        // that left the test body would end the whole test.
        try {
            for (int i = 0; i < 400 && !m_fx.ui->IsFading(); ++i)
                Frame(st, 20);
        } catch (const CQelException& e) {
            ADD_FAILURE() << "mode " << int(mode) << ": " << e.GetMessage();
        }
        EXPECT_TRUE(m_fx.ui->IsFading()) << "mode " << int(mode) << " reaches its end; stage " << st->GetLoadingStage()
                                         << " playback " << st->IsPlaybackStarted() << " taken " << Taken(st) << " of "
                                         << st->GetRecorder()->GetEvents().size() << " phase " << st->GetDancePhase();
        EXPECT_GT(Warnings(), before) << int(mode);
        // One frame as long as the fade is enough to finish it and ask for the return.
        Frame(st, CStateReplay::kFadeMs);
        EXPECT_TRUE(st->IsReturnRequested()) << int(mode);
    }
}

} // namespace statereplayplayerstest
