// The whole client from the command line to the log-in state's phases and back out, headless,
// with the state of number 1 replaced by a recording state.
#include <gtest/gtest.h>

#include <iterator>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

#include "platform/EventPump.h"
#include "platform/gfx/Direct3D.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/SysRoot.h"
#include "system/render/UIPicMgr.h"
#include "system/WindowWnd.h"
#include "support/starter/PiecesStarter.h"
#include "support/starter/DailyTaskStarter.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/ItemDlgLayout.h"
#include "support/starter/HelpDialogsLayout.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/files/ArchiveWriter.h"
#include "support/HeadlessClientEnv.h"
#include "support/starter/MatchPlayStarter.h"
#include "support/starter/PlayZoneStarter.h"
#include "support/starter/StarterData.h"
#include "support/starter/BangleSystemStarter.h"
#include "support/starter/PlutocratStarter.h"
#include "support/starter/TreasureHouseStarter.h"
#include "support/starter/LobbyDialogsLayout.h"
#include "support/starter/PlayerInfoLayout.h"
#include "support/starter/CertificateDlgStarter.h"
#include "support/starter/LoveTreeStarter.h"
#include "support/starter/PetDialogsStarter.h"
#include "support/starter/PetInfoDlgLayout.h"
#include "support/starter/RoomLayout.h"
#include "support/TempCwd.h"
#include "support/starter/RefineExLayout.h"
#include "support/starter/RefineLayout.h"
#include "support/starter/StarterPet.h"

namespace start_to_login_test {

namespace {
std::mutex g_lock;
std::vector<std::string> g_calls;
std::atomic<bool> g_release{true};
int g_closeAfterSteps = 3;
bool g_closeWhileLoading = false;
size_t g_picsAtLogin = 0;

void Call(const char* what)
{
    std::lock_guard<std::mutex> g(g_lock);
    g_calls.push_back(what);
}

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

class RecordingLogin : public IState {
public:
    RecordingLogin() { Call("create"); }
    ~RecordingLogin() override { Call("delete"); }
    void LoadPicFolders() override { Call("LoadPicFolders"); }
    void Load2DInterface() override
    {
        Call("Load2DInterface");
        m_entered = true;
        while (!g_release.load())
            std::this_thread::yield();
        Call("Load2DInterface done");
    }
    void OnLoadingPoll() override
    {
        // Closed once the loading thread is inside its work, so it surely still runs.
        if (g_closeWhileLoading && m_entered.load() && !m_closed) {
            m_closed = true;
            CloseWindow();
        }
    }
    void Initialize() override
    {
        Call("Initialize");
        g_picsAtLogin = CUIPicMgr::Get() ? CUIPicMgr::Get()->PicCount() : 0;
    }
    void UnloadPicFolders() override { Call("UnloadPicFolders"); }
    void MainStep() override
    {
        if (testsupport::AnswerCloseQuestion())
            return;
        Call("MainStep");
        if (++m_steps == g_closeAfterSteps)
            CloseWindow();
    }
    void Render() override {}
    void RenderOverlay() override {}

private:
    int m_steps = 0;
    std::atomic<bool> m_entered{false};
    bool m_closed = false;
};

void ReleaseAtShutdown(CSysRoot::EEvent event, const char* name, bool)
{
    if (event == CSysRoot::EEvent::Shutdown && std::string(name) == "CStateMgr::WaitForLoading") {
        Call("shutdown");
        g_release = true;
    }
    if (event == CSysRoot::EEvent::Startup2 && std::string(name) == "CSysMusic::Init")
        CSysRoot::Get()->SetActive(true);
}

std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

class StartToLogin : public testsupport::CStarterRootTest {
protected:
    StartToLogin() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_calls.clear();
        g_release = true;
        g_closeWhileLoading = false;
        g_boxes.clear();
        g_picsAtLogin = 0;
        CStarterRootTest::SetUp();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new RecordingLogin()); });
        CSysRoot::SetObserver(&ReleaseAtShutdown);
    }
};
} // namespace

