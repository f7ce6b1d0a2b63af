// The lists, bars, counters and tabs of one layout drawn on the OpenGL back end: a report list
// with a pinned and a selected row under its hover picture, a text list with an expression, a
// progress bar at a quarter, a number label, a scroll bar and a tab showing its first page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTab.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutNames.h"
#include "support/files/LayoutWriter.h"
#include "support/render/PixelDisplay.h"
#include "support/TempCwd.h"
#include "support/files/UIPicWriter.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace fs = std::filesystem;
namespace gfx = plat::gfx;
using namespace Ctl2D;

namespace {

using namespace testsupport::bands;

TEST(ListsPixel, ListsBarsCountersAndTabsOfOneLayout) {
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    CTempCwd cwd;
    SaveStartDirectory();
    const fs::path dlg = fs::path(cwd.Path()) / "datas" / "ui" / "dlg";
    fs::create_directories(dlg);
    ASSERT_TRUE(testsupport::WriteBandSheet((dlg / "sheet.png").string(),
                                            {kGreen, kBlue, kRed, kWhite, kYellow, kMagenta}));
    std::vector<testsupport::UIPicFrame> digits;
    for (int d = 0; d < 11; ++d)
        digits.push_back({0, d * 8, 60, d * 8 + 8, 70, 1});
    ASSERT_TRUE(testsupport::WriteUIPicFolder(
        dlg.string(), {"dlg\\sheet.png"},
        {{"dlg_hover", {{0, 0, 0, 180, 16, 1}}},
         {"dlg_fore", {{0, 0, 20, 200, 40, 1}}},
         {"dlg_back", {{0, 0, 40, 200, 60, 1}}},
         {"dlg_digits", digits},
         {"dlg_thumb", {{0, 0, 80, 20, 100, 1}}},
         {"Expressions\\S_Expression3.an", {{0, 0, 100, 24, 120, 1}}},
         {"dlg_page", {{0, 0, 40, 100, 60, 1}}}}));
    CUIPicMgr pics;
    ASSERT_TRUE(pics.LoadPics("dlg\\", 0));
    SetCurPicFolder("");
    SetCurrentPackage("Datas\\UI.bin");

    testsupport::LayoutWriter w("Window");
    w.Open("ReportList", {{"name", "Rl"}, {"x", "10"}, {"y", "10"}, {"w", "200"}, {"h", "100"}, {"height", "20"},
                          {"hoverpic", "dlg_hover"}})
        .Open("Columns", {{"count", "1"}})
        .Leaf("Column", {{"width", "180"}, {"color", "ffffffff"}})
        .Close()
        .Close()
        .Open("TextList", {{"name", "Tl"}, {"x", "250"}, {"y", "10"}, {"w", "200"}, {"h", "100"}})
        .Open("ScrollBar", {{"need2bt", "false"}})
        .Close()
        .Open("Columns", {{"count", "1"}})
        .Leaf("Column", {{"width", "180"}})
        .Close()
        .Close()
        .Leaf("ProgressBar", {{"name", "Pb"}, {"x", "10"}, {"y", "150"}, {"w", "200"}, {"h", "20"},
                              {"forename", "dlg_fore"}, {"backname", "dlg_back"}, {"minrange", "0"}, {"maxrange", "200"},
                              {"statictext", " "}})
        .Leaf("NumLabel", {{"name", "Nl"}, {"x", "250"}, {"y", "150"}, {"w", "32"}, {"h", "10"}, {"number", "120"},
                           {"labelnum", "4"}, {"hidezero", "true"}, {"diginame", "dlg_digits"}})
        .Open("ScrollBarV", {{"name", "Sb"}, {"x", "500"}, {"y", "10"}, {"w", "20"}, {"h", "100"}, {"maxrange", "10"}})
        .Leaf("Handle", {{"background", "dlg_thumb"}})
        .Close()
        .Leaf("Window", {{"name", "TbWindow0"}, {"x", "600"}, {"y", "10"}, {"w", "100"}, {"h", "20"}, {"background", "dlg_page"}})
        .Leaf("Window", {{"name", "TbWindow1"}, {"x", "600"}, {"y", "40"}, {"w", "100"}, {"h", "20"}, {"background", "dlg_page"}})
        .Leaf("Window", {{"name", "TbCheck0"}, {"x", "600"}, {"y", "100"}, {"w", "10"}, {"h", "10"}})
        .Leaf("Window", {{"name", "TbCheck1"}, {"x", "620"}, {"y", "100"}, {"w", "10"}, {"h", "10"}})
        .Leaf("Tab", {{"name", "Tb"}, {"x", "600"}, {"y", "0"}, {"w", "10"}, {"h", "10"}});
    std::ofstream(fs::path(cwd.Path()) / "datas" / "ui" / "lists.xml", std::ios::binary) << w.Str();

    CQelUIMgr ui; // the tab finds its check boxes and pages by name here
    testsupport::LayoutNames names;
    CXMLInterfacePharse parser(&names);
    auto root = std::make_unique<CCtlStatic>();
    const SRectI screen{0, 0, 800, 600};
    root->Create(nullptr, &screen, nullptr, -1);
    const bool loaded = parser.LoadWindow(root.get(), "lists.xml");
    ASSERT_TRUE(loaded);
    for (const auto& [name, ctl] : names.controls)
        ui.RegisterCtl(name.c_str(), ctl);

    auto* rl = dynamic_cast<CCtlReportList*>(names.controls["Rl"]);
    auto* tl = dynamic_cast<CCtlTextList*>(names.controls["Tl"]);
    auto* pb = dynamic_cast<CCtlProgressBar*>(names.controls["Pb"]);
    ASSERT_NE(rl, nullptr);
    ASSERT_NE(tl, nullptr);
    ASSERT_NE(pb, nullptr);
    rl->AppendRow("pinned", true);
    for (int i = 0; i < 6; ++i)
        rl->AppendRow("row", false);
    rl->SelectRow(2);
    tl->EnableExpressions(true);
    tl->AddString("ab/GO", nullptr, false);
    pb->SetPos(50);

    ILocalTime* clock = CreateLocalTime();
    CInstanceMgr instance(nullptr, clock, nullptr);
    clock->SetTime(1000);
    root->Update();
    root->Update();
    ResetCurrentPackage();

    h.DrawFrame(root.get());
    const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
    ASSERT_EQ(px.size(), 800u * 600u);
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF; };

