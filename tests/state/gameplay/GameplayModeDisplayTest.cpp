// Play phase 5 on the fake clocks: the hunt's blink and catch result, the item timers by the
// players' sexes, the life bar's end mark, the drum rolls, the ShowTime countdown and drain, the
// lean gauge, the other players' ShowTime dances, the monster's dance loop, the shrunk dancers
// and the angel pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GameplayIntroProbe.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfo.h"
#include "platform/clock/TimeSource.h"
#include "support/files/SceneFiles.h"
#include "support/files/UIPicWriter.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"

namespace gameplaymodedisplaytest {

using gameplayintro::CProbe;
using gameplayintro::CReadyRoom;

// A dance sequence of `count` one-step segments of `seconds` each.
std::unique_ptr<CDanceSeq> Sequence(uint32_t count, float seconds = 2.0f)
{
    // WriteDps turns the even dance into file bytes and LoadFromMemory reads them back, so the
    // sequence comes from the loader itself. The check is an EXPECT because a fatal gtest
    // assertion cannot stand in a function that returns a value.
    const std::vector<uint8_t> bytes = fixture::WriteDps(3, 4, fixture::EvenDance(count, seconds));
    auto seq = std::make_unique<CDanceSeq>();
    EXPECT_TRUE(seq->LoadFromMemory(bytes.data(), bytes.size()));
    return seq;
}

// Gives null both for an unknown name and for a control of another kind. Most callers use the
// result unchecked, so Enter has to have set up the song's screen first.
Ctl2D::CCtlProgressBar* Bar(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlProgressBar*>(GetCtlByName(name));
}

// Enter builds a ready room and puts its state into the playing phase. The tests then set the
// state's fields by hand and move time with StepAt, one display pass per call.
class PlayDisplays : public ::testing::Test {
protected:
    void Enter(std::vector<int> seats = {0, 3}, int localSeat = -1)
    {
        // make_unique would finish the new room before the assignment destroys the old one, so
        // without this reset two rooms would overlap when a test enters again.
        room.reset(); // one room (and its services) at a time
        room = std::make_unique<CReadyRoom>(seats, localSeat);
        st = room->EnterReady();
        st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
        me = st->GetMyDancer();
        // A fatal check in a helper leaves only the helper: the calling test goes on, with me
        // still null.
        ASSERT_NE(me, nullptr);
    }
    // Takes an absolute time, not a step. The clock is set first because StepPlayDisplays gets no
    // time argument.
    void StepAt(uint32_t now)
    {
        room->m_fx.clock->now = now;
        st->StepPlayDisplays();
    }
    uint32_t Now() const { return room->m_fx.clock->now; }

