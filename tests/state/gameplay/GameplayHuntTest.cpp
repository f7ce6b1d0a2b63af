// The monster hunt in the song state: the catch ball (12304), the monster's life (12302), its
// counter-attack (12303), the hunters' hits (12306), the intro the camera tracks drive and the
// dancers' lock step; the hunting service's ball selector and equip answer.
#include "GameplayKeysFixture.h"

#include "2DControl/CtlLabel.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "system/scene/CameraMgr.h"

namespace gameplayhunt {

using gameplaykeys::Bytes;
using gameplaykeys::CKeysProbe;
using gameplaykeys::SSent;

class GameplayHunt : public gameplaykeys::GameplayKeys {
protected:
    // Set in the constructor, so the hunt mode stands before a test body enters the song state.
    GameplayHunt() { m_fx.room->specialMode = 2; }
    // Enters the song with the first listed seat as the local one, moves it to the playing phase
    // and adds a living monster. A test that has defeated its monster calls this again to go on
    // with a new one.
    CKeysProbe* Hunt(std::vector<int> seats)
    {
        CKeysProbe* st = Enter(seats, seats.empty() ? -1 : seats[0]);
        st->SetPlayPhase(CStateGameplay::PLAY_PLAYING);
        m_fx.room->keyboardPlay = 0;
        // The monster: a dancer whose companion carries the badges.
        auto* monster = new CDancer(0, nullptr, new CAvatarModel(nullptr));
        st->AdoptHuntDancer(monster, 1000150, 1);
        monster->LoadHunterEffects();
        monster->LoadHunterAttackEffect();
        // Must be above 0 for the catch ball tests: a monster without life has no ball thrown at
        // it.
        monster->m_nLife = 100;
        return st;
    }
    // No test hands this service to the state, yet the ball selected here is the one the state's
    // catch message carries.
    CMonsterHuntMgr m_hunt;
};

// The hit takes the given percentage of the life's absolute value, and the result is cut toward
// zero. 33 % of 10 leaves 6.7, so 6; 33 % of -10 gives -13.3, so -13; 255 % of 200 takes 510 and
// leaves -310. A negative life thus sinks further, but the row with -150 expects no change.
TEST_F(GameplayHunt, CounterAttackScalesTheLocalLife)
{
    CKeysProbe* st = Hunt({0, 1});
    struct SRow {
        uint8_t percent;
        int32_t life, after;
    } rows[] = {{50, 200, 100}, {50, -10, -15}, {50, -150, -150}, {0, 7, 7}, {100, 7, 0}, {255, 200, -310},
                {255, -10, -35}, {33, 10, 6}, {33, -10, -13}};
    for (const SRow& row : rows) {
        // Set anew for each row, so that no row builds on the damage of the one before.
        st->GetMyDancer()->m_nLife = row.life;
        Deliver(st, 12303, {row.percent});
        EXPECT_EQ(st->GetMyDancer()->m_nLife, row.after) << int(row.percent) << " " << row.life;
    }
    EXPECT_EQ(st->HuntDamageEffect().GetEffectId(), 154);
    EXPECT_EQ(st->HuntDamageEffect().GetPosition(), plat::math::Vector3(-260, -610, 0));
    // Counter-attacks alone leave the monster inactive; in MonsterLife it is a 12302 report of
    // life 300 that makes it active.
    EXPECT_FALSE(st->HuntMonsterActive());
}

// The limit is inclusive: 59 leaves badge 2, the third counted from 0, hidden and 60 shows it. The
// lower value goes first because both reach the same monster.
TEST_F(GameplayHunt, ThirdOverlayFromSixtyPercent)
{
    CKeysProbe* st = Hunt({0});
    Deliver(st, 12303, {59});
    EXPECT_FALSE(st->GetHuntDancer()->GetHunterBadge(2)->IsVisible());
    Deliver(st, 12303, {60});
    EXPECT_TRUE(st->GetHuntDancer()->GetHunterBadge(2)->IsVisible());
}

// The body of 12302 is a signed 32-bit life, low byte first: 0x2C 0x01 is 0x012C, or 300. Zero and
// negative lives both lead to state 2, the defeated one.
TEST_F(GameplayHunt, MonsterLife)
{
    CKeysProbe* st = Hunt({0});
    // Life 0 before any report defeats the monster.
    Deliver(st, 12302, {0, 0, 0, 0});
    EXPECT_EQ(st->HuntMonsterState(), 2);
    EXPECT_FALSE(st->HuntMonsterShown());
    EXPECT_EQ(st->GetHuntDancer()->m_nLife, 0);
    CKeysProbe* st2 = Hunt({0});
    Deliver(st2, 12302, {0x2C, 0x01, 0, 0});
    EXPECT_EQ(st2->GetHuntDancer()->m_nLife, 300);
    EXPECT_TRUE(st2->HuntMonsterActive());
    EXPECT_TRUE(st2->HuntMonsterShown());
    EXPECT_EQ(st2->HuntMonsterState(), 0);
    // Four 0xFF bytes read as -1, which is stored as the life and defeats the monster.
    Deliver(st2, 12302, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(st2->HuntMonsterState(), 2);
    EXPECT_FALSE(st2->HuntMonsterActive());
    // A cut body changes nothing.
    Deliver(st2, 12302, {1});
    EXPECT_EQ(st2->GetHuntDancer()->m_nLife, -1);
}

TEST_F(GameplayHunt, HunterHitsBySeat)
{
    CKeysProbe* st = Hunt({0, 1, 2});
    // With the centre on seat 1 the hits must still be found under the seat number that was sent.
    // Each seat gets its own value, 7, 8 or 9, so a mix-up would show.
    GameplayRoomValues().centreSeat = 1;
    for (uint8_t seat = 0; seat < 3; ++seat) {
        Deliver(st, 12306, {seat, uint8_t(seat + 7)});
        EXPECT_EQ(st->HunterHit(seat), seat + 7);
        EXPECT_TRUE(st->HunterHitShown(seat));
    }
    // Seats outside 0..5 never index the six-entry arrays.
    Deliver(st, 12306, {200, 9});
    // Seat 6 is the first one past the last valid index, 5.
    Deliver(st, 12306, {6, 9});
    for (uint8_t seat = 3; seat < 6; ++seat)
        EXPECT_FALSE(st->HunterHitShown(seat));
}

TEST_F(GameplayHunt, CatchBallNeedsABallAndALiveMonster)
{
    CKeysProbe* st = Hunt({0});
    // No ball selected: nothing.
    st->OnCommandKey(57, 0);
    EXPECT_TRUE(Sent().empty());
    int32_t ball = 2, count = 3;
    m_hunt.SelectBall(&ball);
    m_hunt.SetBallCount(&count);
    st->OnCommandKey(57, 0);
    // Sent() hands over what went out since its last call, so each check below sees only the
    // throws after the previous check.
    EXPECT_EQ(Sent(), (std::vector<SSent>{{12304, {2}, 1}}));
    // Unlimited balls count too; none left does not.
    count = -1;
    m_hunt.SetBallCount(&count);
    st->ThrowCatchBall();
    EXPECT_EQ(Sent().size(), 1u);
    count = 0;
    m_hunt.SetBallCount(&count);
    st->ThrowCatchBall();
    EXPECT_TRUE(Sent().empty());
    // While a catch is shown, after the catch, or with the monster down, no ball flies.
    count = 1;
    m_hunt.SetBallCount(&count);
    // Each obstacle is lifted before the next one is set, so that each has to stop the throw by
    // itself. The single check after the last throw covers all three.
    st->m_bHuntAttackBusy = 1;
    st->ThrowCatchBall();
    st->m_bHuntAttackBusy = 0;
    st->m_bHuntKeyLock = 1;
    st->OnCommandKey(57, 0);
    st->m_bHuntKeyLock = 0;
    st->GetHuntDancer()->m_nLife = 0;
    st->ThrowCatchBall();
    EXPECT_TRUE(Sent().empty());
    // The catch answer hands its count to the hunting service.
    st->GetHuntDancer()->m_nLife = 50;
    CMsg answer(12305);
    answer.Write<int32_t>(1).Write<int32_t>(4);
    // Clear ends the writing without dropping the body: the count of 4 is still read from the
    // message below.
    answer.Clear();
    st->OnCatchAnswer(&answer);
    EXPECT_EQ(m_hunt.GetBallCount(), 4);
}

// Each finished camera track moves the intro on by one step. A lone hunter is ready after two
// steps, a group of two or four after three, the first of which shows the tags of the odd slots
// only.
TEST_F(GameplayHunt, IntroByPlayerCount)
{
    struct SRow {
        std::vector<int> seats;
        int callsToReady;
    } rows[] = {{{0}, 2}, {{0, 1}, 3}, {{0, 1, 2, 3}, 3}};
    for (const SRow& row : rows) {
        CKeysProbe* st = Hunt(row.seats);
        int calls = 0;
        // The bound of 10 ends the loop if the intro never becomes ready; the count check below
        // then fails instead of the test hanging.
        while (!st->HunterCameraReady() && calls < 10) {
            st->OnHuntCameraDone();
            ++calls;
            if (row.seats.size() > 1 && calls == 1) {
                // Odd slots step in, even slots step out.
                EXPECT_FALSE(st->PlayerTag(0)->IsVisible());
                EXPECT_TRUE(st->PlayerTag(1)->IsVisible());
                EXPECT_TRUE(st->SelfArrow(1) && !st->SelfArrow(1)->IsVisible());
            }
        }
        EXPECT_EQ(calls, row.callsToReady) << row.seats.size();
        for (int slot = 0; slot < int(row.seats.size()); ++slot)
            if (row.seats.size() > 1)
                EXPECT_TRUE(st->PlayerTag(slot)->IsVisible()) << slot;
        // F2 works only once the intro is over.
        st->OnCommandKey(60, 0);
        EXPECT_EQ(st->GetCameraIndex(), 0);
    }
    CCameraMgr cameras;
    CKeysProbe* st = Hunt({0});
    st->OnCommandKey(60, 0);
    // No track has finished for this new state, so the key leaves the camera index at -1, where a
    // finished intro gave 0.
    EXPECT_EQ(st->GetCameraIndex(), -1);
    // The camera manager's finished tracks reach the intro once registered.
    st->RegisterHuntCameraListener();
    // Registering again must not add a second listener, or one finished track would advance the
    // intro twice.
    st->RegisterHuntCameraListener();
    ASSERT_EQ(cameras.listeners.size(), 1u);
    for (auto& listener : cameras.listeners)
        listener(0);
    EXPECT_EQ(st->HuntIntroStep(), 1);
}

// Despite its prefix m_bLifeLocked holds more than two values: 1 and 2 both move to 3, while 0
// stays 0.
TEST_F(GameplayHunt, AdvanceDancerStates)
{
    CKeysProbe* st = Hunt({0, 1, 2});
    st->GetDancer(0)->m_bLifeLocked = 1;
    st->GetDancer(1)->m_bLifeLocked = 2;
    st->GetDancer(2)->m_bLifeLocked = 0;
    st->AdvanceDancerStates();
    EXPECT_EQ(st->GetDancer(0)->m_bLifeLocked, 3);
    EXPECT_EQ(st->GetDancer(1)->m_bLifeLocked, 3);
    EXPECT_EQ(st->GetDancer(2)->m_bLifeLocked, 0);
}

TEST(MonsterHuntMgr, BallSelector)
{
    CMonsterHuntMgr hunt;
    EXPECT_EQ(hunt.NextBall(), -1);
    EXPECT_EQ(hunt.PrevBall(), -1);
    EXPECT_EQ(hunt.FirstBall(), -1);
    hunt.GetOwnedFlags()[0] = hunt.GetOwnedFlags()[2] = 1;
    // The cursor stays where the last call left it, so each direction is walked on a manager of
    // its own.
    CMonsterHuntMgr next;
    next.GetOwnedFlags()[0] = next.GetOwnedFlags()[2] = 1;
    std::vector<int32_t> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(next.NextBall());
    // The cursor goes round the owned balls and one "none" place, -1. With balls 0 and 2 owned,
    // forward gives 0, 2, -1 and then 0 again; backward gives 2, 0, -1, 2.
    EXPECT_EQ(got, (std::vector<int32_t>{0, 2, -1, 0}));
    CMonsterHuntMgr prev;
    prev.GetOwnedFlags()[0] = prev.GetOwnedFlags()[2] = 1;
    got.clear();
    for (int i = 0; i < 4; ++i)
        got.push_back(prev.PrevBall());
    EXPECT_EQ(got, (std::vector<int32_t>{2, 0, -1, 2}));
    CMonsterHuntMgr first;
    first.GetOwnedFlags()[1] = 1;
    // FirstBall also moves the cursor, which is why the next step starts from ball 1.
    EXPECT_EQ(first.FirstBall(), 1);
    EXPECT_EQ(first.NextBall(), -1); // from ball 1 the cursor reaches "none"
    int32_t kind = 1;
    EXPECT_FALSE(first.IsEquipped(&kind));
    first.SelectBall(&kind);
    EXPECT_TRUE(first.IsEquipped(&kind));
    kind = 4;
    EXPECT_FALSE(first.IsEquipped(&kind));
    // Kind 4 does not follow the selected ball: it counts as equipped while this card is in the
    // equipped list, here in entry 1, and no longer once the list is cleared.
    first.GetEquippedCards()[1] = 101029;
    EXPECT_TRUE(first.IsEquipped(&kind));
    first.ClearEquippedCards();
    EXPECT_FALSE(first.IsEquipped(&kind));
}

TEST_F(GameplayHunt, EquipAnswer)
{
    int32_t none = -1;
    m_hunt.SelectBall(&none);
    m_hunt.SendEquipBall();
    // With no ball selected the request carries 0x7FFFFFFF, low byte first, and not the -1 of the
    // selector.
    EXPECT_EQ(Sent(), (std::vector<SSent>{{3057, {0xFF, 0xFF, 0xFF, 0x7F}, 0}}));
    int32_t ball = 0;
    m_hunt.SelectBall(&ball);
    m_hunt.SendEquipBall();
    // Ball 0 travels as an item number, not as its index: the bytes AA 8A 01 00 are 0x00018AAA, or
    // 101034.
    EXPECT_EQ(Sent(), (std::vector<SSent>{{3057, {0xAA, 0x8A, 0x01, 0x00}, 0}}));
    // A refusal keeps the count and shows its text; the router reaches the service.
    CMsg refused(3058);
    refused.Write<int32_t>(-3);
    refused.Clear();
    GetStateServices().consumers.monsterHunt = [this](CMsg* m) { m_hunt.OnNetMsg(m); };
    GetStateServices().consumers.monsterHunt(&refused);
    EXPECT_EQ(m_hunt.GetLastResult(), -3);
    EXPECT_EQ(m_fx.NoticeText(), "您没有狩猎球！");
    CMsg granted(3058);
    // A result of 0 grants the request, and only then is a ball count read after it; the refusal
    // above carries none.
    granted.Write<int32_t>(0).Write<int32_t>(5);
    granted.Clear();
    m_hunt.OnNetMsg(&granted);
    EXPECT_EQ(m_hunt.GetBallCount(), 5);
    // The hook captures this fixture and the services are shared, so it is taken out before the
    // fixture goes.
    GetStateServices().consumers.monsterHunt = nullptr;
}

} // namespace gameplayhunt
