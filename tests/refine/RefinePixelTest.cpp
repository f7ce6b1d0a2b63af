// The refine and compose dialogs from the starter set, drawn by the UI manager on OpenGL and
// read back. The grid scrolled to recipe 28: a recipe with nothing owned shows its question mark
// on the empty board, a partly owned one the up board and a complete one the empty board. The
// compose dialog: owned materials show their owned pictures, a missing one and the final item
// not yet composed their missing pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlInput.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/batch/2DBatch.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/RefineExLayout.h"
#include "support/starter/RefineLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"
#include "support/render/NearColour.h"

namespace refinepixeltest {

bool NearColour(uint32_t got, uint32_t want)
{
    return testsupport::NearColour(got, want, 6);
}

// Runs `body` over the starter set with the UI manager on OpenGL and the picture folder loaded;
// `body` builds a dialog and returns the frame it drew (read back).
template <class Body>
void OverStarterSet(const char* folder, Body body)
{
    CTempCwd cwd;
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        GetStateServices() = CStateServices{};
        auto* clock = new testsupport::CFakeLocalTime;
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics(folder, 0));
        auto ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        auto draw = [&] {
            ui->Update();
            std::vector<uint32_t> px;
            if (!h.rs->BeginScene())
                return px;
            h.rs->Clear(3, 0xFF000000, 1.0f, 0);
            ui->RenderScreens();
            h.rs->EndScene();
            px = testsupport::ReadTarget(h.device);
            if (std::getenv("QEL_DUMP"))
                testsupport::WritePng(std::string("/tmp/") + folder[0] + "_refine.png", 800, 600, px);
            return px;
        };
        body(*ui, draw);
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

TEST(RefinePixels, GridShowsQuestionMarkPartlyOwnedAndCompleteRecipes)
{
    OverStarterSet("RefineDlg\\", [](CQelUIMgr& ui, auto draw) {
        CRefineDlg dlg;
        dlg.Run();
        // Wheat, chrysanthemum honey and phantom powder 20 each: 30 complete, 29 and 31 to
        // 33 partly owned, 28 nothing.
        const uint8_t body[] = {0, 3, 0, 20, 2, 20, 19, 20};
        CMsg list(CRefineDlg::kMsgMaterials, body, sizeof(body));
        dlg.OnNetMsg(&list);
        auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(ui.FindRegisteredCtl("ScrollL"));
        ASSERT_NE(bar, nullptr);
        bar->SetPos(28);
        dlg.OnGridScroll(bar, 28);
        const std::vector<uint32_t> px = draw();
        ASSERT_EQ(px.size(), 800u * 600u);
        auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
        const struct {
            int cell;
            uint32_t board;
            bool question;
        } cases[] = {{1, testsupport::kRefineEmptyBoardColour, true},
                     {2, testsupport::kRefineUpBoardColour, false},
                     {3, testsupport::kRefineEmptyBoardColour, false}};
        for (const auto& c : cases) {
            int x = 0, y = 0;
            testsupport::RefineCellPlace(c.cell, &x, &y);
            const uint32_t corner = at(x + 4, y + testsupport::kRefineCellH - 5);
            EXPECT_TRUE(NearColour(corner, c.board)) << "cell " << c.cell << std::hex << " " << corner;
            const uint32_t middle = at(x + testsupport::kRefineCellW / 2, y + testsupport::kRefineCellH / 2);
            EXPECT_EQ(NearColour(middle, testsupport::kRefineQuestionColour), c.question)
                << "cell " << c.cell << std::hex << " " << middle;
        }
    });
}

TEST(RefinePixels, ComposeDialogShowsOwnedAndMissingPictures)
{
    OverStarterSet("RefineExDlg\\", [](CQelUIMgr&, auto draw) {
        CRefineExDlg dlg;
        dlg.Run();
        // The demo's event: the first two materials owned, the third missing, the final item
        // not composed yet.
        CMsg info(CRefineExDlg::kMsgInfo);
        info.Write(int32_t(0)).Write(int32_t(500)).Write(int32_t(100)).Write(testsupport::kComposeFinalId);
        info.Write(int32_t(0)).Write(int32_t(0));
        for (int n = 0; n < 3; ++n)
            info.Write(testsupport::kComposeMaterialIds[n]).Write(int32_t(n < 2)).Write(int32_t(0));
        dlg.OnNetMsg(&info);
        const std::vector<uint32_t> px = draw();
        ASSERT_EQ(px.size(), 800u * 600u);
        const struct {
            int place;
            uint32_t colour;
        } cases[] = {{1, testsupport::kComposeHaveColour},
                     {2, testsupport::kComposeHaveColour},
                     {3, testsupport::kComposeNoneColour},
                     {0, testsupport::kComposeNoneColour}};
        for (const auto& c : cases) {
            int x = 0, y = 0;
            testsupport::ComposeItemPlace(c.place, &x, &y);
            const int side = testsupport::kComposeItemSide;
            const uint32_t middle = px[size_t(y + side / 2) * 800 + size_t(x + side / 2)];
            EXPECT_TRUE(NearColour(middle, c.colour)) << "place " << c.place << std::hex << " " << middle;
        }
    });
}

} // namespace refinepixeltest
