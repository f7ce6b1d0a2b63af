// Layout nodes whose size comes from their picture, over a real UI picture folder on the null
// device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/bars/ScrollBars.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "TestCtl.h"
#include "support/FakeLocalTime.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutNames.h"
#include "support/files/LayoutWriter.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"
#include "system/RenderSysFixture.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace fs = std::filesystem;
using namespace Ctl2D;

namespace {

// Checks how layout nodes get a size from their picture and how the arrows of a vertical scroll
// bar are placed and clicked. SetUp writes a picture sheet and its folder into a temporary
// directory and loads them; Load then writes a layout there and parses it under parent, and names
// hands the made controls back by name. The pictures must be loaded before any layout is parsed,
// because the expected sizes come from them: dlg_btn is 120 x 30 and dlg_arrow 16 x 12.
struct LayoutPictures : RenderSysFixture {
    void SetUp() override {
        RenderSysFixture::SetUp();
        SaveStartDirectory();
        const fs::path root = fs::path(cwd.Path()) / "datas" / "ui" / "dlg";
        fs::create_directories(root);
        ASSERT_TRUE(testsupport::WritePng((root / "sheet.png").string(), 128, 32, std::vector<uint32_t>(128 * 32, ~0u)));
        // The rectangles are given by their edges, so 0, 0, 120, 30 is a picture 120 wide and 30
        // high; both fit in the 128 x 32 sheet.
        ASSERT_TRUE(testsupport::WriteUIPicFolder(root.string(), {"dlg\\sheet.png"}, {{"dlg_btn", {{0, 0, 0, 120, 30, 1}}}, {"dlg_arrow", {{0, 0, 0, 16, 12, 1}}}}));
        ASSERT_TRUE(pics.LoadPics("dlg\\", 0));
        SetCurPicFolder("");
        SetCurrentPackage("Datas\\UI.bin");
    }
    void TearDown() override {
        // The current package outlives the fixture, so it is reset here to keep it from reaching
        // the next test.
        ResetCurrentPackage();
        RenderSysFixture::TearDown();
    }
    bool Load(const testsupport::LayoutWriter& w) {
        const fs::path file = fs::path(cwd.Path()) / "datas" / "ui" / "win.xml";
        // The stream is a temporary that closes at the end of this statement, so the whole layout
        // is on disk before the parser opens it.
        std::ofstream(file, std::ios::binary) << w.Str();
        return parser.LoadWindow(&parent, "win.xml");
    }
    CTempCwd cwd;
    CUIPicMgr pics;
    testsupport::LayoutNames names;
    // Keeps the address of names, which is therefore declared before it.
    CXMLInterfacePharse parser{&names};
    CCtlStatic parent;
};

// A picture replaces the size unless w and h are both given: OnlyW asks for a width of 50 and
// still becomes 120 x 30, while Both keeps its 50 x 10. The button takes its size from bgnormal,
// the other nodes from background.
TEST_F(LayoutPictures, NodesWithoutBothSidesTakeThePictureSize) {
    testsupport::LayoutWriter w("Window");
    w.Leaf("Label", {{"name", "NoSize"}, {"x", "1"}, {"y", "2"}, {"background", "dlg_btn"}})
        .Leaf("Label", {{"name", "OnlyW"}, {"x", "1"}, {"y", "2"}, {"w", "50"}, {"background", "dlg_btn"}})
        .Leaf("Label", {{"name", "Both"}, {"x", "1"}, {"y", "2"}, {"w", "50"}, {"h", "10"}, {"background", "dlg_btn"}})
        .Leaf("Button", {{"name", "Btn"}, {"x", "0"}, {"y", "0"}, {"bgnormal", "dlg_btn"}})
        .Leaf("BeatupWormNoteShow", {{"name", "Note"}, {"x", "3"}, {"y", "4"}, {"background", "dlg_btn"}});
    ASSERT_TRUE(Load(w));
    const struct {
        const char* name;
        int w, h;
    } cases[] = {{"NoSize", 120, 30}, {"OnlyW", 120, 30}, {"Both", 50, 10}, {"Btn", 120, 30}, {"Note", 120, 30}};
    for (const auto& c : cases) {
        CCtlBase* ctl = names.controls[c.name];
        ASSERT_NE(ctl, nullptr) << c.name;
        EXPECT_EQ(ctl->m_localRect.right - ctl->m_localRect.left, c.w) << c.name;
        EXPECT_EQ(ctl->m_localRect.bottom - ctl->m_localRect.top, c.h) << c.name;
    }
}

// With neither a size nor a picture there is nothing to take a size from, and the failure of this
// one node makes the whole load return false.
TEST_F(LayoutPictures, NoSizeAndNoPictureFailsTheNode) {
    testsupport::LayoutWriter w("Window");
    w.Leaf("Label", {{"name", "Nothing"}, {"x", "1"}, {"y", "2"}});
    EXPECT_FALSE(Load(w));
}

} // namespace

