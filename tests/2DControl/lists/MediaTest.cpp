// The movie control's worker and the web browse control's host.
#include <gtest/gtest.h>

#include <string>

#include "2DControl/CtlStatic.h"
#include "2DControl/media/CtlMovie.h"
#include "2DControl/media/CtlWebBrowse.h"
#include "ControlFixture.h"
#include "support/TempCwd.h"
#include "support/render/RecordingOpener.h"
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
    EXPECT_EQ(web->GetOpenCount(), 0) << "showing the control opens nothing";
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
    EXPECT_EQ(web->GetOpenCount(), 0);
    web->DestroyBrowser();
    EXPECT_EQ(web->GetHost(), nullptr);
    EXPECT_EQ(CCtlWebBrowse::CurrentHost(), nullptr);
}

// The page opens in the desktop's browser only when the player clicks the control, once per
// click; a click outside it or while it is hidden opens nothing.
TEST_F(Media, TheWebControlOpensItsPageOnlyOnAClick) {
    testsupport::CRecordingOpener opener;
    CQelUIMgr ui;
    CCtlStatic root;
    const SRectI screen{0, 0, 800, 600};
    root.Create(nullptr, &screen, nullptr, -1);
    auto* web = new CCtlWebBrowse;
    const SRectI r{100, 50, 300, 250};
    const std::string url = "https://example.org/rank?a=1";
    ASSERT_TRUE(web->Create(url.c_str(), &r, &root));
    for (int frame = 0; frame < 3; ++frame)
        web->UpdateInput();
    EXPECT_FALSE(opener.Ran(200)) << "shown, not clicked";
    auto at = [](uint32_t type, int x, int y) {
        return SInputEvent{type, 0, uint32_t(uint16_t(x)) | uint32_t(uint16_t(y)) << 16, 0};
    };
    web->OnInput(at(INPUT_LBUTTON_UP, 20, 20)); // outside
    EXPECT_EQ(web->GetOpenCount(), 0);
    web->OnInput(at(INPUT_LBUTTON_DOWN, 150, 100));
    EXPECT_EQ(web->GetOpenCount(), 0);
    web->OnInput(at(INPUT_LBUTTON_UP, 150, 100));
    EXPECT_EQ(web->GetOpenCount(), 1);
    EXPECT_EQ(opener.Arguments(), url + "\n");
    web->SetVisible(false);
    web->OnInput(at(INPUT_LBUTTON_UP, 150, 100));
    EXPECT_EQ(web->GetOpenCount(), 1) << "a hidden control opens nothing";
    web->DestroyBrowser();
}

} // namespace
