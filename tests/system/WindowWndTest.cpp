/*
 * Checks the client's window code and a few small system helpers without needing a real display or
 * graphics card. The window tests build CWindowWnd on SDL's dummy driver, send messages straight
 * to its top window and read the effect from the system root, the event pump or the options file.
 * The logo test switches to a null graphics back end and compares the calls it recorded. The event
 * pump and the back-end override are shared by the whole process, so the tests that change them
 * reset them at their end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/EventPump.h"
#include "platform/Window.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "system/base/CrashFilter.h"
#include "system/render/RenderSysD3D.h"
#include "system/options/GameOption.h"
#include "system/QelGameMgr.h"
#include "system/SysRoot.h"
#include "system/WindowWnd.h"
#include "support/TempCwd.h"

using plat::DisplayMode;

// The bit depth asked for is 16. A refresh rate of 0 in the result stands for the driver's
// default, which is why the second case ends in 0 although the list says 60.
TEST(WindowWnd, ChoosesTheFullScreenMode)
{
    struct Case {
        std::vector<DisplayMode> modes;
        int desktopRefresh;
        bool found;
        DisplayMode chosen;
    };
    const Case cases[] = {
        // The desktop's 85 Hz exists at 800 x 600 x 16: exactly that mode.
        {{{1024, 768, 16, 85}, {800, 600, 16, 60}, {800, 600, 16, 85}, {800, 600, 32, 85}}, 85, true, {800, 600, 16, 85}},
        // Only 60 Hz: the driver's default rate.
        {{{800, 600, 16, 60}, {800, 600, 32, 85}}, 85, true, {800, 600, 16, 0}},
        // No 800 x 600 at 16 bits, or no modes at all: no suitable mode.
        {{{800, 600, 32, 85}, {640, 480, 16, 85}}, 85, false, {}},
        {{}, 60, false, {}},
    };
    for (const Case& c : cases) {
        DisplayMode out{};
        EXPECT_EQ(CWindowWnd::ChooseFullScreenMode(c.modes, c.desktopRefresh, 16, out), c.found);
        if (c.found) {
            EXPECT_EQ(out, c.chosen);
        }
    }
}

TEST(WindowWnd, OpensItsWindowAndTellsTheRootAboutActivation)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Messages left by an earlier test would come out of PeekMessage before the WM_QUIT expected
    // below.
    plat::EventPump::Get().Reset();
    CSysRoot root;
    CWindowWnd wnd;
    EXPECT_EQ(CWindowWnd::Get(), &wnd);
    wnd.Initialize();
    plat::Window* w = wnd.GetTopWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsCreated());
    EXPECT_TRUE(w->HasHotKey(plat::Window::kHotKeyPrintScreen));
    EXPECT_TRUE(w->HasHotKey(plat::Window::kHotKeyAltPrintScreen));
    EXPECT_TRUE(wnd.IsWindowCursor());

    struct Case {
        uint32_t message;
        intptr_t wParam;
        bool active;
    };
    // The root goes active, inactive and active again, so each later message has to change the
    // state the one before it left.
    const Case cases[] = {{plat::WM_ACTIVATE, 1, true}, {plat::WM_ACTIVATE, 0, false}, {plat::WM_MOUSEACTIVATE, 2, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(w->SendMessage(c.message, c.wParam, 0), 0);
        EXPECT_EQ(root.IsActive(), c.active);
    }
    EXPECT_EQ(w->SendMessage(plat::WM_HOTKEY, plat::Window::kHotKeyPrintScreen, 0), 0);
    EXPECT_TRUE(w->IsCreated());

    // Without a state machine to ask, the close button ends the client.
    EXPECT_EQ(w->SendMessage(plat::WM_CLOSE, 0, 0), 0);
    plat::WindowMessage m;
    ASSERT_TRUE(plat::EventPump::Get().PeekMessage(m));
    EXPECT_EQ(m.message, plat::WM_QUIT);

    wnd.Destroy();
    EXPECT_EQ(wnd.GetTopWindow(), nullptr);
    plat::EventPump::Get().Reset();
}

// The code is padded to eight hex digits, so 11 gives 0000000b, while the address keeps its own
// length, even past 32 bits.
TEST(CrashFilter, LinesAppendedToTheLog)
{
    char buf[128];
    size_t n = FormatCrashLines(11, 0xdeadbeef, buf, sizeof(buf));
    EXPECT_EQ(std::string(buf, n), "<ExceptionCode>0000000b</ExceptionCode>\n<ExceptionAddr>deadbeef</ExceptionAddr>\n");
    n = FormatCrashLines(6, 0x7ffe12345678, buf, sizeof(buf));
    EXPECT_EQ(std::string(buf, n), "<ExceptionCode>00000006</ExceptionCode>\n<ExceptionAddr>7ffe12345678</ExceptionAddr>\n");
    // The first line alone takes 40 characters; with room for 20 the result is 0 and not a cut
    // line.
    EXPECT_EQ(FormatCrashLines(1, 2, buf, 20), 0u);
}

TEST(QelGameMgr, ScreenshotName)
{
    // The name holds local time, so the zone is fixed first: 1797056267 is then 12 December 2026,
    // 06:17:47.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(CQelGameMgr::MakeScreenshotName("screensave\\", ".bmp", 1797056267), "screensave\\20261212_061747.bmp");
}

TEST(WindowWnd, FullScreenRequestThatChangesNothingStillSavesTheOptions)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    CTempCwd cwd;
    CGameOption options;
    ASSERT_FALSE(options.GetFullScreen());
    CWindowWnd wnd;
    wnd.Initialize();
    // The file must be absent before the call, or finding it afterwards would prove nothing.
    ASSERT_FALSE(cwd.Exists("config.dat"));
    wnd.SetFullScreen(false);
    EXPECT_TRUE(cwd.Exists("config.dat"));
    EXPECT_FALSE(options.GetFullScreen());
    EXPECT_FALSE(wnd.GetTopWindow()->IsFullScreen());
    wnd.Destroy();
    plat::EventPump::Get().Reset();
}

TEST(SysRootLogo, OneFullScreenStripDrawnAndPresented)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    CTempCwd cwd;
    {
        CSysRoot root;
        CWindowWnd wnd;
        CRenderSysD3D rs;
        ASSERT_TRUE(rs.Initialize());
        // The cast holds only because the override above selected the null back end.
        auto* backend = static_cast<plat::gfx::NullBackend*>(rs.GetDevice()->GetBackend());
        // Drops what Initialize recorded, so that the list starts with the logo's own calls and
        // index 2 below is its draw.
        backend->ClearCalls();
        root.LoadLogo(); // no data: the logo is missing, the quad is drawn all the same
        EXPECT_EQ(root.GetLogoTexture(), 0u);
        using Op = plat::gfx::RecordedCall;
        std::vector<uint32_t> ops;
        for (const auto& c : backend->Calls())
            ops.push_back(c.op);
        // The render system's scene start clears the target first.
        EXPECT_EQ(ops, (std::vector<uint32_t>{Op::Clear, Op::BeginScene, Op::Draw, Op::EndScene, Op::Present}));
        ASSERT_EQ(backend->CountOf(Op::Draw), 1u);
        const auto& draw = backend->Calls()[2];
        EXPECT_EQ(draw.args[0], static_cast<uint32_t>(plat::gfx::PT_TRIANGLESTRIP));
        // Two triangles in a strip make the quad from four corners.
        EXPECT_EQ(draw.args[1], 2u);
        EXPECT_EQ(draw.fvf, plat::gfx::FVF_XYZRHW | plat::gfx::FVF_DIFFUSE | plat::gfx::FVF_TEX1);
        rs.Shutdown();
    }
    // The root, window and render system have left their scope by now, so none of them outlives
    // the override they were made under.
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    plat::EventPump::Get().Reset();
}
