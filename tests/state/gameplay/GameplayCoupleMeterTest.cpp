// The love meter and the heart meters' animation: hearts from the partners' perfect judgements
// (19 at 95 of 100, 20 at 951 of 1000, never more than 20), the middle heart of a nearly perfect
// couple, the replay's announcements (events 12) and swap events (2), the best couple brought to
// the front in a one-second glide during which the meter stands still, out dancers, empty couple
// entries, the couple ratio, and the wink chase and alternate blink at 200 ms steps.
#include "GameplayCoupleFixture.h"

#include "state/gameplay/couple/CoupleTables.h"

namespace gameplaycouplemeter {

using gameplaycouple::CCoupleProbe;

class GameplayCoupleMeter : public gameplaycouple::GameplayCouple {
protected:
    // Four seated, couples (0, 1) and (2, 3), each woman first.
    CCoupleProbe* Four() { return Build({{1, 0}, {1, 1}, {2, 0}, {2, 1}}); }
    CCoupleProbe* Six() { return Build({{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}); }
    static void Perfects(CCoupleProbe* st, int slot, uint32_t n) { st->GetDancer(slot)->m_nJudgeCount[0] = n; }
    int LitOnSide(const CCoupleProbe& st, int couple, int side) const
    {
        int n = 0;
        for (int k = 1; k <= 20; ++k)
            n += Lit(st, couple, side * 20 + k);
        return n;
    }
    void Frame(CCoupleProbe* st, uint32_t ms)
    {
        m_fx.clock->now += ms;
        st->UpdateLoveMeter();
        st->AnimateHeartMeters();
    }
};

TEST(CoupleMeterRules, HeartsOfARatio)
{
    struct SCase {
        uint32_t perfect, notes;
        int hearts;
    } cases[] = {{95, 100, 19}, {951, 1000, 20}, {100, 100, 20}, {50, 100, 10}, {0, 100, 0}, {5, 0, 0}};
    for (const SCase& c : cases)
        EXPECT_EQ(gameplay::HeartsLit(gameplay::PartnerRatio(c.perfect, c.notes)), c.hearts)
            << c.perfect << " of " << c.notes;
    EXPECT_EQ(gameplay::PartnerRatio(7, 0), 0.0f);
}

TEST_F(GameplayCoupleMeter, HeartsTipMiddleAndTheirAnnouncements)
{
    CCoupleProbe* st = Four();
    Perfects(st, 0, 95);
    Perfects(st, 1, 95);
    Frame(st, 10);
    EXPECT_EQ(LitOnSide(*st, 0, 0), 19);
    EXPECT_EQ(LitOnSide(*st, 0, 1), 19);
    EXPECT_TRUE(Lit(*st, 0, 0));
    EXPECT_TRUE(Lit(*st, 0, 41)) << "both partners at 0.95 reach 1.9";
    EXPECT_FALSE(Lit(*st, 1, 0));
    std::vector<std::vector<int>> hearts = Events(*st, 12);
    int perSeat[256] = {};
    for (const auto& e : hearts) {
        ++perSeat[e[0]];
        EXPECT_EQ(e[1], 0);
    }
    EXPECT_EQ(perSeat[0], 19);
    EXPECT_EQ(perSeat[1], 19);
    EXPECT_EQ(perSeat[0xF0], 1);
    EXPECT_EQ(perSeat[0xE0], 1);
    EXPECT_EQ(hearts.size(), 40u);
    // Nothing new: nothing announced again.
    Frame(st, 10);
    EXPECT_EQ(Events(*st, 12).size(), 40u);
    // 951 of 1000 light twenty; a ratio of 1 stays at twenty.
    st->m_couple.noteCount = 1000;
    Perfects(st, 0, 951);
    Perfects(st, 1, 1000);
    Frame(st, 10);
    EXPECT_EQ(LitOnSide(*st, 0, 0), 20);
    EXPECT_EQ(LitOnSide(*st, 0, 1), 20);
    EXPECT_EQ(st->Couples().meter[0].shown[0], 20);
    EXPECT_EQ(st->Couples().meter[0].shown[1], 20);
    EXPECT_EQ(Events(*st, 12).size(), 42u);
}

TEST_F(GameplayCoupleMeter, AnOutDancerCountsNothingButKeepsItsAnnouncedHearts)
{
    CCoupleProbe* st = Four();
    Perfects(st, 0, 50);
    Frame(st, 10);
    EXPECT_EQ(LitOnSide(*st, 0, 0), 10);
    st->GetDancer(0)->m_bLifeLocked = 3;
    Frame(st, 10);
    EXPECT_EQ(LitOnSide(*st, 0, 0), 0);
    EXPECT_FALSE(Lit(*st, 0, 0));
    EXPECT_EQ(st->Couples().meter[0].shown[0], 10);
}

TEST_F(GameplayCoupleMeter, TheBestCoupleGlidesToTheFront)
{
    CCoupleProbe* st = Six();
    // Couples 1 and 2 tie above couple 0: the lower one leads.
    Perfects(st, 0, 10);
    Perfects(st, 2, 40);
    Perfects(st, 4, 40);
    Frame(st, 10);
    const gameplay::SCouples& c = st->Couples();
    ASSERT_EQ(c.moving, 1);
    EXPECT_EQ(c.list[0][0], 2);
    EXPECT_EQ(c.list[0][1], 3);
    EXPECT_EQ(c.list[1][0], 0);
    EXPECT_EQ(c.list[1][1], 1);
    // The hearts went with their couples: the front meter shows couple (2, 3)'s eight hearts.
    EXPECT_EQ(LitOnSide(*st, 0, 0), 8);
    EXPECT_EQ(LitOnSide(*st, 1, 0), 2);
    const std::vector<std::vector<int>> moves = Events(*st, 2);
    const std::vector<std::vector<int>> want = {
        {0, -105, 0, 75}, {1, -65, 0, 75}, {2, -20, 0, -20}, {3, 20, 0, -20}, {0xF1, -90, 60, 105}, {0xF0, 0, 60, 10},
    };
    EXPECT_EQ(moves, want);
    // The glide: 10 % of the way each frame, the meter still, then on the spot at 1000 ms.
    const plat::math::Vector3 from = st->GetDancer(2)->m_vBasePos;
    const size_t announced = Events(*st, 12).size();
    Perfects(st, 3, 90);
    Frame(st, 100);
    EXPECT_FLOAT_EQ(st->GetDancer(2)->m_vBasePos.x, 0.9f * from.x + 0.1f * -20.0f);
    EXPECT_EQ(st->GetDancer(2)->m_fHeading, -90.0f);
    EXPECT_EQ(Events(*st, 12).size(), announced);
    EXPECT_EQ(LitOnSide(*st, 0, 1), 0);
    Frame(st, 890);
    EXPECT_EQ(c.moving, 1);
    Frame(st, 10);
    EXPECT_EQ(c.moving, 0);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.x, -20.0f);
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, -105.0f);
    EXPECT_EQ(c.meter[0].big->GetPosition().z, 10.0f);
    EXPECT_EQ(c.meter[1].big->GetPosition().x, -90.0f);
    Frame(st, 10);
    EXPECT_EQ(LitOnSide(*st, 0, 1), 18) << "the ratios come back after the snap";
    // The leader on the front spot causes no glide.
    EXPECT_EQ(c.moving, 0);
    EXPECT_EQ(Events(*st, 2).size(), want.size());
}

