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
        // This movie is made while playback is off and is gone before the second one is created.
        // It takes input even without a worker.
        CCtlMovie movie;
        ASSERT_TRUE(movie.Create(nullptr, "intro.avi", &r, nullptr));
        EXPECT_FALSE(movie.HasWorker());
        EXPECT_TRUE(movie.OnInput(SInputEvent{}));
    }
    // Playback is switched on before Create, because the movie is expected to have its worker as
    // soon as Create returns, ahead of the first UpdateInput.
    options.SetMoviePlayback(true);
    CCtlMovie movie;
    // A name of 300 characters is cut to 259 and the movie is still created.
    ASSERT_TRUE(movie.Create(nullptr, std::string(300, 'm').c_str(), &r, nullptr));
    EXPECT_TRUE(movie.HasWorker());
    EXPECT_EQ(movie.GetMovieName().size(), 259u);
    movie.UpdateInput();
}

// A screen of 800 x 600 with a web control at (100, 50, 300, 250) naming `url`.
struct SWebScreen {
    explicit SWebScreen(const char* url) {
        const SRectI screen{0, 0, 800, 600};
        root.Create(nullptr, &screen, nullptr, -1);
        const SRectI r{100, 50, 300, 250};
        created = web->Create(url, &r, &root);
    }
    // Declared first, so it exists before the controls and is destroyed after root and the web
    // control beneath it.
    CQelUIMgr ui;
    CCtlStatic root;
    CCtlWebBrowse* web = new CCtlWebBrowse; // a child of root once created
    bool created = false;
};

TEST_F(Media, TheWebControlKeepsItsHostInStepWithItsPlaceAndVisibility) {
    SWebScreen s("about:blank");
    ASSERT_TRUE(s.created);
    CQelUIMgr& ui = s.ui;
    CCtlStatic& root = s.root;
    CCtlWebBrowse* web = s.web;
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
    // The interface's own switch hides the host although the control stays visible, and it takes
    // effect in the next UpdateInput, unlike SetVisible(false), which acts at once.
    ui.SetBrowserHidden(true);
    web->UpdateInput();
    EXPECT_FALSE(host->IsShown());
    ui.SetBrowserHidden(false);
    // Moving the parent does not touch the control's own place; UpdateInput works out the screen
    // position again, 10 + 100 = 110.
    root.m_x = 10;
    web->UpdateInput();
    EXPECT_TRUE(host->IsShown());
    EXPECT_EQ(host->GetRect().left, 110) << "moved with its window in the next frame";
    // The control consumes an event that is no click, yet the open count stays at 0.
    EXPECT_TRUE(web->OnInput(SInputEvent{}));
    EXPECT_EQ(web->GetOpenCount(), 0);
    // Both ways to reach the host must be cleared, the control's own pointer and the shared
    // current one.
    web->DestroyBrowser();
    EXPECT_EQ(web->GetHost(), nullptr);
    EXPECT_EQ(CCtlWebBrowse::CurrentHost(), nullptr);
}

// The page opens in the desktop's browser only when the player clicks the control, once per
// click; a click outside it or while it is hidden opens nothing.
TEST_F(Media, TheWebControlOpensItsPageOnlyOnAClick) {
    testsupport::CRecordingOpener opener;
    const std::string url = "https://example.org/rank?a=1";
    SWebScreen s(url.c_str());
    ASSERT_TRUE(s.created);
    CCtlWebBrowse* web = s.web;
    for (int frame = 0; frame < 3; ++frame)
        web->UpdateInput();
    EXPECT_FALSE(opener.Ran(200)) << "shown, not clicked";
    // Packs x into the low 16 bits and y into the high 16, so (150, 100) becomes 0x00640096. Going
    // through uint16_t keeps a negative x from spilling into y.
    auto at = [](uint32_t type, int x, int y) {
        return SInputEvent{type, 0, uint32_t(uint16_t(x)) | uint32_t(uint16_t(y)) << 16, 0};
    };
    // The control begins at (100, 50), so a release at (20, 20) misses it.
    web->OnInput(at(INPUT_LBUTTON_UP, 20, 20)); // outside
    EXPECT_EQ(web->GetOpenCount(), 0);
    // The press alone opens nothing; the page opens on the release, which keeps one click from
    // counting twice.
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