    std::unique_ptr<CReadyRoom> room;
    // Plain pointers, not owners. Enter replaces both, so a pointer copied from them before
    // another Enter must not be used after it.
    CProbe* st = nullptr;
    CDancer* me = nullptr;
};

TEST(PlayDisplayRules, ItemLengthBySexes)
{
    // Equal sexes give the two extremes, 10000 ms for 0 and 4000 ms for 1. A mixed pair gives 6000
    // ms in either order, and so does a sender whose sex is not known.
    EXPECT_EQ(CStateGameplay::ItemDuration(0, 0), 10000u);
    EXPECT_EQ(CStateGameplay::ItemDuration(1, 1), 4000u);
    EXPECT_EQ(CStateGameplay::ItemDuration(0, 1), 6000u);
    EXPECT_EQ(CStateGameplay::ItemDuration(1, 0), 6000u);
    EXPECT_EQ(CStateGameplay::ItemDuration(-1, 0), 6000u) << "no record of the sender";
}

TEST(PlayDisplayRules, LifeEndMarkOnUnsignedWidths)
{
    // A bar of 1150 pixels at 10 and a mark of 20 pixels over 0..1000.
    const struct {
        // left = 10 + (life + 150) * 1150 / 1150 + 14 - 20, held at the bar's own 10; value = 1000
        // * 14 / 20 + life. Life 0 gives 10 + 150 - 6 = 154 and 700. Life -149 would land at 5, so
        // it is held at 10, with value 551.
        int32_t life, left, value;
    } cases[] = {{-149, 10, 551}, {0, 154, 700}, {999, 1153, 1699}, {1000, 1154, 1700}};
    for (const auto& c : cases) {
        const CStateGameplay::SEndMark m = CStateGameplay::LifeEndMark(c.life, 10, 1150, 20, 1000);
        EXPECT_EQ(m.left, c.left) << c.life;
        EXPECT_EQ(m.value, c.value) << c.life;
    }
    // The value's first term divides by the mark's width, so a width of 0 has to drop that term
    // and leave the plain life.
    EXPECT_EQ(CStateGameplay::LifeEndMark(500, 10, 1150, 0, 1000).value, 500) << "a mark without width";
}

TEST(PlayDisplayRules, LeanGaugeAnglesAndPictures)
{
    // The angle is linear inside each range, with the ranges starting at 0, 53 and 129 degrees and
    // the last ending at 180. Value 199 gives 53 + 99 * 76 / 100 = 128 in whole numbers.
    const int32_t t[3] = {100, 200, 300};
    const struct {
        // Pictures go five to a range, with 0 kept for an empty gauge: 50 gives 1 + 50 * 5 / 100 =
        // 3 and 199 gives 6 + 4 = 10. Past the last threshold the picture stays at 15 while the
        // angle is 0.
        int32_t v;
        int angle, picture;
    } cases[] = {{-5, 0, 0},  {0, 0, 0},      {50, 26, 3},   {99, 52, 5},   {100, 53, 6},
                 {199, 128, 10}, {200, 129, 11}, {299, 179, 15}, {300, 180, 15}, {301, 0, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(CStateGameplay::LeanGaugeAngle(c.v, t), c.angle) << c.v;
        EXPECT_EQ(CStateGameplay::LeanGaugePicture(c.v, t), c.picture) << c.v;
    }
    // Thresholds of 0 or equal ones: no division by zero, the range's start angle.
    const int32_t zero[3] = {0, 0, 0}, equal[3] = {100, 100, 100};
    // A value that has reached all three equal thresholds falls into the last range, hence its
    // start angle of 129. The picture still tells an empty gauge (0) from a full one (15).
    EXPECT_EQ(CStateGameplay::LeanGaugeAngle(0, zero), 129);
    EXPECT_EQ(CStateGameplay::LeanGaugePicture(0, zero), 0);
    EXPECT_EQ(CStateGameplay::LeanGaugeAngle(100, equal), 129);
    EXPECT_EQ(CStateGameplay::LeanGaugePicture(100, equal), 15);
    // Below the equal thresholds the first range works as usual: 50 * 53 / 100 = 26.
    EXPECT_EQ(CStateGameplay::LeanGaugeAngle(50, equal), 26);
}

TEST_F(PlayDisplays, ItemsStart2000MsAfterArrivalAndLastBySexes)
{
    // Local seat first; the sender's and the receiver's sex bytes are seat & 1.
    const struct {
        // Seats 0 and 2 are both sex 0 (10000 ms), 1 and 3 both sex 1 (4000 ms), 0 and 3 mixed
        // (6000 ms). Sender 9 has no player in the room, which gives the 6000 ms of an unknown
        // sex.
        std::vector<int> seats;
        uint8_t sender;
        uint32_t length;
    } cases[] = {{{0, 2}, 2, 10000}, {{1, 3}, 3, 4000}, {{0, 3}, 3, 6000}, {{0, 3}, 9, 6000}};
    for (const auto& c : cases) {
        Enter(c.seats);
        st->m_nGameMode = 11;
        const uint32_t arrived = Now();
        // The item is planted as if it had just arrived. It waits in the pending fields and moves
        // to m_nItemBattle[0] when its 2000 ms are over.
        st->m_nPendingItem = 3;
        st->m_dwPendingItemTime = arrived;
        st->m_nPendingItemSeat = c.sender;
        StepAt(arrived + 1999);
        EXPECT_EQ(me->m_nItemBattle[0], 0);
        StepAt(arrived + 2000);
        EXPECT_EQ(me->m_nItemBattle[0], 3);
        // The timer bar's range is the item's whole length and its position the time left, so one
        // millisecond before the end the position is 1.
        EXPECT_EQ(Bar("itemtimer_progress")->m_maximum, int32_t(c.length));
        StepAt(arrived + 2000 + c.length - 1);
        EXPECT_EQ(me->m_nItemBattle[0], 3) << c.length;
        EXPECT_EQ(Bar("itemtimer_progress1")->GetPos(), 1);
        StepAt(arrived + 2000 + c.length);
        EXPECT_EQ(me->m_nItemBattle[0], 0) << c.length;
        // 255 stands for no sender; the seat is cleared together with the item.
        EXPECT_EQ(st->m_nPendingItemSeat, 255);
    }
    // A self item lasts 20000 ms.
    me->m_nItemBattle[1] = 15;
    // Entry 1 of m_nItemBattle is the player's own item and has its own start time. That time goes
    // back to 0 when the item ends, so the start has to be a time other than 0.
    st->m_dwSelfItemTime = Now();
    const uint32_t self = Now();
    StepAt(self + 19999);
    EXPECT_EQ(me->m_nItemBattle[1], 15);
    EXPECT_EQ(Bar("itemtimer_progress")->GetPos(), 1);
    StepAt(self + 20000);
    EXPECT_EQ(me->m_nItemBattle[1], 0);
    EXPECT_EQ(st->m_dwSelfItemTime, 0u);
}

TEST_F(PlayDisplays, ItemBattleShowsTheItemOfTheRingPosition)
{
    Enter();
    st->m_nGameMode = 5;
    std::vector<STexRect> pictures(16);
    for (uint32_t i = 0; i < 16; ++i)
        pictures[i].handle = 500 + i;
    // Handle 500 + i tells which picture a control shows. No texture stands behind these handles,
    // so the list is emptied again at the end of the test.
    st->m_texItem = pictures;
    const uint32_t arrived = Now();
    st->m_nPendingItem = 7;
    st->m_dwPendingItemTime = arrived;
    st->m_nPendingItemSeat = 3;
    StepAt(arrived + 2000);
    EXPECT_EQ(me->m_nItemBattle[0], 7);
    me->m_nItemBattle[1] = 12; // a self item kind stands before the item effect's
    // 2000 ms of waiting and 6000 ms for the mixed sexes of seats 0 and 3 end the received item
    // exactly here.
    StepAt(arrived + 8000);
    EXPECT_EQ(me->m_nItemBattle[0], 0);
    std::vector<STexRect> frames;
    dynamic_cast<Ctl2D::CCtlStatic*>(GetCtlByName("item0"))->GetFrames(frames);
    ASSERT_EQ(frames.size(), 1u);
    // 512 is 500 + 12, the picture of the player's own item, still running after the received one
    // has ended.
    EXPECT_EQ(frames[0].handle, 512u);
    st->m_texItem.clear(); // not ours to release
}

TEST_F(PlayDisplays, LifeBarEndMarkAndFullMark)
{
    Enter();
    Ctl2D::CCtlProgressBar* bar = Bar("myhp_progress");
    Ctl2D::CCtlProgressBar* mark = Bar("HpEft_Progress");
    ASSERT_TRUE(bar && mark);
    // The plain song's layout: the life bar 240 pixels wide, its end mark 6, both over 0..1000.
    ASSERT_EQ(bar->m_localRect.right - bar->m_localRect.left, 240);
    ASSERT_EQ(mark->m_localRect.right - mark->m_localRect.left, 6);
    const float x = bar->m_x;
    // The mark's left edge: (life + 150) * 240 / 1150 pixels in, plus 14, less its 6 (never left
    // of the bar); its value 1000 * 14 / 6 + life is past its range, so it shows whole.
    const struct {
        // Life -100 gives 50 * 240 / 1150 = 10 whole pixels, plus 14 less 6: x + 18. Life 999
        // gives 239 pixels and x + 247, one short of the full bar. At -150 the mark is hidden.
        int32_t life;
        bool markShown, full;
        float left;
    } cases[] = {{-150, false, false, 0}, {-100, true, false, x + 18}, {0, true, false, x + 39},
                 {999, true, false, x + 247}, {1000, true, true, x + 248}};
    for (const auto& c : cases) {
        // The mark is shown again before each case, so a hidden mark can only come from this step
        // and not from the case before.
        ShowCtlByName("HpEft_Progress", true);
        me->m_nLife = c.life;
        StepAt(Now() + 16);
        EXPECT_EQ(CReadyRoom::Shown("HpEft_Progress"), c.markShown) << c.life;
        EXPECT_EQ(CReadyRoom::Shown("MyFullHp"), c.full) << c.life;
        if (c.markShown) {
            EXPECT_EQ(mark->m_x, c.left) << c.life;
            // The smallest value here, 2333 - 100, is already over the range, so the bar control
            // cuts it to its maximum of 1000.
            EXPECT_EQ(mark->GetPos(), 1000) << c.life;
            // Life goes down to -150 but the bar's range starts at 0, so a negative life shows an
            // empty bar.
            EXPECT_EQ(bar->GetPos(), std::max(0, c.life));
        }
    }
}

TEST_F(PlayDisplays, DrumRollStartsAtFiftyMoreCombo)
{
    Enter();
    st->m_nKeyStyle = 4;
    const uint8_t slot = st->GetMySlot();
    // Both counts are less than 50 past the starting count of 0, so neither may start a roll or
    // send its message.
    for (int combo : {30, 49}) {
        st->m_nComboCount = combo;
        StepAt(Now() + 16);
    }
    EXPECT_FALSE(st->m_bRollActive[slot]);
    const std::vector<uint16_t> sent = room->SentIds();
    EXPECT_EQ(std::find(sent.begin(), sent.end(), CStateGameplay::kMsgDrumRoll), sent.end());
    st->m_nComboCount = 50;
    StepAt(Now() + 16);
    EXPECT_TRUE(st->m_bRollActive[slot]);
    EXPECT_EQ(room->SentIds().back(), CStateGameplay::kMsgDrumRoll);
    EXPECT_TRUE(CReadyRoom::Shown("DrumSpace"));
    // The roll ends at its last segment.
    st->m_nCurSegment = 3;
    StepAt(Now() + 16);
    EXPECT_FALSE(st->m_bRollActive[slot]);
    EXPECT_FALSE(CReadyRoom::Shown("DrumSpace"));
    // 99 is only 49 past the last roll; a broken combo counts from 0 again.
    st->m_nCurSegment = 0;
    // The message of the first roll is dropped, so the checks below see only what is sent from
    // here on.
    room->m_net->m_sent.clear();
    st->m_nComboCount = 99;
    StepAt(Now() + 16);
    EXPECT_TRUE(room->SentIds().empty());
    // The state needs a step at 0 to notice the broken combo. Going from 99 straight to 50 would
    // still be measured from the last roll at 50 and start nothing.
    st->m_nComboCount = 0;
    StepAt(Now() + 16);
    st->m_nComboCount = 50;
    StepAt(Now() + 16);
    EXPECT_EQ(room->SentIds(), std::vector<uint16_t>{CStateGameplay::kMsgDrumRoll});
}

// The ShowTime runs on a clock of its own, system, while the other displays follow the room's
// clock. Begin starts a ShowTime and Remaining places a frame inside it, moving both clocks.
class ShowTimeDisplays : public PlayDisplays {
protected:
    void SetUp() override
    {
        // The services keep a plain pointer to this fixture's member. TearDown takes it out again
        // because system is destroyed before the base class's room.
        GetStateServices().realTime = &system;
        Enter();
        st->m_bShowTime = 1;
        me->m_nLevelThreshold[0] = 100;
        me->m_nLevelThreshold[1] = 200;
        me->m_nLevelThreshold[2] = 300;
        for (int i = 0; i < 3; ++i)
            st->m_nLevelThreshold[i] = me->m_nLevelThreshold[i];
    }
    void TearDown() override { GetStateServices().realTime = nullptr; }
    // A ShowTime of `length` ms at level 1 with a surplus of 10 starting now.
    void Begin(int32_t length)
    {
        // Sets the fields directly, without a key press or a request to the server. It overwrites
        // all of them, so a test may call it again.
        st->m_bShowTimeSent = 1;
        st->m_dwShowTimeStart = system.NowMs();
        st->m_nShowTimeLength = length;
        st->m_nShowTimeLevel = 1;
        st->m_nShowTimeSurplus = 10;
    }
    // A frame with `remaining` ms of the ShowTime left on the system clock.
    void Remaining(int32_t remaining)
    {
        // With a length of 5000 and 3001 ms remaining, the clock stands 1999 ms after the start.
        // The room's clock moves 16 ms as well, which gives each frame its own time for SoundsAt.
        system.Set(st->m_dwShowTimeStart + uint32_t(st->m_nShowTimeLength - remaining));
        StepAt(Now() + 16);
    }
    // Starts away from 0 because a start time of 0 means that no ShowTime is running.
    plat::clock::FakeTimeSource system{70000};
};

TEST_F(ShowTimeDisplays, CountdownSoundsOnceAndALinearDrain)
{
    Begin(5000);
    Remaining(3001);
    EXPECT_FALSE(room->Played(82));
    Remaining(3000);
    EXPECT_EQ(room->SoundsAt(Now()), std::vector<int>{82});
    Remaining(2500);
    // The drained part is the threshold of level 1 scaled by the time left, with the surplus on
    // top: 200 * 2500 / 5000 + 10 = 110.
    EXPECT_EQ(me->m_nLevel, 200 * 2500 / 5000 + 10);
    EXPECT_TRUE(room->SoundsAt(Now()).empty());
    Remaining(700);
    // The frames jump from 2500 to 700 ms, so the second sound has to play on the first frame past
    // its mark, not on an exact time.
    EXPECT_EQ(room->SoundsAt(Now()), std::vector<int>{83});
    Remaining(500);
    EXPECT_TRUE(room->SoundsAt(Now()).empty());
    EXPECT_EQ(st->m_bShowTimeSent, 1);
    Remaining(0);
    EXPECT_EQ(st->m_bShowTimeSent, 0) << "drained to the surplus: over";
    EXPECT_EQ(st->m_dwShowTimeStart, 0u);
    EXPECT_EQ(st->ShowTimeLevel(), 255);
    EXPECT_EQ(me->m_nLevel, 10);
}

TEST_F(ShowTimeDisplays, AShortShowTimePlaysBothSoundsAtOnceAndNoLengthEndsAtOnce)
{
    // The whole length is already inside both countdown marks, so neither sound may be lost when
    // they fall in one frame.
    Begin(500);
    Remaining(500);
    EXPECT_EQ(room->SoundsAt(Now()), (std::vector<int>{82, 83}));
    // The drain is a share of the length, which does not exist for 0. The first frame must end the
    // ShowTime and leave just the surplus.
    Begin(0);
    Remaining(0);
    EXPECT_EQ(st->m_bShowTimeSent, 0);
    EXPECT_EQ(me->m_nLevel, 10);
}

TEST_F(ShowTimeDisplays, ReachableLevelAndTheLeanGauge)
{
    CGameOption::Get()->SetNoteView(1);
    std::vector<STexRect> pictures(16);
    for (uint32_t i = 0; i < 16; ++i)
        pictures[i].handle = 900 + i;
    st->m_texEnergyLean = pictures;
    const struct {
        // 255 means no level reached. Reaching a threshold exactly counts, so 100 gives level 0.
        // Level 250 lies halfway between 200 and 300 and shows picture 11 + 50 * 5 / 100 = 13,
        // handle 913.
        int32_t level;
        uint8_t reached;
        uint32_t picture;
        bool light;
    } cases[] = {{50, 255, 903, false}, {100, 0, 906, true}, {250, 1, 913, true}, {400, 2, 915, true}};
    for (const auto& c : cases) {
        me->m_nLevel = c.level;
        StepAt(Now() + 16);
        EXPECT_EQ(st->ShowTimeLevel(), c.reached) << c.level;
        EXPECT_EQ(CReadyRoom::Shown("light"), c.light) << c.level;
        std::vector<STexRect> frames;
        dynamic_cast<Ctl2D::CCtlStatic*>(GetCtlByName("Energylean"))->GetFrames(frames);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].handle, c.picture) << c.level;
    }
    EXPECT_TRUE(room->Played(79));
    st->m_texEnergyLean.clear();
    CGameOption::Get()->SetNoteView(0);
}