TEST_F(GameplayCoupleMeter, EqualSumsKeepTheFrontCouple)
{
    CCoupleProbe* st = Four();
    Perfects(st, 0, 30);
    Perfects(st, 3, 30);
    Frame(st, 10);
    EXPECT_EQ(st->Couples().moving, 0);
    EXPECT_TRUE(Events(*st, 2).empty());
}

TEST_F(GameplayCoupleMeter, AnEmptyCoupleEntryNamesNoSeat)
{
    // Teams 1, 2, 2, 3 of four: team 1 stands alone in couple 0, team 3 finds no couple.
    CCoupleProbe* st = Build({{1, 0}, {2, 0}, {2, 1}, {3, 1}});
    const gameplay::SCouples& c = st->Couples();
    ASSERT_EQ(c.list[0][1], 255);
    Perfects(st, 1, 20);
    Frame(st, 10);
    ASSERT_EQ(c.moving, 1);
    const std::vector<std::vector<int>> moves = Events(*st, 2);
    std::vector<int> seats;
    for (const auto& e : moves)
        seats.push_back(e[0]);
    // Seats 4 and 5 are empty (slot 255) and must not pass for the missing partner.
    EXPECT_EQ(seats, (std::vector<int>{0, 1, 2, 0xF1, 0xF0}));
    Frame(st, 1000);
    EXPECT_EQ(c.moving, 0);
}

