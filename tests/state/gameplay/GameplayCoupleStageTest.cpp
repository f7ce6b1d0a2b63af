// The couple stage: the pairing by room team (six and two seated), the couple ordered woman
// first, the places and headings of both dancers of a player, the wings the stage replaces, the
// marks the dancers take, a seated count without couples, bad team bytes, and the heart meters
// made over each couple and freed children first.
#include "GameplayCoupleFixture.h"

#include "state/gameplay/couple/CouplePairing.h"
#include "state/gameplay/couple/CoupleTables.h"

namespace gameplaycouplestage {

using gameplaycouple::CCoupleProbe;

// The pairing rules are checked at two levels. The plain tests call the tables and the pairing
// object directly, with no stage. The tests on this fixture then fill a room, set up the couple
// stage and read the outcome back through the probe: the couple lists, both dancers of each slot
// and the heart meters. Seat order matters throughout, because it decides which couple and which
// place a player gets.
class GameplayCoupleStage : public gameplaycouple::GameplayCouple {};

TEST(CoupleTables, WingsAndHeartLayout)
{
    EXPECT_EQ(gameplay::CoupleWingsCount(), 118u);
    for (int32_t id : {17379, 18197, 28196, 28198, 28949, 910101})
        EXPECT_TRUE(gameplay::IsCoupleWingsItem(id)) << id;
    // Each rejected id sits right beside an accepted one: 28197 lies between 28196 and 28198, and
    // 28950 follows 28949. A lookup that tested one range across those ids would fail here.
    for (int32_t id : {28197, 18196, 28950, 910102})
        EXPECT_FALSE(gameplay::IsCoupleWingsItem(id)) << id;
    const float (&tip)[3] = gameplay::HeartPlace(0);
    EXPECT_EQ(tip[0], 0.0f);
    EXPECT_EQ(tip[1], -87.0f);
    EXPECT_EQ(tip[2], -1.0f);
    const float (&middle)[3] = gameplay::HeartPlace(41);
    EXPECT_EQ(middle[1], 47.0f);
    EXPECT_EQ(middle[2], -2.0f);
    // Places 1 to 20 and 21 to 40 are mirror halves: same height, opposite x. Place 17 at (-49,
    // 80) therefore puts place 37 at (49, 80). Places 0 and 41 stand outside the pairs, which
    // makes 42 in all.
    for (int k = 1; k <= 20; ++k) {
        EXPECT_EQ(gameplay::HeartPlace(20 + k)[0], -gameplay::HeartPlace(k)[0]) << k;
        EXPECT_EQ(gameplay::HeartPlace(20 + k)[1], gameplay::HeartPlace(k)[1]) << k;
    }
    EXPECT_EQ(gameplay::HeartPlace(17)[0], -49.0f);
    EXPECT_EQ(gameplay::HeartPlace(17)[1], 80.0f);
}

TEST(CouplePairing, TeamsFormCouplesAndBadBytesPlaceNobody)
{
    // The two vectors run in parallel: places[i] is the answer expected for the i-th call, made
    // with teams[i].
    struct SCase {
        int seated;
        std::vector<uint8_t> teams;
        std::vector<std::pair<int, int>> places; // couple, place (-1: not placed)
    } cases[] = {
        {6, {2, 2, 1, 3, 1, 3}, {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {1, 1}, {2, 1}}},
        {2, {3, 3}, {{0, 0}, {0, 1}}},
        {4, {1, 1, 1, 2}, {{0, 0}, {0, 1}, {-1, -1}, {1, 0}}}, // a third of a team
        {4, {1, 4, 0, 2}, {{0, 0}, {-1, -1}, {-1, -1}, {1, 0}}}, // teams outside 1..3
        {4, {1, 2, 3, 1}, {{0, 0}, {1, 0}, {-1, -1}, {0, 1}}},   // no couple left for team 3
        {5, {1, 1, 2, 2, 3}, {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}},
    };
    for (const SCase& c : cases) {
        // Place depends on the calls before it, so each case needs a fresh pairing fed in seat
        // order. With four seated there are two couples: teams 1, 2, 3, 1 open couples 0 and 1,
        // find none for team 3, and still seat the last dancer as the second of couple 0.
        gameplay::CCouplePairing pairing(c.seated);
        // Read before the first Place call, so the result rests on the seated count alone.
        EXPECT_EQ(pairing.Failed(), c.seated == 5);
        for (size_t i = 0; i < c.teams.size(); ++i) {
            const gameplay::SCouplePlace at = pairing.Place(c.teams[i]);
            EXPECT_EQ(at.couple, c.places[i].first) << c.seated << " dancer " << i;
            EXPECT_EQ(at.place, c.places[i].second) << c.seated << " dancer " << i;
        }
    }
}

TEST_F(GameplayCoupleStage, SixPlayersOfTeamsTwoTwoOneThreeOneThree)
{
    CCoupleProbe* st = Build({{2, 0}, {2, 1}, {1, 0}, {3, 0}, {1, 1}, {3, 1}});
    const gameplay::SCouples& c = st->Couples();
    EXPECT_EQ(c.setupFailed, 0);
    EXPECT_EQ(c.count, 3);
    // Couples are numbered by the first appearance of their team, not by the team byte: team 2
    // comes first and becomes couple 0, then team 1 with slots 2 and 4, then team 3 with slots 3
    // and 5. The teamLead array below is indexed by team minus one instead.
    const uint8_t lists[3][2] = {{0, 1}, {2, 4}, {3, 5}};
    for (int k = 0; k < 3; ++k)
        for (int p = 0; p < 2; ++p) {
            const uint8_t slot = lists[k][p];
            EXPECT_EQ(c.list[k][p], slot) << k << " " << p;
            const plat::math::Vector3& at = gameplay::CoupleSpot(k).partner[p];
            for (const CDancer* d : {st->GetDancer(slot), st->GetSeatDancer(slot)}) {
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->m_vBasePos.x, at.x) << int(slot);
                EXPECT_EQ(d->m_vBasePos.z, at.z) << int(slot);
                EXPECT_EQ(d->m_fHeading, p == 0 ? -90.0f : 90.0f) << int(slot);
            }
            EXPECT_EQ(st->GetDancer(slot)->m_nCouple, k);
        }
    // The first of each team leads it: team 1 slot 2, team 2 slot 0, team 3 slot 3.
    EXPECT_EQ(c.teamLead[0], 2);
    EXPECT_EQ(c.teamLead[1], 0);
    EXPECT_EQ(c.teamLead[2], 3);
    // Literal positions back up the loop above, which compares only with the table and would
    // follow a wrong entry in it.
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, -20.0f);
    EXPECT_EQ(st->GetDancer(3)->m_vBasePos.x, 65.0f);
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(st->SeatToSlot(s), s);
}

