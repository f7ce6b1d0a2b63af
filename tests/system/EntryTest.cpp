/*
 * Runs QelWinMain from the command line to its exit status with a scripted game manager in place
 * of the real one, then checks what the run leaves behind: the log file, the message boxes, the
 * singletons and the instance lock. The fixture's hooks hand over the two factories. What the
 * factories, the box callback and the tests share sits in globals and statics, so SetUp resets it
 * before each test. A run that gets through start-up ends when the scripted game posts a quit
 * message from its frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "platform/InstanceLock.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "system/GameMgr.h"
#include "system/ManagerPlaceholder.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "support/HeadlessClientEnv.h"
#include "support/starter/StarterData.h"
#include "support/TempCwd.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"

namespace entry_test {

namespace {
struct Shown {
    std::string caption, text;
};
std::vector<Shown> g_boxes;
// Shows how far start-up got: 0 means the command line was turned away before a system root was
// made, and each full run adds 1.
int g_rootsMade = 0;

void CaptureBox(const std::string& caption, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back({caption, text});
}

// Ends the loop at its first frame, or raises a program exception during start-up.
class ScriptedGame : public IGameMgr {
public:
    static bool s_failInInitialize;
    static bool s_logErrorInFrame;
    void Initialize() override
    {
        // Thrown before StartArc, so no archive has been opened here when start-up breaks off. The
        // last argument fills %s, which gives the text "文件Datas.sai不存在" that the box and the log
        // must both show.
        if (s_failInInitialize)
            ThrowQelException(".\\QelGameMgr", 7, "CQelGameMgr::Initialize", "文件%s不存在", "Datas.sai");
        // The starter set in the test's folder: the second start-up stage reads its pictures.
        CArcFile::StartArc("Datas");
        SaveStartDirectory();
    }
    void Shutdown() override { CArcFile::StopArc(); }
    void Frame() override
    {
        if (s_logErrorInFrame && CLogMgr::Get())
            CLogMgr::Get()->Write(LOG_ERROR, ".\\ScriptedGame", 1, "ScriptedGame::Frame", "a layout lacks a control");
        plat::EventPump::Get().PostQuitMessage(0);
    }
    void SaveScreenshot(const std::string&, const std::string&) override {}
    void SetRecording(bool) override {}
};
bool ScriptedGame::s_failInInitialize = false;
bool ScriptedGame::s_logErrorInFrame = false;

CSysRoot* MakeRoot()
{
    ++g_rootsMade;
    CSysRoot* root = new CSysRoot();
    root->SetActive(true);
    return root;
}

IGameMgr* MakeGame()
{
    return new ScriptedGame();
}

class Entry : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_boxes.clear();
        g_rootsMade = 0;
        // The starter files must be in the folder before QelWinMain runs, because Initialize opens
        // the Datas archive from them.
        ASSERT_TRUE(testsupport::WriteStarterData(m_cwd.Path()));
        ScriptedGame::s_failInInitialize = false;
        ScriptedGame::s_logErrorInFrame = false;
        m_hooks.createSysRoot = &MakeRoot;
        m_hooks.createGameMgr = &MakeGame;
        // Both are off because the test process calls QelWinMain more than once and goes on after
        // it returns.
        m_hooks.installCrashFilter = false;
        m_hooks.registerExitHandler = false;
    }
    void TearDown() override
    {
        ResetCurrentPackage();
        // Called however the run ended, so after a run that shut its game down this is a second
        // StopArc.
        CArcFile::StopArc();
        // After a fatal error the managers the root does not keep stay in their slots.
        CSysRoot cleanup;
        cleanup.DestroyManagers();
    }
    // Must stay declared before m_env, whose initializer takes its path; members are destroyed in
    // reverse, so the environment also goes before the folder does.
    CTempCwd m_cwd;
    CHeadlessClientEnv m_env{m_cwd.Path(), &CaptureBox};
    SEntryHooks m_hooks;
};
} // namespace

TEST_F(Entry, FewerThanThreeTokensStartNothing)
{
    // Covers zero, one and two tokens. Even then the exit status is 0, so the root counter and the
    // missing log are what prove that nothing started.
    for (const char* line : {"", "127.0.0.1", "127.0.0.1 9000"}) {
        EXPECT_EQ(QelWinMain(line, m_hooks), 0);
        EXPECT_EQ(g_rootsMade, 0) << line;
    }
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_FALSE(m_cwd.Exists("DefaultLog.xml"));
}

TEST_F(Entry, CleanExitDeletesTheLog)
{
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_EQ(g_rootsMade, 1);
    EXPECT_TRUE(g_boxes.empty());
    // On failure the log's own text is printed, to show which entry kept it.
    EXPECT_FALSE(m_cwd.Exists("DefaultLog.xml")) << (m_cwd.Exists("DefaultLog.xml") ? m_cwd.Read("DefaultLog.xml") : "");
    EXPECT_EQ(CSysRoot::Get(), nullptr);
    EXPECT_EQ(IGameMgr::Get(), nullptr);
    EXPECT_EQ(CManagerPlaceholder::Count(), 0);
    // The program folder is kept where the client's other programs look for it.
    EXPECT_FALSE(plat::GetSettings().GetString(kProgramFolderKey).empty());
    EXPECT_EQ(plat::GetSettings().GetString(kProgramFolderKey).back(), '/');
}

TEST_F(Entry, CleanExitKeepsALogThatHoldsAnError)
{
    // The error is written from a frame, after start-up, so the run still ends with status 0 and
    // no box; only the log differs.
    ScriptedGame::s_logErrorInFrame = true;
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty());
    ASSERT_TRUE(m_cwd.Exists("DefaultLog.xml"));
    EXPECT_NE(m_cwd.Read("DefaultLog.xml").find("a layout lacks a control"), std::string::npos);

    // The next clean run without errors starts its own log and drops it again.
    ScriptedGame::s_logErrorInFrame = false;
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_FALSE(m_cwd.Exists("DefaultLog.xml"));
}

TEST_F(Entry, ProgramExceptionKeepsTheLogAndShowsItsText)
{
    ScriptedGame::s_failInInitialize = true;
    // A fatal end is no clean end: the exit status says so.
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 1 3", m_hooks), 1);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].caption, "Exception");
    EXPECT_EQ(g_boxes[0].text, "文件Datas.sai不存在");
    ASSERT_TRUE(m_cwd.Exists("DefaultLog.xml"));
    const std::string log = m_cwd.Read("DefaultLog.xml");
    // rfind with position 0 can match only at the very start, so a result of 0 means that the log
    // begins with this header.
    EXPECT_EQ(log.rfind("<?xml version = \"1.0\" encoding = \"GB2312\"?>\n<!-- Generated by LogXml -->\n<RuntimeLog>\n"
                        "<LogHeader>\n",
                        0),
              0u);
    EXPECT_NE(log.find("<Message>文件Datas.sai不存在</Message>\n"), std::string::npos);
    EXPECT_EQ(log.find("<LogEvent", log.find("<LogEvent") + 1), std::string::npos); // exactly one event
    // The closing tag has 13 characters and the line break is the 14th, so the log was properly
    // ended even after the exception.
    EXPECT_EQ(log.substr(log.size() - 14), "</RuntimeLog>\n");
    EXPECT_EQ(CSysRoot::Get(), nullptr);
}

TEST_F(Entry, SecondClientRunsAndLeavesTheFirstLockAlone)
{
    plat::InstanceLock first;
    ASSERT_TRUE(first.Create(kInstanceLockName));
    ASSERT_FALSE(first.AlreadyExists());
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_EQ(g_rootsMade, 1);
    // The first holder still owns it: a third try sees it taken.
    plat::InstanceLock third;
    ASSERT_TRUE(third.Create(kInstanceLockName));
    EXPECT_TRUE(third.AlreadyExists());
    first.Release();
    plat::InstanceLock fourth;
    // third is still in scope here, so finding the name free shows that only the first holder kept
    // it taken, not an object that came later.
    ASSERT_TRUE(fourth.Create(kInstanceLockName));
    EXPECT_FALSE(fourth.AlreadyExists());
}

} // namespace entry_test
