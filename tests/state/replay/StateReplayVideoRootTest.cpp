// Over the whole client on the starter set with the options' record-video flag: state 18 plays a
// replay of three rounds to its end through the client's own frames, and the video it leaves
// behind is opened as a player opens it: every frame run is in it, and each round's song sounds
// from its start to its end with silence between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/MessageBox.h"
#include "state/StateFactory.h"
#include "state/replay/StateReplay.h"
#include "support/CloseQuestion.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/files/VideoProbe.h"
#include "support/starter/StarterSong.h"
#include "system/QelGameMgr.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"

namespace statereplayvideoroottest {

constexpr char kFile[] = "rounds.rec";
constexpr int kRate = 44100;

struct SSeen {
    bool back = false;
    bool recordedOnEntry = false;
    uint32_t framesRun = 0;
    uint32_t videoFrames = 0;
    CStateReplay::SSoundTrack tracks[CStateReplay::kRounds];
    bool flagAfter = true;
    bool recordingAfter = true;
    bool targetsAfter = true;
    std::vector<std::string> boxes;
};
SSeen g_seen;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon) { g_seen.boxes.push_back(text); }

// Three rounds of the starter song (game mode 3): each round's song starts with event 4 and ends
// with event 10, the last with the song end 7. `withEnd` false leaves the song end out.
std::vector<uint8_t> RoundsReplay(bool withEnd)
{
    int32_t values[CReplayRecorder::kRoomValues] = {};
    uint8_t* block = reinterpret_cast<uint8_t*>(values);
    const int32_t players = 1, msPerBeat = 500;
    std::memcpy(block + 20, &players, 4);
    std::memcpy(block + 24, &testsupport::kStarterSongId, 4);
    const int32_t scene = 49;
    std::memcpy(block + 16, &scene, 4);
    block[41] = 1;
    block[42] = 3;
    std::memcpy(block + 140, &msPerBeat, 4);
    for (int i = 0; i < 6; ++i)
        block[180 + i] = 255;
    CReplayRecorder recorder;
    recorder.SetRoomInfo(values);
    for (int round = 0; round < 3; ++round)
        recorder.SetSlotValue(round, testsupport::kStarterSongId);
    SReplayPlayer p;
    std::strcpy(p.name, "Ann");
    p.petIndex = p.babyIndex = -1;
    recorder.AddPlayer(p, 0, nullptr);
    recorder.StartRecording();
    // Each round plays three seconds of the song: its first measure is a silent lead-in, so a
    // round must reach the beats that follow it (from 2 s on) to be heard.
    for (uint32_t round = 0; round < 3; ++round) {
        recorder.AddEvent(255, 4, round * 3200);
        if (round < 2)
            recorder.AddEvent(255, 10, round * 3200 + 3000);
    }
    if (withEnd)
        recorder.AddEvent(255, 7, 9400, 0, 0, 0, -1);
    return recorder.BuildFile(nullptr, nullptr);
}

// State 18 as the client's first state, run by the state manager through the client's own frames
// (update, then the render with its recording target). It counts the frames it runs once it
// records and closes the client when it asks to go back; the state manager deletes it at the
// end, which saves the video.
class CFirstStateReplay : public CStateReplay {
public:
    void MainStep() override
    {
        if (testsupport::AnswerCloseQuestion())
            return;
        if (!m_seenEntry) {
            m_seenEntry = true;
            g_seen.recordedOnEntry = static_cast<CQelGameMgr*>(IGameMgr::Get())->IsRecording() && IsRecordingVideo();
        }
        if (GetLoadingStage() != LOADING_NOTHING && !IsReturnRequested())
            ++g_seen.framesRun;
        CStateReplay::MainStep();
        if (IsReturnRequested() && !g_seen.back) {
            g_seen.back = true;
            testsupport::CloseClientWindow();
        }
    }
    ~CFirstStateReplay() override
    {
        g_seen.videoFrames = GetVideoFrames();
        for (int round = 0; round < kRounds; ++round)
            g_seen.tracks[round] = GetSoundTrack(round);
    }

private:
    bool m_seenEntry = false;
};

