// The results message 4018 of the couple game, written byte by byte: the couples shown in the
// order of their best rows (won, then second, then the rest in team order), a team's rows by
// place and then score, team 0 and unknown teams left out, the names and teams from the room's
// seat bytes, the levels raised, the counters and bytes kept, the pet game's row layout, cut
// rows and bad seats, and 4042 naming the winning couple's seats.
#include "GameplayCoupleFixture.h"
#include "GameplaySongEndFixture.h"

#include <string>
#include <vector>

#include "dialog/results/StatisticDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "support/starter/StatisLayouts.h"

namespace gameplaycoupleresult {

using gameplaycouple::CCoupleProbe;
using songendfx::SBytes;

struct SRow {
    uint8_t seat, place;
    uint32_t score;
    uint8_t levelUp = 0, counterStep = 0, ownResult = 0;
};

// A row as the server writes it for a room of game mode 2 without show time, key style 0.
SBytes Row(const SRow& r, bool pet = false)
{
    SBytes b;
    b.U8(r.seat)
        .U32(11).U32(12).U32(13).U32(14) // perfect, cool, bad, miss
        .U32(15).U32(r.score)            // combo, score
        .U8(r.place)
        .U16(0x0101).U16(0x0202); // the two 16-bit values
    if (pet)
        b.U32(41).U32(42).U8(1).U32(44).U32(45).U8(6); // pet gains, cookies, mood, pet level
    else
        b.U32(31).U32(32).U8(r.levelUp).U32(34).U8(0); // experience, coins, level up, money, task
    return b.U8(1).U32(60).U32(70).U32(71)                 // no reminder, minutes, prize, bonus
        .U8(9)                                             // award kind
        .U8(r.counterStep).U8(r.ownResult);
}

SBytes Results(const std::vector<SRow>& rows, uint32_t count, bool pet = false)
{
    SBytes b;
    b.U32(count);
    for (const SRow& r : rows)
        b.Cat(Row(r, pet));
    return b.U32(0x1234).U8(1);
}

class GameplayCoupleResult : public gameplaycouple::GameplayCouple {
protected:
    GameplayCoupleResult() { testsupport::WriteStatisFiles(m_fx.cwd.Path()); }
    ~GameplayCoupleResult() override { DropState(); }
    // Six players of teams 1, 1, 2, 2, 3, 3; the seat bytes as the room's start answer leaves them.
    CCoupleProbe* Open(const std::vector<uint8_t>& teams = {1, 1, 2, 2, 3, 3})
    {
        std::vector<gameplaycouple::SSeat> seats;
        for (size_t s = 0; s < teams.size(); ++s)
            seats.push_back({teams[s], uint8_t(s & 1)});
        CCoupleProbe* st = Build(seats);
        for (size_t s = 0; s < teams.size(); ++s) {
            m_fx.room->seatTexts[s] = Player(int(s)).m_name;
            m_fx.room->seatBytesA[s] = teams[s];
            m_fx.room->seatBytesB[s] = uint8_t(10 + s);
        }
        st->OpenStatisticDlg(0, 0);
        ClearSent();
        return st;
    }
    void Deliver(const SBytes& body)
    {
        CMsg m(4018, body.b.data(), body.b.size());
        m_fx.current->OnNetMsg(&m);
    }
    std::vector<std::string> Nicks(int n) const { return gameplayfixture::ResultNicks(m_fx, n); }
    std::vector<uint8_t> Winners() const
    {
        const auto sent = Sent(4042);
        return sent.empty() ? std::vector<uint8_t>{} : sent.back();
    }
};

TEST_F(GameplayCoupleResult, CouplesInTheOrderOfTheirBestRows)
{
    struct SCase {
        const char* what;
        std::vector<SRow> rows;
        std::vector<std::string> order;
        std::vector<uint8_t> winners; // 4042
    } cases[] = {
        {"best places 2, 1, 3: team 2 first",
         {{0, 2, 500}, {1, 4, 400}, {2, 1, 900}, {3, 3, 600}, {4, 5, 300}, {5, 6, 200}},
         {"P2", "P3", "P0", "P1", "P4", "P5"},
         {0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"equal places: the higher score first",
         {{0, 2, 500}, {1, 2, 400}, {2, 1, 100}, {3, 1, 200}, {4, 3, 300}, {5, 3, 900}},
         {"P3", "P2", "P0", "P1", "P5", "P4"},
         {0xFF, 0xFF, 0xFE, 0xFE, 0xFF, 0xFF}},
        {"a best place of 3 comes after the places 1 and 2",
         {{0, 3, 500}, {1, 4, 400}, {2, 1, 900}, {3, 1, 600}, {4, 2, 300}, {5, 5, 200}},
         {"P2", "P3", "P4", "P5", "P0", "P1"},
         {0xFF, 0xFF, 0xFE, 0xFE, 0xFF, 0xFF}},
    };
    for (const SCase& c : cases) {
        CCoupleProbe* st = Open();
        m_fx.room->resultsArrived = 1;
        m_fx.room->roomMessagesOn = 0;
        Deliver(Results(c.rows, uint32_t(c.rows.size())));
        EXPECT_EQ(Nicks(6), c.order) << c.what;
        EXPECT_EQ(Winners(), c.winners) << c.what;
        EXPECT_EQ(m_fx.room->resultsArrived, 0) << c.what;
        EXPECT_EQ(m_fx.room->roomMessagesOn, 1) << c.what;
        EXPECT_EQ(st->ResultValue(), 0x1234u);
        EXPECT_EQ(GameplayRoomValues().resultByte, 1);
        EXPECT_EQ(st->GetReplayRecorder()->GetState(), CReplayRecorder::STATE_PLAYING);
        DropState();
    }
}

TEST_F(GameplayCoupleResult, BytesKeptLevelsRaisedAndBadRowsLeftOut)
{
    CCoupleProbe* st = Open({1, 1, 0, 7});
    m_fx.room->localSeat = 1;
    const uint16_t level = Player(0).m_level;
    std::vector<SRow> rows = {
        {0, 1, 500, 2, 3, 40},
        {1, 1, 400, 0, 4, 77}, // the own row: its own-result byte is the room's
        {2, 2, 300, 0, 5, 0},  // team 0: no couple, not shown
        {3, 2, 200, 0, 6, 0},  // team 7: no list
        {16, 2, 100, 0, 7, 0}, // no such seat: dropped
    };
    // Six rows announced, five sent: the sixth is cut (and the grow value and event byte with it).
    SBytes body = Results(rows, 6);
    body.b.resize(body.b.size() - 5);
    Deliver(body);
    EXPECT_EQ(Nicks(3), (std::vector<std::string>{"P0", "P1", ""}))
        << "team 0, team 7 and the bad seat are not shown";
    EXPECT_EQ(Player(0).m_level, uint16_t(level + 2));
    EXPECT_EQ(st->TokenTotal(), 3u + 4u + 5u + 6u) << "the dropped seat adds nothing";
    EXPECT_EQ(GameplayRoomValues().awardByte, 77);
    EXPECT_EQ(Winners(), (std::vector<uint8_t>{0xFE, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(GameplayCoupleResult, ThePetGamesRowLayout)
{
    Open({1, 1, 2, 2});
    m_fx.room->gameMode = 6; // the room's byte, the song's mode stays the couple game
    Deliver(Results({{0, 2, 500}, {1, 2, 400}, {2, 1, 900}, {3, 1, 100}}, 4, true));
    EXPECT_EQ(Nicks(4), (std::vector<std::string>{"P2", "P3", "P0", "P1"}));
    EXPECT_EQ(Winners(), (std::vector<uint8_t>{0xFF, 0xFF, 0xFE, 0xFE, 0xFF, 0xFF}));
    m_fx.room->gameMode = 2;
}

TEST_F(GameplayCoupleResult, NothingWithoutTheResultsDialog)
{
    std::vector<gameplaycouple::SSeat> seats = {{1, 0}, {1, 1}};
    Build(seats);
    ClearSent();
    // Before the dialog the state keeps the message for it; nothing is answered yet.
    Deliver(Results({{0, 1, 500}, {1, 1, 400}}, 2));
    EXPECT_TRUE(Sent(4042).empty());
}

} // namespace gameplaycoupleresult
