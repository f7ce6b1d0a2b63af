#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EventPump.h"
#include "state/StateMgr.h"
#include "system/GameMgr.h"
#include "system/GameOption.h"
#include "system/GaussianGlow.h"
#include "system/QelException.h"
#include "system/QelGameMgr.h"
#include "ui/BgSceneMgr.h"
#include "support/ArchiveWriter.h"
#include "support/TempCwd.h"

namespace {
std::vector<std::string> g_steps;
void Record(CQelGameMgr::EEvent, const char* name, bool)
{
    g_steps.push_back(name);
}

class GameMgr : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_steps.clear();
        CQelGameMgr::SetObserver(&Record);
    }
    void TearDown() override { CQelGameMgr::SetObserver(nullptr); }
    CTempCwd m_cwd;
};
} // namespace

TEST_F(GameMgr, WithoutArchivesInitializeRaises)
{
    CQelGameMgr game;
    EXPECT_EQ(IGameMgr::Get(), &game);
    try {
        game.Initialize();
        FAIL();
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "Can't open arc index file [Datas.sai]");
    }
    EXPECT_FALSE(game.IsInitialized());
    EXPECT_EQ(CStateMgr::Get(), nullptr);
}

TEST_F(GameMgr, InitializeStartsTheStatesAndShutdownEndsThem)
{
    ArchiveWriter arc;
    arc.SetArchiveCount(1);
    ASSERT_TRUE(arc.Write(m_cwd.Path()));
    {
        CQelGameMgr game;
        game.Initialize();
        EXPECT_TRUE(game.IsInitialized());
        ASSERT_NE(CStateMgr::Get(), nullptr);
        EXPECT_EQ(CStateMgr::Get()->GetRequestedStateId(), CStateMgr::kStateLogin);
        // The background holder is made with the login's background requested.
        ASSERT_NE(CBgSceneMgr::Get(), nullptr);
        EXPECT_EQ(CBgSceneMgr::Get()->GetRequested(), CStateMgr::kStateLogin);
        const std::vector<std::string> init = g_steps;
        ASSERT_GE(init.size(), 3u);
        EXPECT_EQ(init.front(), "CArcFile::StartArc");
        EXPECT_EQ(init.back(), "ClearFlags");
        // The glow filter is made (not ready without a render system) and the options' glow
        // switch reaches it.
        ASSERT_NE(CGaussianGlow::Get(), nullptr);
        EXPECT_FALSE(CGaussianGlow::Get()->IsReady());
        ASSERT_TRUE(CGameOption::Links().setGlow);
        CGameOption::Links().setGlow(true);
        EXPECT_TRUE(CGaussianGlow::Get()->IsEnabled());
        CGameOption::Links().setGlow(false);
        EXPECT_FALSE(CGaussianGlow::Get()->IsEnabled());

        g_steps.clear();
        game.Frame();
        EXPECT_EQ(g_steps.size(), 15u + 24u);
        EXPECT_EQ(g_steps[7], "CStateMgr::Update");
        EXPECT_EQ(g_steps[15], "CRenderSysD3D::SwapBuffers");

        // The state manager's quit wish, with no state loading, destroys the main window.
        CStateMgr::Get()->SetQuitFlag(true);
        plat::EventPump::Get().Reset();
        game.Frame();
        plat::WindowMessage m;
        ASSERT_TRUE(plat::EventPump::Get().PeekMessage(m));
        EXPECT_EQ(m.message, plat::WM_DESTROY);

        EXPECT_EQ(CBgSceneMgr::Get()->GetCurrent(), CStateMgr::kStateLogin);
        g_steps.clear();
        game.Shutdown();
        EXPECT_EQ(CStateMgr::Get(), nullptr);
        EXPECT_EQ(CBgSceneMgr::Get(), nullptr);
        EXPECT_EQ(CGaussianGlow::Get(), nullptr);
        EXPECT_FALSE(CGameOption::Links().setGlow);
        EXPECT_EQ(g_steps, (std::vector<std::string>{"CBgSceneMgr", "CStateMgr::Stop", "CScriptSlotMgr", "CGaussianGlow",
                                                      "CSceneMgr", "CMotionLib", "CWebRadio", "CActivityPrizeTable",
                                                      "CArcFile::StopArc"}));
    }
    EXPECT_EQ(IGameMgr::Get(), nullptr);
    plat::EventPump::Get().Reset();
}
