// State 10 on a fake network client: loading to the ready report, the dancers' slots and
// places, the start and its refusals, a player leaving, the segment reports of a whole song,
// and the bad input the state refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstring>
#include <functional>
#include <string>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/show3d/CtlNotesShow.h"
#include "note/chart/SongListMgr.h"
#include "note/engine/NewNote.h"
#include "support/files/ChartWriter.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteTrack.h"
#include "state/StateDialog.h"
#include "state/StateMgr.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/options/GameOption.h"
#include "support/LoginFixture.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"

namespace gameplaystate {

using gameplayfixture::CSongRoom;

// Each test gets a fresh login fixture, fake network client and default room values from the base.
// The usual order is a CSongRoom first, then changes to the room or GameplayRoomValues(), then
// EnterReady(), because the loading reads those values while it runs.
class GameplayState : public gameplayfixture::StateTest {
protected:
    // Plays the server's part: `fill` writes the body, then the message goes straight to the
    // current state's OnNetMsg, so its effect can be checked on return without running a frame.
    // The message lives on the stack, so a handler must not keep its address.
    void Deliver(uint16_t id, const std::function<void(CMsg&)>& fill)
    {
        CMsg m(id);
        fill(m);
        // Called between writing and reading. The written body has to survive it, since the tests
        // below depend on the seats and start times arriving.
        m.Clear();
        m_fx.current->OnNetMsg(&m);
    }
};

TEST_F(GameplayState, LoadsTheSongAndReportsReady)
{
    // The list names the occupied seats. The local player sits on seat 0 unless a further argument
    // gives another seat.
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 2, 5});
    CStateGameplay* st = EnterReady();
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    // Comparing the whole list also proves that loading sent nothing besides the ready report. It
    // is an ASSERT because the next two checks index entry 0; m_flags runs parallel to m_sent.
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{4027});
    EXPECT_EQ(m_net->m_flags[0], 0);
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 0u);
    EXPECT_FALSE(st->IsBusy());
    // Seats 0, 2 and 5 take slots 0, 1 and 2.
    EXPECT_EQ(st->SeatToSlot(0), 0);
    // 255 is the answer for a seat that has no dancer; slots are numbered without gaps, seats are
    // not.
    EXPECT_EQ(st->SeatToSlot(1), 255);
    EXPECT_EQ(st->SeatToSlot(2), 1);
    EXPECT_EQ(st->SeatToSlot(5), 2);
    EXPECT_EQ(st->GetMyDancer(), st->GetDancer(0));
    EXPECT_EQ(st->GetMySlot(), 0);
    // Three players in stage layout 0 with the centre seat 0: the centre player at (0, 0, 0),
    // the others at (-50, 0, 50) and (50, 0, 50) in seat order.
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, 0);
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos.x, -50);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.x, 50);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.z, 50);
    // 500 ms a beat is 60000 / 500 = 120 beats a minute.
    EXPECT_EQ(st->MsPerBeat(), 500);
    // Song value 200: the second row of thresholds, handed to the local dancer.
    EXPECT_EQ(st->LevelThresholds()[0], 120);
    EXPECT_EQ(st->GetMyDancer()->m_nLevelThreshold[2], 320);
    EXPECT_EQ(st->LifeDeltas()[3], -50);
    EXPECT_EQ(st->GetDancer(1)->m_nLifeMax, 1000);
    EXPECT_STREQ(st->GetDancer(1)->m_szName, "P2");
    // The play time (8 s) is too short for either reminder second.
    EXPECT_EQ(st->CheerAt(0), 0);
    EXPECT_EQ(st->CheerAt(1), 0);
    ASSERT_NE(st->GetReplayRecorder(), nullptr);
    EXPECT_EQ(st->RoomBlockWords()[6], gameplayfixture::kSongId);
}

// Seats 0 and 2 are team 2 and stand at -25 and -75; seats 1 and 3 are team 1 and stand at 25 and
// 75. Within a side the lower seat stands nearer the middle.
TEST_F(GameplayState, TeamLayoutGivesSidesInSeatingOrder)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3});
    m_fx.room->teamLayout = 1;
    const uint8_t teams[4] = {2, 1, 2, 1};
    // The team bytes are written through the room's seat pointers, so the song room must already
    // have seated its players, and the state must not have been entered yet.
    for (int s = 0; s < 4; ++s)
        m_fx.room->seatPlayers[s]->m_roomTeam = teams[s];
    CStateGameplay* st = EnterReady();
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, -25);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.x, -75);
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos.x, 25);
    EXPECT_EQ(st->GetDancer(3)->m_vBasePos.x, 75);
    // The first seat of each team is its centre: seat 1 for team 1 (index 0) and seat 0 for team 2
    // (index 1). An index past the two sides gives -1.
    EXPECT_EQ(st->CentreSeat(0), 1);
    EXPECT_EQ(st->CentreSeat(1), 0);
    EXPECT_EQ(st->CentreSeat(2), -1);
}

