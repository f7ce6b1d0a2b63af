#pragma once
// Base of the tests that run the client's entry over the starter set: a working folder of their
// own with the starter data, the headless environment (message boxes go to the test's sink), the
// entry hooks without crash filter or exit handler, the lobby's process-wide links as the process
// starts with them (tests of single screens empty them), and, after each test, no registered
// test states, no root observer, no fixed frame time and no video subsystem left behind.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "state/StateFactory.h"
#include "state/lobby/LobbyHooks.h"
#include "support/HeadlessClientEnv.h"
#include "support/TempCwd.h"
#include "support/starter/StarterData.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"

namespace testsupport {

class CStarterRootTest : public ::testing::Test {
protected:
    explicit CStarterRootTest(plat::MessageBoxSink boxes) : m_env(m_cwd.Path(), boxes) {}

    void SetUp() override
    {
        ASSERT_TRUE(WriteStarterData(m_cwd.Path()));
        // Without the chat system's links the lobby never binds its chat controls, and the
        // chat manager drops every line.
        RestoreDefaultLobbyLinks();
        m_hooks.installCrashFilter = false;
        m_hooks.registerExitHandler = false;
    }
    void TearDown() override
    {
        plat::GetSettings().Erase(CQelGameMgr::kFixedFrameSetting);
        CStateFactory::ClearRegistered();
        CSysRoot::SetObserver(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Every frame of the client counts `ms` on the game's clock (see CQelGameMgr): a test that
    // acts by what it sees frame by frame then plays the same game however busy the machine is.
    static void FixFrameTime(uint32_t ms) { plat::GetSettings().SetInt(CQelGameMgr::kFixedFrameSetting, ms); }

    CTempCwd m_cwd;
    CHeadlessClientEnv m_env;
    SEntryHooks m_hooks;
};

} // namespace testsupport