TEST_F(PlayDisplays, OthersShowTimeDancesWithWholeSeconds)
{
    Enter();
    st->m_bShowTime = 1;
    st->m_bOnlooker = 1; // the other players' dances run for onlookers too
    CDancer* other = st->GetDancer(1);
    ASSERT_NE(other, nullptr);
    other->m_pBreakSeq[1] = Sequence(1, 0.5f);
    st->m_nShowSegStart[1] = 1;
    st->m_nShowSegEnd[1] = 3;
    st->m_nShowLevel[1] = 1;
    // 2999 ms count as 2 seconds because the division drops the rest. The dance's first step of
    // 0.5 s is taken off at once, which leaves a budget of 1.5.
    st->m_nShowLength[1] = 2999;
    st->m_nCurSegment = 0;
    StepAt(Now() + 16);
    EXPECT_EQ(st->m_nShowElapsed[1], 0) << "not before its first segment";
    st->m_nCurSegment = 1;
    StepAt(Now() + 16);
    EXPECT_EQ(st->m_nShowElapsed[1], 1);
    EXPECT_EQ(other->m_fTimeBudget, 1.5f) << "2 whole seconds, less the first step's half second";
    EXPECT_EQ(other->m_pDanceSeq, other->m_pBreakSeq[1]->GetSegment(0));
    // Level and length are used up when the dance starts, so the next frame cannot start it a
    // second time.
    EXPECT_EQ(st->m_nShowLevel[1], 255);
    EXPECT_EQ(st->m_nShowLength[1], 0);
    // The end segment is not part of the dance: reaching segment 3 clears its state.
    st->m_nCurSegment = 3;
    StepAt(Now() + 16);
    EXPECT_EQ(st->m_nShowElapsed[1], 0);
    EXPECT_EQ(st->m_nShowSegEnd[1], 0);
}