TEST_F(GameplayState, CentreSeatNotSeatedStaysInsideTheRow)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3, 4, 5});
    // Set after the fixture's constructor, which resets these values, and before entering, when
    // the places are given out.
    GameplayRoomValues().centreSeat = 9; // an onlooker seat: no playing seat stands at the centre
    CStateGameplay* st = EnterReady();
    // The others take entries 1..5; the sixth keeps its base position instead of entry 6.
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, -100);
    EXPECT_EQ(st->GetDancer(5)->m_vBasePos.x, 0);
    EXPECT_EQ(st->GetDancer(5)->m_vBasePos.z, 0);
}

// Seat 7 is the local one but is not among the playing seats, so no dancer is the player's own.
TEST_F(GameplayState, OnlookerHasNoDancer)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1}, 7);
    CStateGameplay* st = EnterReady();
    EXPECT_TRUE(st->IsOnlooker());
    EXPECT_EQ(st->GetMyDancer(), nullptr);
    // Without a dancer of one's own there is no slot to report, and the seat number itself comes
    // back.
    EXPECT_EQ(st->GetMySlot(), 7);
    // The thresholds go to the local dancer alone, so with an onlooker dancer 0 keeps its zeros.
    EXPECT_EQ(st->GetDancer(0)->m_nLevelThreshold[0], 0);
}

// The pet game: the loading registers the cookie counter on the engine's cookie-note list.
TEST_F(GameplayState, PetGameCountsTheEnginesCookieNotes)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->gameMode = 6;
    CStateGameplay* st = EnterReady();
    EXPECT_EQ(st->PetGameStep(), -1);
    // The track is tested first so that a failed load ends in the ASSERT below instead of a null
    // access.
    CNewNote* note = st->GetNoteTrack() ? st->GetNoteTrack()->GetNote() : nullptr;
    ASSERT_NE(note, nullptr);
    ASSERT_EQ(note->itemListeners[0].size(), 1u);
    int marker = 3;
    // The test calls the registered listener itself, in place of the engine. Passing the same
    // marker twice still counts two cookies: the counter adds one for a call and does not look for
    // repeats.
    note->itemListeners[0][0](&marker);
    note->itemListeners[0][0](&marker);
    EXPECT_EQ(st->CouplePetCookies(), 2);
}

TEST_F(GameplayState, MissingSongLeavesForTheRoom)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    m_fx.room->songId = 5;
    // Entered by hand, because EnterReady() expects the state to stop at PLAY_READY, which this
    // song never reaches.
    auto* st = new CStateGameplay;
    m_fx.Enter(st);
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_LEAVING; }));
    EXPECT_EQ(st->GetNextState(), CStateGameplay::kStateRoom);
    // An empty list means that no ready report went out before the state gave up.
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
}

TEST_F(GameplayState, ReverseKeysWaitForTheSharedListAndReportReadyTwice)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    m_fx.room->keyStyle = 2;
    auto* st = new CStateGameplay;
    m_fx.Enter(st);
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_WAIT_SHUFFLE; }));
    // The condition never holds, so this runs exactly five frames and its false result is ignored.
    // It shows that time alone does not end the wait.
    Frames(st, [] { return false; }, 5);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_WAIT_SHUFFLE);
    // A start that arrives during the wait is refused; the phase must not move.
    Deliver(4028, [](CMsg& m) { m.Write<uint32_t>(1); });
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_WAIT_SHUFFLE);
    // This message ends the wait. Its body is empty, and one more frame is enough to reach
    // PLAY_READY.
    Deliver(4024, [](CMsg&) {});
    Frames(st, [] { return false; }, 1);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    std::vector<uint16_t> ids = SentIds();
    // An ordinary load sends 4027 once; with this key style two are expected over the whole entry.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4027), 2);
}

