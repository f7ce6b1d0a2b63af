// The results message 4018 in state 10: rows written byte by byte for each mode's fields, the
// orders of the rows in the results dialog, the bookings of the local player and the room,
// and the bodies and values the state refuses.
#include "GameplaySongEndFixture.h"

#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/FreeModeGlobals.h"
#include "dialog/results/StatisticDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/songend/GameplayResultRows.h"
#include "ui/QelUIMgr.h"

namespace resultstest {

using gameplay::SResultLayout;
using gameplay::SResultRow;
using gameplayfixture::CSongRoom;
using songendfx::SBytes;

// The fields every row starts with: seat, perfect, cool, bad, miss, max combo, points, rank,
// gains A and B.
SBytes Head(uint8_t seat, uint8_t rank, uint32_t points)
{
    // Thirty bytes: 1 + 5 * 4 + 4 + 1 + 2 + 2. The fixed counts differ from one another, so a
    // reader that swaps two fields or takes one at a wrong width ends up with a wrong number in a
    // field the checks look at.
    return SBytes().U8(seat).U32(11).U32(12).U32(13).U32(14).U32(15).U32(points).U8(rank).U16(0x2101).U16(0x2202);
}
// Gain C, F, the song bonus, gain G, gain H.
SBytes Gains()
{
    // Fourteen bytes. Not used by the pet and mode 11 rows, which put fields of their own between
    // these and so write them out one by one.
    return SBytes().U32(31).U32(36).U8(1).U32(37).U8(38);
}
// Extra byte, extras A, B, C.
SBytes Extras()
{
    // Thirteen bytes. The pet row has no extra C and therefore writes its extras itself.
    return SBytes().U8(40).U32(41).U32(42).U32(43);
}

// One row form: the flags that describe it, a body written by hand to match them, and the check of
// what was read. The name goes into the trace, so a failure in the shared loop tells which form
// broke.
struct SLayoutCase {
    const char* name;
    SResultLayout layout;
    SBytes bytes;
    std::function<void(const SResultRow&)> check;
};

// Runs one loop over hand-written bodies, so the size function and the reader are both held
// against the same bytes. A field added to one of them but not to the other fails here. The flags
// are set one form at a time, except for the last case, which sets four at once to fix the order
// of the fields behind the tail byte.
TEST(GameplayResultRows, EachModesFieldsInOrder)
{
    SResultLayout plain;
    SResultLayout item;
    item.itemBattle = true;
    SResultLayout pet;
    pet.petMode = true;
    SResultLayout eleven;
    eleven.gainsDE = true;
    SResultLayout show;
    show.showTime = true;
    SResultLayout moveUp;
    moveUp.moveUp = true;
    SResultLayout hunt;
    hunt.hunt = true;
    hunt.degree = true;
    hunt.partner = true;
    hunt.award = true;
    const SLayoutCase cases[] = {
        {"plain (modes 0, 8)", plain,
         SBytes().Cat(Head(2, 1, 500)).Cat(Gains()).Cat(Extras()).U8(50).U8(7),
         [](const SResultRow& r) {
             EXPECT_EQ(r.m_bySeat, 2);
             EXPECT_EQ(r.m_nMissCount, 14u);
             EXPECT_EQ(r.m_nPoints, 500u);
             EXPECT_EQ(r.m_wGainB, 0x2202);
             EXPECT_EQ(r.m_nGainG, 37u);
             EXPECT_EQ(r.m_nExtraC, 43u);
             EXPECT_EQ(r.m_byTail, 50);
             EXPECT_EQ(r.m_byTokens, 7);
         }},
        {"item battle (mode 5)", item,
         SBytes().Cat(Head(0, 2, 1)).Cat(Gains()).U16(0xFFFE).Cat(Extras()).U8(50).U8(0),
         [](const SResultRow& r) {
             // The high bit is set on purpose: read into a signed 16-bit field this would come out
             // as -2 and not compare equal.
             EXPECT_EQ(r.m_wItemValue, 0xFFFE);
             EXPECT_EQ(r.m_byExtra, 40);
         }},
        {"pet (mode 6)", pet,
         SBytes().Cat(Head(1, 1, 9)).U32(61).U32(62).U8(63).U32(64).U32(65).U8(66).U8(40).U32(41).U32(42).U8(50).U8(3),
         [](const SResultRow& r) {
             // The pet values lie around gain F: value A, gain F, the flag, a value not checked
             // here, value C, the pet byte. After them come the extra byte and extras A and B,
             // then the tail and the tokens.
             EXPECT_EQ(r.m_nPetValueA, 61u);
             EXPECT_EQ(r.m_nGainF, 62u);
             EXPECT_EQ(r.m_byPetFlag, 63);
             EXPECT_EQ(r.m_nPetValueC, 65u);
             EXPECT_EQ(r.m_byPetByte, 66);
             EXPECT_EQ(r.m_nExtraB, 42u);
             EXPECT_EQ(r.m_byTail, 50);
             EXPECT_EQ(r.m_byTokens, 3);
         }},
        {"mode 11 without special mode", eleven,
         SBytes().Cat(Head(3, 1, 9)).U32(31).U32(34).U32(35).U32(36).U8(1).U32(37).U8(38).Cat(Extras()).U8(50).U8(0),
         [](const SResultRow& r) {
             // Gains D and E stand between C and F, so F moves eight bytes back compared with a
             // plain row.
             EXPECT_EQ(r.m_nGainD, 34u);
             EXPECT_EQ(r.m_nGainE, 35u);
             EXPECT_EQ(r.m_nGainF, 36u);
         }},
        {"show time: five bytes and a value", show,
         SBytes().Cat(Head(4, 1, 9)).Cat(Gains()).U8(1).U8(2).U8(3).U8(4).U8(255).U32(777).Cat(Extras()).U8(50).U8(2),
         [](const SResultRow& r) {
             // The last of the five bytes, at the top of its range: a signed byte would read -1.
             EXPECT_EQ(r.m_byShowTime[4], 255);
             EXPECT_EQ(r.m_nShowTimeValue, 777u);
             EXPECT_EQ(r.m_nExtraA, 41u);
             EXPECT_EQ(r.m_byTokens, 2);
         }},
        {"move-up (key style 3)", moveUp,
         SBytes().Cat(Head(5, 1, 9)).Cat(Gains()).Cat(Extras()).U32(71).U32(72).U32(73).U32(74).U32(75).U8(50).U8(0),
         [](const SResultRow& r) {
             // The five move-up values come after the extras and before the tail byte.
             EXPECT_EQ(r.m_nMoveUp[0], 71u);
             EXPECT_EQ(r.m_nMoveUp[4], 75u);
             EXPECT_EQ(r.m_byTail, 50);
         }},
        {"hunt, degree, partner and award", hunt,
         SBytes().Cat(Head(0, 1, 9)).Cat(Gains()).Cat(Extras()).U8(50).U32(81).U8(82).U32(0xFFFFFFF0).U16(84).U8(5).U8(9),
         [](const SResultRow& r) {
             EXPECT_EQ(r.m_nHuntValue, 81u);
             EXPECT_EQ(r.m_byHuntFlag, 82);
             // 0xFFFFFFF0 is -16 as a signed number. The row keeps the raw 32 bits;
             // ApplyDegreeDelta takes its delta in this same unsigned form.
             EXPECT_EQ(r.m_nDegreeDelta, 0xFFFFFFF0u);
             EXPECT_EQ(r.m_wPartnerValue, 84);
             // The tokens are not next to the tail byte here: the hunt, degree and partner fields
             // come between them, and the award byte follows the tokens.
             EXPECT_EQ(r.m_byTokens, 5);
             EXPECT_EQ(r.m_byAward, 9);
         }},
    };
    for (const SLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The plain row is 30 + 14 + 13 + 2 = 59 bytes; the hunt row adds 5 for the hunt, 4 for
        // the degree, 2 for the partner and 1 for the award, which makes 71.
        EXPECT_EQ(gameplay::ResultRowSize(c.layout), c.bytes.b.size());
        CMsg m(4018, c.bytes.b.data(), c.bytes.b.size());
        SResultRow r;
        ASSERT_TRUE(gameplay::ReadResultRow(m, c.layout, r));
        // Rows follow one another in a message without a separator, so a byte left over here would
        // shift the rows after it.
        EXPECT_EQ(m.GetRemaining(), 0u);
        c.check(r);
        // One byte short: the row is refused.
        CMsg cut(4018, c.bytes.b.data(), c.bytes.b.size() - 1);
        EXPECT_FALSE(gameplay::ReadResultRow(cut, c.layout, r));
    }
    // Show time carries nine bytes more than the same row without it.
    EXPECT_EQ(gameplay::ResultRowSize(show) - gameplay::ResultRowSize(plain), 9u);
}

// The degree test's row has a reader and an order of its own: the pass flag comes straight after
// the seat, which moves the counts back by one byte, and the row ends at gain H, with no extras,
// tail or tokens.
TEST(GameplayResultRows, DegreeRow)
{
    SBytes b = SBytes().U8(0).U8(1).U32(1).U32(2).U32(3).U32(4).U32(5).U32(6).U8(1).U16(7).U16(8).U32(9).U32(10)
                   .U8(2).U32(11).U8(12);
    CMsg m(4018, b.b.data(), b.b.size());
    SResultRow r;
    ASSERT_TRUE(gameplay::ReadDegreeRow(m, r));
    EXPECT_EQ(r.m_byPassFlag, 1);
    EXPECT_EQ(r.m_nPoints, 6u);
    EXPECT_EQ(r.m_bySongBonus, 2);
    EXPECT_EQ(r.m_byGainH, 12);
    EXPECT_EQ(m.GetRemaining(), 0u);
}

// Two rules in turn: the order inside one team, with the other three teams empty, and then the
// order of the teams among themselves.
TEST(GameplayResultRows, OrdersOfRanksAndTeams)
{
    auto row = [](uint8_t seat, uint8_t rank, uint32_t points) {
        SResultRow r;
        r.m_bySeat = seat;
        r.m_byRank = rank;
        r.m_nPoints = points;
        return r;
    };
    std::vector<SResultRow> teams[4];
    // Inside a team the lower rank comes first and equal ranks go by the higher points: seats 2
    // and 1 share rank 1 and stand 70 before 50, then seat 0 with rank 2.
    teams[0] = {row(0, 2, 10), row(1, 1, 50), row(2, 1, 70)};
    auto order = gameplay::OrderTeamRows(teams);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->m_bySeat, 2);
    EXPECT_EQ(order[1]->m_bySeat, 1);
    EXPECT_EQ(order[2]->m_bySeat, 0);