TEST_F(PlayDisplays, ShrunkDancersReadTheSeatTheirSlotHolds)
{
    Enter({0, 3});
    // Slots are filled in seat order, so seat 3 is slot 1. Looking up the players by slot would
    // read the empty seat 1 and miss the flag.
    room->m_fx.room->seatPlayers[3]->m_room.shrink = 1;
    StepAt(Now() + 16);
    ASSERT_TRUE(st->GetDancer(1)->GetAvatar());
    EXPECT_EQ(st->GetDancer(1)->GetAvatar()->localScale.x, 0.5f) << "slot 1 holds seat 3";
    EXPECT_EQ(st->GetDancer(0)->GetAvatar()->localScale.x, 1.0f);
    GameplayRoomValues().fullSize = 1;
    // The scale is set back by hand, so the check shows that fullSize keeps the step from
    // shrinking the dancer, not that it restores one.
    st->GetDancer(1)->GetAvatar()->SetScale(1, 1, 1);
    StepAt(Now() + 16);
    EXPECT_EQ(st->GetDancer(1)->GetAvatar()->localScale.x, 1.0f);
}

TEST_F(PlayDisplays, MonsterDancesFourToFiftyThenFiveToFifty)
{
    Enter();
    st->m_nSpecialMode = 2;
    std::unique_ptr<CDanceSeq> seq = Sequence(51);
    st->m_pHuntDancer.reset(st->GetDancer(1)); // borrowed: released below
    st->m_pHuntDanceSeq = seq.get();
    st->StartMonsterLoop();
    std::vector<int> played;
    // 100 steps cover 4 to 50 (47 segments), 5 to 50 (46) and 5 to 11 (7), so the list passes the
    // wrap twice.
    for (int i = 0; i < 100; ++i) {
        st->StepMonsterLoop();
        // The segment is recognised by its address. A step that set none of them would add nothing
        // and make the list too short.
        for (uint32_t k = 0; k < 51; ++k)
            if (st->m_pHuntDancer->m_pPetDanceSeq == seq->GetSegment(k))
                played.push_back(int(k));
    }
    std::vector<int> expected;
    for (int k = 4; k <= 50; ++k)
        expected.push_back(k);
    for (int k = 5; expected.size() < 100; k = k == 50 ? 5 : k + 1)
        expected.push_back(k);
    EXPECT_EQ(played, expected);
    st->m_nHuntMonsterState = 2;
    const int32_t before = st->MonsterSegment();
    st->StepMonsterLoop();
    EXPECT_EQ(st->MonsterSegment(), before) << "a defeated monster dances no more";
    (void)st->m_pHuntDancer.release();
    // The state holds only a plain pointer to seq, which is destroyed at the end of this test.
    st->m_pHuntDanceSeq = nullptr;
}