TEST_F(GameplayState, StartWithoutPlayersReportsTheEnd)
{
    // Seat 1 is the only player and the local seat 0 is empty, so removing seat 1 leaves the state
    // with no dancer at all.
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {1}, 0);
    CStateGameplay* st = EnterReady();
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(1); });
    EXPECT_EQ(st->GetPlayerCount(), 0);
    EXPECT_EQ(st->GetMyDancer(), nullptr);
    // Both lists are emptied together to keep their indexes in step; otherwise entry 0 would still
    // be the ready report.
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    Deliver(4028, [](CMsg& m) { m.Write<uint32_t>(5000); });
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{4016});
    EXPECT_EQ(m_net->m_flags[0], 1);
    // Just the first three body bytes are compared.
    EXPECT_EQ(std::vector<uint8_t>(m_net->m_sent[0].GetBody(), m_net->m_sent[0].GetBody() + 3),
              (std::vector<uint8_t>{1, 0, 0}));
    // The phase changes inside the handler: no frame has run since the start was delivered.
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
}

TEST_F(GameplayState, PlayerLeavingPacksTheSlots)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2}, 2);
    CStateGameplay* st = EnterReady();
    // Remembered before the removal, so the checks below can tell that the same dancer object
    // moved from slot 2 to slot 1 and was not built anew.
    CDancer* last = st->GetDancer(2);
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(1); });
    EXPECT_EQ(st->GetPlayerCount(), 2);
    EXPECT_EQ(st->GetDancer(1), last);
    EXPECT_EQ(st->GetDancer(2), nullptr);
    EXPECT_EQ(st->SeatToSlot(1), 255);
    EXPECT_EQ(st->SeatToSlot(2), 1);
    // The local player's slot has to follow the move. A stale 2 would point at the slot that is
    // now empty.
    EXPECT_EQ(st->GetMySlot(), 1);
    EXPECT_EQ(st->GetMyDancer(), last);
    // A seat above 15 changes nothing.
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(16); });
    EXPECT_EQ(st->GetPlayerCount(), 2);
}

TEST_F(GameplayState, LateStartAndStrayAnswersAreDropped)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    CStateGameplay* st = EnterReady();
    // The start time equals the present clock, and the state enters the intro at once, within the
    // handler.
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
    Deliver(4028, [](CMsg& m) { m.Write<uint32_t>(99); });
    // A second start is ignored once the song is under way, so the value taken from the first one
    // stands.
    EXPECT_NE(st->StartValue(), 99u);
    // These answers match no request the test made, and the second carries a huge number (1 <<
    // 30). None of them may disturb the running intro.
    Deliver(12305, [](CMsg& m) { m.Write<int32_t>(0).Write<int32_t>(3); });
    Deliver(4109, [](CMsg& m) { m.Write<int32_t>(1 << 30); });
    Deliver(2097, [](CMsg& m) { m.Write<int32_t>(2); }); // cut short
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
}

TEST_F(GameplayState, WholeSongReportsEverySegment)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CStateGameplay* st = EnterReady();
    // 500 ms ahead is ten 50 ms frames, so the state has to wait for the clock before it shows the
    // HUD.
    const uint32_t start = m_fx.clock->now + 500;
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(start); });
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() >= CStateGameplay::PLAY_HUD; }));
    EXPECT_GE(m_fx.clock->now, start);
    // 1000 frames of 50 ms give 50 s of fake time, ample for a play time of 8 s.
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, 1000));
    std::vector<uint32_t> segments;
    std::vector<float> budgets;
    for (const CMsg& m : m_net->m_sent)
        if (m.GetID() == 4014) {
            uint32_t s;
            float b;
            // The body starts with the segment number (4 bytes) and then a float budget; memcpy
            // reads them without asking for any alignment of the body.
            std::memcpy(&s, m.GetBody(), 4);
            std::memcpy(&b, m.GetBody() + 4, 4);
            segments.push_back(s);
            budgets.push_back(b);
            EXPECT_EQ(m.GetBodySize(), 28u);
        }
    // Segment 4 is reported twice at the end, both times with a budget of zero, and the numbers
    // between 1 and 4 do not occur.
    EXPECT_EQ(segments, (std::vector<uint32_t>{0, 1, 4, 4}));
    ASSERT_EQ(budgets.size(), 4u);
    EXPECT_EQ(budgets[2], 0.0f);
    EXPECT_EQ(budgets[3], 0.0f);
    EXPECT_EQ(st->ArrowFrame(), 0u); // no pointer frames: the pointer stands still
    st->Leave();
    ASSERT_FALSE(m_net->m_sent.empty());
    // Leaving has to send 3013 last, after the segment reports.
    EXPECT_EQ(m_net->m_sent.back().GetID(), 3013);
    EXPECT_EQ(m_net->m_flags.back(), 1);
}

