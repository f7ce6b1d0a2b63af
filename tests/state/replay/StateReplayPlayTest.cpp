// The replay state running on a fake clock with files from the replay writer: music and the
// intro segment start in the first running frame, the recorder's events after the intro, the
// song's end fades out and returns; the round modes wait for their songs' events; couple-mode
// files restart the music to meet their start offset; F2 cycles the cameras; labels follow the
// dancers' depth; the plimo chart answer is taken once and only when asked for.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ReplayStateFixture.h"
#include "2DControl/CtlBase.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/replay/StateReplay.h"
#include "support/files/ReplayWriter.h"
#include "support/files/SceneFiles.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/options/GameOption.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace statereplayplaytest {

using replaystatefixture::CReplayWriter;
using replaystatefixture::kSongId;
constexpr uint32_t kIntroMs = 2000; // segment 0: four beats of 500 ms

// Opens up what the tests read and lets them seat dancers (the players' playback builds them).
class CReplayProbe : public CStateReplay {
public:
    void Seat(int seat, float depth)
    {
        m_pDancer[seat] = std::make_unique<CDancer>(0, nullptr);
        m_pDancer[seat]->m_fScreenDepth = depth;
    }
    void SetDepth(int seat, float depth) { m_pDancer[seat]->m_fScreenDepth = depth; }
    CDancer* Dancer(int seat) const { return m_pDancer[seat].get(); }
    bool Mode2MusicStarted() const { return m_bMode2MusicStarted; }
};

class StateReplayPlay : public replaystatefixture::CReplayPlayTest {
protected:
    // Saves the file, names it in the options and enters a replay state with dancers at `seats`.
    CReplayProbe* Enter(const CReplayWriter& w, int tag = 12, std::initializer_list<int> seats = {})
    {
        CReplayProbe* st = EnterAs<CReplayProbe>(w, tag);
        for (int s : seats)
            st->Seat(s, float(s));
        return st;
    }
    static bool MusicStarted(const CStateReplay* st, int round = 0) { return st->GetSoundTrack(round).used != 0; }
};

TEST_F(StateReplayPlay, MusicAndIntroStartTogetherAndEventsAfterTheIntro)
{
    CReplayWriter w = Song({0, 1});
    w.Judge(0, 100, 2).Judge(1, 300, 1).SongEnd(1000);
    CReplayProbe* st = Enter(w, 12, {0, 1});
    ASSERT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_BUILT);
    ASSERT_EQ(st->GetFirstStepDelayMs(), kIntroMs);
    EXPECT_FALSE(MusicStarted(st));
    EXPECT_TRUE(st->Dancer(0)->m_bWaitingFirstStep);

    Frame(st, 16);
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_STARTED);
    EXPECT_TRUE(MusicStarted(st));
    EXPECT_EQ(st->GetSoundTrack(0).path, "music\\song01.ogg");
    EXPECT_FALSE(st->Dancer(0)->m_bWaitingFirstStep) << "segment 0 starts with the music";
    EXPECT_FALSE(st->Dancer(1)->m_bWaitingFirstStep);
    EXPECT_FALSE(st->IsPlaybackStarted());

    Frame(st, kIntroMs - 1);
    EXPECT_FALSE(st->IsPlaybackStarted());
    Frame(st, 1);
    EXPECT_TRUE(st->IsPlaybackStarted());
    EXPECT_EQ(st->GetRecorder()->GetState(), CReplayRecorder::STATE_PLAYING);
    EXPECT_EQ(Taken(st), 0);
    Frame(st, 99);
    EXPECT_EQ(Taken(st), 0) << "the first event is due 100 ms after the intro";
    Frame(st, 1);
    EXPECT_EQ(Taken(st), 1);
    Frame(st, 199);
    EXPECT_EQ(Taken(st), 1);
    Frame(st, 1);
    EXPECT_EQ(Taken(st), 2);
    EXPECT_FALSE(m_fx.ui->IsFading());
    EXPECT_EQ(m_fx.states->GetPreviousStateId(), kCameFrom);
    EXPECT_EQ(m_fx.states->GetCurrentStateId(), 18);

    // The song's end fades for a second, then the state it came from is asked for.
    Frame(st, 700);
    EXPECT_EQ(st->GetDancePhase(), CStateReplay::DANCE_ENDED);
    EXPECT_TRUE(m_fx.ui->IsFading());
    for (int i = 0; i < 9; ++i)
        Frame(st, 100);
    EXPECT_NE(m_fx.states->GetRequestedStateId(), kCameFrom);
    Frame(st, 99);
    EXPECT_NE(m_fx.states->GetRequestedStateId(), kCameFrom);
    Frame(st, 1);
    EXPECT_EQ(m_fx.states->GetRequestedStateId(), kCameFrom);
}

