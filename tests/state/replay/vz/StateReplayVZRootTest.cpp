// Over the whole client on the starter set: a replay of the second play style, written by our
// recorder into the record folder and named in the options, is loaded by state 19 (made by the
// state table) on its own thread with the running client's packages, UI, texture, sound, scene
// and camera managers; its recorded dancer stands on the stage, and after the exit button's fade
// the state asks to go back where it came from. The starter set's own replay of its second-style
// song plays its first frames: the announcement, the logo, the song's start with its tune, the
// recorded judgements with their scores, the other seat's words and the moves they queue.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/MessageBox.h"
#include "platform/clock/LocalTime.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/starter/StarterSong.h"
#include "support/starter/VZStarterSong.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "avatar/DancerVZ.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace statereplayvzroottest {

constexpr char kFile[] = "130425120000.rec";

struct SSeen {
    bool loadingAfterStart = false;
    int read = -1;
    uint8_t mode = 255;
    bool stage = false;
    bool dancer = false;
    bool ready = false;
    bool leaves = false;
    int requested = 0;
    int previous = -1;
    std::string layout;
    std::string namePlate;
    bool exitButton = false;
    std::vector<std::string> boxes;
};
SSeen g_seen;

// What the first frames of the starter replay showed.
struct SStarterSeen {
    bool ready = false;
    int read = -1;
    std::string names[2];
    size_t stepMaps = 0;
    bool songStarted = false;
    bool musicOpen = false;
    float tempo = 0;
    int32_t scores[2] = {};
    uint32_t seatWords = 0; // the other seat's judgement words seen, a bit a grade
    size_t moves = 0;
    size_t takenJudgements = 0;
    bool announcementTaken = false;
    bool logoTaken = false;
    bool endPending = false;
    bool leftEarly = false;
};
SStarterSeen g_starter;
void (*g_play)() = nullptr;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

// A Sync8 song of one player at seat 2, with its recorded sequences, as the song state saves it.
bool WriteReplay()
{
    CReplayRecorder rec;
    rec.Reset(nullptr);
    int32_t values[CReplayRecorder::kRoomValues] = {};
    values[5] = 1; // one player
    auto* bytes = reinterpret_cast<uint8_t*>(values);
    bytes[28] = 2;
    bytes[42] = 3;
    bytes[144] = 1;
    rec.SetRoomInfo(values);
    SReplayPlayer p;
    std::strcpy(p.name, "Ann");
    p.petIndex = -1;
    p.babyIndex = -1;
    rec.AddPlayer(p, 2, nullptr);
    rec.StartRecording();
    rec.AddVZEvent(2, 500, 1, 2, 3, 4, 5, 6);
    const std::vector<std::vector<SReplayStepRecord>> lists(2, std::vector<SReplayStepRecord>(3));
    const std::vector<SReplayStepRecord> single(4);
    const std::vector<uint8_t> file = rec.BuildFile(&lists, &single);
    std::filesystem::create_directories("record");
    std::ofstream out(std::string("record/") + kFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return bool(out);
}

void PlayReplay()
{
    if (!WriteReplay())
        return;
    if (CGameOption* options = CGameOption::Get())
        options->SetReplayFileName(kFile);
    std::unique_ptr<IState> state(CStateFactory::Create(19));
    auto* replay = dynamic_cast<CStateReplay_VZ*>(state.get());
    if (!replay)
        return;
    replay->SetBaseFolder("./");
    replay->LoadPicFolders();
    replay->Load2DInterface();
    replay->Initialize();
    g_seen.loadingAfterStart = replay->IsLoading();
    ILocalTime* clock = CInstanceMgr::Get()->GetLocalTime();
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto frame = [&] {
        clock->SetTime(clock->GetTime() + 20);
        ui->Update();
        ui->RenderFade();
        replay->MainStep();
        replay->Render();
    };
    for (int i = 0; i < 2000 && replay->GetPlayPhase() != CStateGamePlay_VZ::PLAY_READY; ++i)
        frame();
    g_seen.ready = replay->GetPlayPhase() == CStateGamePlay_VZ::PLAY_READY;
    g_seen.read = replay->GetReadResult();
    g_seen.mode = replay->GetReplayRoom()[42];
    g_seen.stage = replay->GetStageScene() != nullptr;
    g_seen.dancer = replay->GetDancer(2) != nullptr && replay->GetLocalDancer() == replay->GetDancer(2);
    // The recorded mode's screen of the starter set, with the player's name over the dancer.
    if (auto* mark = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("LayoutMark")))
        g_seen.layout = mark->GetText();
    if (Ctl2D::CCtlLabel* plate = replay->Screen().namePlate[2])
        g_seen.namePlate = plate->GetText();
    g_seen.exitButton = replay->ReplayScreen().replayExit != nullptr;
    replay->OnReplayExit();
    for (int i = 0; i < 200 && !replay->IsReturnRequested(); ++i)
        frame();
    g_seen.leaves = replay->IsReturnRequested();
    if (CStateMgr* states = CStateMgr::Get()) {
        g_seen.requested = states->GetRequestedStateId();
        g_seen.previous = states->GetPreviousStateId();
    }
    replay->UnloadPicFolders();
}