TEST_F(GameplayCoupleMeter, CoupleRatioHalvesForAPartnerOut)
{
    CCoupleProbe* st = Four();
    Perfects(st, 0, 80);
    Perfects(st, 1, 60);
    EXPECT_FLOAT_EQ(st->GetCoupleRatio(0, 1), 0.7f);
    st->GetDancer(1)->m_nLife = -150;
    EXPECT_FLOAT_EQ(st->GetCoupleRatio(0, 1), 0.4f);
    EXPECT_EQ(st->GetCoupleRatio(255, 7), 0.0f);
    st->m_couple.noteCount = 0;
    EXPECT_EQ(st->GetCoupleRatio(0, 1), 0.0f);
}

TEST_F(GameplayCoupleMeter, WinkChaseRunsOneHeartASideEvery200Ms)
{
    CCoupleProbe* st = Four();
    gameplay::SHeartMeterRecord& rec = *st->m_couple.meter[0].record;
    rec.mode = 0;
    rec.count[0] = rec.count[1] = 5;
    Perfects(st, 0, 25);
    Perfects(st, 1, 25);
    Frame(st, 1);
    rec.timer[0] = rec.timer[1] = m_fx.clock->now; // the steps count from here
    Frame(st, 100); // looked at halfway between two steps
    std::vector<int> winkA, winkB;
    for (int step = 0; step < 8; ++step) {
        int a = -1, b = -1, count = 0;
        for (int k = 1; k <= 20; ++k) {
            if (Winks(*st, 0, k))
                a = k, ++count;
            if (Winks(*st, 0, 20 + k))
                b = k, ++count;
        }
        EXPECT_LE(count, 2) << "one heart a side at a time";
        winkA.push_back(a);
        winkB.push_back(b);
        for (int f = 0; f < 4; ++f)
            Frame(st, 50);
    }
    EXPECT_EQ(winkA, (std::vector<int>{1, 2, 3, 4, 5, -1, 1, 2}));
    EXPECT_EQ(winkB, winkA);
}

TEST_F(GameplayCoupleMeter, AlternateBlinkSwitchesEverySecondHeart)
{
    CCoupleProbe* st = Four();
    gameplay::SHeartMeterRecord& rec = *st->m_couple.meter[0].record;
    rec.mode = 1;
    rec.count[0] = 5;
    rec.count[1] = 0;
    Perfects(st, 0, 25);
    Frame(st, 1);
    rec.timer[0] = m_fx.clock->now;
    Frame(st, 100); // looked at halfway between two steps
    auto blinking = [&] {
        std::vector<int> out;
        for (int k = 1; k <= 5; ++k)
            if (Winks(*st, 0, k))
                out.push_back(k);
        return out;
    };
    auto step = [&] {
        for (int f = 0; f < 4; ++f)
            Frame(st, 50);
    };
    EXPECT_EQ(blinking(), (std::vector<int>{1, 3, 5}));
    step();
    EXPECT_EQ(blinking(), (std::vector<int>{2, 4}));
    step();
    EXPECT_EQ(blinking(), (std::vector<int>{1, 3, 5}));
}

TEST_F(GameplayCoupleMeter, NewHeartsBoundTheChaseWhileTheyAppear)
{
    CCoupleProbe* st = Build({{1, 0}, {1, 1}}, 4);
    Perfects(st, 0, 15); // three hearts, each playing four frames
    Frame(st, 1);
    EXPECT_EQ(LitOnSide(*st, 0, 0), 3);
    EXPECT_EQ(st->m_couple.meter[0].record->count[0], 2u) << "heart 1 still appears";
}

} // namespace gameplaycouplemeter