TEST_F(StateReplayPlay, RoundModesWaitForTheirSongEvents)
{
    struct Case {
        uint8_t mode;
        int tag;
        bool waits;
    };
    const Case cases[] = {{1, 12, true}, {3, 12, true}, {7, 12, true}, {3, 1, false},
                          {1, 1, true},  {0, 12, false}, {2, 1, false}};
    for (const Case& c : cases) {
        CReplayWriter w = Song({0, 1}, c.mode);
        w.RoundSong(0, kSongId).NextRound(500).SongEnd(5000);
        CReplayProbe* st = Enter(w, c.tag);
        Frame(st, 16);
        EXPECT_EQ(MusicStarted(st), !c.waits) << int(c.mode) << " tag " << c.tag;
        if (!c.waits)
            continue;
        Frame(st, kIntroMs);
        Frame(st, 499);
        EXPECT_FALSE(MusicStarted(st)) << int(c.mode);
        Frame(st, 1);
        EXPECT_TRUE(MusicStarted(st)) << int(c.mode) << ": the song starts on its event";
        // Its dancing starts once its intro has passed.
        const int phase = st->GetDancePhase();
        Frame(st, kIntroMs);
        EXPECT_NE(st->GetDancePhase(), phase) << int(c.mode);
    }
}

TEST_F(StateReplayPlay, LaterCoupleFilesMeetTheirStartOffset)
{
    CReplayWriter w = Song({0, 1}, 2);
    w.StartOffset(5000).SongEnd(60000);
    CReplayProbe* st = Enter(w, 12);
    Frame(st, 16); // start time
    EXPECT_TRUE(MusicStarted(st));
    EXPECT_FALSE(st->Mode2MusicStarted());
    // F2 waits for the couple music.
    st->OnShortcutKey(CStateReplay::kShortcutCameraKey);
    EXPECT_EQ(st->GetCameraFocus(), -1);
    Frame(st, 5000 - kIntroMs - 1);
    EXPECT_FALSE(st->Mode2MusicStarted());
    Frame(st, 1);
    EXPECT_TRUE(st->Mode2MusicStarted()) << "the music restarts at offset minus intro";
    EXPECT_EQ(st->GetDancePhase(), CStateReplay::DANCE_WAITING);
    st->OnShortcutKey(CStateReplay::kShortcutCameraKey);
    EXPECT_EQ(st->GetCameraFocus(), 0);
    Frame(st, kIntroMs - 1);
    EXPECT_EQ(st->GetDancePhase(), CStateReplay::DANCE_WAITING);
    Frame(st, 1);
    EXPECT_EQ(st->GetDancePhase(), CStateReplay::DANCE_START) << "dancing starts at the offset";
    Frame(st, 16);
    EXPECT_EQ(st->GetDancePhase(), CStateReplay::DANCE_DANCING);

    // The first version switches at once.
    CReplayProbe* first = Enter(Song({0, 1}, 2), 1);
    first->OnShortcutKey(CStateReplay::kShortcutCameraKey);
    EXPECT_EQ(first->GetCameraFocus(), 0);
}

TEST_F(StateReplayPlay, F2CyclesTheFixedCamerasAndBack)
{
    CReplayProbe* st = Enter(Song({0}), 12);
    const int expected[] = {0, 1, 2, 3, 4, 5, -1};
    for (int focus : expected) {
        st->OnShortcutKey(CStateReplay::kShortcutCameraKey);
        EXPECT_EQ(st->GetCameraFocus(), focus);
        EXPECT_EQ(m_cameras.hold, focus >= 0 ? 1 : 0) << focus;
        if (focus >= 0)
            EXPECT_EQ(m_cameras.GetActiveCamera(), st->GetFixedCamera(focus));
    }
    st->OnShortcutKey(59); // F1
    EXPECT_EQ(st->GetCameraFocus(), -1);
}