    std::vector<SResultRow> rooms[4];
    // The expected order puts the team at index 0 first, although its one row has rank 255. The
    // others follow by their best rank: index 2 with rank 1 (seats 0, 2), index 1 with rank 2
    // (seats 1, 3), index 3 with rank 3 (seat 4). Seat 2 has rank 5 and still comes before seat 1,
    // because a team's rows stay together.
    rooms[0] = {row(5, 255, 0)};
    rooms[1] = {row(1, 2, 0), row(3, 4, 0)};
    rooms[2] = {row(2, 5, 0), row(0, 1, 0)};
    rooms[3] = {row(4, 3, 0)};
    order = gameplay::OrderTeamRows(rooms);
    std::vector<int> seats;
    for (auto* r : order)
        seats.push_back(r->m_bySeat);
    EXPECT_EQ(seats, (std::vector<int>{5, 0, 2, 1, 3, 4}));
}

// The floor stops growing at level 10, so larger levels, up to the byte's 255, give the same
// value.
TEST(GameplayResultRows, DegreeFloors)
{
    EXPECT_EQ(gameplay::DegreeFloor(0), 0u);
    EXPECT_EQ(gameplay::DegreeFloor(4), 960u);
    EXPECT_EQ(gameplay::DegreeFloor(10), 28800u);
    EXPECT_EQ(gameplay::DegreeFloor(11), 28800u);
    EXPECT_EQ(gameplay::DegreeFloor(255), 28800u);
    // The delta is a signed number in an unsigned type: 100 - 50 = 50 lies below level 2's floor
    // and is raised to 80.
    EXPECT_EQ(gameplay::ApplyDegreeDelta(100, uint32_t(-50), 2), 80u);
    EXPECT_EQ(gameplay::ApplyDegreeDelta(100, 30, 2), 130u);
    EXPECT_EQ(gameplay::ApplyDegreeDelta(0, uint32_t(-1), 0), 0u);
    // 1 - 3 must come out as 0, not wrap round to a huge unsigned value.
    EXPECT_EQ(gameplay::ApplyDegreeDelta(1, uint32_t(-3), 0), 0u);
    EXPECT_EQ(gameplay::ApplyDegreeDelta(5, uint32_t(-5), 12), 28800u);
}