// The starter replay's first frames: ready, the logo's end starts the song, and nine seconds of
// the song with its recorded judgements.
void PlayStarterReplay()
{
    if (CGameOption* options = CGameOption::Get())
        options->SetReplayFileName(testsupport::kStarterVZReplayFile);
    std::unique_ptr<IState> state(CStateFactory::Create(19));
    auto* replay = dynamic_cast<CStateReplay_VZ*>(state.get());
    if (!replay)
        return;
    replay->SetBaseFolder("./");
    replay->LoadPicFolders();
    replay->Load2DInterface();
    replay->Initialize();
    ILocalTime* clock = CInstanceMgr::Get()->GetLocalTime();
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto frame = [&] {
        clock->SetTime(clock->GetTime() + 20);
        ui->Update();
        ui->RenderFade();
        replay->MainStep();
        replay->Render();
        const vzplay::SJudgeWords& words = replay->Screen().seat[1].words;
        for (int grade = 0; grade <= vzplay::kGradeMiss; ++grade)
            if (Ctl2D::CCtlBase* word = words.word[grade].window; word && word->IsVisible())
                g_starter.seatWords |= 1u << grade;
    };
    for (int i = 0; i < 2000 && replay->GetPlayPhase() != CStateGamePlay_VZ::PLAY_READY; ++i)
        frame();
    g_starter.ready = replay->GetPlayPhase() == CStateGamePlay_VZ::PLAY_READY;
    g_starter.read = replay->GetReadResult();
    for (int s = 0; s < 2; ++s)
        if (Ctl2D::CCtlLabel* plate = replay->Screen().namePlate[s])
            g_starter.names[s] = plate->GetText();
    g_starter.stepMaps = replay->StepMaps().step.size();
    // The logo leaves a second after the first frame; then nine seconds of the song.
    const uint32_t songMs = 9000;
    for (uint32_t ms = 0; ms < testsupport::kStarterVZReplayLogoOffMs + songMs + 200 && !replay->IsReturnRequested(); ms += 20)
        frame();
    g_starter.leftEarly = replay->IsReturnRequested();
    if (CVZMode* mode = replay->GetMode()) {
        g_starter.songStarted = mode->GetMusicStart() != 0;
        g_starter.musicOpen = mode->IsMusicOpen();
        g_starter.tempo = mode->GetTempo();
    }
    for (int s = 0; s < 2; ++s)
        if (const CDancerVZ* d = replay->GetDancer(s))
            g_starter.scores[s] = d->m_nScore;
    g_starter.moves = replay->ReplayMoves().size();
    for (const SReplayEvent& e : replay->GetRecorder()->GetEvents()) {
        const bool taken = e.status != REPLAY_PENDING;
        if (e.kind == 25)
            g_starter.announcementTaken = taken;
        else if (e.kind == 26)
            g_starter.logoTaken = taken;
        else if (e.kind == 29)
            g_starter.takenJudgements += taken;
        else if (e.kind == 7)
            g_starter.endPending = !taken;
    }
    replay->OnReplayExit();
    for (int i = 0; i < 200 && !replay->IsReturnRequested(); ++i)
        frame();
    replay->UnloadPicFolders();
}