TEST_F(PlayDisplays, HuntBlinksEvery100MsAndShowsTheCatchAfter2000Ms)
{
    Enter();
    st->m_nSpecialMode = 2;
    // The state already owns this dancer, so a second owner would delete it twice. Only EXPECT
    // checks follow, as a fatal one would return before the release.
    st->m_pHuntDancer.reset(st->GetDancer(1)); // borrowed: released below
    st->m_bHuntMonsterActive = 1;
    const uint32_t t0 = Now();
    std::vector<int> shown;
    // The first step, at 50 ms, switches the monster on and starts the period. It then flips at
    // 150, 250 and 350 ms, which gives pairs of equal samples.
    for (uint32_t t = t0 + 50; t <= t0 + 400; t += 50) {
        room->m_fx.clock->now = t;
        st->StepHuntDisplays();
        shown.push_back(st->m_bHuntMonsterShown);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 0, 0, 1, 1, 0, 0}));

    for (bool caught : {true, false}) {
        st->m_bHuntAttackBusy = st->m_bHuntResultKnown = 1;
        st->m_bHuntCaught = caught;
        st->m_dwHuntAttackTime = Now();
        const uint32_t at = Now();
        room->m_fx.clock->now = at + 1999;
        st->StepHuntDisplays();
        EXPECT_EQ(st->m_bHuntAttackBusy, 1);
        room->m_fx.clock->now = at + 2000;
        st->StepHuntDisplays();
        EXPECT_EQ(st->m_bHuntAttackBusy, 0);
        EXPECT_EQ(room->SoundsAt(at + 2000), std::vector<int>{caught ? 324 : 325});
    }

    // The catch hint: monster below half its life, not locked, balls left.
    st->m_nHuntLife = 1000;
    const struct {
        // Half of 1000 is already too much life, and a monster at 0 is no longer offered. A ball
        // count of -1 counts as having balls; only 0 means none.
        int32_t life, balls;
        uint8_t lock;
        bool shown;
    } hints[] = {{499, 1, 0, true}, {500, 1, 0, false}, {0, 1, 0, false}, {100, -1, 0, true}, {100, 0, 0, false},
                 {100, 3, 1, false}};
    for (const auto& h : hints) {
        st->m_pHuntDancer->m_nLife = h.life;
        st->m_nCatchBallCount = h.balls;
        st->m_bHuntKeyLock = h.lock;
        st->StepHuntDisplays();
        EXPECT_EQ(CReadyRoom::Shown("Key_Ctrl"), h.shown) << h.life << " " << h.balls;
    }
    (void)st->m_pHuntDancer.release();
}