class GameplayResults : public songendfx::SongEndFixture {
protected:
    // Returns the manager's record, not the local copy, so a test can see through it what a
    // message changes.
    CPlayerInfo* Own(const char* name)
    {
        CPlayerInfo me;
        std::strcpy(me.m_name, name);
        m_fx.players->AddOrUpdatePlayer(me, true, false);
        return m_fx.players->GetOwnInfo();
    }
    // The ceremony's end opens the results dialog.
    void OpenResults(CStateGameplay* st)
    {
        // Step 6 is set directly instead of playing the ceremony through. The assertion below ends
        // only this helper when it fails; the calling test goes on.
        st->SetCeremonyStep(6);
        st->RunCeremony();
        ASSERT_NE(st->GetStatisticDlg(), nullptr);
    }
    // A plain row (mode 0 and 8 fields, award kind 0).
    static SBytes Plain(uint8_t seat, uint8_t rank, uint32_t points, uint8_t tokens = 0)
    {
        // Sixty bytes: the 59 of the plain layout and the award byte, which is the last zero.
        return SBytes().Cat(Head(seat, rank, points)).Cat(Gains()).Cat(Extras()).U8(50).U8(tokens).U8(0);
    }
    static SBytes Message(const std::vector<SBytes>& rows, uint32_t value = 0x1234, uint8_t roomByte = 0)
    {
        // The count is taken from the rows, so it always agrees with them here. Tests that need a
        // wrong count or a cut row build their body by hand.
        SBytes b;
        b.U32(uint32_t(rows.size()));
        for (const SBytes& r : rows)
            b.Cat(r);
        return b.U32(value).U8(roomByte).U8(0);
    }
};

