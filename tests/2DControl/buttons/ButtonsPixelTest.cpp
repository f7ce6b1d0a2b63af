// Buttons, a check box, a combo box opening and a worm field of one layout drawn on the OpenGL
// back end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/buttons/CtlComboBox.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/worm/CtlBeatupNote.h"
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

// Shared by the four buttons and the check box, so they differ in name and position alone and any
// difference in colour comes from their state.
testsupport::LayoutAttrs Button(const char* name, int x, int y) {
    return {{"name", name}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"w", "40"}, {"h", "20"},
            {"bgnormal", "b_normal"}, {"bghover", "b_hover"}, {"bgpushed", "b_pushed"}, {"bggray", "b_gray"}};
}

// Takes controls the whole way from a layout file to pixels. Each picture has a colour of its own,
// so a single pixel tells which picture a control has drawn.
TEST(ButtonsPixel, LooksCheckBoxComboBoxAndWormField) {
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    CTempCwd cwd;
    // Comes after the temporary directory is set up, so that directory is the one saved as the
    // start directory.
    SaveStartDirectory();
    const fs::path dlg = fs::path(cwd.Path()) / "datas" / "ui" / "dlg";
    fs::create_directories(dlg);
    // Six bands, each 20 high, from top to bottom: green at 0, blue at 20, red at 40, white at 60,
    // yellow at 80 and magenta at 100. The picture rectangles below cut along these edges, so
    // changing the order here changes every expected colour.
    ASSERT_TRUE(testsupport::WriteBandSheet((dlg / "sheet.png").string(),
                                            {kGreen, kBlue, kRed, kWhite, kYellow, kMagenta}));
    ASSERT_TRUE(testsupport::WriteUIPicFolder(dlg.string(), {"dlg\\sheet.png"},
                                              {{"b_normal", {{0, 0, 0, 40, 20, 1}}},
                                               {"b_hover", {{0, 0, 20, 40, 40, 1}}},
                                               {"b_pushed", {{0, 0, 40, 40, 60, 1}}},
                                               {"b_gray", {{0, 0, 60, 40, 80, 1}}},
                                               {"b_list", {{0, 0, 80, 116, 100, 1}}},
                                               {"MiniGame\\worm", {{0, 0, 100, 16, 116, 1}}}}));
    CUIPicMgr pics;
    // The pictures have to be loaded before the layout is read, as its controls refer to them by
    // name.
    ASSERT_TRUE(pics.LoadPics("dlg\\", 0));
    SetCurPicFolder("");
    SetCurrentPackage("Datas\\UI.bin");

    // Leaf adds a finished element, while Open and Close put the ListBox inside the ComboBox,
    // which needs one. The box covers y 300 to 320 and its list is 20 high, so the fully open list
    // covers 280 to 300.
    testsupport::LayoutWriter w("Window");
    w.Leaf("Button", Button("B0", 10, 10))
        .Leaf("Button", Button("B1", 60, 10))
        .Leaf("Button", Button("B2", 110, 10))
        .Leaf("Button", Button("B3", 160, 10))
        .Leaf("CheckBox", Button("C0", 210, 10))
        .Open("ComboBox", {{"name", "Cb"}, {"x", "10"}, {"y", "300"}, {"w", "100"}, {"h", "20"}, {"background", "b_normal"}})
        .Leaf("ListBox", {{"background", "b_list"}, {"w", "0"}, {"h", "0"}, {"height", "20"}})
        .Close()
        .Leaf("BeatupWormNoteShow", {{"name", "Wf"}, {"x", "300"}, {"y", "100"}, {"w", "400"}, {"h", "100"},
                                     {"notestyle", "worm"}, {"offsetL", "100"}, {"offsetR", "100"},
                                     {"CenterLineL", "10"}, {"CenterLineR", "10"}, {"columnwidth", "16"},
                                     {"columnheight", "30"}});
    std::ofstream(fs::path(cwd.Path()) / "datas" / "ui" / "buttons.xml", std::ios::binary) << w.Str();

    CQelUIMgr ui;
    testsupport::LayoutNames names;
    CXMLInterfacePharse parser(&names);
    auto root = std::make_unique<CCtlStatic>();
    const SRectI screen{0, 0, 800, 600};
    root->Create(nullptr, &screen, nullptr, -1);
    // The parser puts the controls under root and enters them in names, where the test finds them
    // by their name attribute.
    ASSERT_TRUE(parser.LoadWindow(root.get(), "buttons.xml"));
    ILocalTime* clock = CreateLocalTime();
    CInstanceMgr instance(nullptr, clock, nullptr);
    // The clock stands at a fixed time, so the animations do not depend on how fast the test runs.
    clock->SetTime(1000);

    CCtlButton* b[4];
    for (int i = 0; i < 4; ++i) {
        // A control of another type than expected gives null here and stops the test at the next
        // line.
        b[i] = dynamic_cast<CCtlButton*>(names.controls["B" + std::to_string(i)]);
        ASSERT_NE(b[i], nullptr) << i;
    }
    // B0 keeps no flag and shows the normal picture; the other three get one flag each, which
    // gives green, blue, red and white from left to right.
    b[1]->m_hoverLook = 1;
    b[2]->m_pushed = 1;
    b[3]->m_disabled = 1;
    auto* check = dynamic_cast<CCtl3StateButton*>(names.controls["C0"]);
    ASSERT_NE(check, nullptr);
    check->SetCheck(true);
    // The looks follow the flags in UpdateInput, so without this pass the frame would not show the
    // states set above.
    for (CCtlButton* c : {b[0], b[1], b[2], b[3], static_cast<CCtlButton*>(check)})
        c->UpdateInput();

    auto* combo = dynamic_cast<CCtlComboBox*>(names.controls["Cb"]);
    ASSERT_NE(combo, nullptr);
    // The layout gives no entries, yet the list has ten rows, filled in while the layout was
    // loaded.
    ASSERT_EQ(combo->GetList()->GetRowCount(), 10) << "Test_0 .. Test_9";
    combo->ToggleDropDown();
    combo->UpdateInput();
    // 150 ms into the opening.
    combo->GetList()->m_elapsed = 50;
    // The qualified call runs the base class's Update even if the list overrides it, so the scale
    // advances by the elapsed time set by hand.
    combo->GetList()->C2DElement::Update();
    combo->GetList()->m_elapsed = 150;
    combo->GetList()->C2DElement::Update();

    auto* worm = dynamic_cast<CCtlBeatupNote*>(names.controls["Wf"]);
    ASSERT_NE(worm, nullptr);
    ASSERT_EQ(worm->NoteFrames().size(), 1u);
    // One byte per cell, with 6 lanes of 1 column: the first byte puts a note in lane 0 and the
    // last one in lane 5.
    const std::vector<uint8_t> grid = {1, 0, 0, 0, 0, 1};
    ASSERT_TRUE(worm->InitNotes(grid.data(), grid.size(), 6, 1));
    // The notes are moved to known places, since they start at the edges of the field. With the
    // field at x 300, the 16 wide pictures begin at screen x 320 and 600.
    worm->GetManager()->GetLane(0)[0]->m_x = 20;
    worm->GetManager()->GetLane(5)[0]->m_x = 300;
    worm->Start();
    worm->UpdateInput(); // shows the frames; a first update moves by speed 0
    root->Update();
    root->Update();
    ResetCurrentPackage();

    h.DrawFrame(root.get());
    const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
    ASSERT_EQ(px.size(), 800u * 600u);
    // The target is stored row by row, 800 pixels each. The top byte is masked off here and in the
    // expected colours, so alpha plays no part.
    auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF; };
    EXPECT_EQ(at(15, 15), kGreen & 0xFFFFFF) << "normal";
    EXPECT_EQ(at(65, 15), kBlue & 0xFFFFFF) << "hover";
    EXPECT_EQ(at(115, 15), kRed & 0xFFFFFF) << "pushed";
    EXPECT_EQ(at(165, 15), kWhite & 0xFFFFFF) << "disabled";
    EXPECT_EQ(at(215, 15), kRed & 0xFFFFFF) << "checked";
    // The list (20 high, placed above the box) is still scaled about y 60 at 150 ms: it shows
    // shorter than its height, over the box.
    int yellow = 0;
    // Counts yellow rows in one column across the list and the box. A fully open list would give
    // 20 and a list not yet drawn 0, so a count between them proves that the scale is under way.
    for (int y = 270; y < 330; ++y)
        yellow += at(15, y) == (kYellow & 0xFFFFFF);
    EXPECT_GT(yellow, 0);
    EXPECT_LT(yellow, 20);
    EXPECT_EQ(at(15, 318), kGreen & 0xFFFFFF) << "the box below the shrunk list";
    // Worm notes: lane 0 on the left at the top, lane 5 on the right two lanes down.
    EXPECT_EQ(at(300 + 25, 100 + 5), kMagenta & 0xFFFFFF);
    // Lane 5 is the third lane on the right, so it lies 2 x 30 = 60 below the top of the field.
    EXPECT_EQ(at(300 + 305, 100 + 60 + 5), kMagenta & 0xFFFFFF)
        << worm->GetManager()->GetLane(5)[0]->m_x << "," << worm->GetManager()->GetLane(5)[0]->m_y << " "
        << (worm->GetManager()->GetLane(5)[0]->m_frame != nullptr);
    // This point is inside the field but left of the note at 320, so nothing has been drawn there.
    EXPECT_EQ(at(300 + 5, 100 + 5), 0u);
}

} // namespace
