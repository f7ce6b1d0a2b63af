// Gem battle: the partner of the local seat among the room's three seat pairs, its name on the
// local panel and the room's gem value handed to the note engine when the song is prepared.
#include <gtest/gtest.h>

#include <string>

#include "data/room/RoomSession.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"

namespace gameplaygempartner {

// Pair i is firsts[i] with seconds[i], so the arrays are read as columns, and 255 fills a pair not
// in use. With {0, 2, 255} and {1, 3, 255} the pairs are 0-1 and 2-3, and local seat 2 gets
// partner 3. As an expected partnerSeat, 255 means there is none.
struct SPairCase {
    const char* what;
    uint8_t gameMode;
    uint8_t firsts[3], seconds[3];
    uint8_t localSeat;
    uint8_t partnerSeat;
    const char* opponent;
};

class GameplayGemPartner : public gameplayfixture::StateTestWithParam<SPairCase> {};

TEST_P(GameplayGemPartner, PartnerNameAndGemValueReachTheEngine)
{
    const SPairCase& c = GetParam();
    gameplayfixture::CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3}, c.localSeat);
    // The song room's constructor sets the game mode to 0, so the row's mode must be written after
    // it and before the song is prepared.
    m_fx.room->gameMode = c.gameMode;
    for (int i = 0; i < 3; ++i) {
        m_fx.room->vzTeamBytesA[i] = c.firsts[i];
        m_fx.room->vzTeamBytesB[i] = c.seconds[i];
    }
    // Set for the row outside the gem battle too, so that its expected 0 shows the mode holding
    // the value back.
    GameplayRoomValues().gemValue = 4242;
    CStateGameplay* st = EnterReady();
    ASSERT_GE(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    const CNewNote* note = st->GetNoteTrack()->GetNote();
    EXPECT_EQ(st->GetPartnerSeat(), c.partnerSeat) << c.what;
    EXPECT_EQ(note->GetOpponentName(), c.opponent) << c.what;
    EXPECT_EQ(note->GetGemValue(), c.gameMode == 8 ? 4242 : 0) << c.what;
}

// Only seats 0 to 3 hold players, named P0 to P3 by the song room. Partners 5 and 9 are still
// reported as seats, but with an empty name.
INSTANTIATE_TEST_SUITE_P(
    Pairs, GameplayGemPartner,
    ::testing::Values(SPairCase{"local seat first in its pair", 8, {0, 2, 255}, {1, 3, 255}, 2, 3, "P3"},
                      SPairCase{"local seat second in its pair", 8, {0, 2, 255}, {1, 3, 255}, 1, 0, "P0"},
                      SPairCase{"partner seat empty", 8, {0, 2, 255}, {5, 3, 255}, 0, 5, ""},
                      SPairCase{"partner is an onlooker seat", 8, {0, 2, 255}, {9, 3, 255}, 0, 9, ""},
                      SPairCase{"local seat in no pair", 8, {1, 2, 255}, {5, 3, 255}, 0, 255, ""},
                      SPairCase{"not a gem battle", 0, {0, 2, 255}, {1, 3, 255}, 0, 255, ""}));

} // namespace gameplaygempartner
