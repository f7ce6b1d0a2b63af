// The ending of a PK or family match on the fake clock: the phases and their waits, the tie
// without a plate, the host's draw and its 4025 bytes, 4026 once, the turn-plate dialog made
// with the result and deleted once finished (or passed over without a maker), the losers' poses
// and sound 59, the family win mark and the results dialog at the end.
#include "GameplayPkFixture.h"
#include "GameplaySongEndFixture.h"

#include <algorithm>

#include "data/player/PlayerInfoMgr.h"
#include "dialog/results/StatisticDlg.h"
#include "state/StateDialog.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "support/starter/StatisLayouts.h"
#include "system/base/RandomMT.h"

namespace gameplaypkending {

using gameplaypk::CPkProbe;
using gameplaypk::CPkRoom;

// A turn plate that finishes after three runs.
class CFakePlate : public IStateDialog {
public:
    explicit CFakePlate(int* runs, bool* gone) : m_runs(runs), m_gone(gone) {}
    ~CFakePlate() override { *m_gone = true; }
    void Run() override { ++*m_runs; }
    bool IsClosed() const override { return *m_runs >= 3; }
    void OnNetMsg(CMsg*) override {}
    int* m_runs;
    bool* m_gone;
};

class GameplayPkEnding : public gameplaypk::GameplayPk {
protected:
    GameplayPkEnding()
    {
        testsupport::WriteStatisFiles(m_fx.cwd.Path());
        GetStateServices().playEffect = [this](int effect, int, int) { sounds.push_back(effect); };
    }
    ~GameplayPkEnding() override
    {
        GetStateServices().playEffect = nullptr;
        GameplayLinks().turnPlate = nullptr;
    }
    CPkProbe* Ending(int scoreA, int scoreB, uint8_t mode = 1, bool plate = true, int local = 0)
    {
        m_room.reset(); // its seats go before the next room takes them
        m_room = std::make_unique<CPkRoom>(m_fx.cwd.Path(), *m_fx.room, 4, local, mode);
        GameplayRoomValues().turnPlateMark = plate ? 1 : 0;
        CPkProbe* st = Match();
        for (int s = 0; s < 4; ++s)
            st->GetDancer(s)->m_nScore = s < 2 ? scoreA : scoreB;
        st->StartPkEnding();
        return st;
    }
    // Frames of `ms` until the phase changes (at most `limit` frames); the time it took.
    uint32_t UntilPhaseChanges(CPkProbe* st, uint32_t ms = 100, int limit = 200)
    {
        const int phase = st->PkRounds().endingPhase;
        uint32_t waited = 0;
        for (int i = 0; i < limit && st->PkRounds().endingPhase == phase; ++i) {
            m_fx.clock->now += ms;
            waited += ms;
            st->StepPkEnding();
        }
        return waited;
    }
    std::vector<int> PhasesUntil(CPkProbe* st, int last, uint32_t ms = 100)
    {
        std::vector<int> seen{st->PkRounds().endingPhase};
        for (int i = 0; i < 400 && st->PkRounds().endingPhase != last; ++i) {
            m_fx.clock->now += ms;
            st->StepPkEnding();
            if (st->PkRounds().endingPhase != seen.back())
                seen.push_back(st->PkRounds().endingPhase);
        }
        return seen;
    }
    // Makes the shared generator's next draw give `r` from ((n >> 17) mod 6) - 1.
    static void NextDrawGives(int r)
    {
        for (int i = 0; i < 1000; ++i) {
            CRandomMT copy = CRandomMT::Get();
            if (int((copy.Next() >> 17) % 6) - 1 == r)
                return;
            CRandomMT::Get().Next();
        }
    }
    void TurnPlate(std::vector<uint8_t> bytes)
    {
        CMsg m(4026, bytes.data(), bytes.size());
        m_fx.current->OnNetMsg(&m);
    }
    std::unique_ptr<CPkRoom> m_room;
    std::vector<int> sounds;
};

TEST_F(GameplayPkEnding, ATieSkipsThePlate)
{
    CPkProbe* st = Ending(500, 500);
    const std::vector<int> want = {1, 4, 5, 7, 8, 9, 2, 6, 0};
    EXPECT_EQ(PhasesUntil(st, 0), want);
    EXPECT_TRUE(Sent(4025).empty());
    EXPECT_NE(st->GetStatisticDlg(), nullptr);
    EXPECT_EQ(m_fx.room->roomMessagesOn, 0);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(st->GetDancer(s)->m_bLifeLocked, 3);
    // 26 on the ending's start; no plate, no 59.
    EXPECT_EQ(sounds, std::vector<int>{26});
}

TEST_F(GameplayPkEnding, TheWaitsOfThePhases)
{
    CPkProbe* st = Ending(900, 500);
    while (st->PkRounds().endingPhase != 7)
        st->StepPkEnding();
    EXPECT_EQ(UntilPhaseChanges(st), 2000u); // 7 -> 8
    EXPECT_EQ(st->PkRounds().endingPhase, 8);
    EXPECT_EQ(UntilPhaseChanges(st), 3000u); // 8 -> 9
    EXPECT_EQ(st->PkRounds().endingPhase, 9);
    EXPECT_EQ(UntilPhaseChanges(st), 700u);  // 9 -> 2
    EXPECT_EQ(st->PkRounds().endingPhase, 2);
    TurnPlate({255, 255, 1, 1});
    EXPECT_EQ(UntilPhaseChanges(st), 3000u); // 2 -> 10
    EXPECT_EQ(st->PkRounds().endingPhase, 10);
    // Side A won: the end spots put the best scorer of side A first.
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, -30);
    EXPECT_EQ(st->GetDancer(0)->m_fHeading, 0.0f);
    EXPECT_EQ(st->GetDancer(1)->m_fHeading, 305.0f);
}