TEST_F(GameplayCoupleStage, ManThenWomanSwapsPlacesAndEntries)
{
    CCoupleProbe* st = Build({{1, 1}, {2, 0}});
    const gameplay::SCouples& c = st->Couples();
    EXPECT_EQ(c.count, 1);
    // The woman, slot 1, takes the first entry although she sits second, and the two players share
    // a couple despite their different team bytes.
    EXPECT_EQ(c.list[0][0], 1);
    EXPECT_EQ(c.list[0][1], 0);
    for (const CDancer* d : {st->GetDancer(1), st->GetSeatDancer(1)}) {
        EXPECT_EQ(d->m_vBasePos.x, -20.0f);
        EXPECT_EQ(d->m_fHeading, -90.0f);
    }
    for (const CDancer* d : {st->GetDancer(0), st->GetSeatDancer(0)}) {
        EXPECT_EQ(d->m_vBasePos.x, 20.0f);
        EXPECT_EQ(d->m_fHeading, 90.0f);
    }
    // The swap does not touch the lead: team 1 is still led by slot 0, now second in the list.
    EXPECT_EQ(c.teamLead[0], 0);
}

TEST_F(GameplayCoupleStage, CouplesOfOneSexKeepBothPartners)
{
    CCoupleProbe* st = Build({{1, 1}, {1, 1}, {2, 0}, {2, 0}});
    const gameplay::SCouples& c = st->Couples();
    // With no woman and man to order, seat order stands. Checking all four entries catches a
    // partner listed twice or dropped.
    EXPECT_EQ(c.list[0][0], 0);
    EXPECT_EQ(c.list[0][1], 1);
    EXPECT_EQ(c.list[1][0], 2);
    EXPECT_EQ(c.list[1][1], 3);
}