// The 3D-notes stage (play option 11) shows the player's notes on the 3D display loaded from
// the song's own chart; ShowTime adds the hidden twin; other stages and six-key rooms keep
// the 2D panel; leaving frees the displays with the track.
TEST_F(GameplayState, ThreeDNotesStageBuildsTheDisplays)
{
    struct Case {
        int playOption;
        uint8_t showTime;
        int noteView;
        int displays;
        int direction;
    };
    // Note view 0 gives direction 1, views 1 and 2 give -1. With no displays the direction column
    // is unused, as the loop skips to the next index.
    const Case cases[] = {
        {11, 0, 0, 1, 1},
        {11, 0, 1, 1, -1},
        {11, 1, 2, 2, -1},
        {0, 0, 0, 0, 0},
        {12, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "play option " << c.playOption << ", ShowTime " << int(c.showTime)
                                          << ", note view " << c.noteView);
        // The cases share one fixture, so the values left by the previous case are reset by hand.
        GameplayRoomValues() = SGameplayRoomValues{};
        GameplayRoomValues().playOption = c.playOption;
        ASSERT_NE(CGameOption::Get(), nullptr);
        CGameOption::Get()->SetNoteView(c.noteView);
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
        m_fx.room->showTime = c.showTime;
        m_fx.room->difficulty = 1;
        CStateGameplay* st = EnterReady();
        EXPECT_EQ(st->Uses3DNotes(), c.displays > 0);
        for (int i = 0; i < 2; ++i) {
            Ctl2D::CCtlNotesShow* show = st->GetNotesShow(i);
            if (i >= c.displays) {
                EXPECT_EQ(show, nullptr);
                continue;
            }
            ASSERT_NE(show, nullptr);
            EXPECT_EQ(show->GetVariant(), i);
            EXPECT_TRUE(show->IsLoaded());
            EXPECT_EQ(show->GetChartName(), "Music\\song01.ogn");
            EXPECT_EQ(show->direction, c.direction);
            EXPECT_EQ(show->level, 1);
            EXPECT_FLOAT_EQ(show->modelScale, 1.1f);
            // Both displays are loaded from the start, but the twin (variant 1) stays hidden until
            // ShowTime begins.
            EXPECT_EQ(show->IsVisible(), i == 0);
        }
        if (c.displays == 2) {
            // The two calls swap which display is visible; they must leave exactly one showing at
            // each point, and the end restores the first state.
            st->Begin3DNotesShowTime();
            EXPECT_FALSE(st->GetNotesShow(0)->IsVisible());
            EXPECT_TRUE(st->GetNotesShow(1)->IsVisible());
            st->End3DNotesShowTime();
            EXPECT_TRUE(st->GetNotesShow(0)->IsVisible());
            EXPECT_FALSE(st->GetNotesShow(1)->IsVisible());
        }
        // Leaving frees the displays, so pointers taken in the loop above are dead from here on
        // and the getters must return null.
        st->Leave();
        EXPECT_EQ(st->GetNotesShow(0), nullptr);
        EXPECT_EQ(st->GetNotesShow(1), nullptr);
        EXPECT_FALSE(st->Uses3DNotes());
        m_net->m_sent.clear();
        // The song room allocates this buffer with new[] and the room outlives the song room. It
        // is released here so that the next case can put its own in place.
        delete[] m_fx.room->startBuffers[0][0];
        m_fx.room->startBuffers[0][0] = nullptr;
        // The next state takes the note context over only after this one is gone.
        delete m_fx.current;
        // The state was deleted by hand, so the fixture's pointer must not go on naming it.
        m_fx.current = nullptr;
    }
    // The last case left note view 0 already in place; this keeps the option at 0 whatever order
    // the cases are in.
    CGameOption::Get()->SetNoteView(0);
}

// A six-key room turns the 3D-notes stage into the plain one and keeps the 2D panel.
TEST_F(GameplayState, SixKeyRoomTurnsTheThreeDNotesStageOff)
{
    GameplayRoomValues().playOption = 11;
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->keyStyle = 5;
    // The song must also stand in the six-key list, since a six-key room looks for its song there.
    song.songs.m_sixKeyByKind[0].push_back(&song.record);
    CStateGameplay* st = EnterReady();
    // The loading rewrites the room value itself from 11 to 12, so later readers of playOption see
    // the plain stage too.
    EXPECT_EQ(GameplayRoomValues().playOption, 12);
    EXPECT_EQ(st->GetNotesShow(0), nullptr);
    EXPECT_FALSE(st->Uses3DNotes());
}

} // namespace gameplaystate

