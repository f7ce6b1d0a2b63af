// Over the whole client on the starter set: the starter replay of the demo song, saved in the
// record folder by our recorder and named in the options, is read, built and played to its end
// by state 18 with the running client's song lists, packages, UI, texture, sound and camera
// managers, and the state then asks to go back where it came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "avatar/BillboardAnim.h"
#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/MessageBox.h"
#include "state/StateFactory.h"
#include "state/replay/StateReplay.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/starter/ReplayLayouts.h"
#include "support/starter/StarterSong.h"
#include "system/motion/DanceSeq.h"
#include "system/InstanceMgr.h"
#include "system/options/GameOption.h"
#include "platform/clock/LocalTime.h"
#include "ui/QelUIMgr.h"

namespace statereplayroottest {

struct SSeen {
    bool song = false;
    int read = -1;
    bool header = false;
    uint32_t segments = 0;
    bool stage = false;
    size_t events = 0;
    int players = 0;
    int loadingStage = 0;
    bool musicStarted = false;
    bool ended = false;
    uint32_t endedAfterMs = 0;
    bool leaves = false;
    int dancers = 0;
    int mostHearts = 0;
    bool tipLit = false;
    std::vector<std::string> boxes;
};
SSeen g_seen;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

// The run's one step: the starter set's replay named in the options, state 18 made by the state
// table and run frame by frame on the client's local clock until it asks to go back.
void PlayStarterReplay()
{
    CSongListMgr* songs = CSongListMgr::Get();
    // The log-in state loads the song lists; this run starts in place of it.
    if (songs)
        songs->LoadServerConfig();
    g_seen.song = songs && !songs->m_songs[CSongListMgr::MODE_NORMAL].empty();
    if (!testsupport::WriteStarterReplay("."))
        return;
    if (CGameOption* options = CGameOption::Get())
        options->SetReplayFileName(testsupport::kStarterReplayFile);

    std::unique_ptr<IState> state(CStateFactory::Create(18));
    auto* replay = dynamic_cast<CStateReplay*>(state.get());
    if (!replay)
        return;
    replay->LoadPicFolders();
    replay->Load2DInterface();
    replay->Initialize();
    const SReplayFileData& d = replay->GetData();
    g_seen.read = d.tagNumber;
    g_seen.header = replay->HasChartHeader();
    g_seen.segments = replay->GetDanceSeq() ? replay->GetDanceSeq()->GetSegmentCount() : 0;
    g_seen.stage = replay->GetStageScene() != nullptr;
    g_seen.events = replay->GetRecorder()->GetEvents().size();
    g_seen.players = replay->GetRecorder()->GetPlayerCount();
    g_seen.loadingStage = replay->GetLoadingStage();
    for (int seat = 0; seat < CStateReplay::kSeats; ++seat)
        g_seen.dancers += replay->GetDancer(seat) != nullptr;

    ILocalTime* clock = CInstanceMgr::Get()->GetLocalTime();
    CQelUIMgr* ui = CQelUIMgr::Get();
    const uint32_t start = clock->GetTime();
    for (int frame = 0; frame < 2000 && !replay->IsReturnRequested(); ++frame) {
        clock->SetTime(clock->GetTime() + 20);
        ui->Update();
        ui->RenderFade();
        replay->MainStep();
        replay->Render();
        g_seen.musicStarted = g_seen.musicStarted || replay->GetSoundTrack(0).used;
        const CStateReplay::SPairHearts& hearts = replay->GetPairHearts(0);
        g_seen.mostHearts = std::max(g_seen.mostHearts, hearts.count[0] + hearts.count[1]);
        g_seen.tipLit = g_seen.tipLit || (hearts.small[0] && hearts.small[0]->IsVisible());
        if (!g_seen.ended && replay->GetDancePhase() == CStateReplay::DANCE_ENDED) {
            g_seen.ended = true;
            g_seen.endedAfterMs = clock->GetTime() - start;
        }
    }
    g_seen.leaves = replay->IsReturnRequested();
    replay->UnloadPicFolders();
}

class StateReplayRoot : public testsupport::CStarterRootTest {
protected:
    StateReplayRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        CStarterRootTest::SetUp();
        ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
        CStateFactory::Register(
            1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(&PlayStarterReplay)); });
        CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    }
};

TEST_F(StateReplayRoot, TheRunningClientPlaysTheSavedReplayToItsEndAndGoesBack)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.boxes.empty()) << (g_seen.boxes.empty() ? std::string() : g_seen.boxes.front());
    ASSERT_TRUE(g_seen.song);
    EXPECT_EQ(g_seen.read, 13);
    EXPECT_TRUE(g_seen.header);
    EXPECT_EQ(g_seen.segments, testsupport::kStarterSongSegments);
    EXPECT_TRUE(g_seen.stage);
    EXPECT_EQ(g_seen.events, 13u);
    EXPECT_EQ(g_seen.players, 2);
    EXPECT_EQ(g_seen.loadingStage, 1);
    EXPECT_TRUE(g_seen.musicStarted);
    // The intro (one segment of four 500 ms beats), then the recorded end.
    EXPECT_TRUE(g_seen.ended);
    EXPECT_GE(g_seen.endedAfterMs, 2000u + testsupport::kStarterReplayEndMs);
    EXPECT_LE(g_seen.endedAfterMs, 2000u + testsupport::kStarterReplayEndMs + 60);
    EXPECT_TRUE(g_seen.leaves);
    // The recorded couple dances on the stage with its hearts lit.
    EXPECT_EQ(g_seen.dancers, 2);
    EXPECT_EQ(g_seen.mostHearts, 6);
    EXPECT_TRUE(g_seen.tipLit);
}

} // namespace statereplayroottest