// The replay file and the flag as the house TV leaves them, just before the state is made.
IState* MakeReplay(bool withEnd)
{
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->LoadServerConfig();
    std::filesystem::create_directories("record");
    const std::vector<uint8_t> bytes = RoundsReplay(withEnd);
    std::ofstream(std::string("record/") + kFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    CGameOption::Get()->SetReplayFileName(kFile);
    CGameOption::Get()->SetRecordVideo(true);
    return new CFirstStateReplay;
}

// Once the state manager has deleted the states (at the shutdown step after its own, as each
// step is told before it runs): the flag, the game manager and the targets.
void AfterStates(CQelGameMgr::EEvent event, const char* name, bool)
{
    static bool stopped = false;
    if (event != CQelGameMgr::EEvent::Shutdown)
        return;
    if (std::string(name) == "CStateMgr::Stop") {
        stopped = true;
        return;
    }
    if (!stopped)
        return;
    stopped = false;
    g_seen.flagAfter = CGameOption::Get() && CGameOption::Get()->GetRecordVideo();
    auto* game = static_cast<CQelGameMgr*>(IGameMgr::Get());
    g_seen.recordingAfter = game && game->IsRecording();
    g_seen.targetsAfter = CRenderSysD3D::Get() && CRenderSysD3D::Get()->GetRecordFrame() != nullptr;
}

class StateReplayVideoRoot : public testsupport::CStarterRootTest {
protected:
    StateReplayVideoRoot() : CStarterRootTest(&KeepBox) {}
    void Run(bool withEnd)
    {
        g_seen = SSeen{};
        ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
        CStateFactory::Register(1, [withEnd] { return MakeReplay(withEnd); });
        CQelGameMgr::SetObserver(&AfterStates);
        CSysRoot::SetObserver(&testsupport::ActivateAtStart);
        // The frames' pace to the real clock is the game manager's test; here the recording
        // runs as fast as it draws.
        CQelGameMgr::SetPaceClock(nullptr, [](uint32_t) {});
        EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
        CQelGameMgr::SetPaceClock(nullptr, nullptr);
        CQelGameMgr::SetObserver(nullptr);
        EXPECT_TRUE(g_seen.boxes.empty()) << (g_seen.boxes.empty() ? std::string() : g_seen.boxes.front());
    }
    // The videos in the working folder, and whether anything else of the recording is left.
    std::vector<std::string> Videos(bool* leftovers) const
    {
        std::vector<std::string> videos;
        *leftovers = false;
        for (const auto& entry : std::filesystem::directory_iterator(m_cwd.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find("_temp.avi") != std::string::npos || name.find(".part") != std::string::npos)
                *leftovers = true;
            else if (entry.path().extension() == ".avi")
                videos.push_back(entry.path().string());
        }
        return videos;
    }
};

TEST_F(StateReplayVideoRoot, ThreeRoundsBecomeOneVideoWithTheirSongsInTurn)
{
    Run(true);
    EXPECT_TRUE(g_seen.recordedOnEntry);
    ASSERT_TRUE(g_seen.back) << "the replay went back where it came from";
    EXPECT_FALSE(g_seen.flagAfter);
    EXPECT_FALSE(g_seen.recordingAfter);
    EXPECT_FALSE(g_seen.targetsAfter);
    bool leftovers = true;
    const std::vector<std::string> videos = Videos(&leftovers);
    EXPECT_FALSE(leftovers);
    ASSERT_EQ(videos.size(), 1u);

    // Three songs in turn, in video time.
    for (int round = 0; round < 3; ++round) {
        const auto& t = g_seen.tracks[round];
        EXPECT_TRUE(t.used) << round;
        EXPECT_EQ(t.path, "music\\demo01.ogg") << round;
        EXPECT_LT(t.start, t.end) << round;
        if (round > 0)
            EXPECT_LE(g_seen.tracks[round - 1].end, t.start) << round;
    }
    EXPECT_FALSE(g_seen.tracks[3].used);

    // The pictures themselves (the screen right way up, without the recording label) are checked
    // on a drawn screen by the record pixel test; here every frame run must be in the file.
    fixture::SVideoProbe probe;
    ASSERT_TRUE(fixture::ProbeVideo(videos[0], probe));
    EXPECT_EQ(probe.width, 800);
    EXPECT_EQ(probe.height, 600);
    EXPECT_EQ(uint32_t(probe.frames), g_seen.videoFrames);
    EXPECT_GE(g_seen.videoFrames + 1, g_seen.framesRun) << "every frame run is a frame of the video";
    EXPECT_GT(g_seen.videoFrames, 60u);

    // The sound: as long as the video, each song where its track says, silence between them.
    ASSERT_TRUE(probe.hasAudio);
    EXPECT_EQ(int64_t(probe.audio.size() / 2), int64_t(g_seen.videoFrames) * 50 * kRate / 1000);
    for (int round = 0; round < 3; ++round) {
        const auto& t = g_seen.tracks[round];
        const int64_t from = int64_t(t.start) * kRate / 1000, to = int64_t(t.end) * kRate / 1000;
        EXPECT_GT(fixture::PeakBetween(probe.audio, from + kRate / 20, to - kRate / 20), 100) << round;
        if (round > 0 && g_seen.tracks[round - 1].end + 100 < t.start)
            EXPECT_EQ(fixture::PeakBetween(probe.audio, int64_t(g_seen.tracks[round - 1].end + 20) * kRate / 1000, from - kRate / 50), 0)
                << round;
    }
}

TEST_F(StateReplayVideoRoot, AReplayWithoutASongEndLeavesByItself)
{
    Run(false);
    EXPECT_TRUE(g_seen.back) << "with the exit button hidden, the replay ended itself";
    EXPECT_FALSE(g_seen.flagAfter);
    EXPECT_LT(g_seen.framesRun, 60u) << "it left after its fade, not after the rounds";
    bool leftovers = true;
    Videos(&leftovers);
    EXPECT_FALSE(leftovers);
}

} // namespace statereplayvideoroottest