TEST_F(GameplayResults, TeamRoomsShowTeamsByTheirBestRank)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3});
    // Seats 0 and 3 form team 2, seat 1 is team 1 and seat 2 is team 3. The best ranks are 1, 2
    // and 3 in that order, so P3 is shown before P1 although both have rank 2.
    const uint8_t teams[4] = {2, 1, 3, 2};
    for (int s = 0; s < 4; ++s)
        m_fx.room->seatPlayers[s]->m_roomTeam = teams[s];
    CStateGameplay* st = EnterReady();
    OpenResults(st);
    Deliver(st, 4018, Message({Plain(0, 1, 50, 2), Plain(1, 2, 40, 3), Plain(2, 3, 30), Plain(3, 2, 20)}));
    EXPECT_EQ(Text("nick%d", 1), "P0");
    EXPECT_EQ(Text("nick%d", 2), "P3");
    EXPECT_EQ(Text("nick%d", 3), "P1");
    EXPECT_EQ(Text("nick%d", 4), "P2");
    EXPECT_EQ(Text("rank%d", 2), "2");
    // Tokens are summed over all rows, not only the local player's: 2 + 3 + 0 + 0.
    EXPECT_EQ(st->TokenTotal(), 5u);
    EXPECT_EQ(st->ResultValue(), 0x1234u);
    // The song's end is in the replay, which turns to playback.
    ASSERT_NE(st->GetReplayRecorder(), nullptr);
    EXPECT_EQ(st->GetReplayRecorder()->GetState(), CReplayRecorder::STATE_PLAYING);
    // A second results message replaces the rows instead of adding four more.
    Deliver(st, 4018, Message({Plain(0, 1, 50), Plain(1, 2, 40), Plain(2, 3, 30), Plain(3, 2, 20)}));
    EXPECT_EQ(Text("nick%d", 5), "");
    EXPECT_EQ(Text("nick%d", 1), "P0");
}

TEST_F(GameplayResults, RingOrderFollowsTheRankBoard)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2});
    CPlayerInfo onlooker;
    std::strcpy(onlooker.m_name, "Eve");
    // The room keeps a bare pointer to this local object, so the seat has to be cleared before the
    // test returns.
    m_fx.room->seatPlayers[7] = &onlooker;
    CStateGameplay* st = EnterReady();
    SetScores(st, {100, 300, 200});
    // The board has to be ranked after the scores are set; it then reads P1, P2, P0, while the
    // message brings its rows in another order.
    st->UpdateNormalRanks();
    OpenResults(st);
    Deliver(st, 4018, Message({Plain(0, 3, 100), Plain(7, 255, 0), Plain(1, 1, 300), Plain(2, 2, 200)}));
    EXPECT_EQ(Text("nick%d", 1), "P1");
    EXPECT_EQ(Text("nick%d", 2), "P2");
    EXPECT_EQ(Text("nick%d", 3), "P0");
    EXPECT_EQ(Text("nick%d", 4), "Eve"); // no slot: the player count onwards
    m_fx.room->seatPlayers[7] = nullptr;
}