TEST_F(StateReplayPlay, LabelsOfNearerDancersDrawLater)
{
    CReplayProbe* st = Enter(Song({0, 2, 4}), 12, {0, 2, 4});
    auto seatOrder = [&] { return std::vector<int>(st->GetLayerOrder() + 10, st->GetLayerOrder() + 16); };
    st->SetDepth(0, 10.0f);
    st->SetDepth(2, 30.0f);
    st->SetDepth(4, 20.0f);
    st->SortPlayerLabels();
    // Seats without a dancer first (in their order), then far to near.
    EXPECT_EQ(seatOrder(), (std::vector<int>{5, 3, 1, 2, 4, 0}));
    // Seat 0 walks behind the others.
    st->SetDepth(0, 40.0f);
    st->SortPlayerLabels();
    EXPECT_EQ(seatOrder(), (std::vector<int>{5, 3, 1, 0, 2, 4}));
    // Equal depths keep their order.
    st->SetDepth(2, 40.0f);
    st->SortPlayerLabels();
    EXPECT_EQ(seatOrder(), (std::vector<int>{5, 3, 1, 0, 2, 4}));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(st->GetLayerOrder()[i], 15 - i);
}

TEST_F(StateReplayPlay, AnUnreadableFileGivesAnEmptyStageAndExitLeaves)
{
    m_fx.options->SetReplayFileName("missing.rec");
    auto* st = new CReplayProbe;
    st->SetBaseFolder(Root() + "/");
    m_fx.Enter(st);
    EXPECT_EQ(st->GetData().tagNumber, 0);
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_BUILT);
    EXPECT_NE(st->GetStageScene(), nullptr);
    Frame(st, 16);
    EXPECT_FALSE(MusicStarted(st)) << "no song, no music";
    st->OnExit();
    EXPECT_TRUE(m_fx.ui->IsFading());
    Frame(st, CStateReplay::kFadeMs);
    EXPECT_EQ(m_fx.states->GetRequestedStateId(), kCameFrom);
}

TEST_F(StateReplayPlay, ARoundWithoutAMusicNamePlaysNoMusic)
{
    m_songs.m_songs[CSongListMgr::MODE_NORMAL].push_back(
        new SSongRecord(testsupport::MakeSongRecord("ab", 78, 1, 120.0f, "Short", "song01.dps")));
    struct Case {
        int32_t song;
        const char* music; // "" for none
    };
    const Case cases[] = {{kSongId, "music\\song01.ogg"}, {78, ""}, {79, ""}};
    for (const Case& c : cases) {
        CReplayWriter w = Song({0});
        std::memcpy(w.block + 24, &c.song, 4);
        w.RoundSong(0, c.song);
        CReplayProbe* st = Enter(w);
        const unsigned before = m_log->GetDefaultTarget()->GetEventCount();
        Frame(st, 16);
        EXPECT_EQ(st->GetSoundTrack(0).path, c.music) << c.song;
        EXPECT_EQ(m_log->GetDefaultTarget()->GetEventCount() > before, *c.music == 0) << c.song;
    }
}

// 2070 bodies: i32 result, a byte, two 84-byte blocks.
std::vector<uint8_t> ChartAnswer(int32_t result, uint8_t fill, size_t cut = 0)
{
    std::vector<uint8_t> body = {uint8_t(result), uint8_t(result >> 8), uint8_t(result >> 16), uint8_t(result >> 24), 0};
    for (int b = 0; b < 2; ++b)
        body.insert(body.end(), 84, uint8_t(fill + b));
    body.resize(body.size() - cut);
    return body;
}

