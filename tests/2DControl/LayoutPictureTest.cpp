// Layout nodes whose size comes from their picture, over a real UI picture folder on the null
// device.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "support/ImageFixtures.h"
#include "support/LayoutNames.h"
#include "support/LayoutWriter.h"
#include "support/TempCwd.h"
#include "support/UIPicWriter.h"
#include "system/files/Package.h"
#include "system/RenderSysFixture.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace fs = std::filesystem;
using namespace Ctl2D;

namespace {

struct LayoutPictures : RenderSysFixture {
    void SetUp() override {
        RenderSysFixture::SetUp();
        SaveStartDirectory();
        const fs::path root = fs::path(cwd.Path()) / "datas" / "ui" / "dlg";
        fs::create_directories(root);
        ASSERT_TRUE(testsupport::WritePng((root / "sheet.png").string(), 128, 32, std::vector<uint32_t>(128 * 32, ~0u)));
        ASSERT_TRUE(testsupport::WriteUIPicFolder(root.string(), {"dlg\\sheet.png"}, {{"dlg_btn", {{0, 0, 0, 120, 30, 1}}}}));
        ASSERT_TRUE(pics.LoadPics("dlg\\", 0));
        SetCurPicFolder("");
        SetCurrentPackage("Datas\\UI.bin");
    }
    void TearDown() override {
        ResetCurrentPackage();
        RenderSysFixture::TearDown();
    }
    bool Load(const testsupport::LayoutWriter& w) {
        const fs::path file = fs::path(cwd.Path()) / "datas" / "ui" / "win.xml";
        std::ofstream(file, std::ios::binary) << w.Str();
        return parser.LoadWindow(&parent, "win.xml");
    }
    CTempCwd cwd;
    CUIPicMgr pics;
    testsupport::LayoutNames names;
    CXMLInterfacePharse parser{&names};
    CCtlStatic parent;
};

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

TEST_F(LayoutPictures, NoSizeAndNoPictureFailsTheNode) {
    testsupport::LayoutWriter w("Window");
    w.Leaf("Label", {{"name", "Nothing"}, {"x", "1"}, {"y", "2"}});
    EXPECT_FALSE(Load(w));
}

} // namespace
