// The movie control's worker and the web browse control's host.
#include <gtest/gtest.h>

#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/media/CtlMovie.h"
#include "2DControl/media/CtlWebBrowse.h"
#include "ControlFixture.h"
#include "support/TempCwd.h"
#include "system/input/InputEvent.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "ui/web/WebHost.h"

using namespace Ctl2D;

namespace {

using Media = ctltest::ControlTest;

TEST_F(Media, AMovieStartsItsWorkerOnlyWithPlaybackOn) {
    CTempCwd cwd; // the options read and write their file here
    CGameOption options;
    const SRectI r{0, 0, 64, 48};
    {
        CCtlMovie movie;
        ASSERT_TRUE(movie.Create(nullptr, "intro.avi", &r, nullptr));
        EXPECT_FALSE(movie.HasWorker());
        EXPECT_TRUE(movie.OnInput(SInputEvent{}));
    }
    options.SetMoviePlayback(true);
    CCtlMovie movie;
    ASSERT_TRUE(movie.Create(nullptr, std::string(300, 'm').c_str(), &r, nullptr));
    EXPECT_TRUE(movie.HasWorker());
    EXPECT_EQ(movie.GetMovieName().size(), 259u);
    movie.UpdateInput();
}

TEST_F(Media, TheWebControlKeepsItsHostInStepWithItsPlaceAndVisibility) {
    CQelUIMgr ui;
    CCtlStatic root;
    const SRectI screen{0, 0, 800, 600};
    root.Create(nullptr, &screen, nullptr, -1);
    auto* web = new CCtlWebBrowse;
    const SRectI r{100, 50, 300, 250};
    ASSERT_TRUE(web->Create("about:blank", &r, &root));
    web::CWebHost* host = web->GetHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(CCtlWebBrowse::CurrentHost(), host);
    EXPECT_EQ(host->GetRect().left, 100);
    EXPECT_EQ(host->GetRect().bottom, 250);
    web->UpdateInput();
    EXPECT_TRUE(host->IsShown());
    EXPECT_TRUE(web->IsPageOpened()) << "opened once on first show (this address is refused)";
    web->SetVisible(false);
    EXPECT_FALSE(host->IsShown()) << "hidden at once";
    web->SetVisible(true);
    ui.SetBrowserHidden(true);
    web->UpdateInput();
    EXPECT_FALSE(host->IsShown());
    ui.SetBrowserHidden(false);
    root.m_x = 10;
    web->UpdateInput();
    EXPECT_TRUE(host->IsShown());
    EXPECT_EQ(host->GetRect().left, 110) << "moved with its window in the next frame";
    EXPECT_TRUE(web->OnInput(SInputEvent{}));
    web->DestroyBrowser();
    EXPECT_EQ(web->GetHost(), nullptr);
    EXPECT_EQ(CCtlWebBrowse::CurrentHost(), nullptr);
}

} // namespace