TEST_F(GameplayResults, ResultsBeforeTheDialogWaitForIt)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    for (int s = 0; s < 2; ++s)
        m_fx.room->seatPlayers[s]->m_roomTeam = 1;
    CStateGameplay* st = EnterReady();
    Deliver(st, 4018, Message({Plain(1, 1, 90), Plain(0, 2, 10)}));
    // The message is kept, not dropped, and opening the dialog uses it up.
    EXPECT_TRUE(st->HasPendingResult());
    EXPECT_EQ(st->GetStatisticDlg(), nullptr);
    OpenResults(st);
    EXPECT_FALSE(st->HasPendingResult());
    EXPECT_EQ(Text("nick%d", 1), "P1");
    EXPECT_EQ(Text("nick%d", 2), "P0");
}

TEST_F(GameplayResults, ShortBodiesAndBadSeatsAndTeams)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3});
    const uint8_t teams[4] = {1, 7, 255, 1};
    for (int s = 0; s < 4; ++s)
        m_fx.room->seatPlayers[s]->m_roomTeam = teams[s];
    CStateGameplay* st = EnterReady();
    OpenResults(st);
    // Seat 20 and team 7 are dropped with a log, team 255 silently; then a row cut short.
    SBytes cut = Plain(0, 1, 5);
    cut.b.resize(cut.b.size() - 10);
    SBytes b;
    // The count says six, but four whole rows and a cut one follow. Seat 3 is the only row that
    // passes the checks, and it is still shown. Reading ends at the cut row, so the value behind
    // the rows is not reached and stays 0.
    b.U32(6).Cat(Plain(20, 1, 9)).Cat(Plain(1, 1, 9)).Cat(Plain(2, 1, 9)).Cat(Plain(3, 2, 8)).Cat(cut);
    Deliver(st, 4018, b);
    EXPECT_EQ(Text("nick%d", 1), "P3");
    EXPECT_EQ(Text("nick%d", 2), "");
    EXPECT_EQ(st->ResultValue(), 0u);
    // An empty body reads nothing.
    Deliver(st, 4018, SBytes());
    EXPECT_EQ(st->GetStatisticDlg()->GetRevealedRows(), 0);
}

TEST_F(GameplayResults, ModeElevenSortsByRankThenPoints)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2});
    m_fx.room->gameMode = 11;
    for (int s = 0; s < 3; ++s)
        m_fx.room->seatPlayers[s]->m_roomTeam = 1;
    CStateGameplay* st = EnterReady();
    OpenResults(st);
    // The mode 11 row with gains D and E between C and F, and the award byte at the end.
    auto row = [](uint8_t seat, uint8_t rank, uint32_t points) {
        return SBytes().Cat(Head(seat, rank, points)).U32(31).U32(34).U32(35).U32(36).U8(0).U32(37).U8(0)
            .Cat(Extras()).U8(50).U8(0).U8(0);
    };
    Deliver(st, 4018, Message({row(0, 2, 10), row(1, 1, 50), row(2, 1, 70)}));
    EXPECT_EQ(Text("nick%d", 1), "P2");
    EXPECT_EQ(Text("nick%d", 2), "P1");
    EXPECT_EQ(Text("nick%d", 3), "P0");
}

// A free-mode song of two: the bonus marks show and blink every 300 ms, the players past the first
// read 1, both rows read place 8 and the won and lost effects are let go unplayed.
TEST_F(GameplayResults, FreeModeBlinksTheBonusAndPlacesReadEight)
{
    // The free-mode globals outlive a test, so they are reset before the room is set up and again
    // at the end; otherwise one test's values would reach the next.
    ResetFreeModeGlobals();
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->gameMode = 11;
    // Has to come after the mode is set, and before the state is entered and the dialog opened.
    m_fx.room->freeMode.Update();
    ASSERT_EQ(m_fx.room->freeMode.active, 1);
    for (int s = 0; s < 2; ++s)
        m_fx.room->seatPlayers[s]->m_roomTeam = 1;
    CStateGameplay* st = EnterReady();
    OpenResults(st);
    CStatisticDlg* dlg = st->GetStatisticDlg();
    for (const char* n : {"eftExp", "FM_Exp", "eftG", "FM_G"})
        EXPECT_TRUE(m_fx.Ctl(n) && m_fx.Ctl(n)->IsVisible()) << n;
    auto row = [](uint8_t seat, uint8_t rank, uint32_t points) {
        return SBytes().Cat(Head(seat, rank, points)).U32(31).U32(34).U32(35).U32(36).U8(0).U32(37).U8(0)
            .Cat(Extras()).U8(50).U8(0).U8(0);
    };
    Deliver(st, 4018, Message({row(0, 1, 50), row(1, 2, 20)}));
    // The rows carry ranks 1 and 2; the shown place does not come from them.
    EXPECT_EQ(Text("rank%d", 1), "8");
    EXPECT_EQ(Text("rank%d", 2), "8");
    auto number = [this](const char* n) {
        auto* label = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_fx.Ctl(n));
        // -1 stands for a control that is missing or is not a number label.
        return label ? label->GetShownValue() : -1;
    };
    dlg->Update();
    EXPECT_FALSE(dlg->HasWinLoseEffects());
    EXPECT_EQ(number("FM_Exp"), 1);
    EXPECT_EQ(number("FM_G"), 1);
    const int32_t first = number("eftExp");
    // Just past the 300 ms, so this update switches the marks. The 200 ms added below count from
    // this switch, not from the start, and are too short for another.
    m_fx.clock->now += 301;
    dlg->Update();
    EXPECT_NE(number("eftExp"), first);
    EXPECT_EQ(number("eftExp"), number("eftG"));
    m_fx.clock->now += 200;
    const int32_t held = number("eftExp");
    dlg->Update();
    EXPECT_EQ(number("eftExp"), held) << "not before 300 ms";
    ResetFreeModeGlobals();
}