namespace gameplaystate {

// The results go in ring order when a playing seat's second team byte (the input-device byte) is
// 0; the team byte itself does not count.
TEST_F(GameplayState, RingResultsFollowTheSecondTeamByte)
{
    // The first row needs just one zero among the second bytes to turn the ring on. The second row
    // has team bytes of 0 and stays off, which separates the two fields; 255 stands for unknown
    // and does not count as 0.
    struct SRow {
        const char* name;
        uint8_t team[2], second[2];
        bool ring;
    } rows[] = {
        {"second byte 0 on one seat", {1, 2}, {1, 0}, true},
        {"teams 0, second bytes set", {0, 0}, {1, 1}, false},
        {"no second byte known", {0, 0}, {255, 255}, false},
    };
    for (const SRow& row : rows) {
        // On the first pass the pointer may be null, which delete[] accepts.
        delete[] m_fx.room->startBuffers[0][0]; // each song room makes its own
        m_fx.room->startBuffers[0][0] = nullptr;
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
        for (int s = 0; s < 2; ++s) {
            m_fx.room->seatPlayers[s]->m_roomTeam = row.team[s];
            m_fx.room->seatPlayers[s]->m_playSide = row.second[s];
        }
        // The state is never entered: RingResults() works from the seated players alone.
        CStateGameplay st;
        EXPECT_EQ(st.RingResults(), row.ring) << row.name;
    }
}

// A plimo room plays its seven-lane chart: the room session's two chart blocks open the chart and
// its music, and the song runs to its end like any other.
TEST_F(GameplayState, PlimoSongPlaysWithTheRoomsChartBlocks)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    // The record is listed for the plimo mode as well, so that the song id in the room values can
    // be found there.
    song.songs.m_available[CSongListMgr::MODE_PLIMO].push_back(&song.record);
    SGameplayRoomValues& values = GameplayRoomValues();
    values.plimoFlag = 2;
    values.plimoSongId = gameplayfixture::kSongId;
    testsupport::CChartWriter chart;
    chart.playTime[0] = chart.playTime[1] = 8;
    // Seven lanes (2 to 8) get one note each at the start of measure 1, which makes the count of 7
    // checked below.
    for (uint16_t lane = 2; lane <= 8; ++lane)
        chart.Add(0, 1, lane, {testsupport::NoteEvent(1), 0});
    chart.Add(0, 4, 10, {0});
    const auto container = chart.Build();
    // The music is wrapped separately from the chart and so has a key of its own; the room needs
    // both.
    const auto music = testsupport::CChartWriter::Wrap(std::vector<uint8_t>(32, 7), 5, 6);
    const std::string folder = m_fx.cwd.Path();
    std::filesystem::create_directories(folder + "/Music/Plimo");
    gameplayfixture::WriteFile(folder + "/Music/Plimo/song01.ogn", container.file);
    gameplayfixture::WriteFile(folder + "/Music/Plimo/song01..gm", music.file);
    std::filesystem::create_directories(folder + "/Datas/Dance/plimodance");
    std::filesystem::copy_file(folder + "/Datas/Dance/song01.dps", folder + "/Datas/Dance/plimodance/song01.dps");

    // Without the blocks the chart does not open.
    {
        // The state still reaches PLAY_READY without the blocks; the sign of the unopened chart is
        // the null package.
        CStateGameplay* st = EnterReady();
        ASSERT_NE(st->GetNoteTrack(), nullptr);
        EXPECT_EQ(st->GetNoteTrack()->GetNote()->GetPackage(1, 2), nullptr);
        st->Leave();
    }
    // Leaving emptied the seats: the room seats its players again.
    for (int s = 0; s < 2; ++s) {
        // The room holds plain pointers; the players belong to `song`, which is why they are still
        // there to be seated again.
        m_fx.room->seatPlayers[s] = song.players[size_t(s)].get();
        m_fx.room->seatStates[s] = 1;
    }
    m_fx.room->localSeat = 0;
    // Put back to 0 so that the 6 expected after entering can come only from the loading.
    m_fx.room->keyStyle = 0;
    // The chart's block goes first, the music's second, and both must be in the room before the
    // state is entered.
    m_fx.room->SetPlimoChartBlocks(container.key.bytes, music.key.bytes);
    CStateGameplay* st = EnterReady();
    EXPECT_EQ(m_fx.room->keyStyle, 6);
    ASSERT_NE(st->GetNoteTrack(), nullptr);
    CNewNote* note = st->GetNoteTrack()->GetNote();
    for (int lane = 2; lane <= 8; ++lane)
        EXPECT_NE(note->GetPackage(1, lane), nullptr) << lane;
    const uint32_t start = m_fx.clock->now + 500;
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(start); });
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() >= CStateGameplay::PLAY_HUD; }));
    // A measure is 192 ticks, so measure 1 covers 192 to 383; beyond 2 * 192 = 384 its notes have
    // all gone by.
    ASSERT_TRUE(Frames(st, [&] { return note->GetPosition() > 2 * 192.0; }, 400));
    EXPECT_EQ(note->GetCount(1), 7) << "the seven notes of measure 1 passed unplayed";
    ASSERT_TRUE(Frames(st, [&] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, 1000));
}

