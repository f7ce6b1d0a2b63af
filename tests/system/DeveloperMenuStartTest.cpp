// The whole client on the starter set with the developer setting on: it opens on the developer
// menu, whose screen comes from the starter set, with the arrow at the first entry; the starter
// set's song is offered once the client has started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "2DControl/CtlBase.h"
#include "note/chart/SongListMgr.h"
#include "platform/EventPump.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "state/StateDebugMenu.h"
#include "state/StateMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "system/WindowWnd.h"
#include "support/CloseQuestion.h"
#include "support/HeadlessClientEnv.h"
#include "support/StarterRootTest.h"
#include "support/starter/StarterData.h"
#include "support/starter/StarterSong.h"
#include "support/starter/VZStarterSong.h"
#include "support/TempCwd.h"
#include "ui/QelUIMgr.h"

namespace developer_menu_start_test {

namespace {

struct SSeen {
    int runningFrames = 0;
    int state = 0;
    std::string arrowParent;
    int entries = 0;
    bool starterSong = false;
    bool starterVZSong = false;
};
SSeen g_seen;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

void ActivateAtStart(CSysRoot::EEvent event, const char* name, bool)
{
    if (event == CSysRoot::EEvent::Startup2 && std::string(name) == "CSysMusic::Init")
        CSysRoot::Get()->SetActive(true);
}

// After each frame's updates: notes what the running menu shows, and closes after three frames.
void WatchFrames(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event == CQelGameMgr::EEvent::Render && testsupport::AnswerCloseQuestion())
        return;
    if (event != CQelGameMgr::EEvent::Render || g_seen.runningFrames >= 3)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    auto* menu = mgr ? dynamic_cast<CStateDebugMenu*>(mgr->GetCurrentState()) : nullptr;
    if (!menu || menu->GetPhase() != IState::PHASE_RUNNING)
        return;
    g_seen.state = mgr->GetCurrentStateId();
    if (CSongListMgr* songs = CSongListMgr::Get())
        g_seen.starterSong =
            CSongListMgr::FindSongById(testsupport::kStarterSongId, songs->m_availableByKind[0]) != nullptr;
    if (CSongListMgr* songs = CSongListMgr::Get())
        g_seen.starterVZSong =
            CSongListMgr::FindEntryById(testsupport::kStarterVZSongId, songs->m_matchAvailable) != nullptr;
    if (++g_seen.runningFrames < 3)
        return;
    Ctl2D::CCtlBase* arrow = menu->GetArrow();
    g_seen.arrowParent = arrow && arrow->m_parent ? arrow->m_parent->m_name : "";
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (int i = 0; i < CStateDebugMenu::kEntryCount; ++i)
            g_seen.entries += ui->FindRegisteredCtl(CStateDebugMenu::GetEntryName(i)) != nullptr;
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

class DeveloperMenuStart : public testsupport::CStarterRootTest {
protected:
    DeveloperMenuStart() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_boxes.clear();
        CStarterRootTest::SetUp();
        ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
        plat::GetSettings().SetInt("debug.developerStates", 1);
        CSysRoot::SetObserver(&ActivateAtStart);
        CQelGameMgr::SetObserver(&WatchFrames);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("debug.developerStates");
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(DeveloperMenuStart, TheClientOpensOnTheDeveloperMenu)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(g_seen.state, 29);
    EXPECT_EQ(g_seen.runningFrames, 3);
    EXPECT_EQ(g_seen.entries, CStateDebugMenu::kEntryCount);
    EXPECT_EQ(g_seen.arrowParent, "game");
}

// The song lists and the server configuration are read in the second start-up stage from the
// data folder, where qelstarter writes the demo's song; the second play style's song is the
// starter music.dom's row, offered in the configuration's match list.
TEST_F(DeveloperMenuStart, TheStarterSongIsOffered)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_seen.starterSong);
    EXPECT_TRUE(g_seen.starterVZSong);
}

} // namespace developer_menu_start_test
