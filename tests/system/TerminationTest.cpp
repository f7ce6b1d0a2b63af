// SIGTERM and SIGINT end the whole client from its entry point as the quit question's OK does:
// the frame loop ends, the managers shut down in their order, the state leaves, the run-time log
// goes (a clean end) and the entry returns 0. The real log-in screen runs on the starter set.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "platform/Termination.h"
#include "state/StateFactory.h"
#include "state/login/StateLogin.h"
#include "support/StarterRootTest.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "ui/QelUIMgr.h"

namespace termination_test {

namespace {
std::vector<std::string> g_boxes;
int g_signal = SIGTERM;
bool g_fadeFirst = false;
int g_steps = 0;
int g_unloads = 0;
bool g_fadingAtSignal = false;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

// The real log-in screen; after a few frames of it (and, for the fade case, a fade-out begun
// the frame before) the process receives the signal.
class CSignalledLogin : public CStateLogin {
public:
    void MainStep() override
    {
        CStateLogin::MainStep();
        ++g_steps;
        CQelUIMgr* ui = CQelUIMgr::Get();
        if (g_fadeFirst && g_steps == 3 && ui)
            ui->StartFadeOut(1000);
        if (g_steps == 4) {
            g_fadingAtSignal = ui && ui->IsFading();
            std::raise(g_signal);
        }
    }
    void UnloadPicFolders() override
    {
        ++g_unloads;
        CStateLogin::UnloadPicFolders();
    }
};

void ActivateAtStartup(CSysRoot::EEvent event, const char* name, bool)
{
    if (event == CSysRoot::EEvent::Startup2 && std::string(name) == "CSysMusic::Init")
        CSysRoot::Get()->SetActive(true);
}

class Termination : public testsupport::CStarterRootTest {
protected:
    Termination() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_boxes.clear();
        g_steps = 0;
        g_unloads = 0;
        g_fadingAtSignal = false;
        CStarterRootTest::SetUp();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CSignalledLogin()); });
        CSysRoot::SetObserver(&ActivateAtStartup);
    }
    void Run(const char* what, int signal, bool fade)
    {
        g_signal = signal;
        g_fadeFirst = fade;
        EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0) << what;
        EXPECT_EQ(g_steps, 4) << what << ": the loop ended at the signal's frame";
        EXPECT_EQ(g_fadingAtSignal, fade) << what;
        EXPECT_EQ(g_unloads, 1) << what << ": the state left as the managers shut down";
        EXPECT_TRUE(g_boxes.empty()) << what;
        EXPECT_FALSE(m_cwd.Exists("DefaultLog.xml")) << what << ": a clean end";
        EXPECT_EQ(CSysRoot::Get(), nullptr) << what;
        // The settings were written where the next start reads them.
        plat::Settings reread;
        reread.Load(plat::Settings::DefaultPath());
        EXPECT_FALSE(reread.GetString(kProgramFolderKey).empty()) << what;
        EXPECT_FALSE(plat::TakeTerminationRequest()) << what << ": the signal was taken once";
    }
    plat::TerminationHandlers m_handlers;
};
} // namespace

// Each run gets a fresh environment (event pump, settings, working folder), as a new process has.
TEST_F(Termination, SigtermOnTheLoginScreen)
{
    Run("SIGTERM on the log-in screen", SIGTERM, false);
}

TEST_F(Termination, SigintOnTheLoginScreen)
{
    Run("SIGINT on the log-in screen", SIGINT, false);
}

TEST_F(Termination, SigtermDuringAFade)
{
    Run("SIGTERM during a fade", SIGTERM, true);
}

} // namespace termination_test
