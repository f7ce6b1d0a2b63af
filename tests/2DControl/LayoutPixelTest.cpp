// A whole layout drawn on the OpenGL back end: a window with its picture, a button and a label
// with text, faded by the layout's alpha effect at a fixed time of the element clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutNames.h"
#include "support/files/LayoutWriter.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "support/render/PixelDisplay.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;
using namespace Ctl2D;

namespace {

// Every update advances the element clocks by one fixed frame.
class CFrameClock : public ILocalTime {
public:
    explicit CFrameClock(uint32_t frame) : m_frame(frame) {}
    uint32_t GetTime() const override { return m_now; }
    uint32_t GetFrameTime() const override { return m_frame; }
    bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) override {
        if (!last || m_now - *last < interval)
            return false;
        if (reset)
            *last = m_now;
        return true;
    }
    void Tick() override { m_now += m_frame; }
    void SetTime(uint32_t t) override { m_now = t; }
    void SetFrameTime(uint32_t t) override { m_frame = t; }

private:
    uint32_t m_now = 0;
    uint32_t m_frame;
};

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

TEST(LayoutPixel, WindowButtonLabelAndFadeAtAFixedTime) {
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    CTempCwd cwd;
    SaveStartDirectory();
    // One picture sheet: red above (the window, 300 x 200), blue below (the button, 40 x 20).
    const fs::path dlg = fs::path(cwd.Path()) / "datas" / "ui" / "dlg";
    fs::create_directories(dlg);
    std::vector<uint32_t> sheet(320 * 240, 0xFFFF0000);
    for (size_t i = 200 * 320; i < sheet.size(); ++i)
        sheet[i] = 0xFF0000FF;
    ASSERT_TRUE(testsupport::WritePng((dlg / "sheet.png").string(), 320, 240, sheet));
    ASSERT_TRUE(testsupport::WriteUIPicFolder(dlg.string(), {"dlg\\sheet.png"},
                                              {{"dlg_panel", {{0, 0, 0, 300, 200, 1}}},
                                               {"dlg_btn", {{0, 0, 200, 40, 220, 1}}}}));
    CUIPicMgr pics;
    ASSERT_TRUE(pics.LoadPics("dlg\\", 0));
    SetCurPicFolder("");
    SetCurrentPackage("Datas\\UI.bin");

    // Fades from opaque to clear in 1000 ms by steps of 100 ms (one way: steps of 0.2).
    testsupport::LayoutWriter w("Window");
    w.Open("Window", {{"name", "Panel"}, {"x", "100"}, {"y", "100"}, {"w", "300"}, {"h", "200"},
                      {"background", "dlg_panel"}})
        .Leaf("Button", {{"name", "Ok"}, {"x", "20"}, {"y", "140"}, {"bgnormal", "dlg_btn"}})
        .Leaf("Label", {{"name", "Title"}, {"x", "20"}, {"y", "20"}, {"w", "200"}, {"h", "30"},
                        {"labeltext", "HHHH"}, {"color", "0xFFFFFFFF"}})
        .Open("Effects")
        .Leaf("AlphaBlend", {{"name", "Fade"}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "0"},
                             {"elapse", "100"}, {"period", "1000"}, {"startdirectly", "true"}})
        .Close()
        .Close();
    std::ofstream(fs::path(cwd.Path()) / "datas" / "ui" / "win.xml", std::ios::binary) << w.Str();

    testsupport::LayoutNames names;
    CXMLInterfacePharse parser(&names);
    auto root = std::make_unique<CCtlStatic>();
    const SRectI screen{0, 0, 800, 600};
    root->Create(nullptr, &screen, nullptr, -1);
    const bool loaded = parser.LoadWindow(root.get(), "win.xml");
    ResetCurrentPackage();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(names.effects.count("Fade"), 1u);

    // The first frame (300 ms) starts the pass at full alpha; the second (600 ms) makes the
    // three steps due: 1 - 3 * 0.2 = 0.4.
    auto* clock = new CFrameClock(300);
    CInstanceMgr instance(nullptr, clock, nullptr);
    root->Update();
    root->Update();
    EXPECT_NEAR(names.controls["Panel"]->m_alpha, 0.4f, 1e-4f);

    h.DrawFrame(root.get());
    const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF; };

    // The window's red at 40 % over black: 0.4 * 255 = 102 (one off for rounding).
    const int fadedRed = static_cast<int>(0.4f * 255.0f);
    for (const auto& [x, y] : {std::pair{105, 105}, {390, 290}, {330, 120}}) {
        const uint32_t c = at(x, y);
        EXPECT_NEAR(Channel(c, 16), fadedRed, 2) << x << "," << y;
        EXPECT_EQ(c & 0xFFFF, 0u) << x << "," << y;
    }
    // The button (40 x 20 from its picture) at 120,240, faded with its window: the window's
    // faded red under 40 % blue.
    for (const auto& [x, y] : {std::pair{121, 241}, {158, 258}}) {
        const uint32_t c = at(x, y);
        EXPECT_NEAR(Channel(c, 0), fadedRed, 2) << x << "," << y;
        EXPECT_NEAR(Channel(c, 16), fadedRed * 153 / 255, 3) << x << "," << y;
    }
    EXPECT_EQ(Channel(at(161, 241), 0), 0);
    // The label's text: grey pixels (green over the red window) inside its rectangle at 120,120
    // (200 x 30), and none in the window below it.
    int lit = 0, stray = 0;
    for (int y = 120; y < 150; ++y)
        for (int x = 120; x < 320; ++x)
            lit += Channel(at(x, y), 8) > 0x20;
    for (int y = 152; y < 235; ++y)
        for (int x = 120; x < 320; ++x)
            stray += Channel(at(x, y), 8) != 0;
    EXPECT_GT(lit, 10);
    EXPECT_EQ(stray, 0);
    // Outside the window: the cleared background.
    for (const auto& [x, y] : {std::pair{99, 150}, {400, 150}, {250, 99}, {250, 300}, {0, 0}, {799, 599}})
        EXPECT_EQ(at(x, y), 0u) << x << "," << y;
}

} // namespace