// The angel-pass mode shows its task window with the label of the player's certification level.
TEST_F(GameplayState, AngelPassShowsTheTaskOfThePlayersLevel)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    m_fx.room->specialMode = 3;
    CPlayerInfo own;
    // The record is found by name: the song room names its players after their seats, and the
    // local seat 0 is "P0".
    std::snprintf(own.m_name, sizeof own.m_name, "%s", "P0");
    // Level 4 selects the label DAContent4; its neighbour DAContent5 is checked to be hidden, so
    // showing all the labels would fail.
    own.m_angelLevel = 4;
    m_fx.players->AddOrUpdatePlayer(own, true, true);
    EnterReady();
    ASSERT_NE(m_fx.Ctl("winAngelDA"), nullptr);
    EXPECT_TRUE(m_fx.Ctl("winAngelDA")->IsVisible());
    EXPECT_TRUE(m_fx.Ctl("DAContent4")->IsVisible());
    EXPECT_FALSE(m_fx.Ctl("DAContent5")->IsVisible());
}

// Leaving deletes the state manager's overlay dialog and takes the chat controls back.
TEST_F(GameplayState, LeavingClosesTheOverlayDialog)
{
    // The destructor reports through a flag outside the object, which can still be read after the
    // deletion. IsClosed() stays false, so the dialog never offers itself for removal and its end
    // must come from Leave().
    struct COverlay : IStateDialog {
        explicit COverlay(bool* gone) : gone(gone) {}
        ~COverlay() override { *gone = true; }
        void Run() override {}
        bool IsClosed() const override { return false; }
        void OnNetMsg(CMsg*) override {}
        bool* gone;
    };
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CStateGameplay* st = EnterReady();
    bool gone = false;
    // The state manager takes over the dialog; the test must not delete it.
    m_fx.states->SetDialog(CStateMgr::DLG_OVERLAY, new COverlay(&gone));
    st->Leave();
    EXPECT_TRUE(gone);
    // The slot has to be emptied too, or the manager would keep a pointer to a deleted dialog.
    EXPECT_EQ(m_fx.states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr);
}

// Messages whose mode or feature has no handler yet are logged once each, not dropped silently.
TEST_F(GameplayState, UnhandledMessagesAreLoggedOnceEach)
{
    CLogMgr log((m_fx.cwd.Path() + "/unhandled-log.xml").c_str());
    const auto warnings = [&log] { return log.GetDefaultTarget()->GetEventCount(); };
    // In mode 0 six messages carry four different ids, so four lines are expected; the repeated
    // 4020 and 4113 add none. "Once" does not carry over between rows: 4113 is counted again in
    // each.
    struct SRow {
        uint8_t gameMode;
        std::vector<uint16_t> ids;
        unsigned logged;
    } rows[] = {
        {0, {4020, 4022, 4026, 4113, 4020, 4113}, 4},
        {1, {4113, 4113}, 1},
        {2, {4026, 4026, 4113}, 2},
        {7, {4113}, 1},
    };
    for (const SRow& row : rows) {
        delete[] m_fx.room->startBuffers[0][0]; // each song room makes its own
        m_fx.room->startBuffers[0][0] = nullptr;
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
        m_fx.room->gameMode = row.gameMode;
        CStateGameplay st;
        // The log keeps growing over the rows, so each one is measured as a difference.
        const unsigned before = warnings();
        for (uint16_t id : row.ids) {
            CMsg m(id);
            m.Clear();
            st.OnNetMsg(&m);
        }
        EXPECT_EQ(warnings() - before, row.logged) << int(row.gameMode);
    }
}

} // namespace gameplaystate