TEST_F(StartToLogin, ReachesTheLoginPhasesAndClosesCleanly)
{
    g_closeAfterSteps = 3;
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create", "LoadPicFolders", "Load2DInterface", "Load2DInterface done",
                                                 "Initialize", "MainStep", "MainStep", "MainStep", "shutdown",
                                                 "UnloadPicFolders", "delete"}));
    EXPECT_FALSE(m_cwd.Exists("DefaultLog.xml"));
    EXPECT_TRUE(g_boxes.empty());
    // The log-in screen finds the common pictures of the starter set registered (the notice
    // box's frame and button, the small dialogs' edit box and the mail dialog's five among them;
    // the shop's bargain face is in the 71, the room plates' small emblem is the 1; the item
    // bag's, its expression pop menu's among them, are its list's).
    EXPECT_EQ(g_picsAtLogin,
              71u + testsupport::ItemDlgPictureList().size() /* the item bag's, in its common folder */ + 1u + 4u + testsupport::kStarterPetIconPictures + testsupport::RefinePictureList().size() + testsupport::RefineExPictureList().size() +
                  testsupport::MatchPlayPictureList().size() +
                  testsupport::PlayerInfoCommonPictureCount() + testsupport::LobbyDialogCommonPictureCount() + testsupport::PetInfoPictureList().size() /* the pet dialog's, in its common folder */ + testsupport::RoomBadgePictureList().size() /* the room's seat badges, in Item2D_Pack\\ */ + testsupport::PetDialogsPictureList().size() /* the pet dialogs' */ + testsupport::CertificateDlgPictures().size() /* the certificate's, in its common folder */ + testsupport::LoveTreePictures().size() /* the love tree's, in its common folder */ + testsupport::kRoomExpressionPictures /* the room's monkey and kitty, in Expressions\\ */
                  + 1u /* the match lobby's name plate in Item2D_PackUse\ */
                  + std::size(testsupport::kCabinetPictureItems) /* the wardrobe's item pictures in Item2D_Pack\ */
                  + testsupport::PlayZonePictureList().size() /* the play zone's, in angel\\ */ + testsupport::BangleSystemPictures().size() /* the bracelet dialog's, in its common folder */ + testsupport::PlutocratPictures().size() /* the rich list's and the VIP dialog's, in their common folders */ + testsupport::DailyTaskCommonPictureCount() /* the daily task dialogs', in their common folder */ + testsupport::PiecesPictures().size() /* the puzzle pieces', in their common folder, which the unload takes */ + testsupport::VirusPictureCount() /* the trojan scan's, in its common folder */ + testsupport::TreasureHousePictures().size() /* the treasure house's, in its common folder, which stays */);
}

// Without the common UI pictures the client cannot show its screens: the start ends with the
// folder's name in the box, and the log stays on disk.
TEST_F(StartToLogin, NoDataEndsWithAClearError)
{
    ArchiveWriter empty;
    empty.SetArchiveCount(1);
    ASSERT_TRUE(empty.Write(m_cwd.Path()));
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 1) << "a fatal end is no clean end";
    EXPECT_EQ(g_boxes, (std::vector<std::string>{"Fail to Load CUIPics expressions\\!"}));
    EXPECT_TRUE(m_cwd.Exists("DefaultLog.xml"));
    EXPECT_NE(m_cwd.Read("DefaultLog.xml").find("Fail to Load CUIPics expressions\\!"), std::string::npos);
    // A fatal error leaves the managers to the end of the process; the test frees them here.
    CQelGameMgr game;
    game.Shutdown();
    CSysRoot root;
    root.DestroyManagers();
}

TEST_F(StartToLogin, ClosingWhileTheStateLoadsWaitsForItsThread)
{
    g_release = false;
    g_closeWhileLoading = true;
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    // The loading thread ran to its end before the state was deleted, and only after the
    // shutdown had begun.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create", "LoadPicFolders", "Load2DInterface", "shutdown",
                                                 "Load2DInterface done", "UnloadPicFolders", "delete"}));
    EXPECT_FALSE(m_cwd.Exists("DefaultLog.xml"));
    EXPECT_TRUE(g_boxes.empty());
}

} // namespace start_to_login_test
