// The results message 4018 of a PK or family match, written byte by byte: the sides by seat,
// their order by place and score, the winning side first, the tie, the best score up to the
// local player's row, the two 16-bit values by game mode, and the rows the dialog cannot hold.
#include "GameplayPkFixture.h"
#include "GameplaySongEndFixture.h"

#include "2DControl/CtlLabel.h"
#include "dialog/results/StatisticDlg.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/pk/PkResults.h"
#include "support/starter/StatisLayouts.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"

namespace gameplaypkresults {

using gameplaypk::CPkProbe;
using gameplaypk::CPkRoom;
using songendfx::SBytes;

struct SRow {
    uint8_t seat, place;
    int32_t score;
};

// A row as the server writes it in a room without show time in key style 0.
SBytes Row(const SRow& r)
{
    return SBytes()
        .U8(r.seat)
        .U32(11).U32(12).U32(13).U32(14) // perfect, cool, bad, miss
        .U32(15).U32(uint32_t(r.score))  // combo, score
        .U8(r.place)
        .U16(0x0101).U16(0x0202)         // the two 16-bit values
        .U32(31).U32(32).U8(1)           // experience, coins, level up
        .U32(34).U8(0)                   // money, level task
        .U8(1).U32(60).U32(70).U32(71)   // no reminder, minutes, prize, bonus experience
        .U8(9).U8(0).U8(0);              // award kind, two unused bytes
}

SBytes Results(const std::vector<SRow>& rows, uint32_t grow = 0x1234, uint8_t event = 0)
{
    SBytes b;
    b.U32(uint32_t(rows.size()));
    for (const SRow& r : rows)
        b.Cat(Row(r));
    return b.U32(grow).U8(event);
}

class GameplayPkResults : public gameplaypk::GameplayPk {
protected:
    GameplayPkResults() { testsupport::WriteStatisFiles(m_fx.cwd.Path()); }
    CPkProbe* Open(int seated, int local, uint8_t mode = 1)
    {
        m_pk.reset(); // its seats go before the next room takes them
        m_pk = std::make_unique<CPkRoom>(m_fx.cwd.Path(), *m_fx.room, seated, local, mode);
        for (int s = 0; s < seated; ++s) {
            m_fx.room->seatTexts[s] = m_fx.room->seatPlayers[s]->m_name;
            m_fx.room->seatBytesA[s] = m_fx.room->seatPlayers[s]->m_roomTeam;
        }
        CPkProbe* st = Match();
        st->OpenStatisticDlg(0, 0);
        return st;
    }
    void Deliver4018(const SBytes& body)
    {
        CMsg m(4018, body.b.data(), body.b.size());
        m_fx.current->OnNetMsg(&m);
    }
    std::vector<std::string> Nicks(int n) const
    {
        std::vector<std::string> out;
        for (int row = 1; row <= n; ++row)
            out.push_back(gameplayfixture::ResultNick(m_fx, row));
        return out;
    }
    std::unique_ptr<CPkRoom> m_pk;
};

TEST_F(GameplayPkResults, SidesByPlaceAndScoreWinnersFirst)
{
    struct SCase {
        const char* what;
        int seated;
        std::vector<SRow> rows;
        std::vector<std::string> order; // dialog rows
        bool tie;
        const char* rank1; // the first row's place: 7 marks places that differ between the sides
    } cases[] = {
        {"six rows", 6, {{0, 1, 10}, {1, 2, 20}, {2, 3, 30}, {3, 4, 40}, {4, 5, 50}, {5, 6, 60}},
         {"P0", "P1", "P2", "P3", "P4", "P5"}, false, "7"},
        {"four rows: third places never shown", 4, {{3, 2, 40}, {2, 1, 30}, {1, 1, 20}, {0, 2, 10}},
         {"P1", "P0", "P2", "P3"}, true, "1"},
        {"odd count", 6, {{0, 1, 10}, {1, 2, 20}, {2, 3, 30}, {3, 4, 40}, {4, 5, 50}},
         {"P0", "P1", "P2", "P3"}, false, "7"},
        {"side B first", 4, {{0, 2, 10}, {1, 3, 20}, {2, 1, 30}, {3, 4, 40}}, {"P2", "P3", "P0", "P1"}, false, "7"},
        {"equal places: the higher score first", 4, {{0, 1, 900}, {1, 1, 1200}, {2, 2, 30}, {3, 2, 40}},
         {"P1", "P0", "P3", "P2"}, false, "7"},
        // A match's places by side, as the demo's: the winning side first, the mark on its row.
        {"sides placed 2 and 1", 4, {{0, 2, 0}, {1, 2, 3000}, {2, 1, 16000}, {3, 1, 14000}},
         {"P2", "P3", "P1", "P0"}, false, "7"},
        {"every row first", 4, {{0, 1, 10}, {1, 1, 20}, {2, 1, 30}, {3, 1, 40}}, {"P1", "P0", "P3", "P2"}, true, "1"},
    };
    for (const SCase& c : cases) {
        CPkProbe* st = Open(c.seated, 0);
        m_fx.room->resultsArrived = 1;
        m_fx.room->roomMessagesOn = 0;
        Deliver4018(Results(c.rows));
        EXPECT_EQ(Nicks(int(c.order.size())), c.order) << c.what;
        EXPECT_EQ(st->PkRounds().tieMark, c.tie ? 1 : 0) << c.what;
        auto* rank1 = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("rank1"));
        ASSERT_NE(rank1, nullptr);
        EXPECT_EQ(rank1->GetText(), c.rank1) << c.what;
        EXPECT_EQ(m_fx.room->resultsArrived, 0);
        EXPECT_EQ(m_fx.room->roomMessagesOn, 1);
        EXPECT_EQ(st->ResultValue(), 0x1234u);
        EXPECT_FALSE(m_fx.Ctl("win2")->IsVisible());
        // The song's end is recorded and the replay plays back.
        EXPECT_EQ(st->GetReplayRecorder()->GetState(), CReplayRecorder::STATE_PLAYING);
    }
}