TEST_F(PlayDisplays, AngelPassOffersTheFirstThreeOpenTasks)
{
    Enter();
    CAngelBadgeMgr badges;
    // A reference to the manager's own list, so assigning to tasks replaces what CheckAngelTasks
    // works on.
    std::vector<SAngelTask>& tasks = badges.GetTasks();
    SAngelTask done{1, 0, -1, 0, 1};
    SAngelTask misses{7, 3, -1, 1};      // at most 3 misses
    SAngelTask ratio{8, 8800, -1, 0};    // 88.00 % or better
    SAngelTask perfect{9, 999, -1, 0};   // all hit: not met
    SAngelTask fourth{1, 0, -1, 0};      // beyond the first three open tasks
    tasks = {done, misses, ratio, perfect, fourth};
    // The marks are hidden first, so a mark seen afterwards was shown by the check.
    for (const char* n : {"DApass0", "DApass1", "DApass2"})
        ShowCtlByName(n, false);
    // 10 + 5 hits of 17 give 15 * 10000 / 17 = 8823, enough for the 8800 of the ratio task. The 2
    // misses fit the limit of 3 but spoil the all-hit task.
    me->m_nJudgeCount[0] = 10;
    me->m_nJudgeCount[1] = 5;
    me->m_nJudgeCount[2] = 0;
    me->m_nJudgeCount[3] = 2; // 15 of 17 hit: 88.23 %
    st->CheckAngelTasks();
    EXPECT_TRUE(tasks[1].done);
    EXPECT_EQ(tasks[1].position, 1);
    EXPECT_TRUE(tasks[2].done);
    EXPECT_FALSE(tasks[3].done);
    EXPECT_FALSE(tasks[4].done) << "only three open tasks are offered";
    EXPECT_TRUE(CReadyRoom::Shown("DApass1"));
    EXPECT_TRUE(CReadyRoom::Shown("DApass2"));
    EXPECT_FALSE(CReadyRoom::Shown("DApass0"));
    EXPECT_TRUE(room->Played(284));

    // No judgement at all: a ratio of 0, not a division by zero.
    tasks = {SAngelTask{8, 0, -1, 0}, SAngelTask{9, 999, -1, 0}};
    for (uint32_t& c : me->m_nJudgeCount)
        c = 0;
    st->CheckAngelTasks();
    // A ratio of 0 meets a target of 0, while the all-hit task stays open when nothing was judged.
    EXPECT_TRUE(tasks[0].done);
    EXPECT_FALSE(tasks[1].done);
}

