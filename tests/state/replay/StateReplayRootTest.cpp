// Over the whole client on the starter set: a replay of the starter song saved in the record
// folder and named in the options is read and built by the replay state with the running
// client's song lists, packages, texture and camera managers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "note/chart/SongListMgr.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/MessageBox.h"
#include "state/StateFactory.h"
#include "state/replay/StateReplay.h"
#include "support/RunOnceState.h"
#include "support/StarterRootTest.h"
#include "support/files/ReplayWriter.h"
#include "support/starter/StarterSong.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"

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
    std::vector<std::string> boxes;
};
SSeen g_seen;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

// The run's one step: a replay of the starter song saved, named in the options and built.
void SaveAndBuildReplay()
{
    CSongListMgr* songs = CSongListMgr::Get();
    // The log-in state loads the song lists; this run starts in place of it.
    if (songs)
        songs->LoadServerConfig();
    const auto& list = songs ? songs->m_songs[CSongListMgr::MODE_NORMAL] : std::vector<SSongRecord*>{};
    g_seen.song = !list.empty();
    if (list.empty())
        return;
    const SSongRecord& song = *list.front();
    testsupport::CReplayWriter w;
    const int32_t id = song.Id() % 10000;
    const int32_t msPerBeat = 500;
    w.Mode(0).Seated(2).Keyboard(uint8_t(song.Catalogue()));
    std::memcpy(w.block + 24, &id, 4);
    std::memcpy(w.block + 140, &msPerBeat, 4);
    for (int seat : {0, 2}) {
        SReplayPlayer p;
        std::strcpy(p.name, seat ? "B" : "A");
        w.Player(seat).FilePlayer(seat, p);
    }
    w.Judge(0, 500, 2).Walk(2, 700, 1, 0, 1, 3).SongEnd(9000);
    std::filesystem::create_directories("record");
    const std::vector<uint8_t> bytes = w.FileBytes(12, 130425);
    std::ofstream("record/130425120000.rec", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (CGameOption* options = CGameOption::Get())
        options->SetReplayFileName("130425120000.rec");

    CStateReplay replay;
    replay.Initialize();
    const SReplayFileData& d = replay.GetData();
    g_seen.read = d.tagNumber;
    g_seen.header = replay.HasChartHeader();
    g_seen.segments = replay.GetDanceSeq() ? replay.GetDanceSeq()->GetSegmentCount() : 0;
    g_seen.stage = replay.GetStageScene() != nullptr;
    g_seen.events = replay.GetRecorder()->GetEvents().size();
    g_seen.players = replay.GetRecorder()->GetPlayerCount();
    g_seen.loadingStage = replay.GetLoadingStage();
    replay.UnloadPicFolders();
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
            1, [] { return static_cast<IState*>(new testsupport::CRunOnceState(&SaveAndBuildReplay)); });
        CSysRoot::SetObserver(&testsupport::ActivateAtStart);
    }
};

TEST_F(StateReplayRoot, TheRunningClientBuildsASavedReplay)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.boxes.empty());
    ASSERT_TRUE(g_seen.song);
    EXPECT_EQ(g_seen.read, 12);
    EXPECT_TRUE(g_seen.header);
    EXPECT_GT(g_seen.segments, 0u);
    EXPECT_TRUE(g_seen.stage);
    EXPECT_EQ(g_seen.events, 3u);
    EXPECT_EQ(g_seen.players, 2);
    EXPECT_EQ(g_seen.loadingStage, 1);
}

} // namespace statereplayroottest