// A free-mode song played alone hides the four bonus controls.
TEST_F(GameplayResults, FreeModeAloneHidesTheBonus)
{
    ResetFreeModeGlobals();
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    m_fx.room->gameMode = 11;
    m_fx.room->freeMode.Update();
    CStateGameplay* st = EnterReady();
    OpenResults(st);
    for (const char* n : {"eftExp", "FM_Exp", "eftG", "FM_G"})
        EXPECT_FALSE(m_fx.Ctl(n)->IsVisible()) << n;
    ResetFreeModeGlobals();
}

TEST_F(GameplayResults, DegreeTestRaisesTheLevelOncePerMessage)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    m_fx.room->gameMode = 9;
    CPlayerInfo* own = Own("P0");
    own->m_angelLevel = 3;
    CStateGameplay* st = EnterReady();
    OpenResults(st);
    // A count of one and a single degree row. Unlike the other bodies it ends with the row,
    // without the closing value and bytes.
    SBytes b = SBytes().U32(1).U8(0).U8(1).U32(1).U32(2).U32(3).U32(4).U32(5).U32(6).U8(1).U16(7).U16(8).U32(9)
                   .U32(10).U8(2).U32(11).U8(12);
    Deliver(st, 4018, b);
    EXPECT_EQ(own->m_angelLevel, 4);
    EXPECT_EQ(own->m_tailByte1, 1);
    EXPECT_EQ(m_fx.room->seatPlayers[0]->m_songCounter, 2);
    EXPECT_EQ(Text("nick%d", 1), "P0");
    Deliver(st, 4018, b);
    // The same body again raises the level once more: a repeated message is not recognised as one
    // already handled.
    EXPECT_EQ(own->m_angelLevel, 5);
}

} // namespace resultstest

namespace resultstest {

// Follows the whole way out: the rows are revealed, the button is clicked, the fade runs, the
// dialog goes and the next state is set. The click comes only after both rows are revealed.
TEST_F(GameplayResults, LeavingTheResultsGoesToTheChosenState)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CStateGameplay* st = EnterReady();
    OpenResults(st);
    Deliver(st, 4018, Message({Plain(0, 1, 90), Plain(1, 2, 10)}));
    // The frame only runs the dialog while it is open.
    ASSERT_TRUE(Frames(st, [&] { return st->GetStatisticDlg()->GetRevealedRows() == 2; }, 200));
    m_fx.Click("ok");
    ASSERT_TRUE(st->GetStatisticDlg()->IsLeaving());
    // The state waits for the fade (drawn by the frame's render pass) before it leaves.
    Frames(st, [] { return false; }, 3);
    // The condition above is never true, so all three frames run, and the dialog is still there
    // while the fade lasts.
    ASSERT_NE(st->GetStatisticDlg(), nullptr);
    // Ends the fade by hand, since nothing is drawn here that would finish it; the state then
    // leaves within five frames.
    m_fx.ui->StopFade();
    ASSERT_TRUE(Frames(st, [&] { return st->GetStatisticDlg() == nullptr; }, 5));
    EXPECT_EQ(st->GetNextState(), 6);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
}

} // namespace resultstest