    // Report list: the selected row (slot 2 of rows 20 high from y 2) under the hover picture,
    // looked at left of the row's centred text.
    EXPECT_EQ(at(30, 10 + 2 + 40 + 8), kGreen & 0xFFFFFF);
    EXPECT_NE(at(30, 10 + 2 + 20 + 8), kGreen & 0xFFFFFF);
    // Progress bar at 50 of 200: the left quarter shows the foreground.
    EXPECT_EQ(at(15, 160), kBlue & 0xFFFFFF);
    EXPECT_EQ(at(100, 160), kRed & 0xFFFFFF);
    // Number label 120 in four positions: the first is hidden, the others show their frames.
    EXPECT_EQ(at(253, 155), 0u);
    EXPECT_EQ(at(261, 155), kWhite & 0xFFFFFF);
    EXPECT_EQ(at(277, 155), kWhite & 0xFFFFFF);
    // Scroll bar thumb at the track's start, below the (pictureless) up button.
    EXPECT_EQ(at(510, 20), kYellow & 0xFFFFFF);
    // Text list: the expression after "ab" (two characters) in the first row.
    int magenta = 0;
    for (int y = 10; y < 34; ++y)
        for (int x = 250; x < 330; ++x)
            magenta += at(x, y) == (kMagenta & 0xFFFFFF);
    EXPECT_GT(magenta, 100);
    // Tab: the first page shows, the second is hidden.
    EXPECT_EQ(at(650, 20), kRed & 0xFFFFFF);
    EXPECT_EQ(at(650, 50), 0u);
}

} // namespace