TEST_F(PlayDisplays, TheLifeBarTakesTheFramesOfANamedAnimation)
{
    Enter();
    // Two frames: a 40 x 10 part of its texture, and one without a rectangle.
    const std::string folder = room->m_fx.cwd.Path() + "/Datas/UI/anglebar";
    // Controls look pictures up under the folder of their layout.
    const std::string name = Ctl2D::GetCurPicFolder() + "degreehp.an";
    ASSERT_TRUE(testsupport::WriteUIPicFolder(folder, {"anglebar\\hp.png"},
                                              {{name, {{0, 20, 0, 60, 10, 1}, {0, 0, 0, 0, 0, 0}}}}));
    // A picture manager is made only when none exists yet; own then keeps it alive to the end of
    // the test.
    std::unique_ptr<CUIPicMgr> own;
    if (!CUIPicMgr::Get())
        own = std::make_unique<CUIPicMgr>();
    SetCurrentPackage(CUIPicMgr::kPackage);
    ASSERT_TRUE(CUIPicMgr::Get()->LoadPics("anglebar\\", 0));
    ResetCurrentPackage();
    Ctl2D::CCtlProgressBar* bar = Bar("myhp_progress");
    bar->SetBarAnimation("degreehp.an");
    ASSERT_EQ(bar->GetBarFrames().size(), 2u);
    EXPECT_EQ(bar->m_localRect.right - bar->m_localRect.left, 40) << "as wide as the first frame";
    bar->SetRange(0, 1000);
    bar->SetFillMode(Ctl2D::CCtlProgressBar::kFromLeft);
    // Half the range fills half the frame: 40 * 500 / 1000 = 20 pixels from the left edge at 20,
    // so the right edge becomes 40.
    bar->SetPos(500);
    bar->UpdateInput();
    std::vector<STexRect> frames;
    bar->GetForeground()->GetFrames(frames);
    // The frame without a rectangle has no width to fill but must stay in the list, so the
    // animation keeps its two frames.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].left, 20);
    EXPECT_EQ(frames[0].right, 40) << "half of 40 pixels filled from the frame's own left edge";
    // Unloaded by hand because the manager may be a shared one that outlives this test.
    CUIPicMgr::Get()->UnloadPics("anglebar\\");
}

} // namespace gameplaymodedisplaytest