TEST_F(LayoutPictures, ScrollBarArrowsAreAutoRepeatButtonsOutsideTheBar) {
    // The raw pointer is kept so that the test can set the time by hand while the instance manager
    // uses the clock.
    auto* clock = new testsupport::CFakeLocalTime();
    CInstanceMgr instance(nullptr, clock, nullptr);
    // Capture is global state, so it is cleared on entry and again on exit, even when an assertion
    // leaves the test while an arrow is held.
    testctl::SCaptureReset capture;
    testsupport::LayoutWriter w("Window");
    // The down arrow's hover picture is the larger dlg_btn, yet the arrow must still measure 16 x
    // 12 as its normal picture does.
    w.Open("ScrollBarV", {{"name", "Bar"}, {"x", "100"}, {"y", "50"}, {"w", "20"}, {"h", "100"}, {"minrange", "0"}, {"maxrange", "10"}})
        .Leaf("ButtonUL", {{"bgnormal", "dlg_arrow"}})
        .Leaf("ButtonDR", {{"bgnormal", "dlg_arrow"}, {"bghover", "dlg_btn"}})
        .Close();
    ASSERT_TRUE(Load(w));
    auto* bar = dynamic_cast<CCtlScrollBarV*>(names.controls["Bar"]);
    ASSERT_NE(bar, nullptr);
    const struct {
        CCtlButton* arrow;
        // Relative to the bar: x is (20 - 16) / 2 = 2, the up arrow ends at the bar's top edge
        // (-12 to 0) and the down arrow starts at its bottom edge (100 to 112).
        SRectI rect;
    } places[] = {{bar->m_upButton, {2, -12, 18, 0}}, {bar->m_downButton, {2, 100, 18, 112}}};
    for (const auto& p : places) {
        ASSERT_NE(p.arrow, nullptr);
        EXPECT_EQ(p.arrow->GetKind(), kCtlButton);
        EXPECT_EQ(p.arrow->m_autoRepeat, 1);
        EXPECT_EQ(p.arrow->m_parent, bar);
        EXPECT_EQ(static_cast<int>(p.arrow->m_x), p.rect.left);
        EXPECT_EQ(static_cast<int>(p.arrow->m_y), p.rect.top);
        EXPECT_EQ(p.arrow->m_localRect.right, p.rect.right - p.rect.left);
        EXPECT_EQ(p.arrow->m_localRect.bottom, p.rect.bottom - p.rect.top);
    }
    EXPECT_EQ(bar->m_trackStartY, 13);
    // The middle of the range 0 to 10, which leaves room for the steps in both directions below.
    bar->SetPos(5);

    // A click is a press and a release inside; held, the arrow clicks again every 100 ms.
    CCtlButton* down = bar->m_downButton;
    clock->now = 1000;
    // The bar stands at 100,50, so the down arrow covers 102 to 118 by 150 to 162 on the screen
    // and the point 110,155 is inside it.
    EXPECT_TRUE(down->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 110, 155)));
    EXPECT_EQ(bar->GetPos(), 5) << "nothing before the release or the first repeat";
    // 50 ms after the press is too early; 1101 gives the first repeat (5 to 6) and 1202, 101 ms
    // after that one, the second (6 to 7).
    for (uint32_t t : {1050u, 1101u, 1202u}) {
        clock->now = t;
        down->UpdateInput();
    }
    EXPECT_EQ(bar->GetPos(), 7);
    EXPECT_TRUE(down->OnInput(testctl::Mouse(INPUT_LBUTTON_UP, 110, 155)));
    // The release inside adds its own click to the two repeats: 7 to 8.
    EXPECT_EQ(bar->GetPos(), 8);
    // Pressed, dragged out and released outside: no click.
    CCtlButton* up = bar->m_upButton;
    up->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 110, 45));
    up->OnInput(testctl::Mouse(INPUT_LBUTTON_UP, 300, 300));
    EXPECT_EQ(bar->GetPos(), 8);
    // The same arrow pressed and released inside steps back once, 8 to 7, which shows that the
    // abandoned press left nothing behind.
    up->OnInput(testctl::Mouse(INPUT_LBUTTON_DOWN, 110, 45));
    up->OnInput(testctl::Mouse(INPUT_LBUTTON_UP, 110, 45));
    EXPECT_EQ(bar->GetPos(), 7);
}
