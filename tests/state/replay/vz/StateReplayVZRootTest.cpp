// Over the whole client on the starter set: a replay of the second play style, written by our
// recorder into the record folder and named in the options, is loaded by state 19 (made by the
// state table) on its own thread with the running client's packages, UI, texture, sound, scene
// and camera managers; its recorded dancer stands on the stage, and after the exit button's fade
// the state asks to go back where it came from.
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

class StateReplayVZRoot : public testsupport::CStarterRootTest {
protected:
    StateReplayVZRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        CStarterRootTest::SetUp();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(&PlayReplay)); });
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

} // namespace statereplayvzroottest