TEST_F(GameplayCoupleStage, WingsAndMarksOfTheRecord)
{
    // The records' items are set before the stage is built.
    CRoomSession& room = *m_fx.room;
    for (int s = 0; s < 2; ++s) {
        auto p = std::make_unique<CPlayerInfo>();
        std::snprintf(p->m_name, sizeof p->m_name, "W%d", s);
        p->m_gender = uint8_t(s);
        p->m_roomTeam = 1;
        // The room holds bare pointers, so m_players must keep the records alive. Moving the
        // unique_ptr afterwards leaves the address unchanged.
        room.seatPlayers[s] = p.get();
        room.seatStates[s] = 1;
        m_players.push_back(std::move(p));
    }
    Player(0).m_wornItems[8] = 18197;
    Player(0).m_baseParts[8] = 111;
    Player(0).m_itemFlags[0] = 1;
    Player(0).m_itemFlags[8] = 1;
    Player(0).m_itemFlags[1] = 1;
    Player(0).m_itemFlags[4] = 1;
    Player(0).m_itemFlags[5] = 1;
    Player(0).m_playSide = 1;
    Player(1).m_wornItems[8] = 28197;
    Player(1).m_baseParts[8] = 222;
    Player(1).m_itemFlags[8] = 1;
    Player(1).m_itemFlags[6] = 1;
    WriteHearts(1);
    room.gameMode = 2;
    room.localSeat = 1;
    auto* st = new CCoupleProbe;
    m_fx.Enter(st);
    // Setup must wait until loading reports 0. The loop has no limit, so a load that never
    // finishes hangs the test.
    while (st->WaitLoading() != 0) {
    }
    LoadHearts();
    st->SetupCoupleStage();
    // Item 18197 counts as wings and gives way to base part 111. Item 28197 does not, so player 1
    // keeps it and base part 222 goes unused.
    EXPECT_EQ(Player(0).m_wornItems[8], 111);
    EXPECT_EQ(Player(1).m_wornItems[8], 28197);
    for (const CDancer* d : {st->GetDancer(0), st->GetSeatDancer(0)}) {
        EXPECT_EQ(d->m_bFlying, 1);
        EXPECT_EQ(d->m_bStyleB, 0);
        EXPECT_EQ(d->m_bPetHover, 0); // flags 1, 4 and 5 stay off the couple stage's dancers
        EXPECT_EQ(d->m_bItemMark[0], 0);
        EXPECT_EQ(d->m_bItemMark[1], 0);
        EXPECT_EQ(d->m_nLife, 1000);
        EXPECT_EQ(d->m_nGaugeMax, 400);
        EXPECT_EQ(d->m_nRecordValue[1], 5);
        EXPECT_EQ(d->m_nStepState, 1);
        EXPECT_EQ(d->m_nTeam, 1);
    }
    EXPECT_EQ(st->GetDancer(0)->m_nTeam2, 1);
    EXPECT_EQ(st->GetDancer(1)->m_bStyleB, 1);
    EXPECT_EQ(st->GetDancer(1)->m_bItemMark[2], 1);
    EXPECT_EQ(st->GetSeatDancer(1)->m_bLifted, 1);
    // The arrow follows localSeat, which is 1 here.
    EXPECT_TRUE(st->SelfArrow(1)->IsVisible());
    EXPECT_FALSE(st->SelfArrow(0)->IsVisible());
    EXPECT_EQ(st->NameLabel(0)->GetText(), "W0");
    EXPECT_EQ(st->NameLabel(0)->GetTextColor(), 0xFFFFA500u);
    EXPECT_NE(st->GetDancer(0)->m_pMilestoneBoard, nullptr);
}

TEST_F(GameplayCoupleStage, FiveSeatedFailsButMakesFiveDancers)
{
    CCoupleProbe* st = Build({{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}});
    const gameplay::SCouples& c = st->Couples();
    // A failed pairing does not stop the dancers from being made; they just belong to no couple,
    // hence -1 for each slot.
    EXPECT_EQ(c.setupFailed, 1);
    for (int s = 0; s < 5; ++s) {
        EXPECT_NE(st->GetDancer(s), nullptr) << s;
        EXPECT_NE(st->GetSeatDancer(s), nullptr) << s;
        EXPECT_EQ(c.CoupleOfSlot(uint8_t(s)), -1) << s;
    }
    EXPECT_EQ(st->GetDancer(5), nullptr);
}

TEST_F(GameplayCoupleStage, MetersOverEachCoupleAndFreedChildrenFirst)
{
    CCoupleProbe* st = Build({{1, 0}, {1, 1}, {2, 0}, {2, 1}});
    ASSERT_EQ(st->Couples().winkFrames.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const gameplay::SHeartMeter& m = st->Couples().meter[k];
        ASSERT_TRUE(m.big && m.front && m.record);
        ASSERT_NE(m.big->GetSet(), nullptr);
        const plat::math::Vector3 at = m.big->GetPosition();
        EXPECT_EQ(at.x, gameplay::CoupleSpot(k).heart.x);
        EXPECT_EQ(at.y, 60.0f);
        EXPECT_EQ(at.z, gameplay::CoupleSpot(k).heart.z);
        EXPECT_FLOAT_EQ(m.big->GetSet()->localScale.x, 0.3f);
        // userData is a bare pointer to the record the meter owns, so it is valid only as long as
        // that record.
        EXPECT_EQ(m.big->userData, m.record.get());
        EXPECT_TRUE(m.record->mode == 0 || m.record->mode == 1);
        EXPECT_EQ(m.record->index[0], 1u);
        EXPECT_EQ(m.record->index[1], 1u);
        EXPECT_EQ(m.record->count[0], 0u);
        EXPECT_TRUE(m.big->GetSet()->HasChild(m.front->GetSet()));
        for (int i = 0; i < 42; ++i) {
            ASSERT_TRUE(m.small[i]) << i;
            EXPECT_FALSE(m.small[i]->IsVisible()) << i;
        }
    }
    // Four seated make two couples, so the third meter stays empty. DestroyHearts must cope with
    // it too, as the loop below covers every meter.
    EXPECT_FALSE(st->Couples().meter[2].big);
    const uint32_t sets = CBillboardSet::GetSetCount();
    st->DestroyHearts();
    for (const gameplay::SHeartMeter& m : st->Couples().meter) {
        EXPECT_FALSE(m.big || m.front || m.record);
        for (const auto& h : m.small)
            EXPECT_FALSE(h);
    }
    // Each meter has 42 small hearts, one big and one front, so two meters give back 88 sets.
    // Comparing the counts before and after leaves out sets owned elsewhere.
    EXPECT_EQ(sets - CBillboardSet::GetSetCount(), 2u * 44u); // every heart's set, none twice
}

} // namespace gameplaycouplestage