class StateReplayVZRoot : public testsupport::CStarterRootTest {
protected:
    StateReplayVZRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_starter = SStarterSeen{};
        g_play = &PlayReplay;
        CStarterRootTest::SetUp();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(g_play)); });
        CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    }
};

TEST_F(StateReplayVZRoot, TheRunningClientLoadsASecondStyleReplayAndGoesBackAfterTheExit)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.boxes.empty()) << (g_seen.boxes.empty() ? std::string() : g_seen.boxes.front());
    EXPECT_TRUE(g_seen.loadingAfterStart);
    EXPECT_TRUE(g_seen.ready);
    EXPECT_EQ(g_seen.read, vzreplayfile::READ_OK);
    EXPECT_EQ(g_seen.mode, 3);
    EXPECT_TRUE(g_seen.stage);
    EXPECT_TRUE(g_seen.dancer);
    EXPECT_EQ(g_seen.layout, "GamePlay_VZ\\VZ_Sync8\\GamePlay_VZ_Sync8.xml");
    EXPECT_EQ(g_seen.namePlate, "Ann");
    EXPECT_TRUE(g_seen.exitButton);
    EXPECT_TRUE(g_seen.leaves);
    EXPECT_EQ(g_seen.requested, g_seen.previous);
}

TEST_F(StateReplayVZRoot, TheStarterReplayPlaysItsFirstFramesWithItsEvents)
{
    // The song list and the tune, as qelstarter writes them beside the archives.
    ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
    ASSERT_TRUE(testsupport::WriteStarterVZReplay(m_cwd.Path()));
    g_play = &PlayStarterReplay;
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.boxes.empty()) << (g_seen.boxes.empty() ? std::string() : g_seen.boxes.front());
    ASSERT_TRUE(g_starter.ready);
    EXPECT_EQ(g_starter.read, vzreplayfile::READ_OK);
    EXPECT_EQ(g_starter.names[0], "Ann");
    EXPECT_EQ(g_starter.names[1], "Bea");
    EXPECT_EQ(g_starter.stepMaps, testsupport::StarterVZStepRows().size()) << "the starter Step_Info.dom";
    EXPECT_TRUE(g_starter.announcementTaken);
    EXPECT_TRUE(g_starter.logoTaken);
    EXPECT_TRUE(g_starter.songStarted);
    EXPECT_TRUE(g_starter.musicOpen) << "the starter tune";
    EXPECT_EQ(g_starter.tempo, testsupport::kStarterVZTempo);
    EXPECT_FALSE(g_starter.leftEarly);
    EXPECT_TRUE(g_starter.endPending) << "the song's end is later";
    // Both seats' three judgements: each seat's score, the other seat's words, a move for each
    // judgement that is not a miss.
    const auto& judgements = testsupport::StarterVZReplayJudgements();
    EXPECT_EQ(g_starter.takenJudgements, 2 * judgements.size());
    int32_t score = 0;
    uint32_t words = 0;
    size_t moves = 0;
    for (const auto& j : judgements) {
        score += j.gain;
        words |= 1u << j.grade;
        moves += j.grade != vzplay::kGradeMiss;
    }
    EXPECT_EQ(g_starter.scores[0], score);
    EXPECT_EQ(g_starter.scores[1], score);
    EXPECT_EQ(g_starter.seatWords, words);
    EXPECT_EQ(g_starter.moves, 2 * moves);
}

} // namespace statereplayvzroottest