TEST_F(StateReplayPlay, TheChartAnswerIsTakenOnceAndOnlyWhenAsked)
{
    CReplayWriter w = Song({0});
    w.block[144] = 2;
    w.RoundSong(0, kSongId);
    CReplayProbe* st = Enter(w, 12);
    ASSERT_TRUE(st->IsChartRequestOpen());
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_NOTHING) << "a plimo replay waits for its charts";
    auto deliver = [&](const std::vector<uint8_t>& body) {
        CMsg msg(CStateReplay::kMsgPlimoChartsAck, body.data(), body.size());
        st->OnNetMsg(&msg);
    };
    const unsigned before = m_log->GetDefaultTarget()->GetEventCount();
    deliver(ChartAnswer(0, 1, 1)); // short: dropped
    deliver({1, 2});               // no result: dropped
    EXPECT_EQ(m_log->GetDefaultTarget()->GetEventCount(), before + 2);
    deliver(ChartAnswer(-1, 1));   // refused: still waiting
    EXPECT_TRUE(st->IsChartRequestOpen());
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_NOTHING);
    EXPECT_EQ(m_fx.room->plimoChartBlocksSet, 0);

    deliver(ChartAnswer(0, 7));
    EXPECT_FALSE(st->IsChartRequestOpen());
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_BUILT);
    ASSERT_EQ(m_fx.room->plimoChartBlocksSet, 1);
    EXPECT_EQ(m_fx.room->plimoChartBlocks[0][0], 7);
    EXPECT_EQ(m_fx.room->plimoChartBlocks[1][83], 8);
    const CStageScene* stage = st->GetStageScene();

    deliver(ChartAnswer(0, 20)); // a second answer changes nothing
    EXPECT_EQ(st->GetStageScene(), stage);
    EXPECT_EQ(m_fx.room->plimoChartBlocks[0][0], 7);
    // Without its song in the plimo list there is no chart: the replay does not start.
    Frame(st, 16);
    EXPECT_EQ(st->GetLoadingStage(), CStateReplay::LOADING_BUILT);
}

TEST_F(StateReplayPlay, TheScreenHasItsLabelsAndCameras)
{
    CReplayProbe* st = Enter(Song({0}), 12);
    // Only the recorded player's frame (seat 0) shows.
    for (int layer = 0; layer < CStateReplay::kHeadFrames; ++layer) {
        ASSERT_NE(st->GetHeadFrame(layer), nullptr) << layer;
        EXPECT_EQ(st->GetHeadFrame(layer)->IsVisible(), layer == 0) << layer;
    }
    for (int seat = 0; seat < CStateReplay::kSeats; ++seat)
        ASSERT_NE(st->GetNameLabel(seat), nullptr);
    ASSERT_NE(st->GetSpecialCamera(), nullptr);
    EXPECT_EQ(st->GetSpecialCamera()->GetEyePosition().z, -161.0f);
    EXPECT_EQ(st->GetSpecialCamera()->GetTargetPosition().y, 38.0f);
}

// While a video is recorded the exit button is hidden: a replay that cannot reach its song end
// ends the recording itself (its fade starts), one that can plays on.
TEST_F(StateReplayPlay, ARecordingThatCannotEndLeavesByItself)
{
    struct Case {
        const char* what;
        bool plimo;
        int tag;
        bool songEnd;
        bool refuseCharts;
        bool leaves;
    } cases[] = {
        {"a song with its end", false, 12, true, false, false},
        {"no song end", false, 12, false, false, true},
        {"a plimo file without chart request", true, 7, true, false, true},
        {"a plimo file whose charts are refused", true, 12, true, true, true},
        {"a plimo file waiting for its charts", true, 12, true, false, false},
    };
    for (const Case& c : cases) {
        m_fx.options->SetRecordVideo(true);
        CReplayWriter w = Song({0});
        if (c.plimo)
            w.block[144] = 2;
        if (c.songEnd)
            w.SongEnd(5000);
        CReplayProbe* st = Enter(w, c.tag);
        ASSERT_TRUE(st->IsRecordingVideo()) << c.what;
        if (c.refuseCharts) {
            const std::vector<uint8_t> refused = ChartAnswer(-1, 1);
            CMsg msg(CStateReplay::kMsgPlimoChartsAck, refused.data(), refused.size());
            st->OnNetMsg(&msg);
        }
        EXPECT_EQ(m_fx.ui->IsFading(), c.leaves) << c.what;
        // A leaving recording returns once its fade has run, built or not.
        for (int frame = 0; frame < 80 && c.leaves && !st->IsReturnRequested(); ++frame)
            Frame(st, 20);
        EXPECT_EQ(st->IsReturnRequested(), c.leaves) << c.what;
        st->UnloadPicFolders();
        delete st; // the recording ends: the flag goes
        m_fx.current = nullptr;
        EXPECT_FALSE(m_fx.options->GetRecordVideo()) << c.what;
        m_fx.ui->StopFade();
    }
}

} // namespace statereplayplaytest
