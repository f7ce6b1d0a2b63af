// The buy form from the starter set, drawn by the UI manager on OpenGL and read back: the
// dialog's frame shows the picture of the shop dialogs' folder, the price label's glyphs are
// drawn over it, and the price list opens over the frame when `price` is pressed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/catalog/ItemInfo.h"
#include "ShopDlgFixture.h"
#include "dialog/shop/ShopDlg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/ShopDlgLayouts.h"
#include "support/starter/ShopLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace shopdlgpixeltest {


// Draws the buy form with the real UI manager and renderer and reads the picture back. The first
// picture proves the frame and the price text, a second one taken after a press on `price` proves
// the list. Files, services, pictures, UI manager and dialog are set up in that order and taken
// down from the dialog outwards, which the nested blocks enforce.
TEST(ShopDlgPixels, TheBuyFormShowsItsFramePriceAndPriceList)
{
    using testsupport::SShopDlgPlaces;
    CTempCwd cwd;
    testsupport::CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    // The starter files have to be in the temporary directory before `StartArc` opens `Datas`.
    ASSERT_TRUE(testsupport::WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        // The services are shared by the whole process, so they are reset here and again at the
        // end; no hook of another test takes part.
        GetStateServices() = CStateServices{};
        auto* clock = new testsupport::CFakeLocalTime;
        // The raw pointer is kept after the clock is handed to the instance manager, so that the
        // loop below can move time by hand.
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("shopdlg\\", 0));
        auto ui = std::make_unique<CQelUIMgr>();
        // Gives the manager real batches, so `RenderScreens` puts pixels on the target.
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        {
            CItemInfo coat;
            coat.goodsId = 1002;
            coat.itemId = 20001;
            coat.kind = 100;
            coat.currency = 1;
            coat.SetName("Coat");
            // Two offers are needed for a list worth opening: 1002 costs 80 for 30 days, and 1013
            // costs 200 with -1 days, which means permanent.
            for (uint32_t id : {1002u, 1013u}) {
                CItemOffer offer;
                offer.goodsId = id;
                offer.price = id == 1002 ? 80 : 200;
                offer.days = id == 1002 ? 30 : -1;
                coat.mOffers.push_back(offer);
            }
            shop_dlg_test::CFakeShop shop;
            CShopDlg dlg(0, &coat, &shop, 0, 0, 0);
            dlg.Run();
            // Time moves only through this clock. At 10 ms a frame the opening effects have 2000
            // ms to end, after which the check below fails instead of the loop running on.
            for (int frame = 0; frame < 200 && !dlg.IsOpened(); ++frame) {
                clock->now += 10; // the opening effects
                ui->Update();
                dlg.Run();
            }
            ASSERT_TRUE(dlg.IsOpened());
            auto draw = [&] {
                ui->Update();
                EXPECT_TRUE(h.rs->BeginScene());
                // Opaque black marks whatever the UI leaves undrawn; the check at (100, 100)
                // relies on it.
                h.rs->Clear(3, 0xFF000000, 1.0f, 0);
                ui->RenderScreens();
                h.rs->EndScene();
                return testsupport::ReadTarget(h.device);
            };
            std::vector<uint32_t> px = draw();
            // The size is asserted because `at` indexes the pixels without a range check.
            ASSERT_EQ(px.size(), 800u * 600u);
            // With QEL_DUMP set the picture is also written to disk for viewing; the checks do not
            // depend on it.
            if (std::getenv("QEL_DUMP"))
                testsupport::WritePng("/tmp/shop_buy_form.png", 800, 600, px);
            // `px` is captured by reference, so after the second `draw` the same lambda reads the
            // new picture.
            auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
            const uint32_t frameColour = testsupport::kShopDlgFrameColour;
            // A frame colour of 0 would make the comparison below meaningless.
            ASSERT_NE(frameColour, 0u);
            // A corner of the frame that no control covers.
            const int fx = SShopDlgPlaces::frameX + 8, fy = SShopDlgPlaces::frameY + SShopDlgPlaces::frameH - 8;
            EXPECT_TRUE(testsupport::NearColour(at(fx, fy), frameColour, 8)) << std::hex << at(fx, fy) << " " << frameColour;
            EXPECT_TRUE(testsupport::NearColour(at(100, 100), 0xFF000000u, 8)) << "outside the frame";
            // The price label's glyphs (white) over the frame.
            auto whiteIn = [&](int x0, int y0, int w, int hgt) {
                // Counts the pixels of a rectangle that lie within 0x30 of white; each match adds
                // 1.
                int n = 0;
                for (int y = y0; y < y0 + hgt; ++y)
                    for (int x = x0; x < x0 + w; ++x)
                        n += testsupport::NearColour(at(x, y), 0xFFFFFFFFu, 0x30);
                return n;
            };
            const int priceX = SShopDlgPlaces::frameX + 170, priceY = SShopDlgPlaces::frameY + 38;
            // The area holds 130 * 20 = 2600 pixels. More than 10 white ones are enough to show
            // text without depending on the exact glyphs.
            EXPECT_GT(whiteIn(priceX, priceY, 130, 20), 10) << "the price text is drawn";
            // The price list opens in the choice area below the price over the frame: its rows'
            // pictures change the frame's colour there.
            const int listX = SShopDlgPlaces::frameX + SShopDlgPlaces::choiceX + 5,
                      listY = SShopDlgPlaces::frameY + SShopDlgPlaces::choiceY + 6;
            // Has to be copied before the next `draw`, which overwrites `px`.
            const uint32_t before = at(listX, listY);
            // If no control is registered as `price`, nothing is raised, the pixel stays as it was
            // and the last comparison fails.
            if (Ctl2D::CCtlBase* price = ui->FindRegisteredCtl("price"))
                price->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(price)), 0);
            px = draw();
            if (std::getenv("QEL_DUMP"))
                testsupport::WritePng("/tmp/shop_buy_form_list.png", 800, 600, px);
            EXPECT_NE(at(listX, listY), before) << "the price list is drawn when opened";
        }
        // The dialog, the shop and the coat went with the inner block, so the manager shuts down
        // with no dialog left, and the pictures are unloaded after it.
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    // The picture folder, the current package and the archive are global too; they are put back
    // after the objects that used them are destroyed.
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

} // namespace shopdlgpixeltest