TEST_F(GameplayPkResults, TheBestScoreCountsRowsUpToTheOwnOne)
{
    struct SCase {
        int local;
        std::vector<SRow> rows;
        const char* best;
    } cases[] = {
        {1, {{0, 1, 500}, {1, 2, 300}, {2, 1, 900}, {3, 2, 100}}, "500"},
        {0, {{0, 1, -20}, {1, 2, 300}, {2, 1, 900}, {3, 2, 100}}, "0"},
        {3, {{0, 1, 500}, {1, 2, 300}, {2, 1, 900}, {3, 2, 100}}, "900"},
    };
    for (const SCase& c : cases) {
        Open(4, c.local);
        Deliver4018(Results(c.rows));
        auto* best = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("bestscore"));
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->GetText(), c.best) << c.local;
    }
}

TEST_F(GameplayPkResults, LevelUpsRaiseTheSeatsRecords)
{
    Open(4, 0);
    const uint16_t level = m_pk->Player(2).m_level;
    Deliver4018(Results({{0, 1, 10}, {1, 2, 20}, {2, 1, 30}, {3, 2, 40}}));
    EXPECT_EQ(m_pk->Player(2).m_level, level + 1);
}

TEST(GameplayPkResultRow, FieldsByModeShowTimeAndKeyStyle)
{
    struct SCase {
        bool family, showTime, moveUp;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}};
    for (const SCase& c : cases) {
        SBytes b;
        b.U8(4).U32(1).U32(2).U32(3).U32(4).U32(5).U32(6).U8(2).U16(0x0A0B).U16(0x0C0D);
        b.U32(31).U32(32).U8(1).U32(34).U8(35);
        if (c.showTime)
            b.U8(51).U8(52).U8(53).U8(54).U8(55).U32(56);
        b.U8(1).U32(60).U32(70).U32(71);
        if (c.moveUp)
            b.U32(81).U32(82).U32(83).U32(84).U32(85);
        b.U8(9).U8(0xEE).U8(0xEE);
        CMsg m(4018, b.b.data(), b.b.size());
        CPlayerInfo p;
        gameplay::ReadPkResultRow(m, p, c.family, c.showTime, c.moveUp);
        ASSERT_FALSE(m.HasError());
        EXPECT_EQ(m.GetRemaining(), 0u);
        EXPECT_EQ(p.m_seat, 4);
        EXPECT_EQ(p.m_statValues[2], 1); // perfect
        EXPECT_EQ(p.m_statValues[3], 2);
        EXPECT_EQ(p.m_statValues[4], 3);
        EXPECT_EQ(p.m_statValues[6], 4); // miss
        EXPECT_EQ(p.m_statValues[0], 5); // combo
        EXPECT_EQ(p.m_statValues[1], 6); // score
        EXPECT_EQ(p.m_profileByte2, 2);
        const int at = c.family ? 0 : 2;
        EXPECT_EQ(p.m_resultShorts[at], 0x0A0B);
        EXPECT_EQ(p.m_resultShorts[at + 1], 0x0C0D);
        EXPECT_EQ(p.m_resultShorts[2 - at], 0);
        EXPECT_EQ(p.m_experience, 31);
        EXPECT_EQ(p.m_wornItems[CPlayerInfo::kWornSlots - 1], 32);
        EXPECT_EQ(p.m_profileByte1, 1);
        EXPECT_EQ(p.m_moneyValues[1], 34);
        EXPECT_EQ(p.m_levelTaskFlag, 35);
        EXPECT_EQ(p.m_explosionBytes[4], c.showTime ? 55 : 0);
        EXPECT_EQ(p.m_showTimeBonus, c.showTime ? 56 : 0);
        EXPECT_EQ(p.m_onlineTimeHidden, 1);
        EXPECT_EQ(p.m_onlineMinutes, 60);
        EXPECT_EQ(p.m_miscValues1[0], 70);
        EXPECT_EQ(p.m_miscValues1[1], 71);
        EXPECT_EQ(p.m_statValues[5], c.moveUp ? 81 : 0);
        EXPECT_EQ(p.m_statValues[10], c.moveUp ? 85 : 0);
        EXPECT_EQ(p.m_statBytes[0], 9);
    }
}

TEST_F(GameplayPkResults, RowsTheDialogCannotHoldAreDropped)
{
    CLogMgr log((m_fx.cwd.Path() + "/pk-results.xml").c_str());
    const auto warnings = [&log] { return log.GetDefaultTarget()->GetEventCount(); };
    Open(4, 0);
    // Eight rows: seat 7 lies past side B's three places, the rows past the sixth are not stored.
    const unsigned before = warnings();
    Deliver4018(Results({{0, 1, 10}, {1, 2, 20}, {2, 1, 30}, {3, 2, 40}, {7, 1, 50}, {5, 1, 60}, {6, 1, 70}, {4, 1, 80}}));
    EXPECT_GE(warnings() - before, 3u);
    // A cut row ends the rows (logged); nothing after it is read.
    CPkProbe* st = Open(4, 0);
    SBytes cut = Results({{0, 1, 10}, {1, 2, 20}, {2, 1, 30}, {3, 2, 40}});
    cut.b.resize(4 + 3 * Row({0, 0, 0}).b.size() + 5);
    const unsigned beforeCut = warnings();
    Deliver4018(cut);
    EXPECT_GE(warnings() - beforeCut, 1u);
    EXPECT_EQ(st->ResultValue(), 0u);
}

} // namespace gameplaypkresults