TEST_F(GameplayPkEnding, TheHostDrawsForTheLosingSide)
{
    for (int r : {2, -1}) {
        sounds.clear();
        CPkProbe* st = Ending(900, 500); // the local seat 0 is the host
        PhasesUntil(st, 2);
        NextDrawGives(r);
        UntilPhaseChanges(st, 3000, 1);
        const uint8_t b = uint8_t(r);
        // Seats 2 and 3 lost; seats 4 and 5 are empty.
        ASSERT_EQ(Sent(4025).size(), 1u) << r;
        EXPECT_EQ(Sent(4025)[0], (std::vector<uint8_t>{255, 255, b, b, 255, 255})) << r;
        EXPECT_EQ(m_room->Player(2).m_playSide, b);
        EXPECT_EQ(m_room->Player(0).m_playSide, 255);
        // The server answers for every seated player; a second answer is ignored.
        TurnPlate({255, 255, b, b});
        TurnPlate({0, 0, 0, 0});
        EXPECT_EQ(m_room->Player(0).m_playSide, 255);
        EXPECT_EQ(st->PkRounds().ending.plateResult, r);
        PhasesUntil(st, 3);
        const auto motions = SeatMotions(*st);
        // The winners play category 8 (the best scorer position 0), the losers their pose.
        EXPECT_EQ(motions[0], (std::array<int, 3>{0, 8, 0}));
        EXPECT_EQ(motions[1], (std::array<int, 3>{1, 8, 1}));
        if (r >= 0) {
            ASSERT_EQ(motions.size(), 4u);
            EXPECT_EQ(motions[2], (std::array<int, 3>{2, 19, 255})); // losing pose of result 2
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 59), 1);
        } else {
            EXPECT_EQ(motions.size(), 2u);
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 59), 0);
        }
        PhasesUntil(st, 0);
        EXPECT_NE(st->GetStatisticDlg(), nullptr);
    }
}

TEST_F(GameplayPkEnding, OnlyTheHostDrawsAndAShortAnswerReadsWhatIsThere)
{
    CPkProbe* st = Ending(500, 900, 1, true, 1); // seat 1 is not the host
    PhasesUntil(st, 2);
    UntilPhaseChanges(st, 3000, 1);
    EXPECT_TRUE(Sent(4025).empty());
    EXPECT_EQ(st->PkRounds().endingPhase, 2);
    TurnPlate({3, 255});
    EXPECT_EQ(m_room->Player(0).m_playSide, 3);
    EXPECT_EQ(m_room->Player(1).m_playSide, 255);
    EXPECT_EQ(st->PkRounds().ending.plateResult, 3);
}

TEST_F(GameplayPkEnding, TheTurnPlateDialogRunsUntilItFinishes)
{
    int runs = 0;
    bool gone = false;
    int32_t madeWith = -2;
    GameplayLinks().turnPlate = [&](int32_t result) -> std::unique_ptr<IStateDialog> {
        madeWith = result;
        return std::make_unique<CFakePlate>(&runs, &gone);
    };
    CPkProbe* st = Ending(900, 500);
    PhasesUntil(st, 2);
    TurnPlate({255, 255, 4, 4});
    EXPECT_EQ(madeWith, 4);
    PhasesUntil(st, 10);
    st->StepPkEnding();
    st->StepPkEnding();
    EXPECT_FALSE(gone);
    EXPECT_EQ(st->PkRounds().endingPhase, 10);
    st->StepPkEnding();
    EXPECT_TRUE(gone);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(st->PkRounds().endingPhase, 11);
}

TEST_F(GameplayPkEnding, WithoutAMakerThePlateIsPassedOver)
{
    CPkProbe* st = Ending(900, 500);
    PhasesUntil(st, 2);
    TurnPlate({255, 255, 0, 0});
    PhasesUntil(st, 10);
    st->StepPkEnding();
    EXPECT_EQ(st->PkRounds().endingPhase, 11);
}

TEST_F(GameplayPkEnding, WithoutThePlateMarkThePkEndingOpensTheResults)
{
    CPkProbe* st = Ending(900, 500, 1, false);
    EXPECT_EQ(PhasesUntil(st, 0), (std::vector<int>{1, 4, 5, 6, 0}));
    EXPECT_NE(st->GetStatisticDlg(), nullptr);
}

TEST_F(GameplayPkEnding, TheFamilyWinNeedsAWinnerOfTheOwnFamily)
{
    struct SCase {
        const char* winnersFamily;
        bool win;
    } cases[] = {{"Blue", true}, {"Red", false}, {"", false}};
    for (const SCase& c : cases) {
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        ASSERT_NE(players, nullptr);
        CPlayerInfo me;
        std::snprintf(me.m_name, sizeof me.m_name, "Me");
        std::snprintf(me.m_familyName, sizeof me.m_familyName, "Blue");
        players->AddOrUpdatePlayer(me, true, false);
        CPkProbe* st = Ending(900, 500, 7);
        std::snprintf(m_room->Player(1).m_familyName, sizeof m_room->Player(1).m_familyName, "%s", c.winnersFamily);
        std::snprintf(m_room->Player(2).m_familyName, sizeof m_room->Player(2).m_familyName, "Blue"); // a loser
        const std::vector<int> want = {1, 4, 5, 7, 8, 9, 11, 3};
        EXPECT_EQ(PhasesUntil(st, 3), want) << c.winnersFamily;
        EXPECT_EQ(st->PkRounds().ending.familyWin, c.win ? 1 : 0) << c.winnersFamily;
        const std::vector<int> kinds = EventKinds(*st);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 19), c.win ? 1 : 0);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 20), c.win ? 1 : 0);
    }
}

} // namespace gameplaypkending
