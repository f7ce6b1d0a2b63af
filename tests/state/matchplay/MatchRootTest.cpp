// Over the whole client on the starter set: state 11, made by the state table, loads the five
// rounds of the demo song with the running client's song lists, packages, UI, texture, sound and
// scene managers, builds the stage of two seated players (trail textures and game-over frames
// from the starter set's packages), starts the first round and plays it to its end, reporting
// it (4021) after its dancers went through the round's dance segment by segment (the start of
// dancing recorded for the replay); it then leaves with 3013.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "platform/MessageBox.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"
#include "state/StateFactory.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/starter/StarterSong.h"
#include "system/InstanceMgr.h"
#include "system/motion/DanceSeq.h"
#include "ui/QelUIMgr.h"

namespace matchroottest {

struct SSeen {
    bool made = false;
    int loaded = 0;
    int phaseAfterSchedule = -1;
    uint32_t segments = 0;
    int32_t msPerBeat = 0;
    uint32_t dancers = 0;
    bool ownDancer = false;
    bool emptyExpression = false;
    bool songOver = false;
    uint32_t segmentReached = 0;
    int danceStarts = 0;
    int phaseAtEnd = -1, noteState = -1;
    std::vector<std::string> boxes;
};
SSeen g_seen;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

void Deliver(IState& st, CMsg msg)
{
    msg.Clear();
    st.OnNetMsg(&msg);
}

void PlayMatchRound()
{
    CSongListMgr* songs = CSongListMgr::Get();
    CRoomSession* room = CRoomSession::Get();
    if (!songs || !room)
        return;
    songs->LoadServerConfig(); // the log-in state loads the song lists; this run starts in place of it
    std::unique_ptr<CPlayerInfo> players[2];
    for (int i = 0; i < 2; ++i) {
        players[i] = std::make_unique<CPlayerInfo>();
        std::snprintf(players[i]->m_name, sizeof players[i]->m_name, "Dancer%d", i);
        players[i]->m_gender = uint8_t(i);
        room->seatPlayers[i * 3] = players[i].get();
        room->seatStates[i * 3] = 1;
    }
    room->localSeat = 0;
    room->hostSeat = 0;
    room->keyboardPlay = 1;

    std::unique_ptr<IState> state(CStateFactory::Create(11));
    auto* match = dynamic_cast<CStateGameplayMatch*>(state.get());
    g_seen.made = match != nullptr;
    if (!match)
        return;
    match->LoadPicFolders();
    match->Load2DInterface();
    match->Initialize();
    ILocalTime* clock = CInstanceMgr::Get()->GetLocalTime();
    INormalTimer* timer = CInstanceMgr::Get()->GetNormalTimer();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clock->SetTime(clock->GetTime() + 20);
            if (timer)
                timer->Update(); // the frame loop's step of the game clock
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->Update();
            match->MainStep();
            match->Render();
        }
    };
    for (int i = 0; i < 500 && match->GetMatchPhase() != CStateGameplayMatch::MATCH_LOADING; ++i)
        frames(1);
    const SChartKeyBlock key = testsupport::StarterSongKey();
    for (int r = 0; r < 5; ++r) {
        CMsg m(CStateGameplayMatch::kMsgMusicData);
        m.Write<int32_t>(0).Write<int32_t>(testsupport::kStarterSongId).Write<uint8_t>(0);
        m.WriteData(key.bytes, 84).WriteData(key.bytes, 84);
        Deliver(*match, m);
    }
    g_seen.loaded = match->GetLoadRound();
    frames(1);
    CMsg schedule(CStateGameplayMatch::kMsgSchedule);
    for (int i = 0; i < 6; ++i)
        schedule.Write<uint8_t>(i == 0 ? 0 : 255).Write<uint32_t>(120).Write<uint8_t>(1);
    Deliver(*match, schedule);
    g_seen.phaseAfterSchedule = match->GetMatchPhase();
    g_seen.segments = match->RoundDance(0) ? match->RoundDance(0)->GetSegmentCount() : 0;
    g_seen.msPerBeat = match->MsPerBeat();
    g_seen.dancers = match->DancerCount();
    g_seen.ownDancer = match->OwnDancer() != nullptr;
    g_seen.emptyExpression = match->EmptyExpression().handle != 0;
    // The start on the game clock (the client's game timer; the server's time samples keep it).
    CMsg start(CStateGameplayMatch::kMsgStart);
    start.Write<uint32_t>(timer ? timer->GetTime() : clock->GetTime());
    Deliver(*match, start);
    // Frames of 20 ms until the round's end, ten seconds past the song's length at most.
    for (int i = 0; i < (testsupport::kStarterSongSeconds + 10) * 50 && !match->RoundEndSent(); ++i)
        frames(1);
    g_seen.songOver = match->RoundEndSent();
    g_seen.segmentReached = match->SegmentIndex();
    if (const CReplayRecorder* replay = match->GetReplay())
        for (const SReplayEvent& e : replay->GetEvents())
            g_seen.danceStarts += e.kind == 4;
    g_seen.phaseAtEnd = match->GetMatchPhase();
    g_seen.noteState = match->RoundTrack(0) ? match->RoundTrack(0)->GetNote()->GetState() : -1;
    match->UnloadPicFolders();
}

class MatchRoot : public testsupport::CStarterRootTest {
protected:
    MatchRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        CStarterRootTest::SetUp();
        ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(&PlayMatchRound)); });
        CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    }
};

TEST_F(MatchRoot, TheRunningClientLoadsFiveRoundsAndPlaysTheFirst)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.boxes.empty()) << (g_seen.boxes.empty() ? std::string() : g_seen.boxes.front());
    ASSERT_TRUE(g_seen.made);
    EXPECT_EQ(g_seen.loaded, 5);
    EXPECT_EQ(g_seen.phaseAfterSchedule, CStateGameplayMatch::MATCH_STAGE);
    EXPECT_EQ(g_seen.segments, testsupport::kStarterSongSegments);
    EXPECT_GT(g_seen.msPerBeat, 0);
    EXPECT_EQ(g_seen.dancers, 2u);
    EXPECT_TRUE(g_seen.ownDancer);
    EXPECT_TRUE(g_seen.emptyExpression); // the dancers' expression boards show the starter's empty picture
    EXPECT_TRUE(g_seen.songOver) << "phase " << g_seen.phaseAtEnd << ", note state " << g_seen.noteState;
    EXPECT_EQ(g_seen.danceStarts, 1);
    EXPECT_GE(g_seen.segmentReached, 2u); // the song is over before the dance's last segments
}

} // namespace matchroottest
